// The main window: navigation, binding of every editor member, the field rules as the user
// meets them, and the frame's fixed geometry.

#include "binding.h"
#include "mainwindow.h"
#include "members.h"
#include "testsupport.h"
#include "translate.h"
#include "updown.h"
#include "windowactions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace gsm;
using gsm::test::StandardImage;

// Registered so that roundTrip_data can hold a whole EditorState in one test column.
Q_DECLARE_METATYPE(gsm::EditorState)

namespace {

// Types text as key presses that carry it, letters beyond ASCII included.
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes as one KeyPress with key code 0 and the character as its text, so
    // letters that no key on the layout makes still reach the widget.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Writes the given bytes at an offset.
void put(ImageBuffer &img, std::size_t at, std::initializer_list<int> bytes)
{
    // Each int is truncated to one byte; the caller keeps the offset plus the count inside the
    // image.
    for (int b : bytes)
        img[at++] = static_cast<std::uint8_t>(b);
}

void putText(ImageBuffer &img, std::size_t at, const char *text)
{
    // Copies without the terminating NUL, so an eight-character text fills an eight-byte field
    // with no terminator.
    for (; *text; ++text)
        img[at++] = static_cast<std::uint8_t>(*text);
}

} // namespace

// Each test function gets a new MainWindow from init, holding the standard configuration with
// every area built, and cleanup deletes it.
class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void navigation_data();
    void navigation();
    void arrowKeysWalkTheTree();
    void tabClickSelectsNodeAndFocusesTree_data();
    void tabClickSelectsNodeAndFocusesTree();
    void clickOnShownTabKeepsParentNode();

    void everyMemberHasOneControlInItsArea();
    void everyAreaControlIsBound();
    void roundTrip_data();
    void roundTrip();

    void fieldValues_data();
    void fieldValues();
    void textsStayLatin1();
    void countBoxes_data();
    void countBoxes();
    void typedCountIsCapped();
    void editToSpin_data();
    void editToSpin();
    void averagingSpinsStepByFiftyAndAreReadOnly();
    void pulseTimeFollowsCommutation();
    void exclusivePairs();
    void label22ChoosesPulsArm();

    void fileNewShowsStandardConfiguration();
    void actionsAreSharedByMenuAndToolBar();
    void frameGeometry();
    void areasFitTheContentArea();
    void statusPanels();

private:
    // Finds a child of the window by object name and type; a missing one ends the whole run
    // through qFatal rather than failing a single test.
    template <typename T> T *w(const char *name) const
    {
        auto *x = m_form->findChild<T *>(QString::fromLatin1(name));
        if (!x)
            qFatal("no %s", name);
        return x;
    }
    MainWindow *m_form = nullptr;
};

// Fusion gives the same style on every platform, which the pixel sizes in frameGeometry and
// areasFitTheContentArea depend on.
void TestApp::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// Every area is built here, so findChild reaches controls of pages never shown; waiting for the
// window to be active lets key clicks and focus checks work.
void TestApp::init()
{
    m_form = new MainWindow;
    m_form->newConfiguration();
    m_form->buildAllAreas();
    m_form->show();
    QApplication::setActiveWindow(m_form);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestApp::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

// Columns: the node, the object name of the area expected in front, and the tab page expected
// current, empty for areas without tabs.
void TestApp::navigation_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("page");
    // Nodes 0 and 1 share Panel1; nodes 5 to 9 are pages of PageControlInput and nodes 10 to 12
    // pages of PageControlRele.
    const char *const areas[kNodeCount] = {
        "Panel1",           "Panel1",           "Panel2",           "Panel4",
        "Panel3",           "PageControlInput", "PageControlInput", "PageControlInput",
        "PageControlInput", "PageControlInput", "PageControlRele",  "PageControlRele",
        "PageControlRele"};
    // Nodes 5 and 10 show the first page of their tabs, the same page as nodes 6 and 11.
    const char *const pages[kNodeCount] = {
        "",          "",          "",          "",         "",         "TabInput1", "TabInput1",
        "TabInput2", "TabInput3", "TabInput4", "TabRele1", "TabRele1", "TabRele2"};
    // Walk backwards so every row starts from another area than its own.
    for (int i = kNodeCount - 1; i >= 0; --i)
        QTest::addRow("%d %s", i, SectionInfoOf(i).name) << i << areas[i] << pages[i];
}

