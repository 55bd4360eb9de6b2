#pragma once

// The tables of the file tests name what reading came to by the numbers the command line
// used to give it: 0 read, 1 it cannot be opened, 2 its format is unknown. A failure with
// any other reason is -1, so that no table row can pass by accident.

#include "configfile.h"

namespace gsm::test {

inline int ReadStatus(const Result<> &result)
{
    if (result)
        return 0;
    const QString &reason = result.error().reason();
    if (reason == QLatin1String(kCannotOpenMessage))
        return 1;
    return reason == QLatin1String(kUnknownFormatMessage) ? 2 : -1;
}

// A write: 0 written, 1 refused (with a reason, which must say something).
inline int WriteStatus(const Result<> &result)
{
    if (result)
        return 0;
    return result.error().reason().isEmpty() ? -1 : 1;
}

} // namespace gsm::test
