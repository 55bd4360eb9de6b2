// The window on other desktops than the one it was drawn for: larger fonts, a small or scaled
// screen, a dark palette, the keyboard alone and assistive tools.

#include "aboutdialog.h"
#include "clicklabel.h"
#include "devicelistdialog.h"
#include "differencesdialog.h"
#include "help.h"
#include "layout.h"
#include "mainwindow.h"
#include "members.h"
#include "messagebox.h"
#include "portdialog.h"
#include "shortcutsdialog.h"
#include "transferdialog.h"
#include "translate.h"
#include "translations.h"
#include "updown.h"
#include "windowactions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <set>

using namespace gsm;

namespace {

// The page that shows a node: the panel, or the current page of a page control.
QWidget *pageOf(MainWindow &window, int node)
{
    window.selectNode(node);
    QWidget *area = window.frontArea();
    if (auto *tabs = qobject_cast<QTabWidget *>(area))
        return tabs->currentWidget();
    return area;
}

bool isLeaf(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget()); // a box's edit is the box
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QLabel *>(w) || qobject_cast<const UpDown *>(w);
}

// What a user sees on a page: labels, buttons, fields, each whole.
QList<QWidget *> visibleLeaves(QWidget *page)
{
    QList<QWidget *> out;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (w->isVisible() && isLeaf(w) && !qobject_cast<const QAbstractButton *>(w->parent()) &&
            !qobject_cast<const UpDown *>(w->parentWidget()))
            out << w;
    return out;
}

QString describe(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text);
}

// Why a control does not show its text whole, or an empty string when it does.
QString cutText(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    auto widest = [&fm](const QStringList &lines) {
        int most = 0;
        for (const QString &line : lines)
            most = std::max(most, fm.horizontalAdvance(line));
        return most;
    };
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return {};
        // A caption with a field draws its mnemonic as a line under the letter.
        QString text = label->text();
        if (label->buddy())
            text.replace(QLatin1String("&&"), QStringLiteral("\x01"))
                .remove(QLatin1Char('&'))
                .replace(QLatin1Char('\x01'), QLatin1Char('&'));
        if (label->wordWrap()) {
            // A word wider than the label stands out of it; the lines the label makes (a
            // message box may let them break anywhere) must all fit its height.
            const QRect room = label->contentsRect();
            const QRect words = fm.boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                                Qt::TextWordWrap, text);
            const int tall = label->heightForWidth(label->width());
            if (words.width() > room.width() || tall > label->height())
                return QStringLiteral("wrapped text needs %1 wide and %2 high, label has %3x%4")
                    .arg(words.width())
                    .arg(tall)
                    .arg(room.width())
                    .arg(label->height());
            return {};
        }
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QRect room = label->contentsRect();
        // The last line's letters above the baseline, at least, must show.
        const auto tall = static_cast<int>(lines.size() - 1) * fm.lineSpacing() + fm.ascent();
        if (room.width() < widest(lines) || room.height() < tall)
            return QStringLiteral("label needs %1x%2, has %3x%4")
                .arg(widest(lines))
                .arg(tall)
                .arg(room.width())
                .arg(room.height());
    } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->width() < button->sizeHint().width() || button->height() < fm.height())
            return QStringLiteral("button needs %1 wide, has %2")
                .arg(button->sizeHint().width())
                .arg(button->width());
    } else if (auto *box = qobject_cast<const QComboBox *>(w)) {
        QStringList items{box->currentText()};
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        const QLineEdit *edit = box->lineEdit();
        if (edit->width() < widest(items) + 4)
            return QStringLiteral("box's text needs %1, has %2")
                .arg(widest(items) + 4)
                .arg(edit->width());
    } else if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        if (edit->width() < fm.horizontalAdvance(edit->displayText()) + 6 ||
            edit->height() < fm.height())
            return QStringLiteral("field's text needs %1, has %2")
                .arg(fm.horizontalAdvance(edit->displayText()) + 6)
                .arg(edit->width());
    }
    return {};
}

// Why a push button does not show its text whole: its room for contents, which a dialog drawn
// to a fixed size may keep below the style's least width, is narrower than the text.
QString cutButtonText(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (room.width() < need.width() || room.height() < button->fontMetrics().ascent())
        return QStringLiteral("button's text needs %1 wide, has %2")
            .arg(need.width())
            .arg(room.width());
    return {};
}

// The widest texts every field can hold.
EditorState widestState()
{
    EditorState s;
    s.password = "WWWWWWWW";
    for (auto &phone : s.alarmPhones)
        phone = "+888888888888888";
    for (auto &t : s.testTimes)
        t = "20:48";
    for (auto &in : s.inputs) {
        in.name = "WWWWWWWW";
        in.activeName = "WWWWWWWW";
        in.passiveName = "WWWWWWWW";
    }
    for (auto &r : s.relays)
        r.name = "WWWWWWWW";
    s.connectTime = 255;
    return s;
}

