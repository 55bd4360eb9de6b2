#pragma once

// Opening a file that the program reads: only a regular file is read, and finding out never
// blocks, whatever stands under the name (a FIFO, a device, a socket).

#include "error.h"

#include <QByteArray>
#include <QString>

namespace gsm::files {

// At most `limit` bytes of the regular file `name`. The error says why in the system's words,
// or that it is not a regular file.
Result<QByteArray> ReadRegularFile(const QString &name, qint64 limit);

} // namespace gsm::files
