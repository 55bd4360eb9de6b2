// Print configuration... and Export PDF...: the configuration sheet of what the editor shows.

#include "mainwindow.h"
#include "sheetprint.h"

namespace gsm {

void MainWindow::printConfiguration()
{
    PrintConfigurationSheet(this, SheetDestination::Printer, editorImage(), statusText(0));
}

void MainWindow::exportPdf()
{
    PrintConfigurationSheet(this, SheetDestination::PdfFile, editorImage(), statusText(0));
}

} // namespace gsm
