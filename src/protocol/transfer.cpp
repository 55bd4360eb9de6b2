#include "transfer.h"

#include "layout.h"
#include "protocol.h"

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

    QString m_text;
    StatusColour m_colour = StatusColour::Normal;

private:
    TransferSink &m_target;
};

const char *stepText(TransferKind kind)
{
    switch (kind) {
    case TransferKind::Read:
        return "Reading...";
    case TransferKind::Program:
        return "Programming...";
    case TransferKind::Compare:
        break;
    }
    return "Reading configuration...";
}

} // namespace

bool MatchesController(const ImageBuffer &main, ImageBuffer &readBack)
{
    layout::writeField(readBack.data(), layout::kStateFlags, 0);
    return main == readBack;
}

TransferOutcome RunTransfer(TransferKind kind, SerialLink *port, ImageBuffer &main,
                            TransferSink &target)
{
    RecordingSink sink(target);
    TransferOutcome outcome;
    auto finish = [&](bool success) {
        outcome.success = success;
        outcome.text = sink.m_text;
        outcome.colour = sink.m_colour;
        return outcome;
    };
    auto conclude = [&](bool success, const char *good, const char *bad) {
        sink.setStatus(QString::fromLatin1(success ? good : bad),
                       success ? StatusColour::Blue : StatusColour::Red);
        return finish(success);
    };

    if (!port || !port->recover()) {
        sink.setStatus(QStringLiteral("Com port not found"), StatusColour::Red);
        return finish(false);
    }
    sink.setStatus(QStringLiteral("Identification..."), StatusColour::Normal);
    if (Identify(*port, sink) != ExchangeResult::Ok)
        return finish(false);
    sink.setStatus(QString::fromLatin1(stepText(kind)), StatusColour::Normal);

    ImageBuffer &own = outcome.controllerImage; // blank until the controller's image arrives
    if (kind == TransferKind::Program) {
        if (WriteImage(*port, main, sink) != ExchangeResult::Ok)
            return finish(false);
        sink.setStatus(QStringLiteral("Reading configuration..."), StatusColour::Normal);
    }
    if (ReadImage(*port, own, sink) != ExchangeResult::Ok)
        return finish(false);
    outcome.imageReceived = true;

    switch (kind) {
    case TransferKind::Read:
        main = own;
        return conclude(true, "Reading completed successfully", "");
    case TransferKind::Program:
        return conclude(MatchesController(main, own), "Programming completed successfully",
                        "Programming error");
    case TransferKind::Compare:
        break;
    }
    return conclude(MatchesController(main, own),
                    "ZARIN64 configuration are conform current configuration",
                    "ZARIN64 configuration are not conform current configuration");
}

} // namespace gsm
