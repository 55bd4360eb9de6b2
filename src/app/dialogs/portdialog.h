#pragma once

// The port dialog: moves the link to COM1..COM4 while the program runs. The choice lives only
// in the port itself; the settings file takes it at shutdown.

#include <QDialog>

#include <array>
#include <functional>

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
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    void acceptChoice();
    void cancelChoice();

private:
    void checkCurrentPort();

    SerialPort &m_port;
    std::function<void(const QString &)> m_showLink;
    std::array<QRadioButton *, kDialogPorts> m_radios{};
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

// Status panel 1's text for the port: its name while open, "NC" while closed.
QString LinkText(const SerialPort &port);

} // namespace gsm
