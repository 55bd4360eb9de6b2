#include "configfile.h"

#include <QFile>

namespace gsm {

SaveResult WriteConfigFile(const QString &name, ImageBuffer &buffer)
{
    return files::SaveWhole(name, [&buffer] {
        buffer[kCheckSlot] = buffer.imageCheckByte();
        const std::string bytes = EncodeConfigFile(buffer);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    });
}

ReadResult ReadConfigFile(const QString &name, ImageBuffer &buffer)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::CannotOpen;
    const QByteArray bytes = file.read(static_cast<qint64>(kConfigFileSize));
    if (file.error() != QFileDevice::NoError)
        return ReadResult::CannotOpen;
    return DecodeConfigFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), buffer);
}

} // namespace gsm
