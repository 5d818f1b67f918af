/*
 * Checks the drawing geometry of support elements, body lines, slabs, ducts, pipes and portal
 * members against numbers worked out by hand. In most tests a data function fills a table and the
 * slot of the same name runs once per row, fetching the columns by name and comparing one call's
 * result; the duct and portal tests hold their numbers inline. Many cases build on the map()
 * helper, so its scale of 50 and member line at 400 underlie the expected pixel values. Screen y
 * grows downward, so a lift makes y smaller.
 */
#include "testmain.h"

#include "BodyBlocks.h"
#include "PortalMembers.h"

// Needed so that addColumn and QFETCH can carry these structs through QVariant. The macro has to
// stand at global scope, before the first use as a column type.
Q_DECLARE_METATYPE(BodyMap)
Q_DECLARE_METATYPE(PipePlaceInput)

namespace {
// Scale 50, member line at 400, rail 41 mm high.
BodyMap map(int k = 0, int d = 0)
{
    BodyMap m;
    m.s = 50;
    // G gives up exactly what d adds, so G + d stays 400 for every offset. Rows with a d can
    // therefore expect the same y as rows without one.
    m.G = 400 - d;
    m.d = d;
    m.k = k;
    m.u = 41;
    return m;
}
}  // namespace

class TestBodyBlocks : public QObject {
    Q_OBJECT
private slots:
    void support_element_data();
    void support_element();
    void body_reference_line_data();
    void body_reference_line();
    void slab_length_data();
    void slab_length();
    void duct();
    void pipe_insulation_data();
    void pipe_insulation();
    void pipe_fastening_point_data();
    void pipe_fastening_point();
    void portal_member_ends();
};

void TestBodyBlocks::support_element_data()
{
    QTest::addColumn<BodyMap>("m");
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("XL1");
    QTest::addColumn<double>("lagex0");
    QTest::addColumn<double>("pipe");
    QTest::addColumn<int>("xi");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("length");
    // Upward in a wall construction: beyond the rail (400 - 50 * 41 / 100).
    QTest::newRow("wall, up, short") << map() << 0 << 1000.7 << 0.0 << 50.0 << 0.0 << 0.0 << 1000 << 379.5 << 100.0;
    // Pointing down, the element starts on the member line itself, without the 20.5 pixels of
    // rail. Its 300 mm pass through unchanged, while the shorter lengths in this table (50 and
    // 99.9) come out as 100.
    QTest::newRow("wall, down") << map() << 2 << 1000.0 << 900.0 << 300.0 << 0.0 << 0.0 << 1000 << 400.0 << 300.0;
    // Here G is 370 and d is 30. The result is still 379.5, which shows that the offset is added
    // back before the rail is subtracted.
    QTest::newRow("wall, up, offset") << map(0, 30) << 0 << 10.0 << 0.0 << 100.0 << 0.0 << 0.0 << 10 << 379.5 << 100.0;
    // Ceiling and floor constructions stand at the member's x, lifted by Y.
    QTest::newRow("ceiling, up") << map(1) << 0 << 1000.0 << 1500.0 << 400.0 << 300.9 << 0.0 << 300 << -350.0
                                 << 400.0;
    // In a ceiling construction Y lifts only the upward element: 400 - 1500 * 50 / 100 = -350. The
    // downward one stays at 400.
    QTest::newRow("ceiling, down") << map(1) << 2 << 1000.0 << 1500.0 << 400.0 << 300.0 << 0.0 << 300 << 400.0
                                   << 400.0;
    // On the floor the roles are swapped: down is lifted to 400 - 1000 * 50 / 100 = -100, and up
    // stays at 400.
    QTest::newRow("floor, down") << map(2) << 2 << 1000.0 << 1000.0 << 400.0 << 300.0 << 0.0 << 300 << -100.0
                                 << 400.0;
    QTest::newRow("floor, up") << map(2) << 0 << 1000.0 << 1000.0 << 400.0 << 300.0 << 0.0 << 300 << 400.0 << 400.0;
    // Direction 10 stands on the clamped pipe: half its diameter higher.
    QTest::newRow("on a pipe") << map(0, 10) << 10 << 500.0 << 0.0 << 99.9 << 0.0 << 114.3 << 500 << 371.425
                               << 100.0;
}

