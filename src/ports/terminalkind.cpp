#include "terminalkind.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace gsm {

namespace {

// Unix98 pseudo-terminal slaves live on these majors.
constexpr unsigned kPtySlaveMajorFirst = 136;
constexpr unsigned kPtySlaveMajorLast = 143;

bool exists(const std::string &path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// True when one of the standard descriptors is the same terminal: the user's own.
bool isOwnTerminal(dev_t device)
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        struct stat st
        {
        };
        if (::isatty(fd) && ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device)
            return true;
    }
    return false;
}

bool isPseudoTerminal(dev_t device)
{
    const unsigned number = major(device);
    return number >= kPtySlaveMajorFirst && number <= kPtySlaveMajorLast;
}

enum class Listed { Serial, NotSerial, Unknown };

// The kernel lists every character device; a terminal with hardware behind it is of the class
// tty and has a "device" there, while the console, the virtual terminals and /dev/tty are
// virtual, and /dev/null or a sound card are of other classes.
Listed listedKind(dev_t device)
{
    const std::string node =
        "/sys/dev/char/" + std::to_string(major(device)) + ':' + std::to_string(minor(device));
    if (!exists(node))
        return Listed::Unknown;
    char target[512];
    const ssize_t n = ::readlink(node.c_str(), target, sizeof target - 1);
    const std::string name = n > 0 ? std::string(target, std::size_t(n)) : std::string();
    if (name.find("/tty/") == std::string::npos)
        return Listed::NotSerial;
    if (exists(node + "/device"))
        return Listed::Serial;
    // A Bluetooth serial link bound before it connects has no device yet, and is one.
    return name.find("/tty/rfcomm") != std::string::npos ? Listed::Serial : Listed::NotSerial;
}

} // namespace

TerminalKind KindOfTerminal(int fd)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return TerminalKind::NotSerial;
    if (isOwnTerminal(st.st_rdev))
        return TerminalKind::NotSerial;
    if (isPseudoTerminal(st.st_rdev))
        return TerminalKind::PseudoTerminal;
    // No list to ask: the device said it is a terminal, and is taken at its word.
    return listedKind(st.st_rdev) == Listed::NotSerial ? TerminalKind::NotSerial
                                                       : TerminalKind::SerialPort;
}

TerminalKind KindOfDevice(const char *path)
{
    struct stat st
    {
    };
    if (::stat(path, &st) != 0 || !S_ISCHR(st.st_mode) || isOwnTerminal(st.st_rdev))
        return TerminalKind::NotSerial;
    if (isPseudoTerminal(st.st_rdev))
        return TerminalKind::PseudoTerminal;
    switch (listedKind(st.st_rdev)) {
    case Listed::Serial:
        return TerminalKind::SerialPort;
    case Listed::NotSerial:
        return TerminalKind::NotSerial;
    case Listed::Unknown:
        break;
    }
    const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return TerminalKind::SerialPort; // not ours to open now; opening the port will judge
    const TerminalKind kind = ::isatty(fd) ? KindOfTerminal(fd) : TerminalKind::NotSerial;
    ::close(fd);
    return kind;
}

LineCheck CheckSerialLine(const char *path)
{
    struct stat st
    {
    };
    if (::stat(path, &st) != 0)
        return LineCheck::Missing;
    if (!S_ISCHR(st.st_mode))
        return LineCheck::NotADevice;
    return KindOfDevice(path) == TerminalKind::NotSerial ? LineCheck::NotSerial
                                                         : LineCheck::SerialLine;
}

} // namespace gsm
