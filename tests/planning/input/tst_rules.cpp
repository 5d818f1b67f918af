/*
 * Checks the rules behind the input dialogs and the element list: which kind codes count, how
 * cells, sums and status lines read, which tool buttons are on, where fixings and loads may stand,
 * and how typed numbers are read and judged. The tests fill rows or input structs by hand, pass
 * them to the rule functions and compare the results. Qt Test runs the private slots; a slot
 * ending in _data fills a table, and its namesake then runs once per table row. The text rules
 * take their texts from a small local lookup. The number tests depend on the separators in
 * FormatSettings(), shared state that init sets again before each run.
 */
#include "testmain.h"

#include "ConstructionKind.h"
#include "DuctCalc.h"
#include "ElementKind.h"
#include "ElementListRules.h"
#include "LoadNumbering.h"
#include "NumberRule.h"
#include "PointDialogs.h"
#include "SysUtils.h"
#include "ToolState.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the place of the program's text table. A number without an entry comes back as "#" and the
// number, so a wrong or unexpected lookup shows in the failing comparison: 1202 gives "#1202".
QString texts(int n)
{
    switch (n) {
    case 147: return QStringLiteral("Kraft");
    case 392: return QStringLiteral("Summe aller Kräfte");
    case 281: return QStringLiteral("Wand links");
    case 234: return QStringLiteral("Sockel");
    // Keeps two place markers, so the status test can tell that both are filled and in which
    // order: it expects "Schiene: #230 > #185".
    case 1721: return QStringLiteral("Schiene: %1 > %2");
    default: return QStringLiteral("#%1").arg(n);
    }
}

// Sets only the kind and the position, with X1 and Y1 equal to X and Y. The other fields keep the
// defaults of OhneRow, so a test has to set each further field its rule reads.
OhneRow row(const QString& lk, double x = 0, double y = 0)
{
    OhneRow r;
    r.LK = lk;
    r.X = r.X1 = x;
    r.Y = r.Y1 = y;
    return r;
}

// State of one control after the actions run in order.
int final_state(const ToolActions& actions, const QString& name, ToolAction::Property p, int fallback = -1)
{
    // The last matching action wins, so an earlier, opposite action for the same control goes
    // unnoticed. With no match the fallback stays; its default of -1 differs from both off (0) and
    // on (1) and so means "not touched".
    int v = fallback;
    for (const ToolAction& a : actions)
        if (a.control == name && a.property == p)
            v = a.value;
    return v;
}

}  // namespace

