/*
 * Builds the Production window: a list of ports to tick, the settings a run needs, Start and Stop,
 * and one PortTile for each port in a run. start() checks the choices, takes the image from a file
 * or from the editor callback, plans the rows with the units table, opens the record, and then
 * creates a Station. The station's portChanged, unitFinished and finished signals feed takeReport,
 * takeUnit and stationFinished. Reports reach the tile with the report's port index, finished
 * units go to the record writer, and stationFinished drops the station, unlocks the inputs and
 * runs what stopThen queued. A device watcher refills the port list on every change; the choices
 * are kept in production.ini.
 */
#include "productionwindow.h"

#include "batch.h"
#include "batchplan.h"
#include "configfile.h"
#include "devicewatcher.h"
#include "filecommands.h"
#include "portbindings.h"
#include "porttiles.h"
#include "serialdevices.h"
#include "serialport.h"
#include "watch.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QVBoxLayout>

namespace gsm {

namespace {

using station::FinishedUnit;
using station::PortReport;
using station::Station;

// Beside ports.ini: where the program keeps what the user chose.
QString settingsFile()
{
    return QFileInfo(PortBindingsFile()).absolutePath() + QStringLiteral("/production.ini");
}

bool isDark(const QPalette &palette)
{
    // Lightness runs from 0 to 255, so a window colour below the middle counts as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

QFont scaled(QFont font, double factor, bool bold)
{
    // The font arrives as a copy, so the tile's own font is left as it was.
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

} // namespace

PortTile::PortTile(const QString &port, QWidget *parent)
    : QFrame(parent), m_port(port), m_device(new QLabel(port, this)), m_state(new QLabel(this)),
      m_row(new QLabel(this)), m_counts(new QLabel(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The port's name is the tile's accessible name; its state goes in the accessible description,
    // which showReport keeps up to date.
    setAccessibleName(port);
    // Read from a step away: the device and the state large, the rest at a size still read
    // easily.
    m_device->setFont(scaled(font(), 1.6, true));
    m_state->setFont(scaled(font(), 2.0, true));
    m_state->setWordWrap(true);
    m_row->setFont(scaled(font(), 1.4, false));
    m_counts->setFont(scaled(font(), 1.4, false));
    // A name such as COM2 says little at the bench: the device behind it stands beside it.
    const QString device = DeviceForPort(port);
    // Where the device is the port name itself, the label keeps the bare name.
    if (device != port)
        m_device->setText(QStringLiteral("%1 – %2").arg(port, DeviceText(device)));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_device);
    layout->addWidget(m_state, 1);
    layout->addWidget(m_row);
    layout->addWidget(m_counts);
    setMinimumSize(320, 200);
    // The palette around tells light from dark; a change of it reaches the tile only where
    // a role the tile does not set changes, so the tile listens to it directly.
    if (parent)
        parent->installEventFilter(this);
    // A default report sets the tile's texts and paints its role's colours before any report from
    // the station arrives.
    showReport(PortReport{});
}

void PortTile::showReport(const PortReport &report)
{
    const TileView view = DescribeTile(report);
    m_state->setText(view.state);
    m_row->setText(TileRowText(report.row));
    m_counts->setText(TileCountText(report.done, report.failed));
    // Why the device is missing is long: it stands behind the short state.
    m_state->setToolTip(report.state == station::PortState::DeviceMissing ? report.text
                                                                          : QString());
    // The role is kept so that paintRole can colour the tile anew on a palette change, when no
    // report arrives.
    m_role = int(view.role);
    paintRole();
    // An event is raised only when the text has changed, so reports that repeat the state announce
    // nothing.
    if (accessibleDescription() != view.state) {
        setAccessibleDescription(view.state);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString PortTile::stateText() const
{
    return m_state->text();
}

void PortTile::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // A style change can bring a palette of its own, so it repaints too.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        paintRole();
}

bool PortTile::eventFilter(QObject *watched, QEvent *event)
{
    // Only the parent's palette is watched here; the event is still passed to QFrame, so the
    // parent gets its events as before.
    if (watched == parentWidget() && event->type() == QEvent::PaletteChange)
        paintRole();
    return QFrame::eventFilter(watched, event);
}

void PortTile::paintRole()
{
    // Light or dark as the desktop's palette around the tile says (the tile's own is coloured
    // by its role); the role's pair then keeps its meaning in either.
    const QWidget *around = parentWidget() ? parentWidget() : this;
    // The light or dark choice comes from the surrounding widget's palette, not the tile's own,
    // whose Window colour is the role's background set below.
    const TileColours colours = ColoursOf(TileRole(m_role), isDark(around->palette()));
    QPalette p = palette();
    p.setColor(QPalette::Window, colours.background);
    p.setColor(QPalette::WindowText, colours.text);
    // With auto-fill set in the constructor, the Window colour fills the whole frame.
    setPalette(p);
}

// editorImage is called only at Start, so a run takes the editor's image as it stands at that
// moment.
ProductionWindow::ProductionWindow(std::function<ImageBuffer()> editorImage, QWidget *parent)
    : QWidget(parent, Qt::Window), m_editorImage(std::move(editorImage))
{
    setObjectName(QStringLiteral("ProductionWindow"));
    setWindowTitle(tr("Production"));

    m_ports = new QListWidget(this);
    m_ports->setObjectName(QStringLiteral("productionPorts"));
    m_ports->setAccessibleName(tr("Ports"));
    // Ticks are kept by name, not by row, because refreshPorts rebuilds the list; removeAll first
    // keeps a name from appearing twice.
    connect(m_ports, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const QString name = item->data(Qt::UserRole).toString();
        m_checked.removeAll(name);
        if (item->checkState() == Qt::Checked)
            m_checked << name;
    });

    m_useEditor = new QRadioButton(tr("The editor's configuration"), this);
    m_useEditor->setObjectName(QStringLiteral("productionUseEditor"));
    m_useFile = new QRadioButton(tr("File:"), this);
    m_useFile->setObjectName(QStringLiteral("productionUseFile"));
    m_useEditor->setChecked(true);
    m_configFile = new QLineEdit(this);
    m_configFile->setObjectName(QStringLiteral("productionConfigFile"));
    m_configFile->setAccessibleName(tr("Configuration file"));
    auto *configBrowse = new QPushButton(tr("Browse..."), this);
    connect(configBrowse, &QPushButton::clicked, this, [this] {
        // A chosen file switches to File:, as typing in the field does; textEdited fires only on
        // typing, not on the setText that browse and loadSettings use.
        if (!browse(m_configFile, tr("Configuration files (*.cnt)"), false).isEmpty())
            m_useFile->setChecked(true);
    });
    connect(m_configFile, &QLineEdit::textEdited, this, [this] { m_useFile->setChecked(true); });

    m_unitsFile = new QLineEdit(this);
    m_unitsFile->setObjectName(QStringLiteral("productionUnitsFile"));
    m_unitsFile->setPlaceholderText(tr("none: every unit gets the configuration"));
    auto *unitsBrowse = new QPushButton(tr("Browse..."), this);
    connect(unitsBrowse, &QPushButton::clicked, this,
            [this] { browse(m_unitsFile, tr("Tables (*.csv)"), false); });

    // The login name is only the default; loadSettings replaces it with a saved name when that
    // name is not empty.
    m_operator = new QLineEdit(LoginName(), this);
    m_operator->setObjectName(QStringLiteral("productionOperator"));

    m_record = new QLineEdit(this);
    m_record->setObjectName(QStringLiteral("productionRecord"));
    m_record->setPlaceholderText(tr("a CSV file, or postgresql://USER@HOST/DB"));
    auto *recordBrowse = new QPushButton(tr("Browse..."), this);
    // A save dialog, so that a file not yet there can be named; it asks nothing when the file
    // exists.
    connect(recordBrowse, &QPushButton::clicked, this,
            [this] { browse(m_record, tr("Tables (*.csv)"), true); });

    m_start = new QPushButton(tr("&Start"), this);
    m_start->setObjectName(QStringLiteral("productionStart"));
    m_stop = new QPushButton(tr("S&top"), this);
    m_stop->setObjectName(QStringLiteral("productionStop"));
    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { stop(); });

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("productionProblem"));
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *form = new QFormLayout;
    auto *config = new QGridLayout;
    config->addWidget(m_useEditor, 0, 0, 1, 3);
    config->addWidget(m_useFile, 1, 0);
    config->addWidget(m_configFile, 1, 1);
    config->addWidget(configBrowse, 1, 2);
    form->addRow(tr("Configuration:"), config);
    auto row = [](QWidget *edit, QWidget *button) {
        auto *h = new QHBoxLayout;
        h->addWidget(edit, 1);
        h->addWidget(button);
        return h;
    };
    form->addRow(tr("Units table:"), row(m_unitsFile, unitsBrowse));
    form->addRow(tr("Operator:"), m_operator);
    form->addRow(tr("Record:"), row(m_record, recordBrowse));
    m_unitsFile->setAccessibleName(tr("Units table"));
    m_record->setAccessibleName(tr("Record"));

