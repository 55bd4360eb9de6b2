// Editing in the window: where typing starts in a field, what a field shows once the focus
// leaves it, and Edit > Undo after the commands that replace the whole editor.

#include "configfile.h"
#include "fieldediting.h"
#include "mainwindow.h"
#include "members.h"
#include "pseudoterminal.h"
#include "testsupport.h"
#include "translate.h"
#include "updown.h"
#include "windowactions.h"
#include "windowrig.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace gsm;

namespace {

// Compares two editor states with ==, and on a mismatch reports the text test::FirstDifference
// gives for the pair instead of QVERIFY's bare expression. Each argument appears twice in the
// expansion, so a call such as binding().read() may run more than once.
#define COMPARE_STATES(actual, expected)                                                           \
    QVERIFY2((actual) == (expected), test::FirstDifference((actual), (expected)).c_str())

// A configuration file holding `state`, as Save would write it.
void writeConfiguration(const QString &path, const EditorState &state)
{
    // The state is written over the standard image and that image goes to the file. A failing
    // QVERIFY here returns only from this helper, not from the calling test.
    ImageBuffer image = test::StandardImage();
    EditorToImage(state, image);
    QVERIFY(WriteConfigFile(path, image));
}

EditorState standardState()
{
    // The editor state decoded from the standard image. The tests start from it and change one or
    // two fields.
    ImageBuffer image = test::StandardImage();
    return ImageToEditor(image);
}

// What the editor shows once a file written from `state` is opened.
EditorState opened(const EditorState &state)
{
    // Runs the state through the image and back, so the result holds whatever the round trip
    // changes. A test that opens a file compares against this, not against the state it wrote.
    ImageBuffer image = test::StandardImage();
    EditorToImage(state, image);
    return ImageToEditor(image);
}

// Makes the window the active one again, as the desktop does when a modal window closes.
void activate(QWidget *window)
{
    // A failing QVERIFY returns only from this helper; the test then goes on with a window that
    // may not be active.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

// Each test gets a fresh MainWindow from init, which cleanup deletes. The private helpers find a
// field, type into it, move the focus away, or send Ctrl+Z, all on that window.
class TestEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Each x_data slot adds the rows that QFETCH reads in x. QtTest runs x once per row, with init
    // and cleanup around each run.
    void typingStart_data();
    void typingStart();
    void clickBeyondTextTypesAfterIt_data();
    void clickBeyondTextTypesAfterIt();
    void clickBetweenCharactersStays();
    void focusFromTheProgramTypesAfterText();
    void tabSelectsAll_data();
    void tabSelectsAll();

    void focusOutShowsStoredValue_data();
    void focusOutShowsStoredValue();

    void undoAfterEachReplacement();
    void undoFromAFieldAndTheFieldsOwnUndo();
    void undoAfterRead_data();
    void undoAfterRead();
    void startUpIsNotUndoable();

private:
    // Brings the field's section to the front; the field is a line edit, or the edit of a spin
    // or of a drop-down, named as its control.
    QLineEdit *field(const QString &name, int node)
    {
        // The node is selected before the search. findChild matches object names among all
        // descendants. A spin's or drop-down's name gives its inner edit, and a name that matches
        // nothing gives null, which most callers check with QVERIFY.
        m_form->selectNode(node);
        if (auto *spin = m_form->findChild<UpDown *>(name))
            return spin->edit();
        if (auto *box = m_form->findChild<QComboBox *>(name))
            return box->lineEdit();
        return m_form->findChild<QLineEdit *>(name);
    }
    void typeInto(QLineEdit *edit, const QString &text)
    {
        // Select all, then Delete, clears the field; in a masked field only blanks are left. The
        // text then goes in one key at a time, so the field's own key handling sees each
        // character.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Moves the focus to the tree, as a click there would.
    void leave()
    {
        // The focus reason imitates a click, so the field loses the focus the way it does when a
        // user clicks the tree.
        m_form->tree()->setFocus(Qt::MouseFocusReason);
        QVERIFY(m_form->tree()->hasFocus());
    }
    // The key goes to the window itself. Its effect is checked through the EditUndo action and the
    // editor's state.
    void undoKey() { QTest::keyClick(m_form, Qt::Key_Z, Qt::ControlModifier); }

    // Owned by the fixture: created in init, deleted in cleanup, and null between tests.
    MainWindow *m_form = nullptr;
};

void TestEditing::initTestCase()
{
    // The style is fixed for the whole run, so click positions worked out from widget sizes do not
    // depend on the platform's default style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestEditing::init()
{
    m_form = new MainWindow;
    m_form->buildAllAreas();
    m_form->show();
    // Focus changes and key clicks need an active window.
    activate(m_form);
}

void TestEditing::cleanup()
{
    // Deleting the window deletes all its child widgets, so no field carries its state into the
    // next test.
    delete m_form;
    m_form = nullptr;
}

void TestEditing::typingStart_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("end");
    // In the phone mask, '#' takes a digit or a sign and each '0' an optional digit: 16 positions
    // with ' ' as the blank. In the time mask, ':' is a literal and '-' the blank. Worked rows: "1
    // 4" gives 4, after the last entered character. "07:--" gives 3, past the colon. "0-:--" gives
    // 1, because a literal with nothing entered after it does not count. "A__" gives 0, because
    // the escaped literal alone is no entry. Without a mask the result is the text's length.
    const QString phone = QStringLiteral("#000000000000000; ");
    const QString time = QStringLiteral("00:00;-");
    QTest::newRow("empty phone") << phone << QString(16, QLatin1Char(' ')) << 0;
    QTest::newRow("phone 12") << phone << QStringLiteral("12              ") << 2;
    QTest::newRow("phone with a gap") << phone << QStringLiteral("1  4            ") << 4;
    QTest::newRow("empty time") << time << QStringLiteral("--:--") << 0;
    QTest::newRow("time 07, on past the colon") << time << QStringLiteral("07:--") << 3;
    QTest::newRow("time 0, colon is no entry") << time << QStringLiteral("0-:--") << 1;
    QTest::newRow("time minutes only") << time << QStringLiteral("--:-5") << 5;
    QTest::newRow("escaped literal") << QStringLiteral("\\A00;_") << QStringLiteral("A__") << 0;
    QTest::newRow("no mask") << QString() << QStringLiteral("5x") << 2;
}

void TestEditing::typingStart()
{
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QFETCH(int, end);
    // The only check: TypingStart's position for the mask and the shown text.
    QCOMPARE(TypingStart(mask, shown), end);
}

void TestEditing::clickBeyondTextTypesAfterIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("after"); // the shown text once "3" is typed
    // The last column is the display text, blanks included. The password row shows 8 positions;
    // the number row has no mask, so "53" has no padding.
    QTest::newRow("phone empty") << "MaskEditPhone1" << 1 << "" << 0 << "3               ";
    QTest::newRow("phone 12") << "MaskEditPhone3" << 1 << "12" << 2 << "123             ";
    QTest::newRow("time empty") << "MaskEditTestTime1" << 2 << "" << 0 << "3-:--";
    QTest::newRow("time 07:") << "MaskEditTestTime2" << 2 << "07:" << 3 << "07:3-";
    QTest::newRow("password ab") << "MaskEditPassword" << 1 << "ab" << 2 << "ab3     ";
    QTest::newRow("number 5") << "UpDownTConnect" << 1 << "5" << 1 << "53";
}

void TestEditing::clickBeyondTextTypesAfterIt()
{
    QFETCH(QString, name);
    QFETCH(int, node);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, after);
    QLineEdit *edit = field(name, node);
    QVERIFY(edit);
    edit->setText(before);
    // The focus is moved away first, so the click that gives the field its focus is the case
    // checked. The second click, with the focus already there, is checked below.
    leave();
    // Near the right edge, well inside the blanks of a masked field.
    const QPoint right(edit->width() - 6, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, right);
    QVERIFY(edit->hasFocus());
    // The cursor lands where typing starts, not under the click among the blanks. For "12" in the
    // phone mask that is 2.
    QCOMPARE(edit->cursorPosition(), cursor);
    QTest::keyClicks(edit, QStringLiteral("3"));
    QCOMPARE(edit->displayText(), after);

