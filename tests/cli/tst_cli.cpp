/*
 * Tests the command-line front end in two ways: in-process, by calling the command functions
 * through capture(), which gathers the exit code and the standard output and error texts, and as a
 * child process, by starting the built program. Configuration files are made on the fly as a fixed
 * header, 256 image bytes and the image's check byte. put() writes them into a temporary folder,
 * and contentOf() reads outputs back. Each data-driven test has a _data function that fills a
 * table and a test function that fetches one row per run. The tests cover new, show, export,
 * import, diff, pdf, usage texts, the mapping of errors to exit codes, escaping of shown text, and
 * a standard output that cannot be written.
 */
#include "capturedrun.h"
#include "configfile.h"
#include "configjson.h"
#include "configtext.h"
#include "filecommands.h"
#include "layout.h"
#include "parameters.h"
#include "pdftext.h"
#include "testsupport.h"
#include "translate.h"

#include <QtTest>

#include <random>

using namespace gsm;
using gsm::test::StandardImage;
using namespace gsm::cli;

// Registers ImageBuffer as a metatype so it can be a QTest data column, as in
// exportImportRoundTrip and diff.
Q_DECLARE_METATYPE(gsm::ImageBuffer)

namespace {

// The header is 28 bytes long, so image byte n sits at file offset 28 + n and the check byte sits
// at 28 + 256 = 284.
const QByteArray kHeader("[GSMControllerConfiguration]");

// The file is 28 header bytes, then exactly 256 bytes from data(), then the check byte, which
// makes 285 bytes in all. readFailures flips bit 0 of offset 284 to break the check byte.
// exportImportRoundTrip compares offsets 208 to 283, which are image bytes 180 to 255.
QByteArray configFile(const ImageBuffer &b)
{
    return kHeader + QByteArray(reinterpret_cast<const char *>(b.data()), 256) +
           char(b.imageCheckByte());
}

// What the window stores for an image it has shown: decode, then encode.
QByteArray storedByEditor(ImageBuffer image)
{
    // Going through the editor state makes the image what the window would write. Comparing the
    // result with configFile(image) therefore tells whether a file already had the editor's form.
    const EditorState s = ImageToEditor(image);
    EditorToImage(s, image);
    return configFile(image);
}

QString put(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    // A file that cannot be prepared stops the whole run with qFatal, because every later check
    // would then test the wrong input. The path is returned so it can go straight into command
    // arguments.
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot prepare %s", qPrintable(path));
    return path;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    // The "<missing>" text makes a missing output file differ visibly from any expected file
    // content in a QCOMPARE message.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

Run dispatch(const QStringList &args)
{
    // Prepends the program name as the first argument, as a real command line has it, and routes
    // the arguments through the full FileCommands table.
    return capture([&](Streams &io) {
        return Dispatch(FileCommands(), QStringList{"gsmprog-cli"} + args, io);
    });
}

ImageBuffer randomImage(unsigned seed)
{
    // The generator is seeded, so one seed always yields the same bytes. importRefused and
    // importTooLarge rely on this when they rebuild randomImage(3) to prove the output file was
    // left untouched.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 255);
    ImageBuffer b;
    for (auto &x : b.bytes)
        x = static_cast<std::uint8_t>(d(rng));
    return b;
}

// The image with every control character in its names replaced, as the editor would store
// it: an import refuses those (importRefused), everything else comes back.
ImageBuffer withoutControlCharacters(ImageBuffer image)
{
    EditorState state = ImageToEditor(image);
    // Every parameter is read, but only Name parameters are changed and written back. Other types
    // pass through as ReadParameter found them.
    for (const Parameter &p : parameters()) {
        ParameterValue v = ReadParameter(p, state, image);
        if (p.type != ParameterType::Name)
            continue;
        // The replaced bytes are those below 0x20 and those from 0x7F to 0x9F. importRefused shows
        // that an import rejects such characters in a name or the password.
        for (char &c : v.text)
            if (static_cast<unsigned char>(c) < 0x20 ||
                (static_cast<unsigned char>(c) >= 0x7F && static_cast<unsigned char>(c) <= 0x9F))
                c = '?';
        // A refused write aborts the run, since the row would then not describe an importable
        // image.
        if (!WriteParameter(p, v, state, image))
            qFatal("name refused");
    }
    // The whole edited state is written into the image at once, after all names have been changed.
    EditorToImage(state, image);
    return image;
}

} // namespace

// Each *_data slot is the table for the slot of the same name without the suffix.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void newWritesStandard();
    void newCannotSave();
    void readFailures_data();
    void readFailures();
    void showSheet();
    void exportImportRoundTrip_data();
    void exportImportRoundTrip();
    void importTemplate();
    void importRefused_data();
    void importRefused();
    void importTooLarge_data();
    void importTooLarge();
    void unknownKeyShownShortAndEscaped();
    void printable_data();
    void printable();
    void diff_data();
    void diff();
    void usage_data();
    void usage();
    void errorsBecomeExitCodes_data();
    void errorsBecomeExitCodes();
    void process_data();
    void process();
    void outputLost_data();
    void outputLost();
};