void TestApp::navigation()
{
    QFETCH(int, node);
    QFETCH(QString, area);
    QFETCH(QString, page);
    // Node 12 starts from node 7, every other node from node 12, so each row begins on another
    // page than the one it selects.
    m_form->selectNode(node == 12 ? 7 : 12); // another page first
    m_form->selectNode(node);
    QCOMPARE(m_form->tree()->currentItem()->text(0), QString::fromLatin1(SectionInfoOf(node).name));
    QCOMPARE(m_form->frontArea()->objectName(), area);
    QVERIFY(m_form->frontArea()->isVisible());
    if (!page.isEmpty())
        QCOMPARE(static_cast<QTabWidget *>(m_form->frontArea())->currentWidget()->objectName(),
                 page);
    QCOMPARE(m_form->selectedNode(), node); // "Sensors" and "Relay" stay highlighted
}

// Each Down key moves to the next node in order, and the front area follows: node 1 Panel1, node 2
// Panel2, up to node 5 PageControlInput.
void TestApp::arrowKeysWalkTheTree()
{
    m_form->selectNode(0);
    m_form->tree()->setFocus();
    const char *const expected[] = {"Panel1", "Panel2", "Panel4", "Panel3", "PageControlInput"};
    for (int node = 1; node <= 5; ++node) {
        QTest::keyClick(m_form->tree(), Qt::Key_Down);
        QCOMPARE(m_form->selectedNode(), node);
        QCOMPARE(m_form->frontArea()->objectName(), QString::fromLatin1(expected[node - 1]));
    }
}

// Columns: the node selected first, the tab index clicked, and the node expected afterwards.
void TestApp::tabClickSelectsNodeAndFocusesTree_data()
{
    QTest::addColumn<int>("startNode");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("node");
    QTest::newRow("Input 3 from Input 1") << 6 << 2 << 8;
    QTest::newRow("Input 1 from Input 4") << 9 << 0 << 6;
    QTest::newRow("Input 2 from Sensors") << 5 << 1 << 7;
    QTest::newRow("Relay 2 from Relay") << 10 << 1 << 12;
    QTest::newRow("Relay 1 from Relay 2") << 12 << 0 << 11;
}

// Focus is put inside the page first, so the check shows that the tab click hands focus to the
// tree; QTRY_VERIFY waits because focus may move only once events are processed.
void TestApp::tabClickSelectsNodeAndFocusesTree()
{
    QFETCH(int, startNode);
    QFETCH(int, tab);
    QFETCH(int, node);
    m_form->selectNode(startNode);
    auto *tabs = static_cast<QTabWidget *>(m_form->frontArea());
    tabs->currentWidget()->setFocus();
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(m_form->selectedNode(), node);
    QTRY_VERIFY(m_form->tree()->hasFocus());
}

// Node 5 already shows tab 0, so clicking it keeps the parent node rather than moving to node 6.
void TestApp::clickOnShownTabKeepsParentNode()
{
    m_form->selectNode(5);
    auto *tabs = static_cast<QTabWidget *>(m_form->frontArea());
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(m_form->selectedNode(), 5);
}

// For every editor member, each bound control must have an object name unique in the window, sit
// inside the area and page of its section's node, and lie in exactly one area.
void TestApp::everyMemberHasOneControlInItsArea()
{
    const EditorBinding &binding = m_form->binding();
    for (const EditorMember &m : editorMembers()) {
        const QList<QWidget *> controls = binding.controlsOf(m.name);
        QVERIFY2(!controls.isEmpty(), m.name.c_str());
        const int node = SectionIndex(m.section);
        NodeTarget target;
        QVERIFY2(NodeTargetOf(node, target), m.section.c_str());
        QWidget *expected = m_form->area(target.area);
        if (target.page >= 0)
            expected = static_cast<QTabWidget *>(expected)->widget(target.page);
        for (QWidget *c : controls) {
            QCOMPARE(m_form->findChildren<QWidget *>(c->objectName()).size(), 1);
            QVERIFY2(expected->isAncestorOf(c), qPrintable(c->objectName()));
            int areas = 0;
            for (int a = 0; a < kAreaCount; ++a)
                areas += m_form->area(static_cast<Area>(a))->isAncestorOf(c) ? 1 : 0;
            QCOMPARE(areas, 1);
        }
    }
}

