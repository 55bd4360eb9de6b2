#pragma once

// Ties the window's controls to the configuration document: shows the document's image in
// them, and writes what the user changes into the document as it happens. Every member of the
// editor's record is found by its control's object name (the member table in members.h is the
// one list). The content areas are built when first shown; a member whose area is not built
// yet reads the document's value, and its control shows that value as the area is attached.

#include "configurationdocument.h"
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
    explicit EditorBinding(ConfigurationDocument &document);
    ~EditorBinding();
    EditorBinding(const EditorBinding &) = delete;
    EditorBinding &operator=(const EditorBinding &) = delete;

    // Binds the members shown by one content area to their controls below root and shows
    // their current values there. A member without its control aborts: a programming error.
    void attach(Area area, QWidget *root);

    // Shows the document's image in the controls, without writing anything back.
    void showDocument();
    // Sets the controls to `state` in the order of the member table, as the user would (their
    // change handlers run), and writes the outcome into the document once.
    void show(const EditorState &state);
    // The editor's record as the controls hold it, with the document's values for members
    // whose controls are not built.
    EditorState read() const;
    // True while the binding writes into the document: its views need not show the editor
    // what the editor itself just wrote.
    bool writing() const { return m_writing; }

    // The controls bound to one member (the radio buttons of a group, the up/down of a spin).
    QList<QWidget *> controlsOf(const std::string &member) const;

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
    // Overwrites the members that have controls with what the controls hold.
    void readInto(EditorState &state) const;
    void watch(const Bound &b);
    void changed();
    void showStored(const Bound &b) const;

    ConfigurationDocument &m_document;
    std::vector<Bound> m_bound;
    bool m_showing = false; // the controls follow the document: nothing to write back
    bool m_writing = false;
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
