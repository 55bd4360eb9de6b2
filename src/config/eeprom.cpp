/*
 * Computes check bytes and compares image buffers by their image bytes.
 */
#include "eeprom.h"

#include <algorithm>

namespace gsm {

std::uint8_t CheckByte(const std::uint8_t *data, std::size_t count)
{
    std::uint8_t x = 0;
    for (std::size_t i = 0; i < count; ++i)
        x ^= data[i];
    // For bytes 0x01, 0x02: x = 0x03, then 0xFC + 1 = 0xFD, and 0x03 + 0xFD = 0x100, which is 0
    // mod 256.
    return static_cast<std::uint8_t>((x ^ 0xFF) + 1);
}

bool operator==(const ImageBuffer &a, const ImageBuffer &b)
{
    return std::equal(a.bytes.begin(), a.bytes.begin() + kImageSize, b.bytes.begin());
}

} // namespace gsm
