#include "portdialog.h"

#include "clicklabel.h"
#include "devicelistdialog.h"
#include "messagebox.h"
#include "serialport.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gsm {

namespace {

constexpr QSize kButtonSize{75, 25};
// Room for "USB-Serial Controller (ttyUSB0)" and more; longer texts are shortened in the
// middle, and the tooltip has them whole.
constexpr int kDeviceLabelWidth = 320;

QString dialogPortName(int index)
{
    return ComName(index + 1);
}

// The device behind a name, and the environment variable when that is what puts it there.
QString routeText(const PortRoute &route, int number)
{
    QString text = DeviceText(route.device);
    if (route.source == PortSource::Environment)
        //: After the device a port name stands for, when an environment variable (%1) put it there.
        text +=
            QCoreApplication::translate("gsm::PortDialog", ", set by %1").arg(PortVariable(number));
    return text;
}

} // namespace

QString NotConnectedText()
{
    //: Status bar, in place of the port's name (COM2): no port is open. Two or three letters.
    return QCoreApplication::translate("gsm::PortDialog", "NC");
}

QString LinkText(const SerialPort &port)
{
    return port.isOpen() ? port.portName() : NotConnectedText();
}

QString LinkToolTip(const SerialPort &port)
{
    PortRoute route = RoutePort(port.portName());
    if (port.isOpen())
        route.device = port.device();
    return QStringLiteral("%1 → %2").arg(port.portName(),
                                         routeText(route, ComNumber(port.portName())));
}

