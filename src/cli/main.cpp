#include "command.h"
#include "output.h"
#include "pdfcommand.h"
#include "processsignals.h"

int main(int argc, char *argv[])
{
    // First, before anything opens a file where a closed standard descriptor would be.
    gsm::cli::StandardOutput out;
    const auto app = gsm::cli::CreateApplication(argc, argv);
    QTextStream err(stderr);
    gsm::cli::Streams io{out.stream(), err};
    // A port left exclusive by a killed command would be "busy" for the next user.
    gsm::InstallSignalHandler();

    // One line per layer that brings commands.
    QList<gsm::cli::Command> commands = gsm::cli::FileCommands();
    commands += gsm::cli::LinkCommands();
    commands += gsm::cli::PortsCommands();
    commands += gsm::cli::SheetCommands();
    return gsm::cli::Dispatch(commands, app->arguments(), io);
}
