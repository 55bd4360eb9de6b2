/*
 * Two stacked auto-repeating arrow buttons beside a line edit, holding an integer position between
 * minimum and maximum. Buttons and the edit's Up and Down keys all go through stepBy, which does
 * nothing while disabled and otherwise hands StepPosition's result to setPosition. setPosition
 * clamps, writes the number into the edit and emits positionChanged only when the value actually
 * changed.
 */
#include "updown.h"

#include "fieldrules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace gsm {

namespace {
// Pixel width of the button column.
constexpr int kWidth = 16;
}

UpDown::UpDown(QLineEdit *edit, int minimum, int maximum, int step, QWidget *parent)
    : QWidget(parent), m_edit(edit), m_minimum(minimum), m_maximum(maximum), m_step(step),
      m_position(minimum)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto makeButton = [this, layout](Qt::ArrowType arrow, int steps) {
        auto *b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, steps] { stepBy(steps); });
        layout->addWidget(b);
        return b;
    };
    m_up = makeButton(Qt::UpArrow, 1);
    m_up->setAccessibleName(tr("Increase"));
    m_down = makeButton(Qt::DownArrow, -1);
    m_down->setAccessibleName(tr("Decrease"));
    // As tall as the edit, each arrow taking half.
    const int height = m_edit->sizeHint().height();
    // An odd height is split with the extra pixel below: 23 gives 11 for up and 12 for down.
    m_up->setFixedSize(kWidth, height / 2);
    m_down->setFixedSize(kWidth, height - height / 2);
    setFixedSize(kWidth, height);
    setFocusPolicy(Qt::NoFocus);
    // Lets the edit's arrow keys step the position through eventFilter.
    m_edit->installEventFilter(this);
    // The edit starts by showing the minimum, the initial position.
    m_edit->setText(QString::number(m_position));
}

void UpDown::setPosition(int position)
{
    const int p = ClampPosition(position, m_minimum, m_maximum);
    // Compared before storing, so rewriting the same clamped value emits nothing; a text such as
    // "007" for position 7 is still replaced by "7".
    const bool changed = p != m_position;
    m_position = p;
    const QString text = QString::number(p);
    if (m_edit->text() != text)
        m_edit->setText(text);
    if (changed)
        emit positionChanged(p);
}

void UpDown::stepBy(int steps)
{
    if (isEnabled())
        setPosition(StepPosition(m_position, steps, m_step, m_minimum, m_maximum));
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed, so the edit itself never receives it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gsm
