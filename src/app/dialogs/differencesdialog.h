#pragma once

// The parameters in which the editor differs from another configuration (the controller's, as
// the last transfer read it, or a file's), as a table: section, parameter, the value in the
// editor, the value in the other. It stays open beside the window and follows the editor.

#include "configtext.h"
#include "eeprom.h"
#include "savetarget.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace gsm {

// Where a window of frame size `wanted` goes beside `main` (the main window's frame) within
// `available` (the screen's free area): to its right where that has room for a width of at
// least `leastWidth`, else to its left, narrowed to the room when that is less than `wanted`; over
// the main window only when neither side has room, then against the screen's side with more of it.
// Never larger than `available`, never outside it.
QRect PlaceBeside(const QRect &main, const QSize &wanted, int leastWidth, const QRect &available);

class DifferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DifferencesDialog(QWidget *parent = nullptr);

    // What the editor is compared with: the controller's image or a file's.
    enum class Other { Controller, File };

    // What the editor is compared with, and `source`, a sentence on where it comes from.
    void setOther(const ImageBuffer &other, Other kind, const QString &source);
    // Fills the table for the editor's image, encoded as a Save would store it.
    void setEditorImage(const ImageBuffer &editor);

    const QList<DifferenceRow> &rows() const { return m_rows; }
    QTableWidget *table() const { return m_table; }
    // What the dialog says above the table: how many parameters differ, or that none does.
    QString summary() const;
    // The line below the table that confirms what a button did, for a few seconds.
    QLabel *statusLine() const { return m_status; }
    // The table's column names as the CSV file and the clipboard hold them: data, in English.
    QStringList header() const;
    // The same as the window shows them, in its language.
    QStringList shownHeader() const;

    // Writes the table as CSV (UTF-8 with a byte order mark, which spreadsheets need to read
    // the 8-bit names right).
    Result<> saveTable(const QString &path) const;

signals:
    // The user asked to see a parameter in the editor (double-click or Enter on its row).
    void parameterActivated(const gsm::Parameter *parameter);

public slots:
    // The table, header line first, as tab-separated text on the clipboard.
    void copyTable();
    // Asks for a file name and saves the table as CSV; says so when it cannot.
    void saveTableAs();

private:
    void fill();

    ImageBuffer m_editor;
    ImageBuffer m_other;
    Other m_kind = Other::Controller;
    QList<DifferenceRow> m_rows;
    QString m_lastSaved;
    QLabel *m_source = nullptr;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_save = nullptr;
    QLabel *m_status = nullptr;
    QTimer *m_statusTimer = nullptr;
};

} // namespace gsm
