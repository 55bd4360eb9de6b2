#pragma once

// The up/down buttons of a number edit: they hold an integer position within a range, step it
// by a fixed amount and show it as decimal text in their edit. What the user types into the
// edit reaches the position only through the edit-to-spin rule (fieldwiring.cpp).

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace gsm {

class UpDown : public QWidget
{
    Q_OBJECT
public:
    UpDown(QLineEdit *edit, int minimum, int maximum, int step, QWidget *parent = nullptr);

    int position() const { return m_position; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int step() const { return m_step; }
    QLineEdit *edit() const { return m_edit; }

    // Clamps into the range and writes the position into the edit when its text differs.
    void setPosition(int position);
    void stepBy(int steps);

signals:
    void positionChanged(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_step = 1;
    int m_position = 0;
};

} // namespace gsm
