/*
 * Runs one whole Read, Program or Compare as a fixed sequence: recover the line, identify the
 * controller, write the image (Program only), read the controller's image back, then, for Program
 * and Compare, compare it with the given image. Every status goes through a RecordingSink that
 * forwards it to the caller's sink and keeps the last text and colour, which become the outcome's
 * text and colour. The outcome's step is advanced before each stage, so an early return leaves it
 * naming the stage that did not finish.
 */
#include "transfer.h"

#include "layout.h"
#include "protocol.h"

#include <QCoreApplication>

namespace gsm {

namespace {

// Passes every report on and remembers the last status, which is the transfer's outcome.
class RecordingSink : public TransferSink
{
public:
    explicit RecordingSink(TransferSink &target) : m_target(target) {}

    void setStatus(const QString &text, StatusColour colour) override
    {
        m_text = text;
        m_colour = colour;
        m_target.setStatus(text, colour);
    }
    void setProgressMaximum(int maximum) override { m_target.setProgressMaximum(maximum); }
    void setProgressPosition(int position) override { m_target.setProgressPosition(position); }
    void setFirmwareText(const QString &text) override { m_target.setFirmwareText(text); }

    // Public so that finish in RunTransfer can copy the last status into the outcome; after a
    // failed exchange it holds the reason that exchange put on the sink.
    QString m_text;
    StatusColour m_colour = StatusColour::Normal;

private:
    TransferSink &m_target;
};

// The status texts are the window's progress window's: translated where a translator is
// installed (the window), English where none is (the command line).
const char *stepText(TransferKind kind)
{
    switch (kind) {
    case TransferKind::Read:
        return QT_TRANSLATE_NOOP("Transfer", "Reading...");
    case TransferKind::Program:
        return QT_TRANSLATE_NOOP("Transfer", "Programming...");
    case TransferKind::Compare:
        break;
    }
    // Compare falls through to here: it only reads, so it shows the same text that Program shows
    // before it reads back.
    return QT_TRANSLATE_NOOP("Transfer", "Reading configuration...");
}

} // namespace

bool MatchesController(const ImageBuffer &main, ImageBuffer &readBack)
{
    // Only the read-back image is changed, in place; in RunTransfer it is the outcome's
    // controllerImage, so Program's and Compare's outcome keeps it with these flags cleared.
    layout::writeField(readBack.data(), layout::kStateFlags, 0);
    return main == readBack;
}

TransferOutcome RunTransfer(TransferKind kind, SerialLink *port, const ImageBuffer &image,
                            TransferSink &target)
{
    RecordingSink sink(target);
    TransferOutcome outcome;
    // Every return goes through finish, so the outcome's text is always the status the user was
    // last shown.
    auto finish = [&](bool success) {
        outcome.success = success;
        outcome.text = sink.m_text;
        outcome.colour = sink.m_colour;
        return outcome;
    };
    // good and bad are source texts marked with QT_TRANSLATE_NOOP and translated only here; only a
    // match moves the step to Verified, a mismatch leaves it at ImageReceived.
    auto conclude = [&](bool equal, const char *good, const char *bad) {
        if (equal)
            outcome.step = TransferStep::Verified;
        sink.setStatus(QCoreApplication::translate("Transfer", equal ? good : bad),
                       equal ? StatusColour::Blue : StatusColour::Red);
        return finish(equal);
    };

    // Without a usable line the step stays NothingSent and nothing reaches the controller.
    if (!port || !port->recover()) {
        sink.setStatus(QCoreApplication::translate("Transfer", "Com port not found"),
                       StatusColour::Red);
        return finish(false);
    }
    outcome.step = TransferStep::Identifying;
    sink.setStatus(QCoreApplication::translate("Transfer", "Identification..."),
                   StatusColour::Normal);
    // Identify has already put its reason on the sink, so returning is enough; outcome.firmware
    // holds any version it received.
    if (Identify(*port, sink, outcome.firmware) != ExchangeResult::Ok)
        return finish(false);
    sink.setStatus(QCoreApplication::translate("Transfer", stepText(kind)), StatusColour::Normal);

    if (kind == TransferKind::Program) {
        outcome.step = TransferStep::Writing;
        // WriteImage counts acknowledged blocks into the outcome, so on a failure blocksWritten is
        // the number of the block that failed.
        if (WriteImage(*port, image, sink, outcome.blocksWritten) != ExchangeResult::Ok)
            return finish(false);
        sink.setStatus(QCoreApplication::translate("Transfer", "Reading configuration..."),
                       StatusColour::Normal);
    }
    outcome.step = TransferStep::Reading;
    // A reference, so ReadImage fills the outcome's image directly and MatchesController later
    // clears its flags there.
    ImageBuffer &own = outcome.controllerImage; // blank until the controller's image arrives
    if (ReadImage(*port, own, sink) != ExchangeResult::Ok)
        return finish(false);
    outcome.step = TransferStep::ImageReceived;

    switch (kind) {
    case TransferKind::Read:
        // Nothing to compare with: the image as it came is the outcome.
        sink.setStatus(QCoreApplication::translate("Transfer", "Reading completed successfully"),
                       StatusColour::Blue);
        return finish(true);
    case TransferKind::Program:
        return conclude(MatchesController(image, own),
                        QT_TRANSLATE_NOOP("Transfer", "Programming completed successfully"),
                        QT_TRANSLATE_NOOP("Transfer", "Programming error"));
    case TransferKind::Compare:
        break;
    }
    // Compare reaches this after the switch, with the same comparison as Program but its own
    // texts.
    return conclude(
        MatchesController(image, own),
        QT_TRANSLATE_NOOP("Transfer", "ZARIN64 configuration are conform current configuration"),
        QT_TRANSLATE_NOOP("Transfer",
                          "ZARIN64 configuration are not conform current configuration"));
}

} // namespace gsm
