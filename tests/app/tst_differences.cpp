// After a transfer: the outcome that stays on the window, the Differences dialog against the
// controller's image (and against a file), which follows the editor and leads to the
// parameter's control, and the configuration sheet printed from the window. End to end
// against the simulated controller, and held against what gsmprog-cli compare prints.

#include "command.h"
#include "configfile.h"
#include "differencesdialog.h"
#include "layout.h"
#include "mainwindow.h"
#include "pdftext.h"
#include "sheetprint.h"
#include "testsupport.h"
#include "transferdialog.h"
#include "translate.h"
#include "translations.h"
#include "windowactions.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace gsm;

// Registers ImageBuffer as a metatype so it can be a column of QTest data tables and be read back
// with QFETCH in compareThenDifferences.
Q_DECLARE_METATYPE(gsm::ImageBuffer)

namespace {

// Generous: the machines running the tests are shared.
constexpr int kPatienceMs = 30000;

// The outcome text after a compare that found differences. The tests match it after the "hh:mm
// COM2: " prefix that the window puts before it.
const QString kNotConform =
    QStringLiteral("ZARIN64 configuration are not conform current configuration");
// The outcome text after a compare that found nothing to report. It is matched the same way as
// kNotConform.
const QString kConform = QStringLiteral("ZARIN64 configuration are conform current configuration");
// The dialog's summary when neither a parameter nor a hidden bit differs.
// countsTakeTheLanguagesPluralForms checks the summaries used when some do.
const QString kEqual =
    QStringLiteral("The controller holds the configuration shown in the editor.");

// The editor's configuration in these tests: the standard one with the password 1234.
EditorState editorState()
{
    // The password goes into the raw image at layout::kPassword before ImageToEditor. That way the
    // state is built the same way as one converted from a controller's image.
    ImageBuffer image = test::StandardImage();
    StoreName(image.data() + layout::kPassword, "1234");
    return ImageToEditor(image);
}

// Turns a state back into bytes. Both the controller's image and the editor's pass through the
// same EditorToImage, so neither side gains differences from the conversion.
ImageBuffer imageOf(const EditorState &state)
{
    ImageBuffer image;
    EditorToImage(state, image);
    return image;
}

// The controller's image: the editor's, with `change` applied to its state.
ImageBuffer controllerImage(const std::function<void(EditorState &)> &change)
{
    // Starts from the same state the editor shows, so the only differences a test sees are those
    // `change` makes. For example, setting the password to "9876" gives exactly one row, Main
    // system parameters|Password|1234|9876.
    EditorState state = editorState();
    change(state);
    return imageOf(state);
}

// Reads the dialog's table as strings "section|parameter|editor|controller", one per row. This is
// the format of the data tables and of cliCompareRows, so QCOMPARE reports a mismatch as readable
// text.
QStringList tableRows(const DifferencesDialog *dialog)
{
    QStringList rows;
    const QTableWidget *t = dialog->table();
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->item(r, c)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The differences as gsmprog-cli compare lists them: "section / caption", "  < editor",
// "  > controller", made into rows like tableRows().
QStringList cliCompareRows(const QString &file, const QString &port, int &code)
{
    // The CLI writes into these strings. `code` receives Dispatch's exit status, which
    // compareThenDifferences expects to be 0 when conform and 1 otherwise.
    QString out;
    QString err;
    {
        QTextStream o(&out);
        QTextStream e(&err);
        cli::Streams io{o, e};
        code = cli::Dispatch(cli::LinkCommands(), {"gsmprog-cli", "compare", file, "--port", port},
                             io);
    }
    const QStringList lines = out.split(QLatin1Char('\n'));
    QStringList rows;
    // A row is a header line followed by a "  < " line and a "  > " line; any other line is
    // skipped. For "Main system parameters / Password", "  < 1234", "  > 9876" this builds "Main
    // system parameters|Password|1234|9876".
    for (int i = 0; i + 2 < lines.size(); ++i) {
        if (!lines[i + 1].startsWith(QLatin1String("  < ")) ||
            !lines[i + 2].startsWith(QLatin1String("  > ")))
            continue;
        // Field 0 is the text before the first " / ". Taking everything from field 1 on keeps a
        // caption that itself holds " / " whole, and mid(4) drops the four-character marker.
        rows << lines[i].section(QStringLiteral(" / "), 0, 0) + '|' +
                    lines[i].section(QStringLiteral(" / "), 1) + '|' + lines[i + 1].mid(4) + '|' +
                    lines[i + 2].mid(4);
        // Steps over the two value lines just used, so neither is read as a header.
        i += 2;
    }
    return rows;
}

// Answers the next modal window of kind W as a user would, from the event loop. A window of
// another kind, or none within the patience, is closed so that the test goes on and fails.
class ModalAnswer : public QObject
{
public:
    // The match test is a qobject_cast to W, and answer runs only on a widget that passed it, so
    // its argument is never null there. Create the watcher before the command that opens the
    // window: the timer keeps firing inside that window's modal event loop.
    template <typename W> static ModalAnswer *next(std::function<void(W *)> answer)
    {
        return new ModalAnswer([](QWidget *w) { return qobject_cast<W *>(w) != nullptr; },
                               [answer](QWidget *w) { answer(qobject_cast<W *>(w)); });
    }

    // A message box: what it said, under which caption; then OK.
    static ModalAnswer *box(QString &text, QString &caption)
    {
        // The strings are captured by reference and filled while the box shows. They must
        // therefore outlive the box; tests read them after rig.run returns.
        return next<QMessageBox>([&text, &caption](QMessageBox *b) {
            text = b->text();
            caption = b->windowTitle();
            b->accept();
        });
    }

    // Becomes true only once answer has run. It stays false when nothing matching showed within
    // kPatienceMs.
    bool answered() const { return m_answered; }

private:
    // Parented to qApp, the object outlives the test function that made it. The timer polls every
    // 20 ms until it answers or gives up, and m_clock measures the patience from construction.
    ModalAnswer(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> answer)
        : QObject(qApp), m_matches(std::move(matches)), m_answer(std::move(answer))
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(20);
    }

    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        // Past kPatienceMs, a visible modal window of another kind is rejected instead of waited
        // on. The blocked command then returns, and the test fails on answered() rather than
        // hanging.
        const bool late = m_clock.elapsed() > kPatienceMs;
        if (w && w->isVisible() && (m_matches(w) || late)) {
            m_timer.stop();
            // Checked again because the window may have been let through only because time ran
            // out.
            if (m_matches(w)) {
                m_answered = true;
                m_answer(w);
            } else if (auto *d = qobject_cast<QDialog *>(w)) {
                d->reject();
            }
        } else if (late) {
            // With no modal window shown in time, polling stops and answered() stays false.
            m_timer.stop();
        }
    }

