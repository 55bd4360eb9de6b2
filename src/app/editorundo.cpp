// Edit > Undo: takes back the commands that replace the whole editor without asking (Set
// Standart Configuration, Open, a successful Read), a few levels deep. Typing stays each
// field's own to undo (fieldediting.h decides who hears the key).

#include "mainwindow.h"

#include <QAction>

namespace gsm {

void MainWindow::setUpUndo()
{
    // Its key, the platform's Undo, is the window's: it reaches the command from the tree and
    // from every field that has nothing of its own to undo.
    showUndo();
}

void MainWindow::showUndo()
{
    QAction *undo = action("EditUndo");
    undo->setEnabled(m_history.canUndo());
    undo->setText(m_history.undoText());
}

EditorSnapshot MainWindow::snapshotEditor(const char *command) const
{
    // Named as its menu item names it, without the mnemonic and the dots of a dialog.
    QString name = action(command)->text().remove(QLatin1Char('&'));
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return {editorState(), m_image, statusText(0), name};
}

void MainWindow::keepForUndo(EditorSnapshot before)
{
    m_history.record(std::move(before));
    showUndo();
}

void MainWindow::undoReplacement()
{
    if (!m_history.canUndo())
        return;
    const EditorSnapshot before = m_history.takeLatest();
    m_image = before.image;
    showState(before.state);
    setStatusText(0, before.fileName);
    showUndo();
}

} // namespace gsm
