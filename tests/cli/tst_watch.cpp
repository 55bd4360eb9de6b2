// program --watch as the station's operator runs it: gsmprog-cli and gsmprog-sim as processes,
// units coming and going, stopped by a signal in the middle of a unit.

#include "recordlines.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Runs gsmprog-cli program --watch as a child process against gsmprog-sim children. Each sim
// announces its device on its first output line and logs what it is asked. initTestCase creates
// one configuration file with "new" that every test then programs from, so it has to succeed
// first. The tests check exit codes, standard output, the CSV record, and counts of entries in the
// sim's log that show how far a unit got or how often an idle port was asked.
constexpr int kWaitMs = 30000; // generous: the machine is shared

// A gsmprog-sim process; its device and its log.
struct Sim
{
    // If the sim prints nothing within ten seconds, device stays empty, and each test checks this
    // before going on.
    Sim(const QString &log, const QStringList &options)
    {
        process.start(QStringLiteral(GSMPROG_SIM), QStringList{"--log", log} + options);
        if (process.waitForReadyRead(10000))
            device = QString::fromLocal8Bit(process.readLine()).trimmed();
        logFile = log;
    }
    // Terminates the sim and waits for it, so no child process outlives the test.
    ~Sim()
    {
        process.terminate();
        process.waitForFinished(10000);
    }
    QByteArray log() const { return gsm::test::ReadFileBytes(logFile); }

    QProcess process;
    QString device;
    QString logFile;
};

} // namespace

class WatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SKIP_CHILD_PROCESS_UNDER_TSAN();
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("site.cnt");
        QProcess cli;
        cli.start(QStringLiteral(GSMPROG_CLI), {"new", m_file});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
    }

    void onlyForProgram_data();
    void onlyForProgram();
    void programsEachUnitWithItsRow();
    void signalMidUnitNamesTheHalfWrittenUnit_data();
    void signalMidUnitNamesTheHalfWrittenUnit();
    void idlePortAsksAtMostTwiceASecond();

private:
    // Returns a process that the caller owns and holds in a unique_ptr. Standard input is the null
    // device, so the child reads end of file at once.
    QProcess *startWatch(const QStringList &arguments)
    {
        auto *cli = new QProcess;
        cli->setStandardInputFile(QProcess::nullDevice());
        cli->start(QStringLiteral(GSMPROG_CLI),
                   QStringList{"program", m_file, "--watch"} + arguments);
        return cli;
    }

    QTemporaryDir m_dir;
    QString m_file;
};

void WatchTest::onlyForProgram_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("read") << "read";
    QTest::newRow("compare") << "compare";
}

void WatchTest::onlyForProgram()
{
    QFETCH(QString, command);
    QProcess cli;
    cli.start(QStringLiteral(GSMPROG_CLI), {command, m_file, "--port", "COM2", "--watch"});
    QVERIFY(cli.waitForFinished(10000));
    // --watch with read or compare ends with exit code 2 and a message naming program.
    QCOMPARE(cli.exitCode(), 2);
    QVERIFY(cli.readAllStandardError().contains("--watch is for program"));
}

