/*
 * Lists where each of COM1 to COM8 points and which system serial ports those names reach.
 * AvailablePorts builds the mappings once, then tags each port Qt reports with the COM name whose
 * device matches it.
 */
#include "portlist.h"

#include "serialport.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace gsm {

namespace {
constexpr int kComNames = 8;
}

QList<ComMapping> ComMappings()
{
    QList<ComMapping> list;
    for (int n = 1; n <= kComNames; ++n) {
        ComMapping m;
        m.comName = QStringLiteral("COM%1").arg(n);
        m.device = DeviceForPort(m.comName);
        m.fromEnvironment =
            qEnvironmentVariableIsSet(qPrintable(QStringLiteral("GSMPROG_COM%1").arg(n)));
        m.present = QFileInfo::exists(m.device);
        list.append(m);
    }
    return list;
}

QList<PortInfo> AvailablePorts()
{
    const QList<ComMapping> mappings = ComMappings();
    QList<PortInfo> list;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortInfo p;
        p.device = info.systemLocation();
        p.description = info.description();
        p.manufacturer = info.manufacturer();
        // Comparing canonical paths lets a symbolic link, such as a by-id path, match the port it
        // resolves to; an empty canonical path, for a missing file, is never compared.
        const QString canonical = QFileInfo(p.device).canonicalFilePath();
        // With no break, the highest-numbered matching name wins: if COM1 and COM3 both lead to
        // /dev/ttyUSB0, that port is tagged COM3.
        for (const ComMapping &m : mappings)
            if (m.device == p.device ||
                (!canonical.isEmpty() && QFileInfo(m.device).canonicalFilePath() == canonical))
                p.comName = m.comName;
        list.append(p);
    }
    return list;
}

} // namespace gsm
