/*
 * Builds what the production record holds: a fixed table of columns with their file names and
 * database names and types, the fields of one entry, times with their offset, stable step words,
 * image checksums and details of the station and operator. OpenRecord picks a database writer or a
 * RecordFile by the target's scheme. RecordFields lists its fields in the same order as
 * RecordColumnTable, 21 each, because a line's fields are matched to the columns by position, so
 * the two must change together.
 */
#include "record.h"

#include "configtext.h"
#include "csv.h"
#include "layout.h"
#include "recorddatabase.h"
#include "serialdevices.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

namespace gsm {

// A function-local static, built on the first call and returned by reference, so every caller sees
// the same list.
const QList<RecordColumn> &RecordColumnTable()
{
    // In the database "start", "end", "row" and "values" would have to be quoted in every
    // query.
    static const QList<RecordColumn> columns = {
        {QStringLiteral("run_id"), QStringLiteral("run_id"), QStringLiteral("text")},
        {QStringLiteral("station"), QStringLiteral("station"), QStringLiteral("text")},
        {QStringLiteral("operator"), QStringLiteral("operator"), QStringLiteral("text")},
        {QStringLiteral("program_version"), QStringLiteral("program_version"),
         QStringLiteral("text")},
        {QStringLiteral("start"), QStringLiteral("start_time"), QStringLiteral("timestamptz")},
        {QStringLiteral("end"), QStringLiteral("end_time"), QStringLiteral("timestamptz")},
        {QStringLiteral("duration_ms"), QStringLiteral("duration_ms"), QStringLiteral("integer")},
        {QStringLiteral("port"), QStringLiteral("port"), QStringLiteral("text")},
        {QStringLiteral("adapter_serial"), QStringLiteral("adapter_serial"),
         QStringLiteral("text")},
        {QStringLiteral("firmware"), QStringLiteral("firmware"), QStringLiteral("text")},
        {QStringLiteral("operation"), QStringLiteral("operation"), QStringLiteral("text")},
        {QStringLiteral("result"), QStringLiteral("result"), QStringLiteral("text")},
        {QStringLiteral("step"), QStringLiteral("step"), QStringLiteral("text")},
        {QStringLiteral("checksum"), QStringLiteral("checksum"), QStringLiteral("text")},
        {QStringLiteral("message"), QStringLiteral("message"), QStringLiteral("text")},
        {QStringLiteral("file"), QStringLiteral("file"), QStringLiteral("text")},
        {QStringLiteral("file_sha256"), QStringLiteral("file_sha256"), QStringLiteral("text")},
        {QStringLiteral("units_file"), QStringLiteral("units_file"), QStringLiteral("text")},
        {QStringLiteral("units_sha256"), QStringLiteral("units_sha256"), QStringLiteral("text")},
        {QStringLiteral("row"), QStringLiteral("unit_row"), QStringLiteral("integer")},
        {QStringLiteral("values"), QStringLiteral("unit_values"), QStringLiteral("text")},
    };
    return columns;
}

QStringList RecordColumns()
{
    QStringList names;
    for (const RecordColumn &c : RecordColumnTable())
        names << c.name;
    return names;
}

QStringList RecordFields(const RecordEntry &e)
{
    // The duration is left empty unless both times are valid; start 12:15:03.120 and end
    // 12:15:05.000 give 1880.
    const bool timed = e.start.isValid() && e.end.isValid();
    // Row 0 means there is no units table, so it becomes an empty field rather than 0; the values
    // are joined with "; " into one field, which CsvLine quotes only if it holds a comma, quote or
    // line break.
    return {e.runId,
            e.station,
            e.operatorName,
            e.programVersion,
            RecordTime(e.start),
            RecordTime(e.end),
            timed ? QString::number(e.start.msecsTo(e.end)) : QString(),
            e.port,
            e.adapterSerial,
            e.firmware,
            e.operation,
            e.result,
            e.step,
            e.checksum,
            e.message,
            e.file,
            e.fileSha256,
            e.unitsFile,
            e.unitsSha256,
            e.row > 0 ? QString::number(e.row) : QString(),
            e.values.join(QStringLiteral("; "))};
}

QString RecordLine(const RecordEntry &entry)
{
    return CsvLine(RecordFields(entry));
}

QString RecordTime(const QDateTime &time)
{
    // An invalid time gives an empty field.
    if (!time.isValid())
        return {};
    // Qt writes "Z" for UTC; the record always shows the offset, so every line reads alike.
    const int offset = time.offsetFromUtc();
    // The offset is split by its absolute value so the sign is written once: -5400 s gives 90
    // minutes and -01:30, 3600 s gives +01:00, and a UTC time gets +00:00.
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? '-' : '+')
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString StepWord(TransferStep step)
{
    switch (step) {
    // NothingSent shares the fallback return, so any value not listed also reads as nothing_sent.
    case TransferStep::NothingSent:
        break;
    case TransferStep::Identifying:
        return QStringLiteral("identifying");
    case TransferStep::Writing:
        return QStringLiteral("writing");
    case TransferStep::Reading:
        return QStringLiteral("reading");
    case TransferStep::ImageReceived:
        return QStringLiteral("image_received");
    case TransferStep::Verified:
        return QStringLiteral("verified");
    }
    return QStringLiteral("nothing_sent");
}

QString RecordRunId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString StationName()
{
    return QSysInfo::machineHostName();
}

QString LoginName()
{
    // The account the program runs as, which su and sudo change, before what the session says.
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

Result<QString> FileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error(QStringLiteral("%1: %2").arg(Brief(path), file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the whole opened file; a read error after the open is reported with the file's
    // error text, like a failed open.
    if (!hash.addData(&file))
        return Error(QStringLiteral("%1: %2").arg(Brief(path), file.errorString()));
    return QString::fromLatin1(hash.result().toHex());
}

bool IsDatabaseRecord(const QString &target)
{
    // Only these two schemes count, in any letter case; anything else, a relative name included,
    // is taken as a file path.
    return target.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

Result<std::unique_ptr<RecordWriter>> OpenRecord(const QString &target,
                                                 const RecordOptions &options)
{
    if (IsDatabaseRecord(target)) {
        Result<std::unique_ptr<RecordDatabase>> database = RecordDatabase::open(target, options);
        if (!database)
            return database.error();
        return std::unique_ptr<RecordWriter>(std::move(database).value());
    }
    // The file writer gets only the hint; the other options are passed only to the database.
    auto file = std::make_unique<RecordFile>(options.newRecordHint);
    if (Result<> opened = file->open(target); !opened)
        return opened.error();
    return std::unique_ptr<RecordWriter>(std::move(file));
}

QString ImageChecksum(const ImageBuffer &image)
{
    // A copy is cleared, so the caller's image keeps its flags; two images that differ only in
    // those bits give the same digits.
    ImageBuffer normal = image;
    layout::writeField(normal.data(), layout::kStateFlags, 0);
    const QByteArray bytes(reinterpret_cast<const char *>(normal.data()), int(kImageSize));
    // The first 8 of the 64 hexadecimal digits, i.e. the first four bytes of the SHA-256.
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(8));
}

QString ReportedFirmware(const TransferOutcome &transfer)
{
    // The live line shows "V " and the version trimmed; a version padded with blanks is
    // recorded as shown.
    QString firmware = transfer.firmware;
    // Only trailing whitespace is removed; leading blanks stay.
    while (!firmware.isEmpty() && firmware.back().isSpace())
        firmware.chop(1);
    return firmware;
}

QString ReportedChecksum(const TransferOutcome &transfer)
{
    // Before the image arrives controllerImage is blank, so the column stays empty rather than
    // holding a checksum of a blank image.
    return transfer.imageReceived() ? ImageChecksum(transfer.controllerImage) : QString();
}

QStringList AdapterSerialNumbers(const QStringList &devices)
{
    // One SystemDevices serves every lookup, and each device adds exactly one entry, empty or not,
    // so the list stays aligned with the devices.
    const SystemDevices system;
    QStringList serials;
    for (const QString &device : devices)
        serials << system.find(device).serialNumber;
    return serials;
}

} // namespace gsm
