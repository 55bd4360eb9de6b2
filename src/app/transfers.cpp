// Program, Read and Compare: each runs one transfer on a worker thread while a modal progress
// window follows it.

#include "mainwindow.h"
#include "portdialog.h"
#include "transferdialog.h"
#include "transferworker.h"

#include <QAction>
#include <QEventLoop>
#include <QThread>
#include <memory>

namespace gsm {

void MainWindow::program()
{
    runTransfer(action("Programm"), TransferKind::Program);
}

void MainWindow::readController()
{
    runTransfer(action("ReadConf"), TransferKind::Read);
}

void MainWindow::compareWithController()
{
    runTransfer(action("CompareConf"), TransferKind::Compare);
}

void MainWindow::runTransfer(QAction *own, TransferKind kind)
{
    own->setEnabled(false);
    clearTransferOutcome();
    // The editor shows exactly what the image holds before the image goes anywhere.
    encodeEditor();
    // Kept for Undo only when a Read replaces the editor.
    EditorSnapshot before = snapshotEditor("ReadConf");
    if (kind != TransferKind::Read)
        showImage();

    // Owned by the application rather than the main window, as every one-use window is.
    TransferDialog dialog;
    QThread thread;
    thread.setObjectName(QStringLiteral("transfer"));
    auto worker = std::make_unique<TransferWorker>(kind, m_port, m_image);
    worker->moveToThread(&thread);

    connect(&thread, &QThread::started, worker.get(), &TransferWorker::run);
    connect(worker.get(), &TransferWorker::statusChanged, &dialog, &TransferDialog::setStatus);
    connect(worker.get(), &TransferWorker::progressMaximumChanged, &dialog,
            &TransferDialog::setProgressMaximum);
    connect(worker.get(), &TransferWorker::progressChanged, &dialog, &TransferDialog::setProgress);
    connect(worker.get(), &TransferWorker::firmwareChanged, this,
            [this](const QString &text) { setStatusText(2, text); });

    bool done = false;
    TransferOutcome outcome;
    QEventLoop lateFinish;
    connect(worker.get(), &TransferWorker::finished, &dialog, [&](const TransferOutcome &result) {
        done = true;
        outcome = result;
        if (kind == TransferKind::Read && result.success)
            m_image = result.controllerImage;
        // The outcome stays on the window for a moment; then the window closes.
        dialog.finishAfter(kClosingPauseMs);
        lateFinish.quit();
    });

    thread.start();
    dialog.exec();
    // Only the closing pause ends the showing in the ordinary way. Anything else that ended
    // it early (the application quitting) must not let the port or the image be touched
    // before the worker is done with them.
    if (!done)
        lateFinish.exec(QEventLoop::ExcludeUserInputEvents);
    thread.quit();
    thread.wait();
    // The transfer may have opened a device that had gone away again, or found it still gone.
    showLink(LinkText(m_port));

    if (kind == TransferKind::Read)
        showImage();
    if (kind == TransferKind::Read && outcome.success)
        keepForUndo(std::move(before));
    keepTransferOutcome(kind, outcome);
    own->setEnabled(true);
}

} // namespace gsm
