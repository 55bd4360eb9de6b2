#pragma once

// How the editor's text fields meet the mouse and the keyboard. A masked edit keeps its blanks
// as places the cursor can stand on, so a click into the empty part would leave the cursor
// among them and the typing would land in the middle or nowhere; here typing always starts
// right after what was entered. And the window's Undo of a whole configuration reaches the
// user from inside a field as long as the field itself has nothing to undo.

#include <QString>

class QWidget;

namespace gsm {

// Where typing goes on in a field showing `displayText` under `inputMask`: just after the last
// character entered, 0 in an empty field. A blank and a literal of the mask (the time's ":")
// are nothing entered; a literal right after the entered part is passed over, because a masked
// edit's cursor never rests on one ("07:" continues at the minutes). Without a mask, every
// character counts.
int TypingStart(const QString &inputMask, const QString &displayText);

// Wires every masked edit and every number edit below root, and every editable drop-down:
//  - a click beyond what was entered, or the focus arriving other than by keyboard, puts the
//    cursor right after it; a click between entered characters stays where it was made;
//  - the focus arriving by Tab, Backtab or a shortcut selects the whole text, as it does in
//    an edit without a mask;
//  - Ctrl+Z (the platform's Undo key) stays the field's own while the field has typing to
//    undo; otherwise the field lets it pass to the window, whose Undo then acts.
void InstallFieldEditing(QWidget *root);

} // namespace gsm
