#include "command.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    gsm::cli::Streams io{out, err};

    QList<gsm::cli::Command> commands = gsm::cli::FileCommands();
    commands += gsm::cli::LinkCommands();
    return gsm::cli::Dispatch(commands, app.arguments(), io);
}
