#include "ReportOutput.h"

#include "ReportTexts.h"

#include "PreparedReport.h"
#include "Report.h"
#include "SavesInProgress.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <memory>
#include <deque>
#include <future>
#include <optional>
#include <vector>

namespace report {

namespace {

QPageLayout layout_of(const PreparedPage& page)
{
    const QSizeF portrait(std::min(page.sizeMm.width(), page.sizeMm.height()),
                          std::max(page.sizeMm.width(), page.sizeMm.height()));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), 
                       page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Paints the pages of `order` (indexes into the report's pages) onto a
// device, each with its own layout.
bool paint_pages(QPagedPaintDevice& device, double dpi, const PreparedReport& report, const std::vector<int>& order,
                 QString& error, const PictureStandIns* standIns = nullptr)
{
    if (order.empty()) {
        error = report_text(ReportText::NoPage);
        return false;
    }
    device.setPageLayout(layout_of(report.pages.at(size_t(order.front()))));
    QPainter painter;
    if (!painter.begin(&device)) {
        error = report_text(ReportText::OutputNotStarted);
        return false;
    }
    bool first = true;
    for (int index : order) {
        const PreparedPage& page = report.pages.at(size_t(index));
        if (!first) {
            device.setPageLayout(layout_of(page));
            if (!device.newPage()) {
                error = report_text(ReportText::PageNotStarted);
                return false;
            }
        }
        first = false;
        paint_page_at(painter, page, dpi, standIns);
    }
    return painter.end();
}

std::vector<int> every_page(const PreparedReport& report)
{
    return printed_pages(int(report.pages.size()), 0, 0, false, 1, true);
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

// What the last trailer of a finished document says.
struct Trailer {
    int size = 0;           // one past the highest object number
    QByteArray root;        // "2 0 R"
    QByteArray startxref;   // offset of the last cross-reference section
};

std::optional<Trailer> read_trailer(const QByteArray& pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (startxref < 0 || trailer < 0 || trailer > startxref)
        return std::nullopt;
    const QString tail = QString::fromLatin1(pdf.mid(trailer, startxref - trailer));
    static const QRegularExpression sizePattern(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootPattern(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression startPattern(QStringLiteral("startxref\\s+(\\d+)"));
    const auto size = sizePattern.match(tail);
    const auto root = rootPattern.match(tail);
    const auto prev = startPattern.match(QString::fromLatin1(pdf.mid(startxref)));
    if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch())
        return std::nullopt;
    return Trailer{size.captured(1).toInt(), root.captured(1).toLatin1(), prev.captured(1).toLatin1()};
}

// Appends objects (new ones, or new versions of old ones) to a finished
// document as an incremental update; extra goes into the new trailer.
void append_update(QByteArray& pdf, const Trailer& trailer, const std::vector<std::pair<int, QByteArray>>& objects,
                   const QByteArray& extra = {})
{
    if (!pdf.endsWith('\n'))
        pdf.append('\n');
    int size = trailer.size;
    std::vector<std::pair<int, qsizetype>> offsets;
    for (const auto& [number, body] : objects) {
        offsets.emplace_back(number, pdf.size());
        pdf += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
        size = std::max(size, number + 1);
    }
    const qsizetype xrefOffset = pdf.size();
    pdf += "xref\n";
    for (const auto& [number, offset] : offsets)
        pdf += QByteArray::number(number) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0')
             + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Root " + trailer.root + "\n" + extra
         + "/Prev " + trailer.startxref + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
}

// ---- large pictures, encoded once
//
// The PDF engine encodes every picture it is handed as a JPEG anew in every
// document; for the report's drawing of 1980 x 2340 pixels that is the
// larger part of an export. A large picture is therefore painted as a
// stand-in, and the finished file gets the picture encoded exactly as the
// engine encodes it (same writer, same quality, so the same bytes): from the
// documents before when they showed the same pixels, else encoded on another
// thread while the pages are painted.

constexpr qint64 kKeptPictureArea = 256 * 256;  // pixels
constexpr int kEngineJpegQuality = 94;           // what the PDF engine writes with

bool worth_keeping(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 && qint64(image.width()) * image.height() >= kKeptPictureArea;
}

QByteArray engine_jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kEngineJpegQuality);
    if (!writer.write(image))
        return {};
    return bytes;
}

bool same_pixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    if (a.constBits() == b.constBits())
        return true;
    const size_t row = size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), row) != 0)
            return false;
    return true;
}

