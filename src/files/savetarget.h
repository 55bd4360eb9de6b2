#pragma once

// What the two file writers share: refusing a target that may not be written, and writing
// through a temporary file so that a failed write leaves the old file as it was.

#include <QByteArray>
#include <QString>

#include <functional>

namespace gsm {

// What writing a file came to.
enum class SaveResult : int { Ok = 0, Failed = 1 };

} // namespace gsm

namespace gsm::files {

// True when an existing target may not be replaced: it is a folder, it is not writable for
// this process, or it carries no write permission for anybody (a file marked read-only, which
// is refused also when the process could override the mark, as a privileged user can).
bool IsProtectedTarget(const QString &name);

// Writes to a temporary file in the target's folder and renames it over the target. The
// content is made only once the temporary file exists, so a writer that cannot even start has
// no effect at all. Fails when the target may not be written or any step fails; then an
// existing target keeps its old content.
SaveResult SaveWhole(const QString &name, const std::function<QByteArray()> &content);

} // namespace gsm::files
