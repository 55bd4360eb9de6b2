#include "layout.h"
#include "members.h"
#include "testsupport.h"
#include "translate.h"

#include <QtTest>

#include <random>

using namespace gsm;
using gsm::test::StandardImage;
namespace L = gsm::layout;

Q_DECLARE_METATYPE(std::string)

namespace {

QByteArray bytes(const ImageBuffer &b, int offset, int count)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()) + offset, count);
}

// An image that no writer produced but any file or controller may hold.
ImageBuffer randomImage(std::mt19937 &rng)
{
    ImageBuffer b;
    std::uniform_int_distribution<int> d(0, 255);
    for (auto &x : b.bytes)
        x = static_cast<std::uint8_t>(d(rng));
    return b;
}

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void checkByte_data();
    void checkByte();
    void equalityIgnoresCheckSlot();
    void fieldWriterKeepsNeighbours();

    void standardImageBytes();
    void standardImageDecodes();

    void names_data();
    void names();
    void phones_data();
    void phones();
    void times_data();
    void times();
    void counts_data();
    void counts();
    void leadingNumber_data();
    void leadingNumber();
    void encoderFieldEdges();
    void encoderKeepsSpareAndClearsFlags();

    void blankImageDecodes();
    void decoderFallbacksAndNormalisation();
    void relayOnOffConflict_data();
    void relayOnOffConflict();
    void roundTripIsStable();
    void membersAreDistinct();
};

void TestConfig::checkByte_data()
{
    QTest::addColumn<QByteArray>("run");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QByteArray() << 0x00;
    QTest::newRow("abc") << QByteArray("abc") << 0xA0;
    QTest::newRow("version request") << QByteArray("\x20", 1) << 0xE0;
    QTest::newRow("blank image") << QByteArray(256, char(0xFF)) << 0x00;
    QTest::newRow("zero xor") << QByteArray("\x5A\x5A", 2) << 0x00;
    QByteArray single(256, 0);
    single[17] = 1;
    QTest::newRow("one bit") << single << 0xFF;
}

void TestConfig::checkByte()
{
    QFETCH(QByteArray, run);
    QFETCH(int, expected);
    const auto *p = reinterpret_cast<const std::uint8_t *>(run.constData());
    const std::uint8_t c = CheckByte(p, static_cast<std::size_t>(run.size()));
    QCOMPARE(int(c), expected);
    // The defining property: XOR of the run, plus the check byte, is 0 modulo 256.
    std::uint8_t x = 0;
    for (char ch : run)
        x ^= static_cast<std::uint8_t>(ch);
    QCOMPARE((x + c) & 0xFF, 0);
}

void TestConfig::equalityIgnoresCheckSlot()
{
    ImageBuffer a, b;
    b[kCheckSlot] = 0x12;
    QVERIFY(a == b);
    b[255] = 0x00;
    QVERIFY(a != b);
    ImageBuffer c = b; // a copy takes the check slot too
    QCOMPARE(int(c[kCheckSlot]), 0x12);
}

void TestConfig::fieldWriterKeepsNeighbours()
{
    ImageBuffer b;
    L::writeField(b.data(), L::delayAlarmLow(1), 60 & 0x0F);
    L::writeField(b.data(), L::delayAlarmHigh(1), 60 >> 4);
    QCOMPARE(int(b[160]), 0xCF);             // high nibble 0xC, averaging code untouched
    QCOMPARE(int(b[164]), 0xFF);             // bits 0-1 = 3, recovery untouched
    L::writeField(b.data(), L::nDial(2), 5); // too wide: keeps its low bits
    QCOMPARE(int(b[144]), 0xF7);
    for (std::size_t i = 180; i < 256; ++i)
        QCOMPARE(int(b[i]), 0xFF);
}

