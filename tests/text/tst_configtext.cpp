// The configuration as text: the rows of differences that the command line prints and the
// window's table shows, their tab-separated and CSV forms, and the sections of the sheet.

#include "configtext.h"
#include "layout.h"
#include "sections.h"
#include "testsupport.h"
#include "translate.h"

#include <QtTest>

using namespace gsm;

Q_DECLARE_METATYPE(gsm::ImageBuffer)

namespace {

// Takes the image by value, so each call returns a changed copy and the caller's buffer stays as
// it was; StoreName writes the name at the given byte offset.
ImageBuffer withName(ImageBuffer image, int offset, const char *name)
{
    StoreName(image.data() + offset, name);
    return image;
}

// Flattens each row to "section|caption|first|second", so that a whole result compares against one
// string list in the data table.
QStringList joined(const QList<DifferenceRow> &rows)
{
    QStringList out;
    for (const DifferenceRow &r : rows)
        out << QStringList{r.section, r.caption, r.first, r.second}.join(QLatin1Char('|'));
    return out;
}

} // namespace

class TestConfigText : public QObject
{
    Q_OBJECT

private slots:
    void differenceRows_data()
    {
        QTest::addColumn<ImageBuffer>("edited");
        QTest::addColumn<QStringList>("rows"); // section|parameter|standard|edited
        QTest::addColumn<QList<int>>("bytes"); // that differ, where no parameter does

        // Every row is measured against this standard image, so the "equal" row must give no rows
        // and no differing bytes.
        const ImageBuffer standard = test::StandardImage();
        QTest::newRow("equal") << standard << QStringList() << QList<int>();

        ImageBuffer flags = standard;
        // These are bits the controller keeps for itself: no parameter row may come from them, yet
        // DifferingBytes must still report byte 169.
        flags[layout::kStateFlagsByte] |= layout::kStateFlags.mask();
        QTest::newRow("controller's own flags of byte 169")
            << flags << QStringList() << QList<int>{layout::kStateFlagsByte};
        ImageBuffer bit3 = standard;
        bit3[layout::kStateFlagsByte] |= 0x08;
        QTest::newRow("bit 3 of byte 169, which no control shows")
            << bit3 << QStringList() << QList<int>{layout::kStateFlagsByte};

        // The standard image holds QUINTELA as password, so only this one row is expected.
        QTest::newRow("password") << withName(standard, layout::kPassword, "SECRET1")
                                  << QStringList{"Main system parameters|Password|QUINTELA|SECRET1"}
                                  << QList<int>();

        // Written as the command line writes them: control characters escaped, Latin-1 kept.
        QTest::newRow("8-bit and control characters")
            << withName(standard, layout::sensorName(3), "\xC4\x01Z")
            << QStringList{"Input 3|Input name|SENSOR3|\xC3\x84\\x01Z"} << QList<int>();

        // The two changes are made in different ways: the relay name is stored straight into the
        // bytes, and the input enable goes through the editor state and back. inputs[0] is the
        // section "Input 1". The rows must come out Input 1 before Relay 2, the tree's order, not
        // the order of the edits.
        ImageBuffer two = withName(standard, layout::releName(2), "PUMP");
        EditorState s = ImageToEditor(two);
        s.inputs[0].enabled = true;
        EditorToImage(s, two);
        const QStringList treeOrder{"Input 1|Enable|unchecked|checked",
                                    "Relay 2|Relay name|RELE2|PUMP"};
        QTest::newRow("in the tree's order") << two << treeOrder << QList<int>();

        ImageBuffer spare = standard;
        // Bytes 180 to 255 are 76 bytes, shown as one hex string of 152 digits, all F in the
        // standard image. Clearing byte 255 turns the last two digits into 00, giving 150 F then
        // "00".
        spare[255] = 0x00;
        QTest::newRow("spare bytes")
            << spare
            << QStringList{"Spare bytes|Bytes 180 to 255|" + QString(152, 'F') + "|" +
                           QString(150, 'F') + "00"}
            << QList<int>();
    }
    // Checks the rows and their captions against the parameter table. Where no row is expected,
    // the exact list of differing bytes is checked; otherwise that list only has to be non-empty.
    void differenceRows()
    {
        QFETCH(ImageBuffer, edited);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, bytes);
        const QList<DifferenceRow> got = DifferenceRows(test::StandardImage(), edited);
        QCOMPARE(joined(got), rows);
        for (const DifferenceRow &r : got)
            QCOMPARE(r.caption, QString::fromLatin1(r.parameter->caption.c_str()));
        // DifferingBytes works on raw bytes, so it catches changes, such as the state flags, that
        // DifferenceRows leaves out.
        const QList<int> differing = DifferingBytes(test::StandardImage(), edited);
        if (rows.isEmpty())
            QCOMPARE(differing, bytes);
        else
            QVERIFY(!differing.isEmpty());
        // The other way round, the same rows with the values swapped.
        const QList<DifferenceRow> back = DifferenceRows(edited, test::StandardImage());
        // Swapping the images must give the same number of rows in the same order.
        QCOMPARE(back.size(), got.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY(back[i].first == got[i].second && back[i].second == got[i].first);
    }

