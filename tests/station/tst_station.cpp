// The production station against simulated controllers whose units come and go: each unit is
// programmed once with the next row, a failed one waits for its removal, rows may belong to a
// port, Stop ends a unit half-way, and an adapter that is not there yet is waited for.

#include "layout.h"
#include "simulatedcontroller.h"
#include "station.h"

#include <QtTest>

#include <QTemporaryDir>

#include <memory>

using namespace gsm;
using namespace gsm::station;

namespace {

// Every QTRY wait gives up after this many milliseconds.
constexpr int kWaitMs = 20000; // generous: the machine is shared
// The interval at which the station looks at its ports; tests wait several multiples of it to show
// that nothing further happens.
constexpr std::chrono::milliseconds kPoll{100};

// What the controller holds after the unit was programmed with `row`: byte 10 tells them apart.
ImageBuffer imageOfRow(int row)
{
    // Zeroes the state flags field and puts the row number in byte 10, so after programming
    // image()[10] shows which row a unit received; row 3 gives 3 there.
    ImageBuffer image;
    layout::writeField(image.data(), layout::kStateFlags, 0);
    image[10] = std::uint8_t(row);
    return image;
}

sim::Options unitOptions()
{
    // Units start absent and come up blank, so each test decides when a unit is plugged in by
    // calling setPresent.
    sim::Options o;
    o.startAbsent = true;
    o.blankUnits = true;
    return o;
}

// A station and everything it reported, in order.
struct Rig
{
    // With no rows, the station gets one image, imageOfRow(1), for every unit; otherwise it gets
    // the table of rows.
    Rig(const QStringList &ports, const QList<StationRow> &rows)
        : station(rows.isEmpty() ? std::make_unique<Station>(ports, imageOfRow(1))
                                 : std::make_unique<Station>(ports, rows))
    {
        // The station looks at its ports every kPoll; the second value is passed as given.
        station->setTiming({kPoll, 3});
        // Each lambda captures this, so the Rig must not be moved while the station can still
        // emit; the station is owned here and destroyed with it.
        QObject::connect(station.get(), &Station::portChanged,
                         [this](const PortReport &r) { reports << r; });
        QObject::connect(station.get(), &Station::unitFinished,
                         [this](const FinishedUnit &u) { units << u; });
        QObject::connect(station.get(), &Station::finished, [this] { ended = true; });
    }
    // `from` skips earlier reports, so a test can note reports.size() and then look only at what
    // came after.
    bool sawState(int port, PortState state, int from = 0) const
    {
        for (int i = from; i < reports.size(); ++i)
            if (reports.at(i).port == port && reports.at(i).state == state)
                return true;
        return false;
    }
    // Searches from the newest report; a port that has reported nothing gives a default
    // PortReport.
    PortReport last(int port) const
    {
        for (int i = int(reports.size()) - 1; i >= 0; --i)
            if (reports.at(i).port == port)
                return reports.at(i);
        return {};
    }
    PortState state(int port) const { return last(port).state; }

    std::unique_ptr<Station> station;
    QList<PortReport> reports;
    QList<FinishedUnit> units;
    bool ended = false;
};

// Block writes the controller received so far.
int blockWrites(const SimulatedController &c)
{
    // Counts the controller's "11" requests, the block writes, so a test can show that no unit was
    // written again.
    return c.requests("11");
}

} // namespace

class StationTest : public QObject
{
    Q_OBJECT

private slots:
    void eachUnitOnceWithTheNextRow();
    void failedUnitWaitsForRemoval();
    void refusedFirmwareIsNeverWritten();
    void rowsOfAPortStayOnIt();
    void withoutTableEveryUnitGetsTheImage();
    void stopEndsTheUnitUnderWay();
    void missingAdapterIsWaitedFor();
};

