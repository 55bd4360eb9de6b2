#pragma once

#include "command.h"

#include <QStringList>
#include <QTextStream>

// What a command of gsmprog-cli, run in-process, returned and printed.
struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

inline CliRun RunCli(const QList<gsm::cli::Command> &commands, const QStringList &arguments)
{
    CliRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    gsm::cli::Streams io{out, err};
    r.code = gsm::cli::Dispatch(commands, QStringList{"gsmprog-cli"} + arguments, io);
    out.flush();
    err.flush();
    return r;
}
