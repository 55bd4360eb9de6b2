#include "layout.h"
#include "parameters.h"
#include "testsupport.h"
#include "translate.h"

#include <QtTest>

#include <random>

using namespace gsm;
using gsm::test::StandardImage;

Q_DECLARE_METATYPE(gsm::ParameterValue)
Q_DECLARE_METATYPE(gsm::ImageBuffer)

namespace {

const Parameter &param(const char *key)
{
    const Parameter *p = findParameter(key);
    if (!p)
        qFatal("no parameter %s", key);
    return *p;
}

// Sets one parameter of an image the way the tools do: decode, write, encode.
ImageBuffer withParameter(ImageBuffer image, const char *key, const ParameterValue &v)
{
    EditorState s = ImageToEditor(image);
    if (!WriteParameter(param(key), v, s, image))
        qFatal("value refused for %s", key);
    EditorToImage(s, image);
    return image;
}

QByteArray bytes(const ImageBuffer &b, int count = int(kBufferSize))
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), count);
}

QString str(const std::string &s)
{
    return QString::fromLatin1(s.data(), int(s.size()));
}

QString typeName(ParameterType type)
{
    switch (type) {
    case ParameterType::Flag:
        return "Flag";
    case ParameterType::Number:
        return "Number";
    case ParameterType::Choice:
        return "Choice";
    case ParameterType::Name:
        return "Name";
    case ParameterType::Phone:
        return "Phone";
    case ParameterType::Time:
        return "Time";
    case ParameterType::Commutation:
        return "Commutation";
    case ParameterType::Spare:
        return "Spare";
    }
    return "?";
}

ParameterValue text(const char *s)
{
    return ParameterValue::string(s);
}

} // namespace

class TestParameters : public QObject
{
    Q_OBJECT

private slots:
    void keysInTreeOrder();
    void everyControlIsOneParameter();
    void standardValues_data();
    void standardValues();
    void domains_data();
    void domains();
    void everyDecodedValueIsAccepted_data();
    void everyDecodedValueIsAccepted();
    void differences_data();
    void differences();
};

// The keys and their types are a stored format: exports, imports and unit tables use them.
void TestParameters::keysInTreeOrder()
{
    QStringList expected{
        "Password:Name",   "Phone1:Phone",     "NDial1:Number",    "NSMS1:Number",
        "Phone2:Phone",    "NDial2:Number",    "NSMS2:Number",     "Phone3:Phone",
        "NDial3:Number",   "NSMS3:Number",     "TConnect:Number",  "ControlOnlyList:Flag",
        "ACK:Flag",        "TestTime1:Time",   "TestTime2:Time",   "TestTime3:Time",
        "TestTime4:Time",  "ActLevBut:Choice", "ARMMode:Choice",   "ButAverageTime:Number",
        "DelayARM:Number", "CrSMSOnARM:Flag",  "CrSMSOnDARM:Flag", "SMSPDExt:Flag",
        "SMSPUExt:Flag",   "DialPDExt:Flag",   "SMSPDInt:Flag",    "DialPDInt:Flag"};
    for (int n = 1; n <= 4; ++n)
        for (const char *k :
             {"Sens%1:Flag", "SensorName%1:Name", "ASSName%1:Name", "PSSName%1:Name",
              "ActLev%1:Choice", "Contr24H%1:Flag", "AverageTime%1:Number", "DelayAlarm%1:Number",
              "RecoveryTime%1:Number", "SendSMS%1:Flag", "Dial%1:Flag", "ReleToAlarm%1:Flag",
              "Sensor%1ASToRele1:Choice", "Sensor%1ASToRele2:Choice", "Sensor%1PSToRele1:Choice",
              "Sensor%1PSToRele2:Choice"})
            expected << QString(k).arg(n);
    for (int m = 1; m <= 2; ++m)
        for (const char *k : {"Rele%1:Flag", "ReleName%1:Name", "PulseTime%1:Commutation",
                              "OnArm%1:Flag", "OnDisarm%1:Flag", "OnSMS%1:Flag", "OffArm%1:Flag",
                              "OffDisarm%1:Flag", "OffSMS%1:Flag"})
            expected << QString(k).arg(m);
    expected << "Spare:Spare";

    QStringList keys;
    int lastSection = 0;
    for (const auto &p : parameters()) {
        keys << str(p.key) + ':' + typeName(p.type);
        if (p.type == ParameterType::Spare)
            continue;
        const int section = SectionIndex(p.section);
        QVERIFY2(section >= 0, p.section.c_str());
        QVERIFY2(section >= lastSection, p.key.c_str());
        lastSection = section;
    }
    QCOMPARE(keys, expected);
    QCOMPARE(str(param("Sensor3PSToRele2").section), QString("Input 3"));
    QCOMPARE(str(param("PulseTime2").section), QString("Relay 2"));
    QCOMPARE(str(param("PulseTime2").caption), QString("Commutation type of relay"));
    QCOMPARE(str(param("TConnect").caption), QString("Continuance of connection of dial, Sec"));
    QCOMPARE(param("PulseTime1").pulse, findMember("UpDownPulseTime"));
    QCOMPARE(param("PulseTime2").pulse, findMember("UpDownPulseTime2"));
}

