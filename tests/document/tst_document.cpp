// The configuration document without a window: what each command leaves in it, what Undo
// takes back, what counts as modified, and what reaches its files.

#include "configfile.h"
#include "configurationdocument.h"
#include "layout.h"
#include "readstatus.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace gsm;

namespace {

ImageBuffer withByte(ImageBuffer image, std::size_t byte, std::uint8_t value)
{
    image[byte] = value;
    return image;
}

// The standard configuration with the connection time set: a configuration of its own.
ImageBuffer configuration(unsigned connectTime)
{
    ImageBuffer image = test::StandardImage();
    layout::writeField(image.data(), layout::kTConnect, connectTime);
    return image;
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Each replacement is kept under its command's name and taken back in turn, file name and
    // all; the start is not.
    void replacementsAreUndoneInTurn()
    {
        ConfigurationDocument document;
        QSignalSpy changed(&document, &ConfigurationDocument::changed);
        document.reset(configuration(1), QStringLiteral("default.cnt"));
        QVERIFY(!document.canUndo());
        QCOMPARE(document.undoText(), QStringLiteral("&Undo"));

        ImageBuffer file = configuration(2);
        const QString name = m_dir->filePath(QStringLiteral("two.cnt"));
        QVERIFY(WriteConfigFile(name, file));
        bool modifiedWhenHeard = true;
        connect(&document, &ConfigurationDocument::changed, this,
                [&] { modifiedWhenHeard = document.isModified(); });
        QVERIFY(document.open(name, QStringLiteral("Open Configuration File")));
        QVERIFY(!modifiedWhenHeard);
        QCOMPARE(document.fileName(), name);
        QVERIFY((document.image() == configuration(2)));
        QCOMPARE(document.image()[kCheckSlot], file[kCheckSlot]);

        document.replace(configuration(3), QStringLiteral("default.cnt"),
                         QStringLiteral("Set Standart Configuration"));
        QCOMPARE(document.undoText(), QStringLiteral("&Undo Set Standart Configuration"));
        QCOMPARE(changed.count(), 3);

        document.undo();
        QCOMPARE(document.fileName(), name);
        QVERIFY((document.image() == configuration(2)));
        QCOMPARE(document.undoText(), QStringLiteral("&Undo Open Configuration File"));
        document.undo();
        QCOMPARE(document.fileName(), QStringLiteral("default.cnt"));
        QVERIFY((document.image() == configuration(1)));
        QVERIFY(!document.canUndo());
        QCOMPARE(changed.count(), 5);
        // Nothing left: nothing changes.
        document.undo();
        QCOMPARE(changed.count(), 5);
    }

    // A file that cannot be read replaces nothing and leaves nothing to undo.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<int>("result");       // as test::ReadStatus() gives it
        QTest::newRow("missing") << QByteArray() << 1;
        QTest::newRow("another kind of file") << QByteArray("%PDF-1.4\n") << 1;
        ImageBuffer image = configuration(5);
        const QString name = QDir::temp().filePath(QStringLiteral("tst_document_short.cnt"));
        QVERIFY(WriteConfigFile(name, image));
        QByteArray whole = test::ReadFileBytes(name);
        QFile::remove(name);
        QTest::newRow("cut short") << whole.left(whole.size() - 10) << 2;
        whole[whole.size() - 1] = char(whole.at(whole.size() - 1) ^ 0x55);
        QTest::newRow("wrong check byte") << whole << 2;
    }
    void refusedFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        const QString name = m_dir->filePath(QStringLiteral("refused.cnt"));
        if (!bytes.isEmpty())
            test::WriteFileBytes(name, bytes);
        ConfigurationDocument document;
        document.reset(configuration(7), QStringLiteral("mine.cnt"));
        const ImageBuffer before = document.image();
        QSignalSpy changed(&document, &ConfigurationDocument::changed);

        QCOMPARE(test::ReadStatus(document.open(name, QStringLiteral("Open"))), result);