class TestInputRules : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each row of its data. Some tests
    // switch the separators and do not put them back, so without this the later ones would read
    // "1,25" or "1.200" differently. A _data function runs ahead of it and must not rely on these
    // settings.
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    // The codes are case sensitive: "ak" is not "AK". The two holder codes have to stay different,
    // or rows of one sort could not be told from the other.
    void kind_codes_are_exact()
    {
        QVERIFY(element_kind::is_known(QStringLiteral("AK")));
        QVERIFY(!element_kind::is_known(QStringLiteral("ak")));
        QVERIFY(element_kind::StandardHolder != element_kind::OldHolder);
        QVERIFY(element_kind::is_spanning_member(QStringLiteral("1025")));
        QVERIFY(!element_kind::is_spanning_member(QStringLiteral("KF")));
    }

    void list_cells_write_numbers_as_the_formats_do_data()
    {
        QTest::addColumn<double>("v");
        // Covers negative zero, decimals such as 2.675 and 1.005 that a double cannot hold
        // exactly, sizes on both sides of 1e15, tiny fractions, NaN and the infinities. The tests
        // compare texts, so NaN can be checked although it never equals itself.
        const double values[] = {0, -0.0, 1, 9, 10, -1, -9, 0.5, 1000.5, 2.675, 1.005, 0.005, 0.015, -0.004, -0.005,
                                 12.345, 1234.5678, 99999999999.995, 123456789012345.0, 999999999999999.0, 1e15,
                                 -1e15, 1e16, 1.5e20, -2500, 1e-7, 2.5e-3, 1.0 / 3, std::nan(""), HUGE_VAL, -HUGE_VAL};
        // Seventeen significant digits tell any two doubles apart, so each value gets its own row
        // name, and -0.0 shows as "-0".
        for (double v : values)
            QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
    }

    // Every number of a row reads as FloatToStr and FormatFloat with the
    // list's patterns write it, with either decimal separator.
    void list_cells_write_numbers_as_the_formats_do()
    {
        QFETCH(double, v);
        for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
            // Only the decimal separator changes here. In the second pass the thousands separator
            // from init is a point as well.
            FormatSettings().DecimalSeparator = separator;
            OhneRow f = row("KF", v, v);
            // The numeric fields all carry the same v. The test therefore shows how a column
            // writes its number, not which field the column reads; list_cells uses distinct values
            // for that.
            f.Richtung = v;
            f.Kraft1 = v;
            f.Text01 = QStringLiteral("F");
            f.W04 = v;
            // An empty value is kept as a flag beside the number, so the flag has to be cleared
            // for W04 to count as filled in.
            f.W04_empty = false;
            const ElementListCells c = element_list_cells(f, false, texts);
            QCOMPARE(c[0], FloatToStr(v));
            QCOMPARE(c[1], FloatToStr(v));
            QCOMPARE(c[5], QStringLiteral("F ") + FormatFloat(QStringLiteral("0.00 kN"), v));
            QCOMPARE(c[8], FloatToStr(v));
            QCOMPARE(c[12], FloatToStr(v));
            // The portal column cuts the decimals before it adds 500. For 2.675 that gives 2 + 500
            // = 502, where adding first would give 502.675 and print 503.
            QCOMPARE(element_list_cells(f, true, texts)[0], FormatFloat(QStringLiteral("0"), std::trunc(v) + 500));
            OhneRow m = row("MOK");
            m.Text01 = QStringLiteral("M");
            m.Kraft2 = v;
            QCOMPARE(element_list_cells(m, false, texts)[5], QStringLiteral("M ") + FormatFloat(QStringLiteral("0.00 kN"), v));
            // A lever arm turns the same row from a force into a moment, with three decimals
            // instead of two. The arm is in millimetres, hence the 0.001: a force of 10 kN at 250
            // mm reads 2.500 kNm.
            m.XL1 = 250;
            QCOMPARE(element_list_cells(m, false, texts)[5],
                     QStringLiteral("M ") + FormatFloat(QStringLiteral("0.000 kNm"), v * 250 * 0.001));
        }
    }

    void list_cells()
    {
        // Distinct values show which field each column takes: X in 0, the text with its force in
        // 5, the kind in 7, the short sign in 10 and the ID in 11.
        OhneRow f = row("KF", 1000.5, 2000);
        f.Text01 = QStringLiteral("Kraft");
        f.Kraft1 = 1.5;
        f.Kurzzeichen = QStringLiteral("Kraft");
        f.ID = 7;
        const ElementListCells c = element_list_cells(f, false, texts);
        QCOMPARE(c[0], QStringLiteral("1000,5"));
        QCOMPARE(c[5], QStringLiteral("Kraft 1,50 kN"));
        QCOMPARE(c[7], QStringLiteral("KF"));
        QCOMPARE(c[10], QStringLiteral("Kraft"));
        QCOMPARE(c[11], QStringLiteral("7"));
        // In a portal kind x shows 500 mm more, whole millimetres.
        QCOMPARE(element_list_cells(f, true, texts)[0], QStringLiteral("1500"));

        // Without XL1 the row reads as a force in kN. With XL1 = 400 it becomes 2.5 kN × 0.4 m =
        // 1,000 kNm.
        OhneRow m = row("MOK");
        m.Text01 = QStringLiteral("H");
        m.Kraft2 = 2.5;
        QCOMPARE(element_list_cells(m, false, texts)[5], QStringLiteral("H 2,50 kN"));
        m.XL1 = 400;
        QCOMPARE(element_list_cells(m, false, texts)[5], QStringLiteral("H 1,000 kNm"));

        OhneRow w = row("WD");
        // The suffix "-F" has to survive, although the text table holds the bare word "Sockel".
        w.Bauteil = QStringLiteral("Sockel-F");
        QCOMPARE(element_list_cells(w, false, texts)[4], QStringLiteral("Sockel-F"));
        // A force the pipe clamp construction placed names its part in the
        // language in use.
        const auto english = [](int n) { return n == 147 ? QStringLiteral("Force") : texts(n); };
        f.Bauteil = QStringLiteral("Kraft");
        QCOMPARE(element_list_cells(f, false, english)[4], QStringLiteral("Force"));
        QCOMPARE(element_list_cells(f, false, english)[10], QStringLiteral("Force"));
        // So do a distributed load's name and the clamp's labels, stored in
        // German; a catalogue designation stays.
        const auto polish = [](int n) {
            return n == 245 ? QStringLiteral("Obciążenie ciągłe") : n == 222 ? QStringLiteral("Obejma rurowa") : texts(n);
        };
        OhneRow q = row("QK");
        q.Bauteil = q.Kurzzeichen = QStringLiteral("Streckenlast");
        QCOMPARE(element_list_cells(q, false, polish)[4], QStringLiteral("Obciążenie ciągłe"));
        QCOMPARE(element_list_cells(q, false, polish)[10], QStringLiteral("Obciążenie ciągłe"));
        OhneRow smd = row("SMD");
        smd.Bauteil = QStringLiteral("SMD M16");
        smd.Text01 = QStringLiteral("Rohrschelle");
        QCOMPARE(element_list_cells(smd, false, polish)[4], QStringLiteral("SMD M16"));
        QCOMPARE(element_list_cells(smd, false, polish)[5], QStringLiteral("Obejma rurowa"));
        // Only the known word inside the label is replaced; the prefix "UG-" stays in front of the
        // translated part.
        smd.Text01 = QStringLiteral("UG-Rohrschelle");
        QCOMPARE(element_list_cells(smd, false, polish)[5], QStringLiteral("UG-Obejma rurowa"));
        OhneRow rail = row("NC7");
        QCOMPARE(element_list_cells(rail, false, texts)[3], QStringLiteral("MS"));

        // A pipe without XYPos shows direction 1. Once XYPos is filled, its first field is shown,
        // here the 0 of "0;10;20;".
        OhneRow pipe = row("RR");
        QCOMPARE(element_list_cells(pipe, false, texts)[12], QStringLiteral("1"));
        pipe.XYPos = QStringLiteral("0;10;20;");
        QCOMPARE(element_list_cells(pipe, false, texts)[12], QStringLiteral("0"));
        // Only the first of the three fields is replaced. An empty label is first completed with
        // zeros to "1;0;0;", while existing offsets such as -100 and -150 are kept.
        QCOMPARE(pipe_label_with_direction(QString(), 1), QStringLiteral("1;0;0;"));
        QCOMPARE(pipe_label_with_direction(QStringLiteral("1;-100;-150;"), 0), QStringLiteral("0;-100;-150;"));
    }

    void load_sum()
    {
        std::vector<OhneRow> rows;
        OhneRow q = row("QK");
        // For a distributed load Kraft1 is a force per metre and XL1 a length in millimetres: 2 ×
        // 1.5 m = 3 kN. With the single force of 1 kN that makes Fy = 4,00. The MOK row has no
        // arm, so its Kraft2 goes into Fx.
        q.Kraft1 = 2;
        q.XL1 = 1500;
        rows.push_back(q);
        OhneRow f = row("KF");
        f.Kraft1 = 1;
        rows.push_back(f);
        OhneRow h = row("MOK");
        h.Kraft2 = 0.5;
        rows.push_back(h);
        const LoadSums s = sum_loads(rows);
        QCOMPARE(load_sum_text(0, s, texts), QStringLiteral("Summe aller Kräfte: Fx=0,50 kN Fy=4,00 kN"));
        // Distributed loads do not count in the vertical sum of a ceiling.
        QCOMPARE(load_sum_text(1, s, texts), QStringLiteral("Summe aller Kräfte: Fx=0,50 kN Fy=1,00 kN"));
        // A construction of -1 yields an empty text rather than a sum.
        QVERIFY(load_sum_text(-1, s, texts).isEmpty());
    }

    /// A construction between two walls stood at its left wall and the
    /// status line said nothing of the right one.
    void status_names_the_next_step_data()
    {
        QTest::addColumn<int>("konstruk");
        QTest::addColumn<bool>("kind_chosen");
        QTest::addColumn<bool>("right_wall_to_come");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("status");
        // The rows in this test carry no force, so both sums are zero. Where this text is
        // expected, the status has no next step to name.
        const QString sums = QStringLiteral("Summe aller Kräfte: Fx=0,00 kN Fy=0,00 kN");
        QTest::newRow("empty drawing") << 0 << false << false << QStringList{} << QStringLiteral("#1202");
        QTest::newRow("kind chosen, nothing placed") << 0 << true << false << QStringList{} << sums;
        QTest::newRow("left wall only") << 0 << true << true << QStringList{"Wand links"} << QStringLiteral("#1460");
        QTest::newRow("left wall and rail") << 0 << true << true << QStringList{"Wand links", "NC7"} << QStringLiteral("#1460");
        QTest::newRow("both walls") << 0 << true << true << QStringList{"Wand links", "Wand rechts"} << sums;
        QTest::newRow("a wall fixing opened") << 0 << true << false << QStringList{"Wand links"} << sums;
        // The right wall is asked for only after a left wall stands. This row has
        // right_wall_to_come set but no wall at all, so it shows the sums.
        QTest::newRow("no wall, bearings") << 0 << true << true << QStringList{"NC7"} << sums;
        // In the fire case the beam page offers no rail: a construction
        // without its member yet names where the rail is; once the rail
        // stands, the sums again.
        QTest::newRow("fire case, both walls, no rail") << 0 << true << true << QStringList{"Wand links", "Wand rechts"}
                                                        << QStringLiteral("Schiene: #230 > #185");
        QTest::newRow("fire case, bearings, no rail") << 0 << true << false << QStringList{"FL"} << QStringLiteral("Schiene: #230 > #185");
        // Wall and rail are both missing here, and the hint for the wall comes first.
        QTest::newRow("fire case, left wall only") << 0 << true << true << QStringList{"Wand links"} << QStringLiteral("#1460");
        QTest::newRow("fire case, rail placed") << 0 << true << true << QStringList{"Wand links", "Wand rechts", "NC7"} << sums;
        // As long as no kind is chosen, the first hint stays, in the fire case too.
        QTest::newRow("fire case, no kind chosen") << 0 << false << false << QStringList{} << QStringLiteral("#1202");
    }
    void status_names_the_next_step()
    {
        QFETCH(int, konstruk);
        QFETCH(bool, kind_chosen);
        QFETCH(bool, right_wall_to_come);
        QFETCH(QStringList, parts);
        QFETCH(QString, status);
        std::vector<OhneRow> rows;
        for (const QString& p : parts) {
            // A name beginning with "Wand" becomes a "WD" row; other names serve as the kind code
            // itself. Both walls share the code "WD", so the Bauteil set below is what tells left
            // from right.
            OhneRow r = row(p.startsWith(QLatin1String("Wand")) ? QStringLiteral("WD") : p);
            r.Bauteil = p;
            rows.push_back(r);
        }
        // The fire flag is read from the row's name and not from a column. Renaming a row to or
        // from "fire case" therefore changes its input.
        const bool fire = QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("fire case"));
        QCOMPARE(element_list_status(konstruk, kind_chosen, right_wall_to_come, rows, texts, fire), status);
    }

    void hung_loads_data()
    {
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("konstruk");
        QTest::addColumn<double>("carrier");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("deleted");
        // cantilever at Y 1000, XL2 100: h = 1050
        QTest::newRow("cantilever, positive offset") << "AK" << 0 << 1 << 9999.0 << 10.0 << 1100.0 << true;
        // The same load as in the row above, but with konstruk 0 instead of 1: here the load
        // stays.
        QTest::newRow("cantilever, wall kind") << "AK" << 0 << 0 << 9999.0 << 10.0 << 1100.0 << false;
        QTest::newRow("cantilever, negative offset") << "AK" << 0 << 1 << 9999.0 << -10.0 << 1100.0 << false;
        QTest::newRow("cantilever, 105 mm away") << "AK" << 0 << 1 << 9999.0 << 0.0 << 1155.0 << false;
        // angle bracket at Y 1000
        QTest::newRow("angle 2 on floor, negative") << "WK" << 2 << 2 << 200.0 << -5.0 << 1000.0 << true;
        // For the angle bracket the side that counts turns with the construction: on the floor
        // (konstruk 2) a negative offset goes with the bracket, on the ceiling (konstruk 1) a
        // positive one.
        QTest::newRow("angle 2 on floor, positive") << "WK" << 2 << 2 << 200.0 << 5.0 << 1000.0 << false;
        QTest::newRow("angle 2 on ceiling, positive") << "WK" << 2 << 1 << 200.0 << 5.0 << 1000.0 << true;
        // Differs from the row above only in the carrier value, 210 instead of 200. That is enough
        // for the load to stay.
        QTest::newRow("angle, no size code") << "WK" << 2 << 1 << 210.0 << 5.0 << 1000.0 << false;
    }
    void hung_loads()
    {
        QFETCH(QString, bracket);
        QFETCH(int, direction);
        QFETCH(int, konstruk);
        QFETCH(double, carrier);
        QFETCH(double, offset);
        QFETCH(double, height);
        QFETCH(bool, deleted);
        OhneRow b = row(bracket, 500, 1000);
        b.Richtung = direction;
        b.XL2 = 100;
        OhneRow load = row("KF", 600, 0);
        load.W15 = carrier;
        load.W21 = offset;
        // The offset has an empty flag of its own, so that 0 can be a real offset. It has to be
        // cleared for W21 to count as entered.
        load.W21_empty = false;
        load.W18 = height;
        // Row 0, the bracket, is the one being deleted. The result holds row indices, so index 1
        // in it means that the load goes along with its bracket.
        const std::set<int> out = rows_to_delete({b, load}, {0}, konstruk);
        QCOMPARE(out.count(1) == 1, deleted);
    }

    void construction_kinds()
    {
        const auto& lw = construction_kind_info(TConstructionKind::LeftWall);
        const auto& lrw = construction_kind_info(TConstructionKind::TwoWalls);
        // Both kinds carry the same konstruk code, so that code alone cannot tell a left wall from
        // a construction between two walls.
        QCOMPARE(QString(lw.konstruk), QString(lrw.konstruk));
        QCOMPARE(QString(lw.lage0), QStringLiteral("2000"));
        QCOMPARE(QString(lw.lagex0), QStringLiteral("0"));
        // Has no start value: kind_of_code fills it, and it may be read only after a call that
        // returned true. Code 9 below is refused, and k is not looked at after it.
        TConstructionKind k;
        QVERIFY(kind_of_code(6, k));
        QCOMPARE(QString(construction_kind_info(k).button), QStringLiteral("SP_UP_DE"));
        QVERIFY(kind_of_code(7, k));
        QCOMPARE(QString(construction_kind_info(k).button), QStringLiteral("SP_UP_FB"));
        QVERIFY(!kind_of_code(9, k));
        // With no flag set, the orientation passed in comes back unchanged. The first flag gives
        // "1" and the third "2", whatever the old value was.
        QCOMPARE(ceiling_floor_orientation(false, false, false, "0"), QStringLiteral("0"));
        QCOMPARE(ceiling_floor_orientation(true, false, false, "0"), QStringLiteral("1"));
        QCOMPARE(ceiling_floor_orientation(false, false, true, "1"), QStringLiteral("2"));
    }

    void tool_state_wall_holders_data()
    {
        QTest::addColumn<int>("holders");
        QTest::addColumn<int>("holderButton");
        QTest::addColumn<int>("angleButton");
        QTest::newRow("one") << 1 << 1 << 1;
        QTest::newRow("two") << 2 << 1 << 0;
        // The -1 is the fallback of final_state: with three holders the rules must send no
        // enabling action for either button, so both keep the state they had.
        QTest::newRow("three keeps states") << 3 << -1 << -1;
    }
    void tool_state_wall_holders()
    {
        QFETCH(int, holders);
        QFETCH(int, holderButton);
        QFETCH(int, angleButton);
        std::vector<ToolRow> rows{{"LK", "", ""}, {"NC7", "", ""}};
        for (int i = 0; i < holders; ++i)
            rows.push_back({element_kind::StandardHolder, "", ""});
        // A holder count of 1 leaves both buttons on, while 2 turns off only SpeedButton15. The
        // facts are derived from the rows first; tool_actions then sees those facts and not the
        // rows.
        const ToolActions a = tool_actions(ToolSet::LRW_PontixC, tool_facts(rows), {});
        QCOMPARE(final_state(a, "SpeedButton14", ToolAction::Enabled), holderButton);
        QCOMPARE(final_state(a, "SpeedButton15", ToolAction::Enabled), angleButton);
    }

    void tool_state_rules()
    {
        // A wall bracket alone: rail, vertical force and pipes on; duct and distributed load off.
        ToolActions a = tool_actions(ToolSet::LW_PontixC, tool_facts({{}, {"WK", "", ""}}), {});
        // "Off" below means an explicit action with the value 0. A control that no action mentions
        // would come back as -1 and fail the comparison.
        QCOMPARE(final_state(a, "SpeedButton52", ToolAction::Enabled), 1);
        QCOMPARE(final_state(a, "Einzelkraft_sekrecht", ToolAction::Enabled), 1);
        QCOMPARE(final_state(a, "Rohre_R", ToolAction::Enabled), 1);
        QCOMPARE(final_state(a, "SpeedButton7", ToolAction::Enabled), 0);
        QCOMPARE(final_state(a, "Belastung_q", ToolAction::Enabled), 0);
        // Rail and frame beam with a ceiling: the rail rule wins.
        a = tool_actions(ToolSet::DE_AN_Pontix,
                         tool_facts({{}, {"WD", "WaD", ""}, {"NC7", "", ""}, {"STF", "", "TP T 80"}}), {});
        // Only the final value per button is compared. Opposite actions may stand earlier in the
        // list, as long as the rail's values come last.
        QCOMPARE(final_state(a, "SpeedButton52", ToolAction::Enabled), 1);
        QCOMPARE(final_state(a, "SpeedButton18", ToolAction::Enabled), 1);
        QCOMPARE(final_state(a, "SpeedButton20", ToolAction::Enabled), 0);
        QCOMPARE(final_state(a, "SpeedButton48", ToolAction::Enabled), 0);
        QCOMPARE(final_state(a, "Kraft_x", ToolAction::Enabled), 0);
        // A "WD" row with another short sign is no wall, ceiling or floor.
        const ToolFacts f = tool_facts({{}, {"WD", "WaR", ""}});
        QVERIFY(!f.left_wall && !f.ceiling && !f.floor);
        // Portal on the floor without a floor places one and keeps loads off.
        ToolContext c;
        c.portal_on_floor = true;
        a = tool_actions(ToolSet::P_U_Pontix, ToolFacts{}, c);
        // Placing the floor travels in the same action list as the button states, as a property of
        // its own on the button's name. The facts passed in are empty, so no floor is present yet.
        QCOMPARE(final_state(a, "SpeedButton31", ToolAction::PlaceFloor), 1);
        QCOMPARE(final_state(a, "Belastung_q", ToolAction::Enabled), 0);
        // Standard tool set: beam systems only for wall kinds without fire.
        c = {};
        // The context was emptied just before, so portal_on_floor from the previous case does not
        // carry over into this one.
        c.konstruk = 1;
        a = tool_actions(ToolSet::LW_Pontix, {}, c);
        QCOMPARE(final_state(a, "SpeedButton52", ToolAction::Enabled), 0);
        QCOMPARE(final_state(a, "SpeedButton9", ToolAction::Enabled), 1);
    }

    void point_fixing_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<double>("existingX");
        QTest::addColumn<bool>("holders");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("refusal");
        QTest::newRow("anchor without rail") << "" << 0.0 << false << 100 << int(PointRefusal::NoCarrier);
        // Position 0 passes even with no rail, while 100 without a rail is refused.
        QTest::newRow("anchor at 0 without rail") << "" << 0.0 << false << 0 << int(PointRefusal::None);
        // A bearing at 500.7 occupies 500, although it would round to 501. The next row shows that
        // one full millimetre of distance is enough.
        QTest::newRow("anchor on bearing") << "LL" << 500.7 << false << 500 << int(PointRefusal::Occupied);
        QTest::newRow("anchor beside bearing") << "LL" << 500.0 << false << 501 << int(PointRefusal::None);
        QTest::newRow("anchor on holder") << "PrHa" << 500.0 << false << 500 << int(PointRefusal::None);
        // A holder is blocked by another holder at the same place; an anchor there, as in the row
        // above, is not.
        QTest::newRow("holder on holder") << "PrHa" << 500.0 << true << 500 << int(PointRefusal::Occupied);
        // Two refusals apply at once, a bearing at 2500 and a rail that ends at 2000. The missing
        // carrier is the one reported.
        QTest::newRow("beyond the rail wins") << "FF" << 2500.0 << false << 2500 << int(PointRefusal::NoCarrier);
        // The rail and the beam are 2 m long: 45 mm from either end at least.
        QTest::newRow("anchor 44 mm from the start") << "" << 0.0 << false << 44 << int(PointRefusal::NearCarrierEnd);
        QTest::newRow("anchor 45 mm from the start") << "" << 0.0 << false << 45 << int(PointRefusal::None);
        // The carrier ends at 2000 mm and 2000 - 1955 = 45, so the minimum distance itself is
        // still allowed. One millimetre further, at 1956, only 44 remain.
        QTest::newRow("anchor 45 mm from the end") << "" << 0.0 << false << 1955 << int(PointRefusal::None);
        QTest::newRow("anchor 44 mm from the end") << "" << 0.0 << false << 1956 << int(PointRefusal::NearCarrierEnd);
        QTest::newRow("holder at the beam's end") << "" << 0.0 << true << 2000 << int(PointRefusal::NearCarrierEnd);
    }
    void point_fixing()
    {
        QFETCH(QString, existing);
        QFETCH(double, existingX);
        QFETCH(bool, holders);
        QFETCH(int, x);
        QFETCH(int, refusal);
        std::vector<OhneRow> rows;
        OhneRow carrier = row(holders ? "STF" : "NC7");
        // The carrier's XL1 is in metres here, so 2 stands for 2000 mm. Other rows in these tests,
        // such as loads and cantilevers, give XL1 in millimetres.
        carrier.XL1 = 2;
        // The two rows "without rail" have none.
        if (x != 100 && x != 0 && existing != QLatin1String("FF"))
            rows.push_back(carrier);
        // Rows with "FF" are left out above and get their carrier here. In effect only x = 100 and
        // x = 0 run without one, so a new table row at either position would have no carrier
        // unless it uses "FF".
        if (existing == QLatin1String("FF")) {
            rows.push_back(carrier);
        }
        if (!existing.isEmpty())
            rows.push_back(row(existing, existingX));
        QCOMPARE(int(check_point_fixing(rows, x, holders)), refusal);
    }

    void bearings()
    {
        std::vector<OhneRow> rows{row("FF", 1000, 300), row("KF", 2000, 300)};
        // The middle argument picks the axis: 0 compares with X, 1 with Y. Only the "FF" row
        // counts as a bearing; the force at X = 2000 leaves its place free.
        QVERIFY(bearing_position_taken(rows, 0, 1000));
        QVERIFY(!bearing_position_taken(rows, 0, 1001));
        QVERIFY(!bearing_position_taken(rows, 0, 2000));
        QVERIFY(bearing_position_taken(rows, 1, 300));
        // Code 11 stands for a kind together with a direction, so both parts are checked.
        QCOMPARE(bearing_of_code(11).LK, QStringLiteral("FL"));
        QCOMPARE(bearing_of_code(11).direction, 1);
        QCOMPARE(bearing_of_code(0).name, QStringLiteral("Loslager"));
    }

    void moments_data()
    {
        QTest::addColumn<double>("P");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("M");
        QTest::addColumn<int>("kind");
        // The three numbers agree: 2.5 kN × 0.4 m = 1.0 kNm. A force with an arm makes an
        // eccentric moment, a force without one a horizontal force, and a moment by itself a plain
        // moment.
        QTest::newRow("P and a") << 2.5 << 400.0 << 1.0 << int(MomentRowKind::EccentricMoment);
        QTest::newRow("moment alone") << 0.0 << 0.0 << 3.0 << int(MomentRowKind::Moment);
        QTest::newRow("force without arm") << 2.0 << 0.0 << 0.0 << int(MomentRowKind::HorizontalForce);
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << int(MomentRowKind::None);
    }
    void moments()
    {
        QFETCH(double, P);
        QFETCH(double, a);
        QFETCH(double, M);
        QFETCH(int, kind);
        QCOMPARE(int(moment_row_kind({P, a, M})), kind);
    }

    void moment_arithmetic()
    {
        // Force in kN times arm in mm, divided by 1000: 2.5 × 400 / 1000 = 1 kNm. The sign of the
        // force is kept. force_of goes the other way: 1.5 × 1000 / 500 = 3 kN.
        QCOMPARE(FormatFloat("0.000", moment_of(2.5, 400)), QStringLiteral("1,000"));
        QCOMPARE(FormatFloat("0.000", moment_of(-2, 500)), QStringLiteral("-1,000"));
        QCOMPARE(FormatFloat("0.000", force_of(1.5, 500)), QStringLiteral("3,000"));
        // Without an arm no force can be worked out; the result is 0 and not a division by zero.
        QCOMPARE(force_of(3, 0), 0.0);
        // Typing has only begun: 0; a text that is no number: none, so the
        // field that follows keeps what it shows.
        QCOMPARE(typed_value("-"), std::optional<double>(0.0));
        QCOMPARE(typed_value(""), std::optional<double>(0.0));
        QCOMPARE(typed_value("1,25"), std::optional<double>(1.25));
        // With the German separators a point groups thousands, so this is 1200 and not 1.2.
        QCOMPARE(typed_value("1.200"), std::optional<double>(1200));
        // Each text is passed on as the failure message, so a failing run names the text that was
        // wrongly accepted.
        for (const char* no : {"1,2,3", "--5", "12a", "1e3"})
            QVERIFY2(!typed_value(no), no);
    }

    void distributed_load_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("portal");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("level");
        // wall kind, member ends at 3000
        QTest::newRow("to the end") << "2000" << "1000" << "" << false << 0 << 0;
        // 2000 + 1001 = 3001 lies past the member's end at 3000. The row above ends exactly there
        // and is accepted.
        QTest::newRow("one mm more") << "2000" << "1001" << "" << false << 353 << 0;
        QTest::newRow("negative x") << "-1" << "10" << "" << false << 353 << 0;
        // portal from the floor, span 2000, level 1 at 500 (profile 100)
        QTest::newRow("end adapter") << "1000" << "200" << "550" << true << 1 << 1;
        // The level found is reported even when the position is refused, so message 353 and level
        // 1 come together.
        QTest::newRow("before the portal") << "999" << "200" << "550" << true << 353 << 1;
        QTest::newRow("at the limit") << "1008" << "200" << "550" << true << 0 << 1;
        QTest::newRow("1009") << "1009" << "200" << "550" << true << 0 << 1;
        // Near the portal's edge a missing level gives message 1. Further inside, at 1200, the
        // same height gives 1094.
        QTest::newRow("no level at 1008") << "1008" << "200" << "900" << true << 1 << 0;
        QTest::newRow("no level inside") << "1200" << "200" << "900" << true << 1094 << 0;
        // The level at 500 takes heights down to 500 - 100 = 400; 399 already belongs to no level.
        QTest::newRow("100 mm below") << "1200" << "200" << "400" << true << 0 << 1;
        QTest::newRow("101 mm below") << "1200" << "200" << "399" << true << 1094 << 0;
        // Above, the profile's own 100 mm is added first: 500 + 100 + 100 = 700 still belongs to
        // level 1.
        QTest::newRow("100 mm above") << "1200" << "200" << "700" << true << 0 << 1;
    }
    void distributed_load()
    {
        QFETCH(QString, x);
        QFETCH(QString, b);
        QFETCH(QString, y);
        QFETCH(bool, portal);
        QFETCH(int, message);
        QFETCH(int, level);
        DistributedLoadInput in;
        in.x = x;
        in.b = b;
        in.y = y;
        in.member_end = 3000;
        // The span and the level are filled in for the wall rows as well. With portal_on_floor
        // false they must not matter, which is why those rows expect level 0.
        in.portal_on_floor = portal;
        in.portal_span = 2000;
        // Levels are counted from 1 in the result, with 0 for none; array index 0 is therefore
        // level 1.
        in.level_height[0] = 500;
        in.level_exists[0] = true;
        const DistributedLoadCheck c = check_distributed_load(in);
        QCOMPARE(c.message, message);
        QCOMPARE(c.level, level);
    }

    void load_limit()
    {
        DistributedLoadInput in;
        in.x = "0";
        in.b = "100";
        in.member_end = 3000;
        in.limited_member = true;
        // The force is a text as the user types it, with a decimal comma. The limit itself is
        // allowed: 50 passes and 50,01 is over.
        in.F = "50";
        QVERIFY(!check_distributed_load(in).over_limit);
        in.F = "50,01";
        QVERIFY(check_distributed_load(in).over_limit);
        in.fire = true;
        QVERIFY(!check_distributed_load(in).over_limit);
        // The same input is changed step by step, so the fire flag has to be taken back before the
        // lower limit is tried. In the customer edition 20 still passes and 21 does not.
        in.fire = false;
        in.customer_edition = true;
        in.F = "20";
        QVERIFY(!check_distributed_load(in).over_limit);
        in.F = "21";
        QVERIFY(check_distributed_load(in).over_limit);
        // The force is still 21 here, over the lower limit, yet without a limited member no limit
        // applies.
        in.limited_member = false;
        QVERIFY(!check_distributed_load(in).over_limit);
        QVERIFY(limited_member_present({row("1025")}));
        OhneRow stf = row("STF");
        stf.Bauteil = QStringLiteral("TP T 80");
        QVERIFY(limited_member_present({stf}));
        stf.Bauteil = QStringLiteral("STF 100");   // the firm's beam, as its placement writes it
        QVERIFY(limited_member_present({stf}));
        // The kind is still "STF", so the code alone does not decide: the part name does, and "KB
        // 100" is not among the limited beams.
        stf.Bauteil = QStringLiteral("KB 100");
        QVERIFY(!limited_member_present({stf}));
    }

    void numbering()
    {
        // The fractions show the rounding in the written line: 1000.4 becomes 1000 and 2500.6
        // becomes 2501.
        OhneRow bracket = row("WK", 1000.4, 2500.6);
        bracket.Bauteil = QStringLiteral("WK 200/200");
        QStringList lines{QStringLiteral("00001;0;00;Schiene;;")};
        // Lines begin with a five-digit number, but the next number is given with two digits:
        // after 00001 comes "02".
        QCOMPARE(next_connector_number(lines), QStringLiteral("02"));
        lines << assignment_line(2, bracket);
        QCOMPARE(lines.last(), QStringLiteral("00002;1000;2501;WK 200/200;0;WK;0;0;"));
        // Number 3 is skipped on purpose. The next number is 05, taken from the numbers in the
        // lines; counting the three lines would give 04.
        lines << assignment_line(4, bracket);
        QCOMPARE(next_connector_number(lines), QStringLiteral("05"));
        // With no lines there is no number at all, not "01".
        QVERIFY(next_connector_number({}).isEmpty());
        OhneRow ak = row("AK");
        ak.XL1 = 300;
        ak.XL2 = 45;
        // The last two fields hold XL2 before XL1, so 45 comes first although XL1 is set first
        // above.
        QCOMPARE(extract_last_fields(assignment_line(3, ak)), QStringLiteral("45;300;"));
    }

    void adapting()
    {
        // In the order assignment_line writes: number, X, Y, part name, a fixed 0 in this sample,
        // kind, XL2 and XL1.
        const QString line = QStringLiteral("00003;1000;1500;AK 300;0;AK;45;300;");
        OhneRow f = row("KF");
        const AdaptedLoad a = adapt_load(f, line, 2);
        // A force is moved to the connector's Y plus its XL2: 1500 + 45 = 1545.
        QCOMPARE(a.Y, 1545.0);
        QCOMPARE(a.Y1, 1545.0);
        QCOMPARE(a.Text02, QStringLiteral("AK 300"));
        OhneRow p = row("RR");
        const AdaptedLoad b = adapt_load(p, line, 2);
        // A pipe keeps Y at the connector itself, and only Y1 takes the added 45.
        QCOMPARE(b.Y, 1500.0);
        QCOMPARE(b.Y1, 1545.0);
        QCOMPARE(b.W18, 1500.0);
        // The middle between 1500 and 1545 is 1522.5, rounded up to 1523.
        QCOMPARE(b.W20, 1523.0);
        p.Richtung = 1;
        // With Richtung 1 the 45 is no longer added, and Y1 stays at 1500.
        QCOMPARE(adapt_load(p, line, 2).Y1, 1500.0);
        // The lookup goes by the number in the line's first field: the only line is at index 0 but
        // is found as 3. An unknown number gives an empty text.
        QCOMPARE(line_of_connector({line}, 3), line);
        QVERIFY(line_of_connector({line}, 4).isEmpty());
    }

    void duct_weight_and_loads()
    {
        DuctInput in;
        in.KB = 400;
        in.KH = 300;
        in.Ks = 1;
        in.fittings = false;
        DuctLoads d = ::duct_loads(in);
        // Outer minus inner cross-section: 400 × 300 - 398 × 298 = 1396 mm². The plain girth of
        // 1400 would count the corners twice.
        QCOMPARE(d.wall_area, 1396.0);
        // 1396 mm² over one metre at the usual 7850 kg/m³ for steel is 10.959 kg, shown as 10,96.
        QCOMPARE(FormatFloat("0.00", d.mass), QStringLiteral("10,96"));
        QCOMPARE(FormatFloat("0.00 kN/m", d.per_metre), QStringLiteral("0,11 kN/m"));
        QCOMPARE(FormatFloat("0.00 kN/KSW", d.per_span), QStringLiteral("0,11 kN/KSW"));
        in.fittings = true;
        // Fittings add a quarter to the mass: 10.959 × 1.25 = 13.70.
        QCOMPARE(FormatFloat("0.00", ::duct_loads(in).mass), QStringLiteral("13,70"));
        in.fittings = false;
        in.KD = 50;
        in.density = 100;
        d = ::duct_loads(in);
        // The insulation lies around the outside on every side: 500 × 400 - 400 × 300 = 80000 mm².
        // At a density of 100 that is 0.08 m² × 100 = 8 kg per metre.
        QCOMPARE(d.insulation_area, 80000.0);
        QCOMPARE(FormatFloat("0.0", d.insulation_mass), QStringLiteral("8,0"));
        // An empty span uses 1 m for the additional load, "0" uses 1 mm.
        in = {};
        in.KB = 1000;
        in.Sk = 1;
        in.span_empty = true;
        // The load per metre has to be the same for both spans, since the span it was worked out
        // with cancels again.
        QCOMPARE(::duct_loads(in).per_metre, 1.0);
        in.span_empty = false;
        in.KSW = 0;
        QCOMPARE(::duct_loads(in).per_metre, 1.0);
        // Twice the third value may just fill the smaller side: 2 × 150 = 300. With 151 it would
        // need 302, and a negative side is refused.
        QVERIFY(duct_dimensions_consistent(400, 300, 150));
        QVERIFY(!duct_dimensions_consistent(400, 300, 151));
        QVERIFY(!duct_dimensions_consistent(-1, 300, 0));
    }

    void traverse()
    {
        // An evenly spread load of 1000 N on 1000 mm gives a moment of 1000 × 1000 / 8 = 125000
        // Nmm. Divided by 2 cm³ = 2000 mm³ that is 125 N/mm².
        QCOMPARE(traverse_stress(1000, 1000, 2.0), 125.0);
        std::vector<RailCandidate> rails{{"small", 1.0, 5}, {"fits", 2.0, 10}, {"big", 9.0, 50}};
        // With 1 cm³ the first rail reaches 250, over the permitted 160; the second reaches 125
        // and is taken, although the third would hold too. The result is an index into the list,
        // and -1 means that no rail is strong enough.
        QCOMPARE(choose_traverse(rails, 1000, 1000, 160), 1);
        QCOMPARE(choose_traverse({{"small", 1.0, 5}}, 1000, 1000, 160), -1);
        // Tx 1000, KB 400, 1 kN per span: L = 900, a = 250, b = 650, P = 500 N.
        // By hand with E = 210000 N/mm² and I = 10 cm⁴ = 100000 mm⁴:
        // d1 = 500·250²·650² / (3·210000·100000·1000) = 0.20957 mm,
        // d = 2·sqrt(1550/750)·1550·d1/(3·650) = 0.479 mm (limit L/200 = 5 mm).
        const double d10 = traverse_deflection(1000, 1000, 400, 10);
        const double d8 = traverse_deflection(1000, 1000, 400, 8);
        QCOMPARE(FormatFloat("0.000", d10), QStringLiteral("0,479"));
        // The deflection goes with the inverse of I, so 8 instead of 10 gives 0.479 × 10 / 8 =
        // 0.599 mm.
        QCOMPARE(FormatFloat("0.000", d8), QStringLiteral("0,599"));
        QCOMPARE(int(rate_deflection(d10, 1000)), int(DeflectionRating::Good));
        QCOMPARE(int(rate_deflection(d8, 1000)), int(DeflectionRating::Good));
        // A ten times weaker rail crosses the limits at the same thresholds.
        QCOMPARE(int(rate_deflection(traverse_deflection(1000, 1000, 400, 0.9), 1000)),
                 int(DeflectionRating::Over200));
        // 0.479 × 10 / 0.45 is about 10.6 mm and passes L/100 = 10 mm. The 0.9 above gives about
        // 5.3 mm, which is over L/200 but still under L/100.
        QCOMPARE(int(rate_deflection(traverse_deflection(1000, 1000, 400, 0.45), 1000)),
                 int(DeflectionRating::Over100));
        QCOMPARE(int(rate_deflection(10.1, 1000)), int(DeflectionRating::Over100));
        QCOMPARE(traverse_threshold(400, 50), 700);
        // Standing on the rail the heights add up: 2000 + 41 + 300 = 2341. In the other position,
        // 1950 is the 2000 less the 50.
        QCOMPARE(duct_height(false, 2000, 41, 0, 300, -1), 2341);
        QCOMPARE(duct_height(true, 2000, 41, 50, 300, 20), 1950);
    }

    void sketch_scale()
    {
        // The longer side decides: 189 / 400 = 0.4725.
        QCOMPARE(duct_sketch_scale(284, 278, 400, 300, 0), 0.4725);
        // A small duct is drawn at full size and not enlarged, and a side of 0 gives 1.0 as well.
        QCOMPARE(duct_sketch_scale(284, 278, 150, 150, 0), 1.0);
        QCOMPARE(duct_sketch_scale(284, 278, 0, 150, 0), 1.0);
    }

    void hot_design_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("itemText");
        QTest::addColumn<QString>("free");
        QTest::addColumn<int>("t");
        // Item 13 takes the freely typed temperature and holds it between 80 and 600. An empty
        // field or a single character counts as the lower bound.
        QTest::newRow("below") << 13 << "" << "50" << 80;
        QTest::newRow("above") << 13 << "" << "750" << 600;
        QTest::newRow("empty") << 13 << "" << "" << 80;
        QTest::newRow("one char") << 13 << "" << "9" << 80;
        QTest::newRow("typed") << 13 << "" << "450" << 450;
        // A fixed item takes its temperature from its own text, so the 600 in the free field has
        // no effect.
        QTest::newRow("fixed item") << 3 << "150 °C" << "600" << 150;
    }
    void hot_design()
    {
        QFETCH(int, item);
        QFETCH(QString, itemText);
        QFETCH(QString, free);
        QFETCH(int, t);
        QCOMPARE(hot_design_temperature(item, itemText, free), t);
    }

    void steel_profiles()
    {
        // The proposal is the distance between the two values, 2600 - 600 = 2000. Without a second
        // value it is 1000.
        QCOMPARE(proposed_profile_length(600, 2600), 2000);
        QCOMPARE(proposed_profile_length(600, 0), 1000);
        // An unknown code such as 530 yields no series. The known codes are used here without a
        // check, so if one went missing the test would break off instead of reporting a failed
        // comparison.
        QCOMPARE(steel_series(534)->w20, 3);
        QVERIFY(steel_series(534)->channel);
        QCOMPARE(QString(steel_series(529)->sql), QStringLiteral("select * from I10253_10"));
        QVERIFY(!steel_series(530));
    }