    // Clicked again beyond the text while it has the focus: the same.
    QTest::mouseClick(edit, Qt::LeftButton, {}, right);
    // For example, "123" followed by 13 blanks gives 3, the same as after the first click.
    QCOMPARE(edit->cursorPosition(), TypingStart(edit->inputMask(), edit->displayText()));
}

void TestEditing::clickBetweenCharactersStays()
{
    QLineEdit *edit = field(QStringLiteral("MaskEditPhone2"), 1);
    edit->setText(QStringLiteral("123456"));
    leave();
    // Between the second and the third digit, which the user may mean to edit.
    edit->setCursorPosition(2);
    // Takes the x of the cursor rectangle at position 2, then puts the cursor back at 0. A cursor
    // found at 2 afterwards therefore comes from the click alone.
    const int x = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(0);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
    QCOMPARE(edit->cursorPosition(), 2);
    QTest::keyClicks(edit, QStringLiteral("9"));
    // Typing in a masked field overwrites: the 3 becomes 9 and nothing shifts. text() is compared
    // without the trailing blanks that displayText() includes.
    QCOMPARE(edit->text(), QStringLiteral("129456"));
}

void TestEditing::focusFromTheProgramTypesAfterText()
{
    // As when the Differences table brings a parameter's field forward.
    QLineEdit *edit = field(QStringLiteral("MaskEditPhone3"), 1);
    QVERIFY(edit);
    edit->setText(QStringLiteral("+7"));
    // After setText the cursor is past all 16 positions. The program's setFocus below must bring
    // it back to 2, right after "+7".
    QCOMPARE(edit->cursorPosition(), 16);
    leave();
    edit->setFocus(Qt::OtherFocusReason);
    QCOMPARE(edit->cursorPosition(), 2);
    QTest::keyClicks(edit, QStringLiteral("1"));
    QCOMPARE(edit->text(), QStringLiteral("+71"));
}

