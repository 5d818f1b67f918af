/*
 * Checks the calculation rules behind the workbench through free functions that take plain values
 * and small structs. The largest group moves a construction to a new level or section: one
 * LevelMove describes the change, check_level may refuse it, and the shift functions alter one row
 * in place. Further groups cover fire stresses, the structure tree, breached limits and span
 * input. The tests build their own data and share only the number separators set at the start.
 */
#include "testmain.h"

#include "FireCase.h"
#include "GridBreaches.h"
#include "LevelShift.h"
#include "PortalValues.h"
#include "SpanRescale.h"
#include "StructureTree.h"
#include "SysUtils.h"

#include <cmath>

// Lets the enum travel through QTest's data columns and QFETCH. The macro has to stand at global
// scope, ahead of its first use.
Q_DECLARE_METATYPE(LevelRefusal)

class TestWorkbenchCore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void level_refusals_data();
    void level_refusals();
    void level_move_of_a_wall_construction();
    void level_move_aligns_struts_and_joints();
    void portal_levels();
    void section_move();
    void fire_allowable_stress_data();
    void fire_allowable_stress();
    void fire_dialog_start_temperature();
    void scale_steps();
    void structure_tree_nodes();
    void bearing_breaches_data();
    void bearing_breaches();
    void buckling_breaches();
    void portal_correction();
    void span_input_and_rescale();
};

// Runs before the other slots; the fire stresses are compared as text with a decimal comma, such
// as "136,3".
void TestWorkbenchCore::initTestCase()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestWorkbenchCore::level_refusals_data()
{
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("hung_at_ceiling");
    QTest::addColumn<bool>("pipe_clamp");
    QTest::addColumn<LevelRefusal>("expected");
    QTest::newRow("wall 2200 below 3000") << 3000.0 << 2200.0 << false << false << LevelRefusal::none;
    // Together with the next row this fixes the clearance: 50 below the ceiling is still accepted,
    // 40 is not.
    QTest::newRow("wall 2950 is the last") << 3000.0 << 2950.0 << false << false << LevelRefusal::none;
    QTest::newRow("wall 2960 too near") << 3000.0 << 2960.0 << false << false << LevelRefusal::too_near_ceiling;
    // Constructions hung at the ceiling need no such clearance and are refused only once the level
    // passes the ceiling, with a reason of its own.
    QTest::newRow("anchor kind 2990") << 3000.0 << 2990.0 << true << false << LevelRefusal::none;
    QTest::newRow("anchor kind 3010") << 3000.0 << 3010.0 << true << false << LevelRefusal::above_ceiling;
    QTest::newRow("level 0") << 3000.0 << 0.0 << false << false << LevelRefusal::below_minimum;
    // A ceiling of 0 means that there is none. The upper check then falls away, as the 5000 row
    // shows, but the minimum still holds.
    QTest::newRow("level 49, no ceiling") << 0.0 << 49.0 << false << false << LevelRefusal::below_minimum;
    QTest::newRow("no ceiling, 5000") << 0.0 << 5000.0 << false << false << LevelRefusal::none;
    // A pipe clamp is refused for what it is: 2000 would fit easily below 3000.
    QTest::newRow("pipe clamp") << 3000.0 << 2000.0 << false << true << LevelRefusal::pipe_clamp;
}

void TestWorkbenchCore::level_refusals()
{
    QFETCH(double, ceiling);
    QFETCH(double, level);
    QFETCH(bool, hung_at_ceiling);
    QFETCH(bool, pipe_clamp);
    QFETCH(LevelRefusal, expected);
    LevelMove m;
    m.old_level = 2000;
    m.new_level = level;
    m.ceiling = ceiling;
    m.ceiling_anchor_or_portal = hung_at_ceiling;
    m.pipe_clamp = pipe_clamp;
    QCOMPARE(check_level(m), expected);
}

