/*
 * Plans and runs program --watch. makePlan checks the ports, builds the rows through
 * PlanStationRows and opens and begins the record, all before anything is written. Watch::run
 * builds a Station over those rows, watches stop signals through a socket notifier on a pipe, and
 * runs a local event loop until the station reports finished. Station signals go to portChanged,
 * which prints one line per state change, and to unitFinished, which prints one line per unit,
 * keeps a report for the summary and appends the record entry. A failed record append stops the
 * station as Ctrl-C does.
 */
#include "watch.h"

#include "batchplan.h"
#include "batchrunner.h"
#include "configtext.h"
#include "filecommands.h"
#include "processsignals.h"
#include "record.h"
#include "serialport.h"
#include "station.h"
#include "units.h"

#include <QEventLoop>
#include <QSet>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

namespace gsm::cli {

namespace {

using station::FinishedUnit;
using station::PortReport;
using station::PortState;
using station::Station;
using station::StationRow;

QString unitLabel(const QString &port, int row)
{
    // Row 0 is the single set of values used without a table, so the label is then the bare port;
    // otherwise, for example, "COM2 (row 3)".
    return row > 0 ? QStringLiteral("%1 (row %2)").arg(port).arg(row) : port;
}

// Filled by makePlan and only read by Watch. When table is false, rows holds exactly one row, and
// every unit gets its image and values.
struct WatchPlan
{
    QList<StationRow> rows;
    bool table = false;
    std::unique_ptr<RecordWriter> record; // null without --record
    RecordEntry recordBase;
    // Indexed by the port's position in request.ports, which is how FinishedUnit::port is used in
    // Watch::record.
    QStringList adapterSerials; // per port, for the record
};

int usage(Streams &io, const QString &text)
{
    io.err << "gsmprog-cli: " << text << '\n';
    return kExitUsage;
}

int refuse(Streams &io, const QStringList &errors)
{
    for (const QString &e : errors)
        io.err << e << '\n';
    io.err << "Nothing was written.\n";
    return kExitFailed;
}

// Returns kExitSuccess when the plan is complete. Any other value is an exit code whose message
// has already been written.
int makePlan(const BatchRequest &request, WatchPlan &plan, Streams &io)
{
    if (request.ports.isEmpty())
        return usage(io, QStringLiteral("--watch needs the ports to watch: --port, once for "
                                        "each"));
    if (!request.traceFile.isEmpty())
        return usage(io, QStringLiteral("--watch takes no --trace"));
    QSet<QString> devices;
    for (const QString &port : request.ports) {
        if (port.isEmpty())
            return usage(io, QStringLiteral("--port '' names no port; give a port, e.g. --port "
                                            "COM2 or --port /dev/ttyUSB0"));
        // Ports are compared by canonical device, so two spellings of one device count as the same
        // port.
        if (devices.contains(CanonicalDeviceForPort(port)))
            return usage(
                io, QStringLiteral("--port %1 names a port given before").arg(Printable(port)));
        devices.insert(CanonicalDeviceForPort(port));
    }
    Result<StationPlan> rows =
        PlanStationRows(request.image, request.settings, request.unitsFile, request.ports);
    if (!rows) {
        // A Usage error comes from a malformed --set. Other errors (table, values) carry one fault
        // per line, and each line is printed.
        if (rows.error().kind() == Error::Kind::Usage)
            return usage(io, rows.error().reason());
        return refuse(io, rows.error().reason().split(QLatin1Char('\n')));
    }
    plan.rows = std::move(rows).value().rows;
    plan.table = !request.unitsFile.isEmpty();

    if (!request.recordFile.isEmpty()) {
        // A record that is not a database is checked as a table output named against the units
        // file and the target, before it is opened.
        if (!IsDatabaseRecord(request.recordFile))
            if (const Result<> allowed = CheckOutputNamed(
                    request.recordFile, files::OutputKind::Table,
                    {request.unitsFile, request.target}, QStringLiteral("--record"));
                !allowed)
                return refuse(io, {allowed.error().reason()});
        Result<RunRecord> opened = OpenRunRecord(request, false);
        if (!opened) {
            if (opened.error().kind() == Error::Kind::Usage)
                return usage(io, opened.error().reason());
            return refuse(io, {opened.error().reason()});
        }
        RunRecord run = std::move(opened).value();
        plan.record = std::move(run.writer);
        plan.recordBase = std::move(run.base);
        // Beginning the record now means a record that cannot be started fails the run before any
        // unit is programmed.
        if (const Result<> begun = plan.record->begin(); !begun)
            return refuse(io, {begun.error().reason()});
        QStringList portDevices;
        for (const QString &port : request.ports)
            portDevices << DeviceForPort(port);
        // Serial numbers are looked up once, in the order of request.ports, so they line up with
        // port indices.
        plan.adapterSerials = AdapterSerialNumbers(portDevices);
    }
    return kExitSuccess;
}

class Watch
{
public:
    Watch(const BatchRequest &request, WatchPlan &plan, Streams &io)
        : m_request(request), m_plan(plan), m_io(io)
    {
    }
    int run();

private:
    void portChanged(const PortReport &report);
    void unitFinished(const FinishedUnit &unit);
    void record(const FinishedUnit &unit);

