#pragma once

// The program's message boxes: one caption, one or two lines of text, an icon and its buttons.
// Errors that reach the user always take the same form, captioned with the application title.

#include <QMessageBox>
#include <QString>

namespace gsm {

// The main window's caption, the caption of error boxes and the key of the single-instance test.
// The program's name: it is not translated.
inline const QString kApplicationTitle = QStringLiteral("Programmer of GSM controller ZARIN64");

// Shows a modal message box and returns the button that closed it. `detail`, when given, is
// shown under the text, in the box itself: what a person needs to act on (which file, why) is
// read at once, not behind a Show Details button. The box is wide enough for its caption.
QMessageBox::StandardButton ShowMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           const QString &detail = QString(),
                                           Qt::WindowModality modality = Qt::ApplicationModal);

// Widens `box` so that its caption shows whole in a title bar, beside the window manager's
// buttons. Call it once the box's texts are set.
void FitCaption(QMessageBox &box);

// An error: the application title as caption, the error icon and an OK button.
void ShowErrorBox(QWidget *parent, const QString &text);

} // namespace gsm
