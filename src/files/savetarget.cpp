#include "savetarget.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gsm::files {

namespace {

// Read once before main() runs, while no other thread can create a file meanwhile: the mask
// can only be read by setting it.
const mode_t kUmask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

constexpr std::size_t kTemporaryPrefixLength = sizeof kTemporaryPrefix - 1;
constexpr char kTemporaryPattern[] = "XXXXXX";
constexpr time_t kStaleAfterSeconds = 24 * 60 * 60;

Error errnoError(int error)
{
    return Error(QString::fromLocal8Bit(std::strerror(error)));
}

QByteArray folderOf(const QByteArray &path)
{
    const auto slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Follows a chain of symbolic links to the name that is finally written; a dangling link leads
// to the file it would create.
Result<> followLinks(QByteArray &path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {};
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        if (n < 0 || n == static_cast<ssize_t>(sizeof target))
            return errnoError(n < 0 ? errno : ENAMETOOLONG);
        QByteArray next(target, static_cast<qsizetype>(n));
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    return errnoError(ELOOP);
}

// A save killed half-way leaves its temporary file; ours are known by their name and owner.
void removeStaleTemporaries(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const time_t staleBefore = std::time(nullptr) - kStaleAfterSeconds;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, kTemporaryPrefix, kTemporaryPrefixLength) != 0 ||
            std::strlen(entry->d_name) != kTemporaryPrefixLength + sizeof kTemporaryPattern - 1)
            continue;
        struct stat st
        {
        };
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime < staleBefore)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file's own contents reach the disk before the rename, and the rename itself after it.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

Result<> SaveWhole(const QString &name, SaveMode mode, const std::function<QByteArray()> &content)
{
    if (name.isEmpty())
        return Error(QCoreApplication::translate("Files", "no file name was given"));
    QByteArray path = QFile::encodeName(name);
    struct stat st
    {
    };
    if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (mode == SaveMode::Automatic)
            return Error(QCoreApplication::translate(
                "Files", "it is a symbolic link, which is never written through"));
        if (Result<> followed = followLinks(path); !followed)
            return followed;
    }

    const bool exists = ::lstat(path.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return Error(QCoreApplication::translate("Files", "it is a folder"));
    if (exists && !S_ISREG(st.st_mode))
        return Error(QCoreApplication::translate("Files", "it is not a regular file"));
    // A rename would replace a read-only file as easily as any other, so the mark is honoured
    // here, also for a privileged user whom the system would let through.
    if (exists && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                   ::access(path.constData(), W_OK) != 0))
        return Error(QCoreApplication::translate("Files", "the file is read-only"));

    const QByteArray folder = folderOf(path);
    removeStaleTemporaries(folder);
    QByteArray temporary = folder + '/' + kTemporaryPrefix + kTemporaryPattern;
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errnoError(errno);
    const mode_t permissions = exists ? (st.st_mode & 07777) : (0666 & ~kUmask);

    const QByteArray bytes = content();
    const bool written = ::fchmod(fd, permissions) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.constData());
        return errnoError(error);
    }
    if (::rename(temporary.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return errnoError(error);
    }
    syncFolder(folder);
    return {};
}

} // namespace gsm::files
