/*
 * Opens a serial device for a COM name or a device path, sets it to raw 8N1 at 19200 baud, and
 * moves bytes with deadlines kept by poll() on a nonblocking descriptor. open() takes an advisory
 * lock and the terminal's exclusive flag, and a TerminalGuard undoes those terminal changes in
 * closeDevice(). The first failure of any operation is kept in m_error through fail(). recover()
 * later either flushes a descriptor that still works or reopens the device, but only while
 * m_keepOpen shows the caller has not closed it.
 */
#include "serialport.h"

#include "linklog.h"
#include "serialdevice.h"
#include "terminalguard.h"
#include "tracinglink.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace gsm {

// The level is set to info, so the debug traces of write() and read() stay hidden unless the
// category is enabled.
Q_LOGGING_CATEGORY(lcLink, "gsmprog.link", QtInfoMsg)

namespace {

using Clock = std::chrono::steady_clock;

// Only upper-case COM followed by one digit from 1 to 8 counts: "COM9", "com1" and "COM01" all
// give 0.
int comNumber(const QString &name)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-8])$"));
    const auto match = com.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Gives the device's owning group for the permission message: its name, or its number when the
// lookup fails or the 1024-byte buffer is too small, and empty when the device cannot be stat'ed.
QString groupOf(const QString &device)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        return {};
    char buffer[1024];
    struct group g
    {
    };
    struct group *found = nullptr;
    if (getgrgid_r(st.st_gid, &g, buffer, sizeof buffer, &found) != 0 || !found)
        return QString::number(st.st_gid);
    return QString::fromLocal8Bit(found->gr_name);
}

int remainingMs(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return 0;
    // Rounds up to whole milliseconds, so 1500 µs left gives 2 and 300 µs gives 1, rather than a 0
    // that callers read as a deadline already passed.
    return static_cast<int>((left.count() + 999) / 1000);
}

} // namespace

QString DeviceForPort(const QString &name)
{
    // GSMPROG_COMn wins when it is set and not empty; otherwise COMn is /dev/ttyS(n-1), so COM3
    // gives /dev/ttyS2.
    if (const int n = comNumber(name)) {
        const QByteArray custom = qgetenv(QStringLiteral("GSMPROG_COM%1").arg(n).toLatin1());
        if (!custom.isEmpty())
            return QString::fromLocal8Bit(custom);
        return QStringLiteral("/dev/ttyS%1").arg(n - 1);
    }
    // Other names starting with '/' or '.' are paths as they stand; a bare name such as ttyUSB0
    // becomes /dev/ttyUSB0.
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return name;
    return QStringLiteral("/dev/") + name;
}

QString OpenFailureText(const QString &name, const QString &device, int error, const QString &group)
{
    const QString head = QStringLiteral("Unable to open com port %1").arg(name);
    // The name and the device are both shown only when they differ, as in COM1 (/dev/ttyS0).
    const QString where = device == name ? device : QStringLiteral("%1 (%2)").arg(name, device);
    const int com = comNumber(name);
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO: {
        QString text =
            error == ENOENT
                ? QStringLiteral("%1: there is no device %2.").arg(head, device)
                : QStringLiteral("%1: there is no serial port behind %2.").arg(head, device);
        text += QStringLiteral(" Check that the adapter is plugged in");
        if (com)
            text += QStringLiteral(", or name its device with GSMPROG_COM%1=/dev/ttyUSB0").arg(com);
        return text + QLatin1Char('.');
    }
    case EACCES:
    case EPERM: {
        // An empty group, as from any refusal after the descriptor was opened or from a failed
        // stat, falls back to dialout.
        const QString owner = group.isEmpty() ? QStringLiteral("dialout") : group;
        return QStringLiteral("%1: permission denied on %2, which belongs to the group %3. Add "
                              "yourself to it with \"sudo usermod -aG %3 $USER\", then log in "
                              "again.")
            .arg(head, device, owner);
    }
    case EBUSY:
    case EWOULDBLOCK:
        return QStringLiteral("%1: %2 is busy, held by another program. Close that program "
                              "and try again.")
            .arg(head, where);
    case ENOTTY:
    case EISDIR:
        return QStringLiteral("%1: %2 is not a serial port. Name the device of the serial "
                              "adapter, such as /dev/ttyUSB0%3.")
            .arg(head, where,
                 com ? QStringLiteral(", with GSMPROG_COM%1=/dev/ttyUSB0").arg(com) : QString());
    default:
        return QStringLiteral("%1: %2 (%3).")
            .arg(head, QString::fromLocal8Bit(std::strerror(error)), device);
    }
}

SerialPort::SerialPort() = default;

SerialPort::SerialPort(const QString &name) : m_name(name) {}

SerialPort::~SerialPort()
{
    close();
}

void SerialPort::setPortName(const QString &name)
{
    assertHolder();
    // The name is kept unchanged while the port is open, so it stays the name of the open device
    // in messages.
    if (!isOpen())
        m_name = name;
}