    // m_matches picks the window, m_answer acts on it, and m_answered records that it did.
    std::function<bool(QWidget *)> m_matches;
    std::function<void(QWidget *)> m_answer;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_answered = false;
};

// A window rig that shows the editor with editorState() and makes it the active window, so that
// actions and key presses reach it. `controller` is the image the simulator holds, and `openPort`
// says whether the port is opened at the start.
struct ShownRig : WindowRig
{
    explicit ShownRig(const sim::Options &options, const ImageBuffer &controller = ImageBuffer(),
                      bool openPort = true)
        : WindowRig(options, controller, openPort)
    {
        form.binding().show(editorState());
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // The simulator's device path: the value gsmprog-cli receives with --port.
    QString port() const { return QString::fromStdString(simulator.path()); }
};

} // namespace

// Each slot builds its own ShownRig. m_dir is shared by all of them and is the working directory
// for the whole run.
class TestDifferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The temporary directory becomes the working directory, so files written under relative
        // names land there and vanish with m_dir.
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanup()
    {
        // What a failed test left open must not answer for the next one.
        while (QWidget *w = QApplication::activeModalWidget())
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
    }

    // Each row gives the controller's image, the flags handed to the simulator, and whether the
    // compare is to report conform. It also gives the rows the dialog must list and its summary.
    void compareThenDifferences_data()
    {
        QTest::addColumn<ImageBuffer>("controller");
        QTest::addColumn<int>("stateFlags");
        QTest::addColumn<bool>("conform");
        QTest::addColumn<QStringList>("rows"); // section|parameter|editor|controller
        QTest::addColumn<QString>("summary");

        // Two changes give two rows: the password, and Enable of input 2 (index 1). They are
        // listed in section order.
        const ImageBuffer two = controllerImage([](EditorState &s) {
            s.password = "9876";
            s.inputs[1].enabled = true;
        });
        QTest::newRow("two parameters differ")
            << two << 0 << false
            << QStringList{"Main system parameters|Password|1234|9876",
                           "Input 2|Enable|unchecked|checked"}
            << "2 parameters differ.";
        // Flags inside kStateFlags.mask() count as equal, so the outcome is conform and the
        // summary is kEqual.
        QTest::newRow("the controller's own flags of byte 169")
            << imageOf(editorState()) << int(layout::kStateFlags.mask()) << true << QStringList()
            << kEqual;
        // The image is the editor's own, so only the flag 0x08 differs. No row results, yet the
        // compare is not conform and the summary names the byte.
        QTest::newRow("bit 3 of byte 169, which no control shows")
            << imageOf(editorState()) << 0x08 << false << QStringList()
            << "No parameter differs, but the controller differs in bits that the editor does "
               "not show (byte 169).";
    }
    void compareThenDifferences()
    {
        QFETCH(ImageBuffer, controller);
        QFETCH(int, stateFlags);
        QFETCH(bool, conform);
        QFETCH(QStringList, rows);
        QFETCH(QString, summary);
        // The row's flags go to the simulator together with the controller's image. rig.opened
        // says whether the port opened.
        ShownRig rig(SimulatorWithFlags(static_cast<std::uint8_t>(stateFlags)), controller);
        QVERIFY(rig.opened);
        // Before any transfer there is nothing to show differences against, and no outcome label
        // exists yet.
        QVERIFY(!test::ActionOf(rig.form, "Differences")->isEnabled());
        QVERIFY(!rig.form.findChild<QLabel *>(QStringLiteral("TransferOutcome")));

        rig.run("CompareConf");

        // The outcome stays on the window in its colour, with the time and the port.
        const QLabel *outcome = rig.form.findChild<QLabel *>(QStringLiteral("TransferOutcome"));
        QVERIFY(outcome && outcome->isVisible());
        // The label reads a two-digit hour and minute, the port, then the outcome text; the match
        // is anchored at both ends.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d COM2: ") +
                                    QRegularExpression::escape(conform ? kConform : kNotConform) +
                                    '$')
                     .match(outcome->text())
                     .hasMatch(),
                 qPrintable(outcome->text()));
        // Blue for conform, red otherwise.
        QCOMPARE(outcome->palette().color(QPalette::WindowText),
                 conform ? StatusBlue() : StatusRed());

        // One click shows which parameters differ and how.
        QVERIFY(test::ActionOf(rig.form, "Differences")->isEnabled());
        rig.run("Differences");
        DifferencesDialog *dialog =
            rig.form.findChild<DifferencesDialog *>(QStringLiteral("DifferencesDialog"));
        QVERIFY(dialog && dialog->isVisible());
        // The dialog is not modal, so the editor stays usable while it is open, as
        // tableFollowsTheEditor relies on.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->header(),
                 (QStringList{"Section", "Parameter", "In the editor", "In the controller"}));
        QCOMPARE(tableRows(dialog), rows);
        QCOMPARE(dialog->summary(), summary);
        // The table is hidden when no row differs, leaving only the summary, as in both byte-169
        // rows.
        QCOMPARE(dialog->table()->isVisible(), !rows.isEmpty());
        const auto *source = dialog->findChild<QLabel *>(QStringLiteral("DifferencesSource"));
        QVERIFY(source->text().startsWith(QStringLiteral("The controller on COM2, read at ")));

        // gsmprog-cli compare, on the same controller with the editor's configuration, lists
        // the same rows.
        rig.form.port().close();
        // The window's port is closed just above so that the CLI can open the same simulated
        // controller. The editor's image is written as a configuration file for the CLI to
        // compare.
        const QString file = m_dir.filePath(QStringLiteral("editor.cnt"));
        ImageBuffer editor = rig.form.document().image();
        QVERIFY(WriteConfigFile(file, editor));
        int code = -1;
        QCOMPARE(cliCompareRows(file, rig.port(), code), rows);
        // The exit status follows the outcome: 0 for conform, 1 otherwise. This holds even in the
        // bit-3 row, where no row differs.
        QCOMPARE(code, conform ? 0 : 1);
    }

    // The table follows the editor; the first edit ends the outcome. Copy and Save give the
    // table as text.
    void tableFollowsTheEditor()
    {
        // The controller differs only in the password.
        ShownRig rig(sim::Options(), controllerImage([](EditorState &s) { s.password = "9876"; }));
        QVERIFY(rig.opened);
        rig.run("CompareConf");
        rig.run("Differences");
        DifferencesDialog *dialog =
            rig.form.findChild<DifferencesDialog *>(QStringLiteral("DifferencesDialog"));
        QVERIFY(dialog);
        QCOMPARE(tableRows(dialog), QStringList{"Main system parameters|Password|1234|9876"});

        // Copy puts the header and each row on the clipboard, tab-separated and newline-ended.
        dialog->findChild<QAbstractButton *>(QStringLiteral("CopyButton"))->click();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Section\tParameter\tIn the editor\tIn the controller\n"
                                "Main system parameters\tPassword\t1234\t9876\n"));
        // Copy says it has copied, for a few seconds.
        const QLabel *status = dialog->statusLine();
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Copied 1 difference"));
        // The message is still there after a second and gone within ten.
        QTest::qWait(1000);
        QCOMPARE(status->text(), QStringLiteral("Copied 1 difference"));
        QTRY_VERIFY_WITH_TIMEOUT(status->text().isEmpty(), 10000);
        const QString csv = m_dir.filePath(QStringLiteral("differences.csv"));
        // saveTable writes the same table as comma-separated lines ending in CRLF, after a
        // three-byte prefix. It returns whether the file was written.
        QVERIFY(dialog->saveTable(csv));
        QFile saved(csv);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(),
                 QByteArray("\xEF\xBB\xBFSection,Parameter,In the editor,In the controller\r\n"
                            "Main system parameters,Password,1234,9876\r\n"));
        // A path inside a directory that does not exist makes saveTable return false.
        QVERIFY(!dialog->saveTable(m_dir.filePath(QStringLiteral("gone/d.csv"))));

        // The user types a letter into the name of input 2.
        auto *name = rig.form.findChild<QComboBox *>(QStringLiteral("ComboBoxSensorName2"));
        // Brings the Input 2 section forward so its name box can take focus. end(false) puts the
        // cursor after the text without selecting it, so the typed X is appended: SENSOR2 becomes
        // SENSOR2X.
        rig.form.selectNode(SectionIndex("Input 2"));
        name->lineEdit()->setFocus();
        name->lineEdit()->end(false);
        QTest::keyClicks(name->lineEdit(), QStringLiteral("X"));
        // The new row follows the password row. QTRY_COMPARE lets the event loop run until the
        // rows match or the timeout passes.
        QTRY_COMPARE(tableRows(dialog), (QStringList{"Main system parameters|Password|1234|9876",
                                                     "Input 2|Input name|SENSOR2X|SENSOR2"}));
        // The first edit also hides the transfer outcome.
        QVERIFY(rig.form.findChild<QLabel *>(QStringLiteral("TransferOutcome"))->isHidden());

        // The editor takes the controller's values: nothing differs any more.
        EditorState same = editorState();
        same.password = "9876";
        rig.form.binding().show(same);
        QTRY_COMPARE(dialog->summary(), kEqual);
        QVERIFY(tableRows(dialog).isEmpty());
        // With no rows the table hides and Copy is disabled.
        QVERIFY(!dialog->table()->isVisible());
        QVERIFY(!dialog->findChild<QAbstractButton *>(QStringLiteral("CopyButton"))->isEnabled());
        QVERIFY(rig.form.findChild<QLabel *>(QStringLiteral("TransferOutcome"))->isHidden());
    }

    // A double-click on a row (or Enter) brings the section to the front and puts the focus
    // on the control.
    void rowLeadsToTheControl()
    {
        // Five changes give four rows: the pulse time makes no row of its own here. Rows come in
        // section order, not in the order of the changes.
        ShownRig rig(sim::Options(), controllerImage([](EditorState &s) {
                         s.inputs[2].name = "DOOR";
                         s.inputs[1].activeLevel = InputLevel::High;
                         s.inputs[3].alarmDelay = 45;
                         s.relays[1].commutation = Commutation::Pulse;
                         s.relays[1].pulseTime = 5;
                     }));
        QVERIFY(rig.opened);
        // The focus checks below need the window system to have made the editor active first.
        QVERIFY(QTest::qWaitForWindowActive(&rig.form));
        rig.run("CompareConf");
        rig.run("Differences");
        DifferencesDialog *dialog =
            rig.form.findChild<DifferencesDialog *>(QStringLiteral("DifferencesDialog"));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        struct Expected
        {
            QString row;     // section|parameter, as the table starts the row
            QString control; // the control that takes the focus
        };
        // For radio buttons and the spin box the focus goes to a particular child. That is the
        // button chosen in the editor (Low, since only the controller has High) or the spin's
        // edit.
        const Expected expected[] = {
            {"Input 2|Active level of input", "RadioButtonActLevLow2"}, // the chosen button
            {"Input 3|Input name", "ComboBoxSensorName3"},
            {"Input 4|Transmitting delay of signal message and control of relay after sensor "
             "activating, Sec",
             "EditDelayAlarm4"}, // the spin's edit
            {"Relay 2|Commutation type of relay", "RadioButtonCMLevel2"},
        };
        const QStringList rows = tableRows(dialog);
        QCOMPARE(rows.size(), int(std::size(expected)));
        QTableWidget *table = dialog->table();
        for (int r = 0; r < rows.size(); ++r) {
            QVERIFY2(rows[r].startsWith(expected[r].row + '|'), qPrintable(rows[r]));
            // Each row starts with the first section selected and the dialog in front. The checks
            // below thus prove that the row itself brought the right section and the editor
            // forward.
            rig.form.selectNode(0);
            dialog->activateWindow();
            // Column 1 is the parameter cell; the mouse acts at its centre.
            const QRect cell = table->visualRect(table->model()->index(r, 1));
            // The first row is opened with Return on the current cell, the others with the mouse.
            if (r == 0) { // by keyboard
                table->setFocus();
                table->setCurrentCell(r, 1);
                QTest::keyClick(table, Qt::Key_Return);
            } else { // a double-click is a press and a release, then the second press
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            }
            const QString section = expected[r].row.section('|', 0, 0);
            QCOMPARE(rig.form.selectedNode(), SectionIndex(section.toStdString()));
            auto *control = rig.form.findChild<QWidget *>(expected[r].control);
            QVERIFY(control);
            // QTRY_ is used because window activation and focus arrive through the event loop.
            QTRY_VERIFY(rig.form.isActiveWindow()); // the editor in front
            QTRY_VERIFY2(control->hasFocus(), qPrintable(expected[r].control));
            QVERIFY(control->isVisible());
        }
        // Copy reports the row count, 4 here, in its plural form.
        dialog->findChild<QAbstractButton *>(QStringLiteral("CopyButton"))->click();
        QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Copied 4 differences"));
    }

    // Beside the main window where the screen has room: right, else left, narrowed to the
    // room down to a least width; over it only where neither side has room.
    void placeBeside_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");

        // Every row but one asks for 800 by 380, and the least width passed to PlaceBeside is 420.
        const QSize wanted(800, 380);
        const QRect wide(0, 0, 1920, 1040);
        // The main window ends at 100 + 574 = 674, so the dialog starts there, level with the main
        // window's top.
        QTest::newRow("right") << QRect(100, 100, 574, 540) << wanted << wide
                               << QRect(674, 100, 800, 380);
        // From 1374 to the screen's 1920 there are 546 pixels. That is at least 420, so the width
        // shrinks to 546.
        QTest::newRow("right, narrowed to its room")
            << QRect(800, 100, 574, 540) << wanted << wide << QRect(1374, 100, 546, 380);
        // Right of 1874 there are only 46 pixels, but left of 1300 there are 1300. The full 800
        // therefore goes at 1300 - 800 = 500.
        QTest::newRow("left, the right too narrow")
            << QRect(1300, 100, 574, 540) << wanted << wide << QRect(500, 100, 800, 380);
        // The room on the right is 1100 - 1074 = 26. The left holds 500, above 420, so the dialog
        // takes x 0 and width 500.
        QTest::newRow("left, narrowed to its room")
            << QRect(500, 100, 574, 540) << wanted << QRect(0, 0, 1100, 1040)
            << QRect(0, 100, 500, 380);
        // The rooms are 1000 - 874 = 126 on the right and 300 on the left, both below 420. The
        // left has more, so the dialog lies over the main window at the left edge, at full width.
        QTest::newRow("over, neither side has room: the side with more")
            << QRect(300, 100, 574, 540) << wanted << QRect(0, 0, 1000, 1040)
            << QRect(0, 100, 800, 380);
        // Both rooms are 353, below 420. With neither larger, the dialog goes against the right
        // edge at 1280 - 800 = 480.
        QTest::newRow("over, centred window: against the right edge")
            << QRect(353, 242, 574, 540) << wanted << QRect(0, 0, 1280, 1024)
            << QRect(480, 242, 800, 380);
        // A wanted size larger than the screen is cut to the whole available rectangle.
        QTest::newRow("over, larger than the screen")
            << QRect(0, 0, 574, 540) << QSize(2000, 2000) << QRect(0, 0, 640, 480)
            << QRect(0, 0, 640, 480);
        // 900 + 380 passes the bottom at 1040, so the top rises to 1040 - 380 = 660. x stays 674,
        // as in the "right" row.
        QTest::newRow("low on the screen: raised to fit")
            << QRect(100, 900, 574, 540) << wanted << wide << QRect(674, 660, 800, 380);
        // Coordinates are global: the main window ends at 2574 and the screen at 1920 + 1280 =
        // 3200, leaving 626.
        QTest::newRow("a second screen to the right of the first")
            << QRect(2000, 100, 574, 540) << wanted << QRect(1920, 0, 1280, 1024)
            << QRect(2574, 100, 626, 380);
    }
    void placeBeside()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        // PlaceBeside is tested without any window. Its inputs are the main window's frame, the
        // wanted size, the least width and the screen's available rectangle.
        QCOMPARE(PlaceBeside(main, wanted, 420, available), placed);
    }

    // Each row runs `commands` in turn, where "close port" closes the window's port instead of
    // running a command. It then checks the outcome of the last command.
    void outcomes_data()
    {
        QTest::addColumn<QStringList>("commands"); // run in turn
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("outcome"); // of the last command
        QTest::addColumn<bool>("blue");
        QTest::addColumn<bool>("differences"); // whether Differences... is available after

        // A successful Program is blue and makes Differences available.
        QTest::newRow("program") << QStringList{"Programm"} << true << false
                                 << "Programming completed successfully" << true << true;
        // A failed read is red and leaves Differences unavailable.
        QTest::newRow("read that fails") << QStringList{"ReadConf"} << true << true
                                         << "Data transmitting error" << false << false;
        QTest::newRow("compare on a closed port") << QStringList{"CompareConf"} << false << false
                                                  << "Com port not found" << false << false;
        // What the controller holds after a Program that did not read back is unknown.
        QTest::newRow("program without read-back after a read")
            << QStringList{"ReadConf", "close port", "Programm"} << true << false
            << "Com port not found" << false << false;
    }
    void outcomes()
    {
        QFETCH(QStringList, commands);
        QFETCH(bool, portOpen);
        QFETCH(bool, readFails);
        QFETCH(QString, outcome);
        QFETCH(bool, blue);
        QFETCH(bool, differences);
        sim::Options options;
        // readFails sets the simulator's wrongCheck to the read reply. For that case the row
        // expects "Data transmitting error".
        if (readFails)
            options.wrongCheck = sim::kReadReply;
        // The controller holds the editor's image. With portOpen false the rig starts without the
        // port, so `opened` may be false.
        ShownRig rig(options, imageOf(editorState()), portOpen);
        QVERIFY(rig.opened || !portOpen);

        QStatusBar *bar = rig.form.statusBar();
        // Describes each of the four status panels as name@x+width, or "missing" when absent or
        // hidden. Comparing the lists shows any panel that moved, resized or vanished.
        auto panels = [bar] {
            QStringList out;
            for (int i = 0; i < 4; ++i) {
                const auto *p = bar->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(i));
                out << (p && p->isVisible() ? QStringLiteral("%1@%2+%3")
                                                  .arg(p->objectName())
                                                  .arg(p->x())
                                                  .arg(p->width())
                                            : QStringLiteral("missing"));
            }
            return out;
        };
        // Taken before any command, for comparison with the panels afterwards.
        const QStringList before = panels();

        // Whether an outcome was on the window while a later transfer's progress window showed.
        bool outcomeDuringTransfer = false;
        // An application-wide event filter that sees the Show event of every TransferDialog, the
        // progress window of a transfer. It returns false, so every event still reaches its
        // target.
        struct Spy : QObject
        {
            std::function<void()> onShow;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Show && qobject_cast<TransferDialog *>(o))
                    onShow();
                return false;
            }
        } spy;
        // Records whether an earlier command's outcome label was still shown when a later
        // transfer's progress window appeared.
        spy.onShow = [&] {
            const QLabel *l = rig.form.findChild<QLabel *>(QStringLiteral("TransferOutcome"));
            outcomeDuringTransfer = outcomeDuringTransfer || (l && !l->isHidden());
        };
        // Installed only around the commands and removed before the checks.
        qApp->installEventFilter(&spy);
        for (const QString &c : commands) {
            if (c == QLatin1String("close port"))
                rig.form.port().close();
            else
                rig.run(qPrintable(c));
        }
        qApp->removeEventFilter(&spy);

        const QLabel *label = rig.form.findChild<QLabel *>(QStringLiteral("TransferOutcome"));
        QVERIFY(label && label->isVisible());
        QVERIFY2(label->text().endsWith(QStringLiteral(" COM2: ") + outcome),
                 qPrintable(label->text()));
        QCOMPARE(label->palette().color(QPalette::WindowText), blue ? StatusBlue() : StatusRed());
        // A new transfer hides the previous outcome before its progress window shows.
        QVERIFY(!outcomeDuringTransfer);
        QCOMPARE(test::ActionOf(rig.form, "Differences")->isEnabled(), differences);
        // The four panels keep their places; the outcome takes none of them.
        QCOMPARE(panels(), before);
        // The outcome is not part of the status bar, and the tree keeps its place and width.
        QVERIFY(!bar->isAncestorOf(label));
        QVERIFY(rig.form.tree()->isVisible());
        QCOMPARE(rig.form.tree()->width(), 209);
    }

    void compareWithFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // empty when the file is read
        // The file holds the editor's configuration with password 9876, so comparing it with the
        // editor gives one row.
        ImageBuffer file = imageOf(editorState());
        StoreName(file.data() + layout::kPassword, "9876");
        // A whole file is the header, the 256 image bytes and the image's check byte.
        const QByteArray whole = QByteArray(kConfigFileHeader) +
                                 QByteArray(reinterpret_cast<const char *>(file.data()), 256) +
                                 char(file.imageCheckByte());
        QTest::newRow("a file that differs") << whole << QString();
        // Cut to its first 200 bytes, the file is reported as being of unknown format.
        QTest::newRow("unknown format") << whole.left(200) << "Unknown format of a file";
        // Content that is no configuration at all gives the same message File > Open gives.
        QTest::newRow("not a configuration file")
            << QByteArray("hello") << "It is impossible to open a file.";
    }
    void compareWithFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(QStringLiteral("other.cnt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        // No port is opened: comparing with a file needs no controller.
        ShownRig rig(sim::Options(), ImageBuffer(), false);

        QString dialogTitle;
        // The file chooser is answered by typing the path into its file name field and accepting.
        ModalAnswer *chooser = ModalAnswer::next<QFileDialog>([&](QFileDialog *d) {
            dialogTitle = d->windowTitle();
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog *>(d)->accept();
        });
        QString boxText;
        QString boxCaption;
        // A message box is expected, and watched for, only in the failing rows.
        ModalAnswer *box = message.isEmpty() ? nullptr : ModalAnswer::box(boxText, boxCaption);
        rig.run("CompareFile");

        QVERIFY(chooser->answered());
        QCOMPARE(dialogTitle, QStringLiteral("Compare with configuration file"));
        DifferencesDialog *dialog =
            rig.form.findChild<DifferencesDialog *>(QStringLiteral("FileDifferencesDialog"));
        // For a failing file no differences dialog is created.
        if (!message.isEmpty()) {
            QVERIFY(box->answered());
            QCOMPARE(boxText, message);
            QCOMPARE(boxCaption, QStringLiteral("Open configuration file")); // as File > Open
            QVERIFY(!dialog);
            return;
        }
        QVERIFY(dialog && dialog->isVisible());
        // Against a file the last column reads "In the file", and the source label names the path.
        QCOMPARE(dialog->header().last(), QStringLiteral("In the file"));
        QCOMPARE(tableRows(dialog), QStringList{"Main system parameters|Password|1234|9876"});
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("DifferencesSource"))->text(),
                 QStringLiteral("The file ") + path + '.');
        // The controller's differences are a dialog of their own, still unavailable.
        QVERIFY(!rig.form.findChild<DifferencesDialog *>(QStringLiteral("DifferencesDialog")));
        QVERIFY(!test::ActionOf(rig.form, "Differences")->isEnabled());
    }

    void exportPdf_data()
    {
        QTest::addColumn<bool>("includePassword");
        QTest::newRow("password hidden") << false;
        QTest::newRow("password included") << true;
    }
    void exportPdf()
    {
        QFETCH(bool, includePassword);
        ShownRig rig(sim::Options(), ImageBuffer(), false);
        const QString config = m_dir.filePath(QStringLiteral("customer.cnt"));
        // The configuration is saved first, so the export has a name to derive the PDF's from:
        // customer.cnt gives customer.pdf in the same directory.
        QVERIFY(rig.form.document().saveAs(config));
        const QString pdfPath = m_dir.filePath(QStringLiteral("customer.pdf"));
        // The PDF from an earlier row is removed, so the exists() check below proves this export
        // wrote it.
        QFile::remove(pdfPath);
        QCOMPARE(ProposedPdfName(config), pdfPath);

        QString title;
        // Without an IncludePassword box the dialog is rejected, and the checks for the PDF below
        // fail.
        ModalAnswer *answer = ModalAnswer::next<QPrintDialog>([&](QPrintDialog *d) {
            title = d->windowTitle();
            auto *box = d->findChild<QCheckBox *>(QStringLiteral("IncludePassword"));
            if (!box) {
                d->reject();
                return;
            }
            box->setChecked(includePassword);
            d->accept();
        });
        rig.run("ExportPdf");

        QVERIFY(answer->answered());
        QCOMPARE(title, QStringLiteral("Export PDF"));
        QVERIFY(QFileInfo::exists(pdfPath));
        // ReadPdf gives the text, the page count and any error. The sheet names the configuration
        // file, shows the password or eight asterisks, and numbers its pages "Page 1 of N".
        const PdfFacts pdf = ReadPdf(pdfPath);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QVERIFY(pdf.text.contains(QStringLiteral("File: ") + config));
        QCOMPARE(pdf.text.contains(QLatin1String("Password 1234")), includePassword);
        QCOMPARE(pdf.text.contains(QLatin1String("Password ********")), !includePassword);
        QVERIFY(pdf.text.contains(QStringLiteral("Page 1 of %1").arg(pdf.pages)));
    }

    // The PDF that the export proposes is replaced only when it is a PDF.
    void exportPdfOverAnotherKind_data()
    {
        QTest::addColumn<QByteArray>("standing");
        QTest::addColumn<QString>("message"); // empty: replaced; %1 the PDF's path
        // A file beginning with the configuration header followed by 257 zero bytes counts as a
        // configuration and is kept.
        QTest::newRow("a configuration")
            << QByteArray("[GSMControllerConfiguration]") + QByteArray(257, '\0')
            << "%1: holds a configuration, which the PDF may not replace; name another file for "
               "the PDF";
        QTest::newRow("JSON") << QByteArray("{\"Sens1\": true}")
                              << "%1: holds JSON, which the PDF may not replace; name another "
                                 "file for the PDF";
        // A file that starts as a PDF is replaced by the export.
        QTest::newRow("an older PDF") << QByteArray("%PDF-1.4\n") << QString();
    }
    void exportPdfOverAnotherKind()
    {
        QFETCH(QByteArray, standing);
        QFETCH(QString, message);
        ShownRig rig(sim::Options(), ImageBuffer(), false);
        const QString config = m_dir.filePath(QStringLiteral("site.cnt"));
        QVERIFY(rig.form.document().saveAs(config));
        // The standing file takes the place the export proposes for site.cnt.
        const QString pdfPath = ProposedPdfName(config);
        QFile f(pdfPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(standing);
        f.close();

        // The print dialog is accepted as it comes; what follows depends on the standing file.
        ModalAnswer *answer = ModalAnswer::next<QPrintDialog>([](QPrintDialog *d) { d->accept(); });
        QString boxText;
        QString boxCaption;
        ModalAnswer *box = message.isEmpty() ? nullptr : ModalAnswer::box(boxText, boxCaption);
        rig.run("ExportPdf");

        QVERIFY(answer->answered());
        QFile after(pdfPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        // Replaced: the file now reads as the sheet for site.cnt.
        if (message.isEmpty()) {
            const PdfFacts pdf = ReadPdf(pdfPath);
            QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
            QVERIFY(pdf.text.contains(QStringLiteral("File: ") + config));
            return;
        }
        // Refused: a message under the Export PDF caption names the path, and the file keeps its
        // bytes.
        QVERIFY(box->answered());
        QCOMPARE(boxText, message.arg(pdfPath));
        QCOMPARE(boxCaption, QStringLiteral("Export PDF"));
        QCOMPARE(after.readAll(), standing);
    }

    // Print configuration... opens the print dialog with the sheet's option, unticked.
    void printOffersTheSheetOption()
    {
        ShownRig rig(sim::Options(), ImageBuffer(), false);
        QString title;
        // -1 remains when the dialog has no IncludePassword box; 0 means the box was found
        // unticked. Rejecting the dialog prints nothing.
        int ticked = -1;
        ModalAnswer *answer = ModalAnswer::next<QPrintDialog>([&](QPrintDialog *d) {
            title = d->windowTitle();
            if (auto *box = d->findChild<QCheckBox *>(QStringLiteral("IncludePassword")))
                ticked = box->isChecked();
            d->reject();
        });
        rig.run("Print");
        QVERIFY(answer->answered());
        QCOMPARE(title, QStringLiteral("Print configuration"));
        QCOMPARE(ticked, 0);
    }

    // A count takes the plural form its language gives it; English says what it always said.
    void countsTakeTheLanguagesPluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("copied");
        // English needs two forms. Polish and Russian use different forms for 2 and for 5, for
        // example "różnice" against "różnic".
        QTest::newRow("en 1") << "en" << 1 << "1 parameter differs."
                              << "Copied 1 difference";
        QTest::newRow("en 2") << "en" << 2 << "2 parameters differ."
                              << "Copied 2 differences";
        QTest::newRow("de 1") << "de" << 1 << "1 Parameter weicht ab."
                              << "1 Unterschied kopiert";
        QTest::newRow("de 5") << "de" << 5 << "5 Parameter weichen ab."
                              << "5 Unterschiede kopiert";
        QTest::newRow("pl 2") << "pl" << 2 << "2 parametry się różnią."
                              << "Skopiowano 2 różnice";
        QTest::newRow("pl 5") << "pl" << 5 << "5 parametrów się różni."
                              << "Skopiowano 5 różnic";
        QTest::newRow("ru 1") << "ru" << 1 << "1 параметр отличается."
                              << "Скопировано 1 различие";
        QTest::newRow("ru 2") << "ru" << 2 << "2 параметра отличаются."
                              << "Скопировано 2 различия";
        QTest::newRow("uk 5") << "uk" << 5 << "5 параметрів відрізняються."
                              << "Скопійовано 5 відмінностей";
    }
    void countsTakeTheLanguagesPluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, summary);
        QFETCH(QString, copied);
        // InstallTranslations returns true only for a language with a translation, which here is
        // every row but "en".
        QCOMPARE(InstallTranslations(QLocale(language), QStringLiteral(GSMPROG_TRANSLATIONS)),
                 language != QLatin1String("en"));
        // Installs the QLocale::c() translations again when the test ends, even after a failed
        // check.
        auto english = qScopeGuard(
            [] { InstallTranslations(QLocale::c(), QStringLiteral(GSMPROG_TRANSLATIONS)); });
        // The password and then the inputs' Enable: one parameter each.
        const ImageBuffer other = controllerImage([count](EditorState &s) {
            // For count 5: the password plus inputs 1 to 4 enabled, giving five rows.
            s.password = "9876";
            for (int i = 1; i < count; ++i)
                s.inputs[static_cast<std::size_t>(i - 1)].enabled = true;
        });
        // The dialog is used without a window. The other side is set first, then the editor's
        // image, and copyTable is called directly.
        DifferencesDialog dialog;
        dialog.setOther(other, DifferencesDialog::Other::Controller, QString());
        dialog.setEditorImage(imageOf(editorState()));
        QCOMPARE(dialog.rows().size(), count);
        QCOMPARE(dialog.summary(), summary);
        dialog.copyTable();
        QCOMPARE(dialog.statusLine()->text(), copied);
    }

private:
    // Working directory of the whole run; every file a test writes goes here.
    QTemporaryDir m_dir;
};

// QTEST_MAIN creates the QApplication that ModalAnswer's qApp parent and the rigs need.
QTEST_MAIN(TestDifferences)
#include "tst_differences.moc"
