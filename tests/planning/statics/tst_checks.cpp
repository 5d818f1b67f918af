#include "testmain.h"

#include "CalcTables.h"
#include "DeflectionRating.h"
#include "LoadModel.h"
#include "MemberChecks.h"
#include "PointLoad.h"
#include "RecalcRules.h"
#include "ResultScales.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {
const CarrierCatalogue& cat()
{
    return CarrierCatalogue::standard();
}

AbschnRow support(const char* lk, double x1, double dir = 0, const QString& bauteil = {})
{
    AbschnRow r;
    r.LK = QLatin1String(lk);
    r.X1 = x1;
    r.Richtung = dir;
    r.Bauteil = bauteil;
    return r;
}

QString deflection_line(double x, double w)
{
    return FormatFloat(QStringLiteral("0.0"), x) + QLatin1Char(';') + FormatFloat(QStringLiteral("0.000"), w)
           + QLatin1Char(';') + FormatFloat(QStringLiteral("0.000"), w) + QStringLiteral(";1;0;;");
}
}  // namespace

class TestChecks : public QObject {
    Q_OBJECT
private slots:
    void bracket_member();
    void large_angle_brackets_data();
    void large_angle_brackets();
    void small_bracket_alone();
    void buckling_rod();
    void buckling_strut_and_free_strut();
    void buckling_not_checkable();
    void buckling_slenderness();
    void horizontal_share();
    void horizontal_share_unstable();
    void rating_ladder_data();
    void rating_ladder();
    void rating_sections();
    void rating_first_overhang();
    void rating_warns_once();
    void rating_from_points_as_from_lines();
    void rating_sorted_line_as_whole_line();
};

void TestChecks::bracket_member()
{
    std::vector<AbschnRow> rows = {support("WK", 80, 0, cat().angle_bracket(6)),
                                   support("WK", 300, 0, cat().angle_bracket(6))};
    BracketMember m = find_bracket_member(rows, cat());
    QCOMPARE(int(m.kind), int(BracketMemberKind::LargeBracket));
    QCOMPARE(m.memberStart, 40.0);
    // 40 mm before the first screw point to 510 mm after it, but no further
    // than the 550 mm arm of the bracket standing at 0.
    QCOMPARE(m.memberEnd, 550.0);
    QCOMPARE(m.Iy, 2.22);
    QVERIFY(qAbs(m.bendingStiffness - 4662) < 1e-9);
    QCOMPARE(FloatToStr(m.weight), QStringLiteral("0,033354"));
    QCOMPARE(FormatFloat(QStringLiteral("0.00000"), m.weight), QStringLiteral("0,03335"));
    QCOMPARE(m.railText, QStringLiteral(" - ") + cat().smallBracketRail);
    rows[0].X1 = 150.0;
    m = find_bracket_member(rows, cat());
    QCOMPARE(m.memberStart, 60.0);
    QCOMPARE(m.memberEnd, 550.0);
    // At a wall at x 500 the span keeps its place on the bracket: from 40
    // before the screw point 75 mm out to the arm's end (it ran from 60 to
    // 360 mm, in front of the wall).
    rows[0].X = 500.0;
    rows[0].X1 = 575.0;
    m = find_bracket_member(rows, cat());
    QCOMPARE(m.memberStart, 535.0);
    QCOMPARE(m.memberEnd, 1050.0);
    rows[0].X = 0.0;
    // At the right end of the rail the bracket is not taken.
    rows[0].Richtung = 1.0;
    rows[1].Richtung = 3.0;
    QCOMPARE(int(find_bracket_member(rows, cat()).kind), int(BracketMemberKind::None));
    // Another support first ends the search.
    rows.insert(rows.begin(), support("LL", 0));
    QCOMPARE(int(find_bracket_member(rows, cat()).kind), int(BracketMemberKind::None));
}