// Every control of the window is one parameter's, or the pulse time of a relay's commutation.
void TestParameters::everyControlIsOneParameter()
{
    for (const EditorMember &m : editorMembers()) {
        int holders = 0;
        for (const auto &p : parameters())
            holders += (p.member == &m) + (p.pulse == &m);
        QVERIFY2(holders == 1, m.name.c_str());
    }
}

void TestParameters::standardValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    const QList<QPair<QString, QString>> rows{
        {"Password", "QUINTELA"},
        {"Phone1", "+"},
        {"NDial2", "0"},
        {"TConnect", "0"},
        {"ACK", "checked"},
        {"TestTime3", "--:--"},
        {"ActLevBut", "Low"},
        {"ARMMode", "Change the mode (ARM/DISARM) by impulse"},
        {"ButAverageTime", "50"},
        {"DelayARM", "30"},
        {"SMSPUExt", "checked"},
        {"Sens2", "unchecked"},
        {"SensorName3", "SENSOR3"},
        {"PSSName4", "OFF"},
        {"ActLev4", "Low (< +1V)"},
        {"RecoveryTime1", "1"},
        {"SendSMS1", "checked"},
        {"Sensor2PSToRele1", "no reaction"},
        {"ReleName2", "RELE2"},
        {"PulseTime1", "level"},
        {"OnSMS2", "checked"},
        {"OffArm1", "unchecked"},
        {"Spare", QString(152, 'F')},
    };
    for (const auto &r : rows)
        QTest::newRow(qPrintable(r.first)) << r.first << r.second;
}

void TestParameters::standardValues()
{
    QFETCH(QString, key);
    QFETCH(QString, shown);
    ImageBuffer image = StandardImage();
    const EditorState s = ImageToEditor(image);
    const Parameter &p = param(key.toLatin1().constData());
    QCOMPARE(str(DisplayValue(p, ReadParameter(p, s, image))), shown);
}

