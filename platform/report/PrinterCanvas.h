#pragma once
// A printer page to draw on directly, for the printouts whose pages the
// program draws itself: BeginDoc, draw on painter() in device pixels,
// NewPage, EndDoc. The target is a printer chosen by name, or a PDF file.
#include <QString>

#include <memory>
#include <vector>

struct PrintChoice;

class QFont;
class QPainter;
class QPrinter;

class PrinterCanvas {
public:
    struct Target {
        QString printer;      // empty: the default printer
        int copies = 1;
        QString pdfFileName;  // when set, draw into this PDF file instead of a printer
        QString title;        // document name in the print queue, PDF title
        bool landscape = false;
        // The printer as the print dialog set it up; when given it is drawn
        // on as it stands and the printer and file above are not looked at.
        std::shared_ptr<QPrinter> device{};
        // For a printout that counts its pages before it draws them: the
        // range (1-based, 0 and 0 every page), the order and how copies
        // that the printer does not make follow each other.
        int fromPage = 0;
        int toPage = 0;
        bool lastPageFirst = false;
        bool collate = true;
    };
    // The target the user chose in the printer dialog.
    static Target target_of(const PrintChoice& choice, const QString& title);

    PrinterCanvas();
    ~PrinterCanvas();
    PrinterCanvas(const PrinterCanvas&) = delete;
    PrinterCanvas& operator=(const PrinterCanvas&) = delete;

    // A4 paper, the whole sheet addressable. False (reason in lastError())
    // when the printer is unknown or the file cannot be written.
    [[nodiscard]] bool BeginDoc(const Target& target);
    bool NewPage();
    bool EndDoc();
    // Ends the document without printing what was drawn.
    void Abort();
    bool Printing() const { return painter_ != nullptr; }
    // How many times the caller draws its pages: the copies the printer
    // does not make itself (a PDF file makes none); valid after BeginDoc.
    int rounds() const { return rounds_; }
    // The pages (0-based) of a printout of pageCount pages in the order they
    // are drawn: the target's range and order, the copies of rounds().
    std::vector<int> pageOrder(int pageCount) const;

    // Valid between BeginDoc and EndDoc.
    QPainter& painter();
    int PageWidth() const;   // device pixels
    int PageHeight() const;
    double pixelsPerMmX() const;
    double pixelsPerMmY() const;
    // Device pixels of a length in millimetres, truncated as the printouts count.
    int mmX(double mm) const { return int(mm * pixelsPerMmX()); }
    int mmY(double mm) const { return int(mm * pixelsPerMmY()); }

    QString lastError() const { return lastError_; }

    // A font whose cell is the given number of device pixels high.
    static QFont font_for_height(const QString& family, int pixels, bool bold = false, bool italic = false);

private:
    std::shared_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString lastError_;
    int rounds_ = 1;
    Target target_;
};
