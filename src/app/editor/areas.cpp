// The six content areas. Captions, items, lengths and ranges come from the member table;
// this file only decides where each control stands.

#include "areas.h"

#include "clicklabel.h"
#include "latin1.h"
#include "members.h"
#include "shownnames.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace gsm {

namespace {

constexpr int kMargin = 6;
constexpr int kSpacing = 3;
constexpr int kNameBoxWidth = 104;
constexpr int kNameEditWidth = 81; // the text's room in a name box kNameBoxWidth wide
constexpr int kNumberEditWidth = 36;
constexpr int kPageFrame = 8;     // a page control's frame around its pages
constexpr int kFieldPadding = 12; // a line edit's frame and margins around its text

// Fields grow with the desktop's font from their width in the layout's own.
int fieldWidth(const QWidget *w, int pixels)
{
    return ScaledWidth(pixels, w->font());
}

// What a field needs to show `characters` of the widest letter whole, in its own font.
int roomForLetters(const QWidget *w, int characters)
{
    return w->fontMetrics().horizontalAdvance(QString(characters, u'W')) + kFieldPadding;
}

// The image stores texts byte for byte, one character a byte: a typed character beyond
// Latin-1 would be stored as "?", so it is refused while typing.
class Latin1Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input)
            if (c.unicode() > 0xFF)
                return Invalid;
        return Acceptable;
    }
};

// The test times are blue on the field's own colour, and stay readable when the desktop's
// palette is dark or changes while the window is open: only the text colour is ours, so the
// field's background follows the palette as every other field's does.
class TimeColour : public QObject
{
public:
    using QObject::QObject;
    static void apply(QWidget *edit)
    {
        const bool darkField = qGray(edit->palette().color(QPalette::Base).rgb()) < 128;
        const QColor blue = darkField ? QColor(0x80, 0xb4, 0xff) : QColor(0, 0, 255);
        if (edit->palette().color(QPalette::Text) == blue)
            return;
        // A palette that sets the text colour alone: every other colour stays the desktop's.
        QPalette own;
        own.setColor(QPalette::Text, blue);
        edit->setPalette(own);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply(static_cast<QWidget *>(watched));
        return false;
    }
};

QValidator *latin1Only(QObject *parent)
{
    return new Latin1Validator(parent);
}

// Breaks a caption into lines no wider than width, at blanks; a line break already in the
// text stays. The desktop's font decides how much fits beside a control.
QString fitText(const QString &text, const QFontMetrics &fm, int width)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString &word : line.split(QLatin1Char(' '))) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                out << current;
                current = word;
            } else {
                current = candidate;
            }
        }
        out << current;
    }
    return out.join(QLatin1Char('\n'));
}

// Check boxes and radio buttons of the densest page stand as close as their text allows.
void compact(QWidget *button)
{
    const QFontMetrics fm(button->font());
    const int indicator = button->style()->pixelMetric(QStyle::PM_IndicatorHeight);
    button->setFixedHeight(std::max(fm.height() + 3, indicator + 2));
}

const EditorMember &memberOf(const std::string &name)
{
    const EditorMember *m = findMember(name);
    if (!m)
        qFatal("no editor member %s", name.c_str());
    return *m;
}

template <typename Layout> Layout *tight(Layout *layout, int margin = kMargin)
{
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(kSpacing);
    return layout;
}

QGroupBox *group(const QString &title, QWidget *parent)
{
    auto *g = new QGroupBox(title, parent);
    return g;
}

QLabel *title(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QCheckBox *check(const std::string &name, QWidget *parent, const QString &caption = {})
{
    const QString full = TranslatedCaption(memberOf(name).caption);
    auto *box = new QCheckBox(caption.isEmpty() ? full : caption, parent);
    box->setObjectName(FromImageText(name));
    // A short caption under a group's title ("when transit into ARM mode") is read with it.
    box->setAccessibleName(full);
    return box;
}

// Stands in as a line edit's completer while a box takes the edit; each box drops it at once
// (which also detaches it from the edit), so one serves them all.
QCompleter *placeholderCompleter()
{
    static QPointer<QCompleter> placeholder;
    if (!placeholder)
        placeholder = new QCompleter(QCoreApplication::instance());
    return placeholder;
}

QComboBox *combo(const std::string &name, QWidget *parent, int width = kNameBoxWidth)
{
    const EditorMember &m = memberOf(name);
    auto *box = new QComboBox(parent);
    box->setObjectName(FromImageText(name));
    box->setAccessibleName(TranslatedCaption(m.caption));
    // Editable through a line edit of our own rather than setEditable(), which builds the list's
    // pop-up at once and a completer over the items only to have it dropped below; the pop-up
    // is built, the same, when first opened. A line edit that already has a completer is given
    // none by the box.
    auto *edit = new QLineEdit(box);
    edit->setAccessibleName(box->accessibleName());
    edit->setCompleter(placeholderCompleter());
    edit->setPalette(box->palette());
    box->setLineEdit(edit);
    box->setCompleter(nullptr); // keep the text exactly as typed
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string &item : m.items)
        box->addItem(FromImageText(item));
    box->lineEdit()->setMaxLength(m.maxLength);
    box->setValidator(latin1Only(box));
    // Room for its longest text of the widest letters beside the arrow.
    const int arrow = kNameBoxWidth - kNameEditWidth;
    box->setFixedWidth(std::max(fieldWidth(box, width), roomForLetters(box, m.maxLength) + arrow));
    return box;
}

