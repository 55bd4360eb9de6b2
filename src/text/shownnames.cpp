#include "shownnames.h"

#include "configtext.h"
#include "latin1.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gsm {

QString TranslatedSection(const char *name)
{
    return QCoreApplication::translate("Sections", name);
}

namespace {

// `text` translated in `context`: as it stands, or with its number as the %1 of its source.
QString translatedText(const char *context, const std::string &text)
{
    const QString source = FromImageText(text);
    const QString direct = QCoreApplication::translate(context, source.toUtf8().constData());
    if (direct != source)
        return direct;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = number.match(source);
    if (!match.hasMatch())
        return source;
    QString pattern = source;
    pattern.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("%1"));
    const QString translated = QCoreApplication::translate(context, pattern.toUtf8().constData());
    return translated == pattern ? source : translated.arg(match.captured());
}

} // namespace

QString TranslatedCaption(const std::string &caption)
{
    return translatedText("Captions", caption);
}

QString TranslatedValue(const Parameter &parameter, const ParameterValue &value)
{
    const std::string shown = DisplayValue(parameter, value);
    if (value.kind != ParameterValue::Kind::Text)
        return translatedText("Values", shown);
    // A radio group's value is its button's caption; a reaction's and every other text are
    // the controller's own.
    return parameter.type == ParameterType::Choice ? TranslatedCaption(shown) : Printable(shown);
}

} // namespace gsm
