#include "configfile.h"

#include "readsource.h"

namespace gsm {

SaveResult WriteConfigFile(const QString &name, ImageBuffer &buffer, SaveMode mode, QString *reason)
{
    return files::SaveWhole(
        name, mode,
        [&buffer] {
            buffer[kCheckSlot] = buffer.imageCheckByte();
            const std::string bytes = EncodeConfigFile(buffer);
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        },
        reason);
}

ReadResult ReadConfigFile(const QString &name, ImageBuffer &buffer)
{
    QByteArray bytes;
    if (files::ReadRegularFile(name, static_cast<qint64>(kConfigFileSize), bytes) !=
        files::ReadOpen::Ok)
        return ReadResult::CannotOpen;
    return DecodeConfigFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), buffer);
}

} // namespace gsm
