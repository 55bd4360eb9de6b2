#pragma once

// The configuration file commands of gsmprog-cli, callable in-process. Each returns the exit
// code and writes its output and messages to the streams.

#include "command.h"
#include "configtext.h"
#include "eeprom.h"

namespace gsm::cli {

// The window's message for a file not written; those for a file not read are configfile.h's.
extern const char kCannotSaveMessage[]; // "It is impossible to save a file."

// Read or write a configuration file; on failure print "FILE: message" on the error stream
// and return false.
bool ReadConfigReporting(const QString &file, ImageBuffer &image, Streams &io);
bool WriteConfigReporting(const QString &file, ImageBuffer &image, Streams &io);

int NewCommand(const QString &file, Streams &io);
int ShowCommand(const QString &file, Streams &io);
int ExportCommand(const QString &file, Streams &io);
int ImportCommand(const QString &json, const QString &file, Streams &io);
int DiffCommand(const QString &first, const QString &second, Streams &io);

// The sheet that show prints: section by section in the navigation tree's order, with the
// window's captions and values, then the spare bytes.
QString FormatSheet(const ImageBuffer &image, const QString &title);

// One entry per difference: "section / caption", then "< first" and "> second".
QString FormatDifferences(const QList<DifferenceRow> &differences);

} // namespace gsm::cli
