// The controller commands of gsmprog-cli: program, read and compare. They run the same
// transfer as the window's worker, on the main thread, and print what the progress window
// would show.

#include "command.h"
#include "filecommands.h"
#include "parameters.h"
#include "serialport.h"
#include "tracinglink.h"
#include "transfer.h"
#include "translate.h"

#include <QFile>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace gsm::cli {

namespace {

constexpr int kBarWidth = 40;

// Step texts and the outcome on standard output; the bar on standard error, and only when a
// person is watching it.
class ConsoleSink : public TransferSink
{
public:
    ConsoleSink(Streams &io, bool bar) : m_io(io), m_bar(bar) {}
    ~ConsoleSink() override { eraseBar(); }

    void setStatus(const QString &text, StatusColour) override
    {
        eraseBar();
        m_io.out << text << Qt::endl;
    }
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
    void setFirmwareText(const QString &text) override
    {
        if (text.trimmed().isEmpty())
            return;
        eraseBar();
        m_io.out << "Firmware " << text << Qt::endl;
    }

private:
    void drawBar()
    {
        if (!m_bar || m_maximum <= 0)
            return;
        const int filled = kBarWidth * qBound(0, m_position, m_maximum) / m_maximum;
        m_io.err << "\r[" << QString(filled, '#') << QString(kBarWidth - filled, '-') << "] "
                 << m_position << '/' << m_maximum << Qt::flush;
        m_drawn = true;
    }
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

const QCommandLineOption kPortOption(QStringList{"p", "port"},
                                     "The serial port: COM1 to COM8 (see gsmprog-cli ports), a "
                                     "device such as /dev/ttyUSB0, or ttyUSB0.",
                                     "P");
const QCommandLineOption kTraceOption("trace",
                                      "Records every byte sent and received, with times, in "
                                      "FILE.",
                                      "FILE");

void addLinkOptions(QCommandLineParser &parser)
{
    parser.addOption(kPortOption);
    parser.addOption(kTraceOption);
}

// The configuration exactly as the window takes it after opening the file: decoded into the
// editor, then encoded again.
bool loadAsEditor(const QString &file, ImageBuffer &image, Streams &io)
{
    if (!ReadConfigReporting(file, image, io))
        return false;
    const EditorState state = ImageToEditor(image);
    EditorToImage(state, image);
    return true;
}

// Opens the port, runs the transfer and reports. False when the port could not be opened
// (the reason is already printed).
bool runOnPort(const QCommandLineParser &parser, TransferKind kind, ImageBuffer &main,
               TransferOutcome &outcome, Streams &io)
{
    SerialPort port(parser.value(kPortOption));
    std::unique_ptr<QFile> traceFile;
    if (parser.isSet(kTraceOption)) {
        traceFile = std::make_unique<QFile>(parser.value(kTraceOption));
        if (!traceFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            io.err << traceFile->fileName() << ": " << kCannotSaveMessage << '\n';
            return false;
        }
    }
    if (!port.open()) {
        io.err << port.errorString() << '\n';
        if (traceFile)
            traceFile->write(port.errorString().toLocal8Bit() + '\n');
        return false;
    }
    if (!port.warning().isEmpty())
        io.err << "warning: " << port.warning() << '\n';

    std::unique_ptr<TracingLink> tracing;
    SerialLink *link = &port;
    if (traceFile) {
        tracing = std::make_unique<TracingLink>(port, *traceFile);
        link = tracing.get();
    }
    ConsoleSink sink(io, ::isatty(STDERR_FILENO) == 1);
    outcome = RunTransfer(kind, link, main, sink);
    if (port.failed())
        io.err << port.errorString() << '\n';
    return true;
}

// Runs a transfer of the configuration in FILE, taken as the editor takes it. Returns the
// exit code; `outcome` tells what the transfer ended with.
int transferFile(const QCommandLineParser &parser, TransferKind kind, ImageBuffer &main,
                 TransferOutcome &outcome, Streams &io)
{
    if (!parser.isSet(kPortOption)) {
        io.err << "gsmprog-cli: --port is required, e.g. --port COM2 or --port /dev/ttyUSB0\n";
        return kExitUsage;
    }
    if (kind != TransferKind::Read && !loadAsEditor(parser.positionalArguments().at(0), main, io))
        return kExitFailed;
    if (!runOnPort(parser, kind, main, outcome, io))
        return kExitFailed;
    return outcome.success ? kExitSuccess : kExitFailed;
}

int programCommand(const QCommandLineParser &parser, Streams &io)
{
    ImageBuffer main;
    TransferOutcome outcome;
    return transferFile(parser, TransferKind::Program, main, outcome, io);
}

int readCommand(const QCommandLineParser &parser, Streams &io)
{
    ImageBuffer main;
    TransferOutcome outcome;
    const int code = transferFile(parser, TransferKind::Read, main, outcome, io);
    if (code != kExitSuccess)
        return code;
    // The controller's bytes as they came, without the editor's normalisation.
    const QString file = parser.positionalArguments().at(0);
    return WriteConfigReporting(file, main, io) ? kExitSuccess : kExitFailed;
}

int compareCommand(const QCommandLineParser &parser, Streams &io)
{
    ImageBuffer main;
    TransferOutcome outcome;
    const int code = transferFile(parser, TransferKind::Compare, main, outcome, io);
    if (code != kExitFailed || !outcome.imageReceived)
        return code;
    const auto differences = DiffImages(main, outcome.controllerImage);
    io.out << "< " << parser.positionalArguments().at(0) << "\n> the controller on "
           << parser.value(kPortOption) << '\n'
           << FormatDifferences(differences);
    if (differences.empty()) {
        // Only bits that no control shows differ; name the bytes for support.
        io.out << "Bytes that differ in bits the editor does not show:";
        for (std::size_t i = 0; i < kImageSize; ++i)
            if (main[i] != outcome.controllerImage[i])
                io.out << ' ' << i;
        io.out << '\n';
    }
    return kExitFailed;
}

} // namespace

QList<Command> LinkCommands()
{
    return {
        {"program",
         "Writes FILE into the controller on --port and reads it back to check.",
         {{"FILE", "The configuration file (.cnt)."}},
         addLinkOptions,
         programCommand},
        {"read",
         "Reads the controller's configuration on --port into OUT, byte for byte.",
         {{"OUT", "The configuration file to write (.cnt)."}},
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
