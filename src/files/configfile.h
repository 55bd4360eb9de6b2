#pragma once

// Configuration files (*.cnt, default.cnt) on disk; their format is configfileformat.h.

#include "configfileformat.h"
#include "savetarget.h"

#include <QString>

namespace gsm {

// Stores the image's check byte in the buffer's check slot and writes the file. Fails when
// the file may not be created or written (the folder is missing, the existing file is
// read-only, no permission, a write fails); a failed write leaves an existing file as it was.
SaveResult WriteConfigFile(const QString &name, ImageBuffer &buffer);

// Ok: the buffer holds the image and its check byte. CannotOpen: the file cannot be opened or
// read, or its header differs. UnknownFormat: fewer than 257 bytes follow the header, or the
// check byte is wrong. Unless Ok the buffer is unchanged, check slot included. The file is only
// ever read, so a read-only file is accepted.
ReadResult ReadConfigFile(const QString &name, ImageBuffer &buffer);

} // namespace gsm
