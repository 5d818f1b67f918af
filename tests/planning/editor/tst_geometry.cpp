/*
 * Checks the arithmetic that links millimetres, screen pixels and printed layout, and the member
 * pass that gathers walls, levels and member data from a list of editor rows. The conversion tests
 * pass plain numbers, with the scale as a percentage: at 50, 1000 mm take 500 pixels. The member
 * pass tests build rows with the row helper, set the fields they need and read the result. Row
 * order is part of that input, since what is found in one row can affect later ones.
 */
#include "testmain.h"

#include "EditorGeometry.h"
#include "EditorRow.h"
#include "MemberPass.h"
#include "SysUtils.h"

using F = ElementField;

class TestEditorGeometry : public QObject {
    Q_OBJECT
private slots:
    void init();
    void screen_x_truncates_toward_zero();
    void auto_scale_fits_a_four_metre_rail();
    void auto_scale_limits_data();
    void auto_scale_limits();
    void portal_margin_data();
    void portal_margin();
    void vertical_print_layout_is_centred();
    void readouts_data();
    void readouts();
    void ruler_marker_and_snapped_x();
    void range_marks_are_strict();
    void distributed_load_reading();
    void rail_heights_data();
    void rail_heights();
    void environment_of_the_member_pass();
    void member_kinds_and_yield_strength();
    void number_flag_runs_across_rows();
};

namespace {
// Sets just the kind and X; each test adds the other fields its case depends on.
EditorRow row(const QString& lk, double x = 0)
{
    EditorRow r;
    r.LK = lk;
    r.set(F::X, x);
    return r;
}
}  // namespace

// Qt Test calls init before each test function and each data row, so the decimal comma is in place
// when readouts compares texts such as "1,00".
void TestEditorGeometry::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
}

void TestEditorGeometry::screen_x_truncates_toward_zero()
{
    // Scroll 15, X 0, scale 50: trunc(0 - 15 + 0.5) = -14.
    QCOMPARE(screen_x(0, 50, 15), -14);
    QCOMPARE(screen_x(1000, 50, 0), 500);
    // 333 * 50 / 100 is 166 in integer arithmetic before the scroll.
    QCOMPARE(screen_x(333, 50, 0), 167 - 1);
    // The numbers fit 400 - (2500 - 2000) * 50 / 100 = 150: a greater height gives a smaller
    // screen y.
    QCOMPARE(wall_screen_y(400, 0, 2000, 2500, 50), 150);
}

void TestEditorGeometry::auto_scale_fits_a_four_metre_rail()
{
    // A rail at X 0 of 4 m on a canvas 1000 x 500: t 4000, h = l = 800.
    AutoScaleInput in;
    in.t = 4000;
    in.h = 800;
    in.l = 800;
    in.canvas_width = 1000;
    in.canvas_height = 500;
    const AutoScaleResult r = auto_scale(in);
    QCOMPARE(r.edit4, 1100.0);
    QCOMPARE(r.edit5, 1100.0);
    QCOMPARE(r.edit6, 4000.0);
    // The tighter direction decides: the width allows (100000 - 6000) / 4000 = 23, the height
    // 50000 / (1100 + 1100 + 40) = 22.
    QCOMPARE(r.scale, 22);
}

void TestEditorGeometry::auto_scale_limits_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("scale");
    // A short member is fitted as if it were 1.5 m long: N = (100000-6000)/1500 = 62; O = 50000/(380+380+40) = 62.
    QTest::newRow("short member") << 500.0 << 1000 << 500 << 62;
    // A canvas narrower than 60 pixels still gives 1.
    QTest::newRow("narrow canvas") << 4000.0 << 50 << 500 << 1;
}

void TestEditorGeometry::auto_scale_limits()
{
    QFETCH(double, t);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, scale);
    // h and l keep their defaults here, which leads to the 380 + 380 in the short member's sum.
    AutoScaleInput in;
    in.t = t;
    in.canvas_width = width;
    in.canvas_height = height;
    QCOMPARE(auto_scale(in).scale, scale);
}

void TestEditorGeometry::portal_margin_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("post");
    QTest::addColumn<double>("l");
    // Here 400 is added to the post: 800 + 400 = 1200.
    QTest::newRow("narrow span keeps 400") << 2000 << 800 << 1200.0;
    // The wide span adds 2500 to a post of 800, but only 600 to the post of 2200 in the next row.
    QTest::newRow("wide span short posts") << 3000 << 800 << 3300.0;
    QTest::newRow("wide span 2200") << 3000 << 2200 << 2800.0;
}

