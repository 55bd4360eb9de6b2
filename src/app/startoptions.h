#pragma once

// The window's command line: gsmprog [--user-files] [FILE], --help, --version.

#include "error.h"

#include <QString>
#include <QStringList>

namespace gsm {

struct StartOptions
{
    bool help = false;
    bool version = false;
    // The program's own files (GSMProg.cfg, default.cnt) in the per-user data folder rather
    // than the current one, as when started from the desktop's menu.
    bool userFiles = false;
    QString file;  // a configuration file to open at start
    QString error; // what is wrong with the command line, empty when nothing is
    // The error is an option that Qt does not take either (Qt's own begin with one dash).
    bool errorIsFinal = false;
};

// `arguments` as QCoreApplication::arguments() gives them, the program's name first.
StartOptions ParseStartOptions(const QStringList &arguments);

QString StartHelpText();
QString VersionText();

// $XDG_DATA_HOME/gsmprog, or ~/.local/share/gsmprog, created for the user alone when missing;
// the error says why it cannot be had.
Result<QString> UserFilesFolder();

} // namespace gsm
