/*
 * Turns the process's arguments into one command's run. Dispatch answers the bare, help and
 * version requests itself, finds the command by name in the table, builds a QCommandLineParser
 * from the command's arguments and options, and checks the count of positional arguments before
 * calling the command's run. Finish turns that run's error into a line on err and an exit code.
 * Every usage fault is reported on err and ends with kExitUsage.
 */
#include "command.h"
#include "configtext.h"
#include "output.h"
#include "version.h"

namespace gsm::cli {

namespace {

constexpr char kProgram[] = "gsmprog-cli";

void overallHelp(const QList<Command> &commands, QTextStream &s)
{
    s << "Usage: " << kProgram << " COMMAND [ARGUMENTS]\n"
      << "Edits, shows and compares configurations of the GSM controller ZARIN64 without a "
         "window.\n\nCommands:\n";
    // The widest synopsis sets one column for all summaries: synopses of 8 and 12 characters give
    // width 12, and each is padded to 14.
    int width = 0;
    for (const auto &c : commands) {
        QString synopsis = c.name;
        for (const auto &a : c.arguments)
            synopsis += ' ' + a.name;
        width = qMax(width, int(synopsis.size()));
    }
    for (const auto &c : commands) {
        QString synopsis = c.name;
        for (const auto &a : c.arguments)
            synopsis += ' ' + a.name;
        s << "  " << synopsis.leftJustified(width + 2) << c.summary << '\n';
    }
    s << "\n"
      << kProgram << " COMMAND --help shows the command's own help.\n"
      << "Exit codes: 0 success, 1 the operation failed, 2 wrong usage.\n";
}

QString commandHelp(const Command &c, QCommandLineParser &parser)
{
    // The usage line lists the arguments after [options], in the table's order.
    QString usage = QStringLiteral("Usage: %1 %2 [options]").arg(kProgram, c.name);
    for (const auto &a : c.arguments)
        usage += ' ' + a.name;
    QString text = parser.helpText();
    // The parser names the process and not the command; the first line is ours.
    const auto end = text.indexOf('\n');
    return usage + (end < 0 ? QString('\n') : text.mid(end));
}

} // namespace

int Finish(const Result<int> &result, Streams &io)
{
    if (result)
        return *result;
    io.err << result.error().reason() << '\n';
    return result.error().exitCode();
}

int Dispatch(const QList<Command> &commands, const QStringList &arguments, Streams &io)
{
    // arguments[0] is the program's own name, so rest starts with the command name.
    const QStringList rest = arguments.mid(1);
    if (rest.isEmpty()) {
        // With no command there is nothing to run, so the help goes to err and the exit code says
        // wrong usage.
        overallHelp(commands, io.err);
        return kExitUsage;
    }
    const QString &first = rest.first();
    if (first == "--help" || first == "-h" || first == "help") {
        overallHelp(commands, io.out);
        return CheckedExit(io, kExitSuccess);
    }
    if (first == "--version") {
        io.out << kProgram << ' ' << kProgramVersion << '\n';
        return CheckedExit(io, kExitSuccess);
    }
    const Command *command = nullptr;
    // The loop does not stop at a match, so if two rows shared a name the later one would run.
    for (const auto &c : commands)
        if (c.name == first)
            command = &c;
    if (!command) {
        io.err << kProgram << ": unknown command \"" << Brief(first) << "\"; " << kProgram
               << " --help lists the commands.\n";
        return kExitUsage;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(command->summary);
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    parser.addOption(help);
    for (const auto &a : command->arguments)
        parser.addPositionalArgument(a.name, a.description);
    if (command->addOptions)
        command->addOptions(parser);
    // QCommandLineParser takes the first element as the program's name, so kProgram is put before
    // the arguments that follow the command name.
    if (!parser.parse(QStringList{kProgram} + rest.mid(1))) {
        io.err << kProgram << ' ' << command->name << ": " << Brief(parser.errorText()) << '\n';
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        io.out << commandHelp(*command, parser);
        return CheckedExit(io, kExitSuccess);
    }
    // A command with ownArguments checks its count in run, since `arguments` then only feeds the
    // help.
    if (!command->ownArguments &&
        parser.positionalArguments().size() != command->arguments.size()) {
        QString expected;
        for (const auto &a : command->arguments)
            expected += ' ' + a.name;
        io.err << "Usage: " << kProgram << ' ' << command->name << expected << '\n'
               << kProgram << ' ' << command->name << " --help tells more.\n";
        return kExitUsage;
    }
    // CheckedExit also gets the command's outputFailure, its own exit code for when standard
    // output could not take what it printed.
    return CheckedExit(io, Finish(command->run(parser, io), io), command->outputFailure);
}

} // namespace gsm::cli