QPalette palette(const QColor &window, const QColor &base, const QColor &text)
{
    QPalette p(window);
    p.setColor(QPalette::Base, base);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(role, text);
    return p;
}

QPalette darkPalette()
{
    return palette(QColor(53, 53, 53), QColor(35, 35, 35), QColor(220, 220, 220));
}

QPalette lightPalette()
{
    return palette(QColor(239, 239, 239), Qt::white, Qt::black);
}

int contrast(const QColor &a, const QColor &b)
{
    return std::abs(qGray(a.rgb()) - qGray(b.rgb()));
}

QString accessibleName(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A row for each language the window has, English first, at each font size in points (0: the
// desktop's).
void languageRows(std::initializer_list<int> pointSizes)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    for (const char *language : {"en", "de", "pl", "ru", "uk"})
        for (int points : pointSizes)
            QTest::addRow("%s %d pt", language, points) << QString::fromLatin1(language) << points;
}

// Installs the translations for `language`: English has none, every other language its own.
bool useLanguage(const QString &language)
{
    return InstallTranslations(QLocale(language), QStringLiteral(GSMPROG_TRANSLATIONS)) ==
           (language != QLatin1String("en"));
}

// Closes the modal window a command opens, once it is there.
void closeModalWhenShown(QString *title)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, title] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            *title = modal->windowTitle();
            modal->close();
            timer->deleteLater();
        }
    });
    timer->start(20);
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void layoutAtFontSize_data();
    void layoutAtFontSize();
    void defaultFontKeepsTheLayoutsSize();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void openingFitsTheScreenItIsOn();
    void timesFollowThePalette();
    void messageTextShownWhole_data();
    void messageTextShownWhole();
    void progressTextShownWhole_data();
    void progressTextShownWhole();
    void fieldsKeepTheirWidthsInEveryLanguage();
    void dialogTextsShownWhole_data();
    void dialogTextsShownWhole();

    void menusHaveMnemonics();
    void shortcuts_data();
    void shortcuts();
    void ownShortcutsClashWithNoStandardKey();
    void menuBarFromTheKeyboard();
    void dialogButtonsHaveMnemonics_data();
    void dialogButtonsHaveMnemonics();
    void captionsFocusTheirFields();
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();

    void everyControlHasAnAccessibleName();

private:
    void useFont(int points);
    MainWindow *makeWindow();

    QFont m_defaultFont;
    MainWindow *m_window = nullptr;
};

void TestDesktop::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_defaultFont = QApplication::font();
}

void TestDesktop::cleanup()
{
    InstallTranslations(QLocale::c(), QStringLiteral(GSMPROG_TRANSLATIONS));
    delete m_window;
    m_window = nullptr;
    QApplication::setFont(m_defaultFont);
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestDesktop::useFont(int points)
{
    QFont f = m_defaultFont;
    if (points)
        f.setPointSize(points);
    QApplication::setFont(f);
}

MainWindow *TestDesktop::makeWindow()
{
    m_window = new MainWindow;
    m_window->buildAllAreas();
    m_window->binding().show(widestState());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        qFatal("the window is not shown");
    return m_window;
}

void TestDesktop::layoutAtFontSize_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "pl", "ru", "uk"}) {
        QTest::addRow("%s default", language) << 0 << QString::fromLatin1(language);
        for (int points : {10, 11, 12, 14, 16})
            QTest::addRow("%s %d pt", language, points) << points << QString::fromLatin1(language);
    }
}

