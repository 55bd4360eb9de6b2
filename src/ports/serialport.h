#pragma once

#include "error.h"
#include "portbindings.h"
#include "seriallink.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace gsm {

class TerminalGuard;

// The device a port name stands for (see RoutePort): GSMPROG_COMn, else the user's binding,
// else /dev/ttyS(n-1); a path is taken as it stands, and a bare device name such as "ttyUSB0"
// is looked for under /dev.
QString DeviceForPort(const QString &name);

// The device a port name stands for with every link resolved, so that COM2 and the device
// behind it, however spelled, count as one port.
QString CanonicalDeviceForPort(const QString &name);

// What is known about a port that would not open.
struct OpenFailure
{
    QString name;   // as the user knows it: "COM2", or a path
    QString device; // where the name led
    PortSource source = PortSource::Path;
    int error = 0;  // errno of the failing call
    QString group;  // the group owning the device, if known
    QString holder; // the program holding a busy device, if known: "minicom (process 812)"
};

// Why a port could not be opened, in the user's terms and with the fix where one is known.
QString OpenFailureText(const OpenFailure &failure);

// The program that has `device` open, as "name (process N)", where /proc tells; else empty.
QString ProcessHolding(const QString &device);

// The real serial line: 19200 baud, 8 data bits, no parity, 1 stop bit, no flow control.
// Plain file descriptor underneath, so the port may be opened on one thread and used on
// another, as long as only one thread uses it at a time.
class SerialPort : public SerialLink
{
public:
    // Hands the port to the calling thread while it lives, then back to the thread that held
    // it before. The port belongs to the thread that created it. Two threads on one line
    // would garble both exchanges without any error to show for it, so an operation from a
    // thread that does not hold the port is refused, in every build: it does nothing, fails,
    // and the port reports the refusal as its failure (errorString() says why) until the
    // holder's next recover().
    class Hold
    {
    public:
        explicit Hold(SerialPort &port)
            : m_port(port), m_previous(port.m_holder.exchange(std::this_thread::get_id()))
        {
        }
        ~Hold() { m_port.m_holder.store(m_previous); }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        SerialPort &m_port;
        std::thread::id m_previous;
    };
    bool heldByThisThread() const { return m_holder.load() == std::this_thread::get_id(); }

    SerialPort();
    explicit SerialPort(const QString &name);
    ~SerialPort() override;
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    // Only while the port is closed.
    void setPortName(const QString &name);
    QString portName() const override { return m_name; }
    // The device behind the port: the one open, else the one the name leads to now.
    QString device() const { return isOpen() ? m_device : DeviceForPort(m_name); }

    // Opens the named port with the line settings and then runs afterOpen(). On failure the
    // port stays closed and the error (which errorString() repeats, for the transfer's
    // recover()) begins "Unable to open com port". Opening an open port does nothing. The
    // name is resolved with the bindings of the file, or with those given (bindings the user
    // has chosen but not yet saved). Only a serial line is taken: a console or a plain file
    // is refused.
    Result<> open();
    Result<> open(const PortBindings &bindings);
    // Clears the exclusive flag and puts back the line settings the device had before open().
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // Set when the modem lines of a real port could not be raised; the port is usable anyway.
    QString warning() const { return m_warning; }

    // Forgets the failure of an earlier transfer and drops what a stalled line still holds;
    // a device that went away (unplugged, its simulator ended) is opened again. A port closed
    // by close(), or never opened, stays closed.
    bool recover() override;
    bool clear() override;
    bool write(const char *data, int n) override;
    int read(char *data, int n) override;
    bool failed() const override { return m_failed.load(); }
    QString errorString() const override;

private:
    // Runs after every successful opening: raises DTR, then RTS.
    void afterOpen();
    // A pseudo-terminal has no modem lines; that is not a failure.
    void raiseModemLine(int line);

    Result<> openRoute(const PortRoute &route);
    // Records why the port would not open, for errorString() as well.
    Error openFailed(const OpenFailure &failure);
    void fail(const char *what, int error);
    void setError(const QString &text);
    // True when the calling thread does not hold the port; the operation `what` is then
    // refused and recorded as the port's failure.
    bool refused(const char *what);
    // Closes the descriptor but keeps the port meant to be open, for recover().
    void closeDevice();
    QString m_name = QStringLiteral("COM2");
    QString m_device;
    mutable std::mutex m_errorMutex; // a refused thread reports while the holder works
    QString m_error;
    QString m_warning;
    int m_fd = -1;
    std::unique_ptr<TerminalGuard> m_guard;
    bool m_pseudoTerminal = false;
    std::atomic<bool> m_failed{false};
    bool m_keepOpen = false; // opened by open(), not closed since by close()
    std::atomic<std::thread::id> m_holder{std::this_thread::get_id()};
};

} // namespace gsm
