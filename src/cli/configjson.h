#pragma once

// A configuration as JSON: one object whose keys are the parameters' keys (the field names of
// the image layout) in the editor's order, and whose values are in the editor's terms (see
// parameters.h). Texts are 8-bit: each byte is the Latin-1 character of the same number.

#include "editorstate.h"
#include "eeprom.h"
#include "error.h"
#include "parameters.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace gsm::cli {

// The most an import reads. A whole configuration takes about 5 KB; anything far larger is
// the wrong file, and reading it all (a disk image, /dev/zero) would only exhaust memory.
constexpr qsizetype kMaxJsonBytes = 1024 * 1024;

// The image as the editor shows it (ImageToEditor), every parameter, Spare last.
QByteArray ExportJson(const ImageBuffer &image);

// Builds the image the editor would store (EditorToImage) from the standard configuration
// with the given keys set; a key that is missing keeps the standard value. On any fault
// (not JSON, not an object, a key given twice, unknown key, wrong type, value out of its
// domain) fails with one line per fault, each naming the key and what it accepts; the image
// is then unchanged.
Result<> ImportJson(const QByteArray &json, ImageBuffer &image);

// Why a text from outside (an import, --set, a units table) cannot be a parameter's value,
// ": a text cannot hold ...", or nothing. The controller's texts are Latin-1 and hold no
// control characters: one would end or move the line wherever the text is shown.
QString TextProblem(const QString &text);

// The message for a key that names no parameter; it names the key meant when only the case
// differs.
QString UnknownKeyMessage(const QString &key);

// Sets the parameter named `key` in the state (the spare bytes in the image) with the checks
// import makes. `convert` gives the value in the parameter's terms, or nothing when it has none
// of the types the parameter takes. Returns an empty string, or the message that names the
// key and what it accepts, followed by `given` (", not VALUE" and why, where the caller can
// say); the state and the image are then unchanged.
QString SetParameter(const QString &key,
                     const std::function<std::optional<ParameterValue>(const Parameter &)> &convert,
                     EditorState &state, ImageBuffer &image, const QString &given = {});

} // namespace gsm::cli
