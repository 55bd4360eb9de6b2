/*
 * Checks the two file formats against bytes built by hand. A configuration file is a 28-byte
 * header, a 256-byte image and its check byte, 285 bytes in all. A settings file is a 12-byte
 * header, one port byte and a fixed four-byte trailer, 17 bytes in all. Configuration reads give 0
 * on success, 1 when the file can't be opened or its header is wrong, and 2 when the header is
 * right but the image or check byte is short or wrong. A sentinel buffer shows that a failed read
 * or write leaves the caller's buffer untouched.
 */
#include "configfile.h"
#include "readstatus.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "translate.h"

#include <QtTest>

#include <unistd.h>

using namespace gsm;
using gsm::test::StandardImage;

namespace {

const QByteArray kHeader("[GSMControllerConfiguration]");
const QByteArray kCfgHeader("[GSMProgCfg]");
const QByteArray kTrailer("\x85\x42\xB8\x20", 4);

// Root passes over permission bits, so the two tests that rely on them are skipped when run as
// root.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Raw bytes of the buffer, by default the image alone without the check slot that follows it.
QByteArray imageBytes(const ImageBuffer &b, int count = int(kImageSize))
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), count);
}

// A whole file: header, image and its check byte.
QByteArray configFile(const ImageBuffer &b)
{
    return kHeader + imageBytes(b) + char(b.imageCheckByte());
}

// A buffer that no file holds, so that any change to it shows, check slot and spare included.
ImageBuffer sentinel()
{
    ImageBuffer b;
    // Byte i holds the low eight bits of i*7+3: 3, 10, 17 and so on, until i = 37 gives 262, which
    // wraps to 6. Since 7 is odd, no two bytes among any 256 in a row are equal.
    for (std::size_t i = 0; i < kBufferSize; ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    test::WriteFileBytes(path, content);
    return path;
}

// Every read bit and no write bit, for files the user may read but not replace.
constexpr QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void readConfig_data();
    void readConfig();
    void readConfigMissingOrFolder();
    void readConfigReadOnlyIsAccepted();
    void readConfigUnreadable();

    void writeConfigRoundTrip_data();
    void writeConfigRoundTrip();
    void writeConfigRefused_data();
    void writeConfigRefused();
    void writeConfigFolderNotWritable();

    void portNumber_data();
    void portNumber();
    void writeSettings_data();
    void writeSettings();
    void readSettings_data();
    void readSettings();
    void settingsReadOnly();
    void settingsDefaultName();
};

void TestFiles::readConfig_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");

    // Two images are given with their check bytes written out by hand. One is all 0xFF with check
    // byte 0x00, the other all zero but byte 100, with 0xFF. This holds the reader to fixed values
    // rather than to imageCheckByte.
    ImageBuffer ones;
    ones.bytes.fill(0x00);
    ones[100] = 0x01;
    const QByteArray standard = configFile(StandardImage());

    QTest::newRow("blank image, check byte 0x00")
        << QByteArray(kHeader + QByteArray(256, '\xFF') + '\x00') << 0;
    QTest::newRow("zeros and one 0x01, check byte 0xFF")
        << QByteArray(kHeader + imageBytes(ones) + '\xFF') << 0;
    QTest::newRow("standard image") << standard << 0;
    // Bytes past the 285th are ignored.
    QTest::newRow("longer file, first 285 bytes valid")
        << QByteArray(standard + QByteArray(15, 'x')) << 0;
    QTest::newRow("empty file") << QByteArray() << 1;
    // 27 bytes, one short of the header.
    QTest::newRow("header cut short") << kHeader.left(27) << 1;
    // Only the header's case differs from a valid file, so header matching is case-sensitive.
    QTest::newRow("header in other case")
        << QByteArray("[GSMCONTROLLERCONFIGURATION]" + standard.mid(28)) << 1;
    QTest::newRow("header only") << kHeader << 2;
    QTest::newRow("image without check byte") << standard.left(284) << 2;
    QTest::newRow("image cut short") << standard.left(200) << 2;
    QByteArray wrongCheck = standard;
    // Offset 284, that is 28 + 256, is the check byte; flipping its lowest bit makes it wrong.
    wrongCheck[284] = char(wrongCheck[284] ^ 0x01);
    QTest::newRow("wrong check byte") << wrongCheck << 2;
    QByteArray flipped = standard;
    // Changes image byte 200 while the check byte stays the same, so the check byte must cover the
    // image.
    flipped[28 + 200] = char(flipped[28 + 200] ^ 0x40);
    QTest::newRow("image byte changed") << flipped << 2;
}

