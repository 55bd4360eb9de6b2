#pragma once

// Runs one Read, Program or Compare on a thread of its own. The worker owns a copy of the
// image and uses the port for the length of the transfer; everything it has to say reaches
// the user-interface thread through queued signals, in the order it was said.

#include "transfer.h"

#include <QObject>

namespace gsm {

class SerialPort;

// How long the outcome stays on the progress window.
constexpr int kClosingPauseMs = 1500;

class TransferWorker : public QObject
{
    Q_OBJECT
public:
    // The transfer makes the port usable first or reports it missing; the caller keeps the
    // port's owner off it until finished() arrives.
    TransferWorker(TransferKind kind, SerialPort &port, const ImageBuffer &image);

    TransferKind kind() const { return m_kind; }

public slots:
    // Runs the transfer on the thread the worker lives on, then emits finished().
    void run();

signals:
    void statusChanged(const QString &text, gsm::StatusColour colour);
    void progressMaximumChanged(int maximum);
    void progressChanged(int position);
    void firmwareChanged(const QString &text);
    // The outcome, with the controller's image when it arrived (outcome.imageReceived()).
    void finished(const gsm::TransferOutcome &outcome);

private:
    const TransferKind m_kind;
    SerialPort &m_port;
    const ImageBuffer m_image; // what Program writes and Program and Compare compare with
};

} // namespace gsm
