#include "configsheet.h"

#include "shownnames.h"

#include "sections.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace gsm {

namespace {

constexpr qreal kMarginMm = 15;
constexpr int kPdfResolution = 300;

// Point sizes.
constexpr qreal kTitleSize = 16;
constexpr qreal kHeadingSize = 13;
constexpr qreal kTableTitleSize = 11;
constexpr qreal kBodySize = 10;
constexpr qreal kFooterSize = 8;

// Lengths in points. A text document takes lengths in pixels of 96 per inch and scales them to
// its paint device itself.
constexpr qreal kPt = 96.0 / 72.0;
constexpr qreal kBorder = 0.75; // one pixel: a thinner border is not drawn at all
constexpr qreal kCellPadding = 3;
constexpr qreal kTableGap = 10;
constexpr qreal kCaptionShare = 60; // percent of the table's width for the parameter column

const QColor kTitleRowColour(225, 225, 225);
const QColor kHeaderRowColour(242, 242, 242);
const QColor kBorderColour(128, 128, 128);

// The same family on every machine that has one: the window and the command line make the
// same sheet.
QFont sheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: the text taken from a PDF reads "fi" and not one sign for it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat charFormat(qreal points, bool bold = false)
{
    QTextCharFormat format;
    format.setFont(sheetFont(points, bold));
    return format;
}

void fillCell(QTextTable *table, int row, int column, const QString &text,
              const QTextCharFormat &format, const QColor &background = QColor())
{
    QTextTableCell cell = table->cellAt(row, column);
    if (background.isValid()) {
        QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        cellFormat.setBackground(background);
        cell.setFormat(cellFormat);
    }
    cell.firstCursorPosition().insertText(text, format);
}

// A section with parameters: one table whose first two rows (the section's name, then the
// column titles) come again at the top of every page the table runs onto.
// A section's table, and the heading over it when it is the first of "Sensors" or "Relay".
struct Placed
{
    QTextTable *table = nullptr;
    int headingBlock = -1; // the heading's block number, -1 for none
};

QTextTable *insertSectionTable(QTextCursor &cursor, const SheetSection &section)
{
    constexpr int kHeaderRows = 2;
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, kCaptionShare),
         QTextLength(QTextLength::PercentageLength, 100 - kCaptionShare)});
    format.setBorder(kBorder * kPt);
    format.setBorderBrush(kBorderColour);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(kCellPadding * kPt);
    format.setCellSpacing(0);
    format.setHeaderRowCount(kHeaderRows);
    format.setTopMargin(kTableGap * kPt);

    const auto rows = static_cast<int>(section.rows.size());
    QTextTable *table = cursor.insertTable(kHeaderRows + rows, 2, format);
    table->mergeCells(0, 0, 1, 2);
    fillCell(table, 0, 0, section.name, charFormat(kTableTitleSize, true), kTitleRowColour);
    const QTextCharFormat bold = charFormat(kBodySize, true);
    fillCell(table, 1, 0, QCoreApplication::translate("Sheet", "Parameter"), bold,
             kHeaderRowColour);
    fillCell(table, 1, 1, QCoreApplication::translate("Sheet", "Value"), bold, kHeaderRowColour);
    const QTextCharFormat body = charFormat(kBodySize);
    for (int r = 0; r < rows; ++r) {
        fillCell(table, kHeaderRows + r, 0, section.rows[r].caption, body);
        fillCell(table, kHeaderRows + r, 1, section.rows[r].value, body);
    }
    cursor.movePosition(QTextCursor::End);
    return table;
}