void TestEditing::tabSelectsAll_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("text");
    QTest::newRow("phone") << "MaskEditPhone1" << 1 << "12";
    QTest::newRow("password") << "MaskEditPassword" << 1 << "ab";
    QTest::newRow("time") << "MaskEditTestTime1" << 2 << "07:30";
    QTest::newRow("number") << "UpDownTConnect" << 1 << "5";
}

void TestEditing::tabSelectsAll()
{
    QFETCH(QString, name);
    QFETCH(int, node);
    QFETCH(QString, text);
    QLineEdit *edit = field(name, node);
    edit->setText(text);
    // From the control before it in the tab chain, by the Tab key.
    QWidget *before = edit->previousInFocusChain();
    // Walks back past widgets that cannot take Tab focus or are hidden or disabled, so that Tab
    // from the one found lands on the field.
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled())
        before = before->previousInFocusChain();
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectionStart(), 0);
    // The whole display text is selected, blanks and literals included.
    QCOMPARE(edit->selectedText().size(), edit->displayText().size());
    // Typing replaces all of it.
    QTest::keyClicks(edit, QStringLiteral("4"));
    // The colon is removed so the time field compares like the others.
    QCOMPARE(edit->text().remove(QLatin1Char(':')), QStringLiteral("4"));
}