void TestFiles::readConfig()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = writeBytes(dir, "a.cnt", content);

    ImageBuffer buffer = sentinel();
    QCOMPARE(test::ReadStatus(ReadConfigFile(path, buffer)), status);
    if (status == 0) {
        // On success, the 257 bytes after the header (image and check byte) land in the buffer. On
        // any failure, the sentinel must be intact.
        QCOMPARE(imageBytes(buffer, int(kBufferSize)), content.left(285).mid(28));
    } else {
        QCOMPARE(imageBytes(buffer, int(kBufferSize)), imageBytes(sentinel(), int(kBufferSize)));
    }
    QCOMPARE(test::ReadFileBytes(path), content); // the reader writes nothing
}

void TestFiles::readConfigMissingOrFolder()
{
    QTemporaryDir dir;
    ImageBuffer buffer = sentinel();
    // A missing file, a folder and an empty name all give 1 and leave the buffer alone.
    QCOMPARE(test::ReadStatus(ReadConfigFile(dir.filePath("missing.cnt"), buffer)), 1);
    QCOMPARE(test::ReadStatus(ReadConfigFile(dir.path(), buffer)), 1);
    QCOMPARE(test::ReadStatus(ReadConfigFile(QString(), buffer)), 1);
    QCOMPARE(imageBytes(buffer, int(kBufferSize)), imageBytes(sentinel(), int(kBufferSize)));
}

// A file the user may read is read, also when it is marked read-only.
void TestFiles::readConfigReadOnlyIsAccepted()
{
    QTemporaryDir dir;
    const ImageBuffer standard = StandardImage();
    const QString path = writeBytes(dir, "ro.cnt", configFile(standard));
    QVERIFY(QFile::setPermissions(path, kReadOnly));

    ImageBuffer buffer;
    QCOMPARE(test::ReadStatus(ReadConfigFile(path, buffer)), 0);
    QCOMPARE(imageBytes(buffer), imageBytes(standard));
    // The check byte read from the file is stored in the buffer's check slot too.
    QCOMPARE(buffer[kCheckSlot], standard.imageCheckByte());
}

void TestFiles::readConfigUnreadable()
{
    if (runningAsRoot())
        QSKIP("root reads a file without read permission, so there is nothing to refuse");
    QTemporaryDir dir;
    const QString path = writeBytes(dir, "secret.cnt", configFile(StandardImage()));
    // Write permission alone, so opening for reading fails for a user other than root.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    ImageBuffer buffer = sentinel();
    QCOMPARE(test::ReadStatus(ReadConfigFile(path, buffer)), 1);
    QCOMPARE(imageBytes(buffer, int(kBufferSize)), imageBytes(sentinel(), int(kBufferSize)));
}

void TestFiles::writeConfigRoundTrip_data()
{
    QTest::addColumn<bool>("replaceExisting");
    QTest::newRow("new file") << false;
    QTest::newRow("over an existing file") << true;
}

