/*
 * Finds the user's guide and lists the window's keys. GuideFolders turns the two configured
 * relative paths into absolute folders, FindGuide takes the first one holding a readable
 * index.html, and showGuide opens that page in the desktop's browser or reports why it cannot.
 * ShortcutRows walks the menu bar's menus and feeds the shortcuts dialog.
 */
#include "help.h"

#include "mainwindow.h"
#include "messagebox.h"
#include "shortcutsdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QUrl>

namespace gsm {

namespace {

constexpr char kGuidePage[] = "index.html";

QString windowText(const char *text)
{
    // Uses MainWindow's translation context, so these strings share its translations.
    return QCoreApplication::translate("gsm::MainWindow", text);
}

QString commandText(const QAction *action)
{
    // The text after a tab is a key written into the caption (Exit's Alt+F4).
    return MainWindow::commandName(action).section(QLatin1Char('\t'), 0, 0);
}

QStringList keyTexts(const QAction *action)
{
    QStringList keys;
    // The caption's text after the tab comes first: for Exit, "Alt+F4", followed by its Quit keys,
    // and a key equal to a text already listed is skipped.
    const QString written = action->text().section(QLatin1Char('\t'), 1);
    if (!written.isEmpty())
        keys << written;
    for (const QKeySequence &key : action->shortcuts()) {
        const QString text = key.toString(QKeySequence::NativeText);
        if (!keys.contains(text))
            keys << text;
    }
    return keys;
}

} // namespace

QStringList GuideFolders(const QString &programDir)
{
    QStringList folders;
    const QDir dir(programDir);
    for (const char *relative : {GSMPROG_GUIDE_INSTALLED, GSMPROG_GUIDE_BUILT})
        folders << QDir::cleanPath(dir.absoluteFilePath(QString::fromUtf8(relative)));
    // Identical folders are searched and named in the error message only once.
    folders.removeDuplicates();
    return folders;
}

Result<QString> FindGuide(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QFileInfo page(QDir(folder).filePath(QLatin1String(kGuidePage)));
        // Installed folder first, so an installed guide wins over the build tree's.
        if (page.isFile() && page.isReadable())
            return page.absoluteFilePath();
    }
    QStringList looked;
    // The same paths again, with native separators, for the message naming every place looked in.
    for (const QString &folder : folders)
        looked << QDir::toNativeSeparators(QDir(folder).filePath(QLatin1String(kGuidePage)));
    return Error(windowText(QT_TRANSLATE_NOOP(
                                "gsm::MainWindow",
                                "The user's guide is not installed. It was looked for in:\n%1"))
                     .arg(looked.join(QLatin1Char('\n'))));
}

QList<ShortcutRow> ShortcutRows(const QMenuBar *bar)
{
    QList<ShortcutRow> rows;
    for (const QAction *menuAction : bar->actions()) {
        const QMenu *menu = menuAction->menu();
        if (!menu)
            continue;
        // Only each top-level menu's own actions are read; nested submenus are not entered.
        for (const QAction *action : menu->actions()) {
            const QStringList keys = keyTexts(action);
            // Separators and commands without keys get no row.
            if (!action->isSeparator() && !keys.isEmpty())
                rows.append({commandText(action), keys.join(QStringLiteral(", "))});
        }
    }
    // The F10 shortcut is found by object name among the window's direct children and listed last;
    // without a parent window it is left out.
    if (const auto *menuKey = bar->parentWidget()
                                  ? bar->parentWidget()->findChild<QShortcut *>(
                                        QStringLiteral("MenuBarKey"), Qt::FindDirectChildrenOnly)
                                  : nullptr)
        rows.append({windowText(QT_TRANSLATE_NOOP("gsm::MainWindow", "Open the menu bar")),
                     menuKey->key().toString(QKeySequence::NativeText)});
    return rows;
}

void MainWindow::showGuide()
{
    const Result<QString> guide = FindGuide(GuideFolders(QCoreApplication::applicationDirPath()));
    if (!guide) {
        ShowMessageBox(this, QMessageBox::Information, kApplicationTitle, guide.error().reason());
        return;
    }
    // openUrl returning false means no browser took the page.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide.value())))
        ShowErrorBox(this, tr("The user's guide could not be shown in a web browser: %1")
                               .arg(QDir::toNativeSeparators(guide.value())));
}

void MainWindow::showShortcuts()
{
    ShortcutsDialog dialog(ShortcutRows(menuBar()), this);
    dialog.exec();
}

} // namespace gsm
