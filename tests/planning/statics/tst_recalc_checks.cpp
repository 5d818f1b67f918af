// The checks of the recalculation run on plain values: allowable stress,
// the fire-case support rule, the anchor edges, the support force limits,
// the result positions, the bearing reactions, the buckling of the main
// member and the pipe clamp at the ceiling.
#include "testmain.h"

#include "BearingReactions.h"
#include "CalcTables.h"
#include "DeflectionLine.h"
#include "FireMemberCheck.h"
#include "FrameBracketCheck.h"
#include "NumberRoutines.h"
#include "PipeClampStatics.h"
#include "PointLoad.h"
#include "RecalcRules.h"
#include "StrutBuckling.h"
#include "SysUtils.h"

#include <algorithm>
#include <limits>
#include <random>

namespace {
const CarrierCatalogue& recalc_carriers()
{
    return CarrierCatalogue::standard();
}

ElementLine element(const char* lk, double x, double xl1 = 0, const QString& bauteil = {})
{
    ElementLine e;
    e.LK = QLatin1String(lk);
    e.X = x;
    e.X1 = x;
    e.XL1 = xl1;
    e.Bauteil = bauteil;
    return e;
}

AbschnRow bearing_row(const char* lk, double x3, double fx)
{
    AbschnRow r;
    r.LK = QLatin1String(lk);
    r.X3 = x3;
    r.Fx = fx;
    return r;
}
}  // namespace

class TestRecalcChecks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void allowableYieldStress_data();
    void allowableYieldStress();
    void fireQuarterPoints();
    void anchorEdges_data();
    void anchorEdges();
    void supportLimits();
    void resultPositions();
    void bearingDVersion();
    void bearingMomentsAtTheFirstStationReached();
    void bearingLoadsReadOnlyWhereTheyCount();
    void bracketSecondRow();
    void mergedSupportZerosInDecimalPoint();
    void columnAndSlenderness();
    void mainMemberWithoutSection();
    void earlierProgrammeRail();
    void slendernessLimit();
    void pipeClampStruts();
    void pipeClampTensionAndLength();
    void fireSectionLookup();
    void fireTemperaturesAndSpans();
    void fireWithoutSectionDepth();
    void fireSpansAsTheSpanBySpanWalk();
    void frameBrackets();
};

void TestRecalcChecks::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestRecalcChecks::allowableYieldStress_data()
{
    QTest::addColumn<double>("fy");
    QTest::addColumn<int>("gammaF");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("T");
    QTest::addColumn<QString>("shown");
    QTest::newRow("235 1.10 1.35") << 235.0 << 135 << false << 0 << 0.0 << "158,2";
    QTest::newRow("235 1.10 1.50") << 235.0 << 150 << false << 0 << 0.0 << "142,4";
    QTest::newRow("new pre-selection") << 0.0 << 135 << false << 0 << 0.0 << "0,0";
    QTest::newRow("fire 500 degC") << 235.0 << 100 << true << 2 << 500.0 << "82,3";
    QTest::newRow("fire FWD_90") << 355.0 << 135 << true << 5 << 0.0 << "9,1";
    QTest::newRow("fire below 80 degC") << 235.0 << 100 << true << 2 << 60.0 << "235,0";
    QTest::newRow("fire above 600 degC") << 235.0 << 100 << true << 0 << 700.0 << "235,0";
}

void TestRecalcChecks::allowableYieldStress()
{
    QFETCH(double, fy);
    QFETCH(int, gammaF);
    QFETCH(bool, fire);
    QFETCH(int, item);
    QFETCH(double, T);
    QFETCH(QString, shown);
    const double v = allowable_yield_stress(fy, fire ? 100 : 110, gammaF, fire, item, T);
    QCOMPARE(FormatFloat(QStringLiteral("0.0"), v), shown);
    if (fire && item == 2 && T == 500.0)
        QCOMPARE(v, 82.25);
}

void TestRecalcChecks::fireQuarterPoints()
{
    const auto rule = [](double a, double b) {
        return fire_support_rule({element("NC7", 0, 2.0), element("FL", a), element("LL", b)});
    };
    QCOMPARE(rule(500, 1500).fails, false);
    QCOMPARE(rule(501, 1500).fails, true);
    QCOMPARE(rule(500, 1499).fails, true);
    // Without a rail the length is 0 and every support beyond 0 misses the rule.
    QCOMPARE(fire_support_rule({element("FL", 100), element("LL", 900)}).fails, true);
}

void TestRecalcChecks::anchorEdges_data()
{
    QTest::addColumn<QList<double>>("anchors");
    QTest::addColumn<bool>("edgeOk");
    QTest::addColumn<int>("count");
    QTest::newRow("45 and 955") << QList<double>{45, 955} << true << 2;
    QTest::newRow("44") << QList<double>{44, 955} << false << 2;
    QTest::newRow("956") << QList<double>{45, 956} << false << 2;
    QTest::newRow("one at 500") << QList<double>{500} << true << 1;
    QTest::newRow("beyond 100 at the start") << QList<double>{150, 900} << true << 2;
}

void TestRecalcChecks::anchorEdges()
{
    QFETCH(QList<double>, anchors);
    QFETCH(bool, edgeOk);
    QFETCH(int, count);
    std::vector<ElementLine> rows{element("NC7", 0, 1.0)};
    for (double x : anchors)
        rows.push_back(element("BA", x));
    const AnchorEdgeCheck a = check_anchor_edges(rows, recalc_carriers());
    QCOMPARE(a.edgeOk, edgeOk);
    QCOMPARE(a.count, count);
    // No rail: the edge check fails whatever the anchors.
    rows.erase(rows.begin());
    QCOMPARE(check_anchor_edges(rows, recalc_carriers()).edgeOk, false);
}

