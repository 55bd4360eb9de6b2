#include "configfile.h"

#include "readsource.h"

namespace gsm {

Result<> WriteConfigFile(const QString &name, ImageBuffer &buffer, SaveMode mode)
{
    return files::SaveWhole(name, mode, [&buffer] {
        buffer[kCheckSlot] = buffer.imageCheckByte();
        const std::string bytes = EncodeConfigFile(buffer);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    });
}

Result<> ReadConfigFile(const QString &name, ImageBuffer &buffer)
{
    const Result<QByteArray> bytes =
        files::ReadRegularFile(name, static_cast<qint64>(kConfigFileSize));
    if (!bytes)
        return Error(QString::fromLatin1(kCannotOpenMessage));
    switch (DecodeConfigFile(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), buffer)) {
    case ReadResult::Ok:
        return {};
    case ReadResult::UnknownFormat:
        return Error(QString::fromLatin1(kUnknownFormatMessage));
    case ReadResult::CannotOpen:
        break;
    }
    return Error(QString::fromLatin1(kCannotOpenMessage));
}

} // namespace gsm