QLineEdit *masked(const std::string &name, const QString &mask, int width, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(FromImageText(name));
    edit->setAccessibleName(TranslatedCaption(memberOf(name).caption));
    edit->setInputMask(mask);
    edit->setValidator(latin1Only(edit));
    edit->setFixedWidth(fieldWidth(edit, width));
    return edit;
}

// A number edit with its up/down buttons, named Edit... and UpDown... after the member.
QWidget *spin(const std::string &name, QWidget *parent, bool readOnly = false)
{
    const EditorMember &m = memberOf(name);
    auto *box = new QWidget(parent);
    auto *layout = tight(new QHBoxLayout(box), 0);
    layout->setSpacing(0);
    auto *edit = new QLineEdit(box);
    edit->setObjectName(FromImageText("Edit" + name.substr(6)));
    edit->setAccessibleName(TranslatedCaption(m.caption));
    edit->setReadOnly(readOnly);
    edit->setFixedWidth(fieldWidth(edit, kNumberEditWidth));
    auto *upDown = new UpDown(edit, m.minimum, m.maximum, m.step, box);
    upDown->setObjectName(FromImageText(name));
    layout->addWidget(edit);
    layout->addWidget(upDown);
    return box;
}

std::vector<QRadioButton *> radios(const std::string &groupName, QWidget *parent)
{
    const EditorMember &m = memberOf(groupName);
    std::vector<QRadioButton *> out;
    for (std::size_t i = 0; i < m.buttons.size(); ++i) {
        auto *r = new QRadioButton(TranslatedCaption(m.buttonCaptions[i]), parent);
        r->setObjectName(FromImageText(m.buttons[i]));
        out.push_back(r);
    }
    return out;
}

// The widget that takes the focus for a control: a spin's edit, else the control itself.
QWidget *fieldOf(QWidget *control)
{
    auto *edit = control->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return edit && !qobject_cast<QComboBox *>(control) ? edit : control;
}

// Label on the left, control at the right edge; width is what the row has in all.
void row(QVBoxLayout *layout, const QString &label, QWidget *control, QWidget *parent, int width)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(kSpacing);
    auto *text = new CaptionLabel(QString(), fieldOf(control), parent);
    const int room = width - control->sizeHint().width() - kSpacing;
    text->setText(fitText(label, text->fontMetrics(), room));
    line->addWidget(text, 1);
    line->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(line);
}

void spinRow(QVBoxLayout *layout, const std::string &name, QWidget *parent, int width,
             bool readOnly = false, const QString &label = {})
{
    row(layout, label.isEmpty() ? TranslatedCaption(memberOf(name).caption) : label,
        spin(name, parent, readOnly), parent, width);
}

// A group box holding check boxes one below the other; captions default to the members'.
QGroupBox *checkGroup(const QString &caption, std::initializer_list<std::string> names,
                      QWidget *parent, std::initializer_list<const char *> captions = {})
{
    auto *g = group(caption, parent);
    auto *layout = tight(new QVBoxLayout(g));
    auto text = captions.begin();
    for (const std::string &name : names) {
        layout->addWidget(check(
            name, g,
            text != captions.end() ? QCoreApplication::translate("Areas", *text++) : QString()));
    }
    return g;
}

// A panel with its bold title on top.
QWidget *panel(const char *name, const char *caption, QWidget *parent, QVBoxLayout *&layout)
{
    auto *p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    layout = tight(new QVBoxLayout(p));
    layout->addWidget(title(QCoreApplication::translate("Areas", caption), p));
    return p;
}

