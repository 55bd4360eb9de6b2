#include "portbindings.h"

#include "readsource.h"
#include "savetarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gsm {

namespace {

const QByteArray kGroup = QByteArrayLiteral("ports");

// Another program's change takes milliseconds; one that holds the lock longer is stuck.
constexpr auto kLockWait = std::chrono::seconds(10);

bool inRange(int number)
{
    return number >= 1 && number <= kComNames;
}

std::size_t slot(int number)
{
    return static_cast<std::size_t>(number - 1);
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Error cannotSave(const QString &file, const QString &why)
{
    return Error(
        QCoreApplication::translate("Ports", "The port bindings could not be saved in %1: %2.")
            .arg(file, why));
}

// The file read whole (a missing one is empty), within its limit, never waiting on what
// stands under the name. The reason, when it cannot be, is a clause: "it is a folder".
// `strange`, when given, tells whether it is a FIFO, a device or too large, which no bindings
// file ever is.
Result<QByteArray> readFile(const QString &file, bool *strange = nullptr)
{
    if (strange)
        *strange = false;
    auto refuseStrange = [strange](const QString &why) {
        if (strange)
            *strange = true;
        return Error(why);
    };
    // What stands under the name decides first: stat() never waits, and only a regular file
    // is read.
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) {
        if (errno == ENOENT)
            return QByteArray();
        return Error(
            QCoreApplication::translate("Ports", "it cannot be read: %1").arg(errnoText(errno)));
    }
    if (S_ISDIR(st.st_mode))
        return Error(QCoreApplication::translate("Files", "it is a folder"));
    if (!S_ISREG(st.st_mode))
        return refuseStrange(QCoreApplication::translate("Files", "it is not a regular file"));
    const Result<QByteArray> read = files::ReadRegularFile(file, kPortBindingsLimit + 1);
    if (!read)
        return Error(QCoreApplication::translate("Ports", "it cannot be read: %1")
                         .arg(read.error().reason()));
    const QByteArray &bytes = *read;
    if (bytes.size() > kPortBindingsLimit)
        return refuseStrange(QCoreApplication::translate("Ports", "it is larger than %1 KiB")
                                 .arg(kPortBindingsLimit / 1024));
    return bytes;
}

// One line of an INI file as QSettings reads it: a quoted text runs on over line ends, a
// backslash takes the next character with it, and ';' outside quotes begins a comment that
// ends with the line. `begin` and `end` take in the line's comment and its line end, so the
// lines laid end to end are the file.
struct IniLine
{
    qsizetype begin = 0;
    qsizetype end = 0;
    QByteArray text; // without leading blanks and the comment
    qsizetype equals = -1;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

QList<IniLine> iniLines(const QByteArray &data)
{
    QList<IniLine> lines;
    const qsizetype size = data.size();
    qsizetype pos = 0;
    while (pos < size) {
        IniLine line;
        line.begin = pos;
        qsizetype i = pos;
        while (i < size && isBlank(data.at(i)))
            ++i;
        const qsizetype textBegin = i;
        qsizetype textEnd = -1;
        bool quoted = false;
        while (i < size) {
            const char c = data.at(i);
            if (c == '\\') {
                i += 2;
                if (i < size && ((data.at(i - 1) == '\r' && data.at(i) == '\n') ||
                                 (data.at(i - 1) == '\n' && data.at(i) == '\r')))
                    ++i;
                continue;
            }
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && c == '=' && line.equals < 0) {
                line.equals = i - textBegin;
            } else if (!quoted && c == ';') {
                textEnd = i;
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                break;
            } else if (!quoted && (c == '\n' || c == '\r')) {
                break;
            }
            ++i;
        }
        i = std::min(i, size);
        line.text = data.mid(textBegin, (textEnd < 0 ? i : textEnd) - textBegin);
        if (i < size && data.at(i) == '\r')
            ++i;
        if (i < size && data.at(i) == '\n')
            ++i;
        line.end = i;
        lines << line;
        pos = i;
    }
    return lines;
}

// A section header; one without its "]" damages the file, as QSettings holds.
bool isSection(const IniLine &line)
{
    return line.text.startsWith('[');
}

// The COM number of a line of the ports section, 0 for any other line.
int entryNumber(const IniLine &line)
{
    if (line.equals < 0)
        return 0;
    return ComNumber(QString::fromUtf8(line.text.left(line.equals).trimmed()));
}

// A value as QSettings writes a text: a string, or nothing when the value is something else
// (a list, a variant, a quote without its end).
std::optional<QString> iniText(const QByteArray &raw)
{
    const QByteArray value = raw.trimmed();
    if (value.startsWith('@'))
        return std::nullopt;
    QString text;
    QByteArray run; // UTF-8 bytes not yet taken into `text`
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            return std::nullopt;
        } else if (c != '\\') {
            run += c;
        } else if (++i < value.size()) {
            const char e = value.at(i);
            static const QByteArray named("abfnrtv");
            static const QByteArray control("\a\b\f\n\r\t\v");
            const int base = e == 'x' ? 16 : (e >= '0' && e <= '7') ? 8 : 0;
            if (const auto k = named.indexOf(e); k >= 0) {
                run += control.at(k);
            } else if (base) {
                // \x41 and \101 are one character each, as many digits as follow.
                const qsizetype first = base == 16 ? i + 1 : i;
                qsizetype last = first;
                bool digit = true;
                while (last < value.size() && digit) {
                    QByteArray(1, value.at(last)).toUShort(&digit, base);
                    last += digit ? 1 : 0;
                }
                text += QString::fromUtf8(run);
                run.clear();
                text += QChar(value.mid(first, last - first).toUShort(nullptr, base));
                i = last - 1;
            } else if (e == '\n' || e == '\r') {
                // A line continued: the line end is no part of the text.
                if (i + 1 < value.size() && (value.at(i + 1) == '\n' || value.at(i + 1) == '\r') &&
                    value.at(i + 1) != e)
                    ++i;
            } else {
                run += e; // \" \\ \' \? and anything else stand for themselves
            }
        }
    }
    if (quoted)
        return std::nullopt;
    return text + QString::fromUtf8(run);
}

