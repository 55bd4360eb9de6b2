#pragma once

// The About window: logo, program title, version, and links to the maker's web site and mail.

#include <QDialog>

class QLabel;
class QPushButton;

namespace gsm {

// The addresses behind the two links, chosen when the program is built.
QString AboutWebAddress();
QString AboutMailAddress();
// What the mail link opens: a new message to the address with the subject filled in.
QString AboutMailUrl();

class ClickLabel;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    ClickLabel *label4() const { return m_label4; }
    ClickLabel *label5() const { return m_label5; }
    QPushButton *okButton() const { return m_okButton; }

    void Label4Click();
    void Label5Click();

private:
    ClickLabel *m_label4 = nullptr;
    ClickLabel *m_label5 = nullptr;
    QPushButton *m_okButton = nullptr;
};

// The About window while it is shown, null otherwise.
extern TAboutBox *AboutBox;

} // namespace gsm
