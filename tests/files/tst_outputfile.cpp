/*
 * Checks two decisions about output files: what kind of data a path holds, judged from its leading
 * bytes and its file type, and whether an output of a given kind may overwrite what is already
 * there. Each data-driven test writes the row's bytes into a fresh QTemporaryDir through put. It
 * then compares the result of SniffFileKind, IsSameFile or CheckOutputFile with the expected kind
 * or message. sniffNeverBlocks covers paths that are not regular files, including a FIFO that must
 * be classified without being opened for reading. The check rows spell out each refusal in full,
 * so any change to a reason string must be made here too.
 */
#include "outputfile.h"
#include "testsupport.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace gsm::files;

// Needed so that addColumn<FileKind> and QFETCH can carry the enum in QTest's data table.
Q_DECLARE_METATYPE(gsm::files::FileKind)

namespace {

// The section header followed by 257 bytes of 0xFF. Every row that needs a configuration on disk
// reuses it, and the header-only row shows that the header alone decides the kind.
const QByteArray kConfig = QByteArray("[GSMControllerConfiguration]") + QByteArray(257, '\xFF');

// Writes content under name in dir and returns the full path, so a test can create a file and pass
// it in one expression; the file goes away with dir.
QString put(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    gsm::test::WriteFileBytes(dir.filePath(name), content);
    return dir.filePath(name);
}

} // namespace

class TestOutputFile : public QObject
{
    Q_OBJECT

private slots:
    void sniff_data();
    void sniff();
    void sniffNeverBlocks();
    void sameFile();
    void check_data();
    void check();
};

void TestOutputFile::sniff_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<FileKind>("kind");

    QTest::newRow("configuration") << kConfig << FileKind::Configuration;
    // Its header is what counts: a damaged image is a configuration all the same.
    QTest::newRow("configuration, header only")
        << QByteArray("[GSMControllerConfiguration]") << FileKind::Configuration;
    // A PDF header line followed by a line of high bytes; the row expects Pdf, so the bytes after
    // the header do not turn the kind into Other.
    QTest::newRow("pdf") << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj") << FileKind::Pdf;
    QTest::newRow("json") << QByteArray("{\"Password\": \"SECRET1\"}\n") << FileKind::Json;
    // A UTF-8 byte order mark and leading blanks are passed over before the bracket that makes the
    // data JSON.
    QTest::newRow("json after a mark and blanks")
        << QByteArray("\xEF\xBB\xBF \n [1, 2]") << FileKind::Json;
    QTest::newRow("csv") << QByteArray("port,Phone1\nCOM2,+491701234567\n") << FileKind::Text;
    // A byte order mark before comma-separated lines still gives Text, and the two-byte UTF-8
    // character and CRLF line ends are accepted.
    QTest::newRow("csv with a mark, UTF-8")
        << QByteArray("\xEF\xBB\xBFSection,Parameter\r\nInputs,\xC3\xBC\r\n") << FileKind::Text;
    // A character that the sniffing's limit cuts in two is text still.
    QTest::newRow("text cut inside a character")
        << QByteArray(511, 'a') + QByteArray("\xC3\xBC") << FileKind::Text;
    // The length 9 is given because the bytes contain NULs, which would end a C string literal
    // early.
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\0\0",
                                          9)
                            << FileKind::Other;
    // A lone 0xE9 followed by a newline is not valid UTF-8, so Latin-1 text counts as Other, not
    // Text.
    QTest::newRow("latin-1 text") << QByteArray("caf\xE9\n") << FileKind::Other;
    // One escape byte is enough for Other, even though every other byte is printable ASCII.
    QTest::newRow("control characters") << QByteArray("a\x1B[2Jb") << FileKind::Other;
    // A zero-length file has its own kind, distinct from Missing.
    QTest::newRow("empty") << QByteArray() << FileKind::Empty;
}

void TestOutputFile::sniff()
{
    QFETCH(QByteArray, content);
    QFETCH(FileKind, kind);
    QTemporaryDir dir;
    // Each row gets a new temporary directory, so no row sees another row's file.
    QCOMPARE(SniffFileKind(put(dir, "file", content)), kind);
}

