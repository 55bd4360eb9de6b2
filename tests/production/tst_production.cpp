// The Production window against simulated controllers whose units come and go: units on two
// ports programmed and recorded with the operator, the main window kept off a port the station
// holds, an adapter unplugged and plugged while it runs, Stop in the middle of a unit, and a
// start refused with its reason.

#include "layout.h"
#include "mainwindow.h"
#include "porttiles.h"
#include "productionwindow.h"
#include "recordlines.h"
#include "simulatedcontroller.h"
#include "windowactions.h"
#include "windowrig.h"

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

using namespace gsm;

namespace {

// The time limit for each QTRY wait in this file.
constexpr int kWaitMs = 30000; // generous: the machine is shared
// Passed as the first member of every window's timing.
constexpr std::chrono::milliseconds kPoll{100};

// The simulators start with no unit, so a test decides when a unit appears by calling
// setPresent(true).
sim::Options unitOptions()
{
    sim::Options o;
    o.startAbsent = true;
    o.blankUnits = true;
    return o;
}

// The window as the operator leaves it before Start: `ports` ticked in its list.
void choosePorts(ProductionWindow &window, const QStringList &ports)
{
    // Ports are matched by their accessible text. Every other listed port is unticked, so ports
    // ticked by default or saved from an earlier test are not started too. A requested port that
    // is not listed fails, and the message lists the names that are.
    auto *list = window.findChild<QListWidget *>(QStringLiteral("productionPorts"));
    QVERIFY(list);
    QStringList listed;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QString name = item->data(Qt::AccessibleTextRole).toString();
        listed << name;
        item->setCheckState(ports.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    for (const QString &port : ports)
        QVERIFY2(listed.contains(port), qPrintable(listed.join(", ")));
}

void setText(ProductionWindow &window, const char *name, const QString &text)
{
    // Looks the field up by object name and fails if it is missing.
    auto *edit = window.findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY(edit);
    edit->setText(text);
}

void click(ProductionWindow &window, const char *name)
{
    // Fails instead of clicking when the button is disabled, so a refused state shows up right
    // here.
    auto *button = window.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button && button->isEnabled());
    button->click();
}

// The tile of `port`, found as a screen reader finds it.
PortTile *tileOf(ProductionWindow &window, const QString &port)
{
    // Gives nullptr when no tile has this name yet. stateOf then gives an empty string, so the
    // QTRY comparisons keep retrying until the tile exists.
    for (PortTile *tile : window.findChildren<PortTile *>())
        if (tile->accessibleName() == port)
            return tile;
    return nullptr;
}

QString stateOf(ProductionWindow &window, const QString &port)
{
    const PortTile *tile = tileOf(window, port);
    return tile ? tile->accessibleDescription() : QString();
}

// Answers the next message box with the button whose text contains `button`, keeping its text.
void answerNextBox(QString &text, const QString &button = {})
{
    // The timer fires inside the event loop that the modal box runs, so this must be called before
    // the action that opens the box. `text` is captured by reference and must outlive the timer.
    // With no matching button, or none asked for, the box is rejected, which cancels it.
    QTimer::singleShot(50, [&text, button] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()),
                                 kWaitMs);
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        text = box->text() + QLatin1Char('\n') + box->informativeText();
        for (QAbstractButton *b : box->buttons())
            if (!button.isEmpty() && b->text().contains(button)) {
                b->click();
                return;
            }
        box->reject();
    });
}

} // namespace

class ProductionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unitsOnTwoPortsAreProgrammedAndRecorded();
    void heldPortRefusesTheMainWindowsTransfer();
    void unpluggedAdapterIsWaitedFor();
    void stopEndsTheUnitUnderWay();
    void startIsRefusedWithTheReason_data();
    void startIsRefusedWithTheReason();
    void closingWhileRunningStopsFirst();
    void closingTheMainWindowStopsTheStationFirst();
    void choicesAreKeptForTheNextSession();
    void portListFollowsAdapters();
    void tileColoursFollowThePalette();

private:
    // Each window builds the standard image on demand and polls every kPoll.
    std::unique_ptr<ProductionWindow> makeWindow()
    {
        auto window = std::make_unique<ProductionWindow>([] { return BuildStandardImage(); });
        window->setTiming({kPoll, 3});
        return window;
    }
    static ImageBuffer BuildStandardImage()
    {
        ImageBuffer image;
        layout::writeField(image.data(), layout::kStateFlags, 0);
        return image;
    }
    // Holds the configuration and every file the tests write, for the whole run.
    QTemporaryDir m_dir;
};

void ProductionTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every test starts from the window's own defaults, not from what another one chose.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
}

void ProductionTest::unitsOnTwoPortsAreProgrammedAndRecorded()
{
    SimulatedController a(unitOptions()), b(unitOptions());
    QVERIFY(a.running && b.running);
    // The two simulators appear in the port list as COM3 and COM4.
    qputenv("GSMPROG_COM3", a.path().toUtf8());
    qputenv("GSMPROG_COM4", b.path().toUtf8());
    const QString units = m_dir.filePath("units.csv");
    // A header line, then one value per unit. Each unit takes a different row, but which port gets
    // which row is not fixed, so the check below compares sets.
    test::WriteFileBytes(units, "Phone1\n+491700000001\n+491700000002\n");
    const QString record = m_dir.filePath("record.csv");

    auto window = makeWindow();
    choosePorts(*window, {"COM3", "COM4"});
    setText(*window, "productionUnitsFile", units);
    setText(*window, "productionOperator", QStringLiteral("Alice Example"));
    setText(*window, "productionRecord", record);
    click(*window, "productionStart");
    QVERIFY2(window->isRunning(), qPrintable(window->problem()));
    // The test waits until both ports are waiting before it puts the units on, so both start from
    // that state.
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window, "COM3"), QStringLiteral("Waiting for a unit"),
                              kWaitMs);
    QCOMPARE(stateOf(*window, "COM4"), QStringLiteral("Waiting for a unit"));

    a.simulator.setPresent(true);
    b.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window, "COM3"), QStringLiteral("Done: remove the unit"),
                              kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window, "COM4"), QStringLiteral("Done: remove the unit"),
                              kWaitMs);

    // One record line per unit. The values column holds "Phone1=" followed by the unit's number
    // from the table.
    const QList<QHash<QString, QString>> lines = recordOf(record);
    QCOMPARE(lines.size(), 2);
    QSet<QString> phones;
    for (const auto &line : lines) {
        QCOMPARE(line.value("operator"), QStringLiteral("Alice Example"));
        QCOMPARE(line.value("result"), QStringLiteral("ok"));
        QCOMPARE(line.value("operation"), QStringLiteral("program"));
        phones.insert(line.value("values"));
    }
    QCOMPARE(phones, (QSet<QString>{"Phone1=+491700000001", "Phone1=+491700000002"}));
    QSet<QString> ports{lines.at(0).value("port"), lines.at(1).value("port")};
    QCOMPARE(ports, (QSet<QString>{"COM3", "COM4"}));
    QVERIFY(tileOf(*window, "COM3")->findChild<QLabel *>() != nullptr);

    window->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), kWaitMs);
    // The ports' variables are removed so later tests do not list them.
    QCOMPARE(stateOf(*window, "COM3"), QStringLiteral("Stopped"));
    qunsetenv("GSMPROG_COM3");
    qunsetenv("GSMPROG_COM4");
}

void ProductionTest::heldPortRefusesTheMainWindowsTransfer()
{
    // The rig's main window owns a port backed by its own simulator, and this test uses it as
    // COM2.
    WindowRig rig(unitOptions());
    QVERIFY(rig.opened);
    test::ActionOf(rig.form, "actionProduction")->trigger();
    ProductionWindow *window = rig.form.productionWindow();
    QVERIFY(window && window->isVisible());
    // A second trigger raises the same window.
    test::ActionOf(rig.form, "actionProduction")->trigger();
    QCOMPARE(rig.form.findChildren<ProductionWindow *>().size(), 1);

    window->setTiming({kPoll, 3});
    choosePorts(*window, {"COM2"});
    // An empty record path does not stop the station from starting.
    setText(*window, "productionRecord", QString());
    click(*window, "productionStart");
    QVERIFY2(window->isRunning(), qPrintable(window->problem()));
    // The window let its port go, so that the station alone uses the line.
    QVERIFY(!rig.form.port().isOpen());

    QString message;
    // Armed before the trigger because the refusal comes as a modal box, which is then rejected.
    // The check for "\r11" confirms that none of the main window's transfer reached the simulator.
    answerNextBox(message);
    test::ActionOf(rig.form, "Programm")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), kWaitMs);
    QVERIFY2(message.contains("The Production window holds the port COM2."), qPrintable(message));
    QVERIFY(!rig.form.transferRunning());
    QCOMPARE(rig.simulator.received().find("\r11"), std::string::npos);

    // The station programs the unit on it meanwhile.
    rig.simulator.setPresent(true);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window, "COM2"), QStringLiteral("Done: remove the unit"),
                              kWaitMs);

    // Stopped, the port is the main window's again.
    click(*window, "productionStop");
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), kWaitMs);
    // Once the station has stopped, the main window has its port open again and its own transfer
    // runs to completion.
    QVERIFY(rig.form.port().isOpen());
    rig.run("Programm");
    QCOMPARE(rig.form.statusText(2), QStringLiteral("V 01.04"));
}

