#pragma once

#include "latin1.h"

#include <QString>

#include <string>

namespace gsm::cli {

// For a printed sheet: control characters as \xNN, everything else as it is.
QString Printable(const std::string &bytes);

} // namespace gsm::cli
