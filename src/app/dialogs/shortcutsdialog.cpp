/*
 * Shows the given rows as a read-only, two-column table of commands and their keys, one row per
 * entry, sized to show every row without scrolling, above a Close button.
 */
#include "shortcutsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gsm {

ShortcutsDialog::ShortcutsDialog(const QList<ShortcutRow> &rows, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ShortcutsDialog"));
    setWindowTitle(tr("Keyboard shortcuts"));

    m_table = new QTableWidget(int(rows.size()), 2, this);
    m_table->setObjectName(QStringLiteral("ShortcutsTable"));
    m_table->setAccessibleName(tr("Keyboard shortcuts"));
    m_table->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
    m_table->verticalHeader()->hide();
    // The table only displays: no cell can be edited, and a click selects one whole row.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    for (int i = 0; i < int(rows.size()); ++i) {
        m_table->setItem(i, 0, new QTableWidgetItem(rows.at(i).command));
        m_table->setItem(i, 1, new QTableWidgetItem(rows.at(i).keys));
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Tall enough to show every command without scrolling, as the list is short.
    const int height = m_table->horizontalHeader()->sizeHint().height() +
                       m_table->verticalHeader()->length() + 2 * m_table->frameWidth();
    // The width is the columns' combined length after fitting their contents, plus the frame on
    // both sides, plus room for four average characters.
    m_table->setMinimumSize(m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                                m_table->fontMetrics().averageCharWidth() * 4,
                            height);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, so the dialog ends through reject(), the same as Escape or the close
    // box.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
}

} // namespace gsm