void ProductionTest::unpluggedAdapterIsWaitedFor()
{
    const QString adapter = m_dir.filePath("ttyADAPTER");
    // Builds a simulator on the same device path each time. `present` only decides whether a unit
    // is on it at the start.
    auto plugIn = [&adapter](bool present) {
        sim::Options o = unitOptions();
        o.startAbsent = !present;
        auto simulator = std::make_unique<sim::PtySimulator>(o, ImageBuffer());
        std::string error;
        if (!simulator->open(error, adapter.toStdString()))
            qWarning("%s", error.c_str());
        simulator->start();
        return simulator;
    };
    auto simulator = plugIn(false);
    qputenv("GSMPROG_COM5", adapter.toUtf8());

    auto window = makeWindow();
    choosePorts(*window, {"COM5"});
    click(*window, "productionStart");
    QVERIFY2(window->isRunning(), qPrintable(window->problem()));
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window, "COM5"), QStringLiteral("Waiting for a unit"),
                              kWaitMs);

    // Unplugged: the device is gone, the station keeps waiting and the tile says so.
    simulator.reset();
    QVERIFY(!QFileInfo::exists(adapter));
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window, "COM5"),
                              QStringLiteral("Device missing: plug the adapter in"), kWaitMs);
    QVERIFY(window->isRunning());

    // Plugged in again with a unit on it: programmed.
    simulator = plugIn(true);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*window, "COM5"), QStringLiteral("Done: remove the unit"),
                              kWaitMs);
    window->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), kWaitMs);
    qunsetenv("GSMPROG_COM5");
}

void ProductionTest::stopEndsTheUnitUnderWay()
{
    sim::Options o = unitOptions();
    o.paced = true; // a unit takes long enough to be stopped in its middle
    SimulatedController a(o);
    QVERIFY(a.running);
    qputenv("GSMPROG_COM6", a.path().toUtf8());
    const QString record = m_dir.filePath("stopped.csv");

    auto window = makeWindow();
    choosePorts(*window, {"COM6"});
    setText(*window, "productionRecord", record);
    click(*window, "productionStart");
    QVERIFY2(window->isRunning(), qPrintable(window->problem()));
    a.simulator.setPresent(true);
    QTRY_VERIFY_WITH_TIMEOUT(stateOf(*window, "COM6").startsWith("Programming "), kWaitMs);
    click(*window, "productionStop");
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), kWaitMs);
    QCOMPARE(stateOf(*window, "COM6"), QStringLiteral("Stopped"));
    // Fewer than 18 requests containing "11" reached the simulator, so Stop cut the transfer
    // short.
    QVERIFY(a.requests("11") < 18);

    const QList<QHash<QString, QString>> lines = recordOf(record);
    QCOMPARE(lines.size(), 1);
    // A unit cut off by Stop still gets a record line, marked as interrupted.
    QCOMPARE(lines.first().value("result"), QStringLiteral("interrupted"));
    // Start is offered again.
    QVERIFY(window->findChild<QPushButton *>("productionStart")->isEnabled());
    qunsetenv("GSMPROG_COM6");
}

void ProductionTest::startIsRefusedWithTheReason_data()
{
    // Each row gets one thing wrong and names the prefix the problem text must start with. Some
    // prefixes end in a space and one does not, so the match is exact up to that point.
    QTest::addColumn<bool>("port");
    QTest::addColumn<QString>("configFile");
    QTest::addColumn<QByteArray>("units");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("recordBytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no port") << false << QString() << QByteArray() << QString() << QByteArray()
                             << "Choose at least one port.";
    // This file is never created, so reading the chosen configuration fails.
    QTest::newRow("configuration missing") << true << "missing.cnt" << QByteArray() << QString()
                                           << QByteArray() << "The configuration cannot be read: ";
    QTest::newRow("units table unreadable")
        << true << QString() << QByteArray("Phone1,NoSuchKey\n1,2\n") << QString() << QByteArray()
        << "The units table cannot be read:";
    // Port 1 on the local host, where the connection is expected to fail.
    QTest::newRow("database unreachable")
        << true << QString() << QByteArray() << "postgresql://nobody@127.0.0.1:1/none"
        << QByteArray() << "The record cannot be opened: ";
    // A record whose header has only three columns. It is written first, and the test checks it is
    // left byte for byte unchanged.
    QTest::newRow("record of another version")
        << true << QString() << QByteArray() << "old-record.csv"
        << QByteArray("time_utc,port,result\n") << "The record cannot be opened: ";
}

