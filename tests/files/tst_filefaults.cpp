// What the disk holds after a save or a read meets the faults of real machines: a full file
// system, symbolic links, devices, FIFOs, folders, read-only files, long names and the
// temporary files of a save that was killed.

#include "configfile.h"
#include "readstatus.h"
#include "savetarget.h"
#include "settingsfile.h"
#include "testsupport.h"

#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace gsm;

namespace {

// Old and new contents differ, so reading the target after a save shows which of the two survived.
const QByteArray kOld("old bytes");
const QByteArray kNew("new bytes");

// What occupies the target name before the save runs; save() builds each one in a fresh temporary
// folder.
enum class Fixture {
    RegularFile,
    LinkToFile,
    DanglingLink,
    LinkToDevice,
    Device,
    Fifo,
    Folder,
    ReadOnlyFile,
    LongName,
};

// lstat does not follow the link, so this is true when the name itself is a link, dangling or not.
// A missing path gives false.
bool isLink(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// File-type bits of the name itself, without following links, or 0 when nothing is there.
// Comparing them before and after shows whether a refused save replaced a link, device or FIFO.
mode_t typeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Hidden and System are included so that dot-named and special entries with the temporary prefix
// are listed as well.
QStringList temporaries(const QString &folder)
{
    return QDir(folder).entryList({QString::fromLatin1(files::kTemporaryPrefix) + '*'},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// SaveWhole takes the target, the mode and a function that produces the bytes; here they are
// always kNew.
Result<> saveNew(const QString &name, SaveMode mode)
{
    return files::SaveWhole(name, mode, [] { return kNew; });
}

} // namespace

class TestFileFaults : public QObject
{
    Q_OBJECT

private slots:
    void save_data();
    void save();
    void fullDisk();
    void staleTemporariesRemoved();
    void readersRefuseWhatIsNotARegularFile_data();
    void readersRefuseWhatIsNotARegularFile();
};

// Six fixtures are tried under both modes with the same outcome. Links differ by mode: an explicit
// save writes through a link to a file or a dangling link, and refuses only a link to a device. An
// automatic save refuses every symbolic link.
void TestFileFaults::save_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<SaveMode>("mode");
    QTest::addColumn<QString>("refusal"); // empty when the save succeeds

    const auto both = {SaveMode::Explicit, SaveMode::Automatic};
    for (const SaveMode mode : both) {
        const char *m = mode == SaveMode::Explicit ? "explicit" : "automatic";
        QTest::addRow("%s: regular file", m) << Fixture::RegularFile << mode << QString();
        QTest::addRow("%s: name of 255 bytes", m) << Fixture::LongName << mode << QString();
        QTest::addRow("%s: /dev/full", m) << Fixture::Device << mode << "not a regular file";
        QTest::addRow("%s: FIFO", m) << Fixture::Fifo << mode << "not a regular file";
        QTest::addRow("%s: folder", m) << Fixture::Folder << mode << "folder";
        QTest::addRow("%s: read-only file", m) << Fixture::ReadOnlyFile << mode << "read-only";
    }
    QTest::newRow("explicit: link to a file")
        << Fixture::LinkToFile << SaveMode::Explicit << QString();
    QTest::newRow("explicit: dangling link")
        << Fixture::DanglingLink << SaveMode::Explicit << QString();
    QTest::newRow("explicit: link to a device")
        << Fixture::LinkToDevice << SaveMode::Explicit << "not a regular file";
    QTest::newRow("automatic: link to a file")
        << Fixture::LinkToFile << SaveMode::Automatic << "symbolic link";
    QTest::newRow("automatic: dangling link")
        << Fixture::DanglingLink << SaveMode::Automatic << "symbolic link";
    QTest::newRow("automatic: link to a device")
        << Fixture::LinkToDevice << SaveMode::Automatic << "symbolic link";
}

void TestFileFaults::save()
{
    QFETCH(Fixture, fixture);
    QFETCH(SaveMode, mode);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    QString name = dir.filePath(QStringLiteral("default.cnt"));
    const QString pointee = dir.filePath(QStringLiteral("elsewhere.cnt"));
    switch (fixture) {
    case Fixture::RegularFile:
        // Mode 0640 (owner read and write, group read) is set so that the check after the save can
        // show the replaced file kept it.
        test::WriteFileBytes(name, kOld);
        QVERIFY(
            QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        break;
    case Fixture::LinkToFile:
        test::WriteFileBytes(pointee, kOld);
        QVERIFY(QFile::link(pointee, name));
        break;
    case Fixture::DanglingLink:
        QVERIFY(QFile::link(pointee, name));
        break;
    case Fixture::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), name));
        break;
    case Fixture::Device:
        // Uses /dev/full itself, outside the temporary folder; the folder is still checked for
        // leftovers at the end.
        name = QStringLiteral("/dev/full");
        break;
    case Fixture::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        break;
    case Fixture::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("default.cnt")));
        break;
    case Fixture::ReadOnlyFile:
        test::WriteFileBytes(name, kOld);
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup));
        break;
    case Fixture::LongName:
        // 251 letters plus ".cnt" make a name of 255 bytes.
        name = dir.filePath(QString(251, QLatin1Char('n')) + QStringLiteral(".cnt"));
        break;
    }
    const mode_t typeBefore = typeOf(name);

    const Result<> result = saveNew(name, mode);

    if (refusal.isEmpty()) {
        QVERIFY(result);
        // For a link, the bytes land in the file it points to, which the save creates for a
        // dangling link. The name itself must still be a link afterwards.
        const QString written =
            fixture == Fixture::LinkToFile || fixture == Fixture::DanglingLink ? pointee : name;
        QCOMPARE(test::ReadFileBytes(written), kNew);
        QCOMPARE(isLink(name), fixture == Fixture::LinkToFile || fixture == Fixture::DanglingLink);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(written).constData(), &st), 0);
        if (fixture == Fixture::RegularFile) // the file keeps its permissions
            QCOMPARE(st.st_mode & 07777, mode_t(0640));
    } else {
        QVERIFY(!result);
        const QString &reason = result.error().reason();
        QVERIFY2(reason.contains(refusal), qPrintable(reason));
        QCOMPARE(typeOf(name), typeBefore); // a link stays a link, a device a device
        // A refusal keeps the old bytes of a linked or read-only file. Refusing a dangling link
        // must not create its target.
        if (fixture == Fixture::LinkToFile || fixture == Fixture::ReadOnlyFile)
            QCOMPARE(test::ReadFileBytes(fixture == Fixture::LinkToFile ? pointee : name), kOld);
        if (fixture == Fixture::DanglingLink)
            QVERIFY(!QFileInfo::exists(pointee));
    }
    // Whether the save succeeded or was refused, no file with the temporary prefix may be left in
    // the folder.
    QCOMPARE(temporaries(dir.path()), QStringList());
}