bool SerialPort::open()
{
    assertHolder();
    // A second open() keeps the current descriptor and leaves its error and warning as they were.
    if (isOpen())
        return true;
    m_error.clear();
    m_warning.clear();
    m_failed = false;

    const QString device = DeviceForPort(m_name);
    const QByteArray path = QFile::encodeName(device);
    // O_NONBLOCK keeps open() from waiting on a carrier and lets every later read and write wait
    // in poll(); O_NOCTTY keeps the port from becoming the controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        m_error = OpenFailureText(m_name, device, error, groupOf(device));
        return false;
    }
    // Every refusal after a successful open closes the descriptor and passes no group, since
    // permission is no longer the question.
    auto refuse = [&](int error) {
        ::close(fd);
        m_error = OpenFailureText(m_name, device, error, {});
        return false;
    };
    if (!::isatty(fd))
        return refuse(ENOTTY);
    const DeviceKind kind = KindOfDevice(fd);
    if (kind == DeviceKind::NotSerial)
        return refuse(ENOTTY);
    // The advisory lock catches another instance even when run by root, who is not held back
    // by the exclusive flag of the terminal.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return refuse(errno == EWOULDBLOCK ? EBUSY : errno);
    auto guard = std::make_unique<TerminalGuard>(fd);
    if (!guard->ok())
        return refuse(guard->error());
    ::ioctl(fd, TIOCEXCL);

    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        const int error = errno;
        // The guard is reset before refuse closes the descriptor, so it can still restore the
        // terminal through it.
        guard.reset();
        return refuse(error);
    }
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B19200);
    ::cfsetospeed(&tio, B19200);
    // Sets no parity, one stop bit, eight data bits and no hardware or software flow control;
    // CLOCAL ignores the modem status lines.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // One character wakes a read; with O_NONBLOCK an empty queue reads as EAGAIN and the
    // deadline is kept by poll(), so no read ever sleeps on a timer.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        const int error = errno;
        guard.reset();
        return refuse(error);
    }

    // Members are set only once every step has succeeded, so a failed open leaves m_fd as it was;
    // m_keepOpen marks the port as one that recover() may reopen.
    m_pseudoTerminal = kind == DeviceKind::PseudoTerminal;
    m_fd = fd;
    m_guard = std::move(guard);
    m_keepOpen = true;
    afterOpen();
    return true;
}

void SerialPort::close()
{
    assertHolder();
    // Clearing m_keepOpen first stops a later recover() from reopening a port the caller has
    // closed.
    m_keepOpen = false;
    closeDevice();
}

void SerialPort::closeDevice()
{
    if (m_fd < 0)
        return;
    // The exclusive flag belongs to the terminal, not to this descriptor: left set, it would
    // keep the next opening out while anyone else still holds the device. The guard clears it
    // and puts the settings back.
    m_guard.reset();
    ::close(m_fd);
    m_fd = -1;
}

bool SerialPort::recover()
{
    assertHolder();
    // A working descriptor needs nothing done, and a port closed through close() stays closed.
    if (m_fd >= 0 && !m_failed)
        return true;
    if (!m_keepOpen)
        return false;
    m_failed = false;
    m_error.clear();
    if (m_fd >= 0) {
        pollfd p{m_fd, POLLIN | POLLOUT, 0};
        // The descriptor is kept when poll reports no error or hang-up and tcgetattr still
        // answers; otherwise the device is closed and opened afresh.
        const bool gone = ::poll(&p, 1, 0) < 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL));
        termios tio{};
        if (!gone && ::tcgetattr(m_fd, &tio) == 0) {
            // What the failed transfer left queued either way is of no use to the next.
            ::tcflush(m_fd, TCIOFLUSH);
            return true;
        }
    }
    closeDevice();
    if (open())
        return true;
    m_failed = true; // errorString() says why the device could not be opened again
    return false;
}

void SerialPort::afterOpen()
{
    // The results are not checked: a modem line that cannot be raised leaves only a warning, and
    // the port stays open.
    setModemLine(TIOCM_DTR, true);
    setModemLine(TIOCM_RTS, true);
}