void TestRecalcChecks::supportLimits()
{
    QCOMPARE(check_support_limits({bearing_row("FL", 30.0, 0)}, true, false).kind, 0);
    SupportLimitResult r = check_support_limits({bearing_row("FL", 30.01, 0)}, true, false);
    QCOMPARE(r.kind, 1);
    QCOMPARE(r.detail, QStringLiteral("Fy = 30,01kN > 30kN \n"));
    r = check_support_limits({bearing_row("LL", 20, 35)}, true, false);
    QCOMPARE(r.detail, QStringLiteral("Fx = 35,00kN > 30kN \n"));
    r = check_support_limits({bearing_row("FL", 31, 0), bearing_row("LL", 5, 32), bearing_row("ST", 99, 99)}, true, false);
    QCOMPARE(r.detail, QStringLiteral("Fy = 31,00kN > 30kN / Fx = 32,00kN > 30kN \n"));
    r = check_support_limits({bearing_row("FL", 10, 12)}, false, true);
    QCOMPARE(r.kind, 2);
    QVERIFY(r.hideButton58);
    QCOMPARE(r.detail, QStringLiteral("Fx = 12,00kN > 10kN \n"));
    QCOMPARE(check_support_limits({bearing_row("FL", 10, 10)}, false, true).kind, 0);
}

void TestRecalcChecks::resultPositions()
{
    const QStringList lines{QStringLiteral("0;0;0,5;0;10;"), QStringLiteral("1200;0;2,5;0;-40;"),
                            QStringLiteral("1500;0;-1;0;99;*;")};
    const ResultPositions p = result_positions(lines, 1, 3000, QStringLiteral("41/"), QStringLiteral("bei y="));
    QCOMPARE(p.DL1, QStringLiteral("bei y=1800 mm"));
    QCOMPARE(p.DL2, QStringLiteral("bei y=1500 mm"));
    QCOMPARE(p.BL1, QStringLiteral("bei y=3000 mm"));   // the starred 99 counts as 0
    QCOMPARE(p.BL2, QStringLiteral("bei y=1800 mm"));
    // A support element's moments count only beyond 59 mm.
    const ResultPositions s = result_positions({QStringLiteral("50;0;0;0;5;")}, 0, 0, QStringLiteral("SMD"),
                                               QStringLiteral("bei x="));
    QCOMPARE(s.BL1, QStringLiteral("bei x=0 mm"));
    QVERIFY(!s.maxM);

    // Read from the list, lines made from numbers and lines set as text
    // (some starred) give what the lines' texts give.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int round = 0; round < 200; ++round) {
        TStringList list;
        for (int i = 0; i < round % 30; ++i) {
            const double x = 25.0 * pick(random) + (pick(random) < 30 ? 0.5 : 0.0);
            const double y = (pick(random) - 50) * 0.013;
            const double total = (pick(random) - 50) * 0.021;
            const double m = (pick(random) - 50) * 7.25;
            const TLineNumbers n = deflection_line_numbers(x, y, total, QStringLiteral("3,5"), m);
            TStringList made;
            made.AddNumbers(n);
            if (pick(random) < 60)
                list.AddNumbers(n);
            else if (pick(random) < 50)
                list.Add(made.Strings(0));
            else
                list.Add(made.Strings(0).chopped(1) + QStringLiteral("*;"));
        }
        const QStringList texts = list.list();
        for (const char* member : {"41/", "SMD"}) {
            const int c = round % 2;
            const ResultPositions fromList =
                result_positions(static_cast<const TStrings&>(list), c, 3000, QLatin1String(member), QStringLiteral("bei "));
            const ResultPositions fromTexts = result_positions(texts, c, 3000, QLatin1String(member), QStringLiteral("bei "));
            QCOMPARE(fromList.DL1, fromTexts.DL1);
            QCOMPARE(fromList.DL2, fromTexts.DL2);
            QCOMPARE(fromList.BL1, fromTexts.BL1);
            QCOMPARE(fromList.BL2, fromTexts.BL2);
            QCOMPARE(fromList.maxM, fromTexts.maxM);
            QCOMPARE(fromList.minM, fromTexts.minM);
        }
    }
}

void TestRecalcChecks::bearingDVersion()
{
    for (const auto& [x3, breach] : {std::pair{3.50, false}, std::pair{3.51, true}}) {
        AbschnRow r;
        r.LK = QStringLiteral("FL");
        r.Bauteil = QStringLiteral("Festlager");
        r.X2 = 2;
        r.D = 1;
        r.X3 = x3;
        std::vector<AbschnRow> rows{r};
        const BearingResult b = bearing_reactions(rows, {}, {}, BearingInput{}, recalc_carriers());
        QCOMPARE(b.rows.size(), size_t(1));
        QCOMPARE(b.rows[0][3], QStringLiteral("3,50"));
        QVERIFY(b.rows[0][0].endsWith(QStringLiteral(" D")));
        QCOMPARE(b.verticalBreach, breach);
        QCOMPARE(rows[0].MO1, Num(0.0));
    }
}

