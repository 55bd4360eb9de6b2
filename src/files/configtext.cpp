/*
 * Turns images into the texts that the sheet, Differences and their exports show. Bytes become
 * printable text with hex escapes, and parameters are grouped under their sections. Differences
 * between two images become rows, and rows become tab-separated or comma-separated lines.
 */
#include "configtext.h"

#include "latin1.h"
#include "sections.h"
#include "translate.h"

namespace gsm {

namespace {

constexpr char kPasswordKey[] = "Password";

// Quotes a field only when it holds a comma, quote or line break, doubling each quote inside:
// a"b,c becomes "a""b,c".
QString csvField(const QString &field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString tableLine(const QStringList &fields, TableFormat format)
{
    if (format == TableFormat::TabSeparated)
        return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    QStringList quoted;
    for (const QString &f : fields)
        quoted << csvField(f);
    // Comma-separated lines end in CR LF, and tab-separated lines end in LF alone.
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString Printable(const std::string &bytes)
{
    QString s;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Control bytes 0x00–0x1F and 0x7F–0x9F become a two-digit upper-case escape: byte 7 gives
        // \x07 and byte 0x9B gives \x9B. Any other byte is shown as its Latin-1 character.
        if (b < 0x20 || (b >= 0x7F && b <= 0x9F))
            s += QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, '0');
        else
            s += QChar(b);
    }
    return s;
}

QList<SheetSection> SheetSections(const ImageBuffer &image, PasswordOnSheet password)
{
    QList<SheetSection> sections;
    for (int i = 0; i < kSectionCount; ++i) {
        const SectionInfo &info = SectionInfoOf(i);
        // One entry per section index, in index order, so the index from SectionIndex finds its
        // section in this list; rows start empty.
        sections.append({i, info.level, QString::fromLatin1(info.name), {}});
    }
    // Decoding works on a copy, so the caller's image is never touched by ImageToEditor.
    ImageBuffer shown = image;
    const EditorState state = ImageToEditor(shown);
    for (const Parameter &p : parameters()) {
        const int section = SectionIndex(p.section);
        if (section < 0)
            continue; // the spare bytes
        QString value = Printable(DisplayValue(p, ReadParameter(p, state, shown)));
        // The row is kept with its caption, so the sheet still shows that a password exists.
        if (p.key == kPasswordKey && password == PasswordOnSheet::Hidden)
            value = kHiddenPassword;
        sections[section].rows.append({&p, FromImageText(p.caption), value});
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
    // Compares raw bytes over the whole image, not parameters, and gives their positions in
    // ascending order.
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
    // The header comes first, then one line per row: section, caption, first value, second value.
    QString table = tableLine(header, format);
    for (const DifferenceRow &r : rows)
        table += tableLine({r.section, r.caption, r.first, r.second}, format);
    return table;
}

} // namespace gsm