bool SerialPort::setModemLine(int line, bool on)
{
    if (m_fd < 0)
        return false;
    if (::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0)
        return true;
    const int error = errno;
    if (m_pseudoTerminal || error == ENOTTY || error == EINVAL)
        return true; // no modem lines to raise: nothing is wrong
    // Other errors become a warning rather than m_error, so the transfer still goes ahead.
    m_warning = QStringLiteral("The %1 line of %2 could not be set: %3")
                    .arg(line == TIOCM_DTR ? QStringLiteral("DTR") : QStringLiteral("RTS"), m_name,
                         QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

void SerialPort::fail(const QString &what, int error)
{
    // Only the first failure is recorded; later calls leave m_error alone until open() or
    // recover() clears m_failed.
    if (m_failed)
        return;
    m_failed = true;
    // Error 0 means the other side hung up, and ETIMEDOUT is replaced by advice. For example,
    // fail("writing", EIO) on COM1 gives "writing on COM1: " followed by the system's text for
    // EIO.
    QString reason = error ? QString::fromLocal8Bit(std::strerror(error))
                           : QStringLiteral("the device has gone");
    if (error == ETIMEDOUT)
        reason = QStringLiteral("the line stopped taking data, as when flow control holds it "
                                "or the adapter is stuck. Check the cable and the adapter, then "
                                "try again");
    m_error = QStringLiteral("%1 on %2: %3").arg(what, m_name, reason);
}

bool SerialPort::clear()
{
    assertHolder();
    if (m_fd < 0) {
        // EBADF stands for a port that is not open; it marks the port failed, so recover() can
        // reopen it while m_keepOpen is set.
        fail(QStringLiteral("clearing"), EBADF);
        return false;
    }
    // Drain first: discarding the transmit side while the wake-up text is still queued would
    // keep it from ever reaching the controller. tcdrain() alone would wait for ever on a
    // line that takes nothing, so it waits only once the queue has gone out in time.
    int queued = 0;
    if (::ioctl(m_fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
        // The wait allowed is WriteTimeoutMs of the bytes still queued, and the queue size is
        // checked every 2 ms.
        const auto deadline = Clock::now() + std::chrono::milliseconds(WriteTimeoutMs(queued));
        while (::ioctl(m_fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
            if (Clock::now() >= deadline) {
                fail(QStringLiteral("draining"), ETIMEDOUT);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    if (::tcdrain(m_fd) != 0) {
        fail(QStringLiteral("draining"), errno);
        return false;
    }
    // A pseudo-terminal may drop bytes already handed over when its transmit side is flushed;
    // after the drain only the receive side has anything left to discard.
    if (::tcflush(m_fd, m_pseudoTerminal ? TCIFLUSH : TCIOFLUSH) != 0) {
        fail(QStringLiteral("clearing"), errno);
        return false;
    }
    return true;
}

bool SerialPort::write(const char *data, int n)
{
    assertHolder();
    if (m_fd < 0) {
        fail(QStringLiteral("writing"), EBADF);
        return false;
    }
    qCDebug(lcLink).noquote() << m_name << "> " + TraceText(QByteArray(data, n));
    // One deadline covers the whole buffer, however many partial writes it takes.
    const auto deadline = Clock::now() + std::chrono::milliseconds(WriteTimeoutMs(n));
    int done = 0;
    while (done < n) {
        const ssize_t w = ::write(m_fd, data + done, static_cast<size_t>(n - done));
        if (w > 0) {
            done += static_cast<int>(w);
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && errno != EAGAIN) {
            fail(QStringLiteral("writing"), errno);
            return false;
        }
        const int wait = remainingMs(deadline);
        pollfd p{m_fd, POLLOUT, 0};
        // With no time left, poll is skipped and ready stays 0, which fails as ETIMEDOUT.
        const int ready = wait > 0 ? ::poll(&p, 1, wait) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            fail(QStringLiteral("writing"), ready < 0 ? errno : ETIMEDOUT);
            return false;
        }
        // POLLERR, POLLHUP and POLLNVAL are all reported as EIO.
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            fail(QStringLiteral("writing"), EIO);
            return false;
        }
    }
    return true;
}

// Returns how many bytes arrived, possibly fewer than n. A timeout is not a failure, so the caller
// tells a short reply from a broken line by failed().
int SerialPort::read(char *data, int n)
{
    assertHolder();
    if (m_fd < 0) {
        fail(QStringLiteral("reading"), EBADF);
        return 0;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(ReadTimeoutMs(n));
    int got = 0;
    while (got < n) {
        const ssize_t r = ::read(m_fd, data + got, static_cast<size_t>(n - got));
        if (r > 0) {
            got += static_cast<int>(r);
            continue;
        }
        if (r == 0) { // end of file: the other side hung up
            fail(QStringLiteral("reading"), 0);
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN) {
            fail(QStringLiteral("reading"), errno);
            break;
        }
        const int wait = remainingMs(deadline);
        if (wait <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno != EINTR) {
            fail(QStringLiteral("reading"), errno);
            break;
        }
        // When time runs out with no data, the short count is returned without marking the port
        // failed.
        if (ready == 0)
            break;
        // A hang-up that still has data waiting is read first; the following read returns 0 and
        // fails then.
        if ((p.revents & (POLLERR | POLLNVAL)) ||
            ((p.revents & POLLHUP) && !(p.revents & POLLIN))) {
            fail(QStringLiteral("reading"), 0);
            break;
        }
    }
    // Only the bytes actually received are traced.
    qCDebug(lcLink).noquote() << m_name << "< " + TraceText(QByteArray(data, got));
    return got;
}

} // namespace gsm