void TestCli::newWritesStandard()
{
    QTemporaryDir dir;
    // The file is first filled with a random image, so the comparison below proves that new
    // overwrites an existing file, not that it merely left standard bytes in place.
    const QString path = put(dir, "a.cnt", configFile(randomImage(7)));
    const Run r = capture([&](Streams &io) { return NewCommand(path, io); });
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(contentOf(path), configFile(StandardImage()));
}

void TestCli::newCannotSave()
{
    QTemporaryDir dir;
    // The folder "gone" does not exist, so saving must fail. The message carries the system's
    // reason in brackets after the fixed text.
    const QString path = dir.filePath("gone/a.cnt");
    const Run r = capture([&](Streams &io) { return NewCommand(path, io); });
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, path + ": It is impossible to save a file. (No such file or directory)\n");
}

void TestCli::readFailures_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // Offset 284 is the check byte (28 + 256). Flipping its lowest bit leaves a file of the right
    // size whose check no longer matches.
    QByteArray wrongCheck = configFile(StandardImage());
    wrongCheck[284] = char(wrongCheck[284] ^ 1);
    const QString open = "It is impossible to open a file.";
    const QString format = "Unknown format of a file";
    // show and export report read errors with exit code 1, while diff uses 2 because its 1 means
    // "the files differ". A wrong header is an open error, but a right header with a bad or short
    // body is a format error.
    QTest::newRow("show, missing") << "show" << QByteArray() << 1 << open;
    QTest::newRow("show, wrong check byte") << "show" << wrongCheck << 1 << format;
    QTest::newRow("export, other header") << "export" << QByteArray(300, 'x') << 1 << open;
    QTest::newRow("export, short image") << "export" << wrongCheck.left(100) << 1 << format;
    QTest::newRow("diff, missing") << "diff" << QByteArray() << 2 << open;
    QTest::newRow("diff, wrong check byte") << "diff" << wrongCheck << 2 << format;
}

void TestCli::readFailures()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString good = put(dir, "good.cnt", configFile(StandardImage()));
    const QString bad =
        content.isEmpty() ? dir.filePath("missing.cnt") : put(dir, "bad.cnt", content);

    QStringList args{command, bad};
    if (command == "diff")
        args = QStringList{command, good, bad};
    const Run r = dispatch(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QString());
    // A read failure prints nothing to standard output, and its one error line is prefixed with
    // the faulty path.
    QCOMPARE(r.err, bad + ": " + message + '\n');
}

void TestCli::showSheet()
{
    ImageBuffer image = StandardImage();
    EditorState s = ImageToEditor(image);
    // Indexes are zero-based, so testTimes[1] is test time 2, inputs[2] is Input 3 and relays[1]
    // is Relay 2. The expected lines below use these one-based names.
    s.testTimes[1] = "07:05";
    s.inputs[2].name = "A\x01Z";
    s.relays[1].commutation = Commutation::Pulse;
    s.relays[1].pulseTime = 12;
    EditorToImage(s, image);
    // Byte 180 is set after EditorToImage, so the editor cannot overwrite it. The sheet shows it
    // in a hex row that starts at offset 180.
    image[180] = 0x5A;
    QTemporaryDir dir;
    const QString path = put(dir, "s.cnt", configFile(image));

    const Run r = capture([&](Streams &io) { return ShowCommand(path, io); });
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    const QStringList lines = r.out.split('\n');
    QCOMPARE(lines.first(), "GSM controller ZARIN64: " + path);

    // Section headings in the navigation tree's order, inputs and relays under their parents.
    qsizetype last = -1;
    // indexOf gives -1 for a missing line, which cannot be greater than the starting -1. Each
    // heading must therefore exist and come strictly after the one before it.
    for (const char *heading : {"Main system parameters", "General SMS parameters", "Input [ARM]",
                                "Power fault events", "Sensors", "  Input 1", "  Input 2",
                                "  Input 3", "  Input 4", "Relay", "  Relay 1", "  Relay 2"}) {
        const auto at = lines.indexOf(heading);
        QVERIFY2(at > last, heading);
        last = at;
    }
    // These are exact whole lines, with a four-space indent under their headings. The control
    // character in the name is shown escaped as \x01.
    for (const char *line :
         {"    Password: QUINTELA", "    Phone 2: +",
          "    Continuance of connection of dial, Sec: 0",
          "    Point of time of getting a test message 1: --:--",
          "    Point of time of getting a test message 2: 07:05",
          "    Input mode: Change the mode (ARM/DISARM) by impulse",
          "    Delay of arm after coming active level, Sec: 30", "    Input name: A\\x01Z",
          "    Commutation type of relay: level", "    Commutation type of relay: impulse, 12 Sec.",
          "    Relay switch off on SMS command: checked",
          "    180: 5A FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"})
        QVERIFY2(lines.contains(line), line);
    // Input 3's name sits on Input 3's page.
    QVERIFY(lines.indexOf("    Input name: A\\x01Z") > lines.indexOf("  Input 3"));
    // Together with the check above, this places the name between the Input 3 and Input 4
    // headings.
    QVERIFY(lines.indexOf("    Input name: A\\x01Z") < lines.indexOf("  Input 4"));
}

