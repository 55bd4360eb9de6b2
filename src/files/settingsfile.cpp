#include "settingsfile.h"

#include "savetarget.h"

#include <QFile>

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
    return files::SaveWhole(fileName, [number] {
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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::CannotOpen;
    if (file.read(kSettingsHeaderSize) != QByteArray(kSettingsHeader, kSettingsHeaderSize))
        return ReadResult::CannotOpen;
    const QByteArray number = file.read(1);
    if (number.size() != 1)
        return ReadResult::CannotOpen;
    const int n = static_cast<unsigned char>(number[0]);
    if (n >= 1 && n <= 8)
        portName = QStringLiteral("COM%1").arg(n);
    return file.read(4) == trailerBytes() ? ReadResult::Ok : ReadResult::CannotOpen;
}

} // namespace gsm