void StationTest::eachUnitOnceWithTheNextRow()
{
    SimulatedController a(unitOptions()), b(unitOptions());
    QVERIFY(a.running && b.running);
    // Rows 2, 3 and 4 name no port, so whichever port has a unit takes the next one in order.
    Rig rig({a.path(), b.path()}, {{2, {}, imageOfRow(2), {"Phone1=2"}},
                                   {3, {}, imageOfRow(3), {"Phone1=3"}},
                                   {4, {}, imageOfRow(4), {"Phone1=4"}}});
    QVERIFY(rig.station->start());

    a.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 1, kWaitMs);
    const FinishedUnit first = rig.units.first();
    QCOMPARE(first.port, 0);
    QCOMPARE(first.row, 2);
    QCOMPARE(first.values, QStringList{"Phone1=2"});
    QVERIFY(first.outcome.success);
    QCOMPARE(first.outcome.step, TransferStep::Verified);
    // The start time is valid, in UTC, and no later than the end time.
    QVERIFY(first.started.isValid() && first.started.timeSpec() == Qt::UTC);
    QVERIFY(first.started <= first.ended);
    QCOMPARE(a.simulator.image()[10], std::uint8_t(2));
    QTRY_COMPARE_WITH_TIMEOUT(rig.state(0), PortState::Done, kWaitMs);

    // Still connected: many looks later it has not been written again.
    const int writes = blockWrites(a);
    // Eight look intervals with the programmed unit still connected: no new block writes and no
    // second unit.
    QTest::qWait(int(8 * kPoll.count()));
    QCOMPARE(blockWrites(a), writes);
    QCOMPARE(rig.units.size(), 1);

    b.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 2, kWaitMs);
    QCOMPARE(rig.units.at(1).port, 1);
    QCOMPARE(rig.units.at(1).row, 3);
    QCOMPARE(b.simulator.image()[10], std::uint8_t(3));

    // The next unit on the first port, a new one with the blank image, takes the last row.
    const int before = int(rig.reports.size());
    // The report count is noted first, so only a Waiting state that follows the removal counts.
    a.simulator.setPresent(false);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sawState(0, PortState::Waiting, before), kWaitMs);
    QCOMPARE(a.simulator.image()[10], std::uint8_t(2)); // a removed unit keeps its image
    a.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 3, kWaitMs);
    QCOMPARE(rig.units.at(2).row, 4);
    QCOMPARE(a.simulator.image()[10], std::uint8_t(4));
    QTRY_COMPARE_WITH_TIMEOUT(rig.state(0), PortState::Done, kWaitMs);

    // The rows are used up: the next unit is not touched.
    const int writesBefore = blockWrites(a);
    a.simulator.setPresent(false);
    QTRY_VERIFY_WITH_TIMEOUT(rig.state(0) == PortState::Waiting, kWaitMs);
    a.simulator.setPresent(true);
    // With every row used, the new unit is reported as NoRowsLeft and no block is written to it.
    QTRY_VERIFY_WITH_TIMEOUT(rig.sawState(0, PortState::NoRowsLeft), kWaitMs);
    QCOMPARE(blockWrites(a), writesBefore);
    QCOMPARE(rig.units.size(), 3);
    // `done` counts per port: port 0 programmed two units and port 1 one.
    QCOMPARE(rig.last(0).done, 2);
    QCOMPARE(rig.last(1).done, 1);

    rig.station->stop();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended, kWaitMs);
    QVERIFY(!rig.station->isRunning());
}

void StationTest::failedUnitWaitsForRemoval()
{
    sim::Options o = unitOptions();
    // blockStatusAt makes the simulated controller fail while writing, as the Writing step below
    // confirms.
    o.blockStatusAt = 5;
    SimulatedController a(o);
    Rig rig({a.path()}, {});
    QVERIFY(rig.station->start());
    a.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 1, kWaitMs);
    QVERIFY(!rig.units.first().outcome.success);
    // Not interrupted: the failure came from the controller, not from Stop.
    QVERIFY(!rig.units.first().interrupted);
    QCOMPARE(rig.units.first().outcome.step, TransferStep::Writing);
    QTRY_COMPARE_WITH_TIMEOUT(rig.state(0), PortState::Failed, kWaitMs);
    QCOMPARE(rig.last(0).failedAt, TransferStep::Writing);
    QCOMPARE(rig.last(0).failed, 1);

    // A failed unit left connected is not tried again: no block writes, and the port stays Failed.
    const int writes = blockWrites(a);
    QTest::qWait(int(8 * kPoll.count()));
    QCOMPARE(blockWrites(a), writes);
    QCOMPARE(rig.state(0), PortState::Failed);

    a.simulator.setPresent(false);
    QTRY_COMPARE_WITH_TIMEOUT(rig.state(0), PortState::Waiting, kWaitMs);
    a.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 2, kWaitMs);
    // The next unit fails the same way, and the port's failed count reaches 2.
    QTRY_COMPARE_WITH_TIMEOUT(rig.last(0).failed, 2, kWaitMs);
}

