/*
 * A single pass over the characters splits comma-separated text into numbered records, and CsvLine
 * builds lines the parser gives back unchanged. The flags quoted and wasQuoted together tell
 * whether a character is inside a quoted field, just after its closing quote, or in plain text.
 * The lambdas close a field or a record and build the error that names the current row.
 */
#include "csv.h"

namespace gsm {

Result<QList<CsvRecord>> ParseCsv(const QString &text)
{
    QList<CsvRecord> records;
    CsvRecord record{1, {}};
    QString field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the current field was quoted and its quote has closed
    auto endField = [&] {
        record.fields << field;
        field.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        records << record;
        // The row number goes up once per record, not per physical line, so a record whose quoted
        // field holds a line break still counts as one row.
        record = CsvRecord{record.row + 1, {}};
    };
    auto refuse = [&](const QString &why) {
        return Error(QStringLiteral("row %1: %2").arg(record.row).arg(why));
    };
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                quoted = false;
                wasQuoted = true;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\n') ||
                   (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))) {
            if (c == QLatin1Char('\r'))
                ++i;
            endRecord();
        } else if (wasQuoted) {
            return refuse(QStringLiteral("text after the closing quote of field %1; a quote "
                                         "inside a quoted field is written twice (\"\")")
                              .arg(record.fields.size() + 1));
        } else if (c == QLatin1Char('"')) {
            if (!field.isEmpty())
                return refuse(QStringLiteral("a quote inside field %1; put the whole field in "
                                             "quotes and write the quote twice (\"\")")
                                  .arg(record.fields.size() + 1));
            quoted = true;
        } else {
            field += c;
        }
    }
    if (quoted)
        return refuse(QStringLiteral("the quote that opens field %1 is never closed")
                          .arg(record.fields.size() + 1));
    // Closes a last record that has no line break after it. After a trailing break the field and
    // the list are both empty, so no empty record is added; an empty text gives no records, and a
    // final quoted empty field still counts through wasQuoted.
    if (!field.isEmpty() || wasQuoted || !record.fields.isEmpty())
        endRecord();
    return records;
}

QString CsvLine(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields) {
        // Line breaks are quoted too, because outside quotes the parser would end the record at
        // them.
        if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) ||
            f.contains(QLatin1Char('\n')) || f.contains(QLatin1Char('\r')))
            out << QLatin1Char('"') + QString(f).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                       QLatin1Char('"');
        else
            out << f;
    }
    return out.join(QLatin1Char(','));
}

} // namespace gsm
