#pragma once

// Values for one unit on top of a configuration file: --set KEY=VALUE and the rows of a
// units table (a "port" column and one column per parameter). Keys are those of export's
// JSON; values are the JSON's values written as text and pass the checks that import makes.

#include "eeprom.h"
#include "error.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gsm::cli {

// One parameter's value as the user wrote it, and where, for messages: "--set Phone1=..." or
// "units.csv row 3, column Phone1".
struct Assignment
{
    QString key;
    QString value;
    QString origin;
};

// One row of a units table: the port the unit hangs on and its own values.
struct UnitRow
{
    int row = 0; // as a spreadsheet numbers it, the header being row 1
    QString port;
    QList<Assignment> values;
};

// "KEY=VALUE" as --set takes it; an error with the reason when there is no key.
Result<Assignment> ParseSetting(const QString &text);

// Reads a units table: UTF-8, comma-separated, the first row naming the columns. Rows whose
// cells are all empty are left out. Every cell is a value as written, so an empty phone cell
// clears that number. On any fault (file unreadable, a quote out of place, a row with another
// number of cells than the header, no "port" column or an empty port, a column named twice,
// an unknown key) fails with one line per fault, naming the file, row and column.
// With PortColumn::Optional (a station, whose ports take rows as units come) the column may be
// missing and a row's port empty: any port may take that row.
enum class PortColumn { Required, Optional };
Result<QList<UnitRow>> ReadUnitsTable(const QString &path, PortColumn ports = PortColumn::Required);

// Stores the values in order into the image as the editor would store them. On any fault
// fails with one line per faulty value, which names where it came from and what the key
// accepts; the image is then unchanged.
Result<> ApplyValues(const QList<Assignment> &values, ImageBuffer &image);

// "Phone1=+491701234567" for each value, in order, as the record keeps them: a phone number
// as it is stored (PhoneNumberValue), so that no number reads "Phone1=+".
QStringList DescribeValues(const QList<Assignment> &values);

} // namespace gsm::cli
