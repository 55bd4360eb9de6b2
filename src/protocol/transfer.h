#pragma once

// One whole transfer (Read, Program or Compare) from the first status text to the outcome,
// without a window: the command line runs it directly and the window's worker thread runs it
// before its closing pause.

#include "eeprom.h"
#include "seriallink.h"
#include "transfersink.h"

namespace gsm {

enum class TransferKind : std::uint8_t { Read = 0, Program = 1, Compare = 2 };

// How far a transfer got, in the order the steps run; Read and Compare go from Identifying
// straight to Reading. Whoever has to say what became of a unit (half-written, written but not
// read back, unchanged) asks this, never the status texts, which are for people.
enum class TransferStep : std::uint8_t {
    NothingSent,   // no usable line
    Identifying,   // ended at the version: no answer, or a version not supported
    Writing,       // ended while writing block `blocksWritten`; the blocks before it are stored
    Reading,       // ended while reading the image; for Program every block was stored
    ImageReceived, // the controller's image arrived: a Read is done, Program and Compare differ
    Verified,      // Program and Compare: the controller holds the image given
};

struct TransferOutcome
{
    TransferStep step = TransferStep::NothingSent;
    int blocksWritten = 0; // Program: the blocks the controller acknowledged, in order
    QString firmware;      // the version the controller reported ("01.04"), supported or not
    bool success = false;
    QString text;
    StatusColour colour = StatusColour::Normal;
    // The controller's image, once it arrived: a Read's as it came, Program's and Compare's
    // with the controller's own flags of byte 169 cleared. Blank before.
    ImageBuffer controllerImage;

    bool imageReceived() const { return step >= TransferStep::ImageReceived; }
};

// Runs the steps of `kind` on the line that port->recover() makes usable; "Com port not found"
// when there is none. `port` is null when there is no port at all. `image` is what Program
// writes and what Program and Compare compare the controller's image with; Read ignores it.
TransferOutcome RunTransfer(TransferKind kind, SerialLink *port, const ImageBuffer &image,
                            TransferSink &sink);

// The comparison Program and Compare make: bytes 0 to 255, with bits 0 to 2 of byte 169 of
// the image read back cleared first, because the controller owns them.
bool MatchesController(const ImageBuffer &main, ImageBuffer &readBack);

} // namespace gsm
