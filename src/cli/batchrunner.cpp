/*
 * Runs a checked BatchPlan with one thread per lane working through its units in order. The main
 * thread polls an event pipe, the stop signals and standard input, and it alone drives the
 * BatchDisplay. Lane threads post BatchEvents to an EventQueue and block in a Gate between units
 * until the user presses Enter, input closes or a stop comes. Each writes its unit's outcome into
 * m_outcomes and one record line under m_recordMutex. A stop signal cancels transfers at their
 * next request; a record failure only keeps further units from starting. After the join, run
 * prints the listings and the summary and returns success only if every unit is Ok and the record
 * held.
 */
#include "batchrunner.h"

#include "batchdisplay.h"
#include "cancellablelink.h"
#include "configfile.h"
#include "configtext.h"
#include "filecommands.h"
#include "processsignals.h"
#include "serialport.h"
#include "tracefile.h"
#include "tracinglink.h"

#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <poll.h>
#include <system_error>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gsm::cli {

namespace {

// Each entry pairs a kind with its operation word for the record and, last, the reason given when
// a received image does not match.
constexpr KindText kKindTexts[] = {
    {TransferKind::Read, "read", "read", ""},
    {TransferKind::Program, "program", "programmed", "read back differs"},
    {TransferKind::Compare, "compare", "conform", "differs"},
};

} // namespace

const KindText &TextsOf(TransferKind kind)
{
    for (const KindText &t : kKindTexts)
        if (t.kind == kind)
            return t;
    // A kind not in the table falls back to the read texts.
    return kKindTexts[0];
}

// The result words of the record.

namespace {

const char *resultWord(UnitReport::Result result)
{
    switch (result) {
    case UnitReport::Result::Ok:
        return "ok";
    case UnitReport::Result::Failed:
        return "failed";
    case UnitReport::Result::Interrupted:
        return "interrupted";
    case UnitReport::Result::NotRun:
        break;
    }
    // NotRun, and any value outside the enum, gives "not run".
    return "not run";
}

// Ctrl-C, SIGTERM and SIGHUP (a closed terminal, a dropped remote session) stop the batch:
// every transfer ends at its next request, and the record and the summary say so.
constexpr std::initializer_list<int> kStopSignals = {SIGINT, SIGTERM, SIGHUP};

// The lanes' threads, started while this lives, leave the stop signals to the main thread,
// so that none of them has a system call interrupted under a transfer.
class StopSignalsBlocked
{
public:
    StopSignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : kStopSignals)
            sigaddset(&set, s);
        // The signal mask is per thread and new threads inherit it, so threads made while this
        // lives keep the signals blocked, while the main thread's previous mask comes back in the
        // destructor.
        pthread_sigmask(SIG_BLOCK, &set, &m_previous);
    }
    ~StopSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    StopSignalsBlocked(const StopSignalsBlocked &) = delete;
    StopSignalsBlocked &operator=(const StopSignalsBlocked &) = delete;

private:
    sigset_t m_previous;
};

// The transfers' reports travel to the main thread through one queue; a byte in the pipe wakes
// it.

class EventQueue
{
public:
    EventQueue()
    {
        // Both ends are non-blocking, so a full pipe drops a wake byte instead of stalling a lane
        // thread, which is harmless because one unread byte already wakes poll. If the pipe cannot
        // be made, both descriptors are -1 and valid() is false.
        if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            m_pipe[0] = m_pipe[1] = -1;
    }
    ~EventQueue()
    {
        for (const int fd : m_pipe)
            if (fd >= 0)
                ::close(fd);
    }
    EventQueue(const EventQueue &) = delete;
    EventQueue &operator=(const EventQueue &) = delete;

    bool valid() const { return m_pipe[0] >= 0; }
    int readFd() const { return m_pipe[0]; }
    int writeFd() const { return m_pipe[1]; }

