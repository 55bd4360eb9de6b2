#include "readsource.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gsm::files {

namespace {

Error errnoError(int error)
{
    return Error(QString::fromLocal8Bit(std::strerror(error)));
}

Error notRegular()
{
    return Error(QCoreApplication::translate("Files", "it is not a regular file"));
}

} // namespace

Result<QByteArray> ReadRegularFile(const QString &name, qint64 limit)
{
    const QByteArray path = QFile::encodeName(name);
    struct stat st
    {
    };
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0)
        return errnoError(path.isEmpty() ? ENOENT : errno);
    // Looked at before opening: opening a FIFO waits for a writer, and opening a device may
    // do something to it.
    if (!S_ISREG(st.st_mode))
        return notRegular();
    // Without blocking all the same, in case something else took the name meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errnoError(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    QByteArray data(static_cast<qsizetype>(limit), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return errnoError(error);
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    return data;
}

} // namespace gsm::files
