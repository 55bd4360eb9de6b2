#pragma once

// The tables' texts that the window shows in the desktop's language. This layer has no Qt: the
// marks only let lupdate find them, and the window translates them in the context named here
// (the CLI and the sheet without a translator keep them English). A caption with a number
// (Phone 2, Relay 1) is marked with %1 in its place.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

#include <string>

namespace gsm {

// `pattern` with its %1 replaced by n.
inline std::string Numbered(const char *pattern, long long n)
{
    std::string s = pattern;
    const auto at = s.find("%1");
    return at == std::string::npos ? s : s.replace(at, 2, std::to_string(n));
}

} // namespace gsm
