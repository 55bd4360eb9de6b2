#include "settingsfile.h"

#include "readsource.h"
#include "savetarget.h"

namespace gsm {

namespace {

QByteArray trailerBytes()
{
    QByteArray t(4, '\0');
    for (int i = 0; i < 4; ++i)
        t[i] = char((kSettingsTrailer >> (8 * i)) & 0xFF);
    return t;
}

} // namespace

int PortNumber(const QString &portName)
{
    for (int n = 1; n <= 8; ++n)
        if (portName == QStringLiteral("COM%1").arg(n))
            return n;
    return 2;
}

SaveResult WriteProgramSettings(const QString &portName)
{
    return WriteProgramSettings(QString::fromLatin1(kSettingsFileName), portName);
}

SaveResult WriteProgramSettings(const QString &fileName, const QString &portName)
{
    const int number = PortNumber(portName);
    return files::SaveWhole(fileName, SaveMode::Automatic, [number] {
        QByteArray content(kSettingsHeader, kSettingsHeaderSize);
        content.append(char(number));
        content.append(trailerBytes());
        return content;
    });
}

ReadResult ReadProgramSettings(QString &portName)
{
    return ReadProgramSettings(QString::fromLatin1(kSettingsFileName), portName);
}

ReadResult ReadProgramSettings(const QString &fileName, QString &portName)
{
    QByteArray bytes;
    if (files::ReadRegularFile(fileName, kSettingsFileSize, bytes) != files::ReadOpen::Ok ||
        !bytes.startsWith(QByteArray(kSettingsHeader, kSettingsHeaderSize)) ||
        bytes.size() <= kSettingsHeaderSize)
        return ReadResult::CannotOpen;
    const int n = static_cast<unsigned char>(bytes[kSettingsHeaderSize]);
    if (n >= 1 && n <= 8)
        portName = QStringLiteral("COM%1").arg(n);
    return bytes.mid(kSettingsHeaderSize + 1) == trailerBytes() ? ReadResult::Ok
                                                                : ReadResult::CannotOpen;
}

} // namespace gsm
