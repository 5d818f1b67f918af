// The anchor loads per fixing kind, held to the worked numbers of the
// calculation rules.
#include "testmain.h"
#include "AnchorFixture.h"

#include "SysUtils.h"

using namespace anchor_test;

namespace {
// Feeds hand-built section rows, catalogue entries and moment lines to run_anchor_calculation and
// compares the returned table rows, section values, moment line and warnings with numbers that can
// be worked out by hand. The input is a plain value that a test fills and often reuses for its
// next case, so settings carry over until they are replaced or the input is built anew. The
// results come back in the run's own copy of the sections and moment line. Two further tests call
// bolt_hint_needed and frame_plate_rows directly, without a run.
const QString kWall = QStringLiteral("W");

// Kind 0 is the wall construction; the ceiling cases set kind 1. Tests call this again in
// mid-course to drop the catalogue, loads and flags of the case before.
AnchorRunInput wall_input()
{
    AnchorRunInput in;
    in.kind = 0;
    return in;
}
}   // namespace

// The table cells compared here are, by index: 0 designation, 1 x, 2 y, 3 place or joint, 4 anchor
// count, 5 tension, 6 shear, 7 resultant. Forces are text with a decimal comma, rounded to two
// places. MO1 is in kN*m while levers are in mm, hence the division by 1000 in the worked numbers.
class TestAnchorFixings : public QObject {
    Q_OBJECT
private slots:
    void horizontal_total()
    {
        AnchorRunInput in = wall_input();
        in.sections.push_back(section(kWall, "W", 0, 0));
        in.sections.push_back(section(kWall, "W", 2000, 0));
        // The Fx of the section and the horizontal force of the load model add up: 1.5 + 0.5 gives
        // the text "2", without decimals.
        in.sections[0].Fx = 1.5;
        in.loadModelHorizontal = 0.5;
        const AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(r.fhText, QStringLiteral("2"));
        QVERIFY(r.rows.empty());
        QVERIFY(!r.boltHint);
        QVERIFY(!r.noteVisible);
        // Duebel is optional. The fallback of -1 makes an unset value fail the comparison, since a
        // plain wall row must come back with an explicit 0.
        QCOMPARE(r.sections[0].Duebel.value_or(-1), 0.0);
    }

    void small_angle_bracket()
    {
        // Size 1 under a longer rail, arm towards rising x.
        AnchorRunInput in = wall_input();
        // With another section in the table, X3 = 2 acts at 25 mm and C3 = 1 at 75 mm, so the
        // moment is 2 * 25 + 1 * 75 = 125 kN*mm. Over the 50 mm between the anchors at 1975 and
        // 1925 that is a tension of 2,50. The shear is (2 + 1) / 2 = 1,50, and the resultant
        // sqrt(2.5^2 + 1.5^2) = 2,92.
        AbschnRow wk = section("WK", size_name(1), 500, 2, 1000, 2000, 0);
        wk.C3 = 1;
        in.sections = {wk, section(kWall, "W", 3000, 0)};
        in.momentLine = flat_line(0, 3000, 0);
        AnchorRunResult r = run_anchor_calculation(in);
        // The count is compared first because a failed QCOMPARE leaves the test function, which
        // keeps the index accesses below within the rows.
        QCOMPARE(int(r.rows.size()), 2);
        QCOMPARE(cells(r.rows[0]), QStringList({size_name(1), "1000", "1975", "", "1 Anker", "2,50", "1,50", "2,92"}));
        // The second anchor takes the same moment as pressure. A pressed anchor shows its shear
        // alone as the resultant, so the last cell is 1,50 and not 2,92.
        QCOMPARE(cells(r.rows[1]), QStringList({" ", "1000", "1925", "", "1 Anker", "-2,50", "1,50", "1,50"}));
        QCOMPARE(*r.sections[0].MO1, 0.125);

        // The rail's bending moment of 40 kN*mm up to the far end of the arm.
        std::vector<std::pair<double, double>> pts;
        // The bracket sits at x 500 and its arm ends at 550, so the step in the moment lies right
        // behind the point that must be found. The 40 kN*mm raise the moment from 125 to 165, and
        // 165 / 50 gives the tension of 3,30.
        for (double x = 0; x <= 3000; x += 10)
            pts.push_back({x, x <= 550 ? 40.0 : 0.0});
        in.momentLine = moment_line_from_points(pts);
        r = run_anchor_calculation(in);
        QCOMPARE(*r.sections[0].MO1, 0.165);
        QCOMPARE(r.rows[0].cells[5], QStringLiteral("3,30"));

        // Alone in the table, the second support force does not enter.
        in.sections = {wk};
        // The lever of X3 grows from 25 to 50 mm when no other section is in the table, and C3 = 1
        // is still set in wk but adds nothing.
        in.momentLine = flat_line(0, 100, 0);
        r = run_anchor_calculation(in);
        QCOMPARE(*r.sections[0].MO1, 0.1);   // 2 * 50
    }