// The five angle brackets that carry a rail, by designation: the first
// number of the designation is the arm, so "WK 300/200" reaches 300 mm and
// "WK 200/300" 200 mm, in the load model, in the recalculation's position
// check, as the member of a bracket standing alone and in the rating.
void TestChecks::large_angle_brackets_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("arm");          // ax2 of the load model and of the recalculation
    QTest::addColumn<QString>("railHeight");
    QTest::addColumn<int>("armLimit");         // largest position the recalculation accepts
    QTest::addColumn<double>("memberEnd");     // the bracket alone at 0, first screw point at 100
    QTest::addColumn<double>("secondPoint");   // its second screw point, standing alone
    QTest::addColumn<int>("ratedOver");        // sections longer than this are rated
    QTest::addColumn<int>("sizeCode");         // of a load on it
    QTest::newRow("WK 300/200") << "WK 300/200" << "300" << "25" << 300 << 300.0 << 300.0 << 315 << 320;
    QTest::newRow("WK 200/300") << "WK 200/300" << "200" << "25" << 200 << 200.0 << 235.0 << 240 << 230;
    QTest::newRow("WK 550/350") << "WK 550/350" << "550" << "25" << 550 << 550.0 << 480.0 << 550 << 550;
    QTest::newRow("WK 725/400") << "WK 725/400" << "725" << "42" << 725 << 725.0 << 560.0 << 725 << 0;
    QTest::newRow("WK 880/450") << "WK 880/450" << "880" << "42" << 880 << 880.0 << 350.0 << 880 << 0;
}

void TestChecks::large_angle_brackets()
{
    QFETCH(QString, designation);
    QFETCH(QString, arm);
    QFETCH(QString, railHeight);
    QFETCH(int, armLimit);
    QFETCH(double, memberEnd);
    QFETCH(double, secondPoint);
    QFETCH(int, ratedOver);
    QFETCH(int, sizeCode);
    const bool largest = designation == cat().angle_bracket(8);
    const bool heavy = largest || designation == cat().angle_bracket(7);
    const QString rail = heavy ? cat().largeBracketRail : cat().smallBracketRail;

    // The load model: the bracket as the construction's main part.
    EditorRow wk;
    wk.LK = QStringLiteral("WK");
    wk.Bauteil = designation;
    wk.set(ElementField::Richtung, 0);
    wk.set(ElementField::XL1, 100);
    wk.set(ElementField::XL2, 300);
    wk.set(ElementField::XL3, 500);
    LoadModelInput in;
    in.elements = {wk};
    in.mainRail = designation;
    const LoadModelResult model = build_load_model(in);
    QVERIFY(model.ax2);
    QCOMPARE(*model.ax2, arm);
    QCOMPARE(model.railHeightText, railHeight);
    QCOMPARE(model.railText, QStringLiteral(" - ") + rail);
    // Standing alone, the screw points follow the first at the bracket's own distance.
    QCOMPARE(model.memberFlag, 100);
    QVERIFY(model.abschn.size() >= 2);
    QCOMPARE(val(model.abschn[0].X1), 100.0);
    QCOMPARE(val(model.abschn[1].X1), secondPoint);

    // The recalculation's own table agrees.
    const BracketArm a = angle_bracket_arm({{QStringLiteral("WK"), designation, 0, 0, 0}}, cat());
    QVERIFY(a.found);
    QCOMPARE(a.ax2, arm);
    QCOMPARE(a.armLimit, armLimit);
    QCOMPARE(a.railHeight, railHeight);
    QCOMPARE(a.railSuffix, QStringLiteral(" - ") + rail);

    // C5: the bracket alone is the member, from 40 before its first screw
    // point to the end of its arm.
    const BracketMember m = find_bracket_member({support("WK", 100, 0, designation)}, cat());
    QCOMPARE(int(m.kind), int(BracketMemberKind::LargeBracket));
    QCOMPARE(m.memberStart, 60.0);
    QCOMPARE(m.memberEnd, memberEnd);
    QCOMPARE(m.railText, QStringLiteral(" - ") + rail);

    // The rating leaves a bracket's own span unrated up to its threshold.
    for (int L : {ratedOver, ratedOver + 1}) {
        RatingInput r;
        r.memberLength = largest ? L + 10 : L;
        r.supports = {{0, 0, QStringLiteral("WK"), designation}};
        if (largest)
            r.supports.push_back({10, 10, QStringLiteral("WK"), designation});
        r.supports.push_back({double(r.memberLength), 0, QStringLiteral("WK"), designation});
        for (int x = 0; x <= r.memberLength; ++x)
            r.deflectionLines << deflection_line(x, x == r.memberLength / 2 ? 0.5 : 0.0);
        const RatingResult res = rate_deflections(r);
        QVERIFY(!res.sections.isEmpty());
        QCOMPARE(res.sections.last().contains(QStringLiteral(";-;")), L == ratedOver);
    }

    QCOMPARE(carrier_size_code(designation, cat()), sizeCode);
}

