#pragma once

// gsmprog-cli pdf: the configuration sheet of the window's Export PDF, without a display.

#include "command.h"

#include <QCoreApplication>
#include <QPageSize>

#include <memory>

namespace gsm::cli {

// The application the command line needs: a QGuiApplication on the offscreen platform for the
// commands that lay out a sheet (they need fonts, not a display), a QCoreApplication for all
// the others so that they start as fast as before.
std::unique_ptr<QCoreApplication> CreateApplication(int &argc, char **argv);

// pdf FILE OUT [--include-password] [--page-size A4|Letter]
QList<Command> SheetCommands();

Result<int> PdfCommand(const QString &file, const QString &out, bool includePassword,
                       const QPageSize &pageSize, Streams &io);

} // namespace gsm::cli