    void large_angle_bracket_pairs()
    {
        AnchorRunInput in = wall_input();
        // The pair's moment is 3 * 40 + 2 * 200 = 520 kN*mm. Divided by the 210 mm between the
        // anchors at 1960 and 1750 it gives 2,48, and the shear is (3 + 2) / 2 = 2,50.
        in.sections = {section("WK", size_name(4), 100, 3), section("WK", size_name(4), 1900, 2, 2800),
                       section("WK", size_name(4), 2500, 4, 3400)};
        in.momentLine = flat_line(0, 3000);
        const AnchorRunResult r = run_anchor_calculation(in);
        // The first two form a pair; the third is calculated alone.
        QCOMPARE(int(r.rows.size()), 4);
        QCOMPARE(cells(r.rows[0]), QStringList({size_name(4), "1000", "1960", "", "1 Anker", "2,48", "2,50", "3,52"}));
        QCOMPARE(cells(r.rows[1]), QStringList({" ", "1000", "1750", "", "1 Anker", "-2,48", "2,50", "2,50"}));
        QCOMPARE(*r.sections[0].MO1, 0.52);
        // The partner is marked as handled through Duebel and gets no moment of its own; the
        // pair's moment is kept at the first bracket. That is why three brackets give four table
        // rows.
        QCOMPARE(*r.sections[1].Duebel, 1.0);
        QVERIFY(!r.sections[1].MO1);
        QCOMPARE(r.rows[2].cells[0], size_name(4));
        // Without a partner the near force alone makes the moment: 4 * 40 = 160 kN*mm over 210 mm.
        QCOMPARE(r.rows[2].cells[5], FormatFloat("0.00", 4 * 40.0 / 210));
    }

    void doubled_bracket_and_fire_case()
    {
        AnchorRunInput in = wall_input();
        // The offset adds to the anchor distances. A standalone bracket of size 5 has its anchors
        // 40 and 200 mm from Y 2000; here they lie 65 and 225 mm away, on both sides because the
        // bracket is doubled.
        in.railEndOffset = 25;
        AbschnRow wk = section("WK", size_name(5), 100, 2, 1000, 2000, 2);
        wk.D = 1;
        in.sections = {wk};
        in.loadModelHorizontal = 1;
        AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(int(r.rows.size()), 4);
        QStringList ys;
        for (const AnchorRow& row : r.rows)
            ys << row.cells[2];
        // The order of the rows is part of the expectation: first the two anchors below Y 2000,
        // then the two above it, with the larger y leading in both halves.
        QCOMPARE(ys, QStringList({"1935", "1775", "2225", "2065"}));
        QCOMPARE(r.rows[0].cells[0], size_name(5) + " D");
        QCOMPARE(r.rows[0].cells[6], QStringLiteral("0,50"));   // a quarter of the force
        // Each tension carries a quarter of the horizontal total.
        QCOMPARE(r.rows[0].N, 2 * 40.0 / 160 + 0.25);

        // D = 2 still yields a moment but no anchors in the table. The changed wk has to be put
        // into the input again, because the sections hold a copy of it.
        wk.D = 2;
        in.sections = {wk};
        r = run_anchor_calculation(in);
        QVERIFY(r.rows.empty());
        QVERIFY(r.sections[0].MO1.has_value());

        // Fire case with the choice offered: no partner, the whole force at the long lever.
        in = wall_input();
        in.fireCase = true;
        in.fireChoiceEnabled = true;
        in.sections = {section("WK", size_name(5), 100, 2), section("WK", size_name(5), 900, 3)};
        r = run_anchor_calculation(in);
        QCOMPARE(*r.sections[0].MO1, 0.5);   // 2 * 250
        // The second bracket is not drawn into the first one's moment although it follows
        // directly: 3 * 250 = 750 kN*mm stand at its own section.
        QCOMPARE(*r.sections[1].MO1, 0.75);
    }

    void standalone_angle_bracket()
    {
        AnchorRunInput in = wall_input();
        in.standaloneBracket = true;
        // The moment is 1 * 40 + 2 * 240 = 520 kN*mm, and over the 160 mm between 1960 and 1800
        // the tension is 3,25. Both supports share the shear: (1 + 2) / 2 = 1,50.
        in.sections = {section("WK", size_name(5), 40, 1.0, 1000, 2000), section("WK", size_name(5), 240, 2.0, 1000, 2000)};
        AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(int(r.rows.size()), 2);
        QCOMPARE(cells(r.rows[0]), QStringList({size_name(5), "1000", "1960", "", "1 Anker", "3,25", "1,50", "3,58"}));
        QCOMPARE(cells(r.rows[1]), QStringList({" ", "1000", "1800", "", "1 Anker", "-3,25", "1,50", "1,50"}));
        // Unlike a pair under a rail, the standalone bracket stores its moment at the second
        // support and leaves the first one unset. With a single section, as in the next case, the
        // moment goes to that section.
        QVERIFY(!r.sections[0].MO1);
        QCOMPARE(*r.sections[1].MO1, 0.52);

        // A missing second support counts as nothing, not as the first again.
        in.sections = {section("WK", size_name(5), 40, 1.0)};
        r = run_anchor_calculation(in);
        QCOMPARE(*r.sections[0].MO1, 0.04);
        QCOMPARE(r.rows[0].cells[5], QStringLiteral("0,25"));

        // A doubled bracket is refused: moment kept, no row.
        in.sections = {section("WK", size_name(6), 40, 1.0), section("WK", size_name(6), 400, 1.0)};
        // Marking the first of the two sections as doubled is enough to refuse the bracket. The
        // moment of 1 * 40 + 1 * 420 is nevertheless written to the second section.
        in.sections[0].D = 1;
        r = run_anchor_calculation(in);
        QVERIFY(r.doubledStandaloneRefused);
        QVERIFY(r.rows.empty());
        QCOMPARE(*r.sections[1].MO1, (40.0 + 420.0) / 1000);

        // A wall row first: its turn gives nothing, the bracket's turn ends the walk.
        in.sections = {section(kWall, "W", 0, 0), section("WK", size_name(4), 40, 1.0),
                       section("WK", size_name(4), 200, 1.0)};
        r = run_anchor_calculation(in);
        QCOMPARE(int(r.rows.size()), 2);
    }

