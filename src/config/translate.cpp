/*
 * Converts between an EditorState and the configuration image in both directions, and builds the
 * factory image. EditorToImage packs each value into its layout field, storing phone symbols as
 * nibbles and names as zero-ended texts, then clears the state flags and reserved bits.
 * ImageToEditor reads the same fields back, mapping codes that no encoder writes and clamping
 * counts to the controls' ranges. NormaliseImage rewrites those unwritten codes in place, and the
 * text helpers serve both directions.
 */
#include "translate.h"

#include "layout.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace gsm {

using namespace layout;

// Indexed by the codes kReactionNone, kReactionOn and kReactionOff; reactionCode and readReaction
// both rely on each text sitting at its own code's index.
const char *const kReactionTexts[3] = {"no reaction", "switch on", "switch off"};

namespace {

// The index of the phone, time, input or relay numbered from 1 as the layout numbers them.
constexpr std::size_t zeroBased(int number)
{
    return static_cast<std::size_t>(number - 1);
}

constexpr char kTimeNotSetText[] = "--:--";

// Any character that is not a decimal digit counts as 0, so a stray letter in a phone number or a
// time stores a zero instead of failing.
int charValue(char c)
{
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void setBit(std::uint8_t *img, BitField f, bool on)
{
    writeField(img, f, on ? 1u : 0u);
}
bool bit(const std::uint8_t *img, BitField f)
{
    return readField(img, f) != 0;
}

// Blanks are dropped within the first kNameLength characters before storing, so "ON  A" is stored
// as "ONA", and characters past that width are lost.
void storeNameText(std::uint8_t *field, const std::string &text)
{
    std::string name = text;
    RemoveBlanks(name, kNameLength);
    StoreName(field, name);
}

// Packs the symbols two per byte, high nibble first, and pads with 0xF. A leading "+" or "-"
// becomes nibble 0xA. Example: "+12" gives 0xA1, 0x2F, then 0xFF; a sign alone gives 0xAF, and an
// empty text gives all 0xFF.
void storePhone(std::uint8_t *field, const std::string &text)
{
    std::string t = text;
    const int n = RemoveBlanks(t, kPhoneSymbols);
    const bool sign = n > 0 && (t[0] == '+' || t[0] == '-');
    for (int i = 0; i < kPhoneBytes; ++i) {
        std::uint8_t b;
        if (i == 0 && sign)
            b = 0xA0;
        else if (2 * i < n)
            b = static_cast<std::uint8_t>(charValue(t[std::size_t(2 * i)]) << 4);
        else
            b = 0xF0;
        b = static_cast<std::uint8_t>(
            b | ((2 * i + 1 < n) ? static_cast<std::uint8_t>(charValue(t[std::size_t(2 * i + 1)]))
                                 : 0x0F));
        field[i] = b;
    }
}

// Turns an averaging spin position into its 4-bit code. Example: 50 gives 0, 175 gives 2 (175 / 50
// = 3, minus 1), and 800 gives 15; the mask keeps any other result within the field.
unsigned averagingCode(int position)
{
    return static_cast<unsigned>(position / 50 - 1) & 0x0F;
}

unsigned reactionCode(const std::string &text)
{
    if (text == kReactionTexts[kReactionOn])
        return kReactionOn;
    if (text == kReactionTexts[kReactionOff])
        return kReactionOff;
    return kReactionNone;
}

int clampInt(int v, int lo, int hi)
{
    return std::min(std::max(v, lo), hi);
}

// Reads a reaction code; 3 is never written and is shown as "no reaction".
std::string readReaction(const std::uint8_t *img, BitField f)
{
    const unsigned code = readField(img, f);
    return kReactionTexts[code == 3 ? kReactionNone : code];
}

// The averaging spins step by 50 from 50 to 800; codes 0..15 always land inside.
int averagingPosition(unsigned code)
{
    return 50 * (static_cast<int>(code) + 1);
}

} // namespace

// Looks only at the first width characters, drops the blanks among them, discards the rest and
// returns the length kept. Example: "AB CD EFGH" with width 8 keeps "ABCDEF" and returns 6.
int RemoveBlanks(std::string &text, int width)
{
    std::string kept;
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < n; ++i)
        if (text[i] != ' ')
            kept.push_back(text[i]);
    text = kept;
    return static_cast<int>(kept.size());
}

