/*
 * Builds a fixed-size progress window with a raised panel, a bold status label and a bar without
 * text, then keeps the window as large as the label needs. Status texts arrive through setStatus.
 * Each one refits the window and is sent on with the colour actually shown. Window-system close
 * requests are refused. The window ends only through finish, called directly or by the timer that
 * finishAfter starts. Each showing centres the window on its screen.
 */
#include "transferdialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace gsm {

namespace {

// The default layout. fitStatus only ever grows the window from these sizes.
constexpr int kClientWidth = 376;
constexpr int kClientHeight = 87;
constexpr QPoint kLabelAt{16, 20};
constexpr QRect kBarRect{16, 52, 345, 16};
// The bar's starting maximum; setProgressMaximum replaces it.
constexpr int kBarMaximum = 256;

} // namespace

TransferDialog::TransferDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormReadWriteAtion"));
    setWindowTitle(tr("Transmit operation"));
    setFixedSize(kClientWidth, kClientHeight);
    setCursor(Qt::WaitCursor);

    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("Bevel1"));
    m_bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_bevel->setGeometry(0, 0, kClientWidth, kClientHeight);

    m_actionName = new QLabel(this);
    m_actionName->setObjectName(QStringLiteral("ActionName"));
    QFont bold = m_actionName->font();
    bold.setBold(true);
    m_actionName->setFont(bold);
    m_actionName->move(kLabelAt);
    m_actionName->adjustSize();

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setGeometry(kBarRect);
    m_progressBar->setRange(0, kBarMaximum);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    fitStatus();
}

void TransferDialog::fitStatus()
{
    // The status's longest texts ("... are not conform current configuration"), a port name or
    // a larger desktop font need more than the window's own width: it grows to show them whole.
    m_actionName->adjustSize();
    // The label's left inset is kept as a right margin too: a label 400 wide gives 16+400+16 =
    // 432.
    const int width = std::max(kClientWidth, kLabelAt.x() + m_actionName->width() + kLabelAt.x());
    const int barTop = std::max(kBarRect.top(), m_actionName->geometry().bottom() + 12);
    const int barHeight = std::max(kBarRect.height(), m_progressBar->minimumSizeHint().height());
    // kBarRect.bottom() is 52+16-1 = 67, so the bottom margin is 87-67-1 = 19 and the default
    // height is 52+16+19 = 87.
    const int height = barTop + barHeight + (kClientHeight - kBarRect.bottom() - 1);
    // Nothing changed: returning here keeps a visible window from being moved.
    if (size() == QSize(width, height) && m_progressBar->y() == barTop)
        return;
    // The centre is taken before resizing, so a shown window grows around where it was, not from
    // its top-left corner.
    const QPoint centre = geometry().center();
    setFixedSize(width, height);
    m_bevel->setGeometry(0, 0, width, height);
    // The bar keeps its default right margin: a width of 432 gives a bar 432-31 = 401 wide.
    m_progressBar->setGeometry(kBarRect.left(), barTop, width - (kClientWidth - kBarRect.width()),
                               barHeight);
    if (isVisible()) {
        QRect g = geometry();
        g.moveCenter(centre);
        move(g.topLeft());
    }
}

void TransferDialog::setStatus(const QString &text, StatusColour colour)
{
    // Normal leaves the label's current colour, so a Normal text after a blue outcome stays blue.
    if (colour != StatusColour::Normal) {
        QPalette palette = m_actionName->palette();
        palette.setColor(QPalette::WindowText,
                         colour == StatusColour::Blue ? StatusBlue() : StatusRed());
        m_actionName->setPalette(palette);
    }
    m_actionName->setText(text);
    fitStatus();
    // The colour is read back from the palette, so listeners get the shown colour, not the
    // requested one.
    emit statusShown(text, statusColour());
}

QColor TransferDialog::statusColour() const
{
    return m_actionName->palette().color(QPalette::WindowText);
}

void TransferDialog::finish()
{
    m_finished = true;
    accept();
}

void TransferDialog::finishAfter(int ms)
{
    m_closingPause = ms;
    // Passing this as the context drops the timer if the dialog is destroyed first.
    QTimer::singleShot(ms, this, &TransferDialog::finish);
}

void TransferDialog::setProgressMaximum(int maximum)
{
    m_progressBar->setMaximum(maximum);
}

void TransferDialog::setProgress(int position)
{
    m_progressBar->setValue(position);
}

void TransferDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void TransferDialog::showEvent(QShowEvent *event)
{
    // Without a screen, the window keeps the position the system gives it. frameGeometry includes
    // the title bar, so the whole frame is centred.
    if (const QScreen *s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace gsm
