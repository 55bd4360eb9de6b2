#include "linklog.h"

namespace gsm {

Q_LOGGING_CATEGORY(lcLink, "gsmprog.link", QtInfoMsg)

} // namespace gsm