// A device written as QSettings would write it, so that either reads the other's file.
QByteArray iniValue(const QString &device)
{
    QByteArray value;
    for (const char c : device.toUtf8()) {
        if (c == '"' || c == '\\')
            value += '\\';
        value += c;
    }
    const bool quote = device.contains(QLatin1Char(';')) || device.contains(QLatin1Char(',')) ||
                       device.contains(QLatin1Char('=')) || device.startsWith(QLatin1Char(' ')) ||
                       device.endsWith(QLatin1Char(' '));
    return quote ? '"' + value + '"' : value;
}

PortBindingsRead parse(const QByteArray &data)
{
    PortBindingsRead read;
    bool inPorts = false;
    for (const IniLine &line : iniLines(data)) {
        if (isSection(line)) {
            const qsizetype close = line.text.indexOf(']');
            if (close < 0)
                return {PortBindings(), true, {}};
            inPorts = line.text.mid(1, close - 1) == kGroup;
            continue;
        }
        const int n = inPorts ? entryNumber(line) : 0;
        if (!n)
            continue;
        const std::optional<QString> device = iniText(line.text.mid(line.equals + 1));
        // A later entry of the same name wins, as in QSettings.
        read.ignored.removeAll(ComName(n));
        read.bindings.unbind(n);
        if (!device || !read.bindings.bind(n, *device))
            read.ignored << ComName(n);
    }
    std::sort(read.ignored.begin(), read.ignored.end());
    return read;
}

// The file with the ports section's COM entries replaced by `bindings`, every other line as
// it stood.
QByteArray rewrite(const QByteArray &data, const PortBindings &bindings)
{
    QByteArray entries;
    for (int n = 1; n <= kComNames; ++n)
        if (!bindings.device(n).isEmpty())
            entries += ComName(n).toLatin1() + '=' + iniValue(bindings.device(n)) + '\n';
    QByteArray out;
    bool inPorts = false;
    bool written = false;
    auto endLine = [&out] {
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
            out += '\n';
    };
    for (const IniLine &line : iniLines(data)) {
        if (isSection(line)) {
            out += data.mid(line.begin, line.end - line.begin);
            inPorts = line.text.mid(1, line.text.indexOf(']') - 1) == kGroup;
            if (inPorts && !written) {
                endLine();
                out += entries;
                written = true;
            }
            continue;
        }
        if (!inPorts || !entryNumber(line))
            out += data.mid(line.begin, line.end - line.begin);
    }
    if (!written && !entries.isEmpty()) {
        endLine();
        if (!out.trimmed().isEmpty())
            out += '\n';
        out += '[' + kGroup + "]\n" + entries;
    }
    return out;
}

// Held while the bindings are read, changed and written: a lock file beside the bindings,
// locked with flock(), which the system releases with the program whatever ends it.
class BindingsLock
{
public:
    explicit BindingsLock(const QString &file)
        : m_path(QFileInfo(file).absolutePath() + QStringLiteral("/.") +
                 QFileInfo(file).fileName() + QStringLiteral(".lock"))
    {
    }
    ~BindingsLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BindingsLock(const BindingsLock &) = delete;
    BindingsLock &operator=(const BindingsLock &) = delete;

    Result<void> take()
    {
        m_fd = ::open(QFile::encodeName(m_path).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return Error(QCoreApplication::translate("Ports", "the lock file %1 cannot be made: %2")
                             .arg(m_path, errnoText(errno)));
        const auto deadline = std::chrono::steady_clock::now() + kLockWait;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return Error(
                    QCoreApplication::translate("Ports", "the lock file %1 cannot be locked: %2")
                        .arg(m_path, errnoText(errno)));
            if (std::chrono::steady_clock::now() > deadline)
                return Error(QCoreApplication::translate(
                                 "Ports", "another program has held %1 for %2 seconds")
                                 .arg(m_path)
                                 .arg(std::chrono::seconds(kLockWait).count()));
            QThread::msleep(5);
        }
        return {};
    }

private:
    QString m_path;
    int m_fd = -1;
};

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

