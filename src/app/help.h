#pragma once

// Help: where the user's guide is installed, and the list of the window's keys.

#include "error.h"
#include "shortcutsdialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class QMenuBar;

namespace gsm {

// The folders the guide is looked for in, relative to the program's folder `programDir`: where
// the package installs it, then where the build tree makes it, so that a program run from
// either finds its own guide.
QStringList GuideFolders(const QString &programDir);

// The guide's first page (index.html) in the first of `folders` that holds one; without one,
// an error that names every folder looked in.
Result<QString> FindGuide(const QStringList &folders);

// Every command of the menu bar that has a key, in the menus' order, and F10 for the menu
// bar itself: what the window's menus were built with from the action table.
QList<ShortcutRow> ShortcutRows(const QMenuBar *bar);

} // namespace gsm
