#pragma once

// Finding another running instance. On X11 the test is a search of the desktop's top-level
// windows for one that bears the application's title, whoever owns it. Where the platform
// offers no window list (Wayland, offscreen), a per-user lock file stands in, so that two
// instances still cannot run against one port.

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace gsm {

// The X11 window id of a top-level window titled exactly `title`, visible or hidden, of any
// class; nothing when there is none or the platform is not X11. Needs a QGuiApplication.
std::optional<quint32> findTopLevelWindow(const QString &title);

class InstanceCheck
{
public:
    explicit InstanceCheck(const QString &title,
                           const QString &lockName = QStringLiteral("gsmprog"));

    // True when another instance runs. Call once, before this instance shows its own window.
    bool otherInstanceRunning();

    // The other instance's window, when it was found by its title.
    std::optional<quint32> otherWindow() const { return m_window; }

    // Makes `dialog` a transient of the other instance's window, so the warning stands over it.
    // Call it after the dialog is shown: showing a dialog sets its owner anew.
    void placeOverOtherWindow(QWidget *dialog) const;

private:
    QString m_title;
    QString m_lockName;
    std::optional<quint32> m_window;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace gsm