void TestChecks::small_bracket_alone()
{
    const BracketMember m = find_bracket_member({support("WK", 200.1, 2, cat().angle_bracket(2))}, cat());
    QCOMPARE(int(m.kind), int(BracketMemberKind::SmallBracket));
}

void TestChecks::buckling_rod()
{
    AbschnRow rod = support("GW", 500, 0, QStringLiteral("GW M10"));
    rod.Fklang = 1000.0;
    rod.X3 = -500.0;
    AbschnRow hanging = support("GW", 800, 2, QStringLiteral("GW M10"));
    hanging.Fklang = 1000.0;
    hanging.X3 = -500.0;
    std::vector<AbschnRow> rows = {rod, rod, hanging};
    const BucklingResult r = check_buckling(rows, 0, 0, cat());
    QVERIFY(qAbs(val(rows[0].Fkzul) - 9.8596 * 67.2 * 1000 / 2500000) < 1e-12);
    QVERIFY(qAbs(val(rows[0].Fkzul) - 0.265) < 0.0005);
    QCOMPARE(val(rows[0].Fkvorh), 500.0);
    QVERIFY(r.overloaded);
    QCOMPARE(val(rows[2].Fkzul), 0.0);
    QCOMPARE(val(rows[2].Fkvorh), 0.0);
    QVERIFY(r.notCheckable.isEmpty());
}

void TestChecks::buckling_strut_and_free_strut()
{
    AbschnRow strut = support("ST", 100, 2, cat().struts[0]);
    strut.X3 = 100.0;
    strut.Fklang = 300.0;
    AbschnRow free = support("FDS", 400, 2, QStringLiteral("FDS"));
    free.X3 = 3.0;
    free.Winkel = 30.0;
    free.Fklang = 500.0;
    free.Emodul = 210000.0;
    free.IY = 1.0;
    std::vector<AbschnRow> rows = {strut, free};
    check_buckling(rows, 0, 0, cat());
    QVERIFY(qAbs(val(rows[0].Fkvorh) + 141.42135623) < 1e-6);
    QCOMPARE(val(rows[0].Fx), -100.0);
    QVERIFY(qAbs(val(rows[1].Fx) + 3.0 / std::tan(M_PI / 6)) < 1e-9);
    QVERIFY(qAbs(val(rows[1].Fkvorh) + 6.0) < 1e-9);
}

void TestChecks::buckling_not_checkable()
{
    AbschnRow rod = support("GW", 500, 0, QStringLiteral("GW M10"));
    rod.X3 = -1.0;  // buckling length 0
    AbschnRow free = support("FDS", 600, 2, QStringLiteral("FDS 90"));
    free.Winkel = 90.0;  // outside the four angle ranges
    free.Fklang = 500.0;
    free.X3 = 1.0;
    AbschnRow joint = support("UG", 700, 0, QStringLiteral("UG M10"));
    joint.Fklang = 200.0;
    joint.X3 = 1.0;  // no joint angle
    std::vector<AbschnRow> rows = {rod, free, joint};
    const BucklingResult r = check_buckling(rows, 0, 0, cat());
    QCOMPARE(r.notCheckable,
             (QStringList{QStringLiteral("GW M10"), QStringLiteral("FDS 90"), QStringLiteral("UG M10")}));
    for (const AbschnRow& row : rows) {
        QCOMPARE(val(row.Fkzul), 0.0);
        QCOMPARE(val(row.Fkvorh), 0.0);
    }
    QVERIFY(!r.overloaded);
}

