#include "mainwindow.h"

#include "fieldediting.h"
#include "members.h"
#include "translate.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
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
constexpr int kPanelWidths[kStatusPanels] = {320, 60, 70, 50};
constexpr Qt::Alignment kPanelAlign[kStatusPanels] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                      Qt::AlignHCenter, Qt::AlignLeft};

struct ActionRow
{
    const char *name;
    const char *text;     // the menu's caption
    const char *iconText; // the toolbar's caption, empty for a picture alone
    const char *hint;
    const char *icon;
};

const ActionRow kActions[] = {
    {"FileNew1", "Set Standart Configuration", "", "Set Standart configuration", "new"},
    {"FileOpen1", "Open Configuration File...", "", "Open configuration file", "open"},
    {"FileSave1", "Save Current Configuration To File...", "", "Save current configuration to file",
     "save"},
    {"CompareFile", "Compare with file...", "", "Compare current configuration with a file",
     "compare"},
    {"Print", "Print configuration...", "", "Print configuration", "print"},
    {"ExportPdf", "Export PDF...", "", "Save the configuration sheet as PDF", nullptr},
    {"Programm", "Program configuration", "Program", "Send configuration to controller", "program"},
    {"ReadConf", "Read configuration", "Read", "Read configuration from controller", "read"},
    {"CompareConf", "Compare configuration", "Compare",
     "Compare current configuration with configuration of controller", "compare"},
    {"Differences", "Differences...", "", "Show the parameters in which the controller differs",
     nullptr},
    {"ComPortConfig", "Communication Port Setup...", "Communication Port Setup",
     "Communication Port Setup", "port"},
    {"Abaut", "About...", "About", "", nullptr},
    {"EditUndo", "&Undo", "", "", nullptr},
};

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    initIcons();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Programmer of GSM controller ZARIN64"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zarin64.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildActions();
    buildMenu();
    setCentralWidget(buildCentre());
    buildStatusBar();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_binding.setChangeHandler([this] { editorChanged(); });

    selectNode(0);
    m_tree->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildActions()
{
    for (const ActionRow &row : kActions) {
        auto *a = new QAction(QString::fromUtf8(row.text), this);
        a->setObjectName(QString::fromLatin1(row.name));
        if (*row.iconText)
            a->setIconText(QString::fromLatin1(row.iconText));
        a->setToolTip(QString::fromLatin1(row.hint));
        a->setStatusTip(QString());
        if (row.icon)
            a->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(row.icon))));
        a->setIconVisibleInMenu(true);
    }
    // Until a transfer has read the controller there is nothing to show.
    action("Differences")->setEnabled(false);

    const std::pair<const char *, std::function<void()>> handlers[] = {
        {"FileNew1", [this] { newConfiguration(); }},
        {"FileOpen1", [this] { openFile(); }},
        {"FileSave1", [this] { saveAs(); }},
        {"CompareFile", [this] { compareWithFile(); }},
        {"Print", [this] { printConfiguration(); }},
        {"ExportPdf", [this] { exportPdf(); }},
        {"Programm", [this] { program(); }},
        {"ReadConf", [this] { readController(); }},
        {"CompareConf", [this] { compareWithController(); }},
        {"Differences", [this] { showDifferences(); }},
        {"ComPortConfig", [this] { configurePort(); }},
        {"Abaut", [this] { showAbout(); }},
        {"EditUndo", [this] { undoReplacement(); }},
    };
    for (const auto &[name, handler] : handlers)
        connect(action(name), &QAction::triggered, this, handler);
    setUpUndo();
}

