// gsmprog-cli ports: where each COM name leads and which serial devices are present; ports
// bind and ports unbind edit the user's bindings, the same file the window's port dialog
// edits, so a script sets up exactly what a user would.

#include "command.h"
#include "configtext.h"
#include "portbindings.h"
#include "serialdevices.h"
#include "terminalkind.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace gsm::cli {

namespace {

// Printed, with kExitUsage, whenever the positional arguments are neither empty, nor exactly "bind
// COMn DEVICE", nor exactly "unbind COMn".
constexpr char kUsage[] = "Usage: gsmprog-cli ports [bind COMn DEVICE | unbind COMn]\n"
                          "gsmprog-cli ports --help tells more.\n";

// Resolves symbolic links, so a /dev/serial/by-id link and the node it points to compare equal; Qt
// gives an empty string for a path that does not exist.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// "COM2 -> /dev/serial/by-id/usb-...  (bound; USB-Serial Controller (ttyUSB0))"
QString routeLine(int number, const PortBindings &bindings, const SystemDevices &system)
{
    // The route gives the device the name reaches and whether an environment variable, a binding
    // or neither chose it.
    const PortRoute route = RoutePort(ComName(number), bindings);
    QStringList notes;
    // An environment variable wins over a binding, so the note names the variable and also any
    // bound device it hides.
    if (route.source == PortSource::Environment) {
        QString note = QStringLiteral("from %1").arg(PortVariable(number));
        if (!bindings.device(number).isEmpty())
            note +=
                QStringLiteral(", over the binding to %1").arg(Printable(bindings.device(number)));
        notes << note;
    } else if (route.source == PortSource::Binding) {
        notes << QStringLiteral("bound");
    }
    // Any note about the device itself, looked up among the devices present, follows the route
    // notes; all are joined by "; ".
    if (const QString note = DeviceNote(system.find(route.device), route.device); !note.isEmpty())
        notes << note;
    QString line = QStringLiteral("  %1 -> %2").arg(ComName(number), Printable(route.device));
    if (!notes.isEmpty())
        line += QStringLiteral("  (%1)").arg(Printable(notes.join(QStringLiteral("; "))));
    return line;
}

// Lists the devices present, each with the COM names that reach it, then the route of every COM
// name. A bindings file that cannot be read is only reported on the error stream; the listing goes
// on with what ReadPortBindings returned, and the exit is success either way.
int showPorts(Streams &io)
{
    const SystemDevices system;
    const QString file = PortBindingsFile();
    QString problem;
    const PortBindings bindings = ReadPortBindings(file, &problem);
    if (!problem.isEmpty())
        io.err << "gsmprog-cli ports: " << Printable(problem) << '\n';

    io.out << "Serial devices present:\n";
    const QList<SerialDevice> devices = system.list();
    if (devices.isEmpty())
        io.out << "  none\n";
    for (const SerialDevice &d : devices) {
        QStringList about;
        for (const QString &part : {d.description, d.manufacturer})
            if (!part.isEmpty())
                about << part;
        if (!d.serialNumber.isEmpty())
            about << QStringLiteral("serial number ") + d.serialNumber;
        // A device collects every COM name whose route resolves to it, so two names routed to one
        // adapter both show. Comparing canonical paths matches a by-id binding to the device's own
        // path.
        for (int n = 1; n <= kComNames; ++n)
            if (canonical(RoutePort(ComName(n), bindings).device) == canonical(d.path))
                about << ComName(n);
        io.out << "  " << Printable(d.path);
        if (!about.isEmpty())
            io.out << "  " << Printable(about.join(QStringLiteral("; ")));
        io.out << '\n';
        // The stable path, when the system has one, goes on its own indented line under the
        // device.
        if (!d.stablePath.isEmpty())
            io.out << "      " << Printable(d.stablePath) << '\n';
    }

    io.out << "\nCOM names (bound in " << Printable(file) << "; GSMPROG_COMn=DEVICE overrides):\n";
    for (int n = 1; n <= kComNames; ++n)
        io.out << routeLine(n, bindings, system) << '\n';
    return kExitSuccess;
}

// The number of a COM name given to bind or unbind; 0, with the message, when it is none.
int portNumber(const QString &name, Streams &io)
{
    // A text that is no COM name gives 0, which both callers treat as failure.
    const int n = ComNumber(name);
    if (!n)
        io.err << "gsmprog-cli ports: \"" << Brief(name)
               << "\" is no port name; use COM1 to COM8.\n";
    return n;
}

// Reads, changes and writes the bindings under their lock; the bindings as they were, or
// nothing, with the message, when they cannot be saved.
std::optional<PortBindings> editBindings(Streams &io,
                                         const std::function<Result<void>(PortBindings &)> &change)
{
    const QString file = PortBindingsFile();
    QString problem;
    // This read only warns about a problem in the existing file; its bindings are discarded, since
    // EditPortBindings reads the file again itself.
    ReadPortBindings(file, &problem);
    if (!problem.isEmpty())
        io.err << "gsmprog-cli ports: " << Printable(problem) << '\n';
    // On success the result holds the bindings before the change, which unbind uses to tell
    // whether there was anything to undo.
    const Result<PortBindings> before = EditPortBindings(file, change);
    if (!before) {
        io.err << "gsmprog-cli ports: " << Printable(before.error().reason()) << '\n';
        return std::nullopt;
    }
    return *before;
}

void noteOverride(int number, Streams &io)
{
    // With empty bindings the route can come only from the environment, so this checks just
    // whether that number's variable is set.
    if (RoutePort(ComName(number), PortBindings()).source == PortSource::Environment)
        io.err << "gsmprog-cli ports: note: " << PortVariable(number)
               << " is set and is used in place of the binding while it is.\n";
}

int bind(const QString &name, const QString &given, Streams &io)
{
    const int n = portNumber(name, io);
    if (!n)
        return kExitFailed;
    // A device argument that itself parses as a COM name, such as COM2, is refused, so a name
    // never binds to another name.
    if (ComNumber(given)) {
        io.err << "gsmprog-cli ports: bind " << name
               << " to a device such as /dev/ttyUSB0, not to another port name.\n";
        return kExitFailed;
    }
    // A binding is used from any folder, so it never depends on the one it was made in.
    if (given.startsWith(QLatin1Char('.'))) {
        io.err << "gsmprog-cli ports: bind " << name
               << " to an absolute device path such as /dev/ttyUSB0, not to the relative path "
               << Brief(given) << ".\n";
        return kExitFailed;
    }
    // "ttyUSB0" is /dev/ttyUSB0, as for --port; ":ttyUSB0" is /dev/:ttyUSB0, never a resource.
    // Absolute by now, it is refused only for control characters.
    const QString device = RoutePort(given).device;
    if (!IsDevicePath(device)) {
        io.err << "gsmprog-cli ports: the device name given for " << name
               << " holds control characters; name the device such as /dev/ttyUSB0.\n";
        return kExitFailed;
    }
    // Only a device that exists and is a serial line passes; every other outcome ends the command
    // before the bindings file is touched.
    switch (CheckSerialLine(QFile::encodeName(device).constData())) {
    case LineCheck::Missing:
        io.err << "gsmprog-cli ports: there is no device " << Printable(device)
               << ". Plug the adapter in; gsmprog-cli ports lists the devices present.\n";
        return kExitFailed;
    case LineCheck::NotADevice:
    case LineCheck::NotSerial: // /dev/null, /dev/tty or the console
        io.err << "gsmprog-cli ports: " << Printable(device) << " is not a serial device.\n";
        return kExitFailed;
    case LineCheck::SerialLine:
        break;
    }
    const SystemDevices system;
    // The adapter's by-id name survives plugging it into another socket.
    const QString binding = system.bindingPathFor(device);
    // If the bindings refuse the path, the lambda's error reaches the user through editBindings
    // and the command fails.
    const auto edited = editBindings(io, [&](PortBindings &b) -> Result<void> {
        if (!b.bind(n, binding))
            return Error(QStringLiteral("%1 is no device path to bind %2 to.").arg(binding, name));
        return {};
    });
    if (!edited)
        return kExitFailed;
    io.out << ComName(n) << " -> " << Printable(binding);
    if (const QString note = DeviceNote(system.find(binding), binding); !note.isEmpty())
        io.out << "  (" << Printable(note) << ')';
    io.out << '\n';
    // Warns when the new binding is not in effect because the environment overrides it.
    noteOverride(n, io);
    return kExitSuccess;
}

int unbind(const QString &name, Streams &io)
{
    const int n = portNumber(name, io);
    if (!n)
        return kExitFailed;
    // Removing a binding cannot fail here, so the only failures are reading or writing the file.
    const auto before = editBindings(io, [n](PortBindings &b) {
        b.unbind(n);
        return Result<void>();
    });
    if (!before)
        return kExitFailed;
    // Unbinding a name that had no binding still succeeds and says so.
    if (before->device(n).isEmpty()) {
        io.out << ComName(n) << " was not bound; it stands for " << StandardDevice(n) << ".\n";
        return kExitSuccess;
    }
    io.out << ComName(n) << " -> " << StandardDevice(n) << '\n';
    noteOverride(n, io);
    return kExitSuccess;
}

int portsCommand(const QCommandLineParser &parser, Streams &io)
{
    // Only positional arguments decide. "bind" needs exactly two more and "unbind" exactly one, so
    // "ports bind COM1" alone prints the usage.
    const QStringList a = parser.positionalArguments();
    if (a.isEmpty())
        return showPorts(io);
    if (a.at(0) == QLatin1String("bind") && a.size() == 3)
        return bind(a.at(1), a.at(2), io);
    if (a.at(0) == QLatin1String("unbind") && a.size() == 2)
        return unbind(a.at(1), io);
    io.err << kUsage;
    return kExitUsage;
}

} // namespace

QList<Command> PortsCommands()
{
    Command ports{
        "ports",
        "Shows the device behind each COM name and the serial devices present; \"bind COMn "
        "DEVICE\" binds a name to a device, \"unbind COMn\" undoes it.",
        {{"[ACTION]",
          "None: shows the COM names and the devices. \"bind COMn DEVICE\": COMn (COM1 to "
          "COM8) stands for DEVICE from now on, in the window as here; an adapter is kept under "
          "its /dev/serial/by-id name, so the binding survives plugging it into another "
          "socket. \"unbind COMn\": COMn stands for /dev/ttyS(n-1) again. GSMPROG_COMn=DEVICE "
          "in the environment overrides a binding."}},
        {},
        portsCommand};
    ports.ownArguments = true;
    return {ports};
}

} // namespace gsm::cli
