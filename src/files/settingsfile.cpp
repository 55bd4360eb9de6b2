/*
 * Reads and writes the 17-byte program settings file: the header, one port byte, then the four
 * trailer bytes built by trailerBytes. WriteProgramSettings hands the bytes to SaveWhole as an
 * automatic save, and ReadProgramSettings checks the same layout back. Both sides share
 * PortNumber's range of COM1 to COM8.
 */
#include "settingsfile.h"

#include "configfile.h"
#include "readsource.h"
#include "savetarget.h"

namespace gsm {

namespace {

// Byte i holds bits 8i to 8i+7, so a value of 0x11223344 would come out as 44 33 22 11.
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
    // A name outside COM1..COM8, such as "COM9" or "com1", is stored as port 2.
    return 2;
}

Result<> WriteProgramSettings(const QString &portName)
{
    return WriteProgramSettings(QString::fromLatin1(kSettingsFileName), portName);
}

Result<> WriteProgramSettings(const QString &fileName, const QString &portName)
{
    const int number = PortNumber(portName);
    return files::SaveWhole(fileName, SaveMode::Automatic, [number] {
        QByteArray content(kSettingsHeader, kSettingsHeaderSize);
        content.append(char(number));
        content.append(trailerBytes());
        return content;
    });
}

Result<> ReadProgramSettings(QString &portName)
{
    return ReadProgramSettings(QString::fromLatin1(kSettingsFileName), portName);
}

Result<> ReadProgramSettings(const QString &fileName, QString &portName)
{
    const Error refused(QCoreApplication::translate("Files", kCannotOpenMessage));
    const Result<QByteArray> bytes = files::ReadRegularFile(fileName, kSettingsFileSize);
    if (!bytes || !bytes->startsWith(QByteArray(kSettingsHeader, kSettingsHeaderSize)) ||
        bytes->size() <= kSettingsHeaderSize)
        return refused;
    // The byte at index 12 is read as unsigned, so 0x80 and above count as 128 to 255 and leave
    // the name untouched.
    const int n = static_cast<unsigned char>(bytes->at(kSettingsHeaderSize));
    if (n >= 1 && n <= 8)
        portName = QStringLiteral("COM%1").arg(n);
    if (bytes->mid(kSettingsHeaderSize + 1) != trailerBytes())
        return refused;
    return {};
}

} // namespace gsm
