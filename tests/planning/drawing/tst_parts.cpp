// Geometry of the element drawing routines against the worked examples,
// checked through the canvas's recording.
#include "testmain.h"

#include "ElementPalette.h"
#include "HeightScale.h"
#include "PaintWarnings.h"
#include "SysUtils.h"
#include "Teile.h"

#include <QImage>

#include <algorithm>

namespace {

struct Fixture {
    // Must stay above pc: members are built in this order and destroyed in reverse, so the image
    // exists as long as the canvas that draws on it.
    QImage image{1200, 1200, QImage::Format_RGB32};
    PartContext pc;
    Fixture()
    {
        image.fill(Qt::white);
        pc.canvas.attach(&image);
        // Recording starts with the fixture, so a test sees what it drew from the first call on.
        // Several draw calls add up in one recording unless the test clears it.
        pc.canvas.startRecording();
        pc.env.draw_target = dtPreview;  // plain colours, no labels of the report
    }
    // Picks the operations of one name in drawing order. The tests rely on that order when they
    // index the result, as in "the second polygon is the far joint".
    std::vector<CanvasOp> ops(const QString& name) const
    {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : pc.canvas.recording())
            if (op.name == name)
                out.push_back(op);
        return out;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const CanvasOp& op : pc.canvas.recording())
            if (op.name == QLatin1String("TextOut"))
                out << op.text;
        return out;
    }
};

// Gives the number list the type of CanvasOp's args, which QCOMPARE needs to compare the two
// sides.
std::vector<int> pts(std::initializer_list<int> v) { return v; }

// One operation per line, for the message of a failed check.
QString dump(const std::vector<CanvasOp>& ops)
{
    QStringList s;
    for (const CanvasOp& op : ops)
        s << op.toString();
    return s.join(QLatin1Char('\n'));
}

}  // namespace

// Lets a test table have a column of this type, as the threaded rod's does. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::vector<int>)

class TestParts : public QObject {
    Q_OBJECT
private slots:
    void select_styles_data();
    void select_styles();
    void pipe_worked_example();
    void support_element_worked_example();
    void universal_joint_worked_example_data();
    void universal_joint_worked_example();
    void universal_joint_short_rod_draws_no_rod();
    void free_support_data();
    void free_support();
    void frame_end_adapter_angle_pair();
    void frame_wall_connector_80();
    void frame_profile_holes_data();
    void frame_profile_holes();
    void frame_beam_restores_draw_target();
    void windows_read_once_per_routine();
    void frame_adapter_holes_stop_below_length();
    void strut_bar_width_data();
    void strut_bar_width();
    void support_console_label();
    void threaded_rod_width_data();
    void threaded_rod_width();
    void wall_height_data();
    void wall_height();
    void angle_bracket_truncates();
    void distributed_load_thickness_data();
    void distributed_load_thickness();
    void cantilever_bracket_catalogue_height();
    void console_beam_stf_holes();
    void duct_rail_height_data();
    void duct_rail_height();
    void duct_geometry_data();
    void duct_geometry();
    void height_scale_data();
    void height_scale();
    void palette_data();
    void palette();
    void paint_warning_once();
};

void TestParts::select_styles_data()
{
    // The same style number gives different colours by target: -100 is yellow in the editor, teal
    // in the preview and grey in the frame report. Style 20 is green in the editor but white in
    // the report, where the marks -100 and -110 keep their yellow.
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("hoverFree");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("brush");
    QTest::addColumn<int>("brushStyle");
    QTest::newRow("editor marked fill") << 0 << -100 << true << clBlack << clYellow << int(bsSolid);
    QTest::newRow("editor marked outline") << 0 << -110 << true << clYellow << clPartGrey << int(bsSolid);
    QTest::newRow("editor blue") << 0 << 10 << true << clBlue << clPartGrey << int(bsSolid);
    QTest::newRow("editor green") << 0 << 20 << true << clBlack << clGreen << int(bsSolid);
    QTest::newRow("editor teal") << 0 << 25 << true << clBlack << clTeal << int(bsSolid);
    QTest::newRow("editor sky") << 0 << 30 << true << clBlack << clSkyBlue << int(bsSolid);
    QTest::newRow("preview marked: no yellow") << 2 << -100 << true << clBlack << clTeal << int(bsSolid);
    QTest::newRow("portal form") << 3 << -100 << true << clBlack << clBtnFace << int(bsSolid);
    QTest::newRow("frame report") << 4 << -100 << true << clBlack << clPartGrey << int(bsSolid);
    QTest::newRow("frame diagram 7") << 7 << 0 << true << clBlack << clPartGrey << int(bsSolid);
    QTest::newRow("report marked keeps yellow") << -1 << -100 << true << clBlack << clYellow << int(bsSolid);
    QTest::newRow("report outline keeps yellow pen") << -1 << -110 << true << clYellow << clWhite << int(bsSolid);
    QTest::newRow("report body white") << -1 << 20 << true << clBlack << clWhite << int(bsSolid);
    QTest::newRow("hover") << 20 << 0 << true << clBlack << clTeal << int(bsSolid);
    // The brush is clear here, so the white in the brush column is not compared.
    QTest::newRow("hover busy: outline only") << 20 << 0 << false << clBlack << clWhite << int(bsClear);
}

void TestParts::select_styles()
{
    QFETCH(int, target);
    QFETCH(int, style);
    QFETCH(bool, hoverFree);
    Fixture f;
    f.pc.env.draw_target = target;
    f.pc.env.hover_free = hoverFree;
    // A known colour to start from, so that a colour found afterwards does not depend on the
    // canvas's default.
    f.pc.canvas.Brush().setColor(clWhite);
    f.pc.select(style);
    QTEST(f.pc.canvas.Pen().color(), "pen");
    QTEST(int(f.pc.canvas.Brush().style()), "brushStyle");
    // A clear brush paints nothing, so its colour is checked for solid brushes alone.
    if (f.pc.canvas.Brush().style() == bsSolid)
        QTEST(f.pc.canvas.Brush().color(), "brush");
    // Whatever the style, select() has to leave the text size at 8.
    QCOMPARE(f.pc.canvas.Font().size(), 8);
}

