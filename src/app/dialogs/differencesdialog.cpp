/*
 * Shows, as a table, the parameters in which the editor's image and another image differ, with a
 * summary line above it and Copy and Save buttons below. setOther and setEditorImage each store
 * their image and call fill. fill rebuilds m_rows, the table, the summary and the button states
 * from both images. Copy and Save write the stored rows under the English header() rather than the
 * translated one. PlaceBeside is a free function that computes a window rectangle beside the main
 * window.
 */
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

// The order of the four columns (section, caption, editor value, other value) must match the
// fields list in fill and both header lists.
constexpr int kColumns = 4;
// Long captions and the spare bytes' 152 digits would push the other columns out of sight;
// a cell shows what fits, and its tooltip the rest.
constexpr int kWidestColumn[kColumns] = {180, 290, 150, 150};
constexpr QSize kInitialSize{800, 380};
// The UTF-8 byte order mark that saveTable puts before the CSV text.
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
// Long enough to read, short enough not to speak of a table that has changed since.
constexpr int kStatusMs = 4000;

// A translation gives a count the plural forms of its language. The English source says "(s)",
// which the window never shows: without a translation it says `singular` or `plural` (with %n
// for the count), the English it said before it was translated and the command line says.
QString countText(const char *source, qsizetype count, const char *singular, const char *plural)
{
    // tr takes its plural count as an int.
    const int n = static_cast<int>(count);
    const QString shown = DifferencesDialog::tr(source, nullptr, n);
    // An untranslated tr returns the source with %n replaced, so equality means no translation
    // took it. Example: "Copied %n difference(s)" with n = 3 comes back as "Copied 3
    // difference(s)", so the English plural "Copied 3 differences" is returned instead. A
    // translation identical to the source also falls back.
    if (shown != QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(n)))
        return shown;
    return QString::fromUtf8(n == 1 ? singular : plural)
        .replace(QLatin1String("%n"), QString::number(n));
}

// Shared by the file dialog and both warning boxes, so they carry the same caption.
QString saveTitle()
{
    return DifferencesDialog::tr("Save differences");
}

// Example: {3, 17} gives "3, 17".
QString byteList(const QList<int> &bytes)
{
    QStringList numbers;
    for (const int b : bytes)
        numbers << QString::number(b);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

// Example: on an available area of 0..1919 by 0..1039, with main spanning x 100..1299, wanted
// 800x380 and leastWidth 400, roomRight is 620. The result is x 1300, width 620 and top 50,
// because the clamp range is 0..660.
QRect PlaceBeside(const QRect &main, const QSize &wanted, int leastWidth, const QRect &available)
{
    const int height = std::min(wanted.height(), available.height());
    // Level with the main window, as far as the screen lets it be.
    const int top = std::clamp(main.top(), available.top(), available.bottom() - height + 1);
    const int roomRight = available.right() - main.right();
    const int roomLeft = main.left() - available.left();
    // Caps leastWidth so that a screen narrower than it can still pass one of the side tests.
    leastWidth = std::min(leastWidth, available.width());
    if (roomRight >= leastWidth) {
        const int width = std::min(wanted.width(), roomRight);
        return {main.right() + 1, top, width, height};
    }
    if (roomLeft >= leastWidth) {
        const int width = std::min(wanted.width(), roomLeft);
        // Its right edge ends one pixel before the main window's left edge.
        return {main.left() - width, top, width, height};
    }
    // Over the main window: as little of it covered as the screen allows.
    const int width = std::min(wanted.width(), available.width());
    // The side with more free room keeps more of the main window uncovered.
    const int left = roomRight >= roomLeft ? available.right() - width + 1 : available.left();
    return {left, top, width, height};
}

// The table starts with no rows until setOther or setEditorImage calls fill.
DifferencesDialog::DifferencesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DifferencesDialog"));
    // Modeless, so the editor stays usable while the table follows it.
    setModal(false);
    resize(kInitialSize);

    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("DifferencesSource"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("DifferencesSummary"));
    // Wraps because the no-parameter summary can list many byte numbers.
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
        // fill keeps the table's row count equal to m_rows, so a valid row always maps to a row
        // entry. The check still guards indexes outside it.
        if (index.row() >= 0 && index.row() < m_rows.size())
            emit parameterActivated(m_rows[index.row()].parameter);
    });

    auto *buttons = new QDialogButtonBox(this);
    m_copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("CopyButton"));
    m_save = buttons->addButton(tr("&Save..."), QDialogButtonBox::ActionRole);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("C&lose")); // the platform's own text may have no letter
    // No button acts as the dialog's default, so an Enter that the table passes on after
    // activating a row presses no button as well.
    close->setAutoDefault(false);
    m_copy->setAutoDefault(false);
    m_save->setAutoDefault(false);
    connect(m_copy, &QPushButton::clicked, this, &DifferencesDialog::copyTable);
    connect(m_save, &QPushButton::clicked, this, &DifferencesDialog::saveTableAs);
    // The Close button and Escape both end in reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("DifferencesStatus"));
    // The timer is single-shot, so the status clears once, kStatusMs after the last copy.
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

