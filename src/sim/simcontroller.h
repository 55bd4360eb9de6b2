#pragma once

// A simulated controller: answers the three exchanges from its own image, and misbehaves on
// request so that every failure the programmer handles can be shown without hardware.

#include "eeprom.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gsm::sim {

// Which replies a fault applies to.
enum ReplyKind : unsigned { kVersionReply = 1, kWriteReply = 2, kReadReply = 4, kAllReplies = 7 };

struct Options
{
    std::string version = "01.04"; // at most five characters
    bool paced = false;            // replies at the line time of 19200 baud
    bool silent = false;           // never answer
    unsigned shortReplies = 0;     // kinds whose replies lose their carriage return
    int shortCount = -1;           // how many replies are cut (-1: every one)
    unsigned badEnd = 0;           // kinds whose replies end in another character than CR
    unsigned wrongCheck = 0;       // kinds whose replies carry a wrong check byte
    unsigned wrongCommand = 0;     // kinds whose replies carry another command byte
    int blockStatusAt = -1;        // block (0 to 17) whose write reply reports status 0x01
    int echoErrorAt = -1;          // block whose write reply echoes another address
    int ignoreFirst = 0;           // requests at the start left unanswered
    std::uint8_t stateFlags = 0;   // or-ed into byte 169 of every image read
    bool junk = false;             // characters after each reply
    int vanishAfter = -1;          // the device disappears after this many requests
    int stallMs = 0;               // the line takes nothing from the programmer at first
    // A unit that comes and goes, as on a production station: while absent nothing answers.
    bool startAbsent = false;
    int presentMs = 0; // with absentMs: connected this long, then removed, then the next unit
    int absentMs = 0;
    bool blankUnits = false; // every unit connected starts from the blank image
};

// Parses a kind list such as "version,read" or "all"; false on an unknown word.
bool ParseReplyKinds(const std::string &text, unsigned &kinds);

extern const char *const kJunk;

// The protocol side, without any device: bytes in, reply bytes out.
class Controller
{
public:
    Controller(const Options &options, const ImageBuffer &image);

    // Takes received characters; whenever a line is complete it is answered. Returns what to
    // send back, possibly nothing. `lines` receives each complete line, for the log.
    std::string receive(const char *data, std::size_t n, std::vector<std::string> &lines);

    bool vanished() const { return m_vanished; }

    // Connects or removes the unit; a removed unit hears nothing. With Options::blankUnits a
    // unit connected is a new one, with the blank image.
    void setPresent(bool present);
    bool present() const { return m_present; }
    // True once after each write that completed the whole image.
    bool takeImageComplete()
    {
        const bool complete = m_imageComplete;
        m_imageComplete = false;
        return complete;
    }
    const ImageBuffer &image() const { return m_image; }

private:
    std::string answer(const std::string &line);
    std::string frame(std::vector<std::uint8_t> message, ReplyKind kind);

    Options m_options;
    ImageBuffer m_image;
    std::string m_pending;
    int m_requests = 0;
    int m_shortLeft = -1;
    bool m_vanished = false;
    bool m_imageComplete = false;
    bool m_present = true;
};

// Image files: a configuration file (".cnt": header, image, check byte) or 256 raw bytes.
bool LoadImageFile(const std::string &path, ImageBuffer &image, std::string &error);
bool SaveImageFile(const std::string &path, const ImageBuffer &image, std::string &error);

} // namespace gsm::sim
