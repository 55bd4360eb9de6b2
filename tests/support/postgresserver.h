/*
 * The constructor does all the setup in order: it finds the newest installed server programs,
 * hands the temporary folder to nobody when running as root, picks a port, creates the cluster
 * with initdb and starts it. Each step that fails leaves its reason in m_error and skips the rest,
 * so error() holds the reason of the last failed step and running() stays false. Every program
 * goes through run(), which wraps it in runuser while m_asNobody is set. The destructor stops the
 * server before the temporary folder is removed.
 */
#pragma once

// A PostgreSQL server of the test's own: a cluster made with initdb in a temporary folder,
// started with pg_ctl on a free port (and a Unix socket in that folder), stopped at the end.
// As root it runs as nobody, since the server refuses to run as root.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVersionNumber>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gsm::test {

class PostgresServer
{
public:
    PostgresServer()
    {
        m_bin = binaries();
        if (m_bin.isEmpty()) {
            m_error = QStringLiteral("the PostgreSQL server is not installed: run "
                                     "scripts/deps.sh (Debian: postgresql, libqt6sql6-psql)");
            return;
        }
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        // The cluster's files are made by the server's programs run as nobody, so nobody must own
        // the folder they write into.
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            if (!nobody || ::chown(QFile::encodeName(m_dir.path()).constData(), nobody->pw_uid,
                                   nobody->pw_gid) != 0) {
                m_error = QStringLiteral("cannot hand the folder to nobody");
                return;
            }
            m_asNobody = true;
        }
        // The port is chosen once and kept, so a later start() after stop() serves the same
        // address().
        m_port = freePort();
        // Trust authentication lets clients connect as user() with no password, and user() becomes
        // the cluster's superuser; when initdb fails, start() is never tried.
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), dataDir(), QStringLiteral("-U"), user(),
                  QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--no-sync")}))
            return;
        start();
    }
    ~PostgresServer() { stop(); }
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // Empty when the server runs; otherwise why not.
    QString error() const { return m_error; }
    bool running() const { return m_running; }
    static QString user() { return QStringLiteral("gsmprog"); }
    int port() const { return m_port; }
    QString address(const QString &database = QStringLiteral("postgres")) const
    {
        return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
            .arg(user())
            .arg(m_port)
            .arg(database);
    }

    bool start()
    {
        // With -w, pg_ctl returns only once the server accepts connections; -k puts the Unix
        // socket in the test's folder instead of the system's socket folder.
        m_running = run(
            QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), dataDir(), QStringLiteral("-l"),
             m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
             QStringLiteral("-o"),
             QStringLiteral("-p %1 -k %2 -h 127.0.0.1 -c fsync=off").arg(m_port).arg(m_dir.path()),
             QStringLiteral("start")});
        return m_running;
    }
    void stop()
    {
        // Fast mode ends open sessions instead of waiting for them; m_running is cleared even when
        // pg_ctl stop fails.
        if (m_running)
            run(QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), dataDir(), QStringLiteral("-w"), QStringLiteral("-m"),
                 QStringLiteral("fast"), QStringLiteral("stop")});
        m_running = false;
    }

    // A port nothing listens on now.
    static int freePort()
    {
        // Binding to port 0 on loopback lets the kernel pick a free port, which getsockname reads
        // back; the result is 0 when either call fails.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&a), size) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size) == 0)
            port = ntohs(a.sin_port);
        ::close(fd);
        return port;
    }

private:
    // The newest version's programs: Debian keeps them out of PATH.
    static QString binaries()
    {
        const QDir root(QStringLiteral("/usr/lib/postgresql"));
        QString best;
        QVersionNumber bestVersion;
        // Folders are named by version, for example "15" and "16"; 16 wins because QVersionNumber
        // compares numerically, and a folder without bin/pg_ctl is passed over.
        for (const QString &v : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QVersionNumber version = QVersionNumber::fromString(v);
            if (QFile::exists(root.filePath(v + QStringLiteral("/bin/pg_ctl"))) &&
                version > bestVersion) {
                best = root.filePath(v + QStringLiteral("/bin"));
                bestVersion = version;
            }
        }
        return best;
    }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        const QString path = QDir(m_bin).filePath(program);
        if (m_asNobody)
            p.start(QStringLiteral("runuser"),
                    QStringList{QStringLiteral("-u"), QStringLiteral("nobody"),
                                QStringLiteral("--"), path} +
                        arguments);
        else
            p.start(path, arguments);
        // A timeout, a crash or a non-zero exit code all count as failure.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            // The message joins the program's name, its standard error and QProcess's error text,
            // for example "initdb failed: " followed by what initdb printed.
            m_error = QStringLiteral("%1 failed: %2%3")
                          .arg(program, QString::fromLocal8Bit(p.readAllStandardError()),
                               p.errorString());
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_error;
    int m_port = 0;
    bool m_asNobody = false;
    bool m_running = false;
};

} // namespace gsm::test
