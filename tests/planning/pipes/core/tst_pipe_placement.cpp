#include "testmain.h"

#include "PipePlacement.h"
#include "SysUtils.h"

#include <algorithm>

using namespace pipes;

class TestPipePlacement : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void load_per_support_worked_numbers()
    {
        PipeLoadInput in;
        in.D = 21.3, in.s = 2.65, in.L = 1000, in.pipeDensity = 7.85, in.mediumDensity = 1;
        in.thicknessEntry = 100, in.thicknessIndex = 2, in.materialIndex = 0, in.jacketIndex = 0;
        PipeLoad r = pipe_load(in);
        QVERIFY(qAbs(r.mass - 1.419) < 0.0005);
        QCOMPARE(FormatFloat(QStringLiteral("#,##0.000 kN"), r.G), QStringLiteral("0,014 kN"));
        QVERIFY(qAbs(r.G - 0.0139) < 0.00005);
        QCOMPARE(r.newtons, 14);
        QCOMPARE(r.t, 0.0);
        in.insulated = true;   // 100 % EnEV mineral wool, steel jacket
        r = pipe_load(in);
        QCOMPARE(r.t, 21.3);
        QVERIFY(qAbs(r.mass - 3.279) < 0.0005);
        QVERIFY(qAbs(r.G - 0.0322) < 0.00005);
        QCOMPARE(r.newtons, 32);
        QCOMPARE(load_newtons(0.0126), 13);
        QCOMPARE(load_newtons(0.0124), 12);
        // The safety factor enters the shown load, not the stored weight.
        in.safetyFactor = 2;
        QVERIFY(qAbs(pipe_load(in).G - 2 * pipe_row_weight(in).G) < 1e-12);
    }

    void row_weight_and_thickness_cuts()
    {
        PipeLoadInput in;
        in.D = 108, in.s = 3, in.L = 1000, in.pipeDensity = pipe_material_density(QStringLiteral("St"));
        const PipeLoad r = pipe_row_weight(in);
        QVERIFY(qAbs(r.mass - 15.931575) < 1e-9);
        QVERIFY(qAbs(r.G - 0.156289) < 5e-7);
        // D 273 in percent mode, and 40 mm.
        QCOMPARE(insulation_thickness(273, 25, 0, 0), 68.25);
        QCOMPARE(insulation_thickness(273, 50, 0, 1), 100.0);
        QCOMPARE(insulation_thickness(273, 100, 0, 2), 100.0);
        QCOMPARE(insulation_thickness(273, 200, 0, 3), 200.0);
        QCOMPARE(insulation_thickness(273, 40, 1, -1), 40.0);
        QCOMPARE(insulation_thickness(300, 200, 0, 3), 200.0);
        QCOMPARE(insulation_thickness(300, 50, 0, 1), 100.0);
        // Sprinkler: FM doubles pipe and water; insulation after the factor.
        PipeLoadInput sp = in;
        sp.sprinkler = true, sp.vds = false, sp.pipeDensity = 1.0;
        QVERIFY(qAbs(pipe_row_weight(sp).mass - 2 * 15.931575) < 1e-9);
        sp.vds = true;
        QVERIFY(qAbs(pipe_row_weight(sp).mass - 1.4 * 15.931575) < 1e-9);
    }

    void series_and_materials()
    {
        QCOMPARE(pipe_series_count(false), 15);
        QCOMPARE(pipe_series_count(true), 17);
        QCOMPARE(pipe_series(0, false).table, QStringLiteral("R032_10"));
        QCOMPARE(pipe_series(0, true).table, QStringLiteral("R032_10"));
        QVERIFY(pipe_series(14, false).user);
        QVERIFY(pipe_series(16, true).user);
        QCOMPARE(pipe_series(12, true).table, QStringLiteral("R044_10"));
        QCOMPARE(pipe_series(12, true).special, 4);
        QCOMPARE(pipe_series(14, true).table, QStringLiteral("R046_10"));
        QCOMPARE(pipe_series(14, true).special, 2);
        QCOMPARE(pipe_series(12, false).code, 12);
        QCOMPARE(pipe_series(2, false).code, 0);
        QCOMPARE(pipe_series(7, false).material, QStringLiteral("GA"));
        QCOMPARE(*pipe_material_code(QStringLiteral("GA")), 8);
        QVERIFY(!pipe_material_code(QStringLiteral("Gold")));
        QCOMPARE(pipe_material_density(QStringLiteral("Gold")), 7.85);
        QCOMPARE(pipe_material_index(QStringLiteral("St")), 8);
        // The user list: an empty or unreadable index is steel.
        QCOMPARE(user_pipe_material(QString()), QStringLiteral("St"));
        QCOMPARE(user_pipe_material(QStringLiteral("x")), QStringLiteral("St"));
        QCOMPARE(user_pipe_material(QStringLiteral("2")), QStringLiteral("Cu"));
        const QStringList c = user_pipe_cells(QStringLiteral("1;48,30;2,60;Mein Rohr;12,50;5,20;3,20;4,80;DIN X;;;;;"));
        QCOMPARE(c[1], QStringLiteral("Mein Rohr"));
        QCOMPARE(c[3], QStringLiteral("48,30"));
        QCOMPARE(c[6], QStringLiteral("12,50"));
        QCOMPARE(c[8], QStringLiteral("4,80"));
        QCOMPARE(c[11], QStringLiteral("0"));
    }

    void span_check()
    {
        QVERIFY(span_check_applies(4, false, QString()));
        QVERIFY(!span_check_applies(5, false, QStringLiteral("PVC")));
        QVERIFY(span_check_applies(14, false, QStringLiteral("VA")));
        QCOMPARE(pipe_modulus(4, false), 120000.0);
        QCOMPARE(pipe_modulus(14, false), 210000.0);
        QCOMPARE(pipe_modulus(16, true), 210000.0);
        QCOMPARE(pipe_modulus(8, false), 1100.0);
        QVERIFY(!allowed_span_m(210000, 10, 5, 0));
        // The stepped cube root equals the walk it replaces.
        for (double x : {0.5, 8.0, 27.5, 1000.0, 123456.0, 9.9e6}) {
            double r = std::sqrt(x);
            while (r * r * r > x)
                r = r - 0.1;
            QVERIFY(qAbs(stepped_cube_root(x) - r) < 1e-6);
        }
        // A span of textbook size: 60.3 × 2.9 steel with water.
        const double span = *allowed_span_m(210000, 23.5, 7.8, 64.3);
        QVERIFY(span > 3 && span < 8);
    }

    void preview_sizes_and_level_snapping()
    {
        const PreviewSize p = pipe_preview_size(100, 50, 150, 100, 0, 0);
        QCOMPARE(p.width, 200);
        QCOMPARE(p.height, 311);
        QCOMPARE(p.x, 100);
        QCOMPARE(p.y, 301);
        const int levels[3] = {300, 600, 0};
        const bool exists[3] = {true, true, false};
        QCOMPARE(3000 - *snapped_level_height(levels, exists, 3000 - 2750), 2700);
        QCOMPARE(3000 - *snapped_level_height(levels, exists, 3000 - 2450), 2400);
        QVERIFY(!snapped_level_height(levels, exists, 3000 - 1000));
        const bool onlyFirst[3] = {true, false, false};
        QCOMPARE(*snapped_level_height(levels, onlyFirst, 5000), 300);
    }

    void carrier_examples()
    {
        CarrierInput in;
        in.kind = 2, in.orientation = 0, in.memberX = 0;
        std::vector<CarrierRow> rows = {{QStringLiteral("WK"), QStringLiteral("WK 100/100"), {}, 1500, 0, 0, 0}};
        in.xText = QStringLiteral("300"), in.yText = QStringLiteral("1420");
        TPipeCarrier c = resolve_pipe_carrier(in, rows);
        QVERIFY(c.accepted);
        QCOMPARE(c.carrier_y, 1500);
        QCOMPARE(c.carrier_designation, QStringLiteral("WK 100/100"));
        in.xText = QStringLiteral("-300");
        c = resolve_pipe_carrier(in, rows);
        QVERIFY(!c.accepted);
        QCOMPARE(c.message, 353);
        in.xText = QStringLiteral("300"), in.yText = QStringLiteral("1399");
        QVERIFY(!resolve_pipe_carrier(in, rows).accepted);
        in.xText = QStringLiteral("0"), in.yText = QStringLiteral("1420");
        QVERIFY(!resolve_pipe_carrier(in, rows).accepted);   // exactly at the member
        // Ceiling: the sides swap.
        in.kind = 1, in.xText = QStringLiteral("300");
        QVERIFY(!resolve_pipe_carrier(in, rows).accepted);
        rows[0].Richtung = 2;
        QVERIFY(resolve_pipe_carrier(in, rows).accepted);
        // Frame holder with slide shoe, W01 0: attachment height 40.
        in.kind = 2;
        rows = {{QStringLiteral("TXWBD"), QStringLiteral("Halter"), QStringLiteral("TXSA-41 x"), 1500, 65, 0, 0}};
        c = resolve_pipe_carrier(in, rows);
        QVERIFY(c.accepted);
        QCOMPARE(c.attachment_height, 40.0);
        // Support element: its y, direction -10.
        in.memberPrefix = QStringLiteral("SMD");
        rows = {{QStringLiteral("SMD"), QStringLiteral("SMD M10"), {}, 820, 0, 0, 0}};
        c = resolve_pipe_carrier(in, rows);
        QCOMPARE(c.carrier_direction, -10);
        QCOMPARE(*c.supportY, 820.0);
        // Rail range 2000.
        CarrierInput wall;
        wall.railLength = 2000;
        for (const auto& [x, ok] : {std::pair{"0", true}, {"2000", true}, {"2001", false}, {"-1", false}}) {
            wall.xText = QLatin1String(x);
            QCOMPARE(resolve_pipe_carrier(wall, {}).accepted, ok);
        }
        // U-portal from the ceiling 3000, level 1 at 500, depth 100.
        CarrierInput portal;
        portal.portal = 1, portal.ceilingY = 3000, portal.portalSpan = 1000;
        portal.levelHeight[0] = 500, portal.levelExists[0] = true;
        portal.xText = QStringLiteral("1500"), portal.yText = QStringLiteral("2400");
        c = resolve_pipe_carrier(portal, {});
        QVERIFY(c.accepted);
        QCOMPARE(c.level, 1);
        portal.yText = QStringLiteral("2200");
        QCOMPARE(resolve_pipe_carrier(portal, {}).message, 1107);
        portal.xText = QStringLiteral("1000");
        QCOMPARE(resolve_pipe_carrier(portal, {}).message, 353);
    }

    // A column at x 1000 with two cantilever brackets on each side: a pipe
    // goes to the bracket on the click's side within 100 mm of the clicked
    // height, in whatever order the rows come.
    void carrier_of_two_brackets_on_each_side_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("carrier");   // empty: refused
        QTest::newRow("lower right") << "1400" << "1000" << "right 1000";
        QTest::newRow("upper right") << "1400" << "1500" << "right 1500";
        QTest::newRow("lower left") << "600" << "1000" << "left 1000";
        QTest::newRow("upper left") << "600" << "1500" << "left 1500";
        QTest::newRow("100 above the lower right") << "1300" << "1100" << "right 1000";
        QTest::newRow("100 below the upper left") << "700" << "1400" << "left 1500";
        QTest::newRow("between the brackets") << "1400" << "1250" << "";
        QTest::newRow("101 above the upper") << "1400" << "1601" << "";
        QTest::newRow("on the member's x") << "1000" << "1000" << "";
    }
    void carrier_of_two_brackets_on_each_side()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, carrier);
        CarrierInput in;
        in.kind = 2, in.orientation = 0, in.memberX = 1000;
        in.xText = x, in.yText = y;
        auto bracket = [](const char* name, double Y, double side) {
            return CarrierRow{QStringLiteral("AK"), QLatin1String(name), {}, Y, 41, 0, side};
        };
        std::vector<CarrierRow> rows = {bracket("right 1000", 1000, 0), bracket("left 1000", 1000, 1),
                                        bracket("right 1500", 1500, 0), bracket("left 1500", 1500, 1)};
        for (int order = 0; order < 2; ++order) {
            const TPipeCarrier c = resolve_pipe_carrier(in, rows);
            QCOMPARE(c.accepted, !carrier.isEmpty());
            if (c.accepted) {
                QCOMPARE(c.carrier_designation, carrier);
                QCOMPARE(c.carrier_y, carrier.section(QLatin1Char(' '), 1).toInt());
                QCOMPARE(c.carrier_direction, carrier.startsWith(QLatin1String("left")) ? 1 : 0);
                QCOMPARE(c.attachment_height, 41.0);
            } else {
                QCOMPARE(c.message, 353);
            }
            std::reverse(rows.begin(), rows.end());
        }
    }

    void row_values()
    {
        QCOMPARE(arm_code(QStringLiteral("WK 200/300")), 230);
        QCOMPARE(arm_code(QStringLiteral("AK 300")), 9999);
        QCOMPARE(arm_code(QString()), 0);
        QVERIFY(pipe_sits_on_member(QStringLiteral("G 1/2\"")));
        QVERIFY(!pipe_sits_on_member(QStringLiteral("MS 41/21")));
        QCOMPARE(pipe_designation(QString(), QStringLiteral("Rohr"), 108, 3), QStringLiteral("Rohr 108 x 3"));
        QCOMPARE(point_load_limit(2, false, QStringLiteral("4,50 kN")), 4.5);
        QCOMPARE(point_load_limit(2, false, QStringLiteral("kN")), 30.0);
        QCOMPARE(point_load_limit(1, true, QStringLiteral("4,50 kN")), 10.0);
        QCOMPARE(member_class({{QStringLiteral("NC7"), QStringLiteral("MS")}, {QStringLiteral("1025"), QStringLiteral("IPE")}}), 1);
        QCOMPARE(member_class({{QStringLiteral("1025"), QStringLiteral("IPE")}, {QStringLiteral("NC7"), QStringLiteral("MS")}}), 2);
        QCOMPARE(member_class({{QStringLiteral("RR"), QStringLiteral("x")}}), 0);
    }
};

PONTIX_TEST_MAIN(TestPipePlacement)
#include "tst_pipe_placement.moc"
