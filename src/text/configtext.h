#pragma once

// The configuration as people read it: the names and values that the command line prints,
// the window's table of differences shows and the printed sheet carries. They are made here
// and nowhere else, so that every place names a parameter and writes a value alike.

#include "eeprom.h"
#include "parameters.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

namespace gsm {

// A text as a terminal or a sheet may be given it: control characters as \xNN and the
// invisible ones that reorder or hide text (U+202E and its kind) as \uNNNN, so that nothing in
// a file name, a key or a value can move the cursor, change colours or rewrite the line.
QString Printable(const QString &text);

// The image's bytes as Latin-1 characters, made printable.
QString Printable(const std::string &bytes);

// A text from outside (a file name, a port, a key, a value) in a message: printable, and cut
// in the middle when it is too long to read, so that a 10 MB key costs one line.
QString Brief(const QString &text);

// What a sheet shows in place of the password unless it is asked to show it. Always eight
// characters, so that the sheet does not tell the password's length either.
inline const QString kHiddenPassword = QStringLiteral("********");

enum class PasswordOnSheet { Shown, Hidden };

struct SheetRow
{
    const Parameter *parameter = nullptr;
    QString caption;
    QString value;
};

struct SheetSection
{
    int index = 0; // in the section table of sections.h
    int level = 0; // 0 the root, 1 its children, 2 an input or a relay
    QString name;
    QList<SheetRow> rows; // empty for the root and for the headings of inputs and relays
};

// Every section of the navigation tree in its order, each with the parameters it shows and
// their values as the editor shows them. The spare bytes, which no section shows, are left out.
QList<SheetSection> SheetSections(const ImageBuffer &image,
                                  PasswordOnSheet password = PasswordOnSheet::Shown);

struct DifferenceRow
{
    const Parameter *parameter = nullptr;
    QString section;
    QString caption;
    QString first;  // the value in the first image
    QString second; // the value in the second image
};

// The parameters in which two images differ, in the navigation tree's order (DiffImages).
QList<DifferenceRow> DifferenceRows(const ImageBuffer &first, const ImageBuffer &second);

// The offsets of the image bytes (0 to 255) that differ. When no parameter differs, these
// are the bytes that differ in bits the editor does not show.
QList<int> DifferingBytes(const ImageBuffer &first, const ImageBuffer &second);

// "1 parameter differs." or "N parameters differ."
QString DifferenceCount(qsizetype count);

enum class TableFormat {
    TabSeparated, // for the clipboard: one line per row, fields apart by tabs
    Csv,          // RFC 4180: fields quoted where needed, lines ending in CR LF
};

// A header line with the four column titles, then one line per row: section, parameter,
// first value, second value.
QString DifferenceTable(const QStringList &header, const QList<DifferenceRow> &rows,
                        TableFormat format);

} // namespace gsm