void TestEditing::focusOutShowsStoredValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the text as the field shows it, blanks included
    // Each row pairs what is typed with what the field shows once the focus leaves. "2570" is
    // shown as 23:59. A lone "7" shows 23:00. "123" shows 12:30, the missing minute digit read as
    // 0. "-123" shows "+123". Blanks typed into a phone, a password or a name are dropped. "5x"
    // shows 5, and a letter typed into a count shows 0.
    QTest::newRow("time 25:70") << "MaskEditTestTime1" << 2 << "2570"
                                << "23:59";
    QTest::newRow("time 7 alone") << "MaskEditTestTime2" << 2 << "7"
                                  << "23:00";
    QTest::newRow("time 12:3") << "MaskEditTestTime3" << 2 << "123"
                               << "12:30";
    QTest::newRow("time in range stays") << "MaskEditTestTime1" << 2 << "0815"
                                         << "08:15";
    QTest::newRow("phone -123") << "MaskEditPhone1" << 1 << "-123"
                                << "+123            ";
    QTest::newRow("phone with blanks") << "MaskEditPhone2" << 1 << "1 2 3"
                                       << "123             ";
    QTest::newRow("password with blanks") << "MaskEditPassword" << 1 << "a b c"
                                          << "abc     ";
    QTest::newRow("number 5x") << "UpDownTConnect" << 1 << "5x"
                               << "5";
    QTest::newRow("number cleared at 0") << "UpDownDelayAlarm1" << 6 << ""
                                         << "0";
    QTest::newRow("count letter") << "ComboBoxNDial1" << 1 << "q"
                                  << "0";
    QTest::newRow("count in range stays") << "ComboBoxNSMS2" << 1 << "2"
                                          << "2";
    QTest::newRow("name with a blank") << "ComboBoxSensorName1" << 6 << "AB CD"
                                       << "ABCD";
    QTest::newRow("reaction not in the list") << "ComboBoxSensor1ASToRele1" << 6 << "Switch on"
                                              << "no reaction";
}

void TestEditing::focusOutShowsStoredValue()
{
    QFETCH(QString, name);
    QFETCH(int, node);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    m_form->newConfiguration();
    if (auto *spin = m_form->findChild<UpDown *>(name))
        spin->setPosition(spin->minimum() == 0 && typed.isEmpty() ? 0 : 5);
    QLineEdit *edit = field(name, node);
    QVERIFY(edit);
    typeInto(edit, typed);
    // Taken after typing but before leaving: losing the focus may change only what is shown, never
    // the stored image.
    const ImageBuffer before = m_form->document().image();

    leave();

    QCOMPARE(edit->displayText(), shown);
    QVERIFY(m_form->document().image() == before);
    // Once shown as stored, it stays so when the focus comes and goes again.
    edit->setFocus(Qt::OtherFocusReason);
    leave();
    QCOMPARE(edit->displayText(), shown);
}