// Bound controls are collected, each UpDown's inner edit with them; then every check box, radio
// button, combo box, UpDown or line edit found in an area must be among them.
void TestApp::everyAreaControlIsBound()
{
    const EditorBinding &binding = m_form->binding();
    QSet<QWidget *> bound;
    for (const EditorMember &m : editorMembers())
        for (QWidget *c : binding.controlsOf(m.name)) {
            bound.insert(c);
            if (auto *spin = qobject_cast<UpDown *>(c))
                bound.insert(spin->edit());
        }
    for (int a = 0; a < kAreaCount; ++a) {
        for (QWidget *c : m_form->area(static_cast<Area>(a))->findChildren<QWidget *>()) {
            // A line edit whose parent is a combo box is the combo's own editor and counts through
            // the combo.
            const bool editor =
                qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c) ||
                qobject_cast<QComboBox *>(c) || qobject_cast<UpDown *>(c) ||
                (qobject_cast<QLineEdit *>(c) && !qobject_cast<QComboBox *>(c->parentWidget()));
            if (editor)
                QVERIFY2(bound.contains(c), qPrintable(c->objectName()));
        }
    }
}

// Three decoded images and one hand-made state, each of which must survive show followed by read.
void TestApp::roundTrip_data()
{
    QTest::addColumn<EditorState>("state");

    ImageBuffer standard = StandardImage();
    QTest::newRow("standard") << ImageToEditor(standard);

    ImageBuffer blank;
    QTest::newRow("blank") << ImageToEditor(blank);

    ImageBuffer odd = StandardImage();
    putText(odd, 0, "AB12cd9Z");                                   // password without terminator
    put(odd, 8, {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45}); // sixteen digits
    put(odd, 16, {0xA3, 0x72, 0x55, 0x5F, 0xFF, 0xFF, 0xFF, 0xFF});
    put(odd, 24, {0x12, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    putText(odd, 32, "WINDOW12"); // name without terminator
    put(odd, 144, {0x39});        // counts 1, 2, 3
    put(odd, 145, {200});
    put(odd, 147, {0x15});
    put(odd, 148, {0x03, 0x02, 0x00, 0x01});
    put(odd, 154, {0x61, 0x12, 0x00, 0x26});
    put(odd, 158, {250, 7});
    put(odd, 152, {0x11, 0x22});
    put(odd, 170, {0x17, 0x3B, 0x00, 0x00, 0x07, 0x05, 0x18, 0x00});
    put(odd, 178, {0x80 | 60}); // PulsARM, delay 60
    put(odd, 179, {0x7F});
    QTest::newRow("odd image") << ImageToEditor(odd);

    // What a user may leave in the fields: blanks anywhere, texts that are no reaction, an empty
    // name. (How the record reads a field typed in part: fieldValues.)
    EditorState typed;
    typed.password = "A  B  XY";
    typed.alarmPhones[0] = "+1 2   34";
    typed.alarmPhones[1] = "";
    typed.alarmPhones[2] = " 7";
    typed.dialCounts[1] = 2;
    typed.smsCounts[2] = 3;
    typed.testTimes[0] = "10:05";
    typed.testTimes[1] = "";
    typed.inputs[2].name = "";
    typed.inputs[3].activeRelay1 = "Switch on";
    typed.relays[1].commutation = Commutation::Pulse;
    typed.relays[1].pulseTime = 17;
    typed.relays[0].onArm = true;
    typed.relays[0].offDisarm = true;
    typed.relays[0].onSms = true;
    typed.relays[0].offSms = true;
    QTest::newRow("typed by a user") << typed;
}

// Showing a state and reading it back must give exactly the same state; the first difference is
// reported on failure.
void TestApp::roundTrip()
{
    QFETCH(EditorState, state);
    m_form->binding().show(state);
    const EditorState back = m_form->binding().read();
    QVERIFY2(back == state, test::FirstDifference(back, state).c_str());

    // Shown while the areas are not built yet, the values wait in the document and reach the
    // controls as stored, as a field shows its value once the focus leaves it.
    {
        // The reference is the state encoded and decoded once, since a window shown a state before
        // its areas exist must read back as that stored form.
        ImageBuffer image;
        EditorToImage(state, image);
        const EditorState stored = ImageToEditor(image);
        MainWindow fresh;
        fresh.binding().show(state);
        fresh.buildAllAreas();
        ImageBuffer later;
        EditorToImage(fresh.binding().read(), later);
        QVERIFY2(later == image, test::FirstDifference(ImageToEditor(later), stored).c_str());
        // After a late build, relay 1's pulse spin must be enabled exactly when the state's relay
        // 1 takes a pulse time.
        QCOMPARE(fresh.findChild<UpDown *>(QStringLiteral("UpDownPulseTime"))->isEnabled(),
                 state.relays[0].pulseTimeEnabled());
        // Moving to node 12 must not change the image that the read state encodes to.
        fresh.selectNode(12);
        ImageBuffer afterNavigation;
        EditorToImage(fresh.binding().read(), afterNavigation);
        QVERIFY(afterNavigation == image);
    }

    // show must also update the document: its image must equal the state's encoding.
    ImageBuffer a;
    ImageBuffer b;
    EditorToImage(state, a);
    b = m_form->document().image();
    QVERIFY(a == b);
    // The pulse fields are usable exactly while "impulse" is chosen.
    QCOMPARE(w<QLineEdit>("EditPulseTime")->isEnabled(), state.relays[0].pulseTimeEnabled());
    QCOMPARE(w<UpDown>("UpDownPulseTime2")->isEnabled(), state.relays[1].pulseTimeEnabled());
}

// Columns: the masked field's object name, the text the field holds, and the value the record
// holds for it.
void TestApp::fieldValues_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<std::string>("text");  // what the field holds, blanks as spaces
    QTest::addColumn<std::string>("value"); // what the record holds for it
    QTest::newRow("password with gaps")
        << "MaskEditPassword" << std::string("A  B  XY") << std::string("A  B  XY");
    QTest::newRow("short password")
        << "MaskEditPassword" << std::string("AB      ") << std::string("AB");
    QTest::newRow("phone with gaps")
        << "MaskEditPhone1" << std::string("+1 2   34       ") << std::string("+1 2   34");
    QTest::newRow("empty phone") << "MaskEditPhone3" << std::string(16, ' ') << std::string();
    QTest::newRow("time") << "MaskEditTestTime1" << std::string("07:05") << std::string("07:05");
    // Blank digits count as zeros: "1 : 5" gives 10:05 and " 7:  " gives 07:00; each part is then
    // capped, so "7 :  " (70 hours) gives 23:00 and "25:70" gives 23:59.
    QTest::newRow("time with gaps")
        << "MaskEditTestTime1" << std::string("1 : 5") << std::string("10:05");
    QTest::newRow("time, hours' second digit")
        << "MaskEditTestTime2" << std::string(" 7:  ") << std::string("07:00");
    QTest::newRow("time, hours' first digit")
        << "MaskEditTestTime3" << std::string("7 :  ") << std::string("23:00");
    QTest::newRow("time too late")
        << "MaskEditTestTime4" << std::string("25:70") << std::string("23:59");
    QTest::newRow("no time") << "MaskEditTestTime4" << std::string("  :  ") << std::string();
}

// A field keeps what the user typed while the record holds its value, and the value is stored
// as the very bytes the field's text is stored as.
void TestApp::fieldValues()
{
    QFETCH(QString, control);
    QFETCH(std::string, text);
    QFETCH(std::string, value);
    // Dereferenced unchecked, so every control named in the data must be an editor member.
    const EditorMember &m = *findMember(control.toStdString());
    auto *edit = w<QLineEdit>(qPrintable(control));
    // The field must keep the text exactly as set, blanks included, even where the record holds a
    // trimmed or corrected value.
    SetMaskedEditText(edit, text);
    QCOMPARE(MaskedEditText(edit), text);
    const EditorState read = m_form->binding().read();
    QCOMPARE(m.text(read), value);

    EditorState asTyped = read;
    // Setting the raw text on a copy and encoding it must give the same bytes as the value the
    // binding read.
    m.setText(asTyped, text); // the encoder takes the field's text as well
    ImageBuffer fromText;
    EditorToImage(asTyped, fromText);
    ImageBuffer fromValue;
    EditorToImage(read, fromValue);
    QVERIFY(fromValue == fromText);
}

// A letter outside Latin-1 is refused while É is kept, and the record stores É as the single byte
// 0xC9.
void TestApp::textsStayLatin1()
{
    m_form->selectNode(6);
    auto *name = w<QComboBox>("ComboBoxSensorName1");
    name->lineEdit()->selectAll();
    typeText(name->lineEdit(), QStringLiteral("D\u0416\u00C9"));
    QCOMPARE(name->currentText(), QStringLiteral("D\u00C9")); // the Cyrillic letter is refused
    QCOMPARE(m_form->binding().read().inputs[0].name, std::string("D\xC9"));

    m_form->selectNode(1);
    auto *password = w<QLineEdit>("MaskEditPassword");
    password->setFocus();
    // The cursor at 0 makes the first stored character show whether the refused letter took a
    // place: it must be Q.
    password->setCursorPosition(0);
    typeText(password, QStringLiteral("\u0416Q"));
    QCOMPARE(m_form->binding().read().password.substr(0, 1), std::string("Q"));
}

// Columns: the count box, the text put into it, the text it then shows, and the count the record
// holds.
void TestApp::countBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count"); // what the record holds
    // Counts above 3 show and store 3, counts up to 3 stay as typed, and a letter or nothing stays
    // shown while the record holds 0.
    QTest::newRow("7 in NDial2") << "ComboBoxNDial2"
                                 << "7"
                                 << "3" << 3;
    QTest::newRow("2 in NDial2") << "ComboBoxNDial2"
                                 << "2"
                                 << "2" << 2;
    QTest::newRow("letter in NSMS3") << "ComboBoxNSMS3"
                                     << "q"
                                     << "q" << 0;
    QTest::newRow("nothing in NSMS2") << "ComboBoxNSMS2"
                                      << ""
                                      << "" << 0;
    QTest::newRow("9 in NSMS1") << "ComboBoxNSMS1"
                                << "9"
                                << "3" << 3;
    QTest::newRow("4 in NDial3") << "ComboBoxNDial3"
                                 << "4"
                                 << "3" << 3;
}

