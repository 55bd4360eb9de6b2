/*
 * Builds the About window by hand: a sunken panel holding the logo, title, version and two
 * underlined link labels, with the OK button below it. The two addresses come from compile-time
 * definitions, and the build stops when either is missing. Clicking a link hands its URL to the
 * desktop. The window's size is fixed: it starts from set pixel sizes and grows only when the
 * panel's contents need more room.
 */
#include "aboutdialog.h"

#include "clicklabel.h"
#include "messagebox.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The build gives the project's addresses (GSMPROG_HOMEPAGE and GSMPROG_MAIL_ADDRESS).
#if !defined(GSMPROG_WEB_ADDRESS) || !defined(GSMPROG_MAIL_ADDRESS)
#error "GSMPROG_WEB_ADDRESS and GSMPROG_MAIL_ADDRESS come from the build"
#endif

namespace gsm {

namespace {

constexpr QSize kClientSize{289, 203};
constexpr QPoint kPanelPlace{8, 8};
constexpr QSize kPanelSize{273, 153};
constexpr QSize kLogoSize{255, 51};
constexpr QSize kOkButtonSize{75, 25};
constexpr int kMargin = 8;

// Makes a centred, underlined, blue label that emits clicked. Plain text format keeps an address
// from being read as markup.
ClickLabel *linkLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new ClickLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(pal);
    return label;
}

} // namespace

QString AboutWebAddress()
{
    return QStringLiteral(GSMPROG_WEB_ADDRESS);
}

QString AboutMailAddress()
{
    return QStringLiteral(GSMPROG_MAIL_ADDRESS);
}

QString AboutMailUrl()
{
    return QStringLiteral("mailto:") + AboutMailAddress() +
           QStringLiteral("?subject=About ZARIN64.");
}

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    v->setSpacing(2);

    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("ProgramIcon"));
    // Drawn at twice the size shown, so it stays sharp on a dense screen.
    QPixmap picture(QStringLiteral(":/icons/logo.png"));
    // The ratio makes the pixmap's logical width equal the 255-pixel label. For example, a
    // 510-pixel-wide picture gets ratio 2 and is shown 255 logical pixels wide.
    picture.setDevicePixelRatio(qreal(picture.width()) / kLogoSize.width());
    logo->setPixmap(picture);
    logo->setFixedSize(kLogoSize);
    logo->setAlignment(Qt::AlignCenter);
    v->addWidget(logo, 0, Qt::AlignHCenter);
    v->addStretch(1);

    // Unlike the two links, these labels are plain QLabels with no click signal.
    auto plain = [panel](const char *name, const QString &text) {
        auto *label = new QLabel(text, panel);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    // The program's name, which stays as it is in every language.
    v->addWidget(plain("ProductName", kApplicationTitle));
    //: The program's version, then the controller's firmware it is made for.
    v->addWidget(plain(
        "Version", tr("Ver %1  for  FW%2").arg(QStringLiteral("1.10"), QStringLiteral("1.09"))));
    v->addStretch(1);
    m_webLink = linkLabel("Label4", AboutWebAddress(), panel);
    m_mailLink = linkLabel("Label5", tr("E-mail: %1").arg(AboutMailAddress()), panel);
    v->addWidget(m_webLink);
    v->addWidget(m_mailLink);
    connect(m_webLink, &ClickLabel::clicked, this, [this] { openWebAddress(); });
    connect(m_mailLink, &ClickLabel::clicked, this, [this] { openMailAddress(); });

    m_okButton = new QPushButton(tr("&OK"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK answers Enter and closes the window through accept.
    m_okButton->setDefault(true);
    m_okButton->setFixedSize(kOkButtonSize);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    // The panel keeps its size unless the desktop's font needs more room.
    const QSize panelSize = kPanelSize.expandedTo(panel->sizeHint());
    // Worked example: a panel hint within 273×153 keeps 273×153. The button top is then 8+153+8 =
    // 169. The client height is the larger of 203 and 169+25+8 = 202, so 203. The width is the
    // larger of 289 and 273+16, so 289.
    panel->setGeometry(QRect(kPanelPlace, panelSize));
    const int buttonTop = kPanelPlace.y() + panelSize.height() + kMargin;
    const QSize client = kClientSize.expandedTo(
        QSize(panelSize.width() + 2 * kPanelPlace.x(), buttonTop + kOkButtonSize.height() + 8));
    // The button sits 8 pixels in from the client area's right and bottom edges, at (206, 170) for
    // a 289×203 client.
    m_okButton->move(client.width() - kPanelPlace.x() - kOkButtonSize.width(),
                     client.height() - 8 - kOkButtonSize.height());
    // A fixed size keeps the hand-placed geometry valid, since nothing here lays the panel and
    // button out again on a resize.
    setFixedSize(client);
}

AboutDialog::~AboutDialog() = default;

// The shell's answer is not looked at: a desktop that cannot open the address says so itself.
void AboutDialog::openWebAddress()
{
    QDesktopServices::openUrl(QUrl(AboutWebAddress()));
}

void AboutDialog::openMailAddress()
{
    QDesktopServices::openUrl(QUrl(AboutMailUrl()));
}

} // namespace gsm
