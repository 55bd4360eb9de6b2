/*
 * Builds and checks a BatchPlan from a BatchRequest before any port is touched. It rejects
 * conflicting options as usage errors and turns the --set values plus the units table, or the
 * --port list, into Units. Units are grouped into one Lane per canonical device, and each is given
 * its image or, for read, its output file. Record and trace paths are checked next, and the record
 * is opened. Any fault prints to io.err and returns an exit code, possibly with the plan partly
 * filled; OpenRunRecord fills the fields every record line shares and opens the writer.
 */
#include "batchplan.h"

#include "configtext.h"
#include "filecommands.h"
#include "serialport.h"
#include "tracefile.h"
#include "units.h"
#include "version.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace gsm::cli {

namespace {

// "trace.txt" for port ttyUSB1 becomes "trace-ttyUSB1.txt".
QString perPortPath(const QString &path, const QString &port)
{
    const QFileInfo info(path);
    // The suffix keeps its dot or is empty, so "trace" for ttyUSB1 becomes "trace-ttyUSB1"; only
    // the last suffix counts, so "log.tar.gz" becomes "log.tar-ttyUSB1.gz".
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    const QString base = info.fileName().chopped(int(suffix.size()));
    // Only the port's last path component is used (/dev/ttyUSB1 gives ttyUSB1), and the file stays
    // in the trace file's folder.
    return info.dir().filePath(base + '-' + QFileInfo(port).fileName() + suffix);
}

} // namespace