void TestParts::pipe_worked_example()
{
    Fixture f;
    f.pc.env.draw_target = dtEditor;
    draw_pipe(f.pc, 300, 500, 114.3, 3.6, 30, 0, 150, 1, 0, 50, 0, QString(), 1.5, QStringLiteral("R1"));
    const auto el = f.ops(QStringLiteral("Ellipse"));
    QVERIFY2(el.size() >= 3, qPrintable(dump(el)));
    // At scale 50 a millimetre is half a pixel. The axis lies 150 mm above y = 500, at 425. The
    // insulation is 114.3 + 2 * 30 = 174.3 mm across, a radius of 43.575 px: 425 - 43.575 is cut
    // to 381 and 425 + 43.575 to 468.
    QCOMPARE(el[0].args, pts({256, 381, 343, 468}));  // insulation
    // The bare pipe has a radius of 114.3 / 4 = 28.575 px, so 300 - 28.575 is cut to 271 and 300 +
    // 28.575 to 328.
    QCOMPARE(el[1].args, pts({271, 396, 328, 453}));  // pipe outside
    QCOMPARE(el[1].brushColor, clSilver);
    QCOMPARE(el[3].brushColor, clAqua);  // water in the bore
    const auto rc = f.ops(QStringLiteral("Rectangle"));
    QCOMPARE(rc.size(), size_t(1));
    // The stem fills the gap between the insulation's lower edge at 468 and the reference line at
    // 500.
    QCOMPARE(rc[0].args, pts({298, 468, 302, 500}));  // clamp stem
    const auto lines = f.ops(QStringLiteral("LineTo"));
    QVERIFY(!lines.empty());
    // A recorded LineTo holds its start point and then its end point, so index 1 is the y where
    // the line begins.
    QCOMPARE(lines[0].args[1], 425);  // centre line through the axis
    QVERIFY(f.texts().isEmpty());     // default label place: no label here

    Fixture g;
    g.pc.env.typed_scale = 50;
    // The label place is typed as offsets in mm: 50 to the right and 20 up become 25 and 10 px,
    // which puts the name at (325, 490).
    draw_pipe(g.pc, 300, 500, 114.3, 3.6, 30, 0, 150, 1, 0, 50, 0, QStringLiteral("1;50;-20;"), 1.5,
              QStringLiteral("R1"));
    const auto t = g.ops(QStringLiteral("TextOut"));
    QCOMPARE(t.size(), size_t(2));
    // Read from the canvas, because the first text is shifted from the second by just this font
    // height.
    const int hf = g.pc.canvas.Font().height();
    QCOMPARE(t[0].args, pts({300 + hf + 25, 490}));
    QCOMPARE(t[1].args, pts({325, 490}));
    QCOMPARE(t[1].text, QStringLiteral("R1"));
}

void TestParts::support_element_worked_example()
{
    Fixture f;
    draw_support_element(f.pc, 400, 500, 300, 50, 0, part_keys::support_element_m12);
    const auto p = f.ops(QStringLiteral("Polygon"));
    QCOMPARE(p.size(), size_t(4));
    // 300 mm are 150 px at scale 50, so the head plate's upper edge is at 500 - 150 = 350. It is 2
    // px thick, and the pieces below it follow on without a gap: 352, 362, 382 and down to the
    // foot at 500.
    QCOMPARE(p[0].args, pts({377, 350, 377, 352, 423, 352, 423, 350}));  // head plate 46 px
    QCOMPARE(p[1].args, pts({380, 352, 390, 362, 410, 362, 420, 352}));  // 40 -> 20 px
    QCOMPARE(p[2].args[1], 362);
    QCOMPARE(p[2].args[3], 382);
    QCOMPARE(p[3].args[1], 382);
    QCOMPARE(p[3].args[3], 500);
    const auto axis = f.ops(QStringLiteral("LineTo"));
    // The axis sticks out 5 px beyond both ends: 500 + 5 and 350 - 5. It is the last line drawn.
    QCOMPARE(axis.back().args, pts({400, 505, 400, 345}));
    QCOMPARE(axis.back().penStyle, psDashDot);
}

void TestParts::universal_joint_worked_example_data()
{
    QTest::addColumn<int>("Q");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("farDx");
    QTest::addColumn<int>("farDy");
    // The rod is 150 long and spans 100 across, so the other leg is the root of 150² - 100², about
    // 111.8. Added to y = 300 it gives 411.8, cut to 411, hence 111 here; subtracted from x = 500
    // it gives 388.2, cut to 388, hence -112 in the next rows.
    QTest::newRow("Q 0 wall") << 0 << 0 << -100 << 111;
    QTest::newRow("Q 10 wall") << 10 << 0 << -112 << 100;  // 500 - 111.8 cut to 388
    // On a ceiling construction Q 0 has the legs that Q 10 has on a wall, so both inputs together
    // decide which leg is the long one.
    QTest::newRow("Q 0 ceiling") << 0 << 1 << -112 << 100;
}

void TestParts::universal_joint_worked_example()
{
    QFETCH(int, Q);
    QFETCH(int, kind);
    Fixture f;
    f.pc.env.construction_kind = kind;
    draw_universal_joint(f.pc, 500, 300, 100, 150, part_keys::universal_joint_m12, 0, 100, Q, 0);
    const auto poly = f.ops(QStringLiteral("Polygon"));
    QCOMPARE(poly.size(), size_t(2));
    // The far joint is the second polygon, and its first point is the joint point. The start point
    // is taken off so that the table holds plain offsets.
    QTEST(poly[1].args[0] - 500, "farDx");  // far joint point
    QTEST(poly[1].args[1] - 300, "farDy");
    const auto rod = f.ops(QStringLiteral("LineTo")).front();
    QCOMPARE(rod.penWidth, 24);
    // The rod does not begin at the given point but at the near pin, 33 to the left and 20 below
    // it.
    QCOMPARE(rod.args[0], 500 - 33);  // near pin
    QCOMPARE(rod.args[1], 300 + 20);
    const auto pins = f.ops(QStringLiteral("Ellipse"));
    // The pin is as wide as the rod's pen, so rod and pin join without a step.
    QCOMPARE(pins[0].args[2] - pins[0].args[0], 24);
}

