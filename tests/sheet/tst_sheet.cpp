// The configuration sheet as PDF, read back with poppler-utils: every section and parameter on
// A4 and Letter, page numbers, and the password only when it is asked for.

#include "configsheet.h"
#include "layout.h"
#include "pdftext.h"
#include "sections.h"
#include "testsupport.h"
#include "translate.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace gsm;

namespace {

// The password stored in the image; pdf() searches the extracted text for it to tell whether the
// sheet printed it.
constexpr char kPassword[] = "SECRET1";

// Builds the image every sheet is made from: the standard test image with the password, a
// non-ASCII name on sensor 2 and an alarm delay changed on input 3.
ImageBuffer sheetImage()
{
    ImageBuffer image = test::StandardImage();
    StoreName(image.data() + layout::kPassword, kPassword);
    StoreName(image.data() + layout::sensorName(2), "\xC4WINDOW"); // Latin-1 travels as such
    EditorState s = ImageToEditor(image);
    // Changed through EditorState and written back with EditorToImage rather than poked as bytes,
    // so the value goes through the editor's own conversion and shows on the sheet as a
    // non-default setting.
    s.inputs[3].alarmDelay = 45;
    EditorToImage(s, image);
    return image;
}

// Each section's parameters come after its name and before the next section's name; the
// names and captions as SheetSections gives them (in the translator's language).
QString misplacedRow(const QString &text, const ImageBuffer &image)
{
    // For each section in order, finds the first occurrence of its name, then requires each of its
    // caption-value pairs to occur after that point; the first section or pair that fails is
    // returned as a message.
    for (const SheetSection &section : SheetSections(image)) {
        const qsizetype at = text.indexOf(section.name);
        if (at < 0)
            return section.name + QStringLiteral(" is missing");
        for (const SheetRow &row : section.rows) {
            // The password row is skipped because its value depends on whether the header shows or
            // hides it, and pdf() checks both cases itself.
            if (row.parameter->key == "Password")
                continue;
            // simplified() trims the pair and turns each run of whitespace into one space, so a
            // caption with an empty value still ends in a single space rather than two.
            const QString pair = (row.caption + ' ' + row.value).simplified();
            // indexOf returns -1 when the pair is absent; both that and a match at the name's own
            // position count as misplaced.
            if (text.indexOf(pair, at) <= at)
                return section.name + QStringLiteral(": ") + pair;
        }
    }
    // An empty string tells the caller that every section and row was found in place.
    return {};
}

} // namespace

class TestSheet : public QObject
{
    Q_OBJECT

private slots:
    // Every PDF in these tests is written into this temporary directory, which is removed with the
    // test object.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each row gives a QPageSize id, the page size line pdfinfo should print for it, and whether
    // the header asks for the password to be shown.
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
        // The file name and time are fixed so that the first line of the text can be compared
        // exactly.
        const SheetHeader header{QStringLiteral("/site/customer.cnt"),
                                 QDateTime(QDate(2024, 5, 7), QTime(14, 2)),
                                 withPassword ? PasswordOnSheet::Shown : PasswordOnSheet::Hidden};
        // The data tag names the file, so each row writes a PDF of its own.
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
        QVERIFY(WriteSheetPdf(path, image, header,
                              SheetPageLayout(QPageSize(QPageSize::PageSizeId(paper)))));