    auto *portsBox = new QGroupBox(tr("Ports"), this);
    auto *portsLayout = new QVBoxLayout(portsBox);
    portsLayout->addWidget(m_ports);
    auto *settingsBox = new QGroupBox(tr("Settings"), this);
    settingsBox->setLayout(form);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_problem, 1);
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);

    auto *tiles = new QWidget(this);
    tiles->setObjectName(QStringLiteral("productionTiles"));
    m_tileGrid = new QGridLayout(tiles);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(tiles);

    auto *top = new QHBoxLayout;
    top->addWidget(portsBox, 1);
    top->addWidget(settingsBox, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(scroll, 1);

    // Every control that setRunning locks while a station runs; Start and Stop are switched apart
    // from these.
    m_inputs = {m_ports,     m_useEditor, m_useFile,  m_configFile, configBrowse,
                m_unitsFile, unitsBrowse, m_operator, m_record,     recordBrowse};

    // The settings load before the port list is first filled, so the saved ticks show at once.
    loadSettings();
    setDeviceSource(SystemDeviceSource(), SystemDevices().watchedFolders());
    setRunning(false);
    resize(900, 640);
}

ProductionWindow::~ProductionWindow()
{
    // Whatever the ports still report goes nowhere: this window is gone.
    if (m_station)
        disconnect(m_station, nullptr, this, nullptr);
    // Deleted here rather than left to QObject's cleanup of children, which runs only after this
    // window's members are gone.
    delete m_station;
}