void TestCli::exportImportRoundTrip_data()
{
    QTest::addColumn<ImageBuffer>("image");
    QTest::newRow("standard") << StandardImage();
    // A default ImageBuffer serves as the blank row, so the round trip also covers an image no
    // editor produced.
    QTest::newRow("blank") << ImageBuffer();
    // Control characters are removed from the random names, because import refuses them. These
    // rows would otherwise test refusal rather than the round trip.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
        QTest::newRow(qPrintable(QString("random %1").arg(seed)))
            << withoutControlCharacters(randomImage(seed));
}

// Export then import stores exactly what the window would store for the same file, spare
// bytes included.
void TestCli::exportImportRoundTrip()
{
    QFETCH(ImageBuffer, image);
    QTemporaryDir dir;
    const QString in = put(dir, "in.cnt", configFile(image));
    const Run exported = capture([&](Streams &io) { return ExportCommand(in, io); });
    QCOMPARE(exported.code, 0);

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(exported.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The export object has one key per parameter, no more and no fewer.
    QCOMPARE(doc.object().size(), int(parameters().size()));

    const QString json = put(dir, "c.json", exported.out.toUtf8());
    const QString out = dir.filePath("out.cnt");
    const Run imported = capture([&](Streams &io) { return ImportCommand(json, out, io); });
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.code, 0);
    // No number, an erased field included, comes back as the standard configuration has it.
    ImageBuffer stored = image;
    // The expected result is the input decoded and re-encoded by the editor. Numbers with no value
    // then take the standard configuration's value, through WithStandardNoNumber.
    EditorToImage(ImageToEditor(image), stored);
    QCOMPARE(contentOf(out), configFile(gsm::test::WithStandardNoNumber(stored)));
    // Offsets 208 to 283 are image bytes 180 to 255 (76 bytes, up to the check byte). They must
    // come back exactly as the input had them.
    QCOMPARE(contentOf(out).mid(28 + 180, 76), configFile(image).mid(28 + 180, 76));

    // For an image the editor itself stored, the export is exactly what comes back.
    if (configFile(image) == storedByEditor(image)) {
        const Run again = capture([&](Streams &io) { return ExportCommand(out, io); });
        QCOMPARE(again.out, exported.out);
    }
}

// A short file serves as a template: what it leaves out keeps the standard value.
void TestCli::importTemplate()
{
    QTemporaryDir dir;
    // The JSON sets only seven keys, and every other parameter must keep its standard value. The
    // expected image below makes the same seven changes to the standard image through the editor
    // state.
    const QString json = put(dir, "t.json",
                             R"({"Sens2": true, "Phone1": "+380501234567", "TestTime4": "23:59",
                                 "Sensor3PSToRele2": "switch on", "PulseTime2": 250,
                                 "ReleName1": "LAMP", "ARMMode": "Change into ARM mode by impulse,"})");
    const QString out = dir.filePath("t.cnt");
    const Run r = capture([&](Streams &io) { return ImportCommand(json, out, io); });
    QCOMPARE(r.code, 0);

    ImageBuffer expected = StandardImage();
    EditorState s = ImageToEditor(expected);
    s.inputs[1].enabled = true;
    s.alarmPhones[0] = "+380501234567";
    s.testTimes[3] = "23:59";
    s.inputs[2].passiveRelay2 = "switch on";
    s.relays[1].commutation = Commutation::Pulse;
    s.relays[1].pulseTime = 250;
    s.relays[0].name = "LAMP";
    s.armMode = ArmMode::ArmPulse;
    EditorToImage(s, expected);
    QCOMPARE(contentOf(out), configFile(expected));
}

