#include "record.h"

#include "configtext.h"
#include "csv.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gsm {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Holds the record's lock, which every batch appending to the file takes, while it lives.
class FileLock
{
public:
    explicit FileLock(int fd) : m_fd(fd)
    {
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FileLock() { ::flock(m_fd, LOCK_UN); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd;
};

} // namespace

RecordFile::RecordFile(QString newRecordHint) : m_newRecordHint(std::move(newRecordHint)) {}

RecordFile::~RecordFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Error RecordFile::failure(const QString &why) const
{
    return Error(QStringLiteral("%1: the record cannot be written (%2)").arg(Brief(m_path), why));
}

Result<> RecordFile::open(const QString &path)
{
    m_path = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    // Looked at before opening: opening a FIFO waits for a reader.
    if (name.isEmpty() || (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)))
        return failure(QStringLiteral("it is not a regular file"));
    // Without blocking all the same, in case something else took the name meanwhile.
    m_fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                  0666);
    if (m_fd < 0)
        return failure(systemError(errno));
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        return failure(QStringLiteral("it is not a regular file"));
    }
    return {};
}

Result<> RecordFile::begin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_begun)
        return {};
    const FileLock fileLock(m_fd);
    return beginLocked();
}

Result<> RecordFile::beginLocked()
{
    // Another batch may have written the column names since this one opened the file: only the
    // size seen under the lock tells.
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0)
        return failure(systemError(errno));
    if (st.st_size == 0) {
        if (Result<> header = writeLocked(CsvLine(RecordColumns()).toUtf8() + '\n'); !header)
            return header;
    } else {
        // The column names say which version began the record; a line of another version's
        // columns would put each value under another's name.
        const QByteArray header = CsvLine(RecordColumns()).toUtf8();
        QByteArray first(header.size() + 2, '\0');
        const ssize_t got = ::pread(m_fd, first.data(), std::size_t(first.size()), 0);
        first.truncate(got < 0 ? 0 : int(got));
        if (const auto lineEnd = first.indexOf('\n'); lineEnd >= 0)
            first.truncate(lineEnd);
        if (first.endsWith('\r'))
            first.chop(1);
        if (first != header)
            return Error(QStringLiteral("%1: the record has the columns of another version of "
                                        "the program and cannot be continued; %2")
                             .arg(Brief(m_path), m_newRecordHint));
        // A file that somebody edited may end without a line break; the next line starts
        // afresh.
        char last = '\n';
        if (::pread(m_fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            if (Result<> lineBreak = writeLocked("\n"); !lineBreak)
                return lineBreak;
    }
    m_begun = true;
    return {};
}

Result<> RecordFile::append(const RecordEntry &entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const FileLock fileLock(m_fd);
    if (!m_begun)
        if (Result<> begun = beginLocked(); !begun)
            return begun;
    return writeLocked(RecordLine(entry).toUtf8() + '\n');
}

Result<> RecordFile::writeLocked(const QByteArray &bytes)
{
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0)
        return failure(systemError(errno));
    // One write() of the whole line, so that a line is either whole or, cut back to where it
    // began, absent: a torn line would run into the next batch's first one.
    ssize_t written = -1;
    do
        written = ::write(m_fd, bytes.constData(), std::size_t(bytes.size()));
    while (written < 0 && errno == EINTR);
    if (written != ssize_t(bytes.size())) {
        // A short write leaves errno as it was; writing the rest tells why it stopped.
        int error = errno;
        if (written >= 0) {
            const ssize_t more =
                ::write(m_fd, bytes.constData() + written, std::size_t(bytes.size() - written));
            error = more < 0 ? errno : ENOSPC;
        }
        if (::ftruncate(m_fd, st.st_size) != 0)
            error = errno;
        return failure(systemError(error));
    }
    if (::fsync(m_fd) != 0)
        return failure(systemError(errno));
    return {};
}

} // namespace gsm
