// The record in a PostgreSQL database, against a real server the test starts and stops.

#include "batch.h"
#include "capturedrun.h"
#include "configfile.h"
#include "csv.h"
#include "postgresserver.h"
#include "record.h"
#include "recorddatabase.h"
#include "recordlines.h"
#include "simulatedcontroller.h"
#include "testsupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <thread>
#include <unistd.h>

using namespace gsm;
using namespace gsm::test;

namespace {

RecordEntry sampleEntry(int row)
{
    RecordEntry e;
    e.runId = QStringLiteral("0b6d9f4e-5a1c-4d2e-9f00-00000000000%1").arg(row);
    e.station = QStringLiteral("bench-2");
    e.operatorName = QStringLiteral("Zoë");
    e.programVersion = QStringLiteral("1.10");
    e.start = QDateTime(QDate(2026, 12, 13), QTime(12, 15, 3, 120), QTimeZone(3600));
    e.end = e.start.addMSecs(4321);
    e.port = QStringLiteral("/dev/ttyUSB%1").arg(row);
    e.adapterSerial = QStringLiteral("A10K3ZQ");
    e.firmware = QStringLiteral("01.04");
    e.operation = QStringLiteral("program");
    e.result = QStringLiteral("failed");
    e.step = StepWord(TransferStep::Reading);
    e.checksum = QStringLiteral("0badf00d");
    e.message = QStringLiteral("Data transmitting error, 'quoted'; and more");
    e.file = QStringLiteral("/srv/site.cnt");
    e.fileSha256 = QString(64, 'a');
    e.unitsFile = QStringLiteral("/srv/units.csv");
    e.unitsSha256 = QString(64, 'b');
    e.row = row;
    e.values = {QStringLiteral("Phone1=+491701234567"), QStringLiteral("Password=********")};
    return e;
}

} // namespace

class TestRecordDatabase : public QObject
{
    Q_OBJECT

    std::unique_ptr<PostgresServer> m_server;
    QTemporaryDir m_temp;
    int m_databases = 0;

    // A database of its own for each case, so that none sees another's table.
    QString freshDatabase()
    {
        const QString name = QStringLiteral("case%1").arg(++m_databases);
        QSqlDatabase db = connection(QStringLiteral("postgres"));
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("CREATE DATABASE %1").arg(name)))
            qFatal("CREATE DATABASE: %s", qPrintable(query.lastError().text()));
        return name;
    }

    // The test's own look at the database, beside the writer's connection.
    static QSqlDatabase connect(const QString &name, int port, const QString &database)
    {
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setUserName(PostgresServer::user());
        db.setDatabaseName(database);
        if (!db.open())
            qFatal("cannot connect: %s", qPrintable(db.lastError().text()));
        return db;
    }
    QSqlDatabase connection(const QString &database)
    {
        return connect(QStringLiteral("test-") + database, m_server->port(), database);
    }

    bool tableExists(const QString &database)
    {
        QSqlQuery query(connection(database));
        return query.exec(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE "
                                         "table_name = 'gsmprog_record'")) &&
               query.next();
    }

    std::unique_ptr<RecordWriter> open(const QString &address, const QString &runId = {})
    {
        RecordOptions options;
        options.fallbackFolder = m_temp.path();
        options.runId = runId;
        Result<std::unique_ptr<RecordWriter>> opened = OpenRecord(address, options);
        if (!opened)
            qFatal("OpenRecord: %s", qPrintable(opened.error().reason()));
        return std::move(opened).value();
    }

