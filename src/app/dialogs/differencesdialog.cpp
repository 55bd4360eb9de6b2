#include "differencesdialog.h"

#include "messagebox.h"
#include "outputfile.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace gsm {

namespace {

constexpr int kColumns = 4;
// Long captions and the spare bytes' 152 digits would push the other columns out of sight;
// a cell shows what fits, and its tooltip the rest.
constexpr int kWidestColumn[kColumns] = {180, 290, 150, 150};
constexpr QSize kInitialSize{800, 380};
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString kSaveTitle = QStringLiteral("Save differences");
// Long enough to read, short enough not to speak of a table that has changed since.
constexpr int kStatusMs = 4000;

QString byteList(const QList<int> &bytes)
{
    QStringList numbers;
    for (const int b : bytes)
        numbers << QString::number(b);
    return (bytes.size() == 1 ? QStringLiteral("byte ") : QStringLiteral("bytes ")) +
           numbers.join(QStringLiteral(", "));
}

} // namespace

QRect PlaceBeside(const QRect &main, const QSize &wanted, int leastWidth, const QRect &available)
{
    const int height = std::min(wanted.height(), available.height());
    // Level with the main window, as far as the screen lets it be.
    const int top = std::clamp(main.top(), available.top(), available.bottom() - height + 1);
    const int roomRight = available.right() - main.right();
    const int roomLeft = main.left() - available.left();
    leastWidth = std::min(leastWidth, available.width());
    if (roomRight >= leastWidth) {
        const int width = std::min(wanted.width(), roomRight);
        return {main.right() + 1, top, width, height};
    }
    if (roomLeft >= leastWidth) {
        const int width = std::min(wanted.width(), roomLeft);
        return {main.left() - width, top, width, height};
    }
    // Over the main window: as little of it covered as the screen allows.
    const int width = std::min(wanted.width(), available.width());
    const int left = roomRight >= roomLeft ? available.right() - width + 1 : available.left();
    return {left, top, width, height};
}

DifferencesDialog::DifferencesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DifferencesDialog"));
    setModal(false);
    resize(kInitialSize);

    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("DifferencesSource"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("DifferencesSummary"));
    m_summary->setWordWrap(true);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    m_table = new QTableWidget(0, kColumns, this);
    m_table->setObjectName(QStringLiteral("DifferencesTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Enter on a row, or a double-click, as the platform activates items.
    connect(m_table, &QTableWidget::activated, this, [this](const QModelIndex &index) {
        if (index.row() >= 0 && index.row() < m_rows.size())
            emit parameterActivated(m_rows[index.row()].parameter);
    });

    auto *buttons = new QDialogButtonBox(this);
    m_copy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("CopyButton"));
    m_save = buttons->addButton(QStringLiteral("&Save..."), QDialogButtonBox::ActionRole);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QStringLiteral("C&lose")); // the platform's own text may have no letter
    close->setAutoDefault(false);
    m_copy->setAutoDefault(false);
    m_save->setAutoDefault(false);
    connect(m_copy, &QPushButton::clicked, this, &DifferencesDialog::copyTable);
    connect(m_save, &QPushButton::clicked, this, &DifferencesDialog::saveTableAs);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("DifferencesStatus"));
    m_statusTimer = new QTimer(this);
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(kStatusMs);
    connect(m_statusTimer, &QTimer::timeout, m_status, &QLabel::clear);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_source);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
}

void DifferencesDialog::setOther(const ImageBuffer &other, const QString &noun,
                                 const QString &source)
{
    m_other = other;
    m_noun = noun;
    setWindowTitle(QStringLiteral("Differences: editor and ") + noun);
    m_source->setText(source);
    m_table->setHorizontalHeaderLabels(header());
    fill();
}

void DifferencesDialog::setEditorImage(const ImageBuffer &editor)
{
    m_editor = editor;
    fill();
}

QStringList DifferencesDialog::header() const
{
    return {QStringLiteral("Section"), QStringLiteral("Parameter"), QStringLiteral("In the editor"),
            QStringLiteral("In the ") + m_noun};
}

QString DifferencesDialog::summary() const
{
    return m_summary->text();
}

void DifferencesDialog::fill()
{
    m_rows = DifferenceRows(m_editor, m_other);
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const DifferenceRow &d = m_rows[r];
        const QString fields[kColumns] = {d.section, d.caption, d.first, d.second};
        for (int c = 0; c < kColumns; ++c) {
            auto *item = new QTableWidgetItem(fields[c]);
            item->setToolTip(fields[c]); // the spare bytes are longer than any column
            m_table->setItem(r, c, item);
        }
    }

    const QString other = QStringLiteral("The ") + m_noun;
    if (!m_rows.isEmpty()) {
        m_summary->setText(DifferenceCount(m_rows.size()));
    } else if (const QList<int> bytes = DifferingBytes(m_editor, m_other); bytes.isEmpty()) {
        m_summary->setText(other + QStringLiteral(" holds the configuration shown in the editor."));
    } else {
        // A Compare says "not conform" for these too; the dialog must not say "equal".
        m_summary->setText(QStringLiteral("No parameter differs, but the ") + m_noun +
                           QStringLiteral(" differs in bits that the editor does not show (") +
                           byteList(bytes) + QStringLiteral(")."));
    }
    m_table->resizeColumnsToContents();
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnWidth(c, qMin(m_table->columnWidth(c), kWidestColumn[c]));
    m_table->setVisible(!m_rows.isEmpty());
    m_copy->setEnabled(!m_rows.isEmpty());
    m_save->setEnabled(!m_rows.isEmpty());
}

void DifferencesDialog::copyTable()
{
    QApplication::clipboard()->setText(
        DifferenceTable(header(), m_rows, TableFormat::TabSeparated));
    // Nothing else shows that the clipboard took it.
    const auto count = m_rows.size();
    m_status->setText(count == 1 ? tr("Copied 1 difference")
                                 : tr("Copied %1 differences").arg(count));
    m_statusTimer->start();
}

Result<> DifferencesDialog::saveTable(const QString &path) const
{
    const QByteArray csv = kUtf8Mark + DifferenceTable(header(), m_rows, TableFormat::Csv).toUtf8();
    return files::SaveWhole(path, SaveMode::Explicit, [&csv] { return csv; });
}

void DifferencesDialog::saveTableAs()
{
    QFileDialog dialog(this, kSaveTitle);
    dialog.setObjectName(QStringLiteral("SaveDifferencesDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(m_lastSaved.isEmpty() ? QStringLiteral("differences.csv") : m_lastSaved);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    m_lastSaved = path;
    if (const Result<> allowed = files::CheckOutputFile(path, files::OutputKind::Table); !allowed) {
        ShowMessageBox(this, QMessageBox::Warning, kSaveTitle,
                       Brief(path) + QStringLiteral(": ") + allowed.error().reason());
        return;
    }
    if (!saveTable(path))
        ShowMessageBox(this, QMessageBox::Warning, kSaveTitle,
                       QStringLiteral("It is impossible to save a file."));
}

} // namespace gsm