// fill runs with whatever editor image was stored last, which stays empty until setEditorImage is
// called.
void DifferencesDialog::setOther(const ImageBuffer &other, Other kind, const QString &source)
{
    m_other = other;
    m_kind = kind;
    setWindowTitle(kind == Other::Controller ? tr("Differences: editor and controller")
                                             : tr("Differences: editor and file"));
    m_source->setText(source);
    // The last column's name depends on kind, so the labels are set here rather than in the
    // constructor.
    m_table->setHorizontalHeaderLabels(shownHeader());
    fill();
}

void DifferencesDialog::setEditorImage(const ImageBuffer &editor)
{
    m_editor = editor;
    fill();
}

// Untranslated, so the clipboard and CSV files have the same header in any language.
QStringList DifferencesDialog::header() const
{
    return {QStringLiteral("Section"), QStringLiteral("Parameter"), QStringLiteral("In the editor"),
            m_kind == Other::Controller ? QStringLiteral("In the controller")
                                        : QStringLiteral("In the file")};
}

QStringList DifferencesDialog::shownHeader() const
{
    return {tr("Section"), tr("Parameter"), tr("In the editor"),
            m_kind == Other::Controller ? tr("In the controller") : tr("In the file")};
}

QString DifferencesDialog::summary() const
{
    return m_summary->text();
}

void DifferencesDialog::fill()
{
    // Rebuilds everything on each call, and setRowCount discards rows left from the previous fill.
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

    const bool controller = m_kind == Other::Controller;
    // There are three cases: some parameters differ; the images are equal; or no parameter differs
    // but raw bytes do.
    if (!m_rows.isEmpty()) {
        m_summary->setText(countText(QT_TR_N_NOOP("%n parameter(s) differ."), m_rows.size(),
                                     "1 parameter differs.", "%n parameters differ."));
    } else if (const QList<int> bytes = DifferingBytes(m_editor, m_other); bytes.isEmpty()) {
        m_summary->setText(controller
                               ? tr("The controller holds the configuration shown in the editor.")
                               : tr("The file holds the configuration shown in the editor."));
    } else {
        // A Compare says "not conform" for these too; the dialog must not say "equal".
        const QString text =
            controller
                ? countText(QT_TR_N_NOOP("No parameter differs, but the controller differs in "
                                         "bits that the editor does not show (byte(s) %1)."),
                            bytes.size(),
                            "No parameter differs, but the controller differs in bits that "
                            "the editor does not show (byte %1).",
                            "No parameter differs, but the controller differs in bits that "
                            "the editor does not show (bytes %1).")
                : countText(QT_TR_N_NOOP("No parameter differs, but the file differs in bits "
                                         "that the editor does not show (byte(s) %1)."),
                            bytes.size(),
                            "No parameter differs, but the file differs in bits that the "
                            "editor does not show (byte %1).",
                            "No parameter differs, but the file differs in bits that the "
                            "editor does not show (bytes %1).");
        // The byte list replaces %1 after the count is chosen. For example, bytes {5, 9} end in
        // "(bytes 5, 9)".
        m_summary->setText(text.arg(byteList(bytes)));
    }
    // Each column is sized to its content, then capped. For example, a Parameter column 400 pixels
    // wide is cut to 290, and the tooltip shows the rest.
    m_table->resizeColumnsToContents();
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnWidth(c, qMin(m_table->columnWidth(c), kWidestColumn[c]));
    // With no rows the table is hidden and Copy and Save are disabled, so the buttons never act on
    // an empty table.
    m_table->setVisible(!m_rows.isEmpty());
    m_copy->setEnabled(!m_rows.isEmpty());
    m_save->setEnabled(!m_rows.isEmpty());
}

void DifferencesDialog::copyTable()
{
    // Uses header(), not shownHeader(), so the pasted text carries the English names.
    QApplication::clipboard()->setText(
        DifferenceTable(header(), m_rows, TableFormat::TabSeparated));
    // Nothing else shows that the clipboard took it.
    m_status->setText(countText(QT_TR_N_NOOP("Copied %n difference(s)"), m_rows.size(),
                                "Copied 1 difference", "Copied %n differences"));
    // start restarts a running timer, so each copy shows its message for the full interval.
    m_statusTimer->start();
}

Result<> DifferencesDialog::saveTable(const QString &path) const
{
    // Returns the result of files::SaveWhole, whose content callback returns the CSV bytes
    // prepared here.
    const QByteArray csv = kUtf8Mark + DifferenceTable(header(), m_rows, TableFormat::Csv).toUtf8();
    return files::SaveWhole(path, SaveMode::Explicit, [&csv] { return csv; });
}

void DifferencesDialog::saveTableAs()
{
    QFileDialog dialog(this, saveTitle());
    dialog.setObjectName(QStringLiteral("SaveDifferencesDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Offers the last chosen path again, or a default name on first use.
    dialog.selectFile(m_lastSaved.isEmpty() ? QStringLiteral("differences.csv") : m_lastSaved);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Remembered before the checks, so a path refused below is still offered next time.
    m_lastSaved = path;
    // The path is checked before writing, and the warning shows the shortened path with the
    // reason.
    if (const Result<> allowed = files::CheckOutputFile(path, files::OutputKind::Table); !allowed) {
        ShowMessageBox(this, QMessageBox::Warning, saveTitle(),
                       tr("%1: %2").arg(Brief(path), allowed.error().reason()));
        return;
    }
    // Any failure from saveTable gets the same generic message.
    if (!saveTable(path))
        ShowMessageBox(this, QMessageBox::Warning, saveTitle(),
                       tr("It is impossible to save a file."));
}

} // namespace gsm
