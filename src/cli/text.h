#pragma once

#include "latin1.h"

#include <QString>

#include <string>

namespace gsm::cli {

// A text as a terminal may be given it: control characters as \xNN and the invisible ones
// that reorder or hide text (U+202E and its kind) as \uNNNN, so that nothing in a file name,
// a key or a value can move the cursor, change colours or rewrite the line.
QString Printable(const QString &text);

// For a printed sheet: the image's bytes as Latin-1 characters, made printable.
QString Printable(const std::string &bytes);

// A text from outside (a file name, a port, a key, a value) in a message: printable, and cut
// in the middle when it is too long to read, so that a 10 MB key costs one line.
QString Brief(const QString &text);

} // namespace gsm::cli