// Fills exactly kNameLength bytes: the text, then one 0x00 after a shorter text, then 0xFF. A
// full-length text gets no 0x00. Example: "ON" gives 'O', 'N', 0x00, then 0xFF.
void StoreName(std::uint8_t *field, const std::string &name)
{
    const std::size_t len = std::min<std::size_t>(name.size(), kNameLength);
    for (std::size_t i = 0; i < kNameLength; ++i) {
        if (i < len)
            field[i] = static_cast<std::uint8_t>(name[i]);
        else
            field[i] = (i == len) ? 0x00 : 0xFF;
    }
}

// Reads only places 0, 1, 3 and 4, so any separator is accepted and missing places count as
// blanks. When none of these places holds a digit, it stores kTimeNotSet and returns false.
// Otherwise non-digits read as 0 and the values are clamped. Example: "7:5" reads h = 70, m = 0
// and stores 23:00.
bool ParseTime(const std::string &text, std::uint8_t &hours, std::uint8_t &minutes)
{
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : ' '; };
    if (!isDigit(at(0)) && !isDigit(at(1)) && !isDigit(at(3)) && !isDigit(at(4))) {
        hours = minutes = kTimeNotSet;
        return false;
    }
    const int h = 10 * charValue(at(0)) + charValue(at(1));
    const int m = 10 * charValue(at(3)) + charValue(at(4));
    hours = static_cast<std::uint8_t>(std::min(h, 23));
    minutes = static_cast<std::uint8_t>(std::min(m, 59));
    return true;
}

// Stops at the first 0x00 or after n bytes, so a field with no zero byte yields all n bytes, 0xFF
// bytes included.
std::string CopyImageText(const std::uint8_t *bytes, int n)
{
    std::string s;
    for (int i = 0; i < n && bytes[i] != 0; ++i)
        s.push_back(static_cast<char>(bytes[i]));
    return s;
}

// Either byte out of range, 0xFF included, shows as "--:--"; otherwise both values are
// zero-padded, so 9 and 5 give "09:05".
std::string FormatTestTime(std::uint8_t hours, std::uint8_t minutes)
{
    if (hours > 23 || minutes > 59)
        return kTimeNotSetText;
    const char t[] = {char('0' + hours / 10), char('0' + hours % 10), ':', char('0' + minutes / 10),
                      char('0' + minutes % 10)};
    return std::string(t, sizeof t);
}

std::string StoredTime(const std::string &text)
{
    std::uint8_t hours = 0;
    std::uint8_t minutes = 0;
    return ParseTime(text, hours, minutes) ? FormatTestTime(hours, minutes) : std::string();
}

// Unpacks the nibbles storePhone writes, high nibble first, up to the first 0xF. A 0xA in the
// first place reads as "+", so a stored "-" sign reads back as "+".
std::string PhoneText(const std::uint8_t *field)
{
    std::string s;
    for (int k = 0; k < kPhoneSymbols; ++k) {
        const int nibble = (k % 2 == 0) ? field[k / 2] >> 4 : field[k / 2] & 0x0F;
        if (nibble == 0x0F)
            break;
        if (k == 0 && nibble == 0x0A)
            s.push_back('+');
        else
            // Nibbles 0xA..0xE are never written; the field accepts digits only, so show 0.
            s.push_back(static_cast<char>('0' + (nibble <= 9 ? nibble : 0)));
    }
    return s;
}

// Each digit step caps the value at INT_MAX + 1, so a minus sign can reach INT_MIN. Example: "
// -12abc" gives -12, and "abc" gives 0.
long long LeadingNumber(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        v = std::min<long long>(v * 10 + (text[i] - '0'), INT_MAX + 1LL);
    return negative ? -v : v;
}

