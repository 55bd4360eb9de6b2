/*
 * Lets the user pick the device a port name stands for. A tree lists the serial devices a
 * DeviceWatcher reports and is refilled on each change, while a line edit takes a path the list
 * cannot show. The constructor builds the widgets, starts the watcher and selects the device the
 * name stands for now. OK and a double-click go through choose, which prefers a typed path, checks
 * it and explains any problem in place. Unbind accepts with no device. The caller reads choice and
 * chosenDevice once the dialog is accepted.
 */
#include "devicelistdialog.h"

#include "devicewatcher.h"
#include "portbindings.h"
#include "terminalkind.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace gsm {

namespace {

// Each row keeps its device path in column 0 under this role, and rows are matched through it
// rather than through the displayed text.
constexpr int kPathRole = Qt::UserRole;

// Resolves links to the real file. The result is empty for a path that does not exist, so two
// missing paths must not count as equal.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

DeviceListDialog::DeviceListDialog(const QString &portName, const QString &current, bool bound,
                                   DeviceSource source, const QStringList &folders, QWidget *parent)
    : QDialog(parent), m_portName(portName)
{
    setObjectName(QStringLiteral("DeviceListDialog"));
    setWindowTitle(tr("Device for %1").arg(portName));

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("HintLabel"));
    m_hint->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("DeviceList"));
    // The path first: every device has one, not every device describes itself.
    m_list->setHeaderLabels(
        {tr("Device"), tr("Description"), tr("Manufacturer"), tr("Serial number")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumSize(560, 160);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("NoticeLabel"));
    m_notice->setWordWrap(true);

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("DevicePath"));
    m_path->setPlaceholderText(tr("a device the list does not show, such as /dev/pts/3"));
    m_path->setClearButtonEnabled(true);
    auto *pathLabel = new QLabel(tr("Or &path:"), this);
    pathLabel->setBuddy(m_path);
    m_pathProblem = new QLabel(this);
    m_pathProblem->setObjectName(QStringLiteral("PathProblem"));
    m_pathProblem->setWordWrap(true);
    m_pathProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *pathRow = new QFormLayout;
    pathRow->addRow(pathLabel, m_path);

    // Auto-default is off so that only OK answers Enter, whichever button has focus.
    auto makeButton = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    m_refresh = makeButton("RefreshButton", tr("&Refresh"));
    m_unbind = makeButton("UnbindButton", tr("&Unbind"));
    // Unbind is enabled only when the name has a binding it could remove.
    m_unbind->setEnabled(bound);
    m_unbind->setToolTip(tr("%1 stands for its standard device again").arg(portName));
    // Enter takes the selected device: plugging the adapter in selects it.
    m_ok = makeButton("OkButton", tr("&OK"));
    m_ok->setDefault(true);
    m_cancel = makeButton("CancelButton", tr("&Cancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_refresh);
    buttons->addWidget(m_unbind);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_hint);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_notice);
    layout->addLayout(pathRow);
    layout->addWidget(m_pathProblem);
    layout->addLayout(buttons);

    // Refresh only asks the watcher to rescan; the list is refilled through the watcher's changed
    // signal.
    connect(m_refresh, &QPushButton::clicked, this, [this] { m_watcher->refresh(); });
    connect(m_unbind, &QPushButton::clicked, this, [this] {
        m_choice = Choice::Unbind;
        accept();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] { choose(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        m_path->clear(); // the row double-clicked is the choice
        choose();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK is re-evaluated whenever the selection or the typed text changes.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { updateOk(); });
    connect(m_path, &QLineEdit::textChanged, this, [this] {
        m_pathProblem->clear(); // it spoke of the path as it was
        updateOk();
    });

    // The watcher is created after every widget, because its changed signal refills the list and
    // updates OK and the labels.
    m_watcher = new DeviceWatcher(std::move(source), folders, this);
    connect(m_watcher, &DeviceWatcher::changed, this,
            [this](const QStringList &added) { showDevices(added); });
    // Fills the list from the watcher's first scan, with no device marked as newly plugged in.
    showDevices({});
    // The device the name stands for now, found also under its by-id name or a link.
    const QString target = canonical(current);
    // Matches by kernel path, by stable path or by resolved target, so a binding stored as a by-id
    // link still selects its device. When several devices match, the last one selected keeps the
    // selection.
    for (const SerialDevice &d : m_watcher->devices())
        if (d.path == current || d.stablePath == current ||
            (!target.isEmpty() && canonical(d.path) == target))
            selectPath(d.path);
}

DeviceListDialog::~DeviceListDialog() = default;

// Reads the path from the row's role and looks it up in the watcher's current devices. A path the
// watcher no longer lists gives an empty device.
SerialDevice DeviceListDialog::selectedDevice() const
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return {};
    const QString path = selected.first()->data(0, kPathRole).toString();
    for (const SerialDevice &d : m_watcher->devices())
        if (d.path == path)
            return d;
    return {};
}

void DeviceListDialog::updateOk()
{
    // Either a selected device or any non-blank typed text enables OK. The typed path is checked
    // only when OK is pressed.
    m_ok->setEnabled(!selectedDevice().path.isEmpty() || !m_path->text().trimmed().isEmpty());
}

