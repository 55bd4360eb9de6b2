#include "serialport.h"

#include "linklog.h"
#include "terminalguard.h"
#include "terminalkind.h"
#include "tracinglink.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace gsm {

namespace {

using Clock = std::chrono::steady_clock;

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
    return static_cast<int>((left.count() + 999) / 1000);
}

} // namespace

QString DeviceForPort(const QString &name)
{
    return RoutePort(name).device;
}

QString CanonicalDeviceForPort(const QString &name)
{
    const QString device = DeviceForPort(name);
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

namespace {

QString describeProcess(const QString &pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    const QString program = comm.open(QIODevice::ReadOnly)
                                ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                : QString();
    //: Who holds a busy port: "held by process 4711"
    return program.isEmpty()
               ? QCoreApplication::translate("Ports", "process %1").arg(pid)
               //: Who holds a busy port: "held by minicom (process 4711)"
               : QCoreApplication::translate("Ports", "%1 (process %2)").arg(program, pid);
}

// The process whose lock keeps the device: "1: FLOCK  ADVISORY  WRITE 812 00:19:16 0 EOF",
// the device's file system as major:minor in hexadecimal, then its inode.
QString lockOwner(const QString &device)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        return {};
    const QString where = QStringLiteral("%1:%2:%3")
                              .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                              .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                              .arg(st.st_ino);
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QStringList fields =
            QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() >= 6 && fields.at(1) != QLatin1String("->") && fields.at(5) == where)
            return describeProcess(fields.at(4));
    }
    return {};
}

// The first process with the device open, where its descriptors can be read.
QString openedBy(const QString &device)
{
    const QByteArray target = QFile::encodeName(QFileInfo(device).canonicalFilePath());
    if (target.isEmpty())
        return {};
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        // Other users' descriptors are closed to us; what cannot be read tells nothing.
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            char link[4096];
            const ssize_t n =
                ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), link, sizeof link);
            if (n > 0 && QByteArray(link, int(n)) == target)
                return describeProcess(pid);
        }
    }
    return {};
}

} // namespace

QString ProcessHolding(const QString &device)
{
    // Another program may have the device open and still leave it free; the lock's owner is
    // the one that keeps it.
    const QString owner = lockOwner(device);
    return owner.isEmpty() ? openedBy(device) : owner;
}

QString OpenFailureText(const OpenFailure &f)
{
    // Whole sentences for the translator; the tails name a device the way it was chosen.
    const QString head =
        QCoreApplication::translate("Ports", "Unable to open com port %1").arg(f.name);
    const QString where =
        f.device == f.name ? f.device : QStringLiteral("%1 (%2)").arg(f.name, f.device);
    const int com = ComNumber(f.name);
    switch (f.error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO: {
        const QString missing =
            f.error == ENOENT
                ? QCoreApplication::translate("Ports", "%1: there is no device %2.")
                      .arg(head, f.device)
                : QCoreApplication::translate("Ports", "%1: there is no serial port behind %2.")
                      .arg(head, f.device);
        QString advice;
        if (com && f.source == PortSource::Environment)
            advice = QCoreApplication::translate(
                         "Ports", "Check that the adapter is plugged in, or correct %1, which "
                                  "names this device.")
                         .arg(PortVariable(com));
        else if (com && f.source == PortSource::Binding)
            advice = QCoreApplication::translate(
                         "Ports", "Check that the adapter is plugged in, or bind %1 to another "
                                  "device (Device... in the port dialog, or gsmprog-cli ports "
                                  "bind %1 DEVICE).")
                         .arg(f.name);
        else if (com)
            advice = QCoreApplication::translate(
                         "Ports", "Check that the adapter is plugged in, or bind %1 to its "
                                  "device (Device... in the port dialog, or gsmprog-cli ports "
                                  "bind %1 DEVICE).")
                         .arg(f.name);
        else
            advice = QCoreApplication::translate("Ports", "Check that the adapter is plugged in.");
        return missing + QLatin1Char(' ') + advice;
    }
    case EACCES:
    case EPERM: {
        // Only the administrator can open a device of the group root to others; joining root
        // would hand out the whole machine.
        if (f.group == QLatin1String("root"))
            return QCoreApplication::translate(
                       "Ports", "%1: permission denied on %2, which belongs to root. Joining a "
                                "group does not help here: a udev rule or the administrator "
                                "must grant you access to it.")
                .arg(head, f.device);
        const QString owner = f.group.isEmpty() ? QStringLiteral("dialout") : f.group;
        return QCoreApplication::translate(
                   "Ports", "%1: permission denied on %2, which belongs to the group %3. Add "
                            "yourself to it with \"sudo usermod -aG %3 $USER\", then log in "
                            "again.")
            .arg(head, f.device, owner);
    }
    case EBUSY:
    case EWOULDBLOCK:
        return QCoreApplication::translate(
                   "Ports", "%1: %2 is busy, held by %3. Close that program and try again.")
            .arg(head, where,
                 f.holder.isEmpty() ? QCoreApplication::translate("Ports", "another program")
                                    : f.holder);
    case ENOTTY:
    case EISDIR: {
        const QString text =
            QCoreApplication::translate("Ports", "%1: %2 is not a serial port.").arg(head, where) +
            QLatin1Char(' ');
        if (com && f.source == PortSource::Environment)
            return text +
                   QCoreApplication::translate("Ports", "Correct %1, which names this device.")
                       .arg(PortVariable(com));
        if (com)
            return text + QCoreApplication::translate(
                              "Ports", "Bind %1 to the serial adapter's device (Device... in "
                                       "the port dialog, or gsmprog-cli ports bind %1 DEVICE).")
                              .arg(f.name);
        return text + QCoreApplication::translate(
                          "Ports", "Name the device of the serial adapter, such as /dev/ttyUSB0.");
    }
    default:
        //: %1 is "Unable to open com port COM2", %2 the system's reason, %3 the device
        return QCoreApplication::translate("Ports", "%1: %2 (%3).")
            .arg(head, QString::fromLocal8Bit(std::strerror(f.error)), f.device);
    }
}

