#pragma once

// Where every parameter lives in the 256-byte configuration image. Inputs are numbered
// 1 to 4, relays 1 and 2, phones 1 to 3, test times 1 to 4, exactly as the window names them.

#include <cstdint>

namespace gsm::layout {

struct BitField
{
    int offset; // byte in the image
    int shift;  // lowest bit of the field
    int width;  // bits
    constexpr std::uint8_t mask() const
    {
        return static_cast<std::uint8_t>(((1u << width) - 1u) << shift);
    }
};

constexpr int kNameLength = 8;
constexpr int kPhoneBytes = 8;
constexpr int kPhoneSymbols = 16;

// Byte runs
constexpr int kPassword = 0;
constexpr int phone(int p)
{
    return 8 * p;
} // p = 1..3 -> 8, 16, 24
constexpr int sensorName(int n)
{
    return 32 + 8 * (n - 1);
} // 32, 40, 48, 56
constexpr int assName(int n)
{
    return 64 + 8 * (n - 1);
}
constexpr int pssName(int n)
{
    return 96 + 8 * (n - 1);
}
constexpr int releName(int m)
{
    return 128 + 8 * (m - 1);
}
constexpr int testTimeHours(int t)
{
    return 170 + 2 * (t - 1);
} // minutes follow
constexpr int kSpareFirst = 180;
constexpr int kSpareCount = 76;

// Whole bytes
constexpr BitField kTConnect{145, 0, 8};
constexpr BitField pulseTime(int m)
{
    return {157 + m, 0, 8};
}

// Counts
constexpr BitField nDial(int p)
{
    return {144, 2 * (p - 1), 2};
}
constexpr BitField nSms(int p)
{
    return {146, 2 * (p - 1), 2};
}

// Byte 147: enables
constexpr BitField sens(int n)
{
    return {147, n - 1, 1};
}
constexpr BitField rele(int m)
{
    return {147, 3 + m, 1};
}

// Bytes 148-151: per input
constexpr BitField actLev(int n)
{
    return {147 + n, 0, 2};
}
constexpr BitField contr24H(int n)
{
    return {147 + n, 2, 1};
}
constexpr BitField sendSms(int n)
{
    return {147 + n, 3, 1};
}
constexpr BitField dial(int n)
{
    return {147 + n, 4, 1};
}
constexpr BitField releToAlarm(int n)
{
    return {147 + n, 5, 1};
}

// Bytes 152-153: per relay
constexpr BitField onArm(int m)
{
    return {151 + m, 0, 1};
}
constexpr BitField onDisarm(int m)
{
    return {151 + m, 1, 1};
}
constexpr BitField onSms(int m)
{
    return {151 + m, 2, 1};
}
constexpr BitField offArm(int m)
{
    return {151 + m, 4, 1};
}
constexpr BitField offDisarm(int m)
{
    return {151 + m, 5, 1};
}
constexpr BitField offSms(int m)
{
    return {151 + m, 6, 1};
}

// Bytes 154-157: reactions of the relays to input n
constexpr BitField asToRele(int n, int m)
{
    return {153 + n, 2 * (m - 1), 2};
}
constexpr BitField psToRele(int n, int m)
{
    return {153 + n, 4 + 2 * (m - 1), 2};
}

// Bytes 160-167: timing of input n. The alarm delay is split over two bytes.
constexpr BitField averageTime(int n)
{
    return {159 + n, 0, 4};
}
constexpr BitField delayAlarmLow(int n)
{
    return {159 + n, 4, 4};
}
constexpr BitField delayAlarmHigh(int n)
{
    return {163 + n, 0, 2};
}
constexpr BitField recoveryTime(int n)
{
    return {163 + n, 2, 6};
}

// Byte 168: general flags
constexpr BitField kAck{168, 0, 1};
constexpr BitField kControlOnlyList{168, 1, 1};
constexpr BitField kSmsPdExt{168, 2, 1};
constexpr BitField kDialPdExt{168, 3, 1};
constexpr BitField kSmsPdInt{168, 4, 1};
constexpr BitField kDialPdInt{168, 5, 1};
constexpr BitField kSmsPuExt{168, 6, 1};

// Byte 169: owned by the controller; never counts in a comparison
constexpr int kStateFlagsByte = 169;
constexpr BitField kStateFlags{169, 0, 3};

// Bytes 178-179: the ARM input
constexpr BitField kDelayArm{178, 0, 6};
constexpr BitField kArmMode{178, 6, 2};
constexpr BitField kButAverageTime{179, 0, 4};
constexpr BitField kActLevBut{179, 4, 1};
constexpr BitField kCrSmsOnArm{179, 5, 1};
constexpr BitField kCrSmsOnDarm{179, 6, 1};

// Bits that mean nothing to the programmer and are always written as 0.
struct ReservedBits
{
    int offset;
    std::uint8_t mask;
};
constexpr ReservedBits kReserved[] = {
    {144, 0xC0}, {146, 0xC0}, {147, 0xC0}, {148, 0xC0}, {149, 0xC0}, {150, 0xC0},
    {151, 0xC0}, {152, 0x88}, {153, 0x88}, {168, 0x80}, {169, 0xF8}, {179, 0x80},
};

// Codes
constexpr int kLevelLowOrHigh = 0, kLevelLow = 1, kLevelFree = 2, kLevelHigh = 3;
constexpr int kReactionNone = 0, kReactionOn = 1, kReactionOff = 2;
constexpr int kModePulseArmDisarm = 0, kModeLevel = 1, kModePulseArm = 2;
constexpr std::uint8_t kTimeNotSet = 0xFF;

inline unsigned readField(const std::uint8_t *image, BitField f)
{
    return static_cast<unsigned>((image[f.offset] & f.mask()) >> f.shift);
}

// Replaces only the field's own bits; a value too wide loses its high bits.
inline void writeField(std::uint8_t *image, BitField f, unsigned value)
{
    const std::uint8_t m = f.mask();
    image[f.offset] = static_cast<std::uint8_t>((image[f.offset] & ~m) | ((value << f.shift) & m));
}

inline void clearReservedBits(std::uint8_t *image)
{
    for (const auto &r : kReserved)
        image[r.offset] &= static_cast<std::uint8_t>(~r.mask);
}

} // namespace gsm::layout
