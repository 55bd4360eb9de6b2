#include "tracefile.h"

#include "configtext.h"
#include "outputfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gsm::cli {

namespace {

Error refusal(const QString &file, const char *why)
{
    return Error(Brief(file) + QStringLiteral(": ") + QLatin1String(why) +
                 QStringLiteral("; name another file for --trace, such as trace.txt"));
}

} // namespace

Result<> CheckTraceFile(const QString &file)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {}; // a new file; whether it can be made shows when it is opened
    if (S_ISDIR(st.st_mode))
        return refusal(file, "is a folder");
    if (S_ISBLK(st.st_mode))
        return refusal(file, "is a disk device, which the trace would overwrite");
    if (!S_ISREG(st.st_mode))
        return {}; // a pipe or a terminal takes a trace as it comes
    // A configuration of an unknown format is one all the same.
    if (files::SniffFileKind(file) == files::FileKind::Configuration)
        return refusal(file, "holds a configuration, which the trace would overwrite");
    return {};
}

Result<std::unique_ptr<QFile>> OpenTrace(const QString &file)
{
    if (Result<> refused = CheckTraceFile(file); !refused)
        return refused.error();
    // Without O_NONBLOCK, opening a named pipe waits for a reader that may never come.
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    auto failed = [&](int fd, int errorNumber) {
        if (fd >= 0)
            ::close(fd);
        return Error(errorNumber == ENXIO
                         ? Brief(file) + QStringLiteral(": is a pipe that no program reads; start "
                                                        "its reader first, or name a file for "
                                                        "--trace")
                         : Brief(file) + QStringLiteral(": cannot write the trace: ") +
                               QString::fromLocal8Bit(std::strerror(errorNumber)));
    };
    if (fd < 0)
        return failed(fd, errno);
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0))
        return failed(fd, errno);
    // The trace's lines are few; a reader that is slow may hold them up, not lose them.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto trace = std::make_unique<QFile>();
    if (!trace->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return failed(fd, EBADF);
    return Result<std::unique_ptr<QFile>>(std::move(trace));
}

} // namespace gsm::cli
