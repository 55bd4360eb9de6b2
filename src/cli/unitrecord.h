#pragma once

// The record of a batch: one line per unit in a comma-separated file that only ever grows, so
// that the installer can show later what each unit was given and what it held.

#include "eeprom.h"
#include "error.h"
#include "transfer.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>

namespace gsm::cli {

struct RecordEntry
{
    QDateTime time; // when the unit's transfer ended
    QString port;   // as the user named it
    QString adapterSerial;
    QString firmware;   // as the controller reported it, "01.04"; empty when it did not answer
    QString operation;  // program, read, compare
    QString result;     // ok, failed, interrupted, not run
    QString checksum;   // ImageChecksum of the image the controller reported; empty without one
    QString message;    // what the user was told
    int row = 0;        // the row of the units table; 0 without one
    QString file;       // the configuration file programmed or compared, or the file read into
    QStringList values; // "Phone1=+491701234567", the unit's own values
};

// The columns, as the first line of a new record names them.
QStringList RecordColumns();

// The line for one entry, without its line break.
QString RecordLine(const RecordEntry &entry);

class UnitRecord
{
public:
    UnitRecord() = default;
    ~UnitRecord();
    UnitRecord(const UnitRecord &) = delete;
    UnitRecord &operator=(const UnitRecord &) = delete;

    // Opens the file to append to it, writing nothing yet. Only a regular file is a record: a
    // FIFO would wait for a reader and a device cannot be read back. Which files it may not be
    // (the units table, the configuration) the batch's plan checks before.
    Result<> open(const QString &path);

    // Writes the line of column names when the file is empty, and a line break when somebody's
    // edit left the last line without one. The batch calls it before the first unit, so that a
    // record that cannot be written stops it before any unit is touched.
    Result<> begin();

    // Appends the entry's line (after begin(), if nobody called it) and returns once it is on
    // the disk, so that a unit started afterwards cannot be recorded while an earlier one is
    // lost. A line is written whole or not at all. Safe from several threads, and from several
    // batches appending to one file: each holds the file's lock while it writes.
    Result<> append(const RecordEntry &entry);

private:
    Result<> beginLocked();
    Result<> writeLocked(const QByteArray &bytes);
    Error failure(const QString &why) const;

    std::mutex m_mutex;
    QString m_path;
    int m_fd = -1;
    bool m_begun = false;
};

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

} // namespace gsm::cli