        const PdfFacts pdf = ReadPdf(path);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pageSize, pageSize);
        // With at least two pages, the footer loop below checks a page whose number is below the
        // total.
        QVERIFY(pdf.pages >= 2);
        const QString &text = pdf.text;
        // has() simplifies only the phrase searched for; the extracted text is searched as ReadPdf
        // returned it.
        auto has = [&text](const QString &s) { return text.contains(s.simplified()); };

        QVERIFY(text.startsWith(
            QStringLiteral("Configuration of the GSM controller ZARIN64 File: /site/customer.cnt "
                           "Date: 2024-05-07 14:02")));
        for (int i = 0; i < kSectionCount; ++i)
            QVERIFY2(has(QString::fromLatin1(SectionInfoOf(i).name)), SectionInfoOf(i).name);
        const QString misplaced = misplacedRow(text, image);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        QVERIFY(has(QStringLiteral("Input name \u00C4WINDOW")));
        // Together, these three checks require Shown to print the password next to its caption,
        // and Hidden to leave it out of the whole text and print the asterisks instead.
        QCOMPARE(has(QStringLiteral("Password ") + kPassword), withPassword);
        QCOMPARE(text.contains(QLatin1String(kPassword)), withPassword);
        QCOMPARE(has(QStringLiteral("Password ********")), !withPassword);

        // Each page carries the total in its footer: with three pages the text must hold "Page 1
        // of 3", "Page 2 of 3" and "Page 3 of 3".
        for (int page = 1; page <= pdf.pages; ++page)
            QVERIFY(has(QStringLiteral("Page %1 of %2").arg(page).arg(pdf.pages)));
    }

    // In the window's language where a translator is installed; the command line installs
    // none and keeps the English sheet above.
    void inTheLanguage_data()
    {
        // The language is the locale passed to the translator; start is the expected opening of
        // the text, and texts are phrases that must appear somewhere in it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German")
            << "de"
            << "Konfiguration: GSM-Controller ZARIN64 Datei: /site/customer.cnt "
               "Datum: 2024-05-07 14:02"
            << QStringList{"Parameter Wert", "Name des Eingangs \u00C4WINDOW", "Seite 1 von",
                           "Telefon 2"};
        QTest::newRow("Polish") << "pl"
                                << "Konfiguracja: Sterownik GSM ZARIN64 Plik: /site/customer.cnt "
                                   "Data: 2024-05-07 14:02"
                                << QStringList{"Parametr Wartość", "Nazwa wejścia \u00C4WINDOW",
                                               "Strona 1 z", "Telefon 2"};
        QTest::newRow("Russian") << "ru"
                                 << "Конфигурация: GSM-контроллер ZARIN64 Файл: /site/customer.cnt "
                                    "Дата: 2024-05-07 14:02"
                                 << QStringList{"Параметр Значение", "Имя входа \u00C4WINDOW",
                                                "Страница 1 из", "Телефон 2"};
        QTest::newRow("Ukrainian")
            << "uk"
            << "Конфігурація: GSM-контролер ZARIN64 Файл: /site/customer.cnt "
               "Дата: 2024-05-07 14:02"
            << QStringList{"Параметр Значення", "Назва входу \u00C4WINDOW", "Сторінка 1 з",
                           "Телефон 2"};
    }
    void inTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, start);
        QFETCH(QStringList, texts);
        QTranslator translator;
        // The translation file is looked up as gsmprog, an underscore and the locale name in the
        // build's translations folder; a failed load fails the row before anything is installed.
        QVERIFY(translator.load(QLocale(language), QStringLiteral("gsmprog"), QStringLiteral("_"),
                                QStringLiteral(GSMPROG_TRANSLATIONS)));
        // The translator is removed before any check below, because a failing QVERIFY returns from
        // the slot and would otherwise leave it installed for later tests.
        QCoreApplication::installTranslator(&translator);
        const ImageBuffer image = sheetImage();
        const SheetHeader header{QStringLiteral("/site/customer.cnt"),
                                 QDateTime(QDate(2024, 5, 7), QTime(14, 2)),
                                 PasswordOnSheet::Hidden};
        const QString path = m_dir.filePath(language + QStringLiteral(".pdf"));
        const Result<> written =
            WriteSheetPdf(path, image, header, SheetPageLayout(QPageSize(QPageSize::A4)));
        const PdfFacts pdf = ReadPdf(path);
        // misplacedRow runs while the translator is still installed, since SheetSections gives
        // section names and captions in the current language and they must match the translated
        // PDF.
        const QString misplaced = misplacedRow(pdf.text, image);
        QCoreApplication::removeTranslator(&translator);

        // The error's reason is read only when the write failed; a successful Result has no error
        // to ask for.
        QVERIFY2(written, written ? "" : qPrintable(written.error().reason()));
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QVERIFY2(pdf.text.startsWith(start), qPrintable(pdf.text.left(200)));
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        for (const QString &t : texts)
            QVERIFY2(pdf.text.contains(t), qPrintable(t));
        // The English heading must be gone, so the header is translated rather than duplicated.
        QVERIFY(!pdf.text.contains(QLatin1String("Configuration of the")));
        // The values' words too, the controller's own texts as they are.
        QVERIFY(!pdf.text.contains(QLatin1String("checked")));
        // Sensor names come from the image and stay as stored, whatever the language.
        QVERIFY(pdf.text.contains(QLatin1String("SENSOR1")));
    }

    // A PDF that cannot be written leaves the file that was there.
    void unwritableTarget()
    {
        // A folder with a PDF's name: the target path exists but cannot be replaced by a file.
        const QString folder = m_dir.filePath(QStringLiteral("folder.pdf"));
        QVERIFY(QDir().mkpath(folder));
        const SheetHeader header{QStringLiteral("default.cnt"), QDateTime::currentDateTime(),
                                 PasswordOnSheet::Hidden};
        const Result<> refused =
            WriteSheetPdf(folder, sheetImage(), header, SheetPageLayout(QPageSize(QPageSize::A4)));
        // The write is refused with this reason, and the folder is still there afterwards.
        QVERIFY(!refused);
        QCOMPARE(refused.error().reason(), QStringLiteral("it is a folder"));
        QVERIFY(QFileInfo(folder).isDir());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
