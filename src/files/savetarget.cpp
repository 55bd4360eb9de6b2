#include "savetarget.h"

#include <QFileInfo>
#include <QSaveFile>

namespace gsm::files {

bool IsProtectedTarget(const QString &name)
{
    const QFileInfo info(name);
    if (!info.exists())
        return false;
    if (info.isDir() || !info.isWritable())
        return true;
    // The "User" permissions say what this process may do, which for a privileged user is
    // everything; the mode bits say whether the file is marked read-only.
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return (info.permissions() & anyWrite) == 0;
}

SaveResult SaveWhole(const QString &name, const std::function<QByteArray()> &makeContent)
{
    // QSaveFile renames over the old file whenever the folder is writable, so a read-only
    // target has to be refused here, before anything is written.
    if (name.isEmpty() || IsProtectedTarget(name))
        return SaveResult::Failed;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult::Failed;
    const QByteArray content = makeContent();
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return SaveResult::Failed;
    }
    return file.commit() ? SaveResult::Ok : SaveResult::Failed;
}

} // namespace gsm::files