void EditorToImage(const EditorState &s, ImageBuffer &image)
{
    std::uint8_t *img = image.data();

    storeNameText(img + kPassword, s.password);
    for (int p = 1; p <= kPhones; ++p)
        storePhone(img + phone(p), s.alarmPhones[zeroBased(p)]);
    for (int p = 1; p <= kPhones; ++p)
        writeField(img, nDial(p), static_cast<unsigned>(s.dialCounts[zeroBased(p)]));
    for (int p = 1; p <= kPhones; ++p)
        writeField(img, nSms(p), static_cast<unsigned>(s.smsCounts[zeroBased(p)]));
    writeField(img, kTConnect, static_cast<unsigned>(s.connectTime));
    setBit(img, kControlOnlyList, s.controlOnlyList);
    setBit(img, kAck, s.acknowledge);
    for (int t = 1; t <= kTestTimes; ++t)
        ParseTime(s.testTimes[zeroBased(t)], img[testTimeHours(t)], img[testTimeHours(t) + 1]);

    setBit(img, kActLevBut, s.armLevel != ArmLevel::Low);
    // Writes the ArmMode's numeric value as the code; ImageToEditor maps the codes back by name,
    // so the two must agree.
    writeField(img, kArmMode, static_cast<unsigned>(s.armMode));
    writeField(img, kButAverageTime, averagingCode(s.armAverageTime));
    setBit(img, kCrSmsOnArm, s.smsOnArm);
    setBit(img, kCrSmsOnDarm, s.smsOnDisarm);
    writeField(img, kDelayArm, static_cast<unsigned>(s.armDelay));

    setBit(img, kSmsPdExt, s.smsOnExternalPowerDown);
    setBit(img, kSmsPuExt, s.smsOnExternalPowerUp);
    setBit(img, kDialPdExt, s.dialOnExternalPowerDown);
    setBit(img, kSmsPdInt, s.smsOnInternalPowerDown);
    setBit(img, kDialPdInt, s.dialOnInternalPowerDown);

    // Indexed by the InputLevel's value, while ImageToEditor's kLevelChoice is indexed by the
    // code. The two tables must stay each other's inverse, or a saved level reads back as another.
    static constexpr unsigned kLevelCode[] = {kLevelLow, kLevelFree, kLevelHigh, kLevelLowOrHigh};
    for (int n = 1; n <= kInputs; ++n) {
        const InputState &in = s.inputs[zeroBased(n)];
        setBit(img, sens(n), in.enabled);
        storeNameText(img + sensorName(n), in.name);
        storeNameText(img + assName(n), in.activeName);
        storeNameText(img + pssName(n), in.passiveName);
        writeField(img, actLev(n), kLevelCode[static_cast<std::size_t>(in.activeLevel)]);
        writeField(img, averageTime(n), averagingCode(in.averageTime));
        // The delay is split into its low 4 bits and its next 2 bits: 45 (0x2D) stores 0xD and
        // 0x2.
        const auto delay = static_cast<unsigned>(in.alarmDelay);
        writeField(img, delayAlarmLow(n), delay & 0x0F);
        writeField(img, delayAlarmHigh(n), (delay >> 4) & 0x03);
        writeField(img, recoveryTime(n), static_cast<unsigned>(in.recoveryTime));
        setBit(img, contr24H(n), in.control24h);
        setBit(img, sendSms(n), in.sendSms);
        setBit(img, releToAlarm(n), in.relayOnAlarm);
        setBit(img, dial(n), in.dial);
        writeField(img, asToRele(n, 1), reactionCode(in.activeRelay1));
        writeField(img, asToRele(n, 2), reactionCode(in.activeRelay2));
        writeField(img, psToRele(n, 1), reactionCode(in.passiveRelay1));
        writeField(img, psToRele(n, 2), reactionCode(in.passiveRelay2));
    }

    for (int m = 1; m <= kRelays; ++m) {
        const RelayState &r = s.relays[zeroBased(m)];
        setBit(img, rele(m), r.enabled);
        storeNameText(img + releName(m), r.name);
        // A level relay stores pulse time 0, the value ImageToEditor reads as level, so the pulse
        // spin's value is not kept for it.
        writeField(img, pulseTime(m),
                   r.commutation == Commutation::Level ? 0u : static_cast<unsigned>(r.pulseTime));
        setBit(img, onArm(m), r.onArm);
        setBit(img, onDisarm(m), r.onDisarm);
        setBit(img, onSms(m), r.onSms);
        setBit(img, offArm(m), r.offArm);
        setBit(img, offDisarm(m), r.offDisarm);
        setBit(img, offSms(m), r.offSms);
    }

    // Cleared after every field is written, so an encoded image carries no state flags or reserved
    // bits, whatever the buffer held before.
    writeField(img, kStateFlags, 0);
    clearReservedBits(img);
}

