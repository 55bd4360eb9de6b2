#pragma once

// Standard output that notices when what was printed does not arrive (a full disk,
// >/dev/full, a descriptor that was closed), so that a command never reports success for a
// listing nobody got.

#include "command.h"

#include <QFile>
#include <QTextStream>

namespace gsm::cli {

class StandardOutput
{
public:
    // Also puts /dev/null behind any of the descriptors 0 to 2 that the program was started
    // without, so that no port or file opened later takes their place and receives what is
    // printed; writing to standard output then fails as it should. A closed pipe fails the
    // same way instead of ending the program (SIGPIPE is ignored).
    StandardOutput();
    QTextStream &stream() { return m_stream; }

private:
    QFile m_file;
    QTextStream m_stream;
};

// Flushes io.out. Returns `code` when all that was printed arrived; otherwise prints
// "gsmprog-cli: cannot write to standard output: REASON" on io.err and returns `failure`.
int CheckedExit(Streams &io, int code, int failure = kExitFailed);

} // namespace gsm::cli