int MakeBatchPlan(const BatchRequest &request, BatchPlan &plan, Streams &io)
{
    const bool read = request.kind == TransferKind::Read;
    auto usage = [&](const QString &text) {
        io.err << "gsmprog-cli: " << text << '\n';
        return int(kExitUsage);
    };
    // These option checks run before anything is read from disk, and each returns kExitUsage at
    // the first conflict it meets.
    if (read && (!request.settings.isEmpty() || !request.unitsFile.isEmpty()))
        return usage(QStringLiteral("read takes no values: --set and --units are for program "
                                    "and compare"));
    if (!request.unitsFile.isEmpty() && !request.ports.isEmpty())
        return usage(QStringLiteral("--units names the ports in its port column; leave out "
                                    "--port"));
    if (request.unitsFile.isEmpty() && request.ports.isEmpty())
        return usage(QStringLiteral("--port is required, e.g. --port COM2 or --port "
                                    "/dev/ttyUSB0; repeat it for several ports"));

    if (request.operatorGiven && request.recordFile.isEmpty())
        return usage(QStringLiteral("--operator names the operator in the record; give --record "
                                    "as well"));
    // An empty --port string would name no device when lanes are built below, so it is refused
    // here.
    if (request.ports.contains(QString()))
        return usage(QStringLiteral("--port '' names no port; give a port, e.g. --port COM2 or "
                                    "--port /dev/ttyUSB0"));

    QList<Assignment> common;
    QSet<QString> keys;
    for (const QString &text : request.settings) {
        // Each --set is parsed once and becomes part of the common values every unit gets.
        const Result<Assignment> a = ParseSetting(text);
        if (!a)
            return usage(a.error().reason());
        // As in a JSON file: of two values for one key only one could count.
        if (keys.contains(a->key))
            return usage(QStringLiteral("--set: Key \"%1\" is given more than once; give it "
                                        "once, since only one value can count")
                             .arg(Brief(a->key)));
        keys.insert(a->key);
        common << *a;
    }

    QStringList errors;
    QList<UnitRow> rows;
    // A units table gives each row its own port, row number and values; without one, each --port
    // becomes one unit with row 0 and no values of its own.
    if (!request.unitsFile.isEmpty()) {
        Result<QList<UnitRow>> table = ReadUnitsTable(request.unitsFile);
        if (!table) {
            io.err << table.error().reason() << "\nNothing was written.\n";
            // A table that cannot be read ends the batch with kExitFailed rather than a usage
            // error.
            return kExitFailed;
        }
        rows = std::move(table).value();
    } else {
        for (const QString &port : request.ports)
            rows << UnitRow{0, port, {}};
    }

    QHash<QString, int> laneOfDevice;
    for (const UnitRow &row : rows) {
        Unit unit;
        unit.row = row.row;
        unit.port = row.port;
        // Ports are grouped by canonical device, so two names for one device share a lane and
        // their units run one after another on it.
        const QString key = CanonicalDeviceForPort(row.port);
        const auto found = laneOfDevice.constFind(key);
        if (found == laneOfDevice.constEnd()) {
            // A new device gets the next lane index, and the lane keeps the port as it was first
            // written.
            unit.lane = int(plan.lanes.size());
            laneOfDevice.insert(key, unit.lane);
            Lane lane;
            lane.port = row.port;
            lane.device = DeviceForPort(row.port);
            plan.lanes.push_back(std::move(lane));
        } else if (row.row == 0) {
            // Named twice on the command line it would be the same unit twice at once.
            errors << QStringLiteral("--port %1 names the port of --port %2 again")
                          .arg(Printable(row.port),
                               Printable(plan.lanes[std::size_t(*found)].port));
            // The duplicate is collected rather than returned, so every fault is reported
            // together; this unit stays out of the plan.
            continue;
        } else {
            // A table row for a device already seen queues behind that lane's earlier units.
            unit.lane = *found;
        }
        if (!read) {
            // The common --set values come first in the list and the row's own values follow them.
            const QList<Assignment> values = common + row.values;
            unit.image = request.image;
            if (const Result<> applied = ApplyValues(values, unit.image); !applied)
                errors += applied.error().reason().split(QLatin1Char('\n'));
            unit.values = DescribeValues(values);
        }
        // The lane holds the unit by its index in plan.units, the same index the runner uses for
        // outcomes and events.
        plan.lanes[std::size_t(unit.lane)].units << int(plan.units.size());
        plan.units << unit;
    }
    // Each port has a thread of its own; past this many the machine, not the line, would set
    // the pace, and a batch that could not start them all would stop half-way.
    if (plan.lanes.size() > std::size_t(kMaxBatchPorts))
        return usage(QStringLiteral("a batch drives at most %1 ports at once; %2 were named. "
                                    "Nothing was written.")
                         .arg(kMaxBatchPorts)
                         .arg(plan.lanes.size()));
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
    // A read over one port writes straight into the target file; over several ports the target is
    // a folder, and each unit gets its port's name with ".cnt" inside it.
    if (read && plan.lanes.size() == 1) {
        plan.units.first().file = request.target;
        if (const Result<> allowed =
                CheckOutputNamed(request.target, files::OutputKind::Configuration);
            !allowed)
            return refuse(allowed.error().reason());
    } else if (read) {
        if (!QDir().mkpath(request.target))
            return refuse(QStringLiteral("%1: the folder cannot be made").arg(request.target));
        QHash<QString, QString> portOfFile;
        for (Unit &unit : plan.units) {
            // Ports whose names end alike, e.g. /dev/a/ttyUSB0 and /dev/b/ttyUSB0, would both map
            // to ttyUSB0.cnt and are refused just below.
            unit.file = QDir(request.target).filePath(QFileInfo(unit.port).fileName() + ".cnt");
            if (portOfFile.contains(unit.file))
                return refuse(QStringLiteral("%1 and %2 would both be read into %3; name one of "
                                             "them by another path")
                                  .arg(Printable(portOfFile.value(unit.file)), Printable(unit.port),
                                       Printable(unit.file)));
            portOfFile.insert(unit.file, unit.port);
            if (const Result<> allowed =
                    CheckOutputNamed(unit.file, files::OutputKind::Configuration);
                !allowed)
                return refuse(allowed.error().reason());
        }
    }
    if (!request.recordFile.isEmpty()) {
        // The record grows line by line; over the units table or a file of another kind it
        // would spoil what the batch reads or what the user keeps.
        QStringList batchFiles{request.unitsFile};
        // For program and compare every unit adds the same configuration file, since only read
        // gives units files of their own.
        for (const Unit &unit : plan.units)
            batchFiles << (read ? unit.file : request.target);
        // A record that IsDatabaseRecord accepts is not checked as an output file.
        if (!IsDatabaseRecord(request.recordFile))
            if (const Result<> allowed =
                    CheckOutputNamed(request.recordFile, files::OutputKind::Table, batchFiles,
                                     QStringLiteral("--record"));
                !allowed)
                return refuse(allowed.error().reason());
        Result<RunRecord> opened = OpenRunRecord(request, read);
        if (!opened) {
            // A malformed record address is a usage error; any other failure to open the record
            // refuses the batch.
            if (opened.error().kind() == Error::Kind::Usage)
                return usage(opened.error().reason());
            return refuse(opened.error().reason());
        }
        RunRecord run = std::move(opened).value();
        plan.record = std::move(run.writer);
        plan.recordBase = std::move(run.base);
        QStringList devices;
        for (const Lane &lane : plan.lanes)
            devices << lane.device;
        const QStringList serials = AdapterSerialNumbers(devices);
        // The i-th serial returned is stored on the i-th lane, following the order in which the
        // devices were listed.
        for (std::size_t i = 0; i < plan.lanes.size(); ++i)
            plan.lanes[i].adapterSerial = serials.at(int(i));
    }
    if (!request.traceFile.isEmpty()) {
        // Two ports of one name in different folders would write over each other's trace.
        QHash<QString, QString> portOfTrace;
        for (Lane &lane : plan.lanes) {
            // A single lane traces into the given file as it stands; with several lanes, each gets
            // its own name derived from its port.
            lane.tracePath = plan.lanes.size() == 1 ? request.traceFile
                                                    : perPortPath(request.traceFile, lane.port);
            if (portOfTrace.contains(lane.tracePath))
                return refuse(QStringLiteral("%1 and %2 would both trace into %3; name one of "
                                             "them by another path")
                                  .arg(Printable(portOfTrace.value(lane.tracePath)),
                                       Printable(lane.port), Printable(lane.tracePath)));
            portOfTrace.insert(lane.tracePath, lane.port);
            // Each derived trace path is checked as it is made, and the first one refused stops
            // the batch.
            if (const Result<> traceable = CheckTraceFile(lane.tracePath); !traceable)
                return refuse(traceable.error().reason());
        }
    }
    return kExitSuccess;
}

