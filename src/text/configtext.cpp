/*
 * Turns configuration images into the texts people read. Printable escapes control and invisible
 * format characters, and Brief also cuts long texts to a head and a tail. SheetSections and
 * DifferenceRows read images through the parameter tables into rows of captions and values, and
 * DifferenceTable renders such rows as tab-separated or CSV lines. csvField and tableLine do the
 * quoting and the line endings for both formats.
 */
#include "configtext.h"

#include "latin1.h"
#include "sections.h"
#include "shownnames.h"
#include "translate.h"

namespace gsm {

namespace {

constexpr char kPasswordKey[] = "Password";

// Quotes a field only when it holds a comma, a double quote, CR or LF; inner quotes are doubled,
// so a"b becomes "a""b".
QString csvField(const QString &field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Tab-separated lines carry fields unquoted and end in LF; CSV lines quote each field as needed
// and end in CR LF.
QString tableLine(const QStringList &fields, TableFormat format)
{
    if (format == TableFormat::TabSeparated)
        return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    QStringList quoted;
    for (const QString &f : fields)
        quoted << csvField(f);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// Longer texts keep their start and their end, which tell most (a folder, a file name).
constexpr qsizetype kBriefLimit = 160;
// A cut text shows 100 + 3 + 40 = 143 characters at most, fewer when a surrogate pair sits at
// either cut.
constexpr qsizetype kBriefHead = 100;
constexpr qsizetype kBriefTail = 40;

bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    // C0 controls, DEL and the C1 range 0x80 to 0x9F are escaped whatever else applies.
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return true;
    // Latin-1's soft hyphen is an ordinary character of the image's texts.
    if (u <= 0xFF)
        return false;
    // Above Latin-1, only format characters (the bidirectional marks among them) and the line and
    // paragraph separators are escaped.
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
    // A head ending in a high surrogate would split a pair, so it keeps 99 units instead.
    if (text.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = kBriefTail;
    // A tail starting with a low surrogate would lose its high half, so it keeps 39 units instead.
    if (text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return Printable(text.left(head)) + QStringLiteral("...") + Printable(text.right(tail));
}

QList<SheetSection> SheetSections(const ImageBuffer &image, PasswordOnSheet password)
{
    QList<SheetSection> sections;
    for (int i = 0; i < kSectionCount; ++i) {
        const SectionInfo &info = SectionInfoOf(i);
        sections.append({i, info.level, TranslatedSection(info.name), {}});
    }
    // The image is decoded once; each parameter's value is then read from this state and the image
    // together.
    const EditorState state = ImageToEditor(image);
    for (const Parameter &p : parameters()) {
        const int section = SectionIndex(p.section);
        if (section < 0)
            continue; // the spare bytes
        QString value = TranslatedValue(p, ReadParameter(p, state, image));
        // Only the parameter keyed "Password" is replaced, and only when Hidden is asked for.
        if (p.key == kPasswordKey && password == PasswordOnSheet::Hidden)
            value = kHiddenPassword;
        // Rows land in their section in the order parameters() yields them.
        sections[section].rows.append({&p, TranslatedCaption(p.caption), value});
    }
    return sections;
}

QList<DifferenceRow> DifferenceRows(const ImageBuffer &first, const ImageBuffer &second)
{
    QList<DifferenceRow> rows;
    for (const ParameterDifference &d : DiffImages(first, second))
        rows.append({d.parameter, FromImageText(d.parameter->section),
                     FromImageText(d.parameter->caption), Printable(d.first), Printable(d.second)});
    return rows;
}

QList<int> DifferingBytes(const ImageBuffer &first, const ImageBuffer &second)
{
    QList<int> bytes;
    // Every one of the kImageSize bytes is compared, spare bytes included.
    for (std::size_t i = 0; i < kImageSize; ++i)
        if (first[i] != second[i])
            bytes.append(static_cast<int>(i));
    return bytes;
}

QString DifferenceCount(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 parameter differs.")
                      : QStringLiteral("%1 parameters differ.").arg(count);
}

QString DifferenceTable(const QStringList &header, const QList<DifferenceRow> &rows,
                        TableFormat format)
{
    QString table = tableLine(header, format);
    for (const DifferenceRow &r : rows)
        table += tableLine({r.section, r.caption, r.first, r.second}, format);
    return table;
}

} // namespace gsm
