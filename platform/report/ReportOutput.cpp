#include "ReportOutput.h"

#include "ReportTexts.h"

#include "PreparedReport.h"
#include "Report.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace report {

namespace {

QPageLayout layout_of(const PreparedPage& page)
{
    const QSizeF portrait(std::min(page.sizeMm.width(), page.sizeMm.height()),
                          std::max(page.sizeMm.width(), page.sizeMm.height()));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), 
                       page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Paints every page, copies times over, onto a device that was set up
// with the first page's layout.
bool paint_pages(QPagedPaintDevice& device, double dpi, const PreparedReport& report, int copies,
                 QString& error)
{
    device.setPageLayout(layout_of(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&device)) {
        error = report_text(ReportText::OutputNotStarted);
        return false;
    }
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (const PreparedPage& page : report.pages) {
            if (!first) {
                device.setPageLayout(layout_of(page));
                if (!device.newPage()) {
                    error = report_text(ReportText::PageNotStarted);
                    return false;
                }
            }
            first = false;
            paint_page_at(painter, page, dpi);
        }
    }
    return painter.end();
}

QByteArray pdf_text(const QString& s)
{
    // UTF-16BE with byte-order mark, as a hex string: no escaping needed.
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : s) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

}  // namespace

bool set_pdf_info(QByteArray& pdf, const PdfInfo& info)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (startxref < 0 || trailer < 0 || trailer > startxref)
        return false;
    const QString tail = QString::fromLatin1(pdf.mid(trailer, startxref - trailer));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(tail);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(tail);
    const auto prev = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)"))
                          .match(QString::fromLatin1(pdf.mid(startxref)));
    if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch())
        return false;
    const int object = size.captured(1).toInt();
    if (!pdf.endsWith('\n'))
        pdf.append('\n');
    const qsizetype objectOffset = pdf.size();
    const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    pdf += QByteArray::number(object) + " 0 obj\n<<\n/Title " + pdf_text(info.title) + "\n/Subject "
         + pdf_text(info.subject) + "\n/Author " + pdf_text(info.author) + "\n/Creator "
         + pdf_text(info.creator) + "\n/Producer " + pdf_text(QStringLiteral("Pontix"))
         + "\n/CreationDate (D:" + now.toLatin1() + "Z)\n>>\nendobj\n";
    const qsizetype xrefOffset = pdf.size();
    pdf += "xref\n" + QByteArray::number(object) + " 1\n"
         + QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + root.captured(1).toLatin1()
         + "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + prev.captured(1).toLatin1()
         + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return true;
}

bool write_pdf(const PreparedReport& report, const QString& fileName, const PdfInfo& info, QString& error)
{
    if (report.pages.empty()) {
        error = report_text(ReportText::NoPage);
        return false;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setResolution(1200);
        if (!paint_pages(writer, writer.resolution(), report, 1, error))
            return false;
    }
    QByteArray pdf = buffer.data();
    if (!set_pdf_info(pdf, info)) {
        error = report_text(ReportText::PdfPropertiesNotSet);
        return false;
    }
    const QString why = write_file_whole(fileName, pdf);
    if (!why.isEmpty()) {
        error = report_text(ReportText::PdfNotWritten).arg(fileName, why);
        return false;
    }
    return true;
}

bool print_report(const PreparedReport& report, const PrintOptions& options, const QString& documentName,
                  QString& error)
{
    if (report.pages.empty()) {
        error = report_text(ReportText::NoPage);
        return false;
    }
    if (options.copies < 1) {
        error = report_text(ReportText::CopiesBelowOne);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!options.outputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(options.outputFileName);
    } else {
        const QPrinterInfo info = options.printer.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                            : QPrinterInfo::printerInfo(options.printer);
        if (info.isNull()) {
            error = options.printer.isEmpty()
                ? report_text(ReportText::NoPrinter)
                : report_text(ReportText::PrinterMissing).arg(options.printer);
            return false;
        }
        printer.setPrinterName(info.printerName());
    }
    printer.setDocName(documentName);
    printer.setFullPage(true);
    // Where the printer makes the copies itself, send the pages once.
    int rounds = options.copies;
    printer.setCopyCount(options.copies);
    if (printer.supportsMultipleCopies() && printer.copyCount() == options.copies)
        rounds = 1;
    else
        printer.setCopyCount(1);
    if (!paint_pages(printer, printer.resolution(), report, rounds, error)) {
        error = report_text(ReportText::PrintFailed) + QLatin1Char(' ') + error;
        return false;
    }
    return true;
}

}  // namespace report