void TestCli::importRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("messages");
    // Each message is a fragment looked for in stderr. The number of fragments must also equal the
    // number of lines in the import's error reason, so a row with three fragments demands three
    // separate complaints.
    QTest::newRow("unknown key") << QByteArray(R"({"TConect": 5})")
                                 << QStringList{"Unknown key \"TConect\""};
    QTest::newRow("out of range") << QByteArray(R"({"TConnect": 256})")
                                  << QStringList{"Key \"TConnect\" takes an integer from 0 to 255"};
    QTest::newRow("wrong type") << QByteArray(R"({"Sens1": "yes"})")
                                << QStringList{"Key \"Sens1\" takes true or false"};
    QTest::newRow("fraction") << QByteArray(R"({"DelayARM": 1.5})")
                              << QStringList{"Key \"DelayARM\" takes an integer from 0 to 60"};
    QTest::newRow("off the spin's step")
        << QByteArray(R"({"AverageTime1": 75})")
        << QStringList{"Key \"AverageTime1\" takes an integer from 50 to 800 in steps of 50"};
    QTest::newRow("caption in other case")
        << QByteArray(R"({"ActLevBut": "high"})")
        << QStringList{"Key \"ActLevBut\" takes one of \"Low\", \"High\""};
    QTest::newRow("character outside 8 bits")
        << QByteArray("{\"ReleName2\": \"\xD0\x96\"}") << QStringList{"Key \"ReleName2\" takes"};
    QTest::newRow("null") << QByteArray(R"({"Password": null})")
                          << QStringList{"Key \"Password\" takes"};
    // All three faults must be reported in one run, not just the first one found.
    QTest::newRow("every fault at once")
        << QByteArray(R"({"Spare": "00", "TestTime1": "24:00", "x": 1})")
        << QStringList{"Key \"Spare\" takes a text of 152 hexadecimal digits",
                       "Key \"TestTime1\" takes a time", "Unknown key \"x\""};
    QTest::newRow("key given twice")
        << QByteArray(R"({"Password": "FIRST", "TConnect": 5, "Password": "SECOND"})")
        << QStringList{"Key \"Password\" is given more than once"};
    QTest::newRow("key given twice, once escaped")
        << QByteArray(R"({"Sens1": true, "\u0053ens1": false})")
        << QStringList{"Key \"Sens1\" is given more than once"};
    // Equal keys inside a nested value are not a repeat. Only the wrong type of Sens1 is reported,
    // with the start of its value.
    QTest::newRow("equal keys in a value are no repeat")
        << QByteArray(R"({"Password": "A", "Sens1": {"Password": 1, "x": [{"Password": 2}]}})")
        << QStringList{"Key \"Sens1\" takes true or false, not {\"Password\":1,"};
    QTest::newRow("zero character in a text")
        << QByteArray(R"({"Password": "AB\u0000CD"})")
        << QStringList{"Key \"Password\" takes a text of at most 8 8-bit characters (Latin-1), "
                       "blanks are dropped, not \"AB\\u0000CD\": a text cannot hold the zero "
                       "character"};
    QTest::newRow("line break in a name")
        << QByteArray(R"({"Password": "AB", "ReleName1": "A\nB"})")
        << QStringList{"Key \"ReleName1\" takes a text of at most 8 8-bit characters (Latin-1), "
                       "blanks are dropped, not \"A\\nB\": a text cannot hold control characters "
                       "(\\x0A)"};
    QTest::newRow("C1 control in the password")
        << QByteArray("{\"Password\": \"A\\u0085B\"}")
        << QStringList{"Key \"Password\" takes a text of at most 8 8-bit characters (Latin-1), "
                       "blanks are dropped, not \"A\\x85B\": a text cannot hold control "
                       "characters (\\x85)"};
    // A zero character in a key makes it unknown, and it is shown escaped as \x00.
    QTest::newRow("zero character in a key") << QByteArray(R"({"Password\u0000": "AB"})")
                                             << QStringList{"Unknown key \"Password\\x00\""};
    QTest::newRow("not JSON") << QByteArray("{\"Sens1\": tru") << QStringList{"Not JSON"};
    QTest::newRow("not an object") << QByteArray("[1, 2]") << QStringList{"not an object"};
    QTest::newRow("empty") << QByteArray() << QStringList{"Not JSON"};
}

