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

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>
#include <sys/stat.h>
#include <vector>

using namespace gsm;

namespace {

// Runs the dispatcher in-process with the link and ports commands. "gsmprog-cli" is prepended as
// the program name, and capture gathers exit code, stdout and stderr into a Run.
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
    // `ports` prints each route indented by two spaces as "NAME -> ...". No match returns an empty
    // string, which fails the caller's comparison instead of crashing.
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
    // Clears GSMPROG_COM1 up to the last COM number so an override from the shell or another test
    // cannot beat the bindings. It then makes a fresh ConfigFolder, so each test starts with no
    // bindings file, and writes the standard image to std.cnt in the shared m_dir.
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
    // environmentOverridesBinding sets GSMPROG_COM2 and leaves it set, so it is removed here. That
    // holds even when that test fails partway.
    void cleanup()
    {
        m_config.reset();
        qunsetenv("GSMPROG_COM2");
    }

    // Bound once, the name reaches the adapter in every command; unbound, it is COM2 again.
    void bindProgramUnbind()
    {
        // A simulated controller behind a pseudo-terminal; c.path() is the device bound below.
        Controller c({});
        QVERIFY(c.running);
        Run r = runCli({"ports", "bind", "COM2", c.path()});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("COM2 -> %1\n").arg(c.path()));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // The binding reaches the bindings file, not only the output.
        QCOMPARE(ReadPortBindings(m_config->bindingsFile()).device(2), c.path());

        r = runCli({"ports"});
        QCOMPARE(r.code, 0);
        QCOMPARE(routeLine(r, "COM2"), QStringLiteral("COM2 -> %1  (bound)").arg(c.path()));
        QVERIFY2(r.out.contains(QStringLiteral("bound in ") + m_config->bindingsFile()),
                 qPrintable(r.out));

