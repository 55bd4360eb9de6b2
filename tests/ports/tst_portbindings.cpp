// The port bindings: where the file lives, reading it (damaged files included), writing it
// whole or not at all, the order in which a name is resolved, the serial devices as /sys
// describes them, and a binding that survives re-plugging through its by-id name.

#include "configfolder.h"
#include "devicewatcher.h"
#include "portbindings.h"
#include "pseudoterminal.h"
#include "serialdevices.h"
#include "serialport.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace gsm;

namespace {

// Why a write failed, empty when it did not: a readable failure.
QString reasonOf(const Result<void> &result)
{
    // Comparing the result with QString() puts the whole reason into the output of a failed
    // QCOMPARE.
    return result ? QString() : result.error().reason();
}

// A file of the fixture, in a folder made for it as needed.
void writeFile(const QString &name, const QByteArray &bytes)
{
    // QVERIFY returns from this void helper, so a failed mkpath is recorded and the write is
    // skipped.
    QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
    test::WriteFileBytes(name, bytes);
}

// The bound device of COM1..COM8, "" where there is none.
QStringList devicesOf(const PortBindings &b)
{
    QStringList list;
    // n runs from 1 to kComNames, so index 0 holds COM1 and the list has kComNames entries, which
    // is the shape bound builds.
    for (int n = 1; n <= kComNames; ++n)
        list << b.device(n);
    return list;
}

// Builds the list devicesOf is compared with: kComNames empty strings, with each given device at
// index n - 1. For example, bound({{2, "/dev/x"}}) gives "", "/dev/x", and then empty strings.
QStringList bound(std::initializer_list<std::pair<int, QString>> entries)
{
    QStringList list(kComNames);
    for (const auto &[n, device] : entries)
        list[n - 1] = device;
    return list;
}

// Everything the environment could say about the COM names, removed.
void clearPortVariables()
{
    // route_data shows an environment variable overriding a binding, so a variable left over from
    // the shell or an earlier test would change routes.
    for (int n = 1; n <= kComNames; ++n)
        qunsetenv(qPrintable(PortVariable(n)));
}

} // namespace

