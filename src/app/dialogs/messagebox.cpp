#include "messagebox.h"

namespace gsm {

QMessageBox::StandardButton ShowMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    // Texts are shown as they are written, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // Closed by its title bar or Escape: the box's escape button, which is its last answer.
    if (clicked == QMessageBox::NoButton)
        return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    return clicked;
}

void ShowErrorBox(QWidget *parent, const QString &text)
{
    ShowMessageBox(parent, QMessageBox::Critical, kApplicationTitle, text);
}

} // namespace gsm