void TestParts::universal_joint_short_rod_draws_no_rod()
{
    Fixture f;
    // A rod of 100 cannot span a distance of 150: 100² - 150² is negative and has no root. The
    // routine must then draw neither rod nor joints.
    draw_universal_joint(f.pc, 500, 300, 150, 100, part_keys::universal_joint_m12, 0, 100, 0, 0);
    QVERIFY(f.ops(QStringLiteral("LineTo")).empty());
    QVERIFY(f.ops(QStringLiteral("Polygon")).empty());
}

void TestParts::free_support_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("jb");
    QTest::addColumn<int>("jm");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("drawn");
    // A' = (400, 470), B' = (230, 300); band from A' - 32 d to B' + 32 d.
    const double d = std::sqrt(0.5);
    // A' and B' are 170 apart in x and in y, which is 240.4 along the slope. Taking 32 off at each
    // end leaves 176.4, and the cut to whole numbers gives 176.
    const int band = int(std::hypot(170 - 64 * d, 170 - 64 * d));
    QTest::newRow("45 degrees plates") << 2 << 45 << 2 << 2 << band << true;
    // From here on one input at a time leaves the drawable case: the angle, the view or a joint
    // type. The length is then 0 and nothing is drawn.
    QTest::newRow("90 degrees") << 2 << 90 << 2 << 2 << 0 << false;
    QTest::newRow("view 0") << 0 << 45 << 2 << 2 << 0 << false;
    QTest::newRow("joint type 1") << 2 << 45 << 1 << 2 << 0 << false;
    QTest::newRow("joint type 3") << 2 << 45 << 0 << 3 << 0 << false;
}

void TestParts::free_support()
{
    QFETCH(int, view);
    QFETCH(int, g);
    QFETCH(int, jb);
    QFETCH(int, jm);
    QFETCH(bool, drawn);
    Fixture f;
    // The value -1 in the length argument asks for the computed length.
    QTEST(draw_free_support(f.pc, 400, 500, 200, 300, jb, jm, view, 100, g, 41, -1, 0, 0), "length");
    QVERIFY(f.ops(QStringLiteral("Polygon")).empty());  // a length request draws nothing
    // Other values come back unchanged, even another negative one, so -1 alone is the request.
    QCOMPARE(draw_free_support(f.pc, 400, 500, 200, 300, jb, jm, view, 100, g, 41, -5, 0, 0), -5);
    QCOMPARE(draw_free_support(f.pc, 400, 500, 200, 300, jb, jm, view, 100, g, 41, 1234, 0, 0), 1234);
    const auto poly = f.ops(QStringLiteral("Polygon"));
    // The recording covers the calls with -5 and 1234, since the request before them left no
    // polygon.
    QCOMPARE(!poly.empty(), drawn);
    if (drawn) {
        const auto band = poly.back().args;  // Em - qn, Em + qn, Eb + qn, Eb - qn
        const double width = std::hypot(band[2] - band[0], band[3] - band[1]);
        // The corners are cut to whole pixels. That can shift the difference of two corners by
        // less than 1 px in x and in y, so the width is off by less than the root of 2, about
        // 1.41, and 1.5 is enough.
        QVERIFY2(std::abs(width - 41) <= 1.5, qPrintable(QString::number(width)));
        QCOMPARE(f.ops(QStringLiteral("LineTo")).front().args, pts({400, 470, 230, 300}));  // A' to B'
    }
}

void TestParts::frame_end_adapter_angle_pair()
{
    Fixture f;
    f.pc.env.draw_target = dtFrameReport;  // scale is pixels per mm there
    draw_frame_end_adapter(f.pc, QStringLiteral("WDP T 100-140"), 300, 400, 0, 1.0, 125, 10);
    const auto r = f.ops(QStringLiteral("Rectangle"));
    // With one pixel per mm, v is measured from y = 400 and u from x = 300: -220 gives 180 and -88
    // gives 312. The beam leg starts where this leg ends, at (308, 312).
    QCOMPARE(r[0].args, pts({300, 180, 308, 312}));  // post leg v -220 .. -88
    QCOMPARE(r[1].args, pts({308, 312, 440, 320}));  // beam leg u 8 .. 140
    QCOMPARE(r[2].args, pts({333, 304, 353, 312}));  // beam-leg slots
    QCOMPARE(r[3].args, pts({403, 304, 423, 312}));
    // The slots are 20 long and 70 apart on both legs. The recording keeps the arguments as they
    // were passed, so here the lower edge comes before the upper one.
    QCOMPARE(r[4].args, pts({308, 287, 316, 267}));  // post-leg slots
    QCOMPARE(r[5].args, pts({308, 217, 316, 197}));
    const auto g = f.ops(QStringLiteral("Polygon")).front();
    QCOMPARE(g.args, pts({308, 302, 308, 185, 318, 185, 435, 302, 435, 312, 318, 312}));

    Fixture m;
    m.pc.env.draw_target = dtFrameReport;
    draw_frame_end_adapter(m.pc, QStringLiteral("STA T 80"), 300, 400, 0, 1.0, 125, 1);
    const auto bolts = m.ops(QStringLiteral("Ellipse"));
    // The larger x comes first because this side is mirrored. The centre is at 300 - 40 = 260, and
    // 12 to either side gives 272 and 248.
    QCOMPARE(bolts[0].args, pts({272, 388, 248, 412}));  // washer of the bolt 40 mm left of the anchor
    QVERIFY(m.ops(QStringLiteral("Rectangle")).size() == 3);
}