void TestOutputFile::sniffNeverBlocks()
{
    QTemporaryDir dir;
    // A path that does not exist and an empty path both give Missing rather than an error.
    QCOMPARE(SniffFileKind(dir.filePath("missing")), FileKind::Missing);
    QCOMPARE(SniffFileKind(QString()), FileKind::Missing);
    // Directories and /dev/null are classified by their file type alone.
    QCOMPARE(SniffFileKind(dir.path()), FileKind::Folder);
    QCOMPARE(SniffFileKind("/dev/null"), FileKind::Device);
    // A FIFO nobody writes to would hold up any program that opens it to read.
    const QString fifo = dir.filePath("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QCOMPARE(SniffFileKind(fifo), FileKind::Device);
    // Through a symbolic link, what it leads to.
    const QString target = put(dir, "a.pdf", "%PDF-1.7");
    QVERIFY(QFile::link(target, dir.filePath("link")));
    // Reading through the link reaches the target, which has a PDF header.
    QCOMPARE(SniffFileKind(dir.filePath("link")), FileKind::Pdf);
}

void TestOutputFile::sameFile()
{
    QTemporaryDir dir;
    const QString a = put(dir, "a.cnt", kConfig);
    const QString b = put(dir, "b.cnt", kConfig);
    QVERIFY(QFile::link(a, dir.filePath("link.cnt")));
    // Sameness is decided by what the paths lead to, not by their text: a ./ segment and a
    // symbolic link both resolve to a, while b, with identical bytes, is another file.
    QVERIFY(IsSameFile(a, a));
    QVERIFY(IsSameFile(a, dir.path() + "/./a.cnt"));
    QVERIFY(IsSameFile(dir.filePath("link.cnt"), a));
    QVERIFY(!IsSameFile(a, b));
    // Two outputs still to be made under one name would be one file.
    QVERIFY(IsSameFile(dir.filePath("missing"), dir.path() + "/./missing"));
    // Paths that do not exist can only be compared by their normalised names, so missing and other
    // differ.
    QVERIFY(!IsSameFile(dir.filePath("missing"), dir.filePath("other")));
    // Two empty paths are not counted as one file.
    QVERIFY(!IsSameFile(QString(), QString()));
}

void TestOutputFile::check_data()
{
    // Kept as an int; check casts it back with OutputKind(kind).
    QTest::addColumn<int>("kind"); // OutputKind
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message"); // empty: allowed

    const int config = int(OutputKind::Configuration);
    const int pdf = int(OutputKind::Pdf);
    const int table = int(OutputKind::Table);
    const QByteArray pdfBytes("%PDF-1.4\n");
    const QByteArray json("{\"Sens1\": true}");
    const QByteArray csv("port,Phone1\n");

    QTest::newRow("configuration over configuration") << config << kConfig << true << "";
    // With present false, check only names the path and never creates it, so the content column is
    // unused in this row.
    QTest::newRow("configuration over missing") << config << QByteArray() << false << "";
    // An existing empty file does not block the configuration.
    QTest::newRow("configuration over empty") << config << QByteArray() << true << "";
    // Each reason names what the file holds, then the output that may not replace it; check
    // compares the whole string.
    QTest::newRow("configuration over pdf")
        << config << pdfBytes << true
        << "holds a PDF, which the configuration may not replace; name another file for the "
           "configuration";
    QTest::newRow("configuration over json")
        << config << json << true
        << "holds JSON, which the configuration may not replace; name another file for the "
           "configuration";
    QTest::newRow("pdf over pdf") << pdf << pdfBytes << true << "";
    QTest::newRow("pdf over configuration")
        << pdf << kConfig << true
        << "holds a configuration, which the PDF may not replace; name another file for the PDF";
    QTest::newRow("pdf over csv")
        << pdf << csv << true
        << "holds text, which the PDF may not replace; name another file for the PDF";
    QTest::newRow("table over csv") << table << csv << true << "";
    QTest::newRow("table over configuration")
        << table << kConfig << true
        << "holds a configuration, which the table may not replace; name another file for the "
           "table";
    QTest::newRow("table over json")
        << table << json << true
        << "holds JSON, which the table may not replace; name another file for the table";
    // Three bytes including a NUL, hence the explicit length; they sniff as Other, which the
    // message calls data of another kind.
    QTest::newRow("table over binary")
        << table << QByteArray("\0\1\2", 3) << true
        << "holds data of another kind, which the table may not replace; name another file for "
           "the table";
}

void TestOutputFile::check()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The same name "out" is used in both cases; only whether a file is written there differs.
    const QString path = present ? put(dir, "out", content) : dir.filePath("out");
    const gsm::Result<> allowed = CheckOutputFile(path, OutputKind(kind));
    // An allowed output maps to an empty string, so one comparison covers both outcomes against
    // the message column.
    QCOMPARE(allowed.ok() ? QString() : allowed.error().reason(), message);
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
