#pragma once

// Configuration files (*.cnt, default.cnt): a fixed header, the 256-byte image and its check
// byte, 285 bytes in all.

#include "eeprom.h"

#include <QString>

namespace gsm {

constexpr char kConfigFileHeader[] = "[GSMControllerConfiguration]";
constexpr int kConfigFileHeaderSize = 28;
constexpr int kConfigFileSize = kConfigFileHeaderSize + int(kBufferSize);

// Stores the image's check byte in the buffer's check slot and writes the file.
// 0 success; 1 the file may not be created or written (the folder is missing, the existing file
// is read-only, no permission, a write fails). A failed write leaves an existing file as it was.
int WriteConfigFile(const QString &name, ImageBuffer &buffer);

// 0 accepted: the buffer holds the image and its check byte.
// 1 the file cannot be opened or read, or its header differs.
// 2 fewer than 257 bytes follow the header, or the check byte is wrong.
// On 1 or 2 the buffer is unchanged, check slot included. The file is only ever read, so a
// read-only file is accepted. Bytes after the first 285 are ignored.
int ReadConfigFile(const QString &name, ImageBuffer &buffer);

} // namespace gsm
