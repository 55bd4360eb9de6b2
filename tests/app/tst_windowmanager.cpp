// The program itself as a desktop runs it: on an X display of its own (Xvfb, 1366 x 768) under
// a window manager (openbox), read from outside with the desktop's own tools (xprop, xwininfo,
// xdotool). A later start hands its file to the running window, which comes to the front; the
// window is known by its class; its frame, title bar included, stays on the screen.

#include "configfile.h"
#include "pseudoterminal.h"
#include "testsupport.h"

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

#include <csignal>
#include <memory>

namespace {

constexpr int kPatienceMs = 30000;
const QString kTitle = QStringLiteral("Programmer of GSM controller ZARIN64");

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void laterStartWithFileHandsItOver();
    void laterStartWithoutFileWarnsAndRaises();
    void windowClass();
    void frameStaysOnScreen_data();
    void frameStaysOnScreen();

private:
    // One of the desktop's tools on the test's display: its output, or empty when it failed.
    QString tool(const QString &program, const QStringList &arguments) const;
    QProcessEnvironment environment() const;
    // Starts the program and returns its main window, 0 when none came.
    quint32 startProgram(QProcess &program, const QStringList &arguments = {},
                         const QStringList &settings = {});
    QList<quint32> windowsOf(const QProcess &program) const;
    quint32 activeWindow() const;
    QList<quint32> stacking() const;
    // The frame's rectangle on the root window, once the window manager has framed it.
    QRect frameOf(quint32 window) const;
    void endProgram(QProcess &program);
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

    QProcess m_xvfb;
    QProcess m_wm;
    QString m_display;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<PseudoTerminal> m_pty;
};

void TestWindowManager::initTestCase()
{
    for (const char *needed : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"})
        if (QStandardPaths::findExecutable(QLatin1String(needed)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/deps.sh installs it)")
                                 .arg(QLatin1String(needed))));
    // The server names its display on standard output once it accepts clients.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    QVERIFY(m_xvfb.waitForStarted(kPatienceMs));
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), kPatienceMs);
    m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
    m_wm.setProcessEnvironment(environment());
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_wm.waitForStarted(kPatienceMs));
    // Running once it announces itself on the root window.
    QTRY_VERIFY_WITH_TIMEOUT(
        tool(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id")),
        kPatienceMs);
}

void TestWindowManager::cleanupTestCase()
{
    for (QProcess *p : {&m_wm, &m_xvfb}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (m_runtime)
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    if (m_pty)
        env.insert(QStringLiteral("GSMPROG_COM2"), m_pty->device());
    return env;
}

QString TestWindowManager::tool(const QString &program, const QStringList &arguments) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, arguments);
    if (!p.waitForFinished(kPatienceMs) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QList<quint32> TestWindowManager::windowsOf(const QProcess &program) const
{
    QList<quint32> windows;
    const QString out =
        tool(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
              QStringLiteral("--pid"), QString::number(program.processId()),
              QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows << line.toUInt();
    return windows;
}

quint32 TestWindowManager::activeWindow() const
{
    return tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed().toUInt();
}

QList<quint32> TestWindowManager::stacking() const
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600007", bottom first.
    const QString out =
        tool(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint32> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    for (auto it = id.globalMatch(out); it.hasNext();)
        windows << it.next().captured().toUInt(nullptr, 16);
    return windows;
}

QRect TestWindowManager::frameOf(quint32 window) const
{
    const QString id = QString::number(window);
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 23, 4": left, right, top, bottom.
    const QString extents = tool(QStringLiteral("xprop"),
                                 {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    static const QRegularExpression four(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch e = four.match(extents);
    const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    auto field = [&info](const char *name) {
        const QRegularExpression re(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    if (!e.hasMatch() || !info.contains(QLatin1String("IsViewable")))
        return {};
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                       field("Width"), field("Height"));
    return client.adjusted(-e.captured(1).toInt(), -e.captured(3).toInt(), e.captured(2).toInt(),
                           e.captured(4).toInt());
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
    QDeadlineTimer deadline(kPatienceMs);
    while (!deadline.hasExpired()) {
        const QList<quint32> windows = windowsOf(program);
        if (windows.size() == 1 && frameOf(windows.first()).isValid())
            return windows.first();
        QTest::qWait(50);
    }
    return 0;
}

void TestWindowManager::endProgram(QProcess &program)
{
    // As a logout would: the program closes as the user's close does.
    if (program.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!program.waitForFinished(kPatienceMs)) {
        program.kill();
        program.waitForFinished(kPatienceMs);
    }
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