void TestFiles::writeConfigRoundTrip()
{
    QFETCH(bool, replaceExisting);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.cnt");
    // The old file is 400 bytes, longer than the new 285, so the size check shows no old bytes
    // remain past the new end.
    if (replaceExisting)
        writeBytes(dir, "out.cnt", QByteArray(400, 'z'));

    ImageBuffer buffer = sentinel(); // spare bytes and a stale check slot of its own
    const std::uint8_t check = buffer.imageCheckByte();
    // Precondition: the sentinel's slot differs from the computed check byte. The next check
    // therefore proves the writer stores the check byte into the buffer as well as into the file.
    QVERIFY(buffer[kCheckSlot] != check);
    QCOMPARE(test::WriteStatus(WriteConfigFile(path, buffer)), 0);
    QCOMPARE(buffer[kCheckSlot], check);

    const QByteArray written = test::ReadFileBytes(path);
    QCOMPARE(written.size(), 285);
    QCOMPARE(written, kHeader + imageBytes(buffer) + char(check));
    // The written file must leave its owner able to write it again.
    QVERIFY(QFileInfo(path).permissions() & QFile::WriteOwner);

    ImageBuffer back;
    QCOMPARE(test::ReadStatus(ReadConfigFile(path, back)), 0);
    QCOMPARE(imageBytes(back, int(kBufferSize)), imageBytes(buffer, int(kBufferSize)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.cnt"}); // no leftovers
}

void TestFiles::writeConfigRefused_data()
{
    QTest::addColumn<QString>("target"); // relative to the temporary folder
    QTest::addColumn<bool>("readOnly");
    // Each target is refused with status 1: a parent folder that does not exist, an existing
    // read-only file, and a name that is a folder.
    QTest::newRow("missing folder") << "gone/out.cnt" << false;
    QTest::newRow("existing file marked read-only") << "old.cnt" << true;
    QTest::newRow("target is a folder") << "folder" << false;
}

// Every refusal leaves the buffer, check slot included, and any existing file as they were.
void TestFiles::writeConfigRefused()
{
    QFETCH(QString, target);
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QByteArray old = configFile(StandardImage());
    const QString oldPath = writeBytes(dir, "old.cnt", old);
    if (readOnly)
        QVERIFY(QFile::setPermissions(oldPath, kReadOnly));

    ImageBuffer buffer = sentinel();
    QCOMPARE(test::WriteStatus(WriteConfigFile(dir.filePath(target), buffer)), 1);
    QCOMPARE(imageBytes(buffer, int(kBufferSize)), imageBytes(sentinel(), int(kBufferSize)));
    QCOMPARE(test::ReadFileBytes(oldPath), old);
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
    QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
}

// Without write permission on the folder no temporary file can be made: the old file stays.
void TestFiles::writeConfigFolderNotWritable()
{
    if (runningAsRoot())
        QSKIP("root writes into a folder without write permission, so there is nothing to refuse");
    QTemporaryDir dir;
    const QByteArray old = configFile(StandardImage());
    const QString oldPath = writeBytes(dir, "old.cnt", old);
    // Leaves the folder readable and searchable but not writable.
    QVERIFY(QFile::setPermissions(dir.path(), kReadOnly | QFile::ExeOwner | QFile::ExeUser));
    ImageBuffer buffer = sentinel();
    const int newFile = test::WriteStatus(WriteConfigFile(dir.filePath("new.cnt"), buffer));
    // Both a new name and an existing file are refused, the latter even though the file itself is
    // writable.
    const int oldFile = test::WriteStatus(WriteConfigFile(oldPath, buffer));
    // Restored before the comparisons, because a failed QCOMPARE returns at once and QTemporaryDir
    // could then not empty the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(newFile, 1);
    QCOMPARE(oldFile, 1);
    QCOMPARE(test::ReadFileBytes(oldPath), old);
}

void TestFiles::portNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    // Only COM1 to COM8, exactly as written, give their digit. COM9, two digits, lower case, an
    // empty name and names of other systems all give 2.
    QTest::newRow("COM1") << "COM1" << 1;
    QTest::newRow("COM3") << "COM3" << 3;
    QTest::newRow("COM7") << "COM7" << 7;
    QTest::newRow("COM8") << "COM8" << 8;
    QTest::newRow("COM9") << "COM9" << 2;
    QTest::newRow("two digits") << "COM10" << 2;
    QTest::newRow("lower case") << "com3" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("other platform's name") << "/dev/ttyUSB0" << 2;
}

void TestFiles::portNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(PortNumber(name), number);
}

void TestFiles::writeSettings_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("number");
    QTest::newRow("COM3") << "COM3" << 3;
    QTest::newRow("COM7") << "COM7" << 7;
    // A name PortNumber does not accept is stored as port 2.
    QTest::newRow("two-digit name") << "COM12" << 2;
}

void TestFiles::writeSettings()
{
    QFETCH(QString, port);
    QFETCH(int, number);
    QTemporaryDir dir;
    // An existing 40-byte file is replaced, and the result must be exactly header, port byte and
    // trailer.
    const QString path = writeBytes(dir, "GSMProg.cfg", QByteArray(40, 'q'));
    QCOMPARE(test::WriteStatus(WriteProgramSettings(path, port)), 0);
    QCOMPARE(test::ReadFileBytes(path), kCfgHeader + char(number) + kTrailer);

    QString back = "unchanged";
    QCOMPARE(test::ReadStatus(ReadProgramSettings(path, back)), 0);
    // The port byte reads back as the name COM followed by its number.
    QCOMPARE(back, QStringLiteral("COM%1").arg(number));
}

