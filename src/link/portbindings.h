#pragma once

// Which device each of the names COM1 to COM8 stands for. A user binds a name to a device (a
// USB adapter's stable /dev/serial/by-id path, preferably) in a per-user INI file; the
// environment variable GSMPROG_COMn overrides the binding, and an unbound name stands for the
// built-in serial port /dev/ttyS(n-1). The window and the command line resolve names here
// alone, so both always reach the same device.

#include <QByteArray>
#include <QString>

#include <array>

namespace gsm {

constexpr int kComNames = 8;

// "COM1" to "COM8" give 1 to 8, exactly as written; anything else gives 0.
int ComNumber(const QString &name);
QString ComName(int number);

// The device of COMn when nothing else is said: /dev/ttyS(n-1).
QString StandardDevice(int number);
// The environment variable that puts another device behind COMn: GSMPROG_COMn.
QString PortVariable(int number);

// $XDG_CONFIG_HOME/gsmprog/ports.ini, or ~/.config/gsmprog/ports.ini when the variable is
// unset or not an absolute path.
QString PortBindingsFile();

class PortBindings
{
public:
    // The bound device of COM1..COM8, empty when the name is not bound (or out of range).
    QString device(int number) const;
    void bind(int number, const QString &device);
    void unbind(int number);
    bool isEmpty() const;

    bool operator==(const PortBindings &other) const { return m_devices == other.m_devices; }
    bool operator!=(const PortBindings &other) const { return !(*this == other); }

private:
    std::array<QString, kComNames> m_devices;
};

// Reads the bindings. A missing file has none; a damaged or unreadable file is ignored as a
// whole, and an entry that names no absolute path is ignored alone: the name then stands for
// its standard device. `problem`, when given, says what was ignored (empty when nothing was).
PortBindings ReadPortBindings(const QString &file, QString *problem = nullptr);
PortBindings ReadPortBindings();
// The same from the file's bytes; `file` names it in the problem.
PortBindings ParsePortBindings(const QByteArray &bytes, const QString &file,
                               QString *problem = nullptr);

// Writes the bindings, keeping whatever else the file holds. The new file is complete or the
// old one stays as it was. Returns an empty string on success, else what went wrong, in the
// user's terms. A damaged file is kept beside the new one as ports.ini.damaged.
QString WritePortBindings(const QString &file, const PortBindings &bindings);
QString WritePortBindings(const PortBindings &bindings);

// Where a port name leads, and why.
enum class PortSource {
    Environment, // GSMPROG_COMn
    Binding,     // ports.ini
    Standard,    // /dev/ttyS(n-1)
    Path,        // not a COM name: a device path, or a bare name under /dev
};

struct PortRoute
{
    QString device;
    PortSource source = PortSource::Path;
};

// GSMPROG_COMn wins, then the binding, then /dev/ttyS(n-1). A name that is no COM name is a
// device: a path as it stands (absolute, or beginning with "."), a bare name such as
// "ttyUSB0" under /dev.
PortRoute RoutePort(const QString &name, const PortBindings &bindings);
// The same with the bindings of the file, read only for a COM name.
PortRoute RoutePort(const QString &name);

} // namespace gsm
