// An installer's first session with the program, end to end: the real program on a 1366 x 768
// screen at a scale of 2 under a window manager, driven by keys typed through the X server. A
// file opened from the file manager reaches the running window, a typed device is bound in
// the port dialog, the controller (a gsmprog-sim of the test's own) is programmed with it, and
// F1 hands the guide to the desktop's browser. A picture of the screen is taken at each step
// into tst_session-shots/ of the folder the test runs in.

#include "configfile.h"
#include "testsupport.h"
#include "translate.h"
#include "xdesktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace gsm;

namespace {

constexpr int kPatienceMs = XDesktop::kPatienceMs;
const QString kTitle = QStringLiteral("Programmer of GSM controller ZARIN64");

// The configuration the installer brings: the standard one with a site's own values.
ImageBuffer SiteImage()
{
    const ImageBuffer standard = test::StandardImage();
    EditorState state = ImageToEditor(standard);
    state.password = "4711";
    state.alarmPhones[0] = "+4917012345678";
    state.inputs[0].name = "GATE";
    ImageBuffer image = standard;
    EditorToImage(state, image);
    return image;
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void installerSession();

private:
    QProcessEnvironment environment() const;
    // Types xdotool's key words ("alt+t", "Return") into the window that has the focus.
    bool keys(const QStringList &words) const;
    bool type(const QString &text) const;
    // The program's windows that are shown now: the main window and its dialogs.
    QList<quint32> windows() const { return m_desktop.windowsOf(m_program); }
    // Waits until the program shows `count` windows; false when it does not.
    bool waitForWindows(int count) const;
    void shoot(const QString &name) const;

    XDesktop m_desktop;
    QTemporaryDir m_root;
    QString m_work;       // where the program is started from: its GSMProg.cfg and default.cnt
    QString m_documents;  // where the installer keeps the site's file
    QString m_link;       // the simulator's serial line
    QString m_controller; // the simulator's image, saved after every complete write
    QString m_opened;     // what the stand-in browser was asked to open
    QString m_shots;
    QProcess m_simulator;
    QProcess m_program;
};

void TestSession::initTestCase()
{
    SKIP_CHILD_PROCESS_UNDER_TSAN();
    if (const QStringList missing = XDesktop::missing({QStringLiteral("import")});
        !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/deps.sh installs it)")
                             .arg(missing.join(QStringLiteral(", ")))));
    QVERIFY(m_root.isValid());
    const QDir root(m_root.path());
    for (const char *folder : {"work", "documents", "bin", "config", "runtime", "data"})
        QVERIFY(root.mkdir(QLatin1String(folder)));
    // The runtime folder is the user's alone, as the session's is.
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_work = root.filePath(QStringLiteral("work"));
    m_documents = root.filePath(QStringLiteral("documents"));
    m_link = root.filePath(QStringLiteral("zarin64"));
    m_controller = root.filePath(QStringLiteral("controller.cnt"));
    m_opened = root.filePath(QStringLiteral("opened.txt"));
    m_shots = QDir::current().absoluteFilePath(QStringLiteral("tst_session-shots"));
    QVERIFY(QDir(m_shots).removeRecursively() && QDir().mkpath(m_shots));

    // The desktop's browser, as Qt finds it on a desktop it does not know: xdg-open in PATH.
    const QString browser = root.filePath(QStringLiteral("bin/xdg-open"));
    test::WriteFileBytes(
        browser,
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(m_opened).toUtf8());
    QVERIFY(QFile::setPermissions(browser, QFile::permissions(browser) | QFile::ExeOwner));

    const QString problem = m_desktop.start(QStringLiteral("1366x768"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    m_simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_simulator.start(QStringLiteral(GSMPROG_SIM),
                      {QStringLiteral("--link"), m_link, QStringLiteral("--image"), m_controller,
                       QStringLiteral("--quiet")});
    QVERIFY2(m_simulator.waitForStarted(kPatienceMs), "gsmprog-sim did not start");
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(m_link), "gsmprog-sim made no link", kPatienceMs);
}

void TestSession::cleanupTestCase()
{
    XDesktop::endProgram(m_program);
    XDesktop::endProgram(m_simulator);
}