void TestChecks::buckling_slenderness()
{
    AbschnRow joint = support("UG", 700, 0, QStringLiteral("UG M10"));
    joint.Fklang = 200.0;
    joint.Y2 = M_PI / 3;
    joint.X3 = -1.0;  // tension: marked, but no warning
    joint.Lamda = 250.0;
    joint.X = 700.4;
    std::vector<AbschnRow> rows = {joint};
    BucklingResult r = check_buckling(rows, 0, 0, cat());
    QVERIFY(!r.tooSlender);
    QCOMPARE(r.markedStrut, QStringLiteral("700;;UG M10"));
    rows[0].X3 = 1.0;
    r = check_buckling(rows, 0, 0, cat());
    QVERIFY(r.tooSlender);
    // A support element of a ceiling construction carries the axial load.
    AbschnRow element = support("SMD", 0, 0, cat().supportElements[0]);
    element.Fklang = 500.0;
    rows = {element};
    check_buckling(rows, 1, 2.5, cat());
    QCOMPARE(val(rows[0].Fkvorh), 2.5);
}

void TestChecks::horizontal_share()
{
    std::vector<AbschnRow> rows = {support("FL", 0),
                                   support("WK", 100, 0, cat().angle_bracket(5)),
                                   support("WK", 300, 0, cat().angle_bracket(5)),
                                   support("WK", 500, 0, cat().angle_bracket(5)),
                                   support("WK", 700, 0, cat().angle_bracket(8)),
                                   support("WK", 900, 0, cat().angle_bracket(8)),
                                   support("WK", 1100, 0, cat().angle_bracket(8)),
                                   support("LL", 1300)};
    const HorizontalShareResult r = share_horizontal_force(rows, 0, 600, QStringLiteral("3"), QStringLiteral("0"), cat());
    QVERIFY(!r.unstable);
    QCOMPARE(val(rows[0].Fx), -200.0);
    QCOMPARE(r.cells[0].text, QStringLiteral("-200,000"));
    QCOMPARE(r.cells[0].row, 1);
    QCOMPARE(r.cells[0].column, 9);
    // The screw points of one large bracket: only the first takes its share.
    QCOMPARE(val(rows[1].Fx), -200.0);
    QVERIFY(!rows[2].Fx);
    QCOMPARE(val(rows[3].Fx), -200.0);  // the counter runs over the rows
    QCOMPARE(val(rows[4].Fx), -200.0);
    QVERIFY(!rows[5].Fx && !rows[6].Fx);
    QVERIFY(!rows[7].Fx);  // floating bearings take no horizontal force
}

void TestChecks::horizontal_share_unstable()
{
    std::vector<AbschnRow> rows = {support("FL", 0), support("SMD", 500)};
    rows[1].X2 = 1.5;
    HorizontalShareResult r = share_horizontal_force(rows, 0, 600, QStringLiteral("0"), QStringLiteral("0"), cat());
    QVERIFY(r.unstable);
    QCOMPARE(val(rows[0].Fx), 0.0);
    QCOMPARE(val(rows[1].Fxzul), 1.5);
    QCOMPARE(r.cells.back().column, 8);
    r = share_horizontal_force(rows, 0, 0, QStringLiteral("0"), QStringLiteral("0"), cat());
    QVERIFY(!r.unstable);
}

void TestChecks::rating_ladder_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("1001") << 1001.0 << " < L/1000";
    QTest::newRow("1000") << 1000.0 << " < L/900";
    QTest::newRow("400") << 400.0 << " < L/300";
    QTest::newRow("150") << 150.0 << " < L/100";
    QTest::newRow("100") << 100.0 << " < L/100";
    QTest::newRow("99.9") << 99.9 << " > L/100";
    QTest::newRow("40") << 40.0 << " > L/50";
    QTest::newRow("39") << 39.0 << " >> ";
}

void TestChecks::rating_ladder()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QCOMPARE(deflection_rating_text(ratio), text);
}

