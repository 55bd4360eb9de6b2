#pragma once

// One whole transfer (Read, Program or Compare) from the first status text to the outcome,
// without a window: the command line runs it directly and the window's worker thread runs it
// before its closing pause.

#include "eeprom.h"
#include "seriallink.h"
#include "transfersink.h"

namespace gsm {

enum class TransferKind : std::uint8_t { Read = 0, Program = 1, Compare = 2 };

struct TransferOutcome
{
    bool success = false;
    QString text;
    StatusColour colour = StatusColour::Normal;
    // Whether the controller's image arrived, and that image (for Program and Compare with
    // the controller's own flags of byte 169 already cleared).
    bool imageReceived = false;
    ImageBuffer controllerImage;
};

// Runs the steps of `kind` on the line that port->recover() makes usable; "Com port not found"
// when there is none. `port` is null when there is no port at all. `main` is the main
// window's image buffer: written to the controller by Program, compared by Program and
// Compare, and replaced (all 257 bytes) by a successful Read; a failed Read leaves it alone.
TransferOutcome RunTransfer(TransferKind kind, SerialLink *port, ImageBuffer &main,
                            TransferSink &sink);

// The comparison Program and Compare make: bytes 0 to 255, with bits 0 to 2 of byte 169 of
// the image read back cleared first, because the controller owns them.
bool MatchesController(const ImageBuffer &main, ImageBuffer &readBack);

} // namespace gsm