QWidget *buildPanel1(QWidget *parent, int areaWidth)
{
    QVBoxLayout *v = nullptr;
    QWidget *p = panel("Panel1", QT_TRANSLATE_NOOP("Areas", "Main system parameters"), parent, v);

    auto *passwordBox = group(QString(), p);
    auto *ph = tight(new QHBoxLayout(passwordBox));
    QLineEdit *password = masked("MaskEditPassword", QStringLiteral("nnnnnnnn; "), 90, passwordBox);
    ph->addWidget(new CaptionLabel(TranslatedCaption("Password"), password, passwordBox));
    password->setFixedWidth(
        std::max(password->minimumWidth(),
                 roomForLetters(password, memberOf("MaskEditPassword").maxLength)));
    ph->addWidget(password);
    ph->addStretch(1);
    v->addWidget(passwordBox);

    auto *phones = group(QString(), p);
    auto *pv = tight(new QVBoxLayout(phones));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(kSpacing);
    grid->addWidget(new QLabel(QCoreApplication::translate("Areas", "Calling Number"), phones), 0,
                    1, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(new QLabel(QCoreApplication::translate("Areas", "Quantity"), phones), 0, 2, 1,
                    2, Qt::AlignHCenter);
    //: Column over a narrow drop-down: how many times the phone is called (keep it short).
    const QString dial = QCoreApplication::translate("Areas", "Dial");
    grid->addWidget(new QLabel(dial, phones), 1, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QCoreApplication::translate("Areas", "SMS"), phones), 1, 3,
                    Qt::AlignHCenter);
    for (int n = 1; n <= kPhones; ++n) {
        const std::string s = std::to_string(n);
        QLineEdit *phone =
            masked("MaskEditPhone" + s, QStringLiteral("#000000000000000; "), 150, phones);
        grid->addWidget(new CaptionLabel(TranslatedCaption("Phone " + s), phone, phones), n + 1, 0);
        grid->addWidget(phone, n + 1, 1);
        grid->addWidget(combo("ComboBoxNDial" + s, phones, 48), n + 1, 2);
        grid->addWidget(combo("ComboBoxNSMS" + s, phones, 48), n + 1, 3);
    }
    grid->setColumnStretch(4, 1);
    pv->addLayout(grid);
    pv->addSpacing(kSpacing);
    spinRow(pv, "UpDownTConnect", phones, areaWidth - 4 * kMargin - 4);
    v->addWidget(phones);
    v->addStretch(1);
    return p;
}

QWidget *buildPanel2(QWidget *parent)
{
    QVBoxLayout *v = nullptr;
    QWidget *p = panel("Panel2", QT_TRANSLATE_NOOP("Areas", "General SMS Parameters"), parent, v);

    v->addWidget(checkGroup(QString(), {"CheckBoxControlOnlyList", "CheckBoxACK"}, p));

    // The two letters after the colon are Cyrillic capital Em, as the controller's
    // documentation writes them.
    //: A group box's title (keep the blanks at both ends); HH:MM is the time's format.
    const QString timesTitle = QCoreApplication::translate(
        "Areas", " Point of time of getting a test message,  HH:\u041C\u041C ");
    auto *times = group(timesTitle, p);
    auto *th = tight(new QHBoxLayout(times));
    auto *timeColour = new TimeColour(times);
    for (int t = 1; t <= kTestTimes; ++t) {
        QLineEdit *edit =
            masked("MaskEditTestTime" + std::to_string(t), QStringLiteral("00:00;-"), 58, times);
        QFont f = edit->font();
        f.setBold(true);
        edit->setFont(f);
        edit->installEventFilter(timeColour);
        TimeColour::apply(edit);
        edit->setAlignment(Qt::AlignHCenter);
        th->addWidget(edit);
    }
    th->addStretch(1);
    v->addWidget(times);
    v->addStretch(1);
    return p;
}

QWidget *buildPanel3(QWidget *parent)
{
    QVBoxLayout *v = nullptr;
    QWidget *p = panel("Panel3", QT_TRANSLATE_NOOP("Areas", "Power fault events"), parent, v);
    v->addWidget(checkGroup(QCoreApplication::translate("Areas", " Power "),
                            {"CheckBoxSMSPDExt", "CheckBoxSMSPUExt", "CheckBoxDialPDExt",
                             "CheckBoxSMSPDInt", "CheckBoxDialPDInt"},
                            p));
    v->addStretch(1);
    return p;
}

