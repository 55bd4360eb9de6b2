/*
 * Makes outside text fit for a terminal. needsEscape picks out C0 and C1 controls and, above
 * Latin-1, format characters and line or paragraph separators. Printable replaces each of them
 * with a hex escape, and Brief does the same after cutting a long text down to its head and tail.
 */
#include "text.h"

namespace gsm::cli {

namespace {

// Longer texts keep their start and their end, which tell most (a folder, a file name).
constexpr qsizetype kBriefLimit = 160;
constexpr qsizetype kBriefHead = 100;
constexpr qsizetype kBriefTail = 40;

bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return true;
    // Latin-1's soft hyphen is an ordinary character of the image's texts.
    if (u <= 0xFF)
        return false;
    switch (c.category()) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Printable(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (!needsEscape(c)) {
            s += c;
            continue;
        }
        const char16_t u = c.unicode();
        s += u <= 0xFF
                 ? QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, '0')
                 : QStringLiteral("\\u") + QString::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return s;
}

QString Printable(const std::string &bytes)
{
    return Printable(FromImageText(bytes));
}

QString Brief(const QString &text)
{
    if (text.size() <= kBriefLimit)
        return Printable(text);
    qsizetype head = kBriefHead;
    // Keeps a surrogate pair whole. If the pair would be split, the head drops its last unit, and
    // the tail likewise drops its first.
    if (text.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = kBriefTail;
    if (text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return Printable(text.left(head)) + QStringLiteral("...") + Printable(text.right(tail));
}

} // namespace gsm::cli
