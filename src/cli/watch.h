#pragma once

// program --watch: the production station on the command line. Every --port waits for units
// and programs each one connected until Ctrl-C, SIGTERM or SIGHUP; one line per unit, a
// summary at the end, and every finished unit in the record.

#include "batch.h"

namespace gsm::cli {

// Checks everything first (values, units table, record) and writes nothing when any of it is
// wrong; then runs until stopped. Returns 0 when no unit failed or was interrupted, 1
// otherwise, 2 on wrong usage.
int RunWatch(const BatchRequest &request, Streams &io);

} // namespace gsm::cli
