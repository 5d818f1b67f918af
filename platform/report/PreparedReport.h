#pragma once
// The laid-out pages of a report run: every object with its final position
// on its page, its text resolved and its picture loaded. Preview, PDF and
// printer all paint from this one list, so they show the same pages.
//
// Coordinates are in layout units of 1/100 mm from the paper's top-left
// corner; fonts are measured in these units without hinting, so the layout
// does not depend on the device that later paints it.
#include "ReportTemplate.h"

#include <QImage>
#include <QLineF>
#include <QSizeF>

#include <map>
#include <memory>

class QPainter;
class QTextLayout;

namespace report {

constexpr double kUnitsPerMm = 100.0;
constexpr double kUnitsPerPoint = 25.4 / 72.0 * kUnitsPerMm;

struct PreparedText {
    QRectF rect;
    std::shared_ptr<const QTextLayout> layout;  // shared by the parts of a split text
    int firstLine = 0;
    int lineCount = 0;
    QPointF origin;  // where the layout's origin lies on the page
    QColor color;
    Frame frame;
    QColor fill;
    QString text;    // the text of the lines shown here, for searching
};

struct PreparedPicture {
    QRectF box;
    QRectF target;   // where the picture goes, inside box
    QImage image;    // null when the file could not be read: the box stays empty
    Frame frame;
};

struct PreparedLine {
    QLineF line;
    double width = 0;  // units
    QColor color;
};

struct PreparedRect {
    QRectF rect;
    Frame frame;
    QColor fill;
};

using PreparedItem = std::variant<PreparedText, PreparedPicture, PreparedLine, PreparedRect>;

struct PreparedPage {
    QSizeF sizeMm;
    std::vector<PreparedItem> items;
    bool landscape() const { return sizeMm.width() > sizeMm.height(); }
};

struct PreparedReport {
    std::vector<PreparedPage> pages;
};

// Pictures painted in place of others, by the cache key of the picture
// they stand for (the PDF output puts the real ones in afterwards).
using PictureStandIns = std::map<qint64, QImage>;

// Paints one page. The painter's coordinate system must be in layout units
// with the paper's top-left corner at the origin.
void paint_page(QPainter& painter, const PreparedPage& page, const PictureStandIns* standIns = nullptr);
// Paints a page into a painter whose device has the given resolution in
// dots per inch, with the paper's corner at the painter's origin.
void paint_page_at(QPainter& painter, const PreparedPage& page, double dpi,
                   const PictureStandIns* standIns = nullptr);
// Renders a page as a picture, white paper, at the given resolution.
QImage render_page(const PreparedPage& page, double dpi);
// The texts of a page, in painting order, for searching.
QStringList page_texts(const PreparedPage& page);

// Layout helpers shared by the layout and its tests.
QFont report_font(const TextStyle& style);
double text_padding_x();
double text_padding_y();

}  // namespace report