// A refused import names each faulty key and what it accepts, and writes nothing: an
// existing output file keeps its content.
void TestCli::importRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    const QString in = put(dir, "in.json", json);
    // The output file already holds randomImage(3). After the refusal it must still hold exactly
    // those bytes.
    const QString out = put(dir, "out.cnt", configFile(randomImage(3)));
    const Run r = capture([&](Streams &io) { return ImportCommand(in, out, io); });
    QCOMPARE(r.code, 1);
    for (const auto &m : messages)
        QVERIFY2(r.err.contains(m), qPrintable(r.err));
    QCOMPARE(contentOf(out), configFile(randomImage(3)));

    ImageBuffer image = randomImage(9);
    const ImageBuffer before = image;
    // ImportJson is called directly as well, to show that a refused import leaves the buffer
    // untouched, check slot included.
    const Result<> imported = ImportJson(json, image);
    QVERIFY(!imported);
    QCOMPARE(imported.error().reason().split('\n').size(), messages.size());
    QVERIFY(image == before && image[kCheckSlot] == before[kCheckSlot]);
}

void TestCli::importTooLarge_data()
{
    // For the PADDED rows a file of exactly `size` bytes is built. The /dev/zero row never ends,
    // so its size cell is unused.
    QTest::addColumn<QString>("source"); // PADDED: a sound template padded to `size` bytes
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    // kMaxJsonBytes bytes are still accepted, and one byte more is refused. The check is a bound
    // on the input size, not on the parsed content.
    QTest::newRow("1 MB exactly") << "PADDED" << int(kMaxJsonBytes) << true;
    QTest::newRow("a byte more") << "PADDED" << int(kMaxJsonBytes) + 1 << false;
    QTest::newRow("8 MB") << "PADDED" << 8 * int(kMaxJsonBytes) << false;
    QTest::newRow("endless input") << "/dev/zero" << 0 << false;
}

// However large the input, the import reads no more than its bound and refuses the rest
// with a message; it never runs out of memory.
void TestCli::importTooLarge()
{
    QFETCH(QString, source);
    QFETCH(int, size);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    if (source == "PADDED") {
        QByteArray json = R"({"TConnect": 7})";
        // Spaces after the object are valid JSON, so only the file size decides acceptance. The
        // file is padded to `size` minus the JSON's own 15 bytes.
        json += QByteArray(size - json.size(), ' ');
        source = put(dir, "big.json", json);
    }
    const QString out = put(dir, "out.cnt", configFile(randomImage(3)));
    const Run r = capture([&](Streams &io) { return ImportCommand(source, out, io); });
    if (accepted) {
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        return;
    }
    QCOMPARE(r.code, 1);
    // The error names the input and then states that the output was not written. The final
    // comparison confirms the old content is still there.
    QCOMPARE(r.err, source +
                        ": larger than 1 MB, far more than a configuration takes (about "
                        "5 KB); is it the right file?\n" +
                        out + ": not written\n");
    QCOMPARE(contentOf(out), configFile(randomImage(3)));
}

// An unknown key of half a megabyte full of terminal escapes costs one short line that
// shows the escapes instead of obeying them.
void TestCli::unknownKeyShownShortAndEscaped()
{
    // The key holds terminal escape sequences, 500000 letters K and a trailing multi-byte
    // sequence. It tests both the length of what is shown and the escaping of what is shown.
    const QByteArray key = "\x1b[2J\x1b]0;owned\x07" + QByteArray(500000, 'K') + "\xe2\x80\xae";
    QByteArray json = "{\"";
    for (const char c : key)
        json +=
            static_cast<unsigned char>(c) < 0x20
                ? "\\u00" +
                      QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0')
                : QByteArray(1, c);
    json += "\": 1}";
    QTemporaryDir dir;
    const QString in = put(dir, "in.json", json);
    const Run r =
        capture([&](Streams &io) { return ImportCommand(in, dir.filePath("o.cnt"), io); });
    QCOMPARE(r.code, 1);
    // Exactly two non-empty lines are expected, so the huge key stays on one line and does not
    // spread over stderr.
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(in + ": Unknown key \"\\x1B[2J\\x1B]0;owned\\x07KKK"),
             qPrintable(lines[0].left(200)));
    // The long run of K is shortened in the middle to "KKK...KKK", which keeps the line under 400
    // characters.
    QVERIFY2(lines[0].contains("KKK...KKK"), qPrintable(lines[0]));
    QVERIFY2(lines[0].contains("KKK\\u202E\": the keys are"), qPrintable(lines[0]));
    QVERIFY2(lines[0].size() < 400, qPrintable(lines[0]));
    // No raw escape character and no raw override character reaches stderr; both appear only as
    // escaped text.
    QVERIFY(!r.err.contains(QChar(0x1B)) && !r.err.contains(QChar(0x202E)));
}