// Builds a fresh EditorState from the bytes alone and never writes to the image. Out-of-range
// values are clamped to the controls' ranges rather than rejected.
EditorState ImageToEditor(const ImageBuffer &image)
{
    const std::uint8_t *img = image.data();
    EditorState s;

    s.password = CopyImageText(img + kPassword, kNameLength);
    for (int p = 1; p <= kPhones; ++p)
        s.alarmPhones[zeroBased(p)] = PhoneText(img + phone(p));
    for (int p = 1; p <= kPhones; ++p)
        s.dialCounts[zeroBased(p)] = static_cast<int>(readField(img, nDial(p)));
    for (int p = 1; p <= kPhones; ++p)
        s.smsCounts[zeroBased(p)] = static_cast<int>(readField(img, nSms(p)));
    s.connectTime = static_cast<int>(readField(img, kTConnect));
    s.controlOnlyList = bit(img, kControlOnlyList);
    s.acknowledge = bit(img, kAck);

    for (int t = 1; t <= kTestTimes; ++t) {
        const std::string text = FormatTestTime(img[testTimeHours(t)], img[testTimeHours(t) + 1]);
        // An unset time, meaning either byte is out of range, becomes the empty text rather than
        // "--:--".
        s.testTimes[zeroBased(t)] = text == kTimeNotSetText ? std::string() : text;
    }

    s.armLevel = bit(img, kActLevBut) ? ArmLevel::High : ArmLevel::Low;
    switch (readField(img, kArmMode)) {
    case kModePulseArm:
        s.armMode = ArmMode::ArmPulse;
        break;
    case kModeLevel:
        s.armMode = ArmMode::Level;
        break;
    default: // 3 is never written
        s.armMode = ArmMode::TogglePulse;
    }
    s.armAverageTime = averagingPosition(readField(img, kButAverageTime));
    s.smsOnArm = bit(img, kCrSmsOnArm);
    s.smsOnDisarm = bit(img, kCrSmsOnDarm);
    s.armDelay = clampInt(static_cast<int>(readField(img, kDelayArm)), 0, 60);

    s.smsOnExternalPowerDown = bit(img, kSmsPdExt);
    s.smsOnExternalPowerUp = bit(img, kSmsPuExt);
    s.dialOnExternalPowerDown = bit(img, kDialPdExt);
    s.smsOnInternalPowerDown = bit(img, kSmsPdInt);
    s.dialOnInternalPowerDown = bit(img, kDialPdInt);

    static constexpr InputLevel kLevelChoice[] = {InputLevel::LowOrHigh, InputLevel::Low,
                                                  InputLevel::Free, InputLevel::High};
    for (int n = 1; n <= kInputs; ++n) {
        InputState &in = s.inputs[zeroBased(n)];
        in.enabled = bit(img, sens(n));
        in.name = CopyImageText(img + sensorName(n), kNameLength);
        in.activeName = CopyImageText(img + assName(n), kNameLength);
        in.passiveName = CopyImageText(img + pssName(n), kNameLength);
        in.activeLevel = kLevelChoice[readField(img, actLev(n))];
        in.averageTime = averagingPosition(readField(img, averageTime(n)));
        // Rebuilds the 6-bit delay from its two fields, so 0x2 and 0xD give 45; values 61 to 63
        // are clamped to 60.
        const int delay = static_cast<int>(readField(img, delayAlarmLow(n)) |
                                           (readField(img, delayAlarmHigh(n)) << 4));
        in.alarmDelay = clampInt(delay, 0, 60);
        // A stored 0 reads as 1, the least recovery time accepted here; the standard image stores
        // 1.
        in.recoveryTime = clampInt(static_cast<int>(readField(img, recoveryTime(n))), 1, 60);
        in.control24h = bit(img, contr24H(n));
        in.sendSms = bit(img, sendSms(n));
        in.relayOnAlarm = bit(img, releToAlarm(n));
        in.dial = bit(img, dial(n));
        in.activeRelay1 = readReaction(img, asToRele(n, 1));
        in.activeRelay2 = readReaction(img, asToRele(n, 2));
        in.passiveRelay1 = readReaction(img, psToRele(n, 1));
        in.passiveRelay2 = readReaction(img, psToRele(n, 2));
    }

    for (int m = 1; m <= kRelays; ++m) {
        RelayState &r = s.relays[zeroBased(m)];
        r.enabled = bit(img, rele(m));
        r.name = CopyImageText(img + releName(m), kNameLength);
        const int pulse = static_cast<int>(readField(img, pulseTime(m)));
        r.commutation = pulse == 0 ? Commutation::Level : Commutation::Pulse;
        // Pulse time 0 means level and leaves the spin at 1; any other code is clamped to 1..250,
        // so 255 reads as 250.
        r.pulseTime = pulse == 0 ? 1 : clampInt(pulse, 1, 250);
        // Checking a switch-off box clears its switch-on partner, so off wins when both are set.
        r.offArm = bit(img, offArm(m));
        r.onArm = bit(img, onArm(m)) && !r.offArm;
        r.offDisarm = bit(img, offDisarm(m));
        r.onDisarm = bit(img, onDisarm(m)) && !r.offDisarm;
        r.onSms = bit(img, onSms(m));
        r.offSms = bit(img, offSms(m));
    }
    return s;
}