void TestParts::frame_wall_connector_80()
{
    Fixture f;
    f.pc.env.draw_target = dtFrameReport;
    draw_frame_wall_connector(f.pc, QStringLiteral("WBD T 80"), 500, 300, 0, 1.0, 0, 0);
    const auto r = f.ops(QStringLiteral("Rectangle"));
    // The piece is drawn mirrored, so x runs from right to left: 500 + 60 first, then 500 - 140.
    // The expected values must keep that order, as the recording does not sort corners.
    QCOMPARE(r[0].args, pts({560, 300, 360, 312}));  // plate 140 left .. 60 right, 12 below
    QCOMPARE(r[1].args, pts({400, 312, 380, 320}));  // bolt head 110 left
    QCOMPARE(r[2].args, pts({395, 320, 385, 325}));  // shank end 20 .. 25 below
    QCOMPARE(r[3].args, pts({540, 312, 520, 320}));  // bolt head 30 right
    const auto p = f.ops(QStringLiteral("Polygon"));
    QCOMPARE(p.size(), size_t(4));
    QCOMPARE(p[0].args[1], 335);  // side pieces 35 .. 55 below
    // The first and third points hold the piece's two edges, 300 + 35 and 300 + 55. The second
    // piece is 90 further down.
    QCOMPARE(p[0].args[5], 355);
    QCOMPARE(p[1].args[1], 425);  // and 125 .. 145 below
}

void TestParts::frame_profile_holes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("ellipses");
    QTest::addColumn<int>("slots");
    QTest::newRow("beam 30: holes to u = 40") << 0 << 30 << 4 << 0;
    QTest::newRow("beam 50: one slot") << 0 << 50 << 6 << 1;
    // The one added is the round hole j1 that comes after slot j0; the ten are the other holes.
    // The sums in the post rows are split in the same way.
    QTest::newRow("beam 87: slot j0, hole j1") << 0 << 87 << 10 + 1 << 1;
    QTest::newRow("post 160 down") << 10 << 160 << 16 + 3 << 3;
    // Codes 10 and 12 draw the same post in opposite directions. At the same length they differ by
    // two holes and one slot, so a mix-up of the two codes would show here.
    QTest::newRow("post 160 up") << 12 << 160 << 14 + 3 << 2;
    // A profile without length still draws its outline: with no polygon at all the count of slots
    // would be -1, not 0.
    QTest::newRow("length 0") << 0 << 0 << 0 << 0;
}

void TestParts::frame_profile_holes()
{
    QFETCH(int, code);
    QFETCH(int, length);
    Fixture f;
    f.pc.env.draw_target = dtFrameReport;
    draw_frame_profile(f.pc, QStringLiteral("TP T 80"), 300, 300, 0, 1.0, length, code);
    QTEST(int(f.ops(QStringLiteral("Ellipse")).size()), "ellipses");
    // The size is turned into an int before the subtraction, because an unsigned 0 - 1 would wrap
    // round to a huge number.
    QTEST(int(f.ops(QStringLiteral("Polygon")).size()) - 1, "slots");  // less the outline
}

void TestParts::frame_beam_restores_draw_target()
{
    Fixture f;
    std::vector<int> stored;
    f.pc.store_draw_target = [&](int t) { stored.push_back(t); };
    // This call is the first entry in the stored list; the other two come from the drawing
    // routine.
    f.pc.set_draw_target(dtReport);
    draw_frame_beam_angle_pair(f.pc, QStringLiteral("WDP T 100-140"), 100, 600, 400, 50);
    QCOMPARE(f.pc.env.draw_target, int(dtReport));
    // The routine switches to the editor for its own drawing and then puts back the target it
    // found. Without the last step whatever is drawn next would get the editor's colours.
    QCOMPARE(stored, (std::vector<int>{dtReport, dtEditor, dtReport}));
    QCOMPARE(f.ops(QStringLiteral("Polygon")).size(), size_t(4));  // two gussets per end
}

// A routine reads the windows once however often it selects its pens; a
// mark set between two elements reaches the next one, and a draw target
// changed within a routine is read anew.
void TestParts::windows_read_once_per_routine()
{
    Fixture f;
    int reads = 0;
    bool marked = false;
    int stored = dtEditor;
    // The two hooks play the windows: what one stores the other hands back, so a fresh reading
    // does not undo a change of the draw target.
    f.pc.store_draw_target = [&](int t) { stored = t; };
    f.pc.refresh_env = [&](PartEnv& env) {
        ++reads;
        env.marked = marked;
        env.draw_target = stored;
    };
    draw_angle_bracket(f.pc, QStringLiteral("100"), 100, 200, 100, 0, 1, 0);
    // The drawing has several parts, but the hook ran once for the whole routine.
    QCOMPARE(reads, 1);
    const auto unmarked = f.ops(QStringLiteral("Polygon"));
    QVERIFY(!unmarked.empty());
    QVERIFY(unmarked.front().brushColor != clYellow);

    marked = true;
    // Without this, front() below would still find the unmarked bracket's polygon.
    f.pc.canvas.clearRecording();
    draw_fixed_bearing(f.pc, 300, 300, 50, 0, QStringLiteral("B"));
    // The second routine read again, and that is how the mark set in between reached it.
    QCOMPARE(reads, 2);
    const auto polygons = f.ops(QStringLiteral("Polygon"));
    QVERIFY(!polygons.empty());
    QCOMPARE(polygons.front().brushColor, clYellow);

    marked = false;
    f.pc.set_draw_target(dtReport);
    std::vector<int> targets;
    // The hook is replaced to log the target at every reading; the calls before are not in the
    // list.
    f.pc.refresh_env = [&](PartEnv& env) {
        env.draw_target = stored;
        targets.push_back(stored);
    };
    draw_frame_beam_angle_pair(f.pc, QStringLiteral("WDP T 100-140"), 100, 600, 400, 50);
    // The routine switches to the editor midway. Finding that target in the log proves a reading
    // after the switch, and not just one at the start.
    QVERIFY(std::count(targets.begin(), targets.end(), int(dtEditor)) >= 1);
    QCOMPARE(stored, int(dtReport));
}