SerialPort::SerialPort() = default;

SerialPort::SerialPort(const QString &name) : m_name(name) {}

SerialPort::~SerialPort()
{
    // Nobody can use the port after this, whichever thread ends it.
    m_keepOpen = false;
    closeDevice();
}

QString SerialPort::errorString() const
{
    const std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_error;
}

void SerialPort::setError(const QString &text)
{
    const std::lock_guard<std::mutex> lock(m_errorMutex);
    m_error = text;
}

bool SerialPort::refused(const char *what)
{
    if (heldByThisThread())
        return false;
    setError(
        QStringLiteral("%1 refused: the port is held by another thread").arg(QLatin1String(what)));
    m_failed = true;
    return true;
}

void SerialPort::setPortName(const QString &name)
{
    if (refused("renaming"))
        return;
    if (!isOpen())
        m_name = name;
}

Result<> SerialPort::open()
{
    if (refused("opening"))
        return Error(errorString());
    if (isOpen())
        return {};
    return openRoute(RoutePort(m_name));
}

Result<> SerialPort::open(const PortBindings &bindings)
{
    if (refused("opening"))
        return Error(errorString());
    if (isOpen())
        return {};
    return openRoute(RoutePort(m_name, bindings));
}

Error SerialPort::openFailed(const OpenFailure &failure)
{
    const QString text = OpenFailureText(failure);
    setError(text);
    return Error(text);
}

Result<> SerialPort::openRoute(const PortRoute &route)
{
    setError({});
    m_warning.clear();
    m_failed = false;

    const QString device = route.device;
    OpenFailure failure{m_name, device, route.source, 0, {}, {}};
    const QByteArray path = QFile::encodeName(device);
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure.error = errno;
        if (failure.error == EACCES || failure.error == EPERM)
            failure.group = groupOf(device);
        if (failure.error == EBUSY)
            failure.holder = ProcessHolding(device);
        return openFailed(failure);
    }
    auto refuse = [&](int error) {
        ::close(fd); // before looking for the holder, which must not find this very opening
        failure.error = error;
        if (error == EBUSY)
            failure.holder = ProcessHolding(device);
        return openFailed(failure);
    };
    if (!::isatty(fd))
        return refuse(ENOTTY);
    const TerminalKind kind = KindOfTerminal(fd);
    if (kind == TerminalKind::NotSerial)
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
        guard.reset();
        return refuse(error);
    }
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B19200);
    ::cfsetospeed(&tio, B19200);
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

    m_pseudoTerminal = kind == TerminalKind::PseudoTerminal;
    m_fd = fd;
    m_device = device;
    m_guard = std::move(guard);
    m_keepOpen = true;
    afterOpen();
    return {};
}

void SerialPort::close()
{
    if (refused("closing"))
        return;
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
    if (refused("recovering"))
        return false;
    if (m_fd >= 0 && !m_failed)
        return true;
    if (!m_keepOpen)
        return false;
    m_failed = false;
    setError({});
    if (m_fd >= 0) {
        pollfd p{m_fd, POLLIN | POLLOUT, 0};
        const bool gone = ::poll(&p, 1, 0) < 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL));
        termios tio{};
        if (!gone && ::tcgetattr(m_fd, &tio) == 0) {
            // What the failed transfer left queued either way is of no use to the next.
            ::tcflush(m_fd, TCIOFLUSH);
            return true;
        }
    }
    // The name is resolved anew: a replugged adapter may come back behind another device.
    closeDevice();
    if (open())
        return true;
    m_failed = true; // errorString() says why the device could not be opened again
    return false;
}

