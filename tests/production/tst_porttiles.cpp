// What a port's tile says and its colours, from the station's report alone.

#include "porttiles.h"

#include <QtTest>

using namespace gsm;
using station::PortReport;
using station::PortState;

// Lets TileRole be used as a QTest column type and read back with QFETCH.
Q_DECLARE_METATYPE(gsm::TileRole)

class PortTilesTest : public QObject
{
    Q_OBJECT

private slots:
    void stateText_data();
    void stateText();
    void rowAndCounts();
    void coloursReadInBothPalettes();
};

// Each row gives a report's fields, the text the tile must show and its colour role. The failed
// rows show how the step and the block count choose the tail of the text. Writing with 7 blocks
// gives "after block 7" and Writing with 0 gives "at the first block". Identifying gives "at
// identification", Reading gives "while reading back", and a differing image adds nothing. The
// report's text is put after "Failed: ". For Done and Device missing the report's text does not
// appear.
void PortTilesTest::stateText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<TileRole>("role");

    // Used in rows whose state does not depend on a transfer step.
    const int none = int(TransferStep::NothingSent);
    QTest::newRow("waiting") << int(PortState::Waiting) << 0 << none << 0 << QString()
                             << "Waiting for a unit" << TileRole::Idle;
    QTest::newRow("programming") << int(PortState::Programming) << 63 << none << 0 << QString()
                                 << "Programming 63 %" << TileRole::Busy;
    QTest::newRow("done") << int(PortState::Done) << 100 << int(TransferStep::Verified) << 18
                          << "Programming completed successfully"
                          << "Done: remove the unit" << TileRole::Good;
    QTest::newRow("failed while writing")
        << int(PortState::Failed) << 40 << int(TransferStep::Writing) << 7 << "no answer"
        << "Failed: no answer after block 7: remove the unit" << TileRole::Bad;
    QTest::newRow("failed at the first block")
        << int(PortState::Failed) << 0 << int(TransferStep::Writing) << 0
        << "Data transmitting error"
        << "Failed: Data transmitting error at the first block: remove the unit" << TileRole::Bad;
    QTest::newRow("failed at identification")
        << int(PortState::Failed) << 0 << int(TransferStep::Identifying) << 0
        << "Version V 01.05 are not supported"
        << "Failed: Version V 01.05 are not supported at identification: remove the unit"
        << TileRole::Bad;
    QTest::newRow("failed reading back")
        << int(PortState::Failed) << 80 << int(TransferStep::Reading) << 18
        << "Data transmitting error"
        << "Failed: Data transmitting error while reading back: remove the unit" << TileRole::Bad;
    QTest::newRow("failed, image differs")
        << int(PortState::Failed) << 100 << int(TransferStep::ImageReceived) << 18
        << "Programming error"
        << "Failed: Programming error: remove the unit" << TileRole::Bad;
    QTest::newRow("device missing")
        << int(PortState::DeviceMissing) << 0 << none << 0 << "No such file or directory"
        << "Device missing: plug the adapter in" << TileRole::Missing;
    QTest::newRow("no rows") << int(PortState::NoRowsLeft) << 0 << none << 0 << QString()
                             << "No rows left in the units table" << TileRole::Idle;
    QTest::newRow("stopped") << int(PortState::Stopped) << 0 << none << 0 << QString() << "Stopped"
                             << TileRole::Idle;
}

// Fills in only the fields the rows vary, so every other field keeps PortReport's default.
// DescribeTile sees nothing but this report.
void PortTilesTest::stateText()
{
    QFETCH(int, state);
    QFETCH(int, percent);
    QFETCH(int, step);
    QFETCH(int, blocks);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(TileRole, role);
    PortReport report;
    report.state = PortState(state);
    report.percent = percent;
    report.failedAt = TransferStep(step);
    report.blocksWritten = blocks;
    report.text = text;
    const TileView view = DescribeTile(report);
    QCOMPARE(view.state, expected);
    QCOMPARE(view.role, role);
}

void PortTilesTest::rowAndCounts()
{
    // Row 0 gives no text at all, not "Row 0".
    QCOMPARE(TileRowText(0), QString());
    QCOMPARE(TileRowText(4), QStringLiteral("Row 4"));
    // The two counts are separated by three spaces.
    QCOMPARE(TileCountText(3, 1), QStringLiteral("Programmed: 3   Failed: 1"));
}

// In each palette, every role's text must have a contrast of at least 4.5 against its background.
// A background's lightness must be below 128 exactly when the palette is dark. All five
// backgrounds must differ, which is checked by the set's size matching the number of roles.
void PortTilesTest::coloursReadInBothPalettes()
{
    const QList<TileRole> roles{TileRole::Idle, TileRole::Busy, TileRole::Good, TileRole::Bad,
                                TileRole::Missing};
    for (const bool dark : {false, true}) {
        QSet<QRgb> backgrounds;
        for (const TileRole role : roles) {
            const TileColours c = ColoursOf(role, dark);
            QVERIFY2(ContrastRatio(c.background, c.text) >= 4.5,
                     qPrintable(QStringLiteral("role %1, dark %2").arg(int(role)).arg(dark)));
            // A dark palette's tiles stay dark, so they do not glare beside its other windows.
            QCOMPARE(c.background.lightness() < 128, dark);
            backgrounds.insert(c.background.rgb());
        }
        QCOMPARE(backgrounds.size(), roles.size());
    }
    // Black on white gives exactly 21, the top of the contrast scale.
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
}

// Runs without a GUI application, since these tests only compute text and colours.
QTEST_GUILESS_MAIN(PortTilesTest)
#include "tst_porttiles.moc"
