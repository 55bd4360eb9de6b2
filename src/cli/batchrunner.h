#pragma once

// Runs a batch's plan: one thread per port, each running its units' transfers one after
// another, while the main thread draws their reports, asks for the next unit, takes Ctrl-C and
// appends each unit's line to the record. Then prints the summary.

#include "batch.h"
#include "batchplan.h"
#include "record.h"
#include "transfer.h"

#include <QString>

namespace gsm::cli {

// What each kind of transfer is called in the record and in the summary.
struct KindText
{
    TransferKind kind;
    const char *operation; // in the record
    const char *done;      // "7 of 8 programmed"
    const char *differs;   // the reason when the controller's image is not the file's
};
const KindText &TextsOf(TransferKind kind);

// What one unit's transfer came to.
struct UnitOutcome
{
    UnitReport::Result result = UnitReport::Result::NotRun;
    QString text;   // the outcome as the transfer showed it, or why it did not run
    QString detail; // the serial layer's own error, when it had one
    QString reason; // for the summary
    bool halfWritten = false;
    bool unchecked = false;
    TransferOutcome transfer; // how far it got, the firmware and the controller's image
    bool recorded = false;    // its line is in the record

    // What the user is told, on the unit's line and in the record.
    QString message() const { return detail.isEmpty() ? text : text + " (" + detail + ')'; }
};

// Tells what became of a unit from how far its transfer got, never from the texts it showed.
// `interrupted`: the batch stopped it; `lineError`: the serial layer's own error, empty when
// the line did not fail.
UnitOutcome ClassifyTransfer(TransferKind kind, const TransferOutcome &transfer, bool interrupted,
                             const QString &lineError);

// The record's line for one unit: `base` holds what the run's lines share, `readFile` the
// file a Read went into (empty otherwise); `start` and `end` frame its transfer (`end` now
// when invalid).
RecordEntry UnitRecordEntry(const RecordEntry &base, TransferKind kind, const QString &port,
                            const QString &adapterSerial, const UnitOutcome &outcome, int row,
                            const QString &readFile, const QStringList &values, bool showPassword,
                            const QDateTime &start, const QDateTime &end = {});

// Runs every unit of a checked plan, prints each result and the summary; returns the exit
// code of RunBatch.
int RunBatchPlan(const BatchRequest &request, BatchPlan &plan, const BatchConsole &console,
                 Streams &io);

} // namespace gsm::cli
