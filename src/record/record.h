#pragma once

// The record of production: one line (or one row) per unit, kept so that whoever audits the
// units later can tell who programmed which unit with what, where, when and how it ended. The
// batch of the command line and the production station write it through the same writer.

#include "eeprom.h"
#include "error.h"
#include "transfer.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace gsm {

// One unit, as the caller fills it in; the writer turns it into a line or a row.
struct RecordEntry
{
    QString runId;   // the same for every unit of one run (RecordRunId())
    QString station; // the host name
    QString operatorName;
    QString programVersion;
    QDateTime start; // when the unit's transfer began; local time, shown with its offset
    QDateTime end;   // when it ended
    QString port;    // as the user named it
    QString adapterSerial;
    QString firmware;   // as the controller reported it, "01.04"; empty when it did not answer
    QString operation;  // program, read, compare
    QString result;     // ok, failed, interrupted, not run
    QString step;       // how far a unit that is not ok got (StepWord()); empty when ok
    QString checksum;   // ImageChecksum of the image the controller reported; empty without one
    QString message;    // what the user was told
    QString file;       // the configuration file programmed or compared, or the file read into
    QString fileSha256; // of the configuration file as it was read; empty for Read
    QString unitsFile;  // the units table; empty without one
    QString unitsSha256;
    int row = 0;        // the row of the units table; 0 without one
    QStringList values; // "Phone1=+491701234567", the unit's own values
};

// A column of the record: its name in the file, and its name and type in the database.
struct RecordColumn
{
    QString name;
    QString sqlName;
    QString sqlType; // text, integer or timestamptz
};
const QList<RecordColumn> &RecordColumnTable();

// The column names, which are also the record's version: a record is only ever continued by
// the version that began it. Data, not text for people: never translated.
QStringList RecordColumns();

// The fields of an entry in the order of RecordColumns().
QStringList RecordFields(const RecordEntry &entry);

// The line for one entry, without its line break.
QString RecordLine(const RecordEntry &entry);

// "2026-12-13T12:15:03.120+01:00": milliseconds and the offset from UTC, always both.
QString RecordTime(const QDateTime &time);

// The step of a transfer as a word that stays the same from version to version:
// nothing_sent, identifying, writing, reading, image_received, verified.
QString StepWord(TransferStep step);

// A new run's id (a UUID without braces).
QString RecordRunId();

// The host name, and the login name of whoever runs the program.
QString StationName();
QString LoginName();

// Hexadecimal SHA-256 of a file's bytes; an error when it cannot be read.
Result<QString> FileSha256(const QString &path);

// Where a record goes, and how it is set up.
struct RecordOptions
{
    // Said when a record of another version is refused, after "...; ".
    QString newRecordHint = QStringLiteral("start a new record file");
    // A database's row that cannot be stored goes, as a line, to
    // gsmprog-record-fallback-RUNID.csv in this folder.
    QString fallbackFolder;
    QString runId;
};

// A record of either kind. begin() before the first unit, so that a record that cannot be
// written refuses the start; append() once per unit, from any thread, returning once the unit
// is stored (on the disk, or committed).
class RecordWriter
{
public:
    virtual ~RecordWriter() = default;
    virtual Result<> begin() = 0;
    virtual Result<> append(const RecordEntry &entry) = 0;
};

// A comma-separated file that only ever grows.
class RecordFile final : public RecordWriter
{
public:
    explicit RecordFile(QString newRecordHint = RecordOptions().newRecordHint);
    ~RecordFile() override;
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens the file to append to it, writing nothing yet. Only a regular file is a record: a
    // FIFO would wait for a reader and a device cannot be read back. Which files it may not be
    // (the units table, the configuration) the batch's plan checks before.
    Result<> open(const QString &path);

    // Writes the line of column names when the file is empty, and a line break when somebody's
    // edit left the last line without one; refuses a file whose column names are another
    // version's.
    Result<> begin() override;

    // Appends the entry's line (after begin(), if nobody called it) and returns once it is on
    // the disk, so that a unit started afterwards cannot be recorded while an earlier one is
    // lost. A line is written whole or not at all. Safe from several threads, and from several
    // processes appending to one file: each holds the file's lock while it writes.
    Result<> append(const RecordEntry &entry) override;

private:
    Result<> beginLocked();
    Result<> writeLocked(const QByteArray &bytes);
    Error failure(const QString &why) const;

    std::mutex m_mutex;
    QString m_path;
    QString m_newRecordHint;
    int m_fd = -1;
    bool m_begun = false;
};

// postgresql://USER@HOST[:PORT]/DB: a database record, rather than a file's name.
bool IsDatabaseRecord(const QString &target);

// Opens the record `target` names: a database for a postgresql:// address, a file otherwise.
// Nothing is written before begin().
Result<std::unique_ptr<RecordWriter>> OpenRecord(const QString &target,
                                                 const RecordOptions &options);

// Eight hexadecimal digits over image bytes 0 to 255 with the controller's own flags (bits 0
// to 2 of byte 169) cleared, so that the image programmed and the same image read back later
// give the same digits.
QString ImageChecksum(const ImageBuffer &image);

// The firmware column: the version the controller reported, as the port's line shows it;
// empty when it did not answer.
QString ReportedFirmware(const TransferOutcome &transfer);

// The checksum column: ImageChecksum of the controller's image once the transfer received it,
// empty before.
QString ReportedChecksum(const TransferOutcome &transfer);

// The serial numbers of the USB adapters behind the devices, in the same order, as /sys
// reports them; empty for a device that has none or is not known.
QStringList AdapterSerialNumbers(const QStringList &devices);

} // namespace gsm
