#include "Graphics.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QThread>
#include <QHashFunctions>

#include <unordered_map>

QColor to_qcolor(TColor c)
{
    if ((unsigned(c) & 0xFF000000u) == 0xFF000000u) {
        switch (c & 0xFF) {
        case 0x00: return QColor(0xC8, 0xC8, 0xC8);       // scroll bar
        case 0x01: return QColor(0x00, 0x00, 0x00);       // desktop
        case 0x02: return QColor(0x99, 0xB4, 0xD1);       // active caption
        case 0x05: return QColor(0xFF, 0xFF, 0xFF);       // window
        case 0x08: return QColor(0x00, 0x00, 0x00);       // window text
        case 0x0D: return QColor(0x00, 0x78, 0xD7);       // highlight
        case 0x0E: return QColor(0xFF, 0xFF, 0xFF);       // highlight text
        case 0x0F: return QColor(0xF0, 0xF0, 0xF0);       // button face
        case 0x10: return QColor(0xA0, 0xA0, 0xA0);       // button shadow
        case 0x11: return QColor(0x6D, 0x6D, 0x6D);       // grey text
        case 0x12: return QColor(0x00, 0x00, 0x00);       // button text
        case 0x18: return QColor(0xFF, 0xFF, 0xE1);       // info background
        default: return QColor(0xF0, 0xF0, 0xF0);
        }
    }
    if (c == clNone)
        return QColor(Qt::transparent);
    if (c == clDefault)
        return QColor(0xF0, 0xF0, 0xF0);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor from_qcolor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

TColor RGB(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

QString map_font_family(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("arial") || n.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("tahoma") || n == QLatin1String("ms sans serif")
        || n == QLatin1String("segoe ui"))
        return QStringLiteral("DejaVu Sans");
    if (n == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("courier new") || n == QLatin1String("courier"))
        return QStringLiteral("Liberation Mono");
    return name;
}

TFont::TFont() = default;

void TFont::setName(const QString& name)
{
    if (name_ != name) { name_ = name; changed(); }
}

void TFont::setSize(int points)
{
    if (size_ != points || heightPx_ != 0) { size_ = points; heightPx_ = 0; changed(); }
}

int TFont::height() const
{
    return heightPx_ != 0 ? heightPx_ : -((size_ * 96 + 36) / 72);
}

void TFont::setHeight(int pixels)
{
    if (pixels == heightPx_)
        return;
    heightPx_ = pixels;
    size_ = (qAbs(pixels) * 72 + 48) / 96;
    changed();
}

void TFont::setStyle(TFontStyles style)
{
    if (style_ != style) { style_ = style; changed(); }
}

void TFont::setColor(TColor color)
{
    if (color_ != color) { color_ = color; changed(); }
}

void TFont::setOrientation(int tenthsOfDegree)
{
    if (orientation_ != tenthsOfDegree) { orientation_ = tenthsOfDegree; changed(); }
}

void TFont::Assign(const TFont& other)
{
    name_ = other.name_;
    size_ = other.size_;
    heightPx_ = other.heightPx_;
    style_ = other.style_;
    color_ = other.color_;
    orientation_ = other.orientation_;
    changed();
}

QFont TFont::qfont() const
{
    // Most controls keep the font they were made with: the font last made
    // on the windows' thread is handed out again (a shared copy) while the
    // font asks for the same. It is kept for the whole process and never
    // destroyed, since a font that measured text must not outlive the font
    // caches it refers to.
    struct Last {
        QString name;
        int size = 0;
        int heightPx = 0;
        TFontStyles style = 0;
        QFont font;
    };
    static Last* last = nullptr;
    const bool windowsThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (windowsThread && last && last->size == size_ && last->heightPx == heightPx_ && last->style == style_
        && last->name == name_)
        return last->font;
    QFont f(map_font_family(name_));
    // The windows were laid out at 96 dpi: points become pixels at that rate.
    f.setPixelSize(qMax(1, heightPx_ != 0 ? qAbs(heightPx_) : (size_ * 96 + 36) / 72));
    f.setBold(style_ & fsBold);
    f.setItalic(style_ & fsItalic);
    f.setUnderline(style_ & fsUnderline);
    f.setStrikeOut(style_ & fsStrikeOut);
    if (windowsThread) {
        if (!last)
            last = new Last;
        *last = Last{name_, size_, heightPx_, style_, f};
    }
    return f;
}

namespace {
struct FontTextKey {
    QString name;
    int heightPx;
    int size;
    TFontStyles style;
    QString text;
    bool operator==(const FontTextKey&) const = default;
};

struct FontTextKeyHash {
    std::size_t operator()(const FontTextKey& k) const
    {
        return qHashMulti(0, k.name, k.heightPx, k.size, k.style, k.text);
    }
};

// Enough for every heading and caption a session measures; a program that
// measures ever new texts starts over instead of growing without end.
constexpr std::size_t kFontTextWidthsKept = 4096;
}  // namespace

int TFont::text_width(const QString& text) const
{
    thread_local std::unordered_map<FontTextKey, int, FontTextKeyHash> widths;
    FontTextKey key{name_, heightPx_, size_, style_, text};
    if (const auto it = widths.find(key); it != widths.end())
        return it->second;
    const int w = QFontMetrics(qfont()).horizontalAdvance(text);
    if (widths.size() >= kFontTextWidthsKept)
        widths.clear();
    widths.emplace(std::move(key), w);
    return w;
}

void TFont::changed()
{
    if (OnChange)
        OnChange();
}
