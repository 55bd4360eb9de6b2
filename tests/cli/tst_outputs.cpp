// Every command that writes a file, against whatever already stands where it writes: it
// replaces only a file of the output's own kind, never one of its inputs, and leaves a refused
// file as it was.

#include "configfile.h"
#include "outputfile.h"
#include "testsupport.h"

#include <QtTest>

using namespace gsm;
using gsm::files::FileKind;

// Registers FileKind with Qt's meta-type system so it can serve as a QTest data column and be read
// back by QFETCH.
Q_DECLARE_METATYPE(gsm::files::FileKind)

namespace {

QByteArray configFile(const ImageBuffer &image)
{
    ImageBuffer b = image;
    const std::string bytes = EncodeConfigFile(b);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// An empty file yields an empty QByteArray, while an absent or unopenable one yields "<missing>".
// This lets a refused run be told apart from one that created an empty file.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// One command that writes an output. It holds the argument template, the purpose that refusal
// messages name, and the kind of file a successful write leaves.
struct Written
{
    const char *name;
    QStringList args; // %1 the folder, %2 the output
    const char *purpose;
    FileKind kind; // what it writes
    bool writes;   // false: it fails later (no port) when it may write
};

} // namespace

class TestOutputs : public QObject
{
    Q_OBJECT

private slots:
    void neverReplacesWrongFile_data();
    void neverReplacesWrongFile();
};

// Crosses every command with every kind of standing file, each writing to "out". Extra rows then
// point the output at one of the command's own inputs.
void TestOutputs::neverReplacesWrongFile_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");         // relative to the folder
    QTest::addColumn<QByteArray>("standing"); // "<missing>": nothing
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // the refusal; empty: allowed
    QTest::addColumn<FileKind>("after");  // when allowed and written

    const QByteArray missing("<missing>");
    // A configuration whose bytes differ from a.cnt's, so a wrongly replaced file is visible.
    const QByteArray other = configFile(test::StandardImage()).replace("QUINTELA", "OTHERPWD");
    const QByteArray pdf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    const QByteArray json("{\"Sens1\": true}\n");
    const QByteArray csv("time_utc,port\n");

    // A port that is not there: read and the batch fail at it, after every check has passed.
    const QList<Written> commands = {
        {"pdf", {"pdf", "%1/a.cnt", "%2"}, "the PDF", FileKind::Pdf, true},
        {"new", {"new", "%2"}, "the configuration", FileKind::Configuration, true},
        {"import",
         {"import", "%1/a.json", "%2"},
         "the configuration",
         FileKind::Configuration,
         true},
        {"read",
         {"read", "%2", "--port", "%1/noport"},
         "the configuration",
         FileKind::Configuration,
         false},
        {"record",
         {"program", "%1/a.cnt", "--units", "%1/units.csv", "--record", "%2"},
         "--record",
         FileKind::Text,
         true},
    };
    // What already stands at the output before the run, and how a refusal names it.
    struct Standing
    {
        const char *name;
        QByteArray content;
        const char *holds; // empty: any command may replace it
    };
    const QList<Standing> standings = {
        {"missing", missing, ""},
        {"empty", QByteArray(), ""},
        {"configuration", other, "a configuration"},
        {"pdf", pdf, "a PDF"},
        {"json", json, "JSON"},
        {"csv", csv, "text"},
    };
    for (const Written &c : commands) {
        for (const Standing &s : standings) {
            // `own` marks a standing file of the very kind the command writes; only then may a
            // file that holds something be replaced. For example, pdf over pdf gives own true, so
            // the row is allowed and written. pdf over configuration gives own false with holds "a
            // configuration", so it is refused.
            const bool own = (c.kind == FileKind::Configuration && s.content == other) ||
                             (c.kind == FileKind::Pdf && s.content == pdf) ||
                             (c.kind == FileKind::Text && s.content == csv);
            // The missing and empty standings have no `holds`, so every command may write over
            // them.
            const bool allowed = *s.holds == '\0' || own;
            // Passing "%1" as the first replacement keeps a %1 in the message. The test fills it
            // with the temporary folder, which is known only when the row runs.
            const QString message =
                allowed ? QString()
                        : QStringLiteral("%1/out: holds %2, which %3 may not replace; name another "
                                         "file for %3")
                              .arg("%1", s.holds, c.purpose);
            // Read fails at the port, the batch with it: exit code 1 either way.
            const int code = allowed && c.writes && c.kind != FileKind::Text ? 0 : 1;
            // An `after` of Missing tells the test function to demand the standing content
            // unchanged rather than sniff a kind.
            QTest::addRow("%s over %s", c.name, s.name)
                << c.args << "out" << s.content << code << message
                << (allowed && c.writes ? c.kind : FileKind::Missing);
        }
    }

