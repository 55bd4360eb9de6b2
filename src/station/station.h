#pragma once

// A production station: every port waits for a unit, programs it as Program does (with
// read-back) and waits until it is removed before it takes the next. It knows nothing of a
// record or a window: whoever owns it listens to its signals, which arrive on the owner's
// thread, each port's in the order they happened.

#include "eeprom.h"
#include "transfer.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace gsm::station {

// One row of a units table: the values one unit is given.
struct StationRow
{
    int row = 0;        // as the table numbers it
    QString port;       // the only port that may take it; empty: any port
    ImageBuffer image;  // the configuration with the row's values in it
    QStringList values; // "Phone1=+491701234567", for whoever keeps a record
};

enum class PortState : std::uint8_t {
    Waiting,       // for a unit to answer
    Programming,   // `percent` of the image written and read back
    Done,          // the unit is programmed: remove it
    Failed,        // at `failedAt`: remove the unit
    DeviceMissing, // the adapter is not there; the port opens it again when it is back
    NoRowsLeft,    // every row this port could take is used: it programs no more
    Stopped,       // the port has ended
};

struct PortReport
{
    int port = 0; // the index in ports()
    PortState state = PortState::Waiting;
    int percent = 0;
    int row = 0; // of the unit on the port; 0 without a table or before a unit
    TransferStep failedAt = TransferStep::NothingSent;
    int blocksWritten = 0; // of the failed unit: the blocks it acknowledged
    QString text;          // the transfer's last status, or why the device is missing
    int done = 0;          // units programmed on this port so far
    int failed = 0;
};

// A unit the station has finished with, successfully or not.
struct FinishedUnit
{
    int port = 0;
    QString portName;
    int row = 0;        // 0 without a table
    QStringList values; // the row's
    TransferOutcome outcome;
    bool interrupted = false; // stop() ended it
    QString lineError;        // the serial layer's own error, when the line failed
    QDateTime started;        // UTC, with milliseconds
    QDateTime ended;
};

class Station : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        // A port looking for a unit asks for the version at most once in this time.
        std::chrono::milliseconds pollInterval{500};
        // A unit counts as removed after this many looks without an answer.
        int absentPolls = 3;
    };

    // Every unit gets `image`.
    Station(const QStringList &ports, const ImageBuffer &image, QObject *parent = nullptr);
    // Each unit takes the next row it may (one naming its port, or one naming none), in the
    // table's order; each row is used once.
    Station(const QStringList &ports, const QList<StationRow> &rows, QObject *parent = nullptr);
    // Stops and waits for every port.
    ~Station() override;
    Station(const Station &) = delete;
    Station &operator=(const Station &) = delete;

    void setTiming(const Timing &timing) { m_timing = timing; } // before start()

    // Starts one thread per port. False, with nothing started, when the system refuses one.
    bool start();
    // Every port ends at its next request; a unit under way is reported as interrupted.
    // finished() follows once every port has ended.
    void stop();
    bool isRunning() const { return !m_threads.empty(); }

    QStringList ports() const { return m_ports; }
    bool usesTable() const { return m_table; }

signals:
    void portChanged(const gsm::station::PortReport &report);
    void unitFinished(const gsm::station::FinishedUnit &unit);
    // Every port has ended; the station may be started again.
    void finished();

private:
    void runPort(int index);
    // Waits until `until` or a stop; false on the stop.
    bool sleepUntil(std::chrono::steady_clock::time_point until);
    // The next row for the port, or -1 when none is left for it.
    int takeRow(int port);
    void post(const PortReport &report);
    void post(const FinishedUnit &unit);
    void portEnded();
    void joinAll();

    QStringList m_ports;
    QStringList m_portKeys; // the devices behind them, to match a row's port
    ImageBuffer m_image;
    QList<StationRow> m_rows;
    bool m_table = false;
    Timing m_timing;

    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_running{0};
    std::mutex m_mutex; // guards m_used and the sleeps
    std::condition_variable m_wake;
    std::vector<bool> m_used;
};

} // namespace gsm::station

Q_DECLARE_METATYPE(gsm::station::PortReport)
Q_DECLARE_METATYPE(gsm::station::FinishedUnit)
