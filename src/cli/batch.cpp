/*
 * Supports the batch command: it describes the process's console, runs a batch, and formats its
 * summary and comparison listing. RunBatch builds the plan first and returns its code unchanged
 * when planning fails. It then starts the record, if the plan has one, and hands over to
 * RunBatchPlan. BatchSummary counts the successes and lists the other units in titled groups.
 * ComparisonListing prints the differing parameters or, failing those, the numbers of the
 * differing bytes.
 */
#include "batch.h"

#include "batchplan.h"
#include "batchrunner.h"
#include "configtext.h"
#include "filecommands.h"

#include <unistd.h>

namespace gsm::cli {

BatchConsole ProcessConsole()
{
    BatchConsole console;
    console.live = ::isatty(STDERR_FILENO) == 1;
    // Results also go to standard output when no live lines are drawn or output is redirected.
    // With stderr on a terminal and "> log", live and resultsOnOut are both true.
    console.resultsOnOut = !console.live || ::isatty(STDOUT_FILENO) != 1;
    // width stays 0: the live lines take the terminal's width.
    console.input = STDIN_FILENO;
    console.inputIsTerminal = ::isatty(STDIN_FILENO) == 1;
    return console;
}

int RunBatch(const BatchRequest &request, const BatchConsole &console, Streams &io)
{
    BatchPlan plan;
    const int code = MakeBatchPlan(request, plan, io);
    if (code != kExitSuccess)
        return code;
    // The record is started before any transfer, so a record that cannot start stops the batch
    // with nothing written.
    if (plan.record)
        if (const Result<> begun = plan.record->begin(); !begun) {
            io.err << begun.error().reason() << "\nNothing was written.\n";
            return kExitFailed;
        }
    return RunBatchPlan(request, plan, console, io);
}

QString BatchSummary(TransferKind kind, const QList<UnitReport> &units, bool interrupted)
{
    int ok = 0;
    QStringList failed, halfWritten, unchecked, stopped, notRun;
    for (const UnitReport &u : units) {
        switch (u.result) {
        case UnitReport::Result::Ok:
            ++ok;
            break;
        case UnitReport::Result::Failed:
            failed << u.label + QStringLiteral(": ") + u.reason;
            break;
        case UnitReport::Result::Interrupted:
            // Where the unit was left says more than that it was interrupted.
            if (!u.halfWritten && !u.unchecked)
                stopped << u.label;
            break;
        case UnitReport::Result::NotRun:
            notRun << u.label;
            break;
        }
        // These two flags are read for every result, so a Failed unit can also be listed as left
        // half-written.
        if (u.halfWritten)
            halfWritten << u.label;
        if (u.unchecked)
            unchecked << u.label;
    }
    // With 7 of 8 units Ok and interrupted set, the text begins "Interrupted: 7 of 8 ", followed
    // by the kind's done text.
    QString s = QStringLiteral("%1%2 of %3 %4")
                    .arg(interrupted ? QStringLiteral("Interrupted: ") : QString())
                    .arg(ok)
                    .arg(units.size())
                    .arg(QString::fromLatin1(TextsOf(kind).done));
    // The groups print in this fixed order, each only when it is not empty. The pairs hold
    // references to the lists, not copies.
    const std::pair<const char *, const QStringList &> parts[] = {
        {"failed", failed},
        {"left half-written", halfWritten},
        {"written but not read back", unchecked},
        {"interrupted", stopped},
        {"not run", notRun},
    };
    for (const auto &[title, list] : parts)
        if (!list.isEmpty())
            s += QStringLiteral("; %1: %2").arg(QString::fromLatin1(title), list.join(", "));
    return s;
}

QString ComparisonListing(const QString &file, const QString &port, const ImageBuffer &mine,
                          const ImageBuffer &controller)
{
    const auto differences = DifferenceRows(mine, controller);
    QString s = QStringLiteral("< %1\n> the controller on %2\n").arg(Brief(file), Brief(port)) +
                FormatDifferences(differences);
    if (differences.empty()) {
        // Only bits that no control shows differ; name the bytes for support.
        s += QStringLiteral("Bytes that differ in bits the editor does not show:");
        // Each differing byte's index follows with a leading space, on the same line.
        for (const int i : DifferingBytes(mine, controller))
            s += ' ' + QString::number(i);
        s += '\n';
    }
    return s;
}

} // namespace gsm::cli
