#pragma once

// The serial devices present, for binding one to a port name. The list follows the devices as
// they are plugged in and pulled out; a device that appears while the list is open is selected
// and marked, so plugging the adapter in and pressing OK is all it takes. A line the list
// cannot know of (the simulator's pseudo-terminal link, an adapter the kernel does not describe)
// is typed as a path instead.

#include "serialdevices.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace gsm {

class DeviceWatcher;

class DeviceListDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { None, Device, Unbind };
    enum Column { DeviceColumn, DescriptionColumn, ManufacturerColumn, SerialNumberColumn };

    // `portName` is the name to bind; `current` the device it stands for now, selected when it
    // is present; `bound` whether the name has a binding that Unbind can remove. The devices
    // come from `source`; `folders` are watched for changes, besides a poll once a second.
    DeviceListDialog(const QString &portName, const QString &current, bool bound,
                     DeviceSource source, const QStringList &folders, QWidget *parent = nullptr);
    ~DeviceListDialog() override;

    QTreeWidget *list() const { return m_list; }
    QPushButton *refreshButton() const { return m_refresh; }
    QPushButton *unbindButton() const { return m_unbind; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *noticeLabel() const { return m_notice; }
    QLineEdit *pathEdit() const { return m_path; }
    // Why the typed path cannot be bound, and what to do; empty while nothing is wrong.
    QLabel *pathProblemLabel() const { return m_pathProblem; }
    DeviceWatcher *watcher() const { return m_watcher; }

    // The selected device; an empty path when none is.
    SerialDevice selectedDevice() const;
    // What the user chose: valid once the dialog is accepted.
    Choice choice() const { return m_choice; }
    SerialDevice chosenDevice() const { return m_chosen; }

private:
    void showDevices(const QStringList &added);
    void selectPath(const QString &path);
    void updateOk();
    // Takes the typed path when one is typed, else the selected device.
    void choose();
    // Why `path` cannot stand for a port, in words that say what to do; empty when it can.
    QString pathProblem(const QString &path) const;

    QString m_portName;
    QTreeWidget *m_list = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_notice = nullptr;
    QLineEdit *m_path = nullptr;
    QLabel *m_pathProblem = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_unbind = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    DeviceWatcher *m_watcher = nullptr;
    QStringList m_marked; // devices plugged in while the list is open
    Choice m_choice = Choice::None;
    SerialDevice m_chosen;
};

} // namespace gsm