void TestParameters::domains_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<ParameterValue>("value");
    QTest::addColumn<bool>("accepted");
    using V = ParameterValue;
    QTest::newRow("flag") << "Sens1" << V::flag(true) << true;
    QTest::newRow("flag given a number") << "Sens1" << V::number(1) << false;
    QTest::newRow("spin top") << "TConnect" << V::number(255) << true;
    QTest::newRow("spin above") << "TConnect" << V::number(256) << false;
    QTest::newRow("spin below") << "TConnect" << V::number(-1) << false;
    QTest::newRow("spin given a text") << "TConnect" << text("5") << false;
    QTest::newRow("averaging top") << "ButAverageTime" << V::number(800) << true;
    QTest::newRow("averaging off step") << "AverageTime2" << V::number(75) << false;
    QTest::newRow("averaging zero") << "AverageTime2" << V::number(0) << false;
    QTest::newRow("count 3") << "NDial1" << V::number(3) << true;
    QTest::newRow("count 4") << "NSMS3" << V::number(4) << false;
    QTest::newRow("recovery 0") << "RecoveryTime2" << V::number(0) << false;
    QTest::newRow("recovery 60") << "RecoveryTime2" << V::number(60) << true;
    QTest::newRow("delay 61") << "DelayAlarm4" << V::number(61) << false;
    QTest::newRow("mode caption") << "ARMMode" << text("Active level - ARM, passive - DISARM")
                                  << true;
    QTest::newRow("mode caption in other case")
        << "ARMMode" << text("active level - ARM, passive - DISARM") << false;
    QTest::newRow("mode by index") << "ARMMode" << V::number(1) << false;
    QTest::newRow("level caption") << "ActLev3" << text("Non connected (free)") << true;
    QTest::newRow("reaction") << "Sensor3PSToRele2" << text("switch off") << true;
    QTest::newRow("reaction capital S") << "Sensor3PSToRele2" << text("Switch off") << false;
    QTest::newRow("password of 8") << "Password" << text("ABCDEFGH") << true;
    QTest::newRow("password of 9") << "Password" << text("ABCDEFGHI") << false;
    QTest::newRow("empty name") << "SensorName1" << text("") << true;
    QTest::newRow("name with 8-bit characters") << "ReleName1" << text("\xC4\xD6\xFF") << true;
    QTest::newRow("name with a zero byte")
        << "ReleName1" << V::string(std::string("A\0B", 3)) << false;
    QTest::newRow("phone with sign") << "Phone1" << text("+380501234567") << true;
    QTest::newRow("phone with minus") << "Phone2" << text("-1") << true;
    QTest::newRow("phone of 16") << "Phone3" << text("0123456789012345") << true;
    QTest::newRow("phone of 17") << "Phone3" << text("01234567890123456") << false;
    QTest::newRow("phone sign inside") << "Phone1" << text("12+3") << false;
    QTest::newRow("phone letter") << "Phone1" << text("12a") << false;
    QTest::newRow("time") << "TestTime1" << text("23:59") << true;
    QTest::newRow("time not set") << "TestTime2" << text("--:--") << true;
    QTest::newRow("time hours 24") << "TestTime1" << text("24:00") << false;
    QTest::newRow("time minutes 60") << "TestTime1" << text("12:60") << false;
    QTest::newRow("time one hour digit") << "TestTime1" << text("7:05") << false;
    QTest::newRow("level") << "PulseTime2" << V::number(0) << true;
    QTest::newRow("impulse 250") << "PulseTime2" << V::number(250) << true;
    QTest::newRow("impulse 251") << "PulseTime2" << V::number(251) << false;
    QTest::newRow("commutation as flag") << "PulseTime1" << V::flag(true) << false;
    QTest::newRow("spare") << "Spare" << V::string(std::string(76, 'a') + std::string(76, '0'))
                           << true;
    QTest::newRow("spare short") << "Spare" << V::string(std::string(150, '0')) << false;
    QTest::newRow("spare not hex") << "Spare" << V::string(std::string(152, 'g')) << false;
}