    void holders()
    {
        AnchorRunInput in = wall_input();
        // The second number is the vertical distance of the anchors: 60 puts them at 2030 and 1970
        // around Y 2000. The force 2 at 40 mm makes 80 kN*mm, so the tension is 80 / 60 = 1,33 and
        // the shear 2 / 2 = 1,00.
        in.catalogue.wbd05[QStringLiteral("WBD 41")] = {100, 60};
        AbschnRow h = section("WBD", "WBD 41", 40, 2, 0, 2000, 0);
        h.Lage = QStringLiteral("0");
        in.sections = {h, section("WBD", "WBD 41", 1960, 2, 2000, 2000, 1)};
        in.sections[1].Lage = QStringLiteral("0");
        in.momentLine = flat_line(0, 2000, 0);
        AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(cells(r.rows[0]), QStringList({"WBD 41", "0", "2030", "", "1 Anker", "1,33", "1,00", "1,67"}));
        QCOMPARE(cells(r.rows[1]), QStringList({" ", "0", "1970", "", "1 Anker", "-1,33", "1,00", "1,00"}));
        // X1 moves from the support at 40 to the outer edge of the holder at 0, and at the other
        // end from 1960 to 2000. The moment at this free edge is 0.
        QCOMPARE(*r.sections[0].X1, 0.0);
        QCOMPARE(*r.sections[0].MO1, 0.0);
        QCOMPARE(*r.sections[1].X1, 2000.0);
        // The moment runs out inside the clamped length: 2 kN over 40 mm.
        QCOMPARE(extract_line_v(r.momentLine, 0), -80.0);
        // The points are 10 mm apart, so index 2 is x 20, half way through the 40 mm, where half
        // of the 80 is left. The rewritten line holds the moment with a negative sign.
        QCOMPARE(extract_line_v(r.momentLine, 2), -40.0);

        // At the end of the rail with Fh 1 both tensions lose 0.5.
        in.loadModelHorizontal = 1;
        r = run_anchor_calculation(in);
        // 1.33 - 0.5 gives 0,83 for the upper anchor, and -1.33 - 0.5 gives -1,83 for the lower
        // one. The force shifts both anchors in the same direction, while the moment pulls one and
        // presses the other.
        QCOMPARE(r.rows[2].cells[5], QStringLiteral("0,83"));
        QCOMPARE(r.rows[3].cells[5], QStringLiteral("-1,83"));
        // A ceiling construction shares it with the opposite sign.
        in.kind = 1;
        r = run_anchor_calculation(in);
        QCOMPARE(r.rows[0].cells[5], QStringLiteral("0,83"));
        QCOMPARE(r.rows[2].cells[5], QStringLiteral("1,83"));

        // Anchors side by side.
        in = wall_input();
        in.catalogue.wbd05[QStringLiteral("WBD 41")] = {100, 60};
        // Lage "1" sets the two anchors side by side, so they share one table row with the count
        // "2 Anker". Tension and shear are those of the pair, but the resultant is for one anchor:
        // sqrt((2.13 / 2)^2 + (2 / 2)^2) = 1,46.
        h.Lage = QStringLiteral("1");
        in.sections = {h, section(kWall, "W", 2000, 0)};
        in.momentLine = flat_line(0, 2000, 0);
        r = run_anchor_calculation(in);
        QCOMPARE(int(r.rows.size()), 1);
        QCOMPARE(cells(r.rows[0]), QStringList({"WBD 41", "0", "2000", "rechts/links", "2 Anker", "2,13", "2,00", "1,46"}));

        // The same holder at the end of the rail pulls its pair alike; the
        // horizontal force relieves it there and adds to it at the start.
        AbschnRow e = section("WBD", "WBD 41", 1960, 2, 2000, 2000, 1);
        e.Lage = QStringLiteral("1");
        in.sections = {h, e};
        // For a side-by-side pair the whole horizontal force of 1 goes into the row, twice the 0.5
        // that a single anchor took above: 2.13 + 1 at the start and 2.13 - 1 at the end.
        for (const auto& [fh, start, end] : {std::tuple{0.0, "2,13", "2,13"}, std::tuple{1.0, "3,13", "1,13"}}) {
            in.loadModelHorizontal = fh;
            r = run_anchor_calculation(in);
            QCOMPARE(int(r.rows.size()), 2);
            QCOMPARE(r.rows[0].cells[5], QLatin1String(start));
            QCOMPARE(r.rows[1].cells[5], QLatin1String(end));
        }
        QCOMPARE(r.rows[1].cells[7], QStringLiteral("1,15"));   // sqrt(0.567^2 + 1^2)
        // A pair pressed by the moment keeps the horizontal force alone.
        in.sections[1].X3 = -2;
        r = run_anchor_calculation(in);
        QCOMPARE(r.rows[1].cells[5], QStringLiteral("-1,00"));
    }

    void holder_not_in_catalogue()
    {
        AnchorRunInput in = wall_input();
        // Both kinds of holder are looked up in the empty catalogue. A missing part does not stop
        // the run: the warnings come one per section, in the order of the table.
        in.sections = {section("WBD", "WBD 99", 40, 2, 0, 2000, 0), section("TXWBD", "WBD T 99", 1800, 2, 2000, 2000, 1)};
        in.momentLine = flat_line(0, 2000, 0);
        const AnchorRunResult r = run_anchor_calculation(in);
        QVERIFY(r.rows.empty());
        QCOMPARE(r.warnings, QStringList({"WBD 99: Bauteil nicht vorhanden (Katalog)",
                                          "WBD T 99: Bauteil nicht vorhanden (Katalog)"}));
        QCOMPARE(*r.sections[0].X1, 0.0);   // the holder edge is still written
    }

