/*
 * Moves text between QString and image bytes as Latin-1, one byte for each character in both
 * directions.
 */
#include "latin1.h"

#include <algorithm>

namespace gsm {

QString FromImageText(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToImageText(const QString &text)
{
    return text.toLatin1().toStdString();
}

bool FitsImageText(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace gsm
