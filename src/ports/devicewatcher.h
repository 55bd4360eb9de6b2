#pragma once

// Follows the serial devices present while someone looks at them: a device plugged in or
// pulled out shows within about a second. Folders are watched for a quick answer; a poll once
// a second catches what the watch misses (a folder that did not exist yet, a file system
// without notifications, a source that is no folder at all).

#include "serialdevices.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace gsm {

class DeviceWatcher : public QObject
{
    Q_OBJECT
public:
    // Reads `source` at once and then whenever one of `folders` changes, and once a second.
    DeviceWatcher(DeviceSource source, const QStringList &folders, QObject *parent = nullptr);

    const QList<SerialDevice> &devices() const { return m_devices; }

    // Reads the source now; emits changed() when the list differs from the last one.
    void refresh();

signals:
    // `added`: the paths of the devices that were not there before.
    void changed(const QStringList &added);

private:
    void watchFolders();

    DeviceSource m_source;
    QStringList m_folders;
    QList<SerialDevice> m_devices;
    QFileSystemWatcher m_watcher;
    QTimer m_poll;
    QTimer m_settle;
};

} // namespace gsm
