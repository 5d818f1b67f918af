#include "testmain.h"

#include "ColumnReach.h"
#include "PlacementPreview.h"
#include "PlacementRows.h"
#include "SysUtils.h"

#include <cmath>

class TestPlacementCore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void angle_bracket_ceiling_limits_and_turn();
    void angle_bracket_orientation_round_trip();
    void angle_bracket_size_eight_attachment_points();
    void angle_bracket_unknown_size_writes_common_fields_only();
    void angle_bracket_conflicts();
    void angle_bracket_walls();
    void threaded_rod_preview_and_conflicts();
    void support_bracket_legs_data();
    void support_bracket_legs();
    void support_bracket_box_and_wall();
    void slenderness();
    void joint_preview_worked_numbers();
    void joint_preview_plinth_and_no_room();
    void joint_row_and_conflict();
    void pipe_clamp_strut_lengths();
    void rail_cantilever_row_values();
    void support_strut_positions();
    void holder_rules();
    void mounting_angle_catalogue_and_positions();
    void column_reach();
};

namespace {
QVariant val(const ElementRow& r, const char* c)
{
    return row_value(r, QString::fromLatin1(c));
}
}  // namespace

void TestPlacementCore::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestPlacementCore::angle_bracket_ceiling_limits_and_turn()
{
    QCOMPARE(angle_bracket_height(150, 3000), 200.0);
    QCOMPARE(angle_bracket_height(2900, 3000), 2800.0);
    QCOMPARE(angle_bracket_height(2900, 0), 2900.0);  // no ceiling: only the floor limit

    AngleBracketCatalogueRow c;
    c.designation = "WK 200/200";
    AngleBracketInput in;
    in.konstruk = 1;
    in.tag = 0;
    in.xText = "500";
    in.yText = "150";
    in.ceilingY = 3000;
    in.lagex0 = 1000;
    in.railHeight = 40;
    const AngleBracketPlacement p = angle_bracket_placement(c, in);
    QCOMPARE(p.yText, QStringLiteral("200"));
    QCOMPARE(p.stored, 3);
    QCOMPARE(p.P, 2800);  // 3000 − y
    QCOMPARE(p.H, 200);
    // Stored 3 on a ceiling: X1 is the member's x plus the rail profile.
    QCOMPARE(val(p.row, "X1").toDouble(), 1040.0);
    QCOMPARE(val(p.row, "Y").toInt(), 200);
    QCOMPARE(val(p.row, "W24").toDouble(), 500.0);
    QCOMPARE(val(p.row, "W18").toInt(), 200);

    in.yText = "2900";
    QCOMPARE(angle_bracket_placement(c, in).yText, QStringLiteral("2800"));
    QCOMPARE(angle_bracket_placement(c, in).P, 200);

    // Floor: form 2 is stored 0, drawn beside the rail.
    in.konstruk = 2;
    in.tag = 2;
    in.yText = "700";
    const AngleBracketPlacement f = angle_bracket_placement(c, in);
    QCOMPARE(f.stored, 0);
    QCOMPARE(f.P, 700);
    QCOMPARE(val(f.row, "X1").toDouble(), 1040.0);
}

void TestPlacementCore::angle_bracket_orientation_round_trip()
{
    for (int k = 0; k <= 2; ++k) {
        int tag = -1;
        QList<int> seen;
        for (int i = 0; i < 7; ++i)
            seen << (tag = angle_bracket_next_orientation(tag, k));
        QCOMPARE(seen, (k == 0 ? QList<int>{0, 1, 2, 3, 4, 5, 0} : QList<int>{0, 1, 2, 3, 0, 1, 2}));
        for (int t = 0; t <= (k == 0 ? 5 : 3); ++t) {
            const int s = angle_bracket_stored_orientation(t, k);
            QCOMPARE(angle_bracket_form_orientation(s, t >= 4 ? 1 : 0, k), t);
        }
    }
    // A pair at the left wall is stored 0 with the pair flag.
    AngleBracketCatalogueRow c;
    c.designation = "WK 100/100";
    AngleBracketInput in;
    in.tag = 4;
    in.xText = "0";
    const AngleBracketPlacement p = angle_bracket_placement(c, in);
    QCOMPARE(val(p.row, "Richtung").toInt(), 0);
    QCOMPARE(val(p.row, "W35").toInt(), 1);
}

