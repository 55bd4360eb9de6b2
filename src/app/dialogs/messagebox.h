#pragma once

// The program's message boxes: one caption, one or two lines of text, an icon and its buttons.
// Errors that reach the user always take the same form, captioned with the application title.

#include <QMessageBox>
#include <QString>

namespace gsm {

// The main window's caption, the caption of error boxes and the key of the single-instance test.
inline const QString kApplicationTitle = QStringLiteral("Programmer of GSM controller ZARIN64");

// Shows a modal message box and returns the button that closed it.
QMessageBox::StandardButton ShowMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// An error: the application title as caption, the error icon and an OK button.
void ShowErrorBox(QWidget *parent, const QString &text);

} // namespace gsm
