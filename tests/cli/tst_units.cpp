// The pieces of a batch that need no controller: comma-separated tables, the units table and
// its values, the record file and its checksum, the summary.

#include "batch.h"
#include "configjson.h"
#include "configtext.h"
#include "csv.h"
#include "layout.h"
#include "parameters.h"
#include "record.h"
#include "testsupport.h"
#include "translate.h"
#include "units.h"

#include <QtTest>

#include <thread>

using namespace gsm;
using namespace gsm::cli;
using gsm::test::ReadFileBytes;
using gsm::test::StandardImage;
using gsm::test::WriteFileBytes;

using Rows = QList<QStringList>;
// Checks the batch pieces that run without a controller, each test building its input in memory or
// in a temporary directory and comparing it with literal expected text. CSV text goes through
// ParseCsv and back through CsvLine, and the units table through ReadUnitsTable and its error
// lines. Single values go through ApplyValues on a StandardImage and are read back the way the
// editor reads them. RecordFile is driven through open, begin and append, including two threads on
// one file, and ImageChecksum and BatchSummary are checked last. Rows and ImageBuffer are
// registered as metatypes so they can serve as data columns.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(gsm::ImageBuffer)

namespace {

// The bytes of phone number `p` in the image.
QByteArray phoneBytes(const ImageBuffer &image, int p)
{
    // Copies the raw stored bytes of the field, so comparisons see the form in memory rather than
    // any displayed text.
    return QByteArray(reinterpret_cast<const char *>(image.data()) + layout::phone(p),
                      layout::kPhoneBytes);
}

// The standard configuration with its first phone number erased as a blank memory holds it.
ImageBuffer erasedPhoneImage()
{
    // Gives noNumberRead a second stored form of no number besides the standard one, so both forms
    // can be checked to read alike.
    ImageBuffer image = StandardImage();
    std::fill_n(image.data() + layout::phone(1), layout::kPhoneBytes, std::uint8_t(0xFF));
    return image;
}

} // namespace

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs input text with the fields expected per record. CRLF and a final line break
    // add no record, a blank line inside the text adds a record of one empty field, and empty text
    // gives no record at all.
    void csv_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("plain, no final line break")
            << "port,Phone1\nCOM1,123" << Rows{{"port", "Phone1"}, {"COM1", "123"}};
        QTest::newRow("CRLF and a final line break") << "a,b\r\n1,2\r\n"
                                                     << Rows{{"a", "b"}, {"1", "2"}};
        QTest::newRow("quoted comma, doubled quote, line break")
            << "a,b\n\"x,y\",\"say \"\"hi\"\"\nthere\"\n"
            << Rows{{"a", "b"}, {"x,y", "say \"hi\"\nthere"}};
        QTest::newRow("empty fields and an empty quoted one") << "a,,\"\"\n" << Rows{{"a", "", ""}};
        QTest::newRow("a blank line is a record of one empty field") << "a\n\nb\n"
                                                                     << Rows{{"a"}, {""}, {"b"}};
        QTest::newRow("nothing") << "" << Rows{};
    }
    void csv()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        const Result<QList<CsvRecord>> parsed = ParseCsv(text);
        // The ternary keeps error() from being called on a success; on failure the parser's reason
        // is printed.
        QVERIFY2(parsed, qPrintable(parsed ? QString() : parsed.error().reason()));
        const QList<CsvRecord> &records = *parsed;
        Rows got;
        for (const CsvRecord &r : records)
            got << r.fields;
        QCOMPARE(got, rows);
        // row counts records, not text lines: in the quoted line-break case the second record
        // spans two lines yet is row 2.
        for (int i = 0; i < records.size(); ++i)
            QCOMPARE(records.at(i).row, i + 1);
        // What CsvLine writes reads back unchanged.
        QString written;
        // Every row is written with '\n' endings, so the round trip only matches if CsvLine quotes
        // fields holding commas, quotes or line breaks. For example, {"x,y"} written bare would
        // read back as two fields. The blank-line row {""} writes just '\n', which reads back as
        // one empty field.
        for (const QStringList &fields : rows)
            written += CsvLine(fields) + '\n';
        const Result<QList<CsvRecord>> back = ParseCsv(written);
        QVERIFY(back);
        got.clear();
        for (const CsvRecord &r : *back)
            got << r.fields;
        QCOMPARE(got, rows);
    }

    // The expected messages name the 1-based row and field of the fault; only their start is
    // compared, so later wording is free. An unclosed quote is reported at the row where it opens.
    void csvRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("quote never closed")
            << "a,b\n1,\"2\n3,4\n"
            << "row 2: the quote that opens field 2 is never closed";
        QTest::newRow("text after the closing quote")
            << "a,b\n1,2\n\"3\"x,4\n"
            << "row 3: text after the closing quote of field 1";
        QTest::newRow("quote inside a field") << "a,b\n1,2\"3\n"
                                              << "row 2: a quote inside field 2";
    }
    void csvRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const Result<QList<CsvRecord>> parsed = ParseCsv(text);
        QVERIFY(!parsed);
        const QString &message = parsed.error().reason();
        // The message is printed on failure so a changed wording shows in the test log.
        QVERIFY2(message.startsWith(error), qPrintable(message));
    }

    // The table as a spreadsheet saves it: a byte order mark, a header in another case, quoted
    // values, rows left empty.
    void unitsTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("units.csv");
        // Header cells are trimmed and matched without regard to case (" Phone1 ", "Port"). The
        // all-empty row 3 and the blank row 4 are dropped, so two units remain, and they keep
        // their file rows 2 and 5.
        WriteFileBytes(path, "\xEF\xBB\xBF"
                             "Port, Phone1 ,SensorName1\r\n"
                             "/dev/ttyUSB0,+491701234567,\"GATE, N\"\r\n"
                             ",,\r\n"
                             "\r\n"
                             "/dev/ttyUSB1,,DOOR\r\n");
        const Result<QList<UnitRow>> table = ReadUnitsTable(path);
        QVERIFY2(table, qPrintable(table ? QString() : table.error().reason()));
        const QList<UnitRow> &units = *table;
        QCOMPARE(units.size(), 2);
        QCOMPARE(units[0].row, 2);
        QCOMPARE(units[0].port, QStringLiteral("/dev/ttyUSB0"));
        // DescribeValues gives KEY=VALUE per cell in column order; the quoted comma stays inside
        // the sensor name.
        QCOMPARE(DescribeValues(units[0].values),
                 QStringList({"Phone1=+491701234567", "SensorName1=GATE, N"}));
        QCOMPARE(units[1].row, 5);
        // Row 5's empty Phone1 cell still yields an assignment, and its origin names the file, the
        // row and the column, as errors quote it.
        QCOMPARE(units[1].values[0].origin, path + " row 5, column Phone1");
    }

    // Each expected entry is one line of the error, after the path prefix. A table with several
    // faults gives one line per fault: the misspelt keys give two lines in column order, and only
    // the second carries a suggestion.
    void unitsTableRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages"); // after the file name
        QTest::newRow("a row with a cell too few")
            << QByteArray("port,Phone1,NDial1\nCOM1,1,2\nCOM2,3\nCOM3,4,5\n")
            << QStringList{" row 3: 2 cells where the first row names 3 columns"};
        QTest::newRow("no port column")
            << QByteArray("Phone1\n123\n") << QStringList{": no \"port\" column"};
        QTest::newRow("separated by semicolons")
            << QByteArray("port;Phone1\nCOM1;123\n")
            << QStringList{": the columns must be separated by commas, not semicolons"};
        QTest::newRow("unknown and misspelt keys")
            << QByteArray("port,Phon1,phone2\nCOM1,1,2\n")
            << QStringList{" column 2: Unknown key \"Phon1\"",
                           " column 3: Unknown key \"phone2\": the keys are the field names that "
                           "gsmprog-cli export prints (did you mean Phone2?)"};
        QTest::newRow("a column named twice")
            << QByteArray("port,Phone1,Phone1\nCOM1,1,2\n")
            << QStringList{": the column \"Phone1\" is named twice"};
        QTest::newRow("a row without its port")
            << QByteArray("port,Phone1\nCOM1,1\n  ,2\n") << QStringList{" row 3: no port"};
        QTest::newRow("only the header") << QByteArray("port,Phone1\n") << QStringList{": no unit"};
        QTest::newRow("a quote out of place")
            << QByteArray("port,Phone1\nCOM1,\"1\"2\n")
            << QStringList{" row 2: text after the closing quote"};
    }
    void unitsTableRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString path = dir.filePath("units.csv");
        WriteFileBytes(path, content);
        const Result<QList<UnitRow>> table = ReadUnitsTable(path);
        QVERIFY(!table);
        // Lines are compared one to one after the count check, so a missing or extra line fails
        // before any prefix is checked.
        const QStringList errors = table.error().reason().split('\n');
        QCOMPARE(errors.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(errors[i].startsWith(path + messages[i]), qPrintable(errors[i]));
    }

    // Values written as text pass the checks of import, in its terms; one faulty value leaves
    // the image as it was and is named with where it came from.
    void values_data()
    {
        // shown is the trimmed DisplayValue text after the value is applied; it is empty and
        // unused for refused rows. For example, " 2" for NDial1 shows "2", "TRUE" for Sens1 shows
        // "checked", and an empty Phone2 shows "+".
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown"); // DisplayValue afterwards
        QTest::newRow("phone") << "Phone1"
                               << "+491701234567" << true << "+491701234567";
        QTest::newRow("no phone") << "Phone2"
                                  << "" << true << "+";
        QTest::newRow("count") << "NDial1"
                               << " 2" << true << "2";
        QTest::newRow("flag as a spreadsheet writes it") << "Sens1"
                                                         << "TRUE" << true << "checked";
        QTest::newRow("choice") << "ActLevBut"
                                << "High" << true << "High";
        QTest::newRow("impulse") << "PulseTime1"
                                 << "5" << true << "impulse, 5 Sec.";
        QTest::newRow("phone with letters") << "Phone1"
                                            << "+49abc" << false << "";
        QTest::newRow("count out of range") << "NDial1"
                                            << "4" << false << "";
        QTest::newRow("flag as yes") << "Sens1"
                                     << "yes" << false << "";
        QTest::newRow("number with a fraction") << "DelayARM"
                                                << "1.5" << false << "";
        QTest::newRow("character outside 8 bits") << "ReleName1"
                                                  << "\u0416" << false << "";
        QTest::newRow("unknown key") << "Phone9"
                                     << "1" << false << "";
    }
    void values()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        ImageBuffer image = StandardImage();
        // Phone2 first gets a number, so the "no phone" row really changes the field instead of
        // matching what was already there.
        QVERIFY(ApplyValues({{"Phone2", "+4930", "--set Phone2"}}, image)); // to clear
        // Kept so a refused value can be shown to leave every byte of the image as it was.
        const ImageBuffer before = image;
        const QList<Assignment> values{{key, value, "units.csv row 7, column " + key}};
        const Result<> applied = ApplyValues(values, image);
        QCOMPARE(applied.ok(), accepted);
        if (!accepted) {
            const QStringList errors = applied.error().reason().split('\n');
            QCOMPARE(errors.size(), 1);
            // A refusal reads as origin, then the value in quotes and parentheses, then a colon
            // and the reason; exactly one line is expected for one faulty value.
            QVERIFY2(
                errors[0].startsWith("units.csv row 7, column " + key + " (\"" + value + "\"): "),
                qPrintable(errors[0]));
            QCOMPARE(image, before);
            return;
        }
        const Parameter *p = findParameter(key.toStdString());
        QVERIFY(p);
        ImageBuffer shownImage = image;
        const EditorState state = ImageToEditor(shownImage);
        // The value is read back the way the editor reads it: editor state derived from the image,
        // then ReadParameter, then DisplayValue.
        QCOMPARE(QString::fromStdString(DisplayValue(*p, ReadParameter(*p, state, shownImage)))
                     .trimmed(),
                 shown);
    }

    // No number, however given, is stored as the standard configuration stores it.
    void noNumberStored_data()
    {
        // Twelve rows: each of the three entry paths with each of the four spellings of no number
        // (empty, blanks, a lone sign, a minus).
        QTest::addColumn<QString>("path"); // --set, the units table or import
        QTest::addColumn<QString>("value");
        for (const char *path : {"--set", "units", "import"})
            for (const auto &[name, value] :
                 {std::pair{"empty", ""}, {"blanks", "   "}, {"sign", "+"}, {"minus", "-"}})
                QTest::addRow("%s, %s", path, name) << path << value;
    }
    void noNumberStored()
    {
        QFETCH(QString, path);
        QFETCH(QString, value);
        ImageBuffer image = StandardImage();
        // Phone1 is first given a number and its bytes are checked, so the final comparison proves
        // the field was rewritten and not merely left as in the standard image.
        QVERIFY(ApplyValues({{"Phone1", "+4930123", "--set Phone1"}}, image));
        QCOMPARE(phoneBytes(image, 1), QByteArray::fromHex("A4930123FFFFFFFF"));
        if (path == "--set") {
            // The --set path parses the KEY=VALUE text first, as the command line would.
            const Result<Assignment> a = ParseSetting("Phone1=" + value);
            QVERIFY(a.ok());
            QVERIFY(ApplyValues({*a}, image).ok());
        } else if (path == "units") {
            QTemporaryDir dir;
            const QString table = dir.filePath("units.csv");
            // The units path writes a real one-row table, so the cell passes through CSV parsing
            // and header matching.
            WriteFileBytes(table, "port,Phone1\n/dev/ttyUSB0," + value.toUtf8() + "\n");
            const Result<QList<UnitRow>> rows = ReadUnitsTable(table);
            QVERIFY2(rows.ok(), rows.ok() ? "" : qPrintable(rows.error().reason()));
            QVERIFY(ApplyValues(rows->first().values, image).ok());
        } else {
            // The import path embeds the value as a JSON string; none of the four spellings needs
            // escaping.
            const Result<> imported = ImportJson("{\"Phone1\": \"" + value.toUtf8() + "\"}", image);
            QVERIFY2(imported.ok(), imported.ok() ? "" : qPrintable(imported.error().reason()));
        }
        // Comparing with both the standard image's bytes and a literal keeps a change to
        // StandardImage from hiding a different stored form.
        QCOMPARE(phoneBytes(image, 1), phoneBytes(StandardImage(), 1));
        QCOMPARE(phoneBytes(image, 1), QByteArray::fromHex("AFFFFFFFFFFFFFFF"));
    }

    // No number reads "+" wherever people read it, whether the image holds the sign alone or
    // an erased field.
    void noNumberRead_data()
    {
        QTest::addColumn<ImageBuffer>("image");
        QTest::addRow("standard") << StandardImage();
        QTest::addRow("erased") << erasedPhoneImage();
    }
    void noNumberRead()
    {
        QFETCH(ImageBuffer, image);
        // show and the printed sheet
        QString shown;
        // Keeps the last Phone1 row found in any section; if none exists, shown stays empty and
        // the comparison fails.
        for (const SheetSection &section : SheetSections(image))
            for (const SheetRow &row : section.rows)
                if (row.parameter->key == "Phone1")
                    shown = row.value;
        QCOMPARE(shown, QStringLiteral("+"));
        // export
        QVERIFY(ExportJson(image).contains("    \"Phone1\": \"+\",\n"));
        // diff, compare and the Differences table, against a number
        ImageBuffer numbered = image;
        QVERIFY(ApplyValues({{"Phone1", "123", "--set Phone1"}}, numbered));
        // Only Phone1 differs, so exactly one row is expected: first from the left image, second
        // from the right.
        const QList<DifferenceRow> rows = DifferenceRows(image, numbered);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().first, QStringLiteral("+"));
        QCOMPARE(rows.first().second, QStringLiteral("123"));
        // Either form against the other is no difference of a parameter.
        QVERIFY(DifferenceRows(image, StandardImage()).isEmpty());
        QVERIFY(DifferenceRows(image, erasedPhoneImage()).isEmpty());
    }

    // The record names the value as it is stored: an empty cell reads as no number does.
    void noNumberRecorded_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("empty") << ""
                               << "Phone1=+";
        QTest::newRow("blanks") << "  "
                                << "Phone1=+";
        QTest::newRow("minus") << "-"
                               << "Phone1=+";
        QTest::newRow("number") << "+4930"
                                << "Phone1=+4930";
    }
    void noNumberRecorded()
    {
        QFETCH(QString, value);
        QFETCH(QString, recorded);
        // Password with an empty value stays "Password=", so only the phone number's no-number
        // spellings are recorded as "+".
        QCOMPARE(DescribeValues({{"Phone1", value, "--set Phone1"}, {"Password", "", "--set"}}),
                 (QStringList{recorded, "Password="}));
    }

    void setting_data()
    {
        // An empty key marks text that must be refused. The split is at the first '=' only, so
        // "Password=a=b" keeps "a=b" as the value.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key"); // empty: refused
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Phone1=+491701234567"
                               << "Phone1"
                               << "+491701234567";
        QTest::newRow("value holding =") << "Password=a=b"
                                         << "Password"
                                         << "a=b";
        QTest::newRow("empty value") << "Phone2="
                                     << "Phone2"
                                     << "";
        QTest::newRow("no =") << "Phone1"
                              << ""
                              << "";
        QTest::newRow("no key") << "=123"
                                << ""
                                << "";
    }
    void setting()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const Result<Assignment> a = ParseSetting(text);
        QCOMPARE(a.ok(), !key.isEmpty());
        if (key.isEmpty()) {
            // The refusal must show the expected KEY=VALUE form.
            QVERIFY2(a.error().reason().contains("KEY=VALUE"), qPrintable(a.error().reason()));
            return;
        }
        QCOMPARE(a->key, key);
        QCOMPARE(a->value, value);
    }

    // The record grows and is never cut: an existing file keeps every line, the column names
    // come once, a message with a comma stays one cell, and every field has its place.
    void recordAppends()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.csv");
        RecordEntry entry;
        entry.runId = "6f1c2a8e-0000-4000-8000-000000000001";
        entry.station = "bench-2";
        entry.operatorName = "maria";
        entry.programVersion = "1.10";
        entry.start = QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0, 120), QTimeZone(3600));
        entry.end = QDateTime(QDate(2024, 5, 1), QTime(12, 0, 4, 5), QTimeZone(3600));
        entry.port = "/dev/ttyUSB0";
        entry.operation = "program";
        entry.result = "failed";
        entry.step = StepWord(TransferStep::Writing);
        entry.message = "Unable to open com port X: there is no device, really";
        entry.file = "/site.cnt";
        entry.fileSha256 = "ab12";
        entry.unitsFile = "/units.csv";
        entry.unitsSha256 = "cd34";
        entry.row = 3;
        entry.values = {"Phone1=1", "Password=A"};
        // Each run opens a new RecordFile on the same path; the second must add its line below the
        // first without writing the column names again.
        for (int run = 0; run < 2; ++run) {
            RecordFile record;
            const Result<> opened = record.open(path);
            QVERIFY2(opened, qPrintable(opened ? QString() : opened.error().reason()));
            const Result<> appended = record.append(entry);
            QVERIFY2(appended, qPrintable(appended ? QString() : appended.error().reason()));
        }
        // Fields follow RecordColumns. 3885 is end minus start in milliseconds (4.005 s − 0.120
        // s), and the empty cells are fields the entry leaves unset. The message with a comma is
        // quoted as one cell, and the values are joined with "; ".
        const QString line = "6f1c2a8e-0000-4000-8000-000000000001,bench-2,maria,1.10,"
                             "2024-05-01T12:00:00.120+01:00,2024-05-01T12:00:04.005+01:00,3885,"
                             "/dev/ttyUSB0,,,program,failed,writing,,\"Unable to open com port X: "
                             "there is no device, really\",/site.cnt,ab12,/units.csv,cd34,3,"
                             "Phone1=1; Password=A\n";
        QCOMPARE(QString::fromUtf8(ReadFileBytes(path)),
                 RecordColumns().join(',') + '\n' + line + line);

        // A file that lost its last line break is not run into.
        const QByteArray edited = RecordColumns().join(',').toUtf8() + "\nsomething";
        WriteFileBytes(dir.filePath("edited.csv"), edited);
        RecordFile record;
        QVERIFY(record.open(dir.filePath("edited.csv")));
        QVERIFY(record.append(entry));
        QCOMPARE(QString::fromUtf8(ReadFileBytes(dir.filePath("edited.csv"))),
                 QString::fromUtf8(edited) + '\n' + line);
    }

    // Times carry milliseconds and the offset, UTC's too, so that lines of stations in other
    // zones sort and compare alike.
    void recordTime_data()
    {
        // The format is ISO with three-digit milliseconds and a signed hh:mm offset; UTC gets
        // +00:00 rather than Z. For example, −(3·3600+1800) = −12600 s prints as −03:30, and an
        // invalid QDateTime prints as empty text.
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("east") << QDateTime(QDate(2026, 12, 13), QTime(12, 15, 3, 120),
                                           QTimeZone(3600))
                              << "2026-12-13T12:15:03.120+01:00";
        QTest::newRow("utc") << QDateTime(QDate(2026, 12, 13), QTime(0, 0), QTimeZone::utc())
                             << "2026-12-13T00:00:00.000+00:00";
        QTest::newRow("west, half hours")
            << QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59, 999), QTimeZone(-(3 * 3600 + 1800)))
            << "2026-01-02T23:59:59.999-03:30";
        QTest::newRow("none") << QDateTime() << "";
    }
    void recordTime()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(RecordTime(time), text);
    }

    // The column names are the record's version: a file begun by another version (the one
    // before the run and station columns included) is refused, unchanged, with the way on.
    void recordOfAnotherVersionIsRefused_data()
    {
        // Any header that differs from RecordColumns counts as another version: other names, an
        // extra or missing column, or names with no final line break.
        QTest::addColumn<QByteArray>("standing");
        QTest::newRow("previous version")
            << QByteArray("time_utc,port,adapter_serial,firmware,operation,result,checksum,"
                          "message,row,file,values\n2024-05-01T12:00:00Z,COM1,,,program,ok,,,,,\n");
        QTest::newRow("a column more") << RecordColumns().join(',').toUtf8() + ",extra\n";
        QTest::newRow("a column fewer")
            << RecordColumns().mid(0, RecordColumns().size() - 1).join(',').toUtf8() + '\n';
        QTest::newRow("names only, no line break") << QByteArray("time_utc,port");
    }
    void recordOfAnotherVersionIsRefused()
    {
        QFETCH(QByteArray, standing);
        QTemporaryDir dir;
        const QString path = dir.filePath("old.csv");
        WriteFileBytes(path, standing);
        // The constructor's text is the advice that the refusal ends with.
        RecordFile record(QStringLiteral("start a new record file with --record NEWFILE"));
        // open still succeeds on such a file; the header is checked by begin.
        QVERIFY(record.open(path));
        const Result<> begun = record.begin();
        QVERIFY(!begun);
        QVERIFY2(begun.error().reason().startsWith(path + ": the record has the columns of "
                                                          "another version"),
                 qPrintable(begun.error().reason()));
        QVERIFY2(begun.error().reason().endsWith("start a new record file with --record NEWFILE"),
                 qPrintable(begun.error().reason()));
        // Once begin has refused, append refuses too, and the file stays byte for byte as it was.
        QVERIFY(!record.append(RecordEntry()));
        QCOMPARE(ReadFileBytes(path), standing);
    }

    // Two batches starting on one new record at once: the column names come once, each
    // batch's lines whole.
    void recordOfTwoBatches()
    {
        // Twenty rounds, because the interleaving of the two threads varies from run to run; each
        // round's new directory makes the file start absent.
        for (int round = 0; round < 20; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath("log.csv");
            RecordEntry entry;
            entry.port = "COM1";
            entry.values = {QStringLiteral("Password=%1").arg(QString(2000, 'x'))};
            RecordFile first, second;
            // Both objects open before either appends, so the header must come from whichever
            // appends first, and only once.
            QVERIFY(first.open(path) && second.open(path));
            // Written only by the other thread and read only after join, so no lock is needed.
            int refused = 0; // by the other thread, which cannot use QVERIFY
            std::thread other([&] {
                for (int i = 0; i < 5; ++i)
                    refused += second.append(entry) ? 0 : 1;
            });
            for (int i = 0; i < 5; ++i)
                QVERIFY(first.append(entry));
            other.join();
            QCOMPARE(refused, 0);
            const QByteArray text = ReadFileBytes(path);
            QCOMPARE(text.count(RecordColumns().join(',').toUtf8()), 1);
            // 11 line breaks: one after the header and one after each of the 5 + 5 entries.
            QCOMPARE(text.count('\n'), 11);
            QVERIFY(text.startsWith(RecordColumns().join(',').toUtf8() + '\n'));
        }
    }

    void recordRefusesAFolder()
    {
        QTemporaryDir dir;
        RecordFile record;
        // A directory path is refused at open, and the message starts with that path.
        const Result<> opened = record.open(dir.path());
        QVERIFY(!opened);
        const QString &error = opened.error().reason();
        QVERIFY2(error.startsWith(dir.path() + ": the record cannot be written"),
                 qPrintable(error));
    }

    // The controller's own flags change without anyone programming the unit; the checksum of
    // the image read back later must still match the one programmed.
    void checksum()
    {
        // Setting bits 0x07 of the state flags byte leaves the checksum unchanged, while bit 0x08
        // of the same byte changes it. The checksum text is 8 characters long.
        const ImageBuffer programmed = StandardImage();
        ImageBuffer readBack = programmed;
        readBack[layout::kStateFlagsByte] |= 0x07;
        QCOMPARE(ImageChecksum(readBack), ImageChecksum(programmed));
        QCOMPARE(ImageChecksum(programmed).size(), 8);
        ImageBuffer changed = programmed;
        changed[layout::kStateFlagsByte] |= 0x08;
        QVERIFY(ImageChecksum(changed) != ImageChecksum(programmed));
        changed = programmed;
        // Flipping every bit of the check slot still gives the same checksum.
        changed[kCheckSlot] ^= 0xFF; // not part of the image
        QCOMPARE(ImageChecksum(changed), ImageChecksum(programmed));
    }

    void summary_data()
    {
        using R = UnitReport::Result;
        // Each UnitReport is a name, a result, a reason and two flags, and the summary's counts
        // and lists are built from these.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("interrupted");
        QTest::addColumn<QList<UnitReport>>("units");
        QTest::addColumn<QString>("summary");
        QTest::newRow("every unit programmed")
            << int(TransferKind::Program) << false
            << QList<UnitReport>{{"A", R::Ok, {}, false, false}, {"B", R::Ok, {}, false, false}}
            << "2 of 2 programmed";
        QTest::newRow("one without answer")
            << int(TransferKind::Program) << false
            << QList<UnitReport>{{"A", R::Ok, {}, false, false},
                                 {"/dev/ttyUSB3", R::Failed, "no answer", false, false}}
            << "1 of 2 programmed; failed: /dev/ttyUSB3: no answer";
        // The fourth field puts a unit under "left half-written" and the fifth under "written but
        // not read back". With interrupted set, the text starts "Interrupted: " and no unit counts
        // as programmed. D is listed both as failed and as half-written, and the repeated name A
        // stays two entries.
        QTest::newRow("stopped by the user")
            << int(TransferKind::Program) << true
            << QList<UnitReport>{{"A (row 2)", R::Interrupted, "interrupted", true, false},
                                 {"B (row 3)", R::Interrupted, "interrupted", false, true},
                                 {"C (row 4)", R::Interrupted, "interrupted", false, false},
                                 {"D (row 5)", R::Failed, "connection lost", true, false},
                                 {"A (row 6)", R::NotRun, "not run", false, false}}
            << "Interrupted: 0 of 5 programmed; failed: D (row 5): connection lost; left "
               "half-written: A (row 2), D (row 5); written but not read back: B (row 3); "
               "interrupted: C (row 4); not run: A (row 6)";
        // Compare counts units as "conform" where program counts them as "programmed".
        QTest::newRow("compare") << int(TransferKind::Compare) << false
                                 << QList<UnitReport>{{"A", R::Ok, {}, false, false},
                                                      {"B", R::Failed, "differs", false, false}}
                                 << "1 of 2 conform; failed: B: differs";
    }
    void summary()
    {
        QFETCH(int, kind);
        QFETCH(bool, interrupted);
        QFETCH(QList<UnitReport>, units);
        QFETCH(QString, summary);
        QCOMPARE(BatchSummary(TransferKind(kind), units, interrupted), summary);
    }
};

// Creates a QCoreApplication with no GUI and runs each private slot as a test.
QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