// A full file system fails the save: the old file keeps its bytes and no temporary file stays.
// A small tmpfs where the test may mount one; otherwise a file size limit makes write() fail
// the same way, with EFBIG in place of ENOSPC.
void TestFileFaults::fullDisk()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("small")));
    const QString name = folder + QStringLiteral("/mine.cnt");
    ImageBuffer old = test::StandardImage();
    // Mounting needs privilege; when it fails the test falls back to a file size limit.
    const bool mounted =
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
    // The current limit is kept so that it can be restored after the save.
    struct rlimit before
    {
    };
    ::getrlimit(RLIMIT_FSIZE, &before);
    if (mounted) {
        // The old file is written before the space runs out, so the later save has something to
        // keep.
        QVERIFY(WriteConfigFile(name, old));
        // Fill what is left, a page at a time.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray page(4096, 'f');
        // Writes and flushes a page at a time until either comes up short, which leaves the tmpfs
        // with no free space.
        while (filler.write(page) == page.size() && filler.flush()) {
        }
        filler.close();
    } else {
        QVERIFY(WriteConfigFile(name, old));
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored just above, writing past this limit makes write() fail with EFBIG
        // instead of killing the test process.
        struct rlimit tiny = before;
        tiny.rlim_cur = 100; // the configuration file has 285 bytes
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    }
    const QByteArray oldBytes = test::ReadFileBytes(name);

    ImageBuffer changed = test::StandardImage();
    // One changed byte makes a save that went through distinguishable from the old file.
    changed[0] = 0x42;
    const Result<> result = WriteConfigFile(name, changed, SaveMode::Explicit);
    // The file and the temporaries are read before unmounting. After the lazy unmount, the folder
    // shows what lies beneath the tmpfs instead.
    const QByteArray after = test::ReadFileBytes(name);
    const QStringList left = temporaries(folder);
    // The mount or the limit is undone before any check, because a failing QVERIFY returns from
    // the slot and would leave them in place.
    if (mounted)
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    else
        ::setrlimit(RLIMIT_FSIZE, &before);

    QVERIFY(!result);
    const QString &reason = result.error().reason();
    // The reason must carry the system's message for ENOSPC or EFBIG, whichever fault was set up.
    QVERIFY2(reason.contains(mounted ? QStringLiteral("No space") : QStringLiteral("too large")),
             qPrintable(reason));
    QCOMPARE(after, oldBytes);
    QCOMPARE(left, QStringList());
}

