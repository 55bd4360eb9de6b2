#include "batch.h"

#include "batchdisplay.h"
#include "cancellablelink.h"
#include "configfile.h"
#include "configtext.h"
#include "filecommands.h"
#include "parameters.h"
#include "serialport.h"
#include "tracefile.h"
#include "tracinglink.h"
#include "unitrecord.h"
#include "units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gsm::cli {

namespace {

// What each kind of transfer is called in the record and in the summary.
struct KindText
{
    TransferKind kind;
    const char *operation; // in the record
    const char *done;      // "7 of 8 programmed"
    const char *differs;   // the reason when the controller's image is not the file's
};
constexpr KindText kKindTexts[] = {
    {TransferKind::Read, "read", "read", ""},
    {TransferKind::Program, "program", "programmed", "read back differs"},
    {TransferKind::Compare, "compare", "conform", "differs"},
};

const KindText &textsOf(TransferKind kind)
{
    for (const KindText &t : kKindTexts)
        if (t.kind == kind)
            return t;
    return kKindTexts[0];
}

// The result words of the record.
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
    return "not run";
}

// ---------------------------------------------------------------------------------------------
// The plan: every unit with its image, the ports they share, and the files they write.

struct Unit
{
    int lane = 0;
    int row = 0; // of the units table; 0 without one
    QString port;
    ImageBuffer image;  // Program and Compare: what the unit is to hold
    QStringList values; // its own values, for the record
    QString file;       // Read: where its image goes
    QString label() const
    {
        return row > 0 ? QStringLiteral("%1 (row %2)").arg(port).arg(row) : port;
    }
};

struct Lane
{
    QString port;   // as first named
    QString device; // what it stands for
    QString adapterSerial;
    QList<int> units;             // in the order they run
    QString tracePath;            // empty without --trace
    std::unique_ptr<QFile> trace; // opened once the lane's port first opens
};

// The device a port name stands for, so that COM2 and the device behind it count as one port.
QString deviceKey(const QString &port)
{
    const QString device = DeviceForPort(port);
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

// "trace.txt" for port ttyUSB1 becomes "trace-ttyUSB1.txt".
QString perPortPath(const QString &path, const QString &port)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    const QString base = info.fileName().chopped(int(suffix.size()));
    return info.dir().filePath(base + '-' + QFileInfo(port).fileName() + suffix);
}

struct Plan
{
    QList<Unit> units;
    std::vector<Lane> lanes;
    UnitRecord record;
    bool recording = false;
};

