/*
 * Writes each record entry as one row of a PostgreSQL table through Qt SQL, and sends rows to a
 * CSV file once a row cannot be stored. open() only checks the address and the driver. The
 * constructor starts a worker thread, and begin() and append() hand their work to it through
 * call(), which queues a job and blocks until serve() has run it. connect() runs on that thread,
 * creates and checks the table, and sets m_connected only on success. After the first row that
 * fails, m_fallback is set and every later row goes to the file without the database being tried.
 */
#include "recorddatabase.h"

#include "configtext.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <future>

namespace gsm {

namespace {

// Driver name that open() checks for and connect() opens the connection with.
constexpr auto kDriver = "QPSQL";
// The table's own version, beside the columns: a later version that changes what a column
// means can tell its rows from these.
constexpr int kTableVersion = 2;

QString tableName()
{
    return QStringLiteral("gsmprog_record");
}

// id and record_version come before the columns of RecordColumnTable, in that table's order, which
// store() repeats when it binds values. IF NOT EXISTS leaves an existing table as it is, so
// connect() has to check its columns separately.
QString tableDefinition()
{
    QStringList columns{QStringLiteral("id bigserial PRIMARY KEY"),
                        QStringLiteral("record_version integer NOT NULL")};
    for (const RecordColumn &c : RecordColumnTable())
        columns << c.sqlName + ' ' + c.sqlType;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(tableName(), columns.join(QStringLiteral(", ")));
}

// simplified() folds the driver's multi-line text into one line so it fits inside the messages
// built around it; an empty text becomes a fixed phrase rather than an empty pair of brackets.
QString sqlError(const QSqlError &error)
{
    QString text = error.text().simplified();
    return text.isEmpty() ? QStringLiteral("no reason given") : text;
}

QString unitName(const RecordEntry &entry)
{
    // A row of 0 or less leaves the port alone: port "ttyUSB0" with row 3 gives "ttyUSB0 (row 3)",
    // with row 0 just "ttyUSB0".
    return entry.row > 0 ? QStringLiteral("%1 (row %2)").arg(entry.port).arg(entry.row)
                         : entry.port;
}

} // namespace

Result<std::unique_ptr<RecordDatabase>> RecordDatabase::open(const QString &address,
                                                             const RecordOptions &options)
{
    // In strict mode a malformed address makes isValid() false, so it is refused below rather than
    // read loosely.
    const QUrl url(address, QUrl::StrictMode);
    auto refuse = [&](const QString &why) {
        return Error(QStringLiteral("%1: %2").arg(Brief(url.toDisplayString()), why),
                     Error::Kind::Usage);
    };
    if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2 || url.userName().isEmpty())
        return refuse(QStringLiteral("a database record is named "
                                     "postgresql://USER@HOST[:PORT]/DATABASE"));
    if (!url.password().isEmpty())
        return refuse(QStringLiteral("a password does not belong on the command line, where "
                                     "every user of the machine can read it; give it in "
                                     "PGPASSWORD or ~/.pgpass"));
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(kDriver)))
        return Error(QStringLiteral("%1: Qt SQL's PostgreSQL driver is not installed (on Debian: "
                                    "libqt6sql6-psql)")
                         .arg(Brief(url.toDisplayString())));
    // The database is the path without its slash, and the port is 5432 when the address gives
    // none.
    Address parts{url.userName(), url.host(), url.path().mid(1), url.port(5432)};
    // An empty folder means the current directory at the time of open(), and an empty run id takes
    // RecordRunId().
    const QString fallback =
        QDir(options.fallbackFolder.isEmpty() ? QDir::currentPath() : options.fallbackFolder)
            .absoluteFilePath(QStringLiteral("gsmprog-record-fallback-%1.csv")
                                  .arg(options.runId.isEmpty() ? RecordRunId() : options.runId));
    return std::unique_ptr<RecordDatabase>(
        new RecordDatabase(url.toDisplayString(), std::move(parts), fallback));
}

RecordDatabase::RecordDatabase(QString address, Address parts, QString fallbackPath)
    : m_address(std::move(address)), m_parts(std::move(parts)),
      m_fallbackPath(std::move(fallbackPath))
{
    // Qt SQL keeps connections by name, for the whole process: two records must not share one.
    static std::atomic<int> serial{0};
    // The counter is atomic, so records built on different threads still get distinct connection
    // names.
    m_connectionName = QStringLiteral("gsmprog-record-%1").arg(++serial);
    // The thread starts last, once every member it reads is set; it holds this, so the object must
    // stay where it is, which the deleted copy operations support.
    m_thread = std::thread([this] { serve(); });
}

RecordDatabase::~RecordDatabase()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that serve()'s wait predicate cannot miss it between its check
        // and its sleep.
        m_quit = true;
    }
    m_wake.notify_all();
    // serve() leaves only when the queue is empty, so jobs queued before destruction still run
    // before the join returns.
    m_thread.join();
}

void RecordDatabase::serve()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            // Reached with m_quit set and nothing queued; while jobs remain, they are run first
            // even after quit.
            if (m_jobs.empty())
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Run outside the lock, so other threads can queue jobs while one is running; jobs still
        // run one at a time, in queue order.
        job();
    }
    // The connection goes with the thread that opened it, once nothing holds it any more.
    if (QSqlDatabase::contains(m_connectionName)) {
        // database() with open set to false only fetches the handle; it is closed and removed on
        // the thread that opened it.
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

Result<> RecordDatabase::call(std::function<Result<>()> job)
{
    // The job captures the promise and the job by reference; this holds because call() does not
    // return until done.get() has the value the job set.
    std::promise<Result<>> promise;
    std::future<Result<>> done = promise.get_future();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.emplace_back([&] { promise.set_value(job()); });
    }
    m_wake.notify_all();
    return done.get();
}

