#include "mainwindow.h"

#include "fieldediting.h"
#include "members.h"
#include "messagebox.h"
#include "portdialog.h"
#include "shownnames.h"
#include "translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

// Resources of a static library are not registered by themselves.
static void initIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace gsm {

namespace {

constexpr int kToolBarHeight = 33;
constexpr int kStatusBarHeight = 19;
constexpr int kTreeWidth = 209;
constexpr int kSplitterWidth = 3;
constexpr int kTreeIndent = 19;
constexpr int kToolButtonHeight = 25;
constexpr int kLayoutFontHeight = 14; // the line height of the font the layout was drawn for
// Room for the desktop's title bar and borders before the window manager has said how much it
// takes: a generous guess, so that a window fitted with it is never taller than the screen.
constexpr QMargins kFrameGuess{6, 40, 6, 6};
constexpr int kPanelWidths[kStatusPanels] = {320, 60, 70, 50};
// What each panel holds, for assistive tools that read the status bar.
const char *const kPanelNames[kStatusPanels] = {
    QT_TRANSLATE_NOOP("gsm::MainWindow", "Configuration file"),
    QT_TRANSLATE_NOOP("gsm::MainWindow", "Serial port"),
    QT_TRANSLATE_NOOP("gsm::MainWindow", "Controller firmware"),
    QT_TRANSLATE_NOOP("gsm::MainWindow", "Status")};
constexpr Qt::Alignment kPanelAlign[kStatusPanels] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                      Qt::AlignHCenter, Qt::AlignLeft};

// Every command of the menus and the toolbar, each once: where the window keeps it, what it
// runs, its name, texts, icon and keys.
struct ActionRow
{
    QAction *MainWindow::Actions::*slot;
    std::function<void(MainWindow &)> run;
    const char *name;
    const char *text;     // the menu's caption, with its mnemonic
    const char *iconText; // the toolbar's caption, empty for a picture alone
    const char *hint;
    const char *icon;
    // The desktop's own keys for what the command means, then keys of ours for the commands
    // that have no standard meaning (none of them clashes with a standard key).
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeySequence::StandardKey alsoStandard = QKeySequence::UnknownKey;
    Qt::Key own = Qt::Key_unknown;
};

using A = MainWindow::Actions;
using W = MainWindow;

const ActionRow kActions[] = {
    {&A::standard, &W::newConfiguration, "FileNew1",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Set S&tandart Configuration"), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Set Standart configuration"), "new", QKeySequence::New},
    {&A::open, &W::openFile, "FileOpen1",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Open Configuration File..."), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Open configuration file"), "open", QKeySequence::Open},
    // Every save asks for the name: it answers to both keys.
    {&A::save, [](W &w) { w.saveAs(); }, "FileSave1",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Save Current Configuration To File..."), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Save current configuration to file"), "save",
     QKeySequence::Save, QKeySequence::SaveAs},
    {&A::compareFile, &W::compareWithFile, "CompareFile",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Co&mpare with file..."), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Compare current configuration with a file"), "compare"},
    {&A::print, &W::printConfiguration, "Print",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Print configuration..."), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Print configuration"), "print", QKeySequence::Print},
    {&A::exportPdf, &W::exportPdf, "ExportPdf",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Export PDF..."), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Save the configuration sheet as PDF"), nullptr},
    {&A::program, &W::program, "Programm",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Program configuration"),
     //: The toolbar's button: send the configuration to the controller.
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Program"),
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Send configuration to controller"), "program",
     QKeySequence::UnknownKey, QKeySequence::UnknownKey, Qt::Key_F7},
    {&A::read, &W::readController, "ReadConf",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Read configuration"),
     //: The toolbar's button: read the configuration from the controller.
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Read"),
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Read configuration from controller"), "read",
     QKeySequence::UnknownKey, QKeySequence::UnknownKey, Qt::Key_F8},
    {&A::compare, &W::compareWithController, "CompareConf",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Compare configuration"),
     //: The toolbar's button: compare the controller's configuration with the one edited.
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Compare"),
     QT_TRANSLATE_NOOP("gsm::MainWindow",
                       "Compare current configuration with configuration of controller"),
     "compare", QKeySequence::UnknownKey, QKeySequence::UnknownKey, Qt::Key_F9},
    {&A::differences, &W::showDifferences, "Differences",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Differences..."), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Show the parameters in which the controller differs"),
     nullptr},
    {&A::production, &W::showProduction, "actionProduction",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Productio&n..."), "",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Program every unit connected to the chosen ports"),
     nullptr},
    {&A::portSetup, &W::configurePort, "ComPortConfig",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Communication Port Setup..."),
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Communication Port Setup"),
     QT_TRANSLATE_NOOP("gsm::MainWindow", "Communication Port Setup"), "port"},
    {&A::about, &W::showAbout, "Abaut", QT_TRANSLATE_NOOP("gsm::MainWindow", "&About..."),
     QT_TRANSLATE_NOOP("gsm::MainWindow", "About"), "", nullptr},
    {&A::undo, &W::undoReplacement, "EditUndo", QT_TRANSLATE_NOOP("gsm::MainWindow", "&Undo"), "",
     "", nullptr, QKeySequence::Undo},
    {&A::guide, &W::showGuide, "HelpGuide", QT_TRANSLATE_NOOP("gsm::MainWindow", "&User's guide"),
     "", "", nullptr, QKeySequence::HelpContents},
    {&A::shortcuts, &W::showShortcuts, "HelpShortcuts",
     QT_TRANSLATE_NOOP("gsm::MainWindow", "&Keyboard shortcuts"), "", "", nullptr},
};

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    initIcons();
    setObjectName(QStringLiteral("Form1"));
    // The program's name: a name, the same in every language.
    setWindowTitle(kApplicationTitle);
    setWindowIcon(QIcon(QStringLiteral(":/icons/zarin64.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_areaSize = QSize(ScaledWidth(kAreaWidth, font()), kAreaHeight);
    buildActions();
    buildMenu();
    setCentralWidget(buildCentre());
    buildStatusBar();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(&m_document, &ConfigurationDocument::changed, this, [this] { documentChanged(); });
    documentChanged();

    // A desktop font larger than the one the layout was drawn for: every area is measured now,
    // so that the window opens at the size that shows them all, rather than growing as the
    // user goes through the tree.
    if (TextScale(font()) > 1.0 || fontMetrics().height() > kLayoutFontHeight)
        buildAllAreas();
    selectNode(0);
    m_tree->setFocus();
    watchDialogs();
}

MainWindow::~MainWindow()
{
    // A progress window still open goes with the window, and ends nothing of a window gone.
    if (m_transferDialog)
        disconnect(m_transferDialog, nullptr, this, nullptr);
    // The worker may still be using the port and must be done with it before it goes.
    if (m_transfer) {
        m_transfer->quit();
        m_transfer->wait();
    }
}

void MainWindow::buildActions()
{
    for (const ActionRow &row : kActions) {
        auto *a = new QAction(tr(row.text), this);
        a->setObjectName(QString::fromLatin1(row.name));
        if (*row.iconText)
            a->setIconText(tr(row.iconText));
        QList<QKeySequence> keys;
        for (const auto standard : {row.standard, row.alsoStandard})
            if (standard != QKeySequence::UnknownKey)
                keys << QKeySequence::keyBindings(standard);
        if (row.own != Qt::Key_unknown)
            keys << QKeySequence(row.own);
        a->setShortcuts(keys);
        // The hint names the key, as the menu does beside the caption.
        QString hint = *row.hint ? tr(row.hint) : QString();
        if (!keys.isEmpty() && !hint.isEmpty())
            hint += QStringLiteral(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
        a->setToolTip(hint);
        a->setStatusTip(QString());
        if (row.icon)
            a->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(row.icon))));
        a->setIconVisibleInMenu(true);
        connect(a, &QAction::triggered, this, [this, run = row.run] { run(*this); });
        m_actions.*row.slot = a;
    }
    // Until a transfer has read the controller there is nothing to show.
    m_actions.differences->setEnabled(false);
}