void TestCli::printable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "alarm.cnt"
                           << "alarm.cnt";
    QTest::newRow("Latin-1 letters and the soft hyphen")
        << QString::fromUtf8("\xC3\x84\xC3\xBF\xC2\xAD")
        << QString::fromUtf8("\xC3\x84\xC3\xBF\xC2\xAD");
    QTest::newRow("escape sequence") << "a\x1B[31mb"
                                     << "a\\x1B[31mb";
    // Control characters are shown as \x with two upper-case hex digits. Line breaks and the zero
    // character are no exception.
    QTest::newRow("line breaks and zero") << QString("a\nb\rc") + QChar(0) << "a\\x0Ab\\x0Dc\\x00";
    QTest::newRow("C1 control introducing a sequence") << QString(QChar(0x9B)) + "2J"
                                                       << "\\x9B2J";
    QTest::newRow("right-to-left override") << QString("cnt.") + QChar(0x202E) + "exe"
                                            << "cnt.\\u202Eexe";
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                    << "a\\u2028b";
    QTest::newRow("other scripts stay")
        << QString::fromUtf8("\xD0\x96\xE4\xB8\xAD") << QString::fromUtf8("\xD0\x96\xE4\xB8\xAD");
}

void TestCli::printable()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Printable(text), shown);
    // Brief shortens long texts, but these are all short, so it must return the same text as
    // Printable.
    QCOMPARE(Brief(text), shown); // short texts are not cut
}

void TestCli::diff_data()
{
    QTest::addColumn<ImageBuffer>("second");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("listing");

    QTest::newRow("equal") << StandardImage() << 0 << "The configurations are equal.\n";
    ImageBuffer hidden = StandardImage();
    // Changing only the state flags byte still counts as equal, with exit code 0. diff compares
    // shown parameters, not raw bytes.
    hidden[layout::kStateFlagsByte] = 0x05;
    QTest::newRow("only hidden bits") << hidden << 0 << "The configurations are equal.\n";

    ImageBuffer changed = StandardImage();
    EditorState s = ImageToEditor(changed);
    s.acknowledge = false;
    s.inputs[3].alarmDelay = 45;
    EditorToImage(s, changed);
    // Each differing parameter is listed as section / caption, with "<" before the first file's
    // value and ">" before the second's. The listing ends with a count, and the exit code is 1.
    QTest::newRow("two parameters")
        << changed << 1
        << "General SMS parameters / Always acknowledge the execution of command\n"
           "  < checked\n  > unchecked\n"
           "Input 4 / Transmitting delay of signal message and control of relay after sensor "
           "activating, Sec\n  < 0\n  > 45\n"
           "2 parameters differ.\n";
}

void TestCli::diff()
{
    QFETCH(ImageBuffer, second);
    QFETCH(int, code);
    QFETCH(QString, listing);
    QTemporaryDir dir;
    const QString a = put(dir, "a.cnt", configFile(StandardImage()));
    const QString b = put(dir, "b.cnt", configFile(second));
    const Run r = dispatch({"diff", a, b});
    QCOMPARE(r.code, code);
    // The output always starts with two lines that name the files: "<" for the first, ">" for the
    // second.
    QCOMPARE(r.out, "< " + a + "\n> " + b + '\n' + listing);
    QCOMPARE(r.err, QString());
}

void TestCli::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("output"); // in stdout for 0, in stderr otherwise

    QTest::newRow("nothing") << QStringList() << 2 << "Usage: gsmprog-cli COMMAND [ARGUMENTS]";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "\n  diff A B ";
    QTest::newRow("command help") << QStringList{"import", "--help"} << 0
                                  << "Usage: gsmprog-cli import [options] JSON OUT";
    QTest::newRow("command help, short")
        << QStringList{"show", "-h"} << 0 << "Usage: gsmprog-cli show [options] FILE";
    QTest::newRow("missing argument") << QStringList{"new"} << 2 << "Usage: gsmprog-cli new FILE";
    QTest::newRow("extra argument")
        << QStringList{"diff", "a", "b", "c"} << 2 << "Usage: gsmprog-cli diff A B";
    QTest::newRow("unknown option") << QStringList{"export", "--pretty", "a"} << 2
                                    << "gsmprog-cli export: Unknown option 'pretty'.";
    QTest::newRow("unknown command") << QStringList{"open", "a"} << 2
                                     << "gsmprog-cli: unknown command \"open\"; gsmprog-cli "
                                        "--help lists the commands.";
}

