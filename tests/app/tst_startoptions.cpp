// The window's command line, and the folder it keeps its own files in when started from the
// desktop's menu.

#include "startoptions.h"

#include <QtTest>

#include <sys/stat.h>

using namespace gsm;

class TestStartOptions : public QObject
{
    Q_OBJECT

private slots:
    // Checks the command-line parser against a table and checks where the per-user folder is
    // placed and how it is created, with the environment pointed at a scratch home.
    void parse_data()
    {
        // Each row is the arguments after the program name and the StartOptions fields expected
        // back; "final" is compared with errorIsFinal.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("userFiles");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("final");

        QTest::newRow("nothing") << QStringList{} << false << false << false << ""
                                 << "" << false;
        QTest::newRow("a file") << QStringList{"a.cnt"} << false << false << false << "a.cnt"
                                << "" << false;
        QTest::newRow("menu") << QStringList{"--user-files", "/x/a.cnt"} << false << false << true
                              << "/x/a.cnt"
                              << "" << false;
        QTest::newRow("help") << QStringList{"--help"} << true << false << false << ""
                              << "" << false;
        QTest::newRow("short help") << QStringList{"-h"} << true << false << false << ""
                                    << "" << false;
        QTest::newRow("version") << QStringList{"--version"} << false << true << false << ""
                                 << "" << false;
        // "--" ends the options, so the "--help" after it is taken as the file name and help stays
        // false.
        QTest::newRow("a file named like an option")
            << QStringList{"--", "--help"} << false << false << false << "--help"
            << "" << false;
        // The first file is still kept alongside the error, and that error is not final.
        QTest::newRow("two files")
            << QStringList{"a.cnt", "b.cnt"} << false << false << false << "a.cnt"
            << "only one configuration file can be opened" << false;
        // An unknown option of two dashes is a final error, while the one-dash row below is not.
        QTest::newRow("unknown long option")
            << QStringList{"--bogus"} << false << false << false << ""
            << "unknown option --bogus" << true;
        // Qt takes options of one dash (-platform, -style) before the window looks.
        QTest::newRow("unknown short option")
            << QStringList{"-bogus"} << false << false << false << ""
            << "unknown option -bogus" << false;
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(bool, userFiles);
        QFETCH(QString, file);
        QFETCH(QString, error);
        QFETCH(bool, final);
        // The program name is put first as in argv; the "nothing" row shows that it is never taken
        // as the file.
        const StartOptions o = ParseStartOptions(QStringList{"gsmprog"} + arguments);
        QCOMPARE(o.help, help);
        QCOMPARE(o.version, version);
        QCOMPARE(o.userFiles, userFiles);
        QCOMPARE(o.file, file);
        QCOMPARE(o.error, error);
        QCOMPARE(o.errorIsFinal, final);
    }

    void userFilesFolder_data()
    {
        // A value starting with '/' is put under the scratch folder, so "/data" becomes
        // <scratch>/data; any other non-empty value is used as it stands.
        QTest::addColumn<QString>("dataHome"); // relative to a scratch home; "" unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_DATA_HOME") << "/data"
                                       << "/data/gsmprog";
        QTest::newRow("unset") << ""
                               << "/home/.local/share/gsmprog";
        // A relative XDG_DATA_HOME is treated like an unset one: the folder falls back to
        // HOME/.local/share.
        QTest::newRow("relative, ignored") << "relative"
                                           << "/home/.local/share/gsmprog";
    }
    void userFilesFolder()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        // The old values are saved and put back before any check runs, so a failing QVERIFY that
        // returns early leaves HOME and XDG_DATA_HOME as they were.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(scratch.path() + QStringLiteral("/home")));
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv(
                "XDG_DATA_HOME",
                QFile::encodeName(dataHome.startsWith('/') ? scratch.path() + dataHome : dataHome));
        const Result<QString> made = UserFilesFolder();
        // A second call on the folder that now exists must succeed and give the same path.
        const Result<QString> again = UserFilesFolder(); // already there
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);

        // The error's reason is read only when the call failed.
        QVERIFY2(made, qPrintable(made ? QString() : made.error().reason()));
        QVERIFY(again);
        const QString folder = *made;
        QCOMPARE(folder, scratch.path() + expected);
        QCOMPARE(*again, folder);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // Only the owner may read, write and enter the folder; the other permission bits must all
        // be clear.
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }
};

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"
