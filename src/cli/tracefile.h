#pragma once

// The file that --trace writes. It is opened only once the port is open, so that a command
// that fails early destroys nothing; a file that holds a configuration is never taken, so
// that "--trace mine.cnt" typed for "--port" costs no configuration; and opening never waits,
// so that a named pipe nobody reads does not hang the command.

#include "error.h"

#include <QFile>
#include <QString>

#include <memory>

namespace gsm::cli {

// Whether `file` can take a trace; the error, naming it, says why not. Opens nothing that
// could block: refuses a configuration file, a folder and a disk device.
Result<> CheckTraceFile(const QString &file);

// Opens `file` for the trace, emptying an ordinary file, after CheckTraceFile() once more. A
// named pipe must have its reader already. The error names the file.
Result<std::unique_ptr<QFile>> OpenTrace(const QString &file);

} // namespace gsm::cli