void TestPlacementCore::angle_bracket_size_eight_attachment_points()
{
    AngleBracketCatalogueRow c;
    c.designation = "WK 880/450";
    c.KS1 = 50, c.KS2 = 300, c.KSM = 600;
    c.Cy1 = 24, c.Cy2 = 19, c.Cy3 = 15, c.Fy1 = 12, c.Fy2 = 9.5, c.Fy3 = 7.5, c.Fx = 4.5;
    c.Cw1 = 440, c.Cw2 = 352, c.Cw3 = 293.3;
    AngleBracketInput in;
    in.tag = 1;
    in.xText = "1000";
    in.yText = "2000";
    in.fireCase = true;
    in.kindName = "Winkelkonsole";
    const AngleBracketPlacement p = angle_bracket_placement(c, in);
    QCOMPARE(val(p.row, "XL1").toDouble(), 950.0);
    QCOMPARE(val(p.row, "XL2").toDouble(), 400.0);
    QCOMPARE(val(p.row, "XL3").toDouble(), 700.0);
    QCOMPARE(val(p.row, "Kraft3").toDouble(), 15.0);
    QCOMPARE(val(p.row, "W07").toDouble(), 7.5);
    QCOMPARE(val(p.row, "W19").toDouble(), 18.43);
    QCOMPARE(val(p.row, "W22").toInt(), 1);
    QCOMPARE(val(p.row, "X").toInt(), 1000);
    QCOMPARE(val(p.row, "Y").toInt(), 0);
    QCOMPARE(val(p.row, "W24").toDouble(), 2000.0);
    QCOMPARE(val(p.row, "LK").toString(), QStringLiteral("WK"));

    // A smaller size has two points, no third catalogue values.
    c.designation = "WK 200/200";
    in.tag = 0;
    const AngleBracketPlacement q = angle_bracket_placement(c, in);
    QCOMPARE(val(q.row, "XL1").toDouble(), 1050.0);
    QCOMPARE(val(q.row, "XL2").toDouble(), 1300.0);
    QVERIFY(!val(q.row, "XL3").isValid());
    QVERIFY(!val(q.row, "W07").isValid());
    QCOMPARE(val(q.row, "Kraft3").toDouble(), 0.0);
}

void TestPlacementCore::angle_bracket_unknown_size_writes_common_fields_only()
{
    AngleBracketCatalogueRow c;
    c.designation = "WK 999/1";
    c.KS1 = 50;
    const AngleBracketPlacement p = angle_bracket_placement(c, {});
    QVERIFY(val(p.row, "Bauteil").isValid());
    for (const char* f : {"XL1", "Kraft1", "W19", "W35"})
        QVERIFY2(!val(p.row, f).isValid(), f);
    QVERIFY(!bracket_size_of("wk 200/200"));  // exact match only
}

void TestPlacementCore::angle_bracket_conflicts()
{
    std::vector<PlacedElement> rows = {{7, "WK", 1000, 0, 1000, 0, 0, 0}};
    // Wall construction: exact x only.
    QVERIFY(angle_bracket_conflict(rows, 0, 1000, 0, 0, 0));
    QVERIFY(!angle_bracket_conflict(rows, 0, 1001, 0, 0, 0));
    QVERIFY(!angle_bracket_conflict(rows, 0, 999.5, 0, 0, 0));
    // The row being changed does not block itself.
    QVERIFY(!angle_bracket_conflict(rows, 0, 1000, 0, 0, 7));
    // Holders block on walls, not on ceilings.
    rows = {{1, "WBD41", 500, 800, 500, 800, 0, 3}, {2, "KF", 600, 0, 0, 0, 0, 0}};
    QVERIFY(angle_bracket_conflict(rows, 0, 500, 0, 0, 0));
    QVERIFY(!angle_bracket_conflict(rows, 0, 600, 0, 0, 0));
    QVERIFY(!angle_bracket_conflict(rows, 1, 0, 800, 3, 0));
    // Ceiling: same y and same stored orientation.
    rows = {{1, "WK", 2800, 200, 1000, 200, 0, 3}};
    QVERIFY(angle_bracket_conflict(rows, 1, 0, 200, 3, 0));
    QVERIFY(!angle_bracket_conflict(rows, 1, 0, 200, 1, 0));
}

