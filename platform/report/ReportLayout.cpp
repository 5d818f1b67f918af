#include "ReportLayout.h"

#include "Canvas.h"
#include "FailureReason.h"
#include "ReportTexts.h"
#include "UserDataSet.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTextLayout>

#include <cmath>
#include <cstring>

namespace report {

bool is_page_variable(const QString& name)
{
    return name.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Page#"), Qt::CaseInsensitive) == 0;
}

bool is_total_pages_variable(const QString& name)
{
    return name.compare(QLatin1String("TotalPages"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("TotalPages#"), Qt::CaseInsensitive) == 0;
}

namespace {

constexpr double kTabStop = 12.5 * kUnitsPerMm;
constexpr double kEpsilon = 0.5;  // units; absorbs rounding when a band just fits

QRectF to_units(const QRectF& mm)
{
    return QRectF(mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm,
                  mm.height() * kUnitsPerMm);
}

bool text_uses_total(const TemplateText& text)
{
    for (const TextPiece& p : text)
        if (p.variable && is_total_pages_variable(p.text))
            return true;
    return false;
}

bool band_uses_total(const Band& b)
{
    for (const ReportObject& o : b.objects) {
        if (const auto* t = std::get_if<TextObject>(&o); t && text_uses_total(t->text))
            return true;
        if (const auto* p = std::get_if<PictureObject>(&o); p && text_uses_total(p->file))
            return true;
    }
    return false;
}

// A text laid out at its width; a part of it (lines first..first+count)
// belongs to this band piece.
struct MText {
    QRectF rect;
    const TextObject* source = nullptr;
    std::shared_ptr<QTextLayout> layout;
    int first = 0;
    int count = 0;

    double line_top(int i) const { return layout->lineAt(i).y(); }
    double line_bottom(int i) const { return layout->lineAt(i).y() + layout->lineAt(i).height(); }
    double text_height() const { return count > 0 ? line_bottom(first + count - 1) - line_top(first) : 0; }
};

struct MPicture {
    QRectF rect;
    const PictureObject* source = nullptr;
    QImage image;
};

struct MLine {
    QLineF line;
    const LineObject* source = nullptr;
};

struct MRect {
    QRectF rect;
    const RectObject* source = nullptr;
};

using MObject = std::variant<MText, MPicture, MLine, MRect>;

// A band measured for printing: objects in units relative to its top.
struct MBand {
    double height = 0;
    bool split = false;
    std::vector<MObject> objects;
};

double bottom_of(const MObject& o)
{
    return std::visit([](const auto& m) -> double {
        if constexpr (std::is_same_v<std::decay_t<decltype(m)>, MLine>)
            return std::max(m.line.y1(), m.line.y2());
        else
            return m.rect.bottom();
    }, o);
}

QString normalise_line_breaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

Qt::Alignment to_qt(HAlign a)
{
    switch (a) {
    case HAlign::Center: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    case HAlign::Justify: return Qt::AlignJustify;
    case HAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// The text laid out in lines of the width, in the font of the style made
// `size` points high; the width of its widest line (wider than the width
// when a word does not fit).
double lay_out_lines(QTextLayout& layout, const TextStyle& style, double size, double width, QTextOption::WrapMode wrap)
{
    TextStyle sized = style;
    sized.fontSize = size;
    layout.setFont(report_font(sized));
    QTextOption option(to_qt(style.hAlign));
    option.setWrapMode(wrap);
    option.setTabStopDistance(kTabStop);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    double y = 0;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

// A wrapping text breaks between words only. A word wider than the box (a
// long header word in a narrow column, "Направление") is not cut in two:
// the text is set smaller until its widest word fits, down to a floor where
// it would no longer be read; only beyond that is it broken inside words,
// so that nothing of it is lost.
std::shared_ptr<QTextLayout> fitted_layout(const QString& text, const TextStyle& style, double width)
{
    auto layout = std::make_shared<QTextLayout>(text);
    if (!style.wordWrap) {
        lay_out_lines(*layout, style, style.fontSize, width, QTextOption::NoWrap);
        return layout;
    }
    const double widest = lay_out_lines(*layout, style, style.fontSize, width, QTextOption::WordWrap);
    if (widest <= width + kEpsilon)
        return layout;
    constexpr double smallest_share = 0.7;   // of the template's size
    constexpr double smallest_points = 5.0;  // below this a text is no longer read
    const double floor = std::min(style.fontSize, std::max(style.fontSize * smallest_share, smallest_points));
    // Widths grow with the size (the fonts are not hinted): start at the size
    // that makes the widest word just fit, in steps of a quarter point.
    for (double size = std::floor(style.fontSize * width / widest * 4) / 4; size >= floor - 1e-9; size -= 0.25)
        if (lay_out_lines(*layout, style, size, width, QTextOption::WordWrap) <= width + kEpsilon)
            return layout;
    lay_out_lines(*layout, style, style.fontSize, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
    return layout;
}

// The lines of a text in a style at a width. A text is laid out once: the
// pass that prints the page total and the next reports of the session ask
// for the same texts again, and a laid-out text is never changed.
std::shared_ptr<QTextLayout> laid_out(const QString& text, const TextStyle& style, double width)
{
    // Everything of the style that reaches the font or the lines, the width
    // by its bits; the colour only reaches the paint.
    QString key = style.fontName;
    key += QChar(0x1F);
    const auto flags = ushort((style.bold ? 1 : 0) | (style.italic ? 2 : 0) | (style.underline ? 4 : 0)
                              | (style.wordWrap ? 8 : 0) | (int(style.hAlign) << 4));
    key += QChar(flags);
    for (const double number : {style.fontSize, width}) {
        quint64 bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        for (int i = 0; i < 4; ++i)
            key += QChar(ushort(bits >> (16 * i)));
    }
    key += text;
    // Kept to the end of the program: a layout holds fonts, which must not
    // outlive the application object the way a static's destructor would.
    static auto* const kept = new QHash<QString, std::shared_ptr<QTextLayout>>;
    QHash<QString, std::shared_ptr<QTextLayout>>& layouts = *kept;
    if (const auto known = layouts.constFind(key); known != layouts.cend())
        return *known;
    auto layout = fitted_layout(text, style, width);
    // A bound on what a long session keeps: a few reports' worth of texts.
    if (layouts.size() >= 20000)
        layouts.clear();
    layouts.insert(key, layout);
    return layout;
}

class Layouter {
public:
    Layouter(const ReportTemplate& tpl, LayoutContext& ctx) : tpl_(tpl), ctx_(ctx) {}

    PreparedReport run()
    {
        for (const PageTemplate& page : tpl_.pages) {
            if (!page.visible)
                continue;
            page_ = &page;
            start_page();
            for (const FlowBand& band : page.flow) {
                if (const auto* b = std::get_if<Band>(&band))
                    place_flow(measure(*b));
                else
                    place_data_band(std::get<DataBand>(band));
            }
            finish_page();
        }
        return std::move(result_);
    }

private:
    // --- variables -------------------------------------------------------

    // The text with its variables replaced; an unknown name shows as
    // "[?name]" so that the gap is visible on paper. unknown counts them.
    QString expand(const TemplateText& text, int* unknown = nullptr)
    {
        QString out;
        for (const TextPiece& p : text) {
            if (!p.variable)
                out += p.text;
            else if (is_page_variable(p.text))
                out += QString::number(result_.pages.size());
            else if (is_total_pages_variable(p.text))
                out += QString::number(ctx_.totalPages);
            else if (const std::optional<QString> value = ctx_.resolve(p.text))
                out += *value;
            else {
                out += QStringLiteral("[?%1]").arg(p.text);
                if (unknown)
                    ++*unknown;
            }
        }
        return out;
    }

    // --- measuring -------------------------------------------------------

    MBand measure(const Band& band)
    {
        MBand m;
        m.height = band.heightMm * kUnitsPerMm;
        m.split = band.split;
        for (const ReportObject& o : band.objects) {
            if (const auto* t = std::get_if<TextObject>(&o))
                m.objects.emplace_back(measure_text(*t));
            else if (const auto* p = std::get_if<PictureObject>(&o))
                m.objects.emplace_back(MPicture{to_units(p->rect), p, load_picture(*p)});
            else if (const auto* l = std::get_if<LineObject>(&o))
                m.objects.emplace_back(MLine{QLineF(l->from * kUnitsPerMm, l->to * kUnitsPerMm), l});
            else if (const auto* r = std::get_if<RectObject>(&o))
                m.objects.emplace_back(MRect{to_units(r->rect), r});
            m.height = std::max(m.height, bottom_of(m.objects.back()));
        }
        return m;
    }

    MText measure_text(const TextObject& t)
    {
        MText m;
        m.source = &t;
        m.rect = to_units(t.rect);
        const double width = std::max(1.0, m.rect.width() - 2 * text_padding_x());
        m.layout = laid_out(normalise_line_breaks(expand(t.text)), t.style, width);
        m.count = m.layout->lineCount();
        if (t.stretch)
            m.rect.setHeight(std::max(m.rect.height(), m.text_height() + 2 * text_padding_y()));
        return m;
    }

    QImage load_picture(const PictureObject& p)
    {
        int unknown = 0;
        QString file = expand(p.file, &unknown).trimmed();
        if (file.isEmpty() || unknown > 0)
            return {};
        if (QFileInfo(file).isRelative())
            file = QFileInfo(tpl_.fileName).absoluteDir().filePath(file);
        auto cached = ctx_.pictures.find(file);
        if (cached != ctx_.pictures.end())
            return cached->second;
        // A picture the program has just drawn and written is taken as it
        // wrote it; the file is read only for a picture from elsewhere.
        if (QImage kept = picture_written_to(file); !kept.isNull()) {
            ctx_.pictures.emplace(file, kept);
            return kept;
        }
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        QImage image = reader.read();
        if (image.isNull()) {
            const int why = reader.error() == QImageReader::DeviceError || reader.error() == QImageReader::FileNotFoundError
                                ? open_failure_number(file, false)
                                : 0;
            const QString reason = why ? system_failure_text(why) : failure_reason_text(FailureReason::NoPicture);
            ctx_.warn(report_text(ReportText::PictureNotRead).arg(file, reason));
        }
        ctx_.pictures.emplace(file, image);
        return image;
    }

    // --- pages -----------------------------------------------------------

    double bottom_limit() const
    {
        const double footer = page_->footer ? page_->footer->heightMm : 0;
        return (page_->heightMm - page_->marginBottom - footer) * kUnitsPerMm;
    }

    void start_page()
    {
        result_.pages.push_back(PreparedPage{QSizeF(page_->widthMm, page_->heightMm), {}});
        y_ = page_->marginTop * kUnitsPerMm;
        if (page_->header) {
            const MBand header = measure(*page_->header);
            place(header, y_);
            y_ += header.height;
        }
        if (repeatHeader_) {
            const MBand header = measure(*repeatHeader_);
            place(header, y_);
            y_ += header.height;
        }
        pageHasFlow_ = false;
    }

    void finish_page()
    {
        if (!page_->footer)
            return;
        place(measure(*page_->footer), bottom_limit());
    }

    void new_page()
    {
        finish_page();
        start_page();
    }

    void place_data_band(const DataBand& d)
    {
        UserDataSet* set = ctx_.dataSet(d.dataSet);
        if (!set) {
            ctx_.warn(report_text(ReportText::DataSetMissing).arg(d.dataSet));
            return;
        }
        const int rows = set->RecordCount();
        if (rows <= 0)
            return;
        set->setRecNo(0);
        if (d.header) {
            const MBand header = measure(*d.header);
            // A header alone at the foot of a page would be separated from its rows.
            if (pageHasFlow_ && y_ + header.height + d.body.heightMm * kUnitsPerMm > bottom_limit() + kEpsilon)
                new_page();
            place_flow(header);
        }
        if (d.header && d.repeatHeader)
            repeatHeader_ = &*d.header;
        for (int row = 0; row < rows; ++row) {
            set->setRecNo(row);
            place_flow(measure(d.body));
        }
        repeatHeader_ = nullptr;
        if (d.footer)
            place_flow(measure(*d.footer));
    }

    // Places a band of the page's flow, breaking the page where it does not fit.
    void place_flow(MBand band)
    {
        for (;;) {
            const double room = bottom_limit() - y_;
            if (band.height <= room + kEpsilon) {
                place(band, y_);
                y_ += band.height;
                pageHasFlow_ = true;
                return;
            }
            if (!band.split && pageHasFlow_) {
                new_page();
                continue;
            }
            auto [head, rest] = split(band, std::max(0.0, room), !pageHasFlow_);
            if (head.objects.empty()) {
                if (pageHasFlow_) {
                    new_page();
                    continue;
                }
                // Nothing of it fits even on an empty page: print it as it is.
                place(band, y_);
                y_ += band.height;
                pageHasFlow_ = true;
                return;
            }
            place(head, y_);
            y_ += head.height;
            pageHasFlow_ = true;
            if (rest.objects.empty())
                return;
            new_page();
            band = std::move(rest);
        }
    }

    // Cuts a band at height cut: texts continue below with their remaining
    // lines, rectangles are cut, other objects stay whole in the upper part.
    std::pair<MBand, MBand> split(const MBand& band, double cut, bool mustProgress)
    {
        MBand head, rest;
        head.height = cut;
        head.split = rest.split = band.split;
        for (const MObject& o : band.objects) {
            const double bottom = bottom_of(o);
            if (bottom <= cut + kEpsilon) {
                head.objects.push_back(o);
                continue;
            }
            if (const auto* t = std::get_if<MText>(&o)) {
                split_text(*t, cut, mustProgress, head, rest);
            } else if (const auto* r = std::get_if<MRect>(&o); r && r->rect.top() < cut) {
                MRect upper = *r, lower = *r;
                upper.rect.setBottom(cut);
                lower.rect = QRectF(r->rect.left(), 0, r->rect.width(), r->rect.bottom() - cut);
                head.objects.push_back(upper);
                rest.objects.push_back(lower);
            } else if (top_of(o) >= cut) {
                rest.objects.push_back(shifted(o, -cut));
            } else {
                head.objects.push_back(o);
            }
        }
        rest.height = std::max(0.0, band.height - cut);
        for (const MObject& o : rest.objects)
            rest.height = std::max(rest.height, bottom_of(o));
        return {std::move(head), std::move(rest)};
    }

    void split_text(const MText& t, double cut, bool mustProgress, MBand& head, MBand& rest)
    {
        if (t.rect.top() >= cut) {
            rest.objects.push_back(shifted(t, -cut));
            return;
        }
        // Lines whose foot lies above the cut stay on this page.
        const double room = cut - t.rect.top() - text_padding_y();
        int fit = 0;
        while (fit < t.count && t.line_bottom(t.first + fit) - t.line_top(t.first) <= room + kEpsilon)
            ++fit;
        if (fit == 0 && mustProgress && t.rect.top() <= kEpsilon)
            fit = 1;
        if (fit == t.count) {
            MText upper = t;
            upper.rect.setBottom(cut);
            head.objects.push_back(upper);
            return;
        }
        if (fit == 0) {
            MText moved = t;
            moved.rect.moveTop(0);
            rest.objects.push_back(moved);
            return;
        }
        MText upper = t, lower = t;
        upper.count = fit;
        upper.rect.setBottom(cut);
        lower.first = t.first + fit;
        lower.count = t.count - fit;
        const double lowerHeight = std::max(t.rect.bottom() - cut, lower.text_height() + 2 * text_padding_y());
        lower.rect = QRectF(t.rect.left(), 0, t.rect.width(), lowerHeight);
        head.objects.push_back(upper);
        rest.objects.push_back(lower);
    }

    static double top_of(const MObject& o)
    {
        return std::visit([](const auto& m) -> double {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, MLine>)
                return std::min(m.line.y1(), m.line.y2());
            else
                return m.rect.top();
        }, o);
    }

    static MObject shifted(MObject o, double dy)
    {
        std::visit([dy](auto& m) {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, MLine>)
                m.line.translate(0, dy);
            else
                m.rect.translate(0, dy);
        }, o);
        return o;
    }

    // --- placing ---------------------------------------------------------

    void place(const MBand& band, double top)
    {
        const QPointF offset(page_->marginLeft * kUnitsPerMm, top);
        std::vector<PreparedItem>& items = result_.pages.back().items;
        for (const MObject& o : band.objects) {
            if (const auto* t = std::get_if<MText>(&o))
                items.emplace_back(prepared(*t, offset));
            else if (const auto* p = std::get_if<MPicture>(&o))
                items.emplace_back(prepared(*p, offset));
            else if (const auto* l = std::get_if<MLine>(&o))
                items.emplace_back(PreparedLine{l->line.translated(offset), l->source->widthMm * kUnitsPerMm,
                                                l->source->color});
            else if (const auto* r = std::get_if<MRect>(&o))
                items.emplace_back(PreparedRect{r->rect.translated(offset), r->source->frame, r->source->fill});
        }
    }

    static PreparedText prepared(const MText& t, const QPointF& offset)
    {
        PreparedText p;
        p.rect = t.rect.translated(offset);
        p.layout = t.layout;
        p.firstLine = t.first;
        p.lineCount = t.count;
        const TextObject& src = *t.source;
        p.color = src.style.color;
        p.frame = src.frame;
        p.fill = src.fill;
        const double room = t.rect.height() - 2 * text_padding_y();
        const double spare = std::max(0.0, room - t.text_height());
        const double shift = src.style.vAlign == VAlign::Center ? spare / 2
                           : src.style.vAlign == VAlign::Bottom ? spare : 0;
        const double firstTop = t.count > 0 ? t.line_top(t.first) : 0;
        p.origin = QPointF(p.rect.left() + text_padding_x(), p.rect.top() + text_padding_y() + shift - firstTop);
        if (t.count > 0) {
            const int from = t.layout->lineAt(t.first).textStart();
            const QTextLine last = t.layout->lineAt(t.first + t.count - 1);
            p.text = t.layout->text().mid(from, last.textStart() + last.textLength() - from);
            p.text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        }
        return p;
    }

    static PreparedPicture prepared(const MPicture& m, const QPointF& offset)
    {
        PreparedPicture p;
        p.box = m.rect.translated(offset);
        p.image = m.image;
        p.frame = m.source->frame;
        p.target = p.box;
        if (m.image.isNull())
            return p;
        QSizeF size;
        if (m.source->stretch) {
            size = p.box.size();
            if (m.source->keepAspect)
                size = QSizeF(m.image.size()).scaled(p.box.size(), Qt::KeepAspectRatio);
        } else {
            // Natural size from the picture's resolution, 96 dpi when it names none.
            const double dpmX = m.image.dotsPerMeterX() > 0 ? m.image.dotsPerMeterX() : 96 / 0.0254;
            const double dpmY = m.image.dotsPerMeterY() > 0 ? m.image.dotsPerMeterY() : 96 / 0.0254;
            size = QSizeF(m.image.width() / dpmX * 1000 * kUnitsPerMm, m.image.height() / dpmY * 1000 * kUnitsPerMm);
        }
        QPointF topLeft = p.box.topLeft();
        if (m.source->center)
            topLeft += QPointF((p.box.width() - size.width()) / 2, (p.box.height() - size.height()) / 2);
        p.target = QRectF(topLeft, size);
        return p;
    }

    const ReportTemplate& tpl_;
    LayoutContext& ctx_;
    PreparedReport result_;
    const PageTemplate* page_ = nullptr;
    const Band* repeatHeader_ = nullptr;
    double y_ = 0;
    bool pageHasFlow_ = false;
};

}  // namespace

PreparedReport lay_out_report(const ReportTemplate& tpl, LayoutContext& context)
{
    return Layouter(tpl, context).run();
}

bool uses_total_pages(const ReportTemplate& tpl)
{
    for (const PageTemplate& page : tpl.pages) {
        if (!page.visible)
            continue;
        if ((page.header && band_uses_total(*page.header)) || (page.footer && band_uses_total(*page.footer)))
            return true;
        for (const FlowBand& f : page.flow) {
            if (const auto* b = std::get_if<Band>(&f)) {
                if (band_uses_total(*b))
                    return true;
            } else {
                const DataBand& d = std::get<DataBand>(f);
                if (band_uses_total(d.body) || (d.header && band_uses_total(*d.header))
                    || (d.footer && band_uses_total(*d.footer)))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace report
