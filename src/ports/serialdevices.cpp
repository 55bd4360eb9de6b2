/*
 * Lists serial ports by reading sysfs and the dev folder directly. A tty counts as a port when
 * sysfs shows a device behind it, its UART type is not 0 and it has a node in the dev folder. For
 * each port, describe walks up sysfs to the USB device that has an idVendor file and fills in the
 * product, maker and serial strings. stablePathOf then finds a by-id link that resolves to the
 * same canonical node. find and bindingPathFor reuse these steps for a single path, and DeviceNote
 * and DeviceText turn the result into text for the user.
 */
#include "serialdevices.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace gsm {

namespace {

// A sysfs attribute: one short line.
QString attribute(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 256 bytes. A missing or unreadable attribute gives an empty string, which
    // callers treat as absent.
    return QString::fromUtf8(f.read(256)).trimmed();
}

QString canonical(const QString &path)
{
    // Empty when nothing exists at the path; find and bindingPathFor rely on this to tell that a
    // device is missing.
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

bool SerialDevice::operator==(const SerialDevice &other) const
{
    // All five fields take part, so a change in any descriptive string makes two devices unequal.
    return path == other.path && stablePath == other.stablePath &&
           description == other.description && manufacturer == other.manufacturer &&
           serialNumber == other.serialNumber;
}

SystemDevices::SystemDevices(const QString &sysRoot, const QString &devRoot)
    : m_sys(sysRoot), m_dev(devRoot)
{
}

QString SystemDevices::byIdFolder() const
{
    return m_dev + QStringLiteral("/serial/by-id");
}

QStringList SystemDevices::watchedFolders() const
{
    return {m_dev, m_dev + QStringLiteral("/serial"), byIdFolder()};
}

bool SystemDevices::isSerialPort(const QString &name) const
{
    const QString entry = m_sys + QStringLiteral("/class/tty/") + name;
    // Virtual consoles, the console itself and pseudo-terminals have no device behind them.
    if (!QFileInfo::exists(entry + QStringLiteral("/device")))
        return false;
    // The serial core lists every port its driver reserved; type 0 is a port without a UART.
    if (attribute(entry + QStringLiteral("/type")) == QLatin1String("0"))
        return false;
    return QFileInfo::exists(m_dev + QLatin1Char('/') + name);
}

void SystemDevices::describe(const QString &name, SerialDevice &device) const
{
    // Up from the tty's device to the USB device that carries the strings of the adapter:
    // the interface, then the device, for ttyACM; one more step for ttyUSB.
    const QString top = canonical(m_sys);
    QString dir =
        canonical(m_sys + QStringLiteral("/class/tty/") + name + QStringLiteral("/device"));
    // The walk stops at the sysfs root or on leaving it, so a tty with no USB ancestor keeps empty
    // description fields. Example: from .../1-1/1-1:1.0/ttyUSB0 it steps to 1-1:1.0, then to 1-1,
    // where idVendor is found.
    while (!dir.isEmpty() && dir.startsWith(top) && dir.size() > top.size()) {
        if (QFileInfo::exists(dir + QStringLiteral("/idVendor"))) {
            device.description = attribute(dir + QStringLiteral("/product"));
            // Without a product string, the vendor and product ids are used instead, as in "USB
            // device 1234:5678".
            if (device.description.isEmpty())
                device.description = QCoreApplication::translate("Ports", "USB device %1:%2")
                                         .arg(attribute(dir + QStringLiteral("/idVendor")),
                                              attribute(dir + QStringLiteral("/idProduct")));
            device.manufacturer = attribute(dir + QStringLiteral("/manufacturer"));
            device.serialNumber = attribute(dir + QStringLiteral("/serial"));
            return;
        }
        dir = QFileInfo(dir).path();
    }
}

QString SystemDevices::stablePathOf(const QString &target) const
{
    const QDir byId(byIdFolder());
    // Links are compared by the canonical node they resolve to. With the entries sorted by name,
    // the first matching link by name wins when several lead to the same device.
    for (const QString &link :
         byId.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (canonical(byId.filePath(link)) == target)
            return byId.filePath(link);
    return {};
}

QList<SerialDevice> SystemDevices::list() const
{
    const QDir ttys(m_sys + QStringLiteral("/class/tty"));
    QList<SerialDevice> devices;
    for (const QString &name :
         ttys.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (!isSerialPort(name))
            continue;
        SerialDevice d;
        d.path = m_dev + QLatin1Char('/') + name;
        describe(name, d);
        // The node is made canonical so it can match the canonical link targets inside
        // stablePathOf.
        d.stablePath = stablePathOf(canonical(d.path));
        devices << d;
    }
    // ttyS2 before ttyS10.
    QCollator order;
    order.setNumericMode(true);
    // In numeric mode, runs of digits compare as numbers, not character by character.
    std::sort(devices.begin(), devices.end(),
              [&order](const SerialDevice &a, const SerialDevice &b) {
                  return order.compare(a.path, b.path) < 0;
              });
    return devices;
}

SerialDevice SystemDevices::find(const QString &path) const
{
    SerialDevice d;
    const QString target = canonical(path);
    if (target.isEmpty())
        return d;
    d.path = target;
    const QFileInfo node(target);
    // Only a node directly in the dev folder is looked up in sysfs. A by-id name was already
    // resolved to its tty, so it qualifies, while a node such as /dev/pts/3 keeps just its path.
    if (node.path() == canonical(m_dev) && isSerialPort(node.fileName()))
        describe(node.fileName(), d);
    d.stablePath = stablePathOf(target);
    return d;
}

QString SystemDevices::bindingPathFor(const QString &path) const
{
    const QString target = canonical(path);
    // A path already inside the by-id folder stays as given and is not swapped for another link to
    // the same device.
    if (target.isEmpty() || QFileInfo(path).absolutePath() == byIdFolder())
        return path;
    const QString stable = stablePathOf(target);
    return stable.isEmpty() ? path : stable;
}

DeviceSource SystemDeviceSource()
{
    return [] { return SystemDevices().list(); };
}

QString DeviceNote(const SerialDevice &found, const QString &path)
{
    // An empty path is what find returns when nothing exists at the path.
    if (found.path.isEmpty())
        //: A port's device that the system does not have: "/dev/ttyUSB0 (not present)"
        return QCoreApplication::translate("Ports", "not present");
    if (!found.description.isEmpty())
        return QStringLiteral("%1 (%2)").arg(found.description, QFileInfo(found.path).fileName());
    // No note when the given path is the device itself; for a link, the note is the device it
    // leads to.
    return found.path != path ? found.path : QString();
}

QString DeviceText(const SerialDevice &found, const QString &path)
{
    QString note = DeviceNote(found, path);
    // The note of a described device already names its tty, so the path is left out.
    if (!found.description.isEmpty())
        return note;
    return note.isEmpty() ? path : QStringLiteral("%1 (%2)").arg(path, note);
}

QString DeviceText(const QString &path)
{
    return DeviceText(SystemDevices().find(path), path);
}

} // namespace gsm