void TestChecks::rating_sections()
{
    RatingInput in;
    in.memberLength = 2000;
    in.supports = {{0, 0, QStringLiteral("LL"), {}}, {2000, 2000, QStringLiteral("FL"), {}}};
    for (int x = 0; x <= 2000; x += 100)
        in.deflectionLines << deflection_line(x, x == 1000 ? 5.0 : 1.0);
    const RatingResult r = rate_deflections(in);
    QCOMPARE(r.sections.size(), 2);
    QVERIFY(r.sections[0].startsWith(QStringLiteral("0;0;")));
    QVERIFY(r.sections[0].endsWith(QStringLiteral(";-;T;")));
    QVERIFY(r.sections[1].startsWith(QStringLiteral("0;2000;")));
    QVERIFY(r.sections[1].endsWith(QStringLiteral(";400,00000; < L/300;T;")));
    QCOMPARE(r.worst, QStringLiteral(" < L/300"));
    QCOMPARE(r.where, QStringLiteral("im Abschnitt [0 - 2000]"));
    QCOMPARE(int(r.colour), int(RatingColour::Silver));
}

void TestChecks::rating_first_overhang()
{
    RatingInput in;
    in.memberLength = 2000;
    in.supports = {{300, 300, QStringLiteral("LL"), {}}, {1500, 1500, QStringLiteral("FL"), {}}};
    RatingResult r = rate_deflections(in);
    QVERIFY(r.sections[0].startsWith(QStringLiteral("0;300;")));
    QVERIFY(r.sections[0].endsWith(QStringLiteral(";A1;")));
    in.supports[0].X1 = 299;
    r = rate_deflections(in);
    QVERIFY(r.sections[0].endsWith(QStringLiteral(";T;")));
    in.supports[0] = {300, 300, QStringLiteral("FF"), {}};
    r = rate_deflections(in);
    QVERIFY(r.sections[0].startsWith(QStringLiteral("-2000;300;")));
}

void TestChecks::rating_warns_once()
{
    RatingInput in;
    in.memberLength = 3000;
    in.supports = {{0, 0, QStringLiteral("LL"), {}}, {999, 999, QStringLiteral("LL"), {}},
                   {1998, 1998, QStringLiteral("FL"), {}}, {3000, 3000, QStringLiteral("FL"), {}}};
    // 999 mm spans bending 10 mm: ratio 99.9; the last one 1002 / 40 < 40.
    for (int x = 0; x <= 3000; x += 3)
        in.deflectionLines << deflection_line(x, x == 501 || x == 1500 ? 10.0 : (x == 2499 ? 40.0 : 0.0));
    RatingResult r = rate_deflections(in);
    QCOMPARE(int(r.colour), int(RatingColour::Fuchsia));
    QCOMPARE(r.warnings, QStringList{QStringLiteral("Achtung!\n Durchbiegung > L/100")});
    QCOMPARE(r.worst, QStringLiteral(" >> "));
    in.fireOn = true;
    QCOMPARE(int(rate_deflections(in).colour), int(RatingColour::Silver));
}

// The rating from the line already read gives what reading its texts
// gave: a line in order of x and one out of order, an overhang section
// that starts before the member (at b - a), the supports' deflection or the
// member's own, the fire case's scaling.
void TestChecks::rating_from_points_as_from_lines()
{
    RatingInput in;
    in.memberLength = 2000;
    in.supports = {{500, 500, QStringLiteral("FF"), {}}, {1200, 1200, QStringLiteral("LL"), {}},
                   {1800, 1800, QStringLiteral("FL"), {}}};
    QStringList inOrder, outOfOrder;
    for (int x = -200; x <= 2000; x += 50) {
        const double w = 3.0 * std::sin(x / 300.0) + (x == 1500 ? 4.0 : 0.0);
        inOrder << deflection_line(x, w);
    }
    outOfOrder = inOrder;
    std::swap(outOfOrder[3], outOfOrder[30]);
    std::swap(outOfOrder[10], outOfOrder[11]);
    for (const QStringList& lines : {inOrder, outOfOrder})
        for (bool withSupports : {true, false})
            for (bool fire : {false, true}) {
                in.withSupportDeflection = withSupports;
                in.fireScaling = fire;
                in.fireP20 = 12;
                in.fireP26 = 5;
                RatingInput fromLines = in;
                fromLines.deflectionLines = lines;
                const std::vector<DeflectionPoint> points = parse_deflection_line(lines);
                RatingInput fromPoints = in;
                fromPoints.deflectionPoints = &points;
                const RatingResult a = rate_deflections(fromLines);
                const RatingResult b = rate_deflections(fromPoints);
                QVERIFY(a.sections.size() >= 3);
                QVERIFY2(a.sections.front().startsWith(QStringLiteral("-2000;500;")), qPrintable(a.sections.front()));
                QCOMPARE(b.sections, a.sections);
                QCOMPARE(b.worst, a.worst);
                QCOMPARE(int(b.colour), int(a.colour));
                QCOMPARE(b.where, a.where);
                QCOMPARE(b.warnings, a.warnings);
            }
}