void SerialPort::afterOpen()
{
    raiseModemLine(TIOCM_DTR);
    raiseModemLine(TIOCM_RTS);
}

void SerialPort::raiseModemLine(int line)
{
    if (m_fd < 0 || ::ioctl(m_fd, TIOCMBIS, &line) == 0)
        return;
    const int error = errno;
    if (m_pseudoTerminal || error == ENOTTY || error == EINVAL)
        return; // no modem lines to raise: nothing is wrong
    m_warning = QCoreApplication::translate("Ports", "The %1 line of %2 could not be set: %3")
                    .arg(line == TIOCM_DTR ? QStringLiteral("DTR") : QStringLiteral("RTS"), m_name,
                         QString::fromLocal8Bit(std::strerror(error)));
}

void SerialPort::fail(const char *what, int error)
{
    if (m_failed)
        return;
    m_failed = true;
    QString reason = error ? QString::fromLocal8Bit(std::strerror(error))
                           : QCoreApplication::translate("Ports", "the device has gone");
    if (error == ETIMEDOUT)
        reason = QCoreApplication::translate(
            "Ports", "the line stopped taking data, as when flow control holds it or the adapter "
                     "is stuck. Check the cable and the adapter, then try again");
    //: "writing on COM2: the device has gone"
    setError(QCoreApplication::translate("Ports", "%1 on %2: %3")
                 .arg(QCoreApplication::translate("Ports", what), m_name, reason));
}

bool SerialPort::clear()
{
    if (refused("clearing"))
        return false;
    if (m_fd < 0) {
        fail(QT_TRANSLATE_NOOP("Ports", "clearing"), EBADF);
        return false;
    }
    // Drain first: discarding the transmit side while the wake-up text is still queued would
    // keep it from ever reaching the controller. tcdrain() alone would wait for ever on a
    // line that takes nothing, so it waits only once the queue has gone out in time.
    int queued = 0;
    if (::ioctl(m_fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(WriteTimeoutMs(queued));
        while (::ioctl(m_fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
            if (Clock::now() >= deadline) {
                fail(QT_TRANSLATE_NOOP("Ports", "draining"), ETIMEDOUT);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    if (::tcdrain(m_fd) != 0) {
        fail(QT_TRANSLATE_NOOP("Ports", "draining"), errno);
        return false;
    }
    // A pseudo-terminal may drop bytes already handed over when its transmit side is flushed;
    // after the drain only the receive side has anything left to discard.
    if (::tcflush(m_fd, m_pseudoTerminal ? TCIFLUSH : TCIOFLUSH) != 0) {
        fail(QT_TRANSLATE_NOOP("Ports", "clearing"), errno);
        return false;
    }
    return true;
}

bool SerialPort::write(const char *data, int n)
{
    if (refused("writing"))
        return false;
    if (m_fd < 0) {
        fail(QT_TRANSLATE_NOOP("Ports", "writing"), EBADF);
        return false;
    }
    qCDebug(lcLink).noquote() << m_name << "> " + TraceText(QByteArray(data, n));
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
            fail(QT_TRANSLATE_NOOP("Ports", "writing"), errno);
            return false;
        }
        const int wait = remainingMs(deadline);
        pollfd p{m_fd, POLLOUT, 0};
        const int ready = wait > 0 ? ::poll(&p, 1, wait) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            fail(QT_TRANSLATE_NOOP("Ports", "writing"), ready < 0 ? errno : ETIMEDOUT);
            return false;
        }
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            fail(QT_TRANSLATE_NOOP("Ports", "writing"), EIO);
            return false;
        }
    }
    return true;
}

int SerialPort::read(char *data, int n)
{
    if (refused("reading"))
        return 0;
    if (m_fd < 0) {
        fail(QT_TRANSLATE_NOOP("Ports", "reading"), EBADF);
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
            fail(QT_TRANSLATE_NOOP("Ports", "reading"), 0);
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN) {
            fail(QT_TRANSLATE_NOOP("Ports", "reading"), errno);
            break;
        }
        const int wait = remainingMs(deadline);
        if (wait <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno != EINTR) {
            fail(QT_TRANSLATE_NOOP("Ports", "reading"), errno);
            break;
        }
        if (ready == 0)
            break;
        if ((p.revents & (POLLERR | POLLNVAL)) ||
            ((p.revents & POLLHUP) && !(p.revents & POLLIN))) {
            fail(QT_TRANSLATE_NOOP("Ports", "reading"), 0);
            break;
        }
    }
    qCDebug(lcLink).noquote() << m_name << "< " + TraceText(QByteArray(data, got));
    return got;
}

} // namespace gsm
