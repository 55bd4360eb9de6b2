#pragma once

#include <QString>

namespace gsm {

enum class StatusColour { Normal, Blue, Red };

// Where a transfer reports: the progress window's status line and bar, and the firmware
// panel of the main window. Calls arrive on the transfer's own thread, in order; a window
// implementation must carry them over to its own thread without reordering them.
class TransferSink
{
public:
    virtual ~TransferSink() = default;
    virtual void setStatus(const QString &text, StatusColour colour) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual void setFirmwareText(const QString &text) = 0;
};

} // namespace gsm
