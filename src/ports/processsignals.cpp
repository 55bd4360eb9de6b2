#include "processsignals.h"

#include "terminalguard.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace gsm {

namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

// Where the handler sends a signal: the writing end of a watch's pipe, or nowhere (-1): then
// the signal ends the program. `arrivals` is the watch's count when a second arrival ends it.
struct Route
{
    std::atomic<int> fd{-1};
    std::atomic<std::atomic<int> *> arrivals{nullptr};
};
Route g_routes[NSIG];
// Handlers running now; a watch closes its pipe only once none can still write to it.
std::atomic<int> g_busy{0};

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the routes");
static_assert(std::atomic<std::atomic<int> *>::is_always_lock_free,
              "the signal handler reads the routes");

[[noreturn]] void endAsTheSignalWould(int signal)
{
    RestoreGuardedTerminals();
    // The default action, once the handler returns and the signal is unblocked.
    struct sigaction standard
    {
    };
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
    // Blocked while this handler runs, the signal is delivered as soon as it is unblocked.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::_exit(128 + signal); // only if the signal could not end the program itself
}

extern "C" void onSignal(int signal)
{
    const int savedErrno = errno;
    g_busy.fetch_add(1);
    Route *route = signal > 0 && signal < NSIG ? &g_routes[signal] : nullptr;
    const int fd = route ? route->fd.load() : -1;
    std::atomic<int> *arrivals = route ? route->arrivals.load() : nullptr;
    bool end = fd < 0 || (arrivals && arrivals->fetch_add(1) > 0);
    if (!end) {
        const char byte = static_cast<char>(signal);
        end = ::write(fd, &byte, 1) != 1 && errno != EAGAIN; // a full pipe has one already
    }
    g_busy.fetch_sub(1);
    if (end)
        endAsTheSignalWould(signal);
    errno = savedErrno;
}

struct sigaction handlerAction()
{
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Another ending signal while the devices are restored waits for the re-raise.
    for (const int other : kEndingSignals)
        sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESTART;
    return action;
}

} // namespace

void InstallSignalHandler()
{
    const struct sigaction action = handlerAction();
    for (const int signal : kEndingSignals) {
        struct sigaction current
        {
        };
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
}

void IgnoreBrokenPipes()
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

struct SignalWatch::Taken
{
    int signal = 0;
    int fd = -1;
    std::atomic<int> *arrivals = nullptr;
    struct sigaction action
    {
    };
};

SignalWatch::SignalWatch(std::initializer_list<int> watched, Repeat repeat)
{
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    const struct sigaction action = handlerAction();
    for (const int signal : watched) {
        if (signal <= 0 || signal >= NSIG)
            continue;
        Route &route = g_routes[signal];
        Taken taken;
        taken.signal = signal;
        taken.arrivals =
            route.arrivals.exchange(repeat == Repeat::EndOnSecond ? &m_arrivals : nullptr);
        taken.fd = route.fd.exchange(m_pipe[1]);
        ::sigaction(signal, &action, &taken.action);
        m_taken.push_back(taken);
    }
}

SignalWatch::~SignalWatch()
{
    for (auto it = m_taken.rbegin(); it != m_taken.rend(); ++it) {
        ::sigaction(it->signal, &it->action, nullptr);
        Route &route = g_routes[it->signal];
        route.fd.store(it->fd);
        route.arrivals.store(it->arrivals);
    }
    // A handler that took the pipe before the routes changed may still be writing to it.
    while (g_busy.load() > 0)
        ::usleep(100);
    for (int &fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

std::vector<int> SignalWatch::take()
{
    std::vector<int> arrived;
    unsigned char bytes[64];
    ssize_t n = 0;
    while (m_pipe[0] >= 0 && (n = ::read(m_pipe[0], bytes, sizeof bytes)) > 0)
        arrived.insert(arrived.end(), bytes, bytes + n);
    return arrived;
}

} // namespace gsm
