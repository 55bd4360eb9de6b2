#pragma once

// Shows an EditorState in the window's controls and reads it back. Every member of the state
// is found by its control's object name (the member table in members.h is the one list), so
// the window keeps no other copy of the values.

#include "editorstate.h"
#include "members.h"

#include <QList>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace gsm {

class UpDown;

class EditorBinding
{
public:
    // Looks up every member's control below root; a member without its control is a
    // programming error and aborts.
    explicit EditorBinding(QWidget *root);

    // Sets the controls in the order of the member table; their change handlers run as they
    // do for the user's changes.
    void show(const EditorState &state) const;
    EditorState read() const;

    // The controls bound to one member (the radio buttons of a group, the up/down of a spin).
    QList<QWidget *> controlsOf(const std::string &member) const;

private:
    struct Bound
    {
        const EditorMember *member = nullptr;
        QLineEdit *masked = nullptr;
        QComboBox *combo = nullptr;
        QCheckBox *check = nullptr;
        UpDown *spin = nullptr;
        std::vector<QRadioButton *> radios;
    };
    std::vector<Bound> m_bound;
};

// Masked edits: the state holds blanks as spaces, the widget may show another blank character.
std::string MaskedEditText(const QLineEdit *edit);
void SetMaskedEditText(QLineEdit *edit, const std::string &text);

} // namespace gsm
