#include "command.h"
#include "pdfcommand.h"

int main(int argc, char *argv[])
{
    const auto app = gsm::cli::CreateApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    gsm::cli::Streams io{out, err};

    // One line per layer that brings commands.
    QList<gsm::cli::Command> commands = gsm::cli::FileCommands();
    commands += gsm::cli::LinkCommands();
    commands += gsm::cli::PortsCommands();
    commands += gsm::cli::SheetCommands();
    return gsm::cli::Dispatch(commands, app->arguments(), io);
}