void TestBodyBlocks::support_element()
{
    QFETCH(BodyMap, m);
    QFETCH(int, q);
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(double, XL1);
    QFETCH(double, lagex0);
    QFETCH(double, pipe);
    QFETCH(int, xi);
    QFETCH(double, y);
    QFETCH(double, length);
    // For the pipe row, half of 114.3 mm at scale 50 is 28.575 pixels, so y is 400 - 28.575 =
    // 371.425. The rail height does not enter there.
    const SupportElementPlace p = support_element_place(m, q, X, Y, XL1, lagex0, pipe);
    // The position is cut to a whole number, not rounded: 1000.7 gives 1000 and a lagex0 of 300.9
    // gives 300.
    QCOMPARE(p.xi, xi);
    QCOMPARE(p.y, y);
    QCOMPARE(p.length, length);
}

void TestBodyBlocks::body_reference_line_data()
{
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("depth");
    QTest::addColumn<double>("y");
    // Member line at 400, scale 50, member 2000 mm above the floor.
    QTest::newRow("ceiling 2500") << "Decke" << 2500.0 << false << 150.0;
    // A depth is measured downward from the floor, so it adds to the member's height above it: 400
    // + (2000 + 0) * 50 / 100 = 1400.
    QTest::newRow("floor") << "Fussboden" << 0.0 << true << 1400.0;
    QTest::newRow("left wall, 300 deep") << "Wand links" << 300.0 << true << 1550.0;
    QTest::newRow("right wall") << "Wand rechts" << 0.0 << true << 1400.0;
    QTest::newRow("plinth on the floor") << "Sockel-F" << 100.0 << true << 1450.0;
    QTest::newRow("plinth from the ceiling") << "Sockel-D" << 2500.0 << false << 150.0;
    // A level that is no depth is a height above the floor: 400 - (2200 - 2000) * 50 / 100 = 300.
    QTest::newRow("concrete beam") << "Sockel-T" << 2200.0 << false << 300.0;
    // The lower-case text is not recognised as a depth, so 300 is read as a height: 400 - (300 -
    // 2000) * 50 / 100 = 1250 instead of 1550.
    QTest::newRow("texts compare exactly") << "wand links" << 300.0 << false << 1250.0;
}

void TestBodyBlocks::body_reference_line()
{
    QFETCH(QString, bauteil);
    QFETCH(double, level);
    QFETCH(bool, depth);
    QFETCH(double, y);
    QCOMPARE(body_level_is_depth(bauteil), depth);
    // The offset of 25 must cancel out, since G is then 375 and the expected values still count
    // from 400.
    QCOMPARE(body_reference_y(map(0, 25), depth, level, 2000), y);
}

void TestBodyBlocks::slab_length_data()
{
    QTest::addColumn<int>("canvas");
    QTest::addColumn<int>("s");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("member");
    QTest::addColumn<double>("length");
    // 1000 pixels at 50 % are 2000 mm; from the wall at 500 that leaves 1500,
    // but the 3000 mm member is longer.
    QTest::newRow("member longer") << 1000 << 50 << 0.0 << 500.0 << 3000.0 << 3000.0;
    QTest::newRow("canvas wide") << 1000 << 50 << 0.0 << 500.0 << 1000.0 << 1500.0;
    // A right wall above 0 replaces the canvas edge as the limit: 4000 - 500 = 3500. The other
    // rows pass 0 for no right wall.
    QTest::newRow("up to the right wall") << 1000 << 50 << 4000.0 << 500.0 << 1000.0 << 3500.0;
    // The canvas width in millimetres is an integer quotient.
    QTest::newRow("integer width") << 1001 << 30 << 0.0 << 0.0 << 0.0 << 3336.0;
}

void TestBodyBlocks::slab_length()
{
    QFETCH(int, canvas);
    QFETCH(int, s);
    QFETCH(double, right);
    QFETCH(double, left);
    QFETCH(double, member);
    QFETCH(double, length);
    // The global qualifier is required: inside the class the plain name finds the test slot, which
    // hides the function under test.
    QCOMPARE(::slab_length(canvas, s, right, left, member), length);
}

