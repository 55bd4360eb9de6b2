// gsmprog-cli program, read and compare, run in-process against the simulated
// controller on a pseudo-terminal.

#include "capturedrun.h"
#include "command.h"
#include "configfile.h"
#include "layout.h"
#include "ptysimulator.h"
#include "simulatedcontroller.h"
#include "testsupport.h"
#include "translate.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace gsm;
using gsm::test::StandardImage;

namespace {

// Runs the command line in process: Dispatch gets the link command table and an argv whose first
// entry is the program name. capture collects the exit code and the text written to out and err
// into a Run.
Run runCli(const QStringList &arguments)
{
    return capture([&](cli::Streams &io) {
        return cli::Dispatch(cli::LinkCommands(), QStringList{"gsmprog-cli"} + arguments, io);
    });
}

using Controller = SimulatedController;

} // namespace

class TestLinkCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, and every one of them writes into m_dir.
    void init() { QVERIFY(m_dir.isValid()); }

    // The file goes through the editor first, as in the window: a foreign code in it is
    // programmed the way the editor shows it.
    void programTakesTheFileAsTheEditorDoes()
    {
        ImageBuffer file = StandardImage();
        layout::writeField(file.data(), layout::kArmMode, 3); // read by the editor as mode 0
        const QString name = m_dir.filePath("foreign.cnt");
        QVERIFY(WriteConfigFile(name, file) == SaveResult::Ok);

        // Default options and the standard image; the simulator must report running before its
        // pseudo-terminal path is handed to the command.
        Controller c({});
        QVERIFY(c.running);
        const QString trace = m_dir.filePath("trace.txt");
        const Run r = runCli({"program", name, "--port", c.path(), "--trace", trace});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("Identification...\nFirmware V 01.04\nProgramming...\n"
                                       "Reading configuration...\n"
                                       "Programming completed successfully\n"));
        // The expected image is the file taken through the editor and back, which is what program
        // sends; so the foreign arm mode becomes 0 on the controller.
        ImageBuffer expected = file;
        EditorToImage(ImageToEditor(expected), expected);
        QCOMPARE(c.simulator.image(), expected);
        QCOMPARE(int(layout::readField(c.simulator.image().data(), layout::kArmMode)), 0);

        QFile t(trace);
        QVERIFY(t.open(QIODevice::ReadOnly));
        const QByteArray log = t.readAll();
        // The trace marks each command sent with '>' and each answer with '<', and writes the
        // carriage return as the two characters \r. The counts fix how often a command is sent in
        // one run: 20E0 once, and lines starting 11 eighteen times.
        QVERIFY(log.contains("> PROG\\r  (5)"));
        QCOMPARE(log.count("> 20E0\\r"), 1);
        QCOMPARE(log.count("> 11"), 18);
        QVERIFY(log.contains("< 2030312E3034F5\\r  (15 of 15)"));
    }

    void readWritesTheControllerBytes()
    {
        ImageBuffer controller = StandardImage();
        controller[layout::kStateFlagsByte] = 0x07; // kept: read stores what the controller holds
        // An arbitrary changed byte, so the stored file can only match if it came from the
        // controller rather than the standard image.
        controller[200] = 0x5A;
        Controller c({}, controller);
        const QString out = m_dir.filePath("read.cnt");
        const Run r = runCli({"read", out, "--port", c.path()});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.endsWith("Reading completed successfully\n"));
        ImageBuffer stored;
        QVERIFY(ReadConfigFile(out, stored) == ReadResult::Ok);
        // Byte-for-byte equality, state flags included.
        QCOMPARE(stored, controller);
    }

    void compare_data()
    {
        QTest::addColumn<int>("stateFlags");
        QTest::addColumn<bool>("changePassword");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("listing"); // expected in the output
        QTest::newRow("conform, controller's own flags set") << 0x07 << false << 0 << "";
        QTest::newRow("a parameter differs")
            << 0x00 << true << 1 << "Main system parameters / Password\n  < 1234\n  > 9876\n";
        // 0x08 sets a bit with no control in the editor, so compare exits 1 and lists the byte
        // offset instead of a parameter.
        QTest::newRow("only a bit no control shows")
            << 0x08 << false << 1 << "Bytes that differ in bits the editor does not show: 169\n";
    }
    void compare()
    {
        QFETCH(int, stateFlags);
        QFETCH(bool, changePassword);
        QFETCH(int, code);
        QFETCH(QString, listing);
        ImageBuffer file = StandardImage();
        StoreName(file.data() + layout::kPassword, "1234");
        const QString name = m_dir.filePath("mine.cnt");
        QVERIFY(WriteConfigFile(name, file) == SaveResult::Ok);
        // The controller starts as a copy of the file, so only the password or the state flags can
        // make them differ.
        ImageBuffer controller = file;
        if (changePassword)
            StoreName(controller.data() + layout::kPassword, "9876");
        sim::Options o;
        // State flags go to the simulator's options, not into the file's image.
        o.stateFlags = static_cast<std::uint8_t>(stateFlags);
        Controller c(o, controller);
        const Run r = runCli({"compare", name, "--port", c.path()});
        QCOMPARE(r.code, code);
        QVERIFY2(r.out.contains(code == 0 ? "configuration are conform"
                                          : "configuration are not conform"),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(listing), qPrintable(r.out));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments"); // PORT stands for the simulator
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // in out or err
        QTest::newRow("no --port")
            << QStringList{"program", "FILE"} << false << 2 << "--port is required";
        QTest::newRow("port that cannot be opened")
            << QStringList{"read", "OUT", "--port", "/dev/ttyGSMPROGNONE"} << false << 1
            << "Unable to open com port /dev/ttyGSMPROGNONE: there is no device";
        // silent keeps the simulator from answering, so identification fails.
        QTest::newRow("no controller") << QStringList{"compare", "FILE", "--port", "PORT"} << true
                                       << 1 << "ZARIN64 not found on PORT";
        QTest::newRow("missing configuration file")
            << QStringList{"program", "NOFILE", "--port", "PORT"} << false << 1
            << "It is impossible to open a file.";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, silent);
        QFETCH(int, code);
        QFETCH(QString, message);
        sim::Options o;
        o.silent = silent;
        Controller c(o);
        const QString file = m_dir.filePath("std.cnt");
        ImageBuffer image = StandardImage();
        QVERIFY(WriteConfigFile(file, image) == SaveResult::Ok);
        // FILE is replaced after NOFILE because FILE is a substring of NOFILE: replacing it first
        // would turn NOFILE into "NO" followed by the real path.
        for (QString &a : arguments) {
            a.replace("NOFILE", m_dir.filePath("none.cnt"))
                .replace("FILE", file)
                .replace("OUT", m_dir.filePath("out.cnt"))
                .replace("PORT", c.path());
        }
        // The expected message may name the simulator's port, whose path is known only at this
        // point.
        message.replace("PORT", c.path());
        const Run r = runCli(arguments);
        QCOMPARE(r.code, code);
        QVERIFY2((r.out + r.err).contains(message), qPrintable(r.out + r.err));
        // No failing run may leave an output file behind, including read with an unopenable port.
        QVERIFY(!QFile::exists(m_dir.filePath("out.cnt")));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestLinkCommands)
#include "tst_linkcommands.moc"
