#pragma once

// The progress window of a transfer: its status line and bar, filled from the transfer
// worker's signals.

#include "transfersink.h"

#include <QColor>
#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;

namespace gsm {

class TransferDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TransferDialog(QWidget *parent = nullptr);

    QLabel *actionName() const { return m_actionName; }
    QProgressBar *progressBar() const { return m_progressBar; }

    // A step text keeps the label's colour; the outcome turns it blue or red.
    void setStatus(const QString &text, StatusColour colour);
    QColor statusColour() const;

    // Ends the modal showing; the only way the window closes.
    void finish();
    // Keeps the outcome on the window for `ms` milliseconds, then finishes.
    void finishAfter(int ms);
    int closingPause() const { return m_closingPause; }
    void setProgressMaximum(int maximum);
    void setProgress(int position);
    bool finished() const { return m_finished; }

signals:
    // Each text as the label takes it, with the colour it is shown in.
    void statusShown(const QString &text, const QColor &colour);

public slots:
    // Escape asks for this; the user cannot close the window.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window as wide and tall as its status needs, never smaller than its own size.
    void fitStatus();

    QFrame *m_bevel = nullptr;
    QLabel *m_actionName = nullptr;
    QProgressBar *m_progressBar = nullptr;
    bool m_finished = false;
    int m_closingPause = -1;
};

// The outcome colours of the status label.
inline QColor StatusBlue()
{
    return QColor(0, 0, 255);
}
inline QColor StatusRed()
{
    return QColor(255, 0, 0);
}

} // namespace gsm
