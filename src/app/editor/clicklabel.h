#pragma once

// Labels that react to a click.

#include <QLabel>
#include <QMouseEvent>

namespace gsm {

// Reacts to a click, with the hand cursor that tells the user so.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr) : QLabel(text, parent)
    {
        setCursor(Qt::PointingHandCursor);
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

// The caption of a field: its buddy, so that a click on it, or its mnemonic, puts the focus on
// the field, and assistive tools read it as the field's name.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    CaptionLabel(const QString &text, QWidget *field, QWidget *parent) : QLabel(text, parent)
    {
        setBuddy(field);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            buddy() && buddy()->isEnabled())
            buddy()->setFocus(Qt::ShortcutFocusReason); // as its mnemonic would
        QLabel::mouseReleaseEvent(event);
    }
};

} // namespace gsm
