// The serial port over pseudo-terminals: naming, opening failures, reads, writes, clearing.

#include "pseudoterminal.h"
#include "serialport.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

using namespace gsm;

namespace {

// The test plays the controller on the master side.
using Pty = PseudoTerminal;

} // namespace

// Qt Test runs each private slot as one test case, and a slot ending in _data supplies the rows
// that QFETCH reads in the slot of the same name without that suffix. The cases that touch a line
// each make their own pseudo-terminal, so no case depends on another. The only state they share is
// the process environment, which the COM-name cases set and then unset.
class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    // Per these rows, COM1 to COM8 map to /dev/ttyS0 to /dev/ttyS7, one lower than the COM number,
    // and GSMPROG_COM2 overrides only COM2. Names that are not COM names become device paths: COM9
    // gives /dev/COM9, and a bare name like ttyUSB0 gets /dev/ prefixed.
    void deviceForPort_data()
    {
        QTest::addColumn<QString>("name");
        // An empty value means the variable is unset for the row, not set to an empty string.
        QTest::addColumn<QByteArray>("environment"); // GSMPROG_COM2
        QTest::addColumn<QString>("device");
        QTest::newRow("COM1") << "COM1" << QByteArray() << "/dev/ttyS0";
        QTest::newRow("COM8") << "COM8" << QByteArray() << "/dev/ttyS7";
        QTest::newRow("COM2 named by the environment")
            << "COM2" << QByteArray("/dev/ttyUSB0") << "/dev/ttyUSB0";
        QTest::newRow("COM3 not affected by GSMPROG_COM2")
            << "COM3" << QByteArray("/dev/ttyUSB0") << "/dev/ttyS2";
        QTest::newRow("device path") << "/dev/ttyACM0" << QByteArray() << "/dev/ttyACM0";
        QTest::newRow("bare device name") << "ttyUSB0" << QByteArray() << "/dev/ttyUSB0";
        QTest::newRow("COM9 is no COM name") << "COM9" << QByteArray() << "/dev/COM9";
    }
    void deviceForPort()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, environment);
        QFETCH(QString, device);
        // Each row sets or clears the variable itself, so a row with no override is never affected
        // by a value left from an earlier row.
        if (environment.isEmpty())
            qunsetenv("GSMPROG_COM2");
        else
            qputenv("GSMPROG_COM2", environment);
        QCOMPARE(DeviceForPort(name), device);
        // The variable is cleared again so that later test cases, which resolve COM names too, see
        // the standard mapping.
        qunsetenv("GSMPROG_COM2");
    }

    // Each row pairs an errno value and the port's source with the message a user should see.
    // ENOENT and EIO advise plugging in or binding, EACCES names the owning group, EBUSY names the
    // holder if known, and ENOTTY or EISDIR call the target not a serial port. The advice depends
    // on the source: Standard and Binding suggest binding, Environment points at GSMPROG_COMn, and
    // Path suggests neither.
    void openFailureText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("source"); // PortSource
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("expected");
        // PortSource goes into an int column and is cast back in openFailureText, so the column
        // type needs no Qt metatype registration.
        const int standard = int(PortSource::Standard);
        const int path = int(PortSource::Path);
        QTest::newRow("missing COM device")
            << "COM2" << standard << ENOENT << ""
            << ""
            << "Unable to open com port COM2: there is no device /dev/ttyS1. Check that the "
               "adapter is plugged in, or bind COM2 to its device (Device... in the port "
               "dialog, or gsmprog-cli ports bind COM2 DEVICE).";
        QTest::newRow("missing bound device")
            << "COM2" << int(PortSource::Binding) << ENOENT << ""
            << ""
            << "Unable to open com port COM2: there is no device /dev/ttyS1. Check that the "
               "adapter is plugged in, or bind COM2 to another device (Device... in the port "
               "dialog, or gsmprog-cli ports bind COM2 DEVICE).";
        QTest::newRow("missing device named by the environment")
            << "COM2" << int(PortSource::Environment) << ENOENT << ""
            << ""
            << "Unable to open com port COM2: there is no device /dev/ttyS1. Check that the "
               "adapter is plugged in, or correct GSMPROG_COM2, which names this device.";
        QTest::newRow("missing device path")
            << "/dev/ttyUSB7" << path << ENOENT << ""
            << ""
            << "Unable to open com port /dev/ttyUSB7: there is no device /dev/ttyUSB7. Check "
               "that the adapter is plugged in.";
        QTest::newRow("no hardware behind the device")
            << "COM1" << standard << EIO << ""
            << ""
            << "Unable to open com port COM1: there is no serial port behind /dev/ttyS0. Check "
               "that the adapter is plugged in, or bind COM1 to its device (Device... in the "
               "port dialog, or gsmprog-cli ports bind COM1 DEVICE).";
        QTest::newRow("permission denied")
            << "COM1" << standard << EACCES << "dialout"
            << ""
            << "Unable to open com port COM1: permission denied on /dev/ttyS0, which belongs to "
               "the group dialout. Add yourself to it with \"sudo usermod -aG dialout $USER\", "
               "then log in again.";
        QTest::newRow("permission denied, other group")
            << "/dev/ttyACM0" << path << EACCES << "uucp"
            << ""
            << "Unable to open com port /dev/ttyACM0: permission denied on /dev/ttyACM0, which "
               "belongs to the group uucp. Add yourself to it with \"sudo usermod -aG uucp "
               "$USER\", then log in again.";
        // A device owned by the group root gets different advice, because adding a user to root is
        // not offered as a remedy.
        QTest::newRow("permission denied, device of root")
            << "/dev/ttyACM0" << path << EACCES << "root"
            << ""
            << "Unable to open com port /dev/ttyACM0: permission denied on /dev/ttyACM0, which "
               "belongs to root. Joining a group does not help here: a udev rule or the "
               "administrator must grant you access to it.";
        QTest::newRow("busy, holder unknown")
            << "COM1" << standard << EBUSY << ""
            << ""
            << "Unable to open com port COM1: COM1 (/dev/ttyS0) is busy, held by another "
               "program. Close that program and try again.";
        // The holder text is copied into the message verbatim, replacing the generic "another
        // program".
        QTest::newRow("busy, holder known")
            << "COM1" << standard << EBUSY << ""
            << "minicom (process 812)"
            << "Unable to open com port COM1: COM1 (/dev/ttyS0) is busy, held by minicom "
               "(process 812). Close that program and try again.";
        QTest::newRow("not a terminal")
            << "/tmp/file" << path << ENOTTY << ""
            << ""
            << "Unable to open com port /tmp/file: /tmp/file is not a serial port. Name the "
               "device of the serial adapter, such as /dev/ttyUSB0.";
        QTest::newRow("COM name on something else")
            << "COM3" << standard << ENOTTY << ""
            << ""
            << "Unable to open com port COM3: COM3 (/dev/ttyS2) is not a serial port. Bind COM3 "
               "to the serial adapter's device (Device... in the port dialog, or gsmprog-cli "
               "ports bind COM3 DEVICE).";
        QTest::newRow("COM name on something else, by the environment")
            << "COM3" << int(PortSource::Environment) << ENOTTY << ""
            << ""
            << "Unable to open com port COM3: COM3 (/dev/ttyS2) is not a serial port. Correct "
               "GSMPROG_COM3, which names this device.";
        QTest::newRow("a folder")
            << "/tmp" << path << EISDIR << ""
            << ""
            << "Unable to open com port /tmp: /tmp is not a serial port. Name the device of the "
               "serial adapter, such as /dev/ttyUSB0.";
    }
    // Builds the failure description directly from the row, without opening anything, so every
    // errno can be tested even when the system cannot produce it.
    void openFailureText()
    {
        QFETCH(QString, name);
        QFETCH(int, source);
        QFETCH(int, error);
        QFETCH(QString, group);
        QFETCH(QString, holder);
        QFETCH(QString, expected);
        // For COM names the device is derived as the port would derive it. "COM2" gives ComNumber
        // 2 and, per the expected text, /dev/ttyS1. A path such as "/tmp/file" is used as its own
        // device.
        const QString device = ComNumber(name) ? StandardDevice(ComNumber(name)) : name;
        // The braced fields follow the order name, device, source, errno, group, holder.
        QCOMPARE(OpenFailureText({name, device, PortSource(source), error, group, holder}),
                 expected);
    }

    // A path that does not exist must give a refused open, a closed port and the ENOENT wording.
    void openMissingDevice()
    {
        // The device name is chosen so that it will not exist on any test machine.
        SerialPort port(QStringLiteral("/dev/ttyGSMPROGNONE"));
        const Result<> opened = port.open();
        QVERIFY(!opened);
        QVERIFY(!port.isOpen());
        QVERIFY(opened.error().reason().startsWith(
            "Unable to open com port /dev/ttyGSMPROGNONE: there is no device"));
        // A transfer's recover() reads the same reason from the line.
        QCOMPARE(port.errorString(), opened.error().reason());
    }

    // Only a serial line is taken: the controller's frames must not land on a screen or in a
    // file.
    void openSomethingElse_data()
    {
        QTest::addColumn<QString>("device"); // PLAIN stands for a file in a temporary folder
        QTest::newRow("plain file") << "PLAIN";
        QTest::newRow("folder") << "/tmp";
        QTest::newRow("not a terminal") << "/dev/null";
        QTest::newRow("the console, a terminal without a line") << "/dev/console";
    }
    // Each target is a file, folder or device that exists but is not a serial line. The open must
    // fail with the "is not a serial port" wording.
    void openSomethingElse()
    {
        QFETCH(QString, device);
        QTemporaryDir dir;
        if (device == QLatin1String("PLAIN")) {
            // The file lives in a temporary folder that is removed when dir goes out of scope.
            device = dir.filePath(QStringLiteral("plain"));
            // Known content is written first so the final check can prove that the refused open
            // neither truncated nor wrote to the file.
            test::WriteFileBytes(device, "[GSMControllerConfiguration]");
        } else if (device == QLatin1String("/dev/console") &&
                   (!QFileInfo::exists(device) || !QFile(device).open(QIODevice::ReadWrite))) {
            // The console row needs a console this process can open for reading and writing, which
            // many build machines lack.
            QSKIP("no console to open here");
        }
        SerialPort port(device);
        QVERIFY(!port.open());
        QVERIFY(!port.isOpen());
        QVERIFY2(port.errorString().contains(device + QStringLiteral(" is not a serial port. ")),
                 qPrintable(port.errorString()));
        // Only the plain-file row created a file whose bytes can be checked afterwards.
        if (device.endsWith(QLatin1String("plain")))
            QCOMPARE(test::ReadFileBytes(device), QByteArray("[GSMControllerConfiguration]"));
    }

    // Closing hands the device back as it was found: not exclusive, with its own settings.
    void closeRestoresTheDevice()
    {
        Pty pty;
        // A second descriptor on the same terminal observes its settings from outside the port.
        // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
        const int watch = ::open(pty.device().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QVERIFY(watch >= 0);
        const QString before = TerminalState(watch);
        QVERIFY2(before.startsWith(QStringLiteral("exclusive 0, ")), qPrintable(before));
        {
            SerialPort port(pty.device());
            QVERIFY2(port.open(), qPrintable(port.errorString()));
            const QString during = TerminalState(watch);
            QVERIFY2(during.startsWith(QStringLiteral("exclusive 1, ")), qPrintable(during));
            QVERIFY(during.section(", ", 1) != before.section(", ", 1)); // raw, 19200 baud
        }
        // The whole state, exclusivity and settings, must match what was found before the open.
        QCOMPARE(TerminalState(watch), before);
        ::close(watch);
    }

    void openBusyPort()
    {
        Pty pty;
        QVERIFY(!pty.device().isEmpty());
        // Two ports name the same device, so the second open meets the first one's hold on it.
        SerialPort first(pty.device()), second(pty.device());
        QVERIFY(first.open());
        QVERIFY(!second.open());
        // The holder is this very test, as /proc tells.
        const QString holder =
            QStringLiteral("is busy, held by %1 (process %2)")
                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15))
                .arg(QCoreApplication::applicationPid());
        QVERIFY2(second.errorString().contains(holder), qPrintable(second.errorString()));
        first.close();
        // The refusal must not stick to the second port: once the first closes, the same object
        // opens.
        QVERIFY2(second.open(), qPrintable(second.errorString())); // free again once closed
    }

    // One program has the device open without keeping it (the simulator holds its own end
    // so), another keeps it locked: the message names the one that keeps it.
    void busyPortNamesTheProgramThatKeepsIt()
    {
        Pty pty;
        // The bystander only opens the device as its standard input and never locks it.
        QProcess bystander;
        bystander.setStandardInputFile(pty.device());
        bystander.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(bystander.waitForStarted());
        QProcess keeper;
        keeper.setStandardInputFile(pty.device());
        // flock(1) locks the device and runs sleep while it holds it.
        keeper.start(QStringLiteral("flock"),
                     {pty.device(), QStringLiteral("sleep"), QStringLiteral("60")});
        // Without a flock program the scenario cannot be built, so the case is skipped rather than
        // failed.
        if (!keeper.waitForStarted())
            QSKIP("no flock command here");
        // The guard runs on every exit from the case, including a failed check, so neither sleep
        // outlives the test by up to 60 seconds.
        auto end = qScopeGuard([&] {
            for (QProcess *p : {&bystander, &keeper}) {
                p->kill();
                p->waitForFinished();
            }
        });
        SerialPort port(pty.device());
        // Until flock has taken its lock the port opens; close it again and wait.
        auto refused = [&port] {
            if (port.open())
                port.close();
            return !port.errorString().isEmpty();
        };
        // Polls for up to 30 seconds, because flock takes its lock some time after its process has
        // started.
        QTRY_VERIFY_WITH_TIMEOUT(refused(), 30000);
        const QString expected =
            QStringLiteral("is busy, held by flock (process %1)").arg(keeper.processId());
        QVERIFY2(port.errorString().contains(expected), qPrintable(port.errorString()));
    }

    void openedUnderItsComName()
    {
        Pty pty;
        // Binds COM4 through the environment to the pseudo-terminal, so the port resolves the COM
        // name to a device that exists.
        qputenv("GSMPROG_COM4", pty.device().toLocal8Bit());
        SerialPort port(QStringLiteral("COM4"));
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        QCOMPARE(port.portName(), QStringLiteral("COM4"));
        QVERIFY(port.warning().isEmpty()); // a pty has no modem lines, and that is no fault
        QVERIFY(port.open());              // opening an open port does nothing
        port.setPortName(QStringLiteral("COM1"));
        QCOMPARE(port.portName(), QStringLiteral("COM4")); // renamed only while closed
        // Cleared so later cases see the standard COM4 mapping.
        qunsetenv("GSMPROG_COM4");
    }

    // Clearing right after a write must not lose what was written: the controller would
    // never see the wake-up text.
    void clearKeepsWhatWasWritten()
    {
        Pty pty;
        SerialPort port(pty.device());
        QVERIFY(port.open());
        // 5 bytes of "PROG\r" and 300 of 'A' make 305 bytes, all of which must reach the master
        // side in order.
        const QByteArray text = QByteArray("PROG\r") + QByteArray(300, 'A');
        QVERIFY(port.write(text.constData(), int(text.size())));
        QVERIFY(port.clear());
        // The master reads exactly 305 bytes and compares them byte for byte, so any loss from
        // clear() shows here.
        QCOMPARE(pty.readAll(int(text.size())), text);
    }

    void clearDiscardsWhatArrived()
    {
        Pty pty;
        // A second reader of the same terminal shows when the stale reply has arrived.
        const int watch = ::open(pty.device().toLocal8Bit().constData(), O_RDONLY | O_NOCTTY);
        QVERIFY(watch >= 0);
        SerialPort port(pty.device());
        QVERIFY(port.open());
        QVERIFY(pty.send("stale reply\r"));
        // Waits up to 10 seconds until the stale reply is readable on the terminal. Without this,
        // clear() could run before the reply arrives and the case would pass without proving any
        // discard.
        pollfd p{watch, POLLIN, 0};
        QCOMPARE(::poll(&p, 1, 10000), 1);
        ::close(watch);
        QVERIFY(port.clear());
        QVERIFY(pty.send("fresh"));
        char buffer[16];
        // After the clear, the first 5 bytes read must be the fresh ones; leftover stale bytes
        // would come first.
        QCOMPARE(port.read(buffer, 5), 5);
        QCOMPARE(QByteArray(buffer, 5), QByteArray("fresh"));
    }

    void readReturnsAsSoonAsComplete()
    {
        Pty pty;
        SerialPort port(pty.device());
        QVERIFY(port.open());
        // 14 characters plus "\r" make exactly the 15 bytes requested, so read() can finish before
        // its timeout.
        QVERIFY(pty.send("2030312E3034F5\r"));
        char buffer[32];
        QCOMPARE(port.read(buffer, 15), 15);
        QVERIFY(!port.failed());
    }

    void readGivesUpAfterItsTimeOut()
    {
        Pty pty;
        SerialPort port(pty.device());
        QVERIFY(port.open());
        QVERIFY(pty.send("2030"));
        char buffer[32];
        QElapsedTimer clock;
        clock.start();
        // Only 4 of the 15 requested bytes arrive, so read() returns the count it got once its
        // timeout expires.
        QCOMPARE(port.read(buffer, 15), 4);
        QVERIFY(!port.failed()); // a short reply is no failure of the line
        // The lower bound allows 5 ms of timer slack below ReadTimeoutMs(15); the upper bound only
        // catches a hang.
        QVERIFY(clock.elapsed() >= ReadTimeoutMs(15) - 5);
        QVERIFY(clock.elapsed() < 10000);
    }

    // A port used from a thread that does not hold it refuses, in every build: nothing reaches
    // the line, the operation fails and the port says why. Holding it makes the same call work.
    void otherThreadIsRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("error");
        QTest::newRow("write") << "write"
                               << "writing refused: the port is held by another thread";
        QTest::newRow("read") << "read"
                              << "reading refused: the port is held by another thread";
        QTest::newRow("clear") << "clear"
                               << "clearing refused: the port is held by another thread";
        QTest::newRow("recover") << "recover"
                                 << "recovering refused: the port is held by another thread";
        QTest::newRow("close") << "close"
                               << "closing refused: the port is held by another thread";
        QTest::newRow("open") << "open"
                              << "opening refused: the port is held by another thread";
    }
    void otherThreadIsRefused()
    {
        QFETCH(QString, operation);
        QFETCH(QString, error);
        Pty pty;
        SerialPort port(pty.device());
        // Every operation except open is tried on an open port; open is tried on a closed one.
        const bool opened = operation != QLatin1String("open");
        if (opened)
            QVERIFY(port.open());
        // The same call on another thread, without and then with the port in its hands.
        auto attempt = [&](bool hold) {
            bool worked = false;
            std::thread other([&] {
                // Held in an optional so that a Hold exists only in the holding attempt and lasts
                // until the thread's lambda returns.
                std::optional<SerialPort::Hold> held;
                if (hold)
                    held.emplace(port);
                char buffer[8];
                if (operation == QLatin1String("write"))
                    worked = port.write("PROG\r", 5);
                else if (operation == QLatin1String("read"))
                    worked = port.read(buffer, 5) == 5;
                else if (operation == QLatin1String("clear"))
                    worked = port.clear();
                else if (operation == QLatin1String("recover"))
                    worked = port.recover();
                else if (operation == QLatin1String("close"))
                    port.close(), worked = !port.isOpen();
                else
                    worked = bool(port.open());
            });
            // Joining before reading worked keeps the main thread from racing the worker for that
            // flag.
            other.join();
            return worked;
        };

        QVERIFY(!attempt(false));
        QVERIFY(port.failed());
        QCOMPARE(port.errorString(), error);
        // The refused call must leave the open state as it was: open stays open, closed stays
        // closed.
        QCOMPARE(port.isOpen(), opened); // neither opened nor closed
        if (opened) {
            pollfd p{pty.master(), POLLIN, 0};
            // A 50 ms poll on the master finding nothing readable shows the refused call wrote
            // nothing to the line.
            QCOMPARE(::poll(&p, 1, 50), 0); // nothing was sent
            // The holder goes on once it has recovered from the refusal.
            QVERIFY(port.recover());
            QVERIFY(!port.failed());
        }
        // Queues the 5 bytes the holding read needs; for the other operations the extra input does
        // no harm.
        QVERIFY(pty.send("reply"));
        QVERIFY2(attempt(true), qPrintable(port.errorString()));
    }

    void hangUpIsReported()
    {
        // Kept in a unique_ptr so the pseudo-terminal can be destroyed while the port still has it
        // open.
        auto pty = std::make_unique<Pty>();
        SerialPort port(pty->device());
        QVERIFY(port.open());
        pty.reset(); // the device goes away
        char buffer[16];
        QElapsedTimer clock;
        clock.start();
        // The return value is ignored; the case checks the port's failed state and error text
        // instead.
        port.read(buffer, 15);
        QVERIFY(port.failed());
        QVERIFY(!port.errorString().isEmpty());
        QVERIFY(!port.clear());
        // Both the read and the clear after the hang-up must return well within 10 seconds instead
        // of blocking.
        QVERIFY(clock.elapsed() < 10000);
    }
};

// Runs the tests under a QCoreApplication, which applicationFilePath() and applicationPid() in
// openBusyPort need.
QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
