#include "portbindings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace gsm {

namespace {

const QString kGroup = QStringLiteral("ports");

bool inRange(int number)
{
    return number >= 1 && number <= kComNames;
}

std::size_t slot(int number)
{
    return static_cast<std::size_t>(number - 1);
}

QString cannotRead(const QString &file)
{
    return QStringLiteral("%1 cannot be read and is ignored.").arg(file);
}

QString cannotSave(const QString &file, const QString &why)
{
    return QStringLiteral("The port bindings could not be saved in %1: %2.").arg(file, why);
}

// An INI file as QSettings reads it, now.
struct IniContent
{
    bool readable = false;
    bool damaged = false;
    QVariantMap values; // "group/key"
};

// QSettings keeps each file it has read in a cache of the process and answers from it while
// the file's size and time look unchanged, without the status of the first reading (a damaged
// file reads as sound the second time), and with any values it failed to save. A private copy
// under a name of its own is parsed afresh every time.
IniContent parseIni(const QByteArray &bytes)
{
    IniContent content;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) < 0 || !copy.flush())
        return content;
    copy.close();
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    content.readable = settings.status() != QSettings::AccessError;
    content.damaged = settings.status() == QSettings::FormatError;
    for (const QString &key : settings.allKeys())
        content.values.insert(key, settings.value(key));
    return content;
}

IniContent readIni(const QString &file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    return parseIni(source.readAll());
}

} // namespace

int ComNumber(const QString &name)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-8])$"));
    const auto match = com.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString ComName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

QString StandardDevice(int number)
{
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

QString PortVariable(int number)
{
    return QStringLiteral("GSMPROG_COM%1").arg(number);
}

QString PortBindingsFile()
{
    // Only an absolute path counts here (as the desktop folder rules say).
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/gsmprog/ports.ini");
}

QString PortBindings::device(int number) const
{
    return inRange(number) ? m_devices[slot(number)] : QString();
}

void PortBindings::bind(int number, const QString &device)
{
    if (inRange(number))
        m_devices[slot(number)] = device;
}

void PortBindings::unbind(int number)
{
    bind(number, QString());
}

bool PortBindings::isEmpty() const
{
    for (const QString &d : m_devices)
        if (!d.isEmpty())
            return false;
    return true;
}

PortBindings ReadPortBindings(const QString &file, QString *problem)
{
    if (problem)
        problem->clear();
    const QFileInfo info(file);
    if (!info.exists())
        return {};
    QFile source(file);
    if (!info.isFile() || !source.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = cannotRead(file);
        return {};
    }
    return ParsePortBindings(source.readAll(), file, problem);
}

PortBindings ParsePortBindings(const QByteArray &bytes, const QString &file, QString *problem)
{
    auto tell = [problem](const QString &what) {
        if (problem)
            *problem = what;
    };
    tell(QString());
    const IniContent content = parseIni(bytes);
    if (!content.readable) {
        tell(cannotRead(file));
        return {};
    }
    if (content.damaged) {
        tell(QStringLiteral("%1 is damaged and is ignored: every COM name stands for its "
                            "standard device.")
                 .arg(file));
        return {};
    }
    PortBindings bindings;
    QStringList ignored;
    for (int n = 1; n <= kComNames; ++n) {
        const auto entry = content.values.constFind(kGroup + QLatin1Char('/') + ComName(n));
        if (entry == content.values.cend())
            continue;
        // A value with a comma reads as a list, a broken @Variant as nothing, an unended quote
        // runs into the next line: none of them, nor a relative path, names a device. Qt
        // takes ":..." for an absolute path (its resources); the system does not.
        const QString device =
            entry->typeId() == QMetaType::QString ? entry->toString() : QString();
        const bool control =
            std::any_of(device.cbegin(), device.cend(), [](QChar c) { return c.unicode() < 0x20; });
        if (!device.startsWith(QLatin1Char('/')) || control) {
            ignored << ComName(n);
            continue;
        }
        bindings.bind(n, device);
    }
    if (!ignored.isEmpty())
        tell(QStringLiteral("In %1, these names name no device path and are ignored: %2.")
                 .arg(file, ignored.join(QStringLiteral(", "))));
    return bindings;
}

PortBindings ReadPortBindings()
{
    return ReadPortBindings(PortBindingsFile());
}

QString WritePortBindings(const QString &file, const PortBindings &bindings)
{
    const QFileInfo target(file);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        return cannotSave(file, QStringLiteral("the folder %1 cannot be made").arg(folder));
    if (target.isDir())
        return cannotSave(file, QStringLiteral("it is a folder"));

    // Whatever else the file holds stays. A damaged or unreadable file, which the readers
    // ignore, is kept aside for whoever wants to mend it.
    QVariantMap others;
    if (target.exists()) {
        const IniContent old = readIni(file);
        if (old.readable && !old.damaged) {
            for (auto it = old.values.cbegin(); it != old.values.cend(); ++it)
                if (!it.key().startsWith(kGroup + QLatin1Char('/')))
                    others.insert(it.key(), it.value());
        } else {
            const QString aside = file + QStringLiteral(".damaged");
            QFile::remove(aside);
            if (!QFile::copy(file, aside))
                return cannotSave(file,
                                  QStringLiteral("the old file cannot be kept as %1").arg(aside));
        }
    }

    // QSettings is never asked to write the file itself: after a failed write its cache goes
    // on answering with the values it could not save. A new file under a name of its own,
    // renamed over the old one, makes the change whole or absent.
    QTemporaryFile temp(folder + QLatin1Char('/') + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return cannotSave(file, temp.errorString());
    temp.close();
    {
        QSettings settings(temp.fileName(), QSettings::IniFormat);
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.beginGroup(kGroup);
        for (int n = 1; n <= kComNames; ++n)
            if (!bindings.device(n).isEmpty())
                settings.setValue(ComName(n), bindings.device(n));
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return cannotSave(file, QStringLiteral("the folder %1 cannot be written").arg(folder));
    }
    // On the disk before the rename, and the rename itself after it.
    const auto sync = [](const QString &path, int flags) {
        const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        return synced;
    };
    if (!sync(temp.fileName(), O_RDONLY))
        return cannotSave(file, QString::fromLocal8Bit(std::strerror(errno)));
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(file).constData()) != 0)
        return cannotSave(file, QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
    sync(folder, O_RDONLY | O_DIRECTORY);
    return {};
}

QString WritePortBindings(const PortBindings &bindings)
{
    return WritePortBindings(PortBindingsFile(), bindings);
}

PortRoute RoutePort(const QString &name, const PortBindings &bindings)
{
    if (const int n = ComNumber(name)) {
        const QString custom = qEnvironmentVariable(qPrintable(PortVariable(n)));
        if (!custom.isEmpty())
            return {custom, PortSource::Environment};
        const QString bound = bindings.device(n);
        if (!bound.isEmpty())
            return {bound, PortSource::Binding};
        return {StandardDevice(n), PortSource::Standard};
    }
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return {name, PortSource::Path};
    return {QStringLiteral("/dev/") + name, PortSource::Path};
}

PortRoute RoutePort(const QString &name)
{
    return RoutePort(name, ComNumber(name) ? ReadPortBindings() : PortBindings());
}

} // namespace gsm
