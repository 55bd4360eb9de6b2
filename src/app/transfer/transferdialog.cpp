#include "transferdialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace gsm {

namespace {

constexpr int kClientWidth = 376;
constexpr int kClientHeight = 87;
constexpr QPoint kLabelAt{16, 20};
constexpr QRect kBarRect{16, 52, 345, 16};
constexpr int kBarMaximum = 256;

} // namespace

TransferDialog::TransferDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormReadWriteAtion"));
    setWindowTitle(QStringLiteral("Transmit operation"));
    setFixedSize(kClientWidth, kClientHeight);
    setCursor(Qt::WaitCursor);

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setGeometry(0, 0, kClientWidth, kClientHeight);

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
}

void TransferDialog::setStatus(const QString &text, StatusColour colour)
{
    if (colour != StatusColour::Normal) {
        QPalette palette = m_actionName->palette();
        palette.setColor(QPalette::WindowText,
                         colour == StatusColour::Blue ? StatusBlue() : StatusRed());
        m_actionName->setPalette(palette);
    }
    m_actionName->setText(text);
    m_actionName->adjustSize(); // the label grows with its text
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
    if (const QScreen *s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace gsm
