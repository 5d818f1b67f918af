#pragma once
// Canvas and pictures with the old drawing semantics: integer coordinates,
// right and bottom edges exclusive, a line's end point not drawn, arcs given
// by a bounding box and two radials, raster pen modes (not-xor drawn twice
// gives the original back), hatch brushes, flood fill and pixel access.
//
// A canvas draws with QPainter on a QImage owned by its paint box, image or
// bitmap, so code may draw at any time, not only inside a paint event. It can
// record its calls (operation, integer coordinates, texts, colours) so tests
// can check the exact geometry drawing code produces.
#include "Graphics.h"
#include "SysUtils.h"
#include "WholeFile.h"

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

inline TPoint Point(int x, int y) { return TPoint{x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height)
{
    return TRect{left, top, left + width, top + height};
}

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNotXor, pmXor, pmNot };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
                   bsDiagCross };
enum TFillStyle { fsSurface, fsBorder };

class TPen {
public:
    TColor color() const { return color_; }
    void setColor(TColor c) { color_ = c; }
    // Widths below 1 draw one pixel wide, as the old pens did.
    int width() const { return width_; }
    void setWidth(int w) { width_ = w; }
    TPenStyle style() const { return style_; }
    void setStyle(TPenStyle s) { style_ = s; }
    TPenMode mode() const { return mode_; }
    void setMode(TPenMode m) { mode_ = m; }
    void Assign(const TPen& other) { *this = other; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

class TBrush {
public:
    TColor color() const { return color_; }
    // Giving a clear brush a colour makes it solid again, as the old brush did.
    void setColor(TColor c);
    TBrushStyle style() const { return style_; }
    void setStyle(TBrushStyle s) { style_ = s; }
    void Assign(const TBrush& other) { *this = other; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// One recorded canvas call. args holds the integer coordinates in the order
// of the call (LineTo records from and to: x0, y0, x1, y1).
struct CanvasOp {
    QString name;
    std::vector<int> args;
    QString text;
    TColor penColor = clBlack;
    int penWidth = 1;
    TPenStyle penStyle = psSolid;
    TPenMode penMode = pmCopy;
    TColor brushColor = clWhite;
    TBrushStyle brushStyle = bsSolid;
    TColor fontColor = clBlack;
    int fontOrientation = 0;
    // "LineTo(0,0,10,10)" / "TextOut(5,5,\"x\")": handy in test messages.
    QString toString() const;
};

// The box of the points an operation draws through, corners included, in
// 64 bits so that coordinates near the ends of int do not wrap round.
struct CanvasReach {
    long long l = 0, t = 0, r = 0, b = 0;
    bool empty = true;
    void add(long long x, long long y);
    // xy: count integers, x and y in turn.
    static CanvasReach of_points(const int* xy, size_t count);
};

class TGraphic;

class TCanvas {
public:
    TCanvas();
    explicit TCanvas(QImage* image);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Target: an image (every operation) or another paint device such as a
    // printer (everything but pixel access, flood fill and raster pen modes).
    void attach(QImage* image);
    void attach_device(QPaintDevice* device);
    // Draws with a painter that is already open on its device (the printer
    // canvas's page), which a second painter could not open; the canvas
    // leaves that painter's state as it found it.
    void attach_painter(QPainter* painter);
    QImage* image() const { return image_; }
    QPaintDevice* device() const;

    // Between these two calls every drawing operation on the canvas's image,
    // through this canvas or any other attached to the same image, uses one
    // painter instead of opening one of its own: a paint of thousands of
    // lines and labels. The pixels are the same either way. Pairs may nest;
    // outside them nothing changes.
    void begin_paint();
    void end_paint();

    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    TFont& Font() { return font_; }
    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }
    const TFont& Font() const { return font_; }

    TPoint PenPos() const { return penPos_; }
    void setPenPos(TPoint p) { penPos_ = p; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);  // the end point itself is not drawn
    // LineTo to each point in turn, drawn and recorded alike, in one
    // painting: a curve of thousands of points without a painter each.
    void line_to_each(const std::vector<TPoint>& points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void FillRect(const TRect& r);   // brush only
    void FrameRect(const TRect& r);  // one-pixel frame in the brush colour
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // Arc of the ellipse in the box (x1,y1)-(x2,y2), counter-clockwise from the
    // radial through (x3,y3) to the radial through (x4,y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(const std::vector<TPoint>& points);
    void Polygon(const TPoint* points, int lastIndex);
    void Polyline(const std::vector<TPoint>& points);
    void Polyline(const TPoint* points, int lastIndex);

    // Text with its upper-left corner at (x, y), turned by Font.Orientation
    // about that point; a solid brush fills the text's background. Moves the
    // pen position to the end of the text.
    void TextOut(int x, int y, const QString& text);
    // Text at (x, y) clipped to rect, whose background a solid brush fills.
    void TextRect(const TRect& rect, int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& rect, const TGraphic* graphic);
    void CopyRect(const TRect& dest, const TCanvas* source, const TRect& sourceRect);
    // fsBorder: fills outward from (x, y) up to pixels of colour c;
    // fsSurface: fills the connected area of colour c.
    void FloodFill(int x, int y, TColor c, TFillStyle style);

    // -1 outside the image, as the old call answered.
    TColor Pixels(int x, int y) const;
    void setPixels(int x, int y, TColor c);
    TRect ClipRect() const;

    void startRecording();
    void stopRecording();
    void clearRecording() { ops_.clear(); }
    bool isRecording() const { return recording_; }
    const std::vector<CanvasOp>& recording() const { return ops_; }

    // Called after every drawing operation (the owner repaints).
    std::function<void()> OnChange;

private:
    void record(const char* name, std::vector<int> args, const QString& text = QString());
    // The same for coordinates given in place: nothing is made while the
    // canvas does not record.
    void record(const char* name, std::initializer_list<int> args, const QString& text = QString())
    {
        if (recording_)
            record(name, std::vector<int>(args), text);
    }
    friend class CanvasPaint;
    bool begin(QPainter& p, bool rasterOp) const;
    void set_raster_mode(QPainter& p) const;
    void apply_pen(QPainter& p) const;
    void apply_brush(QPainter& p) const;
    bool pen_visible() const { return pen_.style() != psClear; }
    void line_segment(QPainter& p, int x0, int y0, int x1, int y1) const;
    bool straight_segment(QPainter& p, int x0, int y0, int x1, int y1) const;
    QPainter* held_painter() const;
    // reach: the box of the shape's points. A shape that stays off the
    // image by more than its pen (and spread pixels) is not drawn at all.
    void shape_path(const char* name, std::vector<int> args, const CanvasReach& reach,
                    const std::function<void(QPainter&, bool)>& draw);
    bool misses_image(const CanvasReach& reach, int spread) const;
    // An upright label set straight into the image's pixels where that
    // gives the painter's pixels; false where the painter must write it.
    bool text_as_pixels(int x, int y, const QString& text, int w);
    void changed();

    QImage* image_ = nullptr;
    QPaintDevice* device_ = nullptr;
    QPainter* open_ = nullptr;
    QImage* paintOf_ = nullptr;   // the image of this canvas's begin_paint
    int paintDepth_ = 0;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TPoint penPos_;
    bool recording_ = false;
    std::vector<CanvasOp> ops_;
};

// ---------------------------------------------------------------- pictures

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

// A picture held as an image. Loading detects the format from the content,
// so a bitmap saved under another extension (".qxr") loads as a bitmap.
class TGraphic {
public:
    TGraphic();
    virtual ~TGraphic();
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    int width() const;
    int height() const;
    bool empty() const;
    // "BMP", "PNG", "JPEG": the kind this graphic stands for.
    virtual QString format() const = 0;

    bool transparent() const { return transparent_; }
    void setTransparent(bool v);

    // Raises EInOutError when the file cannot be read, EInvalidGraphic when
    // its content is no picture.
    virtual void LoadFromFile(const QString& path);
    // Writes in this graphic's format; raises EInOutError on failure.
    virtual void SaveToFile(const QString& path, FileSync sync = FileSync::Durable) const;
    virtual void Assign(const TGraphic* other);

    QImage toImage() const;
    void setImage(const QImage& image);

    std::function<void()> OnChange;

protected:
    virtual void changed();
    QImage& data() { return *image_; }
    const QImage& data() const { return *image_; }

private:
    std::unique_ptr<QImage> image_;
    bool transparent_ = false;
};

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    QString format() const override { return QStringLiteral("BMP"); }

    // New area is white; what was drawn keeps its place.
    void setWidth(int w);
    void setHeight(int h);
    void SetSize(int w, int h);

    TCanvas* Canvas() { return canvas_.get(); }

    TPixelFormat pixelFormat() const { return pixelFormat_; }
    void setPixelFormat(TPixelFormat f) { pixelFormat_ = f; }

    // Colour drawn as transparent: the bottom-left pixel unless set.
    TColor transparentColor() const;
    void setTransparentColor(TColor c);

    // Writes a Windows bitmap whatever the extension; ".png", ".jpg" and
    // ".jpeg" write those formats.
    void SaveToFile(const QString& path, FileSync sync = FileSync::Durable) const override;
    void Assign(const TGraphic* other) override;

protected:
    void changed() override;

private:
    std::unique_ptr<TCanvas> canvas_;
    TPixelFormat pixelFormat_ = pfDevice;
    TColor transparentColor_ = clNone;
    int wantedWidth_ = 0;   // a size with one side 0 is remembered but empty
    int wantedHeight_ = 0;
};

class TPngImage : public TGraphic {
public:
    QString format() const override { return QStringLiteral("PNG"); }
};

class TJPEGImage : public TGraphic {
public:
    QString format() const override { return QStringLiteral("JPEG"); }
};

class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // nullptr when the picture is empty.
    TGraphic* Graphic() const { return graphic_.get(); }
    void setGraphic(const TGraphic* graphic);  // copies
    // The picture as a bitmap: an empty picture gets an empty bitmap; a PNG or
    // JPEG is turned into a bitmap with the same content.
    TBitmap* Bitmap();

    int width() const;
    int height() const;
    bool empty() const { return !graphic_ || graphic_->empty(); }

    void LoadFromFile(const QString& path);
    void SaveToFile(const QString& path, FileSync sync = FileSync::Durable) const;
    void Assign(const TPicture* other);  // nullptr or an empty picture clears
    void Assign(const TGraphic* graphic);
    void Clear();

    std::function<void()> OnChange;

private:
    void take(std::unique_ptr<TGraphic> graphic);
    void changed();
    std::unique_ptr<TGraphic> graphic_;
};

// Makes an empty graphic of the kind the file's content holds (by content,
// then by extension); nullptr when neither tells.
std::unique_ptr<TGraphic> make_graphic_for(const QString& path);
bool image_format_supported(const QString& format);  // "JPEG", "PNG", "BMP"
// A plain 32-bit picture as a 24-bit Windows bitmap file, byte for byte
// what Qt's own writer makes of it, handed to sink in pieces. False for any
// other pixel format (nothing is handed on) or when sink returns false.
bool write_bitmap_file(const QImage& image, const std::function<bool(const char* data, qint64 size)>& sink);
// The same file as one array; empty for any other pixel format.
QByteArray bitmap_file_bytes(const QImage& image);
// The picture of a Windows bitmap file of the plain kind that file holds:
// 24 bits per pixel, uncompressed, rows bottom up, a 40-byte information
// header. Gives what Qt's own reader gives (32-bit pixels, the file's
// resolution); a null image for any other kind of file, which the caller
// hands to the general reader.
QImage read_plain_bitmap(const QByteArray& file);
// The picture this program last wrote to path, as reading the file would
// give it, while the file is unchanged since; a null image when it wrote
// none there, or one that does not read back the same (JPEG, fewer colours).
QImage picture_written_to(const QString& path);
// The graphic as it is drawn: a transparent bitmap (or any bitmap when
// keyed is set) with its transparent colour cut out.
QImage drawable_image(const TGraphic* graphic, bool keyed = false);

// The clipboard as the program uses it.
bool clipboard_has_bitmap();
bool clipboard_get_picture(TPicture& picture);  // false when none
void clipboard_put_picture(const TPicture& picture);
void clipboard_clear();
