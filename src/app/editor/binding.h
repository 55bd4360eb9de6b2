#pragma once

// Shows an EditorState in the window's controls and reads it back. Every member of the state
// is found by its control's object name (the member table in members.h is the one list).
// The content areas are built when first shown; until then the values of their members wait
// here and go into the controls as the area is attached.

#include "editorstate.h"
#include "members.h"
#include "navigation.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QRadioButton;
class QWidget;

namespace gsm {

class UpDown;

class EditorBinding
{
public:
    EditorBinding();
    ~EditorBinding();
    EditorBinding(const EditorBinding &) = delete;
    EditorBinding &operator=(const EditorBinding &) = delete;

    // Binds the members shown by one content area to their controls below root and shows
    // their current values there. A member without its control aborts: a programming error.
    void attach(Area area, QWidget *root);

    // Sets the controls in the order of the member table; their change handlers run as they
    // do for the user's changes.
    void show(const EditorState &state);
    EditorState read() const;

    // The controls bound to one member (the radio buttons of a group, the up/down of a spin).
    QList<QWidget *> controlsOf(const std::string &member) const;

    // Runs whenever a bound control changes its value, by the user or by the program; once
    // for each control that changes.
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // A text field that loses the focus shows the value the image stores for what it holds
    // (a time clamped, blanks taken out, a letter in a count read as 0), so the editor never
    // shows what the controller would not get. What is stored stays the same. Runs by itself
    // as the focus leaves a bound edit or drop-down; `control` is the edit, the drop-down or
    // the number edit of a spin.
    void showStored(const QObject *control) const;

private:
    struct Bound
    {
        const EditorMember *member = nullptr;
        Area area = Area::Panel1;
        QLineEdit *masked = nullptr;
        QComboBox *combo = nullptr;
        QCheckBox *check = nullptr;
        UpDown *spin = nullptr;
        std::vector<QRadioButton *> radios;
    };
    static void showMember(const Bound &b, const EditorState &state);
    void watch(const Bound &b);
    void changed() const;
    void showStored(const Bound &b) const;

    std::vector<Bound> m_bound;
    EditorState m_pending; // the values of the members whose area is not built yet
    std::function<void()> m_changed;
    // Watches the text controls for the focus leaving them; going with the binding, it never
    // calls into a binding that is gone while the controls are destroyed after it.
    std::unique_ptr<QObject> m_focusWatch;
};

// The text of a masked edit at its full length, blanks in its empty places as spaces whatever
// blank character the widget shows, and setting it. Only the binding turns these texts into
// the state's values (padding dropped, a time as "HH:MM" or empty) and back.
std::string MaskedEditText(const QLineEdit *edit);
void SetMaskedEditText(QLineEdit *edit, const std::string &text);

} // namespace gsm