    void post(BatchEvent event)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The event is queued before the wake byte is written, so a reader woken by the byte
            // always finds the event.
            m_events.push_back(std::move(event));
        }
        wake();
    }
    void wake()
    {
        const char c = 'e';
        // The byte's value does not matter; only its arrival wakes poll, and a failed write is
        // ignored.
        [[maybe_unused]] const ssize_t w = ::write(m_pipe[1], &c, 1);
    }
    std::vector<BatchEvent> take()
    {
        char buffer[256];
        // Wake bytes are drained before the swap: an event posted in between is taken now, and its
        // byte only causes one more empty pass.
        while (::read(m_pipe[0], buffer, sizeof buffer) > 0) {
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<BatchEvent> events;
        events.swap(m_events);
        return events;
    }

private:
    int m_pipe[2] = {-1, -1};
    std::mutex m_mutex;
    std::vector<BatchEvent> m_events;
};

// Passes a transfer's reports to the queue.
class LaneSink : public TransferSink
{
public:
    LaneSink(EventQueue &queue, int lane) : m_queue(queue), m_lane(lane) {}

    void setStatus(const QString &text, StatusColour colour) override
    {
        // Any colour other than Normal marks the text as the outcome (number 1), which hides the
        // progress bar.
        post(BatchEvent::Status, text, colour == StatusColour::Normal ? 0 : 1);
    }
    void setProgressMaximum(int maximum) override { post(BatchEvent::Maximum, {}, maximum); }
    void setProgressPosition(int position) override { post(BatchEvent::Position, {}, position); }
    void setFirmwareText(const QString &text) override
    {
        post(BatchEvent::Firmware, text.trimmed(), 0);
    }

private:
    void post(BatchEvent::Kind kind, const QString &text, int number)
    {
        // Sink events carry unit -1, since the main thread needs only the lane for them.
        m_queue.post({kind, m_lane, -1, text, number});
    }

    EventQueue &m_queue;
    int m_lane;
};

// What the user says between the units of one port: go on with the next, or stop.
class Gate
{
public:
    enum class Answer { Waiting, Next, Stop };

    // Every lane starts at Next and is set to Waiting only while it blocks in wait.
    explicit Gate(std::size_t lanes) : m_answers(lanes, Answer::Next) {}

    // On the lane's thread: blocks until the main thread answers.
    Answer wait(int lane, const std::function<void()> &announce)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Once a stop is given, later waits return Stop at once without announcing anything.
            if (m_stopAll)
                return Answer::Stop;
            m_answers[std::size_t(lane)] = Answer::Waiting;
        }
        // The lane is marked Waiting before the announcement goes out and the lock is released in
        // between, so an answer that comes at once is not lost.
        announce();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(
            lock, [&] { return m_stopAll || m_answers[std::size_t(lane)] != Answer::Waiting; });
        // stopAll overrides any answer given to the lane.
        return m_stopAll ? Answer::Stop : m_answers[std::size_t(lane)];
    }
    void answer(int lane, Answer answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[std::size_t(lane)] = answer;
        m_changed.notify_all();
    }
    void stopAll()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopAll = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Answer> m_answers;
    bool m_stopAll = false;
};

class Batch
{
public:
    Batch(const BatchRequest &request, BatchPlan &plan, const BatchConsole &console, Streams &io)
        : m_request(request), m_plan(plan), m_console(console), m_io(io), m_gate(plan.lanes.size()),
          m_outcomes(std::size_t(plan.units.size()))
    {
    }

    int run();

private:
    void runLane(int lane);
    void runUnit(int index, UnitOutcome &outcome);
    // `start`: when the unit's transfer began; invalid for a unit that did not run.
    void recordUnit(int index, UnitOutcome &outcome, const QDateTime &start);
    // No unit starts any more; with `cancel` the transfers under way end at their next request
    // as well.
    void requestStop(bool cancel)
    {
        // A stop signal sets m_stop, which the CancellableLink of each running unit watches; a
        // record failure sets only m_recordFailed, so transfers under way finish. Either way the
        // wake byte makes the main loop notice.
        if (cancel)
            m_stop = true;
        else
            m_recordFailed = true;
        m_queue.wake();
    }
    bool stopping() const { return m_stop || m_recordFailed; }
    void mainLoop(BatchDisplay &display, SignalWatch &stopSignals);
    void handle(const BatchEvent &event, BatchDisplay &display);
    bool takeLine(); // takes a complete line of input, if there is one
    void readInput();