void TestPlacementCore::angle_bracket_walls()
{
    QCOMPARE(angle_bracket_wall_check(0, 0, 0, 3000), WallCheck::ok);
    QCOMPARE(angle_bracket_wall_check(1, 0, 0, 3000), WallCheck::missingRight);
    QCOMPARE(angle_bracket_wall_check(4, 10, 0, 3000), WallCheck::missingLeft);
    QCOMPARE(angle_bracket_wall_check(5, 3000, 0, 3000.7), WallCheck::ok);
    // The load update writes W15 only for sizes 1 to 6.
    QCOMPARE(row_value(*load_update_at_bracket("WK 200/200", 3), "W15").toInt(), 200);
    QVERIFY(!row_value(*load_update_at_bracket("WK 880/450", 3), "W15").isValid());
    QCOMPARE(row_value(*load_update_at_bracket("WK 880/450", 3), "W16").toInt(), 3);
}

void TestPlacementCore::threaded_rod_preview_and_conflicts()
{
    QCOMPARE(rod_ceiling_distance(3000, 2000), 1000.0);
    PreviewPlinths pl;
    pl[1] = {'D', 400, 600, 200, 2800};
    // Pointer at 520 mm (curx 540 at 100 %): inside the ceiling plinth.
    RodPreview r = hanging_rod_preview(1000, 2000, 0, 100, 540, 500, pl);
    QCOMPARE(r.length, 800.0);
    QCOMPARE(r.box.width, 100);
    QCOMPARE(r.box.height, 1000);
    // Outside it the whole distance, minus a rail profile.
    r = hanging_rod_preview(1000, 2000, 40, 100, 1200, 500, pl);
    QCOMPARE(r.length, 960.0);
    QCOMPARE(r.box.top, 500 - 1000 - 40);
    // A beam above the member under the pointer ends the rod at its level.
    pl[2] = {'T', 1000, 300, 200, 2600};
    r = hanging_rod_preview(1000, 2000, 0, 100, 1120, 500, pl);
    QCOMPARE(r.length, 600.0);

    ThreadedRodInput in;
    in.xText = "700";
    in.lengthText = "2";
    ElementRow row = threaded_rod_row({}, in);
    QCOMPARE(val(row, "XL1").toDouble(), 5.0);
    QCOMPARE(val(row, "Y").toInt(), 160);

    std::vector<PlacedElement> rows = {{1, "GW", 700, 0, 0, 0, 0, 0}, {2, "WK", 0, 0, 0, 0, 0, 0}};
    QCOMPARE(threaded_rod_conflict(rows, 700, 0), 27);
    QCOMPARE(threaded_rod_conflict(rows, 700, 1), 0);
    QCOMPARE(threaded_rod_conflict(rows, 0, 1), 290);
    QCOMPARE(threaded_rod_conflict(rows, 0, 0), 0);
}

void TestPlacementCore::support_bracket_legs_data()
{
    QTest::addColumn<int>("R");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("leg");
    // No plinths: the side, the right wall, the floor or the ceiling.
    QTest::newRow("20 left side") << 20 << 800.0 << 800.0;
    QTest::newRow("21 right wall") << 21 << 800.0 << 2200.0;
    QTest::newRow("10 floor") << 10 << 800.0 << 2000.0;
    QTest::newRow("12 ceiling") << 12 << 800.0 << 960.0;
    QTest::newRow("20 at x 0") << 20 << 0.0 << 0.0;
    QTest::newRow("20 negative x") << 20 << -300.0 << -300.0;
}