    void frame_holder()
    {
        AnchorRunInput in = wall_input();
        // The second number is again the anchor distance. X3 = 4 at 180 mm makes 720 kN*mm, and
        // 720 / 190 is the tension of the plate's upper row.
        in.catalogue.frameParts[QStringLiteral("WBD T 80")] = {220, 190};
        in.catalogue.frameParts[QStringLiteral("VB T 80")] = {80, 80 - 20};
        in.sections = {section("TXWBD", "WBD T 80", 180, 4, 0, 2000, 0), section("TXWBD", "VB T 80", 1800, 4, 2000, 2000, 1)};
        in.momentLine = flat_line(0, 2000, 0);
        in.tProfile[0] = true;
        const AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(int(r.rows.size()), 4);
        QCOMPARE(*r.sections[0].X1, 0.0);
        // Rewritten over 180 mm: the plate moment is the value at the rail's first point.
        QCOMPARE(extract_line_v(r.momentLine, 0), -4.0 * 180);
        QCOMPARE(r.rows[0].cells[4], QStringLiteral("2)"));
        QCOMPARE(r.rows[0].N, 720.0 / 190);
        // The square root takes the row's shear of 4 / 2 = 2 and its tension; halving the result
        // gives the load of one of the two anchors. The connector below has one anchor per row, so
        // nothing is halved there.
        QCOMPARE(r.rows[0].R, std::sqrt(4.0 + std::pow(720.0 / 190, 2)) / 2);
        // The connector A: one anchor per row, the whole resultant.
        QCOMPARE(r.rows[2].cells[4], QStringLiteral("1 Anker"));
        QCOMPARE(r.rows[3].R, 2.0);
    }

    void support_elements()
    {
        // On the floor of a wall construction.
        AnchorRunInput in = wall_input();
        in.paintedA = 0;
        // The horizontal force 1 is divided by this count, which gives the shear of 0,50. Acting
        // at the rail height of 2000 mm, that half makes 1000 kN*mm, the MO1 of 1.0.
        in.paintedB = 2;
        in.loadModelHorizontal = 1;
        in.railHeight = 2000;
        in.ceilingY = 3000;
        in.sections = {section("SMD", "SMD M10", 500, 3, 500, 2000, 2), section("SMD", "SMD M10", 1500, 0, 1500, 2000, 0)};
        AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(cells(r.rows[0]), QStringList({"SMD M10", "500", "0", "unten", "1 Anker", "18,74", "0,50", "18,75"}));
        QCOMPARE(*r.sections[0].MO1, 1.0);
        // The y of a fixing comes from the place it is attached to, not from the section's Y of
        // 2000: 0 on the floor, and ceilingY for the one at the top.
        QCOMPARE(r.rows[1].cells[2], QStringLiteral("3000"));
        QCOMPARE(r.rows[1].cells[3], QStringLiteral("oben"));

        // No count to divide the horizontal force by: no share.
        in.paintedB = 0;
        r = run_anchor_calculation(in);
        QCOMPARE(r.rows[0].cells[5], QStringLiteral("3,00"));
        QCOMPARE(r.rows[0].cells[6], QStringLiteral("0,00"));

        // A compressed element shows the shear as its resultant.
        in = AnchorRunInput();
        in.kind = 1;
        in.loadModelHorizontal = 1.5;
        // On the ceiling construction X3 = 0.5 turns up as the shear, whereas on the wall above X3
        // = 3 was the tension. No moment is stored for this element.
        in.sections = {section("SMD", "SMD M10", 500, 0.5, 500, 2000, 0)};
        r = run_anchor_calculation(in);
        QCOMPARE(cells(r.rows[0]).mid(5), QStringList({"-1,50", "0,50", "0,50"}));
        QVERIFY(!r.sections[0].MO1);
    }

    void support_element_end_moment()
    {
        // One fixing of a ceiling construction: the larger of the first
        // values and the moment extrapolated to x = 0.
        AnchorRunInput in;
        in.kind = 1;
        in.sections = {section("SMD", "SMD M10", 0, 2, 0, 3000, 0)};
        in.momentLine = moment_line_from_points({{0, 50}, {100, 100}, {200, 60}});
        AnchorRunResult r = run_anchor_calculation(in);
        // Mx = 100 + (100 - 60) * 100 / 100 = 140
        QCOMPARE(*r.sections[0].MO1, 0.14);
        QVERIFY(r.momentLine[0].endsWith(";*;"));
        // The largest of 50, 100 and the extrapolated 140 is written back into the first line,
        // with its sign reversed and marked by the trailing "*".
        QCOMPARE(extract_line_v(r.momentLine, 0), -140.0);   // v of line 1 is negative

        // Two points only: nothing to extrapolate from.
        in.momentLine = moment_line_from_points({{0, 50}, {100, 100}});
        r = run_anchor_calculation(in);
        // The larger of the two values, 100, is taken as it stands.
        QCOMPARE(*r.sections[0].MO1, 0.1);

        // On a wall: load moment sum without a moment line, shear + 0.0025.
        in = AnchorRunInput();
        in.kind = 0;
        in.sections = {section("SMD", "SMD M10", 0, 0, 0, 2000, 3)};
        in.loads = {{2, 230}};
        r = run_anchor_calculation(in);
        QCOMPARE(cells(r.rows[0]).mid(3), QStringList({"Wand", "1 Anker", "10,00", "0,00", "10,00"}));
        // The added 0.0025 disappears in the table, where the shear reads 0,00, so it has to be
        // checked on the unrounded V.
        QCOMPARE(r.rows[0].V, 0.0025);
    }