    const BatchRequest &m_request;
    BatchPlan &m_plan;
    const BatchConsole &m_console;
    Streams &m_io;
    EventQueue m_queue;
    Gate m_gate;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_recordFailed{false};
    std::mutex m_recordMutex;
    // One outcome per unit, indexed like plan.units; each entry is written on its lane's thread
    // before the Finished event is posted, and read by the main thread after that event or after
    // the join.
    std::vector<UnitOutcome> m_outcomes;

    // The main thread's own.
    struct Waiting
    {
        int lane;
        QString label; // of the unit to connect
    };
    QList<Waiting> m_waiting; // in the order they asked
    std::size_t m_lanesRunning = 0;
    QByteArray m_typed; // input not yet taken
    bool m_inputOpen = false;
    bool m_stopSeen = false;
    QString m_stopCause;
};

void Batch::runUnit(int index, UnitOutcome &outcome)
{
    const Unit &unit = m_plan.units.at(index);
    Lane &lane = m_plan.lanes[std::size_t(unit.lane)];
    using Result = UnitReport::Result;

    // The port is opened for each unit and released when this function returns.
    SerialPort port(unit.port);
    if (const auto opened = port.open(); !opened) {
        outcome.result = Result::Failed;
        outcome.text = opened.error().reason();
        outcome.reason = QStringLiteral("cannot open the port");
        // If the lane's trace is already open from an earlier unit, the reason the port would not
        // open goes into it too.
        if (lane.trace)
            lane.trace->write(opened.error().reason().toLocal8Bit() + '\n');
        return;
    }
    if (!port.warning().isEmpty())
        m_queue.post({BatchEvent::Message, unit.lane, index, "warning: " + port.warning(), 0});
    // The trace opens the first time the lane's port opens, then stays open for the lane's later
    // units.
    if (!lane.tracePath.isEmpty() && !lane.trace) {
        auto opened = OpenTrace(lane.tracePath);
        if (!opened) {
            outcome.result = Result::Failed;
            outcome.text = opened.error().reason();
            outcome.reason = QStringLiteral("cannot write the trace");
            return;
        }
        lane.trace = std::move(opened).value();
    }

    // Links stack: the port, then the stop check on m_stop, then tracing when there is a trace
    // file.
    CancellableLink cancellable(port, m_stop);
    std::unique_ptr<TracingLink> tracing;
    SerialLink *link = &cancellable;
    if (lane.trace) {
        tracing = std::make_unique<TracingLink>(cancellable, *lane.trace);
        link = tracing.get();
    }
    LaneSink sink(m_queue, unit.lane);
    const TransferOutcome transfer = RunTransfer(m_request.kind, link, unit.image, sink);
    if (lane.trace)
        lane.trace->flush();

    // The outcome is replaced as a whole, and the port's error string is passed only when the port
    // reports a failure, which ClassifyTransfer turns into "connection lost".
    outcome = ClassifyTransfer(m_request.kind, transfer, cancellable.interrupted(),
                               port.failed() ? port.errorString() : QString());
    // A read counts as Ok only once its image is saved to the unit's file.
    if (outcome.result == Result::Ok && m_request.kind == TransferKind::Read) {
        ImageBuffer read = transfer.controllerImage;
        if (!WriteConfigFile(unit.file, read)) {
            outcome.result = Result::Failed;
            outcome.text = unit.file + ": " + kCannotSaveMessage;
            outcome.reason = QStringLiteral("cannot save %1").arg(unit.file);
        }
    }
}