void TestPlacementCore::support_bracket_legs()
{
    QFETCH(int, R);
    QFETCH(double, x);
    QFETCH(double, leg);
    SupportBracketScene s;
    s.y0 = 2000, s.rail = 40, s.rightWall = 3000, s.ceiling = 3000;
    const int cx = int(x) + 20;
    QCOMPARE(support_bracket_leg(s, R, x, cx), leg);
    const SupportBracketPreview p = support_bracket_preview(s, R, x, cx);
    QCOMPARE(p.strutLength, int(std::round(std::sqrt(2 * leg * leg))));
}

void TestPlacementCore::support_bracket_box_and_wall()
{
    SupportBracketScene s;
    s.y0 = 500, s.rightWall = 3000;
    // A floor plinth whose right face the 45° strut meets: x − xi − Bi.
    // Plinth 0..200, 300 high at level 0 (scaled edges at 100 %).
    s.plinths[0] = {'F', 0, 200, 300, 0};
    // R 20 window: (Ri + L0 + Ai − Ci, Ri + L0 + Ai) = (400, 700).
    QCOMPARE(support_bracket_leg(s, 20, 600, 620), 400.0);
    QCOMPARE(support_bracket_preview(s, 20, 600, 620).strutLength, 566);
    // One pixel outside the window the side is used.
    QCOMPARE(support_bracket_leg(s, 20, 700, 720), 700.0);
    // Pointer at or beyond the right wall with R 21: the wall is reached.
    QVERIFY(support_bracket_preview(s, 21, 3000, 3020).wallReached);
    const SupportBracketPreview b = support_bracket_preview(s, 21, 2500, 2520);
    QCOMPARE(b.box.width, 520);
    QCOMPARE(b.anchorX, 20);
    QVERIFY(b.drawAlways);
}

void TestPlacementCore::slenderness()
{
    // L 566 mm with the three threads of the joint table.
    QCOMPARE(int(std::round(*strut_slenderness(566, 0.58, 0.032))), 241);
    QCOMPARE(int(std::round(*strut_slenderness(566, 0.84, 0.073))), 192);
    QCOMPARE(int(std::round(*strut_slenderness(566, 1.57, 0.214))), 153);
    QVERIFY(!strut_slenderness(566, 0, 0));
    QVERIFY(!strut_slenderness(566, 1, 0));
    // An unknown bracket model: A = I = 1, λ = length in cm.
    const auto AI = support_bracket_section("SK 99");
    QCOMPARE(*strut_slenderness(1234, AI[0], AI[1]), 123.4);
    QCOMPARE(support_bracket_section("SK 25")[1], 1.072);
    // "=" takes the joint's thread; an unknown joint has no section.
    QCOMPARE((*connection_element_section(6, "UG M8"))[0], 0.32);
    QVERIFY(!connection_element_section(6, "UG X"));
}

void TestPlacementCore::joint_preview_worked_numbers()
{
    JointScene s;
    s.XR = 3000;
    s.e0 = 2000;
    s.ceiling = 3000;
    // Orientation 0 at x 800, 100 %: d 800, L 1131, box 820 × 820 at 20 − p.
    JointPreview j = joint_preview(s, 0, 800, 820, 45);
    QVERIFY(j.room);
    QCOMPARE(j.leg, 800.0);
    QCOMPARE(FormatFloat("0", j.lengthRaw), QStringLiteral("1131"));
    QCOMPARE(j.box.width, 820);
    QCOMPARE(j.box.height, 820);
    QCOMPARE(j.box.left, 20);
    // Orientation 1, right wall 3000, joint at 2200, 50 %: box 420 × 420.
    s.scale = 50;
    j = joint_preview(s, 1, 2200, 1120, 45);
    QCOMPARE(j.leg, 800.0);
    QCOMPARE(j.box.width, 420);
    QCOMPARE(j.box.height, 420);
    // Orientation 6 under a ceiling of 3000, e0 2000, rail 40: d 960, L 1358.
    s.scale = 100;
    s.rail = 40;
    j = joint_preview(s, 6, 800, 820, 45);
    QCOMPARE(j.leg, 960.0);
    QCOMPARE(j.length, 1358.0);
}