void TestConfig::standardImageBytes()
{
    const ImageBuffer b = StandardImage();
    QCOMPARE(bytes(b, 0, 8), QByteArray("QUINTELA"));
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(bytes(b, L::phone(p), 8), QByteArray("\xAF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
    QCOMPARE(bytes(b, 32, 8), QByteArray("SENSOR1\0", 8));
    QCOMPARE(bytes(b, 56, 8), QByteArray("SENSOR4\0", 8));
    QCOMPARE(bytes(b, 64, 8), QByteArray("ON\0\xFF\xFF\xFF\xFF\xFF", 8));
    QCOMPARE(bytes(b, 96, 8), QByteArray("OFF\0\xFF\xFF\xFF\xFF", 8));
    QCOMPARE(bytes(b, 136, 8), QByteArray("RELE2\0\xFF\xFF", 8));
    const QByteArray tail("\x00\x00\x00\x00"                 // 144-147
                          "\x19\x19\x19\x19"                 // 148-151
                          "\x44\x44"                         // 152-153
                          "\x00\x00\x00\x00\x00\x00"         // 154-159
                          "\x00\x00\x00\x00"                 // 160-163
                          "\x04\x04\x04\x04"                 // 164-167
                          "\x7F\x00"                         // 168-169
                          "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF" // 170-177
                          "\x1E\x00",                        // 178-179
                          36);
    QCOMPARE(bytes(b, 144, 36), tail);
    QCOMPARE(bytes(b, 180, 77), QByteArray(77, char(0xFF))); // spare and check slot
    ImageBuffer again;
    again[200] = 0x00; // whatever it held before (e.g. after a Read)
    BuildStandardConfiguration(again);
    QCOMPARE(again.bytes, b.bytes);
}

void TestConfig::standardImageDecodes()
{
    ImageBuffer b = StandardImage();
    const ImageBuffer before = b;
    const EditorState s = ImageToEditor(b);
    NormaliseImage(b);
    QCOMPARE(b.bytes, before.bytes); // nothing to normalise
    QCOMPARE(s.password, std::string("QUINTELA"));
    QCOMPARE(s.alarmPhones[0], std::string("+"));
    QCOMPARE(s.dialCounts[2], 0);
    QCOMPARE(s.testTimes[0], std::string());
    QVERIFY(s.controlOnlyList && s.acknowledge);
    QCOMPARE(s.armLevel, ArmLevel::Low);
    QCOMPARE(s.armMode, ArmMode::TogglePulse);
    QCOMPARE(s.armAverageTime, 50);
    QCOMPARE(s.armDelay, 30);
    QVERIFY(s.smsOnExternalPowerDown && s.smsOnExternalPowerUp && s.dialOnExternalPowerDown &&
            s.smsOnInternalPowerDown && s.dialOnInternalPowerDown);
    for (std::size_t n = 0; n < std::size_t(kInputs); ++n) {
        const InputState &in = s.inputs[n];
        QVERIFY(!in.enabled);
        QCOMPARE(in.name, "SENSOR" + std::to_string(n + 1));
        QCOMPARE(in.activeLevel, InputLevel::Low);
        QCOMPARE(in.recoveryTime, 1);
        QVERIFY(in.sendSms && in.dial && !in.control24h);
        QCOMPARE(in.passiveRelay2, std::string("no reaction"));
    }
    for (const RelayState &r : s.relays) {
        QVERIFY(!r.enabled);
        QCOMPARE(r.commutation, Commutation::Level);
        QCOMPARE(r.pulseTime, 1);
        QVERIFY(!r.pulseTimeEnabled());
        QVERIFY(r.onSms && r.offSms && !r.onArm && !r.offArm);
    }
    QCOMPARE(s.relays[1].name, std::string("RELE2"));

    ImageBuffer encoded = before;
    EditorToImage(s, encoded);
    QCOMPARE(encoded.bytes, before.bytes);
}

void TestConfig::names_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("gap") << std::string("AB  XY  ") << QByteArray("ABXY\0\xFF\xFF\xFF", 8);
    QTest::newRow("eight") << std::string("ABCDEFGH") << QByteArray("ABCDEFGH");
    QTest::newRow("seven") << std::string("SENSOR1") << QByteArray("SENSOR1\0", 8);
    QTest::newRow("empty") << std::string() << QByteArray("\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    QTest::newRow("blanks") << std::string(8, ' ')
                            << QByteArray("\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    // Cut after the 8th character, before blanks are removed.
    QTest::newRow("long") << std::string("A B C D E F") << QByteArray("ABCD\0\xFF\xFF\xFF", 8);
    QTest::newRow("case kept") << std::string("door") << QByteArray("door\0\xFF\xFF\xFF", 8);
}

void TestConfig::names()
{
    QFETCH(std::string, text);
    QFETCH(QByteArray, field);
    EditorState s;
    s.password = text;
    s.inputs[2].passiveName = text;
    ImageBuffer b;
    EditorToImage(s, b);
    QCOMPARE(bytes(b, L::kPassword, 8), field);
    QCOMPARE(bytes(b, L::pssName(3), 8), field);
}

void TestConfig::phones_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<std::string>("shown"); // what the decoder gives back
    const QByteArray ff(7, char(0xFF));
    QTest::newRow("empty") << std::string() << QByteArray(8, char(0xFF)) << std::string();
    QTest::newRow("blanks") << std::string(16, ' ') << QByteArray(8, char(0xFF)) << std::string();
    QTest::newRow("plus") << std::string("+") << QByteArray("\xAF") + ff << std::string("+");
    QTest::newRow("minus") << std::string("-") << QByteArray("\xAF") + ff << std::string("+");
    QTest::newRow("123") << std::string("123") << QByteArray("\x12\x3F") + QByteArray(6, char(0xFF))
                         << std::string("123");
    QTest::newRow("inner blanks") << std::string("1 2  3          ")
                                  << QByteArray("\x12\x3F") + QByteArray(6, char(0xFF))
                                  << std::string("123");
    QTest::newRow("sign and digits")
        << std::string("+372555") << QByteArray("\xA3\x72\x55\x5F") + QByteArray(4, char(0xFF))
        << std::string("+372555");
    QTest::newRow("sixteen") << std::string("0123456789012345")
                             << QByteArray("\x01\x23\x45\x67\x89\x01\x23\x45")
                             << std::string("0123456789012345");
    QTest::newRow("sign fills all")
        << std::string("+123456789012345") << QByteArray("\xA1\x23\x45\x67\x89\x01\x23\x45")
        << std::string("+123456789012345");
}

void TestConfig::phones()
{
    QFETCH(std::string, text);
    QFETCH(QByteArray, field);
    QFETCH(std::string, shown);
    EditorState s;
    s.alarmPhones[1] = text;
    ImageBuffer b;
    EditorToImage(s, b);
    QCOMPARE(bytes(b, L::phone(2), 8), field);
    const EditorState d = ImageToEditor(b);
    QCOMPARE(d.alarmPhones[1], shown);
}

// A time field's text as the user leaves it: the bytes it is stored as, and the value the
// editor holds for it (StoredTime), which is stored as the very same bytes.
void TestConfig::times_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<std::string>("value");
    QTest::newRow("clamped") << std::string("99:99") << 23 << 59 << std::string("23:59");
    QTest::newRow("unset") << std::string("  :  ") << 0xFF << 0xFF << std::string();
    QTest::newRow("place 1 only") << std::string(" 5:  ") << 5 << 0 << std::string("05:00");
    QTest::newRow("place 0 only") << std::string("7 :  ") << 23 << 0 << std::string("23:00");
    QTest::newRow("minutes only") << std::string("  : 5") << 0 << 5 << std::string("00:05");
    QTest::newRow("plain") << std::string("07:05") << 7 << 5 << std::string("07:05");
    QTest::newRow("short text") << std::string("1") << 10 << 0 << std::string("10:00");
    QTest::newRow("empty text") << std::string() << 0xFF << 0xFF << std::string();
}

void TestConfig::times()
{
    QFETCH(std::string, text);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(std::string, value);
    QCOMPARE(StoredTime(text), value);
    for (const std::string &held : {text, value}) {
        EditorState s;
        s.testTimes[3] = held;
        ImageBuffer b;
        EditorToImage(s, b);
        QCOMPARE(int(b[L::testTimeHours(4)]), hours);
        QCOMPARE(int(b[L::testTimeHours(4) + 1]), minutes);
        QCOMPARE(ImageToEditor(b).testTimes[3], value);
    }
}

void TestConfig::counts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("five keeps low bits") << 5 << 1;
    QTest::newRow("zero") << 0 << 0;
}