        // The image landing in the simulator proves COM2 was resolved through the binding.
        r = runCli({"program", m_file, "--port", "COM2"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.endsWith(QStringLiteral("Programming completed successfully\n")));
        QCOMPARE(c.simulator.image(), test::StandardImage());

        // Unbound, COMn falls back to /dev/ttyS(n-1). For example COM2 gives /dev/ttyS1, and COM5
        // gives /dev/ttyS4 in resourceValueIsIgnored.
        r = runCli({"ports", "unbind", "COM2"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("COM2 -> /dev/ttyS1\n"));
        QVERIFY(
            routeLine(runCli({"ports"}), "COM2").startsWith(QStringLiteral("COM2 -> /dev/ttyS1")));
        // Unbinding again is no error: exit 0, with a note of the default device.
        r = runCli({"ports", "unbind", "COM2"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("COM2 was not bound; it stands for /dev/ttyS1.\n"));
    }

    void bindForms_data()
    {
        QTest::addColumn<QString>("given"); // PTY: the pseudo-terminal, LINK: a link to it
        QTest::addColumn<QString>("stored");
        // The bound device itself is kept as given.
        QTest::newRow("device path") << "PTY"
                                     << "PTY";
        // The device path without "/dev/" is given and stored with /dev/ put back. For example,
        // "/dev/pts/3" is given as "pts/3".
        QTest::newRow("bare name under /dev") << "BARE"
                                              << "PTY";
        // A link is stored as the link's path, not the device it leads to.
        QTest::newRow("link, kept as a link") << "LINK"
                                              << "LINK";
    }
    void bindForms()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        PseudoTerminal pty;
        // m_dir lives across rows, and QFile::link does not replace an existing entry, so the old
        // link is removed first.
        const QString link = m_dir.filePath(QStringLiteral("zarin64"));
        QFile::remove(link);
        QVERIFY(QFile::link(pty.device(), link));
        auto expand = [&](QString s) {
            return s.replace("PTY", pty.device())
                .replace("BARE", pty.device().mid(int(qstrlen("/dev/"))))
                .replace("LINK", link);
        };
        const QString old = QDir::currentPath();
        // The old folder is restored before any QCOMPARE, so a failing row cannot leave the
        // process in m_dir.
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
        // Port names are COM1 to COM8, case-sensitive; other names and COM0 exit 1.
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
        // A device must be a path, not another COM name.
        QTest::newRow("a name for a device")
            << QStringList{"ports", "bind", "COM2", "COM3"} << 1 << "not to another port name";
        // Relative paths are refused by their form; `./` and `../` alike.
        QTest::newRow("a relative path") << QStringList{"ports", "bind", "COM2", "./zarin64"} << 1
                                         << "bind COM2 to an absolute device path such as "
                                            "/dev/ttyUSB0, not to the relative path ./zarin64.";
        QTest::newRow("a relative path upwards")
            << QStringList{"ports", "bind", "COM2", "../PTY"} << 1 << "not to the relative path";
        // A trailing newline and an embedded escape sequence are both refused before any lookup.
        QTest::newRow("control characters")
            << QStringList{"ports", "bind", "COM2", "PTY\n"} << 1 << "holds control characters";
        QTest::newRow("an escape sequence")
            << QStringList{"ports", "bind", "COM2", "/dev/\x1b[2Jtty"} << 1
            << "holds control characters";
        // A leading ':' is taken as a name under /dev. The file ":ttyGSMPROG" written in the
        // current folder below is never what gets bound.
        QTest::newRow("a resource name is a name under /dev")
            << QStringList{"ports", "bind", "COM2", ":ttyGSMPROG"} << 1
            << "there is no device /dev/:ttyGSMPROG.";
        // These device nodes exist but are not serial devices.
        for (const char *device : {"/dev/null", "/dev/zero", "/dev/tty", "/dev/console"})
            QTest::newRow(device) << QStringList{"ports", "bind", "COM2", device} << 1
                                  << QStringLiteral("%1 is not a serial device.").arg(device);
        // Malformed commands exit 2 with usage; refused values exit 1.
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
        // Each placeholder is replaced with this run's pseudo-terminal or std.cnt.
        for (QString &a : arguments)
            a.replace("PTY", pty.device()).replace("FILE", m_file);
        message.replace("FILE", m_file);
        // A file of the name in the current folder is never what is bound.
        test::WriteFileBytes(m_dir.path() + QStringLiteral("/:ttyGSMPROG"), "a file");
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const Run r = runCli(arguments);
        QDir::setCurrent(old);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        // init gave a fresh ConfigFolder with no bindings file, so any write by a refused bind
        // would show here.
        QVERIFY(!QFile::exists(m_config->bindingsFile())); // nothing written
    }

    void environmentOverridesBinding()
    {
        // Nothing answers on `deaf`, so programming succeeds only if the environment's device is
        // used over the binding.
        PseudoTerminal deaf; // bound, but nothing answers there
        Controller c({});
        QVERIFY(c.running);
        // Stays set for the rest of this test; cleanup removes it.
        qputenv("GSMPROG_COM2", c.path().toLocal8Bit());
        // The bind is still written; the command only notes that GSMPROG_COM2 will win.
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
        // The link lives in m_dir, and removing it later makes the bound path vanish while the
        // pseudo-terminal itself remains.
        const QString byId = m_dir.filePath(QStringLiteral("usb-FTDI_A9-if00-port0"));
        QVERIFY(QFile::link(pty.device(), byId));
        QCOMPARE(runCli({"ports", "bind", "COM3", byId}).code, 0);
        QVERIFY(QFile::remove(byId));
        QCOMPARE(routeLine(runCli({"ports"}), "COM3"),
                 QStringLiteral("COM3 -> %1  (bound; not present)").arg(byId));
        // The failure names the bound path and points to plugging in or rebinding.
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
        // The section header lacks its closing bracket, so the file is reported damaged and COM2
        // falls back to /dev/ttyS1.
        f.write("[ports\nCOM2=/dev/ttyUSB0\n");
        f.close();
        Run r = runCli({"ports"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(file + QStringLiteral(" is damaged and is ignored")),
                 qPrintable(r.err));
        QVERIFY(routeLine(r, "COM2").startsWith(QStringLiteral("COM2 -> /dev/ttyS1")));

        PseudoTerminal pty;
        // Binding over a damaged file succeeds, and the damaged one is kept beside it as
        // ".damaged".
        r = runCli({"ports", "bind", "COM2", pty.device()});
        QCOMPARE(r.code, 0);
        QCOMPARE(ReadPortBindings(file).device(2), pty.device());
        QVERIFY(QFile::exists(file + QStringLiteral(".damaged")));
    }

    // Several programs change the bindings at once, each a real gsmprog-cli: every change
    // stays, as each asked.
    void concurrentChanges_data()
    {
        // COM numbers bound before the programs start, and those bound after all have finished.
        QTest::addColumn<QList<int>>("boundBefore");
        QTest::addColumn<QStringList>("actions"); // "bind COMn" (to its own terminal), "unbind"
        QTest::addColumn<QList<int>>("boundAfter");
        QTest::newRow("eight binds")
            << QList<int>{} << QStringList{"bind COM1", "bind COM2", "bind COM3", "bind COM4",
                                           "bind COM5", "bind COM6", "bind COM7", "bind COM8"}
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("binds and unbinds")
            << QList<int>{1, 2, 3, 4}
            << QStringList{"unbind COM1", "bind COM5", "unbind COM2", "bind COM6",
                           "unbind COM3", "bind COM7", "unbind COM4", "bind COM8"}
            << QList<int>{5, 6, 7, 8};
    }
    void concurrentChanges()
    {
        QFETCH(QList<int>, boundBefore);
        QFETCH(QStringList, actions);
        QFETCH(QList<int>, boundAfter);
        // One pseudo-terminal per COM number; deviceOf maps COM n to index n-1.
        std::array<PseudoTerminal, kComNames> ptys;
        auto deviceOf = [&](int n) { return ptys[std::size_t(n - 1)].device(); };
        PortBindings before;
        for (int n : boundBefore)
            QVERIFY(before.bind(n, deviceOf(n)));
        QVERIFY(WritePortBindings(before).ok());

        std::vector<std::unique_ptr<QProcess>> programs;
        for (const QString &action : actions) {
            // "bind COM5" becomes {"ports", "bind", "COM5", device of COM5}, while "unbind COM1"
            // stays as split.
            QStringList arguments = QStringList{"ports"} + action.split(QLatin1Char(' '));
            if (arguments.at(1) == QLatin1String("bind"))
                arguments << deviceOf(ComNumber(arguments.at(2)));
            programs.push_back(std::make_unique<QProcess>());
            // All programs are started before any is awaited, so their changes overlap.
            programs.back()->start(QStringLiteral(GSMPROG_CLI), arguments);
        }
        for (auto &p : programs) {
            QVERIFY(p->waitForFinished(30000));
            QCOMPARE(p->exitCode(), 0);
            // On failure the arguments of the program that wrote to stderr are shown.
            QVERIFY2(p->readAllStandardError().isEmpty(), qPrintable(p->arguments().join(' ')));
        }
        const PortBindings after = ReadPortBindings(m_config->bindingsFile());
        // In "binds and unbinds" COM1 to COM4 begin bound and are all unbound while COM5 to COM8
        // are bound. So only COM5 to COM8 must lead to their terminals, and the rest must read
        // empty.
        for (int n = 1; n <= kComNames; ++n)
            QCOMPARE(after.device(n), boundAfter.contains(n) ? deviceOf(n) : QString());
    }

    // What stands in place of ports.ini is found out at once, without reading it whole or
    // waiting on it, and is left as it was; the real program runs it, so that a wait would
    // show as a timeout rather than a hung test.
    void strangeFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("listed");  // what `ports` says, "" for nothing
        QTest::addColumn<QString>("refused"); // why bind is refused
        // A FIFO, /dev/null and /dev/zero all fail the regular-file test. Opening a FIFO or
        // reading /dev/zero whole could block, which the timeout below would expose.
        const QString notRegular = QStringLiteral("it is not a regular file");
        QTest::newRow("FIFO") << "fifo" << notRegular << notRegular;
        QTest::newRow("link to /dev/null") << "/dev/null" << notRegular << notRegular;
        QTest::newRow("link to /dev/zero") << "/dev/zero" << notRegular << notRegular;
        // 64 KiB of ';' after the bindings puts the file just over the 64 KiB limit.
        QTest::newRow("larger than 64 KiB") << "large"
                                            << "it is larger than 64 KiB"
                                            << "it is larger than 64 KiB";
        // A read-only file lists without complaint, hence the empty `listed`, but bind cannot save
        // into it.
        QTest::newRow("read-only") << "read-only"
                                   << ""
                                   << "the file is read-only";
    }
    void strangeFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, listed);
        QFETCH(QString, refused);
        const QString file = m_config->bindingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        const QByteArray bindings("[ports]\nCOM2=/dev/ttyUSB0\n");
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind.startsWith(QLatin1Char('/'))) {
            QVERIFY(QFile::link(kind, file));
        } else if (kind == QLatin1String("large")) {
            test::WriteFileBytes(file, bindings + QByteArray(64 * 1024, ';'));
        } else {
            test::WriteFileBytes(file, bindings);
            // Owner and group may read; no one may write.
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        }
        const QFileInfo was(file);
        // Only a regular file is read back; reading the FIFO would block this test.
        const QByteArray content = was.isFile() ? test::ReadFileBytes(file) : QByteArray();

        // A program still running after 10 s is killed, which gives a crash exit and fails the
        // NormalExit checks instead of hanging.
        auto run = [](const QStringList &arguments) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(GSMPROG_CLI), arguments);
            if (!p->waitForFinished(10000))
                p->kill();
            return p;
        };
        const auto list = run({"ports"});
        QCOMPARE(list->exitStatus(), QProcess::NormalExit);
        QCOMPARE(list->exitCode(), 0);
        const QString listErr = QString::fromLocal8Bit(list->readAllStandardError());
        if (listed.isEmpty())
            QVERIFY2(listErr.isEmpty(), qPrintable(listErr));
        else
            QVERIFY2(listErr.contains(
                         QStringLiteral("%1 cannot be read and is ignored: %2.").arg(file, listed)),
                     qPrintable(listErr));

        PseudoTerminal pty;
        const auto bind = run({"ports", "bind", "COM3", pty.device()});
        QCOMPARE(bind->exitStatus(), QProcess::NormalExit);
        QCOMPARE(bind->exitCode(), 1);
        const QString bindErr = QString::fromLocal8Bit(bind->readAllStandardError());
        QVERIFY2(bindErr.contains(QStringLiteral("The port bindings could not be saved in %1: %2.")
                                      .arg(file, refused)),
                 qPrintable(bindErr));
        // The kind of entry and its content stay as they were, and no ".damaged" copy is made,
        // unlike a damaged regular file.
        const QFileInfo now(file);
        QCOMPARE(now.isSymLink(), was.isSymLink());
        QCOMPARE(now.isFile(), was.isFile());
        if (was.isFile())
            QCOMPARE(test::ReadFileBytes(file), content);
        QVERIFY(!QFile::exists(file + QStringLiteral(".damaged")));
    }

    // ports.ini as a link the user made: written through, the link stays.
    void linkedFileIsWrittenThrough()
    {
        const QString file = m_config->bindingsFile();
        const QString real = m_dir.filePath(QStringLiteral("shared/ports.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        // Another section already in the real file must survive the write.
        test::WriteFileBytes(real, "[window]\ngeometry=12\n");
        QVERIFY(QFile::link(real, file));
        PseudoTerminal pty;
        const Run r = runCli({"ports", "bind", "COM2", pty.device()});
        QCOMPARE(r.code, 0);
        QVERIFY(QFileInfo(file).isSymLink());
        QCOMPARE(ReadPortBindings(real).device(2), pty.device());
        // The binding lands in the link's target, and the earlier section still leads the file.
        QVERIFY(test::ReadFileBytes(real).startsWith("[window]\ngeometry=12\n"));
    }

    // Whatever the file holds, a COM name leads to an absolute device: ":ttyX" would be a Qt
    // resource, or a file of that name in the current folder.
    void resourceValueIsIgnored()
    {
        const QString file = m_config->bindingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        // A value starting with ':' is not taken as a device, so COM5 is listed at its default
        // /dev/ttyS4.
        test::WriteFileBytes(file, "[ports]\nCOM5=:ttyX\n");
        const Run r = runCli({"ports"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(QStringLiteral("these names name no device path and are "
                                               "ignored: COM5.")),
                 qPrintable(r.err));
        QVERIFY(routeLine(r, "COM5").startsWith(QStringLiteral("COM5 -> /dev/ttyS4")));
    }

    // What ports.ini and the environment hold reaches the terminal escaped: no name or value
    // there can move the cursor or change colours.
    void outsideTextsAreEscaped()
    {
        const QString file = m_config->bindingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        // An escape sequence in a value, and an OSC sequence ending in BEL in a key.
        test::WriteFileBytes(file, "[ports]\nCOM3=/dev/tty\x1b[2JX\nCOM\x1b]0;t\x07=/dev/ttyS0\n");
        qputenv("GSMPROG_COM2", "/dev/ttyUSB\x1b[31m9");
        const Run r = runCli({"ports"});
        // Unset at once so a failure below cannot leak the value into later tests.
        qunsetenv("GSMPROG_COM2");
        QCOMPARE(r.code, 0);
        QVERIFY2(!r.out.contains(QChar(0x1B)) && !r.err.contains(QChar(0x1B)) &&
                     !r.err.contains(QChar(0x07)),
                 qPrintable(r.out + r.err));
        // The environment's value is shown with its escape byte written as the characters \x1B.
        QVERIFY2(routeLine(r, "COM2").startsWith(QStringLiteral("COM2 -> /dev/ttyUSB\\x1B[31m9  "
                                                                "(from GSMPROG_COM2")),
                 qPrintable(r.out));
    }

    // The folder for temporary files plays no part: missing, or a file, nothing is lost.
    void temporaryFolderPlaysNoPart_data()
    {
        QTest::addColumn<QString>("tmpdir");
        QTest::newRow("missing") << "missing/folder";
        // std.cnt is a regular file, so TMPDIR names no folder.
        QTest::newRow("a file") << "std.cnt";
    }
    void temporaryFolderPlaysNoPart()
    {
        QFETCH(QString, tmpdir);
        PseudoTerminal one, two;
        PortBindings before;
        QVERIFY(before.bind(1, one.device()));
        QVERIFY(WritePortBindings(before).ok());
        // One QProcess runs both commands in turn with the altered environment.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), m_dir.filePath(tmpdir));
        p.setProcessEnvironment(env);
        for (const QStringList &arguments :
             {QStringList{"ports"}, QStringList{"ports", "bind", "COM2", two.device()}}) {
            p.start(QStringLiteral(GSMPROG_CLI), arguments);
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitCode(), 0);
            const QByteArray err = p.readAllStandardError();
            QVERIFY2(err.isEmpty(), err.constData());
        }
        // The earlier binding of COM1 and the new one of COM2 are both kept, so saving did not
        // depend on TMPDIR.
        const PortBindings after = ReadPortBindings(m_config->bindingsFile());
        QCOMPARE(after.device(1), one.device());
        QCOMPARE(after.device(2), two.device());
    }

private:
    // Recreated by each init and released by each cleanup.
    std::unique_ptr<ConfigFolder> m_config;
    // One folder for the whole object, shared by every test and row; files left by one test stay
    // for the next.
    QTemporaryDir m_dir;
    // std.cnt in m_dir, rewritten with the standard image by each init.
    QString m_file;
};

QTEST_GUILESS_MAIN(TestPortsCommand)
#include "tst_portscommand.moc"
