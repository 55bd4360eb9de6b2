#pragma once

// Every frame on the line, for support: QT_LOGGING_RULES="gsmprog.link.debug=true" shows them
// on standard error, in the window as in the command line (whose --trace file also has them).

#include <QLoggingCategory>

namespace gsm {

Q_DECLARE_LOGGING_CATEGORY(lcLink)

} // namespace gsm
