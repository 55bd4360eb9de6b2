#pragma once

// What stands under a name before the program writes there, and whether an output may take
// its place. A command given its own input as the output (`pdf site.cnt site.cnt`), or a
// wildcard that puts one input where the output goes (`pdf *.cnt` over two files), would
// otherwise destroy a file the user never meant to give up; so an output replaces only a file
// of its own kind, told by its first bytes, never by its name.

#include "error.h"

#include <QString>
#include <QStringList>

namespace gsm::files {

enum class FileKind {
    Missing,
    Empty,         // a regular file of no bytes: nothing to lose
    Configuration, // the header of a .cnt file, whether or not the image after it is sound
    Pdf,
    Json,
    Text,  // a table or a note: printable UTF-8
    Other, // a regular file of any other bytes, or one that cannot be read
    Folder,
    Device, // a device, a FIFO or a socket: it takes what is written, it is not replaced
};

// Looks at no more than the first few hundred bytes, and never blocks: only a regular file is
// opened, without waiting (readsource.h). A symbolic link is followed.
FileKind SniffFileKind(const QString &path);

// Whether the two names lead to one file (the same device and inode), however each is
// spelled: "./a.cnt" and "a.cnt", or a symbolic link and its target. While either is still to
// be made, the same absolute path; an empty name is no file.
bool IsSameFile(const QString &first, const QString &second);

// What an output is made of: a configuration replaces only a configuration, a PDF a PDF, a
// table a table (or other text).
enum class OutputKind { Configuration, Pdf, Table };

// Whether an output of `kind` may be written at `path`, the command reading `inputs`; the
// message calls it `purpose` ("--record"), or by its kind ("the PDF") when that is empty. Refuses
// one of the inputs and a regular file of another kind; a missing or empty file, one of the
// output's own kind, a folder or a device are left to the writer, which says what it makes of them.
// The error says why and what to do, without the file's name, as the writers' errors do.
Result<> CheckOutputFile(const QString &path, OutputKind kind, const QStringList &inputs = {},
                         const QString &purpose = {});

} // namespace gsm::files
