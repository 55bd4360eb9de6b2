// The keyboard after a dialog: the real window on an X server with a window manager, keys
// sent as a user types them (xdotool), so that what the desktop does when a dialog closes
// (which window it activates, and when) is part of what is tested. The server and the window
// manager are the test's own, so no other test's windows meet them.

#include "configfile.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace gsm;

namespace {

// Generous: the machines running the tests are shared.
constexpr int kPatienceMs = 30000;

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             w->window()->objectName());
}

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void afterOpen_data();
    void afterOpen();
    void afterPortDialog_data();
    void afterPortDialog();

private:
    // Types `keys` (xdotool's words: "key ctrl+o", "type /tmp/a", "sleep 1") into whatever has
    // the desktop's focus, and waits until all are typed: dialogs they open run meanwhile.
    void typeKeys(const QStringList &keys);
    // The tree has the focus and shows node `node`; Down then moves it on, as a user sees it.
    void treeTakesDown(int node);

    QTemporaryDir m_dir;
    MainWindow *m_form = nullptr;
};

void TestFocus::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs Xvfb and openbox (scripts/deps.sh installs them)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool (scripts/deps.sh installs it)");
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    for (const char *name : {"site.cnt", "second.cnt"}) {
        ImageBuffer image = test::StandardImage();
        QVERIFY(WriteConfigFile(m_dir.filePath(QString::fromLatin1(name)), image));
    }
}

void TestFocus::init()
{
    m_form = new MainWindow;
    m_form->setObjectName(QStringLiteral("Form1"));
    m_form->useFilesFolder(m_dir.path(), m_dir.path());
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form, kPatienceMs));
    m_form->tree()->setFocus();
    m_form->selectNode(1);
    QTRY_VERIFY(m_form->tree()->hasFocus());
}

void TestFocus::cleanup()
{
    while (QWidget *w = QApplication::activeModalWidget())
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    delete m_form;
    m_form = nullptr;
}

void TestFocus::typeKeys(const QStringList &keys)
{
    // One process for them all: a dialog they open holds this function in its loop until they
    // close it. "type" takes the rest of xdotool's line, so each is a command of its own.
    QStringList script;
    for (const QString &k : keys) {
        const QString verb = k.section(QLatin1Char(' '), 0, 0);
        const QString rest = k.section(QLatin1Char(' '), 1);
        script << (verb == QLatin1String("sleep")
                       ? QStringLiteral("sleep ") + rest
                       : QStringLiteral("xdotool %1 --delay 60 '%2'").arg(verb, rest));
    }
    QProcess xdotool;
    // A dialog the keys did not close would hold this function inside its loop for ever.
    QString leftOpen;
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, this, [&leftOpen] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        while (QWidget *w = QApplication::activeModalWidget()) {
            leftOpen += describe(w) + QStringLiteral(" titled ") + w->windowTitle() + ' ';
            if (auto *box = qobject_cast<QMessageBox *>(w))
                leftOpen += box->text() + ' ';
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                break;
        }
    });
    rescue.start(kPatienceMs);
    xdotool.start(QStringLiteral("sh"), {QStringLiteral("-ec"), script.join(QStringLiteral("; "))});
    QVERIFY(xdotool.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, kPatienceMs);
    QCOMPARE(xdotool.exitCode(), 0);
    QVERIFY2(leftOpen.isEmpty(), qPrintable(QStringLiteral("left open: ") + leftOpen));
}

void TestFocus::treeTakesDown(int node)
{
    QTRY_VERIFY2(QApplication::activePopupWidget() == nullptr,
                 qPrintable(describe(QApplication::activePopupWidget())));
    QTRY_VERIFY(m_form->isActiveWindow());
    QTRY_VERIFY2(m_form->tree()->hasFocus(), qPrintable(describe(QApplication::focusWidget())));
    QCOMPARE(m_form->selectedNode(), node);
    typeKeys({QStringLiteral("key Down")});
    QTRY_COMPARE(m_form->selectedNode(), node + 1);
}

void TestFocus::afterOpen_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("opened"); // the file opened, empty for none

    const QString dir = QDir::currentPath() + QLatin1Char('/');
    QTest::newRow("cancelled") << QStringList{"key ctrl+o", "sleep 1.5", "key Escape"} << QString();
    // The completion list is left open when the name is taken from it.
    QTest::newRow("chosen from the completion list")
        << QStringList{"key ctrl+o", "sleep 1.5",  "key ctrl+a", "type " + dir + "si", "sleep 1",
                       "key Down",   "key Return", "sleep 0.5",  "key Return",         "sleep 1"}
        << "site.cnt";
    QTest::newRow("cancelled with the completion list open")
        << QStringList{"key ctrl+o", "sleep 1.5",  "key ctrl+a", "type " + dir + "s",
                       "sleep 1",    "key Escape", "key Escape", "sleep 1"}
        << QString();
}

// After File > Open, however it ends, the keys reach the window where they did before.
void TestFocus::afterOpen()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, opened);
    const QString before = m_form->document().fileName();
    typeKeys(keys);
    QTRY_VERIFY(!m_form->openDialog()->isVisible());
    if (opened.isEmpty())
        QCOMPARE(m_form->document().fileName(), before);
    else
        QCOMPARE(QFileInfo(m_form->document().fileName()).fileName(), opened);
    treeTakesDown(1);
}

void TestFocus::afterPortDialog_data()
{
    QTest::addColumn<bool>("inField");
    QTest::newRow("in the tree") << false;
    QTest::newRow("in a field") << true;
}

// After the port dialog, opened and left with the keyboard alone, the focus is where it was
// and the next key acts there.
void TestFocus::afterPortDialog()
{
    QFETCH(bool, inField);
    if (!inField) {
        typeKeys({"key alt+t", "sleep 0.5", "key Return", "sleep 1.5", "key Escape", "sleep 1"});
        treeTakesDown(1);
        return;
    }
    typeKeys({"key Tab"});
    QWidget *field = QApplication::focusWidget();
    QVERIFY(field && field != m_form->tree() && field->window() == m_form);
    typeKeys({"key alt+t", "sleep 0.5", "key Return", "sleep 1.5", "key Escape", "sleep 1"});
    QTRY_VERIFY(m_form->isActiveWindow());
    QTRY_VERIFY2(field->hasFocus(), qPrintable(describe(QApplication::focusWidget())));
    typeKeys({"key Tab"});
    QTRY_VERIFY(!field->hasFocus());
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == m_form);
}

namespace {

pid_t start(const std::vector<std::string> &command)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char *> argv;
        for (const std::string &a : command)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

// An X server of the test's own: its display number, or -1 when none could start.
int startServer(pid_t &server)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    server = start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"});
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    return number.empty() ? -1 : std::stoi(number);
}

} // namespace

int main(int argc, char **argv)
{
    pid_t server = -1;
    pid_t windowManager = -1;
    if (const int display = startServer(server); display >= 0) {
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
        qputenv("QT_QPA_PLATFORM", "xcb");
        windowManager = start({"openbox", "--sm-disable"});
        ::usleep(500 * 1000); // openbox takes the screen before the first window maps
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen"); // initTestCase then says what is missing
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        TestFocus test;
        result = QTest::qExec(&test, argc, argv);
    }
    stop(windowManager);
    stop(server);
    return result;
}
#include "tst_focus.moc"