void TestEditorGeometry::portal_margin()
{
    QFETCH(int, span);
    QFETCH(int, post);
    QFETCH(double, l);
    AutoScaleInput in;
    in.portal = true;
    in.post_height = post;
    in.span = span;
    in.canvas_width = 1000;
    in.canvas_height = 600;
    const AutoScaleResult r = auto_scale(in);
    QCOMPARE(r.lp, l);
    // The canvas height sets the scale, cut to a whole number: 60000 / 1200 = 50, 60000 / 3300 =
    // 18 and 60000 / 2800 = 21. The cap of 100 is not reached by these rows.
    QCOMPARE(r.scale, std::min(100, int(600 * 100 / l)));
}

void TestEditorGeometry::vertical_print_layout_is_centred()
{
    PrintLayoutInput in;
    in.image_width = 660 * 3;
    in.image_height = 780 * 3;
    in.w = 3;
    in.k = 1;
    in.ceiling_y = 2500;
    in.lagex0 = 500;
    const PrintLayoutResult r = print_layout(in);
    // hp = 2500 + 50 + 500 = 3050, lp = 50; K = 700 -> 1000.
    const int s = int(std::min((1980 - 870 - 60) * 100.0 / 1000, (2340 - 60) * 100.0 / 3100));
    // The width would allow 105, the height 228000 / 3100 = 73.5, so the scale is 73.
    QCOMPARE(r.scale, s);
    const int G = int((50 + 3050 + 40) * s / 100.0);
    // G is 3140 * 73 / 100, cut to 2292. It exceeds 2040, so the centring term is negative: 2292 -
    // 126 = 2166.
    QCOMPARE(r.base, G + (2040 - G) / 2);
}

void TestEditorGeometry::readouts_data()
{
    QTest::addColumn<int>("X");
    QTest::addColumn<bool>("portal");
    QTest::addColumn<QString>("text");
    QTest::newRow("one metre") << 520 << false << "1,00";
    // (524 - 20) * 100 / 50 is 1008 mm; rounding to two places would show 1,01, so the surplus
    // must be dropped.
    QTest::newRow("a few pixels on") << 524 << false << "1,00";
    // (5 - 20) * 2 would be -30 mm, which is held at 0.
    QTest::newRow("negative is 0") << 5 << false << "0,00";
    QTest::newRow("portal adds half a metre") << 520 << true << "1,50";
}

void TestEditorGeometry::readouts()
{
    QFETCH(int, X);
    QFETCH(bool, portal);
    QFETCH(QString, text);
    QCOMPARE(readout_text(pointer_x_m(X, 0, 50, portal)), text);
}

void TestEditorGeometry::ruler_marker_and_snapped_x()
{
    // Scale 50: the marker moves in steps of 50 pixels (100 mm).
    QCOMPARE(ruler_marker(520, 50, 0), 500);
    QCOMPARE(ruler_marker(540, 50, 0), 500);
    QCOMPARE(ruler_marker(550, 50, 0), 550);
    // The marker value already lacks the 20 pixel margin, so 500 * 100 / 50 = 1000, while
    // raw_click_mm takes the margin off itself: (520 - 20) * 2. Mind the argument order too: the
    // scale comes second in ruler_marker but third in raw_click_mm.
    QCOMPARE(snapped_x_mm(500, 50), 1000);
    QCOMPARE(raw_click_mm(520, 0, 50), 1000.0);
}

void TestEditorGeometry::range_marks_are_strict()
{
    const std::vector<double> xs = {500, 1000, 1500, 3000, 3500};
    // The result holds one flag per position, in input order; 1000 and 3000 lie on the limits and
    // stay unmarked.
    QCOMPARE(marks_in_range(xs, 1000, 3000), (std::vector<bool>{false, false, true, false, false}));
    // A second click left of the first marks nothing.
    QCOMPARE(marks_in_range(xs, 3000, 1000), (std::vector<bool>(5, false)));
}

void TestEditorGeometry::distributed_load_reading()
{
    QCOMPARE(distributed_load_angle(3), 60);
    QCOMPARE(distributed_load_angle(7), 0);
    // Standing on the rail: raised to lage0 + rail height.
    QCOMPARE(distributed_load_level(1000, 0, 2000, 41), 2041.0);
    // Hanging with an empty level: from lage0.
    QCOMPARE(distributed_load_level(0, 1, 2000, 41), 2000.0);
}

void TestEditorGeometry::rail_heights_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    // This name gets 21 here but 0 from catalogue_rail_height: rail_profile_height does not depend
    // on that catalogue's keys.
    QTest::newRow("single") << "41/21/2,0" << 21;
    QTest::newRow("double") << "41/21/2,5 D" << 42;
    // The wall thickness may be absent; the height is still found.
    QTest::newRow("short name") << "27/15" << 15;
    QTest::newRow("unknown") << "Sonderträger" << 0;
}