class TestPortBindings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Cleared before the folder is made, so no route is steered by the environment.
        clearPortVariables();
        // Each test gets its own ConfigFolder; bindingsFile is where WritePortBindings and
        // ReadPortBindings act when no file is named.
        m_config = std::make_unique<ConfigFolder>();
        QVERIFY(m_config->isValid());
    }
    void cleanup()
    {
        m_config.reset();
        clearPortVariables();
    }

    void fileFollowsXdgConfigHome_data()
    {
        QTest::addColumn<QByteArray>("value"); // "-" for unset
        QTest::addColumn<QString>("expected"); // HOME stands for the home folder
        QTest::newRow("absolute") << QByteArray("/srv/conf") << "/srv/conf/gsmprog/ports.ini";
        QTest::newRow("unset") << QByteArray("-") << "HOME/.config/gsmprog/ports.ini";
        QTest::newRow("empty") << QByteArray("") << "HOME/.config/gsmprog/ports.ini";
        // A relative XDG_CONFIG_HOME is treated like an unset one, falling back to .config under
        // the home folder.
        QTest::newRow("relative, which the desktop folder rules refuse")
            << QByteArray("conf") << "HOME/.config/gsmprog/ports.ini";
    }
    void fileFollowsXdgConfigHome()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        if (value == "-")
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", value);
        // replace changes expected in place and returns it, so the comparison uses the path with
        // HOME filled in.
        QCOMPARE(PortBindingsFile(), expected.replace(QStringLiteral("HOME"), QDir::homePath()));
    }

    void read_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("problem"); // a part of the message, "" for none

        // With no file there are no bindings and nothing is reported.
        QTest::newRow("no file") << false << QByteArray() << bound({}) << "";
        QTest::newRow("two bindings")
            << true
            << QByteArray("[ports]\nCOM2=/dev/serial/by-id/usb-A-port0\nCOM8=/dev/ttyACM0\n")
            << bound({{2, "/dev/serial/by-id/usb-A-port0"}, {8, "/dev/ttyACM0"}}) << "";
        // Only the [ports] group is read, and only the keys COM1 to COM8 in upper case; COM9 and
        // com4 are dropped with no message.
        QTest::newRow("other groups and foreign keys are not ours")
            << true
            << QByteArray("[window]\nCOM1=/dev/x\n[ports]\nCOM3=/dev/ttyUSB1\nCOM9=/dev/y\n"
                          "com4=/dev/z\n")
            << bound({{3, "/dev/ttyUSB1"}}) << "";
        // A bad value drops only its own key: COM3 stays bound, and the message lists the dropped
        // names in order.
        QTest::newRow("a relative path and a list are ignored alone")
            << true << QByteArray("[ports]\nCOM1=ttyUSB0\nCOM2=/dev/a, /dev/b\nCOM3=/dev/ttyUSB3\n")
            << bound({{3, "/dev/ttyUSB3"}}) << "name no device path and are ignored: COM1, COM2.";
        // Qt counts ":/..." as absolute (its resources); opened, it is a path under the
        // current folder.
        QTest::newRow("a Qt resource path is relative here")
            << true << QByteArray("[ports]\nCOM1=:/dev/ttyUSB0\nCOM2=/dev/ttyUSB1\n")
            << bound({{2, "/dev/ttyUSB1"}}) << "name no device path and are ignored: COM1.";
        // A group header without its closing bracket makes the whole file damaged.
        QTest::newRow("damaged: a group without its end")
            << true << QByteArray("[ports\nCOM1=/dev/x\n") << bound({})
            << "is damaged and is ignored";
        // The length 23 is given because the bytes start with a NUL; leading binary bytes lose
        // every binding but produce no message.
        QTest::newRow("damaged: binary bytes before the group")
            << true << QByteArray("\x00\x01\xff[ports]\nCOM1=/dev/x\n", 23) << bound({}) << "";
        // COM3 is neither bound nor listed, so the open quote on COM2 takes COM3's line into its
        // value.
        QTest::newRow("damaged: a quote without its end, a broken variant")
            << true << QByteArray("[ports]\nCOM1=@Variant(\x01\x02)\nCOM2=\"/dev/x\nCOM3=/dev/y\n")
            << bound({}) << "are ignored: COM1, COM2.";
        QTest::newRow("empty") << true << QByteArray() << bound({}) << "";
        // The escapes \x1b and \t in the file decode to control characters, which reject COM6 and
        // COM7, while COM8 is kept.
        QTest::newRow("a resource name and control characters are ignored alone")
            << true
            << QByteArray("[ports]\nCOM5=:ttyX\nCOM6=\"/dev/tty\\x1b[2J\"\nCOM7=/dev/a\\tb\n"
                          "COM8=/dev/ttyUSB8\n")
            << bound({{8, "/dev/ttyUSB8"}}) << "are ignored: COM5, COM6, COM7.";
        // Semicolon comments, CRLF line ends and blanks around the key are accepted. Inside quotes
        // the semicolon belongs to the value, and \" outside quotes decodes to a plain quote.
        QTest::newRow("comments, blanks, quotes and line ends of other systems")
            << true
            << QByteArray("; mine\r\n[ports]\r\n  COM1 = \"/dev/serial/by-id/a;b\" ; the "
                          "adapter\r\nCOM2=/dev/x\\\"y\r\n")
            << bound({{1, "/dev/serial/by-id/a;b"}, {2, "/dev/x\"y"}}) << "";
    }
    void read()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QFETCH(QString, problem);
        // Written only for rows that have a file; otherwise the path is read while it is absent.
        const QString file = m_config->bindingsFile();
        if (exists)
            writeFile(file, content);
        // A second reading of the same file in the same process tells the same.
        for (int reading = 0; reading < 2; ++reading) {
            QString told;
            QCOMPARE(devicesOf(ReadPortBindings(file, &told)), expected);
            if (problem.isEmpty())
                QVERIFY2(told.isEmpty(), qPrintable(told));
            else
                QVERIFY2(told.contains(problem), qPrintable(told));
        }
        // The file's bytes alone tell the same.
        if (exists) {
            QString told;
            // ParsePortBindings takes the bytes and the file name used in its message, so parsing
            // and reading must agree row for row.
            QCOMPARE(devicesOf(ParsePortBindings(content, file, &told)), expected);
            QVERIFY2(problem.isEmpty() ? told.isEmpty() : told.contains(problem), qPrintable(told));
        }
    }

    void folderInPlaceOfTheFileIsIgnored()
    {
        // mkpath makes a folder at the very path of the bindings file.
        QVERIFY(QDir().mkpath(m_config->bindingsFile()));
        QString told;
        QVERIFY(ReadPortBindings(m_config->bindingsFile(), &told).isEmpty());
        QVERIFY(told.contains(QStringLiteral("cannot be read")));
        // Reading reports that the file cannot be read, while writing refuses with the folder as
        // its reason.
        const QString error = reasonOf(WritePortBindings(m_config->bindingsFile(), PortBindings()));
        QVERIFY2(error.contains(QStringLiteral("it is a folder")), qPrintable(error));
    }

    void writeKeepsWhatElseTheFileHolds()
    {
        const QString file = m_config->bindingsFile();
        // A [window] group beside [ports] that the write must keep.
        writeFile(file, "[window]\ngeometry=12\n[ports]\nCOM1=/dev/ttyUSB0\nCOM4=/dev/ttyUSB4\n");
        PortBindings b = ReadPortBindings(file);
        b.unbind(1);
        // A comma and a space in the value, which must read back as one path, not a list.
        b.bind(2, QStringLiteral("/dev/serial/by-id/usb-B, Inc.-port0"));
        QCOMPARE(reasonOf(WritePortBindings(file, b)), QString());
        QCOMPARE(devicesOf(ReadPortBindings(file)),
                 bound({{2, "/dev/serial/by-id/usb-B, Inc.-port0"}, {4, "/dev/ttyUSB4"}}));
        // Read with a separate QSettings, so the kept [window] group is checked by another INI
        // reader.
        QSettings other(file, QSettings::IniFormat);
        QCOMPARE(other.value(QStringLiteral("window/geometry")).toString(), QStringLiteral("12"));
        // Nothing of the writing is left beside the file.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("ports.ini")});
    }

    void damagedFileIsKeptAsideWhenWritten()
    {
        const QString file = m_config->bindingsFile();
        // The same unclosed group that read_data reports as damaged.
        const QByteArray damaged("[ports\nCOM1=/dev/x\n");
        writeFile(file, damaged);
        PortBindings b;
        b.bind(3, QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(reasonOf(WritePortBindings(file, b)), QString());
        QString told;
        QCOMPARE(devicesOf(ReadPortBindings(file, &told)), bound({{3, "/dev/ttyACM0"}}));
        QVERIFY(told.isEmpty());
        // The overwritten damaged bytes are kept unchanged in a sibling file with .damaged
        // appended to the name.
        QCOMPARE(test::ReadFileBytes(file + QStringLiteral(".damaged")), damaged);
    }

    // A failed write leaves the old file, and this process goes on reading the old bindings,
    // not the ones it failed to save.
    void failedWriteChangesNothing()
    {
        const QString file = m_config->bindingsFile();
        const QByteArray old("[ports]\nCOM2=/dev/ttyUSB0\n");
        writeFile(file, old);
        QCOMPARE(ReadPortBindings(file).device(2), QStringLiteral("/dev/ttyUSB0"));
        const QString folder = QFileInfo(file).absolutePath();
        // ConfigFolder::lock makes the folder refuse changes; where that is impossible the test is
        // skipped.
        if (!ConfigFolder::lock(folder))
            QSKIP("this system cannot make a folder refuse changes");
        // The guard unlocks on every exit, including a failed check, so later tests and cleanup
        // meet an unlocked folder.
        auto unlock = qScopeGuard([&] { ConfigFolder::unlock(folder); });
        PortBindings b;
        b.bind(2, QStringLiteral("/dev/ttyUSB1"));
        const QString error = reasonOf(WritePortBindings(file, b));
        QVERIFY2(
            error.startsWith(QStringLiteral("The port bindings could not be saved in ") + file),
            qPrintable(error));
        QCOMPARE(test::ReadFileBytes(file), old);
        // Checked both on disk and through a fresh read in this process.
        QCOMPARE(ReadPortBindings(file).device(2), QStringLiteral("/dev/ttyUSB0"));
    }

    void noFolderCanBeMade()
    {
        // A regular file named gsmprog occupies the place of the folder the bindings file goes
        // into.
        writeFile(m_config->path() + QStringLiteral("/gsmprog"), "a file where the folder goes");
        const QString error = reasonOf(WritePortBindings(PortBindings()));
        QVERIFY2(error.contains(QStringLiteral("cannot be made")), qPrintable(error));
    }

    // A reader in this process takes a file by its size and time; a rewrite of the same size at
    // once must still be seen.
    void rewriteIsSeenAtOnce()
    {
        // The three device strings have the same length, so each rewrite gives a file of the same
        // size written moments after the last. A reader that went by size and time alone would
        // return the previous device.
        for (const char *device : {"/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB3"}) {
            PortBindings b;
            b.bind(5, QString::fromLatin1(device));
            QCOMPARE(reasonOf(WritePortBindings(b)), QString());
            QCOMPARE(ReadPortBindings().device(5), QString::fromLatin1(device));
        }
    }

    // Either reads what the other wrote: the file is shared with whatever a user edits it with.
    void valuesAsQSettingsHasThem_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("plain") << "/dev/serial/by-id/usb-FTDI_FT232R_A9-if00-port0";
        QTest::newRow("comma") << "/dev/serial/by-id/usb-B, Inc.-port0";
        QTest::newRow("semicolon, equals") << "/dev/a;b=c";
        QTest::newRow("quote, backslash") << "/dev/a\"b\\c";
        // Trailing blanks must survive writing and reading in both directions.
        QTest::newRow("spaces at the end") << "/dev/ttyUSB0 ";
        QTest::newRow("not ASCII") << "/dev/serial/by-id/usb-Müller_Ω-port0";
    }
    void valuesAsQSettingsHasThem()
    {
        QFETCH(QString, device);
        const QString file = m_config->bindingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        {
            // Scoped so that QSettings writes the file when it is destroyed, before
            // ReadPortBindings reads it.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("ports/COM3"), device);
            // A list value in another group, which the rewrite below must keep.
            settings.setValue(QStringLiteral("other/key"), QStringList{"a", "b"});
        }
        QString told;
        QCOMPARE(ReadPortBindings(file, &told).device(3), device);
        QVERIFY2(told.isEmpty(), qPrintable(told));

        PortBindings b;
        QVERIFY(b.bind(4, device));
        QCOMPARE(reasonOf(WritePortBindings(file, b)), QString());
        const QString other = file + QStringLiteral(".copy"); // unknown to QSettings' cache
        QVERIFY(QFile::copy(file, other));
        QSettings settings(other, QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(settings.value(QStringLiteral("ports/COM4")).toString(), device);
        // COM3 is not in b, so the rewrite removes it: the [ports] group holds just what b binds.
        QVERIFY(!settings.contains(QStringLiteral("ports/COM3")));
        QCOMPARE(settings.value(QStringLiteral("other/key")).toStringList(),
                 (QStringList{"a", "b"}));
    }

    void onlyDevicePathsAreBound_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("bound");
        QTest::newRow("absolute") << "/dev/ttyUSB0" << true;
        QTest::newRow("empty, which unbinds") << "" << true;
        QTest::newRow("relative") << "ttyUSB0" << false;
        QTest::newRow("dot") << "./ttyUSB0" << false;
        QTest::newRow("resource") << ":/ttyUSB0" << false;
        // A line end or a DEL character in the path is refused.
        QTest::newRow("line end") << "/dev/ttyUSB0\n" << false;
        QTest::newRow("delete") << "/dev/tty\x7fUSB0" << false;
    }
    void onlyDevicePathsAreBound()
    {
        QFETCH(QString, device);
        QFETCH(bool, bound);
        PortBindings b;
        // A first binding, so a refused bind can be seen to leave it as it was.
        QVERIFY(b.bind(1, QStringLiteral("/dev/ttyS9")));
        QCOMPARE(b.bind(1, device), bound);
        QCOMPARE(b.device(1), bound ? device : QStringLiteral("/dev/ttyS9"));
    }

    // Neither reading nor writing uses the folder for temporary files.
    void temporaryFolderPlaysNoPart()
    {
        const QByteArray old = qgetenv("TMPDIR");
        // The scope guard restores TMPDIR on every exit.
        auto restore = qScopeGuard([&] { qputenv("TMPDIR", old); });
        // TMPDIR points at a folder that does not exist, so a temporary file placed there would
        // make reading or writing fail.
        qputenv("TMPDIR", QFile::encodeName(m_config->path() + QStringLiteral("/missing/tmp")));
        PortBindings b;
        QVERIFY(b.bind(1, QStringLiteral("/dev/ttyUSB1")));
        QCOMPARE(reasonOf(WritePortBindings(b)), QString());
        // The second write replaces the file the first one made.
        QVERIFY(b.bind(2, QStringLiteral("/dev/ttyUSB2")));
        QCOMPARE(reasonOf(WritePortBindings(b)), QString());
        QString told;
        QCOMPARE(devicesOf(ReadPortBindings(m_config->bindingsFile(), &told)),
                 bound({{1, "/dev/ttyUSB1"}, {2, "/dev/ttyUSB2"}}));
        QVERIFY2(told.isEmpty(), qPrintable(told));
    }

    // A change that fails writes nothing; one that changes nothing does not touch the file.
    void editWritesOnlyAChange()
    {
        const QString file = m_config->bindingsFile();
        const QByteArray old("[ports]\nCOM2=/dev/ttyUSB0\n;mine\n");
        writeFile(file, old);
        // The edit callback changes b, then returns an error; EditPortBindings passes that error
        // on and leaves the file exactly as it was, ;mine line included.
        const Result<PortBindings> refused = EditPortBindings(file, [](PortBindings &b) {
            b.unbind(2);
            return Result<void>(Error(QStringLiteral("not now")));
        });
        QVERIFY(!refused);
        QCOMPARE(refused.error().reason(), QStringLiteral("not now"));
        QCOMPARE(test::ReadFileBytes(file), old);
        // Read-only for the owner: the next edit succeeds only because its binding equals what the
        // file holds, so nothing has to be written.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        const Result<PortBindings> same = EditPortBindings(file, [](PortBindings &b) {
            b.bind(2, QStringLiteral("/dev/ttyUSB0"));
            return Result<void>();
        });
        QVERIFY(same.ok());
        QCOMPARE(same->device(2), QStringLiteral("/dev/ttyUSB0"));
    }

    void route_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("environment"); // GSMPROG_COM2
        QTest::addColumn<QString>("binding");        // of COM2
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("source");
        // An empty binding, so bind(2, none) leaves COM2 unbound.
        const QString none;
        // Unbound COM2 routes to /dev/ttyS1: COM n goes to /dev/ttyS(n-1), as the COM3 row here
        // and COM5 in routeFromADamagedBindingSaysWhy also show.
        QTest::newRow("standard") << "COM2" << QByteArray() << none << "/dev/ttyS1"
                                  << int(PortSource::Standard);
        QTest::newRow("bound") << "COM2" << QByteArray() << "/dev/ttyUSB0"
                               << "/dev/ttyUSB0" << int(PortSource::Binding);
        QTest::newRow("the environment wins over the binding")
            << "COM2" << QByteArray("/dev/ttyACM1") << "/dev/ttyUSB0"
            << "/dev/ttyACM1" << int(PortSource::Environment);
        QTest::newRow("another name keeps its standard device")
            << "COM3" << QByteArray("/dev/ttyACM1") << "/dev/ttyUSB0"
            << "/dev/ttyS2" << int(PortSource::Standard);
        // A device path is used as given, even while COM2 has a binding.
        QTest::newRow("device path") << "/dev/ttyUSB3" << QByteArray() << "/dev/ttyUSB0"
                                     << "/dev/ttyUSB3" << int(PortSource::Path);
        // A bare name gets /dev/ put in front.
        QTest::newRow("bare device name")
            << "ttyACM0" << QByteArray() << none << "/dev/ttyACM0" << int(PortSource::Path);
        // COM9 lies outside COM1 to COM8, so it is treated as a bare device name, giving
        // /dev/COM9.
        QTest::newRow("COM9 is no COM name")
            << "COM9" << QByteArray() << none << "/dev/COM9" << int(PortSource::Path);
    }
    void route()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, environment);
        QFETCH(QString, binding);
        QFETCH(QString, device);
        QFETCH(int, source);
        // Set only for rows that name a value; cleanup and init clear it again.
        if (!environment.isEmpty())
            qputenv("GSMPROG_COM2", environment);
        PortBindings b;
        // Written to the file before routing, because RoutePort reads the bindings file and not b.
        b.bind(2, binding);
        QCOMPARE(reasonOf(WritePortBindings(b)), QString());
        // From the file, as the window and the command line resolve it.
        const PortRoute route = RoutePort(name);
        QCOMPARE(route.device, device);
        QCOMPARE(int(route.source), source);
        QCOMPARE(DeviceForPort(name), device);
        QVERIFY(route.problem.isEmpty());
    }

    void routeFromADamagedBindingSaysWhy()
    {
        const QString file = m_config->bindingsFile();
        // A value with a leading colon, which reading rejects.
        writeFile(file, "[ports]\nCOM5=:ttyX\n");
        const PortRoute route = RoutePort(QStringLiteral("COM5"));
        // The rejected binding falls back to the standard device, and the reason travels in
        // problem.
        QCOMPARE(route.device, QStringLiteral("/dev/ttyS4"));
        QCOMPARE(route.problem,
                 QStringLiteral("In %1, these names name no device path and are ignored: COM5.")
                     .arg(file));
    }

    // A fixture of /sys and /dev as the kernel and udev make them for a USB adapter, an ACM
    // modem without strings, a built-in port, a port its driver reserved without a UART, a
    // virtual console, and a device whose node is missing.
    void systemDevices()
    {
        QTemporaryDir root;
        const QString sys = root.filePath(QStringLiteral("sys"));
        const QString dev = root.filePath(QStringLiteral("dev"));
        const QString usb = sys + QStringLiteral("/devices/pci0000:00/usb1/1-2");
        // Makes /sys/class/tty/<name>, links its device entry to a made-up device folder when one
        // is given, and writes a type file when a type is given; tty1 gets neither.
        auto tty = [&](const QString &name, const QString &device, const QByteArray &type) {
            const QString entry = sys + QStringLiteral("/class/tty/") + name;
            QVERIFY(QDir().mkpath(entry));
            if (!device.isEmpty()) {
                QVERIFY(QDir().mkpath(device));
                QVERIFY(QFile::link(device, entry + QStringLiteral("/device")));
            }
            if (!type.isEmpty())
                writeFile(entry + QStringLiteral("/type"), type + '\n');
        };
        // Attribute files on the USB device folder above the interface folder, where the listing
        // finds the description, manufacturer and serial number.
        writeFile(usb + QStringLiteral("/idVendor"), "067b\n");
        writeFile(usb + QStringLiteral("/idProduct"), "2303\n");
        writeFile(usb + QStringLiteral("/product"), "USB-Serial Controller\n");
        writeFile(usb + QStringLiteral("/manufacturer"), "Prolific Technology Inc.\n");
        writeFile(usb + QStringLiteral("/serial"), "A1B2\n");
        tty(QStringLiteral("ttyUSB0"), usb + QStringLiteral("/1-2:1.0/ttyUSB0"), {});
        const QString acm = sys + QStringLiteral("/devices/pci0000:00/usb1/1-3");
        writeFile(acm + QStringLiteral("/idVendor"), "2341\n");
        writeFile(acm + QStringLiteral("/idProduct"), "0043\n");
        // Only vendor and product ids, so the description is built from them, as checked below.
        tty(QStringLiteral("ttyACM0"), acm + QStringLiteral("/1-3:1.0"), {});
        // The type files decide the outcome here: ttyS0 and ttyS10 are listed and ttyS3 is not.
        tty(QStringLiteral("ttyS0"), sys + QStringLiteral("/devices/pnp0/00:04"), "4");
        tty(QStringLiteral("ttyS10"), sys + QStringLiteral("/devices/platform/serial8250/a"), "4");
        tty(QStringLiteral("ttyS3"), sys + QStringLiteral("/devices/platform/serial8250/b"), "0");
        tty(QStringLiteral("tty1"), {}, {});
        // ttyUSB9 gets no /dev node below, so it is left out.
        tty(QStringLiteral("ttyUSB9"), usb + QStringLiteral("/1-2:1.1/ttyUSB9"), {});
        // tty1 has a node and is still not listed.
        for (const char *node : {"ttyUSB0", "ttyACM0", "ttyS0", "ttyS10", "ttyS3", "tty1"})
            writeFile(dev + QLatin1Char('/') + QLatin1String(node), {});
        const QString byId = dev + QStringLiteral("/serial/by-id/usb-Prolific_A1B2-if00-port0");
        QVERIFY(QDir().mkpath(QFileInfo(byId).absolutePath()));
        // A relative link, resolved against the by-id folder to dev/ttyUSB0.
        QVERIFY(QFile::link(QStringLiteral("../../ttyUSB0"), byId));

        const SystemDevices system(sys, dev);
        const QList<SerialDevice> devices = system.list();
        QStringList paths;
        for (const SerialDevice &d : devices)
            paths << d.path;
        // The order is plain string order: ttyACM0, ttyS0, ttyS10, ttyUSB0.
        QCOMPARE(paths, (QStringList{dev + "/ttyACM0", dev + "/ttyS0", dev + "/ttyS10",
                                     dev + "/ttyUSB0"}));
        // The USB adapter comes last in that order.
        const SerialDevice adapter = devices.last();
        QCOMPARE(adapter.description, QStringLiteral("USB-Serial Controller"));
        QCOMPARE(adapter.manufacturer, QStringLiteral("Prolific Technology Inc."));
        QCOMPARE(adapter.serialNumber, QStringLiteral("A1B2"));
        QCOMPARE(adapter.stablePath, byId);
        QCOMPARE(adapter.bindingPath(), byId);
        // The ACM modem without strings is described by its ids.
        QCOMPARE(devices.first().description, QStringLiteral("USB device 2341:0043"));
        QVERIFY(devices.at(1).description.isEmpty());
        QVERIFY(devices.at(1).stablePath.isEmpty());
        // Without a by-id name, bindingPath falls back to the device path.
        QCOMPARE(devices.at(1).bindingPath(), dev + "/ttyS0");

        // Found under its by-id name as under its own, and shown as the user knows it.
        QCOMPARE(system.find(byId), adapter);
        QCOMPARE(DeviceText(system.find(byId), byId),
                 QStringLiteral("USB-Serial Controller (ttyUSB0)"));
        // bindingPathFor turns a device into its by-id name where there is one, keeps a by-id name
        // as it is, and returns other paths unchanged.
        QCOMPARE(system.bindingPathFor(dev + "/ttyUSB0"), byId);
        QCOMPARE(system.bindingPathFor(byId), byId);
        QCOMPARE(system.bindingPathFor(dev + "/ttyS0"), dev + "/ttyS0");
        // An absent device gives a SerialDevice with an empty path, and DeviceText marks it as not
        // present.
        QVERIFY(system.find(dev + "/ttyUSB5").path.isEmpty());
        QCOMPARE(DeviceText(system.find(dev + "/ttyUSB5"), dev + "/ttyUSB5"),
                 dev + "/ttyUSB5 (not present)");
    }

    // The adapter goes to another socket and comes back as another tty: its by-id name, which
    // the binding keeps, leads to it again.
    void bindingSurvivesReplugging()
    {
        QTemporaryDir dev;
        const QString byId =
            dev.filePath(QStringLiteral("serial/by-id/usb-FTDI_FT232R_A9-if00-port0"));
        QVERIFY(QDir().mkpath(QFileInfo(byId).absolutePath()));
        // A pseudo-terminal plays the adapter, and the by-id link points at its device.
        auto first = std::make_unique<PseudoTerminal>();
        QVERIFY(QFile::link(first->device(), byId));
        // The real /sys is used, since only the by-id link under the temporary dev matters here.
        const SystemDevices system(QStringLiteral("/sys"), dev.path());
        const QString binding = system.bindingPathFor(first->device());
        QCOMPARE(binding, byId);
        PortBindings b;
        b.bind(4, binding);
        QCOMPARE(reasonOf(WritePortBindings(b)), QString());

        // Opening by COM name goes through the saved binding to the by-id path.
        SerialPort port(QStringLiteral("COM4"));
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        QCOMPARE(port.device(), byId);
        port.close();

        // Pulled out; plugged into another socket.
        first.reset();
        // With the link dangling, open fails and the message suggests binding COM4 to another
        // device.
        QVERIFY(!port.open());
        QVERIFY2(port.errorString().contains(QStringLiteral("bind COM4 to another device")),
                 qPrintable(port.errorString()));
        PseudoTerminal second;
        QVERIFY(QFile::remove(byId));
        // The same by-id name now leads to a new pseudo-terminal. The binding was not touched, yet
        // the port opens and its bytes reach the new device.
        QVERIFY(QFile::link(second.device(), byId));
        QVERIFY2(port.open(), qPrintable(port.errorString()));
        QVERIFY(port.write("PROG\r", 5));
        QCOMPARE(second.readAll(5), QByteArray("PROG\r"));
    }

    void watcherReportsWhatCameAndWent()
    {
        // The watcher polls this list through the lambda; the test edits present to make devices
        // come and go.
        QList<SerialDevice> present{{QStringLiteral("/dev/ttyS0"), {}, {}, {}, {}}};
        DeviceWatcher watcher([&present] { return present; }, {});
        QSignalSpy spy(&watcher, &DeviceWatcher::changed);
        QCOMPARE(watcher.devices(), present);
        watcher.refresh();
        // A refresh with an unchanged list emits nothing.
        QCOMPARE(spy.count(), 0); // nothing changed, nothing said

        const SerialDevice adapter{
            QStringLiteral("/dev/ttyUSB0"), {}, QStringLiteral("Adapter"), {}, {}};
        present << adapter;
        watcher.refresh();
        QCOMPARE(spy.count(), 1);
        // The first argument lists the paths that came; a removal alone gives an empty list, as
        // below.
        QCOMPARE(spy.takeFirst().at(0).toStringList(), QStringList{adapter.path});
        QCOMPARE(watcher.devices(), present);

        present.removeFirst();
        // No refresh call this time: the watcher's own poll must notice the removal within 30
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return spy.count() == 1; }, 30000)); // the poll sees it
        QCOMPARE(spy.takeFirst().at(0).toStringList(), QStringList());
        QCOMPARE(watcher.devices(), present);
    }

private:
    // Made anew in init and released in cleanup.
    std::unique_ptr<ConfigFolder> m_config;
};

QTEST_GUILESS_MAIN(TestPortBindings)
#include "tst_portbindings.moc"
