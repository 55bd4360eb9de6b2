#pragma once

// What the tests of every layer repeat: the standard image, whole files as bytes, and a
// readable difference of two editor records.

#include "editorstate.h"
#include "eeprom.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace gsm::test {

// The standard configuration, check slot untouched (0xFF).
ImageBuffer StandardImage();

// The whole file, or an empty array when it cannot be read.
QByteArray ReadFileBytes(const QString &path);

// Creates or replaces the file with `bytes`; aborts the test program when it cannot, because
// every check after it would look at the wrong thing.
void WriteFileBytes(const QString &path, const QByteArray &bytes);

// The first editor member whose value differs, "name: [a] vs [b]", empty when none does: a
// readable failure for two editor records.
std::string FirstDifference(const EditorState &a, const EditorState &b);

} // namespace gsm::test
