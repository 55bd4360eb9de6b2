#include "unitrecord.h"

#include "csv.h"
#include "layout.h"
#include "serialdevices.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace gsm::cli {

QStringList RecordColumns()
{
    return {
        QStringLiteral("time_utc"), QStringLiteral("port"),      QStringLiteral("adapter_serial"),
        QStringLiteral("firmware"), QStringLiteral("operation"), QStringLiteral("result"),
        QStringLiteral("checksum"), QStringLiteral("message"),   QStringLiteral("row"),
        QStringLiteral("file"),     QStringLiteral("values")};
}

QString RecordLine(const RecordEntry &e)
{
    return CsvLine({e.time.toUTC().toString(Qt::ISODate), e.port, e.adapterSerial, e.firmware,
                    e.operation, e.result, e.checksum, e.message,
                    e.row > 0 ? QString::number(e.row) : QString(), e.file,
                    e.values.join(QStringLiteral("; "))});
}

Result<> UnitRecord::open(const QString &path)
{
    m_file.setFileName(path);
    // A pipe or a device takes every line at its end anyway, and cannot be read back.
    const QFileInfo info(path);
    const QIODevice::OpenMode mode = !info.exists() || info.isFile()
                                         ? QIODevice::ReadWrite | QIODevice::Append
                                         : QIODevice::WriteOnly;
    if (!m_file.open(mode))
        return Error(QStringLiteral("%1: the record cannot be written (%2)")
                         .arg(path, m_file.errorString()));
    return {};
}

Result<> UnitRecord::append(const RecordEntry &entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_first) {
        const bool empty = m_file.isSequential() || m_file.size() == 0;
        if (empty)
            if (Result<> header = writeLine(CsvLine(RecordColumns())); !header)
                return header;
        // A file that somebody edited may end without a line break; the next line starts
        // afresh.
        if (!empty && m_file.seek(m_file.size() - 1) && m_file.peek(1) != "\n")
            if (Result<> lineBreak = writeLine(QString()); !lineBreak)
                return lineBreak;
        m_first = false;
    }
    return writeLine(RecordLine(entry));
}

Result<> UnitRecord::writeLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    QString why;
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        why = m_file.errorString();
    // A pipe or a terminal has no disk to wait for (EINVAL).
    else if (::fsync(m_file.handle()) != 0 && errno != EINVAL)
        why = QString::fromLocal8Bit(std::strerror(errno));
    if (why.isEmpty())
        return {};
    return Error(
        QStringLiteral("%1: the record cannot be written (%2)").arg(m_file.fileName(), why));
}

QString ImageChecksum(const ImageBuffer &image)
{
    ImageBuffer normal = image;
    layout::writeField(normal.data(), layout::kStateFlags, 0);
    const QByteArray bytes(reinterpret_cast<const char *>(normal.data()), int(kImageSize));
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(8));
}

QString ReportedFirmware(const TransferOutcome &transfer)
{
    // The live line shows "V " and the version trimmed; a version padded with blanks is
    // recorded as shown.
    QString firmware = transfer.firmware;
    while (!firmware.isEmpty() && firmware.back().isSpace())
        firmware.chop(1);
    return firmware;
}

QString ReportedChecksum(const TransferOutcome &transfer)
{
    return transfer.imageReceived() ? ImageChecksum(transfer.controllerImage) : QString();
}

QStringList AdapterSerialNumbers(const QStringList &devices)
{
    const SystemDevices system;
    QStringList serials;
    for (const QString &device : devices)
        serials << system.find(device).serialNumber;
    return serials;
}

} // namespace gsm::cli
