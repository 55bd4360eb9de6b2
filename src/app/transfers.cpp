// Program, Read and Compare: each runs one transfer on a worker thread while the progress
// window follows it. Nothing waits in a loop of its own: the window opens, the worker's
// outcome arrives in a slot, and the window's closing after its pause ends the transfer.

#include "mainwindow.h"
#include "messagebox.h"
#include "portdialog.h"
#include "transferdialog.h"
#include "transferworker.h"

#include <QAction>
#include <QThread>

#include <algorithm>
#include <utility>

namespace gsm {

void MainWindow::program()
{
    runTransfer(TransferKind::Program);
}

void MainWindow::readController()
{
    runTransfer(TransferKind::Read);
}

void MainWindow::compareWithController()
{
    runTransfer(TransferKind::Compare);
}

QAction *MainWindow::transferAction(TransferKind kind) const
{
    switch (kind) {
    case TransferKind::Program:
        return m_actions.program;
    case TransferKind::Compare:
        return m_actions.compare;
    case TransferKind::Read:
        break;
    }
    return m_actions.read;
}

void MainWindow::runTransfer(TransferKind kind)
{
    if (transferRunning())
        return; // one transfer at a time on the one port
    if (m_production && m_production->holdsPort(m_port.portName())) {
        ShowMessageBox(this, QMessageBox::Warning, kApplicationTitle,
                       tr("The Production window holds the port %1.").arg(m_port.portName()),
                       QMessageBox::Ok, tr("Stop the station there to use the port here."),
                       Qt::WindowModal);
        return;
    }
    transferAction(kind)->setEnabled(false);
    m_transferKind = kind;
    clearTransferOutcome();
    // The editor shows exactly what goes to the controller before it goes anywhere.
    if (kind != TransferKind::Read)
        showStored();

    auto *dialog = new TransferDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_transferDialog = dialog;
    m_transfer = new QThread(this);
    m_transfer->setObjectName(QStringLiteral("transfer"));
    auto *worker = new TransferWorker(kind, m_port, m_document.image());
    worker->moveToThread(m_transfer);

    connect(m_transfer, &QThread::started, worker, &TransferWorker::run);
    connect(m_transfer, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &TransferWorker::statusChanged, dialog, &TransferDialog::setStatus);
    connect(worker, &TransferWorker::progressMaximumChanged, dialog,
            &TransferDialog::setProgressMaximum);
    connect(worker, &TransferWorker::progressChanged, dialog, &TransferDialog::setProgress);
    connect(worker, &TransferWorker::firmwareChanged, this,
            [this](const QString &text) { setStatusText(2, text); });
    connect(worker, &TransferWorker::finished, this,
            [this](const TransferOutcome &outcome) { takeTransferOutcome(outcome); });
    // The transfer is over once its window is gone, whichever way it went.
    connect(dialog, &QObject::destroyed, this, [this] { endTransfer(); });

    dialog->open();
    m_transfer->start();
}

void MainWindow::showProduction()
{
    if (!m_production) {
        m_production = new ProductionWindow([this] { return m_document.image(); }, this);
        // The station opens its ports itself: the window's own, when it is among them, is
        // closed until the station ends, so that no two exchanges share a line.
        connect(m_production, &ProductionWindow::portsTaken, this,
                [this](const QStringList &ports) {
                    const QString mine = CanonicalDeviceForPort(m_port.portName());
                    if (m_port.isOpen() &&
                        std::any_of(ports.begin(), ports.end(), [&](const QString &p) {
                            return CanonicalDeviceForPort(p) == mine;
                        })) {
                        m_port.close();
                        m_portLent = true;
                    }
                });
        connect(m_production, &ProductionWindow::portsReleased, this, [this] {
            if (std::exchange(m_portLent, false))
                (void)m_port.open();
        });
    }
    m_production->show();
    m_production->raise();
    m_production->activateWindow();
}

void MainWindow::takeTransferOutcome(const TransferOutcome &outcome)
{
    // The worker is done with the port: it is the window's again before anything else.
    m_transfer->quit();
    m_transfer->wait();
    delete m_transfer;
    m_transfer = nullptr;
    // The transfer may have opened a device that had gone away again, or found it still gone.
    showLink(LinkText(m_port));

    if (m_transferKind == TransferKind::Read && outcome.success)
        m_document.replace(outcome.controllerImage, m_document.fileName(),
                           commandName(m_actions.read));
    keepTransferOutcome(m_transferKind, outcome);
    m_transferSucceeded = outcome.success;
    // The outcome stays on the window for a moment; then the window closes. A window that is
    // no longer shown has nothing to show it in.
    if (!m_transferDialog)
        endTransfer();
    else if (m_transferDialog->isVisible())
        m_transferDialog->finishAfter(m_closingPause);
    else
        m_transferDialog->deleteLater();
}

void MainWindow::endTransfer()
{
    if (m_transfer)
        return; // the window went before the outcome came: the outcome ends it
    m_transferDialog = nullptr;
    transferAction(m_transferKind)->setEnabled(true);
    emit transferFinished(m_transferKind, m_transferSucceeded);
}

} // namespace gsm