void Batch::recordUnit(int index, UnitOutcome &outcome, const QDateTime &start)
{
    // Without --record there is nothing to append and outcome.recorded stays as it is.
    if (!m_plan.record)
        return;
    const Unit &unit = m_plan.units.at(index);
    const RecordEntry entry =
        UnitRecordEntry(m_plan.recordBase, m_request.kind, unit.port,
                        m_plan.lanes[std::size_t(unit.lane)].adapterSerial, outcome, unit.row,
                        m_request.kind == TransferKind::Read ? unit.file : QString(), unit.values,
                        m_request.recordPassword, start);
    // After a failure every later unit is still offered: a database's record then keeps its
    // line in the fallback file, so that none is lost.
    std::lock_guard<std::mutex> lock(m_recordMutex); // one failure is reported once
    const auto appended = m_plan.record->append(entry);
    outcome.recorded = appended.ok();
    if (outcome.recorded)
        return;
    const QString error = appended.error().reason();
    // Without its line a unit could not be told apart from one never touched: start no other.
    // A transfer under way finishes: stopping it could leave its unit half-written.
    if (!m_recordFailed) {
        m_queue.post({BatchEvent::RecordFailed, unit.lane, index, error, 0});
        requestStop(false);
    }
}

void Batch::runLane(int laneIndex)
{
    const Lane &lane = m_plan.lanes[std::size_t(laneIndex)];
    const int count = int(lane.units.size());
    // Units left over after the loop take this text unless closed input or a record failure gives
    // a more specific one.
    QString notRun = QStringLiteral("not run: interrupted");
    int k = 0;
    for (; k < count; ++k) {
        const int index = lane.units.at(k);
        if (k > 0) {
            // Every unit after the first waits for the user to confirm it is connected; the first
            // starts at once.
            const Gate::Answer answer = m_gate.wait(laneIndex, [&] {
                m_queue.post({BatchEvent::Waiting, laneIndex, index, {}, 0});
            });
            if (answer == Gate::Answer::Stop) {
                // A Stop with no stop requested comes only from closed input, which the main loop
                // answers with Stop.
                if (!stopping())
                    notRun = QStringLiteral("not run: nobody confirmed that the next unit is "
                                            "connected (standard input is closed)");
                break;
            }
        }
        // A stop that came while the previous unit ran ends the lane before the next unit starts.
        if (stopping())
            break;
        m_queue.post({BatchEvent::Started, laneIndex, index, {}, 0});
        UnitOutcome &outcome = m_outcomes[std::size_t(index)];
        const QDateTime start = QDateTime::currentDateTime();
        runUnit(index, outcome);
        recordUnit(index, outcome, start);
        // The Finished event carries the result as a number; the main thread reads the full
        // outcome from m_outcomes.
        m_queue.post({BatchEvent::Finished, laneIndex, index, {}, int(outcome.result)});
    }
    if (m_recordFailed)
        notRun = QStringLiteral("not run: the record cannot be written");
    // Each remaining unit still gets a record line and a Finished event, carrying the not-run
    // text.
    for (; k < count; ++k) {
        const int index = lane.units.at(k);
        UnitOutcome &outcome = m_outcomes[std::size_t(index)];
        outcome.text = notRun;
        outcome.reason = QStringLiteral("not run");
        recordUnit(index, outcome, {});
        m_queue.post({BatchEvent::Finished, laneIndex, index, {}, int(outcome.result)});
    }
    // LaneEnd goes through the same queue after every Finished of the lane, so the running count
    // reaches zero only once all results have been handled.
    m_queue.post({BatchEvent::LaneEnd, laneIndex, -1, {}, 0});
}

bool Batch::takeLine()
{
    // Only a line's end matters and its contents are thrown away, so any text followed by Enter
    // counts as an answer.
    const int end = int(m_typed.indexOf('\n'));
    if (end < 0)
        return false;
    m_typed.remove(0, end + 1);
    return true;
}

void Batch::readInput()
{
    char buffer[256];
    // poll has reported input, so this read is expected not to block; end of file, or an error
    // other than EAGAIN or EINTR, marks the input closed.
    const ssize_t r = ::read(m_console.input, buffer, sizeof buffer);
    if (r > 0) {
        m_typed.append(buffer, int(r));
    } else if (r == 0 || (errno != EAGAIN && errno != EINTR)) {
        m_inputOpen = false;
    }
}