// The fixing moment of a support is the moment of the first station, in
// the stations' own order, at or beyond its position (the last station's
// when none is): stations in any order, ties, NaN and infinite positions,
// supports at, between and beyond them.
void TestRecalcChecks::bearingMomentsAtTheFirstStationReached()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QList<double> positions = {0, 100, -0.0, 250, 250, 500, nan, inf, -inf, 1000, 99.5, 7};
    std::mt19937 random(3);
    std::uniform_int_distribution<int> pick(0, int(positions.size()) - 1);
    for (int round = 0; round < 400; ++round) {
        std::vector<MomentStation> stations;
        for (int i = 0; i < round % 17; ++i)
            stations.push_back({positions[pick(random)], 1000.0 * (i + 1)});
        if (round % 4 == 0)
            std::sort(stations.begin(), stations.end(),
                      [](const MomentStation& a, const MomentStation& b) { return a.x < b.x; });
        std::vector<AbschnRow> rows;
        for (int i = 0; i < 1 + round % 5; ++i) {
            AbschnRow r;
            r.LK = QStringLiteral("FF");
            r.X1 = positions[pick(random)] + (round % 2 ? 0.0 : 1.0);
            rows.push_back(r);
        }
        std::vector<AbschnRow> expected = rows;
        bearing_reactions(rows, {}, stations, BearingInput{}, recalc_carriers());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // The walk over every station, as the moment was always found.
            double M = stations.empty() ? 0.0 : stations.back().M;
            for (const MomentStation& s : stations) {
                if (s.x >= val(expected[k].X1)) {
                    M = s.M;
                    break;
                }
            }
            QCOMPARE(val(rows[k].MO1), M / 1000.0);
        }
    }
}

// Only a support element turned by 3 and a wall bracket turned by 1 take
// their fixing moment from the loads; without them the loads change
// nothing, so they need not be read.
void TestRecalcChecks::bearingLoadsReadOnlyWhereTheyCount()
{
    struct Case {
        const char* lk;
        double richtung;
        bool needed;
    };
    const Case cases[] = {{"SMD", 3, true}, {"SMD", 3.7, true}, {"SMD", 2, false}, {"GW", 1, true},
                          {"GW", 0, false}, {"FL", 3, false},   {"LL", 1, false}, {"WK", 1, false}};
    std::vector<KraftRow> loads;
    for (int i = 0; i < 5; ++i) {
        KraftRow k;
        k.X1 = 200.0 * (i + 1);
        k.Kraft = 0.5 * (i + 1);
        loads.push_back(k);
    }
    for (const Case& c : cases) {
        AbschnRow r;
        r.LK = QLatin1String(c.lk);
        r.Bauteil = QStringLiteral("Festlager");
        r.X1 = 500;
        r.X = 500;
        r.X2 = 2;
        r.X3 = 1;
        r.Richtung = c.richtung;
        AbschnRow plain;
        plain.LK = QStringLiteral("FF");
        plain.X1 = 0;
        const std::vector<AbschnRow> rows{plain, r};
        QCOMPARE(bearing_reactions_need_loads(rows), c.needed);
        const std::vector<MomentStation> stations{{0, 100}, {500, 2500}, {1000, -300}};
        std::vector<AbschnRow> withLoads = rows, withoutLoads = rows;
        const BearingResult a = bearing_reactions(withLoads, loads, stations, BearingInput{}, recalc_carriers());
        const BearingResult b = bearing_reactions(withoutLoads, {}, stations, BearingInput{}, recalc_carriers());
        QCOMPARE(a.summekSet, c.needed);
        if (c.needed) {
            QCOMPARE(val(withLoads[1].MO1), 5.5);   // 0.5*200 + 1*400 + ... + 2.5*1000 = 5500
            continue;
        }
        QCOMPARE(b.summekSet, false);
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(withLoads[i].MO1, withoutLoads[i].MO1);
        QCOMPARE(a.rows, b.rows);
    }
    QVERIFY(!bearing_reactions_need_loads({}));
}

void TestRecalcChecks::bracketSecondRow()
{
    struct Case {
        double richtung;
        bool fire;
        const char* second;
    };
    for (const Case& c : {Case{1, false, "300"}, Case{0, false, "500"}, Case{1, true, "400"}}) {
        AbschnRow r;
        r.LK = QStringLiteral("WK");
        r.Bauteil = recalc_carriers().angle_bracket(2);   // the 150 mm bracket
        r.X1 = 400;
        r.Richtung = c.richtung;
        r.Y3 = 1.5;
        r.C3 = 0.7;
        std::vector<AbschnRow> rows{r};
        BearingInput in;
        in.fire = c.fire;
        const BearingResult b = bearing_reactions(rows, {}, {}, in, recalc_carriers());
        QCOMPARE(b.rows.size(), size_t(2));
        QCOMPARE(b.rows[0][1], QStringLiteral("400"));
        QCOMPARE(b.rows[1][1], QLatin1String(c.second));
        QCOMPARE(b.rows[1][3], QStringLiteral("1,50"));
        QCOMPARE(b.rows[1][4], QStringLiteral("0,70"));
        QCOMPARE(b.rows[1][9], QStringLiteral("0,00"));
    }
}

void TestRecalcChecks::mergedSupportZerosInDecimalPoint()
{
    // The second component's zero moments must read back under a decimal
    // point, or the frame-part test after them stops the run.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    AbschnRow r;
    r.LK = QStringLiteral("FDS");
    r.Bauteil = QStringLiteral("FDS 1");
    r.X3 = 4;
    r.Bauteil2 = QStringLiteral("Zweites;0;0;0;0;500;0.5;0;0;0;0;3.5;0;2.5;160;");
    std::vector<AbschnRow> rows{r};
    BearingResult b = bearing_reactions(rows, {}, {}, BearingInput{}, recalc_carriers());
    QCOMPARE(b.rows.size(), size_t(2));
    QCOMPARE(b.rows[1][0], QStringLiteral("Zweites"));
    QCOMPARE(b.rows[1][3], QStringLiteral("3.50"));
    QCOMPARE(b.rows[1][4], QStringLiteral("2.00"));   // half the force, as in the first row
    QCOMPARE(b.rows[1][5], QStringLiteral("0.00"));
    QCOMPARE(b.rows[1][7], QStringLiteral("0.00"));
    FramePartInput fp;
    fp.listCount = 1;
    check_frame_parts(b.rows, fp, recalc_carriers());   // must not throw
}

