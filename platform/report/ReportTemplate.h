#pragma once
// The parsed form of a report template: pages, bands and the objects on
// them. Positions and sizes are in millimetres, relative to the band's
// top-left corner. Texts are kept split into literal pieces and variable
// references so that a report run does not parse them again.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace report {

// A text split at its "[name]" references.
struct TextPiece {
    QString text;          // literal text, or the variable's name
    bool variable = false;
};
using TemplateText = std::vector<TextPiece>;

// Splits "Seite [Page] von [TotalPages]" into its pieces. A "[" without a
// closing "]" on the same line stays literal text.
TemplateText parse_template_text(const QString& text);
bool uses_variable(const TemplateText& text, const QString& name);  // without regard to case

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double widthMm = 0.2;
    QColor color = Qt::black;
    bool any() const { return left || top || right || bottom; }
};

struct TextStyle {
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;  // points
    bool bold = false, italic = false, underline = false;
    QColor color = Qt::black;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
};

struct TextObject {
    QRectF rect;
    TemplateText text;
    TextStyle style;
    bool stretch = false;  // grows with its text; the band grows with it
    Frame frame;
    QColor fill;           // invalid: no fill
};

struct PictureObject {
    QRectF rect;
    TemplateText file;     // fixed name or "[variable]"; relative names are beside the template
    bool stretch = true;   // scale into the box (else natural size)
    bool keepAspect = true;
    bool center = true;
    Frame frame;
};

struct LineObject {
    QPointF from, to;
    double widthMm = 0.2;
    QColor color = Qt::black;
};

struct RectObject {
    QRectF rect;
    Frame frame;
    QColor fill;
};

using ReportObject = std::variant<TextObject, PictureObject, LineObject, RectObject>;

struct Band {
    double heightMm = 0;
    bool split = false;  // may be split at the foot of a page instead of moving whole
    std::vector<ReportObject> objects;
};

// A band printed once per row of a user data set, with an optional header
// and footer that print only when the set has rows.
struct DataBand {
    QString dataSet;
    Band body;
    std::optional<Band> header;
    bool repeatHeader = false;  // print the header again on each following page
    std::optional<Band> footer;
};

using FlowBand = std::variant<Band, DataBand>;

struct PageTemplate {
    QString name;
    double widthMm = 210, heightMm = 297;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    bool visible = true;
    std::optional<Band> header;
    std::optional<Band> footer;
    std::vector<FlowBand> flow;
};

struct ReportTemplate {
    QString fileName;  // absolute path it was read from
    std::vector<PageTemplate> pages;
};

// Reads a template file. On failure returns nothing and puts a message
// (with the line number where the XML is at fault) into error.
std::optional<ReportTemplate> load_report_template(const QString& path, QString& error);
std::optional<ReportTemplate> parse_report_template(const QByteArray& xml, const QString& path,
                                                    QString& error);

}  // namespace report