// Nothing overlaps, nothing is cut, nothing stands outside its page, on every page, in every
// language the window has.
void TestDesktop::layoutAtFontSize()
{
    QFETCH(int, points);
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    useFont(points);
    MainWindow &window = *makeWindow();
    for (int node = 0; node < kNodeCount; ++node) {
        QWidget *page = pageOf(window, node);
        QApplication::processEvents();
        const QList<QWidget *> leaves = visibleLeaves(page);
        QVERIFY(!leaves.isEmpty());
        for (int i = 0; i < leaves.size(); ++i) {
            const QWidget *a = leaves.at(i);
            const QRect ra(a->mapTo(page, QPoint(0, 0)), a->size());
            QVERIFY2(page->rect().contains(ra),
                     qPrintable(QStringLiteral("node %1: %2 outside").arg(node).arg(describe(a))));
            const QString cut = cutText(a);
            QVERIFY2(cut.isEmpty(),
                     qPrintable(QStringLiteral("node %1: %2: %3").arg(node).arg(describe(a), cut)));
            for (int j = i + 1; j < leaves.size(); ++j) {
                const QWidget *b = leaves.at(j);
                const QRect rb(b->mapTo(page, QPoint(0, 0)), b->size());
                QVERIFY2(!ra.intersects(rb), qPrintable(QStringLiteral("node %1: %2 overlaps %3")
                                                            .arg(node)
                                                            .arg(describe(a), describe(b))));
            }
        }
        // Group titles are drawn by the box itself.
        for (const QGroupBox *g : page->findChildren<QGroupBox *>())
            QVERIFY2(g->width() >= g->fontMetrics().horizontalAdvance(g->title()) + 8,
                     qPrintable(g->title()));
    }
    // The frame: every node and status panel text whole.
    QTreeWidget *tree = window.tree();
    for (QTreeWidgetItem *item :
         tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
        const QRect r = tree->visualItemRect(item);
        QVERIFY2(r.left() + tree->fontMetrics().horizontalAdvance(item->text(0)) <=
                     tree->viewport()->width(),
                 qPrintable(item->text(0)));
    }
    window.setStatusText(2, QStringLiteral("V 01.09"));
    for (int panel = 0; panel < 3; ++panel) {
        auto *label =
            window.statusBar()->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(panel));
        QVERIFY(label);
        if (panel == 1)
            label->setText(QStringLiteral("COM12"));
        QVERIFY2(cutText(label).isEmpty(), qPrintable(cutText(label)));
        // The whole line: an underscore in a file's name is below the baseline.
        QVERIFY2(label->contentsRect().height() >= label->fontMetrics().height(),
                 qPrintable(QStringLiteral("panel %1 is %2 high inside, its line %3")
                                .arg(panel)
                                .arg(label->contentsRect().height())
                                .arg(label->fontMetrics().height())));
    }
    // The toolbar's buttons and the menus' titles.
    for (const QAbstractButton *button :
         window.findChildren<QToolBar *>().constFirst()->findChildren<QAbstractButton *>())
        if (button->isVisible())
            QVERIFY2(cutText(button).isEmpty(), qPrintable(describe(button) + cutText(button)));
    // The menus' titles all in the bar, unless the screen is too narrow for the window's own
    // width: the bar's extension button then holds the last.
    const QMenuBar *bar = window.menuBar();
    const bool squeezed =
        window.frameGeometry().width() >= window.screen()->availableGeometry().width() - 8;
    for (QAction *menu : bar->actions()) {
        if (squeezed)
            break;
        const QRect r = bar->actionGeometry(menu);
        QVERIFY2(r.width() >= bar->fontMetrics().horizontalAdvance(
                                  QString(menu->text()).remove(QLatin1Char('&'))),
                 qPrintable(menu->text()));
        QVERIFY2(bar->rect().contains(r), qPrintable(QStringLiteral("%1 ends at %2, the bar at %3")
                                                         .arg(menu->text())
                                                         .arg(r.right())
                                                         .arg(bar->width())));
    }
}

void TestDesktop::defaultFontKeepsTheLayoutsSize()
{
    MainWindow &window = *makeWindow();
    window.fitInto(QRect(0, 0, 1280, 1024)); // whatever the screen of the test run
    QApplication::processEvents();
    QCOMPARE(window.width(), 574);
    QCOMPARE(window.height() - window.menuBar()->height(), 510);
    QCOMPARE(window.frontArea()->size(), QSize(362, 458));
    QVERIFY(!window.findChild<QScrollArea *>(QStringLiteral("ContentScroll"))
                 ->verticalScrollBar()
                 ->isVisible());
    QVERIFY(!window.findChild<QScrollArea *>(QStringLiteral("ContentScroll"))
                 ->horizontalScrollBar()
                 ->isVisible());
}

void TestDesktop::windowFitsTheScreen_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QSize>("screen");
    for (int points : {0, 12, 16})
        for (const QSize &screen :
             {QSize(1280, 720), QSize(1366, 768), QSize(800, 600), QSize(640, 480)})
            QTest::addRow("%d pt on %dx%d", points, screen.width(), screen.height())
                << points << screen;
}

