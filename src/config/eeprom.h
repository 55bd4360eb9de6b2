#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gsm {

constexpr std::size_t kImageSize = 256;  // the controller's configuration memory
constexpr std::size_t kBufferSize = 257; // image plus the check slot
constexpr std::size_t kCheckSlot = 256;

// Two's complement of the XOR of the bytes: XOR of the run plus this byte is 0 mod 256.
std::uint8_t CheckByte(const std::uint8_t *data, std::size_t count);

// An image buffer: the 256-byte image followed by one check slot. A new buffer is blank
// (0xFF everywhere, the erased state of the controller's memory). Copying copies all 257
// bytes; equality looks at the image only, never at the check slot.
struct ImageBuffer
{
    std::array<std::uint8_t, kBufferSize> bytes;

    ImageBuffer() { bytes.fill(0xFF); }

    std::uint8_t *data() { return bytes.data(); }
    const std::uint8_t *data() const { return bytes.data(); }
    std::uint8_t &operator[](std::size_t i) { return bytes[i]; }
    std::uint8_t operator[](std::size_t i) const { return bytes[i]; }

    void blank() { bytes.fill(0xFF); }
    std::uint8_t imageCheckByte() const { return CheckByte(bytes.data(), kImageSize); }

    friend bool operator==(const ImageBuffer &a, const ImageBuffer &b);
    friend bool operator!=(const ImageBuffer &a, const ImageBuffer &b) { return !(a == b); }
};

} // namespace gsm
