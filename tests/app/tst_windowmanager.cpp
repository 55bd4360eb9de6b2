// The program itself as a desktop runs it: on an X display of its own (Xvfb, 1366 x 768) under
// a window manager (openbox), read from outside with the desktop's own tools (xprop, xwininfo,
// xdotool). A later start hands its file to the running window, which comes to the front; the
// window is known by its class; its frame, title bar included, stays on the screen.

#include "configfile.h"
#include "pseudoterminal.h"
#include "testsupport.h"
#include "xdesktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPatienceMs = XDesktop::kPatienceMs;
const QString kTitle = QStringLiteral("Programmer of GSM controller ZARIN64");

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void laterStartWithFileHandsItOver();
    void laterStartWithoutFileWarnsAndRaises();
    void windowClass();
    void frameStaysOnScreen_data();
    void frameStaysOnScreen();

private:
    QProcessEnvironment environment() const;
    QString tool(const QString &program, const QStringList &arguments) const
    {
        return m_desktop.tool(program, arguments);
    }
    // Starts the program and returns its main window, 0 when none came.
    quint32 startProgram(QProcess &program, const QStringList &arguments = {},
                         const QStringList &settings = {});
    QList<quint32> windowsOf(const QProcess &program) const { return m_desktop.windowsOf(program); }
    quint32 activeWindow() const { return m_desktop.activeWindow(); }
    QList<quint32> stacking() const { return m_desktop.stacking(); }
    QRect frameOf(quint32 window) const { return m_desktop.frameOf(window); }
    static void endProgram(QProcess &program) { XDesktop::endProgram(program); }
    // A window of another program on top, active.
    quint32 coverWindow(QProcess &cover);
    // The program running, its window under another program's, which is active.
    bool startBehindCover(QProcess &first, QProcess &cover, quint32 *window, quint32 *other)
    {
        *window = startProgram(first);
        *other = *window ? coverWindow(cover) : 0;
        return *other && stacking().last() == *other;
    }
    // A later start, from `folder`.
    void startLater(QProcess &second, const QString &folder, const QStringList &arguments)
    {
        second.setProcessEnvironment(environment());
        second.setWorkingDirectory(folder);
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(QStringLiteral(GSMPROG_BINARY), arguments);
    }

    XDesktop m_desktop;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<PseudoTerminal> m_pty;
};

