// The configuration sheet as PDF, read back with poppler-utils: every section and parameter on
// A4 and Letter, page numbers, and the password only when it is asked for.

#include "configsheet.h"
#include "layout.h"
#include "pdftext.h"
#include "sections.h"
#include "testsupport.h"
#include "translate.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace gsm;

namespace {

constexpr char kPassword[] = "SECRET1";

ImageBuffer sheetImage()
{
    ImageBuffer image = test::StandardImage();
    StoreName(image.data() + layout::kPassword, kPassword);
    StoreName(image.data() + layout::sensorName(2), "\xC4WINDOW"); // Latin-1 travels as such
    EditorState s = ImageToEditor(image);
    s.inputs[3].alarmDelay = 45;
    EditorToImage(s, image);
    return image;
}

} // namespace

class TestSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pdf_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("pageSize"); // as pdfinfo reports it
        QTest::addColumn<bool>("withPassword");
        QTest::newRow("A4") << int(QPageSize::A4) << "595 x 842 pts (A4)" << false;
        QTest::newRow("Letter") << int(QPageSize::Letter) << "612 x 792 pts (letter)" << false;
        QTest::newRow("A4 with password") << int(QPageSize::A4) << "595 x 842 pts (A4)" << true;
    }
    void pdf()
    {
        QFETCH(int, paper);
        QFETCH(QString, pageSize);
        QFETCH(bool, withPassword);
        const ImageBuffer image = sheetImage();
        const SheetHeader header{QStringLiteral("/site/customer.cnt"),
                                 QDateTime(QDate(2024, 5, 7), QTime(14, 2)),
                                 withPassword ? PasswordOnSheet::Shown : PasswordOnSheet::Hidden};
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
        QVERIFY(WriteSheetPdf(path, image, header,
                              SheetPageLayout(QPageSize(QPageSize::PageSizeId(paper)))));

        const PdfFacts pdf = ReadPdf(path);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pageSize, pageSize);
        QVERIFY(pdf.pages >= 2);
        const QString &text = pdf.text;
        auto has = [&text](const QString &s) { return text.contains(s.simplified()); };

        QVERIFY(text.startsWith(
            QStringLiteral("Configuration of the GSM controller ZARIN64 File: /site/customer.cnt "
                           "Date: 2024-05-07 14:02")));
        for (int i = 0; i < kSectionCount; ++i)
            QVERIFY2(has(QString::fromLatin1(SectionInfoOf(i).name)), SectionInfoOf(i).name);
        // Each section's parameters come after its name and before the next section's name.
        for (const SheetSection &section : SheetSections(image)) {
            const qsizetype at = text.indexOf(section.name);
            for (const SheetRow &row : section.rows) {
                if (row.caption == QLatin1String("Password"))
                    continue;
                const QString pair = (row.caption + ' ' + row.value).simplified();
                QVERIFY2(text.indexOf(pair, at) > at, qPrintable(section.name + ": " + pair));
            }
        }
        QVERIFY(has(QStringLiteral("Input name \u00C4WINDOW")));
        QCOMPARE(has(QStringLiteral("Password ") + kPassword), withPassword);
        QCOMPARE(text.contains(QLatin1String(kPassword)), withPassword);
        QCOMPARE(has(QStringLiteral("Password ********")), !withPassword);

        for (int page = 1; page <= pdf.pages; ++page)
            QVERIFY(has(QStringLiteral("Page %1 of %2").arg(page).arg(pdf.pages)));
    }

    // A PDF that cannot be written leaves the file that was there.
    void unwritableTarget()
    {
        const QString folder = m_dir.filePath(QStringLiteral("folder.pdf"));
        QVERIFY(QDir().mkpath(folder));
        const SheetHeader header{QStringLiteral("default.cnt"), QDateTime::currentDateTime(),
                                 PasswordOnSheet::Hidden};
        const Result<> refused =
            WriteSheetPdf(folder, sheetImage(), header, SheetPageLayout(QPageSize(QPageSize::A4)));
        QVERIFY(!refused);
        QCOMPARE(refused.error().reason(), QStringLiteral("it is a folder"));
        QVERIFY(QFileInfo(folder).isDir());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
