#pragma once

// Messages travel as upper-case hexadecimal text closed by a carriage return; every message
// ends with its check byte. These functions are pure and may run on any thread; the simulator
// shares them with the programmer so both sides agree on every character.

#include <cstdint>

namespace gsm {

constexpr int kMaxMessage = 260; // image read reply
constexpr int kMaxFrame = 2 * kMaxMessage + 1;
constexpr char kCarriageReturn = 0x0D;

// Command bytes; every reply repeats the command of its request.
constexpr std::uint8_t kCmdVersion = 0x20;
constexpr std::uint8_t kCmdBlockWrite = 0x11;
constexpr std::uint8_t kCmdImageRead = 0x01;

// Frame lengths on the line, carriage return included.
constexpr int kVersionRequestChars = 5;
constexpr int kVersionReplyChars = 15;
constexpr int kBlockReplyChars = 11;
constexpr int kImageReplyChars = 521;

constexpr int kBlockLength = 15;     // data bytes of every block but the last
constexpr int kVersionLength = 5;    // characters of the firmware version in its reply
constexpr int kBlockHeader = 3;      // command, address, length
constexpr int kImageReplyHeader = 3; // command and two echo bytes before the image

// The wake-up text, sent as it stands: no hexadecimal, no check byte, no reply.
constexpr char kWakeUp[] = "PROG\r";
constexpr int kWakeUpLength = 5;

char NibbleToHex(unsigned value);
unsigned HexToNibble(char c);

// Writes 2n + 1 characters (the last is a carriage return) and returns that length. The caller
// has already placed the check byte as the message's last byte.
int EncodeFrame(const std::uint8_t *message, int n, char *text);

// Decodes the first count - 1 characters into (count - 1) / 2 bytes; the last character is
// neither decoded nor examined. Returns the number of bytes written.
int DecodeFrame(const char *text, int count, std::uint8_t *message);

// Appends the check byte over message[0 .. n - 2] as message[n - 1].
void SealMessage(std::uint8_t *message, int n);

enum class ReplyCheck { Accepted, Missing, Damaged };

// The receiving rule shared by every reply: exactly `expected` characters must have arrived,
// the last a carriage return, and the decoded check byte must match. On acceptance `message`
// holds the (expected - 1) / 2 decoded bytes.
ReplyCheck CheckReply(const char *text, int received, int expected, std::uint8_t *message);

} // namespace gsm
