// The controller commands of gsmprog-cli: program, read and compare. They run the same
// transfer as the window's worker, on the main thread, and print what the progress window
// would show. Several ports, values for each unit or a record go to the batch (batch.h).

#include "batch.h"
#include "command.h"
#include "configtext.h"
#include "filecommands.h"
#include "parameters.h"
#include "record.h"
#include "serialport.h"
#include "tracefile.h"
#include "tracinglink.h"
#include "transfer.h"
#include "translate.h"
#include "watch.h"

#include <QFile>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace gsm::cli {

namespace {

// Cells in the progress bar; the filled count is this width scaled by position over maximum.
constexpr int kBarWidth = 40;

// Step texts and the outcome on standard output; the bar on standard error, and only when a
// person is watching it.
class ConsoleSink : public TransferSink
{
public:
    // `bar` decides whether the bar is drawn at all; runOnPort passes whether standard error is a
    // terminal.
    ConsoleSink(Streams &io, bool bar) : m_io(io), m_bar(bar) {}
    // Erasing on destruction clears a bar still on the terminal line when the transfer ends.
    ~ConsoleSink() override { eraseBar(); }

    // The bar is erased first so the status line does not start in the middle of the bar's line.
    // The colour is ignored on the console.
    void setStatus(const QString &text, StatusColour) override
    {
        eraseBar();
        m_io.out << Printable(text) << Qt::endl;
    }
    // A new maximum redraws at once, so the bar appears even before any position arrives.
    void setProgressMaximum(int maximum) override
    {
        m_maximum = maximum;
        drawBar();
    }
    void setProgressPosition(int position) override
    {
        m_position = position;
        drawBar();
    }
    // Blank firmware texts are dropped so that no empty "Firmware" line is printed.
    void setFirmwareText(const QString &text) override
    {
        if (text.trimmed().isEmpty())
            return;
        eraseBar();
        m_io.out << "Firmware " << Printable(text) << Qt::endl;
    }

private:
    // Redraws in place after a carriage return. For example, position 30 of 120 fills 40*30/120 =
    // 10 cells, followed by 30 dashes and "30/120". The position is clamped only for the fill, and
    // the count prints the raw value. A maximum of zero or less draws nothing, which also avoids a
    // division by zero.
    void drawBar()
    {
        if (!m_bar || m_maximum <= 0)
            return;
        const int filled = kBarWidth * qBound(0, m_position, m_maximum) / m_maximum;
        m_io.err << "\r[" << QString(filled, '#') << QString(kBarWidth - filled, '-') << "] "
                 << m_position << '/' << m_maximum << Qt::flush;
        m_drawn = true;
    }
    // Returns to column 0 and clears to the end of the line with the ANSI erase sequence. m_drawn
    // keeps this silent when no bar is on the line, as with a sink that has no bar.
    void eraseBar()
    {
        if (!m_drawn)
            return;
        m_io.err << "\r\x1b[K" << Qt::flush;
        m_drawn = false;
    }