void TestRecalcChecks::columnAndSlenderness()
{
    StrutBucklingInput in;
    in.k = 2;
    in.lkName = QStringLiteral("NC7");
    in.mainMember = QStringLiteral("41/41/2,5");
    in.IY = 9.0;
    in.Lang = 2000;
    in.ax2 = 2000;
    in.columnRails = {{in.mainMember, 1.5, 1.2, 3.0, 3.0, 3.0}};
    in.railRows = in.columnRails;
    EccentricRow load;
    load.LK = QStringLiteral("KF");
    load.W17 = 100;
    load.W18 = 800;
    load.W19 = 0.1;
    EccentricRow rail;
    rail.LK = QStringLiteral("NC7");
    rail.XL1 = 2.5;
    in.ohne = {load, rail};
    AbschnRow fl;
    fl.LK = QStringLiteral("FL");
    fl.X1 = 500;
    const StrutBucklingResult r = check_strut_buckling({fl}, in, recalc_carriers());
    QVERIFY(r.columnChecked);
    QCOMPARE(r.columnLambda, 1500.0 / 12.0);   // L = 2000 - 500 on the governing radius 1.2
    QVERIFY(r.memoShown);
    QCOMPARE(FormatFloat(QStringLiteral("0.0"), r.lambda2), QStringLiteral("208,3"));
    QVERIFY(r.slenderBreach);
    QCOMPARE(r.rows.back()[3], QStringLiteral("2000"));
    QCOMPARE(r.rows.back()[4], QStringLiteral("Zug"));
}

void TestRecalcChecks::slendernessLimit()
{
    // One point load beside a floor member: the effective length is its
    // distance, and with the default radius of gyration of 1 cm the
    // slenderness is a tenth of it.
    for (const auto& [position, breach] : {std::pair{2000.0, false}, std::pair{2000.1, true}}) {
        StrutBucklingInput in;
        in.k = 2;
        in.lkName = QStringLiteral("NC");
        in.mainMember = QStringLiteral("41/41/2,5");
        in.IY = 9.0;
        in.Lang = 3000;
        in.columnRails = {{in.mainMember, 1.5, 1.5, 3.0, 3.0, 3.0}};
        EccentricRow load;
        load.LK = QStringLiteral("KF");
        load.W17 = 100;
        load.W18 = position;
        load.W19 = 0.1;
        in.ohne = {load};
        const StrutBucklingResult r = check_strut_buckling({}, in, CarrierCatalogue::standard());
        QVERIFY(r.memoShown);
        QVERIFY(qAbs(r.lambda - position / 10) < 1e-9);
        QCOMPARE(r.slenderBreach, breach);
    }
}

void TestRecalcChecks::mainMemberWithoutSection()
{
    StrutBucklingInput in;
    in.k = 1;
    in.lkName = QStringLiteral("NC");
    in.mainMember = QStringLiteral("unbekannt");
    in.IY = 9.0;
    in.Lang = 1000;
    const StrutBucklingResult r = check_strut_buckling({}, in, recalc_carriers());
    QCOMPARE(r.notCheckable, QStringLiteral("unbekannt"));
    QVERIFY(!r.columnBreach);
    QCOMPARE(omega(200.0), 0.0002 * 40000 - 0.012 * 200 + 1.2);
}

// A rail of the earlier programme is not in the current catalogue: both
// checks take its section values from the earlier programme's table, a
// current rail of the same name still wins, and a rail neither lists is
// refused.
void TestRecalcChecks::earlierProgrammeRail()
{
    const RailProfile earlier{QStringLiteral("40/45/3,00"), 1.60772, 1.60689, 4.5, 4.829, 5.8097};
    const RailProfile current{QStringLiteral("41/41/2,5"), 1.49677, 1.64329, 3.65, 3.71516, 4.80801};
    StrutBucklingInput in;
    in.k = 1;
    in.lkName = QStringLiteral("NC");
    in.mainMember = earlier.designation;
    in.IY = 11.6315;
    in.Lang = 1500;
    in.ax2 = 1500;
    in.columnRails = {current};
    in.railRows = in.columnRails;
    in.earlierRails = {earlier};
    StrutBucklingResult r = check_strut_buckling({}, in, recalc_carriers());
    QVERIFY(r.notCheckable.isEmpty());
    QCOMPARE(r.columnLambda, 1500 / (1.60689 * 10));
    QCOMPARE(r.Fom, 4.5 * 16 / omega(r.columnLambda));

    // Floor construction, one point load 800 mm up the member and 100 mm
    // beside it: the rail's own row brings its section values.
    in.k = 2;
    EccentricRow load;
    load.LK = QStringLiteral("KF");
    load.W17 = 100;
    load.W18 = 800;
    load.W19 = 0.1;
    EccentricRow rail;
    rail.LK = QStringLiteral("MS");
    rail.Bauteil = earlier.designation;
    in.ohne = {load, rail};
    r = check_strut_buckling({}, in, recalc_carriers());
    QVERIFY(r.memoShown);
    QCOMPARE(r.lambda, 800 / (1.60689 * 10));
    const double e = 100 / 10.0, w = omega(r.lambda);
    QCOMPARE(r.Nzul, std::min(160.0 * 100 * 5.8097 * 4.5 / (5.8097 * w + 0.9 * 4.5 * e) / 1000,
                              euler_load(11.6315, 800, 9.86965056)));

    // The same name in the current catalogue: its row is the one taken.
    in.k = 1;
    in.ohne.clear();
    in.mainMember = current.designation;
    in.earlierRails = {{current.designation, 9.0, 9.0, 99.0, 9.0, 9.0}};
    r = check_strut_buckling({}, in, recalc_carriers());
    QCOMPARE(r.columnLambda, 1500 / (1.49677 * 10));

    in.mainMember = QStringLiteral("40/45/9,99");
    r = check_strut_buckling({}, in, recalc_carriers());
    QCOMPARE(r.notCheckable, QStringLiteral("40/45/9,99"));
}

