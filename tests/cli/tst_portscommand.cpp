// gsmprog-cli ports, ports bind and ports unbind, run in-process with pseudo-terminals standing
// in for adapters, and --port COMn resolved through the bindings they write.

#include "capturedrun.h"
#include "command.h"
#include "configfile.h"
#include "configfolder.h"
#include "portbindings.h"
#include "pseudoterminal.h"
#include "ptysimulator.h"
#include "simulatedcontroller.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace gsm;

namespace {

Run runCli(const QStringList &arguments)
{
    return capture([&](cli::Streams &io) {
        return cli::Dispatch(cli::LinkCommands() + cli::PortsCommands(),
                             QStringList{"gsmprog-cli"} + arguments, io);
    });
}

// The line of `ports` that tells where `name` leads.
QString routeLine(const Run &r, const QString &name)
{
    for (const QString &line : r.out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("  ") + name + QStringLiteral(" -> ")))
            return line.trimmed();
    return {};
}

using Controller = SimulatedController;

} // namespace

class TestPortsCommand : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        for (int n = 1; n <= kComNames; ++n)
            qunsetenv(qPrintable(PortVariable(n)));
        m_config = std::make_unique<ConfigFolder>();
        QVERIFY(m_config->isValid());
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("std.cnt"));
        ImageBuffer image = test::StandardImage();
        QVERIFY(WriteConfigFile(m_file, image));
    }
    void cleanup()
    {
        m_config.reset();
        qunsetenv("GSMPROG_COM2");
    }

    // Bound once, the name reaches the adapter in every command; unbound, it is COM2 again.
    void bindProgramUnbind()
    {
        Controller c({});
        QVERIFY(c.running);
        Run r = runCli({"ports", "bind", "COM2", c.path()});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("COM2 -> %1\n").arg(c.path()));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QCOMPARE(ReadPortBindings(m_config->bindingsFile()).device(2), c.path());

        r = runCli({"ports"});
        QCOMPARE(r.code, 0);
        QCOMPARE(routeLine(r, "COM2"), QStringLiteral("COM2 -> %1  (bound)").arg(c.path()));
        QVERIFY2(r.out.contains(QStringLiteral("bound in ") + m_config->bindingsFile()),
                 qPrintable(r.out));

        r = runCli({"program", m_file, "--port", "COM2"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.endsWith(QStringLiteral("Programming completed successfully\n")));
        QCOMPARE(c.simulator.image(), test::StandardImage());

        r = runCli({"ports", "unbind", "COM2"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("COM2 -> /dev/ttyS1\n"));
        QVERIFY(
            routeLine(runCli({"ports"}), "COM2").startsWith(QStringLiteral("COM2 -> /dev/ttyS1")));
        r = runCli({"ports", "unbind", "COM2"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("COM2 was not bound; it stands for /dev/ttyS1.\n"));
    }

    void bindForms_data()
    {
        QTest::addColumn<QString>("given"); // PTY: the pseudo-terminal, LINK: a link to it
        QTest::addColumn<QString>("stored");
        QTest::newRow("device path") << "PTY"
                                     << "PTY";
        QTest::newRow("bare name under /dev") << "BARE"
                                              << "PTY";
        QTest::newRow("relative link, kept as a link") << "./zarin64"
                                                       << "LINK";
    }
    void bindForms()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        PseudoTerminal pty;
        const QString link = m_dir.filePath(QStringLiteral("zarin64"));
        QFile::remove(link);
        QVERIFY(QFile::link(pty.device(), link));
        auto expand = [&](QString s) {
            return s.replace("PTY", pty.device())
                .replace("BARE", pty.device().mid(int(qstrlen("/dev/"))))
                .replace("LINK", link);
        };
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const Run r = runCli({"ports", "bind", "COM5", expand(given)});
        QDir::setCurrent(old);
        QCOMPARE(r.code, 0);
        QCOMPARE(ReadPortBindings().device(5), expand(stored));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments"); // PTY, FILE stand for themselves
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("COM9") << QStringList{"ports", "bind", "COM9", "PTY"} << 1
                              << "\"COM9\" is no port name; use COM1 to COM8.";
        QTest::newRow("lower case")
            << QStringList{"ports", "bind", "com2", "PTY"} << 1 << "\"com2\" is no port name";
        QTest::newRow("unbind COM0")
            << QStringList{"ports", "unbind", "COM0"} << 1 << "\"COM0\" is no port name";
        QTest::newRow("no such device")
            << QStringList{"ports", "bind", "COM2", "/dev/ttyGSMPROGNONE"} << 1
            << "there is no device /dev/ttyGSMPROGNONE. Plug the adapter in; gsmprog-cli ports "
               "lists the devices present.";
        QTest::newRow("not a device")
            << QStringList{"ports", "bind", "COM2", "FILE"} << 1 << "FILE is not a serial device.";
        QTest::newRow("a name for a device")
            << QStringList{"ports", "bind", "COM2", "COM3"} << 1 << "not to another port name";
        QTest::newRow("bind without a device") << QStringList{"ports", "bind", "COM2"} << 2
                                               << "Usage: gsmprog-cli ports [bind COMn DEVICE";
        QTest::newRow("unknown action") << QStringList{"ports", "list"} << 2 << "Usage:";
        QTest::newRow("unbind with more")
            << QStringList{"ports", "unbind", "COM2", "PTY"} << 2 << "Usage:";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        PseudoTerminal pty;
        for (QString &a : arguments)
            a.replace("PTY", pty.device()).replace("FILE", m_file);
        message.replace("FILE", m_file);
        const Run r = runCli(arguments);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(m_config->bindingsFile())); // nothing written
    }

    void environmentOverridesBinding()
    {
        PseudoTerminal deaf; // bound, but nothing answers there
        Controller c({});
        QVERIFY(c.running);
        qputenv("GSMPROG_COM2", c.path().toLocal8Bit());
        Run r = runCli({"ports", "bind", "COM2", deaf.device()});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains("note: GSMPROG_COM2 is set and is used in place of the binding"),
                 qPrintable(r.err));
        QCOMPARE(routeLine(runCli({"ports"}), "COM2"),
                 QStringLiteral("COM2 -> %1  (from GSMPROG_COM2, over the binding to %2)")
                     .arg(c.path(), deaf.device()));
        r = runCli({"program", m_file, "--port", "COM2"});
        QCOMPARE(r.code, 0);
        QCOMPARE(c.simulator.image(), test::StandardImage());
    }

    // The adapter is pulled out: its by-id link goes with it.
    void vanishedDeviceIsReported()
    {
        PseudoTerminal pty;
        const QString byId = m_dir.filePath(QStringLiteral("usb-FTDI_A9-if00-port0"));
        QVERIFY(QFile::link(pty.device(), byId));
        QCOMPARE(runCli({"ports", "bind", "COM3", byId}).code, 0);
        QVERIFY(QFile::remove(byId));
        QCOMPARE(routeLine(runCli({"ports"}), "COM3"),
                 QStringLiteral("COM3 -> %1  (bound; not present)").arg(byId));
        const Run r = runCli({"read", m_dir.filePath("out.cnt"), "--port", "COM3"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Unable to open com port COM3: there is no device "
                                               "%1. Check that the adapter is plugged in, or "
                                               "bind COM3 to another device")
                                    .arg(byId)),
                 qPrintable(r.err));
    }

    void damagedFileIsIgnored()
    {
        const QString file = m_config->bindingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[ports\nCOM2=/dev/ttyUSB0\n");
        f.close();
        Run r = runCli({"ports"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(file + QStringLiteral(" is damaged and is ignored")),
                 qPrintable(r.err));
        QVERIFY(routeLine(r, "COM2").startsWith(QStringLiteral("COM2 -> /dev/ttyS1")));

        PseudoTerminal pty;
        r = runCli({"ports", "bind", "COM2", pty.device()});
        QCOMPARE(r.code, 0);
        QCOMPARE(ReadPortBindings(file).device(2), pty.device());
        QVERIFY(QFile::exists(file + QStringLiteral(".damaged")));
    }

private:
    std::unique_ptr<ConfigFolder> m_config;
    QTemporaryDir m_dir;
    QString m_file;
};

QTEST_GUILESS_MAIN(TestPortsCommand)
#include "tst_portscommand.moc"