void TestFiles::readSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("port"); // starting from "COM2"

    QTest::newRow("port 5") << QByteArray(kCfgHeader + '\x05' + kTrailer) << 0 << "COM5";
    QTest::newRow("port 1") << QByteArray(kCfgHeader + '\x01' + kTrailer) << 0 << "COM1";
    QTest::newRow("port 8") << QByteArray(kCfgHeader + '\x08' + kTrailer) << 0 << "COM8";
    // A port byte outside 1..8 is read with status 0 but leaves the name as it was.
    QTest::newRow("port 0 keeps the name")
        << QByteArray(kCfgHeader + '\x00' + kTrailer) << 0 << "COM2";
    QTest::newRow("port 9 keeps the name")
        << QByteArray(kCfgHeader + '\x09' + kTrailer) << 0 << "COM2";
    QTest::newRow("port 255 keeps the name")
        << QByteArray(kCfgHeader + '\xFF' + kTrailer) << 0 << "COM2";
    // These two rows show that the port byte is applied before the trailer is checked, so a read
    // that fails can still change the name.
    QTest::newRow("wrong trailer, port already set")
        << QByteArray(kCfgHeader + '\x03' + QByteArray("\x85\x42\xB8\x21", 4)) << 1 << "COM3";
    QTest::newRow("trailer cut short")
        << QByteArray(kCfgHeader + '\x04' + kTrailer.left(3)) << 1 << "COM4";
    // As with configuration files, bytes past the 17th are ignored.
    QTest::newRow("20 bytes, first 17 valid")
        << QByteArray(kCfgHeader + '\x06' + kTrailer + "abc") << 0 << "COM6";
    QTest::newRow("empty file") << QByteArray() << 1 << "COM2";
    QTest::newRow("header only") << kCfgHeader << 1 << "COM2";
    QTest::newRow("header in other case")
        << QByteArray("[gsmprogcfg]" + QByteArray("\x05") + kTrailer) << 1 << "COM2";
    // A configuration file's header is not the settings header, so the file is refused.
    QTest::newRow("configuration file instead") << configFile(StandardImage()) << 1 << "COM2";
}

void TestFiles::readSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QFETCH(QString, port);
    QTemporaryDir dir;
    const QString path = writeBytes(dir, "GSMProg.cfg", content);
    QString name = "COM2";
    QCOMPARE(test::ReadStatus(ReadProgramSettings(path, name)), status);
    QCOMPARE(name, port);
    QCOMPARE(test::ReadFileBytes(path), content);
}

void TestFiles::settingsReadOnly()
{
    QTemporaryDir dir;
    const QByteArray valid = kCfgHeader + '\x04' + kTrailer;
    const QString path = writeBytes(dir, "GSMProg.cfg", valid);
    QVERIFY(QFile::setPermissions(path, kReadOnly));

    QString name = "COM2";
    QCOMPARE(test::ReadStatus(ReadProgramSettings(path, name)), 0); // read, though marked read-only
    QCOMPARE(name, QString("COM4"));
    QCOMPARE(test::WriteStatus(WriteProgramSettings(path, "COM1")), 1); // but not replaced
    QCOMPARE(test::ReadFileBytes(path), valid);

    // A missing folder refuses the write; a missing file refuses the read and keeps the name
    // already set.
    QCOMPARE(test::WriteStatus(WriteProgramSettings(dir.filePath("gone/GSMProg.cfg"), "COM1")), 1);
    QCOMPARE(test::ReadStatus(ReadProgramSettings(dir.filePath("missing.cfg"), name)), 1);
    QCOMPARE(name, QString("COM4"));
}

// Without a folder the name resolves against the current folder at each call.
void TestFiles::settingsDefaultName()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The overloads without a path use GSMProg.cfg in the current folder, as the size check on
    // that file below confirms.
    const int written = test::WriteStatus(WriteProgramSettings("COM3"));
    QString name;
    const int read = test::ReadStatus(ReadProgramSettings(name));
    // The folder is restored before the comparisons, so that a failure can't leave later tests
    // running in the temporary folder.
    QDir::setCurrent(previous);
    QCOMPARE(written, 0);
    QCOMPARE(read, 0);
    QCOMPARE(name, QString("COM3"));
    // 12 header bytes, one port byte and the four-byte trailer.
    QCOMPARE(test::ReadFileBytes(dir.filePath("GSMProg.cfg")).size(), 17);
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
