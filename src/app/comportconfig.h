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

class TFormCOMPortConfig : public QDialog
{
    Q_OBJECT
public:
    // `showLink` receives what status panel 1 is to show: the port's name, or "NC".
    TFormCOMPortConfig(SerialPort &port, std::function<void(const QString &)> showLink,
                       QWidget *parent = nullptr);
    ~TFormCOMPortConfig() override;

    QRadioButton *radioButton(int index) const; // 0 to 3: COM1 to COM4
    QPushButton *button1() const { return m_button1; }
    QPushButton *button2() const { return m_button2; }

    void Button1Click();
    void Button2Click();

private:
    void FormCreate();
    void FormClose();

    SerialPort &m_port;
    std::function<void(const QString &)> m_showLink;
    std::array<QRadioButton *, kDialogPorts> m_radios{};
    QPushButton *m_button1 = nullptr;
    QPushButton *m_button2 = nullptr;
};

// The dialog while it is shown, null otherwise.
extern TFormCOMPortConfig *FormCOMPortConfig;

// Status panel 1's text for the port: its name while open, "NC" while closed.
QString LinkText(const SerialPort &port);

} // namespace gsm