void TestRecalcChecks::pipeClampStruts()
{
    ClampInput in;
    ClampElement mok;
    mok.LK = QStringLiteral("MOK");
    mok.Kraft2 = 2;
    ClampElement left;
    left.LK = QStringLiteral("UG");
    left.Richtung = 12;
    left.W11 = 45;
    ClampElement right = left;
    right.Richtung = 13;
    in.elements = {mok, left, right};
    in.D = 114.3;
    const ClampResult r = pipe_clamp_statics(in);
    QCOMPARE(r.panels.captions[RSrechts], QStringLiteral("1,41 kN"));
    QCOMPARE(r.panels.captions[RSyR], QStringLiteral("-1,00 kN"));
    QCOMPARE(r.panels.captions[RSlinks], QStringLiteral("-1,41 kN"));
    QCOMPARE(r.panels.captions[RSyL], QStringLiteral("1,00 kN"));
    QCOMPARE(r.panels.captions[RS_LR], QStringLiteral("0,00 Nm"));
    QCOMPARE(FormatFloat(QStringLiteral("0.00"), clamp_buckling_load(0.214, 342)), QStringLiteral("15,17"));
}

void TestRecalcChecks::pipeClampTensionAndLength()
{
    ClampInput in;
    in.xC = 1000;
    in.supportElements = {recalc_carriers().supportElements[0], recalc_carriers().supportElements[1], recalc_carriers().supportElements[2],
                          recalc_carriers().supportElements[3], recalc_carriers().supportElements[4]};
    ClampElement pipe;
    pipe.LK = QStringLiteral("RR");
    pipe.Kraft1 = 5;   // hangs 5 kN on an M16 element of 4.30 kN
    ClampElement smd;
    smd.LK = QStringLiteral("SMD");
    smd.Bauteil = recalc_carriers().supportElements[2];
    smd.W02 = 0.214;
    smd.XL1 = 342;
    smd.XL1text = QStringLiteral("342");
    ClampElement joint;
    joint.LK = QStringLiteral("UG");
    joint.Bauteil = QStringLiteral("UG M10");
    joint.Richtung = 12;
    joint.W11 = 45;
    joint.X = 925;
    joint.Kraft1 = 3;
    in.elements = {pipe, smd, joint};
    const ClampResult r = pipe_clamp_statics(in);
    QCOMPARE(r.panels.captions[RSy], QStringLiteral("-5,00 kN"));
    QCOMPARE(r.knick[0][4], QStringLiteral("Zug"));
    QCOMPARE(r.knick[0][5], QStringLiteral("15,17"));
    QCOMPARE(r.reactions[0][3], QStringLiteral("4,30"));
    QVERIFY2(r.warning.startsWith(recalc_carriers().supportElements[2] + QStringLiteral(" - 5 kN > Fy zul")),
             qPrintable(r.warning));
    // The joint's strut has no length: it is named, never divided by.
    QVERIFY2(r.warning.contains(QStringLiteral("UG M10: Länge = 0")), qPrintable(r.warning));
    QVERIFY(r.knick[1][5].isEmpty());
    // 4 kN pass.
    in.elements[0].Kraft1 = 4;
    in.elements[2].XL1 = 565;
    QVERIFY2(pipe_clamp_statics(in).warning.isEmpty(), qPrintable(pipe_clamp_statics(in).warning));
}

