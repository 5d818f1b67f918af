#pragma once
// Puts prepared pages out: a PDF file, or a printer (or a PDF file through
// the printer's own PDF back end, which is how tests print).
#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

struct PrintOptions;

namespace report {

struct PreparedReport;

struct PdfInfo {
    QString title;
    QString subject;
    QString author;
    QString creator;
};

// A large picture that the next PDF export will carry: encoded now on a
// thread of its own, so that the export finds it done. Small pictures,
// which the export encodes as it goes, are left.
void encode_for_pdf_ahead(const QImage& picture);

// Writes the pages with the document properties; fonts are embedded and
// texts stay text. Replaces an existing file only once the new one is complete.
bool write_pdf(const PreparedReport& report, const QString& fileName, const PdfInfo& info, QString& error);

// Gives a finished PDF document a complete document-information dictionary
// (title, subject, author, creator) by appending an incremental update.
bool set_pdf_info(QByteArray& pdf, const PdfInfo& info);

// Prints on the chosen printer or into the chosen PDF file the pages of the
// range, in the order asked for, as many copies as asked (made by the
// printer where it can, else sent that many times).
bool print_report(const PreparedReport& report, const PrintOptions& options, const QString& documentName,
                  QString& error);

// The pages (0-based) in the order they go to the printer: those of the
// range (1-based, 0 and 0 every page, an end beyond the last page the last
// page), last page first when asked, `rounds` times over, each round whole
// (collated) or each page `rounds` times before the next. Empty when the
// range holds no page.
std::vector<int> printed_pages(int pageCount, int fromPage, int toPage, bool lastPageFirst, int rounds, bool collate);

}  // namespace report