// A line in order of x is rated by looking only at each section's points;
// the same points out of order are all looked at. Both rate alike where
// several points share a section's start or end (the last one of them
// counts), deflections are negative, zero (also -0), no number, or lie
// on points outside every section.
void TestChecks::rating_sorted_line_as_whole_line()
{
    RatingInput in;
    in.memberLength = 2000;
    in.supports = {{500, 500, QStringLiteral("LL"), {}}, {1200, 1200, QStringLiteral("LL"), {}},
                   {1800, 1800, QStringLiteral("FL"), {}}};
    std::vector<DeflectionPoint> sorted;
    const auto point = [](double x, double w) {
        DeflectionPoint p;
        p.x = x;
        p.own = w / 2;
        p.total = w;
        return p;
    };
    for (int x = -200; x <= 2100; x += 50) {
        const double w = x == 700 ? std::nan("") : x == 900 ? -0.0 : 2.5 * std::sin(x / 170.0) - 0.8;
        sorted.push_back(point(x, w));
        // Two more at a section's start and end, another deflection each.
        if (x == 500 || x == 1200) {
            sorted.push_back(point(x, -6.75));
            sorted.push_back(point(x, 3.25));
        }
    }
    // Moved apart, each run of equal x keeping its order.
    std::vector<DeflectionPoint> shuffled = sorted;
    std::rotate(shuffled.begin(), shuffled.begin() + 17, shuffled.end());
    std::swap(shuffled[2], shuffled[40]);
    QVERIFY(!std::is_sorted(shuffled.begin(), shuffled.end(),
                            [](const DeflectionPoint& a, const DeflectionPoint& b) { return a.x < b.x; }));
    for (bool withSupports : {true, false})
        for (bool fire : {false, true}) {
            in.withSupportDeflection = withSupports;
            in.fireScaling = fire;
            in.fireP20 = 7;
            in.fireP26 = 3;
            RatingInput a = in, b = in;
            a.deflectionPoints = &sorted;
            b.deflectionPoints = &shuffled;
            const RatingResult ra = rate_deflections(a);
            const RatingResult rb = rate_deflections(b);
            QCOMPARE(ra.sections.size(), 4);
            QCOMPARE(ra.sections, rb.sections);
            QCOMPARE(ra.worst, rb.worst);
            QCOMPARE(ra.where, rb.where);
        }
    // By hand for the span 500..1200 with the supports' deflection: its
    // start counts 0 (a support), the extremes are the extra points'
    // -6.75 and 3.25 (the sine lies within -3.3 .. 1.7).
    RatingInput a = in;
    a.withSupportDeflection = true;
    a.fireScaling = false;
    a.deflectionPoints = &sorted;
    const QStringList span = rate_deflections(a).sections[1].split(QLatin1Char(';'));
    QCOMPARE(span[0], QStringLiteral("500"));
    QCOMPARE(span[1], QStringLiteral("1200"));
    QCOMPARE(span[2], QStringLiteral("0,00000"));
    QCOMPARE(span[4], QStringLiteral("-6,75000"));
    QCOMPARE(span[5], QStringLiteral("3,25000"));
    QCOMPARE(span[6], QStringLiteral("6,75000"));
}

PONTIX_TEST_MAIN(TestChecks)
#include "tst_checks.moc"
