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
    return exists(node + "/device") ? TerminalKind::SerialPort : TerminalKind::NotSerial;
}

} // namespace gsm
