#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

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
