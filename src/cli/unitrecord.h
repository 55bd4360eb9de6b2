#pragma once

// The record of a batch: one line per unit in a comma-separated file that only ever grows, so
// that the installer can show later what each unit was given and what it held.

#include "eeprom.h"
#include "error.h"
#include "transfer.h"

#include <QDateTime>
#include <QFile>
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
    // Opens the file to append to it, writing nothing yet.
    Result<> open(const QString &path);

    // Appends the entry's line, after the line of column names when the file is empty, and
    // returns once it is on the disk, so that a unit started afterwards cannot be recorded
    // while an earlier one is lost. Safe from several threads.
    Result<> append(const RecordEntry &entry);

private:
    Result<> writeLine(const QString &line);

    std::mutex m_mutex;
    QFile m_file;
    bool m_first = true; // no line appended yet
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
