#pragma once

// The three exchanges with the controller. Each says whether it succeeded; a failure has put
// its reason on the sink in red first. A failure of the serial layer ends
// an exchange at once, with the same text as a controller that does not answer.

#include "eeprom.h"
#include "seriallink.h"
#include "transfersink.h"

#include <cstdint>

namespace gsm {

constexpr int kAttempts = 3;

enum class RequestResult { Accepted, Missing, Damaged, LineFailed };

// Sends a frame and receives a reply of `replyChars` characters into `reply` (decoded bytes),
// asking again, up to `attempts` in all, only while the reply arrives too short.
RequestResult Request(SerialLink &port, const char *frame, int frameChars, int replyChars,
                      std::uint8_t *reply, int attempts = kAttempts);

// Whether a firmware version reported by the controller is one this program speaks to.
bool IsSupportedVersion(const QString &version);

enum class ExchangeResult { Ok, Failed };

// `version` receives the version the controller reported, also one that is not supported;
// it stays empty when no sound reply came.
ExchangeResult Identify(SerialLink &port, TransferSink &sink, QString &version);
// Asks the version once, with nothing shown: a station looking for a unit that may not be there
// sends one request per look. `version` stays empty when no sound reply came.
void ProbeVersion(SerialLink &port, QString &version);
// `blocksWritten` counts the blocks the controller acknowledged, so on a failure it is the
// number of the block that failed.
ExchangeResult WriteImage(SerialLink &port, const ImageBuffer &image, TransferSink &sink,
                          int &blocksWritten);
ExchangeResult ReadImage(SerialLink &port, ImageBuffer &destination, TransferSink &sink);

// The texts the user sees.
QString NotFoundText(const QString &portName);
extern const char *const kTransmitErrorText; // "Data transmitting error"

} // namespace gsm
