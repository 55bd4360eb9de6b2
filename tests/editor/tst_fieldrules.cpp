// The field rules and the navigation table, without a window.

#include "fieldrules.h"
#include "members.h"
#include "navigation.h"

#include <QtTest>

using namespace gsm;

// Runs without a window. Each slot ending in _data fills a table of named rows, and QtTest then
// runs the slot of the same name once per row. In that slot, QFETCH reads the columns by the names
// and types given in addColumn.
class TestFieldRules : public QObject
{
    Q_OBJECT
private slots:
    void countRule_data();
    void countRule();
    void editToSpin_data();
    void editToSpin();
    void stepPosition_data();
    void stepPosition();
    void exclusivePairsNameRelayBoxes();
    void navigation_data();
    void navigation();
    void navigationOutsideTable();
    void pageToNode_data();
    void pageToNode();
};

void TestFieldRules::countRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result"); // empty: the text stays as typed
    // The rows show the rule: one digit above 3 comes back as "3". A 3 or less, a letter, an empty
    // text and a lone minus give no value. A leading blank is passed over, so " 9" also yields
    // "3".
    QTest::newRow("7 becomes 3") << "7"
                                 << "3";
    QTest::newRow("4 becomes 3") << "4"
                                 << "3";
    QTest::newRow("3 stays") << "3"
                             << "";
    QTest::newRow("2 stays") << "2"
                             << "";
    QTest::newRow("letter stays") << "a"
                                  << "";
    QTest::newRow("empty stays") << ""
                                 << "";
    QTest::newRow("minus stays") << "-"
                                 << "";
    QTest::newRow("blank then 9") << " 9"
                                  << "3";
}

void TestFieldRules::countRule()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    // CountRule works on std::string and gives an optional-like value. An empty expected string
    // stands for no value, so has_value is compared first and the text is read only when a value
    // is present.
    const auto r = CountRule(text.toStdString());
    QCOMPARE(r.has_value(), !result.isEmpty());
    if (r)
        QCOMPARE(QString::fromStdString(*r), result);
}

void TestFieldRules::editToSpin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<int>("result");
    // Out-of-range text is clamped to the bounds: 75 in 0..60 gives 60. The next row reports a
    // change even though the position is already 60.
    QTest::newRow("75 into 0..60") << "75" << 0 << 0 << 60 << true << 60;
    QTest::newRow("75 at the bound already") << "75" << 60 << 0 << 60 << true << 60;
    QTest::newRow("300 into 0..255") << "300" << 7 << 0 << 255 << true << 255;
    QTest::newRow("-5 into 0..255") << "-5" << 7 << 0 << 255 << true << 0;
    // Texts too long for an int still clamp to the maximum, here 255.
    QTest::newRow("ten digits") << "9999999999" << 0 << 0 << 255 << true << 255;
    QTest::newRow("twenty digits") << "99999999999999999999" << 0 << 0 << 255 << true << 255;
    // An empty text falls back to the minimum: at 5 with minimum 1 the position becomes 1. A
    // change is reported only when the position is not already at the minimum, as the row at 0
    // shows.
    QTest::newRow("cleared recovery") << "" << 5 << 1 << 60 << true << 1;
    QTest::newRow("cleared delay at 12") << "" << 12 << 0 << 60 << true << 0;
    QTest::newRow("cleared delay at 0") << "" << 0 << 0 << 60 << false << 0;
    // Only the leading digits count: "5x" reads as 5, equal to the position, so nothing changes,
    // while "7x" moves the position to 7. "012" reads as decimal 12.
    QTest::newRow("number then letter at it") << "5x" << 5 << 0 << 60 << false << 5;
    QTest::newRow("number then letter elsewhere") << "7x" << 5 << 0 << 60 << true << 7;
    QTest::newRow("same number") << "12" << 12 << 0 << 60 << false << 12;
    QTest::newRow("leading zero reads as it") << "012" << 12 << 0 << 60 << false << 12;
    QTest::newRow("in range") << "42" << 12 << 1 << 250 << true << 42;
}

void TestFieldRules::editToSpin()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, changes);
    QFETCH(int, result);
    const SpinUpdate u = EditToSpin(text.toStdString(), position, minimum, maximum);
    QCOMPARE(u.changes, changes);
    if (changes)
        QCOMPARE(u.position, result);
}