    // These are references: the request and the plan must outlive the Watch. RunWatch keeps both
    // alive for the whole run.
    const BatchRequest &m_request;
    WatchPlan &m_plan;
    Streams &m_io;
    QList<UnitReport> m_reports;
    // One entry per port: the last state reported. portChanged needs it to print transitions only.
    QList<PortState> m_states;
    // Set by the first stop signal. Later signals are then ignored, so the stopping line prints
    // once.
    bool m_stopped = false;
    bool m_recordFailed = false;
};

void Watch::record(const FinishedUnit &unit)
{
    if (!m_plan.record)
        return;
    const RecordEntry entry = StationRecordEntry(
        m_plan.recordBase, unit, m_plan.adapterSerials.value(unit.port),
        m_plan.table ? unit.values : m_plan.rows.first().values, m_request.recordPassword);
    if (const Result<> appended = m_plan.record->append(entry); !appended) {
        // The failure is only flagged here; the unitFinished connection in run sees the flag and
        // stops the station.
        m_io.out << "Stopping: " << Printable(appended.error().reason()) << Qt::endl;
        m_recordFailed = true;
    }
}

void Watch::unitFinished(const FinishedUnit &unit)
{
    const UnitOutcome outcome =
        ClassifyTransfer(TransferKind::Program, unit.outcome, unit.interrupted, unit.lineError);
    const QString label = Printable(unitLabel(unit.portName, unit.row));
    // Ok prints "ok", Failed prints "failed", and any other result prints "interrupted".
    const char *word = outcome.result == UnitReport::Result::Ok       ? "ok"
                       : outcome.result == UnitReport::Result::Failed ? "failed"
                                                                      : "interrupted";
    m_io.out << label << ": " << word << ": " << Printable(outcome.message()) << Qt::endl;
    // These reports feed both the summary and the exit code.
    m_reports << UnitReport{label, outcome.result, Printable(outcome.reason), outcome.halfWritten,
                            outcome.unchecked};
    record(unit);
}

void Watch::portChanged(const PortReport &report)
{
    // m_states must already hold one entry per port (run fills it before start), since report.port
    // indexes it.
    PortState &last = m_states[report.port];
    const QString port = Printable(m_request.ports.at(report.port));
    // "device missing" prints only on entering that state, and "device back" only when Waiting
    // follows DeviceMissing. NoRowsLeft prints every time it is reported.
    if (report.state == PortState::DeviceMissing && last != PortState::DeviceMissing)
        m_io.out << port << ": device missing: " << Printable(report.text) << Qt::endl;
    else if (report.state == PortState::NoRowsLeft)
        m_io.out << port << ": no rows left in the units table; this port programs no more"
                 << Qt::endl;
    else if (report.state == PortState::Waiting && last == PortState::DeviceMissing)
        m_io.out << port << ": device back" << Qt::endl;
    last = report.state;
}

int Watch::run()
{
    // Without a table the one set of values (--set, or none) goes to every unit.
    const std::unique_ptr<Station> station =
        m_plan.table ? std::make_unique<Station>(m_request.ports, m_plan.rows)
                     : std::make_unique<Station>(m_request.ports, m_plan.rows.first().image);
    Station &used = *station;
    // Filled before start, so the first report finds its port's entry.
    for (int i = 0; i < m_request.ports.size(); ++i)
        m_states << PortState::Waiting;

    QEventLoop loop;
    SignalWatch stopSignals({SIGINT, SIGTERM, SIGHUP});
    if (!stopSignals.valid()) {
        // Without it Ctrl-C would end the program in the middle of a unit, unrecorded.
        m_io.err << "gsmprog-cli: cannot create a pipe: " << std::strerror(errno) << '\n';
        return kExitFailed;
    }
    QSocketNotifier notifier(stopSignals.fd(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        // A wakeup with no pending signal, or a signal after the first, does nothing.
        if (stopSignals.take().empty() || m_stopped)
            return;
        m_stopped = true;
        m_io.out << "Stopping: every port ends at its next request." << Qt::endl;
        used.stop();
    });
    QObject::connect(&used, &Station::portChanged, &loop,
                     [this](const PortReport &r) { portChanged(r); });
    // After each finished unit, a record that could not be appended stops every port.
    QObject::connect(&used, &Station::unitFinished, &loop, [this, &used](const FinishedUnit &u) {
        unitFinished(u);
        if (m_recordFailed)
            used.stop();
    });
    QObject::connect(&used, &Station::finished, &loop, &QEventLoop::quit);
    // A start failure happens before any unit, so nothing was written.
    if (!used.start()) {
        m_io.err << "gsmprog-cli: cannot start a thread for every port\nNothing was written.\n";
        return kExitFailed;
    }
    m_io.out << "Watching " << Printable(m_request.ports.join(", ")) << " for units (Ctrl-C stops)."
             << Qt::endl;
    // Blocks until Station::finished quits the loop.
    loop.exec();

    m_io.out << BatchSummary(TransferKind::Program, m_reports, m_stopped) << Qt::endl;
    // Success needs an intact record and every unit Ok. For example, three units ok and one
    // interrupted return kExitFailed. A run that finished no unit succeeds.
    bool success = !m_recordFailed;
    for (const UnitReport &r : m_reports)
        success = success && r.result == UnitReport::Result::Ok;
    return success ? kExitSuccess : kExitFailed;
}

} // namespace

// All faults are gathered before returning, so the user sees every one at once. A malformed --set
// ends early with a Usage error.
Result<StationPlan> PlanStationRows(const ImageBuffer &image, const QStringList &settings,
                                    const QString &unitsFile, const QStringList &ports)
{
    QSet<QString> devices;
    for (const QString &port : ports)
        devices.insert(CanonicalDeviceForPort(port));
    QList<Assignment> common;
    for (const QString &text : settings) {
        const Result<Assignment> a = ParseSetting(text);
        if (!a)
            return Error(a.error().reason(), Error::Kind::Usage);
        common << *a;
    }

    StationPlan plan;
    // The default row has number 0 and an empty port, so any port may take it.
    QList<UnitRow> rows{UnitRow{}}; // without a table, one set of values for every unit
    if (!unitsFile.isEmpty()) {
        Result<QList<UnitRow>> table = ReadUnitsTable(unitsFile, PortColumn::Optional);
        if (!table)
            return table.error();
        rows = std::move(table).value();
        plan.table = true;
    }
    QStringList errors;
    for (const UnitRow &row : rows) {
        // A row with an empty port is exempt, since PortColumn::Optional lets any watched port
        // take it.
        if (!row.port.isEmpty() && !devices.contains(CanonicalDeviceForPort(row.port)))
            errors << QStringLiteral("%1 row %2: the port %3 is not watched; add --port %3")
                          .arg(Printable(unitsFile))
                          .arg(row.row)
                          .arg(Printable(row.port));
        StationRow unit{row.row, row.port, image, {}};
        // Common values come first and the row's own values after them. For one key the row's
        // value is therefore the one stored last.
        const QList<Assignment> values = common + row.values;
        if (const Result<> applied = ApplyValues(values, unit.image); !applied)
            errors += applied.error().reason().split(QLatin1Char('\n'));
        unit.values = DescribeValues(values);
        plan.rows << unit;
    }
    // A faulty --set value yields the same line for every row. With five rows it would appear five
    // times, so duplicates are dropped.
    errors.removeDuplicates();
    if (!errors.isEmpty())
        return Error(errors.join(QLatin1Char('\n')));
    return plan;
}

RecordEntry StationRecordEntry(const RecordEntry &base, const FinishedUnit &unit,
                               const QString &adapterSerial, const QStringList &values,
                               bool showPassword)
{
    // Classified the same way as in Watch::unitFinished, so the record and the printed line agree.
    const UnitOutcome outcome =
        ClassifyTransfer(TransferKind::Program, unit.outcome, unit.interrupted, unit.lineError);
    // The station keeps its times in UTC; the record shows them with the station's own offset,
    // as the batch's lines do.
    return UnitRecordEntry(base, TransferKind::Program, unit.portName, adapterSerial, outcome,
                           unit.row, QString(), values, showPassword, unit.started.toLocalTime(),
                           unit.ended.toLocalTime());
}

int RunWatch(const BatchRequest &request, Streams &io)
{
    WatchPlan plan;
    // A non-zero code ends the run before the station starts.
    if (const int code = makePlan(request, plan, io); code != kExitSuccess)
        return code;
    return Watch(request, plan, io).run();
}

} // namespace gsm::cli
