#pragma once

// The serial devices present, as the kernel describes them under /sys: what a user needs to
// recognise an adapter (its product, maker and serial number) and the stable name udev gives
// it under /dev/serial/by-id. Read straight from the file system, so the window lists devices
// without loading any serial-port library while it starts.

#include <QList>
#include <QString>

#include <functional>

namespace gsm {

struct SerialDevice
{
    QString path;       // /dev/ttyUSB0
    QString stablePath; // /dev/serial/by-id/usb-..., empty when udev made none
    QString description;
    QString manufacturer;
    QString serialNumber;

    // What a binding should keep: the stable name where there is one.
    QString bindingPath() const { return stablePath.isEmpty() ? path : stablePath; }
    bool operator==(const SerialDevice &other) const;
    bool operator!=(const SerialDevice &other) const { return !(*this == other); }
};

// The present devices, read on every call. A source can be replaced, for tests.
using DeviceSource = std::function<QList<SerialDevice>()>;

class SystemDevices
{
public:
    explicit SystemDevices(const QString &sysRoot = QStringLiteral("/sys"),
                           const QString &devRoot = QStringLiteral("/dev"));

    // Every serial port the kernel knows of that has a device node, in the order of the
    // device paths. Built-in ports the kernel lists without hardware behind them are left out.
    QList<SerialDevice> list() const;

    // The device that `path` leads to, following links (a by-id name finds its tty). Only
    // `path` and the fields the system knows are filled when it is not a serial port of /sys;
    // nothing (an empty path) when nothing is there at all.
    SerialDevice find(const QString &path) const;

    // The name to bind for `path`: its /dev/serial/by-id link when one leads to the same
    // device, else `path` as it stands.
    QString bindingPathFor(const QString &path) const;

    QString byIdFolder() const;
    // The folders whose changes may mean a device came or went.
    QStringList watchedFolders() const;

private:
    bool isSerialPort(const QString &name) const;
    void describe(const QString &name, SerialDevice &device) const;
    QString stablePathOf(const QString &canonical) const;

    QString m_sys;
    QString m_dev;
};

DeviceSource SystemDeviceSource();

// What the system says of a device beyond its path: "USB-Serial Controller (ttyUSB0)" for a
// described adapter, the device a link leads to ("/dev/pts/3"), "not present" when nothing is
// there, or nothing at all.
QString DeviceNote(const SerialDevice &found, const QString &path);
// How a device shows to the user: "USB-Serial Controller (ttyUSB0)" for a described adapter,
// the path alone (with the device a link leads to) otherwise, and "/dev/ttyS2 (not present)"
// when nothing is there.
QString DeviceText(const SerialDevice &found, const QString &path);
QString DeviceText(const QString &path);

} // namespace gsm
