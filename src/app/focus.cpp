// The keyboard comes back to the window once a dialog is gone. What kept it away was a
// completion list: a file dialog closed while the list of its name field was open (a name
// chosen from the list, then Enter) left the list on the screen, over the window, where it
// took every key; the arrows, Tab and the menus' Alt keys reached nothing else until a click.
// Handled here once, for every dialog the window opens (the file dialogs, the print dialog, the
// port dialog, message boxes).

#include "mainwindow.h"

#include <QApplication>
#include <QTimer>

namespace gsm {

void MainWindow::watchDialogs()
{
    qApp->installEventFilter(this);
}

namespace {

// A list that completes a field is a pop-up whose focus stays in the field: one whose field is
// hidden completes nothing the user sees, yet it takes every key.
void closeStrayPopups()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->windowType() == Qt::Popup && w->isVisible() && w->focusProxy() &&
            !w->focusProxy()->isVisible())
            w->hide();
}

} // namespace

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Looked at once the window has gone (or come, for a list shown over a hidden field).
    const QEvent::Type type = event->type();
    if ((type == QEvent::Hide || type == QEvent::Show) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow())
        QTimer::singleShot(0, this, [] { closeStrayPopups(); });
    return QMainWindow::eventFilter(watched, event);
}

} // namespace gsm