void Batch::handle(const BatchEvent &event, BatchDisplay &display)
{
    switch (event.kind) {
    case BatchEvent::Started:
        display.unitStarted(event.lane, m_plan.units.at(event.unit).row);
        break;
    case BatchEvent::Waiting:
        if (m_stopSeen)
            break; // the lane has its answer already
        if (m_waiting.isEmpty() && m_console.inputIsTerminal)
            ::tcflush(m_console.input, TCIFLUSH); // an Enter pressed before the question
        // The list holds every lane now waiting, in the order it asked, since one answer goes to
        // them all.
        m_waiting << Waiting{event.lane, m_plan.units.at(event.unit).label()};
        display.waiting(event.lane, m_plan.units.at(event.unit).row);
        break;
    case BatchEvent::Finished: {
        const UnitOutcome &o = m_outcomes[std::size_t(event.unit)];
        const Unit &unit = m_plan.units.at(event.unit);
        // The lasting line is prefixed with the unit's label, while the live line shows only the
        // message.
        display.unitFinished(event.lane, unit.row, Printable(unit.label() + ": " + o.message()),
                             Printable(o.message()));
        break;
    }
    case BatchEvent::RecordFailed:
        m_stopCause = Printable(event.text);
        display.message(m_stopCause);
        break;
    case BatchEvent::LaneEnd:
        --m_lanesRunning;
        break;
    default:
        // The remaining kinds go to the display with their text made printable.
        display.apply({event.kind, event.lane, event.unit, Printable(event.text), event.number});
        break;
    }
}