void TestPlacementCore::joint_preview_plinth_and_no_room()
{
    JointScene s;
    s.XR = 3000;
    s.e0 = 500;
    // No room left of the joint at x 0.
    QVERIFY(!joint_preview(s, 0, 0, 20, 45).room);
    QVERIFY(!joint_preview(s, 1, 3000, 3020, 45).room);
    // A floor plinth 0..200, 300 high: interval (Rp + a/t, Rp + b/t) = (400, 700).
    s.plinths[0] = {'F', 0, 200, 300, 0};
    QCOMPARE(joint_preview(s, 0, 600, 620, 45).leg, 400.0);
    QCOMPARE(joint_preview(s, 0, 750, 770, 45).leg, 750.0);
}

void TestPlacementCore::joint_row_and_conflict()
{
    UniversalJointInput in;
    in.xText = "800,7";
    in.yText = "2000";
    in.tag = 6;
    in.length = 1358;
    in.leg = 960;
    in.designation = "UG M10";
    ElementRow r = universal_joint_row(in);
    QCOMPARE(val(r, "X").toDouble(), 800.0);
    QCOMPARE(val(r, "Richtung").toInt(), 12);
    QCOMPARE(val(r, "W03").toDouble(), 960.0);
    QCOMPARE(val(r, "W13").toDouble(), 0.0);  // no section: no slenderness
    in.konstruk = 1;
    in.lambda = 240.97;
    r = universal_joint_row(in);
    QCOMPARE(val(r, "W03").toDouble(), std::sqrt(1358.0 * 1358 - 960.0 * 960));  // the other leg
    QCOMPARE(val(r, "W13").toDouble(), 241.0);

    std::vector<PlacedElement> rows = {{1, "UG", 1000, 0, 0, 0, 0, 0}};
    QVERIFY(universal_joint_conflict(rows, 0, 1009, 0));
    QVERIFY(!universal_joint_conflict(rows, 0, 1010, 0));
    QVERIFY(!universal_joint_conflict(rows, 0, 1000, 1));
}

void TestPlacementCore::pipe_clamp_strut_lengths()
{
    QCOMPARE(pipe_clamp_strut(400, 45).lengthText, QStringLiteral("566"));
    QCOMPARE(pipe_clamp_strut(400, 30).lengthText, QStringLiteral("800"));
    QCOMPARE(pipe_clamp_strut(400, 60).lengthText, QStringLiteral("462"));
    QCOMPARE(pipe_clamp_strut(0, 45).length, 0.0);
}

void TestPlacementCore::rail_cantilever_row_values()
{
    RailCantileverInput in;
    in.designation = "MS 41/21";
    in.material = "Edelstahl V4A";
    in.G = 1.5;
    in.lengthText = "2500";
    in.Wy = "1,1";
    in.Wz = "2,2";
    in.tag = 1;
    in.konstruk = 0;
    in.lage0 = 2000;
    ElementRow r = rail_cantilever_row(in);
    QCOMPARE(val(r, "XL1").toDouble(), 2.5);
    QCOMPARE(val(r, "W19").toDouble(), 3.75);
    QCOMPARE(val(r, "W01").toInt(), 2);
    QCOMPARE(val(r, "Richtung").toInt(), 1);
    QCOMPARE(val(r, "W10").toString(), QStringLiteral("2,2"));
    QCOMPARE(val(r, "Y").toDouble(), 2000.0);
    in.konstruk = 1;
    QCOMPARE(val(rail_cantilever_row(in), "Richtung").toInt(), 0);
    QCOMPARE(rail_profile_dimension("MS 41/21"), 41.0);
    QCOMPARE(rail_profile_dimension("MS-41-21/41"), 21.0);
    QCOMPARE(rail_profile_dimension("MS 41/41D"), 82.0);
    QCOMPARE(rail_material_code("S235JR, tauchverzinkt"), 1);
    QCOMPARE(rail_material_code("S235JR, bandverzinkt"), 0);
}