    void cantilevers()
    {
        AnchorRunInput in = wall_input();
        // Three catalogue tables are in play. The bracket with DB_JAHR "8" is found in the first,
        // the frame bracket in the second, and the one without a DB_JAHR in the third.
        in.catalogue.cantilevers8[QStringLiteral("AK 41-300")] = {160, 100};
        in.catalogue.frameBrackets[QStringLiteral("AK T 80-400")] = {160, 100};
        in.catalogue.cantilevers7[QStringLiteral("AK 41-450")] = {120, 0};
        in.loadModelHorizontal = 1;
        AbschnRow ak = section("AK", "AK 41-300", 500, 4, 500, 2000, 0);
        ak.DB_JAHR = QStringLiteral("8");
        AbschnRow frame = section("AK", "AK T 80-400", 1500, 4, 1500, 2000, 0);
        AbschnRow one = section("AK", "AK 41-450", 1000, 4, 1000, 2000, 1);
        in.sections = {ak, one, frame};
        in.momentLine = moment_line_from_points({{0, 0}, {500, 2000}, {1000, 900}, {1500, 2000}, {2000, 0}});
        const AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(int(r.rows.size()), 5);
        // The moment 2000 at x 500 over the anchor distance of 100 gives 20, and half of the
        // horizontal force adds 0.5 to both anchors: 20,50 above and -19,50 below.
        QCOMPARE(cells(r.rows[0]), QStringList({"AK 41-300", "500", "2050", " ", "1 Anker", "20,50", "2,00", "20,60"}));
        QCOMPARE(cells(r.rows[1]), QStringList({" ", "500", "1950", " ", "1 Anker", "-19,50", "2,00", "2,00"}));
        // The catalogue distance of 0 means that there is no second row of anchors, so the bracket
        // takes one table row with two anchors side by side. This also shifts the frame bracket to
        // rows 3 and 4.
        QCOMPARE(cells(r.rows[2]), QStringList({"AK 41-450", "1000", "2000", "rechts/links", "2 Anker", "9,50", "2,00", "9,71"}));
        QCOMPARE(r.rows[3].cells[4], QStringLiteral("2 Anker"));
        // Half of sqrt(20.5^2 + 2^2), since two anchors carry the row. The pressed row below shows
        // half of its shear of 2.
        QCOMPARE(r.rows[3].cells[7], QStringLiteral("10,30"));
        QCOMPARE(r.rows[4].cells[7], QStringLiteral("1,00"));
    }

    // A bracket takes the moment of the first point at its x; a point the
    // search never reaches cannot stop the run, one before it does.
    void cantilever_moment_lookup_data()
    {
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("tension");
        const QStringList plain = moment_line_from_points({{0, 0}, {500, 2000}, {1000, 0}});
        QTest::newRow("point at x") << plain << "20,50";
        QTest::newRow("first of two at x")
            << moment_line_from_points({{0, 0}, {500, 2000}, {500, 900}, {1000, 0}}) << "20,50";
        // Nothing is interpolated: a point at 490 does not serve a bracket at 500. The moment then
        // counts as 0, and the half horizontal force is all that is left.
        QTest::newRow("no point at x") << moment_line_from_points({{0, 0}, {490, 2000}, {1000, 0}}) << "0,50";
        QTest::newRow("bad line behind x") << (QStringList(plain) << QStringLiteral("x;0;0;0;1;")) << "20,50";
        // The null string, as opposed to a value, tells the test to expect the conversion error.
        // The broken line stands in front, so the search has to read it on its way to x 500.
        QTest::newRow("bad line before x") << (QStringList{QStringLiteral("x;0;0;0;1;")} + plain) << QString();
    }

    void cantilever_moment_lookup()
    {
        QFETCH(QStringList, line);
        QFETCH(QString, tension);
        AnchorRunInput in = wall_input();
        in.catalogue.cantilevers8[QStringLiteral("AK 41-300")] = {160, 100};
        in.loadModelHorizontal = 1;
        AbschnRow ak = section("AK", "AK 41-300", 500, 4, 500, 2000, 0);
        ak.DB_JAHR = QStringLiteral("8");
        in.sections = {ak};
        in.momentLine = line;
        if (tension.isNull()) {
            QVERIFY_THROWS_EXCEPTION(EConvertError, run_anchor_calculation(in));
            return;
        }
        const AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(r.rows[0].cells[5], tension);
    }

    // A bracket behind a holder reads the moment line as the holder rewrote it.
    void cantilever_after_holder()
    {
        AnchorRunInput in = wall_input();
        in.catalogue.wbd05[QStringLiteral("WBD 41")] = {100, 60};
        in.catalogue.cantilevers8[QStringLiteral("AK 41-300")] = {160, 100};
        AbschnRow h = section("WBD", "WBD 41", 40, 2, 0, 2000, 0);
        h.Lage = QStringLiteral("0");
        // The bracket at x 20 lies inside the holder's clamped length from 0 to 40, where the
        // points are replaced, so it would show whether the old line of 500 had been read.
        AbschnRow ak = section("AK", "AK 41-300", 20, 4, 20, 2000, 0);
        ak.DB_JAHR = QStringLiteral("8");
        in.sections = {h, ak, section(kWall, "W", 2000, 0)};
        in.momentLine = flat_line(0, 2000, 500);
        const AnchorRunResult both = run_anchor_calculation(in);
        QVERIFY(extract_line_v(both.momentLine, 2) != 500.0);

        in.sections = {ak, section(kWall, "W", 2000, 0)};
        // The second run gets the line that the first one returned, without the holder. Equal
        // bracket rows show that in the first run the bracket already worked on the rewritten
        // line.
        in.momentLine = both.momentLine;
        const AnchorRunResult alone = run_anchor_calculation(in);
        // The holder's rows come first.
        QVERIFY(!alone.rows.empty() && both.rows.size() > alone.rows.size());
        // The surplus rows of the first run belong to the holder; skipping them aligns the bracket
        // rows of both runs.
        const size_t first = both.rows.size() - alone.rows.size();
        for (size_t i = 0; i < alone.rows.size(); ++i)
            QCOMPARE(cells(both.rows[first + i]), cells(alone.rows[i]));
    }

