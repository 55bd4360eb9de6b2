#pragma once

// The configuration sheet that an installer leaves with the customer: a title, the file and
// the date, then every section of the navigation tree as a table of parameters and values.
// The window prints it and saves it as PDF; the command line saves it as PDF. It needs a
// QGuiApplication for its fonts.

#include "configtext.h"
#include "eeprom.h"
#include "savetarget.h"

#include <QDateTime>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace gsm {

struct SheetHeader
{
    QString fileName; // the configuration file, "default.cnt" when there is none
    QDateTime printedAt;
    PasswordOnSheet password = PasswordOnSheet::Hidden;
};

// The sheet's title, which names the controller.
QString SheetTitle();

// The page layout a new sheet gets: portrait, 15 mm margins all round.
QPageLayout SheetPageLayout(const QPageSize &size);

// Lays the sheet out on the pages of `device` and paints it, with "Page n of N" at the foot of
// each page. Returns the number of pages, 0 when the device would not start painting.
int PaintSheet(QPagedPaintDevice &device, const ImageBuffer &image, const SheetHeader &header);

// The sheet as PDF, on pages of the given layout.
QByteArray SheetPdf(const ImageBuffer &image, const SheetHeader &header, const QPageLayout &layout);

// Writes SheetPdf to `path` as the user named it, whole or not at all: a failure leaves an
// existing file as it was, and the error says why, without the file's name.
Result<> WriteSheetPdf(const QString &path, const ImageBuffer &image, const SheetHeader &header,
                       const QPageLayout &layout);

} // namespace gsm
