#pragma once

// The batch's plan: every unit with its image and its values, the ports they share (one lane
// per device, its units in the order they run), and the files they write. Made and checked as
// a whole before anything goes on a line.

#include "batch.h"
#include "record.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace gsm::cli {

// The most ports one batch drives at once, each on a thread of its own.
constexpr int kMaxBatchPorts = 64;

struct Unit
{
    int lane = 0;
    int row = 0; // of the units table; 0 without one
    QString port;
    ImageBuffer image;  // Program and Compare: what the unit is to hold
    QStringList values; // its own values, for the record
    QString file;       // Read: where its image goes
    QString label() const
    {
        return row > 0 ? QStringLiteral("%1 (row %2)").arg(port).arg(row) : port;
    }
};

struct Lane
{
    QString port;   // as first named
    QString device; // what it stands for
    QString adapterSerial;
    QList<int> units;             // in the order they run
    QString tracePath;            // empty without --trace
    std::unique_ptr<QFile> trace; // opened once the lane's port first opens
};

struct BatchPlan
{
    QList<Unit> units;
    std::vector<Lane> lanes;
    std::unique_ptr<RecordWriter> record; // null without --record
    // What every line of this run shares: run, station, operator, version and the files used.
    RecordEntry recordBase;
};

// The record of a run, opened but not begun, and what every line of the run shares.
struct RunRecord
{
    std::unique_ptr<RecordWriter> writer;
    RecordEntry base;
};

// Opens `request.recordFile` (a CSV file or a database's address; which files it may not be
// the caller checks) and fills the run's shared fields. A malformed address is a usage error.
// `read`: the units' images go into files, so no configuration file is fingerprinted.
// `newRecordHint`: what a record of another version is told to do, in the caller's terms.
Result<RunRecord> OpenRunRecord(
    const BatchRequest &request, bool read,
    const QString &newRecordHint = QStringLiteral("start a new record file with --record NEWFILE"));

// Fills the plan and returns kExitSuccess, or prints every fault and returns the exit code.
int MakeBatchPlan(const BatchRequest &request, BatchPlan &plan, Streams &io);

} // namespace gsm::cli