QAction *MainWindow::action(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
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
    QMenu *file = menu("N1", QStringLiteral("File"));
    file->addAction(action("FileNew1"));
    file->addAction(action("FileOpen1"));
    file->addAction(action("FileSave1"));
    file->addAction(action("CompareFile"));
    file->addSeparator();
    file->addAction(action("Print"));
    file->addAction(action("ExportPdf"));
    file->addSeparator();
    // The text after the tab sits in the shortcut column; it binds no key; Alt+F4 reaches
    // the window through the desktop and ends the same way.
    QAction *exit = file->addAction(QStringLiteral("Exit\tAlt+F4"));
    exit->setObjectName(QStringLiteral("N7"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    menu("MenuEdit", QStringLiteral("&Edit"))->addAction(action("EditUndo"));
    menu("N8", QStringLiteral("Setup"))->addAction(action("ComPortConfig"));
    QMenu *system = menu("N9", QStringLiteral("System"));
    system->addAction(action("Programm"));
    system->addAction(action("ReadConf"));
    system->addAction(action("CompareConf"));
    system->addAction(action("Differences"));
    menu("N14", QStringLiteral("?"))->addAction(action("Abaut"));
}

QToolBar *MainWindow::buildToolBar(QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->layout()->setContentsMargins(3, 0, 0, 0);

    struct Button
    {
        const char *name;
        const char *action;
        int width;
        bool text;
        bool hidden; // by the button's own setting, whatever its action's visibility
    };
    const Button buttons[] = {
        {"SpeedButton7", "FileNew1", 23, false, false},
        {"SpeedButton2", "FileOpen1", 25, false, false},
        {"SpeedButton3", "FileSave1", 25, false, false},
        {nullptr, nullptr, 0, false, false},
        {"SpeedButton5", "Print", 25, false, true},
        {nullptr, nullptr, 0, false, false},
        {"SpeedButton6", "Programm", 150, true, false},
        {"SpeedButton8", "ReadConf", 148, true, false},
        {"SpeedButton9", "CompareConf", 148, true, false},
    };
    for (const Button &b : buttons) {
        if (!b.name) {
            bar->addSeparator();
            continue;
        }
        QAction *a = action(b.action);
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
        tb->setMaximumHeight(kToolButtonHeight);
    }
    return bar;
}

void MainWindow::buildStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    for (int i = 0; i < kStatusPanels; ++i) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(kPanelWidths[i]);
        label->setAlignment(kPanelAlign[i] | Qt::AlignVCenter);
        label->setIndent(2);
        bar->addWidget(label);
        m_panels[static_cast<std::size_t>(i)] = label;
    }
    m_panels[1]->setText(QStringLiteral("NC"));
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
    toolArea->setFixedHeight(kToolBarHeight);
    auto *tv = new QVBoxLayout(toolArea);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->setSpacing(0);
    for (int part = 0; part < 3; ++part) {
        if (part == 1) {
            tv->addWidget(buildToolBar(toolArea), 1);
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
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIndentation(kTreeIndent);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setFixedWidth(kTreeWidth);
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
        item->setText(0, QString::fromLatin1(info.name));
        item->setData(0, Qt::UserRole, i);
        m_nodes[static_cast<std::size_t>(i)] = item;
    }
    m_tree->expandAll();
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

    m_stack = new QStackedWidget(centre);
    m_stack->setFixedSize(kAreaWidth, kAreaHeight);
    h->addWidget(m_stack);
    return centre;
}

QWidget *MainWindow::area(Area a)
{
    QWidget *&slot = m_areas[static_cast<std::size_t>(a)];
    if (slot)
        return slot;
    slot = BuildArea(a, m_stack);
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
    return slot;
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

EditorState MainWindow::editorState() const
{
    return m_binding.read();
}

void MainWindow::showState(const EditorState &state)
{
    m_binding.show(state);
    for (int r = 0; r < kRelays; ++r)
        m_rules.applyPulseTime(r);
}

void MainWindow::showImage()
{
    showState(ImageToEditor(m_image));
}

void MainWindow::encodeEditor()
{
    EditorToImage(editorState(), m_image);
}

void MainWindow::newConfiguration()
{
    keepForUndo(snapshotEditor("FileNew1"));
    BuildStandardConfiguration(m_image);
    showImage();
    setStatusText(0, QStringLiteral("default.cnt"));
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Centred on the desktop the first time it is shown.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

bool MainWindow::event(QEvent *event)
{
    // Hints appear as tooltips only; the status bar keeps its four panels.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

} // namespace gsm