void TestPlacementCore::support_strut_positions()
{
    QCOMPARE(support_strut_position(0, 2000, 300, 40, "3000").yText, QStringLiteral("1700"));
    QCOMPARE(support_strut_position(2, 2000, 300, 40, "3000").yText, QStringLiteral("2340"));
    QCOMPARE(support_strut_position(3, 2000, 300, 40, "3000").xText, QStringLiteral("3000"));
    QCOMPARE(support_strut_position(0, 2000, 300, 40, "3000").xText, QStringLiteral("0"));
    QList<int> walls, none;
    for (int t = -1, i = 0; i < 5; ++i)
        walls << (t = support_strut_next_orientation(t, 3000));
    for (int t = -1, i = 0; i < 4; ++i)
        none << (t = support_strut_next_orientation(t, 0));
    QCOMPARE(walls, (QList<int>{0, 1, 2, 3, 0}));
    QCOMPARE(none, (QList<int>{0, 2, 0, 2}));
}

void TestPlacementCore::holder_rules()
{
    HolderPosition p = holder_position(0, 0, 0, 0, 2000, 3000, 20, 60, 100);
    QCOMPARE(p.Y, 2000.0);
    QCOMPARE(*p.XL, (std::array<double, 3>{20, 60, 100}));
    p = holder_position(0, 1, 2000, 0, 2000, 3000, 20, 60, 100);
    QCOMPARE(*p.XL, (std::array<double, 3>{1980, 1940, 1900}));
    p = holder_position(1, 3, 1000, 3000, 2000, 3000, 20, 60, 100);
    QCOMPARE(p.X, 3000.0);
    QCOMPARE(*p.XL, (std::array<double, 3>{2980, 2940, 2900}));
    p = holder_position(2, 3, 1000, 0, 2000, 3000, 20, 60, 100);
    QCOMPARE(p.X, 0.0);
    QCOMPARE((*p.XL)[0], 20.0);
    QVERIFY(!holder_position(0, 2, 5, 0, 2000, 3000, 20, 60, 100).XL);

    std::array<std::array<double, 6>, 3> sets{};
    sets[0][0] = 6, sets[1][0] = 3, sets[2][0] = 2;
    QCOMPARE(holder_load_set(sets, 0, 0).values[0], 6.0);
    QVERIFY(holder_load_set(sets, 1, 0).crossSet);
    QCOMPARE(holder_load_set(sets, 0, 1).values[0], 3.0);
    QVERIFY(holder_load_set(sets, 0, 1).crossSet);
    QCOMPARE(holder_load_set(sets, 1, 2).values[0], 6.0);
    QCOMPARE(holder_load_set(sets, 2, 1).values[0], 2.0);

    QCOMPARE(holder_direction(1), 2);
    QCOMPARE(holder_direction(2), 1);
    QCOMPARE(holder_direction(4), 0);
    std::vector<PlacedElement> rows = {{1, "WK", 0, 0, 0, 0, 0, 2}};
    QCOMPARE(holder_conflict(rows, 0), 2);
    QCOMPARE(holder_conflict(rows, 2), 1);
    QCOMPARE(holder_conflict(rows, 1), 0);
}