void StationTest::refusedFirmwareIsNeverWritten()
{
    sim::Options o = unitOptions();
    // The controller reports a version the station refuses while identifying, before anything is
    // written.
    o.version = "02.00";
    SimulatedController a(o);
    Rig rig({a.path()}, {{2, {}, imageOfRow(2), {}}});
    QVERIFY(rig.station->start());
    a.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 1, kWaitMs);
    const FinishedUnit unit = rig.units.first();
    QVERIFY(!unit.outcome.success);
    QCOMPARE(unit.outcome.step, TransferStep::Identifying);
    QCOMPARE(unit.outcome.firmware, "02.00");
    QCOMPARE(unit.outcome.text, "Version V 02.00 are not supported");
    QCOMPARE(unit.row, 0); // the row stays for a unit that can take it
    QTRY_COMPARE_WITH_TIMEOUT(rig.state(0), PortState::Failed, kWaitMs);
    QTest::qWait(int(6 * kPoll.count()));
    QCOMPARE(blockWrites(a), 0);
    QCOMPARE(rig.units.size(), 1);
}

void StationTest::rowsOfAPortStayOnIt()
{
    SimulatedController a(unitOptions()), b(unitOptions());
    // Row 2 is bound to b's path and row 3 names no port, so a takes row 3 although row 2 comes
    // first, and row 2 waits for b.
    Rig rig({a.path(), b.path()}, {{2, b.path(), imageOfRow(2), {}}, {3, {}, imageOfRow(3), {}}});
    QVERIFY(rig.station->start());
    a.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 1, kWaitMs);
    QCOMPARE(rig.units.first().row, 3);
    b.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 2, kWaitMs);
    QCOMPARE(rig.units.at(1).row, 2);
    QCOMPARE(b.simulator.image()[10], std::uint8_t(2));
}

void StationTest::withoutTableEveryUnitGetsTheImage()
{
    SimulatedController a(unitOptions());
    Rig rig({a.path()}, {});
    QVERIFY(rig.station->start());
    // Two units in turn each get row 0, meaning no table row, and the single image, which puts 1
    // in byte 10.
    for (int unit = 1; unit <= 2; ++unit) {
        a.simulator.setPresent(true);
        QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), unit, kWaitMs);
        QCOMPARE(rig.units.last().row, 0);
        QVERIFY(rig.units.last().outcome.success);
        QCOMPARE(a.simulator.image()[10], std::uint8_t(1));
        a.simulator.setPresent(false);
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(0), PortState::Waiting, kWaitMs);
    }
}

void StationTest::stopEndsTheUnitUnderWay()
{
    sim::Options o = unitOptions();
    // startAbsent is false, so the unit is already there when the station starts.
    o.paced = true; // a unit takes long enough to be stopped in the middle
    o.startAbsent = false;
    SimulatedController a(o);
    Rig rig({a.path()}, {});
    QVERIFY(rig.station->start());
    // Stop comes after at least two block writes, while the unit is still being written.
    QTRY_VERIFY_WITH_TIMEOUT(blockWrites(a) >= 2, kWaitMs);
    rig.station->stop();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended, kWaitMs);
    QCOMPARE(rig.units.size(), 1);
    QVERIFY(rig.units.first().interrupted);
    QCOMPARE(rig.units.first().outcome.step, TransferStep::Writing);
    // The last report of all is Stopped.
    QCOMPARE(rig.reports.last().state, PortState::Stopped);
    // Nothing after the stop: the blocks written are those acknowledged, at most one more.
    QVERIFY(blockWrites(a) <= rig.units.first().outcome.blocksWritten + 1);
}

void StationTest::missingAdapterIsWaitedFor()
{
    QTemporaryDir dir;
    // A path in a fresh temporary directory, so at start no device exists under that name.
    const QString adapter = dir.filePath("ttyADAPTER");
    Rig rig({adapter}, {});
    QVERIFY(rig.station->start());
    QTRY_VERIFY_WITH_TIMEOUT(rig.sawState(0, PortState::DeviceMissing), kWaitMs);
    // The DeviceMissing report carries a text explaining why.
    QVERIFY(!rig.reports.last().text.isEmpty());

    // Plugged in: the device appears under its name, with a unit on it.
    sim::Options o;
    // Default options, so the unit is present once the device appears; open() creates the device
    // under the adapter's name.
    sim::PtySimulator simulator(o, ImageBuffer());
    std::string error;
    QVERIFY2(simulator.open(error, adapter.toStdString()), error.c_str());
    simulator.start();
    QTRY_COMPARE_WITH_TIMEOUT(rig.units.size(), 1, kWaitMs);
    QVERIFY(rig.units.first().outcome.success);
    rig.station->stop();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended, kWaitMs);
    // The simulator is stopped only after the station has finished with the port.
    simulator.stop();
}

QTEST_GUILESS_MAIN(StationTest)
#include "tst_station.moc"