void TestParts::frame_adapter_holes_stop_below_length()
{
    Fixture f;
    f.pc.env.construction_kind = 1;
    draw_frame_adapter(f.pc, 100, 500, 100, 1, 350, 0, part_keys::end_connector_80);
    const auto el = f.ops(QStringLiteral("Ellipse"));
    // From 10 to 270 in steps of 20 there are 14 places with two holes each, so 28, and five more
    // in the middle row: 33.
    QCOMPARE(el.size(), size_t(14 * 2 + 5));       // c = 10 .. 270, middle row at k = 2 and 5
    // The last pair begins at size() - 2. The holes have a radius of 5, and in the mirrored
    // drawing the edge nearer to x = 100 is passed first: 270 - 5 = 265 to the left.
    QCOMPARE(el[el.size() - 2].args[0], 100 - 265);  // c = 270, mirrored
    Fixture g;
    draw_frame_adapter(g.pc, 100, 500, 100, 0, 50, 0, part_keys::end_connector_80);
    // A length of 50, unmirrored: the first polygon is a plate 2 px thick and 80 high, standing 8
    // to 10 px from the start point.
    QCOMPARE(g.ops(QStringLiteral("Polygon")).front().args, pts({110, 500, 108, 500, 108, 420, 110, 420}));
}

void TestParts::strut_bar_width_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("halfBar");
    // The bar changes between 390 and 391, so 390 itself still belongs to the narrow one.
    QTest::newRow("390 keeps the narrow bar") << 390.0 << 12;
    QTest::newRow("391 gets the wide bar") << 391.0 << 20;
}

void TestParts::strut_bar_width()
{
    QFETCH(double, length);
    Fixture f;
    draw_strut(f.pc, 600, 100, length, 100, 0);
    const auto p = f.ops(QStringLiteral("Polygon")).front();
    // 22 numbers are 11 points. The indices below depend on this outline: 2 is the second point's
    // x and 16 the ninth's.
    QCOMPARE(p.args.size(), size_t(22));
    QTEST(p.args[2] - 600, "halfBar");
    // Scale 100 is one pixel per mm, so 390 puts the head plate at 600 - 390 = 210.
    QCOMPARE(p.args[16], 600 - int(length));  // head plate at -L
}

void TestParts::support_console_label()
{
    Fixture f;
    f.pc.env.draw_target = dtEditor;
    draw_support_console(f.pc, 600, 100, 500, 100, 20, 0);
    const auto t = f.ops(QStringLiteral("TextOut"));
    QCOMPARE(t.size(), size_t(1));
    // The console reaches 500 to the side and 500 down, and the label names the slope: 500 times
    // the root of 2 is 707.1.
    QCOMPARE(t[0].text, QStringLiteral("L=707 mm"));
    // The middle of the slope: 600 - 250 and 100 + 250.
    QCOMPARE(t[0].args, pts({350, 350}));
    // The label must not leave its own font size behind for the next element.
    QCOMPARE(f.pc.canvas.Font().size(), 8);

    Fixture preview;  // no label in the placement preview, nor for length 0
    draw_support_console(preview.pc, 600, 100, 500, 100, 20, 1);
    // The target changes for the second call, because the editor is where a label would otherwise
    // appear; that way the length of 0 alone explains its absence.
    preview.pc.env.draw_target = dtEditor;
    draw_support_console(preview.pc, 600, 100, 0, 100, 20, 0);
    QVERIFY(preview.texts().isEmpty());
    // The marker is upright through the start point and reaches 50 px above and below y = 100.
    QCOMPARE(preview.ops(QStringLiteral("LineTo")).front().args, pts({600, 50, 600, 150}));  // marker
}

void TestParts::threaded_rod_width_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<std::vector<int>>("first");
    // 12 mm are 12 px at scale 100, 6 to either side of x = 100.
    QTest::newRow("M12 vertical") << "GW M12" << 0 << pts({94, 500, 106, 400});
    // The pipe thread is 25 mm wide. Both edges are cut downwards, 487.5 to 487 and 512.5 to 512,
    // so the drawn width stays 25.
    QTest::newRow("G 1\" horizontal") << "G 1\"" << 1 << pts({100, 487, 200, 512});  // 12.5 mm: 487.5 cut to 487
    QTest::newRow("unknown is 60 wide") << "xyz" << 0 << pts({70, 500, 130, 400});
    // The empty list stands for "no rectangle expected" and is treated separately in the test.
    QTest::newRow("orientation 2 draws nothing") << "GW M8" << 2 << std::vector<int>{};
}

void TestParts::threaded_rod_width()
{
    QFETCH(QString, designation);
    QFETCH(int, orientation);
    QFETCH(std::vector<int>, first);
    Fixture f;
    draw_threaded_rod(f.pc, designation, 100, 500, 100, 100, orientation);
    const auto r = f.ops(QStringLiteral("Rectangle"));
    if (first.empty()) {
        QVERIFY(r.empty());
        return;
    }
    QCOMPARE(r.front().args, first);
    // The horizontal rod consists of two rectangles, the upright one of a single one.
    QCOMPARE(r.size(), size_t(orientation == 1 ? 2 : 1));
}

void TestParts::wall_height_data()
{
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("strokes");
    // Ceiling 2500 at scale 50: the face ends 1250 + 20 px above y = 1300.
    QTest::newRow("ceiling 2500") << 2500.0 << 0 << 30 << 129;  // y 30 .. 1310 every 10 px
    // The top is the same, but with the profile in front of the wall there is no hatching.
    QTest::newRow("T-profile 200") << 2500.0 << 200 << 30 << 0;
}