void TestBodyBlocks::duct()
{
    QCOMPARE(positive_or_zero(-5), 0.0);
    QCOMPARE(positive_or_zero(7.5), 7.5);
    // A hanging duct hangs at least its insulation below the rail.
    QCOMPARE(duct_distance(0, 50, 30), 50.0);
    // For kind 0 the larger of distance and insulation wins, so 20 is raised to 30. Kind 1 ignores
    // the distance of 50 and returns the insulation.
    QCOMPARE(duct_distance(0, 20, 30), 30.0);
    QCOMPARE(duct_distance(1, 50, 30), 30.0);
    QCOMPARE(duct_extent(0, 200, 50, 1, 50), 402.0);
    QCOMPARE(duct_extent(1, 200, 30, 1, 50), 532.0);
    // Standing on the rail: on its upper side; any other direction on the
    // member line.
    QCOMPARE(duct_y(map(), 1), 379.5);
    QCOMPARE(duct_y(map(), 0), 400.0);
    QCOMPARE(duct_y(map(), 2), 400.0);
}

void TestBodyBlocks::pipe_insulation_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("W27");
    QTest::addColumn<double>("W13");
    QTest::addColumn<double>("ins");
    QTest::newRow("50 % of 100 mm at most") << 114.3 << 0.0 << 50.0 << 50.0;
    // A positive W13 is a percentage: 50 % of 60.3 is 30.15. The 114.3 mm pipe would reach 57.15
    // but stops at 50.
    QTest::newRow("50 % of the diameter") << 60.3 << 0.0 << 50.0 << 30.15;
    QTest::newRow("negative: a thickness") << 114.3 << 0.0 << -30.0 << 30.0;
    QTest::newRow("negative, small pipe") << 21.3 << 0.0 << -30.0 << 30.0;
    // A W27 above 0 takes precedence over the percentage in W13, which alone would give 50.
    QTest::newRow("thickness given") << 114.3 << 25.0 << 50.0 << 25.0;
    QTest::newRow("none") << 114.3 << 0.0 << 0.0 << 0.0;
}

void TestBodyBlocks::pipe_insulation()
{
    QFETCH(double, D);
    QFETCH(double, W27);
    QFETCH(double, W13);
    QFETCH(double, ins);
    QCOMPARE(::pipe_insulation(D, W27, W13), ins);
}

