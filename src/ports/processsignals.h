#pragma once

// The program's one handler of the signals that end a program: SIGHUP, SIGINT, SIGPIPE and
// SIGTERM, for the window and the command line alike. A signal that a SignalWatch is waiting
// for becomes a byte on that watch's pipe, for its event loop to take (the self-pipe way);
// any other restores every guarded serial device (terminalguard.h) and then ends the program
// as the signal would have, so that its parent still sees which signal ended it. The handler
// makes only system calls and touches only lock-free atomics.

#include <atomic>
#include <initializer_list>
#include <vector>

namespace gsm {

// Installs the handler for each of those signals that would end the program now; one that is
// ignored stays ignored, as nohup wants. Call once, early, before any port opens.
void InstallSignalHandler();

// SIGPIPE is ignored from now on: a write to a reader that went away fails with EPIPE, which
// the writer reports, instead of ending the program in the middle of a transfer.
void IgnoreBrokenPipes();

// While it lives, the signals it watches do not end the program: each arrival is a byte on a pipe
// whose reading end is fd(). They are taken over whatever they did before (also when ignored) and
// given back when the watch ends. One watch per signal at a time.
class SignalWatch
{
public:
    // Report: every arrival is reported. EndOnSecond: a second arrival of any of the signals
    // ends the program at once, as the first would have without the watch, so that a program
    // that hangs on its way out can still be ended.
    enum class Repeat { Report, EndOnSecond };

    explicit SignalWatch(std::initializer_list<int> watched, Repeat repeat = Repeat::Report);
    ~SignalWatch();
    SignalWatch(const SignalWatch &) = delete;
    SignalWatch &operator=(const SignalWatch &) = delete;

    // False when no pipe could be made; the signals then keep what they did.
    bool valid() const { return m_pipe[0] >= 0; }
    // Readable when a signal has arrived.
    int fd() const { return m_pipe[0]; }
    // The signals that arrived and were not taken yet, in order; never blocks.
    std::vector<int> take();

private:
    struct Taken;
    std::vector<Taken> m_taken;
    int m_pipe[2] = {-1, -1};
    std::atomic<int> m_arrivals{0}; // counted by the handler for EndOnSecond
};

} // namespace gsm
