/*
 * Runs one print job at a time, to a printer or a PDF file. BeginDoc() sets up the device and
 * opens the painter; the caller then draws through painter(), calls NewPage() between pages, and
 * finishes with EndDoc() or Abort(). An open painter_ marks a running job, and printer_ is set and
 * cleared along with it. Failures to begin or end a job leave their text in lastError_.
 */
#include "PrinterCanvas.h"

#include "ReportTexts.h"

#include "DialogHost.h"
#include "Graphics.h"
#include "ReportOutput.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

PrinterCanvas::PrinterCanvas() = default;

PrinterCanvas::~PrinterCanvas()
{
    // A job still open is finished, not aborted, so the pages drawn so far are output.
    if (painter_)
        EndDoc();
}

bool PrinterCanvas::BeginDoc(const Target& target)
{
    if (painter_) {
        lastError_ = report_text(ReportText::PrintJobRunning);
        return false;
    }
    // A device passed in takes precedence; the file name and printer name are then not used.
    std::shared_ptr<QPrinter> printer = target.device;
    if (!printer) {
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        if (!target.pdfFileName.isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(target.pdfFileName);
        } else {
            const QPrinterInfo info = target.printer.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                               : QPrinterInfo::printerInfo(target.printer);
            if (info.isNull()) {
                lastError_ = target.printer.isEmpty()
                    ? report_text(ReportText::NoPrinter)
                    : report_text(ReportText::PrinterMissing).arg(target.printer);
                return false;
            }
            printer->setPrinterName(info.printerName());
        }
    }
    // Where the printer makes the copies itself the pages go once.
    const int copies = std::max(1, target.copies);
    // The count is read back below because the printer may not accept it.
    printer->setCopyCount(copies);
    // For 3 copies, a printer that makes them itself gets one round. Otherwise the pages are sent
    // in 3 rounds and the printer's own count goes back to 1, or the copies would multiply.
    rounds_ = printer->supportsMultipleCopies() && printer->copyCount() == copies ? 1 : copies;
    if (rounds_ > 1)
        printer->setCopyCount(1);
    printer->setDocName(target.title);
    printer->setFullPage(true);
    // Applied to a passed device as well, replacing its paper size and orientation. It has to be
    // done before begin(), while the printer is still idle.
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       target.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF()));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) {
        // Only PDF output has a file to name in the message.
        const QString file = printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
        lastError_ = file.isEmpty() ? report_text(ReportText::PrintNotStarted)
                                    : report_text(ReportText::FileNotWritable).arg(file);
        return false;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    // The members are taken over only after begin() has succeeded, so a failed start leaves no job
    // open.
    printer_ = std::move(printer);
    target_ = target;
    // Drops the second reference, so that clearing printer_ at the end releases all that the
    // canvas holds of the device.
    target_.device.reset();
    painter_ = std::move(painter);
    lastError_.clear();
    return true;
}

PrinterCanvas::Target PrinterCanvas::target_of(const PrintChoice& choice, const QString& title)
{
    // The orientation is not part of the choice; landscape keeps its default unless the caller
    // sets it.
    Target t;
    t.printer = choice.printer;
    t.pdfFileName = choice.outputFileName;
    t.copies = choice.copies;
    t.title = title;
    t.device = choice.device;
    t.fromPage = choice.fromPage;
    t.toPage = choice.toPage;
    t.lastPageFirst = choice.lastPageFirst;
    t.collate = choice.collate;
    return t;
}

std::vector<int> PrinterCanvas::pageOrder(int pageCount) const
{
    // Passes rounds_ and not the copies asked for, so pages repeat only where the printer does not
    // make the copies. Valid after BeginDoc(), which sets both rounds_ and target_.
    return report::printed_pages(pageCount, target_.fromPage, target_.toPage, target_.lastPageFirst, rounds_,
                                 target_.collate);
}

bool PrinterCanvas::NewPage()
{
    // The first page is already open after BeginDoc(); calling this before drawing on it would
    // leave it blank.
    return printer_ && printer_->newPage();
}

bool PrinterCanvas::EndDoc()
{
    if (!painter_)
        return false;
    // The painter must end and go before the printer it paints on.
    const bool ok = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!ok)
        lastError_ = report_text(ReportText::PrintFailed);
    return ok;
}

void PrinterCanvas::Abort()
{
    if (!printer_)
        return;
    // Aborting comes before end(), which would otherwise complete the job normally.
    printer_->abort();
    painter_->end();
    painter_.reset();
    printer_.reset();
}

QPainter& PrinterCanvas::painter()
{
    if (!painter_)
        throw std::logic_error("PrinterCanvas::painter() outside BeginDoc/EndDoc");
    return *painter_;
}

int PrinterCanvas::PageWidth() const
{
    return printer_ ? printer_->width() : 0;
}

int PrinterCanvas::PageHeight() const
{
    return printer_ ? printer_->height() : 0;
}

double PrinterCanvas::pixelsPerMmX() const
{
    // 600 dpi gives about 23.6 pixels per mm. Outside a job the result is 0, so it must not be
    // used as a divisor then.
    return printer_ ? printer_->logicalDpiX() / 25.4 : 0;
}

double PrinterCanvas::pixelsPerMmY() const
{
    return printer_ ? printer_->logicalDpiY() / 25.4 : 0;
}

QFont PrinterCanvas::font_for_height(const QString& family, int pixels, bool bold, bool italic)
{
    QFont f(map_font_family(family));
    // The height is taken as device pixels without conversion; values below 1 are raised to 1.
    f.setPixelSize(std::max(1, pixels));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
