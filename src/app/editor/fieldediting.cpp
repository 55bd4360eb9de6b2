#include "fieldediting.h"

#include "updown.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>

#include <vector>

namespace gsm {

namespace {

// Which positions of the shown text are places to type into; the rest are the mask's literals.
// The case markers take no position, a backslash makes the next character a literal.
std::vector<bool> inputPlaces(const QString &mask)
{
    static const QString kPlaceChars = QStringLiteral("AaNnXx90DdHhBb#");
    std::vector<bool> places;
    bool escaped = false;
    for (const QChar c : mask) {
        if (escaped) {
            places.push_back(false);
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            escaped = true;
        } else if (c != QLatin1Char('>') && c != QLatin1Char('<') && c != QLatin1Char('!')) {
            places.push_back(kPlaceChars.contains(c));
        }
    }
    return places;
}

bool byKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

class FieldEditing : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride)
            return passUndo(watched, static_cast<QKeyEvent *>(event));
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // A click places the cursor itself; returning from a menu keeps it where it was.
            if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason)
                return false;
            // The edit's own handling first, which places the cursor; then ours.
            static_cast<QObject *>(edit)->event(event);
            if (byKeyboard(reason))
                edit->selectAll();
            else
                keepInsideEntered(edit);
            return true;
        }
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Shift extends a selection to where the user points: left alone.
            if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & Qt::ShiftModifier))
                return false;
            static_cast<QObject *>(edit)->event(event);
            keepInsideEntered(edit);
            return true;
        }
        default:
            return false;
        }
    }

private:
    static void keepInsideEntered(QLineEdit *edit)
    {
        if (edit->hasSelectedText())
            return;
        const int end = TypingStart(edit->inputMask(), edit->displayText());
        if (edit->cursorPosition() > end)
            edit->setCursorPosition(end);
    }

    // Qt's line edits claim the Undo key even with nothing to undo, and the window's Undo
    // would never hear it while a field has the focus. A field that has typing to undo keeps
    // the key; one that has none (nothing typed since it was filled, which also clears its
    // history) lets it pass to the window.
    static bool passUndo(QObject *watched, QKeyEvent *key)
    {
        if (!key->matches(QKeySequence::Undo))
            return false;
        const QLineEdit *edit = qobject_cast<QLineEdit *>(watched);
        if (const auto *box = qobject_cast<QComboBox *>(watched))
            edit = box->lineEdit();
        if (!edit || edit->isUndoAvailable())
            return false;
        key->ignore();
        return true;
    }
};

} // namespace

int TypingStart(const QString &inputMask, const QString &displayText)
{
    if (inputMask.isEmpty())
        return static_cast<int>(displayText.size());
    const auto semi = inputMask.lastIndexOf(QLatin1Char(';'));
    const QString mask = semi >= 0 ? inputMask.left(semi) : inputMask;
    const QChar blank =
        semi >= 0 && semi + 1 < inputMask.size() ? inputMask.at(semi + 1) : QLatin1Char(' ');
    const std::vector<bool> places = inputPlaces(mask);
    int end = 0;
    for (qsizetype i = 0; i < displayText.size(); ++i) {
        const bool place =
            static_cast<std::size_t>(i) < places.size() && places[static_cast<std::size_t>(i)];
        if (place && displayText.at(i) != blank)
            end = static_cast<int>(i) + 1;
    }
    while (end > 0 && static_cast<std::size_t>(end) < places.size() && end < displayText.size() &&
           !places[static_cast<std::size_t>(end)])
        ++end;
    return end;
}

void InstallFieldEditing(QWidget *root)
{
    auto *filter = new FieldEditing(root);
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        if (!edit->inputMask().isEmpty())
            edit->installEventFilter(filter);
    }
    for (UpDown *spin : root->findChildren<UpDown *>())
        spin->edit()->installEventFilter(filter);
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        if (box->isEditable())
            box->installEventFilter(filter);
    }
}

} // namespace gsm