QList<Placed> fillDocument(QTextDocument &document, const ImageBuffer &image,
                           const SheetHeader &header)
{
    QList<Placed> placed;
    int heading = -1;
    document.setDocumentMargin(0);
    document.setDefaultFont(sheetFont(kBodySize));
    QTextCursor cursor(&document);
    cursor.insertText(SheetTitle(), charFormat(kTitleSize, true));
    QTextBlockFormat line;
    line.setTopMargin(6 * kPt);
    const QTextCharFormat body = charFormat(kBodySize);
    cursor.insertBlock(line, body);
    cursor.insertText(QCoreApplication::translate("Sheet", "File: %1").arg(header.fileName));
    line.setTopMargin(2 * kPt);
    cursor.insertBlock(line, body);
    cursor.insertText(QCoreApplication::translate("Sheet", "Date: %1")
                          .arg(header.printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));

    for (const SheetSection &section : SheetSections(image, header.password)) {
        if (section.level == 0)
            continue; // the title names the controller
        if (!section.rows.isEmpty()) {
            placed.append({insertSectionTable(cursor, section), heading});
            heading = -1;
            continue;
        }
        // "Sensors" and "Relay": a heading over the tables of their inputs and relays.
        QTextBlockFormat format;
        format.setTopMargin(kTableGap * 1.5 * kPt);
        cursor.insertBlock(format, charFormat(kHeadingSize, true));
        cursor.insertText(section.name);
        heading = cursor.blockNumber();
    }
    return placed;
}

// A table that would run over the end of a page, but fits on one, starts on the next page
// instead, with its heading if it has one. The tables are looked at from the top, each once the
// ones above it have moved.
void keepTablesWhole(QTextDocument &document, const QList<Placed> &placed, qreal pageHeight)
{
    for (const Placed &p : placed) {
        document.pageCount(); // lays the document out anew
        const QRectF box = document.documentLayout()->frameBoundingRect(p.table);
        const auto firstPage = static_cast<int>(box.top() / pageHeight);
        const auto lastPage = static_cast<int>((box.bottom() - 1) / pageHeight);
        if (firstPage == lastPage || box.height() > pageHeight)
            continue;
        if (p.headingBlock >= 0) {
            QTextCursor heading(document.findBlockByNumber(p.headingBlock));
            QTextBlockFormat format = heading.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            heading.setBlockFormat(format);
        } else {
            QTextTableFormat format = p.table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            p.table->setFormat(format);
        }
    }
}

} // namespace

QString SheetTitle()
{
    //: %1 is the controller, as the tree's first node names it.
    return QCoreApplication::translate("Sheet", "Configuration of the %1")
        .arg(TranslatedSection(SectionInfoOf(Section::Controller).name));
}

QPageLayout SheetPageLayout(const QPageSize &size)
{
    return QPageLayout(size, QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

int PaintSheet(QPagedPaintDevice &device, const ImageBuffer &image, const SheetHeader &header)
{
    const QRectF paintRect = device.pageLayout().paintRectPixels(device.logicalDpiY());

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    const QList<Placed> placed = fillDocument(document, image, header);

    const QFont footerFont = sheetFont(kFooterSize);
    const qreal footerHeight = 2 * QFontMetricsF(footerFont, &device).height();
    const QSizeF body(paintRect.width(), paintRect.height() - footerHeight);
    document.setPageSize(body);
    keepTablesWhole(document, placed, body.height());
    const int pages = document.pageCount();

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage())
            return 0;
        const QRectF slice(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -slice.top());
        document.drawContents(&painter, slice);
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(
            QRectF(0, body.height(), body.width(), footerHeight),
            Qt::AlignHCenter | Qt::AlignBottom,
            QCoreApplication::translate("Sheet", "Page %1 of %2").arg(page + 1).arg(pages));
    }
    return painter.end() ? pages : 0;
}

QByteArray SheetPdf(const ImageBuffer &image, const SheetHeader &header, const QPageLayout &layout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(layout);
    writer.setTitle(SheetTitle());
    writer.setCreator(QStringLiteral("GSMProg"));
    if (PaintSheet(writer, image, header) == 0)
        return {};
    return buffer.data();
}

Result<> WriteSheetPdf(const QString &path, const ImageBuffer &image, const SheetHeader &header,
                       const QPageLayout &layout)
{
    const QByteArray pdf = SheetPdf(image, header, layout);
    if (pdf.isEmpty())
        return Error(QStringLiteral("the sheet could not be laid out"));
    return files::SaveWhole(path, SaveMode::Explicit, [&pdf] { return pdf; });
}

} // namespace gsm