void TestConfig::counts()
{
    QFETCH(int, count);
    QFETCH(int, code);
    EditorState s;
    s.smsCounts[2] = count;
    ImageBuffer b;
    EditorToImage(s, b);
    QCOMPARE(int(L::readField(b.data(), L::nSms(3))), code);
    QCOMPARE(int(b[146] & 0xC0), 0);
}

void TestConfig::leadingNumber_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<long long>("number");
    QTest::newRow("digit") << std::string("2") << 2LL;
    QTest::newRow("letter") << std::string("x") << 0LL;
    QTest::newRow("empty") << std::string() << 0LL;
    QTest::newRow("white space and sign") << std::string(" +3") << 3LL;
    QTest::newRow("minus") << std::string("-7z") << -7LL;
    QTest::newRow("saturates") << std::string(30, '9') << (1LL << 31);
}

// How a count box's text counts (the window reads a count with it).
void TestConfig::leadingNumber()
{
    QFETCH(std::string, text);
    QTEST(LeadingNumber(text), "number");
}

void TestConfig::encoderFieldEdges()
{
    EditorState s;
    s.armAverageTime = 800;
    s.inputs[0].averageTime = 50;
    s.inputs[1].averageTime = 75; // truncated: same code as 50
    s.inputs[0].alarmDelay = 60;
    s.inputs[0].recoveryTime = 60;
    s.relays[0].commutation = Commutation::Level;
    s.relays[0].pulseTime = 200; // not stored while "level" is chosen
    s.relays[1].commutation = Commutation::Pulse;
    s.relays[1].pulseTime = 200;
    s.inputs[3].activeRelay1 = "Switch on"; // comparison is case-sensitive
    s.inputs[3].activeRelay2 = "switch off";
    s.inputs[3].passiveRelay1 = "switch on";
    ImageBuffer b;
    EditorToImage(s, b);
    QCOMPARE(int(L::readField(b.data(), L::kButAverageTime)), 15);
    QCOMPARE(int(L::readField(b.data(), L::averageTime(1))), 0);
    QCOMPARE(int(L::readField(b.data(), L::averageTime(2))), 0);
    QCOMPARE(int(b[160] >> 4), 0xC);
    QCOMPARE(int(b[164]), 0xF3);
    QCOMPARE(int(b[158]), 0);
    QCOMPARE(int(b[159]), 200);
    QCOMPARE(int(b[157]), (2 << 2) | (1 << 4));
}

