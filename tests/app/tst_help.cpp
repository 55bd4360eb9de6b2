// Help: the user's guide found where it is installed or built and opened in the browser, and
// the list of keys made from the menus.

#include "help.h"
#include "mainwindow.h"
#include "shortcutsdialog.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenuBar>
#include <QTableWidget>
#include <QtTest>

using namespace gsm;

// Takes the addresses the window would hand to the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void guideFolders();
    void findGuide_data();
    void findGuide();
    void guideOpensInTheBrowser();
    void shortcuts_data();
    void shortcuts();
    void shortcutsDialogListsEveryRow();
};

// From the installed program's folder the guide is where the package puts it.
void TestHelp::guideFolders()
{
    const QStringList folders = GuideFolders(QStringLiteral("/usr/bin"));
    QVERIFY(!folders.isEmpty());
    QCOMPARE(folders.first(), QStringLiteral("/usr/share/doc/gsmprog/guide"));
}

void TestHelp::findGuide_data()
{
    QTest::addColumn<QStringList>("present"); // the folders, of a and b, that hold index.html
    QTest::addColumn<QString>("found");       // empty: none, and the message names both
    QTest::newRow("first") << QStringList{"a", "b"} << "a";
    QTest::newRow("second") << QStringList{"b"} << "b";
    QTest::newRow("none") << QStringList{} << "";
}

void TestHelp::findGuide()
{
    QFETCH(QStringList, present);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList folders{dir.filePath("a"), dir.filePath("b")};
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
        if (present.contains(name)) {
            QVERIFY(QDir(dir.path()).mkpath(name));
            QFile page(dir.filePath(name + "/index.html"));
            QVERIFY(page.open(QIODevice::WriteOnly));
        } else {
            // A folder named as the page is no guide.
            QVERIFY(QDir(dir.path()).mkpath(name + "/index.html"));
        }
    }
    const Result<QString> guide = FindGuide(folders);
    QCOMPARE(guide.ok(), !found.isEmpty());
    if (guide.ok()) {
        QCOMPARE(guide.value(), dir.filePath(found + "/index.html"));
        return;
    }
    const QString reason = guide.error().reason();
    QVERIFY2(reason.startsWith("The user's guide is not installed."), qPrintable(reason));
    for (const QString &folder : folders)
        QVERIFY2(reason.contains(folder + "/index.html"), qPrintable(reason));
}

// F1 and Help > User's guide hand the guide the build made to the browser as a file address.
void TestHelp::guideOpensInTheBrowser()
{
#ifndef GSMPROG_BUILT_GUIDE
    QSKIP("the guide is not built (cmark was missing at configure time)");
#else
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    MainWindow window;
    QAction *guide = window.actions().guide;
    QVERIFY(guide->shortcuts().contains(QKeySequence(QKeySequence::HelpContents)));
    QCOMPARE(guide->text(), QStringLiteral("&User's guide"));
    QCOMPARE(window.menuBar()->findChild<QMenu *>("N14")->actions().first(), guide);
    guide->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    QVERIFY(url.isLocalFile());
    QCOMPARE(QFileInfo(url.toLocalFile()).canonicalFilePath(),
             QFileInfo(QStringLiteral(GSMPROG_BUILT_GUIDE "/index.html")).canonicalFilePath());
#endif
}

void TestHelp::shortcuts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("keys");
    const auto native = [](QKeySequence::StandardKey key) {
        QStringList keys;
        for (const QKeySequence &k : QKeySequence::keyBindings(key))
            keys << k.toString(QKeySequence::NativeText);
        return keys;
    };
    QTest::newRow("standard key") << "Open Configuration File"
                                  << native(QKeySequence::Open).join(", ");
    QTest::newRow("two standard keys")
        << "Save Current Configuration To File"
        << (native(QKeySequence::Save) + native(QKeySequence::SaveAs)).join(", ");
    QTest::newRow("own key") << "Program configuration"
                             << "F7";
    QTest::newRow("written into the caption")
        << "Exit" << (QStringList{"Alt+F4"} + native(QKeySequence::Quit)).join(", ");
    QTest::newRow("help") << "User's guide" << native(QKeySequence::HelpContents).join(", ");
    QTest::newRow("menu bar") << "Open the menu bar"
                              << "F10";
}

// Every command with a key is listed with every key, and those without none.
void TestHelp::shortcuts()
{
    QFETCH(QString, command);
    QFETCH(QString, keys);
    MainWindow window;
    const QList<ShortcutRow> rows = ShortcutRows(window.menuBar());
    QStringList commands;
    for (const ShortcutRow &row : rows)
        commands << row.command;
    QCOMPARE(commands.count(command), 1);
    QCOMPARE(rows.at(commands.indexOf(command)).keys, keys);
    // Commands without a key stay out.
    QVERIFY(!commands.contains("Differences"));
    QVERIFY(!commands.contains("About"));
}

// The dialog shows each row of the list, the command and its keys.
void TestHelp::shortcutsDialogListsEveryRow()
{
    MainWindow window;
    const QList<ShortcutRow> rows = ShortcutRows(window.menuBar());
    QVERIFY(rows.size() > 5);
    ShortcutsDialog dialog(rows, &window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Keyboard shortcuts"));
    QTableWidget *table = dialog.table();
    QCOMPARE(table->rowCount(), int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        QCOMPARE(table->item(i, 0)->text(), rows.at(i).command);
        QCOMPARE(table->item(i, 1)->text(), rows.at(i).keys);
    }
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