bool IsDevicePath(const QString &device)
{
    return device.startsWith(QLatin1Char('/')) &&
           std::none_of(device.cbegin(), device.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

bool PortBindings::bind(int number, const QString &device)
{
    if (!inRange(number) || (!device.isEmpty() && !IsDevicePath(device)))
        return false;
    m_devices[slot(number)] = device;
    return true;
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

Result<PortBindingsRead> ReadPortBindingsFile(const QString &file)
{
    const Result<QByteArray> content = readFile(file);
    if (!content)
        return content.error();
    return parse(*content);
}

PortBindings ReadPortBindings(const QString &file, QString *problem)
{
    auto tell = [problem](const QString &what) {
        if (problem)
            *problem = what;
    };
    tell(QString());
    bool strange = false;
    const Result<QByteArray> content = readFile(file, &strange);
    if (!content) {
        tell(strange ? QCoreApplication::translate("Ports", "%1 cannot be read and is ignored: %2.")
                           .arg(file, content.error().reason())
                     : QCoreApplication::translate("Ports", "%1 cannot be read and is ignored.")
                           .arg(file));
        return {};
    }
    return ParsePortBindings(*content, file, problem);
}

PortBindings ParsePortBindings(const QByteArray &bytes, const QString &file, QString *problem)
{
    auto tell = [problem](const QString &what) {
        if (problem)
            *problem = what;
    };
    tell(QString());
    const PortBindingsRead read = parse(bytes);
    if (read.damaged) {
        tell(QCoreApplication::translate("Ports", "%1 is damaged and is ignored: every COM name "
                                                  "stands for its standard device.")
                 .arg(file));
        return {};
    }
    if (!read.ignored.isEmpty())
        tell(QCoreApplication::translate(
                 "Ports", "In %1, these names name no device path and are ignored: %2.")
                 .arg(file, read.ignored.join(QStringLiteral(", "))));
    return read.bindings;
}

PortBindings ReadPortBindings()
{
    return ReadPortBindings(PortBindingsFile());
}

Result<PortBindings> EditPortBindings(const QString &file,
                                      const std::function<Result<void>(PortBindings &)> &change)
{
    const QFileInfo target(file);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        return cannotSave(
            file, QCoreApplication::translate("Ports", "the folder %1 cannot be made").arg(folder));
    BindingsLock lock(file);
    if (const Result<void> locked = lock.take(); !locked)
        return cannotSave(file, locked.error().reason());

    // What cannot be read is refused, never taken for damaged and written over.
    const Result<QByteArray> old = readFile(file);
    if (!old)
        return cannotSave(file, old.error().reason());
    const PortBindingsRead read = parse(*old);
    PortBindings bindings = read.bindings;
    if (const Result<void> changed = change(bindings); !changed)
        return changed.error();
    if (bindings == read.bindings)
        return read.bindings;

    // A damaged file, which the readers ignore, is kept aside for whoever wants to mend it.
    if (read.damaged) {
        const QString aside = file + QStringLiteral(".damaged");
        if (const Result<> kept =
                files::SaveWhole(aside, SaveMode::Automatic, [&] { return *old; });
            !kept)
            return cannotSave(
                file, QCoreApplication::translate("Ports", "the old file cannot be kept as %1: %2")
                          .arg(aside, kept.error().reason()));
    }
    const QByteArray kept = read.damaged ? QByteArray() : *old;
    if (const Result<> saved =
            files::SaveWhole(file, SaveMode::Explicit, [&] { return rewrite(kept, bindings); });
        !saved)
        return cannotSave(file, saved.error().reason());
    return read.bindings;
}

Result<PortBindings> EditPortBindings(const std::function<Result<void>(PortBindings &)> &change)
{
    return EditPortBindings(PortBindingsFile(), change);
}

Result<void> WritePortBindings(const QString &file, const PortBindings &bindings)
{
    const Result<PortBindings> edited = EditPortBindings(file, [&](PortBindings &b) {
        b = bindings;
        return Result<void>();
    });
    if (!edited)
        return edited.error();
    return {};
}

Result<void> WritePortBindings(const PortBindings &bindings)
{
    return WritePortBindings(PortBindingsFile(), bindings);
}

PortRoute RoutePort(const QString &name, const PortBindings &bindings)
{
    if (const int n = ComNumber(name)) {
        const QString custom = qEnvironmentVariable(qPrintable(PortVariable(n)));
        if (!custom.isEmpty())
            return {custom, PortSource::Environment, {}};
        const QString bound = bindings.device(n);
        if (!bound.isEmpty())
            return {bound, PortSource::Binding, {}};
        return {StandardDevice(n), PortSource::Standard, {}};
    }
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return {name, PortSource::Path, {}};
    return {QStringLiteral("/dev/") + name, PortSource::Path, {}};
}

PortRoute RoutePort(const QString &name)
{
    if (!ComNumber(name))
        return RoutePort(name, PortBindings());
    QString problem;
    const PortBindings bindings = ReadPortBindings(PortBindingsFile(), &problem);
    PortRoute route = RoutePort(name, bindings);
    route.problem = problem;
    return route;
}

} // namespace gsm
