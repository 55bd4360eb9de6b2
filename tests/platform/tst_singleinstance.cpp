#include "singleinstance.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cstdio>

namespace {

const QString kTitle = QStringLiteral("Programmer of GSM controller ZARIN64");

// The other program: a window of another process bearing the title, mapped or never shown.
int runWindowProcess(const QString &title, bool shown)
{
    QWidget w;
    w.setWindowTitle(title);
    if (shown)
        w.show();
    else
        w.winId(); // a native window exists, unmapped
    QTimer::singleShot(200, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit); // never outlive a broken test
    return QApplication::exec();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void findsWindowOfAnotherProcess_data();
    void findsWindowOfAnotherProcess();
    void lockStandsInWithoutWindowList();

private:
    void requireX11()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X11 display (the test command runs the tests under Xvfb)");
    }
};

void TestSingleInstance::findsWindowOfAnotherProcess_data()
{
    QTest::addColumn<QString>("otherTitle");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("found");
    QTest::newRow("visible") << kTitle << true << true;
    QTest::newRow("hidden") << kTitle << false << true;
    QTest::newRow("other title") << kTitle + QLatin1Char(' ') << true << false;
    QTest::newRow("prefix only") << kTitle.left(20) << true << false;
}

void TestSingleInstance::findsWindowOfAnotherProcess()
{
    requireX11();
    QFETCH(QString, otherTitle);
    QFETCH(bool, shown);
    QFETCH(bool, found);

    QVERIFY(!gsm::findTopLevelWindow(kTitle)); // nothing yet: the search never finds itself

    QProcess other;
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--window"), otherTitle,
                 shown ? QStringLiteral("shown") : QStringLiteral("hidden")});
    QVERIFY(other.waitForStarted());
    QVERIFY(other.waitForReadyRead(20000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));

    gsm::InstanceCheck check(kTitle);
    QCOMPARE(check.otherInstanceRunning(), found);
    QCOMPARE(check.otherWindow().has_value(), found);

    other.kill();
    other.waitForFinished(5000);
}

void TestSingleInstance::lockStandsInWithoutWindowList()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QSKIP("the lock is used only where the platform has no window list");
    const QString name = QStringLiteral("gsmprog-test-%1").arg(QCoreApplication::applicationPid());
    gsm::InstanceCheck first(kTitle, name);
    QVERIFY(!first.otherInstanceRunning());
    gsm::InstanceCheck second(kTitle, name);
    QVERIFY(second.otherInstanceRunning());
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--window") == 0) {
        QApplication app(argc, argv);
        return runWindowProcess(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "shown") == 0);
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestSingleInstance t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_singleinstance.moc"