void TestConfig::encoderKeepsSpareAndClearsFlags()
{
    std::mt19937 rng(7);
    for (int i = 0; i < 20; ++i) {
        ImageBuffer b = randomImage(rng);
        const ImageBuffer before = b;
        EditorState s;
        s.relays[0].onArm = s.relays[0].offArm = true; // both bits may be stored
        EditorToImage(s, b);
        QCOMPARE(bytes(b, 180, 77), bytes(before, 180, 77));
        QCOMPARE(int(b[169]), 0);
        for (const auto &r : L::kReserved)
            QCOMPARE(int(b[std::size_t(r.offset)] & r.mask), 0);
        QCOMPARE(int(b[152] & 0x11), 0x11);
    }
}

void TestConfig::blankImageDecodes()
{
    ImageBuffer b;
    const EditorState s = ImageToEditor(b);
    const std::string ff(8, char(0xFF));
    QCOMPARE(s.password, ff);
    QCOMPARE(s.alarmPhones[0], std::string());
    QCOMPARE(s.dialCounts[0], 3);
    QCOMPARE(s.smsCounts[2], 3);
    QCOMPARE(s.connectTime, 255);
    QVERIFY(s.controlOnlyList && s.acknowledge);
    QCOMPARE(s.testTimes[2], std::string());
    QCOMPARE(s.armLevel, ArmLevel::High);
    QCOMPARE(s.armMode, ArmMode::TogglePulse);
    QCOMPARE(s.armAverageTime, 800);
    QVERIFY(s.smsOnArm && s.smsOnDisarm);
    QCOMPARE(s.armDelay, 60);
    QVERIFY(s.smsOnExternalPowerDown && s.dialOnInternalPowerDown);
    for (const InputState &in : s.inputs) {
        QVERIFY(in.enabled);
        QCOMPARE(in.name, ff);
        QCOMPARE(in.activeLevel, InputLevel::High);
        QCOMPARE(in.averageTime, 800);
        QCOMPARE(in.alarmDelay, 60);
        QCOMPARE(in.recoveryTime, 60);
        QVERIFY(in.control24h && in.sendSms && in.dial && in.relayOnAlarm);
        QCOMPARE(in.activeRelay1, std::string("no reaction"));
    }
    for (const RelayState &r : s.relays) {
        QVERIFY(r.enabled);
        QCOMPARE(r.commutation, Commutation::Pulse);
        QCOMPARE(r.pulseTime, 250);
        QVERIFY(r.pulseTimeEnabled());
        QVERIFY(r.offArm && r.offDisarm && r.onSms && r.offSms);
        QVERIFY(!r.onArm && !r.onDisarm);
    }
    // Normalised: times unset stay 0xFF, reactions and mode 3 become 0, state flags cleared.
    NormaliseImage(b);
    QCOMPARE(int(b[154]), 0x00);
    QCOMPARE(int(b[178]), 0x3F);
    QCOMPARE(int(b[169]), 0xF8);
    QCOMPARE(int(b[170]), 0xFF);
    QCOMPARE(bytes(b, 180, 77), QByteArray(77, char(0xFF)));
}