// Fills the plan, or prints every fault and returns the exit code.
int makePlan(const BatchRequest &request, Plan &plan, Streams &io)
{
    const bool read = request.kind == TransferKind::Read;
    auto usage = [&](const QString &text) {
        io.err << "gsmprog-cli: " << text << '\n';
        return int(kExitUsage);
    };
    if (read && (!request.settings.isEmpty() || !request.unitsFile.isEmpty()))
        return usage(QStringLiteral("read takes no values: --set and --units are for program "
                                    "and compare"));
    if (!request.unitsFile.isEmpty() && !request.ports.isEmpty())
        return usage(QStringLiteral("--units names the ports in its port column; leave out "
                                    "--port"));
    if (request.unitsFile.isEmpty() && request.ports.isEmpty())
        return usage(QStringLiteral("--port is required, e.g. --port COM2 or --port "
                                    "/dev/ttyUSB0; repeat it for several ports"));

    QList<Assignment> common;
    for (const QString &text : request.settings) {
        Assignment a;
        QString error;
        if (!ParseSetting(text, a, error))
            return usage(error);
        common << a;
    }

    QStringList errors;
    QList<UnitRow> rows;
    if (!request.unitsFile.isEmpty()) {
        if (!ReadUnitsTable(request.unitsFile, rows, errors)) {
            for (const QString &e : errors)
                io.err << e << '\n';
            io.err << "Nothing was written.\n";
            return kExitFailed;
        }
    } else {
        for (const QString &port : request.ports)
            rows << UnitRow{0, port, {}};
    }

    QHash<QString, int> laneOfDevice;
    for (const UnitRow &row : rows) {
        Unit unit;
        unit.row = row.row;
        unit.port = row.port;
        const QString key = deviceKey(row.port);
        const auto found = laneOfDevice.constFind(key);
        if (found == laneOfDevice.constEnd()) {
            unit.lane = int(plan.lanes.size());
            laneOfDevice.insert(key, unit.lane);
            Lane lane;
            lane.port = row.port;
            lane.device = DeviceForPort(row.port);
            plan.lanes.push_back(std::move(lane));
        } else if (row.row == 0) {
            // Named twice on the command line it would be the same unit twice at once.
            errors << QStringLiteral("--port %1 names the port of --port %2 again")
                          .arg(row.port, plan.lanes[std::size_t(*found)].port);
            continue;
        } else {
            unit.lane = *found;
        }
        if (!read) {
            const QList<Assignment> values = common + row.values;
            unit.image = request.image;
            QStringList valueErrors;
            if (!ApplyValues(values, unit.image, valueErrors))
                errors += valueErrors;
            unit.values = DescribeValues(values);
        }
        plan.lanes[std::size_t(unit.lane)].units << int(plan.units.size());
        plan.units << unit;
    }
    errors.removeDuplicates(); // a faulty --set is reported once, not once per unit
    if (!errors.isEmpty()) {
        for (const QString &e : errors)
            io.err << e << '\n';
        io.err << "Nothing was written.\n";
        return kExitFailed;
    }

    auto refuse = [&](const QString &text) {
        io.err << text << "\nNothing was written.\n";
        return int(kExitFailed);
    };
    if (read && plan.lanes.size() == 1) {
        plan.units.first().file = request.target;
    } else if (read) {
        if (!QDir().mkpath(request.target))
            return refuse(QStringLiteral("%1: the folder cannot be made").arg(request.target));
        QHash<QString, QString> portOfFile;
        for (Unit &unit : plan.units) {
            unit.file = QDir(request.target).filePath(QFileInfo(unit.port).fileName() + ".cnt");
            if (portOfFile.contains(unit.file))
                return refuse(QStringLiteral("%1 and %2 would both be read into %3; name one of "
                                             "them by another path")
                                  .arg(portOfFile.value(unit.file), unit.port, unit.file));
            portOfFile.insert(unit.file, unit.port);
        }
    }
    if (!request.recordFile.isEmpty()) {
        QString error;
        if (!plan.record.open(request.recordFile, error))
            return refuse(error);
        plan.recording = true;
        QStringList devices;
        for (const Lane &lane : plan.lanes)
            devices << lane.device;
        const QStringList serials = AdapterSerialNumbers(devices);
        for (std::size_t i = 0; i < plan.lanes.size(); ++i)
            plan.lanes[i].adapterSerial = serials.at(int(i));
    }
    if (!request.traceFile.isEmpty()) {
        for (Lane &lane : plan.lanes) {
            lane.tracePath = plan.lanes.size() == 1 ? request.traceFile
                                                    : perPortPath(request.traceFile, lane.port);
            const QString refusal = TraceRefusal(lane.tracePath);
            if (!refusal.isEmpty())
                return refuse(refusal);
        }
    }
    return kExitSuccess;
}

// ---------------------------------------------------------------------------------------------
// Stopping: Ctrl-C and SIGTERM set a flag that every transfer looks at between requests, and
// wake the main thread through a pipe; the handler does nothing that is not safe in a signal.

std::atomic<bool> *g_stop = nullptr;
std::atomic<int> g_wakeFd{-1};

