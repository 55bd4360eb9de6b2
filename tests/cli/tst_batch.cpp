// Program, Read and Compare on several simulated controllers at once: the batch in-process with
// a plain console, and gsmprog-cli as a whole process for the command an installer types.

#include "batch.h"
#include "batchplan.h"
#include "capturedrun.h"
#include "configfile.h"
#include "csv.h"
#include "layout.h"
#include "parameters.h"
#include "ptysimulator.h"
#include "record.h"
#include "recordlines.h"
#include "serialport.h"
#include "simulatedcontroller.h"
#include "testsupport.h"
#include "translate.h"
#include "units.h"
#include "version.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace gsm;
using namespace gsm::cli;
using gsm::test::ReadFileBytes;
using gsm::test::StandardImage;
using gsm::test::WriteFileBytes;

namespace {

Run runBatch(const BatchRequest &request, const BatchConsole &console = {})
{
    return capture([&](Streams &io) { return RunBatch(request, console, io); });
}

// The batch with `typed` on its standard input, which ends after it.
Run runBatchTyping(const BatchRequest &request, const QByteArray &typed)
{
    int input[2];
    if (::pipe(input) != 0 ||
        ::write(input[1], typed.constData(), std::size_t(typed.size())) != typed.size())
        qFatal("cannot prepare standard input");
    ::close(input[1]);
    BatchConsole console;
    console.input = input[0];
    const Run r = runBatch(request, console);
    ::close(input[0]);
    return r;
}

using Controller = SimulatedController;

QString parameterIn(const ImageBuffer &image, const char *key)
{
    ImageBuffer shown = image;
    const EditorState state = ImageToEditor(shown);
    const Parameter *p = findParameter(key);
    return p ? QString::fromStdString(DisplayValue(*p, ReadParameter(*p, state, shown))).trimmed()
             : QString();
}

QHash<QString, QString> lineOf(const QList<QHash<QString, QString>> &record, const QString &port,
                               const QString &row = {})
{
    for (const auto &line : record)
        if (line.value("port") == port && (row.isEmpty() || line.value("row") == row))
            return line;
    return {};
}

// A filesystem of 64 KiB of its own, to be filled up: a full disk without filling the
// machine's. Mounting it takes root; mounted() tells.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        m_mounted = QDir().mkpath(folder) &&
                    ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    // Takes every free block.
    void fill() const
    {
        const int fd = ::open((m_folder + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
        const char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        while (::write(fd, block, 1) > 0) {
        }
        ::close(fd);
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_file = m_temp->filePath("site.cnt");
        ImageBuffer site = StandardImage();
        StoreName(site.data() + layout::kPassword, "SITE");
        QVERIFY(WriteConfigFile(m_file, site));
        m_image = site;
    }

    // One faulty controller among good ones: the others are programmed as a single port would
    // be, and the summary, the exit code and the record name the one that failed.
    void oneFaultyPort_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("vanishAfter");
        QTest::addColumn<QString>("line");    // of the faulty port, after "PORT: "
        QTest::addColumn<QString>("failure"); // in the summary
        QTest::addColumn<QString>("step");    // in the record
        QTest::newRow("silent") << true << -1 << "ZARIN64 not found on PORT"
                                << "failed: PORT: no answer"
                                << "identifying";
        QTest::newRow("vanishing at the fourth block")
            << false << 5 << "Data transmitting error (reading on PORT: the device has gone)"
            << "failed: PORT: connection lost; left half-written: PORT"
            << "writing";
    }
    void oneFaultyPort()
    {
        QFETCH(bool, silent);
        QFETCH(int, vanishAfter);
        QFETCH(QString, line);
        QFETCH(QString, failure);
        QFETCH(QString, step);
        sim::Options fault;
        fault.silent = silent;
        fault.vanishAfter = vanishAfter;
        Controller good1({}), bad(fault), good2({});
        QVERIFY(good1.running && bad.running && good2.running);
        const QString record = m_temp->filePath("log.csv");

        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.ports = {good1.path(), bad.path(), good2.path()};
        request.recordFile = record;
        request.operatorName = QStringLiteral("Zoë, night shift");
        const Run r = runBatch(request);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.contains(bad.path() + ": " + line.replace("PORT", bad.path()) + '\n'),
                 qPrintable(r.out));
        QVERIFY(r.out.contains(good1.path() + ": Programming completed successfully\n"));
        QVERIFY(r.out.contains(good2.path() + ": Programming completed successfully\n"));
        QVERIFY2(r.out.endsWith("2 of 3 programmed; " + failure.replace("PORT", bad.path()) + '\n'),
                 qPrintable(r.out));

        QCOMPARE(good1.simulator.image(), m_image);
        QCOMPARE(good2.simulator.image(), m_image);
        QVERIFY(bad.simulator.image() != m_image);

        const auto lines = recordOf(record);
        QCOMPARE(lines.size(), 3);
        for (const Controller *c : {&good1, &good2}) {
            const auto ok = lineOf(lines, c->path());
            QCOMPARE(ok.value("result"), QStringLiteral("ok"));
            QCOMPARE(ok.value("firmware"), QStringLiteral("01.04"));
            QCOMPARE(ok.value("operation"), QStringLiteral("program"));
            QCOMPARE(ok.value("checksum"), ImageChecksum(m_image));
            QCOMPARE(ok.value("file"), QFileInfo(m_file).absoluteFilePath());
            QCOMPARE(ok.value("step"), QString());
        }
        // What the run shares, the same on every line.
        const QString runId = lines.first().value("run_id");
        QVERIFY2(!QUuid::fromString(runId).isNull(), qPrintable(runId));
        const QByteArray fileSha256 =
            QCryptographicHash::hash(ReadFileBytes(m_file), QCryptographicHash::Sha256).toHex();
        for (const auto &l : lines) {
            QCOMPARE(l.value("run_id"), runId);
            QCOMPARE(l.value("station"), QSysInfo::machineHostName());
            QCOMPARE(l.value("operator"), QStringLiteral("Zoë, night shift"));
            QCOMPARE(l.value("program_version"), QString::fromLatin1(kProgramVersion));
            QCOMPARE(l.value("file_sha256"), QString::fromLatin1(fileSha256));
            QCOMPARE(l.value("units_file"), QString());
            const auto start = QDateTime::fromString(l.value("start"), Qt::ISODateWithMs);
            const auto end = QDateTime::fromString(l.value("end"), Qt::ISODateWithMs);
            QVERIFY2(start.isValid() && end.isValid() && start <= end,
                     qPrintable(l.value("start") + ' ' + l.value("end")));
            QCOMPARE(l.value("duration_ms"), QString::number(start.msecsTo(end)));
            // Milliseconds and the offset, whatever the zone.
            QVERIFY2(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$)")
                         .match(l.value("end"))
                         .hasMatch(),
                     qPrintable(l.value("end")));
        }
        const auto failed = lineOf(lines, bad.path());
        QCOMPARE(failed.value("step"), step);
        QCOMPARE(failed.value("result"), QStringLiteral("failed"));
        QCOMPARE(failed.value("checksum"), QString());
        QCOMPARE(failed.value("message"), line);
        QCOMPARE(failed.value("firmware"), silent ? QString() : QStringLiteral("01.04"));
    }

    // Every unit gets the file with its own values: --set for all, the row's cells for one.
    // The record keeps every value a unit was given, the password only when asked to.
    void valuesPerUnit_data()
    {
        QTest::addColumn<bool>("recordPassword");
        QTest::addColumn<QString>("password"); // as the record shows it
        QTest::newRow("password hidden") << false << "********";
        QTest::newRow("--record-password") << true << "UNIT";
    }
    void valuesPerUnit()
    {
        QFETCH(bool, recordPassword);
        QFETCH(QString, password);
        Controller a({}), b({});
        const QString units = inTemp(
            "units.csv",
            QStringLiteral("port,Phone1,Sens1\n%1,+491701234567,true\n%2,\"+380501234567\",FALSE\n")
                .arg(a.path(), b.path())
                .toUtf8());
        const QString record = m_temp->filePath("log.csv");
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.settings = {"Password=UNIT", "NDial1=2"};
        request.unitsFile = units;
        request.recordFile = record;
        request.recordPassword = recordPassword;
        const Run r = runBatch(request);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.endsWith("2 of 2 programmed\n"), qPrintable(r.out + r.err));

        const std::pair<const Controller *, QStringList> expected[] = {
            {&a, {"+491701234567", "checked"}}, {&b, {"+380501234567", "unchecked"}}};
        for (const auto &[c, values] : expected) {
            const ImageBuffer held = c->simulator.image();
            QCOMPARE(parameterIn(held, "Phone1"), values[0]);
            QCOMPARE(parameterIn(held, "Sens1"), values[1]);
            QCOMPARE(parameterIn(held, "Password"), QStringLiteral("UNIT"));
            QCOMPARE(parameterIn(held, "NDial1"), QStringLiteral("2"));
            QCOMPARE(lineOf(recordOf(record), c->path()).value("checksum"), ImageChecksum(held));
        }
        QCOMPARE(lineOf(recordOf(record), a.path()).value("values"),
                 "Password=" + password + "; NDial1=2; Phone1=+491701234567; Sens1=true");
        QVERIFY(recordPassword || !ReadFileBytes(record).contains("UNIT"));
        QCOMPARE(lineOf(recordOf(record), b.path()).value("row"), QStringLiteral("3"));
        // The table the row came from, and which bytes it held then.
        QCOMPARE(lineOf(recordOf(record), b.path()).value("units_file"),
                 QFileInfo(units).absoluteFilePath());
        QCOMPARE(lineOf(recordOf(record), b.path()).value("units_sha256"),
                 QString::fromLatin1(
                     QCryptographicHash::hash(ReadFileBytes(units), QCryptographicHash::Sha256)
                         .toHex()));
    }

    // A bad key or value anywhere stops the batch before a single byte goes to any unit, and
    // the message names where it is.
    void badInputWritesNothing_data()
    {
        QTest::addColumn<QStringList>("ports"); // A and B stand for the two controllers
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("units"); // the table, empty for none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("a value --set refuses")
            << QStringList{"A", "B"} << QStringList{"NDial1=7"} << QString() << 1
            << "--set NDial1 (\"7\"): Key \"NDial1\" takes an integer from 0 to 3";
        QTest::newRow("--set without a value")
            << QStringList{"A"} << QStringList{"Phone1"} << QString() << 2 << "write KEY=VALUE";
        QTest::newRow("the last row's phone")
            << QStringList{} << QStringList{}
            << "port,Phone1\nA,+491701234567\nB,+491701234568\nA,0170/1234569\n"
            << 1 << "units.csv row 4, column Phone1 (\"0170/1234569\"): Key \"Phone1\" takes";
        QTest::newRow("a row with a cell too many")
            << QStringList{} << QStringList{} << "port,Phone1\nA,1\nB,2,3\n"
            << 1 << "units.csv row 3: 3 cells where the first row names 2 columns";
        QTest::newRow("an unknown column") << QStringList{} << QStringList{} << "port,Phone\nA,1\n"
                                           << 1 << "units.csv column 2: Unknown key \"Phone\"";
        QTest::newRow("--units and --port together")
            << QStringList{"A"} << QStringList{} << "port\nB\n"
            << 2 << "leave out --port";
        QTest::newRow("a key set twice")
            << QStringList{"A"} << QStringList{"Phone1=1", "Phone1=2"} << QString() << 2
            << "--set: Key \"Phone1\" is given more than once";
        QTest::newRow("an empty port")
            << QStringList{"A", ""} << QStringList{} << QString() << 2 << "--port '' names no port";
        QTest::newRow("one port twice") << QStringList{"A", "B", "A"} << QStringList{} << QString()
                                        << 1 << "--port A names the port of --port A again";
        // Texts from outside are refused with control characters in them, and shown escaped.
        QTest::newRow("a tab in a units table's password")
            << QStringList{} << QStringList{} << "port,Password\nA,AB\tC\n"
            << 1
            << "units.csv row 2, column Password (\"AB\\x09C\"): Key \"Password\" takes a text "
               "of at most 8 8-bit characters (Latin-1), blanks are dropped: a text cannot hold "
               "control characters (\\x09)";
        QTest::newRow("a line break in a name by --set")
            << QStringList{"A"} << QStringList{"ReleName1=UP\nOK"} << QString() << 1
            << "--set ReleName1 (\"UP\\x0AOK\"): Key \"ReleName1\" takes";
        QTest::newRow("a key with an escape sequence by --set")
            << QStringList{"A"} << QStringList{"Pho\x1b[2Jne1=1"} << QString() << 1
            << "--set Pho\\x1B[2Jne1 (\"1\"): Unknown key \"Pho\\x1B[2Jne1\"";
        QTest::newRow("a column name with an escape sequence")
            << QStringList{} << QStringList{} << "port,Ph\x1b[31mone\nA,1\n"
            << 1 << "units.csv column 2: Unknown key \"Ph\\x1B[31mone\"";
        QTest::newRow("blank lines before the header, then a bad value")
            << QStringList{} << QStringList{} << "\n,\n\nport,NDial1\nA,9\n"
            << 1 << "units.csv row 5, column NDial1 (\"9\"): Key \"NDial1\" takes";
        QTest::newRow("a port name with an escape sequence, twice")
            << QStringList{"A\x1b]0;x\x07", "A\x1b]0;x\x07"} << QStringList{} << QString() << 1
            << "--port A\\x1B]0;x\\x07 names the port of --port A\\x1B]0;x\\x07 again";
    }
    void badInputWritesNothing()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, settings);
        QFETCH(QString, units);
        QFETCH(int, code);
        QFETCH(QString, message);
        Controller a({}), b({});
        auto place = [&](QString text) {
            return text.replace(QRegularExpression("\\bA\\b"), a.path())
                .replace(QRegularExpression("\\bB\\b"), b.path())
                .replace("units.csv", m_temp->filePath("units.csv"));
        };
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        for (const QString &p : ports)
            request.ports << place(p);
        request.settings = settings;
        request.recordFile = m_temp->filePath("log.csv");
        if (!units.isEmpty()) {
            request.unitsFile = inTemp("units.csv", place(units).toUtf8());
        }
        const Run r = runBatch(request);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(place(message)), qPrintable(r.err + "|" + r.out));
        QCOMPARE(a.simulator.received(), std::string());
        QCOMPARE(b.simulator.received(), std::string());
        QVERIFY(!QFile::exists(request.recordFile));
    }

    // Ports of one name in two folders would trace into one file: refused before anything
    // goes on the line, rather than one trace lost.
    void tracesOfOneNameRefused()
    {
        Controller a({}), b({});
        QVERIFY(QDir(m_temp->path()).mkpath("one") && QDir(m_temp->path()).mkpath("two"));
        const QString portA = m_temp->filePath("one/unit");
        const QString portB = m_temp->filePath("two/unit");
        QVERIFY(QFile::link(a.path(), portA) && QFile::link(b.path(), portB));
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.ports = {portA, portB};
        request.traceFile = m_temp->filePath("trace.txt");
        const Run r = runBatch(request);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(portA + " and " + portB + " would both trace into " +
                                m_temp->filePath("trace-unit.txt")),
                 qPrintable(r.err));
        QCOMPARE(a.simulator.received(), std::string());
        QCOMPARE(b.simulator.received(), std::string());
    }

    // More ports than a batch drives are refused before anything starts, with the limit named.
    void tooManyPorts()
    {
        Controller a({});
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.ports << a.path();
        for (int i = 1; i <= kMaxBatchPorts; ++i)
            request.ports << m_temp->filePath(QStringLiteral("no-such-port-%1").arg(i));
        request.recordFile = m_temp->filePath("log.csv");
        const Run r = runBatch(request);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("a batch drives at most 64 ports at once; 65 were "
                                               "named. Nothing was written.")),
                 qPrintable(r.err));
        QCOMPARE(a.simulator.received(), std::string());
        QVERIFY(!QFile::exists(request.recordFile));
    }

    // Rows on one port run one after another, each after the user confirmed the next unit;
    // without anybody to confirm, the rest do not run, and the record says so.
    void unitsSharingAPort_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("Enter for the next unit") << true;
        QTest::newRow("standard input closed") << false;
    }
    void unitsSharingAPort()
    {
        QFETCH(bool, confirm);
        Controller a({}), b({});
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.unitsFile = twoUnitsOnA(a, b);
        request.recordFile = m_temp->filePath("log.csv");
        const Run r = runBatchTyping(request, confirm ? "\n" : "");

        QCOMPARE(r.code, confirm ? 0 : 1);
        const QString label = a.path() + " (row 4)";
        QVERIFY2(r.out.contains(a.path() + " (row 2): Programming completed successfully\n"),
                 qPrintable(r.out));
        QCOMPARE(parameterIn(b.simulator.image(), "Phone1"), QStringLiteral("222"));
        const auto lines = recordOf(request.recordFile);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lineOf(lines, a.path(), "2").value("result"), QStringLiteral("ok"));
        if (confirm) {
            QVERIFY2(r.err.contains("Connect the next unit to " + label + " and press Enter"),
                     qPrintable(r.err));
            QCOMPARE(a.requests("20E0"), 2);
            QCOMPARE(parameterIn(a.simulator.image(), "Phone1"), QStringLiteral("333"));
            QCOMPARE(lineOf(lines, a.path(), "4").value("result"), QStringLiteral("ok"));
            QVERIFY(r.out.endsWith("3 of 3 programmed\n"));
        } else {
            QCOMPARE(a.requests("20E0"), 1);
            QCOMPARE(parameterIn(a.simulator.image(), "Phone1"), QStringLiteral("111"));
            QCOMPARE(lineOf(lines, a.path(), "4").value("result"), QStringLiteral("not run"));
            QVERIFY2(r.out.endsWith("2 of 3 programmed; not run: " + label + '\n'),
                     qPrintable(r.out));
        }
    }

    // A record that cannot take a line stops the batch without cutting a transfer short: the
    // units under way finish, the next one does not start, and the exit code says so. The
    // line that did not fit is not left torn in the record.
    void recordThatCannotBeWritten()
    {
        const SmallDisk disk(m_temp->filePath("disk"));
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs is not permitted here");
        // The record's last block is all but full: the next line starts in it and does not fit.
        QByteArray before = RecordColumns().join(',').toUtf8() + '\n';
        const QByteArray line = "2024-01-01T00:00:00Z,COM1,,,program,ok,,";
        before += line + QByteArray(4000 - before.size() - line.size() - 4, 'x') + ",,,\n";
        QCOMPARE(before.size(), 4000);
        const QString record = m_temp->filePath("disk/log.csv");
        WriteFileBytes(record, before);
        disk.fill();
        // A answers at the line's pace, so B's unit ends first, however loaded the machine,
        // while A's first unit is under way: that one finishes, A's second never starts.
        sim::Options paced;
        paced.paced = true;
        Controller a(paced), b({});
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.unitsFile = twoUnitsOnA(a, b);
        request.recordFile = record;
        const Run r = runBatchTyping(request, "\n");

        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(record + ": the record cannot be written (No space left on "
                                         "device)"),
                 qPrintable(r.err));
        QVERIFY2(r.out.contains(a.path() + " (row 4): not run: the record cannot be written\n"),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains("2 of 3 programmed; not run: " + a.path() + " (row 4)\n"),
                 qPrintable(r.out));
        QVERIFY(r.out.contains("Stopped: " + record +
                               ": the record cannot be written (No space "
                               "left on device); not in the record: "));
        QCOMPARE(parameterIn(a.simulator.image(), "Phone1"), QStringLiteral("111"));
        QCOMPARE(parameterIn(b.simulator.image(), "Phone1"), QStringLiteral("222"));
        QCOMPARE(ReadFileBytes(record), before); // whole lines only
    }

    // The column names go first, before any unit: a record that cannot take even those stops
    // the batch before a single unit is touched.
    void recordWithoutRoomForItsColumns()
    {
        const SmallDisk disk(m_temp->filePath("disk"));
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs is not permitted here");
        disk.fill();
        Controller a({});
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.ports = {a.path()};
        request.recordFile = m_temp->filePath("disk/log.csv");
        const Run r = runBatch(request);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(request.recordFile + ": the record cannot be written (No space "
                                                     "left on device)\nNothing was written.\n"),
                 qPrintable(r.err));
        QCOMPARE(a.simulator.received(), std::string());
        QCOMPARE(ReadFileBytes(request.recordFile), QByteArray());
    }

    // A record begun by the previous version keeps its columns: the batch refuses it before
    // any unit, saying how to go on, and --operator without a record is a mistake.
    void recordOfAnotherVersionRefused()
    {
        Controller a({});
        const QByteArray old = "time_utc,port,adapter_serial,firmware,operation,result,checksum,"
                               "message,row,file,values\n2024-01-01T00:00:00Z,COM1,,,program,ok,"
                               "0badf00d,,,,\n";
        const QString record = m_temp->filePath("old.csv");
        WriteFileBytes(record, old);
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.ports = {a.path()};
        request.recordFile = record;
        Run r = runBatch(request);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, record + ": the record has the columns of another version of the program "
                                 "and cannot be continued; start a new record file with --record "
                                 "NEWFILE\nNothing was written.\n");
        QCOMPARE(a.simulator.received(), std::string());
        QCOMPARE(ReadFileBytes(record), old);

        request.recordFile.clear();
        request.operatorGiven = true;
        r = runBatch(request);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("--operator names the operator in the record; give --record"),
                 qPrintable(r.err));
        QCOMPARE(a.simulator.received(), std::string());
    }

    // A units table is read and a record written only as regular files of their own: a FIFO,
    // a device, an enormous table, the configuration file or the units table as the record
    // are refused at once, before any unit is touched. The command line runs as a child
    // process, so that a FIFO opened by mistake cannot hang the test.
    void outsideFilesRefused_data()
    {
        QTest::addColumn<QString>("option"); // --units or --record
        QTest::addColumn<QString>("file");   // "fifo", "big" or a path; "SITE" and "UNITS"
        QTest::addColumn<QString>("message");
        QTest::newRow("units from a FIFO without a writer")
            << "--units"
            << "fifo"
            << "fifo: cannot be read (it is not a regular file)";
        QTest::newRow("units from a device")
            << "--units"
            << "/dev/zero"
            << "/dev/zero: cannot be read (it is not a regular file)";
        QTest::newRow("units over 16 MiB") << "--units"
                                           << "big"
                                           << "big: cannot be read (larger than 16 MiB";
        QTest::newRow("record into a FIFO without a reader")
            << "--record"
            << "fifo"
            << "fifo: the record cannot be written (it is not a regular";
        QTest::newRow("record into a device")
            << "--record"
            << "/dev/null"
            << "/dev/null: the record cannot be written (it is not a regular file)";
        QTest::newRow("record into the configuration file")
            << "--record"
            << "SITE"
            << "site.cnt: is also a file the command reads; name another file for --record";
        QTest::newRow("record into the units table")
            << "--record"
            << "UNITS"
            << "units.csv: is also a file the command reads; name another file for --record";
    }
    void outsideFilesRefused()
    {
        SKIP_CHILD_PROCESS_UNDER_TSAN();
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QString, message);
        Controller a({});
        const QByteArray site = ReadFileBytes(m_file);
        const QString units = inTemp("units.csv", ("port,Phone1\n" + a.path() + ",1\n").toUtf8());
        const QByteArray table = ReadFileBytes(units);
        if (file == "fifo") {
            file = m_temp->filePath("fifo");
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (file == "big") {
            file = inTemp("big", {});
            QVERIFY(QFile::resize(file, 16 * 1024 * 1024 + 1));
        }
        file.replace("SITE", m_file).replace("UNITS", units);
        QStringList arguments{"program", m_file, option, file};
        if (option == "--record")
            arguments << "--units" << units;
        QProcess cli;
        cli.setStandardInputFile(QProcess::nullDevice());
        cli.start(GSMPROG_CLI, arguments);
        if (!cli.waitForFinished(20000)) {
            cli.kill();
            cli.waitForFinished();
            QFAIL("the command line waited on the file");
        }
        const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), 1);
        QVERIFY2(err.contains(message) && err.endsWith("Nothing was written.\n"), qPrintable(err));
        QCOMPARE(a.simulator.received(), std::string());
        QCOMPARE(ReadFileBytes(m_file), site);
        QCOMPARE(ReadFileBytes(units), table);
    }

    void readIntoFolder()
    {
        ImageBuffer first = m_image, second = StandardImage();
        first[200] = 0x11;
        second[layout::kStateFlagsByte] |= 0x07; // read keeps what the controller holds
        Controller a({}, first), b({}, second);
        const QString folder = m_temp->filePath("units");
        BatchRequest request;
        request.kind = TransferKind::Read;
        request.target = folder;
        request.ports = {a.path(), b.path()};
        request.recordFile = m_temp->filePath("log.csv");
        const Run r = runBatch(request);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.endsWith("2 of 2 read\n"), qPrintable(r.out + r.err));
        for (const auto &[c, image] : {std::pair{&a, first}, std::pair{&b, second}}) {
            const QString file = QDir(folder).filePath(QFileInfo(c->path()).fileName() + ".cnt");
            ImageBuffer stored;
            QVERIFY(ReadConfigFile(file, stored));
            QCOMPARE(stored, image);
            const auto line = lineOf(recordOf(request.recordFile), c->path());
            QCOMPARE(line.value("checksum"), ImageChecksum(image));
            QCOMPARE(line.value("file"), QFileInfo(file).absoluteFilePath());
        }
        // The checksum proves the image read the one programmed: the controller's own flags
        // aside, the images are the same.
        QCOMPARE(ImageChecksum(second), ImageChecksum(StandardImage()));
    }

    void compareSeveral()
    {
        ImageBuffer changed = m_image;
        StoreName(changed.data() + layout::kPassword, "OTHER");
        Controller a({}, m_image), b({}, changed);
        BatchRequest request;
        request.kind = TransferKind::Compare;
        request.target = m_file;
        request.image = m_image;
        request.ports = {a.path(), b.path()};
        const Run r = runBatch(request);
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.contains(a.path() + ": ZARIN64 configuration are conform current "
                                          "configuration\n"));
        QVERIFY2(r.out.contains("< " + m_file + "\n> the controller on " + b.path() +
                                "\nMain system parameters / Password\n  < SITE\n  > OTHER\n"),
                 qPrintable(r.out));
        QVERIFY(r.out.endsWith("1 of 2 conform; failed: " + b.path() + ": differs\n"));
    }

    // Ctrl-C, SIGTERM or a hang-up in the middle of writing: every transfer stops at its next
    // request, the summary names the units left half-written, the record marks them
    // interrupted, nothing more goes on the line, and every port is free again.
    void interruptWhileWriting_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("Ctrl-C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP, a closed terminal") << int(SIGHUP);
    }
    void interruptWhileWriting()
    {
        QFETCH(int, signalNumber);
        sim::Options paced;
        paced.paced = true;
        Controller a(paced), b(paced);
        const QString record = m_temp->filePath("log.csv");
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.ports = {a.path(), b.path()};
        request.recordFile = record;

        // A signal that comes after the batch has ended is ignored rather than ending the test.
        struct sigaction ignore
        {
        }, previous{};
        ignore.sa_handler = SIG_IGN;
        sigaction(signalNumber, &ignore, &previous);
        std::atomic<bool> sent{false};
        std::thread interrupter([&] {
            for (int i = 0; i < 2000 && a.requests("11") < 3; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sent = ::kill(::getpid(), signalNumber) == 0;
        });
        const Run r = runBatch(request);
        interrupter.join();
        sigaction(signalNumber, &previous, nullptr);
        QVERIFY(sent);

        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.contains("Interrupted: 0 of 2 programmed"), qPrintable(r.out));
        QVERIFY2(r.out.contains(QRegularExpression("left half-written: [^;]*" +
                                                   QRegularExpression::escape(a.path()))),
                 qPrintable(r.out));
        QVERIFY(r.out.contains(a.path() + ": Interrupted while writing: the unit may hold part "
                                          "of the new configuration\n"));
        QVERIFY(r.err.contains("Stopping: every transfer ends at its next request."));
        const auto lines = recordOf(record);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lineOf(lines, a.path()).value("result"), QStringLiteral("interrupted"));
        QCOMPARE(lineOf(lines, b.path()).value("result"), QStringLiteral("interrupted"));

        const int blocks = a.requests("11");
        QVERIFY(blocks < 18);
        QCOMPARE(a.requests("01"), 0); // never read back
        for (const Controller *c : {&a, &b}) {
            SerialPort port(c->path());
            QVERIFY2(port.open(), qPrintable(port.errorString()));
        }
        QTest::qWait(100);
        QCOMPARE(a.requests("11"), blocks);
    }

    // On a terminal the ports' lines are drawn again and again in place; a line wider than
    // the terminal would wrap and push every later drawing off by a line.
    void liveLinesFitTheWidth()
    {
        sim::Options silent;
        silent.silent = true;
        Controller good({}), bad(silent);
        BatchRequest request;
        request.target = m_file;
        request.image = m_image;
        request.ports = {good.path(), bad.path()};
        BatchConsole console;
        console.live = true;
        console.resultsOnOut = false;
        console.width = 40;
        const Run r = runBatch(request, console);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.startsWith("1 of 2 programmed"), qPrintable(r.out)); // no unit lines
        static const QRegularExpression control("\x1b\\[[0-9]*[A-Za-z]|\r");
        QStringList drawn;
        for (QString line : r.err.split('\n')) {
            line.remove(control);
            QVERIFY2(line.size() < console.width, qPrintable(line));
            drawn << line;
        }
        // The last drawing: both ports with their outcome, and nothing after them.
        QVERIFY(drawn.size() >= 3);
        const int last = int(drawn.size()) - 1;
        // The port column is as wide as the longest name (/dev/pts/9 beside /dev/pts/10).
        const qsizetype portWidth = std::max(good.path().size(), bad.path().size());
        QVERIFY2(drawn.at(last - 2).startsWith(good.path().leftJustified(portWidth) +
                                               "  V 01.04  Programming comp"),
                 qPrintable(drawn.at(last - 2)));
        QVERIFY2(drawn.at(last - 1).startsWith(bad.path().leftJustified(portWidth) +
                                               "           ZARIN64 not found"),
                 qPrintable(drawn.at(last - 1)));
        QCOMPARE(drawn.at(last), QString());
    }

    // What the installer types, as a whole process: units across adapters, each with its own
    // values, and the record of every unit.
    void processRun()
    {
        SKIP_CHILD_PROCESS_UNDER_TSAN();
        Controller a({}), b({});
        const QString units =
            inTemp("units.csv", QStringLiteral("port,Phone1\n%1,+491701234567\n%2,+491701234568\n")
                                    .arg(a.path(), b.path())
                                    .toUtf8());
        const QString record = m_temp->filePath("log.csv");
        QProcess cli;
        cli.setStandardInputFile(QProcess::nullDevice());
        cli.start(GSMPROG_CLI, {"program", m_file, "--units", units, "--record", record});
        QVERIFY(cli.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(cli.readAllStandardOutput());
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY2(out.contains(a.path() + " (row 2): Programming completed successfully\n"),
                 qPrintable(out));
        QVERIFY(out.contains(b.path() + " (row 3): Programming completed successfully\n"));
        QVERIFY(out.endsWith("2 of 2 programmed\n"));
        QCOMPARE(parameterIn(a.simulator.image(), "Phone1"), QStringLiteral("+491701234567"));
        QCOMPARE(parameterIn(b.simulator.image(), "Phone1"), QStringLiteral("+491701234568"));
        const auto lines = recordOf(record);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lineOf(lines, a.path()).value("checksum"), ImageChecksum(a.simulator.image()));
    }

private:
    // Writes the file `name` in the test's folder and returns its path.
    QString inTemp(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_temp->filePath(name);
        WriteFileBytes(path, bytes);
        return path;
    }

    // Rows 2 and 4 on controller a, row 3 on b, each with its own Phone1: 111, 222, 333.
    QString twoUnitsOnA(const Controller &a, const Controller &b)
    {
        return inTemp("units.csv", QStringLiteral("port,Phone1\n%1,111\n%2,222\n%1,333\n")
                                       .arg(a.path(), b.path())
                                       .toUtf8());
    }

    std::unique_ptr<QTemporaryDir> m_temp; // a fresh folder for each test
    QString m_file;
    ImageBuffer m_image;
};

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