// The window, with room for a title bar, stays within the available area; what does not fit
// scrolls, and every field can be scrolled into view.
void TestDesktop::windowFitsTheScreen()
{
    QFETCH(int, points);
    QFETCH(QSize, screen);
    useFont(points);
    MainWindow &window = *makeWindow();
    const QRect available(QPoint(0, 30), screen); // a panel above
    window.fitInto(available);
    QApplication::processEvents();
    // The frame as the platform reports it, or the window's own guess before it does.
    const QSize frame = window.frameGeometry() == window.geometry() ? window.size() + QSize(12, 46)
                                                                    : window.frameGeometry().size();
    QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    QScrollArea *scroll = window.findChild<QScrollArea *>(QStringLiteral("ContentScroll"));
    const QSize area = window.frontArea()->size();
    const bool fits = scroll->viewport()->width() >= area.width() &&
                      scroll->viewport()->height() >= area.height();
    QCOMPARE(scroll->verticalScrollBar()->isVisible(),
             scroll->viewport()->height() < area.height());
    if (!fits) {
        window.selectNode(9); // the densest page, its last field at the bottom
        auto *last =
            window.frontArea()->findChild<QComboBox *>(QStringLiteral("ComboBoxSensor4PSToRele2"));
        QVERIFY(last);
        QApplication::processEvents();
        scroll->ensureWidgetVisible(last);
        QApplication::processEvents();
        // Where typing goes, as Tab brings it into view.
        const QPoint text = last->mapTo(scroll->viewport(), QPoint(4, last->height() / 2));
        QVERIFY(scroll->viewport()->rect().contains(text));
        // Another section from the tree shows from its top.
        window.selectNode(11);
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    }
    // Back on a large screen it is whole again.
    window.fitInto(QRect(0, 0, 4000, 3000));
    QCOMPARE(scroll->size(), area);
}

void TestDesktop::openingFitsTheScreenItIsOn()
{
    // Whatever the platform's screen and scale (the test runs at a scale of 2 as well).
    MainWindow &window = *makeWindow();
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY2(frame.top() >= available.top() && frame.left() >= available.left(),
             qPrintable(QStringLiteral("%1,%2").arg(frame.left()).arg(frame.top())));
    QVERIFY2(window.width() <= available.width() && window.height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4 at a scale of %5")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(available.width())
                            .arg(available.height())
                            .arg(window.devicePixelRatioF())));
}

void TestDesktop::timesFollowThePalette()
{
    QApplication::setPalette(darkPalette());
    MainWindow &window = *makeWindow();
    window.selectNode(2);
    auto *time = window.frontArea()->findChild<QLineEdit *>(QStringLiteral("MaskEditTestTime1"));
    QVERIFY(time);
    auto check = [time](const QPalette &expected) {
        const QPalette p = time->palette();
        QCOMPARE(p.color(QPalette::Base), expected.color(QPalette::Base));
        QVERIFY(contrast(p.color(QPalette::Text), p.color(QPalette::Base)) >= 90);
        QVERIFY(p.color(QPalette::Text).blue() > p.color(QPalette::Text).red()); // still blue
    };
    check(darkPalette());
    time->setFocus();
    QTest::keyClicks(time, QStringLiteral("1234"));
    window.tree()->setFocus();
    check(darkPalette());
    // The desktop turns light while the window is open.
    QApplication::setPalette(lightPalette());
    QApplication::processEvents(); // the change reaches the widgets as a posted event
    check(lightPalette());
    QCOMPARE(time->palette().color(QPalette::Text), QColor(0, 0, 255));
}

void TestDesktop::progressTextShownWhole_data()
{
    languageRows({0, 16});
}

// The progress window shows each of its status texts whole, in every language: the longest
// there is, a port's name in one and a version in another.
void TestDesktop::progressTextShownWhole()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QVERIFY(useLanguage(language));
    useFont(points);
    auto tr = [](const char *text) { return QCoreApplication::translate("Transfer", text); };
    const QStringList texts{
        tr("ZARIN64 configuration are not conform current configuration"),
        tr("ZARIN64 configuration are conform current configuration"),
        tr("Programming completed successfully"),
        tr("Reading configuration..."),
        tr("ZARIN64 not found on %1").arg(QStringLiteral("/dev/serial/by-id/usb-FTDI_0001")),
        tr("Version V %1 are not supported").arg(QStringLiteral("99.99"))};
    TransferDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("ActionName"));
    QVERIFY(label);
    for (const QString &text : texts) {
        dialog.setStatus(text, StatusColour::Normal);
        QApplication::processEvents();
        QCOMPARE(label->text(), text);
        QVERIFY2(cutText(label).isEmpty(),
                 qPrintable(text + QStringLiteral(": ") + cutText(label)));
        QVERIFY2(dialog.rect().contains(label->geometry()), qPrintable(text));
    }
}

// A language widens captions, tree and window where it needs to, never a field: the fields are
// as wide as the texts the controller stores.
void TestDesktop::fieldsKeepTheirWidthsInEveryLanguage()
{
    auto widths = [this] {
        QMap<QString, int> out;
        MainWindow &window = *makeWindow();
        for (const QWidget *w : window.findChildren<QWidget *>())
            if ((qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)) &&
                !w->objectName().isEmpty())
                out.insert(w->objectName(), w->width());
        delete m_window;
        m_window = nullptr;
        return out;
    };
    const QMap<QString, int> english = widths();
    QVERIFY(english.size() > 50);
    for (const char *language : {"de", "pl", "ru", "uk"}) {
        QVERIFY(InstallTranslations(QLocale(QString::fromLatin1(language)),
                                    QStringLiteral(GSMPROG_TRANSLATIONS)));
        const QMap<QString, int> translated = widths();
        QCOMPARE(translated.keys(), english.keys());
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            QVERIFY2(translated.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1 in %2: %3, in English %4")
                                    .arg(it.key(), QString::fromLatin1(language))
                                    .arg(translated.value(it.key()))
                                    .arg(it.value())));
    }
}

