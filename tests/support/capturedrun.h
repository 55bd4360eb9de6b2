#pragma once

// Runs a command of gsmprog-cli in-process and keeps what it printed, its error included, as
// the dispatcher would print it.

#include "command.h"

#include <QString>
#include <QTextStream>

struct Run
{
    QString out;
    QString err;
    int code = -1;
};

template <typename F> Run capture(F &&command)
{
    Run r;
    {
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        gsm::cli::Streams io{out, err};
        r.code = gsm::cli::Finish(command(io), io);
    }
    return r;
}
