#include "outputfile.h"

#include <QFileInfo>

#include "configfileformat.h"
#include "readsource.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

#include <sys/stat.h>

namespace gsm::files {

namespace {

// Enough for every header, and for a few lines of a table.
constexpr qint64 kSniffBytes = 512;

bool fileStatus(const QString &path, struct stat &st)
{
    const QByteArray name = QFile::encodeName(path);
    return !name.isEmpty() && ::stat(name.constData(), &st) == 0;
}

// UTF-8 without control characters other than those of lines and tabs. The last character may
// be cut by the sniffing's limit.
bool isText(QByteArray bytes, bool cut)
{
    for (int drop = 0; drop <= (cut ? 3 : 0) && drop < bytes.size(); ++drop) {
        const QByteArray part = bytes.left(bytes.size() - drop);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(part);
        if (decoder.hasError())
            continue;
        return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            return (c.unicode() < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') ||
                   c.unicode() == 0x7F;
        });
    }
    return false;
}

FileKind kindOfBytes(const QByteArray &bytes, bool cut)
{
    if (bytes.startsWith(QByteArray::fromRawData(kConfigFileHeader, kConfigFileHeaderSize)))
        return FileKind::Configuration;
    if (bytes.startsWith("%PDF-"))
        return FileKind::Pdf;
    if (!isText(bytes, cut))
        return FileKind::Other;
    QByteArray start = bytes;
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed();
    if (start.startsWith('{') || start.startsWith('['))
        return FileKind::Json;
    return FileKind::Text;
}

// What each output replaces, and its name in a message; in the order of OutputKind.
struct OutputInfo
{
    FileKind replaces; // besides a missing or empty file
    const char *purpose;
};
constexpr OutputInfo kOutputs[] = {
    {FileKind::Configuration, "the configuration"},
    {FileKind::Pdf, "the PDF"},
    // Any text: JSON, though text, is something else a user keeps.
    {FileKind::Text, "the table"},
};

QString describe(FileKind kind)
{
    switch (kind) {
    case FileKind::Configuration:
        return QStringLiteral("a configuration");
    case FileKind::Pdf:
        return QStringLiteral("a PDF");
    case FileKind::Json:
        return QStringLiteral("JSON");
    case FileKind::Text:
        return QStringLiteral("text");
    default:
        break;
    }
    return QStringLiteral("data of another kind");
}

} // namespace

FileKind SniffFileKind(const QString &path)
{
    struct stat st
    {
    };
    if (!fileStatus(path, st))
        return FileKind::Missing;
    if (S_ISDIR(st.st_mode))
        return FileKind::Folder;
    if (!S_ISREG(st.st_mode))
        return FileKind::Device;
    if (st.st_size == 0)
        return FileKind::Empty;
    const Result<QByteArray> bytes = ReadRegularFile(path, kSniffBytes);
    if (!bytes)
        return FileKind::Other;
    if (bytes->isEmpty())
        return FileKind::Empty;
    return kindOfBytes(*bytes, bytes->size() == kSniffBytes);
}

bool IsSameFile(const QString &first, const QString &second)
{
    struct stat a
    {
    };
    struct stat b
    {
    };
    if (first.isEmpty() || second.isEmpty())
        return false;
    // By the inode once both exist; before, a file still to be made is the same by its path.
    if (fileStatus(first, a) && fileStatus(second, b))
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return QFileInfo(first).absoluteFilePath() == QFileInfo(second).absoluteFilePath();
}

Result<> CheckOutputFile(const QString &path, OutputKind kind, const QStringList &inputs,
                         const QString &purpose)
{
    const OutputInfo &output = kOutputs[static_cast<int>(kind)];
    const QString what = purpose.isEmpty() ? QLatin1String(output.purpose) : purpose;
    const QString instead = QStringLiteral("; name another file for ") + what;
    for (const QString &input : inputs)
        if (IsSameFile(path, input))
            return Error(QStringLiteral("is also a file the command reads") + instead);
    const FileKind found = SniffFileKind(path);
    switch (found) {
    case FileKind::Missing:
    case FileKind::Empty:
    case FileKind::Folder:
    case FileKind::Device:
        return {};
    default:
        break;
    }
    if (found == output.replaces)
        return {};
    return Error(QStringLiteral("holds %1, which %2 may not replace").arg(describe(found), what) +
                 instead);
}

} // namespace gsm::files
