/*
 * Defines the flat list of named parameters through which the editor's settings are exported,
 * imported and compared. Each row is tied to a control in the member table and typed by how its
 * value is spelt. buildParameters looks up every row's control with findMember and copies its
 * section, caption and domain, so the member table must hold every name used here or the program
 * aborts. ReadParameter turns a control's value into a ParameterValue. WriteParameter checks a
 * value against the row's domain before storing it in the EditorState, or, for the spare bytes,
 * straight into the image. DiffImages decodes two images and reports, in table order, each
 * parameter whose values differ.
 */
#include "parameters.h"

#include "layout.h"
#include "translatable.h"
#include "translate.h"

#include <algorithm>
#include <cstdlib>

namespace gsm {

namespace {

// Exported text of a test time that is not a valid "HH:MM"; it stands for an empty time edit, and
// WriteParameter stores it back as empty text.
constexpr char kNotSet[] = "--:--";
// Two hexadecimal digits per spare byte.
constexpr int kSpareDigits = 2 * layout::kSpareCount;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Drops trailing blanks only, so "AB  " becomes "AB". On empty or all-blank text, find_last_not_of
// gives npos, and npos + 1 wraps to 0, so everything is erased.
std::string trimmedRight(std::string s)
{
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Stops the program instead of returning null, so every row can keep its member pointer without
// checking it.
const EditorMember &memberNamed(const std::string &name)
{
    const EditorMember *m = findMember(name);
    if (!m)
        std::abort(); // a row of the table below names a control the member table lacks
    return *m;
}

// One row: the key (a stored format: exports, imports and unit tables use it), the type, and
// the control that holds the value; the section, the caption and the domain are the control's.
// A relay's commutation is its radio group with the pulse-time spin beside it.
Parameter row(std::string key, ParameterType type, const std::string &control,
              const std::string &pulse = {})
{
    const EditorMember &m = memberNamed(control);
    Parameter p;
    p.key = std::move(key);
    p.section = m.section;
    p.caption = m.caption;
    p.type = type;
    // Points into editorMembers' static table, which lives for the rest of the program.
    p.member = &m;
    p.maxLength = m.maxLength;
    // Only numbers copy a range and step here; a Commutation row takes its upper bound from the
    // pulse spin instead.
    if (type == ParameterType::Number) {
        p.minimum = m.minimum;
        p.maximum = m.maximum;
        p.step = m.step;
    }
    if (type == ParameterType::Choice) // a radio group, or a drop-down of reactions
        p.choices = m.kind == MemberKind::Choice ? m.buttonCaptions : m.items;
    if (type == ParameterType::Commutation) {
        // The pulse spin is looked up by its own name, and its maximum becomes the row's upper
        // bound for a pulse time.
        p.pulse = &memberNamed(pulse);
        p.maximum = p.pulse->maximum; // 0 stands for "level"
    }
    return p;
}

// The push order is the order of parameters() and therefore of DiffImages' output. Keys are
// numbered from 1 like the control names, so "Phone1" maps to "MaskEditPhone1".
std::vector<Parameter> buildParameters()
{
    using T = ParameterType;
    std::vector<Parameter> v;
    v.push_back(row("Password", T::Name, "MaskEditPassword"));
    for (int p = 1; p <= kPhones; ++p) {
        const std::string n = std::to_string(p);
        v.push_back(row("Phone" + n, T::Phone, "MaskEditPhone" + n));
        v.push_back(row("NDial" + n, T::Number, "ComboBoxNDial" + n));
        v.push_back(row("NSMS" + n, T::Number, "ComboBoxNSMS" + n));
    }
    v.push_back(row("TConnect", T::Number, "UpDownTConnect"));
    v.push_back(row("ControlOnlyList", T::Flag, "CheckBoxControlOnlyList"));
    v.push_back(row("ACK", T::Flag, "CheckBoxACK"));
    for (int t = 1; t <= kTestTimes; ++t) {
        const std::string n = std::to_string(t);
        v.push_back(row("TestTime" + n, T::Time, "MaskEditTestTime" + n));
    }
    v.push_back(row("ActLevBut", T::Choice, "RadioGroupActLevBut"));
    v.push_back(row("ARMMode", T::Choice, "RadioGroupARMMode"));
    v.push_back(row("ButAverageTime", T::Number, "UpDownButAverageTime"));
    v.push_back(row("DelayARM", T::Number, "UpDownDelayARM"));
    v.push_back(row("CrSMSOnARM", T::Flag, "CheckBoxCrSMSOnARM"));
    v.push_back(row("CrSMSOnDARM", T::Flag, "CheckBoxCrSMSOnDARM"));
    v.push_back(row("SMSPDExt", T::Flag, "CheckBoxSMSPDExt"));
    v.push_back(row("SMSPUExt", T::Flag, "CheckBoxSMSPUExt"));
    v.push_back(row("DialPDExt", T::Flag, "CheckBoxDialPDExt"));
    v.push_back(row("SMSPDInt", T::Flag, "CheckBoxSMSPDInt"));
    v.push_back(row("DialPDInt", T::Flag, "CheckBoxDialPDInt"));
    for (int i = 1; i <= kInputs; ++i) {
        const std::string n = std::to_string(i);
        v.push_back(row("Sens" + n, T::Flag, "CheckBoxSens" + n));
        v.push_back(row("SensorName" + n, T::Name, "ComboBoxSensorName" + n));
        v.push_back(row("ASSName" + n, T::Name, "ComboBoxASSName" + n));
        v.push_back(row("PSSName" + n, T::Name, "ComboBoxPSSName" + n));
        v.push_back(row("ActLev" + n, T::Choice, "RadioGroupActLev" + n));
        v.push_back(row("Contr24H" + n, T::Flag, "CheckBoxContr24H" + n));
        v.push_back(row("AverageTime" + n, T::Number, "UpDownAverageTime" + n));
        v.push_back(row("DelayAlarm" + n, T::Number, "UpDownDelayAlarm" + n));
        v.push_back(row("RecoveryTime" + n, T::Number, "UpDownRecoveryTime" + n));
        v.push_back(row("SendSMS" + n, T::Flag, "CheckBoxSendSMS" + n));
        v.push_back(row("Dial" + n, T::Flag, "CheckBoxDial" + n));
        v.push_back(row("ReleToAlarm" + n, T::Flag, "CheckBoxReleToAlarm" + n));
        v.push_back(row("Sensor" + n + "ASToRele1", T::Choice, "ComboBoxSensor" + n + "ASToRele1"));
        v.push_back(row("Sensor" + n + "ASToRele2", T::Choice, "ComboBoxSensor" + n + "ASToRele2"));
        v.push_back(row("Sensor" + n + "PSToRele1", T::Choice, "ComboBoxSensor" + n + "PSToRele1"));
        v.push_back(row("Sensor" + n + "PSToRele2", T::Choice, "ComboBoxSensor" + n + "PSToRele2"));
    }
    for (int r = 1; r <= kRelays; ++r) {
        const std::string n = std::to_string(r);
        v.push_back(row("Rele" + n, T::Flag, "CheckBoxRele" + n));
        v.push_back(row("ReleName" + n, T::Name, "ComboBoxReleName" + n));
        // Relay 1's pulse-time spin has no number of its own.
        v.push_back(row("PulseTime" + n, T::Commutation, "RadioGroupCM" + n,
                        r == 1 ? "UpDownPulseTime" : "UpDownPulseTime2"));
        v.push_back(row("OnArm" + n, T::Flag, "CheckBoxOnArm" + n));
        v.push_back(row("OnDisarm" + n, T::Flag, "CheckBoxOnDisarm" + n));
        v.push_back(row("OnSMS" + n, T::Flag, "CheckBoxOnSMS" + n));
        v.push_back(row("OffArm" + n, T::Flag, "CheckBoxOffArm" + n));
        v.push_back(row("OffDisarm" + n, T::Flag, "CheckBoxOffDisarm" + n));
        v.push_back(row("OffSMS" + n, T::Flag, "CheckBoxOffSMS" + n));
    }
    // The spare bytes have no control, so this row bypasses row(), and ReadParameter and
    // WriteParameter work on the image alone.
    Parameter spare;
    spare.key = "Spare";
    spare.section = "Spare bytes";
    spare.caption = "Bytes 180 to 255";
    spare.type = T::Spare;
    v.push_back(spare);
    return v;
}

// Upper-case hex with the high nibble first: byte 0x3C gives "3C", so count bytes give 2 * count
// characters.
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

// Accepts either case and returns -1 for any other character, which WriteParameter uses to reject
// a spare text before writing anything.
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

// Requires exactly two digits, a colon and two digits, with hours at most 23 and minutes at most
// 59. "23:59" passes, while "24:00", "7:30" and "07.30" fail.
bool validTime(const std::string &t)
{
    if (t.size() != 5 || t[2] != ':' || !isDigit(t[0]) || !isDigit(t[1]) || !isDigit(t[3]) ||
        !isDigit(t[4]))
        return false;
    return (t[0] - '0') * 10 + (t[1] - '0') <= 23 && (t[3] - '0') * 10 + (t[4] - '0') <= 59;
}

// Allows digits and blanks anywhere, and a sign only as the first character, within maxLength
// characters. "+7 123" passes, "7+123" fails, and empty text passes.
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

// Values of different kinds never compare equal, so a Boolean false and an Integer 0 differ.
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

// Built on the first call, which also builds the member table through findMember so that the rows
// can point into it.
const std::vector<Parameter> &parameters()
{
    static const std::vector<Parameter> table = buildParameters();
    return table;
}

// Linear search by key; returns nullptr when no row has it.
const Parameter *findParameter(const std::string &key)
{
    for (const auto &p : parameters())
        if (p.key == key)
            return &p;
    return nullptr;
}

// Reads the value from the row's control in state, except for the spare bytes, which come straight
// from image.
ParameterValue ReadParameter(const Parameter &p, const EditorState &state, const ImageBuffer &image)
{
    switch (p.type) {
    case ParameterType::Flag:
        return ParameterValue::flag(p.member->value(state) != 0);
    case ParameterType::Number:
        return ParameterValue::number(p.member->value(state));
    case ParameterType::Choice:
        // A reaction drop-down holds text, which is returned as is even when it is none of the
        // choices. A radio group holds an index, which is turned into its caption.
        if (p.member->kind == MemberKind::Text)
            return ParameterValue::string(p.member->text(state));
        return ParameterValue::string(
            p.choices.at(static_cast<std::size_t>(p.member->value(state))));
    case ParameterType::Name:
        // Blanks the encoder drops are no part of the value, nor are those an image's name may
        // end in.
        return ParameterValue::string(trimmedRight(p.member->text(state)));
    case ParameterType::Phone:
        return ParameterValue::string(PhoneNumberValue(p.member->text(state)));
    case ParameterType::Time: {
        const std::string t = p.member->text(state);
        return ParameterValue::string(validTime(t) ? t : kNotSet);
    }
    // Level reads as 0 whatever the pulse spin holds; a pulse reads as the spin's seconds.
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

// Returns false without changing state or image when the value's kind or domain does not fit the
// row; each case finishes its checks before its first write.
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
        // The step is counted from the minimum. For 50 to 800 in steps of 50, 150 passes, but 125
        // fails because (125 - 50) % 50 is 25.
        if (v.kind != Kind::Integer || v.integer < p.minimum || v.integer > p.maximum ||
            (v.integer - p.minimum) % p.step != 0)
            return false;
        p.member->setValue(state, static_cast<int>(v.integer));
        return true;
    case ParameterType::Choice: {
        if (v.kind != Kind::Text)
            return false;
        // The text must equal one of the choices exactly, case included. A drop-down then stores
        // the text, and a radio group stores the index of the match.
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
        // Blanks are kept as given, and any text holding a NUL character is refused.
        if (v.kind != Kind::Text || static_cast<int>(v.text.size()) > p.maxLength ||
            v.text.find('\0') != std::string::npos)
            return false;
        p.member->setText(state, v.text);
        return true;
    case ParameterType::Phone:
        if (v.kind != Kind::Text || !validPhone(v.text, p.maxLength))
            return false;
        // Stored in the normalised form that ReadParameter returns, so reading it back gives the
        // same text.
        p.member->setText(state, PhoneNumberValue(v.text));
        return true;
    case ParameterType::Time:
        // "--:--" empties the time edit, the reverse of ReadParameter, so a not-set time survives
        // export and import.
        if (v.kind != Kind::Text || (v.text != kNotSet && !validTime(v.text)))
            return false;
        p.member->setText(state, v.text == kNotSet ? std::string() : v.text);
        return true;
    case ParameterType::Commutation:
        if (v.kind != Kind::Integer || v.integer < p.minimum || v.integer > p.maximum)
            return false;
        // 0 selects level and leaves the pulse spin as it was; any other number selects pulse and
        // stores the seconds in the spin.
        if (v.integer == 0) {
            p.member->setValue(state, static_cast<int>(Commutation::Level));
        } else {
            p.member->setValue(state, static_cast<int>(Commutation::Pulse));
            p.pulse->setValue(state, static_cast<int>(v.integer));
        }
        return true;
    case ParameterType::Spare: {
        // Every character is checked before any byte is written, so a bad text leaves the image
        // untouched.
        if (v.kind != Kind::Text || static_cast<int>(v.text.size()) != kSpareDigits ||
            !std::all_of(v.text.begin(), v.text.end(), [](char c) { return hexDigit(c) >= 0; }))
            return false;
        // Byte i comes from digits 2i and 2i + 1, so "A7" gives 0xA7.
        for (std::size_t i = 0; i < std::size_t(layout::kSpareCount); ++i)
            image[std::size_t(layout::kSpareFirst) + i] = static_cast<std::uint8_t>(
                hexDigit(v.text[2 * i]) << 4 | hexDigit(v.text[2 * i + 1]));
        return true;
    }
    }
    return false;
}

// Text with no digit at all, such as empty or all-blank text, counts as no number and becomes
// kNoPhoneNumber; otherwise only trailing blanks are removed.
std::string PhoneNumberValue(const std::string &text)
{
    if (std::none_of(text.begin(), text.end(), isDigit))
        return kNoPhoneNumber;
    return trimmedRight(text);
}

// Builds a readable description of the row's domain from its range, step, choices and maximum
// length.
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
        // For example, choices Low and High give: one of "Low", "High".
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

// Chooses the wording by the value's kind. An integer gets words only for a Commutation row: 0
// reads as level, and any other number as an impulse time in seconds.
std::string DisplayValue(const Parameter &p, const ParameterValue &v)
{
    switch (v.kind) {
    case ParameterValue::Kind::Boolean:
        return v.boolean ? QT_TRANSLATE_NOOP("Values", "checked")
                         : QT_TRANSLATE_NOOP("Values", "unchecked");
    case ParameterValue::Kind::Integer:
        if (p.type == ParameterType::Commutation)
            return v.integer == 0
                       ? QT_TRANSLATE_NOOP("Values", "level")
                       : Numbered(QT_TRANSLATE_NOOP("Values", "impulse, %1 Sec."), v.integer);
        return std::to_string(v.integer);
    case ParameterValue::Kind::Text:
        return v.text;
    }
    return {};
}

// Decodes both images into editor states, reads every parameter from each, and records those whose
// values differ, with both values in display form. The spare row compares the raw bytes, so any
// change there is reported.
std::vector<ParameterDifference> DiffImages(const ImageBuffer &first, const ImageBuffer &second)
{
    const EditorState sa = ImageToEditor(first);
    const EditorState sb = ImageToEditor(second);
    std::vector<ParameterDifference> out;
    for (const auto &p : parameters()) {
        const ParameterValue va = ReadParameter(p, sa, first);
        const ParameterValue vb = ReadParameter(p, sb, second);
        if (va != vb)
            out.push_back({&p, DisplayValue(p, va), DisplayValue(p, vb)});
    }
    return out;
}

} // namespace gsm