void Batch::mainLoop(BatchDisplay &display, SignalWatch &stopSignals)
{
    m_lanesRunning = m_plan.lanes.size();
    while (m_lanesRunning > 0) {
        pollfd fds[3] = {{m_queue.readFd(), POLLIN, 0},
                         {stopSignals.fd(), POLLIN, 0},
                         {m_console.input, POLLIN, 0}};
        // Input is polled only while a lane waits, so keys typed during transfers stay unread
        // until a question is asked, and the flush on the first Waiting throws them away.
        const bool listen = m_inputOpen && !m_waiting.isEmpty();
        // With no timeout, the loop wakes only on a queued event, a stop signal or input.
        if (::poll(fds, listen ? 3 : 2, -1) < 0 && errno != EINTR) {
            // Nothing could wake this thread any more: let every lane come to its end.
            requestStop(true);
            // The short sleep keeps a failing poll from spinning at full speed while the lanes
            // wind down.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!stopSignals.take().empty())
            requestStop(true);
        for (const BatchEvent &event : m_queue.take())
            handle(event, display);
        // The first pass that sees a stop releases every waiting lane with Stop and shows the
        // message once.
        if (stopping() && !m_stopSeen) {
            m_stopSeen = true;
            m_gate.stopAll();
            m_waiting.clear();
            display.message(!m_recordFailed
                                ? QStringLiteral("Stopping: every transfer ends at its next "
                                                 "request.")
                                : QStringLiteral("Stopping: the units under way finish, no other "
                                                 "starts without its line in the record."));
        }
        if (listen && (fds[2].revents & (POLLIN | POLLHUP | POLLERR)))
            readInput();
        // One Enter answers every waiting lane at once; closed input answers them all with Stop
        // right away.
        if (!m_waiting.isEmpty() && (takeLine() || !m_inputOpen)) {
            const auto answer = m_inputOpen ? Gate::Answer::Next : Gate::Answer::Stop;
            for (const Waiting &w : m_waiting)
                m_gate.answer(w.lane, answer);
            m_waiting.clear();
        }
        QStringList asked;
        for (const Waiting &w : m_waiting)
            asked << Printable(w.label);
        // With two lanes waiting the prompt reads "Connect the next units to A, B and press
        // Enter"; with none waiting it is cleared.
        display.setPrompt(
            asked.isEmpty()
                ? QString()
                : QStringLiteral("Connect the next %1 to %2 and press Enter "
                                 "(Ctrl-C stops).")
                      .arg(asked.size() == 1 ? QStringLiteral("unit") : QStringLiteral("units"),
                           asked.join(QStringLiteral(", "))));
        display.redraw();
    }
}

int Batch::run()
{
    if (!m_queue.valid()) {
        m_io.err << "gsmprog-cli: cannot create a pipe: " << std::strerror(errno) << '\n';
        return kExitFailed;
    }
    // Read only once poll() has seen input, so the descriptor, which the shell shares, keeps
    // its flags.
    m_inputOpen = m_console.input >= 0;

    QList<BatchDisplay::LaneInfo> lanes;
    for (const Lane &lane : m_plan.lanes) {
        BatchDisplay::LaneInfo info{Printable(lane.port), {}};
        for (const int index : lane.units)
            info.rows << m_plan.units.at(index).row;
        lanes << info;
    }
    // The display is made before the threads and outlives them, because finish runs after the join
    // and echo comes back only when it is destroyed.
    BatchDisplay display(m_console, m_io, lanes);
    {
        SignalWatch stopSignals(kStopSignals);
        // Every lane's thread is started before any of them touches a port, so that a thread
        // the system refuses stops the batch before a single unit is written.
        std::promise<bool> go;
        // Every thread first waits on this future, so none touches a port until all have been
        // created.
        const std::shared_future<bool> started = go.get_future().share();
        std::vector<std::thread> threads;
        QString refused;
        {
            const StopSignalsBlocked blocked;
            try {
                for (std::size_t i = 0; i < m_plan.lanes.size(); ++i)
                    threads.emplace_back([this, i, started] {
                        // If creating a later thread failed, the threads already made see false
                        // and return without running their lane.
                        if (started.get())
                            runLane(int(i));
                    });
            } catch (const std::system_error &e) {
                // threads.size() is the index of the lane whose thread could not be made, because
                // emplace_back adds nothing when the thread's construction throws.
                refused = QStringLiteral("cannot start a thread for %1: %2")
                              .arg(Printable(m_plan.lanes[threads.size()].port),
                                   QString::fromLocal8Bit(e.what()));
            }
        }
        go.set_value(refused.isEmpty());
        if (!refused.isEmpty()) {
            for (std::thread &t : threads)
                t.join();
            m_io.err << "gsmprog-cli: " << refused << "\nNothing was written.\n";
            return kExitFailed;
        }
        mainLoop(display, stopSignals);
        for (std::thread &t : threads)
            t.join();
        display.finish();
    }

    QList<UnitReport> reports;
    for (int i = 0; i < m_plan.units.size(); ++i) {
        const UnitOutcome &o = m_outcomes[std::size_t(i)];
        reports << UnitReport{Printable(m_plan.units.at(i).label()), o.result, Printable(o.reason),
                              o.halfWritten, o.unchecked};
        // A failed compare that received the unit's image prints the differences on standard
        // output, titled with the target and the unit's own values.
        if (m_request.kind == TransferKind::Compare && o.result == UnitReport::Result::Failed &&
            o.transfer.imageReceived())
            m_io.out << ComparisonListing(
                m_plan.units.at(i).values.isEmpty()
                    ? m_request.target
                    : m_request.target + " with " + m_plan.units.at(i).values.join(", "),
                m_plan.units.at(i).label(), m_plan.units.at(i).image, o.transfer.controllerImage);
    }
    m_io.out << BatchSummary(m_request.kind, reports, m_stop) << '\n';
    if (m_recordFailed) {
        QStringList missing;
        // After a record failure, every unit whose line did not get into the record is listed by
        // label.
        for (int i = 0; i < m_plan.units.size(); ++i)
            if (!m_outcomes[std::size_t(i)].recorded)
                missing << Printable(m_plan.units.at(i).label());
        m_io.out << "Stopped: " << m_stopCause << "; not in the record: " << missing.join(", ")
                 << '\n';
    }
    m_io.out.flush();
    // A unit missing from the record is as good as unaccounted for.
    bool success = !m_recordFailed;
    // Any unit not Ok, or a record that failed, makes the exit code kExitFailed.
    for (const UnitReport &r : reports)
        success = success && r.result == UnitReport::Result::Ok;
    return success ? kExitSuccess : kExitFailed;
}

} // namespace

