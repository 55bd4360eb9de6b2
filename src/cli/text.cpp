#include "text.h"

namespace gsm::cli {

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