void TestParts::wall_height()
{
    QFETCH(double, ceiling);
    QFETCH(int, profile);
    Fixture f;
    f.pc.env.ceiling_y = ceiling;
    f.pc.env.drawing_height = 25;  // scaled without /100 for the profile top
    f.pc.env.t_profile_left = profile;
    draw_left_wall(f.pc, 500, 1300, 50);
    const auto lines = f.ops(QStringLiteral("LineTo"));
    QTEST(lines[0].args[1], "top");
    // Two lines in the recording are not hatch strokes.
    QTEST(int(lines.size()) - 2, "strokes");
    if (profile > 0) {
        const auto body = f.ops(QStringLiteral("Polygon")).back();
        // The second and third points span the profile's web: 200 mm are 100 px, less the flange.
        QCOMPARE(body.args[2] - body.args[4], 100 - 3);  // 200 mm at scale 50, flange 3 px
        QCOMPARE(body.brushColor, clSkyBlue);
    }
}

void TestParts::angle_bracket_truncates()
{
    Fixture f;
    draw_angle_bracket(f.pc, QStringLiteral("100"), 100, 100, 50, 0, 0, 0);
    const auto r = f.ops(QStringLiteral("Rectangle"));
    // Lengths are cut, not rounded, and the lower end is 100 + 50 = 150 for the 100 mm leg.
    QCOMPARE(r[0].args, pts({100, 101, 101, 150}));  // 2.5 mm plate: 1.25 px cut to 1
    Fixture pair;
    pair.pc.env.member_height = 41;
    draw_angle_bracket(pair.pc, QStringLiteral("100"), 100, 200, 100, 0, 1, 0);
    const auto p = pair.ops(QStringLiteral("Polygon"));
    QCOMPARE(p[0].args, pts({102, 202, 199, 202, 102, 299}));  // gusset below the anchor
    // 200 - 41 = 159 is the upper side of the member; 2.5 more gives 156.5, cut to 156. Without
    // the member height both gussets would start from the same line.
    QCOMPARE(p[2].args[1], 156);  // the pair's gusset: 41 mm higher, flipped (159 - 2.5)
}

void TestParts::distributed_load_thickness_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("top");
    // Loads below 10 kN/m share the thickness of 10, so a small load stays visible. The 5 is the
    // gap between the base at y = 500 and the load's lower edge.
    QTest::newRow("3 kN/m as thick as 10") << 3.0 << 500 - 5 - 10;
    QTest::newRow("10 kN/m") << 10.0 << 500 - 5 - 10;
    // Above 10 the thickness grows with the load: 25 kN/m give 25 px, so the top is at 500 - 5 -
    // 25 = 470.
    QTest::newRow("25 kN/m is 2.5 times") << 25.0 << 500 - 5 - 25;
}

void TestParts::distributed_load_thickness()
{
    QFETCH(double, q);
    Fixture f;
    f.pc.env.frame_portal_kind = true;  // the level is ignored: base on y
    draw_distributed_load(f.pc, 100, 500, 2000, 1000, q, 100, 0, QStringLiteral("q1"), 0);
    const auto r = f.ops(QStringLiteral("Rectangle")).front();
    QTEST(r.args[1], "top");
    // 1000 mm at one pixel per mm, counted from x = 100.
    QCOMPARE(r.args[2], 1100);
    QCOMPARE(r.brushStyle, bsVertical);
}

void TestParts::cantilever_bracket_catalogue_height()
{
    Fixture f;
    // Stands in for the catalogue: a known designation gives 41, and the negative value means that
    // there is no row.
    f.pc.env.cantilever_arm_height = [](const QString& d, int) { return d == QLatin1String("AK 41-750") ? 41.0 : -1; };
    draw_cantilever_bracket(f.pc, QStringLiteral("AK 41-750"), 100, 300, 750, 100, 0, 8);
    draw_cantilever_bracket(f.pc, QStringLiteral("none"), 100, 300, 750, 100, 0, 8);
    const auto p = f.ops(QStringLiteral("Polygon"));
    // The arm's top is at 300 - 41 = 259 and its end at 100 + 750 = 850. The wall plate lies
    // between 100 and 108 and reaches down to 345.
    QCOMPARE(p[0].args, pts({108, 300, 108, 259, 850, 259, 850, 300, 108, 300, 108, 345, 100, 345, 100, 259, 108, 259}));
    QCOMPARE(p[1].args[3], 270);  // without a catalogue row the arm is 30 mm high
}

void TestParts::console_beam_stf_holes()
{
    Fixture f;
    draw_console_beam(f.pc, 100, 500, 100, 120, 0.3, 0, 0, 1, QStringLiteral("STF"));
    const auto el = f.ops(QStringLiteral("Ellipse"));
    // (275 - 25) / 50 + 1 = 6 places along the beam.
    QCOMPARE(el.size(), size_t(12));                  // p = 25, 75, ... 275, two each
    // The centre is at (100 + 25, 500 - 35) = (125, 465), with a radius of 7 around it.
    QCOMPARE(el[0].args, pts({118, 458, 132, 472}));  // 25 mm along, 35 up, diameter 14
    // The upper hole is 85 up, which leaves 35 to the top of a 120 mm beam, as much as the lower
    // hole has to the bottom.
    QCOMPARE(el[1].args[1], 500 - 85 - 7);
    QCOMPARE(f.ops(QStringLiteral("LineTo")).size(), size_t(2));  // flange lines

    Fixture dashed;
    draw_console_beam(dashed.pc, 100, 500, 100, 120, 0.3, 3, 1, 1, QStringLiteral("STF"));
    const auto lines = dashed.ops(QStringLiteral("LineTo"));
    QCOMPARE(lines.size(), size_t(2));
    QCOMPARE(lines[0].penStyle, psDash);
    QCOMPARE(lines[0].args[0], 120);  // the bracket's lines start 20 mm from the anchor
}

