#pragma once

// The commands of gsmprog-cli and the dispatcher that parses a command line, answers --help
// and runs one command. Each command is a row of a table, so a layer adds its commands with
// one line in main.cpp.

#include "error.h"

#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace gsm::cli {

enum ExitCode {
    kExitSuccess = 0,
    kExitFailed = 1, // the operation failed; for diff, the configurations differ
    kExitUsage = 2,  // wrong usage; for diff, also any failure
};

struct Streams
{
    QTextStream &out;
    QTextStream &err;
};

struct Argument
{
    QString name;        // as the help shows it: "FILE"
    QString description; // one line
};

struct Command
{
    QString name;              // "new"
    QString summary;           // one line in the overall help
    QList<Argument> arguments; // all required, in order
    // Options beyond --help, for commands that have some; may be empty.
    std::function<void(QCommandLineParser &)> addOptions;
    // Runs with the parsed line; the positional arguments are checked against `arguments`.
    // Gives the exit code, or the error that ends the command (its kind says the code).
    std::function<Result<int>(const QCommandLineParser &, Streams &)> run;
    // The exit code when standard output could not take what the command printed.
    int outputFailure = kExitFailed;
    // The command takes a varying number of arguments and checks them itself; `arguments`
    // then only shows them in the help.
    bool ownArguments = false;
};

// Where a command's failure becomes what the user sees: the error's reason as a line on
// io.err and its kind as the exit code. A value is the exit code itself.
int Finish(const Result<int> &result, Streams &io);

// arguments as the process got them, program name first. Returns the exit code.
int Dispatch(const QList<Command> &commands, const QStringList &arguments, Streams &io);

// The configuration file commands: new, show, export, import, diff.
QList<Command> FileCommands();

// The controller commands, where the link layer provides them (link_commands.cpp).
QList<Command> LinkCommands();

// The COM names and the serial devices: ports, ports bind, ports unbind (portscommand.cpp).
QList<Command> PortsCommands();

} // namespace gsm::cli