void ProductionTest::startIsRefusedWithTheReason()
{
    QFETCH(bool, port);
    QFETCH(QString, configFile);
    QFETCH(QByteArray, units);
    QFETCH(QString, record);
    QFETCH(QByteArray, recordBytes);
    QFETCH(QString, reason);

    SimulatedController a(unitOptions());
    qputenv("GSMPROG_COM7", a.path().toUtf8());
    auto window = makeWindow();
    choosePorts(*window, port ? QStringList{"COM7"} : QStringList{});
    if (!configFile.isEmpty()) {
        window->findChild<QRadioButton *>("productionUseFile")->setChecked(true);
        setText(*window, "productionConfigFile", m_dir.filePath(configFile));
    }
    if (!units.isEmpty()) {
        const QString path = m_dir.filePath("bad-units.csv");
        test::WriteFileBytes(path, units);
        setText(*window, "productionUnitsFile", path);
    }
    if (!recordBytes.isEmpty()) {
        record = m_dir.filePath(record);
        test::WriteFileBytes(record, recordBytes);
    }
    // Set even when empty, so that every row fails only because of its own cause.
    setText(*window, "productionRecord", record);
    QSignalSpy taken(window.get(), &ProductionWindow::portsTaken);
    click(*window, "productionStart");
    QVERIFY(!window->isRunning());
    QVERIFY2(window->problem().startsWith(reason), qPrintable(window->problem()));
    // The problem text must not contain "--".
    QVERIFY(!window->problem().contains("--"));
    if (!recordBytes.isEmpty())
        QCOMPARE(test::ReadFileBytes(record), recordBytes);
    // A refused start builds no tiles, never emits portsTaken and sends nothing to the simulator,
    // so no port has been touched.
    QVERIFY(window->tiles().isEmpty());
    QCOMPARE(taken.count(), 0);
    QVERIFY(a.simulator.received().empty());
    qunsetenv("GSMPROG_COM7");
}

void ProductionTest::closingWhileRunningStopsFirst()
{
    SimulatedController a(unitOptions());
    qputenv("GSMPROG_COM8", a.path().toUtf8());
    auto window = makeWindow();
    window->show();
    choosePorts(*window, {"COM8"});
    click(*window, "productionStart");
    QVERIFY2(window->isRunning(), qPrintable(window->problem()));

    // Cancelled: it goes on.
    QString question;
    // The box is rejected, so the close is cancelled and the station keeps running with the window
    // still shown.
    answerNextBox(question);
    window->close();
    QVERIFY2(question.contains("The station is running"), qPrintable(question));
    QVERIFY(window->isRunning() && window->isVisible());

    // This time the box's Stop and close button is clicked, and the window closes once the station
    // has stopped.
    answerNextBox(question, QStringLiteral("Stop and close"));
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), kWaitMs);
    QCOMPARE(stateOf(*window, "COM8"), QStringLiteral("Stopped"));
    qunsetenv("GSMPROG_COM8");
}

void ProductionTest::closingTheMainWindowStopsTheStationFirst()
{
    sim::Options o = unitOptions();
    o.paced = true;
    // The unit is paced so that it is still being programmed when the main window is asked to
    // close.
    WindowRig rig(o);
    QVERIFY(rig.opened);
    rig.form.useFilesFolder(m_dir.path(), m_dir.path());
    rig.form.show();
    test::ActionOf(rig.form, "actionProduction")->trigger();
    ProductionWindow *window = rig.form.productionWindow();
    window->setTiming({kPoll, 3});
    choosePorts(*window, {"COM2"});
    const QString record = m_dir.filePath("closed.csv");
    setText(*window, "productionRecord", record);
    click(*window, "productionStart");
    QVERIFY2(window->isRunning(), qPrintable(window->problem()));
    rig.simulator.setPresent(true);
    QTRY_VERIFY_WITH_TIMEOUT(stateOf(*window, "COM2").startsWith("Programming "), kWaitMs);

    // The close waits for the station: the unit under way ends and is recorded first.
    QVERIFY(!rig.form.close());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.form.isVisible(), kWaitMs);
    QVERIFY(!window->isRunning());
    const QList<QHash<QString, QString>> lines = recordOf(record);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().value("result"), QStringLiteral("interrupted"));
}

