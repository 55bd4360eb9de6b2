#pragma once

#include <QList>
#include <QString>

namespace gsm {

struct PortInfo
{
    QString device;      // e.g. /dev/ttyUSB0
    QString description; // what the system says about it
    QString manufacturer;
    QString comName; // the COM name that maps to it, if any
};

struct ComMapping
{
    QString comName; // "COM1" .. "COM8"
    QString device;  // where it points
    bool fromEnvironment = false;
    bool present = false;
};

// The serial ports the system knows of, and where each COM name points.
QList<PortInfo> AvailablePorts();
QList<ComMapping> ComMappings();

} // namespace gsm