void ProductionWindow::setDeviceSource(DeviceSource source, const QStringList &folders)
{
    // A new source replaces the old watcher, and deleting that watcher drops its connection.
    delete m_watcher;
    m_watcher = new DeviceWatcher(std::move(source), folders, this);
    connect(m_watcher, &DeviceWatcher::changed, this, [this] { refreshPorts(); });
    // The list is filled at once rather than at the watcher's first change.
    refreshPorts();
}

void ProductionWindow::refreshPorts()
{
    // The bound names first, as the port dialog shows them, then the devices present.
    QList<QPair<QString, QString>> entries; // name, what the list shows
    QSet<QString> devices;
    // Each name from 1 to kComNames is looked up, and only the names routed away from the standard
    // source are listed, together with the device they lead to.
    for (int n = 1; n <= kComNames; ++n) {
        const QString name = ComName(n);
        const PortRoute route = RoutePort(name);
        if (route.source == PortSource::Standard)
            continue;
        entries.append({name, QStringLiteral("%1 → %2").arg(name, DeviceText(route.device))});
        // The canonical devices of the bound names are collected so that a device found below
        // under its own path is not listed a second time.
        devices.insert(CanonicalDeviceForPort(name));
    }
    for (const SerialDevice &device : m_watcher->devices())
        if (!devices.contains(CanonicalDeviceForPort(device.path)))
            entries.append({device.path, DeviceText(device, device.path)});
    // A ticked port that went away stays, so that it is there again when it comes back.
    for (const QString &name : std::as_const(m_checked)) {
        bool listed = false;
        for (const auto &entry : entries)
            listed = listed || entry.first == name;
        if (!listed)
            entries.append({name, tr("%1 (not present)").arg(name)});
    }

    // Without the blocker, clear and setCheckState would fire itemChanged and rewrite m_checked
    // from a half-built list.
    const QSignalBlocker quiet(m_ports);
    m_ports->clear();
    for (const auto &[name, text] : entries) {
        auto *item = new QListWidgetItem(text, m_ports);
        // UserRole holds the name that checkedPorts and the itemChanged handler read; the shown
        // text is only for the eye.
        item->setData(Qt::UserRole, name);
        item->setData(Qt::AccessibleTextRole, name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m_checked.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList ProductionWindow::checkedPorts() const
{
    QStringList ports;
    for (int i = 0; i < m_ports->count(); ++i)
        if (m_ports->item(i)->checkState() == Qt::Checked)
            ports << m_ports->item(i)->data(Qt::UserRole).toString();
    return ports;
}

QString ProductionWindow::problem() const
{
    return m_problem->text();
}

// Puts the reason under the settings and returns false, so each refusal in start() is a single
// return.
bool ProductionWindow::refuse(const QString &reason)
{
    m_problem->setText(reason);
    return false;
}

bool ProductionWindow::holdsPort(const QString &name) const
{
    if (!m_station)
        return false;
    // Compared by canonical device, so a COM name and the device path it is bound to count as the
    // same port.
    const QString device = CanonicalDeviceForPort(name);
    for (const QString &port : m_station->ports())
        if (CanonicalDeviceForPort(port) == device)
            return true;
    return false;
}

bool ProductionWindow::start()
{
    // A Start while a station runs does nothing.
    if (m_station)
        return false;
    m_problem->clear();
    const QStringList ports = checkedPorts();
    if (ports.isEmpty())
        return refuse(tr("Choose at least one port."));
    // Two ticked names that lead to one device would open it twice, so the second of them is
    // refused.
    QSet<QString> devices;
    for (const QString &port : ports) {
        const QString device = CanonicalDeviceForPort(port);
        if (devices.contains(device))
            return refuse(tr("%1 is the same device as another port chosen.").arg(port));
        devices.insert(device);
    }

    ImageBuffer image;
    // The configuration file stays empty when the editor's image is used; the batch request and
    // the output check below get that empty name.
    const QString configFile = m_useFile->isChecked() ? m_configFile->text().trimmed() : QString();
    if (m_useFile->isChecked()) {
        if (configFile.isEmpty())
            return refuse(tr("Choose the configuration file."));
        if (const Result<> read = ReadConfigFile(configFile, image); !read)
            return refuse(tr("The configuration cannot be read: %1: %2")
                              .arg(configFile, read.error().reason()));
    } else {
        image = m_editorImage();
    }

    const QString unitsFile = m_unitsFile->text().trimmed();
    Result<cli::StationPlan> plan = cli::PlanStationRows(image, {}, unitsFile, ports);
    if (!plan)
        return refuse(tr("The units table cannot be read:\n%1").arg(plan.error().reason()));

    std::unique_ptr<RecordWriter> writer;
    RecordEntry base;
    const QString target = m_record->text().trimmed();
    if (!target.isEmpty()) {
        // A database target skips the file check; a file target is checked together with the names
        // of the units table and the configuration file.
        if (!IsDatabaseRecord(target))
            if (const Result<> allowed = cli::CheckOutputNamed(target, files::OutputKind::Table,
                                                               {unitsFile, configFile});
                !allowed)
                return refuse(tr("The record cannot be opened: %1").arg(allowed.error().reason()));
        cli::BatchRequest request;
        request.target = configFile;
        request.unitsFile = unitsFile;
        request.recordFile = target;
        request.operatorName = m_operator->text().trimmed();
        // The editor's configuration is no file: nothing to fingerprint.
        Result<cli::RunRecord> opened = cli::OpenRunRecord(
            request, configFile.isEmpty(), tr("choose a new record file under Record"));
        if (!opened)
            return refuse(tr("The record cannot be opened: %1").arg(opened.error().reason()));
        cli::RunRecord run = std::move(opened).value();
        // begin runs before any port is touched, so a record that cannot start stops the run
        // before a unit is programmed.
        if (const Result<> begun = run.writer->begin(); !begun)
            return refuse(tr("The record cannot be opened: %1").arg(begun.error().reason()));
        writer = std::move(run.writer);
        base = std::move(run.base);
    }

    // Whoever holds one of the ports lets it go before the station opens it.
    emit portsTaken(ports);
    cli::StationPlan rows = std::move(plan).value();
    // With a table, each port takes units from the planned rows; without one, every unit gets the
    // image of the first row.
    auto *station = rows.table ? new Station(ports, rows.rows, this)
                               : new Station(ports, rows.rows.first().image, this);
    station->setTiming(m_timing);
    connect(station, &Station::portChanged, this, [this](const PortReport &r) { takeReport(r); });
    connect(station, &Station::unitFinished, this, [this](const FinishedUnit &u) { takeUnit(u); });
    connect(station, &Station::finished, this, [this] { stationFinished(); });

    // The last run's tiles go; the new ones follow the order of ports, which is also the port
    // index that takeReport uses.
    qDeleteAll(m_tiles);
    m_tiles.clear();
    // Two columns, and three from five ports on: six ports fill two rows of three.
    const int columns = ports.size() > 4 ? 3 : 2;
    for (int i = 0; i < ports.size(); ++i) {
        auto *tile = new PortTile(ports.at(i), m_tileGrid->parentWidget());
        tile->setObjectName(QStringLiteral("productionTile%1").arg(i + 1));
        m_tileGrid->addWidget(tile, i / columns, i % columns);
        m_tiles << tile;
    }

    m_recordWriter = std::move(writer);
    m_recordBase = base;
    m_table = rows.table;
    // Without a table, the first row's values stand for every unit; see takeUnit.
    m_commonValues = rows.rows.first().values;
    QStringList portDevices;
    for (const QString &port : ports)
        portDevices << DeviceForPort(port);
    // Adapter serials are read only when a record is written, in port order, so takeUnit finds
    // each one by the unit's port index.
    m_adapterSerials = m_recordWriter ? AdapterSerialNumbers(portDevices) : QStringList();
    m_station = station;
    if (!station->start()) {
        delete station;
        m_recordWriter.reset();
        emit portsReleased();
        return refuse(tr("A thread for every port cannot be started."));
    }
    // The settings are saved after a Start that worked, and on a close while no station runs.
    saveSettings();
    setRunning(true);
    return true;
}

void ProductionWindow::stop()
{
    if (m_station)
        m_station->stop();
}

// then runs at once when no station runs, or from stationFinished after the threads have ended;
// several may wait together.
void ProductionWindow::stopThen(std::function<void()> then)
{
    if (!m_station) {
        then();
        return;
    }
    m_afterStop.push_back(std::move(then));
    stop();
}

void ProductionWindow::takeReport(const PortReport &report)
{
    // A report whose port index has no tile is dropped.
    if (report.port >= 0 && report.port < m_tiles.size())
        m_tiles.at(report.port)->showReport(report);
}

void ProductionWindow::takeUnit(const FinishedUnit &unit)
{
    if (!m_recordWriter)
        return;
    // The unit's own values are used with a table, and the common ones without; value() gives an
    // empty serial for an index beyond the list.
    const RecordEntry entry =
        cli::StationRecordEntry(m_recordBase, unit, m_adapterSerials.value(unit.port),
                                m_table ? unit.values : m_commonValues, false);
    if (const Result<> appended = m_recordWriter->append(entry); !appended) {
        // A unit that cannot be recorded is a unit nobody can account for: no more units.
        m_problem->setText(tr("The record cannot be written: %1. The station stops.")
                               .arg(appended.error().reason()));
        // stop() only asks the station to stop; the run ends in stationFinished.
        stop();
    }
}

void ProductionWindow::stationFinished()
{
    // A finished signal that arrives when no station is held is ignored.
    if (!m_station)
        return;
    // Its threads have ended; the last reports have arrived, as they came before this.
    m_station->deleteLater();
    m_station = nullptr;
    m_recordWriter.reset();
    setRunning(false);
    emit portsReleased();
    std::vector<std::function<void()>> after;
    // The queue is swapped out first, so a then that calls stopThen or start again works on a
    // fresh list.
    after.swap(m_afterStop);
    for (const auto &then : after)
        then();
}

void ProductionWindow::setRunning(bool running)
{
    for (QWidget *input : std::as_const(m_inputs))
        input->setEnabled(!running);
    m_start->setEnabled(!running);
    m_stop->setEnabled(running);
}

void ProductionWindow::closeEvent(QCloseEvent *event)
{
    if (!m_station) {
        // What was chosen without a Start is kept too.
        saveSettings();
        event->accept();
        return;
    }
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("The station is running. Stop it and close the window?"),
                    QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("productionCloseQuestion"));
    QPushButton *stopAndClose = box.addButton(tr("Stop and close"), QMessageBox::AcceptRole);
    box.setDefaultButton(stopAndClose);
    box.exec();
    // The event is ignored whatever the answer; the window closes only through the close() that
    // stopThen runs once no station is left, and that close also saves the settings.
    event->ignore();
    if (box.clickedButton() == stopAndClose)
        stopThen([this] { close(); });
}

QString ProductionWindow::browse(QLineEdit *edit, const QString &filter, bool save)
{
    const QString name =
        save ? QFileDialog::getSaveFileName(this, QString(), edit->text(), filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite)
             : QFileDialog::getOpenFileName(this, QString(), edit->text(), filter);
    if (!name.isEmpty())
        edit->setText(name);
    // Empty when the dialog was cancelled, and then the field keeps its text.
    return name;
}

void ProductionWindow::loadSettings()
{
    const QSettings s(settingsFile(), QSettings::IniFormat);
    m_checked = s.value(QStringLiteral("ports")).toStringList();
    m_configFile->setText(s.value(QStringLiteral("configuration")).toString());
    (s.value(QStringLiteral("useFile")).toBool() ? m_useFile : m_useEditor)->setChecked(true);
    m_unitsFile->setText(s.value(QStringLiteral("units")).toString());
    m_record->setText(s.value(QStringLiteral("record")).toString());
    const QString name = s.value(QStringLiteral("operator")).toString();
    if (!name.isEmpty())
        m_operator->setText(name);
}

void ProductionWindow::saveSettings() const
{
    QSettings s(settingsFile(), QSettings::IniFormat);
    // The ticks are saved as the list holds them, and a ticked port that is not present stays in
    // the list, so it stays saved too.
    s.setValue(QStringLiteral("ports"), checkedPorts());
    s.setValue(QStringLiteral("configuration"), m_configFile->text());
    s.setValue(QStringLiteral("useFile"), m_useFile->isChecked());
    s.setValue(QStringLiteral("units"), m_unitsFile->text());
    s.setValue(QStringLiteral("record"), m_record->text());
    s.setValue(QStringLiteral("operator"), m_operator->text());
}

} // namespace gsm
