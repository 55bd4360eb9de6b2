#pragma once

// The configuration file commands of gsmprog-cli, callable in-process. Each writes its output
// to the streams and returns the exit code, or the error that ended it (see Finish()).

#include "command.h"
#include "configtext.h"
#include "eeprom.h"
#include "outputfile.h"

namespace gsm::cli {

// The window's message for a file not written; those for a file not read are configfile.h's.
extern const char kCannotSaveMessage[]; // "It is impossible to save a file."

// Read or write a configuration file; the error says "FILE: message".
Result<> ReadConfigNamed(const QString &file, ImageBuffer &image);
Result<> WriteConfigNamed(const QString &file, ImageBuffer &image);

// Whether the output `file` may be written (outputfile.h); the error says "FILE: why; what to
// do". Every command that writes a file asks before it writes anything.
Result<> CheckOutputNamed(const QString &file, files::OutputKind kind,
                          const QStringList &inputs = {}, const QString &purpose = {});

Result<int> NewCommand(const QString &file, Streams &io);
Result<int> ShowCommand(const QString &file, Streams &io);
Result<int> ExportCommand(const QString &file, Streams &io);
Result<int> ImportCommand(const QString &json, const QString &file, Streams &io);
// 0 equal, 1 different; a file that cannot be read is a usage error (2), as 1 is taken.
Result<int> DiffCommand(const QString &first, const QString &second, Streams &io);

// The sheet that show prints: section by section in the navigation tree's order, with the
// window's captions and values, then the spare bytes.
QString FormatSheet(const ImageBuffer &image, const QString &title);

// One entry per difference: "section / caption", then "< first" and "> second".
QString FormatDifferences(const QList<DifferenceRow> &differences);

} // namespace gsm::cli
