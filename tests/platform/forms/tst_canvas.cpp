/*
 * Checks what a TCanvas puts into a picture, down to the single pixel, for lines, shapes, fills,
 * text and copied bitmaps. A typical test makes a white bitmap, sets pen, brush and font, draws,
 * and then reads pixels back or compares whole images. Several tests draw the same thing by two
 * routes that have to agree: point by point or in one call, with or without begin_paint and
 * end_paint, by the canvas or by a plain QPainter, on a small picture or a large one. Drawing
 * functions travel as row data, and a small meter watches memory for very long labels.
 */
#include "Canvas.h"
#include "testmain.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <cstddef>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro of its own, Clang through __has_feature, so both
// ways lead to this one name.
#define TST_CANVAS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a preprocessor that does not know
// __has_feature could not parse the call, even behind a defined() on the same line.
#define TST_CANVAS_ASAN 1
#endif
#endif

#ifdef TST_CANVAS_ASAN
// The sanitizer allocator's own interface (its header does not come with GCC).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
// The free hook is handed a pointer without a size, so the size has to be asked for here.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
#endif

namespace {

using Draw = std::function<void(TCanvas&)>;
// Draws with its coordinates moved by an offset.
using PlacedDraw = std::function<void(TCanvas&, int offset)>;
// A place in the picture and the colour expected there.
struct Px {
    int x, y;
    TColor c;
};

// A white bitmap of the given size.
std::unique_ptr<TBitmap> white_bitmap(int w = 40, int h = 40)
{
    // Nothing is painted here: the white comes from SetSize alone, and the clWhite checks in the
    // tests below rest on it.
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(w, h);
    return bmp;
}

// QRect's right() and bottom() are the last pixels inside, hence the <= in both loops: QRect(0, 2,
// 80, 1) visits x 0 to 79 on row 2, 80 pixels. Places outside the picture read as -1 and so match
// none of the colours asked for.
int count_colour(const TCanvas& c, QRect area, TColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += c.Pixels(x, y) == colour;
    return n;
}

#ifdef TST_CANVAS_ASAN
// Under AddressSanitizer freed memory waits in a quarantine (256 MB) before
// it is handed out again, so the resident peak holds every picture freed on
// the way, not only the largest. The allocator's hooks count what the
// program holds at once instead.
std::atomic<long long> heap_live{0};
// The highest value heap_live has reached since a MemoryGrowth last set it back.
std::atomic<long long> heap_peak{0};

// Runs on each allocation in any thread, so it works with atomics only; allocating in here would
// call the hook again. With 120 bytes as the peak and 100 live, a block of 50 makes 150 and lifts
// the peak to 150.
void count_malloc(const volatile void*, std::size_t size)
{
    const long long now = heap_live += static_cast<long long>(size);
    long long peak = heap_peak.load();
    // A failed exchange loads the current peak into the local variable, so the loop ends once this
    // value is stored or another thread has stored one at least as high.
    while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
    }
}

// Blocks allocated before the hooks were installed are subtracted here without ever having been
// added, so heap_live may fall below zero. Only differences between two readings mean anything.
void count_free(const volatile void* p)
{
    heap_live -= static_cast<long long>(__sanitizer_get_allocated_size(p));
}
#endif

// How much the memory the process holds at once grew above what it held
// when the measure began.
class MemoryGrowth {
public:
    MemoryGrowth()
    {
#ifdef TST_CANVAS_ASAN
        // Being static, this installs the hooks once for the process, however many measures are
        // taken; a second pair would count each block twice.
        [[maybe_unused]] static const bool hooked =
            __sanitizer_install_malloc_and_free_hooks(count_malloc, count_free) != 0;
        start_ = heap_live.load();
        // Sets the peak back to what is held now, so a higher peak from an earlier test does not
        // count. Two measures running at once would disturb each other, since they share this
        // counter.
        heap_peak = start_;
#else
        // The system's peak cannot be set back. If the process once reached 300 MB, a measure that
        // climbs to 250 MB reads as no growth at all.
        start_ = resident_peak();
#endif
    }

    // Shifting by 20 divides by 1048576 and drops the remainder, so a growth of 1.9 MB reads as 1.
    long megabytes() const
    {
#ifdef TST_CANVAS_ASAN
        return long((heap_peak.load() - start_) >> 20);
#else
        return long((resident_peak() - start_) >> 20);
#endif
    }

private:
    // The process's peak resident memory so far, in bytes.
    static long long resident_peak()
    {
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        // Linux reports ru_maxrss in kilobytes, and the factor turns it into bytes so that both
        // ways of measuring share one unit.
        return static_cast<long long>(use.ru_maxrss) * 1024;
    }

    // In bytes: the live heap under AddressSanitizer, otherwise the peak resident memory, each as
    // it was at construction.
    long long start_ = 0;
};

}  // namespace

// QTest::addColumn and QFETCH pass values through QVariant, which needs these types declared. The
// macro specialises a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(PlacedDraw)
Q_DECLARE_METATYPE(std::vector<Px>)

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void shapes_data();
    void shapes();
    void pen_styles_and_widths();
    void not_xor_twice_restores_the_picture();
    void arc_runs_counter_clockwise_data();
    void arc_runs_counter_clockwise();
    void flood_fill();
    void text_out_background_and_pen_position();
    void rotated_text_turns_about_its_start_point();
    void recording_keeps_geometry_and_colours();
    void line_to_each_is_line_to_in_turn_data();
    void line_to_each_is_line_to_in_turn();
    void brush_colour_after_clear_makes_it_solid();
    void draw_stretch_and_copy();
    void pixels_outside_and_empty_canvas();
    void straight_lines_cover_start_to_before_end_data();
    void straight_lines_cover_start_to_before_end();
    void drawing_inside_a_paint_is_drawing_outside();
    void text_out_draws_what_the_painter_draws_data();
    void text_out_draws_what_the_painter_draws();
    void long_label_costs_little_memory();
    void shapes_beside_the_picture_data();
    void shapes_beside_the_picture();
};

