#include "outputfile.h"

#include <QFileInfo>

#include "configfileformat.h"
#include "readsource.h"

#include <QCoreApplication>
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
    //: What a file is named for: "name another file for the configuration"
    {FileKind::Configuration, QT_TRANSLATE_NOOP("Files", "the configuration")},
    //: What a file is named for: "name another file for the PDF"
    {FileKind::Pdf, QT_TRANSLATE_NOOP("Files", "the PDF")},
    // Any text: JSON, though text, is something else a user keeps.
    //: What a file is named for: "name another file for the table"
    {FileKind::Text, QT_TRANSLATE_NOOP("Files", "the table")},
};

QString describe(FileKind kind)
{
    switch (kind) {
    case FileKind::Configuration:
        //: What a file holds: "holds a configuration, which ... may not replace"
        return QCoreApplication::translate("Files", "a configuration");
    case FileKind::Pdf:
        //: What a file holds
        return QCoreApplication::translate("Files", "a PDF");
    case FileKind::Json:
        //: What a file holds
        return QCoreApplication::translate("Files", "JSON");
    case FileKind::Text:
        //: What a file holds
        return QCoreApplication::translate("Files", "text");
    default:
        break;
    }
    //: What a file holds
    return QCoreApplication::translate("Files", "data of another kind");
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
    const QString what =
        purpose.isEmpty() ? QCoreApplication::translate("Files", output.purpose) : purpose;
    for (const QString &input : inputs)
        if (IsSameFile(path, input))
            return Error(QCoreApplication::translate(
                             "Files", "is also a file the command reads; name another file for %1")
                             .arg(what));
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
    //: After the file's name: "site.pdf: holds a configuration, which the PDF may not replace"
    return Error(QCoreApplication::translate(
                     "Files", "holds %1, which %2 may not replace; name another file for %2")
                     .arg(describe(found), what));
}

} // namespace gsm::files