QWidget *buildPanel4(QWidget *parent, int areaWidth)
{
    QVBoxLayout *v = nullptr;
    QWidget *p = panel("Panel4", QT_TRANSLATE_NOOP("Areas", "Input [ARM]"), parent, v);

    auto *level = group(QCoreApplication::translate("Areas", " Active level of input "), p);
    auto *lh = tight(new QHBoxLayout(level));
    for (QRadioButton *r : radios("RadioGroupActLevBut", level))
        lh->addWidget(r);
    lh->addStretch(1);
    v->addWidget(level);

    auto *mode = group(QCoreApplication::translate("Areas", " Input mode "), p);
    auto *mv = tight(new QVBoxLayout(mode));
    for (QRadioButton *r : radios("RadioGroupARMMode", mode))
        mv->addWidget(r);
    auto *label22 = new ClickLabel(
        QCoreApplication::translate("Areas", "change into DISARM mode only by use SMS"), mode);
    label22->setObjectName(QStringLiteral("Label22"));
    const QStyle *st = mode->style();
    const int indent = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                       st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    auto *lh22 = new QHBoxLayout;
    lh22->addSpacing(indent);
    lh22->addWidget(label22);
    lh22->addStretch(1);
    mv->addLayout(lh22);
    mv->addSpacing(kSpacing);
    const int inGroup = areaWidth - 4 * kMargin - 4;
    spinRow(mv, "UpDownButAverageTime", mode, inGroup, true);
    spinRow(mv, "UpDownDelayARM", mode, inGroup);
    v->addWidget(mode);

    v->addWidget(checkGroup(QCoreApplication::translate("Areas", " Announce when change mode "),
                            {"CheckBoxCrSMSOnARM", "CheckBoxCrSMSOnDARM"}, p));
    v->addStretch(1);
    return p;
}

QWidget *buildInputPage(int input, QWidget *parent, int areaWidth)
{
    const std::string n = std::to_string(input);
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("TabInput%1").arg(input));
    constexpr int margin = 2;
    const int width = areaWidth - kPageFrame - 2 * margin;
    auto *v = tight(new QVBoxLayout(page), margin);
    v->setContentsMargins(margin, margin - 1, margin, margin - 1); // the densest page
    v->setSpacing(0);
    auto addCheck = [&](const std::string &name) {
        QCheckBox *box = check(name, page);
        compact(box);
        v->addWidget(box);
    };
    addCheck("CheckBoxSens" + n);
    for (const char *name : {"ComboBoxSensorName", "ComboBoxASSName", "ComboBoxPSSName"})
        row(v, TranslatedCaption(memberOf(name + n).caption), combo(name + n, page), page, width);

    auto *level = group(QCoreApplication::translate("Areas", " Active level of input "), page);
    auto *lv = tight(new QVBoxLayout(level), 2);
    lv->setSpacing(0);
    for (QRadioButton *r : radios("RadioGroupActLev" + n, level)) {
        compact(r);
        lv->addWidget(r);
    }
    v->addWidget(level);

    addCheck("CheckBoxContr24H" + n);
    spinRow(v, "UpDownAverageTime" + n, page, width, true);
    spinRow(v, "UpDownDelayAlarm" + n, page, width, false,
            QCoreApplication::translate("Areas",
                                        "Transmitting delay of signal message\nand control of "
                                        "relay after sensor activating, Sec"));
    spinRow(v, "UpDownRecoveryTime" + n, page, width);
    for (const char *name : {"CheckBoxSendSMS", "CheckBoxDial", "CheckBoxReleToAlarm"})
        addCheck(name + n);

    auto *reaction = group(
        QCoreApplication::translate("Areas", " Reaction of the relay on going of input "), page);
    auto *rh = tight(new QHBoxLayout(reaction), 2);
    const std::string box = "ComboBoxSensor" + n;
    for (const auto &[caption, condition] :
         {std::pair{QT_TRANSLATE_NOOP("Areas", " in active condition "), "AS"},
          std::pair{QT_TRANSLATE_NOOP("Areas", " in passive condition "), "PS"}}) {
        auto *g = group(QCoreApplication::translate("Areas", caption), reaction);
        auto *grid = tight(new QGridLayout(g), 2);
        for (int relay = 1; relay <= kRelays; ++relay) {
            QComboBox *reactionBox = combo(box + condition + "ToRele" + std::to_string(relay), g);
            grid->addWidget(
                new CaptionLabel(QCoreApplication::translate("Areas", "Relay %1").arg(relay),
                                 reactionBox, g),
                relay - 1, 0);
            // Wide enough for the longest item beside the arrow and the frame.
            int longest = 0;
            for (int i = 0; i < reactionBox->count(); ++i)
                longest = std::max(longest, reactionBox->fontMetrics().horizontalAdvance(
                                                reactionBox->itemText(i)));
            reactionBox->setFixedWidth(longest + 36);
            grid->addWidget(reactionBox, relay - 1, 1);
        }
        rh->addWidget(g);
    }
    v->addWidget(reaction);
    v->addStretch(1);
    return page;
}