// Each row pairs a drawing with the pixels that decide it, mostly the last one inside an edge and
// the first one outside. The drawing starts on a fresh 40 x 40 white bitmap with the canvas's
// default pen and brush.
void TestCanvas::shapes_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<std::vector<Px>>("pixels");

    QTest::newRow("line leaves out its end point") << Draw([](TCanvas& c) {
        c.MoveTo(2, 2);
        c.LineTo(10, 2);
    }) << std::vector<Px>{{2, 2, clBlack}, {9, 2, clBlack}, {10, 2, clWhite}, {1, 2, clWhite}};
    // The pixel left out is the one the line runs to, not the one with the larger coordinate:
    // going up from 20 to 10 it covers rows 20 down to 11.
    QTest::newRow("vertical line upwards") << Draw([](TCanvas& c) {
        c.MoveTo(5, 20);
        c.LineTo(5, 10);
    }) << std::vector<Px>{{5, 20, clBlack}, {5, 11, clBlack}, {5, 10, clWhite}};
    // The border lies on columns 5 to 14 and rows 5 to 11, which leaves columns 6 to 13 and rows 6
    // to 10 for the brush.
    QTest::newRow("rectangle right and bottom exclusive") << Draw([](TCanvas& c) {
        c.Brush().setColor(clRed);
        c.Rectangle(5, 5, 15, 12);
    }) << std::vector<Px>{{5, 5, clBlack}, {14, 11, clBlack}, {14, 5, clBlack}, {5, 11, clBlack},
                          {15, 5, clWhite}, {5, 12, clWhite}, {10, 8, clRed}, {6, 6, clRed}, {13, 10, clRed}};
    // With no border the fill does not grow into its place at the right and bottom: it covers
    // columns 5 to 13 and rows 5 to 10, so column 14 and row 11 stay white.
    QTest::newRow("rectangle without pen fills one short") << Draw([](TCanvas& c) {
        c.Pen().setStyle(psClear);
        c.Brush().setColor(clRed);
        c.Rectangle(5, 5, 15, 12);
    }) << std::vector<Px>{{5, 5, clRed}, {13, 10, clRed}, {14, 10, clWhite}, {13, 11, clWhite}};
    QTest::newRow("rectangle with clear brush") << Draw([](TCanvas& c) {
        c.Brush().setStyle(bsClear);
        c.Pen().setColor(clBlue);
        c.Rectangle(Rect(0, 0, 10, 10));
    }) << std::vector<Px>{{0, 0, clBlue}, {9, 9, clBlue}, {5, 5, clWhite}};
    QTest::newRow("fill rect uses the brush only") << Draw([](TCanvas& c) {
        c.Brush().setColor(clBlue);
        c.FillRect(Rect(3, 3, 8, 8));
    }) << std::vector<Px>{{3, 3, clBlue}, {7, 7, clBlue}, {8, 8, clWhite}, {8, 3, clWhite}};
    QTest::newRow("frame rect") << Draw([](TCanvas& c) {
        c.Brush().setColor(clGreen);
        c.FrameRect(Rect(3, 3, 9, 9));
    }) << std::vector<Px>{{3, 3, clGreen}, {8, 8, clGreen}, {8, 5, clGreen}, {5, 5, clWhite}, {9, 9, clWhite}};
    // The box 10 to 31 leaves out its far edge, so the outline touches 10 and 30 on both axes, and
    // the centre is at (20, 20).
    QTest::newRow("ellipse in its bounding box") << Draw([](TCanvas& c) {
        c.Brush().setColor(clYellow);
        c.Ellipse(10, 10, 31, 31);
    }) << std::vector<Px>{{20, 20, clYellow}, {10, 20, clBlack}, {30, 20, clBlack}, {20, 10, clBlack},
                          {20, 30, clBlack}, {31, 20, clWhite}, {10, 10, clWhite}, {30, 30, clWhite}};
    // The slanted edge passes (3, 4), so (4, 4) is just outside, while the tip at (7, 8) is still
    // drawn.
    QTest::newRow("filled triangle of a grid row marker") << Draw([](TCanvas& c) {
        c.Brush().setColor(clBlack);
        c.Polygon({Point(2, 3), Point(7, 8), Point(2, 13)});
    }) << std::vector<Px>{{2, 3, clBlack}, {4, 8, clBlack}, {7, 8, clBlack}, {2, 13, clBlack},
                          {8, 8, clWhite}, {4, 4, clWhite}};
    // The second argument is the index of the last point, not a count: 2 takes three points. Were
    // the fourth used, the outline would run through (20, 20). The black at (5, 5) comes from the
    // side that closes the triangle.
    QTest::newRow("polygon by last index") << Draw([](TCanvas& c) {
        const TPoint pts[4] = {Point(0, 0), Point(9, 0), Point(9, 9), Point(30, 30)};
        c.Brush().setStyle(bsClear);
        c.Polygon(pts, 2);
    }) << std::vector<Px>{{0, 0, clBlack}, {9, 9, clBlack}, {5, 5, clBlack}, {20, 20, clWhite}};
    // Corners on the way are drawn; only the very last point stays open, as with LineTo.
    QTest::newRow("polyline leaves out its last point") << Draw([](TCanvas& c) {
        c.Polyline({Point(1, 1), Point(8, 1), Point(8, 8)});
    }) << std::vector<Px>{{1, 1, clBlack}, {8, 1, clBlack}, {8, 7, clBlack}, {8, 8, clWhite}};
    QTest::newRow("pixel set") << Draw([](TCanvas& c) { c.setPixels(7, 9, clRed); })
                               << std::vector<Px>{{7, 9, clRed}, {8, 9, clWhite}};
}

// The first pixel that differs ends the row, and the message gives its place and both colours as
// six hex digits.
void TestCanvas::shapes()
{
    QFETCH(Draw, draw);
    QFETCH(std::vector<Px>, pixels);
    auto bmp = white_bitmap();
    draw(*bmp->Canvas());
    for (const Px& p : pixels)
        QVERIFY2(bmp->Canvas()->Pixels(p.x, p.y) == p.c,
                 qPrintable(QStringLiteral("pixel (%1,%2) is %3, expected %4")
                                .arg(p.x).arg(p.y).arg(bmp->Canvas()->Pixels(p.x, p.y), 6, 16, QLatin1Char('0'))
                                .arg(p.c, 6, 16, QLatin1Char('0'))));
}

