#pragma once

// Configuration files (*.cnt, default.cnt) on disk; their format is configfileformat.h.

#include "configfileformat.h"
#include "savetarget.h"

#include <QCoreApplication>
#include <QString>

namespace gsm {

// The window's and the command line's words for a configuration file that was not read. A
// reader's error holds them translated (context "Files"), which is English without a translator.
inline constexpr char kCannotOpenMessage[] =
    QT_TRANSLATE_NOOP("Files", "It is impossible to open a file.");
inline constexpr char kUnknownFormatMessage[] =
    QT_TRANSLATE_NOOP("Files", "Unknown format of a file");

// Stores the image's check byte in the buffer's check slot and writes the file, completely or
// not at all (savetarget.h). Fails when the file may not be created or written: the folder is
// missing, the existing file is read-only or not a regular file, no permission, the disk is
// full; the error then says which, without the file's name.
Result<> WriteConfigFile(const QString &name, ImageBuffer &buffer,
                         SaveMode mode = SaveMode::Explicit);

// Done: the buffer holds the image and its check byte. Otherwise the error's reason is one of
// the two messages above, as it is shown: kCannotOpenMessage when the file is missing, is not
// a regular file, cannot be read, or its header differs; kUnknownFormatMessage when fewer than
// 257 bytes follow the header, or the check byte is wrong; its detail says which, or the
// system's reason. On failure the buffer is unchanged,
// check slot included. Never blocks, whatever stands under the name; a read-only file is
// accepted.
Result<> ReadConfigFile(const QString &name, ImageBuffer &buffer);

} // namespace gsm
