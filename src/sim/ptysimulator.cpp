/*
 * Runs a simulated controller behind a pseudo-terminal. open() creates the master and slave pair,
 * an optional symbolic link and a wake-up pipe. run() then polls the master and the pipe, feeds
 * each chunk it reads to the Controller and writes the reply back, optionally paced to 19200 baud
 * line time. Other threads reach the loop only through atomics and the pipe (setPresent,
 * togglePresence, stop), while received(), sent() and image() return copies guarded by m_mutex,
 * which run() refreshes after every chunk. open() must succeed before run() or start(), and the
 * destructor stops the loop, closes the device and removes the link.
 */
#include "ptysimulator.h"

#include "framing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace gsm::sim {

namespace {

using Clock = std::chrono::steady_clock;

// One character on a 19200 baud line: start bit, 8 data bits, stop bit.
constexpr std::chrono::nanoseconds kCharTime{1'000'000'000LL * 10 / 19200};
// Paced replies go out in slices, each when its last character would have left the line.
constexpr std::size_t kPaceSlice = 16;

// A client that stopped reading must not stall the simulator: what it does not take within
// this time is dropped.
constexpr int kWriteStallMs = 2000;

// Writes the whole buffer to a non-blocking descriptor: it waits in poll for room on EAGAIN and
// retries on EINTR. It gives up without a word when room does not come within kWriteStallMs, on
// any other error or on a zero-byte write, and the unwritten rest is then lost.
void writeAll(int fd, const char *data, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w > 0) {
            data += w;
            n -= static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, kWriteStallMs) <= 0)
                return;
        } else if (!(w < 0 && errno == EINTR)) {
            return;
        }
    }
}

} // namespace

// m_wantPresent starts at the same value as the controller's own presence, so the first
// applyPresence() finds nothing to change and logs nothing.
PtySimulator::PtySimulator(const Options &options, const ImageBuffer &image)
    : m_controller(options, image), m_options(options), m_wantPresent(options.startAbsent ? 0 : 1),
      m_image(image)
{
}

void PtySimulator::wake()
{
    // The pipe exists only after open(). One byte is enough because run() drains whatever is in
    // the pipe. A write that fails on a full non-blocking pipe is ignored, since the bytes already
    // in the pipe wake the loop.
    if (m_wake[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const ssize_t w = ::write(m_wake[1], &c, 1);
    }
}

void PtySimulator::setPresent(bool present)
{
    m_wantPresent = present ? 1 : 0;
    wake();
}

void PtySimulator::togglePresence()
{
    // fetch_xor flips the wish atomically, so two toggles from different threads cancel each other
    // instead of one being lost.
    m_wantPresent.fetch_xor(1);
    wake();
}

void PtySimulator::applyPresence()
{
    // The cycle runs only when both periods are set, and m_nextToggle stays zero until run()
    // schedules the first switch.
    const bool cycling = m_options.presentMs > 0 && m_options.absentMs > 0;
    const auto now = Clock::now();
    // When the period has run out, the wish is flipped just as togglePresence() would do it; the
    // next deadline is set below, once the controller has followed.
    if (cycling && m_nextToggle != Clock::time_point() && now >= m_nextToggle)
        m_wantPresent.fetch_xor(1);
    const bool want = m_wantPresent.load() != 0;
    // When the controller already matches the wish, nothing is logged and the cycle's deadline is
    // not moved.
    if (want == m_controller.present())
        return;
    m_controller.setPresent(want);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The controller may have replaced its image with the blank one, so the copy that image()
        // returns is refreshed under the lock.
        m_image = m_controller.image();
    }
    log("-", want ? "unit connected" : "unit removed");
    // Each change, whether asked for or due, starts a full period of the new state: with presentMs
    // 5000, a unit connected at time t is removed at t + 5000 ms.
    if (cycling)
        m_nextToggle =
            now + std::chrono::milliseconds(want ? m_options.presentMs : m_options.absentMs);
}

PtySimulator::~PtySimulator()
{
    // The thread is joined before the descriptors it polls are closed. Both pipe ends come from
    // one pipe2 call, so testing the read end covers the write end too.
    stop();
    closeDevice();
    if (m_wake[0] >= 0) {
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }
}