void TestParts::duct_rail_height_data()
{
    // The height is the number after the first slash. A trailing D stands for two rails back to
    // back, so 38 becomes 76. An empty name, or one with letters in that place, gives 0 and no
    // error.
    QTest::addColumn<QString>("rail");
    QTest::addColumn<int>("height");
    QTest::newRow("double") << "41/38/2,0 D" << 76;
    QTest::newRow("single") << "41/38/2,0" << 38;
    QTest::newRow("none") << "" << 0;
    QTest::newRow("no height in the name") << "abc/xy" << 0;
}

void TestParts::duct_rail_height()
{
    QFETCH(QString, rail);
    // The leading colons reach the free function; inside the class the plain name means this test
    // method.
    QTEST(::duct_rail_height(rail), "height");
}

// A duct of 400 x 200 mm with 20 mm insulation, 100 mm below the reference
// line, drawn at scale 50 (0.5 px per mm) from (100, 200); 30 kg/m over a
// span of 1500 mm gives 0.44 kN. Hangers are the blue lines.
void TestParts::duct_geometry_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("sheet");
    QTest::addColumn<double>("tx");
    QTest::addColumn<QStringList>("ops");
    // The duct is 200 x 100 px from (100, 250), since 100 mm below the line are 50 px. The
    // insulation adds 10 px around it. The third rectangle is the inside of the 1 mm sheet: 299.5
    // and 349.5 are cut to 299 and 349, while 100.5 and 250.5 fall back to the outer edge.
    const QStringList body_hanging{"Rectangle(90,240,310,360)", "Rectangle(100,250,300,350)",
                                   "Rectangle(100,250,299,349)", "Polyline(100,349,140,270,299,250)"};
    // Short stubs join the rods to the duct's sides. The rods run from the reference line at 200
    // to y = 290, 2 px outside the duct.
    const QStringList hangers_at_sides{"LineTo(94,290,100,290)", "LineTo(306,290,300,290)",
                                       "blue LineTo(98,200,98,290)", "blue LineTo(302,200,302,290)"};
    const QString text_below = "TextOut(100,370,\"0,44 kN LK1\")";
    QTest::newRow("hanging, trapeze as long as the duct")
        << 0 << 1.0 << 400.0 << (body_hanging + hangers_at_sides + QStringList{text_below});
    // A trapeze of 400 or less is no wider than the duct, so the hangers take the duct's sides and
    // no rail is drawn.
    QTest::newRow("hanging, trapeze shorter than the duct")
        << 0 << 1.0 << 0.0 << (body_hanging + hangers_at_sides + QStringList{text_below});
    // 600 mm are 300 px around the middle at x = 200, so 50 and 350, and the rods stand 2 px
    // further out. The rail goes on 25 px (50 mm) beyond them on both sides, from 23 to 377, which
    // makes the 700 in its label. Its 41 mm are cut to 20 px, 360 to 380, and the load text moves
    // below the rail's name.
    QTest::newRow("hanging on a trapeze rail")
        << 0 << 1.0 << 600.0
        << (body_hanging + QStringList{"blue LineTo(48,200,48,360)", "blue LineTo(352,200,352,360)",
                                       "Rectangle(23,360,377,380)", "TextOut(23,390,\"41/41/2,0 x 700\")",
                                       "TextOut(23,410,\"0,44 kN LK1\")"});
    // Two sheets of 200 mm fill the 400 mm width, and in the next row two of 100 mm fill the
    // height. No opening is left, so the body with its insulation is omitted, but hangers and text
    // stay.
    QTest::newRow("sheet half the width: no body") << 0 << 200.0 << 400.0 << (hangers_at_sides + QStringList{text_below});
    QTest::newRow("sheet half the height: no body") << 0 << 100.0 << 400.0 << (hangers_at_sides + QStringList{text_below});
    // 200 - 2 * 99 leaves an opening 2 mm high, which is 1 px: 299.5 to 300.5, cut to 299 and 300.
    QTest::newRow("sheet just below half the height") << 0 << 99.0 << 400.0
        << (QStringList{"Rectangle(90,240,310,360)", "Rectangle(100,250,300,350)", "Rectangle(149,299,250,300)",
                        "Polyline(149,300,169,299,250,299)"}
            + hangers_at_sides + QStringList{text_below});
    // The insulation's lower edge stands on the line at 200 and the duct 10 px higher; the
    // distance of 100 mm has no effect here. The lower edge comes first in the rectangles, and
    // there are no hangers.
    QTest::newRow("standing on the line")
        << 1 << 1.0 << 400.0
        << QStringList{"Rectangle(90,200,310,80)", "Rectangle(100,190,300,90)", "Rectangle(100,189,299,90)",
                       "Polyline(100,189,140,109,299,90)", "TextOut(100,50,\"0,44 kN LK1\")"};
}

void TestParts::duct_geometry()
{
    QFETCH(int, direction);
    QFETCH(double, sheet);
    QFETCH(double, tx);
    QFETCH(QStringList, ops);
    const QChar separator = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    Fixture f;
    draw_rectangular_duct(f.pc, 100, 200, direction, 400, 200, 0, sheet, 20, 100, 1500, tx, 50,
                          QStringLiteral("41/41/2,0"), QStringLiteral("LK1"), 30);
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once.
    FormatSettings().DecimalSeparator = separator;
    QStringList drawn;
    for (const CanvasOp& op : f.pc.canvas.recording()) {
        // The other recorded operations are left out, so the table lists the geometry and the
        // texts alone.
        static const QStringList kept{"Rectangle", "Polyline", "LineTo", "TextOut"};
        if (!kept.contains(op.name))
            continue;
        // The expected strings mark the colour themselves, which tells the hangers from the stubs
        // that are LineTo operations too.
        const bool hanger = op.name == QLatin1String("LineTo") && op.penColor == clBlue;
        drawn << (hanger ? QStringLiteral("blue ") : QString()) + op.toString();
    }
    QCOMPARE(drawn, ops);
}

