#include "PrinterCanvas.h"

#include "ReportTexts.h"

#include "Graphics.h"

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
    if (painter_)
        EndDoc();
}

bool PrinterCanvas::BeginDoc(const Target& target)
{
    if (painter_) {
        lastError_ = report_text(ReportText::PrintJobRunning);
        return false;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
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
        printer->setCopyCount(std::max(1, target.copies));
    }
    printer->setDocName(target.title);
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       target.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF()));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) {
        lastError_ = target.pdfFileName.isEmpty()
            ? report_text(ReportText::PrintNotStarted)
            : report_text(ReportText::FileNotWritable).arg(target.pdfFileName);
        return false;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    printer_ = std::move(printer);
    painter_ = std::move(painter);
    lastError_.clear();
    return true;
}

bool PrinterCanvas::NewPage()
{
    return printer_ && printer_->newPage();
}

bool PrinterCanvas::EndDoc()
{
    if (!painter_)
        return false;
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
    return printer_ ? printer_->logicalDpiX() / 25.4 : 0;
}

double PrinterCanvas::pixelsPerMmY() const
{
    return printer_ ? printer_->logicalDpiY() / 25.4 : 0;
}

QFont PrinterCanvas::font_for_height(const QString& family, int pixels, bool bold, bool italic)
{
    QFont f(map_font_family(family));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