void TestDesktop::dialogTextsShownWhole_data()
{
    languageRows({0, 14});
}

// The dialogs show every label, button and column title whole, in every language: the port
// dialog and its device list (with the problem of a typed path), Differences (a table, and only
// bits that differ), the keyboard shortcuts and About.
void TestDesktop::dialogTextsShownWhole()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QVERIFY(useLanguage(language));
    useFont(points);
    MainWindow &window = *makeWindow();

    ImageBuffer editor;
    BuildStandardConfiguration(editor);
    EditorState changed = ImageToEditor(editor);
    changed.password = "9876";
    changed.inputs[1].enabled = true;
    ImageBuffer controller;
    EditorToImage(changed, controller);
    ImageBuffer flags = editor;
    flags[layout::kStateFlagsByte] ^= 0x08;

    AboutDialog about(&window);
    PortDialog port(
        window.port(), [](const QString &) {}, &window);
    DeviceListDialog devices(
        QStringLiteral("COM2"), QString(), true, [] { return QList<SerialDevice>(); }, {}, &window);
    devices.findChild<QLineEdit *>(QStringLiteral("DevicePath"))
        ->setText(QStringLiteral("/dev/null"));
    devices.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
    DifferencesDialog table(&window);
    table.setOther(controller, DifferencesDialog::Other::Controller,
                   QStringLiteral("The controller on COM2, read at 12:00:00."));
    table.setEditorImage(editor);
    table.copyTable();
    DifferencesDialog bits(&window);
    bits.setOther(flags, DifferencesDialog::Other::File, QStringLiteral("The file /tmp/a.cnt."));
    bits.setEditorImage(editor);
    ShortcutsDialog shortcuts(ShortcutRows(window.menuBar()), &window);
    QVERIFY(!bits.summary().isEmpty());
    QVERIFY(!devices.findChild<QLabel *>(QStringLiteral("PathProblem"))->text().isEmpty());

    for (QDialog *dialog :
         std::initializer_list<QDialog *>{&about, &port, &devices, &table, &bits, &shortcuts}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QApplication::processEvents();
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisible() || (!qobject_cast<QLabel *>(w) && !qobject_cast<QPushButton *>(w)))
                continue;
            const auto *button = qobject_cast<const QPushButton *>(w);
            const QString cut = button ? cutButtonText(button) : cutText(w);
            QVERIFY2(cut.isEmpty(), qPrintable(name + QLatin1Char(' ') + describe(w) +
                                               QStringLiteral(": ") + cut));
            QVERIFY2(
                dialog->rect().contains(QRect(w->mapTo(dialog, QPoint(0, 0)), w->size())),
                qPrintable(name + QLatin1Char(' ') + describe(w) + QStringLiteral(" outside")));
        }
        for (const QTableWidget *t : dialog->findChildren<QTableWidget *>()) {
            const QHeaderView *header = t->horizontalHeader();
            if (!t->isVisible())
                continue;
            for (int c = 0; c < header->count(); ++c) {
                const QString title = t->horizontalHeaderItem(c)->text();
                QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(title),
                         qPrintable(name + QStringLiteral(": ") + title));
            }
        }
        dialog->hide();
    }
}

