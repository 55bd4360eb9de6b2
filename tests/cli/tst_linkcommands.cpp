// gsmprog-cli program, read and compare, run in-process against the simulated
// controller on a pseudo-terminal.

#include "capturedrun.h"
#include "command.h"
#include "configfile.h"
#include "layout.h"
#include "pseudoterminal.h"
#include "ptysimulator.h"
#include "serialport.h"
#include "simulatedcontroller.h"
#include "testsupport.h"
#include "translate.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gsm;
using gsm::test::StandardImage;

namespace {

// Runs the command dispatcher in-process with the link commands, putting "gsmprog-cli" in front as
// the program name. capture returns the exit code and the text written to the out and err streams
// as a Run.
Run runCli(const QStringList &arguments)
{
    return capture([&](cli::Streams &io) {
        return cli::Dispatch(cli::LinkCommands(), QStringList{"gsmprog-cli"} + arguments, io);
    });
}

using Controller = SimulatedController;

} // namespace

// All slots run on one object, so they share the temporary folder m_dir. Files one test writes
// there, such as std.cnt, stay for the tests after it. Most tests start a SimulatedController,
// whose path() is the pseudo-terminal the command opens as its port.
class TestLinkCommands : public QObject
{
    Q_OBJECT

private slots:
    // The folder is created with the object, not per test; init only checks that creating it
    // worked.
    void init() { QVERIFY(m_dir.isValid()); }

    // The file goes through the editor first, as in the window: a foreign code in it is
    // programmed the way the editor shows it.
    void programTakesTheFileAsTheEditorDoes()
    {
        ImageBuffer file = StandardImage();
        // Value 3 in the arm mode field makes the file differ from what the editor would write
        // back, so programming must not send the file bytes unchanged.
        layout::writeField(file.data(), layout::kArmMode, 3); // read by the editor as mode 0
        const QString name = m_dir.filePath("foreign.cnt");
        QVERIFY(WriteConfigFile(name, file));

        Controller c({});
        QVERIFY(c.running);
        const QString trace = m_dir.filePath("trace.txt");
        // --trace names a log of the serial exchange, read back below.
        const Run r = runCli({"program", name, "--port", c.path(), "--trace", trace});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("Identification...\nFirmware V 01.04\nProgramming...\n"
                                       "Reading configuration...\n"
                                       "Programming completed successfully\n"));
        ImageBuffer expected = file;
        // Passing the file through the editor and back gives the image that programming should
        // leave on the controller.
        EditorToImage(ImageToEditor(expected), expected);
        QCOMPARE(c.simulator.image(), expected);
        // The round trip turned the 3 written above into 0.
        QCOMPARE(int(layout::readField(c.simulator.image().data(), layout::kArmMode)), 0);