RecordEntry UnitRecordEntry(const RecordEntry &base, TransferKind kind, const QString &port,
                            const QString &adapterSerial, const UnitOutcome &outcome, int row,
                            const QString &readFile, const QStringList &values, bool showPassword,
                            const QDateTime &start, const QDateTime &end)
{
    RecordEntry entry = base;
    entry.start = start;
    // Without a valid end the line is stamped with the current time; a unit that never ran also
    // has an invalid start.
    entry.end = end.isValid() ? end : QDateTime::currentDateTime();
    entry.port = port;
    entry.adapterSerial = adapterSerial;
    entry.firmware = ReportedFirmware(outcome.transfer);
    entry.operation = QString::fromLatin1(TextsOf(kind).operation);
    entry.result = QString::fromLatin1(resultWord(outcome.result));
    // The failing step is filled only for a result other than Ok.
    if (outcome.result != UnitReport::Result::Ok)
        entry.step = StepWord(outcome.transfer.step);
    entry.checksum = ReportedChecksum(outcome.transfer);
    entry.message = outcome.message();
    entry.row = row;
    if (!readFile.isEmpty())
        entry.file = QFileInfo(readFile).absoluteFilePath();
    entry.values = values;
    // The record is kept and passed around long after the batch; the password stays with the
    // configuration unless it is asked for.
    if (!showPassword)
        for (QString &value : entry.values)
            if (value.startsWith(QLatin1String("Password=")))
                value = QStringLiteral("Password=") + kHiddenPassword;
    return entry;
}

UnitOutcome ClassifyTransfer(TransferKind kind, const TransferOutcome &transfer, bool interrupted,
                             const QString &lineError)
{
    using Result = UnitReport::Result;
    UnitOutcome outcome;
    outcome.transfer = transfer;
    outcome.text = transfer.text;
    outcome.detail = lineError;
    if (transfer.success) {
        outcome.result = Result::Ok;
        return outcome;
    }
    const bool program = kind == TransferKind::Program;
    // Any step past Identifying means the unit answered and was identified.
    const bool identified = transfer.step > TransferStep::Identifying;
    // A program stopped while writing may leave part of a configuration behind; one stopped while
    // reading back has written but not checked it.
    outcome.halfWritten = program && transfer.step == TransferStep::Writing;
    outcome.unchecked = program && transfer.step == TransferStep::Reading;
    if (interrupted) {
        outcome.result = Result::Interrupted;
        outcome.reason = QStringLiteral("interrupted");
        outcome.text = outcome.halfWritten
                           ? QStringLiteral("Interrupted while writing: the unit may hold part "
                                            "of the new configuration")
                       : outcome.unchecked
                           ? QStringLiteral("Interrupted after writing: the configuration was "
                                            "not read back")
                       : program && !identified
                           ? QStringLiteral("Interrupted before writing: the unit is unchanged")
                           : QStringLiteral("Interrupted");
        return outcome;
    }
    outcome.result = Result::Failed;
    const QString firmware = ReportedFirmware(transfer);
    // Reasons are tried in order: an image received (it did not match), a line error, a unit that
    // was not identified but reported firmware, silence, and otherwise a transmission error. A
    // unit that stopped before identification and reported no firmware gets "no answer".
    if (transfer.imageReceived())
        outcome.reason = QString::fromLatin1(TextsOf(kind).differs);
    else if (!lineError.isEmpty())
        outcome.reason = QStringLiteral("connection lost");
    else if (!identified && !firmware.isEmpty())
        outcome.reason = QStringLiteral("firmware V %1 not supported").arg(firmware);
    else if (!identified)
        outcome.reason = QStringLiteral("no answer");
    else
        outcome.reason = QStringLiteral("transmission error");
    return outcome;
}

int RunBatchPlan(const BatchRequest &request, BatchPlan &plan, const BatchConsole &console,
                 Streams &io)
{
    // The Batch lives only for this call; its threads are joined inside run.
    return Batch(request, plan, console, io).run();
}

} // namespace gsm::cli