void TestCanvas::pen_styles_and_widths()
{
    auto bmp = white_bitmap(80, 20);
    TCanvas& c = *bmp->Canvas();
    c.Pen().setStyle(psDash);
    c.MoveTo(0, 2);
    c.LineTo(80, 2);
    const int dashed = count_colour(c, QRect(0, 2, 80, 1), clBlack);
    QVERIFY(dashed > 40 && dashed < 80);  // gaps, and more ink than gap

    c.Pen().setStyle(psDashDot);
    c.MoveTo(0, 5);
    c.LineTo(80, 5);
    QVERIFY(count_colour(c, QRect(0, 5, 80, 1), clBlack) < 80);

    // A wide pen draws solid and wide whatever its style.
    c.Pen().setWidth(3);
    c.MoveTo(5, 12);
    c.LineTo(75, 12);
    // Width 3 around row 12 covers rows 11 to 13, and 60 columns of 3 make 180. The counted
    // columns, 10 to 69, keep clear of the line's ends. The style is still psDashDot, so any gap
    // would lower the count.
    QCOMPARE(count_colour(c, QRect(10, 11, 60, 3), clBlack), 180);

    // Hatches: every eighth column of a vertical hatch.
    auto hatch = white_bitmap(32, 32);
    hatch->Canvas()->Pen().setStyle(psClear);
    hatch->Canvas()->Brush().setColor(clBlue);
    hatch->Canvas()->Brush().setStyle(bsVertical);
    // Without a pen the fill ends one short of the border's place, so 33 is needed to cover all 32
    // columns and rows. A line on every eighth column then gives 32 / 8 = 4 blue pixels in each
    // row.
    hatch->Canvas()->Rectangle(0, 0, 33, 33);
    for (int y : {0, 13, 31})
        QCOMPARE(count_colour(*hatch->Canvas(), QRect(0, y, 32, 1), clBlue), 4);

    c.Pen().setStyle(psClear);
    c.Pen().setWidth(1);
    c.MoveTo(0, 17);
    c.LineTo(80, 17);
    // Row 17 lies below everything drawn so far, the wide line reaching only to row 13, so any
    // black here would come from the clear pen.
    QCOMPARE(count_colour(c, QRect(0, 17, 80, 1), clBlack), 0);
}

// Not-xor sets a pixel to the inverse of pen xor picture. With a black pen that is plain
// inversion: white FFFFFF becomes 000000 and the second pass brings FFFFFF back, and the same
// holds for the sky blue and red underneath.
void TestCanvas::not_xor_twice_restores_the_picture()
{
    auto bmp = white_bitmap(60, 60);
    TCanvas& c = *bmp->Canvas();
    c.Brush().setColor(clSkyBlue);
    c.Ellipse(5, 5, 50, 40);
    c.Pen().setColor(clRed);
    c.MoveTo(0, 59);
    c.LineTo(59, 0);
    const QImage before = bmp->toImage();

    // Sets the mode, colour and brush style itself, so both passes draw exactly the same figure
    // whatever the state before. A pixel hit in one pass only would stay inverted.
    auto xor_figure = [&] {
        c.Pen().setMode(pmNotXor);
        c.Pen().setColor(clBlack);
        c.Brush().setStyle(bsClear);
        c.MoveTo(3, 3);
        c.LineTo(55, 30);
        c.Rectangle(10, 10, 45, 52);
        c.Polyline({Point(2, 50), Point(30, 20), Point(58, 50), Point(2, 50)});
        c.Ellipse(20, 0, 58, 38);
    };
    xor_figure();
    const QImage once = bmp->toImage();
    QVERIFY(once != before);
    // Black not-xor inverts: the rectangle's corner was white, now black.
    QCOMPARE(c.Pixels(10, 51), clBlack);
    xor_figure();
    QCOMPARE(bmp->toImage(), before);
}

void TestCanvas::arc_runs_counter_clockwise_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QVector<bool>>("quadrants");  // upper right, upper left, lower left, lower right

    // Circle of radius 30 about (30, 30), box (0,0)-(61,61).
    QTest::newRow("right to top: upper right quarter") << QPoint(60, 30) << QPoint(30, 0)
                                                       << QVector<bool>{true, false, false, false};
    QTest::newRow("top to right: three quarters") << QPoint(30, 0) << QPoint(60, 30)
                                                  << QVector<bool>{false, true, true, true};
    // The two points only give directions from the centre, so (300, 30) means the same as (60,
    // 30). From the right counter-clockwise to the left is the upper half.
    QTest::newRow("radials far outside the box") << QPoint(300, 30) << QPoint(-400, 30)
                                                 << QVector<bool>{true, true, false, false};
}

void TestCanvas::arc_runs_counter_clockwise()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QVector<bool>, quadrants);
    auto bmp = white_bitmap(64, 64);
    TCanvas& c = *bmp->Canvas();
    c.Arc(0, 0, 61, 61, start.x(), start.y(), end.x(), end.y());
    // Quadrant interiors, a margin away from the axes where the arc ends.
    const QRect areas[4] = {QRect(34, 0, 30, 27), QRect(0, 0, 27, 27), QRect(0, 34, 27, 30), QRect(34, 34, 30, 30)};
    // One black pixel is enough to count a quarter as touched. The test is about which way round
    // the arc goes, not about its exact shape.
    for (int q = 0; q < 4; ++q)
        QVERIFY2((count_colour(c, areas[q], clBlack) > 0) == quadrants[q], qPrintable(QString::number(q)));
}