void TestApp::countBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    auto *combo = m_form->findChild<QComboBox *>(box);
    QVERIFY(combo);
    // setEditText changes the text in one step, without key presses.
    combo->setEditText(text);
    QCOMPARE(combo->currentText(), shown);
    QTEST(findMember(box.toStdString())->value(m_form->binding().read()), "count");
}

// The same cap as countBoxes, reached through a key click in the combo's editor: 7 becomes 3.
void TestApp::typedCountIsCapped()
{
    m_form->selectNode(1);
    auto *combo = w<QComboBox>("ComboBoxNDial2");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("7"));
    QCOMPARE(combo->currentText(), QStringLiteral("3"));
    QCOMPARE(m_form->binding().read().dialCounts[1], 3);
}

// Columns: the spin, its starting position, the text set in its edit in one change, the text the
// edit then shows, and the position.
void TestApp::editToSpin_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    // Values above the range become its top (DelayARM 60, TConnect 255, PulseTime 250) and values
    // below it its bottom (TConnect 0, PulseTime2 1).
    QTest::newRow("DelayARM 75") << "UpDownDelayARM" << 30 << "75"
                                 << "60" << 60;
    QTest::newRow("TConnect 300") << "UpDownTConnect" << 0 << "300"
                                  << "255" << 255;
    QTest::newRow("TConnect -5") << "UpDownTConnect" << 9 << "-5"
                                 << "0" << 0;
    QTest::newRow("TConnect ten digits") << "UpDownTConnect" << 0 << "1234567890"
                                         << "255" << 255;
    // Clearing an edit sets the spin's minimum: RecoveryTime1 goes to 1 and DelayAlarm1 from 12 to
    // 0, but a DelayAlarm1 already at 0 keeps its empty text.
    QTest::newRow("RecoveryTime1 cleared") << "UpDownRecoveryTime1" << 5 << ""
                                           << "1" << 1;
    QTest::newRow("DelayAlarm1 cleared at 12") << "UpDownDelayAlarm1" << 12 << ""
                                               << "0" << 0;
    QTest::newRow("DelayAlarm1 cleared at 0") << "UpDownDelayAlarm1" << 0 << ""
                                              << "" << 0;
    // "5x" at position 5 leaves the text as typed because the position does not change; "7x" moves
    // the position to 7 and the edit then shows "7".
    QTest::newRow("DelayAlarm4 5x at 5") << "UpDownDelayAlarm4" << 5 << "5x"
                                         << "5x" << 5;
    QTest::newRow("DelayAlarm4 7x at 5") << "UpDownDelayAlarm4" << 5 << "7x"
                                         << "7" << 7;
    QTest::newRow("PulseTime2 0") << "UpDownPulseTime2" << 9 << "0"
                                  << "1" << 1;
    QTest::newRow("PulseTime 251") << "UpDownPulseTime" << 9 << "251"
                                   << "250" << 250;
}

