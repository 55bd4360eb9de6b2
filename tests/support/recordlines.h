#pragma once

// Reads back the record a batch appends to (--record), for the tests of the batch.

#include "csv.h"
#include "record.h"
#include "testsupport.h"

#include <QHash>
#include <QList>
#include <QString>

// The record's lines after its column names, each split into its columns by name; empty when
// the file does not start with the column names.
inline QList<QHash<QString, QString>> recordOf(const QString &path)
{
    using namespace gsm;
    QList<QHash<QString, QString>> lines;
    const gsm::Result<QList<CsvRecord>> parsed =
        ParseCsv(QString::fromUtf8(gsm::test::ReadFileBytes(path)));
    if (!parsed || parsed->isEmpty() || parsed->first().fields != RecordColumns())
        return lines;
    const QList<CsvRecord> &records = *parsed;
    for (const CsvRecord &r : records.mid(1)) {
        QHash<QString, QString> line;
        for (int c = 0; c < r.fields.size(); ++c)
            line.insert(RecordColumns().value(c), r.fields.at(c));
        lines << line;
    }
    return lines;
}