extern "C" void onStopSignal(int)
{
    const int saved = errno;
    if (g_stop)
        g_stop->store(true);
    const int fd = g_wakeFd.load();
    if (fd >= 0) {
        const char c = 's';
        [[maybe_unused]] const ssize_t w = ::write(fd, &c, 1);
    }
    errno = saved;
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

class StopSignals
{
public:
    StopSignals(std::atomic<bool> &stop, int wakeFd)
    {
        g_stop = &stop;
        g_wakeFd = wakeFd;
        struct sigaction action
        {
        };
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            ::sigaction(kStopSignals[i], &action, &m_previous[i]);
    }
    ~StopSignals()
    {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
            ::sigaction(kStopSignals[i], &m_previous[i], nullptr);
        g_wakeFd = -1;
        g_stop = nullptr;
    }
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // Threads started while this lives leave the signals to the main thread, whose poll()
    // they wake.
    class BlockedInThreadsStarted
    {
    public:
        BlockedInThreadsStarted()
        {
            sigset_t set;
            sigemptyset(&set);
            for (const int s : kStopSignals)
                sigaddset(&set, s);
            pthread_sigmask(SIG_BLOCK, &set, &m_previous);
        }
        ~BlockedInThreadsStarted() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

    private:
        sigset_t m_previous;
    };

private:
    struct sigaction m_previous[std::size(kStopSignals)];
};

// ---------------------------------------------------------------------------------------------
// The transfers' reports travel to the main thread through one queue; a byte in the pipe wakes
// it.

class EventQueue
{
public:
    EventQueue()
    {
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
            m_events.push_back(std::move(event));
        }
        wake();
    }
    void wake()
    {
        const char c = 'e';
        [[maybe_unused]] const ssize_t w = ::write(m_pipe[1], &c, 1);
    }
    std::vector<BatchEvent> take()
    {
        char buffer[256];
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

// Passes a transfer's reports to the queue, and notes how far the transfer came: which step
// it reached and which firmware the controller reported.
class LaneSink : public TransferSink
{
public:
    LaneSink(EventQueue &queue, int lane) : m_queue(queue), m_lane(lane) {}

    void setStatus(const QString &text, StatusColour colour) override
    {
        if (colour == StatusColour::Normal)
            ++m_steps;
        post(BatchEvent::Status, text, colour == StatusColour::Normal ? 0 : 1);
    }
    void setProgressMaximum(int maximum) override { post(BatchEvent::Maximum, {}, maximum); }
    void setProgressPosition(int position) override { post(BatchEvent::Position, {}, position); }
    void setFirmwareText(const QString &text) override
    {
        m_firmware = text.trimmed();
        post(BatchEvent::Firmware, m_firmware, 0);
    }

    // Step texts so far: 1 while identifying, 2 in the kind's main step, 3 in Program's
    // reading back.
    int steps() const { return m_steps; }
    // "V 01.04" once the controller told its version.
    QString firmware() const { return m_firmware; }

private:
    void post(BatchEvent::Kind kind, const QString &text, int number)
    {
        m_queue.post({kind, m_lane, -1, text, number});
    }

    EventQueue &m_queue;
    int m_lane;
    int m_steps = 0;
    QString m_firmware;
};

// What the user says between the units of one port: go on with the next, or stop.
class Gate
{
public:
    enum class Answer { Waiting, Next, Stop };

    explicit Gate(std::size_t lanes) : m_answers(lanes, Answer::Next) {}

    // On the lane's thread: blocks until the main thread answers.
    Answer wait(int lane, const std::function<void()> &announce)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopAll)
                return Answer::Stop;
            m_answers[std::size_t(lane)] = Answer::Waiting;
        }
        announce();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(
            lock, [&] { return m_stopAll || m_answers[std::size_t(lane)] != Answer::Waiting; });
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

// What one unit's transfer came to; written by its lane, read by the main thread after the
// lanes have ended.
struct UnitOutcome
{
    UnitReport::Result result = UnitReport::Result::NotRun;
    QString text;     // the outcome as the transfer showed it, or why it did not run
    QString detail;   // the serial layer's own error, when it had one
    QString reason;   // for the summary
    QString firmware; // "01.04"
    bool halfWritten = false;
    bool unchecked = false;
    bool imageReceived = false;
    ImageBuffer controllerImage;
    bool recorded = false; // its line is in the record

    // What the user is told, on the unit's line and in the record.
    QString message() const { return detail.isEmpty() ? text : text + " (" + detail + ')'; }
};

class Batch
{
public:
    Batch(const BatchRequest &request, Plan &plan, const BatchConsole &console, Streams &io)
        : m_request(request), m_plan(plan), m_console(console), m_io(io), m_gate(plan.lanes.size()),
          m_outcomes(std::size_t(plan.units.size()))
    {
    }

    int run();

private:
    void runLane(int lane);
    void runUnit(int index, UnitOutcome &outcome);
    void recordUnit(int index, UnitOutcome &outcome);
    // No unit starts any more; with `cancel` the transfers under way end at their next request
    // as well.
    void requestStop(bool cancel)
    {
        if (cancel)
            m_stop = true;
        else
            m_recordFailed = true;
        m_queue.wake();
    }
    bool stopping() const { return m_stop || m_recordFailed; }
    void mainLoop(BatchDisplay &display);
    void handle(const BatchEvent &event, BatchDisplay &display);
    bool takeLine(); // takes a complete line of input, if there is one
    void readInput();

    const BatchRequest &m_request;
    Plan &m_plan;
    const BatchConsole &m_console;
    Streams &m_io;
    EventQueue m_queue;
    Gate m_gate;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_recordFailed{false};
    std::mutex m_recordMutex;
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
    const KindText &texts = textsOf(m_request.kind);
    using Result = UnitReport::Result;

    SerialPort port(unit.port);
    if (!port.open()) {
        outcome.result = Result::Failed;
        outcome.text = port.errorString();
        outcome.reason = QStringLiteral("cannot open the port");
        if (lane.trace)
            lane.trace->write(port.errorString().toLocal8Bit() + '\n');
        return;
    }
    if (!port.warning().isEmpty())
        m_queue.post({BatchEvent::Message, unit.lane, index, "warning: " + port.warning(), 0});
    if (!lane.tracePath.isEmpty() && !lane.trace) {
        QString error;
        lane.trace = OpenTrace(lane.tracePath, error);
        if (!lane.trace) {
            outcome.result = Result::Failed;
            outcome.text = error;
            outcome.reason = QStringLiteral("cannot write the trace");
            return;
        }
    }

    CancellableLink cancellable(port, m_stop);
    std::unique_ptr<TracingLink> tracing;
    SerialLink *link = &cancellable;
    if (lane.trace) {
        tracing = std::make_unique<TracingLink>(cancellable, *lane.trace);
        link = tracing.get();
    }
    LaneSink sink(m_queue, unit.lane);
    ImageBuffer main = unit.image;
    const TransferOutcome transfer = RunTransfer(m_request.kind, link, main, sink);
    if (lane.trace)
        lane.trace->flush();

    outcome.text = transfer.text;
    outcome.imageReceived = transfer.imageReceived;
    outcome.controllerImage =
        m_request.kind == TransferKind::Read ? main : transfer.controllerImage;
    if (sink.firmware().startsWith(QLatin1String("V ")))
        outcome.firmware = sink.firmware().mid(2);
    if (port.failed())
        outcome.detail = port.errorString();

    const bool program = m_request.kind == TransferKind::Program;
    if (transfer.success) {
        outcome.result = Result::Ok;
        if (m_request.kind == TransferKind::Read &&
            WriteConfigFile(unit.file, main) != SaveResult::Ok) {
            outcome.result = Result::Failed;
            outcome.text = unit.file + ": " + kCannotSaveMessage;
            outcome.reason = QStringLiteral("cannot save %1").arg(unit.file);
        }
        return;
    }
    // Program's second step writes the blocks, its third reads them back.
    outcome.halfWritten = program && sink.steps() == 2;
    outcome.unchecked = program && sink.steps() == 3 && !transfer.imageReceived;
    if (cancellable.interrupted()) {
        outcome.result = Result::Interrupted;
        outcome.reason = QStringLiteral("interrupted");
        outcome.text = outcome.halfWritten
                           ? QStringLiteral("Interrupted while writing: the unit may hold part "
                                            "of the new configuration")
                       : outcome.unchecked
                           ? QStringLiteral("Interrupted after writing: the configuration was "
                                            "not read back")
                       : program && sink.steps() <= 1
                           ? QStringLiteral("Interrupted before writing: the unit is unchanged")
                           : QStringLiteral("Interrupted");
        return;
    }
    outcome.result = Result::Failed;
    if (transfer.imageReceived)
        outcome.reason = QString::fromLatin1(texts.differs);
    else if (port.failed())
        outcome.reason = QStringLiteral("connection lost");
    else if (sink.steps() <= 1 && !outcome.firmware.isEmpty())
        outcome.reason = QStringLiteral("firmware V %1 not supported").arg(outcome.firmware);
    else if (sink.steps() <= 1)
        outcome.reason = QStringLiteral("no answer");
    else
        outcome.reason = QStringLiteral("transmission error");
}

void Batch::recordUnit(int index, UnitOutcome &outcome)
{
    if (!m_plan.recording)
        return;
    const Unit &unit = m_plan.units.at(index);
    RecordEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.port = unit.port;
    entry.adapterSerial = m_plan.lanes[std::size_t(unit.lane)].adapterSerial;
    entry.firmware = outcome.firmware;
    entry.operation = QString::fromLatin1(textsOf(m_request.kind).operation);
    entry.result = QString::fromLatin1(resultWord(outcome.result));
    if (outcome.imageReceived)
        entry.checksum = ImageChecksum(outcome.controllerImage);
    entry.message = outcome.message();
    entry.row = unit.row;
    entry.file = QFileInfo(m_request.kind == TransferKind::Read ? unit.file : m_request.target)
                     .absoluteFilePath();
    entry.values = unit.values;
    QString error;
    if (m_recordFailed)
        return;
    std::lock_guard<std::mutex> lock(m_recordMutex); // one failure is reported once
    outcome.recorded = !m_recordFailed && m_plan.record.append(entry, error);
    if (outcome.recorded)
        return;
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
    QString notRun = QStringLiteral("not run: interrupted");
    int k = 0;
    for (; k < count; ++k) {
        const int index = lane.units.at(k);
        if (k > 0) {
            const Gate::Answer answer = m_gate.wait(laneIndex, [&] {
                m_queue.post({BatchEvent::Waiting, laneIndex, index, {}, 0});
            });
            if (answer == Gate::Answer::Stop) {
                if (!stopping())
                    notRun = QStringLiteral("not run: nobody confirmed that the next unit is "
                                            "connected (standard input is closed)");
                break;
            }
        }
        if (stopping()) {
            if (m_recordFailed)
                notRun = QStringLiteral("not run: the record cannot be written");
            break;
        }
        m_queue.post({BatchEvent::Started, laneIndex, index, {}, 0});
        UnitOutcome &outcome = m_outcomes[std::size_t(index)];
        runUnit(index, outcome);
        recordUnit(index, outcome);
        m_queue.post({BatchEvent::Finished, laneIndex, index, {}, int(outcome.result)});
    }
    for (; k < count; ++k) {
        const int index = lane.units.at(k);
        UnitOutcome &outcome = m_outcomes[std::size_t(index)];
        outcome.text = notRun;
        outcome.reason = QStringLiteral("not run");
        recordUnit(index, outcome);
        m_queue.post({BatchEvent::Finished, laneIndex, index, {}, int(outcome.result)});
    }
    m_queue.post({BatchEvent::LaneEnd, laneIndex, -1, {}, 0});
}

bool Batch::takeLine()
{
    const int end = int(m_typed.indexOf('\n'));
    if (end < 0)
        return false;
    m_typed.remove(0, end + 1);
    return true;
}

void Batch::readInput()
{
    char buffer[256];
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
        m_waiting << Waiting{event.lane, m_plan.units.at(event.unit).label()};
        display.waiting(event.lane, m_plan.units.at(event.unit).row);
        break;
    case BatchEvent::Finished: {
        const UnitOutcome &o = m_outcomes[std::size_t(event.unit)];
        const Unit &unit = m_plan.units.at(event.unit);
        display.unitFinished(event.lane, unit.row, unit.label() + ": " + o.message(), o.message());
        break;
    }
    case BatchEvent::RecordFailed:
        m_stopCause = event.text;
        display.message(event.text);
        break;
    case BatchEvent::LaneEnd:
        --m_lanesRunning;
        break;
    default:
        display.apply(event);
        break;
    }
}

