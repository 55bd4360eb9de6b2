/*
 * Gives the controls of each content area their field rules, found by object name: every editable
 * spin follows its typed text, Panel1's count boxes correct their own text, Panel4's Label22
 * checks its radio button, and the relay page gets exclusive on/off boxes and pulse-time enabling.
 * attach fills m_relays with the relay page's pulse controls, which applyPulseTime later reads. A
 * name that no control carries stops the program in control().
 */
#include "fieldwiring.h"

#include "clicklabel.h"
#include "fieldrules.h"
#include "latin1.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace gsm {

namespace {

// Searches every level below root for a child of type T with this object name; a missing one ends
// the program through qFatal instead of giving null, so callers use the pointer unchecked.
template <typename T> T *control(QWidget *root, const QString &name)
{
    auto *w = root->findChild<T *>(name);
    if (!w)
        qFatal("control %s is missing", qPrintable(name));
    return w;
}

void wireCountBoxes(QWidget *root)
{
    for (const char *prefix : {"ComboBoxNDial", "ComboBoxNSMS"}) {
        for (int p = 1; p <= kPhones; ++p) {
            // Names run from prefix plus 1 to prefix plus kPhones, e.g. "ComboBoxNDial1", for both
            // prefixes.
            auto *box = control<QComboBox>(root, QString::fromLatin1(prefix) + QString::number(p));
            QObject::connect(box, &QComboBox::editTextChanged, box, [box](const QString &text) {
                // setEditText inside the handler emits editTextChanged again, so the rule also
                // runs on its own corrected text.
                if (const auto fixed = CountRule(ToImageText(text)))
                    box->setEditText(QString::fromStdString(*fixed));
            });
        }
    }
}

// Edit-to-spin, for every spin whose edit can be typed into
void wireSpins(QWidget *root)
{
    // findChildren is recursive, so this reaches spins on every page below root.
    for (UpDown *spin : root->findChildren<UpDown *>()) {
        QLineEdit *edit = spin->edit();
        // A read-only edit is written only by setPosition, so it needs no edit-to-spin rule.
        if (edit->isReadOnly())
            continue;
        QObject::connect(edit, &QLineEdit::textChanged, spin, [spin](const QString &text) {
            const SpinUpdate u =
                EditToSpin(ToImageText(text), spin->position(), spin->minimum(), spin->maximum());
            // setPosition rewrites the edit only when its text differs from the clamped number.
            if (u.changes)
                spin->setPosition(u.position);
        });
    }
}

// A relay never switches on and off at the same transition: the box checked last wins.
void wireExclusivePairs(QWidget *root)
{
    for (const auto &[on, off] : ExclusivePairs()) {
        auto *onBox = control<QCheckBox>(root, QString::fromStdString(on));
        auto *offBox = control<QCheckBox>(root, QString::fromStdString(off));
        // setChecked(false) on the partner emits toggled(false), which the partner's handler
        // ignores, so the two handlers do not call each other endlessly.
        QObject::connect(onBox, &QCheckBox::toggled, offBox, [offBox](bool checked) {
            if (checked)
                offBox->setChecked(false);
        });
        QObject::connect(offBox, &QCheckBox::toggled, onBox, [onBox](bool checked) {
            if (checked)
                onBox->setChecked(false);
        });
    }
}

// The continuation label acts as part of its radio button's caption.
void wireLabel22(QWidget *root)
{
    auto *label = control<ClickLabel>(root, QStringLiteral("Label22"));
    auto *pulsArm = control<QRadioButton>(root, QStringLiteral("RadioButtonPulsARM"));
    QObject::connect(label, &ClickLabel::clicked, pulsArm, [pulsArm] {
        // Focus moves even when the button is already checked.
        pulsArm->setFocus(Qt::MouseFocusReason);
        if (!pulsArm->isChecked())
            pulsArm->setChecked(true);
    });
}

} // namespace

void FieldRules::attach(Area area, QWidget *root)
{
    // Runs for every area, before the area-specific wiring below.
    wireSpins(root);
    if (area == Area::Panel1)
        wireCountBoxes(root);
    if (area == Area::Panel4)
        wireLabel22(root);
    if (area != Area::PageControlRele)
        return;
    wireExclusivePairs(root);
    // Pulse time follows the commutation choice
    for (int r = 0; r < kRelays; ++r) {
        // Relay 0's names carry no suffix and relay 1's end in "2": r = 1 gives "EditPulseTime2".
        const QString suffix = r == 0 ? QString() : QStringLiteral("2");
        // These pointers stay null until the relay page is built; applyPulseTime checks pulse for
        // that.
        Commutation &c = m_relays[static_cast<std::size_t>(r)];
        c.pulse = control<QRadioButton>(root, QStringLiteral("RadioButtonCMPulse") + suffix);
        c.edit = control<QLineEdit>(root, QStringLiteral("EditPulseTime") + suffix);
        c.spin = control<UpDown>(root, QStringLiteral("UpDownPulseTime") + suffix);
        auto *level = control<QRadioButton>(root, QStringLiteral("RadioButtonCMLevel") + suffix);
        // Whichever of the two buttons becomes checked emits toggled(true), and either one leads
        // to the same check of the pulse button.
        for (QRadioButton *button : {level, c.pulse})
            QObject::connect(button, &QRadioButton::toggled, button, [this, r](bool checked) {
                if (checked)
                    applyPulseTime(r);
            });
    }
}

void FieldRules::applyPulseTime(int relay) const
{
    const Commutation &c = m_relays[static_cast<std::size_t>(relay)];
    // Null pulse means the relay page has not been built, so there is nothing to enable.
    if (!c.pulse)
        return;
    // Pulse checked enables both edit and spin; level checked disables them, and a disabled spin
    // also ignores its arrows and keys.
    const bool enabled = c.pulse->isChecked();
    c.edit->setEnabled(enabled);
    c.spin->setEnabled(enabled);
}

} // namespace gsm