void TestRecalcChecks::fireSectionLookup()
{
    FireCatalogueRow ipe;
    ipe.profil = QStringLiteral("IPE 200");
    ipe.material = QStringLiteral("S235JR");
    ipe.fy = QStringLiteral("355");
    ipe.E = QStringLiteral("210000");
    ipe.Wy = 194;
    ipe.Wply = 221;
    ipe.Iy = 1943;
    ipe.Wz = 28.5;
    ipe.Wplz = 44.6;
    ipe.Iz = 142;
    FireSection s = lookup_fire_section_values(QStringLiteral("IPE 200 DIN 1025-5"), {ipe}, {}, {});
    QVERIFY(s.found);
    QCOMPARE(s.key, QStringLiteral("IPE"));
    QCOMPARE(s.fy, QStringLiteral("235"));
    QCOMPARE(s.Wel, 194.0);
    s = lookup_fire_section_values(QStringLiteral("IPE 200 DIN 1025-5 q"), {ipe}, {}, {});
    QCOMPARE(s.I, 142.0);
    QCOMPARE(fire_section_sql(QStringLiteral("IPE"), QStringLiteral("1025")), QStringLiteral("SELECT * from I10255_10"));
    // HEA and HEB beams under the catalogue's names, each in its own table,
    // found without their standard's suffix.
    FireCatalogueRow hea = ipe, heb = ipe;
    hea.profil = QStringLiteral("IPBI 200");
    hea.Wy = 388.615;
    heb.profil = QStringLiteral("IPB 200");
    heb.Wy = 569.586;
    QCOMPARE(fire_family_key(QStringLiteral("IPBI 200 DIN 1025-3")), QStringLiteral("HEA"));
    QCOMPARE(fire_family_key(QStringLiteral("IPB 200 DIN 1025-2")), QStringLiteral("IPB"));
    QCOMPARE(fire_section_sql(QStringLiteral("HEA"), QStringLiteral("STF")), QStringLiteral("SELECT * from I10253_10"));
    QCOMPARE(fire_section_sql(QStringLiteral("IPB"), QStringLiteral("STF")), QStringLiteral("SELECT * from I10252_10"));
    s = lookup_fire_section_values(QStringLiteral("IPBI 200 DIN 1025-3"), {hea}, {}, {});
    QVERIFY(s.found);
    QCOMPARE(s.Wel, 388.615);
    s = lookup_fire_section_values(QStringLiteral("IPB 200 DIN 1025-2"), {heb}, {}, {});
    QVERIFY(s.found);
    QCOMPARE(s.Wel, 569.586);
    QVERIFY(!lookup_fire_section_values(QStringLiteral("IPB 200 DIN 1025-2"), {hea}, {}, {}).found);
    // A rail of the stainless finish takes only its stainless row.
    FireCatalogueRow zinc;
    zinc.montageschiene = QStringLiteral("41/41/2,5");
    zinc.material = QStringLiteral("S235JR, bandverzinkt");
    zinc.fy = QStringLiteral("235");
    zinc.Wy = 1;
    FireCatalogueRow steel = zinc;
    steel.material = QStringLiteral("Edelstahl V4A");
    steel.Wy = 2;
    // It is matched by the catalogue's German word and named in the user's
    // language (the English report printed "Edelstahl V4A").
    const RailFinishWords english{QStringLiteral("Pre-galvanised"), QStringLiteral("Stainless steel")};
    s = lookup_fire_section_values(QStringLiteral("41/41/2,5"), {zinc, steel}, {{QStringLiteral("41/41/2,5"), 2}},
                                   english);
    QCOMPARE(s.key, QStringLiteral("MTS"));
    QCOMPARE(s.Wel, 2.0);
    QCOMPARE(s.material, QStringLiteral("Stainless steel V4A"));
    // A pre-galvanised rail is matched by the catalogue's German word and
    // named in the user's language (the English report printed
    // "bandverzinkt").
    s = lookup_fire_section_values(QStringLiteral("41/41/2,5"), {zinc, steel}, {{QStringLiteral("41/41/2,5"), 0}},
                                   english);
    QCOMPARE(s.Wel, 1.0);
    QCOMPARE(s.material, QStringLiteral("S235JR, Pre-galvanised"));
    // Not found: -1 and not found; the angle bracket has fixed values.
    s = lookup_fire_section_values(QStringLiteral("IPE 300 DIN 1025-5"), {ipe}, {}, {});
    QVERIFY(!s.found);
    QCOMPARE(s.Wel, -1.0);
    QVERIFY(lookup_fire_section_values(QStringLiteral("WK 300/200"), {ipe}, {}, {}).found);
}

void TestRecalcChecks::fireTemperaturesAndSpans()
{
    const std::vector<FireReductionRow> table{{400, 1.0, 0.7}, {500, 0.78, 0.6}, {600, 0.47, 0.31},
                                              {700, 0.23, 0.13}, {800, 0.11, 0.09}, {900, 0.06, 0.0675},
                                              {1000, 0.04, 0.045}};
    QCOMPARE(interpolate_reduction(table, 500).first, 0.78);
    FireCheckInput in;
    in.item = 4;   // FWD_60
    in.key = QStringLiteral("MTS");
    in.fy = 235;
    in.E = 210000;
    in.Wel = 4829;
    in.Wpl = 6000;
    in.I = 116315;
    in.WplCm3 = 6;
    in.table = table;
    in.supports = {0, 1500};
    in.memberEnd = 2000;
    in.deflection = {QStringLiteral("750;1,5;0;0;-300;"), QStringLiteral("1500;0;0;0;400;"),
                     QStringLiteral("1750;-0,8;0;0;100;")};
    in.sectionDepth = 41;
    in.pass = 0;
    FireCheckResult r = fire_member_check(in);
    QCOMPARE(FormatFloat(QStringLiteral("0.0"), r.theta), QStringLiteral("750,0"));
    in.pass = 1;
    r = fire_member_check(in);
    QCOMPARE(FormatFloat(QStringLiteral("0.00"), r.theta), QStringLiteral("945,34"));
    QCOMPARE(r.panel16, QStringLiteral("60"));
    QCOMPARE(r.spans.size(), size_t(2));
    QCOMPARE(r.spans[0][0], QStringLiteral("0"));
    QCOMPARE(r.spans[0][1], QStringLiteral("1500"));
    QCOMPARE(r.spans[0][3], QStringLiteral("400,00"));   // both ends belong to the span
    QCOMPARE(r.spans[1][4], QStringLiteral("500"));
    QCOMPARE(r.spans[1][2], QStringLiteral("0,8000"));
    QCOMPARE(r.panel21, QStringLiteral("500,0"));   // of equal moments the later span
    // A mounting rail at 60 minutes: the factor times 7.2.
    const double alpha = 6000.0 / 4829.0;
    QCOMPARE(r.panel23, FormatFloat(QStringLiteral("0.0000"), (2 * (2 * alpha - 1) - 1 / alpha) / alpha * 7.2));
    // Temperature mode: no deflection in the fire.
    in.item = 2;
    in.fireButton = QStringLiteral("450 °C");
    r = fire_member_check(in);
    QCOMPARE(r.panel9, QStringLiteral("0,3900"));
    QCOMPARE(r.panel20, QStringLiteral("0,0"));
    QVERIFY(!r.durationMissed);
}