bool PtySimulator::open(std::string &error, const std::string &linkPath)
{
    // On any failure below, the error names the step and false is returned; descriptors already
    // opened stay in the members, where closeDevice() in the destructor closes them.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    char name[128];
    if (::ptsname_r(m_master, name, sizeof name) != 0) {
        error = std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    m_path = name;
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        error = std::string("cannot open ") + name + ": " + std::strerror(errno);
        return false;
    }
    // Raw from the start, so nothing is echoed or translated before the client sets the line.
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B19200);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Both pipe ends are non-blocking, like the master just set to O_NONBLOCK. As a result wake()
    // never blocks, and run() drains the pipe until read fails.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("cannot create a pipe: ") + std::strerror(errno);
        return false;
    }
    if (!linkPath.empty()) {
        struct stat st
        {
        };
        // Only a symbolic link already at the path is replaced. Anything else there stays, and
        // symlink() then fails with an error.
        if (::lstat(linkPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(linkPath.c_str());
        if (::symlink(name, linkPath.c_str()) != 0) {
            error = "cannot create the link " + linkPath + ": " + std::strerror(errno);
            return false;
        }
        m_link = linkPath;
    }
    // With stallMs the slave's output is held from the start; pollTimeoutMs() releases it once
    // m_stallEnd has passed.
    if (m_options.stallMs > 0) {
        m_stallEnd = Clock::now() + std::chrono::milliseconds(m_options.stallMs);
        holdOutput(true);
    }
    return true;
}

void PtySimulator::holdOutput(bool held)
{
    // The programmer's side writes into the slave; stopping the slave's output holds those
    // writes back until it is restarted, as a line held by flow control would.
    if (m_slave < 0 || ::tcflow(m_slave, held ? TCOOFF : TCOON) != 0)
        return;
    // The flag and the log change only when tcflow succeeds; before open() there is no slave and
    // the call does nothing.
    m_outputHeld = held;
    log("-", held ? "output held" : "output released");
}

int PtySimulator::pollTimeoutMs()
{
    // until() rounds the time left down to whole milliseconds and adds one, so poll never wakes
    // before the deadline and never gets a zero timeout. With 2.7 ms left it waits 3 ms, and with
    // the deadline already past it waits 1 ms.
    auto until = [](Clock::time_point t) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count();
        return static_cast<int>(std::max<long long>(left, 0)) + 1;
    };
    // -1 lets poll wait without limit when there is no cycle.
    const int cycle = m_nextToggle == Clock::time_point() ? -1 : until(m_nextToggle);
    if (m_options.stallMs <= 0 || m_stallEnd == Clock::time_point())
        return cycle;
    // While the stall lasts, the loop wakes at whichever comes first: the end of the stall or the
    // next toggle.
    if (Clock::now() < m_stallEnd) {
        const int stall = until(m_stallEnd);
        return cycle < 0 ? stall : std::min(stall, cycle);
    }
    // The first call after the stall clears m_stallEnd, so the output is released exactly once.
    m_stallEnd = Clock::time_point();
    holdOutput(false);
    return cycle;
}

void PtySimulator::closeDevice()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    // Resetting to -1 and clearing the link make a second call, such as the destructor's after a
    // vanish, do nothing. run()'s loop also ends once m_master is -1.
    m_slave = m_master = -1;
    if (!m_link.empty()) {
        ::unlink(m_link.c_str());
        m_link.clear();
    }
}

void PtySimulator::log(const char *direction, const std::string &text)
{
    if (!m_log)
        return;
    // Times count in milliseconds from construction (m_origin).
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - m_origin).count();
    std::string shown;
    // Carriage returns are shown as \r so that each request or reply stays on one log line.
    for (const char c : text)
        shown += c == '\r' ? std::string("\\r") : std::string(1, c);
    std::fprintf(m_log, "%10.3f ms %s %s\n", ms, direction, shown.c_str());
    std::fflush(m_log);
}

void PtySimulator::saveImage()
{
    if (m_imageFile.empty())
        return;
    std::string error;
    // A failed save is reported only through the log; without a log the error is dropped.
    if (!SaveImageFile(m_imageFile, m_controller.image(), error) && m_log)
        std::fprintf(m_log, "gsmprog-sim: %s\n", error.c_str());
}

