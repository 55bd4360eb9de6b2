#include "csv.h"
#include "fuzzfile.h"
#include "units.h"

#include <QStringList>

// A units table as --units reads it: the CSV itself, then the rows as units, then their
// values stored into an image.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const gsm::Result<QList<gsm::CsvRecord>> parsed = gsm::ParseCsv(text)) {
        const QList<gsm::CsvRecord> &records = *parsed;
        // Whatever a table holds, written again as lines, reads back the same.
        QString written;
        for (const gsm::CsvRecord &record : records)
            written += gsm::CsvLine(record.fields) + QLatin1Char('\n');
        const gsm::Result<QList<gsm::CsvRecord>> reparsed = gsm::ParseCsv(written);
        fuzz::require(reparsed.ok());
        const QList<gsm::CsvRecord> &again = *reparsed;
        fuzz::require(again.size() == records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            fuzz::require(again.at(i).row == records.at(i).row &&
                          again.at(i).fields == records.at(i).fields);
    } else {
        fuzz::require(parsed.error().reason().startsWith(QLatin1String("row ")));
    }

    fuzz::writeScratch(data, size);
    const gsm::Result<QList<gsm::cli::UnitRow>> table =
        gsm::cli::ReadUnitsTable(fuzz::scratchPath());
    if (!table) {
        fuzz::require(!table.error().reason().isEmpty());
        return 0;
    }
    const QList<gsm::cli::UnitRow> &units = *table;
    fuzz::require(!units.isEmpty());
    const gsm::ImageBuffer start;
    for (const gsm::cli::UnitRow &unit : units) {
        fuzz::require(!unit.port.isEmpty() && unit.row >= 2);
        gsm::ImageBuffer image = start;
        if (const gsm::Result<> applied = gsm::cli::ApplyValues(unit.values, image); !applied) {
            fuzz::require(!applied.error().reason().isEmpty());
            fuzz::require(image == start); // untouched on refusal
        }
    }
    return 0;
}