void TestWorkbenchCore::level_move_of_a_wall_construction()
{
    LevelMove m;
    m.old_level = 2000;
    m.new_level = 2200;
    m.ceiling = 3000;
    m.hanger_offset = 41;

    // Rows are filled by position. In this test and those below, the third value is richtung, the
    // fourth y1, the seventh w01, the tenth xl1, the eleventh xl2 and the twelfth w24.
    LevelRow wall{QStringLiteral("WD"), QStringLiteral("Wand links"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 2000, 0};
    // The return value tells whether the moved row needs checking again. A wall does not: it keeps
    // its own y1 of 0, and only the level noted in w24 follows.
    QVERIFY(!shift_row_level(wall, m));
    QCOMPARE(wall.y1, 0.0);
    QCOMPARE(wall.w24, 2200.0);

    LevelRow rail{QStringLiteral("NC7"), QStringLiteral("NC 41/21"), 0, 2000, 0, 0, 0, 0, 0, 0, 0, 2000, 0};
    QVERIFY(!shift_row_level(rail, m));
    QCOMPARE(rail.y1, 2200.0);
    QCOMPARE(rail.w24, 2200.0);

    LevelRow load{QStringLiteral("QK"), QString(), 0, 2000, 0, 0, 2010, 0, 0, 0, 0, 2000, 0};
    shift_row_level(load, m);
    // w01 moves by the difference, 2010 + 200, and so keeps its distance of 10 from the level.
    QCOMPARE(load.w01, 2210.0);

    // A rod hanging from the ceiling reaches it again: 3000 - 2200 - h.
    LevelRow rod{QStringLiteral("GW"), QString(), 0, 2000, 0, 0, 0, 0, 0, 959, 0, 2000, 0};
    QVERIFY(shift_row_level(rod, m));
    QCOMPARE(rod.xl1, 3000.0 - 2200.0 - 41.0);
    QCOMPARE(rod.y1, 2200.0);

    // Standing rods keep their length but still ask for a check.
    LevelRow standing = rod;
    standing.richtung = 2;
    standing.xl1 = 500;
    QVERIFY(shift_row_level(standing, m));
    QCOMPARE(standing.xl1, 500.0);
}

void TestWorkbenchCore::level_move_aligns_struts_and_joints()
{
    LevelMove m;
    m.old_level = 2000;
    m.new_level = 2200;
    m.ceiling = 3000;

    LevelRow smd_floor{QStringLiteral("SMD"), QString(), 2, 2000, 0, 0, 0, 0, 0, 2000, 0, 2000, 0};
    QVERIFY(shift_row_level(smd_floor, m));
    // This strut reaches down to the floor, so its length is the new level itself and the ceiling
    // does not count.
    QCOMPARE(smd_floor.xl1, 2200.0);

    LevelRow console{QStringLiteral("SK"), QString(), 12, 2000, 0, 0, 0, 0, 0, 0, 0, 2000, 0};
    QVERIFY(shift_row_level(console, m));
    // The console is measured up to the ceiling: 3000 - 2200 = 800. xl2 is the diagonal of a 45°
    // triangle with that side, about 1131.
    QCOMPARE(console.xl1, 800.0);
    QCOMPARE(console.xl2, std::sqrt(2.0) * 800.0);

    LevelRow joint{QStringLiteral("UG"), QString(), 10, 2000, 0, 0, 0, 0, 0, 0, 0, 2000, 0};
    QVERIFY(shift_row_level(joint, m));
    // This joint runs down to the floor, so both its height and its 45° diagonal come from the
    // level 2200 and not from the 800 above it.
    QCOMPARE(joint.w03, 2200.0);
    QCOMPARE(joint.xl1, std::sqrt(2.0) * 2200.0);

    // Under a low ceiling the console keeps its lengths, yet is reported.
    m.ceiling = 400;
    m.old_level = 200;
    m.new_level = 300;
    LevelRow low{QStringLiteral("SK"), QString(), 12, 200, 0, 0, 0, 0, 0, 150, 212, 200, 0};
    // Only 400 - 300 = 100 is left above the new level. The old lengths stay, and true still asks
    // for a check.
    QVERIFY(shift_row_level(low, m));
    QCOMPARE(low.xl1, 150.0);
    QCOMPARE(low.xl2, 212.0);
}

void TestWorkbenchCore::portal_levels()
{
    LevelMove m;
    m.old_level = 2000;
    m.new_level = 2500;
    m.ceiling = 3000;
    m.portal_ceiling = true;
    LevelRow ceiling{QStringLiteral("WD"), QStringLiteral("Decke"), 0, 3000, 0, 0, 0, 0, 3000, 0, 0, 0, 0};
    shift_row_level(ceiling, m);
    // For a portal at the ceiling the "Decke" row itself follows the new level, from 3000 to 2500,
    // although m.ceiling stays at 3000.
    QCOMPARE(ceiling.y1, 2500.0);
    QCOMPARE(ceiling.w04, 2500.0);

    m.portal_ceiling = false;
    m.portal_floor = true;
    LevelRow rail{QStringLiteral("NC7"), QString(), 0, 2000, 0, 0, 0, 0, 0, 0, 0, 2000, 0};
    shift_row_level(rail, m);
    QCOMPARE(rail.y1, 2500.0);
    // For a portal on the floor the rail moves in y1 as usual, but its w24 is cleared instead of
    // taking the new level.
    QCOMPARE(rail.w24, 0.0);
}

void TestWorkbenchCore::section_move()
{
    LevelRow force{QStringLiteral("KF"), QString(), 0, 0, 1000, 1000, 0, 0, 0, 0, 0, 0, 1000};
    shift_row_section(force, 1000, 1250);
    // In these three rows a coordinate moves only where it equals the old section 1000, while w25
    // takes the new section in each.
    QCOMPARE(force.x1, 1250.0);
    QCOMPARE(force.x, 1250.0);
    QCOMPARE(force.w25, 1250.0);

    LevelRow wall{QStringLiteral("WD"), QStringLiteral("Wand rechts"), 0, 0, 3000, 3000, 0, 0, 0, 0, 0, 0, 1000};
    shift_row_section(wall, 1000, 1250);
    // The wall stands at 3000, away from the moved section, and must stay there; only its section
    // mark changes.
    QCOMPARE(wall.x1, 3000.0);
    QCOMPARE(wall.x, 3000.0);
    QCOMPARE(wall.w25, 1250.0);

    LevelRow rail{QStringLiteral("NC7"), QString(), 0, 0, 1000, 700, 0, 0, 0, 0, 0, 0, 1000};
    shift_row_section(rail, 1000, 1250);
    QCOMPARE(rail.x1, 1250.0);
    // x and x1 are judged separately: x1 was on the old section and moves, x at 700 was not.
    QCOMPARE(rail.x, 700.0);
}

void TestWorkbenchCore::fire_allowable_stress_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<QString>("shown");
    QTest::newRow("300 °C") << int(fire_300) << 0.0 << "136,3";
    // The stress is 58.75, shown rounded. A free temperature of 600 °C must give the same as the
    // fixed 600 °C choice.
    QTest::newRow("600 °C") << int(fire_600) << 0.0 << "58,8";
    QTest::newRow("free 150 °C") << int(fire_free) << 150.0 << "158,2";
    QTest::newRow("free 600 °C") << int(fire_free) << 600.0 << "58,8";
    QTest::newRow("FWD_30") << int(fire_fwd30) << 0.0 << "20,9";
    QTest::newRow("FWD_60") << int(fire_fwd60) << 0.0 << "12,0";
    QTest::newRow("FWD_90") << int(fire_fwd90) << 0.0 << "9,1";
    QTest::newRow("FWD_120") << int(fire_fwd120) << 0.0 << "7,1";
}