void DeviceListDialog::choose()
{
    // A non-blank typed path takes precedence over any selected row.
    const QString typed = m_path->text().trimmed();
    if (typed.isEmpty()) {
        const SerialDevice selected = selectedDevice();
        // With nothing typed and nothing selected, the dialog simply stays open.
        if (selected.path.isEmpty())
            return;
        m_choice = Choice::Device;
        m_chosen = selected;
        accept();
        return;
    }
    if (const QString problem = pathProblem(typed); !problem.isEmpty()) {
        // The problem is shown under the edit and the text is selected, so the user can retype it
        // at once while the dialog stays open.
        m_pathProblem->setText(problem);
        m_path->setFocus(Qt::OtherFocusReason);
        m_path->selectAll();
        return;
    }
    // The description comes from whatever the system knows of the path, but the path itself is
    // kept exactly as typed, even when find returns another path or none.
    const SystemDevices system;
    m_choice = Choice::Device;
    m_chosen = system.find(typed);
    m_chosen.path = typed;
    // An adapter typed by its kernel name is still kept under the name that survives
    // plugging it into another socket.
    if (const QString stable = system.bindingPathFor(typed); stable != typed)
        m_chosen.stablePath = stable;
    accept();
}

QString DeviceListDialog::pathProblem(const QString &path) const
{
    const QString example = tr("Type the path of a serial line, such as /dev/ttyUSB0 or the link "
                               "that gsmprog-sim prints.");
    // A binding is used from any folder, so it never depends on the one the window started in.
    if (!IsDevicePath(path))
        return tr("%1 is not a whole path. %2").arg(path, example);
    // The check takes the path in the file system's encoding. Only a serial line falls through to
    // the empty answer; each other outcome returns its own advice.
    switch (CheckSerialLine(QFile::encodeName(path).constData())) {
    case LineCheck::Missing:
        return tr("There is no device %1. Check the path; start the simulator or plug the "
                  "adapter in first, then press OK again.")
            .arg(path);
    case LineCheck::NotADevice:
        return tr("%1 is a file, not a device. %2").arg(path, example);
    case LineCheck::NotSerial:
        return tr("%1 is a device, but not a serial line. %2").arg(path, example);
    case LineCheck::SerialLine:
        break;
    }
    return {};
}

// Selects and scrolls to the row holding that path. A path that is not listed, including an empty
// one, leaves the selection as it was.
void DeviceListDialog::selectPath(const QString &path)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        if (item->data(0, kPathRole).toString() == path) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
            return;
        }
    }
}

void DeviceListDialog::showDevices(const QStringList &added)
{
    // The selection is read before the list is cleared so that it can be restored on the refilled
    // list.
    const QString previous = selectedDevice().path;
    const QList<SerialDevice> &devices = m_watcher->devices();
    auto present = [&devices](const QString &path) {
        return std::any_of(devices.cbegin(), devices.cend(),
                           [&path](const SerialDevice &d) { return d.path == path; });
    };
    // Marks build up across refills and are dropped only when their device disappears. For
    // example, plugging in A and then B keeps both bold until one of them is pulled out.
    m_marked += added;
    m_marked.removeIf([&present](const QString &path) { return !present(path); });

    m_list->clear();
    for (const SerialDevice &d : devices) {
        auto *item =
            new QTreeWidgetItem(m_list, {d.path, d.description, d.manufacturer, d.serialNumber});
        item->setData(0, kPathRole, d.path);
        // The stable path shows as a tooltip on the Device column.
        if (!d.stablePath.isEmpty())
            item->setToolTip(DeviceColumn, d.stablePath);
        if (m_marked.contains(d.path)) {
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int c = 0; c < m_list->columnCount(); ++c)
                item->setFont(c, bold);
        }
    }
    // Every column but the last is fitted to its contents; the last one stretches to fill the
    // width.
    for (int c = 0; c < m_list->columnCount() - 1; ++c)
        m_list->resizeColumnToContents(c);

    // A newly added device takes the selection and the notice names it. When several arrive
    // together, the first one is selected.
    if (!added.isEmpty()) {
        selectPath(added.first());
        const SerialDevice d = selectedDevice();
        m_notice->setText(tr("Plugged in just now: %1. OK binds it to %2.")
                              .arg(DeviceText(d, d.path), m_portName));
    } else {
        // Otherwise the previous selection is restored. The notice is cleared only once no marked
        // device remains, so it stays while a just-plugged device is still present.
        selectPath(previous);
        if (m_marked.isEmpty())
            m_notice->clear();
    }
    // Runs after the selection is settled, since clearing the list changed it.
    updateOk();
    // The hint changes with whether any device is present at all.
    m_hint->setText(devices.isEmpty()
                        ? tr("No serial device is present. Plug the adapter in: it appears here by "
                             "itself.")
                        : tr("Choose the device for %1. An adapter plugged in now appears here "
                             "by itself and is selected.")
                              .arg(m_portName));
}

} // namespace gsm
