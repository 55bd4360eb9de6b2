#include "readdata.h"

#include "mainwindow.h"
#include "readwriteaction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProgressBar>
#include <QTimer>

namespace gsm {

namespace {

// How often a wait for the worker outside the modal showing looks at the event queue.
constexpr int kServeSliceMs = 10;

} // namespace

// Carries every report of the transfer over to the progress window and the status bar.
class WindowSink : public TransferSink
{
public:
    WindowSink(TReadData &worker, TFormReadWriteAtion *window, TForm1 *form)
        : m_worker(worker), m_window(window), m_form(form)
    {
    }

    void setStatus(const QString &text, StatusColour colour) override
    {
        m_worker.request([w = m_window, text, colour] { w->setStatus(text, colour); });
    }
    void setProgressMaximum(int maximum) override
    {
        m_worker.request([w = m_window, maximum] { w->progressBar()->setMaximum(maximum); });
    }
    void setProgressPosition(int position) override
    {
        m_worker.request([w = m_window, position] { w->progressBar()->setValue(position); });
    }
    void setFirmwareText(const QString &text) override
    {
        m_worker.request([f = m_form, text] { f->setStatusText(2, text); });
    }

private:
    TReadData &m_worker;
    TFormReadWriteAtion *m_window;
    TForm1 *m_form;
};

TReadData::TReadData(TransferKind kind, TForm1 &form) : m_kind(kind), m_form(form) {}

TReadData::~TReadData()
{
    finishServing();
}

void TReadData::finishServing()
{
    while (!wait(QDeadlineTimer(kServeSliceMs)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    runRequests(); // whatever the worker asked for last, such as the repaint
}

void TReadData::request(std::function<void()> call)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_requestsMutex);
        first = m_requests.empty();
        m_requests.push_back(std::move(call));
    }
    // One pending delivery serves everything queued until it runs. The queue lives in this
    // object, which belongs to the user-interface thread, and its own lock orders the data
    // handed over with each call.
    if (first)
        QMetaObject::invokeMethod(
            this, [this] { runRequests(); }, Qt::QueuedConnection);
}

void TReadData::runRequests()
{
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(m_requestsMutex);
        calls.swap(m_requests);
    }
    for (auto &call : calls)
        call();
}

void TReadData::run()
{
    TFormReadWriteAtion *window =
        FormReadWriteAtion.waitUntil([](TFormReadWriteAtion *w) { return w != nullptr; });
    TForm1 *form = &m_form;
    WindowSink sink(*this, window, form);
    {
        // The port and the image buffer are this thread's until the transfer has ended; the
        // modal window keeps the user-interface thread off both.
        SerialPort &port = form->comPort1();
        const SerialPort::Hold hold(port);
        m_outcome = RunTransfer(m_kind, port.isOpen() ? &port : nullptr, form->imageBuffer(), sink);
    }

    form->doneFlag().set(false);
    request([form] {
        QTimer *timer = form->timer1();
        timer->stop();
        timer->setInterval(kClosingPauseMs);
        timer->start();
    });
    form->doneFlag().waitUntil([](bool done) { return done; });
    request([window] { window->finish(); });
    request([form] { form->repaint(); });
}

} // namespace gsm
