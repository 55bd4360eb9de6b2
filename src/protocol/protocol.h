#pragma once

// The three exchanges with the controller. Each says whether it succeeded; a failure has put
// its reason on the sink in red first. A failure of the serial layer ends
// an exchange at once, with the same text as a controller that does not answer.

#include "eeprom.h"
#include "seriallink.h"
#include "transfersink.h"

namespace gsm {

// Whether a firmware version reported by the controller is one this program speaks to.
bool IsSupportedVersion(const QString &version);

enum class ExchangeResult { Ok, Failed };

ExchangeResult Identify(SerialLink &port, TransferSink &sink);
ExchangeResult WriteImage(SerialLink &port, const ImageBuffer &image, TransferSink &sink);
ExchangeResult ReadImage(SerialLink &port, ImageBuffer &destination, TransferSink &sink);

} // namespace gsm
