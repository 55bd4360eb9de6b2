/*
 * Builds the print dialog for the configuration sheet and sends the sheet where that dialog
 * points. The dialog gets a tab of its own holding one checkbox for the password.
 * PrintConfigurationSheet sets up a high-resolution printer with the sheet's title and page
 * layout; for an export it starts the printer on the PDF name that ProposedPdfName derives from
 * the configuration file. Once the dialog is accepted, the checkbox sets the header and the output
 * format chooses the path: a PDF is checked with CheckOutputFile and written by WriteSheetPdf,
 * while a printer gets PaintSheet. Each failure ends in a warning box titled like the dialog.
 */
#include "sheetprint.h"

#include "configsheet.h"
#include "configtext.h"
#include "messagebox.h"
#include "outputfile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace gsm {

namespace {

// The tab the sheet adds to the print dialog's options.
QWidget *sheetOptions(QCheckBox *&includePassword)
{
    // The tab is made without a parent and handed to the dialog by setOptionTabs; its window title
    // is what the dialog shows as the tab's label.
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("SheetOptions"));
    tab->setWindowTitle(QCoreApplication::translate("SheetPrint", "Configuration sheet"));
    // includePassword is an out-parameter: the caller keeps the pointer and reads the box after
    // the dialog has closed, while the tab holding it still belongs to the dialog.
    includePassword =
        new QCheckBox(QCoreApplication::translate("SheetPrint", "Include password"), tab);
    includePassword->setObjectName(QStringLiteral("IncludePassword"));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(includePassword);
    layout->addStretch(1);
    return tab;
}

} // namespace

QString ProposedPdfName(const QString &configFile)
{
    // completeBaseName drops only the last suffix, so "/cfg/unit.v2.cnt" gives "/cfg/unit.v2.pdf";
    // a relative name comes back absolute, against the working folder.
    const QFileInfo info(configFile);
    return QFileInfo(info.dir(), info.completeBaseName() + QStringLiteral(".pdf"))
        .absoluteFilePath();
}

void PrintConfigurationSheet(QWidget *parent, SheetDestination destination,
                             const ImageBuffer &image, const QString &fileName)
{
    // Before start-up has named one, the configuration is the one default.cnt will hold.
    const QString configFile = fileName.isEmpty() ? QStringLiteral("default.cnt") : fileName;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(SheetTitle());
    // The sheet sets the layout, but it keeps the page size the printer started with.
    printer.setPageLayout(SheetPageLayout(printer.pageLayout().pageSize()));
    const bool toPdf = destination == SheetDestination::PdfFile;
    if (toPdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // This is only a proposal: in the dialog the user may change the path or switch to a
        // printer, which is why the format is read again after exec.
        printer.setOutputFileName(ProposedPdfName(configFile));
    }

    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(toPdf ? QCoreApplication::translate("SheetPrint", "Export PDF")
                                : QCoreApplication::translate("SheetPrint", "Print configuration"));
    // Only one sheet: page ranges and the like mean nothing here.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    QCheckBox *includePassword = nullptr;
    dialog.setOptionTabs({sheetOptions(includePassword)});
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The box is read after exec: the dialog still owns the tab, so the pointer set by
    // sheetOptions is live and holds the user's choice.
    const SheetHeader header{configFile, QDateTime::currentDateTime(),
                             includePassword->isChecked() ? PasswordOnSheet::Shown
                                                          : PasswordOnSheet::Hidden};
    // A PDF, whichever dialog chose it, is written whole or not at all.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        if (const Result<> allowed = files::CheckOutputFile(path, files::OutputKind::Pdf);
            !allowed) {
            ShowMessageBox(parent, QMessageBox::Warning, dialog.windowTitle(),
                           Brief(path) + QStringLiteral(": ") + allowed.error().reason());
            return;
        }
        // A path refused above is never opened; the layout passed on is the one the dialog left,
        // so a page size chosen there applies.
        if (!WriteSheetPdf(printer.outputFileName(), image, header, printer.pageLayout()))
            ShowMessageBox(
                parent, QMessageBox::Warning, dialog.windowTitle(),
                QCoreApplication::translate("SheetPrint", "It is impossible to save a file."));
        return;
    }
    // A count of zero from PaintSheet is taken as nothing printed.
    if (PaintSheet(printer, image, header) == 0)
        ShowMessageBox(parent, QMessageBox::Warning, dialog.windowTitle(),
                       QCoreApplication::translate("SheetPrint",
                                                   "It is impossible to print the configuration."));
}

} // namespace gsm