void TestCanvas::flood_fill()
{
    auto bmp = white_bitmap(40, 40);
    TCanvas& c = *bmp->Canvas();
    c.Brush().setStyle(bsClear);
    c.Rectangle(5, 5, 30, 30);  // black border 5..29
    c.Pen().setColor(clRed);
    c.MoveTo(6, 17);
    // The line fills the whole inside width, columns 6 to 28, and cuts the square in two. Only a
    // fill that passes over red reaches (28, 28) from a seed at (10, 10).
    c.LineTo(29, 17);  // a red line across does not stop a fill up to black

    c.Brush().setColor(clAqua);
    // The brush was set to clear for the rectangle, and giving it a colour has made it solid
    // again, as brush_colour_after_clear_makes_it_solid checks. With fsBorder the colour named is
    // the one that stops the fill.
    c.FloodFill(10, 10, clBlack, fsBorder);
    QCOMPARE(c.Pixels(10, 10), clAqua);
    QCOMPARE(c.Pixels(28, 28), clAqua);
    QCOMPARE(c.Pixels(20, 17), clAqua);  // red line inside is filled over too
    QCOMPARE(c.Pixels(5, 5), clBlack);
    QCOMPARE(c.Pixels(2, 2), clWhite);
    QCOMPARE(c.Pixels(35, 20), clWhite);

    // Surface fill: only the connected white outside.
    c.Brush().setColor(clYellow);
    // With fsSurface the colour named is the one being replaced. The black border is not white, so
    // the aqua inside is out of reach.
    c.FloodFill(0, 0, clWhite, fsSurface);
    QCOMPARE(c.Pixels(39, 39), clYellow);
    QCOMPARE(c.Pixels(10, 10), clAqua);
    // Seed on the border colour: nothing happens.
    c.Brush().setColor(clRed);
    c.FloodFill(5, 5, clBlack, fsBorder);
    QCOMPARE(c.Pixels(10, 10), clAqua);

    // A hatched brush fills only its lines.
    auto hatch = white_bitmap(40, 40);
    hatch->Canvas()->Brush().setColor(clBlue);
    hatch->Canvas()->Brush().setStyle(bsHorizontal);
    hatch->Canvas()->FloodFill(1, 1, clBlack, fsBorder);
    const int blue = count_colour(*hatch->Canvas(), QRect(0, 0, 40, 40), clBlue);
    // The picture has 40 x 40 = 1600 pixels; reaching that number would mean the hatch was ignored
    // and the area filled solid.
    QVERIFY(blue > 0 && blue < 1600);
}

void TestCanvas::text_out_background_and_pen_position()
{
    auto bmp = white_bitmap(120, 40);
    TCanvas& c = *bmp->Canvas();
    c.Font().setName(QStringLiteral("Arial"));
    c.Font().setSize(8);
    const int w = c.TextWidth(QStringLiteral("Hx"));
    const int h = c.TextHeight(QStringLiteral("Hx"));
    QVERIFY(w > 5 && w < 30);
    QVERIFY(h >= 10 && h <= 16);

    c.Brush().setColor(clYellow);
    c.TextOut(10, 5, QStringLiteral("Hx"));
    // TextOut leaves the pen at the right end of the text on the same row, so a following text can
    // go on from there.
    QCOMPARE(c.PenPos(), Point(10 + w, 5));
    QVERIFY(count_colour(c, QRect(10, 5, w, h), clBlack) > 5);
    QVERIFY(count_colour(c, QRect(10, 5, w, h), clYellow) > 5);
    // Yellow and black together make up exactly the text box. That shows three things at once: the
    // box is TextWidth by TextHeight, no ink falls outside it, and the letters have no shades in
    // between.
    QCOMPARE(count_colour(c, QRect(0, 0, 120, 40), clYellow) + count_colour(c, QRect(0, 0, 120, 40), clBlack),
             w * h);
    QCOMPARE(c.Pixels(9, 5), clWhite);

    // A clear brush leaves the background as it was.
    c.Brush().setStyle(bsClear);
    c.Font().setColor(clRed);
    // The width was checked to be below 30, so the first label ends before column 40 and its
    // yellow cannot be mistaken for a background here.
    c.TextOut(60, 5, QStringLiteral("Hx"));
    QVERIFY(count_colour(c, QRect(60, 5, w, h), clRed) > 5);
    QCOMPARE(count_colour(c, QRect(60, 5, w, h), clYellow), 0);
    QVERIFY(count_colour(c, QRect(60, 5, w, h), clWhite) > 5);

    // A bigger font measures wider.
    c.Font().setSize(16);
    QVERIFY(c.TextWidth(QStringLiteral("Hx")) > w);
}

void TestCanvas::rotated_text_turns_about_its_start_point()
{
    auto bmp = white_bitmap(100, 100);
    TCanvas& c = *bmp->Canvas();
    c.Brush().setStyle(bsClear);
    c.Font().setSize(10);
    const QString text = QStringLiteral("HHHH");
    const int w = c.TextWidth(text), h = c.TextHeight(text);
    // The orientation is in tenths of a degree, counter-clockwise, so 900 is a quarter turn.
    c.Font().setOrientation(900);  // reads upward
    c.TextOut(20, 80, text);
    const int all = count_colour(c, QRect(0, 0, 100, 100), clBlack);
    QVERIFY(all > 10);
    // The text box turns about its upper-left corner (20, 80): it runs up
    // from there, its top edge on x = 20, the letters to the right of it.
    QCOMPARE(count_colour(c, QRect(20, 80 - w, h + 1, w + 1), clBlack), all);
    QCOMPARE(count_colour(c, QRect(0, 0, 20, 100), clBlack), 0);
    QCOMPARE(count_colour(c, QRect(0, 81, 100, 19), clBlack), 0);
}

