#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>
#include <unistd.h>

// Points XDG_CONFIG_HOME at a folder of the test's own while it lives, so that the port
// bindings a test writes never reach the user's ~/.config, and no test sees another's.
class ConfigFolder
{
public:
    ConfigFolder()
        : m_old(qgetenv("XDG_CONFIG_HOME")), m_hadOld(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    }
    ~ConfigFolder()
    {
        if (m_hadOld)
            qputenv("XDG_CONFIG_HOME", m_old);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ConfigFolder(const ConfigFolder &) = delete;
    ConfigFolder &operator=(const ConfigFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString bindingsFile() const { return m_dir.path() + QStringLiteral("/gsmprog/ports.ini"); }

    // Makes `folder` refuse every change, even to a privileged user, until unlock(); false when
    // this system cannot.
    static bool lock(const QString &folder)
    {
        if (::geteuid() != 0)
            return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return std::system(qPrintable(QStringLiteral("chattr +i '%1' 2>/dev/null").arg(folder))) ==
               0;
    }
    static void unlock(const QString &folder)
    {
        if (::geteuid() == 0)
            std::system(qPrintable(QStringLiteral("chattr -i '%1' 2>/dev/null").arg(folder)));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_hadOld = false;
};
