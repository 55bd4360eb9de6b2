#pragma once

// How every file of the program is written: completely or not at all. The bytes go to a
// temporary file in the target's folder, are flushed and synced, and the temporary file is
// renamed over the target; when any step fails the temporary file is removed and an existing
// target keeps its old content.

#include "error.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace gsm {

// Who asked for the write.
enum class SaveMode {
    // The user named the file (File > Save, the command line): a symbolic link is followed to
    // the file it names, which is replaced while the link stays.
    Explicit,
    // The program writes on its own (default.cnt and GSMProg.cfg at close): a symbolic link
    // in the target's place is refused, never followed.
    Automatic,
};

} // namespace gsm

namespace gsm::files {

// Writes the file `name`. The content is made only once the temporary file exists, so a
// writer that cannot even start has no effect at all. Refuses a target that is not a regular
// file (a folder, a device, a FIFO), one that is marked read-only, and what `mode` refuses.
// The error says why in the user's terms, without the file's name.
Result<> SaveWhole(const QString &name, SaveMode mode, const std::function<QByteArray()> &content);

// The prefix of the temporary files, a hidden name of the program's own. Saving into a folder
// removes the ones of ours that a killed save left there more than a day ago.
constexpr char kTemporaryPrefix[] = ".gsmprog-";

} // namespace gsm::files