struct EncodedPicture {
    QImage image;
    std::shared_future<QByteArray> jpeg;
};

std::deque<EncodedPicture>& encoded_pictures()
{
    // The last few of the session. Held by a pointer that is never freed:
    // nothing of it is destroyed after the application object at exit, and
    // no encoding started ahead still runs then.
    static auto* const kept = [] {
        qAddPostRoutine([] {
            for (const EncodedPicture& e : encoded_pictures())
                e.jpeg.wait();
        });
        return new std::deque<EncodedPicture>;
    }();
    return *kept;
}

std::shared_future<QByteArray> encoded_picture(const QImage& image)
{
    std::deque<EncodedPicture>* kept = &encoded_pictures();
    for (const EncodedPicture& e : *kept)
        if (same_pixels(e.image, image))
            return e.jpeg;
    std::shared_future<QByteArray> jpeg = std::async(std::launch::async, [image] { return engine_jpeg(image); });
    kept->push_back({image, jpeg});
    if (kept->size() > 4)
        kept->pop_front();
    return jpeg;
}

// A large picture of the document and the stand-in painted for it: one
// pixel wide and as many high as its number, a size no other picture of the
// document has, by which the finished file tells it.
struct KeptPicture {
    QImage picture;
    QImage standIn;
    std::shared_future<QByteArray> jpeg;
};

std::vector<KeptPicture> kept_pictures(const PreparedReport& report, PictureStandIns& standIns)
{
    std::vector<const QImage*> pictures;
    for (const PreparedPage& page : report.pages) {
        for (const PreparedItem& item : page.items) {
            const auto* p = std::get_if<PreparedPicture>(&item);
            if (!p || p->image.isNull())
                continue;
            if (p->image.width() == 1)
                return {};  // the stand-ins could be taken for it
            pictures.push_back(&p->image);
        }
    }
    std::vector<KeptPicture> kept;
    for (const QImage* p : pictures) {
        if (!worth_keeping(*p) || standIns.count(p->cacheKey()))
            continue;
        QImage standIn(1, int(kept.size()) + 1, QImage::Format_RGB32);
        standIn.fill(Qt::white);
        standIns.emplace(p->cacheKey(), standIn);
        kept.push_back({*p, standIn, encoded_picture(*p)});
    }
    return kept;
}

// Puts the kept pictures in place of their stand-ins; false when a stand-in
// is not found once and only once, or a picture could not be encoded.
bool put_kept_pictures(QByteArray& pdf, const std::vector<KeptPicture>& kept)
{
    const std::optional<Trailer> trailer = read_trailer(pdf);
    if (!trailer)
        return false;
    const QByteArray head = " 0 obj\n<<\n/Type /XObject\n";
    std::vector<std::pair<int, QByteArray>> objects;
    for (const KeptPicture& k : kept) {
        const QByteArray jpeg = k.jpeg.get();
        if (jpeg.isEmpty())
            return false;
        const QByteArray size = "/Subtype /Image\n/Width 1\n/Height " + QByteArray::number(k.standIn.height()) + "\n";
        const qsizetype at = pdf.indexOf(size);
        if (at < head.size() || pdf.indexOf(size, at + 1) >= 0 || pdf.mid(at - head.size(), head.size()) != head)
            return false;
        const qsizetype numberEnd = at - head.size();
        qsizetype numberStart = numberEnd;
        while (numberStart > 0 && pdf.at(numberStart - 1) >= '0' && pdf.at(numberStart - 1) <= '9')
            --numberStart;
        bool ok = false;
        const int number = pdf.mid(numberStart, numberEnd - numberStart).toInt(&ok);
        if (!ok)
            return false;
        objects.emplace_back(number, "<<\n/Type /XObject\n/Subtype /Image\n/Width " + QByteArray::number(k.picture.width())
                                         + "\n/Height " + QByteArray::number(k.picture.height())
                                         + "\n/BitsPerComponent 8\n/ColorSpace /DeviceRGB\n/Length "
                                         + QByteArray::number(jpeg.size()) + "\n/Filter /DCTDecode\n>>\nstream\n"
                                         + jpeg + "\nendstream");
    }
    append_update(pdf, *trailer, objects);
    return true;
}

// The pages as a PDF document in memory, the given pictures as their stand-ins.
bool render_pdf(const PreparedReport& report, const PdfInfo& info, const PictureStandIns* standIns, QByteArray& pdf,
                QString& error)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    writer.setResolution(1200);
    return paint_pages(writer, writer.resolution(), report, every_page(report), error, standIns);
}
}  // namespace

