#pragma once

// What the tests of every layer repeat: the standard image and whole files as bytes.

#include "eeprom.h"

#include <QByteArray>
#include <QString>

namespace gsm::test {

// The standard configuration, check slot untouched (0xFF).
ImageBuffer StandardImage();

// The whole file, or an empty array when it cannot be read.
QByteArray ReadFileBytes(const QString &path);

// Creates or replaces the file with `bytes`; aborts the test program when it cannot, because
// every check after it would look at the wrong thing.
void WriteFileBytes(const QString &path, const QByteArray &bytes);

} // namespace gsm::test