QWidget *buildRelayPage(int relay, QWidget *parent, int areaWidth)
{
    const std::string n = std::to_string(relay);
    const std::string suffix = relay == 1 ? "" : "2";
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("TabRele%1").arg(relay));
    auto *v = tight(new QVBoxLayout(page));
    v->addWidget(check("CheckBoxRele" + n, page));
    row(v, TranslatedCaption("Relay name"), combo("ComboBoxReleName" + n, page), page,
        areaWidth - kPageFrame - 2 * kMargin);

    auto *cm = group(QCoreApplication::translate("Areas", " Commutation type of relay "), page);
    auto *ch = tight(new QHBoxLayout(cm));
    for (QRadioButton *r : radios("RadioGroupCM" + n, cm))
        ch->addWidget(r);
    ch->addSpacing(8);
    QWidget *pulse = spin("UpDownPulseTime" + suffix, cm);
    ch->addWidget(pulse);
    ch->addWidget(
        //: The unit after the pulse time's field: seconds.
        new CaptionLabel(QCoreApplication::translate("Areas", "Sec."), fieldOf(pulse), cm));
    ch->addStretch(1);
    v->addWidget(cm);

    for (const auto &[caption, kind] :
         {std::pair{QT_TRANSLATE_NOOP("Areas", " Relay switch on "), "On"},
          std::pair{QT_TRANSLATE_NOOP("Areas", " Relay switch off "), "Off"}}) {
        const std::string k = kind;
        v->addWidget(checkGroup(
            QCoreApplication::translate("Areas", caption),
            {"CheckBox" + k + "Arm" + n, "CheckBox" + k + "Disarm" + n, "CheckBox" + k + "SMS" + n},
            page,
            {QT_TRANSLATE_NOOP("Areas", "when transit into ARM mode"),
             QT_TRANSLATE_NOOP("Areas", "when transit into DISARM mode"),
             QT_TRANSLATE_NOOP("Areas", "on SMS command")}));
    }
    v->addStretch(1);
    return page;
}

QWidget *pageControl(const char *name, const char *accessibleName, QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->setAccessibleName(QCoreApplication::translate("Areas", accessibleName));
    tabs->setDocumentMode(false);
    return tabs;
}

} // namespace

double TextScale(const QFont &font)
{
    // A caption of the densest page, and its advance in the layout's own font.
    static const QString sample =
        QStringLiteral("Recovery time of scanning sensor after activating, Min");
    constexpr double referenceAdvance = 328.0;
    QFont regular = font;
    regular.setBold(false);
    return std::max(1.0, QFontMetricsF(regular).horizontalAdvance(sample) / referenceAdvance);
}

int ScaledWidth(int pixels, const QFont &font)
{
    return static_cast<int>(std::ceil(pixels * TextScale(font)));
}

QWidget *BuildArea(Area area, int width, QWidget *parent)
{
    switch (area) {
    case Area::Panel1:
        return buildPanel1(parent, width);
    case Area::Panel2:
        return buildPanel2(parent);
    case Area::Panel3:
        return buildPanel3(parent);
    case Area::Panel4:
        return buildPanel4(parent, width);
    case Area::PageControlInput: {
        auto *tabs = static_cast<QTabWidget *>(
            pageControl("PageControlInput", QT_TRANSLATE_NOOP("Areas", "Inputs"), parent));
        for (int i = 1; i <= kInputs; ++i)
            tabs->addTab(buildInputPage(i, tabs, width),
                         QCoreApplication::translate("Areas", "Input %1").arg(i));
        return tabs;
    }
    case Area::PageControlRele: {
        auto *tabs = static_cast<QTabWidget *>(
            pageControl("PageControlRele", QT_TRANSLATE_NOOP("Areas", "Relays"), parent));
        for (int i = 1; i <= kRelays; ++i)
            tabs->addTab(buildRelayPage(i, tabs, width),
                         QCoreApplication::translate("Areas", "Relay %1").arg(i));
        return tabs;
    }
    }
    return nullptr;
}

} // namespace gsm
