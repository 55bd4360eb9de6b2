#pragma once

// Configuration texts are 8-bit strings, byte for byte as in the image. The tools carry them
// as Latin-1, the one character set in which every byte is a character of its own, so that a
// text goes out and comes back unchanged.

#include <QString>

#include <string>

namespace gsm::cli {

QString FromBytes(const std::string &bytes);

// False when the text holds a character outside Latin-1.
bool ToBytes(const QString &text, std::string &bytes);

// For a printed sheet: control characters as \xNN, everything else as it is.
QString Printable(const std::string &bytes);

} // namespace gsm::cli
