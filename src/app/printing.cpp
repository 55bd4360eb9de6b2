// Print configuration... and Export PDF...: the configuration sheet of what the editor shows.

#include "mainwindow.h"
#include "sheetprint.h"

namespace gsm {

void MainWindow::printConfiguration()
{
    PrintConfigurationSheet(this, SheetDestination::Printer, m_document.image(),
                            m_document.fileName());
}

void MainWindow::exportPdf()
{
    PrintConfigurationSheet(this, SheetDestination::PdfFile, m_document.image(),
                            m_document.fileName());
}

} // namespace gsm
