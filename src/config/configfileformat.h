#pragma once

// The configuration file (*.cnt, default.cnt): a fixed header, the 256-byte image and its
// check byte, 285 bytes in all. The programmer's files and the simulator's saved images share
// this one definition.

#include "eeprom.h"

#include <string>
#include <string_view>

namespace gsm {

constexpr char kConfigFileHeader[] = "[GSMControllerConfiguration]";
constexpr std::size_t kConfigFileHeaderSize = sizeof kConfigFileHeader - 1;
constexpr std::size_t kConfigFileSize = kConfigFileHeaderSize + kBufferSize;

// What reading a configuration file came to. The numbers are the command line's exit codes.
enum class ReadResult : int {
    Ok = 0,
    CannotOpen = 1,    // not readable, or another header
    UnknownFormat = 2, // the image is incomplete or its check byte is wrong
};

// The whole file for an image: header, image, and the image's check byte.
std::string EncodeConfigFile(const ImageBuffer &image);

// Takes the image and its check byte from a file's bytes into `buffer` (all 257 bytes) when
// they are sound; otherwise leaves `buffer` alone. Bytes after the first 285 are ignored.
ReadResult DecodeConfigFile(std::string_view bytes, ImageBuffer &buffer);

} // namespace gsm