// Settings are not recorded as steps of their own: each recorded call carries the pen, brush and
// font colours in force when it was made. Hence four entries for the eight statements between
// startRecording and the check.
void TestCanvas::recording_keeps_geometry_and_colours()
{
    TCanvas c;  // no target: recording still works
    // Drawn before startRecording, so it must not show up among the entries.
    c.Rectangle(0, 0, 5, 5);
    c.startRecording();
    c.Pen().setColor(clBlue);
    c.MoveTo(1, 2);
    c.LineTo(30, 40);
    c.Brush().setColor(clYellow);
    c.Font().setColor(clRed);
    c.TextOut(3, 4, QStringLiteral("x"));
    c.Arc(0, 0, 10, 10, 10, 5, 5, 0);
    const auto& ops = c.recording();
    QCOMPARE(int(ops.size()), 4);
    QCOMPARE(ops[0].toString(), QStringLiteral("MoveTo(1,2)"));
    // A recorded line holds its start as well, taken from the pen position that MoveTo left at (1,
    // 2), so an entry can be read without the one before it.
    QCOMPARE(ops[1].toString(), QStringLiteral("LineTo(1,2,30,40)"));
    QCOMPARE(ops[1].penColor, clBlue);
    QCOMPARE(ops[2].toString(), QStringLiteral("TextOut(3,4,\"x\")"));
    QCOMPARE(ops[2].fontColor, clRed);
    QCOMPARE(ops[2].brushColor, clYellow);
    QCOMPARE(ops[3].args, (std::vector<int>{0, 0, 10, 10, 10, 5, 5, 0}));
    c.stopRecording();
    // After stopRecording a call adds nothing, yet what was recorded stays readable.
    c.LineTo(0, 0);
    QCOMPARE(int(c.recording().size()), 4);
}

void TestCanvas::line_to_each_is_line_to_in_turn_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("exact");
    QTest::newRow("thin") << 1 << int(pmCopy) << true;
    QTest::newRow("wide") << 2 << int(pmCopy) << true;
    // The only row without an exact match: at this width the joints may be rounded differently, so
    // the pixels are compared by share.
    QTest::newRow("report pen") << 6 << int(pmCopy) << false;
    QTest::newRow("thin not-xor") << 1 << int(pmNotXor) << true;
    QTest::newRow("wide not-xor") << 3 << int(pmNotXor) << true;
}

// A curve drawn in one call records what LineTo to each point in turn
// records and gives its pixels; a pen wider than two pixels may round a
// joint by a pixel otherwise, nothing more.
void TestCanvas::line_to_each_is_line_to_in_turn()
{
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(bool, exact);
    std::vector<TPoint> curve;
    for (int i = 1; i <= 60; ++i)
        curve.push_back(Point(3 * i, 50 + int(40 * std::sin(i * 0.37)) + (i % 7 == 0 ? 9 : 0)));
    curve.push_back(curve.back());   // a repeated point draws nothing more
    // Draws the curve on a fresh bitmap by one route or the other and returns the picture, the
    // recorded calls and the final pen position. The ellipse gives not-xor more than one colour to
    // work on; it is drawn before recording starts, so the lists hold only the curve.
    auto draw = [&](bool at_once) {
        auto bmp = white_bitmap(200, 110);
        TCanvas& c = *bmp->Canvas();
        c.Brush().setColor(clSkyBlue);
        c.Ellipse(20, 20, 150, 90);
        c.Pen().setColor(clBlue);
        c.Pen().setWidth(width);
        c.Pen().setMode(TPenMode(mode));
        c.startRecording();
        c.MoveTo(0, 50);
        if (at_once) {
            c.line_to_each(curve);
        } else {
            for (const TPoint& pt : curve)
                c.LineTo(pt.X, pt.Y);
        }
        QStringList ops;
        for (const CanvasOp& op : c.recording())
            ops << op.toString();
        return std::tuple{bmp->toImage(), ops, c.PenPos()};
    };
    const auto [each, eachOps, eachPos] = draw(false);
    const auto [once, onceOps, oncePos] = draw(true);
    QCOMPARE(onceOps, eachOps);
    QVERIFY(oncePos == eachPos);
    if (exact) {
        QCOMPARE(once, each);
        return;
    }
    int differ = 0, drawn = 0;
    for (int y = 0; y < each.height(); ++y)
        for (int x = 0; x < each.width(); ++x) {
            differ += once.pixel(x, y) != each.pixel(x, y);
            drawn += each.pixel(x, y) == QColor(Qt::blue).rgb();
        }
    // Makes sure there is enough ink for the share below to mean something.
    QVERIFY(drawn > 1000);
    // At most one pixel may differ for every 500 drawn: with 3000 blue pixels, 6 are allowed and 7
    // fail.
    QVERIFY2(differ * 500 <= drawn, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differ).arg(drawn)));
}

// Choosing a colour brings a clear brush back to solid but leaves a hatch alone. Code that wants a
// coloured but clear brush therefore has to set the style after the colour.
void TestCanvas::brush_colour_after_clear_makes_it_solid()
{
    TBrush b;
    b.setStyle(bsClear);
    b.setColor(clRed);
    QCOMPARE(b.style(), bsSolid);
    b.setStyle(bsBDiagonal);
    b.setColor(clBlue);
    QCOMPARE(b.style(), bsBDiagonal);
}

void TestCanvas::draw_stretch_and_copy()
{
    auto src = white_bitmap(4, 4);
    src->Canvas()->Brush().setColor(clRed);
    src->Canvas()->FillRect(Rect(0, 0, 2, 4));  // left half red, right half white

    auto dst = white_bitmap(40, 40);
    TCanvas& c = *dst->Canvas();
    c.Brush().setColor(clBlue);
    c.FillRect(Rect(0, 0, 40, 40));
    // Unscaled, the 4 x 4 picture covers 10 to 13 on both axes, so (14, 14) still shows the blue
    // ground.
    c.Draw(10, 10, src.get());
    QCOMPARE(c.Pixels(10, 10), clRed);
    QCOMPARE(c.Pixels(13, 13), clWhite);
    QCOMPARE(c.Pixels(14, 14), clBlue);

    // Transparent: the bottom-left colour (red) is left out.
    src->setTransparent(true);
    // The colour is read from the picture's own bottom-left pixel, which lies in the red half. The
    // red part then lets the blue through, as (20, 10) shows.
    QCOMPARE(src->transparentColor(), clRed);
    c.Draw(20, 10, src.get());
    QCOMPARE(c.Pixels(20, 10), clBlue);
    QCOMPARE(c.Pixels(23, 10), clWhite);
    src->setTransparent(false);

    // Each source pixel grows to 5 x 5. (2, 22) falls in the first source column, which is red,
    // and (17, 37) in the last, which is white.
    c.StretchDraw(Rect(0, 20, 20, 40), src.get());
    QCOMPARE(c.Pixels(2, 22), clRed);
    QCOMPARE(c.Pixels(17, 37), clWhite);

    // Copy the red-white square onto itself further right.
    c.CopyRect(Rect(30, 30, 34, 34), &c, Rect(10, 10, 14, 14));
    QCOMPARE(c.Pixels(30, 30), clRed);
    QCOMPARE(c.Pixels(33, 33), clWhite);
    QCOMPARE(c.Pixels(34, 34), clBlue);
}

