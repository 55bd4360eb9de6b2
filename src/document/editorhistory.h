#pragma once

// What the configuration was before the commands that replace all of it without asking (a
// standard configuration, a file opened, the controller read), so that the last few can be
// taken back. Typing into a field is not kept here: each field undoes its own.

#include "eeprom.h"

#include <QString>
#include <deque>

namespace gsm {

struct EditorSnapshot
{
    ImageBuffer image;
    QString fileName;
    QString command; // what replaced it, as the Undo item names it
};

class EditorHistory
{
public:
    // More than this many replacements back, the oldest is forgotten.
    static constexpr std::size_t kDepth = 10;

    void record(EditorSnapshot before);
    bool canUndo() const { return !m_snapshots.empty(); }
    // The latest snapshot, taken out of the history; only while canUndo().
    EditorSnapshot takeLatest();
    // The Undo item's caption: "&Undo", followed by what it would undo.
    QString undoText() const;

private:
    std::deque<EditorSnapshot> m_snapshots;
};

} // namespace gsm