    Streams &m_io;
    bool m_bar = false;
    bool m_drawn = false;
    int m_maximum = 0;
    int m_position = 0;
};

// QCommandLineParser::value returns the last occurrence. Several occurrences send the command to
// the batch through isBatch, so a single-port run reads just one.
const QCommandLineOption kPortOption(QStringList{"p", "port"},
                                     "The serial port: COM1 to COM8 (see gsmprog-cli ports), a "
                                     "device such as /dev/ttyUSB0, or ttyUSB0. Repeat it to run "
                                     "on several ports at once.",
                                     "P");
const QCommandLineOption kTraceOption("trace",
                                      "Records every byte sent and received, with times, in "
                                      "FILE (with several ports, FILE-PORT each).",
                                      "FILE");
const QCommandLineOption kSetOption("set",
                                    "Program and compare: sets a parameter over the file's "
                                    "value, KEY as export prints it, e.g. "
                                    "--set Phone1=+491701234567. Repeatable.",
                                    "KEY=VALUE");
const QCommandLineOption kUnitsOption(
    "units",
    "Program and compare: one unit per row of the comma-separated FILE, its \"port\" column "
    "naming the port and any other column a KEY with the unit's value. Units on one port run "
    "one after another, each confirmed with Enter.",
    "FILE");
const QCommandLineOption kRecordOption(
    "record",
    "Appends one line per unit to the comma-separated FILE: run, station, operator, times, "
    "port, adapter serial number, firmware, operation, result, step, image checksum, the "
    "files' SHA-256. postgresql://USER@HOST[:PORT]/DB stores one row per unit in that database "
    "instead (password from PGPASSWORD or ~/.pgpass).",
    "FILE");

const QCommandLineOption kOperatorOption("operator",
                                         "The operator the record names (default: the login "
                                         "name).",
                                         "NAME");

const QCommandLineOption kRecordPasswordOption("record-password",
                                               "The record's values show the password a unit "
                                               "was given; without this, ********.");

const QCommandLineOption kWatchOption(
    "watch",
    "Program only: each --port waits for a unit, programs it, waits until it is removed and "
    "takes the next, until Ctrl-C. Units take the rows of --units in order (a row naming a "
    "port only on that port); one line per unit, a summary at the end.");

// All three link commands register the same options; read and compare accept --watch only so that
// refuseWatch can reject it by name.
void addLinkOptions(QCommandLineParser &parser)
{
    parser.addOption(kWatchOption);
    parser.addOption(kPortOption);
    parser.addOption(kTraceOption);
    parser.addOption(kSetOption);
    parser.addOption(kUnitsOption);
    parser.addOption(kRecordOption);
    parser.addOption(kRecordPasswordOption);
    parser.addOption(kOperatorOption);
}

// Several ports, values of its own for a unit, or a record: the batch runs it.
bool isBatch(const QCommandLineParser &parser)
{
    // --watch is not among these; programCommand tests it separately. --operator alone also
    // counts, since it fills the batch request's operatorName.
    return parser.values(kPortOption).size() > 1 || parser.isSet(kSetOption) ||
           parser.isSet(kUnitsOption) || parser.isSet(kRecordOption) ||
           parser.isSet(kOperatorOption);
}

// The configuration exactly as the window takes it after opening the file: decoded into the
// editor, then encoded again.
Result<> loadAsEditor(const QString &file, ImageBuffer &image)
{
    // The decode and re-encode make the bytes sent the ones the window would send for the same
    // file. A read error returns with the file prefix from ReadConfigNamed.
    if (Result<> read = ReadConfigNamed(file, image); !read)
        return read;
    const EditorState state = ImageToEditor(image);
    EditorToImage(state, image);
    return {};
}

// Opens the port, runs the transfer and reports. The error says why the port or the trace
// could not be opened.
Result<> runOnPort(const QCommandLineParser &parser, TransferKind kind, const ImageBuffer &main,
                   TransferOutcome &outcome, Streams &io)
{
    // Only one port is used here; transferFile has already refused a missing or empty --port.
    SerialPort port(parser.value(kPortOption));
    const bool traced = parser.isSet(kTraceOption);
    const QString traceName = parser.value(kTraceOption);
    // The trace name is checked before the port opens but the file is opened only after, so a bad
    // trace name fails without touching the port.
    if (traced)
        if (Result<> traceable = CheckTraceFile(traceName); !traceable)
            return traceable;
    if (const Result<> opened = port.open(); !opened)
        return Error(Printable(opened.error().reason()));
    // A port warning is printed, but the transfer still runs.
    if (!port.warning().isEmpty())
        io.err << "warning: " << Printable(port.warning()) << '\n';
    std::unique_ptr<QFile> traceFile;
    if (traced) {
        Result<std::unique_ptr<QFile>> opened = OpenTrace(traceName);
        if (!opened)
            return opened.error();
        traceFile = std::move(opened).value();
    }

    // The transfer talks through a TracingLink around the port and trace file when tracing.
    // Declared after traceFile, it is destroyed before the file it writes to.
    std::unique_ptr<TracingLink> tracing;
    SerialLink *link = &port;
    if (traceFile) {
        tracing = std::make_unique<TracingLink>(port, *traceFile);
        link = tracing.get();
    }
    // The terminal test is on standard error because the bar goes there; when stderr is
    // redirected, only the step lines appear.
    ConsoleSink sink(io, ::isatty(STDERR_FILENO) == 1);
    outcome = RunTransfer(kind, link, main, sink);
    // A port error is printed but not returned; the transfer's result is already in `outcome`, and
    // an opened port counts as a run.
    if (port.failed())
        io.err << Printable(port.errorString()) << '\n';
    return {};
}

// Copies every option into a BatchRequest. For read the image stays empty because the controllers
// supply it. operatorName falls back to LoginName(), while operatorGiven records whether it was
// set explicitly. --watch goes to RunWatch, everything else to RunBatch.
Result<int> batchCommand(const QCommandLineParser &parser, TransferKind kind, Streams &io)
{
    BatchRequest request;
    request.kind = kind;
    request.target = parser.positionalArguments().at(0);
    if (kind != TransferKind::Read)
        if (Result<> loaded = loadAsEditor(request.target, request.image); !loaded)
            return loaded.error();
    request.ports = parser.values(kPortOption);
    request.settings = parser.values(kSetOption);
    request.unitsFile = parser.value(kUnitsOption);
    request.recordFile = parser.value(kRecordOption);
    request.recordPassword = parser.isSet(kRecordPasswordOption);
    request.operatorName =
        parser.isSet(kOperatorOption) ? parser.value(kOperatorOption) : LoginName();
    request.operatorGiven = parser.isSet(kOperatorOption);
    request.traceFile = parser.value(kTraceOption);
    request.watch = parser.isSet(kWatchOption);
    if (request.watch)
        return RunWatch(request, io);
    return RunBatch(request, ProcessConsole(), io);
}

// Runs a transfer of the configuration in FILE, taken as the editor takes it. Gives the exit
// code, or the error that kept the transfer from starting; `outcome` tells what the transfer
// ended with.
Result<int> transferFile(const QCommandLineParser &parser, TransferKind kind, ImageBuffer &main,
                         TransferOutcome &outcome, Streams &io)
{
    // An empty value covers both an empty --port and none at all; isSet chooses the message, and
    // both are usage errors.
    if (parser.value(kPortOption).isEmpty())
        return Error(QStringLiteral("gsmprog-cli: --port %1, e.g. --port COM2 or --port "
                                    "/dev/ttyUSB0")
                         .arg(QLatin1String(parser.isSet(kPortOption) ? "needs a port name"
                                                                      : "is required")),
                     Error::Kind::Usage);
    const QString file = parser.positionalArguments().at(0);
    // For program and compare FILE is the source. For read it is the output, so only whether it
    // may be written is checked, and `main` stays empty.
    if (kind != TransferKind::Read) {
        if (Result<> loaded = loadAsEditor(file, main); !loaded)
            return loaded.error();
    } else if (Result<> allowed = CheckOutputNamed(file, files::OutputKind::Configuration);
               !allowed) {
        // Refused before the port opens: a transfer whose result could not be kept is wasted.
        return allowed.error();
    }
    if (Result<> ran = runOnPort(parser, kind, main, outcome, io); !ran)
        return ran.error();
    // A transfer that ran but failed gives kExitFailed rather than an Error; the sink has already
    // printed its details.
    return outcome.success ? kExitSuccess : kExitFailed;
}

// --watch is a station's: it programs every unit that comes, and reading or comparing an
// endless stream of units has no use.
Result<> refuseWatch(const QCommandLineParser &parser, const char *command)
{
    // Without --watch this is always success, so the caller goes on.
    if (!parser.isSet(kWatchOption))
        return {};
    return Error(
        QStringLiteral("gsmprog-cli: --watch is for program, not %1").arg(QLatin1String(command)),
        Error::Kind::Usage);
}

Result<int> programCommand(const QCommandLineParser &parser, Streams &io)
{
    // isBatch leaves out --watch, yet a watch always runs through batchCommand, hence the second
    // test.
    if (isBatch(parser) || parser.isSet(kWatchOption))
        return batchCommand(parser, TransferKind::Program, io);
    ImageBuffer main;
    TransferOutcome outcome;
    return transferFile(parser, TransferKind::Program, main, outcome, io);
}

Result<int> readCommand(const QCommandLineParser &parser, Streams &io)
{
    if (Result<> allowed = refuseWatch(parser, "read"); !allowed)
        return allowed.error();
    if (isBatch(parser))
        return batchCommand(parser, TransferKind::Read, io);
    ImageBuffer main;
    TransferOutcome outcome;
    const Result<int> code = transferFile(parser, TransferKind::Read, main, outcome, io);
    // OUT is written only after a fully successful transfer; an error or failed transfer returns
    // its code and leaves the file as it was.
    if (!code || *code != kExitSuccess)
        return code;
    // The controller's bytes as they came, without the editor's normalisation.
    const QString file = parser.positionalArguments().at(0);
    // Copied because WriteConfigNamed takes a non-const image.
    ImageBuffer image = outcome.controllerImage;
    if (Result<> written = WriteConfigNamed(file, image); !written)
        return written.error();
    return kExitSuccess;
}

Result<int> compareCommand(const QCommandLineParser &parser, Streams &io)
{
    if (Result<> allowed = refuseWatch(parser, "compare"); !allowed)
        return allowed.error();
    if (isBatch(parser))
        return batchCommand(parser, TransferKind::Compare, io);
    ImageBuffer main;
    TransferOutcome outcome;
    const Result<int> code = transferFile(parser, TransferKind::Compare, main, outcome, io);
    // The listing is printed only when the controller differed and its image arrived. Errors,
    // equal results and transfers that failed before receiving the image return their code alone.
    if (!code || *code != kExitFailed || !outcome.imageReceived())
        return code;
    io.out << ComparisonListing(parser.positionalArguments().at(0), parser.value(kPortOption), main,
                                outcome.controllerImage);
    return kExitFailed;
}

} // namespace

// The three commands share addLinkOptions; each handler chooses between the single-port and batch
// paths from the options.
QList<Command> LinkCommands()
{
    return {
        {"program",
         "Writes FILE into the controller on --port and reads it back to check; with several "
         "--port, --set or --units, into many units at once.",
         {{"FILE", "The configuration file (.cnt)."}},
         addLinkOptions,
         programCommand},
        {"read",
         "Reads the controller's configuration on --port into OUT, byte for byte; with several "
         "--port, each into OUT/PORT.cnt.",
         {{"OUT", "The configuration file to write (.cnt), or the folder with several ports."}},
         addLinkOptions,
         readCommand},
        {"compare",
         "Compares FILE with the controller on --port; lists the parameters that differ.",
         {{"FILE", "The configuration file (.cnt)."}},
         addLinkOptions,
         compareCommand},
    };
}

} // namespace gsm::cli