void TestDesktop::messageTextShownWhole_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text"); // the source text, or the text itself in English
    QTest::addColumn<QStringList>("arguments");
    const QString deep = QStringLiteral("/media/installer/") + QString(12, u'x').repeated(12) +
                         QStringLiteral("/unit-0042.cnt");
    for (int points : {0, 14}) {
        QTest::addRow("long path, %d pt", points)
            << points << QStringLiteral("en") << QString()
            << QStringLiteral("It is impossible to open a file %1.").arg(deep) << QStringList();
        QTest::addRow("two lines, %d pt", points)
            << points << QStringLiteral("en") << QString()
            << QStringLiteral("Unable to open com port COM2: there is no device /dev/ttyS1.\n"
                              "Check that the adapter is plugged in, or bind COM2 to its device.")
            << QStringList();
        // The window's own messages, the longest of each kind, in every language.
        const struct
        {
            const char *name;
            const char *context;
            const char *text;
            QStringList arguments;
        } messages[] = {
            {"close without default.cnt",
             "gsm::MainWindow",
             "The configuration cannot be kept in %1: %2.\nSave it in another file, or it is "
             "lost when the program closes.",
             {QStringLiteral("default.cnt"), QStringLiteral("No space left on device")}},
            {"replace", "gsm::MainWindow", "File already exist.\nDo You want to replace it.", {}},
            {"no guide",
             "gsm::MainWindow",
             "The user's guide is not installed. It was looked for in:\n%1",
             {QStringLiteral("/usr/share/doc/gsmprog/guide/index.html\n") + deep}},
            {"no files folder",
             "Start",
             "The folder for the program's files cannot be made: %1.",
             {deep}},
            {"running", "Start", "Application running", {}},
            // The longest reason the port code gives, at start-up or from the port dialog.
            {"port of root",
             "Ports",
             "%1: permission denied on %2, which belongs to root. Joining a group does not help "
             "here: a udev rule or the administrator must grant you access to it.",
             {QStringLiteral("Unable to open com port COM2"), QStringLiteral("/dev/ttyUSB0")}},
        };
        for (const char *language : {"en", "de", "pl", "ru", "uk"})
            for (const auto &m : messages)
                QTest::addRow("%s, %s, %d pt", m.name, language, points)
                    << points << QString::fromLatin1(language) << QString::fromLatin1(m.context)
                    << QString::fromUtf8(m.text) << m.arguments;
    }
}

// A message box shows every character of its text, a long file name without blanks included.
void TestDesktop::messageTextShownWhole()
{
    QFETCH(int, points);
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, text);
    QFETCH(QStringList, arguments);
    QVERIFY(useLanguage(language));
    if (!context.isEmpty()) {
        const QString source = text;
        text = QCoreApplication::translate(qPrintable(context), qPrintable(source));
        QVERIFY(language == QLatin1String("en") || text != source);
        for (const QString &argument : std::as_const(arguments))
            text = text.arg(argument);
    }
    useFont(points);
    MainWindow &window = *makeWindow();
    QString problem = QStringLiteral("no message box");
    QTimer::singleShot(0, &window, [&problem] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->adjustSize();
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        problem = label ? QString() : QStringLiteral("no label");
        if (label) {
            problem = cutText(label);
            if (!box->rect().contains(label->geometry()))
                problem = QStringLiteral("label outside the box");
            const QRect screen = box->screen()->availableGeometry();
            if (box->width() > screen.width())
                problem = QStringLiteral("box wider than the screen");
        }
        box->close();
    });
    ShowErrorBox(&window, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestDesktop::menusHaveMnemonics()
{
    MainWindow &window = *makeWindow();
    std::set<QChar> titles;
    for (QAction *menuAction : window.menuBar()->actions()) {
        const QString title = menuAction->text();
        const auto at = title.indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0 && at + 1 < title.size(), qPrintable(title));
        QVERIFY2(titles.insert(title.at(at + 1).toLower()).second, qPrintable(title));
        std::set<QChar> items;
        for (QAction *item : menuAction->menu()->actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QString text = item->text();
            const auto mark = text.indexOf(QLatin1Char('&'));
            QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(text));
            QVERIFY2(items.insert(text.at(mark + 1).toLower()).second, qPrintable(text));
        }
    }
    QStringList shown;
    for (QAction *menuAction : window.menuBar()->actions())
        shown << menuAction->text();
    for (const char *title : {"&File", "Se&tup", "&System", "&Help"})
        QVERIFY2(shown.contains(QLatin1String(title)), title);
}

void TestDesktop::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("opens"); // the title of the window the key opens
    const auto standard = [](QKeySequence::StandardKey k) { return QKeySequence::keyBindings(k); };
    QTest::newRow("new") << "FileNew1" << standard(QKeySequence::New) << QString();
    QTest::newRow("open") << "FileOpen1" << standard(QKeySequence::Open)
                          << "Open configuration file";
    QTest::newRow("save") << "FileSave1"
                          << standard(QKeySequence::Save) + standard(QKeySequence::SaveAs)
                          << "Save configuration";
    QTest::newRow("print") << "Print" << standard(QKeySequence::Print) << QString();
    QTest::newRow("quit") << "N7" << standard(QKeySequence::Quit) << QString();
    QTest::newRow("program") << "Programm" << QList<QKeySequence>{QKeySequence(Qt::Key_F7)}
                             << "Transmit operation";
    QTest::newRow("read") << "ReadConf" << QList<QKeySequence>{QKeySequence(Qt::Key_F8)}
                          << "Transmit operation";
    QTest::newRow("compare") << "CompareConf" << QList<QKeySequence>{QKeySequence(Qt::Key_F9)}
                             << "Transmit operation";
}

