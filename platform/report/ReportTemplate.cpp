#include "ReportTemplate.h"

#include "FailureReason.h"
#include "ReportTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cerrno>
#include <cmath>
#include <map>
#include <stdexcept>

namespace report {

TemplateText parse_template_text(const QString& text)
{
    TemplateText pieces;
    auto add_literal = [&pieces](const QString& s) {
        if (s.isEmpty())
            return;
        if (!pieces.empty() && !pieces.back().variable)
            pieces.back().text += s;
        else
            pieces.push_back({s, false});
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), pos);
        if (open < 0)
            break;
        qsizetype close = open + 1;
        while (close < text.size() && text[close] != QLatin1Char(']') && text[close] != QLatin1Char('[')
               && text[close] != QLatin1Char('\n') && text[close] != QLatin1Char('\r'))
            ++close;
        if (close >= text.size() || text[close] != QLatin1Char(']') || close == open + 1) {
            add_literal(text.mid(pos, close - pos));
            pos = close;
            continue;
        }
        add_literal(text.mid(pos, open - pos));
        pieces.push_back({text.mid(open + 1, close - open - 1), true});
        pos = close + 1;
    }
    add_literal(text.mid(pos));
    return pieces;
}

bool uses_variable(const TemplateText& text, const QString& name)
{
    for (const TextPiece& p : text)
        if (p.variable && p.text.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

// Raised inside the parser; turned into the caller's error text.
struct TemplateError : std::runtime_error {
    explicit TemplateError(const QString& m) : std::runtime_error(m.toStdString()), message(m) {}
    QString message;
};

class Parser {
public:
    explicit Parser(const QByteArray& xml) : xml_(xml) {}

    ReportTemplate parse()
    {
        ReportTemplate t;
        if (!next_element())
            fail(report_text(ReportText::NoReportElement));
        if (xml_.name() != QLatin1String("report"))
            fail(report_text(ReportText::ReportExpected).arg(xml_.name()));
        check_attributes({"name"});
        while (next_child())
            if (xml_.name() == QLatin1String("page"))
                t.pages.push_back(parse_page());
            else
                unexpected();
        if (xml_.hasError())
            fail(xml_.errorString());
        if (t.pages.empty())
            fail(report_text(ReportText::NoPages));
        return t;
    }

private:
    [[noreturn]] void fail(const QString& message) const
    {
        throw TemplateError(report_text(ReportText::Line).arg(xml_.lineNumber()) + QStringLiteral(": ") + message);
    }
    [[noreturn]] void unexpected() const
    {
        fail(report_text(ReportText::UnknownElement).arg(xml_.name()));
    }

    // Moves to the next start element anywhere (document level).
    bool next_element()
    {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                return true;
        }
        if (xml_.hasError())
            fail(xml_.errorString());
        return false;
    }

    // Moves to the next child element of the current element; false at its end.
    bool next_child()
    {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                return true;
            if (xml_.isEndElement())
                return false;
            if (xml_.isCharacters() && !xml_.isWhitespace())
                fail(report_text(ReportText::TextNotAllowed)
                         .arg(xml_.text().toString().trimmed()));
        }
        if (xml_.hasError())
            fail(xml_.errorString());
        return false;
    }

    void check_attributes(std::initializer_list<const char*> allowed) const
    {
        for (const QXmlStreamAttribute& a : xml_.attributes()) {
            bool ok = false;
            for (const char* name : allowed)
                ok = ok || a.name() == QLatin1String(name);
            if (!ok)
                fail(report_text(ReportText::UnknownAttribute)
                         .arg(a.name(), xml_.name()));
        }
    }

    QString attr(const char* name, const QString& fallback = {}) const
    {
        const auto a = xml_.attributes();
        return a.hasAttribute(QLatin1String(name)) ? a.value(QLatin1String(name)).toString() : fallback;
    }

    double number(const char* name, double fallback, bool nonNegative = true) const
    {
        const QString s = attr(name);
        if (s.isEmpty())
            return fallback;
        bool ok = false;
        const double v = s.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v) || (nonNegative && v < 0))
            fail(report_text(ReportText::InvalidValue).arg(s, QLatin1String(name)));
        return v;
    }

    bool boolean(const char* name, bool fallback) const
    {
        const QString s = attr(name).trimmed().toLower();
        if (s.isEmpty())
            return fallback;
        if (s == QLatin1String("true") || s == QLatin1String("1") || s == QLatin1String("yes"))
            return true;
        if (s == QLatin1String("false") || s == QLatin1String("0") || s == QLatin1String("no"))
            return false;
        fail(report_text(ReportText::InvalidValue).arg(s, QLatin1String(name)));
    }

    QColor color(const char* name, const QColor& fallback) const
    {
        const QString s = attr(name).trimmed();
        if (s.isEmpty())
            return fallback;
        if (s.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            return QColor();
        const QColor c = QColor::fromString(s);
        if (!c.isValid())
            fail(report_text(ReportText::InvalidValue).arg(s, QLatin1String(name)));
        return c;
    }

    QRectF rect() const
    {
        return QRectF(number("x", 0, false), number("y", 0, false), number("width", 0),
                      number("height", 0));
    }

    Frame frame(bool allByDefault) const
    {
        Frame f;
        const QString sides = attr("frame", allByDefault ? QStringLiteral("all") : QStringLiteral("none"));
        // Compiled once: a template has a frame on nearly every object.
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        for (const QString& part : sides.split(separators, Qt::SkipEmptyParts)) {
            const QString p = part.toLower();
            if (p == QLatin1String("all"))
                f.left = f.top = f.right = f.bottom = true;
            else if (p == QLatin1String("left"))
                f.left = true;
            else if (p == QLatin1String("top"))
                f.top = true;
            else if (p == QLatin1String("right"))
                f.right = true;
            else if (p == QLatin1String("bottom"))
                f.bottom = true;
            else if (p != QLatin1String("none"))
                fail(report_text(ReportText::InvalidValue).arg(part, QStringLiteral("frame")));
        }
        f.widthMm = number("frame-width", f.widthMm);
        f.color = color("frame-color", f.color);
        return f;
    }

    template <typename E>
    E choice(const char* name, E fallback, std::initializer_list<std::pair<const char*, E>> values) const
    {
        const QString s = attr(name).trimmed().toLower();
        if (s.isEmpty())
            return fallback;
        for (const auto& [text, value] : values)
            if (s == QLatin1String(text))
                return value;
        fail(report_text(ReportText::InvalidValue).arg(s, QLatin1String(name)));
    }

    PageTemplate parse_page()
    {
        check_attributes({"name", "orientation", "width", "height", "margin-left", "margin-top",
                          "margin-right", "margin-bottom", "visible"});
        PageTemplate p;
        p.name = attr("name");
        p.widthMm = number("width", 210);
        p.heightMm = number("height", 297);
        const QString orientation = attr("orientation", QStringLiteral("portrait")).toLower();
        if (orientation == QLatin1String("landscape"))
            std::swap(p.widthMm, p.heightMm);
        else if (orientation != QLatin1String("portrait"))
            fail(report_text(ReportText::InvalidValue).arg(orientation, QStringLiteral("orientation")));
        p.marginLeft = number("margin-left", p.marginLeft);
        p.marginTop = number("margin-top", p.marginTop);
        p.marginRight = number("margin-right", p.marginRight);
        p.marginBottom = number("margin-bottom", p.marginBottom);
        p.visible = boolean("visible", true);
        if (p.widthMm - p.marginLeft - p.marginRight < 1 || p.heightMm - p.marginTop - p.marginBottom < 1)
            fail(report_text(ReportText::MarginsFillPage));
        while (next_child()) {
            const auto n = xml_.name();
            if (n == QLatin1String("page-header"))
                p.header = parse_band(false);
            else if (n == QLatin1String("page-footer"))
                p.footer = parse_band(false);
            else if (n == QLatin1String("band"))
                p.flow.emplace_back(parse_band(true));
            else if (n == QLatin1String("data-band"))
                p.flow.emplace_back(parse_data_band());
            else
                unexpected();
        }
        const double header = p.header ? p.header->heightMm : 0;
        const double footer = p.footer ? p.footer->heightMm : 0;
        if (p.heightMm - p.marginTop - p.marginBottom - header - footer < 1)
            fail(report_text(ReportText::HeaderFooterFillPage).arg(p.name));
        return p;
    }

    Band parse_band(bool splittable)
    {
        if (splittable)
            check_attributes({"height", "split"});
        else
            check_attributes({"height"});
        Band b;
        b.heightMm = number("height", 0);
        b.split = splittable && boolean("split", false);
        while (next_child())
            b.objects.push_back(parse_object());
        return b;
    }

    DataBand parse_data_band()
    {
        check_attributes({"dataset", "height", "split"});
        DataBand d;
        d.dataSet = attr("dataset").trimmed();
        if (d.dataSet.isEmpty())
            fail(report_text(ReportText::DataBandWithoutSet));
        d.body.heightMm = number("height", 0);
        d.body.split = boolean("split", false);
        while (next_child()) {
            const auto n = xml_.name();
            if (n == QLatin1String("header")) {
                check_attributes({"height", "repeat"});
                d.repeatHeader = boolean("repeat", false);
                const double h = number("height", 0);
                d.header = parse_band_content(h);
            } else if (n == QLatin1String("footer")) {
                check_attributes({"height"});
                d.footer = parse_band_content(number("height", 0));
            } else {
                d.body.objects.push_back(parse_object());
            }
        }
        return d;
    }

    Band parse_band_content(double height)
    {
        Band b;
        b.heightMm = height;
        while (next_child())
            b.objects.push_back(parse_object());
        return b;
    }

    ReportObject parse_object()
    {
        const auto n = xml_.name();
        if (n == QLatin1String("text"))
            return parse_text();
        if (n == QLatin1String("picture"))
            return parse_picture();
        if (n == QLatin1String("line"))
            return parse_line();
        if (n == QLatin1String("rect"))
            return parse_rect();
        unexpected();
    }

    TextObject parse_text()
    {
        check_attributes({"x", "y", "width", "height", "font", "size", "bold", "italic", "underline",
                          "color", "align", "valign", "wrap", "stretch", "frame", "frame-width",
                          "frame-color", "fill"});
        TextObject t;
        t.rect = rect();
        TextStyle& s = t.style;
        s.fontName = attr("font", s.fontName);
        s.fontSize = number("size", s.fontSize);
        if (s.fontSize <= 0)
            fail(report_text(ReportText::FontSizeNotPositive));
        s.bold = boolean("bold", false);
        s.italic = boolean("italic", false);
        s.underline = boolean("underline", false);
        s.color = color("color", s.color);
        s.hAlign = choice<HAlign>("align", HAlign::Left, {{"left", HAlign::Left}, {"center", HAlign::Center},
                                                          {"right", HAlign::Right}, {"justify", HAlign::Justify}});
        s.vAlign = choice<VAlign>("valign", VAlign::Top,
                                  {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
        s.wordWrap = boolean("wrap", true);
        t.stretch = boolean("stretch", false);
        t.frame = frame(false);
        t.fill = color("fill", QColor());
        t.text = parse_template_text(xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
        if (xml_.hasError())
            fail(xml_.errorString());
        return t;
    }

    PictureObject parse_picture()
    {
        check_attributes({"x", "y", "width", "height", "file", "stretch", "keep-aspect", "center", "frame",
                          "frame-width", "frame-color"});
        PictureObject p;
        p.rect = rect();
        p.file = parse_template_text(attr("file"));
        p.stretch = boolean("stretch", true);
        p.keepAspect = boolean("keep-aspect", true);
        p.center = boolean("center", true);
        p.frame = frame(false);
        skip_empty();
        return p;
    }

    LineObject parse_line()
    {
        check_attributes({"x1", "y1", "x2", "y2", "width", "color"});
        LineObject l;
        l.from = QPointF(number("x1", 0, false), number("y1", 0, false));
        l.to = QPointF(number("x2", 0, false), number("y2", 0, false));
        l.widthMm = number("width", l.widthMm);
        l.color = color("color", l.color);
        skip_empty();
        return l;
    }

    RectObject parse_rect()
    {
        check_attributes({"x", "y", "width", "height", "frame", "frame-width", "frame-color", "fill"});
        RectObject r;
        r.rect = rect();
        r.frame = frame(true);
        r.fill = color("fill", QColor());
        skip_empty();
        return r;
    }

    void skip_empty()
    {
        const QString name = xml_.name().toString();
        if (next_child())
            fail(report_text(ReportText::NoChildElements).arg(name));
    }

    QXmlStreamReader xml_;
};

}  // namespace

std::optional<ReportTemplate> parse_report_template(const QByteArray& xml, const QString& path,
                                                    QString& error)
{
    try {
        ReportTemplate t = Parser(xml).parse();
        t.fileName = path;
        return t;
    } catch (const TemplateError& e) {
        error = report_text(ReportText::TemplateDamaged).arg(path) + QLatin1Char(' ') + e.message;
        return std::nullopt;
    }
}

std::optional<ReportTemplate> load_report_template(const QString& path, QString& error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        error = report_text(ReportText::TemplateNotFound).arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = report_text(ReportText::TemplateNotRead).arg(path, file_failure_text(file, errno, false));
        return std::nullopt;
    }
    // A session prints the same few templates again and again: each is
    // parsed once for as long as its file holds the same bytes.
    struct Parsed {
        QByteArray bytes;
        ReportTemplate tpl;
    };
    thread_local std::map<QString, Parsed> parsed;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QByteArray bytes = file.readAll();
    if (const auto it = parsed.find(absolute); it != parsed.end() && it->second.bytes == bytes)
        return it->second.tpl;
    std::optional<ReportTemplate> tpl = parse_report_template(bytes, absolute, error);
    if (tpl) {
        if (parsed.size() >= 32)
            parsed.clear();
        parsed[absolute] = Parsed{std::move(bytes), *tpl};
    }
    return tpl;
}

}  // namespace report
