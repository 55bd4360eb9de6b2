#include "unitrecord.h"

#include "configtext.h"
#include "csv.h"
#include "layout.h"
#include "serialdevices.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gsm::cli {

QStringList RecordColumns()
{
    return {
        QStringLiteral("time_utc"), QStringLiteral("port"),      QStringLiteral("adapter_serial"),
        QStringLiteral("firmware"), QStringLiteral("operation"), QStringLiteral("result"),
        QStringLiteral("checksum"), QStringLiteral("message"),   QStringLiteral("row"),
        QStringLiteral("file"),     QStringLiteral("values")};
}

QString RecordLine(const RecordEntry &e)
{
    return CsvLine({e.time.toUTC().toString(Qt::ISODate), e.port, e.adapterSerial, e.firmware,
                    e.operation, e.result, e.checksum, e.message,
                    e.row > 0 ? QString::number(e.row) : QString(), e.file,
                    e.values.join(QStringLiteral("; "))});
}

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

UnitRecord::~UnitRecord()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Error UnitRecord::failure(const QString &why) const
{
    return Error(QStringLiteral("%1: the record cannot be written (%2)").arg(Brief(m_path), why));
}

Result<> UnitRecord::open(const QString &path)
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

Result<> UnitRecord::begin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_begun)
        return {};
    const FileLock fileLock(m_fd);
    return beginLocked();
}

Result<> UnitRecord::beginLocked()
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

Result<> UnitRecord::append(const RecordEntry &entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const FileLock fileLock(m_fd);
    if (!m_begun)
        if (Result<> begun = beginLocked(); !begun)
            return begun;
    return writeLocked(RecordLine(entry).toUtf8() + '\n');
}

Result<> UnitRecord::writeLocked(const QByteArray &bytes)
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

QString ImageChecksum(const ImageBuffer &image)
{
    ImageBuffer normal = image;
    layout::writeField(normal.data(), layout::kStateFlags, 0);
    const QByteArray bytes(reinterpret_cast<const char *>(normal.data()), int(kImageSize));
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(8));
}

QString ReportedFirmware(const TransferOutcome &transfer)
{
    // The live line shows "V " and the version trimmed; a version padded with blanks is
    // recorded as shown.
    QString firmware = transfer.firmware;
    while (!firmware.isEmpty() && firmware.back().isSpace())
        firmware.chop(1);
    return firmware;
}

QString ReportedChecksum(const TransferOutcome &transfer)
{
    return transfer.imageReceived() ? ImageChecksum(transfer.controllerImage) : QString();
}

QStringList AdapterSerialNumbers(const QStringList &devices)
{
    const SystemDevices system;
    QStringList serials;
    for (const QString &device : devices)
        serials << system.find(device).serialNumber;
    return serials;
}

} // namespace gsm::cli