// Each command answers to its keys, which the menu shows beside it and the tooltip names.
void TestDesktop::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, opens);
    MainWindow &window = *makeWindow();
    auto *a = window.findChild<QAction *>(action);
    QVERIFY(a);
    QCOMPARE(a->shortcuts(), keys);
    if (keys.isEmpty())
        return; // the platform has no such key (Quit on Windows)
    // A toolbar button's tooltip names the key.
    if (window.findChild<QToolBar *>()->widgetForAction(a) && !a->toolTip().isEmpty())
        QVERIFY2(a->toolTip().endsWith(keys.first().toString(QKeySequence::NativeText) + u')'),
                 qPrintable(a->toolTip()));
    if (opens.isEmpty())
        return;
    // The key reaches the command wherever the focus is in the window: here, in the tree.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.tree()->setFocus();
    QSignalSpy triggered(a, &QAction::triggered);
    QString title;
    closeModalWhenShown(&title);
    const QKeyCombination key = keys.first()[0];
    QTest::keyClick(window.tree(), key.key(), key.keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
    // A transfer's window opens without holding up the key's handler.
    QTRY_COMPARE_WITH_TIMEOUT(title, opens, 30000);
}

void TestDesktop::ownShortcutsClashWithNoStandardKey()
{
    MainWindow &window = *makeWindow();
    std::set<QString> standardKeys;
    const QMetaEnum all = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < all.keyCount(); ++i)
        for (const QKeySequence &k :
             QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(all.value(i))))
            standardKeys.insert(k.toString());
    std::set<QString> used;
    for (const char *name : {"Programm", "ReadConf", "CompareConf"}) {
        const QKeySequence k = test::ActionOf(window, name)->shortcut();
        QVERIFY(!k.isEmpty());
        QVERIFY2(!standardKeys.count(k.toString()), qPrintable(k.toString()));
    }
    // No two commands share a key.
    for (QAction *a : window.findChildren<QAction *>())
        for (const QKeySequence &k : a->shortcuts())
            QVERIFY2(used.insert(k.toString()).second, qPrintable(k.toString()));
}

void TestDesktop::menuBarFromTheKeyboard()
{
    MainWindow &window = *makeWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *file = window.menuBar()->findChild<QMenu *>(QStringLiteral("N1"));
    QVERIFY(file);
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::NoModifier}, std::pair{Qt::Key_F, Qt::AltModifier}}) {
        window.tree()->setFocus();
        QTest::keyClick(window.tree(), key, modifiers);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    }
}

// Each button of a dialog has its own Alt+letter.
void TestDesktop::dialogButtonsHaveMnemonics_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "pl", "ru", "uk"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every button of a dialog has a letter of its own, in every language.
void TestDesktop::dialogButtonsHaveMnemonics()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    MainWindow &window = *makeWindow();
    AboutDialog about(&window);
    PortDialog port(
        window.port(), [](const QString &) {}, &window);
    DifferencesDialog differences(&window);
    DeviceListDialog devices(
        QStringLiteral("COM2"), QString(), true, [] { return QList<SerialDevice>(); }, {}, &window);
    for (QDialog *dialog :
         std::initializer_list<QDialog *>{&about, &port, &differences, &devices}) {
        std::set<QChar> letters;
        // Buttons, and the captions that lead to a field, share the dialog's letters.
        for (const QWidget *w : dialog->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<const QLabel *>(w);
            const auto *button =
                qobject_cast<const QPushButton *>(w) || qobject_cast<const QRadioButton *>(w)
                    ? static_cast<const QAbstractButton *>(w)
                    : nullptr;
            if (!button && !(label && label->buddy()))
                continue;
            const QString text = button ? button->text() : label->text();
            const auto mark = text.indexOf(QLatin1Char('&'));
            QVERIFY2(mark >= 0 && mark + 1 < text.size(),
                     qPrintable(dialog->metaObject()->className() + QStringLiteral(": ") + text));
            QVERIFY2(letters.insert(text.at(mark + 1).toLower()).second, qPrintable(text));
        }
        QVERIFY(!letters.empty());
    }
}

// Every field with a caption of its own is the caption's buddy; a click on the caption puts
// the focus in the field.
void TestDesktop::captionsFocusTheirFields()
{
    MainWindow &window = *makeWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Below a column's heading or a group's title rather than beside a caption of their own.
    const QRegularExpression headed(
        QStringLiteral("^(ComboBoxN(Dial|SMS)\\d|MaskEditTestTime\\d)$"));
    int clicked = 0;
    for (int node = 0; node < kNodeCount; ++node) {
        QWidget *page = pageOf(window, node);
        QApplication::processEvents();
        QList<QWidget *> fields;
        for (QLineEdit *e : page->findChildren<QLineEdit *>())
            if (!qobject_cast<QComboBox *>(e->parentWidget()))
                fields << e;
        for (QComboBox *b : page->findChildren<QComboBox *>())
            fields << b;
        for (QWidget *field : fields) {
            if (headed.match(field->objectName()).hasMatch())
                continue;
            CaptionLabel *caption = nullptr;
            for (CaptionLabel *l : page->findChildren<CaptionLabel *>())
                if (l->buddy() == field)
                    caption = l;
            QVERIFY2(caption, qPrintable(field->objectName()));
            if (!field->isEnabled())
                continue;
            window.tree()->setFocus();
            QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
            QVERIFY2(field->hasFocus(), qPrintable(field->objectName()));
            ++clicked;
        }
    }
    QVERIFY(clicked > 0);
}

