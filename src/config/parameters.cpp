#include "parameters.h"

#include "layout.h"
#include "translate.h"

#include <algorithm>

namespace gsm {

namespace {

constexpr const char *kControlPrefixes[] = {"MaskEdit", "ComboBox", "CheckBox", "UpDown",
                                            "RadioGroup"};
constexpr char kNotSet[] = "--:--";
constexpr char kEmptyTime[] = "  :  "; // what the masked time edit holds when nothing is typed
constexpr int kSpareDigits = 2 * layout::kSpareCount;

bool startsWith(const std::string &s, const std::string &prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string keyOf(const std::string &control)
{
    for (const char *prefix : kControlPrefixes)
        if (startsWith(control, prefix))
            return control.substr(std::char_traits<char>::length(prefix));
    return control;
}

std::string trimmedRight(std::string s)
{
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string padded(std::string s, std::size_t width)
{
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}

Parameter fromMember(const EditorMember &m)
{
    Parameter p;
    p.key = keyOf(m.name);
    p.section = m.section;
    p.caption = m.caption;
    p.member = &m;
    switch (m.kind) {
    case MemberKind::Checked:
        p.type = ParameterType::Flag;
        break;
    case MemberKind::Position:
        p.type = ParameterType::Number;
        p.minimum = m.minimum;
        p.maximum = m.maximum;
        p.step = m.step;
        break;
    case MemberKind::Choice:
        p.type = ParameterType::Choice;
        p.choices = m.buttonCaptions;
        break;
    case MemberKind::Text:
        p.maxLength = m.maxLength;
        if (startsWith(p.key, "Phone")) {
            p.type = ParameterType::Phone;
        } else if (startsWith(p.key, "TestTime")) {
            p.type = ParameterType::Time;
        } else if (startsWith(p.key, "NDial") || startsWith(p.key, "NSMS")) {
            // A count's drop-down offers "0" to "3"; only those fit the field.
            p.type = ParameterType::Number;
            p.minimum = 0;
            p.maximum = static_cast<int>(m.items.size()) - 1;
        } else if (p.key.find("ToRele") != std::string::npos) {
            p.type = ParameterType::Choice;
            p.choices = m.items;
        } else {
            p.type = ParameterType::Name;
        }
        break;
    }
    return p;
}

std::vector<Parameter> buildParameters()
{
    const std::string group = "RadioGroupCM";
    const std::string spin = "UpDownPulseTime";
    std::vector<Parameter> v;
    for (const EditorMember &m : editorMembers()) {
        if (startsWith(m.name, spin))
            continue; // part of its relay's commutation below
        if (!startsWith(m.name, group)) {
            v.push_back(fromMember(m));
            continue;
        }
        // "level" or "impulse" with the pulse time beside it: one field of the image. The spin
        // carries the suffix of the group's buttons ("" for relay 1, "2" for relay 2).
        const std::string relay = m.name.substr(group.size());
        const std::string suffix = m.buttons.at(0).substr(std::string("RadioButtonCMLevel").size());
        Parameter p = fromMember(m);
        p.key = "PulseTime" + relay;
        p.type = ParameterType::Commutation;
        p.choices.clear();
        p.pulse = findMember(spin + suffix);
        p.minimum = 0;
        p.maximum = p.pulse->maximum;
        v.push_back(p);
    }
    Parameter spare;
    spare.key = "Spare";
    spare.section = "Spare bytes";
    spare.caption = "Bytes 180 to 255";
    spare.type = ParameterType::Spare;
    v.push_back(spare);
    return v;
}

std::string hexOf(const std::uint8_t *bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < count; ++i) {
        s.push_back(digits[bytes[i] >> 4]);
        s.push_back(digits[bytes[i] & 0x0F]);
    }
    return s;
}

int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool validTime(const std::string &t)
{
    if (t.size() != 5 || t[2] != ':' || !isDigit(t[0]) || !isDigit(t[1]) || !isDigit(t[3]) ||
        !isDigit(t[4]))
        return false;
    return (t[0] - '0') * 10 + (t[1] - '0') <= 23 && (t[3] - '0') * 10 + (t[4] - '0') <= 59;
}

bool validPhone(const std::string &t, int maxLength)
{
    if (static_cast<int>(t.size()) > maxLength)
        return false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char c = t[k];
        if (!isDigit(c) && c != ' ' && !(k == 0 && (c == '+' || c == '-')))
            return false;
    }
    return true;
}

} // namespace

ParameterValue ParameterValue::flag(bool b)
{
    ParameterValue v;
    v.kind = Kind::Boolean;
    v.boolean = b;
    return v;
}

ParameterValue ParameterValue::number(long long n)
{
    ParameterValue v;
    v.kind = Kind::Integer;
    v.integer = n;
    return v;
}

ParameterValue ParameterValue::string(std::string s)
{
    ParameterValue v;
    v.kind = Kind::Text;
    v.text = std::move(s);
    return v;
}

bool ParameterValue::operator==(const ParameterValue &o) const
{
    if (kind != o.kind)
        return false;
    switch (kind) {
    case Kind::Boolean:
        return boolean == o.boolean;
    case Kind::Integer:
        return integer == o.integer;
    case Kind::Text:
        return text == o.text;
    }
    return false;
}

const std::vector<Parameter> &parameters()
{
    static const std::vector<Parameter> table = buildParameters();
    return table;
}

const Parameter *findParameter(const std::string &key)
{
    for (const auto &p : parameters())
        if (p.key == key)
            return &p;
    return nullptr;
}

ParameterValue ReadParameter(const Parameter &p, const EditorState &state, const ImageBuffer &image)
{
    switch (p.type) {
    case ParameterType::Flag:
        return ParameterValue::flag(p.member->value(state) != 0);
    case ParameterType::Number:
        if (p.member->kind == MemberKind::Text) // a count's drop-down
            return ParameterValue::number(LeadingNumber(p.member->text(state)));
        return ParameterValue::number(p.member->value(state));
    case ParameterType::Choice:
        if (p.member->kind == MemberKind::Text)
            return ParameterValue::string(p.member->text(state));
        return ParameterValue::string(
            p.choices.at(static_cast<std::size_t>(p.member->value(state))));
    case ParameterType::Name:
    case ParameterType::Phone:
        // A masked edit fills its empty places with blanks; they are not part of the value.
        return ParameterValue::string(trimmedRight(p.member->text(state)));
    case ParameterType::Time: {
        const std::string t = p.member->text(state);
        return ParameterValue::string(validTime(t) ? t : kNotSet);
    }
    case ParameterType::Commutation:
        if (static_cast<Commutation>(p.member->value(state)) == Commutation::Level)
            return ParameterValue::number(0);
        return ParameterValue::number(p.pulse->value(state));
    case ParameterType::Spare:
        return ParameterValue::string(
            hexOf(image.data() + layout::kSpareFirst, layout::kSpareCount));
    }
    return {};
}

bool WriteParameter(const Parameter &p, const ParameterValue &v, EditorState &state,
                    ImageBuffer &image)
{
    using Kind = ParameterValue::Kind;
    switch (p.type) {
    case ParameterType::Flag:
        if (v.kind != Kind::Boolean)
            return false;
        p.member->setValue(state, v.boolean ? 1 : 0);
        return true;
    case ParameterType::Number:
        if (v.kind != Kind::Integer || v.integer < p.minimum || v.integer > p.maximum ||
            (v.integer - p.minimum) % p.step != 0)
            return false;
        if (p.member->kind == MemberKind::Text)
            p.member->setText(state, std::to_string(v.integer));
        else
            p.member->setValue(state, static_cast<int>(v.integer));
        return true;
    case ParameterType::Choice: {
        if (v.kind != Kind::Text)
            return false;
        const auto it = std::find(p.choices.begin(), p.choices.end(), v.text);
        if (it == p.choices.end())
            return false;
        if (p.member->kind == MemberKind::Text)
            p.member->setText(state, v.text);
        else
            p.member->setValue(state, static_cast<int>(it - p.choices.begin()));
        return true;
    }
    case ParameterType::Name:
        if (v.kind != Kind::Text || static_cast<int>(v.text.size()) > p.maxLength ||
            v.text.find('\0') != std::string::npos)
            return false;
        // The password is a masked edit of full length; the names are plain drop-downs.
        p.member->setText(state, p.key == "Password" ? padded(v.text, 8) : v.text);
        return true;
    case ParameterType::Phone:
        if (v.kind != Kind::Text || !validPhone(v.text, p.maxLength))
            return false;
        p.member->setText(state, padded(v.text, static_cast<std::size_t>(p.maxLength)));
        return true;
    case ParameterType::Time:
        if (v.kind != Kind::Text)
            return false;
        if (v.text == kNotSet) {
            p.member->setText(state, kEmptyTime);
            return true;
        }
        if (!validTime(v.text))
            return false;
        p.member->setText(state, v.text);
        return true;
    case ParameterType::Commutation:
        if (v.kind != Kind::Integer || v.integer < p.minimum || v.integer > p.maximum)
            return false;
        if (v.integer == 0) {
            p.member->setValue(state, static_cast<int>(Commutation::Level));
        } else {
            p.member->setValue(state, static_cast<int>(Commutation::Pulse));
            p.pulse->setValue(state, static_cast<int>(v.integer));
        }
        return true;
    case ParameterType::Spare: {
        if (v.kind != Kind::Text || static_cast<int>(v.text.size()) != kSpareDigits ||
            !std::all_of(v.text.begin(), v.text.end(), [](char c) { return hexDigit(c) >= 0; }))
            return false;
        for (int i = 0; i < layout::kSpareCount; ++i)
            image[static_cast<std::size_t>(layout::kSpareFirst + i)] = static_cast<std::uint8_t>(
                hexDigit(v.text[2 * i]) << 4 | hexDigit(v.text[2 * i + 1]));
        return true;
    }
    }
    return false;
}

std::string DescribeDomain(const Parameter &p)
{
    switch (p.type) {
    case ParameterType::Flag:
        return "true or false";
    case ParameterType::Number:
        if (p.step != 1)
            return "an integer from " + std::to_string(p.minimum) + " to " +
                   std::to_string(p.maximum) + " in steps of " + std::to_string(p.step);
        return "an integer from " + std::to_string(p.minimum) + " to " + std::to_string(p.maximum);
    case ParameterType::Choice: {
        std::string s = "one of";
        for (std::size_t i = 0; i < p.choices.size(); ++i)
            s += (i ? ", \"" : " \"") + p.choices[i] + "\"";
        return s;
    }
    case ParameterType::Name:
        return "a text of at most " + std::to_string(p.maxLength) +
               " 8-bit characters (Latin-1), blanks are dropped";
    case ParameterType::Phone:
        return "a text of at most " + std::to_string(p.maxLength) +
               " digits, the first of which may be \"+\" or \"-\"";
    case ParameterType::Time:
        return "a time \"HH:MM\" from \"00:00\" to \"23:59\", or \"--:--\" when not set";
    case ParameterType::Commutation:
        return "0 for level, or the impulse time in seconds from 1 to " + std::to_string(p.maximum);
    case ParameterType::Spare:
        return "a text of " + std::to_string(kSpareDigits) + " hexadecimal digits (" +
               std::to_string(layout::kSpareCount) + " bytes)";
    }
    return {};
}

std::string DisplayValue(const Parameter &p, const ParameterValue &v)
{
    switch (v.kind) {
    case ParameterValue::Kind::Boolean:
        return v.boolean ? "checked" : "unchecked";
    case ParameterValue::Kind::Integer:
        if (p.type == ParameterType::Commutation)
            return v.integer == 0 ? "level" : "impulse, " + std::to_string(v.integer) + " Sec.";
        return std::to_string(v.integer);
    case ParameterValue::Kind::Text:
        return v.text;
    }
    return {};
}

std::vector<ParameterDifference> DiffImages(const ImageBuffer &first, const ImageBuffer &second)
{
    ImageBuffer a = first;
    ImageBuffer b = second;
    const EditorState sa = ImageToEditor(a);
    const EditorState sb = ImageToEditor(b);
    std::vector<ParameterDifference> out;
    for (const auto &p : parameters()) {
        const ParameterValue va = ReadParameter(p, sa, a);
        const ParameterValue vb = ReadParameter(p, sb, b);
        if (va != vb)
            out.push_back({&p, DisplayValue(p, va), DisplayValue(p, vb)});
    }
    return out;
}

} // namespace gsm
