#pragma once

// A window's command as the user finds it: by the object name it is known by.

#include <QAction>
#include <QWidget>

namespace gsm::test {

inline QAction *ActionOf(const QWidget &window, const char *name)
{
    auto *action =
        window.findChild<QAction *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!action)
        qFatal("the window has no action %s", name);
    return action;
}

} // namespace gsm::test
