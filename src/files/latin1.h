#pragma once

// Configuration texts are 8-bit strings, byte for byte as in the image. Qt carries them as
// Latin-1, the one character set in which every byte is a character of its own, so that a text
// goes out and comes back unchanged. Every crossing between QString and the image's bytes
// goes through here.

#include <QString>

#include <string>

namespace gsm {

QString FromImageText(const std::string &bytes);

// A character beyond Latin-1 becomes "?"; the editor's controls refuse such characters while
// they are typed, so only a caller that has checked with FitsImageText() should rely on it.
std::string ToImageText(const QString &text);

// False when the text holds a character outside Latin-1.
bool FitsImageText(const QString &text);

} // namespace gsm