void TestWorkbenchCore::fire_allowable_stress()
{
    QFETCH(int, item);
    QFETCH(double, temperature);
    QFETCH(QString, shown);
    // The :: is needed because the test slot has the same name and would hide the free function.
    QCOMPARE(FormatFloat(QStringLiteral("0.0"), ::fire_allowable_stress(item, temperature)), shown);
}

void TestWorkbenchCore::fire_dialog_start_temperature()
{
    // A text that does not start with a number falls back to 80; the 30 inside "FWD_30" is not
    // taken for a temperature.
    QCOMPARE(fire_dialog_start(QStringLiteral("FWD_30")), 80);
    QCOMPARE(fire_dialog_start(QStringLiteral("450 °C")), 450);
    QCOMPARE(fire_dialog_start(QStringLiteral("90")), 90);
    QCOMPARE(fire_dialog_start(QString()), 80);
    // Item 7 has no stress assigned, and -1 reports that.
    QCOMPARE(::fire_allowable_stress(7), -1.0);
    QCOMPARE(::fire_allowable_stress(fire_600), 58.75);
}

void TestWorkbenchCore::scale_steps()
{
    QCOMPARE(scale_step(0), 5);
    QCOMPARE(scale_step(8), 50);
    QCOMPARE(scale_step(14), 150);
    // Index 15 is the last valid step; -1 and 16 on either side return -1 and do not read past the
    // list.
    QCOMPARE(scale_step(15), 200);
    QCOMPARE(scale_step(-1), -1);
    QCOMPARE(scale_step(16), -1);
}