void TestCanvas::pixels_outside_and_empty_canvas()
{
    auto bmp = white_bitmap(5, 5);
    // Coordinates count from 0, so with a width of 5 the column 5 is already outside. The answer
    // -1 is told apart from the colours these tests draw with.
    QCOMPARE(bmp->Canvas()->Pixels(5, 0), -1);
    QCOMPARE(bmp->Canvas()->Pixels(-1, 0), -1);
    QCOMPARE(bmp->Canvas()->ClipRect(), Rect(0, 0, 5, 5));
    bmp->Canvas()->LineTo(100, 100);  // outside: clipped, no crash

    // A bitmap that was never given a size still hands out a canvas. Drawing on it has to do
    // nothing, and reading it gives -1 and an empty clip rectangle.
    TBitmap empty;
    empty.Canvas()->Rectangle(0, 0, 10, 10);
    empty.Canvas()->FloodFill(0, 0, clBlack, fsBorder);
    QCOMPARE(empty.Canvas()->Pixels(0, 0), -1);
    QCOMPARE(empty.Canvas()->ClipRect(), TRect{});
}

void TestCanvas::straight_lines_cover_start_to_before_end_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("mode");
    QTest::newRow("right") << QPoint(3, 5) << QPoint(30, 5) << int(pmCopy);
    QTest::newRow("left") << QPoint(30, 5) << QPoint(3, 5) << int(pmCopy);
    QTest::newRow("down") << QPoint(7, 2) << QPoint(7, 35) << int(pmCopy);
    QTest::newRow("up") << QPoint(7, 35) << QPoint(7, 2) << int(pmCopy);
    QTest::newRow("one pixel") << QPoint(10, 10) << QPoint(11, 10) << int(pmCopy);
    QTest::newRow("from outside to inside") << QPoint(-50, 12) << QPoint(20, 12) << int(pmCopy);
    QTest::newRow("far past the edge") << QPoint(15, 20) << QPoint(200000, 20) << int(pmCopy);
    // Both ends lie far outside, yet the whole column 9 has to be drawn. A line clipped by its
    // ends alone would lose it.
    QTest::newRow("across, both ends outside") << QPoint(9, -300000) << QPoint(9, 300000) << int(pmCopy);
    // The end is the picture's last column, which stays white: the rule about the end point holds
    // at the edge too.
    QTest::newRow("ends on the last pixel") << QPoint(0, 39) << QPoint(39, 39) << int(pmCopy);
    QTest::newRow("beside the picture") << QPoint(-5, -20) << QPoint(-5, 60) << int(pmCopy);
    QTest::newRow("not-xor") << QPoint(30, 8) << QPoint(2, 8) << int(pmNotXor);
}

// A thin line along a row or a column covers its start pixel up to the one
// before its end, wherever its ends lie, in every pen mode.
void TestCanvas::straight_lines_cover_start_to_before_end()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, mode);
    // Once with a painter for each call and once within begin_paint and end_paint; the expected
    // pixels are the same.
    for (bool inPaint : {false, true}) {
        auto bmp = white_bitmap();
        TCanvas& c = *bmp->Canvas();
        if (inPaint)
            c.begin_paint();
        c.Pen().setColor(clBlack);
        c.Pen().setMode(TPenMode(mode));
        c.MoveTo(from.x(), from.y());
        c.LineTo(to.x(), to.y());
        if (inPaint)
            c.end_paint();
        const QImage img = bmp->toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool along = from.y() == to.y() ? y == from.y() : x == from.x();
                const int t = from.y() == to.y() ? x : y;
                const int a = from.y() == to.y() ? from.x() : from.y();
                const int b = from.y() == to.y() ? to.x() : to.y();
                // Here t runs along the line from a to b. A rising line covers a up to b - 1, a
                // falling one a down to b + 1: from 30 to 3 that is 30 down to 4.
                const bool covered = along && (a < b ? t >= a && t < b : t <= a && t > b);
                // The pen is black on white, and not-xor with black turns white into black, so
                // both modes share one expectation.
                const QRgb want = covered ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                // The mask drops the top byte, so only red, green and blue are compared.
                if ((img.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF))
                    QFAIL(qPrintable(QStringLiteral("%1 at (%2,%3)%4")
                                         .arg(covered ? "not drawn" : "drawn")
                                         .arg(x)
                                         .arg(y)
                                         .arg(inPaint ? " in a paint" : "")));
            }
    }
}

