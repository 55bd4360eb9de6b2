#pragma once

// A configuration as JSON: one object whose keys are the parameters' keys (the field names of
// the image layout) in the editor's order, and whose values are in the editor's terms (see
// parameters.h). Texts are 8-bit: each byte is the Latin-1 character of the same number.

#include "eeprom.h"

#include <QByteArray>
#include <QStringList>

namespace gsm::cli {

// The most an import reads. A whole configuration takes about 5 KB; anything far larger is
// the wrong file, and reading it all (a disk image, /dev/zero) would only exhaust memory.
constexpr qsizetype kMaxJsonBytes = 1024 * 1024;

// The image as the editor shows it (ImageToEditor), every parameter, Spare last.
QByteArray ExportJson(const ImageBuffer &image);

// Builds the image the editor would store (EditorToImage) from the standard configuration
// with the given keys set; a key that is missing keeps the standard value. On any fault
// (not JSON, not an object, a key given twice, unknown key, wrong type, value out of its
// domain) returns false with one message per fault, each naming the key and what it accepts;
// the image is then unchanged.
bool ImportJson(const QByteArray &json, ImageBuffer &image, QStringList &errors);

} // namespace gsm::cli