// Rewrites in place only the codes ImageToEditor would read as another value, plus the state
// flags. Names, phones and out-of-range counts stay as stored.
void NormaliseImage(ImageBuffer &image)
{
    std::uint8_t *img = image.data();
    for (int t = 1; t <= kTestTimes; ++t) {
        std::uint8_t &hours = img[testTimeHours(t)];
        std::uint8_t &minutes = img[testTimeHours(t) + 1];
        // Any out-of-range pair, for example 24 and 0, becomes kTimeNotSet in both bytes.
        if (FormatTestTime(hours, minutes) == kTimeNotSetText)
            hours = minutes = kTimeNotSet;
    }
    if (readField(img, kArmMode) == 3)
        writeField(img, kArmMode, kModePulseArmDisarm);
    for (int n = 1; n <= kInputs; ++n)
        for (int m = 1; m <= kRelays; ++m)
            for (BitField f : {asToRele(n, m), psToRele(n, m)})
                if (readField(img, f) == 3)
                    writeField(img, f, kReactionNone);
    writeField(img, kStateFlags, 0);
}

// Starts from a blank buffer and then sets each field explicitly, so the result does not depend on
// what the buffer held before.
void BuildStandardConfiguration(ImageBuffer &image)
{
    image.blank();
    std::uint8_t *img = image.data();
    StoreName(img + kPassword, "QUINTELA");
    for (int p = 1; p <= kPhones; ++p)
        img[phone(p)] = 0xAF;
    for (int p = 1; p <= kPhones; ++p) {
        writeField(img, nDial(p), 0);
        writeField(img, nSms(p), 0);
    }
    writeField(img, kTConnect, 0);
    setBit(img, kControlOnlyList, true);
    setBit(img, kAck, true);
    // Test times stay 0xFF: not set.
    setBit(img, kActLevBut, false);
    writeField(img, kArmMode, kModePulseArmDisarm);
    writeField(img, kButAverageTime, 0);
    setBit(img, kCrSmsOnArm, false);
    setBit(img, kCrSmsOnDarm, false);
    writeField(img, kDelayArm, 30);
    for (BitField f : {kSmsPdExt, kSmsPuExt, kDialPdExt, kSmsPdInt, kDialPdInt})
        setBit(img, f, true);

    for (int n = 1; n <= kInputs; ++n) {
        setBit(img, sens(n), false);
        StoreName(img + sensorName(n), "SENSOR" + std::to_string(n));
        StoreName(img + assName(n), "ON");
        StoreName(img + pssName(n), "OFF");
        writeField(img, actLev(n), kLevelLow);
        writeField(img, averageTime(n), 0);
        writeField(img, delayAlarmLow(n), 0);
        writeField(img, delayAlarmHigh(n), 0);
        writeField(img, recoveryTime(n), 1);
        setBit(img, contr24H(n), false);
        setBit(img, sendSms(n), true);
        setBit(img, releToAlarm(n), false);
        setBit(img, dial(n), true);
        for (int m = 1; m <= kRelays; ++m) {
            writeField(img, asToRele(n, m), kReactionNone);
            writeField(img, psToRele(n, m), kReactionNone);
        }
    }
    for (int m = 1; m <= kRelays; ++m) {
        setBit(img, rele(m), false);
        StoreName(img + releName(m), "RELE" + std::to_string(m));
        writeField(img, pulseTime(m), 0);
        for (BitField f : {onArm(m), onDisarm(m), offArm(m), offDisarm(m)})
            setBit(img, f, false);
        setBit(img, onSms(m), true);
        setBit(img, offSms(m), true);
    }
    writeField(img, kStateFlags, 0);
    clearReservedBits(img);
}

