#include "readsource.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gsm::files {

ReadOpen ReadRegularFile(const QString &name, qint64 limit, QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(name);
    struct stat st
    {
    };
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0)
        return errno == ENOENT || path.isEmpty() ? ReadOpen::Missing : ReadOpen::Failed;
    // Looked at before opening: opening a FIFO waits for a writer, and opening a device may
    // do something to it.
    if (!S_ISREG(st.st_mode))
        return ReadOpen::NotRegular;
    // Without blocking all the same, in case something else took the name meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ReadOpen::Failed;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadOpen::NotRegular;
    }
    QByteArray data(static_cast<qsizetype>(limit), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return ReadOpen::Failed;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    bytes = data;
    return ReadOpen::Ok;
}

} // namespace gsm::files
