/*
 * Parses the window's command line into StartOptions, supplies the help and version texts, and
 * finds or creates the per-user folder for the program's own files. ParseStartOptions reads
 * arguments in order, and each new problem overwrites the previous error, so only the last one is
 * reported. UserFilesFolder returns either the folder's path or an Error saying why it cannot be
 * had.
 */
#include "startoptions.h"

#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace gsm {

StartOptions ParseStartOptions(const QStringList &arguments)
{
    StartOptions options;
    bool onlyFiles = false; // after "--" every argument is a file name
    // Index 0 is the program's name, so a list holding only that yields the default options.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (!onlyFiles && a == QLatin1String("--")) {
            onlyFiles = true;
        } else if (!onlyFiles && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            options.help = true;
        } else if (!onlyFiles && a == QLatin1String("--version")) {
            options.version = true;
        } else if (!onlyFiles && a == QLatin1String("--user-files")) {
            options.userFiles = true;
        } else if (!onlyFiles && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            options.error = QStringLiteral("unknown option %1").arg(a);
            // Once set, this stays true: "--x -y" reports "unknown option -y" and still has
            // errorIsFinal.
            options.errorIsFinal = options.errorIsFinal || a.startsWith(QLatin1String("--"));
        } else if (options.file.isEmpty()) {
            options.file = a;
        } else {
            options.error = QStringLiteral("only one configuration file can be opened");
        }
    }
    return options;
}

QString StartHelpText()
{
    return QStringLiteral(
        "Usage: gsmprog [--user-files] [FILE]\n"
        "Edits, programs, reads and compares the configuration of a ZARIN64 GSM controller.\n"
        "\n"
        "  FILE          a configuration file (.cnt) to open at start, as File > Open would\n"
        "  --user-files  keep the program's own files in the per-user data folder\n"
        "  -h, --help    show this help and end\n"
        "  --version     show the program's version and end\n"
        "\n"
        "The program keeps the serial port in GSMProg.cfg and the last configuration in\n"
        "default.cnt, reads both at start and writes both at close. Started from a shell\n"
        "they live in the current folder; with --user-files (as the desktop's menu starts\n"
        "it) in $XDG_DATA_HOME/gsmprog (~/.local/share/gsmprog), and the Open and Save\n"
        "dialogs start in the documents folder.\n"
        "\n"
        "COM1 to COM8 stand for /dev/ttyS0 to /dev/ttyS7; GSMPROG_COMn=DEVICE puts another\n"
        "device behind a name, e.g. GSMPROG_COM2=/dev/ttyUSB0.\n");
}

QString VersionText()
{
    return QStringLiteral("gsmprog %1\n").arg(QLatin1String(kProgramVersion));
}

Result<QString> UserFilesFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative path there does not count (as the desktop folder rules say).
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = base + QStringLiteral("/gsmprog");
    // An existing folder is returned as it is, whatever its permissions.
    if (QFileInfo(folder).isDir())
        return folder;
    // mkpath makes the missing parents with default permissions; only the last part gets 0700
    // below.
    if (!QDir().mkpath(base))
        return Error(QCoreApplication::translate("Start", "%1 cannot be created").arg(base));
    // EEXIST counts as success, so a folder that appeared after the isDir check is accepted.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return Error(
            QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    return folder;
}

} // namespace gsm