void TestConfig::decoderFallbacksAndNormalisation()
{
    ImageBuffer b = StandardImage();
    b[170] = 0x18; // hours 24: not set
    b[171] = 0x00;
    b[172] = 0x17; // 23:59
    b[173] = 0x3B;
    b[174] = 0x00;
    b[175] = 0x00;
    b[164] = 0x00;                             // recovery 0
    b[160] = 0xF0;                             // delay low nibble 15
    b[165] = 0xFF;                             // recovery 63, delay high 3 -> delay of input 2 = 48
    b[161] = 0xF0;                             // -> 63
    b[158] = 0x00;                             // level
    b[159] = 0xFB;                             // 251
    b[169] = 0x0F;                             // flags and one reserved bit
    b[178] = 0xFF;                             // mode 3, delay 63
    std::memcpy(b.data() + 32, "ABCDEFGH", 8); // name without terminator
    const EditorState s = ImageToEditor(b);
    QCOMPARE(s.testTimes[0], std::string());
    QCOMPARE(s.testTimes[1], std::string("23:59"));
    QCOMPARE(s.testTimes[2], std::string("00:00"));
    NormaliseImage(b);
    QCOMPARE(int(b[170]), 0xFF);
    QCOMPARE(int(b[171]), 0xFF);
    QCOMPARE(s.inputs[0].recoveryTime, 1);
    QCOMPARE(s.inputs[0].alarmDelay, 15);
    QCOMPARE(s.inputs[1].recoveryTime, 60);
    QCOMPARE(s.inputs[1].alarmDelay, 60);
    QCOMPARE(s.relays[0].commutation, Commutation::Level);
    QCOMPARE(s.relays[1].commutation, Commutation::Pulse);
    QCOMPARE(s.relays[1].pulseTime, 250);
    QCOMPARE(s.armMode, ArmMode::TogglePulse);
    QCOMPARE(s.armDelay, 60);
    QCOMPARE(int(b[178]), 0x3F); // mode written back as 0; the delay keeps its 63
    QCOMPARE(int(b[169]), 0x08); // only the controller's three flags are cleared
    QCOMPARE(int(b[159]), 0xFB); // clamped values are only shown, not written back
    QCOMPARE(s.inputs[0].name, std::string("ABCDEFGH"));
}

