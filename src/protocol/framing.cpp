/*
 * Turns messages into line text and back: each byte becomes two upper-case hex digits, high nibble
 * first, and a carriage return closes the frame. SealMessage must fill the last byte before
 * EncodeFrame sends it, and CheckReply applies the length, terminator and check-byte tests to a
 * received frame before trusting what DecodeFrame made of it.
 */
#include "framing.h"

#include "eeprom.h"

namespace gsm {

char NibbleToHex(unsigned value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return kDigits[value & 0x0F];
}

unsigned HexToNibble(char c)
{
    // Anything but an upper-case digit counts as 0: a damaged character is caught by the
    // check byte, never refused here.
    if (c >= '1' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return 0;
}

int EncodeFrame(const std::uint8_t *message, int n, char *text)
{
    for (int i = 0; i < n; ++i) {
        // Byte 0x3C becomes '3' then 'C', so a 2-byte message takes 5 characters with its carriage
        // return.
        text[2 * i] = NibbleToHex(message[i] >> 4);
        text[2 * i + 1] = NibbleToHex(message[i]);
    }
    text[2 * n] = kCarriageReturn;
    return 2 * n + 1;
}

int DecodeFrame(const char *text, int count, std::uint8_t *message)
{
    // Even characters start a byte with its high nibble and odd ones add the low nibble: "1A\r"
    // with count 3 gives the single byte 0x1A.
    for (int i = 0; i < count - 1; ++i) {
        if (i % 2 == 0)
            message[i / 2] = static_cast<std::uint8_t>(HexToNibble(text[i]) << 4);
        else
            message[i / 2] = static_cast<std::uint8_t>(message[i / 2] | HexToNibble(text[i]));
    }
    return count > 0 ? (count - 1) / 2 : 0;
}

void SealMessage(std::uint8_t *message, int n)
{
    message[n - 1] = CheckByte(message, static_cast<std::size_t>(n - 1));
}

ReplyCheck CheckReply(const char *text, int received, int expected, std::uint8_t *message)
{
    // Length is tested first, so text[expected - 1] is read only once that many characters
    // arrived; 11 characters, for example, decode to 5 bytes, the last being the check byte.
    if (received != expected || expected < 5 || text[expected - 1] != kCarriageReturn)
        return ReplyCheck::Missing;
    const int n = DecodeFrame(text, expected, message);
    if (CheckByte(message, static_cast<std::size_t>(n - 1)) != message[n - 1])
        return ReplyCheck::Damaged;
    return ReplyCheck::Accepted;
}

} // namespace gsm
