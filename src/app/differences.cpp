// What the window keeps of the last transfer: its outcome, shown until the next transfer or an
// edit, and the controller's image, which the Differences dialog sets against the editor as
// the editor changes. Compare with file... shows the same dialog for a file.

#include "differencesdialog.h"
#include "layout.h"
#include "mainwindow.h"
#include "transferdialog.h"
#include "translate.h"
#include "updown.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gsm {

namespace {

// Narrower, the table would show hardly a value beside the parameter's name.
constexpr int kLeastDifferencesWidth = 420;

QString readingSource(const MainWindow::ControllerReading &r)
{
    //: %1 is the port (COM2), %2 the time.
    return QCoreApplication::translate("gsm::MainWindow", "The controller on %1, read at %2.")
        .arg(r.port, r.readAt.toString(QStringLiteral("HH:mm:ss")));
}

} // namespace

void MainWindow::keepTransferOutcome(TransferKind kind, const TransferOutcome &outcome)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (outcome.imageReceived()) {
        ControllerReading reading{outcome.controllerImage, now, m_port.portName()};
        // The controller's own flags never count; Read's image still carries them.
        layout::writeField(reading.image.data(), layout::kStateFlags, 0);
        m_reading = reading;
    } else if (kind == TransferKind::Program) {
        // A Program that did not read back may have left part of the new image in the
        // controller: the image read before no longer tells what it holds.
        m_reading.reset();
    }
    m_actions.differences->setEnabled(m_reading.has_value());
    if (m_controllerDifferences) {
        if (m_reading)
            m_controllerDifferences->setOther(
                m_reading->image, DifferencesDialog::Other::Controller, readingSource(*m_reading));
        else
            m_controllerDifferences->hide();
    }

    if (!m_outcome) {
        m_outcome = new QLabel(m_tree->parentWidget());
        m_outcome->setObjectName(QStringLiteral("TransferOutcome"));
        m_outcome->setAccessibleName(tr("Last transfer"));
        m_outcome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_outcome->setWordWrap(true);
        m_outcome->setMargin(2);
        m_treeColumn->addWidget(m_outcome);
    }
    // Every transfer ends in blue or in red, as on the progress window.
    QPalette palette = m_outcome->palette();
    palette.setColor(QPalette::WindowText,
                     outcome.colour == StatusColour::Blue ? StatusBlue() : StatusRed());
    m_outcome->setPalette(palette);
    m_outcome->setText(
        QStringLiteral("%1 %2: %3")
            .arg(now.toString(QStringLiteral("HH:mm")), m_port.portName(), outcome.text));
    m_outcome->show();
    m_outcomeEditor = m_document.image();
    followEditor();
}

void MainWindow::clearTransferOutcome()
{
    if (m_outcome)
        m_outcome->hide();
}

void MainWindow::followEditor()
{
    const bool outcomeShown = m_outcome && !m_outcome->isHidden();
    const bool dialogShown = (m_controllerDifferences && m_controllerDifferences->isVisible()) ||
                             (m_fileDifferences && m_fileDifferences->isVisible());
    if (!outcomeShown && !dialogShown)
        return;
    const ImageBuffer &editor = m_document.image();
    // The outcome speaks of the editor's values as they were; another value ends it.
    if (outcomeShown && editor != m_outcomeEditor)
        clearTransferOutcome();
    for (DifferencesDialog *d : {m_controllerDifferences, m_fileDifferences})
        if (d && d->isVisible())
            d->setEditorImage(editor);
}

DifferencesDialog *MainWindow::makeDifferencesDialog()
{
    auto *dialog = new DifferencesDialog(this);
    connect(dialog, &DifferencesDialog::parameterActivated, this,
            [this](const Parameter *p) { showParameter(*p); });
    return dialog;
}

void MainWindow::showDifferences()
{
    if (!m_reading)
        return;
    if (!m_controllerDifferences) {
        m_controllerDifferences = makeDifferencesDialog();
        m_controllerDifferences->setOther(m_reading->image, DifferencesDialog::Other::Controller,
                                          readingSource(*m_reading));
    }
    m_controllerDifferences->setEditorImage(m_document.image());
    showBeside(m_controllerDifferences);
}

void MainWindow::showFileDifferences(const QString &file, const ImageBuffer &image)
{
    if (!m_fileDifferences) {
        m_fileDifferences = makeDifferencesDialog();
        m_fileDifferences->setObjectName(QStringLiteral("FileDifferencesDialog"));
    }
    m_fileDifferences->setOther(image, DifferencesDialog::Other::File,
                                tr("The file %1.").arg(QFileInfo(file).absoluteFilePath()));
    m_fileDifferences->setEditorImage(m_document.image());
    showBeside(m_fileDifferences);
}

void MainWindow::showBeside(DifferencesDialog *dialog)
{
    // Where the user has put a window already shown, it stays.
    if (!dialog->isVisible()) {
        // The decoration the desktop gives the main window it gives the dialog too; the
        // dialog has none yet before it is first shown.
        const QMargins decoration(geometry().left() - frameGeometry().left(),
                                  geometry().top() - frameGeometry().top(),
                                  frameGeometry().right() - geometry().right(),
                                  frameGeometry().bottom() - geometry().bottom());
        const QSize wanted = dialog->size().grownBy(decoration);
        const int least = std::max(dialog->minimumSizeHint().width(), kLeastDifferencesWidth) +
                          decoration.left() + decoration.right();
        const QRect frame =
            PlaceBeside(frameGeometry(), wanted, least, screen()->availableGeometry());
        dialog->resize(frame.size().shrunkBy(decoration));
        dialog->move(frame.topLeft());
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::showParameter(const Parameter &parameter)
{
    const int node = SectionIndex(parameter.section);
    if (node < 0)
        return; // the spare bytes: no control shows them
    selectNode(node);
    activateWindow();
    raise();
    if (!parameter.member)
        return;
    const QList<QWidget *> controls = m_binding.controlsOf(parameter.member->name);
    if (controls.isEmpty())
        return;
    QWidget *target = controls.first();
    // Of a radio group, the button that is chosen; of a spin, the edit the user types into.
    for (QWidget *c : controls)
        if (auto *radio = qobject_cast<QAbstractButton *>(c); radio && radio->isChecked())
            target = c;
    if (auto *spin = qobject_cast<UpDown *>(target))
        target = spin->edit();
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace gsm