    // A small angle bracket adds the rail's moment of the last point (in the
    // line's order) at or before the end of its arm: at x 550 for a size-1
    // bracket at 500 on a rail with others, at 50 when it is alone. Every
    // x is read, and the moment of every point taken.
    void small_bracket_moment_lookup_data()
    {
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<bool>("alone");
        QTest::addColumn<double>("moment");   // MO1; NaN: the run stops
        const auto pts = [](std::vector<std::pair<double, double>> p) { return moment_line_from_points(p); };
        const auto badMoment = [&](double x) {
            // Keeps the first four fields of a well-formed line, x among them, and puts text in
            // the fifth, the moment. So x can be read while converting the moment fails.
            return pts({{x, 0}}).first().section(QLatin1Char(';'), 0, 3) + QStringLiteral(";zz;");
        };
        // NaN marks the rows that expect the conversion error, as no real moment can be mistaken
        // for it.
        const double stops = qQNaN();
        std::vector<std::pair<double, double>> ramp;
        for (double x = 0; x <= 3000; x += 10)
            ramp.push_back({x, x <= 550 ? 40.0 : 0.0});
        // All of these rows start from the 125 kN*mm of the bracket's own support forces when it
        // is not alone, and from 100 when it is. Here the rail adds 40, which makes 0.165.
        QTest::newRow("point at the arm's end") << pts(ramp) << false << 0.165;
        QTest::newRow("two at the end: the later") << pts({{0, 0}, {550, 10}, {550, 30}, {1000, 0}}) << false << 0.155;
        // The point at 100 comes last in the line among those not beyond 550, so its 7 counts and
        // not the 20 of the nearer point at 540: 125 + 7 = 132.
        QTest::newRow("unordered: the last before the end")
            << pts({{0, 0}, {540, 20}, {1000, 5}, {100, 7}}) << false << 0.132;
        QTest::newRow("none before the end") << pts({{600, 9}, {1000, 1}}) << false << 0.125;
        QTest::newRow("empty line") << QStringList() << false << 0.125;
        // The arm's end is measured from 0 and not from the bracket's x of 500: the point at 50
        // adds 8 to the 100, while the one at 60 already lies behind the end.
        QTest::newRow("alone: near end of the arm") << pts({{0, 5}, {50, 8}, {60, 100}}) << true << 0.108;
        QTest::newRow("bad x behind the end") << (pts({{0, 0}, {550, 10}}) << QStringLiteral("x;0;0;0;1;")) << false
                                              << stops;
        // The broken moment lies behind 550 and is never converted, so the 10 of the point at the
        // end counts: 125 + 10 = 135. A broken x at the same place stops the run, as the row above
        // shows.
        QTest::newRow("bad moment behind the end") << (pts({{0, 0}, {550, 10}}) << badMoment(1000)) << false
                                                   << 0.135;
        // The later point at 550 would replace the value anyway, but the moment at 100 is
        // converted as soon as the walk reaches it.
        QTest::newRow("bad moment taken, then covered")
            << (QStringList{badMoment(100)} + pts({{550, 10}})) << false << stops;
    }

    void small_bracket_moment_lookup()
    {
        QFETCH(QStringList, line);
        QFETCH(bool, alone);
        QFETCH(double, moment);
        AnchorRunInput in = wall_input();
        AbschnRow wk = section("WK", size_name(1), 500, 2, 1000, 2000, 0);
        wk.C3 = 1;
        in.sections = {wk};
        // The wall row far along the rail is there so that the bracket is not alone. It changes
        // both the levers and the end of the arm, from 50 to 550.
        if (!alone)
            in.sections.push_back(section(kWall, "W", 3000, 0));
        in.momentLine = line;
        if (qIsNaN(moment)) {
            QVERIFY_THROWS_EXCEPTION(EConvertError, run_anchor_calculation(in));
            return;
        }
        const AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(*r.sections[0].MO1, moment);
    }

    // Brackets along a rail each find their own point, also after a holder
    // rewrote the line ahead of them.
    void small_brackets_along_a_rail()
    {
        AnchorRunInput in = wall_input();
        in.catalogue.wbd05[QStringLiteral("WBD 41")] = {100, 60};
        AbschnRow h = section("WBD", "WBD 41", 40, 2, 0, 2000, 0);
        h.Lage = QStringLiteral("0");
        in.sections = {h};
        std::vector<std::pair<double, double>> pts;
        for (double x = 0; x <= 5000; x += 10)
            pts.push_back({x, x / 100});
        // The holder is section 0, so bracket i has index i as well as its place at 1000 i. For
        // the first one the moment at 1050 is 10.5, which makes (50 + 10.5) / 1000 = 0.0605.
        for (int i = 1; i <= 4; ++i)
            in.sections.push_back(section("WK", size_name(1), 1000.0 * i, 2, 1000, 2000, 0));
        in.momentLine = moment_line_from_points(pts);
        const AnchorRunResult r = run_anchor_calculation(in);
        for (int i = 1; i <= 4; ++i)   // 2 * 25 plus the moment at 1000 i + 50
            QCOMPARE(*r.sections[size_t(i)].MO1, (50 + (1000.0 * i + 50) / 100) / 1000);
    }

    void cantilever_not_in_catalogue()
    {
        AnchorRunInput in = wall_input();
        AbschnRow ak = section("AK", "AK 41-999", 500, 4, 500, 2000, 0);
        ak.DB_JAHR = QStringLiteral("8");
        in.sections = {ak};
        in.momentLine = flat_line(0, 1000, 100);
        const AnchorRunResult r = run_anchor_calculation(in);
        // A cantilever that is not found behaves like a missing holder: the run goes on, without a
        // row but with the part named in a warning.
        QVERIFY(r.rows.empty());
        QCOMPARE(r.warnings, QStringList({"AK 41-999: Bauteil nicht vorhanden (Katalog)"}));
    }

