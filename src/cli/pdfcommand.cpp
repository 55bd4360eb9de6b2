/*
 * Provides the pdf command, which renders a configuration file's sheet as a PDF, and creates the
 * application object that every command runs in. CreateApplication looks at argv[1] before any
 * parser exists, so only pdf gets a GUI application, on the offscreen platform; all other commands
 * get a QCoreApplication. pdfFromLine turns --page-size into a QPageSize and hands both positional
 * files to PdfCommand. PdfCommand reads FILE, checks OUT and writes through WriteSheetPdf.
 */
#include "pdfcommand.h"

#include "configsheet.h"
#include "filecommands.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPageSize>

#include <algorithm>
#include <cstring>

namespace gsm::cli {

namespace {

// Shared by CreateApplication's early argv check and the command table, so the two always use the
// same name.
constexpr char kPdfCommand[] = "pdf";

const QCommandLineOption kIncludePassword("include-password",
                                          "Prints the password; without this option the sheet "
                                          "shows ******** in its place.");
const QCommandLineOption kPageSize("page-size", "The paper: A4 (the default) or Letter.", "SIZE");

struct PaperName
{
    const char *name;
    QPageSize::PageSizeId id;
};
// Matched case-insensitively, so "a4" and "LETTER" are accepted; any other name is a usage error.
const PaperName kPapers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};

Result<int> pdfFromLine(const QCommandLineParser &parser, Streams &io)
{
    QPageSize size(QPageSize::A4);
    if (parser.isSet(kPageSize)) {
        const QString wanted = parser.value(kPageSize);
        const auto paper =
            std::find_if(std::begin(kPapers), std::end(kPapers), [&wanted](const PaperName &p) {
                return wanted.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0;
            });
        if (paper == std::end(kPapers))
            return Error(QStringLiteral("gsmprog-cli pdf: unknown page size \"%1\"; use A4 or "
                                        "Letter.")
                             .arg(wanted),
                         Error::Kind::Usage);
        size = QPageSize(paper->id);
    }
    const QStringList files = parser.positionalArguments();
    // Relies on the parser supplying both positional arguments the command declares.
    return PdfCommand(files.at(0), files.at(1), parser.isSet(kIncludePassword), size, io);
}

} // namespace

// argc is taken by reference because Qt's application constructors keep a reference to it, so it
// must outlive the returned object.
std::unique_ptr<QCoreApplication> CreateApplication(int &argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kPdfCommand) == 0) {
        // Fonts without a display: the sheet is the same on a server as at a desk.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's general warnings about the desktop session (no runtime folder on a
        // server, say) mean nothing for a PDF; the command's own messages go to stderr.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

Result<int> PdfCommand(const QString &file, const QString &out, bool includePassword,
                       const QPageSize &pageSize, Streams &)
{
    ImageBuffer image;
    if (Result<> read = ReadConfigNamed(file, image); !read)
        return read.error();
    // OUT is checked only after FILE has been read, with FILE passed as an input, so nothing is
    // written when either step fails.
    if (Result<> allowed = CheckOutputNamed(out, files::OutputKind::Pdf, {file}); !allowed)
        return allowed.error();
    // The header takes the path as given rather than Brief(file), and the time of writing.
    const SheetHeader header{file, QDateTime::currentDateTime(),
                             includePassword ? PasswordOnSheet::Shown : PasswordOnSheet::Hidden};
    // Unlike WriteConfigNamed, the message names the full OUT path rather than its brief form.
    if (const Result<> written = WriteSheetPdf(out, image, header, SheetPageLayout(pageSize));
        !written)
        return Error(QStringLiteral("%1: %2 (%3)")
                         .arg(out, QLatin1String(kCannotSaveMessage), written.error().reason()));
    return kExitSuccess;
}

QList<Command> SheetCommands()
{
    return {
        {kPdfCommand,
         "Writes the configuration sheet of FILE (every section, parameter and value) as PDF.",
         {{"FILE", "The configuration file (.cnt)."}, {"OUT", "The PDF file to write."}},
         [](QCommandLineParser &parser) {
             parser.addOption(kIncludePassword);
             parser.addOption(kPageSize);
         },
         pdfFromLine},
    };
}

} // namespace gsm::cli