void TestFileFaults::staleTemporariesRemoved()
{
    QTemporaryDir dir;
    // Makes a one-byte file and sets its modification time the given number of hours in the past.
    const auto make = [&dir](const QString &name, int hoursOld) {
        const QString path = dir.filePath(name);
        test::WriteFileBytes(path, "x");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hoursOld),
                                 QFileDevice::FileModificationTime));
    };
    make(QStringLiteral(".gsmprog-abc123"), 48);  // ours, from a save killed two days ago
    make(QStringLiteral(".gsmprog-def456"), 1);   // ours, perhaps a save under way
    make(QStringLiteral(".gsmprog-notours"), 48); // another name
    make(QStringLiteral(".hidden"), 48);

    // After one save, only .gsmprog-abc123 is gone. The hour-old file, .gsmprog-notours, .hidden
    // and the saved file all remain.
    QVERIFY(saveNew(dir.filePath(QStringLiteral("mine.cnt")), SaveMode::Explicit));
    // Listed without a name filter and sorted, so the comparison sees every file in a fixed order.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, QStringList({".gsmprog-def456", ".gsmprog-notours", ".hidden", "mine.cnt"}));
}

void TestFileFaults::readersRefuseWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result"); // as test::ReadStatus() gives it
    // 1 for each kind that is not a regular file, and 0 where a link leads to a valid
    // configuration file.
    QTest::newRow("FIFO") << "fifo" << 1;
    QTest::newRow("link to a FIFO") << "link to fifo" << 1;
    QTest::newRow("folder") << "folder" << 1;
    QTest::newRow("device") << "device" << 1;
    QTest::newRow("socket") << "socket" << 1;
    QTest::newRow("link to a file") << "link to file" << 0;
}

// Each would block or do something to a device if it were opened as a file; the test itself
// would hang on the first.
void TestFileFaults::readersRefuseWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QTemporaryDir dir;
    QString name = dir.filePath(QStringLiteral("default.cnt"));
    const QString other = dir.filePath(QStringLiteral("other"));
    // Stays -1 unless a socket is made, so the socket is closed only then.
    int socketFd = -1;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == QLatin1String("link to fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
        QVERIFY(QFile::link(other, name));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("default.cnt")));
    } else if (kind == QLatin1String("device")) {
        name = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("socket")) {
        // Binding a Unix socket to the path creates a socket entry under that name.
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        // The address is zeroed and the path must be shorter than sun_path, so the copied name
        // keeps a terminating null.
        QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else {
        // A valid configuration file behind a link, which the configuration reader accepts.
        ImageBuffer image = test::StandardImage();
        QVERIFY(WriteConfigFile(other, image));
        QVERIFY(QFile::link(other, name));
    }

    ImageBuffer buffer;
    QCOMPARE(test::ReadStatus(ReadConfigFile(name, buffer)), result);
    QString port = QStringLiteral("COM2");
    QCOMPARE(test::ReadStatus(ReadProgramSettings(name, port)), 1); // never a settings file
    if (socketFd >= 0)
        ::close(socketFd);
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