// Compares field by field; a member added to InputState must be added here too, or two states that
// differ only in it will compare equal.
bool InputState::operator==(const InputState &o) const
{
    return enabled == o.enabled && name == o.name && activeName == o.activeName &&
           passiveName == o.passiveName && activeLevel == o.activeLevel &&
           averageTime == o.averageTime && alarmDelay == o.alarmDelay &&
           recoveryTime == o.recoveryTime && control24h == o.control24h && sendSms == o.sendSms &&
           dial == o.dial && relayOnAlarm == o.relayOnAlarm && activeRelay1 == o.activeRelay1 &&
           activeRelay2 == o.activeRelay2 && passiveRelay1 == o.passiveRelay1 &&
           passiveRelay2 == o.passiveRelay2;
}

bool RelayState::operator==(const RelayState &o) const
{
    return enabled == o.enabled && name == o.name && commutation == o.commutation &&
           pulseTime == o.pulseTime && onArm == o.onArm && onDisarm == o.onDisarm &&
           onSms == o.onSms && offArm == o.offArm && offDisarm == o.offDisarm && offSms == o.offSms;
}

// The inputs and relays compare through the member operators above, so the same rule holds for
// each nested field.
bool EditorState::operator==(const EditorState &o) const
{
    return password == o.password && alarmPhones == o.alarmPhones && dialCounts == o.dialCounts &&
           smsCounts == o.smsCounts && connectTime == o.connectTime &&
           controlOnlyList == o.controlOnlyList && acknowledge == o.acknowledge &&
           testTimes == o.testTimes && armLevel == o.armLevel && armMode == o.armMode &&
           armAverageTime == o.armAverageTime && armDelay == o.armDelay && smsOnArm == o.smsOnArm &&
           smsOnDisarm == o.smsOnDisarm && smsOnExternalPowerDown == o.smsOnExternalPowerDown &&
           smsOnExternalPowerUp == o.smsOnExternalPowerUp &&
           dialOnExternalPowerDown == o.dialOnExternalPowerDown &&
           smsOnInternalPowerDown == o.smsOnInternalPowerDown &&
           dialOnInternalPowerDown == o.dialOnInternalPowerDown && inputs == o.inputs &&
           relays == o.relays;
}

} // namespace gsm