void PtySimulator::send(const std::string &reply, Clock::time_point start)
{
    // An unpaced reply goes out at once, in a single writeAll.
    if (!m_options.paced) {
        writeAll(m_master, reply.data(), reply.size());
        return;
    }
    // Each slice waits until the line would have carried every character up to its end, counted
    // from start. A 40-character reply goes out as 16, 16 and 8 characters at about 8.3, 16.7 and
    // 20.8 ms.
    for (std::size_t done = 0; done < reply.size();) {
        const std::size_t slice = std::min(kPaceSlice, reply.size() - done);
        std::this_thread::sleep_until(start + kCharTime * static_cast<long>(done + slice));
        writeAll(m_master, reply.data() + done, slice);
        done += slice;
    }
}

void PtySimulator::run()
{
    char buffer[1024];
    // The first period is taken from the controller's state when the loop starts, so the cycle
    // begins with the loop.
    if (m_options.presentMs > 0 && m_options.absentMs > 0)
        m_nextToggle =
            Clock::now() + std::chrono::milliseconds(m_controller.present() ? m_options.presentMs
                                                                            : m_options.absentMs);
    while (!m_stop.load() && m_master >= 0) {
        applyPresence();
        // The pipe is polled beside the line so that stop(), setPresent() and togglePresence() can
        // end a wait that has no limit.
        pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int ready = ::poll(p, 2, pollTimeoutMs());
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // A wake is handled before any data; when both are ready, the line's data is read on the
        // next pass.
        if (p[1].revents & POLLIN) {
            while (::read(m_wake[0], buffer, sizeof buffer) > 0) {
            }
            continue; // a stop ends the loop, a change of presence is applied at its top
        }
        // A timeout only serves the cycle or the stall, and both are handled at the top of the
        // loop.
        if (ready == 0 || !(p[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t r = ::read(m_master, buffer, sizeof buffer);
        // End of file, or any error other than EAGAIN or EINTR, ends the loop.
        if (r <= 0) {
            if (r < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            break;
        }
        const auto arrived = Clock::now();
        // On a real line the characters take their time to arrive; a reply can start only
        // once the request's last character is in.
        m_lineFree = std::max(arrived, m_lineFree) + kCharTime * r;
        const std::string chunk(buffer, static_cast<std::size_t>(r));
        std::vector<std::string> lines;
        // Every line completed within the chunk is answered, and the replies come back joined in
        // one string.
        const std::string reply = m_controller.receive(buffer, static_cast<std::size_t>(r), lines);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // received() and image() take the new chunk and image together, under the same lock.
            m_received += chunk;
            m_image = m_controller.image();
        }
        for (const auto &line : lines)
            log("<", line + "\r");
        // takeImageComplete() clears its flag, so each completed image is saved once here and
        // again when the loop ends.
        if (m_controller.takeImageComplete())
            saveImage();
        // A vanished unit takes the device with it: the pty and link are closed, so the client's
        // port disappears, and vanished() reports it.
        if (m_controller.vanished()) {
            log("-", "vanishing");
            m_vanishedFlag = true;
            closeDevice();
            break;
        }
        if (reply.empty())
            continue;
        // A paced reply counts from the moment the request's last character would have arrived.
        // For example, 10 characters read at time t on a free line set m_lineFree to t + 5.2 ms,
        // and the slices are timed from there.
        send(reply, m_options.paced ? m_lineFree : arrived);
        log(">", reply);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent += reply;
    }
    // Saved once more however the loop ended.
    saveImage();
}

void PtySimulator::start()
{
    // The thread captures this, so the object must outlive it; stop() and the destructor join it.
    m_thread = std::thread([this] { run(); });
}

void PtySimulator::stop()
{
    // The flag is set before the wake, so the woken loop sees it at its test.
    m_stop = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
}

std::string PtySimulator::received() const
{
    // The getters return copies taken under the lock, because run() appends to and replaces these
    // on its own thread.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::string PtySimulator::sent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
}

ImageBuffer PtySimulator::image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}

} // namespace gsm::sim