Result<RunRecord> OpenRunRecord(const BatchRequest &request, bool read,
                                const QString &newRecordHint)
{
    RunRecord record;
    // base is a reference into record, so filling it fills the RecordEntry that is returned.
    RecordEntry &base = record.base;
    base.runId = RecordRunId();
    base.station = StationName();
    base.operatorName = request.operatorName;
    base.programVersion = QString::fromLatin1(kProgramVersion);
    // The fingerprints tell later whether a file of that name is still what the units got.
    if (!read) {
        // For program and compare, the configuration file's absolute path and SHA-256 go into
        // every line; a file that cannot be hashed fails the whole open.
        base.file = QFileInfo(request.target).absoluteFilePath();
        Result<QString> sha = FileSha256(request.target);
        if (!sha)
            return sha.error();
        base.fileSha256 = *sha;
    }
    if (!request.unitsFile.isEmpty()) {
        // The units table is fingerprinted the same way, and a hashing failure is returned as it
        // is.
        base.unitsFile = QFileInfo(request.unitsFile).absoluteFilePath();
        Result<QString> sha = FileSha256(request.unitsFile);
        if (!sha)
            return sha.error();
        base.unitsSha256 = *sha;
    }
    RecordOptions options;
    // The writer is given the same run id as the shared entry.
    options.runId = base.runId;
    options.newRecordHint = newRecordHint;
    // Beside the station's other files: where it was started.
    options.fallbackFolder = QDir::currentPath();
    Result<std::unique_ptr<RecordWriter>> opened = OpenRecord(request.recordFile, options);
    if (!opened)
        return opened.error();
    record.writer = std::move(opened).value();
    return record;
}

} // namespace gsm::cli
