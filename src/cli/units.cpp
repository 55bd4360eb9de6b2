#include "units.h"

#include "configjson.h"
#include "csv.h"
#include "latin1.h"
#include "parameters.h"
#include "translate.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace gsm::cli {

namespace {

const QString kPortColumn = QStringLiteral("port");

// A value written as text, in the terms the parameter takes: flags as true or false (any case,
// as spreadsheets write TRUE), numbers as integers, everything else as it stands.
std::optional<ParameterValue> valueFromText(const Parameter &p, const QString &text)
{
    switch (p.type) {
    case ParameterType::Flag: {
        const QString word = text.trimmed().toLower();
        if (word == QLatin1String("true") || word == QLatin1String("false"))
            return ParameterValue::flag(word == QLatin1String("true"));
        return std::nullopt;
    }
    case ParameterType::Number:
    case ParameterType::Commutation: {
        bool ok = false;
        const long long n = text.trimmed().toLongLong(&ok);
        return ok ? std::optional(ParameterValue::number(n)) : std::nullopt;
    }
    default:
        break;
    }
    if (!FitsImageText(text))
        return std::nullopt;
    return ParameterValue::string(ToImageText(text));
}

} // namespace

Result<Assignment> ParseSetting(const QString &text)
{
    const int equals = int(text.indexOf(QLatin1Char('=')));
    if (equals <= 0)
        return Error(
            QStringLiteral("--set %1: write KEY=VALUE, e.g. --set Phone1=+491701234567").arg(text));
    const QString key = text.left(equals).trimmed();
    return Assignment{key, text.mid(equals + 1), QStringLiteral("--set ") + key};
}

bool ReadUnitsTable(const QString &path, QList<UnitRow> &units, QStringList &errors)
{
    units.clear();
    errors.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) // the mark some spreadsheets put before UTF-8
        text.remove(0, 1);
    const Result<QList<CsvRecord>> parsed = ParseCsv(text);
    if (!parsed) {
        errors << path + QStringLiteral(" ") + parsed.error().reason();
        return false;
    }
    const QList<CsvRecord> &records = *parsed;
    if (records.isEmpty()) {
        errors << QStringLiteral("%1: empty; the first row names the columns, e.g. "
                                 "port,Phone1,Password")
                      .arg(path);
        return false;
    }

    const QStringList header = [&] {
        QStringList names;
        for (const QString &name : records.first().fields)
            names << name.trimmed();
        return names;
    }();
    if (header.size() == 1 && header.first().contains(QLatin1Char(';'))) {
        errors << QStringLiteral("%1: the columns must be separated by commas, not semicolons")
                      .arg(path);
        return false;
    }
    int portColumn = -1;
    QSet<QString> seen;
    for (int c = 0; c < header.size(); ++c) {
        const QString &name = header.at(c);
        if (name.compare(kPortColumn, Qt::CaseInsensitive) == 0) {
            if (portColumn < 0)
                portColumn = c;
        } else if (name.isEmpty()) {
            errors << QStringLiteral("%1 column %2 has no name; name a parameter in the first row "
                                     "or delete the column")
                          .arg(path)
                          .arg(c + 1);
        } else if (!findParameter(name.toStdString())) {
            errors << QStringLiteral("%1 column %2: %3")
                          .arg(path)
                          .arg(c + 1)
                          .arg(UnknownKeyMessage(name));
        }
        if (!name.isEmpty() && seen.contains(name.toLower()))
            errors << QStringLiteral("%1: the column \"%2\" is named twice").arg(path, name);
        seen.insert(name.toLower());
    }
    if (portColumn < 0)
        errors << QStringLiteral("%1: no \"port\" column in the first row").arg(path);
    if (!errors.isEmpty())
        return false;

    for (const CsvRecord &record : records.mid(1)) {
        bool blank = true;
        for (const QString &cell : record.fields)
            blank = blank && cell.trimmed().isEmpty();
        if (blank)
            continue;
        if (record.fields.size() != header.size()) {
            errors << QStringLiteral("%1 row %2: %3 cells where the first row names %4 columns")
                          .arg(path)
                          .arg(record.row)
                          .arg(record.fields.size())
                          .arg(header.size());
            continue;
        }
        UnitRow unit;
        unit.row = record.row;
        unit.port = record.fields.at(portColumn).trimmed();
        if (unit.port.isEmpty())
            errors << QStringLiteral("%1 row %2: no port").arg(path).arg(record.row);
        for (int c = 0; c < header.size(); ++c)
            if (c != portColumn)
                unit.values << Assignment{header.at(c), record.fields.at(c),
                                          QStringLiteral("%1 row %2, column %3")
                                              .arg(path)
                                              .arg(record.row)
                                              .arg(header.at(c))};
        units << unit;
    }
    if (errors.isEmpty() && units.isEmpty())
        errors << QStringLiteral("%1: no unit; each row after the first is one unit").arg(path);
    return errors.isEmpty();
}

bool ApplyValues(const QList<Assignment> &values, ImageBuffer &image, QStringList &errors)
{
    errors.clear();
    ImageBuffer built = image;
    EditorState state = ImageToEditor(built);
    for (const Assignment &a : values) {
        const QString error = SetParameter(
            a.key, [&](const Parameter &p) { return valueFromText(p, a.value); }, state, built);
        if (!error.isEmpty())
            errors << QStringLiteral("%1 (\"%2\"): %3").arg(a.origin, a.value, error);
    }
    if (!errors.isEmpty())
        return false;
    EditorToImage(state, built);
    image = built;
    return true;
}

QStringList DescribeValues(const QList<Assignment> &values)
{
    QStringList list;
    for (const Assignment &a : values)
        list << a.key + QLatin1Char('=') + a.value;
    return list;
}

} // namespace gsm::cli