void TestFieldRules::stepPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("result");
    // The position moves by steps times step and is clamped. For example, 50 + 1*50 = 100, and 800
    // + 50 = 850 clamps to 800. Likewise 50 - 50 = 0 clamps up to 50, 1 - 1 = 0 clamps to 1, and
    // 254 + 1 = 255 stays inside 0..255.
    QTest::newRow("averaging up") << 50 << 1 << 50 << 50 << 800 << 100;
    QTest::newRow("averaging at top") << 800 << 1 << 50 << 50 << 800 << 800;
    QTest::newRow("averaging at bottom") << 50 << -1 << 50 << 50 << 800 << 50;
    QTest::newRow("pulse down at 1") << 1 << -1 << 1 << 1 << 250 << 1;
    QTest::newRow("connection up") << 254 << 1 << 1 << 0 << 255 << 255;
}

void TestFieldRules::stepPosition()
{
    QFETCH(int, position);
    QFETCH(int, steps);
    QFETCH(int, step);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, result);
    QCOMPARE(StepPosition(position, steps, step, minimum, maximum), result);
}

void TestFieldRules::exclusivePairsNameRelayBoxes()
{
    const auto pairs = ExclusivePairs();
    QCOMPARE(int(pairs.size()), 4);
    // Each pair names two member boxes, and both must exist in the member table. The first must be
    // a checked box. The second name must be the first with every "On" turned into "Off".
    for (const auto &[on, off] : pairs) {
        const EditorMember *a = findMember(on);
        const EditorMember *b = findMember(off);
        QVERIFY2(a && b, on.c_str());
        QCOMPARE(a->kind, MemberKind::Checked);
        QCOMPARE(a->section, b->section); // both boxes of a pair belong to one relay
        QCOMPARE(QString::fromStdString(on).replace("On", "Off"), QString::fromStdString(off));
    }
}

void TestFieldRules::navigation_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("level");
    // One expected row per node, in node order. Each row holds the area name, the page inside that
    // area (-1 for the panels, which have none) and the tree level that SectionInfoOf reports.
    const struct
    {
        const char *area;
        int page;
        int level;
    } rows[kNodeCount] = {
        {"Panel1", -1, 0},          {"Panel1", -1, 1},          {"Panel2", -1, 1},
        {"Panel4", -1, 1},          {"Panel3", -1, 1},          {"PageControlInput", 0, 1},
        {"PageControlInput", 0, 2}, {"PageControlInput", 1, 2}, {"PageControlInput", 2, 2},
        {"PageControlInput", 3, 2}, {"PageControlRele", 0, 1},  {"PageControlRele", 0, 2},
        {"PageControlRele", 1, 2},
    };
    for (int i = 0; i < kNodeCount; ++i)
        QTest::addRow("%d %s", i, SectionInfoOf(i).name)
            << i << rows[i].area << rows[i].page << rows[i].level;
}

void TestFieldRules::navigation()
{
    QFETCH(int, node);
    QFETCH(QString, area);
    QFETCH(int, page);
    QFETCH(int, level);
    NodeTarget t;
    // NodeTargetOf returns true for a node in the table and writes its area and page into t.
    QVERIFY(NodeTargetOf(node, t));
    QCOMPARE(QString::fromLatin1(AreaName(t.area)), area);
    QCOMPARE(t.page, page);
    QCOMPARE(SectionInfoOf(node).level, level);
}

void TestFieldRules::navigationOutsideTable()
{
    // The target is preset so that the two refused numbers, one below the table and one past it,
    // can be shown to leave it unchanged.
    NodeTarget t{Area::Panel3, 2};
    QVERIFY(!NodeTargetOf(-1, t));
    QVERIFY(!NodeTargetOf(kNodeCount, t));
    QCOMPARE(t.area, Area::Panel3); // left alone
}

void TestFieldRules::pageToNode_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("node");
    // Input pages 0..3 map back to nodes 6..9, and relay pages 0 and 1 to nodes 11 and 12, the
    // inverse of the navigation rows. A page past those, or a panel area, gives -1.
    for (int p = 0; p < 4; ++p)
        QTest::addRow("input page %d", p) << int(Area::PageControlInput) << p << 6 + p;
    QTest::newRow("relay page 0") << int(Area::PageControlRele) << 0 << 11;
    QTest::newRow("relay page 1") << int(Area::PageControlRele) << 1 << 12;
    QTest::newRow("relay page 2") << int(Area::PageControlRele) << 2 << -1;
    QTest::newRow("panel") << int(Area::Panel2) << 0 << -1;
}

void TestFieldRules::pageToNode()
{
    QFETCH(int, area);
    QFETCH(int, page);
    QFETCH(int, node);
    QCOMPARE(NodeOfPage(static_cast<Area>(area), page), node);
}

// Builds a main that runs the tests without a GUI application. The moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
