#pragma once

// The program settings file GSMProg.cfg: a header, the serial port's number and a constant
// trailer, 17 bytes in all.

#include "configfileformat.h"
#include "savetarget.h"

#include <QString>

namespace gsm {

constexpr char kSettingsFileName[] = "GSMProg.cfg";
constexpr char kSettingsHeader[] = "[GSMProgCfg]";
constexpr int kSettingsHeaderSize = 12;
constexpr quint32 kSettingsTrailer = 0x20B84285; // stored least significant byte first
constexpr int kSettingsFileSize = kSettingsHeaderSize + 1 + 4;

// "COM1" to "COM8" give 1 to 8; any other name (lower case, two digits, ...) gives 2.
int PortNumber(const QString &portName);

// Writes GSMProg.cfg in the current folder, or the named file, completely or not at all. The
// program writes it on its own, so a symbolic link in its place is refused, never followed.
Result<> WriteProgramSettings(const QString &portName);
Result<> WriteProgramSettings(const QString &fileName, const QString &portName);

// Reads GSMProg.cfg in the current folder, or the named file; the error says
// kCannotOpenMessage (configfile.h) whatever the cause. A port
// number 1 to 8 sets the port name as soon as it is read, even when the trailer then proves
// wrong; any other number leaves the name as it was. The file is only ever read, so a
// read-only file is accepted.
Result<> ReadProgramSettings(QString &portName);
Result<> ReadProgramSettings(const QString &fileName, QString &portName);

} // namespace gsm
