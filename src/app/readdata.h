#pragma once

// The transfer worker: runs one Read, Program or Compare on its own thread while the progress
// window follows it, then keeps the outcome on screen for the closing pause and closes the
// window.

#include "transfer.h"

#include <QThread>
#include <deque>
#include <functional>
#include <mutex>

namespace gsm {

class TForm1;

// How long the outcome stays on the progress window.
constexpr int kClosingPauseMs = 1500;

class TReadData : public QThread
{
    Q_OBJECT
public:
    // Created idle: nothing runs before start(). The kind is fixed for the worker's life.
    TReadData(TransferKind kind, TForm1 &form);
    // Waits for the end of the transfer first.
    ~TReadData() override;

    TransferKind kind() const { return m_kind; }
    // What the transfer came to; complete once the worker has ended.
    const TransferOutcome &outcome() const { return m_outcome; }

    // Waits for the worker to end, carrying out its requests and the closing pause's timer
    // meanwhile. For the user-interface thread when the modal showing ended before the worker
    // closed the window: a plain wait would never see the closing pause end.
    void finishServing();

protected:
    // Waits for the progress window, runs the transfer, then the closing sequence.
    void run() override;

private:
    friend class WindowSink;

    // Queues a call for the user-interface thread; calls run there in the order queued.
    void request(std::function<void()> call);
    void runRequests();

    const TransferKind m_kind;
    TForm1 &m_form;
    TransferOutcome m_outcome;
    std::mutex m_requestsMutex;
    std::deque<std::function<void()>> m_requests;
};

} // namespace gsm