void TestRecalcChecks::fireWithoutSectionDepth()
{
    FireCheckInput in;
    in.item = 5;
    in.fy = 235;
    in.WplCm3 = 1;
    in.table = {{700, 0.23, 0.13}, {800, 0.11, 0.09}, {900, 0.06, 0.0675}, {1000, 0.04, 0.045}};
    in.supports = {0};
    in.memberEnd = 1000;
    in.deflection = {QStringLiteral("500;2;0;0;5000;")};
    const FireCheckResult r = fire_member_check(in);
    QCOMPARE(r.edit1, QString());
    QCOMPARE(r.edit2, QStringLiteral("0,00"));
    QVERIFY(r.durationMissed);   // 5000 Nm on a plastic moment of a few Nm
}

// The largest deflection and moment per span come out as a walk over every
// line per span gives them: supports in any order (spans that overlap or
// are left out), lines on the ends of two spans, outside every span, in
// any order, positions that are no number; a field that is no number
// raises where it did, and only where it did.
void TestRecalcChecks::fireSpansAsTheSpanBySpanWalk()
{
    const auto reference = [](const FireCheckInput& in) {
        QList<QStringList> spans;
        int start = 0, end = 0;
        for (size_t k = 0; k <= in.supports.size(); ++k) {
            start = end;
            end = k < in.supports.size() ? int(std::trunc(in.supports[k])) : int(std::trunc(in.memberEnd));
            if (start >= end)
                continue;
            double maxW = 0, maxM = 0;
            const DeflectionListView lines = in.deflectionList ? DeflectionListView(*in.deflectionList)
                                                               : DeflectionListView(in.deflection);
            for (int i = 0; i < lines.size(); ++i) {
                const double x = lines.list_value(i, 0);
                if (x < start || x > end)
                    continue;
                maxW = std::max(maxW, std::fabs(lines.list_value(i, 1)));
                maxM = std::max(maxM, std::fabs(lines.list_value(i, 4)));
            }
            spans << QStringList{FormatFloat(QStringLiteral("0"), start), FormatFloat(QStringLiteral("0"), end),
                                 FormatFloat(QStringLiteral("0.0000"), maxW), FormatFloat(QStringLiteral("0.00"), maxM),
                                 FormatFloat(QStringLiteral("0"), end - start)};
        }
        return spans;
    };
    const auto shown = [](const FireCheckResult& r) {
        QList<QStringList> spans;
        for (const auto& s : r.spans)
            spans << QStringList{s[0], s[1], s[2], s[3], s[4]};
        return spans;
    };
    // Runs both and gives the spans, or the message of what they raised.
    const auto outcome = [](const auto& run) -> QVariant {
        try {
            return QVariant::fromValue(run());
        } catch (const EConvertError& e) {
            return QStringLiteral("raised: ") + e.message();
        }
    };
    const QList<double> positions = {0, 250, 500, 500, 750, 1000, 1200, 1500, 2000, -100, 2500, 999};
    std::mt19937 random(17);
    std::uniform_int_distribution<int> pick(0, 99);
    FireCheckInput in;
    in.item = 5;
    in.fy = 235;
    in.WplCm3 = 1;
    in.table = {{700, 0.23, 0.13}, {800, 0.11, 0.09}};
    int raised = 0;
    for (int round = 0; round < 600; ++round) {
        in.supports.clear();
        for (int k = 0; k < round % 6; ++k)
            in.supports.push_back(positions[pick(random) % positions.size()]);
        if (round % 2 == 0)
            std::sort(in.supports.begin(), in.supports.end());
        in.memberEnd = positions[pick(random) % positions.size()] + (round % 3 == 0 ? 0.7 : 0.0);
        in.deflection.clear();
        // The same lines in a list, some made from their numbers.
        TStringList list;
        for (int i = 0; i < round % 25; ++i) {
            const double x = positions[pick(random) % positions.size()] + (pick(random) < 20 ? 0.5 : 0.0);
            const double w = (pick(random) - 50) * 0.01 * (i + 1);
            const double m = (pick(random) - 50) * 3.0 * (i + 1);
            QString line = FormatFloat(QStringLiteral("0.00"), x) + QLatin1Char(';')
                + FormatFloat(QStringLiteral("0.0000"), w) + QStringLiteral(";0;3,5;")
                + FormatFloat(QStringLiteral("0.0000"), m) + QStringLiteral(";;");
            // Now and then a field that is no number.
            const bool broken = round % 7 == 3 && pick(random) < 8;
            if (broken)
                line = pick(random) < 50 ? QStringLiteral("x;1;0;0;1;;") : line.replace(QStringLiteral(";3,5;"), QStringLiteral(";3,5;-;"));
            in.deflection << line;
            if (!broken && i % 3 != 1)
                list.AddNumbers(deflection_line_numbers(x, w, 0, QStringLiteral("3,5"), m));
            else
                list.Add(line);
        }
        const QVariant expected = outcome([&] { return reference(in); });
        const QVariant got = outcome([&] { return shown(fire_member_check(in)); });
        raised += expected.typeId() == QMetaType::QString ? 1 : 0;
        QCOMPARE(got, expected);
        {
            FireCheckInput fromList = in;
            fromList.deflection.clear();
            fromList.deflectionList = &list;
            QCOMPARE(outcome([&] { return shown(fire_member_check(fromList)); }),
                     outcome([&] { return reference(fromList); }));
        }
        // The spans found beforehand, as both passes of a run share them.
        if (expected.typeId() != QMetaType::QString) {
            FireCheckInput shared = in;
            shared.spans = fire_spans(in);
            shared.deflection.clear();
            QCOMPARE(QVariant::fromValue(shown(fire_member_check(shared))), expected);
        }
    }
    QVERIFY(raised > 5);

    // A position that is no number reads as no number either way.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TStringList list;
    list.AddNumbers(deflection_line_numbers(400, 1.25, 0, QStringLiteral("3,5"), 200));
    list.AddNumbers(deflection_line_numbers(nan, 7.5, 0, QStringLiteral("3,5"), -900));
    in.deflection.clear();
    in.deflectionList = &list;
    in.supports = {0, 1000};
    in.memberEnd = 2000;
    const QVariant expected = outcome([&] { return reference(in); });
    QVERIFY(expected.typeId() == QMetaType::QString);
    QCOMPARE(outcome([&] { return shown(fire_member_check(in)); }), expected);
}

