#pragma once

// Program, Read and Compare on many units at once: one transfer per port, all ports in
// parallel, each exactly the transfer a single port gets. Units that share a port run one
// after another, the user connecting each in turn. Every unit may carry its own values
// (--set, a units table), and every unit can leave a line in a record.

#include "command.h"
#include "eeprom.h"
#include "transfer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gsm::cli {

// What the command line asked for.
struct BatchRequest
{
    TransferKind kind = TransferKind::Program;
    // Program and Compare: the configuration file, and its image as the editor takes it.
    // Read: the file to write with one port, the folder for PORTNAME.cnt with several.
    QString target;
    ImageBuffer image;
    QStringList ports;           // --port, in order
    QStringList settings;        // --set KEY=VALUE, in order
    QString unitsFile;           // --units
    QString recordFile;          // --record
    bool recordPassword = false; // --record-password: the record shows it, not ********
    QString operatorName;        // --operator, or the login name
    bool operatorGiven = false;  // --operator, which means nothing without a record
    QString traceFile;           // --trace; with several ports one file per port beside it
    bool watch = false;          // --watch: each port programs every unit connected, until stopped
};

// Where the batch meets the user.
struct BatchConsole
{
    bool live = false;            // one line per port on the error stream, redrawn in place
    bool resultsOnOut = true;     // each unit's result line on the output stream as well
    int width = 0;                // of the live lines; 0: the width of the terminal on stderr
    int input = -1;               // where Enter is read for the next unit; -1: nowhere
    bool inputIsTerminal = false; // then what was typed before the question is dropped
};

// The console of this process: live lines when standard error is a terminal, Enter from
// standard input.
BatchConsole ProcessConsole();

// Checks everything first (values, units table, record, trace files, output folder) and
// writes nothing when any of it is wrong. Then runs the units and prints one result per unit
// and a summary. Ctrl-C (SIGINT) or SIGTERM stops every transfer at its next request. Returns
// 0 when every unit succeeded, 1 when any failed or did not run or the record lacks its line,
// 2 on wrong usage.
int RunBatch(const BatchRequest &request, const BatchConsole &console, Streams &io);

// What became of one unit, as the summary needs it.
struct UnitReport
{
    enum class Result { Ok, Failed, Interrupted, NotRun };
    QString label; // "/dev/ttyUSB0", or "/dev/ttyUSB0 (row 3)" for a row of a units table
    Result result = Result::NotRun;
    QString reason;           // in a few words: "no answer", "interrupted", ...
    bool halfWritten = false; // Program stopped while blocks were being written
    bool unchecked = false;   // Program wrote every block but did not read them back
};

// "7 of 8 programmed; failed: /dev/ttyUSB3: no answer", then the units left half-written,
// written but not read back, interrupted elsewhere, and not run. `interrupted`: the user
// stopped the batch.
QString BatchSummary(TransferKind kind, const QList<UnitReport> &units, bool interrupted);

// What compare prints when the controller differs from the file: the parameters that differ,
// or, when only bits no control shows differ, the numbers of those bytes.
QString ComparisonListing(const QString &file, const QString &port, const ImageBuffer &mine,
                          const ImageBuffer &controller);

} // namespace gsm::cli