void ProductionTest::choicesAreKeptForTheNextSession()
{
    // A configuration folder of its own, so this test sees nothing saved by others. It is switched
    // back to m_dir's folder at the end.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    SimulatedController a(unitOptions());
    qputenv("GSMPROG_COM3", a.path().toUtf8());
    const QString record = m_dir.filePath("kept.csv");
    {
        // The first window lives in this scope, so it is destroyed before the second one is built.
        auto window = makeWindow();
        // Nothing chosen yet: the operator is whoever is logged in.
        QCOMPARE(window->findChild<QLineEdit *>("productionOperator")->text(), LoginName());
        choosePorts(*window, {"COM3"});
        setText(*window, "productionOperator", QStringLiteral("Bob"));
        setText(*window, "productionRecord", record);
        click(*window, "productionStart");
        QVERIFY2(window->isRunning(), qPrintable(window->problem()));
        window->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), kWaitMs);
    }
    auto again = makeWindow();
    QCOMPARE(again->findChild<QLineEdit *>("productionOperator")->text(), QStringLiteral("Bob"));
    QCOMPARE(again->findChild<QLineEdit *>("productionRecord")->text(), record);
    auto *list = again->findChild<QListWidget *>("productionPorts");
    QStringList checked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            checked << list->item(i)->data(Qt::AccessibleTextRole).toString();
    QCOMPARE(checked, QStringList{"COM3"});
    qunsetenv("GSMPROG_COM3");
    // Restores the configuration folder the other tests use.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
}

void ProductionTest::portListFollowsAdapters()
{
    QList<SerialDevice> present;
    auto window = makeWindow();
    // The lambda reads `present` by reference, so changing the list changes what the window finds
    // the next time it asks. The QTRY waits give it time to do so.
    window->setDeviceSource([&present] { return present; }, {});
    auto *list = window->findChild<QListWidget *>("productionPorts");
    auto listed = [list] {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->data(Qt::AccessibleTextRole).toString();
        return names;
    };
    QVERIFY(!listed().contains("/dev/ttyUSB0"));

    // Plugged in: listed, with what the system says of it.
    present = {SerialDevice{"/dev/ttyUSB0", {}, "USB-Serial Controller", {}, {}},
               SerialDevice{"/dev/ttyUSB1", {}, "USB-Serial Controller", {}, {}}};
    QTRY_VERIFY_WITH_TIMEOUT(listed().contains("/dev/ttyUSB1"), kWaitMs);
    QVERIFY(listed().contains("/dev/ttyUSB0"));
    choosePorts(*window, {"/dev/ttyUSB0"});

    // Unplugged: the one not ticked goes, the ticked one stays, so that it is there again.
    present.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!listed().contains("/dev/ttyUSB1"), kWaitMs);
    // indexOf gives -1 when the name is not listed.
    const int row = int(listed().indexOf("/dev/ttyUSB0"));
    QVERIFY(row >= 0);
    QCOMPARE(list->item(row)->checkState(), Qt::Checked);
    // A ticked port that has been unplugged stays in the list, still ticked, with "not present" in
    // its text.
    QVERIFY(list->item(row)->text().contains("not present"));
}

void ProductionTest::tileColoursFollowThePalette()
{
    // The tile has no Production window around it, only a plain parent widget whose palette it
    // inherits.
    QWidget around;
    PortTile tile(QStringLiteral("COM2"), &around);
    station::PortReport report;
    report.state = station::PortState::Failed;
    tile.showReport(report);
    // With the default palette the tile takes the light colours. This relies on the default
    // palette being light.
    QCOMPARE(tile.palette().color(QPalette::Window), ColoursOf(TileRole::Bad, false).background);

    QPalette dark = around.palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // Once the parent's palette turns dark, the tile switches to the dark colours for the same
    // role without being shown a new report.
    around.setPalette(dark);
    QCOMPARE(tile.palette().color(QPalette::Window), ColoursOf(TileRole::Bad, true).background);
    QCOMPARE(tile.palette().color(QPalette::WindowText), ColoursOf(TileRole::Bad, true).text);
    QCOMPARE(tile.accessibleName(), QStringLiteral("COM2"));
    QVERIFY(tile.accessibleDescription().startsWith("Failed: "));
}

QTEST_MAIN(ProductionTest)
#include "tst_production.moc"
