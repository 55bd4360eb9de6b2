/*
 * Implements the file-only commands of gsmprog-cli (new, show, export, import and diff) and the
 * wrappers that put a file's short name before read, write and output-check errors. Each command
 * reads or builds an ImageBuffer, turns it into text, JSON or a file, and returns an exit code or
 * the Error that stopped it. FileCommands() binds each command name to its positional arguments
 * and a lambda that takes them from the parser in declared order. Commands that write a file call
 * CheckOutputNamed before WriteConfigNamed, so a refused output is reported before any byte of it
 * is written.
 */
#include "filecommands.h"

#include "configfile.h"
#include "configjson.h"
#include "configtext.h"
#include "layout.h"
#include "members.h"
#include "translate.h"

#include <QFile>

namespace gsm::cli {

// Also used by PdfCommand when the PDF cannot be written, so both commands report a failed save
// with the same words.
const char kCannotSaveMessage[] = "It is impossible to save a file.";

// Keeps ReadConfigFile's error but prefixes it with Brief(file) and ": "; a successful result is
// returned unchanged.
Result<> ReadConfigNamed(const QString &file, ImageBuffer &image)
{
    const Result<> read = ReadConfigFile(file, image);
    if (!read)
        return read.error().prefixed(Brief(file) + QStringLiteral(": "));
    return read;
}

// Unlike the read wrapper, the error is rebuilt rather than prefixed: "NAME: It is impossible to
// save a file. (REASON)", with the underlying reason kept in parentheses.
Result<> WriteConfigNamed(const QString &file, ImageBuffer &image)
{
    const Result<> written = WriteConfigFile(file, image);
    if (!written)
        return Error(
            QStringLiteral("%1: %2 (%3)")
                .arg(Brief(file), QLatin1String(kCannotSaveMessage), written.error().reason()));
    return written;
}

// Same prefixing as ReadConfigNamed; `inputs` passes on the files the command reads, such as the
// JSON for import and FILE for pdf.
Result<> CheckOutputNamed(const QString &file, files::OutputKind kind, const QStringList &inputs,
                          const QString &purpose)
{
    const Result<> allowed = files::CheckOutputFile(file, kind, inputs, purpose);
    if (!allowed)
        return allowed.error().prefixed(Brief(file) + QStringLiteral(": "));
    return allowed;
}

namespace {

// Indexes without a bounds check, so each handler relies on the parser having supplied as many
// positional arguments as its command declares.
QString positional(const QCommandLineParser &parser, int i)
{
    return parser.positionalArguments().at(i);
}

} // namespace

// Level 0 sections are skipped because the first line already names the controller. Level 2
// sections get a two-space indent after their blank line, and every row is indented by four.
QString FormatSheet(const ImageBuffer &image, const QString &title)
{
    QString s;
    QTextStream out(&s);
    out << SectionInfoOf(Section::Controller).name << ": " << title << '\n';
    for (const SheetSection &section : SheetSections(image)) {
        if (section.level == 0)
            continue; // the title line names it
        // Inputs and relays sit one level deeper, under the heading that comes before them.
        out << (section.level == 2 ? "\n  " : "\n") << section.name << '\n';
        for (const SheetRow &row : section.rows)
            out << "    " << row.caption << ": " << row.value << '\n';
    }
    out << "\nSpare bytes (kept as they are; the editor does not show them)\n";
    // Spare bytes print as upper-case two-digit hex, sixteen per line, each line led by its
    // decimal offset. For example, with 20 spare bytes there are two lines, at kSpareFirst and
    // kSpareFirst + 16, and the second holds four bytes.
    for (int row = 0; row < layout::kSpareCount; row += 16) {
        out << "    " << layout::kSpareFirst + row << ':';
        for (int i = row; i < qMin(row + 16, layout::kSpareCount); ++i)
            out << ' '
                << QString::number(image[std::size_t(layout::kSpareFirst + i)], 16)
                       .toUpper()
                       .rightJustified(2, '0');
        out << '\n';
    }
    return s;
}

// Each difference takes three lines. An empty list gives an empty string, and DiffCommand then
// prints its "equal" line instead.
QString FormatDifferences(const QList<DifferenceRow> &differences)
{
    QString s;
    for (const DifferenceRow &d : differences)
        s += d.section + " / " + d.caption + "\n  < " + d.first + "\n  > " + d.second + '\n';
    return s;
}

// The output check comes after the image is built but before anything is written. Success prints
// nothing, so the streams go unused.
Result<int> NewCommand(const QString &file, Streams &)
{
    ImageBuffer image;
    BuildStandardConfiguration(image);
    if (Result<> allowed = CheckOutputNamed(file, files::OutputKind::Configuration); !allowed)
        return allowed.error();
    if (Result<> written = WriteConfigNamed(file, image); !written)
        return written.error();
    return kExitSuccess;
}

Result<int> ShowCommand(const QString &file, Streams &io)
{
    ImageBuffer image;
    if (Result<> read = ReadConfigNamed(file, image); !read)
        return read.error();
    io.out << FormatSheet(image, Brief(file));
    return kExitSuccess;
}

Result<int> ExportCommand(const QString &file, Streams &io)
{
    ImageBuffer image;
    if (Result<> read = ReadConfigNamed(file, image); !read)
        return read.error();
    // ExportJson's bytes are decoded as UTF-8 before they reach the text stream.
    io.out << QString::fromUtf8(ExportJson(image));
    return kExitSuccess;
}

Result<int> ImportCommand(const QString &json, const QString &file, Streams &io)
{
    QFile in(json);
    // One byte past the bound tells a file that is too large, however large it is.
    const QByteArray bytes =
        in.open(QIODevice::ReadOnly) ? in.read(kMaxJsonBytes + 1) : QByteArray();
    // Requires both a successful open and no read error, so a failing file gives the open message
    // rather than importing an empty or partial byte array.
    if (!in.isOpen() || in.error() != QFileDevice::NoError)
        return Error(Brief(json) + QStringLiteral(": ") + QLatin1String(kCannotOpenMessage));
    // The output is checked only once the JSON has opened, but before its content is judged; the
    // JSON is passed as an input.
    if (Result<> allowed = CheckOutputNamed(file, files::OutputKind::Configuration, {json});
        !allowed)
        return allowed.error();
    ImageBuffer image;
    QStringList errors;
    // Because at most kMaxJsonBytes + 1 bytes were read, the size exceeds the bound exactly when
    // the file is longer than it. In that case ImportJson is never called.
    if (bytes.size() > kMaxJsonBytes)
        errors << QStringLiteral("larger than 1 MB, far more than a configuration takes (about "
                                 "5 KB); is it the right file?");
    if (errors.isEmpty())
        if (const Result<> imported = ImportJson(bytes, image); !imported)
            errors = imported.error().reason().split(QLatin1Char('\n'));
    if (!errors.isEmpty()) {
        for (const auto &e : errors)
            io.err << Brief(json) << ": " << e << '\n';
        // The causes are already printed, so the returned error names only the output, which is
        // left untouched.
        return Error(Brief(file) + QStringLiteral(": not written"));
    }
    if (Result<> written = WriteConfigNamed(file, image); !written)
        return written.error();
    return kExitSuccess;
}

Result<int> DiffCommand(const QString &first, const QString &second, Streams &io)
{
    ImageBuffer a;
    ImageBuffer b;
    // The second file is read only if the first one was, so the first failure's reason is the one
    // reported.
    Result<> read = ReadConfigNamed(first, a);
    if (read)
        read = ReadConfigNamed(second, b);
    // Exit code 1 says the files differ, so a file not read is told apart as 2.
    if (!read)
        return Error(read.error().reason(), Error::Kind::Usage);
    const auto differences = DifferenceRows(a, b);
    // Both file names are printed even when there is no difference.
    io.out << "< " << Brief(first) << "\n> " << Brief(second) << '\n'
           << FormatDifferences(differences);
    if (differences.empty()) {
        io.out << "The configurations are equal.\n";
        return kExitSuccess;
    }
    io.out << DifferenceCount(differences.size()) << '\n';
    // Here kExitFailed means the configurations differ (exit 1), not that the command failed.
    return kExitFailed;
}

// Each entry gives the name, help text, positional arguments, an empty option setup and a handler.
// Only diff adds kExitUsage as a final field, in line with its help text's "2 error".
QList<Command> FileCommands()
{
    const Argument file{"FILE", "The configuration file (.cnt)."};
    return {
        {"new",
         "Writes the standard configuration to FILE.",
         {file},
         {},
         [](const QCommandLineParser &p, Streams &io) { return NewCommand(positional(p, 0), io); }},
        {"show",
         "Prints FILE as the editor shows it, section by section.",
         {file},
         {},
         [](const QCommandLineParser &p, Streams &io) {
             return ShowCommand(positional(p, 0), io);
         }},
        {"export",
         "Prints FILE as JSON, one key per parameter.",
         {file},
         {},
         [](const QCommandLineParser &p, Streams &io) {
             return ExportCommand(positional(p, 0), io);
         }},
        {"import",
         "Writes OUT from JSON; missing keys keep the standard configuration's values.",
         {{"JSON", "The JSON file, as export prints it or a part of it."},
          {"OUT", "The configuration file to write."}},
         {},
         [](const QCommandLineParser &p, Streams &io) {
             return ImportCommand(positional(p, 0), positional(p, 1), io);
         }},
        {"diff",
         "Lists the parameters in which A and B differ (exit 0 equal, 1 different, 2 error).",
         {{"A", "The first configuration file."}, {"B", "The second configuration file."}},
         {},
         [](const QCommandLineParser &p, Streams &io) {
             return DiffCommand(positional(p, 0), positional(p, 1), io);
         },
         kExitUsage},
    };
}

} // namespace gsm::cli
