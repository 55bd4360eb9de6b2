#pragma once

// Help > Keyboard shortcuts: every command and the keys that give it.

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidget;

namespace gsm {

struct ShortcutRow
{
    QString command; // as the menu names it, without the mnemonic and the dots of a dialog
    QString keys;    // every key that gives it, as the desktop writes them, apart by commas
};

class ShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutsDialog(const QList<ShortcutRow> &rows, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table = nullptr;
};

} // namespace gsm
