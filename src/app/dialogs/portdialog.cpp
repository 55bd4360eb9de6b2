#include "portdialog.h"

#include "messagebox.h"
#include "serialport.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace gsm {

namespace {

constexpr QSize kClientSize{249, 130};
constexpr QRect kPanel1{8, 8, 233, 81};
constexpr QPoint kRadioPlaces[kDialogPorts] = {{32, 16}, {32, 52}, {148, 16}, {148, 52}};
constexpr QRect kButton1{16, 96, 75, 25};
constexpr QRect kButton2{156, 96, 75, 25};

QString dialogPortName(int index)
{
    return QStringLiteral("COM%1").arg(index + 1);
}

} // namespace

QString LinkText(const SerialPort &port)
{
    return port.isOpen() ? port.portName() : QStringLiteral("NC");
}

PortDialog::PortDialog(SerialPort &port, std::function<void(const QString &)> showLink,
                       QWidget *parent)
    : QDialog(parent), m_port(port), m_showLink(std::move(showLink))
{
    setObjectName(QStringLiteral("FormCOMPortConfig"));
    setWindowTitle(QStringLiteral("Communication Port Setup..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setGeometry(rect());

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(kPanel1);
    auto *inner = new QFrame(panel);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setGeometry(panel->rect().adjusted(1, 1, -1, -1));

    for (int i = 0; i < kDialogPorts; ++i) {
        auto *radio = new QRadioButton(dialogPortName(i), panel);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        radio->move(kRadioPlaces[i]);
        radio->adjustSize();
        m_radios[static_cast<std::size_t>(i)] = radio;
    }

    // Neither button is the default nor the cancel button: Enter presses neither, and only
    // the handlers decide what happens.
    auto makeButton = [this](const char *name, const QString &text, const QRect &place) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setGeometry(place);
        return b;
    };
    m_okButton = makeButton("Button1", QStringLiteral("OK"), kButton1);
    m_cancelButton = makeButton("Button2", QStringLiteral("Cancel"), kButton2);
    connect(m_okButton, &QPushButton::clicked, this, [this] { acceptChoice(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancelChoice(); });
    // Every way of closing (OK, Cancel, the title bar, Escape) passes through finished().
    connect(this, &QDialog::finished, this, [this] { m_showLink(LinkText(m_port)); });

    checkCurrentPort();
}

PortDialog::~PortDialog() = default;

QRadioButton *PortDialog::radioButton(int index) const
{
    return index >= 0 && index < kDialogPorts ? m_radios[static_cast<std::size_t>(index)] : nullptr;
}

void PortDialog::checkCurrentPort()
{
    // A name the dialog does not offer, such as "COM5", leaves every button unchecked.
    for (int i = 0; i < kDialogPorts; ++i) {
        if (m_port.portName() == dialogPortName(i)) {
            m_radios[static_cast<std::size_t>(i)]->setChecked(true);
            return;
        }
    }
}

void PortDialog::acceptChoice()
{
    m_port.close();
    int chosen = -1;
    for (int i = 0; i < kDialogPorts && chosen < 0; ++i)
        if (m_radios[static_cast<std::size_t>(i)]->isChecked())
            chosen = i;
    if (chosen < 0) {
        m_showLink(QStringLiteral("NC"));
        return;
    }
    m_port.setPortName(dialogPortName(chosen));
    if (!m_port.open()) {
        // The dialog stays, so that another port can be chosen.
        ShowErrorBox(this, m_port.errorString());
        return;
    }
    accept();
}

void PortDialog::cancelChoice()
{
    reject();
}

} // namespace gsm
