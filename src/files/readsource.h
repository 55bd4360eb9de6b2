#pragma once

// Opening a file that the program reads: only a regular file is read, and finding out never
// blocks, whatever stands under the name (a FIFO, a device, a socket).

#include <QByteArray>
#include <QString>

namespace gsm::files {

enum class ReadOpen { Ok, Missing, NotRegular, Failed };

// Reads at most `limit` bytes of the regular file `name` into `bytes`.
ReadOpen ReadRegularFile(const QString &name, qint64 limit, QByteArray &bytes);

} // namespace gsm::files