void TestPlacementCore::mounting_angle_catalogue_and_positions()
{
    QCOMPARE(mounting_angle_height(2, "2000", "40"), QStringLiteral("2040"));
    QCOMPARE(mounting_angle_height(0, "2000", "40"), QStringLiteral("2000"));
    QCOMPARE(mounting_angle_mm("1234"), 1234);
    // 1.234 m × 1000 is 1233.9999999999998 in binary: whole millimetres.
    QCOMPARE(mounting_angle_mm(QString::number(1.234 * 1000, 'g', 17)), 1234);
    QCOMPARE(mounting_angle_mm("1234,4"), 1234);
    QCOMPARE(mounting_angle_mm(""), 0);
    const QStringList lines = {"Nr;Bezeichnung;x;Profil;a;b;c;d;Gewicht;Art.-Nr.;Last;",
                               ";;;;;;;;kg;;kN;",
                               "1;MW 40/40;0;L 40x40x4;0;0;0;0;0,25;600001;1,5;",
                               "2;MW 60/60;0;L 60x60x5;0;0;0;0;0,55;600002;3,0;"};
    const auto c = parse_angle_catalogue(lines, QLatin1Char('.'));
    QVERIFY(c);
    QCOMPARE(c->angles.size(), size_t(2));
    QCOMPARE(c->angles[1].designation, QStringLiteral("MW 60/60"));
    QCOMPARE(c->angles[0].load, 1.5);
    QCOMPARE(c->angles[0].weightText, QStringLiteral("0.25"));
    QVERIFY(!parse_angle_catalogue(lines.mid(0, 3), QLatin1Char(',')));
    std::vector<PlacedElement> rows = {{1, "MWS", 1234, 0, 1234, 2000, 0, 0}};
    QVERIFY(mounting_angle_conflict(rows, 1234, 2000, 0));
    QVERIFY(!mounting_angle_conflict(rows, 1234, 2040, 0));
    QVERIFY(!mounting_angle_conflict(rows, 1234, 2000, 1));
}

namespace {
EditorRow column_row(const char* lk, const char* designation, double X, double XL1, double richtung = 0)
{
    EditorRow r;
    r.LK = QLatin1String(lk);
    r.Bauteil = QLatin1String(designation);
    r.set(ElementField::X, X);
    r.set(ElementField::XL1, XL1);
    r.set(ElementField::Richtung, richtung);
    return r;
}
}  // namespace

// The column is the rail or profile reaching farthest, its length in metres
// (a free support's in millimetres); brackets beside it are no column, even
// those the drawing takes for the member (an angle bracket before the rail,
// a cantilever standing on the floor with its arm of 450 mm).
void TestPlacementCore::column_reach()
{
    QVERIFY(!column_end({column_row("WK", "WK 300/200", 1600, 0), column_row("KF", "Kraft", 0, 0)}));
    const std::vector<EditorRow> rows = {column_row("WK", "WK 300/200", 2500, 0),
                                         column_row("AK", "AK 41-450", 0, 450, 3),
                                         column_row("NC7", "41/62/2,5", 0, 1.8),
                                         column_row("SOT", "Stütze", 0, 1200)};
    const auto c = column_end(rows);
    QVERIFY(c);
    QCOMPARE(c->designation, QStringLiteral("41/62/2,5"));
    QCOMPARE(c->end, 1800.0);
    const auto free = column_end({column_row("NC7", "41/41/2,5", 0, 1.2), column_row("SOT", "Stütze", 0, 1500)});
    QVERIFY(free);
    QCOMPARE(free->end, 1500.0);

    // On the floor a height is its place along the column; hung from a
    // ceiling at 3 000 mm, a bracket at y 1 000 sits 2 000 mm down it, and
    // the 1 800 mm column ends at y 1 200.
    QCOMPARE(along_column(2, 1900, 3000), 1900.0);
    QCOMPARE(along_column(1, 1000, 3000), 2000.0);
    QCOMPARE(column_height(1, 1800, 3000), 1200.0);
    QCOMPARE(column_height(2, 1800, 3000), 1800.0);
    QVERIFY(!past_column_end(1800, *c));
    QVERIFY(past_column_end(1801, *c));
}

PONTIX_TEST_MAIN(TestPlacementCore)
#include "tst_placement_core.moc"
