#pragma once

// Configuration files (*.cnt, default.cnt) on disk; their format is configfileformat.h.

#include "configfileformat.h"
#include "savetarget.h"

#include <QString>

namespace gsm {

// Stores the image's check byte in the buffer's check slot and writes the file, completely or
// not at all (savetarget.h). Fails when the file may not be created or written: the folder is
// missing, the existing file is read-only or not a regular file, no permission, the disk is
// full; `reason`, when given, then says which.
SaveResult WriteConfigFile(const QString &name, ImageBuffer &buffer,
                           SaveMode mode = SaveMode::Explicit, QString *reason = nullptr);

// Ok: the buffer holds the image and its check byte. CannotOpen: the file is missing, is not a
// regular file, cannot be read, or its header differs. UnknownFormat: fewer than 257 bytes
// follow the header, or the check byte is wrong. Unless Ok the buffer is unchanged, check slot
// included. Never blocks, whatever stands under the name; a read-only file is accepted.
ReadResult ReadConfigFile(const QString &name, ImageBuffer &buffer);

} // namespace gsm
