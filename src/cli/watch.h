#pragma once

// program --watch: the production station on the command line. Every --port waits for units
// and programs each one connected until Ctrl-C, SIGTERM or SIGHUP; one line per unit, a
// summary at the end, and every finished unit in the record.

#include "batch.h"
#include "record.h"
#include "station.h"

#include <QList>
#include <QStringList>

namespace gsm::cli {

// The rows a station's units take: one per row of `unitsFile`, each with `common` and then its
// own values stored into `image`; without a table one row (numbered 0) that every unit gets.
// Fails with one line per fault, a row naming a port outside `ports` among them. The window's
// Production station plans its rows here too, so both check a table alike.
struct StationPlan
{
    QList<station::StationRow> rows;
    bool table = false;
};
Result<StationPlan> PlanStationRows(const ImageBuffer &image, const QStringList &settings,
                                    const QString &unitsFile, const QStringList &ports);

// The record's line for a unit the station finished: its times shown with the station's own
// offset, as the batch's lines are.
RecordEntry StationRecordEntry(const RecordEntry &base, const station::FinishedUnit &unit,
                               const QString &adapterSerial, const QStringList &values,
                               bool showPassword);

// Checks everything first (values, units table, record) and writes nothing when any of it is
// wrong; then runs until stopped. Returns 0 when no unit failed or was interrupted, 1
// otherwise, 2 on wrong usage.
int RunWatch(const BatchRequest &request, Streams &io);

} // namespace gsm::cli