private slots:
    void initTestCase()
    {
        // Not skipped: the record shared by stations is tested wherever the tests run.
        QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")),
                 "Qt SQL's PostgreSQL driver is not installed: run scripts/deps.sh (Debian: "
                 "libqt6sql6-psql)");
        m_server = std::make_unique<PostgresServer>();
        QVERIFY2(m_server->running(), qPrintable(m_server->error()));
    }
    void cleanupTestCase() { m_server.reset(); }

    // The table is made at the start when missing, every field lands in its typed column, and
    // each unit is a row.
    void rowsStoredWithEveryField()
    {
        const QString database = freshDatabase();
        QVERIFY(!tableExists(database));
        const auto record = open(m_server->address(database));
        const Result<> begun = record->begin();
        QVERIFY2(begun, qPrintable(begun ? QString() : begun.error().reason()));
        QVERIFY(tableExists(database));

        RecordEntry notRun = sampleEntry(2);
        notRun.start = QDateTime(); // a unit that did not run has no start, nor a duration
        notRun.row = 0;
        for (const RecordEntry &e : {sampleEntry(1), notRun}) {
            const Result<> appended = record->append(e);
            QVERIFY2(appended, qPrintable(appended ? QString() : appended.error().reason()));
        }

        QSqlQuery query(connection(database));
        QVERIFY(query.exec(QStringLiteral("SELECT * FROM gsmprog_record ORDER BY id")));
        QList<RecordEntry> expected{sampleEntry(1), notRun};
        for (const RecordEntry &e : expected) {
            QVERIFY(query.next());
            const QSqlRecord row = query.record();
            QCOMPARE(row.value(QStringLiteral("record_version")).toInt(), 2);
            const QStringList fields = RecordFields(e);
            const QList<RecordColumn> &columns = RecordColumnTable();
            for (int i = 0; i < columns.size(); ++i) {
                const QVariant stored = row.value(columns.at(i).sqlName);
                QVERIFY2(row.contains(columns.at(i).sqlName), qPrintable(columns.at(i).sqlName));
                if (fields.at(i).isEmpty() && columns.at(i).sqlType != QLatin1String("text")) {
                    QVERIFY2(stored.isNull(), qPrintable(columns.at(i).sqlName));
                } else if (columns.at(i).sqlType == QLatin1String("timestamptz")) {
                    QCOMPARE(stored.toDateTime(),
                             columns.at(i).name == QLatin1String("start") ? e.start : e.end);
                } else if (columns.at(i).sqlType == QLatin1String("integer")) {
                    QCOMPARE(stored.typeId(), QMetaType::Int);
                    QCOMPARE(stored.toString(), fields.at(i));
                } else {
                    QCOMPARE(stored.toString(), fields.at(i));
                }
            }
        }
        QVERIFY(!query.next());
        QCOMPARE(sampleEntry(1).start.msecsTo(sampleEntry(1).end), 4321);

        // Another run finds the table there and adds to it.
        const auto again = open(m_server->address(database));
        QVERIFY(again->begin());
        QVERIFY(again->append(sampleEntry(3)));
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM gsmprog_record")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 3);
    }

    // A database that cannot be reached, or a table of another shape, refuses the start.
    void refusedAtTheStart_data()
    {
        QTest::addColumn<QString>("address"); // PORT: the test server's, NOPORT: a dead one
        QTest::addColumn<QString>("table");   // made before, when not empty
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing listening") << "postgresql://gsmprog@127.0.0.1:NOPORT/postgres"
                                           << QString() << "the database cannot be reached (";
        QTest::newRow("no such database") << "postgresql://gsmprog@127.0.0.1:PORT/nosuchdatabase"
                                          << QString() << "the database cannot be reached (";
        QTest::newRow("another version's table")
            << "postgresql://gsmprog@127.0.0.1:PORT/DB"
            << "CREATE TABLE gsmprog_record (id serial, time_utc text, port text)"
            << "the table gsmprog_record is not this version's record (";
    }
    void refusedAtTheStart()
    {
        QFETCH(QString, address);
        QFETCH(QString, table);
        QFETCH(QString, reason);
        if (address.contains(QLatin1String("DB"))) {
            const QString database = freshDatabase();
            QSqlQuery query(connection(database));
            QVERIFY(query.exec(table));
            address.replace(QLatin1String("DB"), database);
        }
        address.replace(QLatin1String("NOPORT"), QString::number(PostgresServer::freePort()));
        address.replace(QLatin1String("PORT"), QString::number(m_server->port()));
        const auto record = open(address);
        const Result<> begun = record->begin();
        QVERIFY(!begun);
        QVERIFY2(begun.error().reason().startsWith(address + ": " + reason),
                 qPrintable(begun.error().reason()));
    }

    // The batch does not start without its record: the same exit code and words as for a file
    // it cannot write, before any port is opened.
    void batchRefusesAnUnreachableDatabase()
    {
        const QString file = m_temp.filePath(QStringLiteral("site.cnt"));
        ImageBuffer image = StandardImage();
        QVERIFY(WriteConfigFile(file, image));
        cli::BatchRequest request;
        request.target = file;
        request.image = StandardImage();
        request.ports = {m_temp.filePath(QStringLiteral("no-such-port"))};
        const QString address = QStringLiteral("postgresql://gsmprog@127.0.0.1:%1/postgres")
                                    .arg(PostgresServer::freePort());
        request.recordFile = address;
        const Run r = capture([&](cli::Streams &io) { return cli::RunBatch(request, {}, io); });
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith(address + ": the database cannot be reached ("),
                 qPrintable(r.err));
        QVERIFY2(r.err.endsWith("\nNothing was written.\n"), qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }

    // Addresses the record will not take, before any connection.
    void addressRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTest::newRow("password") << "postgresql://gsmprog:secret@127.0.0.1/postgres"
                                  << "a password does not belong on the command line";
        QTest::newRow("no user") << "postgresql://127.0.0.1/postgres"
                                 << "a database record is named postgresql://USER@HOST";
        QTest::newRow("no database") << "postgresql://gsmprog@127.0.0.1/"
                                     << "a database record is named postgresql://USER@HOST";
    }
    void addressRefused()
    {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        const Result<std::unique_ptr<RecordWriter>> opened = OpenRecord(address, {});
        QVERIFY(!opened);
        QCOMPARE(opened.error().kind(), Error::Kind::Usage);
        QVERIFY2(opened.error().reason().contains(reason), qPrintable(opened.error().reason()));
        QVERIFY(!opened.error().reason().contains(QLatin1String("secret")));
    }

    // The server goes away mid-run: the unit is named, its line, and every later one's, is in
    // the fallback file beside the station's files, and the rows stored before stay.
    void serverStoppedMidRun()
    {
        PostgresServer own; // stopped here, so the other cases keep theirs
        QVERIFY2(own.running(), qPrintable(own.error()));
        const QString runId = QStringLiteral("5e0c3b2a-1111-4222-8333-944455556666");
        const auto record = open(own.address(), runId);
        QVERIFY(record->begin());
        QVERIFY(record->append(sampleEntry(1)));
        own.stop();

        const QString fallback =
            m_temp.filePath(QStringLiteral("gsmprog-record-fallback-%1.csv").arg(runId));
        for (const int row : {2, 3}) {
            const Result<> appended = record->append(sampleEntry(row));
            QVERIFY(!appended);
            const QString &reason = appended.error().reason();
            QVERIFY2(reason.startsWith(own.address() +
                                       QStringLiteral(": the row of /dev/ttyUSB%1 (row %1) cannot "
                                                      "be stored (")
                                           .arg(row)),
                     qPrintable(reason));
            QVERIFY2(reason.endsWith("; its line is in " + fallback), qPrintable(reason));
        }
        const auto lines = recordOf(fallback);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).value("port"), QStringLiteral("/dev/ttyUSB2"));
        QCOMPARE(lines.at(0).value("run_id"), sampleEntry(2).runId);
        QCOMPARE(lines.at(0).value("start"), QStringLiteral("2026-12-13T12:15:03.120+01:00"));
        QCOMPARE(lines.at(1).value("port"), QStringLiteral("/dev/ttyUSB3"));

        QVERIFY(own.start());
        QSqlDatabase db = connect(QStringLiteral("own"), own.port(), QStringLiteral("postgres"));
        {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT port FROM gsmprog_record")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("/dev/ttyUSB1"));
            QVERIFY(!query.next());
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("own"));
    }

    // The same through the batch: the server stops while the next unit on the port waits for
    // Enter. That unit still runs (nothing says the record is gone until its row is stored),
    // is named, and its line is in the fallback file in the folder the batch was started in.
    void batchWithTheServerStoppedMidRun()
    {
        PostgresServer own;
        QVERIFY2(own.running(), qPrintable(own.error()));
        SimulatedController a({});
        QVERIFY(a.running);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("site.cnt"));
        ImageBuffer image = StandardImage();
        QVERIFY(WriteConfigFile(file, image));
        const QString units = folder.filePath(QStringLiteral("units.csv"));
        WriteFileBytes(units,
                       QStringLiteral("port,Phone1\n%1,111\n%1,333\n").arg(a.path()).toUtf8());
        cli::BatchRequest request;
        request.target = file;
        request.image = image;
        request.unitsFile = units;
        request.recordFile = own.address();
        request.operatorName = QStringLiteral("maria");

        int input[2];
        QCOMPARE(::pipe(input), 0);
        cli::BatchConsole console;
        console.input = input[0];
        // Once the first unit's row is there, the server stops and Enter is pressed. The
        // watcher's connection is its own thread's, as Qt SQL wants.
        std::thread watcher([&] {
            {
                QSqlDatabase db =
                    connect(QStringLiteral("watcher"), own.port(), QStringLiteral("postgres"));
                QSqlQuery query(db);
                for (int i = 0; i < 600; ++i) {
                    if (query.exec(QStringLiteral("SELECT count(*) FROM gsmprog_record")) &&
                        query.next() && query.value(0).toInt() > 0)
                        break;
                    QThread::msleep(50);
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("watcher"));
            own.stop();
            (void)!::write(input[1], "\n", 1);
            ::close(input[1]);
        });
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.path());
        const Run r =
            capture([&](cli::Streams &io) { return cli::RunBatch(request, console, io); });
        QDir::setCurrent(before);
        watcher.join();
        ::close(input[0]);

        QCOMPARE(r.code, 1);
        const QStringList fallbacks =
            QDir(folder.path()).entryList({QStringLiteral("gsmprog-record-fallback-*.csv")});
        QCOMPARE(fallbacks.size(), 1);
        const QString fallback = folder.filePath(fallbacks.first());
        const auto kept = recordOf(fallback);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().value("row"), QStringLiteral("3"));
        QCOMPARE(kept.first().value("result"), QStringLiteral("ok"));
        QCOMPARE(kept.first().value("operator"), QStringLiteral("maria"));
        QCOMPARE(
            fallbacks.first(),
            QStringLiteral("gsmprog-record-fallback-%1.csv").arg(kept.first().value("run_id")));
        const QString named =
            own.address() + ": the row of " + a.path() + " (row 3) cannot be stored (";
        QVERIFY2(r.err.contains(named) || r.out.contains(named), qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains("; its line is in " + fallback), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(TestRecordDatabase)
#include "tst_recorddatabase.moc"
