// Program, Read and Compare: each runs one transfer on a worker thread while a modal progress
// window follows it.

#include "mainwindow.h"
#include "readdata.h"
#include "readwriteaction.h"

#include <QAction>
#include <QTimer>
#include <memory>

namespace gsm {

namespace {

void RunTransferCommand(TForm1 &form, const char *actionName, TransferKind kind)
{
    QAction *own = form.action(actionName);
    own->setEnabled(false);
    FormReadWriteAtion.set(nullptr);

    // The editor shows exactly what the image holds before the image goes anywhere.
    form.encodeEditor();
    if (kind != TransferKind::Read)
        form.showImage();

    auto worker = std::make_unique<TReadData>(kind, form);
    worker->start(QThread::NormalPriority);

    // Owned by the application rather than the main window, as every one-use window is.
    auto window = std::make_unique<TFormReadWriteAtion>();
    FormReadWriteAtion.set(window.get());
    window->exec();
    // Only the worker ends the showing, once it is done with the image buffer. Anything else
    // that ended it early (the application quitting) must not let the decoding below race
    // the worker's copy.
    if (!window->finished())
        worker->finishServing();

    if (kind == TransferKind::Read)
        form.showImage();
    worker.reset();
    window.reset();
    // A dangling reference would be waited on as if the window existed.
    FormReadWriteAtion.set(nullptr);
    own->setEnabled(true);
}

} // namespace

void TForm1::ProgrammExecute()
{
    RunTransferCommand(*this, "Programm", TransferKind::Program);
}

void TForm1::ReadConfExecute()
{
    RunTransferCommand(*this, "ReadConf", TransferKind::Read);
}

void TForm1::CompareConfExecute()
{
    RunTransferCommand(*this, "CompareConf", TransferKind::Compare);
}

void TForm1::Timer1Timer()
{
    m_done.set(true);
    m_timer1->stop();
}

} // namespace gsm