void TestWindowManager::initTestCase()
{
    if (const QStringList missing = XDesktop::missing(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/deps.sh installs it)")
                             .arg(missing.join(QStringLiteral(", ")))));
    const QString problem = m_desktop.start(QStringLiteral("1366x768"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestWindowManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_runtime = std::make_unique<QTemporaryDir>();
    m_pty = std::make_unique<PseudoTerminal>();
    QVERIFY(m_dir->isValid() && m_runtime->isValid() && !m_pty->device().isEmpty());
}

void TestWindowManager::cleanup()
{
    m_pty.reset();
    m_runtime.reset();
    m_dir.reset();
}

QProcessEnvironment TestWindowManager::environment() const
{
    QProcessEnvironment env = m_desktop.environment();
    if (m_runtime)
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    if (m_pty)
        env.insert(QStringLiteral("GSMPROG_COM2"), m_pty->device());
    return env;
}

quint32 TestWindowManager::startProgram(QProcess &program, const QStringList &arguments,
                                        const QStringList &settings)
{
    QProcessEnvironment env = environment();
    for (const QString &setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_dir->path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(GSMPROG_BINARY), arguments);
    if (!program.waitForStarted(kPatienceMs))
        return 0;
    return m_desktop.waitForWindow(program);
}

quint32 TestWindowManager::coverWindow(QProcess &cover)
{
    cover.setProcessEnvironment(environment());
    cover.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cover")});
    if (!cover.waitForStarted(kPatienceMs))
        return 0;
    QDeadlineTimer deadline(kPatienceMs);
    while (!deadline.hasExpired()) {
        const QList<quint32> windows = windowsOf(cover);
        if (!windows.isEmpty() && activeWindow() == windows.first())
            return windows.first();
        if (!windows.isEmpty())
            tool(QStringLiteral("xdotool"),
                 {QStringLiteral("windowactivate"), QString::number(windows.first())});
        QTest::qWait(50);
    }
    return 0;
}

void TestWindowManager::laterStartWithFileHandsItOver()
{
    // A configuration the standard one is not, given relative to the later start's folder.
    gsm::ImageBuffer image = gsm::test::StandardImage();
    image.bytes[200] = 0x5A;
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    QVERIFY(gsm::WriteConfigFile(m_dir->filePath(QStringLiteral("sub/site.cnt")), image));

    QProcess first, cover, second;
    quint32 window = 0, other = 0;
    QVERIFY(startBehindCover(first, cover, &window, &other));
    startLater(second, m_dir->filePath(QStringLiteral("sub")), {QStringLiteral("site.cnt")});
    QVERIFY(second.waitForFinished(kPatienceMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The running window is in front and active, and holds the file: its close keeps it.
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, kPatienceMs);
    QCOMPARE(stacking().last(), window);
    QCOMPARE(windowsOf(first), QList<quint32>{window}); // no message
    endProgram(first);
    QCOMPARE(first.exitCode(), 0);
    gsm::ImageBuffer kept;
    QVERIFY(gsm::ReadConfigFile(m_dir->filePath(QStringLiteral("default.cnt")), kept));
    QCOMPARE(kept.bytes, image.bytes);
    endProgram(cover);
}

void TestWindowManager::laterStartWithoutFileWarnsAndRaises()
{
    QProcess first, cover, second;
    quint32 window = 0, other = 0;
    QVERIFY(startBehindCover(first, cover, &window, &other));
    startLater(second, m_dir->path(), {});
    QVERIFY(second.waitForStarted(kPatienceMs));
    QList<quint32> warning;
    QTRY_VERIFY_WITH_TIMEOUT(!(warning = windowsOf(second)).isEmpty(), kPatienceMs);
    QCOMPARE(tool(QStringLiteral("xdotool"),
                  {QStringLiteral("getwindowname"), QString::number(warning.first())})
                 .trimmed(),
             kTitle);
    // The running window has come above the other program's, and the warning above it.
    QTRY_VERIFY_WITH_TIMEOUT(stacking().indexOf(window) > stacking().indexOf(other), kPatienceMs);
    QCOMPARE(second.state(), QProcess::Running); // it waits for the user
    // Escape, typed into the warning, as the user would.
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
          QString::number(warning.first()), QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(second.waitForFinished(kPatienceMs));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    endProgram(first);
    endProgram(cover);
}

void TestWindowManager::windowClass()
{
    QProcess program;
    const quint32 window = startProgram(program);
    QVERIFY(window);
    // The class the desktop entry's StartupWMClass names, never the title.
    QCOMPARE(tool(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_CLASS")})
                 .trimmed(),
             QStringLiteral("WM_CLASS(STRING) = \"gsmprog\", \"gsmprog\""));
    endProgram(program);
}

void TestWindowManager::frameStaysOnScreen_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("plain") << QStringList();
    QTest::newRow("font at 144 dpi") << QStringList{QStringLiteral("QT_FONT_DPI=144")};
    QTest::newRow("large font") << QStringList{QStringLiteral("QT_FONT_DPI=192")};
    QTest::newRow("scale 1.5") << QStringList{QStringLiteral("QT_SCALE_FACTOR=1.5")};
    QTest::newRow("scale 2") << QStringList{QStringLiteral("QT_SCALE_FACTOR=2")};
}

void TestWindowManager::frameStaysOnScreen()
{
    QFETCH(QStringList, settings);
    QProcess program;
    const quint32 window = startProgram(program, {}, settings);
    QVERIFY(window);
    // Placed once the window manager has framed it; give it the time to settle.
    QRect frame;
    QDeadlineTimer settled(2000);
    while (!settled.hasExpired()) {
        QTest::qWait(200);
        frame = frameOf(window);
    }
    const QRect screen(0, 0, 1366, 768);
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
    endProgram(program);
}

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--cover") == 0) {
        // The other program: a plain window over the middle of the screen.
        QApplication app(argc, argv);
        QWidget w;
        w.setWindowTitle(QStringLiteral("cover"));
        w.setGeometry(300, 200, 600, 400);
        w.show();
        QTimer::singleShot(120000, &app, &QCoreApplication::quit); // never outlive the test
        return QApplication::exec();
    }
    QCoreApplication app(argc, argv);
    TestWindowManager t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_windowmanager.moc"