void WatchTest::programsEachUnitWithItsRow()
{
    const QString units = m_dir.filePath("units.csv");
    const QString record = m_dir.filePath("programs.csv");
    // The header is row 1, so the two numbers are rows 2 and 3 and are handed to the units in
    // turn.
    gsm::test::WriteFileBytes(units, "Phone1\n+491700000002\n+491700000003\n");
    // Absent long enough for three looks without an answer.
    Sim sim(m_dir.filePath("cycle.log"), {"--unit-cycle", "2000,2500", "--blank-units"});
    QVERIFY(!sim.device.isEmpty());
    std::unique_ptr<QProcess> cli(
        startWatch({"--port", sim.device, "--units", units, "--record", record}));
    // The third unit finds no row: the port says so and programs no more, and with the only
    // port ended the command ends.
    QVERIFY(cli->waitForFinished(3 * kWaitMs));
    QCOMPARE(cli->exitCode(), 0);
    const QString out = QString::fromLocal8Bit(cli->readAllStandardOutput());
    QVERIFY2(out.contains(sim.device + " (row 2): ok: Programming completed successfully"),
             qPrintable(out));
    QVERIFY2(out.contains(sim.device + ": no rows left"), qPrintable(out));
    QVERIFY2(out.contains("2 of 2 programmed"), qPrintable(out));
    const auto lines = recordOf(record);
    QCOMPARE(lines.at(0).value("row"), "2");
    QCOMPARE(lines.at(1).value("row"), "3");
    QCOMPARE(lines.at(0).value("result"), "ok");
    QVERIFY(lines.at(1).value("values").contains("+491700000003"));
    // Each unit written adds 18 such entries, so 36 means each of the two units was written
    // exactly once.
    QCOMPARE(sim.log().count("< 11"), 2 * 18); // each unit written once
}

void WatchTest::signalMidUnitNamesTheHalfWrittenUnit_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void WatchTest::signalMidUnitNamesTheHalfWrittenUnit()
{
    QFETCH(int, signal);
    const QString record = m_dir.filePath(QStringLiteral("stopped-%1.csv").arg(signal));
    Sim sim(m_dir.filePath(QStringLiteral("stopped-%1.log").arg(signal)), {"--paced"});
    QVERIFY(!sim.device.isEmpty());
    std::unique_ptr<QProcess> cli(startWatch({"--port", sim.device, "--record", record}));
    // Waits until at least two of a unit's 18 entries have appeared, so the signal lands in the
    // middle of a unit.
    QTRY_VERIFY_WITH_TIMEOUT(sim.log().count("< 11") >= 2, kWaitMs);
    ::kill(pid_t(cli->processId()), signal);
    QVERIFY(cli->waitForFinished(kWaitMs));
    // NormalExit with code 1 shows the CLI caught the signal and ended by itself, rather than
    // being killed by it.
    QCOMPARE(cli->exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli->exitCode(), 1);
    const QString out = QString::fromLocal8Bit(cli->readAllStandardOutput());
    QVERIFY2(out.contains(sim.device + ": interrupted: Interrupted while writing"),
             qPrintable(out));
    QVERIFY2(out.contains("Interrupted: 0 of 1 programmed; left half-written: " + sim.device),
             qPrintable(out));
    const auto lines = recordOf(record);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().value("result"), "interrupted");
    QCOMPARE(lines.first().value("port"), sim.device);
}

void WatchTest::idlePortAsksAtMostTwiceASecond()
{
    Sim sim(m_dir.filePath("idle.log"), {"--absent"});
    QVERIFY(!sim.device.isEmpty());
    QElapsedTimer running;
    running.start();
    std::unique_ptr<QProcess> cli(startWatch({"--port", sim.device}));
    QTest::qWait(4000);
    ::kill(pid_t(cli->processId()), SIGINT);
    QVERIFY(cli->waitForFinished(kWaitMs));
    const double seconds = double(running.elapsed()) / 1000;
    const auto asked = double(sim.log().count("< 20E0"));
    QVERIFY2(asked >= 2, qPrintable(QString::number(asked)));
    // Allows two asks per elapsed second, plus one. The elapsed time runs from before start until
    // after exit, so about 4.5 s allows up to 10.
    QVERIFY2(asked <= 2 * seconds + 1,
             qPrintable(QStringLiteral("%1 in %2 s").arg(asked).arg(seconds)));
    // An interrupt with no unit under way still exits 0, unlike the mid-unit case, which exits 1.
    QCOMPARE(cli->exitCode(), 0);
    QVERIFY(cli->readAllStandardOutput().contains("0 of 0 programmed"));
}

QTEST_GUILESS_MAIN(WatchTest)
#include "tst_watch.moc"