void TestParts::height_scale_data()
{
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<double>("memberLine");
    QTest::addColumn<int>("minorLines");
    QTest::addColumn<QString>("lastLabel");
    // The member line is placed so that the whole scale lies on the picture.
    QTest::newRow("2400 at 50") << 2400.0 << 1300.0 << 24 << "2,5";
    // Without a ceiling the scale runs to 100 m. That is 50000 px, so the member line has to be
    // this far down.
    QTest::newRow("no ceiling") << 0.0 << 50100.0 << 1000 << "100,0";
    // Tall constructions get a line per metre and labels without decimals.
    QTest::newRow("20 m") << 20000.0 << 10100.0 << 20 << "20";
    // Lines and labels above the picture's top edge are left out.
    QTest::newRow("no ceiling, picture ends") << 0.0 << 700.0 << 15 << "1,0";
}

void TestParts::height_scale()
{
    QFETCH(double, ceiling);
    QFETCH(double, memberLine);
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    // The picture is 800 high while some member lines lie far below it. The recording still holds
    // those lines, so the counts do not depend on what is visible.
    QImage image(800, 800, QImage::Format_RGB32);
    TCanvas c(&image);
    c.startRecording();
    HeightScaleInput in;
    in.scale = 50;
    in.member_line = memberLine;
    in.ceiling = ceiling;
    in.width = 800;
    draw_height_scale(c, in);
    int minor = 0;
    QStringList labels;
    for (const CanvasOp& op : c.recording()) {
        // The pen colour tells the fine lines from the others.
        if (op.name == QLatin1String("LineTo") && op.penColor == clMoneyGreen)
            ++minor;
        if (op.name == QLatin1String("TextOut"))
            labels << op.text;
    }
    QTEST(minor, "minorLines");
    // The number format already changes at the first label: above 10 m whole metres, otherwise one
    // decimal. A ceiling of 0 belongs to the second group.
    QCOMPARE(labels.first(), ceiling > 10000 ? QStringLiteral("0") : QStringLiteral("0,0"));
    QTEST(labels.last(), "lastLabel");
}

void TestParts::palette_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fwd");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");
    // The lists name the buttons that must be on or off. Buttons in neither list are not checked,
    // so a row can stay short.
    QTest::newRow("0 wall") << 0 << 0 << 0 << false
                            << QStringList{"SpeedButton52", "SpeedButton10", "SpeedButton15", "SpeedButton14",
                                           "SpeedButton55", "SpeedButton5", "SpeedButton28", "SpeedButton22"}
                            << QStringList{"Einzelkraft_sekrecht", "SpeedButton1", "SpeedButton6", "SpeedButton53",
                                           "SpeedButton3", "SpeedButton9", "SpeedButton56", "SpeedButton4",
                                           "SpeedButton16"};
    QTest::newRow("0 floor") << 0 << 2 << 0 << false
                             << QStringList{"SpeedButton53", "SpeedButton54", "Einzelkraft_sekrecht", "Kraft_x",
                                            "Rohre_R", "SpeedButton56"}
                             << QStringList{"SpeedButton5", "SpeedButton28", "SpeedButton46", "SpeedButton21"};
    QTest::newRow("6 empty") << 6 << 0 << 0 << true << QStringList{"SpeedButton56"}
                             << QStringList{"Einzelkraft_sekrecht", "Kraft_x", "Belastung_q", "Moment_M", "Rohre_R",
                                            "SpeedButton7", "SpeedButton15", "SpeedButton55", "SpeedButton5"};
    // With one row present the forces and loads become usable and SpeedButton56 goes off, the
    // reverse of the empty case. Kraft_x stays off in both.
    QTest::newRow("6 one row") << 6 << 0 << 1 << false
                               << QStringList{"Einzelkraft_sekrecht", "Belastung_q", "SpeedButton15", "SpeedButton5"}
                               << QStringList{"Kraft_x", "SpeedButton56"};
}

void TestParts::palette()
{
    QFETCH(int, state);
    QFETCH(int, k);
    QFETCH(int, rows);
    QFETCH(bool, fwd);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    const auto states = palette_enabled_states(state, k, rows, fwd);
    // The routine reports on 32 buttons, including those it wants left as they are.
    QCOMPARE(states.size(), size_t(32));
    for (const auto& s : states) {
        // The state is optional, and an empty one equals neither true nor false. A listed button
        // must therefore be switched expressly; leaving it alone fails in both lists.
        if (on.contains(s.button))
            QVERIFY2(s.enabled == true, qPrintable(s.button));
        if (off.contains(s.button))
            QVERIFY2(s.enabled == false, qPrintable(s.button));
    }
    // State 8 on a wall construction keeps the free support and the angle.
    for (const auto& s : palette_enabled_states(8, 0, 0, false))
        if (s.button == QLatin1String("SpeedButton4") || s.button == QLatin1String("SpeedButton16"))
            QVERIFY(!s.enabled.has_value());
    QCOMPARE(bearing_glyphs(0).names[0], QStringLiteral("LL_U"));
    QCOMPARE(bearing_glyphs(2).names[3], QStringLiteral("FL_R"));
    QVERIFY(!bearing_glyphs(1).beam_bracket_visible);
}

void TestParts::paint_warning_once()
{
    QStringList memo;
    const QString text = QStringLiteral("Kraft mit ZN=01 über Datenbank korrigieren oder löschen");
    // Three rounds stand for three repaints of the same faulty element. The text may enter the
    // memo once, or it would grow with each paint.
    for (int paint = 0; paint < 3; ++paint)
        append_warning_once(memo, text);
    QCOMPARE(memo, QStringList{text});
}

PONTIX_TEST_MAIN(TestParts)
#include "tst_parts.moc"
