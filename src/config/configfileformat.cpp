/*
 * Writes and reads configuration files: a fixed header, the 256 image bytes and a check byte.
 * Decoding checks the header, the length and the check byte before copying.
 */
#include "configfileformat.h"

#include <algorithm>

namespace gsm {

std::string EncodeConfigFile(const ImageBuffer &image)
{
    // The check byte is computed afresh from the image; the buffer's check slot is not written.
    std::string bytes(kConfigFileHeader, kConfigFileHeaderSize);
    bytes.append(reinterpret_cast<const char *>(image.data()), kImageSize);
    bytes.push_back(static_cast<char>(image.imageCheckByte()));
    return bytes;
}

ReadResult DecodeConfigFile(std::string_view bytes, ImageBuffer &buffer)
{
    // A header mismatch gives CannotOpen.
    if (bytes.substr(0, kConfigFileHeaderSize) != kConfigFileHeader)
        return ReadResult::CannotOpen;
    const std::string_view body = bytes.substr(kConfigFileHeaderSize);
    if (body.size() < kBufferSize)
        return ReadResult::UnknownFormat;
    const auto *image = reinterpret_cast<const std::uint8_t *>(body.data());
    // The file's check byte sits right after the image.
    if (CheckByte(image, kImageSize) != image[kCheckSlot])
        return ReadResult::UnknownFormat;
    std::copy(image, image + kBufferSize, buffer.bytes.begin());
    return ReadResult::Ok;
}

} // namespace gsm
