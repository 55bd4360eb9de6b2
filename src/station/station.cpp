/*
 * Drives a production station. start() launches one worker thread per serial port. Each worker
 * polls its port for a unit, programs a supported unit with the shared image or the next table
 * row, and then waits until the unit has stayed silent long enough to count as removed. Workers
 * reach the owner's thread only through queued calls that emit portChanged and unitFinished. The
 * last worker to end queues a call that joins every thread and emits finished(). The workers share
 * m_stop, m_mutex with m_wake for sleeps that stop() can cut short, and the row table marked by
 * m_used.
 */
#include "station.h"

#include "cancellablelink.h"
#include "protocol.h"
#include "serialport.h"

#include <csignal>
#include <functional>
#include <pthread.h>
#include <system_error>

namespace gsm::station {

namespace {

using Clock = std::chrono::steady_clock;

// The signals that end a program belong to the owner's thread, so that none of them breaks a
// system call in the middle of an exchange.
void leaveStopSignalsToOwner()
{
    // Blocked only in the calling worker thread; the owner's thread keeps its own mask.
    sigset_t set;
    sigemptyset(&set);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// Turns a transfer's progress into the port's percent, passing on only a change.
class ProgressSink : public TransferSink
{
public:
    ProgressSink(PortReport &report, std::function<void(const PortReport &)> post)
        : m_report(report), m_post(std::move(post))
    {
    }
    void setStatus(const QString &, StatusColour) override {}
    void setProgressMaximum(int maximum) override { m_maximum = maximum; }
    // The first position 0 after writing reached its maximum starts the second half. With a
    // maximum of 18, position 9 shows 25 while writing and 75 while reading back.
    void setProgressPosition(int position) override
    {
        // Writing is the first half, reading back the second.
        if (position == 0 && m_maximum > 0 && m_writingDone)
            m_half = 50;
        if (m_maximum <= 0)
            return;
        // The position is clamped to 0 to m_maximum, so each half adds at most 50.
        const int percent = m_half + 50 * qBound(0, position, m_maximum) / m_maximum;
        if (position == m_maximum)
            m_writingDone = true;
        // Only a changed percent is posted, so many positions that round to the same value make a
        // single report.
        if (percent == m_report.percent)
            return;
        m_report.percent = percent;
        m_post(m_report);
    }
    void setFirmwareText(const QString &) override {}

private:
    PortReport &m_report;
    std::function<void(const PortReport &)> m_post;
    int m_maximum = 0;
    int m_half = 0;
    bool m_writingDone = false;
};

// Keeps the last status, for a unit whose firmware is refused.
class StatusSink : public TransferSink
{
public:
    // Each status replaces the last, so after Identify the sink holds the final one.
    void setStatus(const QString &text, StatusColour colour) override
    {
        m_text = text;
        m_colour = colour;
    }
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void setFirmwareText(const QString &) override {}

    QString m_text;
    StatusColour m_colour = StatusColour::Normal;
};

} // namespace

Station::Station(const QStringList &ports, const ImageBuffer &image, QObject *parent)
    : QObject(parent), m_ports(ports), m_image(image)
{
    // m_portKeys holds each port's canonical device at the same index, so takeRow() matches rows
    // to ports by device rather than by the way the name is spelled.
    for (const QString &port : ports)
        m_portKeys << CanonicalDeviceForPort(port);
}

// In table mode each row's image is used, and the shared image is left empty.
Station::Station(const QStringList &ports, const QList<StationRow> &rows, QObject *parent)
    : Station(ports, ImageBuffer(), parent)
{
    m_rows = rows;
    m_table = true;
}

Station::~Station()
{
    // The threads are stopped and then joined, so none of them outlives the members it uses.
    stop();
    joinAll();
}

bool Station::start()
{
    if (isRunning())
        return true;
    m_stop = false;
    // Every row is unused again on each start.
    m_used.assign(std::size_t(m_rows.size()), false);
    // The count is set before any thread starts, so a port that ends early cannot bring it to zero
    // while others are still being made.
    m_running = int(m_ports.size());
    try {
        for (int i = 0; i < m_ports.size(); ++i)
            m_threads.emplace_back([this, i] { runPort(i); });
    } catch (const std::system_error &) {
        // Only started threads will call portEnded(), so the count drops by the threads never
        // made; the started ones are then stopped and joined.
        m_running -= int(m_ports.size()) - int(m_threads.size());
        stop();
        joinAll();
        return false;
    }
    return true;
}

void Station::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the mutex, so a worker between its test and its wait in sleepUntil
        // cannot miss the wake.
        m_stop = true;
    }
    m_wake.notify_all();
}

void Station::joinAll()
{
    for (std::thread &t : m_threads)
        t.join();
    m_threads.clear();
}

bool Station::sleepUntil(Clock::time_point until)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns true when the time has passed, and false as soon as a stop is asked, including one
    // already set on entry.
    return !m_wake.wait_until(lock, until, [this] { return m_stop.load(); });
}

int Station::takeRow(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Rows are taken in table order. A row with no port fits any port, and a row with a port fits
    // only that device. Marking the row under the lock keeps two ports from taking the same one.
    for (int i = 0; i < m_rows.size(); ++i) {
        const StationRow &row = m_rows.at(i);
        if (m_used[std::size_t(i)] ||
            (!row.port.isEmpty() && CanonicalDeviceForPort(row.port) != m_portKeys.at(port)))
            continue;
        m_used[std::size_t(i)] = true;
        return i;
    }
    return -1;
}