Result<> RecordDatabase::begin()
{
    return call([this] { return connect(); });
}

Result<> RecordDatabase::connect()
{
    // A failed attempt leaves m_connected false, so the next begin() or store() tries again from
    // the start.
    if (m_connected)
        return {};
    // A start that failed may be tried again, on a connection made afresh.
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    // An earlier failed attempt's connection of the same name is removed above first, so this adds
    // a fresh one instead of replacing a live one.
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), m_connectionName);
    db.setHostName(m_parts.host);
    db.setPort(m_parts.port);
    db.setUserName(m_parts.user);
    db.setDatabaseName(m_parts.database);
    // A server that does not answer must not hold the start, nor a unit, for long.
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db.open())
        return Error(QStringLiteral("%1: the database cannot be reached (%2)")
                         .arg(Brief(m_address), sqlError(db.lastError())));
    QSqlQuery query(db);
    // The server's notices ("already exists, skipping") would land on the user's terminal.
    query.exec(QStringLiteral("SET client_min_messages TO warning"));
    if (!query.exec(tableDefinition()))
        return Error(QStringLiteral("%1: the record's table cannot be made (%2)")
                         .arg(Brief(m_address), sqlError(query.lastError())));
    // A table made by another version may lack a column; better refused now than at the first
    // unit.
    QStringList columns;
    for (const RecordColumn &c : RecordColumnTable())
        columns << c.sqlName;
    // WHERE false returns no rows but still fails when a named column is missing, which checks the
    // table's shape without reading its data.
    if (!query.exec(QStringLiteral("SELECT record_version, %1 FROM %2 WHERE false")
                        .arg(columns.join(QStringLiteral(", ")), tableName())))
        return Error(QStringLiteral("%1: the table %2 is not this version's record (%3)")
                         .arg(Brief(m_address), tableName(), sqlError(query.lastError())));
    m_connected = true;
    return {};
}

Result<> RecordDatabase::append(const RecordEntry &entry)
{
    return call([this, &entry]() -> Result<> {
        // Once a row has gone to the file, the database is not tried again, so later rows follow
        // it in the same file.
        if (m_fallback)
            return fallBack(entry, QStringLiteral("an earlier row could not be stored"));
        if (Result<> stored = store(entry); !stored)
            return fallBack(entry, stored.error().reason());
        return {};
    });
}

Result<> RecordDatabase::store(const RecordEntry &entry)
{
    // A database that could not be reached at begin() is tried once more here; a second failure
    // sends this row, and every later one, to the file.
    if (Result<> connected = connect(); !connected)
        return connected;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QStringList names{QStringLiteral("record_version")}, places{QStringLiteral("?")};
    for (const RecordColumn &c : RecordColumnTable()) {
        names << c.sqlName;
        places << QStringLiteral("?");
    }
    // One transaction per row: a failure affects only this entry.
    if (!db.transaction())
        return Error(sqlError(db.lastError()));
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tableName(), names.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))));
    // record_version is bound first, matching the first name and placeholder above.
    query.addBindValue(kTableVersion);
    // The fields are taken by index, in the same order and number as RecordColumnTable.
    const QStringList fields = RecordFields(entry);
    const QList<RecordColumn> &columns = RecordColumnTable();
    for (int i = 0; i < columns.size(); ++i) {
        const QString &field = fields.at(i);
        // A text column takes the field as it is, even empty; other types take SQL NULL for an
        // empty field.
        if (columns.at(i).sqlType == QLatin1String("text"))
            query.addBindValue(field);
        else if (field.isEmpty()) // no time, no row: NULL rather than a made-up value
            query.addBindValue(QVariant(QMetaType::fromType<QString>()));
        else
            query.addBindValue(field); // PostgreSQL reads the record's own text of the value
    }
    if (!query.exec()) {
        // The reason is kept before rollback(), which can replace lastError().
        const QString why = sqlError(query.lastError());
        db.rollback();
        return Error(why);
    }
    if (!db.commit()) {
        const QString why = sqlError(db.lastError());
        db.rollback();
        return Error(why);
    }
    return {};
}

// The file is opened only at the first failure. If it cannot be opened, m_fallback stays empty, so
// the next row tries the database and then the file again.
Result<> RecordDatabase::fallBack(const RecordEntry &entry, const QString &why)
{
    const QString unit = unitName(entry);
    if (!m_fallback) {
        auto file = std::make_unique<RecordFile>();
        if (Result<> opened = file->open(m_fallbackPath); !opened)
            return Error(QStringLiteral("%1: the row of %2 cannot be stored (%3), nor its line "
                                        "written: %4")
                             .arg(Brief(m_address), unit, why, opened.error().reason()));
        m_fallback = std::move(file);
    }
    if (Result<> written = m_fallback->append(entry); !written)
        return Error(QStringLiteral("%1: the row of %2 cannot be stored (%3), nor its line "
                                    "written: %4")
                         .arg(Brief(m_address), unit, why, written.error().reason()));
    // Even a row written to the file returns an error, so the caller learns that the row is not in
    // the database and where it went.
    return Error(QStringLiteral("%1: the row of %2 cannot be stored (%3); its line is in %4")
                     .arg(Brief(m_address), unit, why, m_fallbackPath));
}

} // namespace gsm