// One paint through a paint box's canvas and a second canvas pointed at
// the same image, as the editor draws its elements: the same pixels with
// the shared painter as with a painter for each call, and a copy of the
// picture taken halfway keeps what it had.
void TestCanvas::drawing_inside_a_paint_is_drawing_outside()
{
    auto draw = [](bool inPaint) {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas box(&image);
        TCanvas part;
        part.attach(&image);
        // Only box opens the paint, while part draws on the same image through its own pen and
        // brush. Both have to end up in the right order on the picture.
        if (inPaint)
            box.begin_paint();
        box.Pen().setColor(clBlue);
        box.MoveTo(5, 5);
        box.LineTo(150, 90);
        box.LineTo(150, 10);
        box.LineTo(-20, 10);
        part.Pen().setStyle(psDash);
        part.MoveTo(0, 100);
        part.LineTo(159, 100);
        part.Pen().setStyle(psSolid);
        part.Pen().setWidth(3);
        part.Polyline({Point(10, 60), Point(40, 30), Point(70, 60)});
        part.Pen().setWidth(1);
        part.Brush().setColor(clTeal);
        part.Rectangle(20, 20, 60, 50);
        part.Ellipse(70, 20, 120, 70);
        part.Polygon({Point(100, 80), Point(130, 110), Point(90, 115)});
        part.Arc(10, 70, 60, 118, 60, 95, 10, 95);
        // The fill has to see the pixels set so far by both canvases, since the blue lines from
        // box are its border.
        part.FloodFill(140, 60, clBlue, fsBorder);
        // Copies of a QImage share their pixels until one of them is written to. If the open paint
        // went on writing into the shared pixels, this copy would change as well, and the
        // comparison of the halfway pictures would fail.
        const QImage halfway = image;
        box.Font().setName(QStringLiteral("Arial"));
        box.Font().setSize(8);
        box.Brush().setStyle(bsClear);
        box.TextOut(25, 70, QStringLiteral("12,5 kN"));
        box.Font().setOrientation(900);
        box.TextOut(140, 115, QStringLiteral("DN 100"));
        box.Font().setOrientation(0);
        box.Brush().setColor(clYellow);
        box.TextOut(80, 2, QStringLiteral("Teil 7"));
        // The text starts at (28, 98), two pixels left of and above the rectangle, and is wider
        // than it, so the clipping is put to use.
        box.TextRect(Rect(30, 100, 70, 110), 28, 98, QStringLiteral("abgeschnitten"));
        part.Pen().setMode(pmNotXor);
        part.MoveTo(0, 0);
        part.LineTo(159, 119);
        part.MoveTo(0, 40);
        part.LineTo(159, 40);
        part.Pen().setMode(pmCopy);
        part.setPixels(3, 3, clRed);
        box.CopyRect(Rect(120, 0, 160, 20), &part, Rect(0, 0, 40, 20));
        if (inPaint)
            box.end_paint();
        return std::pair{image, halfway};
    };
    const auto [plain, plainHalfway] = draw(false);
    const auto [shared, sharedHalfway] = draw(true);
    QCOMPARE(shared, plain);
    QCOMPARE(sharedHalfway, plainHalfway);
    // Shows that the later calls really changed the picture; otherwise an equal halfway copy would
    // prove nothing.
    QVERIFY(plain != plainHalfway);
}

void TestCanvas::text_out_draws_what_the_painter_draws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("orientation");
    // A height of 0 leaves the size of 10 in force; any other value replaces it.
    QTest::addColumn<int>("height");
    QTest::newRow("label") << QStringLiteral("12,5 kN") << 0 << 0 << 0;
    QTest::newRow("turned") << QStringLiteral("DN 100") << 0 << 900 << 0;
    QTest::newRow("slanted") << QStringLiteral("x(y)") << 0 << 450 << 0;
    QTest::newRow("upside down") << QStringLiteral("Fy 2,5") << 0 << 1800 << 0;
    QTest::newRow("turned down, bold") << QStringLiteral("W 12") << int(fsBold) << 2700 << 0;
    QTest::newRow("bold italic") << QStringLiteral("Teil 7") << int(fsBold | fsItalic) << 0 << 0;
    QTest::newRow("underlined, struck out") << QStringLiteral("M(y)") << int(fsUnderline | fsStrikeOut) << 0 << 0;
    QTest::newRow("large, turned") << QStringLiteral("y[m]") << int(fsUnderline) << 900 << -30;
    QTest::newRow("umlauts and degrees") << QStringLiteral("Größe 450°C µ") << 0 << 0 << 0;
    QTest::newRow("right to left") << QStringLiteral("abc \u05e9\u05dc\u05d5\u05dd 12") << 0 << 0 << 0;
    QTest::newRow("combining marks") << QStringLiteral("e\u0301a\u0308") << 0 << 0 << 0;
    QTest::newRow("tab and blanks") << QStringLiteral(" a\tb  ") << 0 << 0 << 0;
    QTest::newRow("empty") << QString() << 0 << 0 << 0;
    QTest::newRow("10 000 characters") << QString(10000, QChar('W')) << 0 << 0 << 0;
    QTest::newRow("10 000 characters, turned down") << QString(10000, QChar('W')) << 0 << 2700 << 0;
}

// A label lands on the same pixels as the painter writes the text in the
// canvas font: drawn again, in any style and turn, and next to its
// background box.
void TestCanvas::text_out_draws_what_the_painter_draws()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(int, orientation);
    QFETCH(int, height);
    TFont font;
    font.setName(QStringLiteral("Arial"));
    font.setSize(10);
    if (height != 0)
        font.setHeight(height);
    font.setStyle(style);
    font.setColor(clBlue);
    QFont plain = font.qfont();
    // The canvas writes text without smoothed edges, so the reference has to do the same to match
    // pixel for pixel.
    plain.setStyleStrategy(QFont::NoAntialias);
    QImage want(220, 160, QImage::Format_RGB32);
    want.fill(Qt::white);
    {
        QPainter p(&want);
        for (int k = 0; k < 2; ++k) {
            p.save();
            p.translate(60, 100 + 20 * k);
            // QPainter turns clockwise for positive degrees, the font counter-clockwise in tenths:
            // 900 becomes -90.
            p.rotate(-orientation / 10.0);
            p.setFont(plain);
            p.setPen(QColor(Qt::blue));
            // drawText starts at the baseline, TextOut at the upper-left corner of the text, so
            // the reference goes down by the ascent. It does so after the turn, along the turned
            // axis.
            p.drawText(0, QFontMetrics(plain).ascent(), text);
            p.restore();
        }
    }
    auto bmp = white_bitmap(220, 160);
    TCanvas& c = *bmp->Canvas();
    c.Font().Assign(font);
    c.Font().setOrientation(orientation);
    c.Brush().setStyle(bsClear);
    c.TextOut(60, 100, text);
    // The second label goes through a shared painter and the first through its own; the reference
    // draws both rows alike.
    c.begin_paint();
    c.TextOut(60, 120, text);
    c.end_paint();
    QCOMPARE(bmp->toImage(), want);
    // The pen moves right by the unturned width of the text and keeps its row, even when the label
    // itself is turned.
    QCOMPARE(c.PenPos(), Point(60 + QFontMetrics(plain).horizontalAdvance(text), 120));
}

