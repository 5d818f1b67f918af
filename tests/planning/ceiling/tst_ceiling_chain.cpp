/*
 * Checks the calculation of a ceiling rail on anchors step by step and then as a whole. Component
 * rows become load lines, the lines become fixed-end forces for each part of the rail, and the
 * chain goes on to bending lines with clamped ends and a correction that balances the moments at
 * the anchors. The early tests pin texts, rounding and limits, because later steps read what
 * earlier ones wrote. The last ones compare the corrected result with beam formulas and a
 * finite-element model. The texts depend on the global decimal separator, which is set before each
 * test.
 */
#include "testmain.h"

#include "../statics/BeamFeModel.h"
#include "CeilingChain.h"
#include "CeilingNumbers.h"
#include "CeilingDiagramScales.h"
#include "SysUtils.h"

#include <cmath>

using namespace ceiling;

namespace {

// Stands in for the program's text table. A number not listed comes back as "#n", so an unexpected
// text shows up in the compared string instead of vanishing.
QString chain_german(int n)
{
    switch (n) {
    case 101: return QStringLiteral("Schaumglas");
    case 106: return QStringLiteral("Gas");
    case 126: return QStringLiteral("Isolierung");
    case 130: return QStringLiteral("Kautschuk");
    case 163: return QStringLiteral("Lüftungskanal");
    case 165: return QStringLiteral("Mantel Alu");
    case 166: return QStringLiteral("Mantel Stahl");
    case 175: return QStringLiteral("Mineralwolle");
    case 178: return QStringLiteral("mit Kanaleinbauten");
    case 190: return QStringLiteral("ohne");
    case 191: return QStringLiteral("ohne Kanaleinbauten");
    case 214: return QStringLiteral("Rohr");
    case 224: return QStringLiteral("RSW");
    case 238: return QStringLiteral("St");
    case 246: return QStringLiteral("Streckenlasten");
    case 287: return QStringLiteral("Wasser");
    case 539: return QStringLiteral("Blechmantel");
    default: return QStringLiteral("#%1").arg(n);
    }
}

// The length goes into XL1 in metres, while XL2 is in millimetres. The section values 7.1, 3.3 and
// 210000 come back as texts in loadModelLines().
CeilingRow chain_rail(double lengthM, double weight)
{
    CeilingRow r;
    r.LK = QStringLiteral("NC7");
    r.Bauteil = QStringLiteral("R");
    r.Y = 300;
    r.XL1 = lengthM;
    r.XL2 = 41;
    r.W12 = weight;
    r.W11 = 7.1;
    r.W10 = 3.3;
    r.W21 = 210000;
    return r;
}

CeilingRow chain_anchor(double x)
{
    CeilingRow r;
    r.LK = QStringLiteral("BA");
    r.X = x;
    r.Y = 300;
    r.Bauteil = QStringLiteral("Anker M10");
    return r;
}

// Takes the int index used by the tests. There is no range check, so the grid must have parts,
// which it has not after a fault or without a rail.
const SpanPart& part(const SpanGrid& g, int k)
{
    return g.parts[static_cast<std::size_t>(k)];
}

}