void TestEditing::undoAfterEachReplacement()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EditorState first = standardState();
    // The two files differ from the standard in different fields. Each undo step can then be told
    // apart by the field it brings back.
    first.connectTime = 42;
    first.password = "FIRST";
    EditorState second = standardState();
    second.acknowledge = !second.acknowledge;
    second.alarmPhones[0] = "+380001112233";
    const QString firstFile = dir.filePath(QStringLiteral("first.cnt"));
    const QString secondFile = dir.filePath(QStringLiteral("second.cnt"));
    writeConfiguration(firstFile, first);
    writeConfiguration(secondFile, second);

    QAction *undo = test::ActionOf(*m_form, "EditUndo");
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    // The Edit menu stands between File and Setup.
    QStringList menus;
    // Collects each menu bar entry's menu object name in bar order, so the first three must be
    // File, Edit and Setup in that order.
    for (const QAction *a : m_form->menuBar()->actions())
        menus << a->menu()->objectName();
    QCOMPARE(menus.mid(0, 3), (QStringList{"N1", "MenuEdit", "N8"}));
    QVERIFY(m_form->findChild<QMenu *>(QStringLiteral("MenuEdit"))->actions().contains(undo));

    // What the user had before: typed values, some not yet as stored, and a file's name.
    EditorState typed = standardState();
    // The blanks and the minus are values the image cannot hold as typed, so undo is expected to
    // bring back the stored reading, not the typed text.
    typed.password = "TY  PED";
    typed.alarmPhones[1] = "-5 5";
    m_form->binding().show(typed);
    ImageBuffer spare = m_form->document().image();
    // The byte lies outside every field, so the third undo must restore the whole image, not just
    // what the fields read.
    spare[200] = 0x5A; // a spare byte of the file it came from
    m_form->document().setImage(spare);
    const QString mine = dir.filePath(QStringLiteral("mine.cnt"));
    QVERIFY(m_form->document().saveAs(mine));
    const ImageBuffer typedImage = m_form->document().image();
    // Undo brings back what was stored: a value typed that the image cannot hold reads as
    // stored, as it does once the focus leaves its field.
    const EditorState stored = ImageToEditor(typedImage);

    // Three replacements follow: open, New, open. After each, the Undo text names the last
    // replacement still on the history.
    m_form->openConfiguration(firstFile);
    COMPARE_STATES(m_form->binding().read(), opened(first));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Open Configuration File"));
    test::ActionOf(*m_form, "FileNew1")->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Undo Set Standart Configuration"));
    m_form->openConfiguration(secondFile);
    QCOMPARE(m_form->statusText(0), secondFile);
    QCOMPARE(m_form->binding().read().alarmPhones[0], second.alarmPhones[0]);

    // A file that cannot be read replaces nothing and is nothing to undo.
    QString refusal;
    // openConfiguration blocks inside the message box's loop on a failed read. The timer polls
    // every 10 ms, records the box's text and accepts it, so the call can return.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&refusal] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            refusal = box->text();
            box->accept();
        }
    });
    answer.start();
    m_form->openConfiguration(dir.filePath(QStringLiteral("missing.cnt")));
    answer.stop();
    QCOMPARE(refusal, QStringLiteral("It is impossible to open a file."));
    activate(m_form);
    // The text still names the open of the second file, so the failed open added no level.
    QCOMPARE(undo->text(), QStringLiteral("&Undo Open Configuration File"));

    // Ctrl+Z from the tree, three levels back.
    m_form->tree()->setFocus();
    // Each Ctrl+Z steps back one replacement and brings back that moment's status file name. After
    // the third, nothing is left and the action is disabled with its plain text.
    undoKey();
    COMPARE_STATES(m_form->binding().read(), standardState());
    QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Set Standart Configuration"));
    undoKey();
    QCOMPARE(m_form->binding().read().connectTime, 42);
    QCOMPARE(m_form->binding().read().password, std::string("FIRST"));
    QCOMPARE(m_form->statusText(0), firstFile);
    QVERIFY(undo->isEnabled());
    undoKey();
    // Compared with the stored reading of the typed image, as the earlier note explains, together
    // with the file name and the byte-exact image.
    COMPARE_STATES(m_form->binding().read(), stored);
    QCOMPARE(m_form->statusText(0), mine);
    QVERIFY(m_form->document().image() == typedImage);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    // Nothing left: the key changes nothing.
    undoKey();
    COMPARE_STATES(m_form->binding().read(), stored);
}

void TestEditing::undoFromAFieldAndTheFieldsOwnUndo()
{
    EditorState before = standardState();
    // Showing a state and then New gives exactly one level of history, whose undo brings
    // connectTime back to 17.
    before.connectTime = 17;
    m_form->binding().show(before);
    test::ActionOf(*m_form, "FileNew1")->trigger();

    // The field has nothing typed since the replacement: the key reaches the window.
    QLineEdit *phone = field(QStringLiteral("MaskEditPhone1"), 1);
    phone->setFocus(Qt::OtherFocusReason);
    // The field has nothing typed since New, so the key reaches the window and undoes New. That
    // empties the history.
    QTest::keyClick(phone, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->binding().read().connectTime, 17);
    QVERIFY(!test::ActionOf(*m_form, "EditUndo")->isEnabled());

    // After typing, the field undoes its own typing and the window's history is left alone.
    test::ActionOf(*m_form, "FileNew1")->trigger();
    const QString standardPhone = phone->displayText();
    QTest::keyClicks(phone, QStringLiteral("123"));
    QVERIFY(phone->displayText() != standardPhone);
    QTest::keyClick(phone, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(phone->displayText(), standardPhone);
    QVERIFY(test::ActionOf(*m_form, "EditUndo")->isEnabled());
    QCOMPARE(m_form->binding().read().connectTime, standardState().connectTime);
    // Its typing undone, the field passes the key on again.
    QTest::keyClick(phone, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->binding().read().connectTime, 17);

    // The same for a drop-down's edit.
    test::ActionOf(*m_form, "FileNew1")->trigger();
    auto *box = m_form->findChild<QComboBox *>(QStringLiteral("ComboBoxNSMS2"));
    const QString count = box->currentText();
    // Picks a count different from the current one, so the change and its undo can both be seen.
    const QString typed = count == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1");
    box->setFocus(Qt::OtherFocusReason);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->currentText(), typed);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->currentText(), count);
    QVERIFY(test::ActionOf(*m_form, "EditUndo")->isEnabled());
    QCOMPARE(m_form->binding().read().connectTime, standardState().connectTime);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->binding().read().connectTime, 17);
    // The window's only level has been used, so the history is empty again.
    QVERIFY(!test::ActionOf(*m_form, "EditUndo")->isEnabled());
}

