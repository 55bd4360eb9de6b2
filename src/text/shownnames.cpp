#include "shownnames.h"

#include "latin1.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gsm {

QString TranslatedSection(const char *name)
{
    return QCoreApplication::translate("Sections", name);
}

QString TranslatedCaption(const std::string &caption)
{
    const QString source = FromImageText(caption);
    const QString direct = QCoreApplication::translate("Captions", source.toUtf8().constData());
    if (direct != source)
        return direct;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = number.match(source);
    if (!match.hasMatch())
        return source;
    QString pattern = source;
    pattern.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("%1"));
    const QString translated =
        QCoreApplication::translate("Captions", pattern.toUtf8().constData());
    return translated == pattern ? source : translated.arg(match.captured());
}

} // namespace gsm
