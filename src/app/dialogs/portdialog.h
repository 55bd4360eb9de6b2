#pragma once

// The port dialog: moves the link to COM1..COM4 while the program runs, shows the device
// behind each name and binds a name to another device, chosen from the list or typed as a
// path. The choice of name lives only in the port itself (the settings file takes it at
// shutdown); a changed binding is saved at OK, together with the choice. Cancel, and every
// other way of closing without OK, leaves the port as it was when the dialog was shown. Each
// showing starts from the port and the bindings file as they are then, so a binding made
// meanwhile by gsmprog-cli or another window is what the dialog shows and keeps.

#include "portbindings.h"
#include "serialdevices.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace gsm {

class SerialPort;

constexpr int kDialogPorts = 4;

class PortDialog : public QDialog
{
    Q_OBJECT
public:
    // `showLink` receives what status panel 1 is to show: the port's name, or "NC".
    PortDialog(SerialPort &port, std::function<void(const QString &)> showLink,
               QWidget *parent = nullptr);
    ~PortDialog() override;

    QRadioButton *radioButton(int index) const; // 0 to 3: COM1 to COM4
    QLabel *deviceLabel(int index) const;       // the device behind each
    QPushButton *deviceButton() const { return m_deviceButton; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    // Where the device list finds the devices and which folders it watches; the system's by
    // default.
    void setDeviceSource(DeviceSource source, const QStringList &folders);
    // The bindings as chosen so far, saved at OK.
    const PortBindings &bindings() const { return m_bindings; }

    void acceptChoice();
    void cancelChoice();
    void chooseDevice();
    // Every way of closing without OK (Cancel, the close box, Escape) ends here.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void takeCurrentState();
    void checkCurrentPort();
    void showDevices();
    int checkedIndex() const;

    SerialPort &m_port;
    std::function<void(const QString &)> m_showLink;
    // As the dialog found them when shown, for Cancel to return to.
    QString m_startName;
    bool m_startOpen = false;
    PortBindings m_savedBindings;
    PortBindings m_bindings;
    DeviceSource m_source;
    QStringList m_folders;
    std::array<QRadioButton *, kDialogPorts> m_radios{};
    std::array<QLabel *, kDialogPorts> m_deviceLabels{};
    QPushButton *m_deviceButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

// Status panel 1's text while no port is open: "NC", in the window's language.
QString NotConnectedText();
// Status panel 1's text for the port: its name while open, "NC" while closed.
QString LinkText(const SerialPort &port);
// Its tooltip: the device behind the name, "COM2 → USB-Serial Controller (ttyUSB0)".
QString LinkToolTip(const SerialPort &port);

} // namespace gsm
