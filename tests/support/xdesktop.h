#pragma once

// A desktop of a test's own: an X server (Xvfb) and a window manager (openbox) on it, and the
// desktop's own tools (xdotool, xprop, xwininfo) that read and drive its windows from outside,
// as a user's desktop does. The test's program runs on it; no other test's windows meet it.

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <csignal>

class XDesktop
{
public:
    // Generous: the machines running the tests are shared.
    static constexpr int kPatienceMs = 30000;

    XDesktop() = default;
    XDesktop(const XDesktop &) = delete;
    XDesktop &operator=(const XDesktop &) = delete;
    ~XDesktop()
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

    // The programs `start()` needs that are not installed, for the test's skip message.
    static QStringList missing(const QStringList &more = {})
    {
        QStringList absent;
        for (const QString &needed : QStringList{QStringLiteral("Xvfb"), QStringLiteral("openbox"),
                                                 QStringLiteral("xdotool"), QStringLiteral("xprop"),
                                                 QStringLiteral("xwininfo")} +
                                         more)
            if (QStandardPaths::findExecutable(needed).isEmpty())
                absent << needed;
        return absent;
    }

    // Starts the server with one screen of `size` ("1366x768") and the window manager, and
    // waits until the window manager runs. Empty when it does, else what went wrong.
    QString start(const QString &size)
    {
        // The server names its display on standard output once it accepts clients.
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), size + QStringLiteral("x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(kPatienceMs))
            return QStringLiteral("Xvfb did not start: ") + m_xvfb.errorString();
        QDeadlineTimer deadline(kPatienceMs);
        while (!m_xvfb.canReadLine() && !deadline.hasExpired())
            m_xvfb.waitForReadyRead(100);
        if (!m_xvfb.canReadLine())
            return QStringLiteral("Xvfb named no display");
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
        m_wm.setProcessEnvironment(environment());
        m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_wm.waitForStarted(kPatienceMs))
            return QStringLiteral("openbox did not start: ") + m_wm.errorString();
        // Running once it announces itself on the root window.
        while (!deadline.hasExpired()) {
            if (tool(QStringLiteral("xprop"),
                     {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QLatin1String("window id")))
                return {};
            QTest::qWait(50);
        }
        return QStringLiteral("openbox did not take the screen of ") + m_display;
    }

    QString display() const { return m_display; }

    // The system's environment with the program's windows on this desktop.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // One of the desktop's tools on this display: its output, or empty when it failed.
    QString tool(const QString &program, const QStringList &arguments) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(program, arguments);
        if (!p.waitForFinished(kPatienceMs) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return {};
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    // The visible windows of a process, by xdotool.
    QList<quint32> windowsOf(const QProcess &program) const
    {
        QList<quint32> windows;
        const QString out = tool(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--all"),
                                  QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                  QString::number(program.processId()), QStringLiteral("--name"),
                                  QStringLiteral(".")});
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            windows << line.toUInt();
        return windows;
    }

    quint32 activeWindow() const
    {
        return tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
            .trimmed()
            .toUInt();
    }

    QString windowName(quint32 window) const
    {
        return tool(QStringLiteral("xdotool"),
                    {QStringLiteral("getwindowname"), QString::number(window)})
            .trimmed();
    }

    // The managed windows, bottom first.
    QList<quint32> stacking() const
    {
        // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600007".
        const QString out =
            tool(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        QList<quint32> windows;
        static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
        for (auto it = id.globalMatch(out); it.hasNext();)
            windows << it.next().captured().toUInt(nullptr, 16);
        return windows;
    }

    // The frame's rectangle on the root window, once the window manager has framed it.
    QRect frameOf(quint32 window) const
    {
        const QString id = QString::number(window);
        // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 23, 4": left, right, top, bottom.
        const QString extents =
            tool(QStringLiteral("xprop"),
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
        return client.adjusted(-e.captured(1).toInt(), -e.captured(3).toInt(),
                               e.captured(2).toInt(), e.captured(4).toInt());
    }

    // The whole screen as the user sees it, into a PNG file (ImageMagick's import).
    bool screenshot(const QString &path) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"), path});
        return p.waitForFinished(kPatienceMs) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

    // Ends a program as a logout would: it closes as the user's close does (SIGTERM), and is
    // killed only when it does not.
    static void endProgram(QProcess &program)
    {
        if (program.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        if (!program.waitForFinished(kPatienceMs)) {
            program.kill();
            program.waitForFinished(kPatienceMs);
        }
    }

    // The program's one window once the window manager has framed it, 0 when none came.
    quint32 waitForWindow(const QProcess &program) const
    {
        QDeadlineTimer deadline(kPatienceMs);
        while (!deadline.hasExpired() && program.state() == QProcess::Running) {
            const QList<quint32> windows = windowsOf(program);
            if (windows.size() == 1 && frameOf(windows.first()).isValid())
                return windows.first();
            QTest::qWait(50);
        }
        return 0;
    }

private:
    QProcess m_xvfb;
    QProcess m_wm;
    QString m_display;
};