    void single_anchors_data()
    {
        QTest::addColumn<QString>("lk");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("richtung");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("X3");
        QTest::addColumn<QStringList>("expected");   // columns 3, 5, 6, 7; empty: no row
        // An angle of 0 is calculated as 15 degrees. The factor 3.14 in place of pi matters at two
        // decimals: 2 / t15 is 7,47 with it and 7,46 with the exact value.
        const double t15 = std::tan(3.14 * 15 / 180);
        QTest::newRow("rod down") << "GW" << 0 << 0.0 << 0.0 << -1.5 << QStringList({"oben", "-1,50", "0,00", "-1,50"});
        QTest::newRow("rod sideways") << "GW" << 0 << 1.0 << 0.0 << -1.5 << QStringList();
        QTest::newRow("joint wall angle 0") << "UG" << 0 << 0.0 << 0.0 << 2.0
                                            << QStringList({"Wand", FormatFloat("0.00", -2 / t15), "2,00", "2,00"});
        QTest::newRow("joint ceiling") << "UG" << 1 << 0.0 << 0.1 << 1.0
                                       << QStringList({"Decke", FormatFloat("0.00", 1 / std::tan(0.1)), "1,00",
                                                       FormatFloat("0.00", std::hypot(1.0, 1 / std::tan(0.1)))});
        QTest::newRow("joint ceiling angle 0") << "UG" << 1 << 0.0 << 0.0 << 1.0
                                               << QStringList({"Decke", FormatFloat("0.00", 1 / t15), "1,00",
                                                               FormatFloat("0.00", std::hypot(1.0, 1 / t15))});
        // With code 12 the force along the wall case's shear becomes the pressure of 2, and the
        // part over the tangent becomes the shear. The angle of 0.5 is in radians.
        QTest::newRow("joint code 12") << "UG" << 0 << 12.0 << 0.5 << -2.0
                                       << QStringList({"oben", "-2,00", FormatFloat("0.00", 2 / std::tan(0.5)),
                                                       FormatFloat("0.00", 2 / std::tan(0.5))});
        QTest::newRow("strut floor") << "ST" << 0 << 5.0 << 0.0 << 2.0 << QStringList({"Fußb.", "-2,00", "2,00", "2,00"});
        // A row of zeros with a blank place is expected here, which differs from the sideways rod
        // above that gives no row.
        QTest::newRow("strut code 8") << "ST" << 0 << 8.0 << 0.0 << 2.0 << QStringList({" ", "0,00", "0,00", "0,00"});
        QTest::newRow("support bracket wall") << "SK" << 0 << 22.0 << 0.0 << 3.0
                                              << QStringList({"Wand", "3,00", "3,00", "4,24"});
    }

    void single_anchors()
    {
        QFETCH(QString, lk);
        QFETCH(int, kind);
        QFETCH(double, richtung);
        QFETCH(double, phi);
        QFETCH(double, X3);
        QFETCH(QStringList, expected);
        AnchorRunInput in;
        in.kind = kind;
        AbschnRow s = section(lk, lk + " 1", 100, X3, 100, 2000, richtung);
        // The angle of the joint is passed in the section's Y2 field.
        s.Y2 = phi;
        in.sections = {s};
        const AnchorRunResult r = run_anchor_calculation(in);
        if (expected.isEmpty()) {
            QVERIFY(r.rows.empty());
            return;
        }
        QCOMPARE(int(r.rows.size()), 1);
        const QStringList c = cells(r.rows[0]);
        QCOMPARE(QStringList({c[3], c[5], c[6], c[7]}), expected);
        QCOMPARE(c[4], QStringLiteral("1 Anker"));
    }

    void free_supports()
    {
        AnchorRunInput in = wall_input();
        AbschnRow s = section("FDS", "FDS-V41", 0, 0);
        s.Winkel = 30;
        s.Fkvorh = 10;
        s.FDS01 = 700;
        s.FDS02 = 2500;
        // All five angles are 30 degrees off the horizontal, in different quadrants or a full turn
        // further, so the row must stay the same: 10 * cos 30 = 8,66 as pressure and 10 * sin 30 =
        // 5,00 as shear.
        for (double angle : {30.0, 150.0, 210.0, 330.0, 390.0}) {
            s.Winkel = angle;
            in.sections = {s};
            const AnchorRunResult r = run_anchor_calculation(in);
            QCOMPARE(cells(r.rows[0]), QStringList({"FDS-V41", "700", "2500", "GLV 41 ", "1 Anker", "-8,66", "5,00", "5,00"}));
        }
        s.Winkel = 270;
        in.sections = {s};
        QCOMPARE(run_anchor_calculation(in).rows[0].cells[6], QStringLiteral("10,00"));

        s.Winkel = 30;
        // The T type has two anchors, 50 mm below and above Y 2500, and both take half of the
        // force: 4,33 and 2,50.
        s.Bauteil = QStringLiteral("FDS-T41");
        in.sections = {s};
        AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(cells(r.rows[0]), QStringList({"FDS-T41", "700", "2450", "GLT 41 ", "1 Anker", "-4,33", "2,50", "2,50"}));
        QCOMPARE(cells(r.rows[1]), QStringList({" ", "700", "2550", "GLT 41 ", "1 Anker", "-4,33", "2,50", "2,50"}));

        // A pair shares the force; the second keeps its stored texts.
        s.Bauteil = QStringLiteral("FDS-V41");
        // The partner is packed into one text with its name, x and y. Its x of "1300.5" reaches
        // the table unchanged, with the decimal point. Its anchor is pulled with 4,33, so the
        // resultant is sqrt(4.33^2 + 2.5^2) = 5,00.
        s.Bauteil2 = QStringLiteral("FDS-V41;1300.5;2500;1;30;");
        in.sections = {s};
        r = run_anchor_calculation(in);
        QCOMPARE(cells(r.rows[0]).mid(5), QStringList({"-4,33", "2,50", "2,50"}));
        QCOMPARE(cells(r.rows[1]), QStringList({"FDS-V41", "1300.5", "2500", "GLV 41 ", "1 Anker", "4,33", "2,50", "5,00"}));

        // No joint key: no row, but a warning.
        s.Bauteil = QStringLiteral("FDS-X41");
        // Without clearing this field the partner of the case before would still be attached.
        s.Bauteil2.clear();
        in.sections = {s};
        r = run_anchor_calculation(in);
        QVERIFY(r.rows.empty());
        QCOMPARE(r.warnings.size(), 1);
    }