void TestConfig::relayOnOffConflict_data()
{
    QTest::addColumn<int>("bits"); // byte 152
    QTest::addColumn<bool>("onArm");
    QTest::addColumn<bool>("offArm");
    QTest::addColumn<bool>("onDisarm");
    QTest::addColumn<bool>("offDisarm");
    QTest::newRow("both arm") << 0x11 << false << true << false << false;
    QTest::newRow("both disarm") << 0x22 << false << false << false << true;
    QTest::newRow("on arm, off disarm") << 0x21 << true << false << false << true;
    QTest::newRow("only on") << 0x03 << true << false << true << false;
}

void TestConfig::relayOnOffConflict()
{
    QFETCH(int, bits);
    ImageBuffer b = StandardImage();
    b[152] = static_cast<std::uint8_t>(bits);
    const RelayState r = ImageToEditor(b).relays[0];
    QTEST(r.onArm, "onArm");
    QTEST(r.offArm, "offArm");
    QTEST(r.onDisarm, "onDisarm");
    QTEST(r.offDisarm, "offDisarm");
}

void TestConfig::roundTripIsStable()
{
    // Decode any image, encode, decode and encode again: the second encoding changes nothing,
    // and decoding is a function of the image alone.
    std::mt19937 rng(2024);
    for (int i = 0; i < 500; ++i) {
        ImageBuffer b = randomImage(rng);
        ImageBuffer copy = b;
        const EditorState first = ImageToEditor(b);
        QCOMPARE(ImageToEditor(copy), first);
        // Normalising writes the codes as the editor reads them: it shows the same.
        NormaliseImage(copy);
        QCOMPARE(ImageToEditor(copy), first);
        EditorToImage(first, b);
        const ImageBuffer once = b;
        NormaliseImage(b);
        QCOMPARE(b.bytes, once.bytes); // an encoded image needs no normalisation
        const EditorState second = ImageToEditor(b);
        EditorToImage(second, b);
        QCOMPARE(b.bytes, once.bytes);
    }
}

namespace {

std::string memberValue(const EditorMember &m, const EditorState &s)
{
    return m.holdsText() ? "t:" + m.text(s) : "v:" + std::to_string(m.value(s));
}

void changeMember(const EditorMember &m, EditorState &s)
{
    switch (m.kind) {
    case MemberKind::Text:
        m.setText(s, m.text(s) + "x");
        break;
    case MemberKind::Time:
        m.setText(s, m.text(s).empty() ? "12:34" : "");
        break;
    case MemberKind::Count:
        m.setValue(s, (m.value(s) + 1) % 4);
        break;
    case MemberKind::Checked:
        m.setValue(s, 1 - m.value(s));
        break;
    case MemberKind::Choice:
        m.setValue(s, (m.value(s) + 1) % int(m.buttons.size()));
        break;
    case MemberKind::Position:
        m.setValue(s, m.value(s) == m.maximum ? m.minimum : m.maximum);
        break;
    }
}

} // namespace

// Each member of the table reaches its own field of the record, and the record's equality sees
// every field: changing one member changes the record and no other member.
void TestConfig::membersAreDistinct()
{
    const auto &members = editorMembers();
    const EditorState initial;
    QSet<QString> names;
    for (const EditorMember &m : members) {
        QVERIFY2(!names.contains(QString::fromStdString(m.name)), m.name.c_str());
        names.insert(QString::fromStdString(m.name));
        EditorState s;
        changeMember(m, s);
        QVERIFY2(s != initial, m.name.c_str());
        for (const EditorMember &other : members) {
            if (&other != &m)
                QVERIFY2(memberValue(other, s) == memberValue(other, initial),
                         (m.name + " touches " + other.name).c_str());
        }
    }
    QVERIFY(findMember("ComboBoxSensor3PSToRele2"));
    QVERIFY(findMember("UpDownPulseTime2"));
    QVERIFY(findMember("UpDownPulseTime"));
    QCOMPARE(findMember("RadioGroupCM2")->buttons.at(1), std::string("RadioButtonCMPulse2"));
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