// An accepted value reads back as given and is stored; a refused one changes nothing at all.
void TestParameters::domains()
{
    QFETCH(QString, key);
    QFETCH(ParameterValue, value);
    QFETCH(bool, accepted);
    const Parameter &p = param(key.toLatin1().constData());
    ImageBuffer image = StandardImage();
    EditorState state = ImageToEditor(image);
    const EditorState before = state;
    const ImageBuffer imageBefore = image;

    QCOMPARE(WriteParameter(p, value, state, image), accepted);
    if (!accepted) {
        QVERIFY(state == before);
        QCOMPARE(bytes(image), bytes(imageBefore));
        QVERIFY(!DescribeDomain(p).empty());
        return;
    }
    EditorToImage(state, image);
    const EditorState shown = ImageToEditor(image);
    ParameterValue expected = value;
    if (p.type == ParameterType::Phone && !value.text.empty() && value.text[0] == '-')
        expected.text[0] = '+'; // a minus is stored as the sign and shown as "+"
    if (p.type == ParameterType::Spare)
        std::transform(expected.text.begin(), expected.text.end(), expected.text.begin(),
                       [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    QCOMPARE(str(DisplayValue(p, ReadParameter(p, shown, image))), str(DisplayValue(p, expected)));
}

void TestParameters::everyDecodedValueIsAccepted_data()
{
    QTest::addColumn<ImageBuffer>("image");
    QTest::newRow("blank") << ImageBuffer();
    QTest::newRow("standard") << StandardImage();
    std::mt19937 rng(20260);
    std::uniform_int_distribution<int> d(0, 255);
    for (int i = 0; i < 40; ++i) {
        ImageBuffer b;
        for (auto &x : b.bytes)
            x = static_cast<std::uint8_t>(d(rng));
        QTest::newRow(qPrintable(QString("random %1").arg(i))) << b;
    }
}

// Whatever image the editor shows, its parameters carry all of it: written one by one over
// the standard configuration, they encode to the very bytes the editor itself would store.
void TestParameters::everyDecodedValueIsAccepted()
{
    QFETCH(ImageBuffer, image);
    const EditorState shown = ImageToEditor(image);

    ImageBuffer rebuilt = StandardImage();
    EditorState state = ImageToEditor(rebuilt);
    for (const auto &p : parameters()) {
        const ParameterValue v = ReadParameter(p, shown, image);
        QVERIFY2(WriteParameter(p, v, state, rebuilt),
                 qPrintable(str(p.key + " = " + DisplayValue(p, v))));
    }
    ImageBuffer expected = image;
    EditorToImage(shown, expected);
    EditorToImage(state, rebuilt);
    // No number is written as the standard configuration has it, an erased field included.
    expected = gsm::test::WithStandardNoNumber(expected);
    QCOMPARE(bytes(rebuilt, int(kImageSize)), bytes(expected, int(kImageSize)));
}

void TestParameters::differences_data()
{
    QTest::addColumn<ImageBuffer>("second");
    QTest::addColumn<QStringList>("expected"); // section | caption | first | second

    const ImageBuffer standard = StandardImage();
    QTest::newRow("equal") << standard << QStringList();

    QTest::newRow("one check box") << withParameter(standard, "Sens2", ParameterValue::flag(true))
                                   << QStringList{"Input 2|Enable|unchecked|checked"};

    ImageBuffer two = withParameter(standard, "PulseTime1", ParameterValue::number(5));
    two[200] = 0x12;
    two[255] = 0x00;
    QString spare(152, 'F');
    spare.replace(2 * 20, 2, "12");
    spare.replace(150, 2, "00");
    QTest::newRow("pulse time and spare bytes")
        << two
        << QStringList{"Relay 1|Commutation type of relay|level|impulse, 5 Sec.",
                       "Spare bytes|Bytes 180 to 255|" + QString(152, 'F') + "|" + spare};

    ImageBuffer hidden = standard;
    hidden[layout::kStateFlagsByte] = 0x07; // the controller's flags
    hidden[144] |= 0xC0;                    // reserved bits
    hidden[170] = 25;                       // a test time out of range shows as not set
    hidden[256] = 0x00;                     // the check slot
    QTest::newRow("only what the editor never shows") << hidden << QStringList();

    ImageBuffer name = standard;
    StoreName(name.data() + layout::sensorName(4), "DOOR");
    QTest::newRow("name") << name << QStringList{"Input 4|Input name|SENSOR4|DOOR"};
}

void TestParameters::differences()
{
    QFETCH(ImageBuffer, second);
    QFETCH(QStringList, expected);
    const ImageBuffer first = StandardImage();
    const ImageBuffer secondBefore = second;

    QStringList got;
    for (const auto &d : DiffImages(first, second))
        got << str(d.parameter->section + "|" + d.parameter->caption + "|" + d.first + "|" +
                   d.second);
    QCOMPARE(got, expected);
    QCOMPARE(bytes(second), bytes(secondBefore)); // the images themselves are left alone
    QCOMPARE(DiffImages(second, first).size(), std::size_t(expected.size()));
}

QTEST_GUILESS_MAIN(TestParameters)
#include "tst_parameters.moc"
