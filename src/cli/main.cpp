#include "command.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    gsm::cli::Streams io{out, err};

    // One line per layer that brings commands.
    QList<gsm::cli::Command> commands = gsm::cli::FileCommands();
    commands += gsm::cli::LinkCommands();
    commands += gsm::cli::PortsCommands();
    return gsm::cli::Dispatch(commands, app.arguments(), io);
}
