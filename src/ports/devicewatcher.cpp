#include "devicewatcher.h"

#include <QFileInfo>

#include <algorithm>

namespace gsm {

namespace {
constexpr int kPollMs = 1000;
// udev makes the node first and its by-id link a moment later; one look after both.
constexpr int kSettleMs = 200;
} // namespace

DeviceWatcher::DeviceWatcher(DeviceSource source, const QStringList &folders, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_folders(folders)
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { refresh(); });
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { refresh(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
    m_devices = m_source();
    watchFolders();
    m_poll.start();
}

void DeviceWatcher::watchFolders()
{
    // A folder that appears later (the first adapter makes /dev/serial/by-id) joins the watch.
    const QStringList watched = m_watcher.directories();
    for (const QString &folder : m_folders)
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
}

void DeviceWatcher::refresh()
{
    watchFolders();
    QList<SerialDevice> now = m_source();
    if (now == m_devices)
        return;
    QStringList added;
    for (const SerialDevice &d : now) {
        const bool known =
            std::any_of(m_devices.cbegin(), m_devices.cend(),
                        [&d](const SerialDevice &old) { return old.path == d.path; });
        if (!known)
            added << d.path;
    }
    m_devices = std::move(now);
    emit changed(added);
}

} // namespace gsm
