#pragma once

// The file that --trace writes. It is opened only once the port is open, so that a command
// that fails early destroys nothing; a file that holds a configuration is never taken, so
// that "--trace mine.cnt" typed for "--port" costs no configuration; and opening never waits,
// so that a named pipe nobody reads does not hang the command.

#include <QFile>
#include <QString>

#include <memory>

namespace gsm::cli {

// Why `file` cannot take a trace, as a message naming it; empty when it can. Opens nothing
// that could block: refuses a configuration file, a folder and a disk device.
QString TraceRefusal(const QString &file);

// Opens `file` for the trace, emptying an ordinary file, after TraceRefusal() once more. A
// named pipe must have its reader already. Null, with `error` as a message naming the file,
// when it cannot.
std::unique_ptr<QFile> OpenTrace(const QString &file, QString &error);

} // namespace gsm::cli
