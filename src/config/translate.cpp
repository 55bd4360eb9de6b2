#include "translate.h"

#include "layout.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace gsm {

using namespace layout;

const char *const kReactionTexts[3] = {"no reaction", "switch on", "switch off"};

namespace {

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

void storeNameText(std::uint8_t *field, const std::string &text)
{
    std::string name = text;
    RemoveBlanks(name, kNameLength);
    StoreName(field, name);
}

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
            b = static_cast<std::uint8_t>(charValue(t[2 * i]) << 4);
        else
            b = 0xF0;
        b |= (2 * i + 1 < n) ? static_cast<std::uint8_t>(charValue(t[2 * i + 1])) : 0x0F;
        field[i] = b;
    }
}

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

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

int clampInt(int v, int lo, int hi)
{
    return std::min(std::max(v, lo), hi);
}

// Reads a reaction code; 3 is never written and is shown and stored back as "no reaction".
std::string readReaction(std::uint8_t *img, BitField f)
{
    unsigned code = readField(img, f);
    if (code == 3) {
        writeField(img, f, kReactionNone);
        code = kReactionNone;
    }
    return kReactionTexts[code];
}

// The averaging spins step by 50 from 50 to 800; codes 0..15 always land inside.
int averagingPosition(unsigned code)
{
    return 50 * (static_cast<int>(code) + 1);
}

} // namespace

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

std::string CopyImageText(const std::uint8_t *bytes, int n)
{
    std::string s;
    for (int i = 0; i < n && bytes[i] != 0; ++i)
        s.push_back(static_cast<char>(bytes[i]));
    return s;
}

std::string FormatTestTime(std::uint8_t hours, std::uint8_t minutes)
{
    if (hours > 23 || minutes > 59)
        return "--:--";
    const char t[] = {char('0' + hours / 10), char('0' + hours % 10), ':', char('0' + minutes / 10),
                      char('0' + minutes % 10)};
    return std::string(t, sizeof t);
}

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

    storeNameText(img + kPassword, s.MaskEditPassword);
    for (int p = 1; p <= kPhones; ++p)
        storePhone(img + phone(p), s.MaskEditPhone[p - 1]);
    for (int p = 1; p <= kPhones; ++p)
        writeField(img, nDial(p), static_cast<unsigned>(LeadingNumber(s.ComboBoxNDial[p - 1])));
    for (int p = 1; p <= kPhones; ++p)
        writeField(img, nSms(p), static_cast<unsigned>(LeadingNumber(s.ComboBoxNSMS[p - 1])));
    writeField(img, kTConnect, static_cast<unsigned>(s.UpDownTConnect));
    setBit(img, kControlOnlyList, s.CheckBoxControlOnlyList);
    setBit(img, kAck, s.CheckBoxACK);
    for (int t = 1; t <= kTestTimes; ++t)
        ParseTime(s.MaskEditTestTime[t - 1], img[testTimeHours(t)], img[testTimeHours(t) + 1]);

    setBit(img, kActLevBut, s.RadioGroupActLevBut != ArmLevel::Low);
    writeField(img, kArmMode, static_cast<unsigned>(s.RadioGroupARMMode));
    writeField(img, kButAverageTime, averagingCode(s.UpDownButAverageTime));
    setBit(img, kCrSmsOnArm, s.CheckBoxCrSMSOnARM);
    setBit(img, kCrSmsOnDarm, s.CheckBoxCrSMSOnDARM);
    writeField(img, kDelayArm, static_cast<unsigned>(s.UpDownDelayARM));

    setBit(img, kSmsPdExt, s.CheckBoxSMSPDExt);
    setBit(img, kSmsPuExt, s.CheckBoxSMSPUExt);
    setBit(img, kDialPdExt, s.CheckBoxDialPDExt);
    setBit(img, kSmsPdInt, s.CheckBoxSMSPDInt);
    setBit(img, kDialPdInt, s.CheckBoxDialPDInt);

    static constexpr int kLevelCode[] = {kLevelLow, kLevelFree, kLevelHigh, kLevelLowOrHigh};
    for (int n = 1; n <= kInputs; ++n) {
        const InputState &in = s.Input[n - 1];
        setBit(img, sens(n), in.CheckBoxSens);
        storeNameText(img + sensorName(n), in.ComboBoxSensorName);
        storeNameText(img + assName(n), in.ComboBoxASSName);
        storeNameText(img + pssName(n), in.ComboBoxPSSName);
        writeField(img, actLev(n), kLevelCode[static_cast<int>(in.RadioGroupActLev)]);
        writeField(img, averageTime(n), averagingCode(in.UpDownAverageTime));
        const auto delay = static_cast<unsigned>(in.UpDownDelayAlarm);
        writeField(img, delayAlarmLow(n), delay & 0x0F);
        writeField(img, delayAlarmHigh(n), (delay >> 4) & 0x03);
        writeField(img, recoveryTime(n), static_cast<unsigned>(in.UpDownRecoveryTime));
        setBit(img, contr24H(n), in.CheckBoxContr24H);
        setBit(img, sendSms(n), in.CheckBoxSendSMS);
        setBit(img, releToAlarm(n), in.CheckBoxReleToAlarm);
        setBit(img, dial(n), in.CheckBoxDial);
        writeField(img, asToRele(n, 1), reactionCode(in.ASToRele1));
        writeField(img, asToRele(n, 2), reactionCode(in.ASToRele2));
        writeField(img, psToRele(n, 1), reactionCode(in.PSToRele1));
        writeField(img, psToRele(n, 2), reactionCode(in.PSToRele2));
    }

    for (int m = 1; m <= kRelays; ++m) {
        const RelayState &r = s.Relay[m - 1];
        setBit(img, rele(m), r.CheckBoxRele);
        storeNameText(img + releName(m), r.ComboBoxReleName);
        writeField(img, pulseTime(m),
                   r.RadioGroupCM == Commutation::Level ? 0u
                                                        : static_cast<unsigned>(r.UpDownPulseTime));
        setBit(img, onArm(m), r.CheckBoxOnArm);
        setBit(img, onDisarm(m), r.CheckBoxOnDisarm);
        setBit(img, onSms(m), r.CheckBoxOnSMS);
        setBit(img, offArm(m), r.CheckBoxOffArm);
        setBit(img, offDisarm(m), r.CheckBoxOffDisarm);
        setBit(img, offSms(m), r.CheckBoxOffSMS);
    }

    writeField(img, kStateFlags, 0);
    clearReservedBits(img);
}

