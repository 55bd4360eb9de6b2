#pragma once

// Which device each of the names COM1 to COM8 stands for. A user binds a name to a device (a
// USB adapter's stable /dev/serial/by-id path, preferably) in a per-user INI file; the
// environment variable GSMPROG_COMn overrides the binding, and an unbound name stands for the
// built-in serial port /dev/ttyS(n-1). The window and the command line resolve names here
// alone, so both always reach the same device.

#include "error.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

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

// A device path a binding can hold: absolute (a leading "/"; ":" would be a Qt resource) and
// free of control characters.
bool IsDevicePath(const QString &device);

// The largest ports.ini that is read; anything larger is no bindings file.
constexpr qint64 kPortBindingsLimit = 64 * 1024;

class PortBindings
{
public:
    // The bound device of COM1..COM8, empty when the name is not bound (or out of range).
    QString device(int number) const;
    // False, binding nothing, when `device` is no device path (see IsDevicePath); an empty
    // device unbinds.
    bool bind(int number, const QString &device);
    void unbind(int number);
    bool isEmpty() const;

    bool operator==(const PortBindings &other) const { return m_devices == other.m_devices; }
    bool operator!=(const PortBindings &other) const { return !(*this == other); }

private:
    std::array<QString, kComNames> m_devices;
};

// The bindings file as it was read.
struct PortBindingsRead
{
    PortBindings bindings;
    // A section header without its end: nothing in the file is taken.
    bool damaged = false;
    // The names whose entries name no device path, each ignored alone.
    QStringList ignored;
};

// Reads the file as it stands, never waiting and never reading more than kPortBindingsLimit
// bytes. A missing file has no bindings. An error when the file cannot be read, or is no
// regular file (a folder, a FIFO, a device) or is too large: such a file is never taken for
// a damaged one, and never replaced.
Result<PortBindingsRead> ReadPortBindingsFile(const QString &file);

// Reads the bindings for use. A missing file has none; a damaged or unreadable file is
// ignored as a whole, and an entry that names no device path is ignored alone: the name then
// stands for its standard device. `problem`, when given, says what was ignored (empty when
// nothing was).
PortBindings ReadPortBindings(const QString &file, QString *problem = nullptr);
PortBindings ReadPortBindings();
// The same from the file's bytes, as read from `file`.
PortBindings ParsePortBindings(const QByteArray &bytes, const QString &file,
                               QString *problem = nullptr);

// Changes the bindings of the file: reads them, lets `change` change them and writes them
// back, all under a lock beside the file, so that changes made by several programs at once
// all stay. Whatever else the file holds stays; a damaged file is kept beside the new one as
// ports.ini.damaged. Nothing is written when `change` fails (its error is returned) or
// changes nothing. The new file is complete or the old one stays as it was; a symbolic link
// is written through to the file it names, a read-only file is refused. Gives the bindings
// as they were before the change.
Result<PortBindings> EditPortBindings(const QString &file,
                                      const std::function<Result<void>(PortBindings &)> &change);
Result<PortBindings> EditPortBindings(const std::function<Result<void>(PortBindings &)> &change);

// Replaces the bindings of the file by `bindings`, as EditPortBindings does.
Result<void> WritePortBindings(const QString &file, const PortBindings &bindings);
Result<void> WritePortBindings(const PortBindings &bindings);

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
    // What was ignored in the bindings file on the way, empty when nothing was.
    QString problem;
};

// GSMPROG_COMn wins, then the binding, then /dev/ttyS(n-1). A name that is no COM name is a
// device: a path as it stands (absolute, or beginning with "."), a bare name such as
// "ttyUSB0" under /dev.
PortRoute RoutePort(const QString &name, const PortBindings &bindings);
// The same with the bindings of the file, read only for a COM name: whatever the file holds,
// a COM name leads to an absolute device path, and `problem` says what was ignored.
PortRoute RoutePort(const QString &name);

} // namespace gsm