private:
    // Declared outside the slots, because Qt Test would otherwise run it as a test. section counts
    // from 0, so 6 to 7 are the seventh and eighth field; it drops the closing semicolon, which is
    // put back here.
    static QString extract_last_fields(const QString& line)
    {
        return line.section(';', 6, 7) + QLatin1Char(';');
    }

private slots:
    /// A typed value is judged against its field's range: "abc" and an empty
    /// force, a wall at -500, a rail of 0 mm and a pipe of 99 999 999 m are
    /// refused, the bounds themselves as the range says.
    void typed_numbers_are_judged_against_the_field_range_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("minIncluded");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("value");
        // The verdicts are stored as plain int, which a data column takes without registering the
        // enum as a type.
        const int good = int(NumberVerdict::Good), empty = int(NumberVerdict::Empty),
                  none = int(NumberVerdict::NoNumber), out = int(NumberVerdict::OutOfRange);
        QTest::newRow("force abc") << "abc" << 0.0 << 1000.0 << false << false << none << 0.0;
        // Blanks alone count as an empty field, not as a text that is no number.
        QTest::newRow("force empty") << "  " << 0.0 << 1000.0 << false << false << empty << 0.0;
        QTest::newRow("force 0 (above 0 only)") << "0" << 0.0 << 1000.0 << false << false << out << 0.0;
        QTest::newRow("force 0,3") << "0,3" << 0.0 << 1000.0 << false << false << good << 0.3;
        QTest::newRow("force at the top") << "1000" << 0.0 << 1000.0 << false << false << good << 1000.0;
        QTest::newRow("wall at -500") << "-500" << 0.0 << 100000.0 << true << true << out << -500.0;
        QTest::newRow("wall at 0") << "0" << 0.0 << 100000.0 << true << true << good << 0.0;
        // A whole-millimetre field rounds instead of refusing, and a half goes up: 12,5 becomes
        // 13.
        QTest::newRow("wall at 12,5 (whole mm, rounded)") << "12,5" << 0.0 << 100000.0 << true << true << good << 13.0;
        QTest::newRow("wall at 2000,4 (whole mm, rounded)") << "2000,4" << 0.0 << 100000.0 << true << true << good << 2000.0;
        QTest::newRow("rail of 0 mm") << "0" << 0.0 << 99999.0 << false << true << out << 0.0;
        // A refused value is still handed back, so the caller can name it; only an empty text or
        // one that is no number leaves 0.
        QTest::newRow("pipe of 99 999 999 m") << "99999999" << 0.0 << 10000.0 << false << false << out << 99999999.0;
        QTest::newRow("pipe just over the top") << "10000,01" << 0.0 << 10000.0 << false << false << out << 10000.01;
        QTest::newRow("temperature at absolute zero") << "-273" << -273.0 << 1000.0 << true << false << good << -273.0;
        QTest::newRow("a point is no number") << "." << 0.0 << 10.0 << true << false << none << 0.0;
    }
    void typed_numbers_are_judged_against_the_field_range()
    {
        QFETCH(QString, typed);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, minIncluded);
        QFETCH(bool, whole);
        QFETCH(int, verdict);
        QFETCH(double, value);
        // The rule's fields in order: lower bound, upper bound, whether the lower bound is
        // allowed, whether only whole numbers are shown, and the unit. The upper bound has no such
        // flag and is allowed, as the row with 1000 shows.
        const NumberJudgement j = judge_number(typed, {min, max, minIncluded, whole, QStringLiteral("mm")});
        QCOMPARE(int(j.verdict), verdict);
        QCOMPARE(j.value, value);
    }

    /// One reading for every field, in the user's format: a German desktop
    /// took "2000,5" in a whole-millimetre field as 20005, "1,2,3" as 123,
    /// "--5" as 5 and "1e3" as 13 through readers that drop what they do
    /// not know; none of them may read such a text as another number.
    void typed_numbers_read_as_typed_or_not_at_all_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        // Each text has one pair of results for the German and one for the English format. Where
        // the flag is false, the number beside it is only a filler.
        const struct {
            const char* typed;
            bool de_number;
            double de;
            bool en_number;
            double en;
        } rows[] = {
            {"2000,5", true, 2000.5, false, 0},       // English: a comma is no decimal and groups three
            {"2,000", true, 2.0, true, 2000},
            {"1,2,3", false, 0, false, 0},
            {"1.2.3", false, 0, false, 0},
            {"--5", false, 0, false, 0},
            {"-5-", false, 0, false, 0},
            {"12a", false, 0, false, 0},
            {"1e3", false, 0, false, 0},
            {"", false, 0, false, 0},
            {"  ", false, 0, false, 0},
            {"-", false, 0, false, 0},
            {",", false, 0, false, 0},
            {"0", true, 0, true, 0},
            {"-0", true, 0, true, 0},
            {"-1", true, -1, true, -1},
            {" 7 ", true, 7, true, 7},
            {"99999999999", true, 99999999999.0, true, 99999999999.0},
            {"1.200", true, 1200, true, 1.2},
            {"1.200,5", true, 1200.5, false, 0},
            {"1,200.5", false, 0, true, 1200.5},
            {"12.000.000", true, 12000000, false, 0},
            {"1.20", false, 0, true, 1.2},      // German: a point groups three digits, no fewer
            {"1234.567", false, 0, true, 1234.567},
            {".200", false, 0, true, 0.2},
            {",5", true, 0.5, false, 0},
            {"1 200", false, 0, false, 0},
        };
        // Each text becomes two rows, and the quotes in the row name make blanks and the empty
        // text visible.
        for (const auto& r : rows) {
            QTest::newRow(qPrintable(QStringLiteral("German \"%1\"").arg(QString::fromUtf8(r.typed))))
                << "de" << QString::fromUtf8(r.typed) << r.de_number << r.de;
            QTest::newRow(qPrintable(QStringLiteral("English \"%1\"").arg(QString::fromUtf8(r.typed))))
                << "en" << QString::fromUtf8(r.typed) << r.en_number << r.en;
        }
    }
    void typed_numbers_read_as_typed_or_not_at_all()
    {
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(bool, number);
        QFETCH(double, value);
        const bool de = format == QLatin1String("de");
        // Both separators are switched together, because the point and the comma trade roles
        // between the formats: "1.200" is 1200 in German and 1.2 in English.
        FormatSettings().DecimalSeparator = de ? QLatin1Char(',') : QLatin1Char('.');
        FormatSettings().ThousandSeparator = de ? QLatin1Char('.') : QLatin1Char(',');
        // A start value that no row of the table uses. After a refused text it must still be
        // there: a failed reading may not write to its target.
        double read = -12345;
        QCOMPARE(read_typed_number(typed, read), number);
        QCOMPARE(read, number ? value : -12345.0);
        // The check reads the same: what it takes is that number, what it
        // refuses it refuses as no number (an empty field as empty).
        const NumberJudgement j = judge_number(typed, {-1e12, 1e12, true, false, QStringLiteral("mm")});
        // The range of ±1e12 is wider than the largest text in the table, so OutOfRange cannot
        // occur here, and the verdict depends on the reading alone.
        const NumberVerdict expected = number ? NumberVerdict::Good
                                       : typed.trimmed().isEmpty() ? NumberVerdict::Empty : NumberVerdict::NoNumber;
        QCOMPARE(int(j.verdict), int(expected));
        if (number)
            QCOMPARE(j.value, value);
    }

    /// The field's range decides after the reading: "0" and "-1" where only
    /// more than 0 is taken, 99 999 999 999 beyond a drawing's 100 000 mm
    /// (named as typed by the message, never cut to six digits), a whole
    /// field's decimals rounded to what it then shows.
    void typed_numbers_meet_the_range_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("rounded");
        const int good = int(NumberVerdict::Good), out = int(NumberVerdict::OutOfRange);
        QTest::newRow("0") << "0" << true << out << 0.0 << false;
        QTest::newRow("-1") << "-1" << true << out << -1.0 << false;
        QTest::newRow("99999999999") << "99999999999" << true << out << 99999999999.0 << false;
        // A half is rounded up to 2001, and the rounded flag tells the caller that the value is no
        // longer the one typed.
        QTest::newRow("2000,5 whole") << "2000,5" << true << good << 2001.0 << true;
        QTest::newRow("2000,5 with decimals") << "2000,5" << false << good << 2000.5 << false;
        QTest::newRow("1,5 whole") << "1,5" << true << good << 2.0 << true;
        // Rounding comes before the range check: 0,4 lies above 0, but the field would show 0,
        // which the rule excludes. The flag is set although the value is refused.
        QTest::newRow("0,4 whole is 0") << "0,4" << true << out << 0.0 << true;
        QTest::newRow("1.200 whole") << "1.200" << true << good << 1200.0 << false;
    }
    void typed_numbers_meet_the_range()
    {
        QFETCH(QString, typed);
        QFETCH(bool, whole);
        QFETCH(int, verdict);
        QFETCH(double, value);
        QFETCH(bool, rounded);
        // The lower bound of 0 is itself excluded, so "0" is refused just as "-1" is.
        const NumberJudgement j = judge_number(typed, {0, 100000, false, whole, QStringLiteral("mm")});
        QCOMPARE(int(j.verdict), verdict);
        QCOMPARE(j.value, value);
        QCOMPARE(j.rounded, rounded);
    }

    void range_bounds_read_as_the_user_types_them()
    {
        // Bounds are written with the user's own separators, grouped from four digits on and
        // without needless decimals, so the text shown can be typed back into the field.
        QCOMPARE(limit_text(99999), QStringLiteral("99.999"));
        QCOMPARE(limit_text(10000), QStringLiteral("10.000"));
        QCOMPARE(limit_text(-273), QStringLiteral("-273"));
        QCOMPARE(limit_text(0.01), QStringLiteral("0,01"));
        QCOMPARE(limit_text(0), QStringLiteral("0"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class, for its slots to be found.
PONTIX_TEST_MAIN(TestInputRules)
#include "tst_rules.moc"