QProcessEnvironment TestSession::environment() const
{
    QProcessEnvironment env = m_desktop.environment();
    const QDir root(m_root.path());
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("PATH"), root.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                           env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    // A desktop Qt has no plug-in for, so the browser is the one in PATH.
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "BROWSER", "DBUS_SESSION_BUS_ADDRESS",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES", "GSMPROG_COM2"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

bool TestSession::keys(const QStringList &words) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(QStringLiteral("xdotool"),
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")} +
                words);
    const bool typed = p.waitForFinished(kPatienceMs) && p.exitCode() == 0;
    QTest::qWait(300); // the program takes them in its own time
    return typed;
}

bool TestSession::type(const QString &text) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    const bool typed = p.waitForFinished(kPatienceMs) && p.exitCode() == 0;
    QTest::qWait(300);
    return typed;
}

bool TestSession::waitForWindows(int count) const
{
    QDeadlineTimer deadline(kPatienceMs);
    while (!deadline.hasExpired() && m_program.state() == QProcess::Running) {
        if (windows().size() == count)
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestSession::shoot(const QString &name) const
{
    QTest::qWait(500); // the last repaint on the screen
    if (!m_desktop.screenshot(QDir(m_shots).filePath(name + QStringLiteral(".png"))))
        qWarning("no picture of the screen for %s", qPrintable(name));
}

// Each check names the step of the session it belongs to.
#define STEP_VERIFY(condition, what)                                                               \
    QVERIFY2(condition, qPrintable(step + QStringLiteral(": ") + (what)))

void TestSession::installerSession()
{
    QString step = QStringLiteral("start");
    const ImageBuffer site = SiteImage();
    {
        ImageBuffer written = site;
        STEP_VERIFY(
            WriteConfigFile(QDir(m_documents).filePath(QStringLiteral("site.cnt")), written),
            QStringLiteral("the site's file could not be written"));
    }

    // The program, started plainly from the menu. The port it takes at first is COM2's standard
    // device; where that does not open, its message stands over the window, and the installer
    // closes it with Enter.
    const int standardPort = ::open("/dev/ttyS1", O_RDWR | O_NOCTTY | O_NONBLOCK);
    const bool portMessage = standardPort < 0;
    if (standardPort >= 0)
        ::close(standardPort);
    m_program.setProcessEnvironment(environment());
    m_program.setWorkingDirectory(m_work);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QStringLiteral(GSMPROG_BINARY));
    STEP_VERIFY(m_program.waitForStarted(kPatienceMs), QStringLiteral("gsmprog did not start"));
    STEP_VERIFY(waitForWindows(portMessage ? 2 : 1),
                QStringLiteral("%1 windows came").arg(windows().size()));
    shoot(QStringLiteral("0-started"));
    if (portMessage) {
        keys({QStringLiteral("Return")});
        STEP_VERIFY(waitForWindows(1), QStringLiteral("the port's message did not close"));
    }
    const quint32 window = windows().first();
    STEP_VERIFY(m_desktop.windowName(window) == kTitle,
                QStringLiteral("the window is titled \"%1\"").arg(m_desktop.windowName(window)));

    step = QStringLiteral("1. opening site.cnt from the file manager");
    QProcess second;
    second.setProcessEnvironment(environment());
    second.setWorkingDirectory(m_documents);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(GSMPROG_BINARY), {QStringLiteral("site.cnt")});
    STEP_VERIFY(second.waitForFinished(kPatienceMs), QStringLiteral("the later start runs on"));
    STEP_VERIFY(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
                QStringLiteral("the later start ended with %1").arg(second.exitCode()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_desktop.activeWindow() == window,
                              qPrintable(step + QStringLiteral(": the window is not active")),
                              kPatienceMs);
    QTest::qWait(1000);
    STEP_VERIFY(
        windows() == QList<quint32>{window},
        QStringLiteral("%1 windows are shown, a message among them?").arg(windows().size()));
    const QRect frame = m_desktop.frameOf(window);
    STEP_VERIFY(QRect(0, 0, 1366, 768).contains(frame),
                QStringLiteral("the frame %1,%2 %3x%4 leaves the screen")
                    .arg(frame.x())
                    .arg(frame.y())
                    .arg(frame.width())
                    .arg(frame.height()));
    shoot(QStringLiteral("1-file-opened"));

    step = QStringLiteral("2. binding the simulator's line in the port dialog");
    // Setup > Port..., COM2, Device..., the path typed, OK in both.
    STEP_VERIFY(keys({QStringLiteral("alt+t"), QStringLiteral("Return")}),
                QStringLiteral("xdotool failed"));
    STEP_VERIFY(waitForWindows(2), QStringLiteral("the port dialog did not open"));
    shoot(QStringLiteral("2a-port-dialog"));
    keys({QStringLiteral("alt+2"), QStringLiteral("alt+d")});
    STEP_VERIFY(waitForWindows(3), QStringLiteral("Device... did not open the device list"));
    keys({QStringLiteral("alt+p")});
    type(m_link);
    shoot(QStringLiteral("2b-device-typed"));
    keys({QStringLiteral("Return")});
    STEP_VERIFY(waitForWindows(2), QStringLiteral("the device list did not take the path"));
    shoot(QStringLiteral("2c-device-bound"));
    keys({QStringLiteral("Return")});
    STEP_VERIFY(waitForWindows(1), QStringLiteral("the port dialog did not close at Enter"));
    const QByteArray bindings = test::ReadFileBytes(
        QDir(m_root.path()).filePath(QStringLiteral("config/gsmprog/ports.ini")));
    STEP_VERIFY(bindings.contains(QFile::encodeName(m_link)) ||
                    bindings.contains(QFile::encodeName(QFileInfo(m_link).symLinkTarget())),
                QStringLiteral("ports.ini holds: ") + QString::fromUtf8(bindings));
    STEP_VERIFY(m_desktop.activeWindow() == window,
                QStringLiteral("the window is not active after the dialog"));

    step = QStringLiteral("3. programming with F7");
    keys({QStringLiteral("F7")});
    // The progress window stays for the closing pause once the transfer ends: its title is
    // read as soon as it shows.
    QString progressTitle;
    QDeadlineTimer shown(kPatienceMs);
    while (progressTitle.isEmpty() && !shown.hasExpired()) {
        for (quint32 w : windows())
            if (w != window)
                progressTitle = m_desktop.windowName(w);
        if (progressTitle.isEmpty())
            QTest::qWait(50);
    }
    STEP_VERIFY(progressTitle == QLatin1String("Transmit operation"),
                progressTitle.isEmpty()
                    ? QStringLiteral("no progress window came")
                    : QStringLiteral("the second window is \"%1\"").arg(progressTitle));
    shoot(QStringLiteral("3a-programming"));
    STEP_VERIFY(waitForWindows(1), QStringLiteral("the progress window did not close"));
    ImageBuffer controller;
    QTRY_VERIFY2_WITH_TIMEOUT(ReadConfigFile(m_controller, controller),
                              qPrintable(step + QStringLiteral(": the simulator saved no image")),
                              kPatienceMs);
    STEP_VERIFY(controller == site, QString::fromStdString(test::FirstDifference(
                                        ImageToEditor(controller), ImageToEditor(site))));
    QTRY_VERIFY2_WITH_TIMEOUT(m_desktop.activeWindow() == window,
                              qPrintable(step + QStringLiteral(": the window is not active")),
                              kPatienceMs);
    shoot(QStringLiteral("3b-programmed"));

    step = QStringLiteral("4. the user's guide with F1");
    keys({QStringLiteral("F1")});
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(m_opened),
                              qPrintable(step + QStringLiteral(": the browser was not started")),
                              kPatienceMs);
    QTest::qWait(500);
    const QStringList opened = QString::fromUtf8(test::ReadFileBytes(m_opened))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    STEP_VERIFY(opened.size() == 1,
                QStringLiteral("the browser was given: ") + opened.join(QStringLiteral(" | ")));
    const QUrl url(opened.first());
    STEP_VERIFY(url.isLocalFile() && url.fileName() == QLatin1String("index.html"),
                QStringLiteral("the browser was given ") + opened.first());
    STEP_VERIFY(QFileInfo(url.toLocalFile()).isFile(),
                QStringLiteral("the guide %1 does not exist").arg(url.toLocalFile()));
    STEP_VERIFY(
        windows() == QList<quint32>{window},
        QStringLiteral("%1 windows are shown, a message among them?").arg(windows().size()));
    shoot(QStringLiteral("4-help"));

    step = QStringLiteral("5. closing");
    XDesktop::endProgram(m_program);
    STEP_VERIFY(m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == 0,
                QStringLiteral("the program ended with %1").arg(m_program.exitCode()));
    ImageBuffer kept;
    STEP_VERIFY(ReadConfigFile(QDir(m_work).filePath(QStringLiteral("default.cnt")), kept),
                QStringLiteral("no default.cnt was kept"));
    STEP_VERIFY(kept == site, QStringLiteral("default.cnt is not the site's configuration"));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
