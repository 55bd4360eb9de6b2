#pragma once

// Puts a serial device back the way it was found: the exclusive flag cleared and the line
// settings of before the opening restored. A program killed while it holds the device would
// otherwise leave it exclusive, so that the next user without root is told it is busy, and
// leave its own settings on the line.

#include <termios.h>

namespace gsm {

// While it lives, a signal that ends the program (processsignals.h) restores the device first;
// destroying it restores the device at once.
class TerminalGuard
{
public:
    // Takes the settings `fd` has now as the ones to restore. ok() is false when they cannot
    // be read; error() is then the errno.
    explicit TerminalGuard(int fd);
    ~TerminalGuard();
    TerminalGuard(const TerminalGuard &) = delete;
    TerminalGuard &operator=(const TerminalGuard &) = delete;

    bool ok() const { return m_error == 0; }
    int error() const { return m_error; }

private:
    int m_fd;
    int m_slot = -1;
    int m_error = 0;
    termios m_original{};
};

// Restores every guarded device. Async-signal-safe, for the program's signal handler.
void RestoreGuardedTerminals();

} // namespace gsm