void TestBodyBlocks::pipe_fastening_point_data()
{
    QTest::addColumn<BodyMap>("m");
    QTest::addColumn<PipePlaceInput>("in");
    QTest::addColumn<int>("nx");
    QTest::addColumn<double>("y");
    auto pipe = [](int r, double X) {
        PipePlaceInput in;
        in.r = r;
        in.X = X;
        // A load is set by default, because the portal case on level 1 depends on Kraft3 being 0
        // and has to clear it explicitly.
        in.Kraft3 = 5;
        return in;
    };
    // Wall construction: at 1000 mm and 50 % the pipe sits on the rail.
    QTest::newRow("wall, above") << map() << pipe(0, 1000) << 500 << 379.5;
    PipePlaceInput below = pipe(1, 1000);
    below.member_height_default = 40;
    // 40 mm are 20 pixels at scale 50, and half of that puts the pipe at 410.
    QTest::newRow("wall, below, no member") << map() << below << 500 << 410.0;
    QTest::newRow("wall, below, member") << map() << pipe(1, 1000) << 500 << 400.0;
    QTest::newRow("half to even down") << map() << pipe(0, 1000.5) << 500 << 379.5;
    QTest::newRow("half to even up") << map() << pipe(0, 1001.5) << 501 << 379.5;
    QTest::newRow("negative x counts 0") << map() << pipe(0, -80) << 0 << 379.5;

    // Base for the ceiling rows; the later inputs are copies that change a few fields each. x is
    // (300 + 200) * 50 / 100 = 250, from lagex0 and W17, while X is not used.
    PipePlaceInput hung = pipe(0, 1000);
    hung.Y = 1500;
    hung.W17 = 200;
    hung.lagex0 = 300;
    QTest::newRow("ceiling, beside the member") << map(1) << hung << 250 << -350.0;
    PipePlaceInput on = hung;
    // A negative W16 drops the W17 distance, leaving 300 * 50 / 100 = 150.
    on.W16 = -10;
    QTest::newRow("ceiling, on the member") << map(1) << on << 150 << -350.0;
    PipePlaceInput shoe = hung;
    // With this W15 the sum of W18 and W20 lifts the pipe: (100 + 300) * 50 / 100 = 200 pixels,
    // from -350 to -550. The lift needs direction 0 as well.
    shoe.W15 = 9999;
    shoe.W18 = 100;
    shoe.W20 = 300;
    QTest::newRow("ceiling, cantilever lifts") << map(1) << shoe << 250 << -550.0;
    PipePlaceInput angle = shoe;
    angle.W15 = 150;
    QTest::newRow("ceiling, angle bracket does not") << map(1) << angle << 250 << -350.0;
    PipePlaceInput shoe_down = shoe;
    shoe_down.r = 1;
    QTest::newRow("ceiling, below, no lift") << map(1) << shoe_down << 250 << -350.0;

    PipePlaceInput left = pipe(2, 1000);
    left.Y = 1000;
    left.lagex0 = 300;
    QTest::newRow("floor, left of the member") << map(2) << left << 150 << -100.0;
    PipePlaceInput right = left;
    right.r = 3;
    // The right side adds the 41 mm rail: 341 mm at scale 50 are 170.5, kept as 170.
    QTest::newRow("floor, right of the member") << map(2) << right << 170 << -100.0;

    // Portals take their position from X1 and Y1, so X stays 0. From the ceiling y is 400 + (3000
    // - 500) * 50 / 100 = 1650.
    PipePlaceInput portal = pipe(0, 0);
    portal.X1 = 700;
    portal.Y1 = 500;
    portal.ce = 3000;
    portal.portal_ceiling = true;
    QTest::newRow("portal from the ceiling, above") << map() << portal << 350 << 1650.0;
    PipePlaceInput level = portal;
    level.r = 1;
    level.Kraft3 = 0;
    level.e1 = 80;
    level.eb1 = 800;
    // Direction 1 without a load uses e1 and eb1 in place of the ceiling height: 400 + (80 + 800)
    // * 50 / 100 = 840.
    QTest::newRow("portal from the ceiling, on level 1") << map() << level << 350 << 840.0;
    PipePlaceInput other = portal;
    other.r = 1;
    QTest::newRow("portal from the ceiling, other level") << map() << other << 350 << 1650.0;
    PipePlaceInput floor = portal;
    floor.portal_ceiling = false;
    floor.portal_floor = true;
    // On the floor Y1 counts upward and ce has no effect: 400 - 500 * 50 / 100 = 150.
    QTest::newRow("portal on the floor") << map() << floor << 350 << 150.0;
    PipePlaceInput floor_beside = floor;
    floor_beside.r = 2;
    QTest::newRow("portal on the floor, beside") << map() << floor_beside << 350 << 400.0;
}

void TestBodyBlocks::pipe_fastening_point()
{
    QFETCH(BodyMap, m);
    QFETCH(PipePlaceInput, in);
    QFETCH(int, nx);
    QFETCH(double, y);
    const PipePlace p = pipe_place(m, in);
    QCOMPARE(p.nx, nx);
    QCOMPARE(p.y, y);
}

void TestBodyBlocks::portal_member_ends()
{
    // At scale 50 a beam 1000 mm long whose start lies at x 300 on the
    // screen ends at 800.
    FrameMemberEnds e = frame_member_ends(560, 1000, 50, 0, 1);
    QCOMPARE(e.x, 300);
    QCOMPARE(e.xr, 800);
    // The scroll is subtracted without a half pixel; the quotient of x and
    // scale is an integer one (333 * 50 / 100 = 166).
    e = frame_member_ends(333, 1000, 50, 15.5, 1);
    QCOMPARE(e.x, 170);
    QCOMPARE(e.xr, 670);
    // The margin is 20 pen widths.
    QCOMPARE(frame_member_ends(0, 0, 50, 0, 3).x, 60);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below for the test to link.
PONTIX_TEST_MAIN(TestBodyBlocks)
#include "tst_bodyblocks.moc"