QString MainWindow::commandName(const QAction *action)
{
    // Named as its menu item names it, without the mnemonic and the dots of a dialog.
    QString name = action->text().remove(QLatin1Char('&'));
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name;
}

void MainWindow::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto menu = [bar](const char *name, const QString &title) {
        QMenu *m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    QMenu *file = menu("N1", tr("&File"));
    file->addAction(m_actions.standard);
    file->addAction(m_actions.open);
    file->addAction(m_actions.save);
    file->addAction(m_actions.compareFile);
    file->addSeparator();
    file->addAction(m_actions.print);
    file->addAction(m_actions.exportPdf);
    file->addSeparator();
    // The text after the tab sits in the shortcut column; it binds no key; Alt+F4 reaches
    // the window through the desktop and ends the same way.
    QAction *exit = file->addAction(
        //: The text after the tab is the key shown beside the item: keep it.
        tr("E&xit\tAlt+F4"));
    exit->setObjectName(QStringLiteral("N7"));
    // The desktop's own quit key too, where it has one besides Alt+F4.
    exit->setShortcuts(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    menu("MenuEdit", tr("&Edit"))->addAction(m_actions.undo);
    // Setup is chosen once, System for every unit: System has the S.
    menu("N8", tr("Se&tup"))->addAction(m_actions.portSetup);
    QMenu *system = menu("N9", tr("&System"));
    system->addAction(m_actions.program);
    system->addAction(m_actions.read);
    system->addAction(m_actions.compare);
    system->addAction(m_actions.differences);
    system->addSeparator();
    system->addAction(m_actions.production);
    QMenu *help = menu("N14", tr("&Help"));
    help->addAction(m_actions.guide);
    help->addAction(m_actions.shortcuts);
    help->addSeparator();
    help->addAction(m_actions.about);
    // F10 opens the menu bar from the keyboard, as on the usual desktops.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuBarKey"));
    connect(menuKey, &QShortcut::activated, this,
            [bar] { bar->setActiveAction(bar->actions().constFirst()); });
}

QToolBar *MainWindow::buildToolBar(QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setAccessibleName(tr("Tool bar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->layout()->setContentsMargins(3, 0, 0, 0);

    struct Button
    {
        const char *name;
        QAction *action;
        int width;
        bool text;
        bool hidden; // by the button's own setting, whatever its action's visibility
    };
    const Button buttons[] = {
        {"SpeedButton7", m_actions.standard, 23, false, false},
        {"SpeedButton2", m_actions.open, 25, false, false},
        {"SpeedButton3", m_actions.save, 25, false, false},
        {nullptr, nullptr, 0, false, false},
        {"SpeedButton5", m_actions.print, 25, false, true},
        {nullptr, nullptr, 0, false, false},
        {"SpeedButton6", m_actions.program, 150, true, false},
        {"SpeedButton8", m_actions.read, 148, true, false},
        {"SpeedButton9", m_actions.compare, 148, true, false},
    };
    for (const Button &b : buttons) {
        if (!b.name) {
            bar->addSeparator();
            continue;
        }
        QAction *a = b.action;
        QToolButton *tb = nullptr;
        if (b.hidden) {
            // The toolbar shows a button of its own whenever the action is visible; this one
            // stands in a widget slot that stays hidden, so the toolbar keeps its layout.
            tb = new QToolButton(bar);
            tb->setDefaultAction(a);
            tb->setIconSize(bar->iconSize());
            bar->addWidget(tb)->setVisible(false);
        } else {
            bar->addAction(a);
            tb = qobject_cast<QToolButton *>(bar->widgetForAction(a));
        }
        tb->setObjectName(QString::fromLatin1(b.name));
        tb->setAutoRaise(true);
        tb->setToolButtonStyle(b.text ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        tb->setMinimumSize(b.width, kToolButtonHeight);
        tb->setMaximumHeight(std::max(kToolButtonHeight, tb->sizeHint().height()));
    }
    return bar;
}

void MainWindow::buildStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setAccessibleName(tr("Status bar"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(std::max(kStatusBarHeight, fontMetrics().height() + 5));
    for (int i = 0; i < kStatusPanels; ++i) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setAccessibleName(tr(kPanelNames[i]));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The bar sizes a panel by its text's ascent only; without the whole line the
        // underscore of a file's name is cut away and reads as a space.
        label->setMinimumHeight(label->fontMetrics().height() + 2 * label->frameWidth());
        label->setFixedWidth(ScaledWidth(kPanelWidths[i], label->font()));
        label->setAlignment(kPanelAlign[i] | Qt::AlignVCenter);
        label->setIndent(2);
        bar->addWidget(label);
        m_panels[static_cast<std::size_t>(i)] = label;
    }
    m_panels[1]->setText(NotConnectedText());
    setStatusBar(bar);
}

QWidget *MainWindow::buildCentre()
{
    // The toolbar stands inside the client area, above tree and content, at its own height.
    auto *centre = new QWidget(this);
    auto *v = new QVBoxLayout(centre);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // A line above and below the toolbar, which keeps the height of its own buttons.
    auto *toolArea = new QWidget(centre);
    auto *tv = new QVBoxLayout(toolArea);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->setSpacing(0);
    for (int part = 0; part < 3; ++part) {
        if (part == 1) {
            QToolBar *bar = buildToolBar(toolArea);
            tv->addWidget(bar, 1);
            // The lines and the bar's margins around buttons that grow with the font.
            const int button = bar->widgetForAction(m_actions.program)->maximumHeight();
            toolArea->setFixedHeight(kToolBarHeight - kToolButtonHeight + button);
            continue;
        }
        auto *line = new QFrame(toolArea);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        tv->addWidget(line);
    }
    v->addWidget(toolArea);
    auto *h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    v->addLayout(h);

    m_tree = new QTreeWidget(centre);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setAccessibleName(tr("Sections"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIndentation(kTreeIndent);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection stays as visible as while the tree has the focus.
    QPalette pal = m_tree->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    m_tree->setPalette(pal);
    for (int i = 0; i < kNodeCount; ++i) {
        const SectionInfo &info = SectionInfoOf(i);
        auto *item = info.parent < 0
                         ? new QTreeWidgetItem(m_tree)
                         : new QTreeWidgetItem(m_nodes[static_cast<std::size_t>(info.parent)]);
        item->setText(0, TranslatedSection(info.name));
        item->setData(0, Qt::UserRole, i);
        m_nodes[static_cast<std::size_t>(i)] = item;
    }
    m_tree->expandAll();
    // As wide as its longest node needs in the desktop's font.
    int widest = 0;
    for (int i = 0; i < kNodeCount; ++i) {
        int depth = 1; // the root's decoration too
        for (int p = SectionInfoOf(i).parent; p >= 0; p = SectionInfoOf(p).parent)
            ++depth;
        widest = std::max(widest,
                          depth * kTreeIndent + m_tree->fontMetrics().horizontalAdvance(
                                                    m_nodes[static_cast<std::size_t>(i)]->text(0)));
    }
    // with room for a scroll bar, which a screen too low for the whole tree brings
    const int bar = m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    m_tree->setFixedWidth(std::max(kTreeWidth, widest + 2 * m_tree->frameWidth() + 5 + bar));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { showSelectedSection(); });
    // Below the tree, whose nodes need only the upper half, the outcome of the last transfer
    // finds room when there is one.
    m_treeColumn = new QVBoxLayout;
    m_treeColumn->setContentsMargins(0, 0, 0, 0);
    m_treeColumn->setSpacing(0);
    m_treeColumn->addWidget(m_tree, 1);
    h->addLayout(m_treeColumn);

    // The divider shows the resize cursor and a bevel, but the tree keeps its width.
    auto *splitter = new QFrame(centre);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setFrameStyle(QFrame::VLine | QFrame::Raised);
    splitter->setFixedWidth(kSplitterWidth);
    splitter->setCursor(Qt::SplitHCursor);
    h->addWidget(splitter);

    // The content area scrolls only when the window would not fit on the screen otherwise.
    m_scroll = new QScrollArea(centre);
    m_scroll->setObjectName(QStringLiteral("ContentScroll"));
    m_scroll->setAccessibleName(tr("Parameters"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from the tree straight to the fields, which the area scrolls into view.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_stack = new QStackedWidget(m_scroll);
    m_stack->setFixedSize(m_areaSize);
    m_scroll->setWidget(m_stack);
    m_scroll->setFixedSize(m_areaSize);
    h->addWidget(m_scroll);
    return centre;
}

QWidget *MainWindow::area(Area a)
{
    QWidget *&slot = m_areas[static_cast<std::size_t>(a)];
    if (slot)
        return slot;
    slot = BuildArea(a, m_areaSize.width(), m_stack);
    m_stack->addWidget(slot);
    if (auto *tabs = qobject_cast<QTabWidget *>(slot))
        connect(tabs, &QTabWidget::currentChanged, this,
                [this, a](int page) { selectNodeOfPage(a, page); });
    m_rules.attach(a, slot);
    m_binding.attach(a, slot);
    InstallFieldEditing(slot);
    if (a == Area::PageControlRele)
        for (int r = 0; r < kRelays; ++r)
            m_rules.applyPulseTime(r);
    growContentFor(slot);
    return slot;
}

void MainWindow::growContentFor(const QWidget *area)
{
    const QSize need = m_areaSize.expandedTo(area->minimumSizeHint());
    if (need == m_areaSize)
        return;
    m_areaSize = need;
    m_stack->setFixedSize(m_areaSize);
    fitInto(m_available);
}

void MainWindow::fitInto(const QRect &available)
{
    m_available = available;
    m_scroll->setFixedSize(m_areaSize);
    QLabel *fileName = m_panels[0];
    const int fileNameWidth = ScaledWidth(kPanelWidths[0], fileName->font());
    fileName->setFixedWidth(fileNameWidth);
    if (available.isEmpty())
        return;
    relayout();
    // What the frame takes around the content area, and so the room left for it.
    const QRect outer = frameGeometry(), inner = geometry();
    const QMargins frame =
        outer == inner ? kFrameGuess
                       : QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QSize around =
        sizeHint() - m_areaSize + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = available.size() - around;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    bool vertical = m_areaSize.height() > room.height();
    bool horizontal = m_areaSize.width() > room.width();
    // Each scroll bar takes room from the other direction.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = horizontal || m_areaSize.width() + (vertical ? bar : 0) > room.width();
        vertical = vertical || m_areaSize.height() + (horizontal ? bar : 0) > room.height();
    }
    m_scroll->setFixedSize(std::min(room.width(), m_areaSize.width() + (vertical ? bar : 0)),
                           std::min(room.height(), m_areaSize.height() + (horizontal ? bar : 0)));
    relayout();
    // The status bar's panels keep their widths but the file's name, which gives way.
    const int over = width() + frame.left() + frame.right() - available.width();
    if (over > 0) {
        fileName->setFixedWidth(std::max(kPanelWidths[1], fileNameWidth - over));
        relayout();
    }
}

void MainWindow::relayout()
{
    // The central widget's and the status bar's own layouts first: the window's takes its
    // size from them.
    centralWidget()->layout()->activate();
    statusBar()->layout()->activate();
    layout()->activate();
}

void MainWindow::buildAllAreas()
{
    for (int a = 0; a < kAreaCount; ++a)
        area(static_cast<Area>(a));
}

QWidget *MainWindow::frontArea() const
{
    return m_stack->currentWidget();
}

int MainWindow::selectedNode() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void MainWindow::selectNode(int node)
{
    if (node >= 0 && node < kNodeCount)
        m_tree->setCurrentItem(m_nodes[static_cast<std::size_t>(node)]);
}

void MainWindow::showSelectedSection()
{
    NodeTarget target;
    if (!NodeTargetOf(selectedNode(), target))
        return;
    QWidget *w = area(target.area);
    m_stack->setCurrentWidget(w);
    // A section shown from the tree starts at its top, where a scrolled content area was left.
    m_scroll->verticalScrollBar()->setValue(0);
    m_scroll->horizontalScrollBar()->setValue(0);
    if (target.page >= 0) {
        // Turning the page from here is not a page switch by the user.
        m_settingPage = true;
        static_cast<QTabWidget *>(w)->setCurrentIndex(target.page);
        m_settingPage = false;
    }
}

void MainWindow::selectNodeOfPage(Area area, int page)
{
    if (m_settingPage)
        return;
    selectNode(NodeOfPage(area, page));
    m_tree->setFocus(Qt::OtherFocusReason);
}

QString MainWindow::statusText(int panel) const
{
    return panel >= 0 && panel < kStatusPanels ? m_panels[static_cast<std::size_t>(panel)]->text()
                                               : QString();
}

void MainWindow::setStatusText(int panel, const QString &text)
{
    if (panel >= 0 && panel < kStatusPanels)
        m_panels[static_cast<std::size_t>(panel)]->setText(text);
}

void MainWindow::documentChanged()
{
    // What the editor wrote itself it already shows, typing and all.
    if (!m_binding.writing())
        showStored();
    setStatusText(0, m_document.fileName());
    m_actions.undo->setEnabled(m_document.canUndo());
    m_actions.undo->setText(m_document.undoText());
    // Filling the editor may change the document more than once; one look afterwards.
    if (m_followPending)
        return;
    m_followPending = true;
    QTimer::singleShot(0, this, [this] {
        m_followPending = false;
        followEditor();
    });
}

void MainWindow::showStored()
{
    m_binding.showDocument();
    for (int r = 0; r < kRelays; ++r)
        m_rules.applyPulseTime(r);
}

void MainWindow::newConfiguration()
{
    ImageBuffer standard;
    BuildStandardConfiguration(standard);
    m_document.replace(standard, QStringLiteral("default.cnt"), commandName(m_actions.standard));
}

void MainWindow::undoReplacement()
{
    m_document.undo();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Centred on the desktop the first time it is shown.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *s = screen())
            placeInside(s->availableGeometry());
    }
    QMainWindow::showEvent(event);
}

void MainWindow::placeInside(const QRect &available)
{
    fitInto(available);
    QRect frame = frameGeometry();
    // From the frame's corner to the window's, which is where move() places the window while
    // no frame is known: the window manager then puts the frame around it, title bar above.
    QPoint inside;
    if (frame == geometry()) {
        frame = frame.marginsAdded(kFrameGuess);
        inside = QPoint(kFrameGuess.left(), kFrameGuess.top());
    }
    frame.moveCenter(available.center());
    // Never with its title bar above the screen, where it could not be taken.
    frame.moveTop(std::max(frame.top(), available.top()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    move(frame.topLeft() + inside);
}

bool MainWindow::event(QEvent *event)
{
    // Hints appear as tooltips only; the status bar keeps its four panels.
    if (event->type() == QEvent::StatusTip)
        return true;
    const bool handled = QMainWindow::event(event);
    // The first show fitted the window with a guess at the frame, which the window manager adds
    // only later, and may make larger (a title bar in a large font): once the real frame is
    // known, a window that does not fit is fitted and placed again.
    // The frame comes with no event of its own; these follow it.
    const QEvent::Type type = event->type();
    if (!m_framePlaced && isVisible() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint ||
         type == QEvent::WindowActivate)) {
        const QRect frame = frameGeometry();
        if (frame != geometry()) {
            m_framePlaced = true;
            const QScreen *s = screen();
            if (s && !s->availableGeometry().contains(frame))
                placeInside(s->availableGeometry());
        }
    }
    return handled;
}

} // namespace gsm