void TestRecalcChecks::frameBrackets()
{
    QCOMPARE(load_lever(1300, 1000), 220);
    QCOMPARE(load_lever(700, 1000), -300);
    QCOMPARE(load_lever(1000, 1000), 0);
    FrameBracketInput in;
    in.c = 1;
    in.ceilingY = 3000;
    in.lagex0 = 1000;
    in.line = {{0, 0}, {3000, 0}};   // the member does not rotate
    FrameBracketRow bracket;
    bracket.Text02 = QStringLiteral("TXAK");
    bracket.Bauteil = recalc_carriers().frameCantilever80 + QStringLiteral("-400");
    bracket.X1 = 1080;
    bracket.Y1 = 2000;
    bracket.XL1 = 400;
    bracket.W19 = 100;   // 1 kN over the lever
    in.rows = {bracket};
    FrameBracketResult r = check_frame_brackets(in, recalc_carriers());
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(extract_field(r.lines[0], 6), QStringLiteral("2,000"));   // L / 2 / 100
    // Its own 0.2 kNm bends the 200 mm lever 10 * 1 * 200^3 / (3 * 133329 * 1000) cm: within 2 mm.
    QVERIFY(r.warnings.isEmpty());
    // A load further out at the same level, 100 mm above: counts; 101 mm: does not.
    for (const auto& [dy, counted] : {std::pair{100.0, true}, std::pair{101.0, false}}) {
        FrameBracketRow load;
        load.W15 = 9999;
        load.Text02 = recalc_carriers().frameCantilever80;
        load.Bauteil = QStringLiteral("Kraft");
        load.X1 = 1300;
        load.W20 = 2000 + dy;
        load.W19 = 40;   // kN: 40 * 220 / 1000 = 8.8 kNm further out
        in.rows = {bracket, load};
        r = check_frame_brackets(in, recalc_carriers());
        QCOMPARE(r.lines.size(), 2);
        QCOMPARE(!r.warnings.isEmpty(), counted);
    }
    // A load past the bracket's arm (400 mm from the 80 mm profile's face)
    // hangs in the air: no moment, no verdict; on the arm's end it counts.
    // Right bracket at the face x 1080, left one at the member's x 1000.
    const struct {
        int side;
        double x;        // the load's x, mm
        bool counted;
    } arms[] = {{0, 1480, true}, {0, 1481, false}, {0, 1600, false}, {1, 600, true}, {1, 599, false}};
    for (const auto& a : arms) {
        FrameBracketRow arm = bracket;
        arm.LK = QStringLiteral("AK");
        arm.Richtung = a.side;
        arm.X1 = a.side == 0 ? 1080 : 1000;
        FrameBracketRow load;
        load.W15 = 9999;
        load.Text02 = arm.Bauteil;
        load.Bauteil = QStringLiteral("Kraft");
        load.X1 = a.x;
        load.W16 = a.side;
        load.W17 = a.x - in.lagex0;
        load.W18 = 2000;
        load.W20 = 2000;
        load.W19 = 40;
        in.rows = {arm, load};
        r = check_frame_brackets(in, recalc_carriers());
        const QString at = QStringLiteral("side %1, x %2").arg(a.side).arg(a.x);
        QVERIFY2(r.lines.size() == (a.counted ? 2 : 1), qPrintable(at + QStringLiteral(": ") + r.lines.join('|')));
        QVERIFY2(r.warnings.isEmpty() == !a.counted, qPrintable(at + QStringLiteral(": ") + r.warnings.join('|')));
    }
    // Slide shoe: 0.6 kNm passes, 0.61 kNm is too large.
    for (const auto& [w19, warned] : {std::pair{600.0, false}, std::pair{610.0, true}}) {
        FrameBracketRow shoe;
        shoe.Text02 = QStringLiteral("TXSA-41");
        shoe.Bauteil = recalc_carriers().slideShoe;
        shoe.X1 = 1080;
        shoe.Y1 = 2000;
        shoe.XL3 = 200;   // M = W19 / 100 * 200 / 1000 / 2
        shoe.W19 = w19 / 1.0;
        in.rows = {shoe};
        r = check_frame_brackets(in, recalc_carriers());
        QCOMPARE(r.warnings.join('|').contains(QStringLiteral("Moment zu groß")), warned);
    }
}

PONTIX_TEST_MAIN(TestRecalcChecks)
#include "tst_recalc_checks.moc"
