#pragma once

// Print configuration... and Export PDF...: the print dialog, with the sheet's own options on
// a tab of it, then the sheet on the chosen printer or in the chosen PDF file.

#include "eeprom.h"

#include <QString>

class QWidget;

namespace gsm {

enum class SheetDestination {
    Printer, // the dialog starts on the system's printer
    PdfFile, // the dialog starts on a PDF file beside the configuration file
};

// The PDF file the export proposes for a configuration file: the same name ending in .pdf
// ("default.pdf" for "default.cnt").
QString ProposedPdfName(const QString &configFile);

// Runs the print dialog for the sheet of `image`, whose file is `fileName`, and prints or
// writes it when the user accepts. Failures are reported in a message box.
void PrintConfigurationSheet(QWidget *parent, SheetDestination destination,
                             const ImageBuffer &image, const QString &fileName);

} // namespace gsm