void TestApp::editToSpin()
{
    QFETCH(QString, spin);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, position);
    auto *upDown = m_form->findChild<UpDown *>(spin);
    QVERIFY(upDown);
    upDown->setPosition(start);
    // setPosition must write the number into the edit.
    QCOMPARE(upDown->edit()->text(), QString::number(start));
    upDown->edit()->setText(text); // one change, as pasting makes it
    QCOMPARE(upDown->edit()->text(), shown);
    QCOMPARE(upDown->position(), position);
}

// Each averaging spin is read-only and steps by 50: 750 goes to 800, a further step stays at the
// top of 800, and three steps down give 650.
void TestApp::averagingSpinsStepByFiftyAndAreReadOnly()
{
    for (const char *name : {"UpDownButAverageTime", "UpDownAverageTime1", "UpDownAverageTime2",
                             "UpDownAverageTime3", "UpDownAverageTime4"}) {
        auto *upDown = m_form->findChild<UpDown *>(QString::fromLatin1(name));
        QVERIFY(upDown);
        QVERIFY(upDown->edit()->isReadOnly());
        upDown->setPosition(750);
        upDown->stepBy(1);
        QCOMPARE(upDown->edit()->text(), QStringLiteral("800"));
        upDown->stepBy(1);
        QCOMPARE(upDown->position(), 800);
        upDown->stepBy(-3);
        QCOMPARE(upDown->edit()->text(), QStringLiteral("650"));
    }
    // The arrow buttons themselves
    m_form->selectNode(3);
    auto *arm = w<UpDown>("UpDownButAverageTime");
    arm->setPosition(50);
    // The first arrow button raises 50 to 100; two clicks on the second give 50 and then stay
    // there, 50 being the bottom.
    auto buttons = arm->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QCOMPARE(arm->position(), 100);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(arm->position(), 50);
}

