#include "binding.h"

#include "fieldediting.h"
#include "latin1.h"
#include "translate.h"
#include "updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QtGlobal>

#include <algorithm>
#include <climits>

namespace gsm {

namespace {

QChar blankOf(const QLineEdit *edit)
{
    const QString mask = edit->inputMask();
    const auto semi = mask.lastIndexOf(QLatin1Char(';'));
    return semi >= 0 && semi + 1 < mask.size() ? mask.at(semi + 1) : QLatin1Char(' ');
}

constexpr char kEmptyTime[] = "  :  "; // a time field with nothing typed

// The text of a member's masked edit for a value: the value in the first places, blanks in the
// rest, as the mask fills them.
std::string maskedText(const EditorMember &m, const std::string &value)
{
    if (m.kind == MemberKind::Time)
        return value.empty() ? std::string(kEmptyTime) : value;
    std::string text = value;
    const auto width = static_cast<std::size_t>(m.maxLength);
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// The value a masked edit's text holds. Blanks between characters are the user's and stay; a
// time typed in part is the time it is stored as, which keeps every byte the encoder writes.
std::string maskedValue(const EditorMember &m, const std::string &text)
{
    if (m.kind == MemberKind::Time)
        return StoredTime(text);
    std::string value = text;
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

// What a drop-down shows for its member's value.
std::string comboText(const EditorMember &m, const EditorState &state)
{
    return m.kind == MemberKind::Count ? std::to_string(m.value(state)) : m.text(state);
}

// A count box may hold a letter or nothing while the user types; it counts by its leading
// number, 0 when it has none.
int countOf(const QComboBox *box)
{
    const long long n = LeadingNumber(ToImageText(box->currentText()));
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

template <typename T> T *find(QWidget *root, const std::string &name)
{
    auto *w = root->findChild<T *>(QString::fromStdString(name));
    if (!w)
        qFatal("editor control %s is missing", name.c_str());
    return w;
}

// Reports the focus leaving a watched control, unless for a pop-up of the control's own (the
// list of a drop-down, a context menu), after which the focus comes back.
class FocusWatch : public QObject
{
public:
    explicit FocusWatch(std::function<void(QObject *)> left) : m_left(std::move(left)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            m_left(watched);
        return false;
    }

private:
    std::function<void(QObject *)> m_left;
};

} // namespace

std::string MaskedEditText(const QLineEdit *edit)
{
    QString text = edit->displayText();
    const QChar blank = blankOf(edit);
    if (blank != QLatin1Char(' '))
        text.replace(blank, QLatin1Char(' '));
    return ToImageText(text);
}

void SetMaskedEditText(QLineEdit *edit, const std::string &text)
{
    QString t = FromImageText(text);
    const QChar blank = blankOf(edit);
    if (blank != QLatin1Char(' '))
        t.replace(QLatin1Char(' '), blank);
    edit->setText(t);
    // Qt leaves the cursor after the last blank, where typing would enter nothing.
    edit->setCursorPosition(TypingStart(edit->inputMask(), edit->displayText()));
}

EditorBinding::EditorBinding(ConfigurationDocument &document)
    : m_document(document),
      m_focusWatch(std::make_unique<FocusWatch>([this](QObject *control) { showStored(control); }))
{
    for (const EditorMember &m : editorMembers()) {
        Bound b;
        b.member = &m;
        if (!AreaOfSection(m.section, b.area))
            qFatal("editor member %s has no area", m.name.c_str());
        m_bound.push_back(std::move(b));
    }
}

EditorBinding::~EditorBinding() = default;

void EditorBinding::attach(Area area, QWidget *root)
{
    const EditorState state = ImageToEditor(m_document.image());
    const QScopedValueRollback<bool> showing(m_showing, true);
    for (Bound &b : m_bound) {
        if (b.area != area)
            continue;
        const EditorMember &m = *b.member;
        switch (m.kind) {
        case MemberKind::Text:
            if (m.items.empty())
                b.masked = find<QLineEdit>(root, m.name);
            else
                b.combo = find<QComboBox>(root, m.name);
            break;
        case MemberKind::Time:
            b.masked = find<QLineEdit>(root, m.name);
            break;
        case MemberKind::Count:
            b.combo = find<QComboBox>(root, m.name);
            break;
        case MemberKind::Checked:
            b.check = find<QCheckBox>(root, m.name);
            break;
        case MemberKind::Position:
            b.spin = find<UpDown>(root, m.name);
            break;
        case MemberKind::Choice:
            for (const std::string &button : m.buttons)
                b.radios.push_back(find<QRadioButton>(root, button));
            break;
        }
        showMember(b, state);
        watch(b);
    }
}

void EditorBinding::watch(const Bound &b)
{
    // Each control is the context of its own connection, so none outlives its control.
    const auto notify = [this] { changed(); };
    if (b.masked)
        QObject::connect(b.masked, &QLineEdit::textChanged, b.masked, notify);
    if (b.combo)
        QObject::connect(b.combo, &QComboBox::editTextChanged, b.combo, notify);
    if (b.check)
        QObject::connect(b.check, &QCheckBox::toggled, b.check, notify);
    if (b.spin)
        QObject::connect(b.spin, &UpDown::positionChanged, b.spin, notify);
    for (QRadioButton *r : b.radios)
        QObject::connect(r, &QRadioButton::toggled, r, notify);
    if (b.masked)
        b.masked->installEventFilter(m_focusWatch.get());
    if (b.combo)
        b.combo->installEventFilter(m_focusWatch.get());
    if (b.spin)
        b.spin->edit()->installEventFilter(m_focusWatch.get());
}

void EditorBinding::showStored(const QObject *control) const
{
    for (const Bound &b : m_bound) {
        if (control == b.masked || control == b.combo || (b.spin && control == b.spin->edit())) {
            showStored(b);
            return;
        }
    }
}

void EditorBinding::showStored(const Bound &b) const
{
    // The whole editor goes through the image and back, as Program and Save would send it:
    // the decoding alone knows how each field reads what the encoding made of it.
    ImageBuffer image;
    EditorToImage(read(), image);
    const EditorState stored = ImageToEditor(image);
    const EditorMember &m = *b.member;
    if (b.masked) {
        const std::string shown = maskedText(m, m.text(stored));
        if (MaskedEditText(b.masked) != shown)
            SetMaskedEditText(b.masked, shown);
    } else if (b.combo) {
        const std::string shown = comboText(m, stored);
        if (ToImageText(b.combo->currentText()) != shown)
            b.combo->setEditText(FromImageText(shown));
    } else if (b.spin) {
        // The position is what is stored; the text may still read otherwise ("5x", empty).
        b.spin->setPosition(m.value(stored));
    }
}

void EditorBinding::changed()
{
    if (m_showing || m_writing)
        return;
    // The bytes no control shows stay as the document holds them.
    ImageBuffer image = m_document.image();
    EditorToImage(read(), image);
    const QScopedValueRollback<bool> writing(m_writing, true);
    m_document.setImage(image);
}

void EditorBinding::showMember(const Bound &b, const EditorState &state)
{
    const EditorMember &m = *b.member;
    if (b.masked) {
        SetMaskedEditText(b.masked, maskedText(m, m.text(state)));
    } else if (b.combo) {
        b.combo->setEditText(FromImageText(comboText(m, state)));
    } else if (b.check) {
        b.check->setChecked(m.value(state) != 0);
    } else if (b.spin) {
        b.spin->setPosition(m.value(state));
    } else if (!b.radios.empty()) {
        const int chosen = m.value(state);
        if (chosen >= 0 && chosen < static_cast<int>(b.radios.size()))
            b.radios[static_cast<std::size_t>(chosen)]->setChecked(true);
    }
}

void EditorBinding::showDocument()
{
    const EditorState state = ImageToEditor(m_document.image());
    const QScopedValueRollback<bool> showing(m_showing, true);
    for (const Bound &b : m_bound)
        showMember(b, state);
}

void EditorBinding::show(const EditorState &state)
{
    {
        const QScopedValueRollback<bool> showing(m_showing, true);
        for (const Bound &b : m_bound)
            showMember(b, state);
    }
    // Members whose controls are not built yet take their values straight from the state.
    ImageBuffer image = m_document.image();
    EditorState edited = state;
    readInto(edited);
    EditorToImage(edited, image);
    const QScopedValueRollback<bool> writing(m_writing, true);
    m_document.setImage(image);
}

EditorState EditorBinding::read() const
{
    EditorState state = ImageToEditor(m_document.image());
    readInto(state);
    return state;
}

void EditorBinding::readInto(EditorState &state) const
{
    for (const Bound &b : m_bound) {
        const EditorMember &m = *b.member;
        if (b.masked)
            m.setText(state, maskedValue(m, MaskedEditText(b.masked)));
        else if (b.combo && m.kind == MemberKind::Count)
            m.setValue(state, countOf(b.combo));
        else if (b.combo)
            m.setText(state, ToImageText(b.combo->currentText()));
        else if (b.check)
            m.setValue(state, b.check->isChecked() ? 1 : 0);
        else if (b.spin)
            m.setValue(state, b.spin->position());
        else if (!b.radios.empty()) {
            for (std::size_t i = 0; i < b.radios.size(); ++i)
                if (b.radios[i]->isChecked())
                    m.setValue(state, static_cast<int>(i));
        }
    }
}

QList<QWidget *> EditorBinding::controlsOf(const std::string &member) const
{
    QList<QWidget *> out;
    for (const Bound &b : m_bound) {
        if (b.member->name != member)
            continue;
        if (b.masked)
            out << b.masked;
        if (b.combo)
            out << b.combo;
        if (b.check)
            out << b.check;
        if (b.spin)
            out << b.spin;
        for (auto *r : b.radios)
            out << r;
    }
    return out;
}

} // namespace gsm
