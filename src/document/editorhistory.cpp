#include "editorhistory.h"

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
    QString text = QStringLiteral("&Undo");
    if (!m_snapshots.empty() && !m_snapshots.back().command.isEmpty())
        text += QLatin1Char(' ') + m_snapshots.back().command;
    return text;
}

} // namespace gsm