EditorState ImageToEditor(ImageBuffer &image)
{
    std::uint8_t *img = image.data();
    EditorState s;

    s.MaskEditPassword = padded(CopyImageText(img + kPassword, kNameLength), 8);
    for (int p = 1; p <= kPhones; ++p)
        s.MaskEditPhone[p - 1] = padded(PhoneText(img + phone(p)), kPhoneSymbols);
    for (int p = 1; p <= kPhones; ++p)
        s.ComboBoxNDial[p - 1] = std::string(1, char('0' + readField(img, nDial(p))));
    for (int p = 1; p <= kPhones; ++p)
        s.ComboBoxNSMS[p - 1] = std::string(1, char('0' + readField(img, nSms(p))));
    s.UpDownTConnect = static_cast<int>(readField(img, kTConnect));
    s.CheckBoxControlOnlyList = bit(img, kControlOnlyList);
    s.CheckBoxACK = bit(img, kAck);

    for (int t = 1; t <= kTestTimes; ++t) {
        std::uint8_t &h = img[testTimeHours(t)];
        std::uint8_t &m = img[testTimeHours(t) + 1];
        const std::string text = FormatTestTime(h, m);
        if (text == "--:--") {
            h = m = kTimeNotSet;
            s.MaskEditTestTime[t - 1] = "  :  "; // what the masked edit holds when empty
        } else {
            s.MaskEditTestTime[t - 1] = text;
        }
    }

    s.RadioGroupActLevBut = bit(img, kActLevBut) ? ArmLevel::High : ArmLevel::Low;
    switch (readField(img, kArmMode)) {
    case kModePulseArm:
        s.RadioGroupARMMode = ArmMode::PulsARM;
        break;
    case kModeLevel:
        s.RadioGroupARMMode = ArmMode::LevelAD;
        break;
    case 3:
        writeField(img, kArmMode, kModePulseArmDisarm);
        [[fallthrough]];
    default:
        s.RadioGroupARMMode = ArmMode::PulsAD;
    }
    s.UpDownButAverageTime = averagingPosition(readField(img, kButAverageTime));
    s.CheckBoxCrSMSOnARM = bit(img, kCrSmsOnArm);
    s.CheckBoxCrSMSOnDARM = bit(img, kCrSmsOnDarm);
    s.UpDownDelayARM = clampInt(static_cast<int>(readField(img, kDelayArm)), 0, 60);

    s.CheckBoxSMSPDExt = bit(img, kSmsPdExt);
    s.CheckBoxSMSPUExt = bit(img, kSmsPuExt);
    s.CheckBoxDialPDExt = bit(img, kDialPdExt);
    s.CheckBoxSMSPDInt = bit(img, kSmsPdInt);
    s.CheckBoxDialPDInt = bit(img, kDialPdInt);

    static constexpr InputLevel kLevelChoice[] = {InputLevel::LowOrPP, InputLevel::Low,
                                                  InputLevel::Hi, InputLevel::PP};
    for (int n = 1; n <= kInputs; ++n) {
        InputState &in = s.Input[n - 1];
        in.CheckBoxSens = bit(img, sens(n));
        in.ComboBoxSensorName = CopyImageText(img + sensorName(n), kNameLength);
        in.ComboBoxASSName = CopyImageText(img + assName(n), kNameLength);
        in.ComboBoxPSSName = CopyImageText(img + pssName(n), kNameLength);
        in.RadioGroupActLev = kLevelChoice[readField(img, actLev(n))];
        in.UpDownAverageTime = averagingPosition(readField(img, averageTime(n)));
        const int delay = static_cast<int>(readField(img, delayAlarmLow(n)) |
                                           (readField(img, delayAlarmHigh(n)) << 4));
        in.UpDownDelayAlarm = clampInt(delay, 0, 60);
        in.UpDownRecoveryTime = clampInt(static_cast<int>(readField(img, recoveryTime(n))), 1, 60);
        in.CheckBoxContr24H = bit(img, contr24H(n));
        in.CheckBoxSendSMS = bit(img, sendSms(n));
        in.CheckBoxReleToAlarm = bit(img, releToAlarm(n));
        in.CheckBoxDial = bit(img, dial(n));
        in.ASToRele1 = readReaction(img, asToRele(n, 1));
        in.ASToRele2 = readReaction(img, asToRele(n, 2));
        in.PSToRele1 = readReaction(img, psToRele(n, 1));
        in.PSToRele2 = readReaction(img, psToRele(n, 2));
    }

    for (int m = 1; m <= kRelays; ++m) {
        RelayState &r = s.Relay[m - 1];
        r.CheckBoxRele = bit(img, rele(m));
        r.ComboBoxReleName = CopyImageText(img + releName(m), kNameLength);
        const int pulse = static_cast<int>(readField(img, pulseTime(m)));
        r.RadioGroupCM = pulse == 0 ? Commutation::Level : Commutation::Pulse;
        r.UpDownPulseTime = pulse == 0 ? 1 : clampInt(pulse, 1, 250);
        // Checking a switch-off box clears its switch-on partner, so off wins when both are set.
        r.CheckBoxOffArm = bit(img, offArm(m));
        r.CheckBoxOnArm = bit(img, onArm(m)) && !r.CheckBoxOffArm;
        r.CheckBoxOffDisarm = bit(img, offDisarm(m));
        r.CheckBoxOnDisarm = bit(img, onDisarm(m)) && !r.CheckBoxOffDisarm;
        r.CheckBoxOnSMS = bit(img, onSms(m));
        r.CheckBoxOffSMS = bit(img, offSms(m));
    }

    writeField(img, kStateFlags, 0);
    return s;
}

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

