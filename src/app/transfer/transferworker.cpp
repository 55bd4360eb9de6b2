#include "transferworker.h"

#include "serialport.h"

namespace gsm {

namespace {

// Turns the transfer's reports into the worker's signals.
class SignalSink : public TransferSink
{
public:
    explicit SignalSink(TransferWorker &worker) : m_worker(worker) {}

    void setStatus(const QString &text, StatusColour colour) override
    {
        emit m_worker.statusChanged(text, colour);
    }
    void setProgressMaximum(int maximum) override { emit m_worker.progressMaximumChanged(maximum); }
    void setProgressPosition(int position) override { emit m_worker.progressChanged(position); }
    void setFirmwareText(const QString &text) override { emit m_worker.firmwareChanged(text); }

private:
    TransferWorker &m_worker;
};

} // namespace

TransferWorker::TransferWorker(TransferKind kind, SerialPort &port, const ImageBuffer &image)
    : m_kind(kind), m_port(port), m_image(image)
{
    qRegisterMetaType<gsm::StatusColour>();
    qRegisterMetaType<gsm::TransferOutcome>();
}

void TransferWorker::run()
{
    SignalSink sink(*this);
    TransferOutcome outcome;
    {
        // Every port operation checks that its thread holds the port: two threads on one
        // line would garble both exchanges without an error to show for it.
        const SerialPort::Hold hold(m_port);
        outcome = RunTransfer(m_kind, &m_port, m_image, sink);
    }
    emit finished(outcome);
}

} // namespace gsm