        QVERIFY(document.image() == before);
        QCOMPARE(document.fileName(), QStringLiteral("mine.cnt"));
        QVERIFY(!document.canUndo());
        QCOMPARE(changed.count(), 0);
    }

    // Modified means: other than the file last opened or saved, whatever the check slot holds.
    void modifiedAgainstTheFile()
    {
        ConfigurationDocument document;
        document.reset(configuration(1), QStringLiteral("default.cnt"));
        QVERIFY(!document.isModified());
        document.setImage(withByte(document.image(), kCheckSlot, 0x12));
        QVERIFY(!document.isModified());
        document.setImage(configuration(9));
        QVERIFY(document.isModified());
        document.setImage(configuration(1));
        QVERIFY(!document.isModified());

        document.setImage(configuration(9));
        const QString name = m_dir->filePath(QStringLiteral("saved.cnt"));
        QVERIFY(document.saveAs(name));
        QVERIFY(!document.isModified());
        QCOMPARE(document.fileName(), name);
        // What was saved reads back as the document, check byte included.
        ImageBuffer back;
        QVERIFY(ReadConfigFile(name, back));
        QVERIFY(back == document.image());
        QCOMPARE(document.image()[kCheckSlot], document.image().imageCheckByte());

        // The standard configuration replacing it is a change until saved.
        document.replace(configuration(1), QStringLiteral("default.cnt"), QStringLiteral("New"));
        QVERIFY(document.isModified());
    }

    // A save that fails leaves the document the file it was; a copy never makes it another's.
    void savesThatDoNotMoveTheDocument()
    {
        ConfigurationDocument document;
        document.reset(configuration(1), QStringLiteral("default.cnt"));
        document.setImage(configuration(4));
        const Result<> refused =
            document.saveAs(m_dir->filePath(QStringLiteral("no/such/folder.cnt")));
        QVERIFY(!refused);
        QVERIFY(!refused.error().reason().isEmpty());
        QCOMPARE(document.fileName(), QStringLiteral("default.cnt"));
        QVERIFY(document.isModified());

        const QString copy = m_dir->filePath(QStringLiteral("default.cnt"));
        QVERIFY(document.saveCopy(copy, SaveMode::Automatic));
        QCOMPARE(document.fileName(), QStringLiteral("default.cnt"));
        QVERIFY(document.isModified());
        ImageBuffer back;
        QVERIFY(ReadConfigFile(copy, back));
        QVERIFY((back == configuration(4)));
    }

    // A configuration that comes whole (a file, a Read, the start) is held as the editor shows
    // it: a code the editor cannot show is stored as it shows it, and bytes no control shows
    // stay. An edit is the editor's own encoding and is kept as given.
    void replacementsAreHeldAsEdited()
    {
        ImageBuffer foreign = withByte(configuration(1), 200, 0x5A); // a spare byte
        layout::writeField(foreign.data(), layout::kArmMode, 3);     // no such input mode
        ConfigurationDocument document;
        document.replace(foreign, QStringLiteral("x.cnt"), QStringLiteral("Read configuration"));
        QCOMPARE(layout::readField(document.image().data(), layout::kArmMode),
                 unsigned(layout::kModePulseArmDisarm));
        QCOMPARE(document.image()[200], std::uint8_t(0x5A));
        QVERIFY((document.image() == ConfigurationDocument::asEdited(foreign)));

        document.setImage(foreign);
        QVERIFY(document.image() == foreign);
    }

    void historyKeepsTheLatestFew()
    {
        EditorHistory history;
        QVERIFY(!history.canUndo());
        QCOMPARE(history.undoText(), QStringLiteral("&Undo"));
        const int recorded = static_cast<int>(EditorHistory::kDepth) + 2;
        for (int i = 0; i < recorded; ++i)
            history.record({configuration(unsigned(i)), QStringLiteral("f%1.cnt").arg(i),
                            QStringLiteral("Command %1").arg(i)});
        QCOMPARE(history.undoText(), QStringLiteral("&Undo Command %1").arg(recorded - 1));
        // The latest first, down to the oldest still kept; the two oldest are forgotten.
        for (int i = recorded - 1; i >= recorded - static_cast<int>(EditorHistory::kDepth); --i) {
            QVERIFY(history.canUndo());
            const EditorSnapshot s = history.takeLatest();
            QVERIFY(s.image == configuration(unsigned(i)));
            QCOMPARE(s.fileName, QStringLiteral("f%1.cnt").arg(i));
        }
        QVERIFY(!history.canUndo());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
