#include "testmain.h"

#include "HoverPlacement.h"
#include "LevelSnap.h"

// Hover pictures of the symbols the editor draws itself, and the level
// snapping of loads on frame portals. The pointer sits at (1000, 300) on
// screen throughout.
class TestHover : public QObject {
    Q_OBJECT
private slots:
    void cantilever_bracket_data();
    void cantilever_bracket();
    void frame_beam_data();
    void frame_beam();
    void distributed_load_on_the_80_profile_data();
    void distributed_load_on_the_80_profile();
    void later_level_wins();
    void point_load_window_edges_data();
    void point_load_window_edges();
};

namespace {
void compare_hover(const std::optional<SymbolHover>& h, const QList<int>& expected)
{
    QCOMPARE(h.has_value(), !expected.isEmpty());
    if (!h)
        return;
    const QList<int> got = {h->W, h->H, h->spot.left, h->spot.top, h->draw_x, h->draw_y, h->orientation};
    QCOMPARE(got, expected);
}
}  // namespace

// Bracket 41 mm high with a 300 mm arm: at scale 50 the picture is
// trunc(0.5 * 82 + 1) = 42 across and trunc(0.5 * 300 + 11) = 161 along
// the arm; upright brackets exchange the two.
void TestHover::cantilever_bracket_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("scale");
    // W, H, left, top, draw x, draw y, drawing orientation; empty: none
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("wall kind ignores the dialog") << 0 << 3 << 50.0 << QList<int>{161, 42, 1012, 323, 10, 21, 0};
    QTest::newRow("ceiling, pointing right") << 1 << 0 << 50.0 << QList<int>{161, 42, 1012, 323, 10, 21, 0};
    QTest::newRow("ceiling, hanging") << 1 << 1 << 50.0 << QList<int>{42, 161, 991, 350, 21, 10, 2};
    QTest::newRow("ceiling, pointing left") << 1 << 2 << 50.0 << QList<int>{161, 42, 845, 323, 151, 21, 1};
    QTest::newRow("floor, standing") << 2 << 3 << 50.0 << QList<int>{42, 161, 991, 183, 21, 151, 3};
    // trunc(0.75 * 82 + 1) = 62 (62.5 cut), trunc(0.75 * 300 + 11) = 236
    QTest::newRow("scale 75 cuts toward zero") << 0 << 0 << 75.0 << QList<int>{236, 62, 1012, 313, 10, 31, 0};
    QTest::newRow("unknown orientation") << 1 << 4 << 50.0 << QList<int>{};
}

void TestHover::cantilever_bracket()
{
    QFETCH(int, k);
    QFETCH(int, orientation);
    QFETCH(double, scale);
    QFETCH(QList<int>, expected);
    compare_hover(cantilever_hover(1000, 300, k, orientation, 41, 300, scale), expected);
}

// Profile 80 mm high and 250 mm long at scale 50: 51 across, 136 along.
void TestHover::frame_beam_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("lying on a wall kind") << 0 << QList<int>{136, 51, 1012, 319, 10, 41, 0};
    QTest::newRow("hanging from the ceiling") << 1 << QList<int>{51, 136, 987, 354, 10, 10, 1};
    QTest::newRow("standing on the floor") << 2 << QList<int>{51, 136, 987, 202, 10, 126, 2};
    QTest::newRow("no such kind") << 3 << QList<int>{};
}

void TestHover::frame_beam()
{
    QFETCH(int, k);
    QFETCH(QList<int>, expected);
    compare_hover(frame_beam_hover(1000, 300, k, 80, 250, 50), expected);
}

// A distributed load lying on the profile: each level moves by the
// profile's height, 80 mm for the 80 series instead of 100 mm.
void TestHover::distributed_load_on_the_80_profile_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("from_ceiling");
    QTest::addColumn<bool>("p80");
    QTest::addColumn<int>("expected");
    // Floor, level 1500 lowered to 1420: window 1319 < y < 1621.
    QTest::newRow("floor, 80, inside") << 1610.0 << false << true << 1420;
    // 100 series: level at 1400, window 1299 < y < 1601.
    QTest::newRow("floor, 100, same y outside") << 1610.0 << false << false << -1;
    QTest::newRow("floor, 80, upper edge excluded") << 1621.0 << false << true << -1;
    // Ceiling 4000, level 1500 raised to 1580: y 2400 is 1600 below.
    QTest::newRow("ceiling, 80") << 2400.0 << true << true << 2420;
    QTest::newRow("ceiling, 100") << 2400.0 << true << false << 2400;
    // The read-out's fraction counts: just inside the lower edge.
    QTest::newRow("floor, 80, fraction above the edge") << 1319.5 << false << true << 1420;
}

void TestHover::distributed_load_on_the_80_profile()
{
    QFETCH(double, y);
    QFETCH(bool, from_ceiling);
    QFETCH(bool, p80);
    QFETCH(int, expected);
    PortalLevels l;
    l.height[0] = 1500;
    l.active[0] = true;
    const auto v = snap_distributed_load(l, y, 4000, from_ceiling, true, p80);
    QCOMPARE(v.value_or(-1), expected);
}

// Levels close together: the later level's hit overwrites the earlier
// one; a level switched off neither hits nor clears a hit.
void TestHover::later_level_wins()
{
    PortalLevels l;
    l.height[0] = 1500;
    l.height[1] = 1600;
    l.height[2] = 1650;
    l.active[0] = true;
    l.active[2] = true;
    // Level 3 at 1650: y 1560 lies under its profile, 1650 - 50 - 90.
    QCOMPARE(snap_point_load(l, 1560, 4000, false, false, false).value_or(-1), 1510);
    l.active[2] = false;
    QCOMPARE(snap_point_load(l, 1560, 4000, false, false, false).value_or(-1), 1500);
}

// The windows of a point load are open at both ends: a pointer exactly on
// an edge snaps to nothing, also where the two windows of one level meet.
void TestHover::point_load_window_edges_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("from_ceiling");
    QTest::addColumn<int>("expected");
    // Level 1500 on the floor: 1450 < y < 1601 on it, 1299 < y < 1450 under it.
    QTest::newRow("floor, between the windows") << 1450.0 << false << -1;
    QTest::newRow("floor, upper edge") << 1601.0 << false << -1;
    QTest::newRow("floor, lower edge") << 1299.0 << false << -1;
    QTest::newRow("floor, just inside the lower edge") << 1300.0 << false << 1360;
    // Ceiling 4000: measured down, 1399 < 4000 - y < 1550 and 1550 < ... < 1701.
    QTest::newRow("ceiling, between the windows") << 2450.0 << true << -1;
    QTest::newRow("ceiling, upper edge") << 2601.0 << true << -1;
    QTest::newRow("ceiling, lower edge") << 2299.0 << true << -1;
    QTest::newRow("ceiling, just inside the lower edge") << 2300.0 << true << 2360;
}

void TestHover::point_load_window_edges()
{
    QFETCH(double, y);
    QFETCH(bool, from_ceiling);
    QFETCH(int, expected);
    PortalLevels l;
    l.height[0] = 1500;
    l.active[0] = true;
    QCOMPARE(snap_point_load(l, y, 4000, from_ceiling, false, false).value_or(-1), expected);
}

PONTIX_TEST_MAIN(TestHover)
#include "tst_hover.moc"