void TestCli::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, output);
    const Run r = dispatch(args);
    QCOMPARE(r.code, code);
    // A successful run, such as help, writes to stdout, and every other run writes to stderr. The
    // stream not checked must stay empty.
    const QString &text = code == 0 ? r.out : r.err;
    QVERIFY2(text.contains(output), qPrintable(text));
    QCOMPARE(code == 0 ? r.err : r.out, QString());
}

// A command ends with its exit code or with an error; the dispatcher alone prints the error and
// takes the exit code from its kind, also after the command printed what it had.
void TestCli::errorsBecomeExitCodes_data()
{
    // The encoding is: 0 and 1 are returned as the exit code, -1 is a Failed error and -2 is a
    // Usage error.
    QTest::addColumn<int>("ending"); // 0, 1: that exit code; -1: Failed; -2: Usage
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");

    QTest::newRow("success") << 0 << 0 << "";
    QTest::newRow("a code that is no failure (diff: they differ)") << 1 << 1 << "";
    QTest::newRow("the operation failed") << -1 << 1 << "x.cnt: why\n";
    QTest::newRow("asked wrongly") << -2 << 2 << "x.cnt: why\n";
}

void TestCli::errorsBecomeExitCodes()
{
    QFETCH(int, ending);
    QFETCH(int, code);
    QFETCH(QString, err);
    // This test command has a name, a description, two empty lists and a handler, and it is
    // dispatched as the only command.
    const Command command{"end",
                          "Ends as told.",
                          {},
                          {},
                          [ending](const QCommandLineParser &, Streams &io) -> Result<int> {
                              // The handler prints before it fails, so the test shows that this
                              // output is kept when the dispatcher prints the error.
                              io.out << "printed first\n";
                              if (ending >= 0)
                                  return ending;
                              // Failed must become exit code 1 and Usage must become 2. The
                              // dispatcher prints the reason as the only stderr line.
                              return Error(QStringLiteral("x.cnt: why"),
                                           ending == -1 ? Error::Kind::Failed : Error::Kind::Usage);
                          }};
    const Run r = capture([&](Streams &io) {
        return Dispatch({command}, QStringList{"gsmprog-cli", "end"}, io);
    });
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QStringLiteral("printed first\n"));
    QCOMPARE(r.err, err);
}

void TestCli::process_data()
{
    // Each row runs the real program. An empty out or err cell means that stream must be
    // completely empty, as checked below.
    QTest::addColumn<QStringList>("args"); // %1 stands for the temporary folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // a fragment of stdout
    QTest::addColumn<QString>("err"); // a fragment of stderr

    QTest::newRow("new") << QStringList{"new", "%1/n.cnt"} << 0 << ""
                         << "";
    QTest::newRow("show") << QStringList{"show", "%1/a.cnt"} << 0 << "    Input name: ÄÖ\n"
                          << "";
    QTest::newRow("export") << QStringList{"export", "%1/a.cnt"} << 0
                            << "    \"SensorName1\": \"ÄÖ\",\n"
                            << "";
    QTest::newRow("import") << QStringList{"import", "%1/t.json", "%1/i.cnt"} << 0 << ""
                            << "";
    QTest::newRow("show missing") << QStringList{"show", "%1/none.cnt"} << 1 << ""
                                  << "It is impossible to open a file.";
    QTest::newRow("new into missing folder") << QStringList{"new", "%1/gone/n.cnt"} << 1 << ""
                                             << "It is impossible to save a file.";
    QTest::newRow("diff different")
        << QStringList{"diff", "%1/a.cnt", "%1/s.cnt"} << 1 << "1 parameter differs."
        << "";
    QTest::newRow("diff equal") << QStringList{"diff", "%1/s.cnt", "%1/s.cnt"} << 0
                                << "The configurations are equal."
                                << "";
    QTest::newRow("diff missing") << QStringList{"diff", "%1/s.cnt", "%1/none.cnt"} << 2 << ""
                                  << "It is impossible to open a file.";
    QTest::newRow("usage") << QStringList{"show"} << 2 << ""
                           << "Usage: gsmprog-cli show FILE";
    // The sheet needs no display.
    QTest::newRow("pdf") << QStringList{"pdf", "%1/a.cnt", "%1/a.pdf"} << 0 << ""
                         << "";
    QTest::newRow("pdf, Letter, with password")
        << QStringList{"pdf", "%1/a.cnt", "%1/l.pdf", "--page-size", "letter", "--include-password"}
        << 0 << ""
        << "";
    QTest::newRow("pdf of a missing file")
        << QStringList{"pdf", "%1/none.cnt", "%1/x.pdf"} << 1 << ""
        << "It is impossible to open a file.";
    QTest::newRow("pdf into a missing folder")
        << QStringList{"pdf", "%1/a.cnt", "%1/gone/x.pdf"} << 1 << ""
        << "It is impossible to save a file.";
    QTest::newRow("pdf on unknown paper")
        << QStringList{"pdf", "%1/a.cnt", "%1/x.pdf", "--page-size", "B5"} << 2 << ""
        << "unknown page size \"B5\"; use A4 or Letter.";
}

