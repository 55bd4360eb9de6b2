/*
 * Turns the user's values into image changes. ParseSetting splits a --set KEY=VALUE.
 * ReadUnitsTable reads a comma-separated table, whose first row names parameters and a port
 * column, into one UnitRow per later row. ApplyValues converts each Assignment to its parameter's
 * type and writes either all of them into an image or none. Problems are gathered rather than
 * stopped at, each prefixed with its Assignment's origin, and returned joined one per line;
 * DescribeValues gives the KEY=VALUE list kept for a unit.
 */
#include "units.h"

#include "configjson.h"
#include "configtext.h"
#include "csv.h"
#include "latin1.h"
#include "parameters.h"
#include "readsource.h"
#include "translate.h"

#include <QFileInfo>
#include <QSet>

#include <optional>

namespace gsm::cli {

namespace {

// Compared after trimming and regardless of case, so "Port" or " PORT " also marks the port
// column.
const QString kPortColumn = QStringLiteral("port");

// A table of many thousand units is far smaller; anything larger is the wrong file, and
// reading it all (a disk image, a log) would only exhaust memory.
constexpr qint64 kMaxUnitsTableBytes = 16 * 1024 * 1024;

// A row whose cells are all empty or only spaces counts as blank; such rows are skipped above the
// header and between units.
bool isBlank(const CsvRecord &record)
{
    for (const QString &cell : record.fields)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

// A value written as text, in the terms the parameter takes: flags as true or false (any case,
// as spreadsheets write TRUE), numbers as integers, everything else as it stands.
std::optional<ParameterValue> valueFromText(const Parameter &p, const QString &text)
{
    switch (p.type) {
    case ParameterType::Flag: {
        // Only the words true and false make flags; "yes" or "1" give no value.
        const QString word = text.trimmed().toLower();
        if (word == QLatin1String("true") || word == QLatin1String("false"))
            return ParameterValue::flag(word == QLatin1String("true"));
        return std::nullopt;
    }
    case ParameterType::Number:
    case ParameterType::Commutation: {
        bool ok = false;
        // Integers only, after trimming: " 42 " gives 42, while "4.2" or "0x10" gives no value.
        const long long n = text.trimmed().toLongLong(&ok);
        return ok ? std::optional(ParameterValue::number(n)) : std::nullopt;
    }
    default:
        break;
    }
    // Every other parameter takes the text itself, converted to the image's characters, unless
    // TextProblem finds fault with it.
    if (!TextProblem(text).isEmpty())
        return std::nullopt;
    return ParameterValue::string(ToImageText(text));
}

} // namespace

Result<Assignment> ParseSetting(const QString &text)
{
    const int equals = int(text.indexOf(QLatin1Char('=')));
    // -1 means there is no '=' and 0 means an empty key, as in "=5"; both are refused.
    if (equals <= 0)
        return Error(QStringLiteral("--set %1: write KEY=VALUE, e.g. --set Phone1=+491701234567")
                         .arg(Brief(text)));
    const QString key = text.left(equals).trimmed();
    // Only the key is trimmed; the value keeps its spaces, so "Phone1 = 123" gives the key Phone1
    // and the value " 123".
    return Assignment{key, text.mid(equals + 1), QStringLiteral("--set ") + Brief(key)};
}

static bool readUnitsTable(const QString &path, PortColumn ports, QList<UnitRow> &units,
                           QStringList &errors)
{
    units.clear();
    errors.clear();
    const QString name = Printable(path);
    // Asking for one byte over the limit lets a larger file be recognised without reading all of
    // it.
    const Result<QByteArray> bytes = files::ReadRegularFile(path, kMaxUnitsTableBytes + 1);
    if (!bytes) {
        errors << QStringLiteral("%1: cannot be read (%2)").arg(name, bytes.error().reason());
        return false;
    }
    if (bytes->size() > kMaxUnitsTableBytes) {
        errors << QStringLiteral("%1: cannot be read (larger than 16 MiB: not a units table)")
                      .arg(name);
        return false;
    }
    QString text = QString::fromUtf8(*bytes);
    if (text.startsWith(QChar(0xFEFF))) // the mark some spreadsheets put before UTF-8
        text.remove(0, 1);
    const Result<QList<CsvRecord>> parsed = ParseCsv(text);
    if (!parsed) {
        errors << name + QStringLiteral(" ") + parsed.error().reason();
        return false;
    }
    // Blank lines above the column names are no rows of the table.
    QList<CsvRecord> records = *parsed;
    while (!records.isEmpty() && isBlank(records.first()))
        records.removeFirst();
    if (records.isEmpty()) {
        errors << QStringLiteral("%1: empty; the first row names the columns, e.g. "
                                 "port,Phone1,Password")
                      .arg(name);
        return false;
    }

    const QStringList header = [&] {
        QStringList names;
        for (const QString &name : records.first().fields)
            names << name.trimmed();
        return names;
    }();
    // A file saved with semicolons parses as one column per row, so a lone header cell holding ';'
    // gets its own message.
    if (header.size() == 1 && header.first().contains(QLatin1Char(';'))) {
        errors << QStringLiteral("%1: the columns must be separated by commas, not semicolons")
                      .arg(name);
        return false;
    }
    int portColumn = -1;
    QSet<QString> seen;
    for (int c = 0; c < header.size(); ++c) {
        const QString &column = header.at(c);
        // Only the first port column is used; a second one is reported below as named twice.
        if (column.compare(kPortColumn, Qt::CaseInsensitive) == 0) {
            if (portColumn < 0)
                portColumn = c;
        } else if (column.isEmpty()) {
            errors << QStringLiteral("%1 column %2 has no name; name a parameter in the first row "
                                     "or delete the column")
                          .arg(name)
                          .arg(c + 1);
        } else if (!findParameter(column.toStdString())) {
            errors << QStringLiteral("%1 column %2: %3")
                          .arg(name)
                          .arg(c + 1)
                          .arg(UnknownKeyMessage(column));
        }
        // Duplicates compare regardless of case, so Phone1 and PHONE1 are one column named twice;
        // empty names are never counted.
        if (!column.isEmpty() && seen.contains(column.toLower()))
            errors << QStringLiteral("%1: the column \"%2\" is named twice")
                          .arg(Printable(path), Brief(column));
        seen.insert(column.toLower());
    }
    if (portColumn < 0 && ports == PortColumn::Required)
        errors << QStringLiteral("%1: no \"port\" column in the first row").arg(name);
    // Header problems stop here, before any row is read, since rows cannot be matched to faulty
    // columns.
    if (!errors.isEmpty())
        return false;

    for (const CsvRecord &record : records.mid(1)) {
        if (isBlank(record))
            continue;
        // A row with the wrong number of cells is reported and skipped, and checking goes on, so
        // every bad row is listed at once.
        if (record.fields.size() != header.size()) {
            errors << QStringLiteral("%1 row %2: %3 cells where the first row names %4 columns")
                          .arg(name)
                          .arg(record.row)
                          .arg(record.fields.size())
                          .arg(header.size());
            continue;
        }
        UnitRow unit;
        unit.row = record.row;
        if (portColumn >= 0)
            unit.port = record.fields.at(portColumn).trimmed();
        if (unit.port.isEmpty() && ports == PortColumn::Required)
            errors << QStringLiteral("%1 row %2: no port").arg(name).arg(record.row);
        // Every column but the port becomes an assignment, empty cells included, with the cell's
        // value untrimmed.
        for (int c = 0; c < header.size(); ++c)
            if (c != portColumn)
                unit.values << Assignment{header.at(c), record.fields.at(c),
                                          QStringLiteral("%1 row %2, column %3")
                                              .arg(name)
                                              .arg(record.row)
                                              .arg(Brief(header.at(c)))};
        units << unit;
    }
    // The "no unit" message comes only when nothing else went wrong, for example a header followed
    // only by blank rows.
    if (errors.isEmpty() && units.isEmpty())
        errors << QStringLiteral("%1: no unit; each row after the first is one unit").arg(name);
    return errors.isEmpty();
}

static bool applyValues(const QList<Assignment> &values, ImageBuffer &image, QStringList &errors)
{
    errors.clear();
    // Works on a copy, so that one bad value leaves the caller's image exactly as it was.
    ImageBuffer built = image;
    EditorState state = ImageToEditor(built);
    for (const Assignment &a : values) {
        const QString error = SetParameter(
            a.key, [&](const Parameter &p) { return valueFromText(p, a.value); }, state, built,
            TextProblem(a.value));
        if (!error.isEmpty())
            errors << QStringLiteral("%1 (\"%2\"): %3").arg(a.origin, Brief(a.value), error);
    }
    if (!errors.isEmpty())
        return false;
    // The editor state is written back only after every value succeeded.
    EditorToImage(state, built);
    image = built;
    return true;
}

QStringList DescribeValues(const QList<Assignment> &values)
{
    QStringList list;
    for (const Assignment &a : values) {
        // A number is kept as it is stored, so that "no number" reads one way in the record.
        const Parameter *p = findParameter(a.key.toStdString());
        // A phone value is described in the form PhoneNumberValue stores; text that does not fit
        // the image's characters stays as typed.
        const bool phone = p && p->type == ParameterType::Phone && FitsImageText(a.value);
        list << a.key + QLatin1Char('=') +
                    (phone ? FromImageText(PhoneNumberValue(ToImageText(a.value))) : a.value);
    }
    return list;
}

Result<QList<UnitRow>> ReadUnitsTable(const QString &path, PortColumn ports)
{
    QList<UnitRow> units;
    QStringList errors;
    if (readUnitsTable(path, ports, units, errors))
        return units;
    // Each collected problem becomes one line of the error.
    return Error(errors.join(QLatin1Char('\n')));
}

Result<> ApplyValues(const QList<Assignment> &values, ImageBuffer &image)
{
    QStringList errors;
    if (applyValues(values, image, errors))
        return {};
    return Error(errors.join(QLatin1Char('\n')));
}

} // namespace gsm::cli