    // Its own input, however it is spelled.
    const QString input("%1/%2: is also a file the command reads; name another file for %3");
    // With standing "<missing>" the test writes nothing at the output beforehand. The output is
    // the input the test already made, so its own content must survive.
    QTest::newRow("pdf over its input") << commands[0].args << "a.cnt" << missing << 1
                                        << input.arg("%1", "a.cnt", "the PDF") << FileKind::Missing;
    QTest::newRow("pdf over its input as ./")
        << commands[0].args << "./a.cnt" << missing << 1 << input.arg("%1", "./a.cnt", "the PDF")
        << FileKind::Missing;
    // link.cnt is a symbolic link to a.cnt made by the test, so the check must see through links,
    // not compare names.
    QTest::newRow("pdf over a link to its input")
        << commands[0].args << "link.cnt" << missing << 1 << input.arg("%1", "link.cnt", "the PDF")
        << FileKind::Missing;
    QTest::newRow("import over its input")
        << commands[2].args << "a.json" << missing << 1
        << input.arg("%1", "a.json", "the configuration") << FileKind::Missing;
    // units.csv is what --units reads, so --record may not write there.
    QTest::newRow("record over the units table")
        << commands[4].args << "units.csv" << missing << 1
        << input.arg("%1", "units.csv", "--record") << FileKind::Missing;
    QTest::newRow("record over the configuration")
        << commands[4].args << "a.cnt" << missing << 1 << input.arg("%1", "a.cnt", "--record")
        << FileKind::Missing;
    // The name as every message shows it: escaped.
    QTest::newRow("pdf over a configuration of an unprintable name")
        << commands[0].args << "b\x1B.cnt" << other << 1
        << "%1/b\\x1B.cnt: holds a configuration, which the PDF may not replace; name another "
           "file for the PDF"
        << FileKind::Missing;
}

void TestOutputs::neverReplacesWrongFile()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QByteArray, standing);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(FileKind, after);

    // Each row gets a fresh folder holding a.cnt, a.json, units.csv and link.cnt.
    QTemporaryDir dir;
    test::WriteFileBytes(dir.filePath("a.cnt"), configFile(test::StandardImage()));
    test::WriteFileBytes(dir.filePath("a.json"), "{\"SensorName1\": \"DOOR\"}");
    // The units table lists one port, noport in the folder, which does not exist, so program fails
    // there after its checks.
    test::WriteFileBytes(dir.filePath("units.csv"),
                         QStringLiteral("port\n%1/noport\n").arg(dir.path()).toUtf8());
    QVERIFY(QFile::link(dir.filePath("a.cnt"), dir.filePath("link.cnt")));
    const QString path = dir.path() + '/' + out;
    // For "<missing>" the output is left as the setup made it: absent, or one of the inputs.
    if (standing != "<missing>")
        test::WriteFileBytes(path, standing);
    // Taken after the standing file is written; a refused or unwritten run must leave exactly
    // these bytes.
    const QByteArray before = contentOf(path);

    for (QString &a : args)
        a = a.replace("%2", path).replace("%1", dir.path());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(GSMPROG_CLI, args);
    QVERIFY(p.waitForFinished(60000));
    // A crash fails here rather than as a wrong exit code.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), code);
    // The refusal must be the whole of stderr, optionally followed by "Nothing was written."; any
    // other output fails.
    if (!message.isEmpty()) {
        const QString expected = message.arg(dir.path());
        QVERIFY2(err == expected + '\n' || err == expected + "\nNothing was written.\n",
                 qPrintable(err));
    }
    // A written output must sniff as its kind. Otherwise the output must match `before`,
    // "<missing>" included.
    if (message.isEmpty() && after != FileKind::Missing)
        QCOMPARE(files::SniffFileKind(path), after);
    else
        QCOMPARE(contentOf(path), before);
    // The inputs are never touched.
    QCOMPARE(contentOf(dir.filePath("a.cnt")), configFile(test::StandardImage()));
    QCOMPARE(contentOf(dir.filePath("a.json")), QByteArray("{\"SensorName1\": \"DOOR\"}"));
}

QTEST_GUILESS_MAIN(TestOutputs)
#include "tst_outputs.moc"