void TestDesktop::tabFollowsTheReadingOrder_data()
{
    QTest::addColumn<int>("node");
    for (int node : {1, 2, 3, 4, 6, 9, 11, 12})
        QTest::addRow("%s", SectionInfoOf(node).name) << node;
}

// From the first control of a page, Tab reaches the page's controls in the order they are
// read, top to bottom and left to right, which is the order of the member table.
void TestDesktop::tabFollowsTheReadingOrder()
{
    QFETCH(int, node);
    MainWindow &window = *makeWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pageOf(window, node);
    const std::string section = SectionInfoOf(node).name;
    // The member each focusable control belongs to, by the control's name.
    std::map<QString, QString> memberOf;
    QStringList expected;
    for (const EditorMember &m : editorMembers()) {
        if (m.section != section)
            continue;
        const QString name = QString::fromStdString(m.name);
        expected << name;
        for (const std::string &button : m.buttons)
            memberOf[QString::fromStdString(button)] = name;
        if (m.kind == MemberKind::Position)
            memberOf[QStringLiteral("Edit") + name.mid(6)] = name;
        else
            memberOf[name] = name;
    }
    // Disabled fields take no focus: choose "impulse" so that the pulse time does.
    for (auto *r : window.frontArea()->findChildren<QRadioButton *>())
        if (r->objectName().startsWith(QLatin1String("RadioButtonCMPulse")))
            r->setChecked(true);
    // From the tree, as a keyboard user comes: past the page control's tabs at most, then the
    // page's fields, stopping nowhere else.
    window.tree()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.tree(), Qt::Key_Tab);
    QStringList reached;
    for (int step = 0; step < 60 && reached.size() < expected.size(); ++step) {
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        if (qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        const auto it = memberOf.find(f->objectName());
        if (it != memberOf.end()) {
            if (reached.isEmpty() || reached.last() != it->second)
                reached << it->second;
        } else {
            QVERIFY2(qobject_cast<QTabBar *>(f) && reached.isEmpty(), qPrintable(describe(f)));
        }
        QTest::keyClick(f, Qt::Key_Tab);
    }
    QCOMPARE(reached, expected);
}

// Every control that takes the focus, on every page and in the frame, is named for assistive
// tools; so are the tree and the status panels.
void TestDesktop::everyControlHasAnAccessibleName()
{
    MainWindow &window = *makeWindow();
    QList<QWidget *> named{window.tree(), window.statusBar()};
    for (int panel = 0; panel < kStatusPanels; ++panel)
        named << window.statusBar()->findChild<QLabel *>(
            QStringLiteral("StatusPanel%1").arg(panel));
    for (int node = 0; node < kNodeCount; ++node) {
        QWidget *page = pageOf(window, node);
        QApplication::processEvents();
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisible() && w->focusPolicy() != Qt::NoFocus)
                named << w;
    }
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->isVisible() && w->focusPolicy() != Qt::NoFocus)
            named << w;
    for (QWidget *w : window.findChildren<UpDown *>())
        for (QAbstractButton *arrow : w->findChildren<QAbstractButton *>())
            named << arrow;
    for (QWidget *w : named) {
        QVERIFY(w);
        QVERIFY2(!accessibleName(w).trimmed().isEmpty(), qPrintable(describe(w)));
    }
    // Unlabelled fields say what they hold. (Drop-downs are named by their text on Linux, where
    // assistive tools take the caption from the box's own accessible name or its label.)
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("ComboBoxNDial2"))->accessibleName(),
             QStringLiteral("Phone 2 Dial"));
    const std::pair<const char *, const char *> expected[] = {
        {"MaskEditPhone2", "Phone 2"},
        {"MaskEditTestTime3", "Point of time of getting a test message 3"},
        {"CheckBoxOffArm1", "Relay switch off when transit into ARM mode"},
        {"EditDelayAlarm1",
         "Transmitting delay of signal message and control of relay after sensor activating, Sec"},
    };
    for (const auto &[name, text] : expected) {
        auto *w = window.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(w, name);
        QCOMPARE(accessibleName(w), QLatin1String(text));
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