// A label as long as a file may hold: the pixels it sets are found on a
// picture of the text's own size, not on a square as wide as the text
// (10 000 characters once asked for a picture of 150 GB).
void TestCanvas::long_label_costs_little_memory()
{
    // Starts before the bitmap is made, so the picture itself counts towards the limit too.
    const MemoryGrowth growth;
    auto bmp = white_bitmap(400, 300);
    TCanvas& c = *bmp->Canvas();
    c.Font().setName(QStringLiteral("Arial"));
    c.Font().setSize(10);
    c.Brush().setStyle(bsClear);
    for (int quarter = 0; quarter < 4; ++quarter) {
        c.Font().setOrientation(900 * quarter);
        // From the middle of the picture the text runs right, up, left and down in turn, so each
        // label crosses the visible area.
        c.TextOut(200, 150, QString(20000, QChar('M')));
    }
    QVERIFY(count_colour(c, QRect(0, 0, 400, 300), clBlack) > 0);
    const long grown_mb = growth.megabytes();
    // If a letter took 10 pixels, the text would be 200000 wide. At 16 rows and 4 bytes a pixel
    // that is about 13 MB, whereas a square of that width would need 160 GB.
    QVERIFY2(grown_mb < 100, qPrintable(QStringLiteral("peak memory grew by %1 MB").arg(grown_mb)));
}

void TestCanvas::shapes_beside_the_picture_data()
{
    // Each shape drawn with its 20 x 20 box at (x, y) moved by the offset;
    // the rows place the box from just beside to well away from every edge
    // of a 40 x 40 picture, wide pens and labels reaching in.
    QTest::addColumn<PlacedDraw>("draw");
    // Adds 35 rows for a shape: seven distances, each at the left, right, top, bottom and lower
    // right corner. The row's function copies the shape and its place, because it runs long after
    // this loop has ended.
    auto at = [](const char* name, std::function<void(TCanvas&, int, int)> shape) {
        for (int d : {0, 1, 2, 3, 5, 8, 14}) {
            const int far = 40 + d;
            const std::pair<int, int> places[] = {{-20 - d, 10}, {far, 10}, {10, -20 - d}, {10, far}, {far, far}};
            for (const auto& [x, y] : places)
                QTest::addRow("%s at %d,%d", name, x, y)
                    << PlacedDraw([=](TCanvas& c, int o) { shape(c, x + o, y + o); });
        }
    };
    at("rectangle", [](TCanvas& c, int x, int y) { c.Rectangle(x, y, x + 20, y + 20); });
    at("wide ellipse", [](TCanvas& c, int x, int y) {
        c.Pen().setWidth(7);
        c.Ellipse(x, y, x + 20, y + 20);
    });
    at("hatched polygon", [](TCanvas& c, int x, int y) {
        c.Brush().setStyle(bsDiagCross);
        c.Polygon({{x, y + 20}, {x + 10, y}, {x + 20, y + 20}});
    });
    // From the upper right corner counter-clockwise to the upper left one, so only the top of the
    // circle is drawn although the box is larger.
    at("arc", [](TCanvas& c, int x, int y) { c.Arc(x, y, x + 20, y + 20, x + 20, y, x, y); });
    at("wide line", [](TCanvas& c, int x, int y) {
        c.Pen().setWidth(9);
        c.MoveTo(x, y);
        c.LineTo(x + 20, y + 20);
    });
    at("not-xor polyline", [](TCanvas& c, int x, int y) {
        c.Pen().setMode(pmNotXor);
        c.Polyline({{x, y}, {x + 20, y}, {x + 20, y + 20}});
    });
    at("lines to each", [](TCanvas& c, int x, int y) {
        c.Pen().setWidth(4);
        c.MoveTo(x, y);
        c.line_to_each({{x + 20, y + 5}, {x, y + 20}});
    });
    at("label", [](TCanvas& c, int x, int y) {
        c.Font().setStyle(fsBold | fsItalic);
        c.TextOut(x, y, QStringLiteral("Wj 12,5"));
    });
    at("turned label", [](TCanvas& c, int x, int y) {
        c.Font().setOrientation(900);
        // The text reads upward from its start point, so it starts at the lower edge of the box to
        // run through it.
        c.TextOut(x, y + 20, QStringLiteral("qj 1,5 kN"));
    });
}

// A picture shows of a shape at its edge or beyond what a larger picture
// shows of it there, whether the shape reaches in or stays out, drawn on
// its own or within a paint; the pen position and the recording follow
// every call all the same.
void TestCanvas::shapes_beside_the_picture()
{
    QFETCH(PlacedDraw, draw);
    // The large picture has this margin on each side, 240 pixels across in all. A diagonal hatch
    // repeating every 8 pixels still lines up: x + y grows by 200, a multiple of 8, and x - y does
    // not change.
    const int offset = 100;
    auto drawn = [&](int size, int o, bool in_paint) {
        auto bmp = white_bitmap(size, size);
        TCanvas& c = *bmp->Canvas();
        c.Pen().setColor(clRed);
        c.Brush().setColor(clBlue);
        c.Font().setName(QStringLiteral("Arial"));
        c.Font().setSize(14);
        // The pen starts at the moved origin as well. For shapes that leave the pen alone, the
        // positions compared below would otherwise differ by the offset.
        c.setPenPos({o, o});
        c.startRecording();
        if (in_paint)
            c.begin_paint();
        draw(c, o);
        if (in_paint)
            c.end_paint();
        const TPoint pos{c.PenPos().X - o, c.PenPos().Y - o};
        return std::tuple(bmp->toImage(), pos, c.recording().size());
    };
    for (bool in_paint : {false, true}) {
        const auto [small, small_pos, small_ops] = drawn(40, 0, in_paint);
        const auto [large, large_pos, large_ops] = drawn(40 + 2 * offset, offset, in_paint);
        // Cuts the middle 40 x 40 out of the large picture, the part that lies where the small one
        // does.
        QCOMPARE(small, large.copy(offset, offset, 40, 40));
        QCOMPARE(small_pos, large_pos);
        // Only the number of recorded calls is compared, since their coordinates differ by the
        // offset.
        QCOMPARE(small_ops, large_ops);
    }
}

PONTIX_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
