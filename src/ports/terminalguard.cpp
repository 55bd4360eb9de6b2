#include "terminalguard.h"

#include <atomic>
#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>

namespace gsm {

namespace {

// One slot per device open at the same time; gang programming opens a few, never this many.
// A device that finds no slot is still restored when it is closed, only not on a signal.
constexpr int kSlots = 64;
constexpr int kFree = -1;
constexpr int kFilling = -2; // taken, the settings not yet in place

struct Slot
{
    std::atomic<int> fd{kFree};
    termios original{};
};

Slot g_slots[kSlots];

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

// Only system calls: this runs inside signal handlers too.
void restore(int fd, const termios &original)
{
    ::ioctl(fd, TIOCNXCL);
    ::tcsetattr(fd, TCSANOW, &original);
}

} // namespace

TerminalGuard::TerminalGuard(int fd) : m_fd(fd)
{
    if (::tcgetattr(fd, &m_original) != 0) {
        m_error = errno;
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (g_slots[i].fd.compare_exchange_strong(expected, kFilling)) {
            g_slots[i].original = m_original;
            g_slots[i].fd.store(fd);
            m_slot = i;
            break;
        }
    }
}

TerminalGuard::~TerminalGuard()
{
    if (!ok())
        return;
    restore(m_fd, m_original);
    // Freed only after restoring: a signal in between restores once more, which is harmless.
    if (m_slot >= 0)
        g_slots[m_slot].fd.store(kFree);
}

void RestoreGuardedTerminals()
{
    for (Slot &slot : g_slots) {
        const int fd = slot.fd.load();
        if (fd >= 0)
            restore(fd, slot.original);
    }
}

} // namespace gsm