bool InputState::operator==(const InputState &o) const
{
    return CheckBoxSens == o.CheckBoxSens && ComboBoxSensorName == o.ComboBoxSensorName &&
           ComboBoxASSName == o.ComboBoxASSName && ComboBoxPSSName == o.ComboBoxPSSName &&
           RadioGroupActLev == o.RadioGroupActLev && UpDownAverageTime == o.UpDownAverageTime &&
           UpDownDelayAlarm == o.UpDownDelayAlarm && UpDownRecoveryTime == o.UpDownRecoveryTime &&
           CheckBoxContr24H == o.CheckBoxContr24H && CheckBoxSendSMS == o.CheckBoxSendSMS &&
           CheckBoxDial == o.CheckBoxDial && CheckBoxReleToAlarm == o.CheckBoxReleToAlarm &&
           ASToRele1 == o.ASToRele1 && ASToRele2 == o.ASToRele2 && PSToRele1 == o.PSToRele1 &&
           PSToRele2 == o.PSToRele2;
}

bool RelayState::operator==(const RelayState &o) const
{
    return CheckBoxRele == o.CheckBoxRele && ComboBoxReleName == o.ComboBoxReleName &&
           RadioGroupCM == o.RadioGroupCM && UpDownPulseTime == o.UpDownPulseTime &&
           CheckBoxOnArm == o.CheckBoxOnArm && CheckBoxOnDisarm == o.CheckBoxOnDisarm &&
           CheckBoxOnSMS == o.CheckBoxOnSMS && CheckBoxOffArm == o.CheckBoxOffArm &&
           CheckBoxOffDisarm == o.CheckBoxOffDisarm && CheckBoxOffSMS == o.CheckBoxOffSMS;
}

bool EditorState::operator==(const EditorState &o) const
{
    return MaskEditPassword == o.MaskEditPassword && MaskEditPhone == o.MaskEditPhone &&
           ComboBoxNDial == o.ComboBoxNDial && ComboBoxNSMS == o.ComboBoxNSMS &&
           UpDownTConnect == o.UpDownTConnect &&
           CheckBoxControlOnlyList == o.CheckBoxControlOnlyList && CheckBoxACK == o.CheckBoxACK &&
           MaskEditTestTime == o.MaskEditTestTime && RadioGroupActLevBut == o.RadioGroupActLevBut &&
           RadioGroupARMMode == o.RadioGroupARMMode &&
           UpDownButAverageTime == o.UpDownButAverageTime && UpDownDelayARM == o.UpDownDelayARM &&
           CheckBoxCrSMSOnARM == o.CheckBoxCrSMSOnARM &&
           CheckBoxCrSMSOnDARM == o.CheckBoxCrSMSOnDARM && CheckBoxSMSPDExt == o.CheckBoxSMSPDExt &&
           CheckBoxSMSPUExt == o.CheckBoxSMSPUExt && CheckBoxDialPDExt == o.CheckBoxDialPDExt &&
           CheckBoxSMSPDInt == o.CheckBoxSMSPDInt && CheckBoxDialPDInt == o.CheckBoxDialPDInt &&
           Input == o.Input && Relay == o.Relay;
}

} // namespace gsm
