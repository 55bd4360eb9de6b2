/*
 * Implements the protocol side of the simulated controller and its image files.
 * Controller::receive() gathers characters into lines. answer() decodes each line as a request and
 * builds the reply to a version, block-write or image-read command from the image it holds.
 * frame() encodes that reply and applies the faults that Options selects for each reply kind.
 * Image files load from raw bytes or a configuration file, and are saved through a temporary file.
 */
#include "simcontroller.h"

#include "configfileformat.h"
#include "framing.h"
#include "layout.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace gsm::sim {

const char *const kJunk = "#JUNK#\r";

namespace {

constexpr std::uint8_t kStatusFailed = 0x01;
constexpr std::uint8_t kWrongCommandBit = 0x80;

bool endsWith(const std::string &s, const std::string &suffix)
{
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// Splits the text at commas and ors in each kind. An unknown or empty word fails at once, and so
// does a text that yields no kind, so "write,read" gives 6.
bool ParseReplyKinds(const std::string &text, unsigned &kinds)
{
    kinds = 0;
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) {
        if (word == "version")
            kinds |= kVersionReply;
        else if (word == "write")
            kinds |= kWriteReply;
        else if (word == "read")
            kinds |= kReadReply;
        else if (word == "all")
            kinds |= kAllReplies;
        else
            return false;
    }
    return kinds != 0;
}

Controller::Controller(const Options &options, const ImageBuffer &image)
    : m_options(options), m_image(image), m_shortLeft(options.shortCount),
      m_present(!options.startAbsent)
{
}

void Controller::setPresent(bool present)
{
    // Only a fresh connection under blankUnits resets the image; a removal keeps it. Either change
    // drops any partial line, so characters heard before the change never join a later request.
    if (present && !m_present && m_options.blankUnits)
        m_image = ImageBuffer();
    m_present = present;
    m_pending.clear();
}

std::string Controller::receive(const char *data, std::size_t n, std::vector<std::string> &lines)
{
    std::string out;
    // Scanning stops at the line that makes the unit vanish, and the rest of the chunk is dropped.
    for (std::size_t i = 0; i < n && !m_vanished; ++i) {
        if (data[i] != kCarriageReturn) {
            // m_pending grows to at most kMaxFrame + 1 characters, which is enough for answer() to
            // see that the line is too long and refuse it.
            if (m_pending.size() <= static_cast<std::size_t>(kMaxFrame))
                m_pending += data[i]; // a longer line is no request anyway
            continue;
        }
        // The line is handed out without its carriage return.
        lines.push_back(m_pending);
        out += answer(m_pending);
        m_pending.clear();
    }
    return out;
}

std::string Controller::frame(std::vector<std::uint8_t> message, ReplyKind kind)
{
    // The command byte's top bit is flipped and the message is sealed again, so the reply is well
    // formed in all but its command.
    if (m_options.wrongCommand & kind) {
        message[0] ^= kWrongCommandBit;
        SealMessage(message.data(), static_cast<int>(message.size()));
    }
    // Flips the lowest bit of the last byte after sealing.
    if (m_options.wrongCheck & kind)
        message.back() ^= 0x01;
    // Two characters per byte, plus the closing carriage return that badEnd and shortReplies
    // alter.
    std::string text(2 * message.size() + 1, '\0');
    EncodeFrame(message.data(), static_cast<int>(message.size()), text.data());
    if (m_options.badEnd & kind)
        text.back() = '.';
    // An m_shortLeft of -1 cuts every reply of the chosen kinds. A positive count cuts that many
    // replies and stops at zero, so with shortCount 2 only the first two are cut.
    if ((m_options.shortReplies & kind) && m_shortLeft != 0) {
        text.pop_back();
        if (m_shortLeft > 0)
            --m_shortLeft;
    }
    // The junk follows the end of every reply kind.
    if (m_options.junk)
        text += kJunk;
    return text;
}

std::string Controller::answer(const std::string &line)
{
    if (line == "PROG" || !m_present)
        return {}; // the wake-up text has no reply, and a unit not connected hears nothing
    // count includes the carriage return and must be odd, since each byte takes two characters: a
    // 6-character line gives count 7 and n of 3 bytes.
    const int count = static_cast<int>(line.size()) + 1;
    if (count < kVersionRequestChars || count % 2 == 0)
        return {};
    if (count > kMaxFrame)
        return {};
    std::uint8_t message[kMaxMessage];
    std::string text = line + kCarriageReturn;
    // CheckReply decodes the line into message and checks it, as it does for replies.
    const ReplyCheck check = CheckReply(text.data(), count, count, message);
    const int n = (count - 1) / 2;
    // Every line that passes the length checks is counted, answered or not. So ignoreFirst 2
    // leaves the first two such lines unanswered, and vanishAfter 3 makes the unit vanish on the
    // third.
    ++m_requests;
    const bool vanishNow = m_options.vanishAfter >= 0 && m_requests >= m_options.vanishAfter;
    // On the request where vanishing is due, done() marks the unit gone and drops the reply it
    // would have sent.
    auto done = [&](std::string reply) {
        if (vanishNow) {
            m_vanished = true;
            return std::string();
        }
        return reply;
    };
    if (check != ReplyCheck::Accepted || m_options.silent || m_requests <= m_options.ignoreFirst)
        return done({});

    switch (message[0]) {
    case kCmdVersion: {
        // A version request holds exactly 2 bytes.
        if (n != 2)
            return done({});
        std::vector<std::uint8_t> reply(2 + kVersionLength, 0);
        reply[0] = kCmdVersion;
        // The version is cut to kVersionLength characters, and the rest of a shorter one stays
        // zero.
        std::memcpy(reply.data() + 1, m_options.version.data(),
                    std::min<std::size_t>(m_options.version.size(), kVersionLength));
        SealMessage(reply.data(), static_cast<int>(reply.size()));
        return done(frame(reply, kVersionReply));
    }
    case kCmdBlockWrite: {
        const int address = message[1], length = message[2];
        // The request must hold exactly the header, length data bytes and one byte more, and the
        // write must lie within the image.
        if (n != kBlockHeader + length + 1 || address + length > static_cast<int>(kImageSize))
            return done({});
        const int block = address / kBlockLength;
        std::uint8_t status = 0;
        // The chosen block reports the failed status, and its data is not stored.
        if (block == m_options.blockStatusAt)
            status = kStatusFailed;
        else
            std::memcpy(m_image.data() + address, message + kBlockHeader,
                        static_cast<std::size_t>(length));
        // Only a successful write that reaches the end of the image marks it complete, in whatever
        // order the blocks came.
        if (address + length == static_cast<int>(kImageSize) && status == 0)
            m_imageComplete = true;
        std::vector<std::uint8_t> reply = {kCmdBlockWrite, message[1], message[2], status, 0};
        // For the chosen block the reply echoes an address one higher, though its data was stored.
        if (block == m_options.echoErrorAt)
            reply[1] = static_cast<std::uint8_t>(reply[1] + 1);
        SealMessage(reply.data(), static_cast<int>(reply.size()));
        return done(frame(reply, kWriteReply));
    }
    case kCmdImageRead: {
        if (n != 4)
            return done({});
        std::vector<std::uint8_t> reply(kMaxMessage, 0);
        reply[0] = kCmdImageRead;
        reply[1] = message[1];
        reply[2] = message[2];
        std::memcpy(reply.data() + kImageReplyHeader, m_image.data(), kImageSize);
        // The state flags go into the reply only; the held image keeps its own byte.
        reply[kImageReplyHeader + layout::kStateFlagsByte] |= m_options.stateFlags;
        SealMessage(reply.data(), static_cast<int>(reply.size()));
        return done(frame(reply, kReadReply));
    }
    default:
        return done({});
    }
}

bool LoadImageFile(const std::string &path, ImageBuffer &image, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto *u = reinterpret_cast<const std::uint8_t *>(bytes.data());
    // A file of exactly kImageSize bytes is taken as a raw image whatever it holds; any other size
    // is decoded as a configuration file.
    if (bytes.size() == kImageSize) {
        std::memcpy(image.data(), u, kImageSize);
        return true;
    }
    switch (DecodeConfigFile(bytes, image)) {
    case ReadResult::Ok:
        return true;
    case ReadResult::UnknownFormat:
        error = path + ": the configuration is incomplete or its check byte is wrong";
        return false;
    // CannotOpen falls through to the message for an unrecognised file.
    case ReadResult::CannotOpen:
        break;
    }
    error = path + ": neither a configuration file nor 256 raw bytes";
    return false;
}

bool SaveImageFile(const std::string &path, const ImageBuffer &image, std::string &error)
{
    // Writing a side file and renaming it over path keeps the old file whole until the new one is
    // complete.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        const char *bytes = reinterpret_cast<const char *>(image.data());
        // The .cnt suffix selects the configuration format; any other name gets the raw bytes.
        if (endsWith(path, ".cnt")) {
            const std::string file = EncodeConfigFile(image);
            out.write(file.data(), static_cast<std::streamsize>(file.size()));
        } else {
            out.write(bytes, kImageSize);
        }
        out.close();
        // The stream is checked after close so that errors while flushing count as well.
        if (!out) {
            error = "cannot write " + tmp;
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace gsm::sim
