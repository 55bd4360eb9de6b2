#include "configfile.h"

#include "savetarget.h"

#include <QFile>

#include <algorithm>

namespace gsm {

int WriteConfigFile(const QString &name, ImageBuffer &buffer)
{
    return files::SaveWhole(name, [&buffer] {
        buffer[kCheckSlot] = buffer.imageCheckByte();
        QByteArray content(kConfigFileHeader, kConfigFileHeaderSize);
        content.append(reinterpret_cast<const char *>(buffer.data()), int(kBufferSize));
        return content;
    });
}

int ReadConfigFile(const QString &name, ImageBuffer &buffer)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray header = file.read(kConfigFileHeaderSize);
    if (header != QByteArray(kConfigFileHeader, kConfigFileHeaderSize))
        return 1;
    char scratch[kBufferSize];
    const qint64 got = file.read(scratch, qint64(kBufferSize));
    if (got < 0)
        return 1;
    if (got < qint64(kBufferSize))
        return 2;
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(scratch);
    if (CheckByte(bytes, kImageSize) != bytes[kCheckSlot])
        return 2;
    std::copy(bytes, bytes + kBufferSize, buffer.bytes.begin());
    return 0;
}

} // namespace gsm