// Relay 2's pulse fields are disabled while Level is chosen and enabled under Pulse; a value typed
// meanwhile (42) survives being disabled again.
void TestApp::pulseTimeFollowsCommutation()
{
    m_form->selectNode(12);
    auto *edit = w<QLineEdit>("EditPulseTime2");
    auto *spin = w<UpDown>("UpDownPulseTime2");
    QVERIFY(!edit->isEnabled());
    QVERIFY(!spin->isEnabled());
    QTest::mouseClick(w<QRadioButton>("RadioButtonCMPulse2"), Qt::LeftButton);
    QVERIFY(edit->isEnabled());
    QVERIFY(spin->isEnabled());
    edit->setText(QStringLiteral("42"));
    QTest::mouseClick(w<QRadioButton>("RadioButtonCMLevel2"), Qt::LeftButton);
    QVERIFY(!edit->isEnabled());
    QVERIFY(!spin->isEnabled());
    QCOMPARE(spin->position(), 42);
    QCOMPARE(edit->text(), QStringLiteral("42"));
    // Relay 1 is untouched by relay 2's choice.
    QVERIFY(!w<QLineEdit>("EditPulseTime")->isEnabled());
}

// For one relay and one transition, the On and Off boxes exclude each other: checking one clears
// the other.
void TestApp::exclusivePairs()
{
    m_form->selectNode(11);
    auto *onArm = w<QCheckBox>("CheckBoxOnArm1");
    auto *offArm = w<QCheckBox>("CheckBoxOffArm1");
    QTest::mouseClick(onArm, Qt::LeftButton);
    QVERIFY(onArm->isChecked());
    QTest::mouseClick(offArm, Qt::LeftButton);
    QVERIFY(offArm->isChecked());
    QVERIFY(!onArm->isChecked());
    QTest::mouseClick(onArm, Qt::LeftButton);
    QVERIFY(onArm->isChecked());
    QVERIFY(!offArm->isChecked());

    // Unchecking one box leaves its partner as it was.
    auto *onDisarm2 = w<QCheckBox>("CheckBoxOnDisarm2");
    // Unchecking the On box must not check or clear its Off partner.
    auto *offDisarm2 = w<QCheckBox>("CheckBoxOffDisarm2");
    offDisarm2->setChecked(true);
    onDisarm2->setChecked(false);
    QVERIFY(offDisarm2->isChecked());

    // Different transitions and the SMS boxes are independent.
    auto *offDisarm1 = w<QCheckBox>("CheckBoxOffDisarm1");
    offDisarm1->setChecked(true);
    QVERIFY(onArm->isChecked());
    w<QCheckBox>("CheckBoxOnSMS1")->setChecked(true);
    w<QCheckBox>("CheckBoxOffSMS1")->setChecked(true);
    QVERIFY(w<QCheckBox>("CheckBoxOnSMS1")->isChecked());
    QVERIFY(w<QCheckBox>("CheckBoxOffSMS1")->isChecked());
}