void TestWorkbenchCore::structure_tree_nodes()
{
    BuildingBody b;
    b.left_wall = true;
    b.right_wall = true;
    b.floor = true;
    b.right_wall_x = 2000;
    auto nodes = structure_nodes(b);
    QStringList keys, suffixes;
    for (const StructureNode& n : nodes) {
        keys << n.key;
        suffixes << n.suffix;
    }
    QCOMPARE(keys, QStringList({"Baukörper", "Wand_links", "Wand_rechts", "Fußboden", "Elemente"}));
    // The root and the elements node carry no position. Walls show x and the floor shows y, with
    // the left wall fixed at 0.
    QCOMPARE(suffixes, QStringList({"", " x=0", " x=2000", " y=0", ""}));
    QCOMPARE(nodes[1].level, 1);
    // The elements node stands beside the root at level 0, not below it like the walls and the
    // floor.
    QCOMPARE(nodes[4].level, 0);
    QCOMPARE(nodes[1].picture, 19);

    // Steel walls change the picture; a concrete beam as the second plinth.
    b = BuildingBody{};
    b.left_wall = true;
    b.steel_left = true;
    // Only the second slot is filled. The empty first slot adds no node, so the plinth follows the
    // wall directly and the total is four.
    b.plinth_types[1] = QStringLiteral("T");
    b.plinth_x[1] = 1500;
    nodes = structure_nodes(b);
    QCOMPARE(int(nodes.size()), 4);
    QCOMPARE(nodes[1].picture, 26);
    QCOMPARE(nodes[2].key, QStringLiteral("BetonTräger"));
    QCOMPARE(nodes[2].text_number, 42);
    QCOMPARE(nodes[2].suffix, QStringLiteral(" x=1500"));
    QCOMPARE(nodes[2].picture, 22);

    // No building body: root and elements only.
    nodes = structure_nodes(BuildingBody{});
    QCOMPARE(int(nodes.size()), 2);
}

void TestWorkbenchCore::bearing_breaches_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("breached");
    // Limit and value sit side by side in columns 3 and 4, 6 and 7, and 8 and 9. Pairs a data row
    // leaves out stay blank.
    const auto row = [](const char* c3, const char* c4, const char* c6 = "", const char* c7 = "",
                        const char* c8 = "", const char* c9 = "") {
        return QStringList{"Lager", "0", "0", c3, c4, "0", c6, c7, c8, c9};
    };
    // The amounts are compared without their sign: 2.50 exceeds 2.40. Reaching the limit exactly,
    // as in the next row, is no breach.
    QTest::newRow("2.40 vs -2.50") << row("2,40", "-2,50") << true;
    QTest::newRow("equal") << row("2,40", "2,40") << false;
    QTest::newRow("no limit") << row("", "9,99") << false;
    // A dash in place of the limit means that there is nothing to exceed, however large the value.
    QTest::newRow("dash") << row("-", "9,99") << false;
    QTest::newRow("blank") << row(" ", "9,99") << false;
    QTest::newRow("mixed separators") << row("", "", "", "", "0,50", "0.60") << true;
    // The first pair is within its limit, 1 against 5; the breach comes from columns 6 and 7 with
    // 1.5 over 1.0.
    QTest::newRow("hidden columns") << row("5", "1", "1,0", "1,5") << true;
    // A row too short to hold the pairs counts as not breached; the missing cells must not be
    // read.
    QTest::newRow("short row") << QStringList{"Lager", "0"} << false;
}

