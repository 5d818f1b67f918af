#pragma once
// Colours and fonts as the program names them. TColor keeps the old encoding
// (0x00BBGGRR; values with the high byte 0xFF name system colours) because
// the program stores colours as numbers, e.g. 49407 for orange.
#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

using TColor = int;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
// System colours.
constexpr TColor clScrollBar = int(0xFF000000);
constexpr TColor clBackground = int(0xFF000001);
constexpr TColor clActiveCaption = int(0xFF000002);
constexpr TColor clWindow = int(0xFF000005);
constexpr TColor clWindowText = int(0xFF000008);
constexpr TColor clBtnFace = int(0xFF00000F);
constexpr TColor clBtnShadow = int(0xFF000010);
constexpr TColor clGrayText = int(0xFF000011);
constexpr TColor clBtnText = int(0xFF000012);
constexpr TColor clHighlight = int(0xFF00000D);
constexpr TColor clHighlightText = int(0xFF00000E);
constexpr TColor clInfoBk = int(0xFF000018);

// Converts both ways; system colours map to fixed light-theme values so that
// pictures and tests do not depend on the desktop's theme.
QColor to_qcolor(TColor c);
TColor from_qcolor(const QColor& c);
TColor RGB(int r, int g, int b);

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

// Font of a control or canvas. Size in points; Orientation in tenths of a
// degree, counter-clockwise (rotated text on a canvas). "Arial" maps to
// Liberation Sans, "Tahoma" and "MS Sans Serif" to DejaVu Sans.
class TFont {
public:
    TFont();

    QString name() const { return name_; }
    void setName(const QString& name);
    int size() const { return size_; }
    void setSize(int points);
    // Height in pixels: negative gives the character height, as the old fonts
    // counted; a size in points set later replaces it.
    int height() const;
    void setHeight(int pixels);
    TFontStyles style() const { return style_; }
    void setStyle(TFontStyles style);
    TColor color() const { return color_; }
    void setColor(TColor color);
    int orientation() const { return orientation_; }
    void setOrientation(int tenthsOfDegree);
    void Assign(const TFont& other);

    QFont qfont() const;             // at 96 dpi: pixel size = size * 96 / 72
    // The advance of a text in this font, as QFontMetrics(qfont()) gives it.
    // Measured once per font and text: a font's metrics do not change while
    // the program runs, and the windows measure the same headings again.
    int text_width(const QString& text) const;
    std::function<void()> OnChange;  // set by the owner to follow changes

private:
    void changed();
    QString name_ = QStringLiteral("Arial");
    int size_ = 8;
    int heightPx_ = 0;  // 0: follow size_
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
    int orientation_ = 0;
};

// Maps the old font family names onto the fonts installed here.
QString map_font_family(const QString& name);
