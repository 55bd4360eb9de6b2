#include "editorhistory.h"

#include <QCoreApplication>

namespace gsm {

void EditorHistory::record(EditorSnapshot before)
{
    m_snapshots.push_back(std::move(before));
    if (m_snapshots.size() > kDepth)
        m_snapshots.pop_front();
}

EditorSnapshot EditorHistory::takeLatest()
{
    EditorSnapshot latest = std::move(m_snapshots.back());
    m_snapshots.pop_back();
    return latest;
}

QString EditorHistory::undoText() const
{
    // The action table's caption: one translation serves the menu and this item.
    if (m_snapshots.empty() || m_snapshots.back().command.isEmpty())
        return QCoreApplication::translate("gsm::MainWindow", "&Undo");
    //: The Edit menu's Undo with the command it undoes: "&Undo Open"
    return QCoreApplication::translate("Document", "&Undo %1").arg(m_snapshots.back().command);
}

} // namespace gsm