void TestEditing::undoAfterRead_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("read") << false;
    QTest::newRow("read that fails") << true;
}

void TestEditing::undoAfterRead()
{
    QFETCH(bool, fails);
    // The controller holds two fields that differ from the standard state. A completed read
    // therefore shows up in the editor, and its undo shows as well.
    EditorState controllerState = standardState();
    controllerState.connectTime = 99;
    controllerState.smsOnArm = !controllerState.smsOnArm;
    ImageBuffer controller = test::StandardImage();
    EditorToImage(controllerState, controller);
    sim::Options options;
    // The two rows differ only in this option. The expectations below treat the first row as a
    // read that replaces the editor and the second as one that replaces nothing.
    if (fails)
        options.wrongCheck = sim::kReadReply;
    WindowRig rig(options, controller);
    QVERIFY(rig.opened);
    rig.form.show();
    activate(&rig.form);
    EditorState before = standardState();
    before.password = "BEFORE";
    rig.form.binding().show(before);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString beforeFile = dir.filePath(QStringLiteral("before.cnt"));
    // Saving gives the status a file name, which undoing the read must bring back.
    QVERIFY(rig.form.document().saveAs(beforeFile));
    QAction *undo = test::ActionOf(rig.form, "EditUndo");

    rig.run("ReadConf");
    activate(&rig.form);

    if (fails) {
        // Nothing was replaced, so there is nothing to undo.
        COMPARE_STATES(rig.form.binding().read(), before);
        QVERIFY(!undo->isEnabled());
        return;
    }
    COMPARE_STATES(rig.form.binding().read(), controllerState);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Read configuration"));
    rig.form.tree()->setFocus();
    // Ctrl+Z goes to the window while the tree has the focus, so no field's own undo takes it.
    QTest::keyClick(&rig.form, Qt::Key_Z, Qt::ControlModifier);
    COMPARE_STATES(rig.form.binding().read(), before);
    QCOMPARE(rig.form.statusText(0), beforeFile);
    QVERIFY(!undo->isEnabled());
}

void TestEditing::startUpIsNotUndoable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EditorState saved = standardState();
    saved.connectTime = 33;
    // The saved default differs from the standard by connectTime, so the check on 33 below shows
    // that the session loaded this file.
    writeConfiguration(dir.filePath(QStringLiteral("default.cnt")), saved);
    PseudoTerminal pty;
    // Points the COM2 name at the pseudo terminal's device, which is what the status then shows as
    // COM2.
    qputenv("GSMPROG_COM2", pty.device().toLocal8Bit());
    {
        // The window lives in an inner block, so it and its open port are gone before the pseudo
        // terminal is destroyed. The variable is unset afterwards so later tests do not see it.
        MainWindow fresh;
        fresh.useFilesFolder(dir.path(), dir.path());
        fresh.restoreSession();
        QCOMPARE(fresh.statusText(1), QStringLiteral("COM2"));
        QCOMPARE(fresh.binding().read().connectTime, 33);
        // What restoreSession loads at start-up is not on the undo history.
        QVERIFY(!test::ActionOf(fresh, "EditUndo")->isEnabled());
        fresh.port().close();
    }
    qunsetenv("GSMPROG_COM2");
}

// QTEST_MAIN builds the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