void Station::post(const PortReport &report)
{
    // The report is copied into the call and emitted on the object's own thread, in the order each
    // worker posted.
    QMetaObject::invokeMethod(
        this, [this, report] { emit portChanged(report); }, Qt::QueuedConnection);
}

void Station::post(const FinishedUnit &unit)
{
    QMetaObject::invokeMethod(
        this, [this, unit] { emit unitFinished(unit); }, Qt::QueuedConnection);
}

void Station::portEnded()
{
    // Only the last port to end goes on to queue finished().
    if (--m_running > 0)
        return;
    // The last port's reports are queued before this, so finished() comes after all of them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The workers are joined on the owner's thread, never on one of their own.
            joinAll();
            emit finished();
        },
        Qt::QueuedConnection);
}

void Station::runPort(int index)
{
    leaveStopSignalsToOwner();
    SerialPort port(m_ports.at(index)); // made on this thread, so held by it
    CancellableLink link(port, m_stop);
    PortReport report;
    report.port = index;
    // show() sets the state and posts the whole report, with its counts, row and text.
    auto show = [&](PortState state) {
        report.state = state;
        post(report);
    };
    show(PortState::Waiting);

    bool removing = false; // the last unit is still connected
    int silent = 0;
    // next starts at now, so the first look happens at once.
    Clock::time_point next = Clock::now();
    while (sleepUntil(next)) {
        next = Clock::now() + m_timing.pollInterval;
        // A device that went away is opened again once it is back.
        const bool usable = port.isOpen() ? port.recover() : port.open().ok();
        if (!usable) {
            const QString why = port.errorString();
            // A missing device is reported once for each reason, not at every poll.
            if (report.state != PortState::DeviceMissing || report.text != why) {
                report.text = why;
                show(PortState::DeviceMissing);
            }
            continue;
        }
        // Once the device is back, the port returns to waiting.
        if (report.state == PortState::DeviceMissing) {
            report.text.clear();
            show(PortState::Waiting);
        }
        QString version;
        ProbeVersion(link, version);
        if (link.interrupted())
            break;
        if (port.failed())
            continue; // the device went away under the look; the next one says so
        // While removing, only the run of silent looks matters: any answer resets it, and
        // absentPolls silent looks in a row free the port for the next unit.
        if (removing) {
            silent = version.isEmpty() ? silent + 1 : 0;
            if (silent >= m_timing.absentPolls) {
                removing = false;
                report.row = 0;
                report.percent = 0;
                report.text.clear();
                show(PortState::Waiting);
            }
            continue;
        }
        if (version.isEmpty())
            continue;

        // A unit answers.
        FinishedUnit unit;
        unit.port = index;
        unit.portName = m_ports.at(index);
        unit.started = QDateTime::currentDateTimeUtc();
        if (!IsSupportedVersion(version)) {
            // Refused at its version, as Program would refuse it; it takes no row and is
            // never sent an image.
            StatusSink status;
            unit.outcome.step = TransferStep::Identifying;
            // If Identify now succeeds, the unit in front is another one. Nothing is recorded, and
            // the next pass takes that unit.
            if (Identify(link, status, unit.outcome.firmware) == ExchangeResult::Ok)
                continue; // another unit in its place: the next look takes it
            unit.outcome.text = status.m_text;
            unit.outcome.colour = status.m_colour;
        } else {
            ImageBuffer image = m_image;
            if (m_table) {
                const int row = takeRow(index);
                // With no rows left, this port's thread ends, and the other ports go on.
                if (row < 0) {
                    report.row = 0;
                    report.text = QStringLiteral("no rows left in the units table");
                    show(PortState::NoRowsLeft);
                    break;
                }
                unit.row = m_rows.at(row).row;
                unit.values = m_rows.at(row).values;
                image = m_rows.at(row).image;
            }
            report.row = unit.row;
            report.percent = 0;
            report.text.clear();
            show(PortState::Programming);
            ProgressSink sink(report, [this](const PortReport &r) { post(r); });
            // The sink posts each change of percent through post() as the transfer goes.
            unit.outcome = RunTransfer(TransferKind::Program, &link, image, sink);
        }
        unit.ended = QDateTime::currentDateTimeUtc();
        unit.interrupted = link.interrupted();
        // A line error is recorded only when the port failed without a stop behind it.
        unit.lineError = port.failed() && !unit.interrupted ? port.errorString() : QString();
        // Counts done or failed on the port's report, which every later show() carries.
        ++(unit.outcome.success ? report.done : report.failed);
        report.text = unit.outcome.text;
        report.failedAt = unit.outcome.step;
        report.blocksWritten = unit.outcome.blocksWritten;
        post(unit);
        show(unit.outcome.success ? PortState::Done : PortState::Failed);
        // A stop during the transfer ends the port at once.
        if (unit.interrupted)
            break;
        removing = true;
        silent = 0;
        // The next look comes a full interval after the transfer, not after the look that found
        // the unit.
        next = Clock::now() + m_timing.pollInterval;
    }
    // The Stopped report is posted before portEnded(), so it is queued ahead of finished().
    report.text.clear();
    show(PortState::Stopped);
    portEnded();
}

} // namespace gsm::station
