#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// What a program leaves on a terminal for the next: its exclusive flag and its line settings,
// as one text for comparison ("exclusive 0, iflag 500, oflag 5, cflag bf, lflag 8a3b, speed
// 15"), or why they could not be read. `fd` is any descriptor open on the terminal.
inline QString TerminalState(int fd)
{
    int exclusive = -1;
    termios t{};
    if (::ioctl(fd, TIOCGEXCL, &exclusive) != 0 || ::tcgetattr(fd, &t) != 0)
        return QStringLiteral("unreadable");
    return QStringLiteral("exclusive %1, iflag %2, oflag %3, cflag %4, lflag %5, speed %6")
        .arg(exclusive)
        .arg(t.c_iflag, 0, 16)
        .arg(t.c_oflag, 0, 16)
        .arg(t.c_cflag, 0, 16)
        .arg(t.c_lflag, 0, 16)
        .arg(::cfgetospeed(&t));
}

// A pseudo-terminal standing in for a serial adapter: the slave's path is the device, and it
// disappears from /dev/pts when the object goes, as an adapter pulled out.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~PseudoTerminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    QString device() const { return m_slave; }
    int master() const { return m_master; }

    // What the other end of the line sent, once `expected` bytes have come or the time is up.
    QByteArray readAll(int expected, int timeoutMs = 5000)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        char buffer[512];
        while (got.size() < expected && t.elapsed() < timeoutMs) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                const ssize_t r = ::read(m_master, buffer, sizeof buffer);
                if (r > 0)
                    got.append(buffer, int(r));
            }
        }
        return got;
    }
    // Sends to the other end as a device on the line would; false when not all could go.
    bool send(const QByteArray &bytes)
    {
        return ::write(m_master, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    }

private:
    int m_master = -1;
    QString m_slave;
};