void TestWorkbenchCore::bearing_breaches()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, breached);
    QCOMPARE(bearing_row_breached(cells), breached);
}

void TestWorkbenchCore::buckling_breaches()
{
    // A slenderness of 200 is still allowed and 201 is not. The slenderness flag names this as the
    // cause, since 1,00 is well below 2,00.
    QVERIFY(!buckling_row_breached("1,00", "2,00", "200").breached);
    const BucklingBreach slender = buckling_row_breached("1,00", "2,00", "201");
    QVERIFY(slender.breached);
    QVERIFY(slender.slenderness);
    QVERIFY(!buckling_row_breached("2,00", "2,00", "50").breached);
    QVERIFY(buckling_row_breached("2,01", "2,00", "50").breached);
    // "Zug" behaves like 0: not above 2,00, but above -1,00 in the next line. The sign of the
    // limit counts here, unlike in the bearing rows.
    QVERIFY(!buckling_row_breached("Zug", "2,00", "50").breached);
    QVERIFY(buckling_row_breached("Zug", "-1,00", "50").breached);
}

void TestWorkbenchCore::portal_correction()
{
    // The correction moves in steps of 100. At 800 the way up is closed and at 0 the way down; 50
    // still leaves it open.
    PortalCorrection c = step_portal_correction(700, true);
    QCOMPARE(c.value, 800);
    QVERIFY(!c.up_enabled);
    c = step_portal_correction(150, false);
    QCOMPARE(c.value, 50);
    QVERIFY(c.down_enabled);
    c = step_portal_correction(100, false);
    QCOMPARE(c.value, 0);
    QVERIFY(!c.down_enabled);
    // The class limits belong to the lower class: 80 is still 0, 100 is still 1, and anything
    // beyond such as 100.01 is 2.
    QCOMPARE(utilisation_class(100.0), 1);
    QCOMPARE(utilisation_class(100.01), 2);
    QCOMPARE(utilisation_class(80.0), 0);
    QCOMPARE(utilisation_class(0.0), 0);
}

void TestWorkbenchCore::span_input_and_rescale()
{
    QCOMPARE(read_new_span("").kind, NewSpan::unchanged);
    QCOMPARE(read_new_span("0").kind, NewSpan::unchanged);
    // "0" leaves the span as it is, but "00" is refused, so the two are told apart as text and not
    // by their number.
    QCOMPARE(read_new_span("00").kind, NewSpan::refused);
    QCOMPARE(read_new_span("-5").kind, NewSpan::refused);
    QCOMPARE(read_new_span("7x").kind, NewSpan::refused);
    const NewSpan n = read_new_span("750");
    QCOMPARE(n.kind, NewSpan::set);
    QCOMPARE(n.span, 750);
    // The load scales with the span: 0.4 * 750 / 1000 = 0.3. An old span of 0 gives an empty
    // result instead of a division by zero, so callers must test it before dereferencing.
    QCOMPARE(*rescaled_load(0.4, 1000, 750), 0.3);
    QVERIFY(!rescaled_load(0.4, 0, 750));
    // With the flag set, the shown position is 500 more than the stored one: 1200 becomes 1700.
    QCOMPARE(shown_pipe_x("1200", true), QStringLiteral("1700"));
    QCOMPARE(shown_pipe_x("1200", false), QStringLiteral("1200"));
    QCOMPARE(shown_pipe_x("", true), QStringLiteral("500"));
}

PONTIX_TEST_MAIN(TestWorkbenchCore)
#include "tst_workbench_core.moc"
