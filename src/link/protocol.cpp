/*
 * Runs the request and reply exchanges with the ZARIN64 controller over a SerialLink and reports
 * the outcome to a TransferSink. Each exchange seals a message, encodes it as a frame and passes
 * it to Request, which retries short replies and classifies the last one with CheckReply. Identify
 * wakes the controller and checks its firmware version; WriteImage sends the image in blocks, and
 * ReadImage fetches it in one reply. These three return 0 on success and 1 after putting a red
 * status on the sink.
 */
#include "protocol.h"

#include "framing.h"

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
    return QStringLiteral("ZARIN64 not found on ") + portName;
}

bool IsSupportedVersion(const QString &version)
{
    for (const char *v : kSupportedVersions)
        if (version == QLatin1String(v))
            return true;
    return false;
}

// Any clear, write or line failure ends at once as LineFailed, with no further attempt. A reply
// that is merely short is retried, up to kAttempts sends, and only the last attempt's characters
// reach CheckReply.
RequestResult Request(SerialLink &port, const char *frame, int frameChars, int replyChars,
                      std::uint8_t *reply)
{
    char text[kMaxFrame];
    int received = 0;
    for (int attemptsLeft = kAttempts; attemptsLeft > 0;) {
        if (!port.clear() || !port.write(frame, frameChars))
            return RequestResult::LineFailed;
        received = port.read(text, replyChars);
        if (port.failed())
            return RequestResult::LineFailed;
        --attemptsLeft;
        if (received >= replyChars)
            break;
    }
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

int Identify(SerialLink &port, TransferSink &sink)
{
    // A single space replaces any earlier firmware text, so a failed identification shows no stale
    // version.
    sink.setFirmwareText(QStringLiteral(" "));
    if (!port.clear() || !port.write(kWakeUp, kWakeUpLength)) {
        failWith(sink, NotFoundText(port.portName()));
        return 1;
    }

    std::uint8_t request[2] = {kCmdVersion, 0};
    SealMessage(request, 2);
    char frame[kVersionRequestChars];
    EncodeFrame(request, 2, frame);

    std::uint8_t reply[kMaxMessage];
    if (Request(port, frame, kVersionRequestChars, kVersionReplyChars, reply) !=
            RequestResult::Accepted ||
        reply[0] != kCmdVersion) {
        failWith(sink, NotFoundText(port.portName()));
        return 1;
    }

    const char *text = reinterpret_cast<const char *>(reply + 1);
    // strnlen stops at kVersionLength when the reply carries no terminating zero within that span.
    const QString version =
        QString::fromLatin1(text, static_cast<int>(strnlen(text, kVersionLength)));
    const bool supported = IsSupportedVersion(version);
    if (!supported)
        failWith(sink,
                 QStringLiteral("Version V ") + version + QStringLiteral(" are not supported"));
    // An unsupported version is still shown, after the red status has said it is not supported.
    sink.setFirmwareText(QStringLiteral("V ") + version);
    return supported ? 0 : 1;
}

int WriteImage(SerialLink &port, const ImageBuffer &image, TransferSink &sink)
{
    sink.setProgressPosition(0);
    sink.setProgressMaximum(static_cast<int>(kImageSize));
    const int size = static_cast<int>(kImageSize);
    for (int address = 0; address < size;) {
        // Full blocks of kBlockLength are sent until fewer bytes remain; the last block then takes
        // just the rest.
        const int length = size - address >= kBlockLength ? kBlockLength : size - address;
        std::uint8_t request[kBlockHeader + kBlockLength + 1];
        request[0] = kCmdBlockWrite;
        request[1] = static_cast<std::uint8_t>(address);
        request[2] = static_cast<std::uint8_t>(length);
        std::memcpy(request + kBlockHeader, image.data() + address, static_cast<size_t>(length));
        const int n = kBlockHeader + length + 1;
        SealMessage(request, n);
        char frame[2 * (kBlockHeader + kBlockLength + 1) + 1];
        const int frameChars = EncodeFrame(request, n, frame);

        std::uint8_t reply[kMaxMessage];
        // The controller must echo the command, address and length bytes and report a zero status
        // byte before the next block goes.
        if (Request(port, frame, frameChars, kBlockReplyChars, reply) != RequestResult::Accepted ||
            reply[0] != kCmdBlockWrite || reply[1] != request[1] || reply[2] != request[2] ||
            reply[3] != 0x00) {
            failWith(sink, QString::fromLatin1(kTransmitErrorText));
            return 1;
        }
        address += length;
        // Progress advances only after a block is accepted, so a failure leaves the bar at the
        // last good address.
        sink.setProgressPosition(address);
    }
    return 0;
}

int ReadImage(SerialLink &port, ImageBuffer &destination, TransferSink &sink)
{
    sink.setProgressPosition(0);
    sink.setProgressMaximum(static_cast<int>(kImageSize));
    std::uint8_t request[4] = {kCmdImageRead, 0x00, 0x00, 0};
    SealMessage(request, 4);
    char frame[kImageRequestChars];
    EncodeFrame(request, 4, frame);

    std::uint8_t reply[kMaxMessage];
    if (Request(port, frame, kImageRequestChars, kImageReplyChars, reply) !=
            RequestResult::Accepted ||
        reply[0] != kCmdImageRead || reply[1] != 0x00 || reply[2] != 0x00) {
        failWith(sink, QString::fromLatin1(kTransmitErrorText));
        return 1;
    }
    // The whole image arrives in one reply, after kImageReplyHeader bytes of header, so progress
    // jumps from zero to full.
    std::memcpy(destination.data(), reply + kImageReplyHeader, kImageSize);
    sink.setProgressPosition(static_cast<int>(kImageSize));
    return 0;
}

} // namespace gsm