bool set_pdf_info(QByteArray& pdf, const PdfInfo& info)
{
    const std::optional<Trailer> trailer = read_trailer(pdf);
    if (!trailer)
        return false;
    const int object = trailer->size;
    const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QByteArray body = "<<\n/Title " + pdf_text(info.title) + "\n/Subject " + pdf_text(info.subject)
                          + "\n/Author " + pdf_text(info.author) + "\n/Creator " + pdf_text(info.creator)
                          + "\n/Producer " + pdf_text(QStringLiteral("Pontix")) + "\n/CreationDate (D:"
                          + now.toLatin1() + "Z)\n>>";
    append_update(pdf, *trailer, {{object, body}}, "/Info " + QByteArray::number(object) + " 0 R\n");
    return true;
}

void encode_for_pdf_ahead(const QImage& picture)
{
    if (worth_keeping(picture))
        encoded_picture(picture);
}

bool write_pdf(const PreparedReport& report, const QString& fileName, const PdfInfo& info, QString& error)
{
    if (report.pages.empty()) {
        error = report_text(ReportText::NoPage);
        return false;
    }
    PictureStandIns standIns;
    std::vector<KeptPicture> kept = kept_pictures(report, standIns);
    // No encoding thread outlives the export, whichever way it ends.
    struct WaitForEncoding {
        const std::vector<KeptPicture>& kept;
        ~WaitForEncoding()
        {
            for (const KeptPicture& k : kept)
                k.jpeg.wait();
        }
    } wait{kept};
    QByteArray pdf;
    if (!render_pdf(report, info, kept.empty() ? nullptr : &standIns, pdf, error))
        return false;
    if (!kept.empty() && !put_kept_pictures(pdf, kept)) {
        // Painted the engine's own way after all.
        pdf.clear();
        if (!render_pdf(report, info, nullptr, pdf, error))
            return false;
    }
    if (!set_pdf_info(pdf, info)) {
        error = report_text(ReportText::PdfPropertiesNotSet);
        return false;
    }
    // Noted while it is written: a kill leaves the temporary in the user's
    // folder, which the next start then removes.
    const SaveInProgress noted(fileName);
    const QString why = write_file_whole(fileName, pdf);
    if (!why.isEmpty()) {
        error = report_text(ReportText::PdfNotWritten).arg(fileName, why);
        return false;
    }
    return true;
}

std::vector<int> printed_pages(int pageCount, int fromPage, int toPage, bool lastPageFirst, int rounds, bool collate)
{
    const int first = std::max(1, fromPage);
    const int last = toPage <= 0 ? pageCount : std::min(toPage, pageCount);
    std::vector<int> range;
    for (int p = first; p <= last; ++p)
        range.push_back(p - 1);
    if (lastPageFirst)
        std::reverse(range.begin(), range.end());
    std::vector<int> order;
    for (int outer = 0; outer < (collate ? rounds : int(range.size())); ++outer)
        for (int inner = 0; inner < (collate ? int(range.size()) : rounds); ++inner)
            order.push_back(collate ? range[size_t(inner)] : range[size_t(outer)]);
    return order;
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
    std::unique_ptr<QPrinter> own;
    QPrinter* printer = options.device.get();
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = own.get();
        if (!options.outputFileName.isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(options.outputFileName);
        } else {
            const QPrinterInfo info = options.printer.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                                : QPrinterInfo::printerInfo(options.printer);
            if (info.isNull()) {
                error = options.printer.isEmpty()
                    ? report_text(ReportText::NoPrinter)
                    : report_text(ReportText::PrinterMissing).arg(options.printer);
                return false;
            }
            printer->setPrinterName(info.printerName());
        }
        printer->setCollateCopies(options.collate);
    }
    printer->setDocName(documentName);
    printer->setFullPage(true);
    // Where the printer makes the copies itself, send the pages once.
    int rounds = options.copies;
    printer->setCopyCount(options.copies);
    if (printer->supportsMultipleCopies() && printer->copyCount() == options.copies)
        rounds = 1;
    else
        printer->setCopyCount(1);
    const std::vector<int> order = printed_pages(int(report.pages.size()), options.fromPage, options.toPage,
                                                 options.lastPageFirst, rounds, options.collate);
    if (!paint_pages(*printer, printer->resolution(), report, order, error)) {
        error = report_text(ReportText::PrintFailed) + QLatin1Char(' ') + error;
        return false;
    }
    return true;
}

}  // namespace report
