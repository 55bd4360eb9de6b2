#include "text.h"

namespace gsm::cli {

QString FromBytes(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

bool ToBytes(const QString &text, std::string &bytes)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
        out.push_back(static_cast<char>(c.unicode()));
    }
    bytes = std::move(out);
    return true;
}

QString Printable(const std::string &bytes)
{
    QString s;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || (b >= 0x7F && b <= 0x9F))
            s += QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, '0');
        else
            s += QChar(b);
    }
    return s;
}

} // namespace gsm::cli
