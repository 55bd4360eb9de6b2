#include "terminalkind.h"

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
    const unsigned number = major(st.st_rdev);
    if (number >= kPtySlaveMajorFirst && number <= kPtySlaveMajorLast)
        return TerminalKind::PseudoTerminal;
    // The kernel lists every character device; a terminal with hardware behind it has a
    // "device" there, while the console, the virtual terminals and /dev/tty are virtual.
    const std::string node =
        "/sys/dev/char/" + std::to_string(number) + ':' + std::to_string(minor(st.st_rdev));
    if (!exists(node))
        return TerminalKind::SerialPort; // no sysfs to ask: take the device at its word
    if (exists(node + "/device"))
        return TerminalKind::SerialPort;
    // A Bluetooth serial link bound before it connects has no device yet, and is one.
    char target[512];
    const ssize_t n = ::readlink(node.c_str(), target, sizeof target - 1);
    const std::string name = n > 0 ? std::string(target, std::size_t(n)) : std::string();
    return name.find("/tty/rfcomm") != std::string::npos ? TerminalKind::SerialPort
                                                         : TerminalKind::NotSerial;
}

} // namespace gsm