void TestEditorGeometry::rail_heights()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QCOMPARE(rail_profile_height(name), height);
}

void TestEditorGeometry::environment_of_the_member_pass()
{
    EditorRow left = row("WD", 0);
    // All the rows of this test are of kind WD; the Bauteil text tells wall, floor, ceiling and
    // plinth apart.
    left.Bauteil = "Wand links";
    left.set(F::W08, 5);
    EditorRow floor = row("WD", 0);
    floor.Bauteil = "Fussboden";
    // A zero W08 gives the floor a thickness of 40, whereas the wall's 5 comes back as 10.
    floor.set(F::W08, 0);
    EditorRow ceiling = row("WD", 0);
    ceiling.Bauteil = "Decke";
    ceiling.set(F::W04, 2400);
    std::vector<EditorRow> plinths;
    // One plinth more than the result keeps, at X 0, 100, 200 and 300, so the overflow case is
    // reached.
    for (int i = 0; i < 4; ++i) {
        EditorRow p = row("WD", 100.0 * i);
        p.Bauteil = "Sockel-F";
        plinths.push_back(p);
    }
    std::vector<EditorRow> rows = {left, floor, ceiling};
    rows.insert(rows.end(), plinths.begin(), plinths.end());
    MemberPassInput in;
    in.lage0 = 2000;
    const MemberPassResult r = member_pass(rows, in);
    QCOMPARE(r.left_wall_x, 0.0);
    // -1 means that no right wall was found; 0 would be a valid position, as the left wall shows.
    QCOMPARE(r.right_wall_x, -1.0);
    QCOMPARE(r.wall_left_thickness, 10);
    QCOMPARE(r.floor_thickness, 40);
    QCOMPARE(r.ceiling_y, 2400.0);
    // The ceiling at 2400 less lage0 at 2000 leaves 400.
    QCOMPARE(r.h, 400.0);
    // A fourth plinth replaces the third.
    QCOMPARE(int(r.plinths.size()), 3);
    QCOMPARE(r.plinths[2].x, 300.0);
    // No member: yield "0" and the member height default 40.
    QCOMPARE(r.yield_strength, QStringLiteral("0"));
    QCOMPARE(r.member_height_default, 40.0);
}

void TestEditorGeometry::member_kinds_and_yield_strength()
{
    EditorRow bracket = row("WK", 0);
    EditorRow rail = row("NC", 0);
    rail.Bauteil = "NC41/21/2,0";
    rail.set(F::XL1, 4);
    rail.set(F::XL2, 21);
    rail.set(F::Richtung, 1);
    MemberPassResult r = member_pass({bracket, rail}, {});
    // The WK row comes first but does not count as a member, so the rail supplies the kind.
    QCOMPARE(r.first_member_kind, QStringLiteral("NC"));
    QCOMPARE(r.yield_strength, QStringLiteral("235"));
    // XL1 is given in metres and t in millimetres: 4 becomes 4000.
    QCOMPARE(r.t, 4000.0);
    QCOMPARE(r.h, 800.0);
    QCOMPARE(r.m, 21);
    // The leading "NC" is removed from Bauteil, and this row, with Richtung 1, gets " q" appended.
    QCOMPARE(r.profile_text, QStringLiteral("41/21/2,0 q"));

    EditorRow beam = row("SOT", 0);
    beam.Bauteil = "Sonderträger";
    beam.Text01 = "HEA";
    r = member_pass({beam}, {});
    // The family is not simply the row's kind: this SOT row with HEA in Text01 is treated as AK.
    QCOMPARE(r.member_family, QStringLiteral("AK"));

    // A cantilever bracket hung from a ceiling is a member only when turned 2 or 3.
    EditorRow ak = row("AK", 0);
    ak.set(F::Richtung, 0);
    QVERIFY(!is_member_row(ak, 1));
    ak.set(F::Richtung, 2);
    QVERIFY(is_member_row(ak, 1));
}

void TestEditorGeometry::number_flag_runs_across_rows()
{
    EditorRow rail = row("NC", 0);
    rail.id = 1;
    EditorRow ak = row("AK", 100);
    ak.id = 2;
    // The same AK row is numbered after a rail but not after an RLT row below, so the flag carries
    // over from earlier rows and reordering them changes the result.
    MemberPassResult r = member_pass({rail, ak}, {});
    QCOMPARE(r.numbered_ids, (std::vector<qint64>{1, 2}));
    EditorRow run = row("RLT", 0);
    run.id = 3;
    r = member_pass({run, ak}, {});
    QVERIFY(r.numbered_ids.empty());
}

PONTIX_TEST_MAIN(TestEditorGeometry)
#include "tst_geometry.moc"