    // The name A,"B is chosen because it holds both a comma and a quote. In tab-separated form
    // both are kept as they are and each line ends with LF alone.
    void differenceTable_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        const QString tab =
            QStringLiteral("Section\tParameter\tIn the editor\tIn the file\n"
                           "Input 2\tInput name\tSENSOR2\tA,\"B\n"
                           "Input 2\tName of active condition of input\tON\tBUSY\n");
        QTest::newRow("tab-separated") << int(TableFormat::TabSeparated) << tab;
        // Quoted only where a field needs it; quotes doubled; CR LF after every line.
        const QString csv = QStringLiteral("Section,Parameter,In the editor,In the file\r\n"
                                           "Input 2,Input name,SENSOR2,\"A,\"\"B\"\r\n"
                                           "Input 2,Name of active condition of input,ON,BUSY\r\n");
        QTest::newRow("csv") << int(TableFormat::Csv) << csv;
    }
    void differenceTable()
    {
        QFETCH(int, format);
        QFETCH(QString, text);
        // Both edits fall in Input 2, so the two rows share a section and keep the parameter
        // table's order.
        ImageBuffer edited = withName(test::StandardImage(), layout::sensorName(2), "A,\"B");
        edited = withName(edited, layout::assName(2), "BUSY");
        // The column titles come from the caller, not from DifferenceTable.
        const QStringList header{"Section", "Parameter", "In the editor", "In the file"};
        QCOMPARE(DifferenceTable(header, DifferenceRows(test::StandardImage(), edited),
                                 static_cast<TableFormat>(format)),
                 text);
    }

    // The count sentence switches between singular and plural wording.
    void differenceCount()
    {
        QCOMPARE(DifferenceCount(1), QStringLiteral("1 parameter differs."));
        QCOMPARE(DifferenceCount(3), QStringLiteral("3 parameters differ."));
    }

    void sheetSections_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("password shown") << false;
        QTest::newRow("password hidden") << true;
    }
    // Builds the sheet with the password shown and hidden, and checks every section against the
    // tree and the parameter table.
    void sheetSections()
    {
        QFETCH(bool, hidden);
        const ImageBuffer image = withName(test::StandardImage(), layout::kPassword, "AB");
        const QList<SheetSection> sections =
            SheetSections(image, hidden ? PasswordOnSheet::Hidden : PasswordOnSheet::Shown);

        // Every section of the tree in its order; every parameter but the spare bytes once,
        // in the order of the parameter table, under its own section.
        QCOMPARE(sections.size(), kSectionCount);
        // The parameters are gathered section by section. Comparing them with the table order
        // shows that the sections follow the table and that no parameter appears twice.
        std::vector<const Parameter *> listed;
        for (int i = 0; i < kSectionCount; ++i) {
            QCOMPARE(sections[i].index, i);
            QCOMPARE(sections[i].name, QString::fromLatin1(SectionInfoOf(i).name));
            QCOMPARE(sections[i].level, SectionInfoOf(i).level);
            for (const SheetRow &row : sections[i].rows) {
                QCOMPARE(QString::fromStdString(row.parameter->section), sections[i].name);
                listed.push_back(row.parameter);
            }
        }
        std::vector<const Parameter *> expected;
        // Spare bytes never appear on the sheet, so they are left out of the expected list.
        for (const Parameter &p : parameters())
            if (p.type != ParameterType::Spare)
                expected.push_back(&p);
        QVERIFY(listed == expected);
        // These sections have no parameters of their own and appear with no rows.
        for (const Section empty : {Section::Controller, Section::Sensors, Section::Relays})
            QVERIFY(sections[int(empty)].rows.isEmpty());

        const SheetRow &password = sections[int(Section::MainSystem)].rows.first();
        QCOMPARE(password.caption, QStringLiteral("Password"));
        // The hidden password shows as eight asterisks whatever its length; here "AB" has only two
        // characters.
        QCOMPARE(password.value, hidden ? QStringLiteral("********") : QStringLiteral("AB"));
        // Row 0 of Input 1 is its Enable row, so the name is at index 1.
        const SheetRow &name = sections[int(Section::Input1)].rows.at(1);
        QCOMPARE(name.caption + ": " + name.value, QStringLiteral("Input name: SENSOR1"));
    }
};

// The test shows no window, so it starts without a GUI.
QTEST_GUILESS_MAIN(TestConfigText)
#include "tst_configtext.moc"