// Label22 shows a pointing hand and works as PulsARM's label: a click checks that button, clears
// the other two, focuses it, and a second click leaves it checked.
void TestApp::label22ChoosesPulsArm()
{
    m_form->selectNode(3);
    auto *level = w<QRadioButton>("RadioButtonLevelAD");
    auto *pulsArm = w<QRadioButton>("RadioButtonPulsARM");
    auto *label = w<QLabel>("Label22");
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    level->setChecked(true);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(pulsArm->isChecked());
    QVERIFY(!level->isChecked());
    QVERIFY(!w<QRadioButton>("RadioButtonPulsAD")->isChecked());
    QTRY_VERIFY(pulsArm->hasFocus());
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(pulsArm->isChecked());
    QCOMPARE(m_form->binding().read().armMode, ArmMode::ArmPulse);
}

// The window is put far from the standard state: a blank image shown, the document named
// elsewhere, spare byte 200 changed. newConfiguration must then restore the standard image
// exactly, spare byte included.
void TestApp::fileNewShowsStandardConfiguration()
{
    ImageBuffer blank;
    m_form->binding().show(ImageToEditor(blank));
    m_form->document().reset(blank, QStringLiteral("/somewhere/else.cnt"));
    ImageBuffer spare = m_form->document().image();
    spare[200] = 0x12;
    m_form->document().setImage(spare);
    m_form->newConfiguration();
    ImageBuffer standard = StandardImage();
    QVERIFY(m_form->document().image() == standard);
    QCOMPARE(m_form->document().image()[kCheckSlot], std::uint8_t(0xFF));
    const EditorState shown = m_form->binding().read();
    QVERIFY2(shown == ImageToEditor(standard),
             test::FirstDifference(shown, ImageToEditor(standard)).c_str());
    QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
    // The fields' empty forms: a time without a value shows "--:--" and a phone shows "+"; the
    // pulse time shows 1 and is disabled.
    QCOMPARE(w<QLineEdit>("MaskEditTestTime1")->displayText(), QStringLiteral("--:--"));
    QCOMPARE(w<QLineEdit>("MaskEditPhone2")->text(), QStringLiteral("+"));
    QCOMPARE(w<QLineEdit>("EditPulseTime")->text(), QStringLiteral("1"));
    QVERIFY(!w<QLineEdit>("EditPulseTime")->isEnabled());

    // Through the menu's action as the user chooses it.
    m_form->binding().show(ImageToEditor(blank));
    // The menu's FileNew1 action must have the same effect as calling newConfiguration.
    test::ActionOf(*m_form, "FileNew1")->trigger();
    QVERIFY(m_form->binding().read() == ImageToEditor(standard));
}

