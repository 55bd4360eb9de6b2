#include "output.h"

#include "processsignals.h"

#include <fcntl.h>
#include <unistd.h>

namespace gsm::cli {

namespace {

bool g_outputClosed = false; // the program was started without standard output

} // namespace

StandardOutput::StandardOutput()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        if (fd == STDOUT_FILENO)
            g_outputClosed = true;
        // Read-only behind standard output, so that printing fails and is reported.
        const int opened = ::open("/dev/null", (fd == STDERR_FILENO ? O_WRONLY : O_RDONLY));
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    // A reader that goes away (| head) must not end a transfer half-way, leaving a controller
    // half-written: writing then fails with "Broken pipe", which the end reports.
    IgnoreBrokenPipes();
    m_file.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    m_stream.setDevice(&m_file);
}

int CheckedExit(Streams &io, int code, int failure)
{
    io.out.flush();
    if (io.out.status() == QTextStream::Ok)
        return code;
    const auto *file = qobject_cast<const QFileDevice *>(io.out.device());
    QString reason = QStringLiteral("the output was not taken");
    if (g_outputClosed)
        reason = QStringLiteral("it is closed");
    else if (file && file->error() != QFileDevice::NoError)
        reason = file->errorString();
    io.err << "gsmprog-cli: cannot write to standard output: " << reason << '\n';
    io.err.flush();
    return failure;
}

} // namespace gsm::cli
