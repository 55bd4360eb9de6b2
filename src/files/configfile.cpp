/*
 * Reads and writes configuration files by joining the byte format of configfileformat.h to the
 * file layer. Writing hands SaveWhole a producer that stamps the check byte and encodes the
 * buffer. Reading takes at most one file's worth of bytes through ReadRegularFile. It then turns
 * DecodeConfigFile's verdict into one of two shown messages, with a detail saying why.
 */
#include "configfile.h"

#include "readsource.h"

namespace gsm {

Result<> WriteConfigFile(const QString &name, ImageBuffer &buffer, SaveMode mode)
{
    return files::SaveWhole(name, mode, [&buffer] {
        // The check byte is stored in the caller's buffer just before encoding, so the file and
        // the buffer hold the same byte.
        buffer[kCheckSlot] = buffer.imageCheckByte();
        const std::string bytes = EncodeConfigFile(buffer);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    });
}

Result<> ReadConfigFile(const QString &name, ImageBuffer &buffer)
{
    const Result<QByteArray> bytes =
        files::ReadRegularFile(name, static_cast<qint64>(kConfigFileSize));
    const Error cannotOpen(QCoreApplication::translate("Files", kCannotOpenMessage));
    if (!bytes)
        return cannotOpen.withDetail(bytes.error().reason());
    switch (DecodeConfigFile(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), buffer)) {
    case ReadResult::Ok:
        return {};
    case ReadResult::UnknownFormat: {
        const Error unknown(QCoreApplication::translate("Files", kUnknownFormatMessage));
        // A short read is the only way a size can fail, since no more than kConfigFileSize bytes
        // are read; otherwise the check byte is to blame.
        if (bytes->size() < qsizetype(kConfigFileSize))
            return unknown.withDetail(
                QCoreApplication::translate("Files", "it holds %1 bytes where a configuration file "
                                                     "holds %2")
                    .arg(bytes->size())
                    .arg(qulonglong(kConfigFileSize)));
        return unknown.withDetail(QCoreApplication::translate(
            "Files", "its check byte does not match the configuration it holds"));
    }
    case ReadResult::CannotOpen:
        break;
    }
    // Decoding reports CannotOpen when the header is not a configuration file's.
    return cannotOpen.withDetail(
        QCoreApplication::translate("Files", "it does not begin as a configuration file does"));
}

} // namespace gsm