void Batch::mainLoop(BatchDisplay &display)
{
    m_lanesRunning = m_plan.lanes.size();
    while (m_lanesRunning > 0) {
        pollfd fds[2] = {{m_queue.readFd(), POLLIN, 0}, {m_console.input, POLLIN, 0}};
        const bool listen = m_inputOpen && !m_waiting.isEmpty();
        if (::poll(fds, listen ? 2 : 1, -1) < 0 && errno != EINTR) {
            // Nothing could wake this thread any more: let every lane come to its end.
            requestStop(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (const BatchEvent &event : m_queue.take())
            handle(event, display);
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
        if (listen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            readInput();
        if (!m_waiting.isEmpty() && (takeLine() || !m_inputOpen)) {
            const auto answer = m_inputOpen ? Gate::Answer::Next : Gate::Answer::Stop;
            for (const Waiting &w : m_waiting)
                m_gate.answer(w.lane, answer);
            m_waiting.clear();
        }
        QStringList asked;
        for (const Waiting &w : m_waiting)
            asked << w.label;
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
        BatchDisplay::LaneInfo info{lane.port, {}};
        for (const int index : lane.units)
            info.rows << m_plan.units.at(index).row;
        lanes << info;
    }
    BatchDisplay display(m_console, m_io, lanes);
    {
        StopSignals stopSignals(m_stop, m_queue.writeFd());
        std::vector<std::thread> threads;
        {
            StopSignals::BlockedInThreadsStarted blocked;
            for (std::size_t i = 0; i < m_plan.lanes.size(); ++i)
                threads.emplace_back([this, i] { runLane(int(i)); });
        }
        mainLoop(display);
        for (std::thread &t : threads)
            t.join();
        display.finish();
    }

    QList<UnitReport> reports;
    for (int i = 0; i < m_plan.units.size(); ++i) {
        const UnitOutcome &o = m_outcomes[std::size_t(i)];
        reports << UnitReport{m_plan.units.at(i).label(), o.result, o.reason, o.halfWritten,
                              o.unchecked};
        if (m_request.kind == TransferKind::Compare && o.result == UnitReport::Result::Failed &&
            o.imageReceived)
            m_io.out << ComparisonListing(
                m_plan.units.at(i).values.isEmpty()
                    ? m_request.target
                    : m_request.target + " with " + m_plan.units.at(i).values.join(", "),
                m_plan.units.at(i).label(), m_plan.units.at(i).image, o.controllerImage);
    }
    m_io.out << BatchSummary(m_request.kind, reports, m_stop) << '\n';
    if (m_recordFailed) {
        QStringList missing;
        for (int i = 0; i < m_plan.units.size(); ++i)
            if (!m_outcomes[std::size_t(i)].recorded)
                missing << m_plan.units.at(i).label();
        m_io.out << "Stopped: " << m_stopCause << "; not in the record: " << missing.join(", ")
                 << '\n';
    }
    m_io.out.flush();
    // A unit missing from the record is as good as unaccounted for.
    bool success = !m_recordFailed;
    for (const UnitReport &r : reports)
        success = success && r.result == UnitReport::Result::Ok;
    return success ? kExitSuccess : kExitFailed;
}

} // namespace

BatchConsole ProcessConsole()
{
    BatchConsole console;
    console.live = ::isatty(STDERR_FILENO) == 1;
    console.resultsOnOut = !console.live || ::isatty(STDOUT_FILENO) != 1;
    console.input = STDIN_FILENO;
    console.inputIsTerminal = ::isatty(STDIN_FILENO) == 1;
    return console;
}

int RunBatch(const BatchRequest &request, const BatchConsole &console, Streams &io)
{
    Plan plan;
    const int code = makePlan(request, plan, io);
    if (code != kExitSuccess)
        return code;
    return Batch(request, plan, console, io).run();
}

QString BatchSummary(TransferKind kind, const QList<UnitReport> &units, bool interrupted)
{
    int ok = 0;
    QStringList failed, halfWritten, unchecked, stopped, notRun;
    for (const UnitReport &u : units) {
        switch (u.result) {
        case UnitReport::Result::Ok:
            ++ok;
            break;
        case UnitReport::Result::Failed:
            failed << u.label + QStringLiteral(": ") + u.reason;
            break;
        case UnitReport::Result::Interrupted:
            // Where the unit was left says more than that it was interrupted.
            if (!u.halfWritten && !u.unchecked)
                stopped << u.label;
            break;
        case UnitReport::Result::NotRun:
            notRun << u.label;
            break;
        }
        if (u.halfWritten)
            halfWritten << u.label;
        if (u.unchecked)
            unchecked << u.label;
    }
    QString s = QStringLiteral("%1%2 of %3 %4")
                    .arg(interrupted ? QStringLiteral("Interrupted: ") : QString())
                    .arg(ok)
                    .arg(units.size())
                    .arg(QString::fromLatin1(textsOf(kind).done));
    const std::pair<const char *, const QStringList &> parts[] = {
        {"failed", failed},
        {"left half-written", halfWritten},
        {"written but not read back", unchecked},
        {"interrupted", stopped},
        {"not run", notRun},
    };
    for (const auto &[title, list] : parts)
        if (!list.isEmpty())
            s += QStringLiteral("; %1: %2").arg(QString::fromLatin1(title), list.join(", "));
    return s;
}

QString ComparisonListing(const QString &file, const QString &port, const ImageBuffer &mine,
                          const ImageBuffer &controller)
{
    const auto differences = DifferenceRows(mine, controller);
    QString s = QStringLiteral("< %1\n> the controller on %2\n").arg(Brief(file), Brief(port)) +
                FormatDifferences(differences);
    if (differences.empty()) {
        // Only bits that no control shows differ; name the bytes for support.
        s += QStringLiteral("Bytes that differ in bits the editor does not show:");
        for (const int i : DifferingBytes(mine, controller))
            s += ' ' + QString::number(i);
        s += '\n';
    }
    return s;
}

} // namespace gsm::cli