PortDialog::PortDialog(SerialPort &port, std::function<void(const QString &)> showLink,
                       QWidget *parent)
    : QDialog(parent), m_port(port), m_showLink(std::move(showLink)),
      m_source(SystemDeviceSource()), m_folders(SystemDevices().watchedFolders())
{
    setObjectName(QStringLiteral("FormCOMPortConfig"));
    setWindowTitle(tr("Communication Port Setup..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->addWidget(bevel);
    auto *inside = new QVBoxLayout(bevel);
    inside->setContentsMargins(8, 8, 8, 8);

    auto *panel = new QFrame(bevel);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 8, 16, 8);
    grid->setHorizontalSpacing(12);
    for (int i = 0; i < kDialogPorts; ++i) {
        // The number is the Alt key: a port name says nothing to translate.
        auto *radio = new QRadioButton(QStringLiteral("COM&%1").arg(i + 1), panel);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        m_radios[static_cast<std::size_t>(i)] = radio;
        // The device beside its name is part of the choice: a click on it chooses the name.
        auto *label = new ClickLabel(QString(), panel);
        label->setObjectName(QStringLiteral("DeviceLabel%1").arg(i + 1));
        label->setCursor(Qt::ArrowCursor);
        label->setFixedWidth(kDeviceLabelWidth);
        connect(label, &ClickLabel::clicked, radio, [radio] { radio->setChecked(true); });
        m_deviceLabels[static_cast<std::size_t>(i)] = label;
        grid->addWidget(radio, i, 0);
        grid->addWidget(label, i, 1);
        connect(radio, &QRadioButton::toggled, this,
                [this] { m_deviceButton->setEnabled(checkedIndex() >= 0); });
    }
    inside->addWidget(panel);

    // Enter presses OK wherever the focus is, except on another button, which Enter presses.
    auto makeButton = [bevel](const char *name, const QString &text) {
        auto *b = new QPushButton(text, bevel);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumSize(kButtonSize);
        return b;
    };
    m_deviceButton = makeButton("DeviceButton", tr("&Device..."));
    m_deviceButton->setToolTip(tr("Binds the chosen name to a serial device"));
    m_okButton = makeButton("Button1", tr("&OK"));
    m_okButton->setDefault(true);
    m_cancelButton = makeButton("Button2", tr("&Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_deviceButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    inside->addLayout(buttons);

    connect(m_deviceButton, &QPushButton::clicked, this, [this] { chooseDevice(); });
    connect(m_okButton, &QPushButton::clicked, this, [this] { acceptChoice(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancelChoice(); });
    // Every way of closing (OK, Cancel, the title bar, Escape) passes through finished().
    connect(this, &QDialog::finished, this, [this] { m_showLink(LinkText(m_port)); });

    takeCurrentState();
}

void PortDialog::showEvent(QShowEvent *event)
{
    takeCurrentState();
    // The focus shows from the start, as after a Tab: the port chosen now is where the arrows
    // and Space act.
    setAttribute(Qt::WA_KeyboardFocusChange);
    const int checked = checkedIndex();
    m_radios[static_cast<std::size_t>(checked < 0 ? 0 : checked)]->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void PortDialog::takeCurrentState()
{
    m_startName = m_port.portName();
    m_startOpen = m_port.isOpen();
    m_savedBindings = ReadPortBindings();
    m_bindings = m_savedBindings;
    checkCurrentPort();
    m_deviceButton->setEnabled(checkedIndex() >= 0);
    showDevices();
}

PortDialog::~PortDialog() = default;

QRadioButton *PortDialog::radioButton(int index) const
{
    return index >= 0 && index < kDialogPorts ? m_radios[static_cast<std::size_t>(index)] : nullptr;
}

QLabel *PortDialog::deviceLabel(int index) const
{
    return index >= 0 && index < kDialogPorts ? m_deviceLabels[static_cast<std::size_t>(index)]
                                              : nullptr;
}

void PortDialog::setDeviceSource(DeviceSource source, const QStringList &folders)
{
    m_source = std::move(source);
    m_folders = folders;
}

int PortDialog::checkedIndex() const
{
    for (int i = 0; i < kDialogPorts; ++i)
        if (m_radios[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return -1;
}

void PortDialog::checkCurrentPort()
{
    // A name the dialog does not offer, such as "COM5", leaves every button unchecked.
    for (int i = 0; i < kDialogPorts; ++i) {
        QRadioButton *radio = m_radios[static_cast<std::size_t>(i)];
        const bool current = m_port.portName() == dialogPortName(i);
        // An exclusive button will not be unchecked by itself.
        radio->setAutoExclusive(false);
        radio->setChecked(current);
        radio->setAutoExclusive(true);
    }
}

void PortDialog::showDevices()
{
    for (int i = 0; i < kDialogPorts; ++i) {
        const PortRoute route = RoutePort(dialogPortName(i), m_bindings);
        const QString text = QStringLiteral("→ ") + routeText(route, i + 1);
        QLabel *label = m_deviceLabels[static_cast<std::size_t>(i)];
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, kDeviceLabelWidth));
        label->setToolTip(QStringLiteral("%1 %2\n%3").arg(dialogPortName(i), text, route.device));
    }
}

void PortDialog::chooseDevice()
{
    const int index = checkedIndex();
    if (index < 0)
        return;
    const int number = index + 1;
    const QString name = dialogPortName(index);
    DeviceListDialog list(name, RoutePort(name, m_bindings).device,
                          !m_bindings.device(number).isEmpty(), m_source, m_folders, this);
    if (list.exec() != QDialog::Accepted)
        return;
    const QString chosen = list.chosenDevice().bindingPath();
    // Choosing the name's own standard device is the same as having no binding.
    if (list.choice() == DeviceListDialog::Choice::Unbind || chosen == StandardDevice(number))
        m_bindings.unbind(number);
    else if (list.choice() == DeviceListDialog::Choice::Device)
        m_bindings.bind(number, chosen);
    showDevices();
}

void PortDialog::acceptChoice()
{
    m_port.close();
    const int chosen = checkedIndex();
    if (chosen < 0) {
        m_showLink(NotConnectedText());
        return;
    }
    m_port.setPortName(dialogPortName(chosen));
    if (m_bindings == m_savedBindings) {
        // No binding changed: the file is read as everywhere, and not written.
        if (const Result<> open = m_port.open(); !open) {
            ShowErrorBox(this, open.error().reason()); // the dialog stays for another choice
            return;
        }
        accept();
        return;
    }
    // Only what was changed here goes into the file, over whatever else has changed it since
    // the dialog opened (gsmprog-cli ports bind, for one); the file stays locked from reading
    // it to writing it, so a change made meanwhile is never lost.
    bool opened = false;
    const Result<PortBindings> saved = EditPortBindings([&](PortBindings &bindings) {
        for (int n = 1; n <= kComNames; ++n)
            if (m_bindings.device(n) != m_savedBindings.device(n))
                bindings.bind(n, m_bindings.device(n));
        Result<> open = m_port.open(bindings);
        opened = open.ok();
        return open;
    });
    if (!saved) {
        // The dialog stays, so that another port can be chosen. Nothing half done: a port
        // opened for bindings that could not be saved closes again and the file is as it
        // was, so Cancel returns to where the dialog started.
        if (opened)
            m_port.close();
        ShowErrorBox(this, saved.error().reason());
        return;
    }
    accept();
}

void PortDialog::cancelChoice()
{
    reject();
}

void PortDialog::reject()
{
    // A failed OK has closed the port and perhaps renamed it; one mistaken click must not
    // break a working set-up.
    if (m_port.portName() != m_startName || m_port.isOpen() != m_startOpen) {
        m_port.close();
        m_port.setPortName(m_startName);
        if (m_startOpen && !m_port.open())
            ShowErrorBox(this, m_port.errorString());
    }
    QDialog::reject();
}

} // namespace gsm
