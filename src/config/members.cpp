/*
 * Builds, once, the table that ties each editor control name to the EditorState field it edits,
 * along with the control's kind, section, caption and domain. Small factories (member, text, time,
 * checked, position, count, choice) each take a getter lambda that returns a writable reference
 * into EditorState. They wrap it in the read and write std::function pair that the kind uses.
 * buildMembers pushes the entries in display order, looping over phones, test times, inputs and
 * relays to number their names from 1. editorMembers keeps the result in a function-local static,
 * so references and pointers taken from it or from findMember stay valid for the rest of the
 * program.
 */
#include "members.h"
#include "translatable.h"

namespace gsm {

namespace {

// Fills the fields every kind shares; each factory below then sets the kind-specific domain and
// accessors on the returned copy.
EditorMember member(std::string name, MemberKind kind, std::string section, std::string caption)
{
    EditorMember m;
    m.name = std::move(name);
    m.kind = kind;
    m.section = std::move(section);
    m.caption = std::move(caption);
    return m;
}

// Wraps a getter that returns a std::string reference. The getter is copied into both closures, so
// the entry stays usable after the lambdas written in buildMembers go out of scope. An empty items
// list makes a masked edit, and a non-empty one makes an editable drop-down offering those texts.
template <typename Get>
EditorMember text(std::string name, std::string section, std::string caption, int maxLength,
                  std::vector<std::string> items, Get get)
{
    EditorMember m =
        member(std::move(name), MemberKind::Text, std::move(section), std::move(caption));
    m.maxLength = maxLength;
    m.items = std::move(items);
    // The getter takes a non-const state because it hands back a writable reference; the const is
    // cast away here only to read through that same getter instead of needing a second one.
    m.text = [get](const EditorState &s) { return get(const_cast<EditorState &>(s)); };
    // Assigns the text as given; the length limit is kept in maxLength but is not applied here.
    m.setText = [get](EditorState &s, const std::string &v) { get(s) = v; };
    return m;
}

// A five-character text, the length of "HH:MM", with no drop-down items. text() set the kind to
// Text, so it is overwritten afterwards.
template <typename Get>
EditorMember time(std::string name, std::string section, std::string caption, Get get)
{
    EditorMember m = text(std::move(name), std::move(section), std::move(caption), 5, {}, get);
    m.kind = MemberKind::Time;
    return m;
}

// Exposes a bool field as an integer. Reading gives 1 or 0, and writing stores true for any
// non-zero value, so setValue(s, 2) reads back as 1.
template <typename Get>
EditorMember checked(std::string name, std::string section, std::string caption, Get get)
{
    EditorMember m =
        member(std::move(name), MemberKind::Checked, std::move(section), std::move(caption));
    m.value = [get](const EditorState &s) { return get(const_cast<EditorState &>(s)) ? 1 : 0; };
    m.setValue = [get](EditorState &s, int v) { get(s) = v != 0; };
    return m;
}

// Exposes an int field together with its range and step. setValue stores the number as given;
// WriteParameter in parameters.cpp checks the range and step before calling it. For example, lo
// 50, hi 800 and step 50 describe the averaging-time spins.
template <typename Get>
EditorMember position(std::string name, std::string section, std::string caption, int lo, int hi,
                      int step, Get get)
{
    EditorMember m =
        member(std::move(name), MemberKind::Position, std::move(section), std::move(caption));
    m.minimum = lo;
    m.maximum = hi;
    m.step = step;
    m.value = [get](const EditorState &s) { return get(const_cast<EditorState &>(s)); };
    m.setValue = [get](EditorState &s, int v) { get(s) = v; };
    return m;
}

// A drop-down offering the numbers 0 to 3, in which one digit may be typed.
template <typename Get>
EditorMember count(std::string name, std::string section, std::string caption, Get get)
{
    // Reuses position for the range 0 to 3 in steps of 1 and for the int accessors, then changes
    // the kind, so the four items always match the range.
    EditorMember m =
        position(std::move(name), std::move(section), std::move(caption), 0, 3, 1, get);
    m.kind = MemberKind::Count;
    m.maxLength = 1;
    m.items = {"0", "1", "2", "3"};
    return m;
}

// Exposes an enum field as the index of its radio button. The index is the enumerator's integer
// value, so buttons and captions are listed in the enumeration's order, and the first button
// stands for the enumerator whose value is 0.
template <typename Enum, typename Get>
EditorMember choice(std::string name, std::string section, std::string caption,
                    std::vector<std::string> buttons, std::vector<std::string> captions, Get get)
{
    EditorMember m =
        member(std::move(name), MemberKind::Choice, std::move(section), std::move(caption));
    m.buttons = std::move(buttons);
    m.buttonCaptions = std::move(captions);
    m.value = [get](const EditorState &s) {
        return static_cast<int>(get(const_cast<EditorState &>(s)));
    };
    m.setValue = [get](EditorState &s, int v) { get(s) = static_cast<Enum>(v); };
    return m;
}

// Pushes the entries in the order editorMembers promises: node by node, and top to bottom within a
// node. Reordering these pushes reorders the table every caller of editorMembers sees.
std::vector<EditorMember> buildMembers()
{
    std::vector<EditorMember> v;
    const std::string main = SectionName(Section::MainSystem);
    v.push_back(text("MaskEditPassword", main, QT_TRANSLATE_NOOP("Captions", "Password"), 8, {},
                     [](EditorState &s) -> std::string & { return s.password; }));
    // Control names are numbered from 1 while the arrays are indexed from 0, so p = 0 gives
    // "MaskEditPhone1" bound to alarmPhones[0]. Each phone brings a number edit and two count
    // drop-downs, all in the main section.
    for (int p = 0; p < kPhones; ++p) {
        const std::string n = std::to_string(p + 1);
        v.push_back(text("MaskEditPhone" + n, main,
                         Numbered(QT_TRANSLATE_NOOP("Captions", "Phone %1"), p + 1), 16, {},
                         [p](EditorState &s) -> std::string & {
                             return s.alarmPhones[static_cast<std::size_t>(p)];
                         }));
        v.push_back(count(
            "ComboBoxNDial" + n, main,
            Numbered(QT_TRANSLATE_NOOP("Captions", "Phone %1 Dial"), p + 1),
            [p](EditorState &s) -> int & { return s.dialCounts[static_cast<std::size_t>(p)]; }));
        v.push_back(count(
            "ComboBoxNSMS" + n, main,
            Numbered(QT_TRANSLATE_NOOP("Captions", "Phone %1 SMS"), p + 1),
            [p](EditorState &s) -> int & { return s.smsCounts[static_cast<std::size_t>(p)]; }));
    }
    v.push_back(position("UpDownTConnect", main,
                         QT_TRANSLATE_NOOP("Captions", "Continuance of connection of dial, Sec"), 0,
                         255, 1, [](EditorState &s) -> int & { return s.connectTime; }));

    const std::string sms = SectionName(Section::GeneralSms);
    v.push_back(checked("CheckBoxControlOnlyList", sms,
                        QT_TRANSLATE_NOOP("Captions", "Control only from phones of the list"),
                        [](EditorState &s) -> bool & { return s.controlOnlyList; }));
    v.push_back(
        checked("CheckBoxACK", sms,
                QT_TRANSLATE_NOOP("Captions", "Always acknowledge the execution of command"),
                [](EditorState &s) -> bool & { return s.acknowledge; }));
    // One masked time edit per test time, named from "MaskEditTestTime1" and bound to testTimes[t]
    // with t counted from 0.
    for (int t = 0; t < kTestTimes; ++t)
        v.push_back(time(
            "MaskEditTestTime" + std::to_string(t + 1), sms,
            Numbered(QT_TRANSLATE_NOOP("Captions", "Point of time of getting a test message %1"),
                     t + 1),
            [t](EditorState &s) -> std::string & {
                return s.testTimes[static_cast<std::size_t>(t)];
            }));

    const std::string arm = SectionName(Section::ArmInput);
    // Two buttons, so this radio group holds index 0 or 1 of ArmLevel.
    v.push_back(choice<ArmLevel>(
        "RadioGroupActLevBut", arm, QT_TRANSLATE_NOOP("Captions", "Active level of input"),
        {"RadioButtonActLevButLow", "RadioButtonActLevButPP"},
        {QT_TRANSLATE_NOOP("Captions", "Low"), QT_TRANSLATE_NOOP("Captions", "High")},
        [](EditorState &s) -> ArmLevel & { return s.armLevel; }));
    v.push_back(
        choice<ArmMode>("RadioGroupARMMode", arm, QT_TRANSLATE_NOOP("Captions", "Input mode"),
                        {"RadioButtonPulsAD", "RadioButtonLevelAD", "RadioButtonPulsARM"},
                        {QT_TRANSLATE_NOOP("Captions", "Change the mode (ARM/DISARM) by impulse"),
                         QT_TRANSLATE_NOOP("Captions", "Active level - ARM, passive - DISARM"),
                         QT_TRANSLATE_NOOP("Captions", "Change into ARM mode by impulse,")},
                        [](EditorState &s) -> ArmMode & { return s.armMode; }));
    v.push_back(position("UpDownButAverageTime", arm,
                         QT_TRANSLATE_NOOP("Captions", "Averaging time of input signal, mSec"), 50,
                         800, 50, [](EditorState &s) -> int & { return s.armAverageTime; }));
    v.push_back(
        position("UpDownDelayARM", arm,
                 QT_TRANSLATE_NOOP("Captions", "Delay of arm after coming active level, Sec"), 0,
                 60, 1, [](EditorState &s) -> int & { return s.armDelay; }));
    v.push_back(checked("CheckBoxCrSMSOnARM", arm,
                        QT_TRANSLATE_NOOP("Captions", "Form SMS when change into ARM mode"),
                        [](EditorState &s) -> bool & { return s.smsOnArm; }));
    v.push_back(checked("CheckBoxCrSMSOnDARM", arm,
                        QT_TRANSLATE_NOOP("Captions", "Form SMS when change into DISARM mode"),
                        [](EditorState &s) -> bool & { return s.smsOnDisarm; }));

    const std::string power = SectionName(Section::PowerFault);
    v.push_back(checked("CheckBoxSMSPDExt", power,
                        QT_TRANSLATE_NOOP("Captions", "Form SMS when power fault"),
                        [](EditorState &s) -> bool & { return s.smsOnExternalPowerDown; }));
    v.push_back(checked("CheckBoxSMSPUExt", power,
                        QT_TRANSLATE_NOOP("Captions", "Form SMS when power recovery"),
                        [](EditorState &s) -> bool & { return s.smsOnExternalPowerUp; }));
    v.push_back(checked("CheckBoxDialPDExt", power,
                        QT_TRANSLATE_NOOP("Captions", "Dial when power fault"),
                        [](EditorState &s) -> bool & { return s.dialOnExternalPowerDown; }));
    v.push_back(checked("CheckBoxSMSPDInt", power,
                        QT_TRANSLATE_NOOP("Captions", "Form SMS when battery discharge"),
                        [](EditorState &s) -> bool & { return s.smsOnInternalPowerDown; }));
    v.push_back(checked("CheckBoxDialPDInt", power,
                        QT_TRANSLATE_NOOP("Captions", "Dial when battery discharge"),
                        [](EditorState &s) -> bool & { return s.dialOnInternalPowerDown; }));

    // Shared item lists: the condition names offered by both condition drop-downs of every input,
    // and the relay reactions offered by its four reaction drop-downs. As editable drop-downs,
    // these controls keep whatever text is entered, up to their maximum length.
    const std::vector<std::string> conditions{"ON",   "OFF",   "OPEN", "CLOSE",
                                              "MOVE", "SMOKE", "CLEAR"};
    const std::vector<std::string> reactions{"no reaction", "switch on", "switch off"};
    for (int i = 0; i < kInputs; ++i) {
        const std::string n = std::to_string(i + 1);
        // Each input has its own navigation node, given by InputSection(i).
        const std::string sec = SectionName(InputSection(i));
        // Selects this input's InputState, so every accessor below reaches its field through
        // in(s). The closures copy in, which carries its own copy of i.
        auto in = [i](EditorState &s) -> InputState & {
            return s.inputs[static_cast<std::size_t>(i)];
        };
        v.push_back(checked("CheckBoxSens" + n, sec, QT_TRANSLATE_NOOP("Captions", "Enable"),
                            [in](EditorState &s) -> bool & { return in(s).enabled; }));
        v.push_back(text("ComboBoxSensorName" + n, sec, QT_TRANSLATE_NOOP("Captions", "Input name"),
                         8, {"SENSOR1", "ZONE1", "DOOR", "WINDOW", "HALL"},
                         [in](EditorState &s) -> std::string & { return in(s).name; }));
        v.push_back(text("ComboBoxASSName" + n, sec,
                         QT_TRANSLATE_NOOP("Captions", "Name of active condition of input"), 8,
                         conditions,
                         [in](EditorState &s) -> std::string & { return in(s).activeName; }));
        v.push_back(text("ComboBoxPSSName" + n, sec,
                         QT_TRANSLATE_NOOP("Captions", "Name of passive condition of input"), 8,
                         conditions,
                         [in](EditorState &s) -> std::string & { return in(s).passiveName; }));
        // Four buttons whose names carry the input's number, so each input's radio group has
        // distinct button names.
        v.push_back(choice<InputLevel>(
            "RadioGroupActLev" + n, sec, QT_TRANSLATE_NOOP("Captions", "Active level of input"),
            {"RadioButtonActLevLow" + n, "RadioButtonActLevHi" + n, "RadioButtonActLevPP" + n,
             "RadioButtonActLevLowOrPP" + n},
            {QT_TRANSLATE_NOOP("Captions", "Low (< +1V)"),
             QT_TRANSLATE_NOOP("Captions", "Non connected (free)"),
             QT_TRANSLATE_NOOP("Captions", "High (+2V to +24V)"),
             QT_TRANSLATE_NOOP("Captions", "Low (< +1V) or High (+2V to +24V)")},
            [in](EditorState &s) -> InputLevel & { return in(s).activeLevel; }));
        v.push_back(
            checked("CheckBoxContr24H" + n, sec,
                    QT_TRANSLATE_NOOP("Captions", "24 hours control (despite of guarding mode)"),
                    [in](EditorState &s) -> bool & { return in(s).control24h; }));
        v.push_back(position("UpDownAverageTime" + n, sec,
                             QT_TRANSLATE_NOOP("Captions", "Averaging time of input signal, mSec"),
                             50, 800, 50,
                             [in](EditorState &s) -> int & { return in(s).averageTime; }));
        v.push_back(
            position("UpDownDelayAlarm" + n, sec,
                     QT_TRANSLATE_NOOP("Captions", "Transmitting delay of signal message and "
                                                   "control of relay after sensor activating, Sec"),
                     0, 60, 1, [in](EditorState &s) -> int & { return in(s).alarmDelay; }));
        v.push_back(position(
            "UpDownRecoveryTime" + n, sec,
            QT_TRANSLATE_NOOP("Captions", "Recovery time of scanning sensor after activating, Min"),
            1, 60, 1, [in](EditorState &s) -> int & { return in(s).recoveryTime; }));
        v.push_back(checked("CheckBoxSendSMS" + n, sec,
                            QT_TRANSLATE_NOOP("Captions", "Form SMS when input is activated"),
                            [in](EditorState &s) -> bool & { return in(s).sendSms; }));
        v.push_back(checked("CheckBoxDial" + n, sec,
                            QT_TRANSLATE_NOOP("Captions", "Dial when input is activated"),
                            [in](EditorState &s) -> bool & { return in(s).dial; }));
        v.push_back(
            checked("CheckBoxReleToAlarm" + n, sec,
                    QT_TRANSLATE_NOOP("Captions", "Controlling of the relay by alarm event"),
                    [in](EditorState &s) -> bool & { return in(s).relayOnAlarm; }));
        // Common prefix of the four reaction drop-downs; for input 1 the first is
        // "ComboBoxSensor1ASToRele1".
        const std::string box = "ComboBoxSensor" + n;
        v.push_back(text(box + "ASToRele1", sec,
                         QT_TRANSLATE_NOOP("Captions", "Reaction in active condition, Relay 1"), 16,
                         reactions,
                         [in](EditorState &s) -> std::string & { return in(s).activeRelay1; }));
        v.push_back(text(box + "ASToRele2", sec,
                         QT_TRANSLATE_NOOP("Captions", "Reaction in active condition, Relay 2"), 16,
                         reactions,
                         [in](EditorState &s) -> std::string & { return in(s).activeRelay2; }));
        v.push_back(text(box + "PSToRele1", sec,
                         QT_TRANSLATE_NOOP("Captions", "Reaction in passive condition, Relay 1"),
                         16, reactions,
                         [in](EditorState &s) -> std::string & { return in(s).passiveRelay1; }));
        v.push_back(text(box + "PSToRele2", sec,
                         QT_TRANSLATE_NOOP("Captions", "Reaction in passive condition, Relay 2"),
                         16, reactions,
                         [in](EditorState &s) -> std::string & { return in(s).passiveRelay2; }));
    }

    // Relays follow the same pattern as inputs, with RelaySection(i) as their node and r selecting
    // relays[i].
    for (int i = 0; i < kRelays; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string suffix = i == 0 ? "" : "2"; // relay 1's commutation controls have none
        const std::string sec = SectionName(RelaySection(i));
        auto r = [i](EditorState &s) -> RelayState & {
            return s.relays[static_cast<std::size_t>(i)];
        };
        v.push_back(checked("CheckBoxRele" + n, sec, QT_TRANSLATE_NOOP("Captions", "Enable"),
                            [r](EditorState &s) -> bool & { return r(s).enabled; }));
        v.push_back(text("ComboBoxReleName" + n, sec, QT_TRANSLATE_NOOP("Captions", "Relay name"),
                         8, {"RELE1", "HEATER", "LAMP", "LOCK", "MOTOR"},
                         [r](EditorState &s) -> std::string & { return r(s).name; }));
        // For i = 0 the level button is "RadioButtonCMLevel"; for i = 1 it is
        // "RadioButtonCMLevel2", while the group itself always takes the relay number.
        v.push_back(choice<Commutation>(
            "RadioGroupCM" + n, sec, QT_TRANSLATE_NOOP("Captions", "Commutation type of relay"),
            {"RadioButtonCMLevel" + suffix, "RadioButtonCMPulse" + suffix},
            //: How the relay switches: held as long as the event lasts, or a pulse.
            {QT_TRANSLATE_NOOP("Captions", "level"), QT_TRANSLATE_NOOP("Captions", "impulse")},
            [r](EditorState &s) -> Commutation & { return r(s).commutation; }));
        // The pulse-time spin is named by suffix rather than by n, which is why parameters.cpp
        // names it explicitly for each relay.
        v.push_back(position("UpDownPulseTime" + suffix, sec,
                             QT_TRANSLATE_NOOP("Captions", "Pulse time, Sec."), 1, 250, 1,
                             [r](EditorState &s) -> int & { return r(s).pulseTime; }));
        // Six check boxes that differ only in name, caption and bool field, kept as rows with a
        // pointer to member so that one loop builds them all, in the order of the rows.
        const struct
        {
            const char *name;
            const char *caption;
            bool RelayState::*field;
        } boxes[] = {
            {"CheckBoxOnArm",
             QT_TRANSLATE_NOOP("Captions", "Relay switch on when transit into ARM mode"),
             &RelayState::onArm},
            {"CheckBoxOnDisarm",
             QT_TRANSLATE_NOOP("Captions", "Relay switch on when transit into DISARM mode"),
             &RelayState::onDisarm},
            {"CheckBoxOnSMS", QT_TRANSLATE_NOOP("Captions", "Relay switch on on SMS command"),
             &RelayState::onSms},
            {"CheckBoxOffArm",
             QT_TRANSLATE_NOOP("Captions", "Relay switch off when transit into ARM mode"),
             &RelayState::offArm},
            {"CheckBoxOffDisarm",
             QT_TRANSLATE_NOOP("Captions", "Relay switch off when transit into DISARM mode"),
             &RelayState::offDisarm},
            {"CheckBoxOffSMS", QT_TRANSLATE_NOOP("Captions", "Relay switch off on SMS command"),
             &RelayState::offSms},
        };
        for (const auto &b : boxes) {
            // The member pointer is copied out of the row because the closure outlives boxes,
            // which is destroyed at the end of each relay's iteration; holding b by reference
            // there would leave the closure pointing at a dead row.
            auto field = b.field;
            // The name is the row's prefix plus the relay number, for example "CheckBoxOnArm2" for
            // relay 2.
            v.push_back(checked(b.name + n, sec, b.caption,
                                [r, field](EditorState &s) -> bool & { return r(s).*field; }));
        }
    }
    return v;
}

} // namespace

// Builds the table on the first call only. Initialisation of a function-local static is
// thread-safe, and the vector is never modified afterwards, so returned references and element
// addresses stay valid.
const std::vector<EditorMember> &editorMembers()
{
    static const std::vector<EditorMember> members = buildMembers();
    return members;
}

// Linear search by control name that returns the first entry with that name, or nullptr when there
// is none. The pointer points into the static table and must not be freed.
const EditorMember *findMember(const std::string &name)
{
    for (const auto &m : editorMembers())
        if (m.name == name)
            return &m;
    return nullptr;
}

} // namespace gsm
