#pragma once

// Comma-separated tables as spreadsheets write and read them (RFC 4180): a field in double
// quotes may hold commas, line breaks and quotes written twice; a record ends at a line
// break outside quotes, CRLF or LF.

#include "error.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gsm {

struct CsvRecord
{
    int row = 0; // 1 for the first record, as a spreadsheet numbers its rows
    QStringList fields;
};

// Splits the text into records; a line break at the very end does not open another. An error
// naming the row on a quote left open, text after a closing quote or a quote
// inside a field that does not begin with one: each could shift every value after it into
// the wrong column.
Result<QList<CsvRecord>> ParseCsv(const QString &text);

// The fields as one line of a table, without the line break; a field holding a comma, a
// quote or a line break is quoted, so that ParseCsv gives it back unchanged.
QString CsvLine(const QStringList &fields);

} // namespace gsm