// One QAction serves menu N9 and toolbar button SpeedButton6, so disabling the action disables the
// button as well.
void TestApp::actionsAreSharedByMenuAndToolBar()
{
    QAction *program = test::ActionOf(*m_form, "Programm");
    auto *button = w<QToolButton>("SpeedButton6");
    QCOMPARE(button->defaultAction(), program);
    QCOMPARE(button->text(), QStringLiteral("Program"));
    QCOMPARE(program->text(), QStringLiteral("&Program configuration"));
    QCOMPARE(program->toolTip(), QStringLiteral("Send configuration to controller (F7)"));
    QVERIFY(w<QMenu>("N9")->actions().contains(program));
    program->setEnabled(false);
    QVERIFY(!button->isEnabled());
    program->setEnabled(true);
    QVERIFY(button->isEnabled());

    // Print shows in the File menu only; its toolbar button stays hidden, so the toolbar
    // keeps its layout.
    QAction *print = test::ActionOf(*m_form, "Print");
    QVERIFY(print->isEnabled());
    QVERIFY(print->isVisible());
    QCOMPARE(print->text(), QStringLiteral("&Print configuration..."));
    auto *printButton = w<QToolButton>("SpeedButton5");
    QCOMPARE(printButton->defaultAction(), print);
    QVERIFY(!printButton->isVisible());
    for (QToolButton *b : m_form->findChildren<QToolButton *>())
        if (b->defaultAction() == print)
            QVERIFY(!b->isVisible());

    // The new items sit below the commands they belong with.
    auto names = [](const QMenu *menu) {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return out;
    };
    QCOMPARE(names(w<QMenu>("N1")),
             (QStringList{"FileNew1", "FileOpen1", "FileSave1", "CompareFile", "-", "Print",
                          "ExportPdf", "-", "N7"}));
    QCOMPARE(names(w<QMenu>("N9")), (QStringList{"Programm", "ReadConf", "CompareConf",
                                                 "Differences", "-", "actionProduction"}));
    QCOMPARE(test::ActionOf(*m_form, "CompareFile")->text(),
             QStringLiteral("Co&mpare with file..."));
    QCOMPARE(test::ActionOf(*m_form, "ExportPdf")->text(), QStringLiteral("&Export PDF..."));
    QCOMPARE(test::ActionOf(*m_form, "Differences")->text(), QStringLiteral("&Differences..."));
    // Nothing has read the controller in this run yet.
    QVERIFY(!test::ActionOf(*m_form, "Differences")->isEnabled());
}

// The window has a fixed size with no maximize button: 574 wide, 510 tall below the menu bar, and
// centred on the screen's available area within 2 pixels.
void TestApp::frameGeometry()
{
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    const int menu = m_form->menuBar()->height();
    QCOMPARE(m_form->width(), 574);
    QCOMPARE(m_form->height() - menu, 510);
    QCOMPARE(w<QToolBar>("ToolBar1")->parentWidget()->height(), 33);
    QCOMPARE(w<QToolButton>("SpeedButton6")->height(), 25);
    QCOMPARE(m_form->statusBar()->height(), 19);
    QCOMPARE(m_form->tree()->width(), 209);
    QCOMPARE(m_form->frontArea()->size(), QSize(362, 458));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Programmer of GSM controller ZARIN64"));
    const QPoint centre = m_form->screen()->availableGeometry().center();
    QVERIFY((m_form->frameGeometry().center() - centre).manhattanLength() <= 2);
}

// For every node, the content in front (the current page where the area has tabs) must be at least
// as large as its minimum size hint.
void TestApp::areasFitTheContentArea()
{
    for (int node = 0; node < kNodeCount; ++node) {
        m_form->selectNode(node);
        QWidget *area = m_form->frontArea();
        QWidget *content = area;
        if (auto *tabs = qobject_cast<QTabWidget *>(area))
            content = tabs->currentWidget();
        const QSize need = content->minimumSizeHint();
        QVERIFY2(need.width() <= content->width() && need.height() <= content->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(content->objectName())
                                .arg(need.width())
                                .arg(need.height())
                                .arg(content->width())
                                .arg(content->height())));
    }
}

// A new window without newConfiguration: only status panel 1 holds text ("NC"), and setStatusText
// must then read back unchanged.
void TestApp::statusPanels()
{
    auto *fresh = new MainWindow;
    fresh->buildAllAreas();
    QCOMPARE(fresh->statusText(0), QString());
    QCOMPARE(fresh->statusText(1), QStringLiteral("NC"));
    QCOMPARE(fresh->statusText(2), QString());
    QCOMPARE(fresh->statusText(3), QString());
    fresh->setStatusText(2, QStringLiteral("V 01.09"));
    QCOMPARE(fresh->statusText(2), QStringLiteral("V 01.09"));
    // A fresh window holds the standard configuration, both pulse fields disabled.
    QVERIFY(fresh->binding().read() == ImageToEditor(test::StandardImage()));
    QVERIFY(!fresh->findChild<QLineEdit *>(QStringLiteral("EditPulseTime2"))->isEnabled());
    delete fresh;
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
