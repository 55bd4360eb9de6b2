#pragma once

// The record in a PostgreSQL database that several stations share: one row per unit, each in
// a transaction of its own, through Qt SQL's driver.

#include "record.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace gsm {

class RecordDatabase final : public RecordWriter
{
public:
    // Checks the address (postgresql://USER@HOST[:PORT]/DB, no password: that comes from
    // PGPASSWORD or ~/.pgpass, never from a command line) and that the driver is there;
    // connects only in begin().
    static Result<std::unique_ptr<RecordDatabase>> open(const QString &address,
                                                        const RecordOptions &options);
    ~RecordDatabase() override;
    RecordDatabase(const RecordDatabase &) = delete;
    RecordDatabase &operator=(const RecordDatabase &) = delete;

    // Connects and creates the table when it is missing; refuses a table that lacks a column.
    Result<> begin() override;

    // Stores the entry as one row in one transaction. A row that cannot be stored goes as a
    // line to the fallback file instead, and so does every later one: the error says where.
    Result<> append(const RecordEntry &entry) override;

    // gsmprog-record-fallback-RUNID.csv in the options' folder.
    QString fallbackPath() const { return m_fallbackPath; }

private:
    struct Address
    {
        QString user, host, database;
        int port = 5432;
    };
    RecordDatabase(QString address, Address parts, QString fallbackPath);

    // Runs the job on the connection's own thread and waits for it: Qt SQL lets a connection
    // be used only by the thread that opened it, and the batch's units end on several.
    Result<> call(std::function<Result<>()> job);
    void serve();
    Result<> connect();
    Result<> store(const RecordEntry &entry);
    Result<> fallBack(const RecordEntry &entry, const QString &why);

    QString m_address; // as given, for messages
    Address m_parts;
    QString m_connectionName;
    QString m_fallbackPath;
    std::unique_ptr<RecordFile> m_fallback; // once a row could not be stored
    bool m_connected = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace gsm