    void beam_brackets()
    {
        AnchorRunInput in = wall_input();
        in.sections = {section("STF1", "x", 500, 8, 300, 2400), section("STF2", "x", 1500, 8, 1300, 2400),
                       section("STF1", "x", 700, 8, 300, 2400)};
        // The moment 4600 is the same at 500 and 1500, yet the tension is 20,00 for STF1 and 12,43
        // for STF2: the effective levers are 230 and 370 mm. The third bracket at 700 finds no
        // point, and no value is interpolated from its neighbours.
        in.momentLine = moment_line_from_points({{0, 0}, {500, 4600}, {1500, 4600}, {2000, 0}});
        const AnchorRunResult r = run_anchor_calculation(in);
        QCOMPARE(cells(r.rows[0]), QStringList({"STF 100", "300", "2400", "oben", "2 Anker", "20,00", "4,00", "20,40"}));
        QCOMPARE(cells(r.rows[1]), QStringList({" ", " ", " ", "unten", "2 Anker", "-10,00", "2,00", "2,00"}));
        // Rows in the table's order: the third row lies at x 700 after sorting
        // by the caller; here the order is as given.
        QCOMPARE(cells(r.rows[2]).mid(5), QStringList({"12,43", "4,00", "13,06"}));
        QCOMPARE(cells(r.rows[4]).mid(5), QStringList({"0,00", "4,00", "4,00"}));   // no point at x 700
    }

    void bolt_hint_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("shown");
        QTest::newRow("small") << QStringList({"1,20", "0,75"}) << true;
        // The limit itself does not count as small: 0,75 shows the hint, 0,80 does not. The values
        // are table texts, so a scan also meets blank and negative cells, and a negative one must
        // not hide a small value next to it.
        QTest::newRow("at limit") << QStringList({"0,80", "1,50"}) << false;
        QTest::newRow("large only") << QStringList({"2,5", "3,0"}) << false;
        QTest::newRow("negative first") << QStringList({"-5,00", "0,50"}) << true;
        QTest::newRow("negative after small") << QStringList({"0,70", "-5,00"}) << true;
        QTest::newRow("blanks") << QStringList({" ", "", "1,00"}) << false;
    }

    void bolt_hint()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, shown);
        QCOMPARE(bolt_hint_needed(values), shown);
    }

    void bad_moment_line_stops_the_run()
    {
        AnchorRunInput in = wall_input();
        AbschnRow wk = section("WK", size_name(1), 500, 2);
        in.sections = {wk, section(kWall, "W", 3000, 0)};
        // The first field should be a number. The error has to leave the run as an exception, so
        // the caller gets no table built on a partly read line.
        in.momentLine = {QStringLiteral("x;0;0;0;1;")};
        QVERIFY_THROWS_EXCEPTION(EConvertError, run_anchor_calculation(in));
    }

    void frame_plates()
    {
        // The anchors at 933 and 1067 are 134 mm apart, the 0.134 in the formula. At the first
        // plate the outer row takes n + r = 52 and the inner one n - r = -48.
        const auto rows = frame_plate_rows({13400, 8000, 4000}, {26800, 4000, 8000}, 3000, {933, 1067, 2433, 2567},
                                           "WBD T 80", "2 Anker");
        // r = 13400 / 1000 / 0.134 / 2 = 50, n = 2, v = 1
        QCOMPARE(QStringList(rows[0].cells.begin(), rows[0].cells.end()),
                 QStringList({"WBD T 80", "933", "3000", QString(), "2 Anker", "52,00", "1,00", "52,01"}));
        QCOMPARE(rows[1].cells[1], QStringLiteral("1067"));
        QCOMPARE(rows[1].cells[5], QStringLiteral("-48,00"));
        // The second row of a plate has a null designation here, not the single blank that the
        // rows of a calculation run carry.
        QVERIFY(rows[1].cells[0].isNull());
        // Second plate: r = 100, n = 1, v = 2; the outer row first takes n - r.
        QCOMPARE(rows[2].cells[1], QStringLiteral("2433"));
        QCOMPARE(rows[2].cells[5], QStringLiteral("-99,00"));
        QCOMPARE(rows[3].cells[1], QStringLiteral("2567"));
        QCOMPARE(rows[3].cells[5], QStringLiteral("101,00"));
        QCOMPARE(rows[3].cells[7], FormatFloat("0.00", std::hypot(101.0, 2.0)));
    }

private:
    static double extract_line_v(const QStringList& line, int i)
    {
        // The moment is the fifth field of a line separated by semicolons. The index is not
        // checked, so the line must have more than i entries.
        return StrToFloat(line[i].section(QLatin1Char(';'), 4, 4));
    }
};

PONTIX_TEST_MAIN(TestAnchorFixings)
#include "tst_anchor_fixings.moc"
