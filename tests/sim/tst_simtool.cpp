// gsmprog-sim as a process, the way a user starts it.

#include "recordingsink.h"
#include "serialport.h"
#include "testsupport.h"
#include "transfer.h"
#include "translate.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace gsm;

// Starts the simulator with its log in `log`; the device it made, empty when it did not start.
QString startLogging(QProcess &sim, const QString &log, const QStringList &options)
{
    // Prepends --log and its file to the options, then waits up to ten seconds for the first line
    // of output, which the simulator uses to print its device.
    sim.start(QStringLiteral(GSMPROG_SIM), QStringList{"--log", log} + options);
    if (!sim.waitForReadyRead(10000))
        return {};
    // Only that first line is read; trimming drops the line end so the result can be used as a
    // port name.
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

class TestSimTool : public QObject
{
    Q_OBJECT

private slots:
    void programsThroughItsLinkAndSavesTheImage()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath("zarin64");
        const QString imageFile = dir.filePath("controller.cnt");
        const QString log = dir.filePath("frames.log");
        QProcess sim;
        // The options name a link path, a firmware version, a file to save the image in and a
        // frame log.
        sim.start(QStringLiteral(GSMPROG_SIM),
                  {"--link", link, "--firmware", "01.09", "--image", imageFile, "--log", log});
        QVERIFY(sim.waitForReadyRead(10000));
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        // The simulator prints the pseudo-terminal it opened, and the link it was asked for must
        // point at that device.
        QVERIFY(device.startsWith("/dev/pts/"));
        QCOMPARE(QFileInfo(link).symLinkTarget(), device);

        SerialPort port(link);
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        ImageBuffer image = test::StandardImage();
        RecordingSink sink;
        // A full program transfer runs through the link; the sink records the firmware text the
        // controller reported.
        const TransferOutcome outcome = RunTransfer(TransferKind::Program, &port, image, sink);
        QCOMPARE(outcome.text, QStringLiteral("Programming completed successfully"));
        QCOMPARE(sink.m_firmware, QStringLiteral("V 01.09"));
        port.close();

        // terminate() sends SIGTERM; exit code 0 and the vanished link show that the simulator
        // handles it and cleans up.
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(link)); // the link goes with the simulator

        QFile saved(imageFile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The saved file begins with the bracketed header line, whose 28 characters are followed
        // by the 256 image bytes that were programmed.
        QCOMPARE(bytes.size(), 285);
        QVERIFY(bytes.startsWith("[GSMControllerConfiguration]"));
        QCOMPARE(bytes.mid(28, 256), QByteArray(reinterpret_cast<const char *>(image.data()), 256));

        QFile frames(log);
        QVERIFY(frames.open(QIODevice::ReadOnly));
        const QByteArray logged = frames.readAll();
        // The log writes each frame's carriage return as a backslash and an r, so the searches use
        // an escaped backslash.
        QVERIFY(logged.contains("< PROG\\r"));
        QVERIFY(logged.contains("< 20E0\\r"));
        // Each block write request is logged with "< 11"; the count covers every block of the
        // standard image.
        QCOMPARE(logged.count("< 11"), 18);
    }

    // --stall holds the line from the start: the programmer's first transfer times out while
    // writing, and once the line is released the same port serves the next one.
    void stallHoldsTheLineAtFirst()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath("zarin64");
        const QString log = dir.filePath("frames.log");
        QProcess sim;
        sim.start(QStringLiteral(GSMPROG_SIM), {"--link", link, "--stall", "5000", "--log", log});
        QVERIFY(sim.waitForReadyRead(10000));
        SerialPort port(link);
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        ImageBuffer image = test::StandardImage();
        RecordingSink stalled;
        // While the line is held, the first transfer gives up with the not-found text, and the
        // port reports that the line stopped taking data.
        QCOMPARE(RunTransfer(TransferKind::Program, &port, image, stalled).text,
                 QStringLiteral("ZARIN64 not found on ") + link);
        QVERIFY2(port.errorString().contains(QStringLiteral("the line stopped taking data")),
                 qPrintable(port.errorString()));

        // The log file is polled for up to a minute until the simulator writes that it released
        // the line; the same open port is then reused.
        QTRY_VERIFY_WITH_TIMEOUT(test::ReadFileBytes(log).contains("output released"), 60000);
        RecordingSink sink;
        QCOMPARE(RunTransfer(TransferKind::Program, &port, image, sink).text,
                 QStringLiteral("Programming completed successfully"));
        port.close();
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        const QByteArray logged = test::ReadFileBytes(log);
        // In the log, "output held" comes before "output released", which comes before the first
        // PROG frame, so no frame got through while the line was held.
        QVERIFY(logged.indexOf("output held") < logged.indexOf("output released"));
        QVERIFY(logged.indexOf("output released") < logged.indexOf("< PROG\\r"));
    }

    // A unit removed hears nothing; SIGUSR1 connects it, and with --blank-units each unit
    // connected starts blank, so the one programmed before is gone with its removal.
    void unitComesAndGoesOnSignal()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("frames.log");
        QProcess sim;
        // The simulator starts with no unit, and each unit connected later starts blank.
        const QString device = startLogging(sim, log, {"--absent", "--blank-units"});
        QVERIFY(!device.isEmpty());
        SerialPort port(device);
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        const ImageBuffer image = test::StandardImage();
        auto program = [&] {
            RecordingSink sink;
            return RunTransfer(TransferKind::Program, &port, image, sink);
        };
        auto read = [&] {
            RecordingSink sink;
            return RunTransfer(TransferKind::Read, &port, image, sink);
        };
        // toggle sends SIGUSR1, then waits until the message occurs exactly `seen` times; counting
        // rather than searching tells a second connection from the first.
        auto toggle = [&](const char *expected, int seen) {
            ::kill(pid_t(sim.processId()), SIGUSR1);
            QTRY_COMPARE_WITH_TIMEOUT(test::ReadFileBytes(log).count(expected), seen, 10000);
        };
        // With no unit connected, the transfer stops while identifying.
        QCOMPARE(program().step, TransferStep::Identifying);

        toggle("unit connected", 1);
        QVERIFY(program().success);
        toggle("unit removed", 1);
        // After removal a read fails, so the removed unit no longer answers.
        QVERIFY(!read().success);
        toggle("unit connected", 2);
        const TransferOutcome fresh = read();
        QVERIFY(fresh.success);
        // The reconnected unit reads back as a default-constructed ImageBuffer, so nothing from
        // the unit programmed earlier is left.
        QCOMPARE(fresh.controllerImage.bytes, ImageBuffer().bytes);
        port.close();
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
    }

    // --unit-cycle connects and removes the unit by itself.
    void unitCycleRepeats()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("frames.log");
        QProcess sim;
        // --unit-cycle takes two comma-separated durations, and the simulator connects and removes
        // the unit by itself.
        QVERIFY(!startLogging(sim, log, {"--unit-cycle", "100,100"}).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(test::ReadFileBytes(log).count("unit connected") >= 2, 10000);
        const QByteArray logged = test::ReadFileBytes(log);
        // The first removal is logged before the first connection.
        QVERIFY(logged.indexOf("unit removed") < logged.indexOf("unit connected"));
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
    }

    void refusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is a single bad option, a bad value or a missing value that the simulator must
        // reject before it starts.
        QTest::newRow("unknown option") << QStringList{"--frobnicate"};
        QTest::newRow("unknown reply kind") << QStringList{"--short", "status"};
        QTest::newRow("block out of range") << QStringList{"--block-status", "18"};
        QTest::newRow("firmware too long") << QStringList{"--firmware", "01.04.1"};
        QTest::newRow("missing value") << QStringList{"--ignore-first"};
        QTest::newRow("stall of no time") << QStringList{"--stall", "0"};
        // A single duration is refused; the cycle needs two.
        QTest::newRow("cycle without absence") << QStringList{"--unit-cycle", "2000"};
        QTest::newRow("cycle of no time") << QStringList{"--unit-cycle", "0,1000"};
    }
    void refusesBadOptions()
    {
        QFETCH(QStringList, arguments);
        QProcess sim;
        sim.start(QStringLiteral(GSMPROG_SIM), arguments);
        QVERIFY(sim.waitForFinished(10000));
        // Every refusal exits with code 2 and prints a hint naming --help on standard error.
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardError().contains("gsmprog-sim --help"));
    }

    void helpListsTheFaults()
    {
        QProcess sim;
        sim.start(QStringLiteral(GSMPROG_SIM), {"--help"});
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 0);
        const QByteArray help = sim.readAllStandardOutput();
        // The help text must mention every fault option and the signal that toggles the unit.
        for (const char *option :
             {"--silent", "--short", "--bad-end", "--wrong-check", "--wrong-command",
              "--block-status", "--echo-error", "--ignore-first", "--state-flags", "--junk",
              "--vanish-after", "--stall", "--paced", "--absent", "--unit-cycle", "--blank-units",
              "SIGUSR1"})
            QVERIFY2(help.contains(option), option);
    }
};

QTEST_GUILESS_MAIN(TestSimTool)
#include "tst_simtool.moc"