        QFile t(trace);
        QVERIFY(t.open(QIODevice::ReadOnly));
        const QByteArray log = t.readAll();
        // The checked trace lines are a direction prefix and an escaped text with a byte count;
        // "PROG" plus carriage return is 5 bytes.
        QVERIFY(log.contains("> PROG\\r  (5)"));
        QCOMPARE(log.count("> 20E0\\r"), 1);
        // These counts hold for the standard image: one 20E0 line and 18 lines beginning "> 11".
        QCOMPARE(log.count("> 11"), 18);
        // The identification answer must arrive whole, with all 15 of its bytes.
        QVERIFY(log.contains("< 2030312E3034F5\\r  (15 of 15)"));
    }

    void readWritesTheControllerBytes()
    {
        ImageBuffer controller = StandardImage();
        // Together with byte 200, the flags byte lets the check at the end prove the read stored
        // the controller's bytes as they are, not an edited copy.
        controller[layout::kStateFlagsByte] = 0x07; // kept: read stores what the controller holds
        controller[200] = 0x5A;
        Controller c({}, controller);
        const QString out = m_dir.filePath("read.cnt");
        const Run r = runCli({"read", out, "--port", c.path()});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.endsWith("Reading completed successfully\n"));
        ImageBuffer stored;
        QVERIFY(ReadConfigFile(out, stored));
        // Equal byte for byte to what the simulator was given.
        QCOMPARE(stored, controller);
    }

    void compare_data()
    {
        QTest::addColumn<int>("stateFlags");
        QTest::addColumn<bool>("changePassword");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("listing"); // expected in the output
        // Flags 0x07 with equal images: conform, code 0. The empty listing is contained in any
        // output.
        QTest::newRow("conform, controller's own flags set") << 0x07 << false << 0 << "";
        // Only the controller's password changes; the listing names the parameter with the file's
        // value after "<" and the controller's after ">".
        QTest::newRow("a parameter differs")
            << 0x00 << true << 1 << "Main system parameters / Password\n  < 1234\n  > 9876\n";
        // Flags 0x08 give a difference the editor does not display; the listing gives it only as
        // the byte offset 169.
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
        // Both images start from this password, so only the changePassword row makes them differ.
        StoreName(file.data() + layout::kPassword, "1234");
        const QString name = m_dir.filePath("mine.cnt");
        QVERIFY(WriteConfigFile(name, file));
        ImageBuffer controller = file;
        if (changePassword)
            StoreName(controller.data() + layout::kPassword, "9876");
        sim::Options o;
        // The flags reach the simulator through its options, not through the image passed beside
        // them.
        o.stateFlags = static_cast<std::uint8_t>(stateFlags);
        Controller c(o, controller);
        const Run r = runCli({"compare", name, "--port", c.path()});
        QCOMPARE(r.code, code);
        // Exit code 0 must come with the "conform" text and code 1 with "not conform".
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
        // Missing or empty --port is a usage error with code 2; every other row expects 1.
        QTest::newRow("no --port")
            << QStringList{"program", "FILE"} << false << 2 << "--port is required";
        QTest::newRow("port that cannot be opened")
            << QStringList{"read", "OUT", "--port", "/dev/ttyGSMPROGNONE"} << false << 1
            << "Unable to open com port /dev/ttyGSMPROGNONE: there is no device";
        // With a silent simulator the port opens, but identification gets no answer.
        QTest::newRow("no controller") << QStringList{"compare", "FILE", "--port", "PORT"} << true
                                       << 1 << "ZARIN64 not found on PORT";
        QTest::newRow("missing configuration file")
            << QStringList{"program", "NOFILE", "--port", "PORT"} << false << 1
            << "It is impossible to open a file.";
        QTest::newRow("empty port name") << QStringList{"read", "OUT", "--port", ""} << false << 2
                                         << "--port needs a port name, e.g. --port COM2";
        QTest::newRow("not a terminal")
            << QStringList{"read", "OUT", "--port", "/dev/null"} << false << 1
            << "/dev/null is not a serial port. Name the device of the serial adapter";
        QTest::newRow("a configuration file for a port")
            << QStringList{"compare", "FILE", "--port", "FILE"} << false << 1
            << "FILE is not a serial port.";
        // The name carries an escape sequence; the message must show it as the text \x1B, and the
        // check after the run forbids a raw ESC in the output.
        QTest::newRow("control characters in the port's name")
            << QStringList{"read", "OUT", "--port", "/dev/\x1B[2Jtty"} << false << 1
            << "there is no device /dev/\\x1B[2Jtty.";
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
        const QString file = standardFile();
        // NOFILE is replaced before FILE, because "FILE" is part of "NOFILE"; in the other order
        // the argument would become "NO" followed by the path.
        for (QString &a : arguments) {
            a.replace("NOFILE", m_dir.filePath("none.cnt"))
                .replace("FILE", file)
                .replace("OUT", m_dir.filePath("out.cnt"))
                .replace("PORT", c.path());
        }
        // The expected message names the same paths as the arguments.
        message.replace("PORT", c.path()).replace("FILE", file);
        const Run r = runCli(arguments);
        QCOMPARE(r.code, code);
        QVERIFY2((r.out + r.err).contains(message), qPrintable(r.out + r.err));
        QVERIFY(!(r.out + r.err).contains(QChar(0x1B)));
        // A failing command must not create the read output.
        QVERIFY(!QFile::exists(m_dir.filePath("out.cnt")));
        // The standard file keeps its 285 bytes, so neither input nor misuse as a port rewrote it.
        QCOMPARE(test::ReadFileBytes(file).size(), 285);
    }

    // --trace takes its file only once the port is open, never a configuration, and never
    // waits for a pipe's reader.
    void traceTarget_data()
    {
        QTest::addColumn<QString>("target");     // in the temporary folder
        QTest::addColumn<QByteArray>("content"); // before the command; FIFO: a named pipe
        QTest::addColumn<QString>("port");       // PORT stands for the simulator
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("traced"); // the file holds a trace afterwards
        QTest::addColumn<bool>("batch");  // run by the batch, as --record makes it
        QTest::newRow("a configuration file")
            << "mine.cnt" << QByteArray("CNT") << "PORT" << 1
            << "mine.cnt: holds a configuration, which the trace would overwrite; name another "
               "file for --trace, such as trace.txt"
            << false << false;
        QTest::newRow("a damaged configuration file")
            << "damaged.cnt" << QByteArray("[GSMControllerConfiguration]\x01\x02") << "PORT" << 1
            << "damaged.cnt: holds a configuration" << false << false;
        QTest::newRow("a configuration file, the port missing")
            << "mine.cnt" << QByteArray("CNT") << "/dev/ttyGSMPROGNONE" << 1
            << "mine.cnt: holds a configuration" << false << false;
        QTest::newRow("the port missing: nothing touched")
            << "old.txt" << QByteArray("old trace") << "/dev/ttyGSMPROGNONE" << 1
            << "Unable to open com port /dev/ttyGSMPROGNONE" << false << false;
        QTest::newRow("a pipe nobody reads")
            << "pipe" << QByteArray("FIFO") << "PORT" << 1
            << "pipe: is a pipe that no program reads" << false << false;
        QTest::newRow("a folder") << "folder" << QByteArray("DIR") << "PORT" << 1
                                  << "folder: is a folder" << false << false;
        QTest::newRow("an old trace is replaced")
            << "old.txt" << QByteArray("old trace") << "PORT" << 0 << "" << true << false;
        QTest::newRow("a new file")
            << "new.txt" << QByteArray() << "PORT" << 0 << "" << true << false;
        QTest::newRow("batch: a configuration file")
            << "lane.cnt" << QByteArray("CNT") << "PORT" << 1
            << "lane.cnt: holds a configuration, which the trace would overwrite" << false << true;
        QTest::newRow("batch: a pipe nobody reads")
            << "lanepipe" << QByteArray("FIFO") << "PORT" << 1
            << "lanepipe: is a pipe that no program reads" << false << true;
        QTest::newRow("batch: an old trace is replaced")
            << "lane.txt" << QByteArray("old trace") << "PORT" << 0 << "" << true << true;
    }
    void traceTarget()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, content);
        QFETCH(QString, port);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, traced);
        QFETCH(bool, batch);
        Controller c({});
        QVERIFY(c.running);
        const QString path = m_dir.filePath(target);
        // Sentinels in content: CNT writes a real configuration, FIFO makes a named pipe, DIR
        // makes a folder, other bytes are written as they are, and empty leaves no file.
        if (content == "CNT") {
            ImageBuffer image = StandardImage();
            QVERIFY(WriteConfigFile(path, image));
        } else if (content == "FIFO") {
            // Nothing opens this pipe for reading; a blocking open for writing would wait forever,
            // and the row expects a refusal instead.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (content == "DIR") {
            QVERIFY(QDir(m_dir.path()).mkdir(target));
        } else if (!content.isEmpty()) {
            test::WriteFileBytes(path, content);
        }
        // Snapshot of a plain file, used below to prove a refused trace left it untouched.
        const QByteArray before =
            QFileInfo(path).isFile() ? test::ReadFileBytes(path) : QByteArray();

        QStringList arguments{"read",    m_dir.filePath("out.cnt"),
                              "--port",  port == "PORT" ? c.path() : port,
                              "--trace", path};
        // --record runs the command as a batch, which reports a unit's failure on standard output;
        // hence out and err are searched together.
        if (batch)
            arguments << "--record" << m_dir.filePath("record.csv");
        const Run r = runCli(arguments);
        QCOMPARE(r.code, code);
        // The batch reports a unit's failure with the unit, on standard output.
        QVERIFY2((r.out + r.err).contains(message), qPrintable(r.out + r.err));
        if (traced) {
            // A new trace starts with PROG and the old text is gone, so the file was truncated,
            // not appended to.
            QVERIFY(test::ReadFileBytes(path).contains("> PROG\\r  (5)"));
            QVERIFY(!test::ReadFileBytes(path).contains("old trace"));
        } else if (QFileInfo(path).isFile()) {
            QCOMPARE(test::ReadFileBytes(path), before);
        }
        // Each refusal, the port-missing rows included, must happen before the simulator received
        // any byte.
        if (code != 0)
            QVERIFY(c.simulator.received().empty()); // refused before a byte went out
    }

    // The step texts go to standard output; when it cannot take them (a full disk, a reader
    // that went away), the transfer still runs to its end and the command says what was lost.
    void outputLostButTransferDone_data()
    {
        // true: standard output is a pipe to a process that ends at once; false: it is /dev/full,
        // where every write fails with ENOSPC.
        QTest::addColumn<bool>("readerGone"); // else standard output is /dev/full
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("/dev/full") << false << QByteArray("No space left on device");
        QTest::newRow("reader gone") << true << QByteArray("Broken pipe");
    }
    void outputLostButTransferDone()
    {
        QFETCH(bool, readerGone);
        QFETCH(QByteArray, reason);
        sim::Options o;
        // Pacing slows the exchange, so the reader has ended before most output is written.
        o.paced = true; // the reader is gone long before the last line
        Controller c(o);
        QVERIFY(c.running);
        const QString file = standardFile();
        QProcess cli;
        QProcess reader; // reads nothing and ends at once, as "| head -0" would
        if (readerGone)
            cli.setStandardOutputProcess(&reader);
        else
            cli.setStandardOutputFile(QStringLiteral("/dev/full"));
        // A separate process from GSMPROG_CLI, because the test needs a real standard output
        // descriptor that fails.
        cli.start(QStringLiteral(GSMPROG_CLI), {"program", file, "--port", c.path()});
        if (readerGone) {
            // true ends without reading and closes the pipe's read end, so later writes fail with
            // EPIPE.
            reader.start(QStringLiteral("true"), {});
            QVERIFY(reader.waitForFinished(60000));
        }
        QVERIFY(cli.waitForFinished(60000));
        // A normal exit proves SIGPIPE did not end the command.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        // Code 1 and exactly one line on standard error with the system's reason.
        QCOMPARE(cli.exitCode(), 1);
        QCOMPARE(cli.readAllStandardError(),
                 "gsmprog-cli: cannot write to standard output: " + reason + '\n');
        // The image must equal the standard file that was programmed.
        QCOMPARE(c.simulator.image(), StandardImage());
    }

    // A command killed in the middle of a transfer hands the device back: not exclusive, so
    // that the next user without root is not told it is busy, and with its settings restored.
    void killedCommandReleasesThePort_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void killedCommandReleasesThePort()
    {
        QFETCH(int, signal);
        sim::Options o;
        // Pacing makes the signal land while the transfer is still running.
        o.paced = true; // a program takes about a second on the line
        Controller c(o);
        QVERIFY(c.running);
        const QString file = standardFile();
        // A descriptor of its own on the pseudo-terminal, opened with O_NOCTTY so it does not
        // become the test's controlling terminal. Terminal state is read through it before and
        // after the run.
        const int watch = ::open(QFile::encodeName(c.path()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(watch >= 0);
        const QString before = TerminalState(watch);
        // Before the command, the device is not in exclusive mode.
        QVERIFY2(before.startsWith(QStringLiteral("exclusive 0, ")), qPrintable(before));

        QProcess cli;
        // As from an interactive shell: the signals start with their default action.
        cli.setChildProcessModifier([] {
            for (const int s : {SIGINT, SIGHUP, SIGTERM})
                std::signal(s, SIG_DFL);
        });
        cli.start(QStringLiteral(GSMPROG_CLI), {"program", file, "--port", c.path()});
        // In the middle of the writes: the port is open and exclusive.
        QTRY_VERIFY_WITH_TIMEOUT(c.simulator.received().find("\r11") != std::string::npos, 30000);
        ::kill(static_cast<pid_t>(cli.processId()), signal);
        QVERIFY(cli.waitForFinished(30000));
        // QProcess reports CrashExit only for a process ended by a signal, so the command must not
        // turn the signal into a normal exit.
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit); // ended by the signal, not finished

        // Settings and the exclusive flag, read through the watch descriptor, are as before the
        // command.
        QCOMPARE(TerminalState(watch), before);
        ::close(watch);
        // A fresh open succeeds, so no exclusive lock was left behind.
        SerialPort next(c.path());
        QVERIFY2(next.open(), qPrintable(next.errorString()));
    }

private:
    // The standard configuration as a file of the temporary folder.
    QString standardFile()
    {
        // Always the same path, rewritten on each call; qFatal stops the whole run if it cannot be
        // written.
        const QString file = m_dir.filePath("std.cnt");
        ImageBuffer image = StandardImage();
        if (!WriteConfigFile(file, image))
            qFatal("cannot prepare %s", qPrintable(file));
        return file;
    }

    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Creates a QCoreApplication with no GUI and runs every slot in declaration order.
QTEST_GUILESS_MAIN(TestLinkCommands)
#include "tst_linkcommands.moc"
