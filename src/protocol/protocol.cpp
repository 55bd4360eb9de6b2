/*
 * Runs the programmer's side of every exchange with the controller over a SerialLink. Request
 * sends one frame and waits for a reply of fixed length, and Exchange adds the sealing, framing
 * and echo test. Identify, WriteImage and ReadImage build their requests on Exchange and report
 * progress and firmware text to the TransferSink. Each failure sets a red status and returns
 * Failed; nothing here recovers the port.
 */
#include "protocol.h"

#include "framing.h"

#include <QCoreApplication>

#include <cstring>

namespace gsm {

const char *const kTransmitErrorText = "Data transmitting error";

namespace {

const char *const kSupportedVersions[] = {"01.04", "01.09"};

void failWith(TransferSink &sink, const QString &text)
{
    sink.setStatus(text, StatusColour::Red);
}

} // namespace

QString NotFoundText(const QString &portName)
{
    return QCoreApplication::translate("Transfer", "ZARIN64 not found on %1").arg(portName);
}

bool IsSupportedVersion(const QString &version)
{
    for (const char *v : kSupportedVersions)
        if (version == QLatin1String(v))
            return true;
    return false;
}

RequestResult Request(SerialLink &port, const char *frame, int frameChars, int replyChars,
                      std::uint8_t *reply, int attempts)
{
    char text[kMaxFrame];
    int received = 0;
    // Each attempt clears the line, resends the whole frame and reads up to replyChars characters.
    // Only a short reply leads to another attempt; a full-length reply ends the loop even when its
    // check byte later proves it damaged.
    for (int attemptsLeft = attempts; attemptsLeft > 0;) {
        if (!port.clear() || !port.write(frame, frameChars))
            return RequestResult::LineFailed;
        received = port.read(text, replyChars);
        // A line failure ends the request at once rather than using the attempts that are left.
        if (port.failed())
            return RequestResult::LineFailed;
        --attemptsLeft;
        if (received >= replyChars)
            break;
    }
    // Only the characters of the last attempt are judged.
    switch (CheckReply(text, received, replyChars, reply)) {
    case ReplyCheck::Accepted:
        return RequestResult::Accepted;
    case ReplyCheck::Damaged:
        return RequestResult::Damaged;
    case ReplyCheck::Missing:
        break;
    }
    return RequestResult::Missing;
}

namespace {

// The exchange every request makes: seal and frame the message, send it (asking again while
// the reply arrives too short) and accept the reply only when it is sound and repeats the
// request's first `echoed` bytes.
bool Exchange(SerialLink &port, std::uint8_t *message, int n, int replyChars, int echoed,
              std::uint8_t *reply, int attempts = kAttempts)
{
    SealMessage(message, n);
    char frame[kMaxFrame];
    const int frameChars = EncodeFrame(message, n, frame);
    // The echo test compares the reply's first bytes with the request's, such as command, address
    // and length for a block write, so a sound reply to some other request is refused.
    return Request(port, frame, frameChars, replyChars, reply, attempts) ==
               RequestResult::Accepted &&
           std::memcmp(reply, message, static_cast<std::size_t>(echoed)) == 0;
}

// The wake-up and the version request; true with the version when a sound reply came.
bool AskVersion(SerialLink &port, QString &version, int attempts)
{
    version.clear();
    std::uint8_t request[2] = {kCmdVersion, 0};
    std::uint8_t reply[kMaxMessage];
    // The wake-up goes out once, before the version request, and is not repeated when that request
    // is retried.
    if (!port.clear() || !port.write(kWakeUp, kWakeUpLength) ||
        !Exchange(port, request, 2, kVersionReplyChars, 1, reply, attempts))
        return false;
    const char *text = reinterpret_cast<const char *>(reply + 1);
    // The 15-character reply decodes to 7 bytes: the command, five version characters and the
    // check byte. So strnlen reads no further than the version, and it stops early at a zero byte.
    version = QString::fromLatin1(text, static_cast<int>(strnlen(text, kVersionLength)));
    return true;
}

} // namespace

void ProbeVersion(SerialLink &port, QString &version)
{
    // One attempt and no status on the sink; the version stays empty when no sound reply came.
    AskVersion(port, version, 1);
}

ExchangeResult Identify(SerialLink &port, TransferSink &sink, QString &version)
{
    sink.setFirmwareText(QStringLiteral(" "));
    if (!AskVersion(port, version, kAttempts)) {
        failWith(sink, NotFoundText(port.portName()));
        return ExchangeResult::Failed;
    }
    const bool supported = IsSupportedVersion(version);
    // An unsupported version is still shown on the sink, but the status turns red and Failed is
    // returned.
    if (!supported)
        failWith(
            sink,
            QCoreApplication::translate("Transfer", "Version V %1 are not supported").arg(version));
    sink.setFirmwareText(QStringLiteral("V ") + version);
    return supported ? ExchangeResult::Ok : ExchangeResult::Failed;
}

ExchangeResult WriteImage(SerialLink &port, const ImageBuffer &image, TransferSink &sink,
                          int &blocksWritten)
{
    blocksWritten = 0;
    sink.setProgressPosition(0);
    sink.setProgressMaximum(static_cast<int>(kImageSize));
    const int size = static_cast<int>(kImageSize);
    for (int address = 0; address < size;) {
        // Blocks are 15 bytes from address 0, with a shorter last block for what is left: 20 bytes
        // left would go as 15 and then 5.
        const int length = size - address >= kBlockLength ? kBlockLength : size - address;
        std::uint8_t request[kBlockHeader + kBlockLength + 1];
        request[0] = kCmdBlockWrite;
        request[1] = static_cast<std::uint8_t>(address);
        request[2] = static_cast<std::uint8_t>(length);
        // The message is header, data and one byte for the check, so 15 data bytes make 19 bytes,
        // or 39 characters on the line.
        std::memcpy(request + kBlockHeader, image.data() + address, static_cast<size_t>(length));
        std::uint8_t reply[kMaxMessage];
        // The block's status byte follows the echoed header: 0 when it was stored.
        if (!Exchange(port, request, kBlockHeader + length + 1, kBlockReplyChars, kBlockHeader,
                      reply) ||
            reply[kBlockHeader] != 0x00) {
            failWith(sink, QString::fromLatin1(kTransmitErrorText));
            return ExchangeResult::Failed;
        }
        address += length;
        ++blocksWritten;
        sink.setProgressPosition(address);
    }
    return ExchangeResult::Ok;
}

ExchangeResult ReadImage(SerialLink &port, ImageBuffer &destination, TransferSink &sink)
{
    sink.setProgressPosition(0);
    sink.setProgressMaximum(static_cast<int>(kImageSize));
    std::uint8_t request[4] = {kCmdImageRead, 0x00, 0x00, 0};
    std::uint8_t reply[kMaxMessage];
    if (!Exchange(port, request, 4, kImageReplyChars, kImageReplyHeader, reply)) {
        failWith(sink, QString::fromLatin1(kTransmitErrorText));
        return ExchangeResult::Failed;
    }
    // The image starts after the command and the two zero bytes the reply echoes.
    std::memcpy(destination.data(), reply + kImageReplyHeader, kImageSize);
    sink.setProgressPosition(static_cast<int>(kImageSize));
    return ExchangeResult::Ok;
}

} // namespace gsm
