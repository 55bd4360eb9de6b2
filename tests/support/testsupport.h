#pragma once

// What the tests of every layer repeat: the standard image, whole files as bytes, and a
// readable difference of two editor records.

#include "editorstate.h"
#include "eeprom.h"

#include <QByteArray>
#include <QString>
#include <string>

// clang 14's ThreadSanitizer stops the whole test program when QProcess starts a child: its
// clone() cannot follow the vfork-like clone Qt uses. Under it, a test that runs a program of
// its own is skipped; every other test of the same program still runs.
#if defined(__SANITIZE_THREAD__)
#define GSMPROG_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GSMPROG_THREAD_SANITIZER 1
#endif
#endif
#ifdef GSMPROG_THREAD_SANITIZER
#define SKIP_CHILD_PROCESS_UNDER_TSAN()                                                            \
    QSKIP("ThreadSanitizer cannot follow QProcess's child process")
#else
#define SKIP_CHILD_PROCESS_UNDER_TSAN()                                                            \
    do {                                                                                           \
    } while (false)
#endif

namespace gsm::test {

// The standard configuration, check slot untouched (0xFF).
ImageBuffer StandardImage();

// The image with every erased phone number (eight 0xFF) written as the standard configuration
// writes no number: what import and the units table store where the editor keeps the field.
ImageBuffer WithStandardNoNumber(ImageBuffer image);

// The whole file, or an empty array when it cannot be read.
QByteArray ReadFileBytes(const QString &path);

// Creates or replaces the file with `bytes`; aborts the test program when it cannot, because
// every check after it would look at the wrong thing.
void WriteFileBytes(const QString &path, const QByteArray &bytes);

// The first editor member whose value differs, "name: [a] vs [b]", empty when none does: a
// readable failure for two editor records.
std::string FirstDifference(const EditorState &a, const EditorState &b);

} // namespace gsm::test
