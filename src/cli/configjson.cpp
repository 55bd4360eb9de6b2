/*
 * Converts between the controller's image and a JSON object of parameters. ExportJson reads every
 * parameter through the editor's view of the image and writes the object by hand, keeping the
 * table's order. ImportJson parses the text, starts from the standard configuration, sets each key
 * through SetParameter while collecting every fault, and writes the result to the caller's image
 * only when there were none. TextProblem and UnknownKeyMessage build the messages that import and
 * other callers share.
 */
#include "configjson.h"

#include "configtext.h"
#include "jsonkeys.h"
#include "latin1.h"
#include "parameters.h"
#include "translate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace gsm::cli {

namespace {

// QJsonObject keeps its keys sorted; the export keeps the editor's order, so it writes itself.
void appendString(QByteArray &out, const std::string &bytes)
{
    out += '"';
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += char(b);
        } else if (b < 0x20) {
            out += QByteArray("\\u00") + QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            // Other bytes are taken as Latin-1 and encoded as UTF-8, so 0xE9 becomes the two bytes
            // C3 A9.
            out += QString(QChar(b)).toUtf8();
        }
    }
    out += '"';
}

bool toValue(const QJsonValue &json, ParameterValue &value)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        value = ParameterValue::flag(json.toBool());
        return true;
    case QJsonValue::Double: {
        // JSON numbers arrive as doubles: 3.0 is accepted as 3, while 3.5 and 1e16 are refused.
        const double d = json.toDouble();
        // Integers only, and small enough to leave no doubt about which one is meant.
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 1e15)
            return false;
        // Below 1e15 every integer is exact in a double, so the cast gives the very number
        // written.
        value = ParameterValue::number(static_cast<long long>(d));
        return true;
    }
    case QJsonValue::String: {
        const QString text = json.toString();
        // A refused text gets its reason from refusedValue, which SetParameter appends to its
        // message.
        if (!TextProblem(text).isEmpty())
            return false;
        value = ParameterValue::string(ToImageText(text));
        return true;
    }
    // Null, arrays and objects match no parameter's type.
    default:
        return false;
    }
}

// The value as the JSON gives it, and what is wrong with it where that is not plain from the
// key's domain.
QString refusedValue(const QJsonValue &json)
{
    // QJsonDocument holds only arrays and objects, so the value is wrapped in a one-element array
    // and serialized: the string A becomes ["A"], then "A".
    QByteArray text = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
    text = text.mid(1, text.size() - 2); // without the brackets of the array
    QString shown = QStringLiteral(", not ") + Brief(QString::fromUtf8(text));
    if (!json.isString())
        return shown;
    return shown + TextProblem(json.toString());
}

} // namespace

QByteArray ExportJson(const ImageBuffer &image)
{
    const EditorState state = ImageToEditor(image);
    QByteArray out = "{\n";
    const auto &table = parameters();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Parameter &p = table[i];
        const ParameterValue v = ReadParameter(p, state, image);
        out += "    \"" + QByteArray::fromStdString(p.key) + "\": ";
        switch (v.kind) {
        case ParameterValue::Kind::Boolean:
            out += v.boolean ? "true" : "false";
            break;
        case ParameterValue::Kind::Integer:
            out += QByteArray::number(v.integer);
            break;
        case ParameterValue::Kind::Text:
            appendString(out, v.text);
            break;
        }
        // Every entry but the last takes a comma: with three parameters, entries 0 and 1 end in
        // ",\n" and entry 2 in "\n".
        out += i + 1 < table.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

namespace {

bool importJson(const QByteArray &json, ImageBuffer &image, QStringList &errors)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        errors << QStringLiteral("Not JSON: %1 at offset %2")
                      .arg(parseError.errorString())
                      .arg(parseError.offset);
        return false;
    }
    if (!doc.isObject()) {
        errors << QStringLiteral("The JSON is not an object of parameters such as "
                                 "{\"Password\": \"QUINTELA\"}");
        return false;
    }

    // The image is built apart from the caller's, so a failed import leaves that image as it was,
    // and keys not given keep the standard values.
    ImageBuffer built;
    BuildStandardConfiguration(built);
    EditorState state = ImageToEditor(built);
    // The parsed object holds one value per key, so a repeated key can only be found in the raw
    // text.
    for (const QString &key : RepeatedKeys(json))
        errors << QStringLiteral("Key \"%1\" is given more than once; give it once, since only "
                                 "one value can count")
                      .arg(Brief(key));
    const QJsonObject object = doc.object();
    // Faults are gathered for every key rather than stopping at the first, so one run reports them
    // all.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString error = SetParameter(
            it.key(),
            [&](const Parameter &) {
                ParameterValue value;
                return toValue(it.value(), value) ? std::optional(value) : std::nullopt;
            },
            state, built, refusedValue(it.value()));
        if (!error.isEmpty())
            errors << error;
    }
    if (!errors.isEmpty())
        return false;
    // The editor state goes into the image only after every key was accepted.
    EditorToImage(state, built);
    image = built;
    return true;
}

} // namespace

Result<> ImportJson(const QByteArray &json, ImageBuffer &image)
{
    QStringList errors;
    if (importJson(json, image, errors))
        return {};
    // Each fault stays on its own line of the one error.
    return Error(errors.join(QLatin1Char('\n')));
}

QString TextProblem(const QString &text)
{
    if (!FitsImageText(text))
        return QStringLiteral(": the controller's texts hold only Latin-1 characters");
    // The zero character is also below 0x20, but it is caught here so it gets its own message
    // instead of the control-character one.
    if (text.contains(QChar(0)))
        return QStringLiteral(": a text cannot hold the zero character");
    // The characters Printable() shows as \xNN.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return QStringLiteral(": a text cannot hold control characters (%1)")
                .arg(Printable(QString(c)));
    // An empty string means the text is acceptable.
    return {};
}

QString UnknownKeyMessage(const QString &key)
{
    QString text = QStringLiteral("Unknown key \"%1\": the keys are the field names that "
                                  "gsmprog-cli export prints")
                       .arg(Brief(key));
    // Keys are spelt exactly; a slip of case is the likeliest mistake, so name the key meant.
    for (const Parameter &candidate : parameters())
        if (QString::fromStdString(candidate.key).compare(key, Qt::CaseInsensitive) == 0)
            text +=
                QStringLiteral(" (did you mean %1?)").arg(QString::fromStdString(candidate.key));
    return text;
}

QString SetParameter(const QString &key,
                     const std::function<std::optional<ParameterValue>(const Parameter &)> &convert,
                     EditorState &state, ImageBuffer &image, const QString &given)
{
    const Parameter *p = findParameter(key.toStdString());
    if (!p)
        return UnknownKeyMessage(key);
    const std::optional<ParameterValue> value = convert(*p);
    // A value with no type the parameter takes and one WriteParameter refuses get the same
    // message, naming the key's domain followed by `given`, such as ", not 7".
    if (!value || !WriteParameter(*p, *value, state, image))
        return QStringLiteral("Key \"%1\" takes %2%3")
            .arg(Brief(key), FromImageText(DescribeDomain(*p)), given);
    // An empty message tells the caller the key was set.
    return {};
}

} // namespace gsm::cli