void TestCli::process()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    // s.cnt is the standard image. a.cnt differs only in sensor 1's name, given as 8-bit bytes,
    // and t.json carries the same name in UTF-8. Importing t.json must therefore produce exactly
    // a.cnt's bytes.
    put(dir, "s.cnt", configFile(StandardImage()));
    ImageBuffer image = StandardImage();
    StoreName(image.data() + layout::sensorName(1), "\xC4\xD6");
    put(dir, "a.cnt", configFile(image));
    put(dir, "t.json", "{\"SensorName1\": \"\xC3\x84\xC3\x96\"}");

    for (auto &a : args)
        a = a.arg(dir.path());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables set and the xcb platform forced, any try to open a display
    // connection would make the program fail. The rows can only pass if the commands never need
    // one.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")); // no display to find
    p.setProcessEnvironment(env);
    p.start(GSMPROG_CLI, args);
    // A hung child fails the row after 60 seconds instead of blocking the whole run.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromUtf8(p.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), code);
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    // contains("") is always true, so an empty fragment is turned into a check that the stream is
    // empty.
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    // Only the import row checks a written file: i.cnt must equal a.cnt byte for byte.
    if (QTest::currentDataTag() == QLatin1String("import"))
        QCOMPARE(contentOf(dir.filePath("i.cnt")), configFile(image));
    if (args.first() == QLatin1String("pdf") && code == 0) {
        const bool letter = args.contains(QLatin1String("letter"));
        const PdfFacts pdf = ReadPdf(args.at(2));
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        // The page size text must end with "(letter)" for the Letter row and with "(A4)" for the
        // default.
        QVERIFY2(pdf.pageSize.endsWith(letter ? "(letter)" : "(A4)"), qPrintable(pdf.pageSize));
        QVERIFY(pdf.text.contains("File: " + args.at(1)));
        QVERIFY(pdf.text.contains(QStringLiteral("Input name \u00C4\u00D6")));
        // The standard configuration's password, only when asked for.
        QCOMPARE(pdf.text.contains(QLatin1String("QUINTELA")), letter);
    }
}

// Every command that prints fails when standard output cannot take it, with the reason, and
// exit code 1 (diff: 2, its code for any error, since 1 means "different").
void TestCli::outputLost_data()
{
    // diff expects 2 in both its rows, because its 1 would mean "different". Every other command
    // expects 1.
    QTest::addColumn<QStringList>("args"); // %1 stands for the temporary folder
    QTest::addColumn<int>("code");
    QTest::newRow("show") << QStringList{"show", "%1/s.cnt"} << 1;
    QTest::newRow("export") << QStringList{"export", "%1/s.cnt"} << 1;
    QTest::newRow("diff, equal") << QStringList{"diff", "%1/s.cnt", "%1/s.cnt"} << 2;
    // a.cnt differs from s.cnt in the password, so this row exercises the output of a longer
    // listing.
    QTest::newRow("diff, different") << QStringList{"diff", "%1/s.cnt", "%1/a.cnt"} << 2;
    QTest::newRow("help") << QStringList{"--help"} << 1;
    QTest::newRow("command help") << QStringList{"show", "--help"} << 1;
    QTest::newRow("version") << QStringList{"--version"} << 1;
}

void TestCli::outputLost()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QTemporaryDir dir;
    put(dir, "s.cnt", configFile(StandardImage()));
    ImageBuffer image = StandardImage();
    StoreName(image.data() + layout::kPassword, "OTHER");
    put(dir, "a.cnt", configFile(image));
    for (auto &a : args)
        a = a.arg(dir.path());
    QProcess p;
    // Writing to /dev/full always fails with "No space left on device", while stderr stays
    // readable.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(GSMPROG_CLI, args);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    // The lost output must produce exactly one error line, with the system's reason, and nothing
    // else.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("gsmprog-cli: cannot write to standard output: No space left on "
                            "device\n"));
}

// Uses a QCoreApplication, so the in-process tests also run without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