class TestCeilingChain : public QObject {
    Q_OBJECT

private slots:
    // The load lines and FormatFloat() write a decimal comma, and StrToFloat() must read the same
    // one back.
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }

    // The scales of the result diagram.
    void diagramScales()
    {
        // A deflection of exactly 3 keeps the top 3, whereas a moment of exactly 1000 moves on to
        // 2000. Small values stop at a lowest top: 3 for deflections and 5 for moments.
        QCOMPARE(deflection_axis(3).top, 3.0);
        QCOMPARE(deflection_axis(3).divisions, 3);
        QCOMPARE(deflection_axis(15).top, 20.0);
        QCOMPARE(deflection_axis(15).divisions, 4);
        QCOMPARE(deflection_axis(2).top, 3.0);
        QCOMPARE(deflection_axis(12000).top, 50000.0);
        QCOMPARE(deflection_axis(7).top, 10.0);
        QCOMPARE(moment_axis_top(1200), 2000.0);
        QCOMPARE(moment_axis_top(1000), 2000.0);
        QCOMPARE(moment_axis_top(1), 5.0);
        QCOMPARE(moment_axis_top(60000), 100000.0);

        // Lengths go in as metres, ticks come out in millimetres. With the last argument true the
        // end is moved out by one spacing: 0.8 + 0.25 = 1.05, and 12 + 1 = 13.
        XScale s = x_scale(0, 0.8, false, true);
        QCOMPARE(s.ticks, (std::vector<double>{250, 500, 750, 1000}));
        QVERIFY(s.lastLabelled);
        QCOMPARE(s.end, 1.05);
        // The third argument doubles the spacing here, from 250 to 500.
        s = x_scale(0, 0.8, true, true);
        QCOMPARE(s.ticks, (std::vector<double>{500, 1000}));
        s = x_scale(0, 12, false, true);
        QCOMPARE(s.spacing, 1000.0);
        QCOMPARE(s.end, 13.0);
        QCOMPARE(x_scale(0, s.end, false, false).spacing, 1000.0);
        QCOMPARE(x_scale(0, 13, false, false).ticks.back(), 13000.0);
        s = x_scale(0, 4.9, false, true);
        QCOMPARE(s.spacing, 250.0);
        QCOMPARE(s.end, 5.15);
        QCOMPARE(s.ticks.back(), 5000.0);
        // The widened end 5.15 is passed on with the last argument false. The spacing is then
        // chosen for 5.15 instead of 4.9, so it is 500 and the ticks run from 500 to 5000, ten in
        // all.
        const XScale m = x_scale(0, s.end, false, false);
        QCOMPARE(m.spacing, 500.0);
        QCOMPARE(m.ticks.size(), std::size_t(10));

        // Larger values are better and the limits belong to the better class: 100 is still yellow
        // and 40 still red. The flag makes 150 green instead of yellow but does not soften the
        // limit at 100. Zero means that there is nothing to class.
        QCOMPARE(deflection_class(200, false), DeflectionClass::Green);
        QCOMPARE(deflection_class(150, false), DeflectionClass::Yellow);
        QCOMPARE(deflection_class(150, true), DeflectionClass::Green);
        QCOMPARE(deflection_class(100, false), DeflectionClass::Yellow);
        QCOMPARE(deflection_class(99.9, true), DeflectionClass::Red);
        QCOMPARE(deflection_class(40, false), DeflectionClass::Red);
        QCOMPARE(deflection_class(39.9, false), DeflectionClass::Fuchsia);
        QCOMPARE(deflection_class(0, false), DeflectionClass::None);
    }

    // The rounding the chain applies equals writing the pattern and reading
    // it back, ties and long numbers included.
    void roundingAsTheTexts()
    {
        const double ties[] = {0.125, 2.5, -2.5, 147.15, 0.0000005, 1234567.123456789, 2.01 * 1000, 999.9999999999995};
        quint64 seed = 12345;
        std::vector<double> values(std::begin(ties), std::end(ties));
        for (int i = 0; i < 20000; ++i) {
            // The unsigned product wraps around by definition, so the fixed seed gives the same
            // values on every run and a failure can be repeated.
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            // Shifting by 11 leaves 53 bits, as many as a double holds exactly, so the quotient
            // lies in 0 ... 1 with 1 excluded.
            const double mant = double(seed >> 11) / double(1ULL << 53);
            const int scale = int(seed % 13) - 6;
            values.push_back((seed & 1 ? -1 : 1) * mant * std::pow(10.0, scale));
            // Six decimals plus half a unit of the sixth: values at or next to a tie, where two
            // ways of rounding are most likely to differ.
            values.push_back(std::round(mant * 1e6) / 1e6 + 0.0000005);
        }
        for (double v : values)
            for (int d : {0, 3, 4, 5, 6, 8}) {
                const QString pattern = d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, QLatin1Char('0'));
                const double expected = StrToFloat(FormatFloat(pattern, v));
                // Compared with != on purpose. QCOMPARE lets doubles differ slightly and would
                // hide a difference in the last bits.
                if (round_decimals(v, d) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 with %2").arg(v, 0, 'g', 17).arg(pattern)));
            }
        // The product is just below 2300 in binary, so cutting off the decimals would give 2299.
        QCOMPARE(round_whole(2.3 * 1000), 2300);
        QCOMPARE(round_general(0.1 + 0.2), 0.3);
    }

    // The wall row must leave no trace in any list. A single force appears alike in both load
    // lists.
    void loadModelLines()
    {
        CeilingRow force;
        force.LK = QStringLiteral("KF");
        force.X = 1200.7;
        force.Y = 300;
        force.Kraft1 = 0.5;
        force.Bauteil = QStringLiteral("F1");
        force.Text01 = QStringLiteral("Last");
        CeilingRow wall;
        wall.LK = QStringLiteral("WD");
        const LoadModel m = build_load_model({chain_rail(2.5, 2.15), chain_anchor(500), chain_anchor(2000), force, wall},
                                             {}, chain_german);
        QCOMPARE(m.ms, QStringList{QStringLiteral("000000;000300;002500;000041;R;2,15;")});
        QCOMPARE(m.anchors.size(), 2);
        QCOMPARE(m.anchors[0], QStringLiteral("000500;000300;Anker M10;"));
        // The position 1200.7 is cut to 1200, not rounded, and the force goes from 0.5 kN to 500
        // N.
        QCOMPARE(m.bel, QStringList{QStringLiteral("001200;000300;500,0000;F1;y;-;Last;")});
        QCOMPARE(m.belV, m.bel);
        QCOMPARE(m.eText, QStringLiteral("210000,00"));
        QCOMPARE(m.iyText, QStringLiteral("7,100"));
        QCOMPARE(m.wyText, QStringLiteral("3,300"));
        QCOMPARE(m.railLength, 2500);
        QCOMPARE(m.anchorX, (std::vector<int>{500, 2000}));
    }

    // A length of 2.3 m is 2299.999... mm in binary; it is carried as 2300.
    void railLengthInWholeMillimetres()
    {
        const LoadModel m = build_load_model({chain_rail(2.3, 2.0)}, {}, chain_german);
        QCOMPARE(m.railLength, 2300);
        QVERIFY(m.ms[0].startsWith(QStringLiteral("000000;000300;002300;")));
        // 1234.5 mm is rounded up to 1235. With the second anchor at 1100 the right overhang is
        // then 135 mm long.
        const LoadModel f = build_load_model({chain_rail(1.2345, 2.0)}, {}, chain_german);
        QCOMPARE(f.railLength, 1235);
        // The grid's rail end is then a whole number the later steps can read.
        const SpanGrid g = build_span_grid(f.ms[0], f.railLength, 1, {100, 1100}, {});
        QCOMPARE(part(g, 2).xRight, 1235);
        QCOMPARE(part(g, 2).length, 135);
    }

    // A rail is recognised by its kind or by a designation equal to one of the profiles. "TP 100"
    // is found even under an unknown kind, while "TP 80/30" is not taken for "TP 80".
    void railKinds()
    {
        RailProfiles profiles{QStringLiteral("TP 80"), QStringLiteral("TP 100")};
        CeilingRow stf = chain_rail(1.0, 3.0);
        stf.LK = QStringLiteral("STF");
        stf.Bauteil = QStringLiteral("TP 80");
        stf.W21 = 0;
        LoadModel m = build_load_model({stf}, profiles, chain_german);
        QVERIFY(m.railFound);
        // W21 is 0 in this row, so the modulus 210000 is filled in by the model and not read from
        // the row.
        QCOMPARE(m.eText, QStringLiteral("210000,00"));
        stf.Bauteil = QStringLiteral("TP 80/30");
        QVERIFY(!build_load_model({stf}, profiles, chain_german).railFound);
        stf.Bauteil = QStringLiteral("TP 100");
        stf.LK = QStringLiteral("XYZ");
        QVERIFY(build_load_model({stf}, profiles, chain_german).railFound);
        stf.Bauteil = QStringLiteral("TP 100/160");
        QVERIFY(build_load_model({stf}, profiles, chain_german).ms.isEmpty());
    }

    // Without a trapeze the halves hang at the duct's edges, 1000 and 1000 + 400. A trapeze of 600
    // is 200 wider than the duct and sticks out by 100 on each side, giving 900 and 1500.
    void ductHalves_data()
    {
        QTest::addColumn<double>("trapeze");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::newRow("edges") << 0.0 << 1000 << 1400;
        QTest::newRow("trapeze 600") << 600.0 << 900 << 1500;
    }
    void ductHalves()
    {
        QFETCH(double, trapeze);
        QFETCH(int, x1);
        QFETCH(int, x2);
        CeilingRow d;
        d.LK = QStringLiteral("LKA");
        d.X = 1000;
        d.Y1 = 250;
        d.XL1 = 400;
        d.XL2 = 300;
        d.W03 = 0.8;
        d.W04 = 50;
        d.W01 = 20;
        d.W08 = 1500;
        d.W11 = trapeze;
        const LoadModel m = build_load_model({d}, {}, chain_german);
        QCOMPARE(m.belV.size(), 1);
        // 20 kg/m over 1.5 m times 9.81 is 294.3 N. This list keeps the whole weight at the duct's
        // X, while the other list and the loads for the calculation carry two halves of 147.15 N.
        QCOMPARE(m.belV[0].section(u';', 0, 2), QStringLiteral("001000;000250;294,300"));
        QCOMPARE(m.bel.size(), 2);
        QCOMPARE(m.bel[0].section(u';', 0, 2), QStringLiteral("%1;000250;147,150").arg(x1, 6, 10, QLatin1Char('0')));
        QCOMPARE(m.bel[1].section(u';', 0, 2), QStringLiteral("%1;000250;147,150").arg(x2, 6, 10, QLatin1Char('0')));
        QCOMPARE(m.loads[0].P, 147.15);
    }

    // A load the span grid takes nothing of (beyond 0 ... L) is named, in
    // whole or in part; one on the rail, ends included, is not.
    void loadsOffTheRail_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("length");   // duct width or distributed length, mm
        QTest::addColumn<double>("trapeze");  // duct W11, mm
        QTest::addColumn<int>("reach");       // 0 carried, 1 partly, 2 not at all
        QTest::newRow("force 1 m past the end of 2100") << "KF" << 3100.0 << 0.0 << 0.0 << 2;
        QTest::newRow("force on the end") << "KF" << 2100.0 << 0.0 << 0.0 << 0;
        QTest::newRow("force 1 mm past the end") << "KF" << 2101.0 << 0.0 << 0.0 << 2;
        QTest::newRow("force at the start") << "KF" << 0.0 << 0.0 << 0.0 << 0;
        QTest::newRow("force before the start") << "KF" << -1.0 << 0.0 << 0.0 << 2;
        QTest::newRow("pipe past the end") << "RR" << 2500.0 << 0.0 << 0.0 << 2;
        QTest::newRow("duct across the end") << "LKA" << 1900.0 << 400.0 << 0.0 << 1;
        // The duct's middle is at 1850, so the trapeze hangs at 1550 and 2150. Only the second
        // point is past 2100, although the duct itself ends at 2000.
        QTest::newRow("duct whose trapeze reaches past the end") << "LKA" << 1700.0 << 300.0 << 600.0 << 1;
        QTest::newRow("duct on the rail") << "LKA" << 1600.0 << 400.0 << 0.0 << 0;
        QTest::newRow("distributed load across the end") << "QK" << 2000.0 << 500.0 << 0.0 << 1;
        // Runs from -100 to 2400: both ends are off the rail, but the middle still loads it, so it
        // counts as partly carried.
        QTest::newRow("distributed load beyond both ends") << "QK" << -100.0 << 2500.0 << 0.0 << 1;
        QTest::newRow("distributed load wholly past the end") << "QK" << 2200.0 << 300.0 << 0.0 << 2;
        QTest::newRow("distributed load up to the end") << "QK" << 100.0 << 2000.0 << 0.0 << 0;
    }
    void loadsOffTheRail()
    {
        QFETCH(QString, kind);
        QFETCH(double, x);
        QFETCH(double, length);
        QFETCH(double, trapeze);
        QFETCH(int, reach);
        CeilingRow load;
        // One row serves all kinds. Pipes and ducts get their weight from W01 and W08, single and
        // distributed loads theirs from Kraft1.
        load.LK = kind;
        load.X = x;
        load.Y1 = 300;
        load.XL1 = length;
        load.W11 = trapeze;
        load.W01 = 20;
        load.W08 = 1500;
        load.Kraft1 = 0.4;
        const LoadModel m = build_load_model({chain_rail(2.1, 2.0), chain_anchor(100), chain_anchor(2000), load}, {},
                                             chain_german);
        if (reach == 0) {
            QVERIFY2(m.offRail.empty(), qPrintable(QStringLiteral("%1 named").arg(m.offRail.size())));
            return;
        }
        QCOMPARE(m.offRail.size(), std::size_t(1));
        // The row is the zero-based place in the list passed in: the rail is 0, the anchors are 1
        // and 2, the load is 3.
        QCOMPARE(m.offRail.front().row, 3);
        QCOMPARE(m.offRail.front().partly, reach == 1);
    }

    void distributedLoadLines()
    {
        CeilingRow q;
        q.LK = QStringLiteral("QK");
        q.X = 100;
        q.Y1 = 300;
        q.XL1 = 2.5;
        q.Kraft1 = 0.4;
        q.Text01 = QStringLiteral("Kabel");
        const LoadModel m = build_load_model({q}, {}, chain_german);
        // A distributed load becomes one point per millimetre with both ends counted: 2.5 mm gives
        // 100, 101 and 102, and 1000 mm gives 1001 points. The value stays 0,4000 because 0.4 kN/m
        // is 0.4 N/mm, so each point carries 0.4 N.
        QCOMPARE(m.bel.size(), 3);
        QCOMPARE(m.bel[0], QStringLiteral("000100;000300;0,4000;Streckenlasten Kabel;y;-;Streckenlasten Kabel;"));
        QVERIFY(m.bel[2].startsWith(QStringLiteral("000102;")));
        // Unlike single forces and ducts, a distributed load leaves this list empty.
        QVERIFY(m.belV.isEmpty());
        q.XL1 = 1000;
        QCOMPARE(build_load_model({q}, {}, chain_german).bel.size(), 1001);
        QCOMPARE(distributed_load_points(100, 2.5, 0.4).size(), std::size_t(3));
    }

    // The rows are changed step by step and described again, so each expectation also depends on
    // the fields set before it.
    void descriptions()
    {
        CeilingRow p;
        p.LK = QStringLiteral("RR");
        p.Bauteil = QStringLiteral("DN 50");
        p.W10 = 1;
        p.W04 = 2100;
        p.W12 = 0;
        p.W01 = 0;
        p.W08 = 1.0;
        p.W03 = 1;
        p.W13 = 100;
        p.W14 = 0;
        p.W06 = 0;
        LoadDescription d = pipe_description(p, chain_german);
        QCOMPARE(d.name, QStringLiteral("Rohr DN 50 St"));
        QCOMPARE(d.data, QStringLiteral("RSW = 2,10 m  DIN 2440 (EN 10255) Wasser 1,0 g/cm^3 / Isolierung 100 % "
                                        "Mineralwolle / Mantel Stahl "));
        p.Text02 = QStringLiteral("VdS");
        p.Text01 = QStringLiteral("Steigleitung");
        p.W10 = 11;
        QCOMPARE(pipe_description(p, chain_german).name, QStringLiteral("Rohr VdS DN 50Steigleitung"));
        // The sign of W13 chooses the unit: 100 reads as per cent, -30 as a thickness of 30 mm.
        p.W13 = -30;
        QVERIFY(pipe_description(p, chain_german).data.contains(QStringLiteral("Isolierung 30 mm Mineralwolle")));
        p.W03 = 0;
        QVERIFY(pipe_description(p, chain_german).data.endsWith(QStringLiteral(" / Isolierung ohne")));

        CeilingRow k;
        k.LK = QStringLiteral("LKA");
        k.Kurzzeichen = QStringLiteral("K1");
        k.W08 = 1500;
        k.XL1 = 400;
        k.XL2 = 300;
        k.W03 = 0.8;
        k.W04 = 50;
        d = duct_description(k, chain_german);
        QCOMPARE(d.name, QStringLiteral("Lüftungskanal K1 KSW = 1,50 m "));
        QCOMPARE(d.data, QStringLiteral("BxHxS=400x300x0,8  Isolierung=50 ohne Kanaleinbauten / Ay=0/ Tx=100"));
        // A negative W05 drops the Ay and Tx part altogether, whereas 0 is a real value and is
        // printed.
        k.W05 = -1;
        QCOMPARE(duct_description(k, chain_german).data, QStringLiteral("BxHxS=400x300x0,8  Isolierung=50 ohne Kanaleinbauten "));
        k.W05 = 0;
        k.Kraft1 = 0.75;
        k.W06 = 1.7;
        k.W07 = 0.5;
        QCOMPARE(duct_description(k, chain_german).data,
                 QStringLiteral("BxHxS=400x300x0,8  Isolierung=50(Blechmantel=0,50) ohne Kanaleinbauten / Ay=0/ Tx=100"
                                "/ Sk=0,75 kN/m^2"));
    }

    // Anchors at 500 and 2000 on a rail of 2500 mm weighing 2.0 kg/m.
    void spanGridWorkedExample()
    {
        const QString rail = QStringLiteral("000000;000300;002500;000041;R;2,00;");
        const SpanGrid g = build_span_grid(rail, 2500, 1, {500, 2000}, {});
        QCOMPARE(g.columns, 10);
        QCOMPARE(g.rows, 6);
        // 2.0 kg/m * 9.81 / 1000 = 0.01962 N/mm. An overhang of 500 then has q * a = 9.81 N and q
        // * a² / 2 = 2452.5 N*mm. The clamped span of 1500 has q * L / 2 = 14.715 N and q * L² /
        // 12 = 3678.75 N*mm at each end.
        QCOMPARE(FormatFloat(QStringLiteral("0.00000"), g.q), QStringLiteral("0,01962"));
        QCOMPARE(g.parts.size(), std::size_t(3));
        QCOMPARE(part(g, 0).code, QStringLiteral("5(L)"));
        QCOMPARE(part(g, 1).code, QStringLiteral("1(L)"));
        QCOMPARE(part(g, 2).code, QStringLiteral("6(L)"));
        QCOMPARE((std::vector<int>{part(g, 0).xLeft, part(g, 0).length, part(g, 0).xRight}), (std::vector<int>{0, 500, 500}));
        QCOMPARE((std::vector<int>{part(g, 1).xLeft, part(g, 1).length, part(g, 1).xRight}), (std::vector<int>{500, 1500, 2000}));
        QCOMPARE((std::vector<int>{part(g, 2).xLeft, part(g, 2).length, part(g, 2).xRight}), (std::vector<int>{2000, 500, 2500}));
        QCOMPARE(part(g, 0).Fr, 9.81);
        QCOMPARE(part(g, 0).Mr, -2452.5);
        QCOMPARE(part(g, 0).Fl, 0.0);
        QCOMPARE(part(g, 1).Fl, 14.715);
        QCOMPARE(part(g, 1).Fr, 14.715);
        QCOMPARE(part(g, 1).Ml, 3678.75);
        QCOMPARE(part(g, 1).Mr, -3678.75);
        QCOMPARE(part(g, 2).Fl, 9.81);
        QCOMPARE(part(g, 2).Ml, 2452.5);
        QCOMPARE(part(g, 2).Mr, 0.0);

        // 1000 N at x = 1000: alpha 500, beta 1000, span 1500.
        const SpanGrid l = build_span_grid(rail, 2500, 1, {500, 2000}, {{1000, 1000}});
        // The formulas for a beam clamped at both ends: P * b² * (3a + b) / L³ = 740.74 N at the
        // left and the remaining 259.26 N at the right. The moments are P * a * b² / L² = 222222.2
        // and P * a² * b / L² = 111111.1 N*mm. The self-weight is taken off before comparing.
        QCOMPARE(FormatFloat(QStringLiteral("0.00"), part(l, 1).Fl - 14.715), QStringLiteral("740,74"));
        QCOMPARE(FormatFloat(QStringLiteral("0.00"), part(l, 1).Fr - 14.715), QStringLiteral("259,26"));
        QCOMPARE(FormatFloat(QStringLiteral("0.0"), part(l, 1).Ml - 3678.75), QStringLiteral("222222,2"));
        QCOMPARE(FormatFloat(QStringLiteral("0.0"), part(l, 1).Mr + 3678.75), QStringLiteral("-111111,1"));

        // A load exactly on the second anchor only stands on it.
        const SpanGrid on = build_span_grid(rail, 2500, 1, {500, 2000}, {{2000, 300}});
        // The force is kept with the part that begins at the anchor. The shears on both sides stay
        // those of the self-weight, so it bends nothing.
        QCOMPARE(part(on, 2).S, 300.0);
        QCOMPARE(part(on, 1).Fr, 14.715);
        QCOMPARE(part(on, 2).Fl, 9.81);
        // Loads at the rail's ends belong to the overhangs; loads outside add nothing.
        const SpanGrid ends = build_span_grid(rail, 2500, 1, {500, 2000}, {{0, 10}, {2500, 20}, {-5, 99}, {2600, 99}});
        QCOMPARE(part(ends, 0).Fr, 19.81);
        QCOMPARE(part(ends, 2).Fl, 29.81);
    }

    // Every run starts from an empty grid: an anchor closer than 45 mm to
    // a rail end stops the chain instead of leaving an earlier run's cells.
    void anchorClearance_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("fault");
        QTest::newRow("both at 45 mm") << 45 << 2455 << false;
        QTest::newRow("first at 44 mm") << 44 << 2000 << true;
        QTest::newRow("last 44 mm from the end") << 500 << 2456 << true;
    }
    void anchorClearance()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, fault);
        const SpanGrid g = build_span_grid(QStringLiteral("000000;000300;002500;000041;R;2,00;"), 2500, 1, {first, last}, {});
        QCOMPARE(g.fault == ChainFault::AnchorClearance, fault);
        QCOMPARE(g.parts.empty(), fault);
        // The fault names the position of the offending anchor, not its distance: 2456 is the one
        // 44 mm before 2500.
        if (fault)
            QCOMPARE(g.faultX, first == 44 ? 44 : 2456);
    }

    // Even without a rail the column count follows from the two anchors. The row count is 5
    // instead of 6, and no part is built.
    void noRail()
    {
        const SpanGrid g = build_span_grid(QString(), 0, 0, {500, 2000}, {});
        QVERIFY(!g.railFound);
        QCOMPARE(g.columns, 10);
        QCOMPARE(g.rows, 5);
        QVERIFY(g.parts.empty());
    }

    void bendingLines()
    {
        ChainInput in;
        in.railLength = 2500;
        in.weight = 2.0;
        in.section = {210000, 7.1};
        in.anchors = {500, 2000};
        in.loads = {{2000, 300}};
        const ChainResult r = run_ceiling_chain(in);
        QCOMPARE(r.fault, ChainFault::None);
        // Iy goes in as cm^4; the factor 10000 turns it into mm^4, so EI is in N*mm².
        QCOMPARE(r.bending.EI, 210000.0 * 7.1 * 10000);
        // 501 + 1501 + 501 lines, two at each anchor.
        QCOMPARE(r.bending.points.size(), std::size_t(2503));
        // The left overhang is listed starting at its anchor, not at its tip: the first line
        // already has the overhang's moment, while the clamped span would start with 3.67875.
        QCOMPARE(r.bending.points[0].x, 500);
        QCOMPARE(r.bending.points[0].w, 0.0);
        QCOMPARE(r.bending.points[0].m, -2.4525);   // the overhang's fixed-end moment, N*m
        int atAnchor = 0;
        for (const BendingPoint& p : r.bending.points)
            atAnchor += p.x == 2000;
        QCOMPARE(atAnchor, 2);
        // The load on the anchor reaches only the anchor force.
        QCOMPARE(r.correction.anchorForces, (std::vector<double>{9.81 + 14.715, 14.715 + 9.81 + 300}));
        // After the correction no line stands at an anchor and x rises.
        QCOMPARE(r.correction.points.size(), std::size_t(2499));
        for (std::size_t i = 1; i < r.correction.points.size(); ++i)
            QVERIFY(r.correction.points[i].x > r.correction.points[i - 1].x);
        for (const CorrectedPoint& p : r.correction.points)
            QVERIFY(p.x != 500 && p.x != 2000);
        // Two anchors: the span's balanced ends are the overhangs' moments.
        QCOMPARE(r.correction.balancedLeft[1], 2452.5);
        QCOMPARE(r.correction.balancedRight[1], -2452.5);
        const CorrectedPoint& mid = r.correction.points[1249];
        QCOMPARE(mid.x, 1250);
        QVERIFY(mid.inSpan);
        QCOMPARE(mid.n, 750);
        // Sagging moment at midspan: q w^2 / 8 - overhang moment, N*m.
        QVERIFY(std::fabs(mid.m - (0.01962 * 1500 * 1500 / 8 - 2452.5) / 1000) < 0.02);
    }

    void faultsWithoutResults()
    {
        ChainInput in;
        in.railLength = 2500;
        in.weight = 2.0;
        // A zero Iy makes EI zero, and deflections are divided by EI. The chain must stop before
        // that and return no lines and no anchor forces.
        in.section = {210000, 0};
        in.anchors = {500, 2000};
        ChainResult r = run_ceiling_chain(in);
        QCOMPARE(r.fault, ChainFault::ZeroStiffness);
        QVERIFY(r.bending.points.empty());
        QVERIFY(r.correction.anchorForces.empty());
        in.section = {210000, 7.1};
        // The repeated 1200 would make a span of length 0, and the end moments of a clamped span
        // divide by its length.
        in.anchors = {500, 1200, 1200, 2000};
        r = run_ceiling_chain(in);
        QCOMPARE(r.fault, ChainFault::CoincidentAnchors);
        QCOMPARE(r.bending.faultX, 1200);
        QVERIFY(r.correction.points.empty());
    }

    // A 2.5 m rail of 2.0 kg/m on anchors at 500 and 2000 (E 210000, Iy 10):
    // the span carries the overhangs' moments, so its middle deflects
    // 5qL^4/384EI - ML^2/8EI = 0.028740 mm, not the clamped qL^4/384EI =
    // 0.012317 mm, and the overhang tips rise by theta*a - qa^4/8EI.
    void deflectionOfTheContinuousRail()
    {
        ChainInput in;
        in.railLength = 2500;
        in.weight = 2.0;
        in.section = {210000, 10};
        in.anchors = {500, 2000};
        const ChainResult r = run_ceiling_chain(in);
        QCOMPARE(r.fault, ChainFault::None);
        const double q = 0.01962, EI = 2.1e10, L = 1500, a = 500, M = q * a * a / 2;
        const double mid = 5 * q * std::pow(L, 4) / (384 * EI) - M * L * L / (8 * EI);
        const double theta = q * L * L * L / (24 * EI) - M * L / (2 * EI);
        const double tip = q * std::pow(a, 4) / (8 * EI) - theta * a;
        // A position without a line gives NaN. Each comparison with it is false, so the checks
        // below fail instead of passing on a made-up value.
        auto at = [&](int x) {
            for (const CorrectedPoint& p : r.correction.points)
                if (p.x == x)
                    return p.w;
            return qQNaN();
        };
        // The deflection comes out rounded to six decimals, hence this exact text-like value and
        // the tolerance of 1e-6 against the formulas.
        QCOMPARE(at(1250), 0.028740);
        QVERIFY(std::fabs(at(1250) - mid) < 1e-6);
        // Deflection counts positive downwards. The tip is at about 0.0073 - 0.0219 = -0.0146 mm,
        // so the rail's ends rise.
        QVERIFY(std::fabs(at(0) - tip) < 1e-6);
        QVERIFY(std::fabs(at(2500) - tip) < 1e-6);
        // The bending step's line is still the clamped one.
        for (const BendingPoint& p : r.bending.points)
            if (p.x == 1250)
                QCOMPARE(p.w, 0.012317);
    }

    // The chain against the finite-element model of the same rail (anchors
    // as rigid supports): moments, deflections and anchor forces within 1 %
    // of the largest value. The moment line keeps the bending step's 1-mm
    // offset, which stays well inside that.
    void againstFiniteElements_data()
    {
        // Self-weight and loads laid out as points take different ways into the chain. Some cases
        // set one of them to 0, so each way is also checked without the other.
        QTest::addColumn<std::vector<int>>("anchors");
        QTest::addColumn<double>("weight");   // kg/m
        QTest::addColumn<double>("q");        // N/mm laid out as loads
        QTest::addColumn<std::vector<std::pair<int, double>>>("points");
        using P = std::vector<std::pair<int, double>>;
        QTest::newRow("2 anchors, self-weight") << std::vector<int>{500, 2000} << 2.0 << 0.0 << P{};
        QTest::newRow("2 anchors, udl + point") << std::vector<int>{400, 2100} << 0.0 << 0.5 << P{{1200, 800}};
        QTest::newRow("3 anchors, udl") << std::vector<int>{300, 1500, 2700} << 0.0 << 0.5 << P{};
        QTest::newRow("3 anchors, unequal spans, points") << std::vector<int>{150, 700, 2400} << 3.2 << 0.0
                                                          << P{{50, 200}, {1000, 900}, {2500, 350}};
        QTest::newRow("4 anchors, udl + points") << std::vector<int>{200, 1300, 2600, 3800} << 0.0 << 0.3
                                                 << P{{800, 1500}, {2000, 600}, {3950, 400}};
        QTest::newRow("4 anchors, self-weight + point in an overhang")
            << std::vector<int>{600, 1100, 2300, 2900} << 2.0 << 0.0 << P{{100, 500}};
    }
    void againstFiniteElements()
    {
        QFETCH(std::vector<int>, anchors);
        QFETCH(double, weight);
        QFETCH(double, q);
        using P = std::vector<std::pair<int, double>>;
        // The alias is needed because the comma inside the pair type would split the macro's
        // argument in two.
        QFETCH(P, points);
        // The overhang of 200 mm keeps the last anchor clear of the 45 mm limit, and the point
        // loads of all cases lie on the resulting rail.
        const int L = anchors.back() + 200;
        ChainInput in;
        in.railLength = L;
        in.weight = weight;
        in.section = {210000, 7.1};
        in.anchors = anchors;
        if (q != 0)
            in.loads = distributed_load_points(0, L - 1, q);   // q N/mm over the whole rail
        for (auto [x, p] : points)
            in.loads.push_back({x, p});
        const ChainResult r = run_ceiling_chain(in);
        QCOMPARE(r.fault, ChainFault::None);

        FeBeamCase fe;
        fe.EI = 210000.0 * 7.1 * 10000;
        fe.start = 0;
        fe.end = L;
        for (int a : anchors)
            fe.supports.push_back({double(a), false, 0});
        // The model takes self-weight and laid-out load as one line load over the full length, so
        // both sides carry the same total.
        fe.udls.push_back({0, double(L), q + weight * 9.81 / 1000});
        for (auto [x, p] : points)
            fe.points.push_back({double(x), p, 0});
        const FeBeam beam(fe);

        // Deviations are later divided by the largest value and not by the value at the same
        // point, since moments and deflections pass through zero along the rail.
        double mMax = 0, mDev = 0, wMax = 0, wDev = 0;
        for (const CorrectedPoint& p : r.correction.points) {
            // The model works in N*mm and the chain's lines hold N*m.
            const double m = beam.moment(p.x) / 1000;   // N*m, sagging positive
            const double w = beam.deflection(p.x);
            mMax = std::max(mMax, std::fabs(m));
            wMax = std::max(wMax, std::fabs(w));
            mDev = std::max(mDev, std::fabs(p.m - m));
            wDev = std::max(wDev, std::fabs(p.w - w));
        }
        double fMax = 0, fDev = 0;
        // Supports were added in the order of the anchors, so the same index means the same anchor
        // on both sides.
        for (std::size_t k = 0; k < anchors.size(); ++k) {
            fMax = std::max(fMax, std::fabs(beam.reaction(k)));
            fDev = std::max(fDev, std::fabs(r.correction.anchorForces[k] - beam.reaction(k)));
        }
        // Printed before the checks, so the three figures can be read even when the first check
        // fails and ends the test.
        qInfo("moments: largest deviation %.2f %% of %.1f N*m; deflections: %.2f %% of %.4f mm; anchor forces: %.2f %% "
              "of %.1f N",
              mDev / mMax * 100, mMax, wDev / wMax * 100, wMax, fDev / fMax * 100, fMax);
        QVERIFY(mDev / mMax <= 0.01);
        QVERIFY(wDev / wMax <= 0.01);
        QVERIFY(fDev / fMax <= 0.01);
    }
};

PONTIX_TEST_MAIN(TestCeilingChain)
#include "tst_ceiling_chain.moc"
