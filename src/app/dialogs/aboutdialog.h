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

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    ClickLabel *webLink() const { return m_webLink; }
    ClickLabel *mailLink() const { return m_mailLink; }
    QPushButton *okButton() const { return m_okButton; }

    void openWebAddress();
    void openMailAddress();

private:
    ClickLabel *m_webLink = nullptr;
    ClickLabel *m_mailLink = nullptr;
    QPushButton *m_okButton = nullptr;
};

} // namespace gsm
