#include "testmain.h"

#include "CeilingSuspension.h"
#include "FirmBeams.h"
#include "FreeSupport.h"
#include "RailCatalogue.h"
#include "RailElement.h"
#include "TextLookup.h"
#include "UserBeamList.h"
#include "SysUtils.h"
#include "WallHolders.h"

Q_DECLARE_METATYPE(RailFilter)
Q_DECLARE_METATYPE(SupportSide)

namespace {

QString german(int n)
{
    switch (n) {
    case 8: return QStringLiteral("Achtung!");
    case 24: return QStringLiteral("bandverzinkt");
    case 169: return QStringLiteral("max.");
    case 270: return QStringLiteral("VA");
    default: return QStringLiteral("#%1").arg(n);
    }
}

RailCatalogueRow rail_41()
{
    RailCatalogueRow r;
    r.designation = QStringLiteral("41/41/2,5");
    r.material = QStringLiteral("S235JR, bandverzinkt");
    r.fy = QStringLiteral("275*");
    r.articleNo = QStringLiteral("210011");
    r.H = 41, r.B = 41, r.Wy = 3.3, r.Iy = 7.1, r.Wz = 4.2, r.Iz = 8.9, r.G = 2.5, r.EM = 210000;
    r.Fmax = 6, r.Yi = 1.5, r.A = 3.2;
    return r;
}

}  // namespace

class TestRailsCore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rail_statements_data();
    void rail_statements();
    void rail_grid_cells_data();
    void rail_grid_cells();
    void rail_section_and_yield();
    void rail_pictures_and_fire_hint();
    void rail_row_columns();
    void rail_height_rule_data();
    void rail_height_rule();
    void rail_direction_and_material();
    void rail_member_check();
    void rail_length_gate();
    void rail_bad_number_is_refused_before_writing();
    void holder_search();
    void holder_rewrite_data();
    void holder_rewrite();
    void support_forward_and_reverse_data();
    void support_forward_and_reverse();
    void support_steps_data();
    void support_steps();
    void support_row();
    void suspension_checks_data();
    void suspension_checks();
    void suspension_rows();
    void special_beam_lines();
    void special_beam_row_values();
    void special_beam_section_values_data();
    void special_beam_section_values();
    void firm_beam_rows();
};

void TestRailsCore::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestRailsCore::rail_statements_data()
{
    QTest::addColumn<RailFilter>("filter");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<bool>("hotParts");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<bool>("suspension");
    QTest::addColumn<QString>("line");
    QTest::newRow("all plain") << RailFilter::All << false << false << false << true << false
                               << "* from NC_21 where Archiv = '0' AND Auswahl <> 'NCP'";
    QTest::newRow("all HB/HBN") << RailFilter::All << false << true << true << true << false
                                << "* from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBN') AND Auswahl <> 'NCP'";
    QTest::newRow("all HB/HBS") << RailFilter::All << false << true << false << false << false
                                << "* from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBS')  AND Auswahl <> 'NCP'";
    QTest::newRow("all HB") << RailFilter::All << false << true << false << true << false
                            << "* from NC_21 where Archiv = '0' AND HBemessung = 'HB'  AND Auswahl <> 'NCP'";
    QTest::newRow("all wider") << RailFilter::All << true << true << false << true << true
                               << "* from NC_21 where Archiv = '0' AND B > 27 AND Auswahl <> 'NCP'";
    QTest::newRow("V4A HB/HBS") << RailFilter::Stainless << false << true << false << false << false
                                << "* from NC_21 where Auswahl='NCE' AND Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBS')";
    QTest::newRow("extra plain") << RailFilter::Extra << false << false << false << true << false
                                 << "* from NC_21 where Auswahl='NCP' AND Archiv = '0'";
    QTest::newRow("alu HB") << RailFilter::Alu << false << true << false << true << false
                            << "* from NC_21 where Auswahl='NCA' AND Archiv = '0' AND HBemessung = 'HB'";
    QTest::newRow("finish HB/HBN") << RailFilter::Finish << false << true << true << true << false
                                   << "* from NC_21 where Auswahl='NCT' AND Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBN')";
    QTest::newRow("strip wider") << RailFilter::Strip << true << false << false << true << true
                                 << "* from NC_21 where Auswahl='NCS' AND Archiv = '0' AND B > 27";
    // The customer edition ignores the fire case.
    QTest::newRow("customer fire") << RailFilter::Strip << true << true << true << true << false
                                   << "* from NC_21 where Auswahl='NCS' AND Archiv = '0'";
}

void TestRailsCore::rail_statements()
{
    QFETCH(RailFilter, filter);
    QFETCH(bool, customer);
    QFETCH(bool, fire);
    QFETCH(bool, hotParts);
    QFETCH(bool, choice);
    QFETCH(bool, suspension);
    QFETCH(QString, line);
    RailQueryState s{!customer, customer, fire, hotParts, choice, suspension};
    QCOMPARE(rail_query_lines(filter, s), (QStringList{"select ", line}));
}

void TestRailsCore::rail_grid_cells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("id");
    QTest::addColumn<RailFilter>("filter");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("sky");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("separator");
    QTest::newRow("cold-worked length") << 2 << "6*" << "" << 1 << RailFilter::All << 10 << true << "6" << false;
    QTest::newRow("plain length") << 2 << "6" << "" << 1 << RailFilter::All << 10 << false << "" << false;
    QTest::newRow("strip finish") << 1 << "6" << "bandverzinkt" << 5 << RailFilter::All << 10 << false << "bandverzinkt" << false;
    QTest::newRow("V4A German") << 1 << "6" << "V4A" << 5 << RailFilter::All << 10 << false << "V4A" << false;
    QTest::newRow("V4A English") << 1 << "6" << "V4A" << 5 << RailFilter::All << 20 << false << "VA" << false;
    QTest::newRow("V4A Slovak") << 1 << "6" << "V4A" << 5 << RailFilter::All << 110 << false << "V4A" << false;
    QTest::newRow("separator all") << 0 << "6" << "" << 13 << RailFilter::All << 10 << false << "" << true;
    QTest::newRow("separator strip") << 3 << "6" << "" << 15 << RailFilter::Strip << 10 << false << "" << true;
    QTest::newRow("no separator V4A") << 0 << "6" << "" << 13 << RailFilter::Stainless << 10 << false << "" << false;
}

void TestRailsCore::rail_grid_cells()
{
    QFETCH(int, column);
    QFETCH(QString, length);
    QFETCH(QString, finish);
    QFETCH(int, id);
    QFETCH(RailFilter, filter);
    QFETCH(int, language);
    QFETCH(bool, sky);
    QFETCH(QString, text);
    QFETCH(bool, separator);
    const auto p = rail_cell_paint(column, length, finish, id + 0.4, filter, language, german);
    QCOMPARE(p.fillSkyBlue, sky);
    QCOMPARE(p.text, text);
    QCOMPARE(p.separator, separator);
}

void TestRailsCore::rail_section_and_yield()
{
    // Wall construction: 0 and 2 show y, 1 and 3 z; ceiling swaps.
    QCOMPARE(rail_section_axis(0, 0), 0);
    QCOMPARE(rail_section_axis(0, 1), 1);
    QCOMPARE(rail_section_axis(0, 2), 0);
    QCOMPARE(rail_section_axis(1, 0), 1);
    QCOMPARE(rail_section_axis(1, 1), 0);
    QCOMPARE(rail_section_axis(-1, 1), -1);
    QCOMPARE(rail_inertia_label(0), QStringLiteral("I  = 0,00 cm^4"));
    QCOMPARE(rail_modulus_label(3.456), QStringLiteral("W = 3,46 cm^3"));
    QCOMPARE(rail_yield("275*").label, QStringLiteral("fy = 275 N/mm^2"));
    QVERIFY(rail_yield("275*").coldWorked);
    QVERIFY(!rail_yield("235").coldWorked);
    QCOMPARE(rail_yield("").label, QStringLiteral("fy =  N/mm^2"));
}

void TestRailsCore::rail_pictures_and_fire_hint()
{
    QCOMPARE(rail_picture("41/41/2,5").key, QStringLiteral("41-4125"));
    QCOMPARE(rail_picture("41/41/2,5").freeLength, QStringLiteral("800"));
    QCOMPARE(rail_picture("41/41/2,0 ungelocht").key, rail_picture("41/41/2,0").key);
    QCOMPARE(rail_picture("41/41/2,0 D").key, QStringLiteral("41-4120D"));
    QCOMPARE(rail_picture("41/41/2,0 D").freeLength, QString());
    QCOMPARE(rail_picture("41-75/65/2,5 D").key, QStringLiteral("41-75-65D"));
    QCOMPARE(rail_picture("41-75/65/2,5 D").freeLength, QStringLiteral("1250"));
    QCOMPARE(rail_picture("27/15").freeLength, QStringLiteral("300"));
    QVERIFY(rail_picture("27/42 ALU").builtIn);
    QCOMPARE(rail_picture("41/62/3,0 D").holderImage, QStringLiteral("IM_41_6230D"));
    // A built-in picture keeps the free length of its series; aluminium has none.
    QCOMPARE(rail_picture("41/62/3,0").freeLength, QStringLiteral("1000"));
    QCOMPARE(rail_picture("41/31/2,0 ALU").freeLength, QString());
    // The other aluminium rails show the picture of the steel section.
    QCOMPARE(rail_picture("41/21/2,0 ALU").key, QStringLiteral("41-2120"));
    QVERIFY(!rail_picture("41/21/2,0 ALU").builtIn);
    QVERIFY(!rail_picture("41/21/1,5").builtIn);
    QVERIFY(!rail_picture("unknown").known);
    const QString t = QStringLiteral("Für ; wird ; mm empfohlen.");
    QCOMPARE(rail_fire_hint(t, "41/41/2,5", "800"), QStringLiteral("Für 41/41/2,5 wird 800 mm empfohlen."));
    QCOMPARE(rail_fire_hint(t, "41/41/2,0 D", ""), QStringLiteral("Für 41/41/2,0 D wird  mm empfohlen."));
    QCOMPARE(rail_fire_hint("No fields", "X", "400"), QStringLiteral("No fieldsX400"));
}

void TestRailsCore::rail_row_columns()
{
    RailPlacementInput in;
    in.x = "1200";
    in.y = "2000";
    in.length = "2500";
    in.label = "MS1";
    in.lage0 = "2000";
    in.shortName = "Montageschiene";
    in.fireCase = true;
    const auto p = place_rail(rail_41(), in);
    const auto& r = p.row;
    QCOMPARE(row_value(r, "LK").toString(), QStringLiteral("NC7"));
    QCOMPARE(row_value(r, "Bauteil").toString(), QStringLiteral("41/41/2,5"));
    QCOMPARE(row_value(r, "Kurzzeichen").toString(), QStringLiteral("Montageschiene"));
    QCOMPARE(row_value(r, "Text01").toString(), QStringLiteral("MS1"));
    QCOMPARE(row_value(r, "X1").toString(), QStringLiteral("0"));   // a new wall-construction rail starts at 0
    QCOMPARE(row_value(r, "W25").toString(), QStringLiteral("0"));
    QCOMPARE(row_value(r, "Y1").toString(), QStringLiteral("2000"));
    QCOMPARE(row_value(r, "W24").toString(), QStringLiteral("2000"));
    QCOMPARE(row_value(r, "Y").toInt(), 2000);
    QCOMPARE(row_value(r, "Richtung").toInt(), 0);
    QCOMPARE(row_value(r, "XL1").toDouble(), 2.5);
    QCOMPARE(row_value(r, "XL2").toDouble(), 41.0);
    QCOMPARE(row_value(r, "W19").toDouble(), 6.25);
    QCOMPARE(row_value(r, "W10").toDouble(), 3.3);
    QCOMPARE(row_value(r, "W11").toDouble(), 7.1);
    QCOMPARE(row_value(r, "W02").toString(), QStringLiteral("275"));
    QCOMPARE(row_value(r, "W22").toInt(), 1);
    QCOMPARE(row_value(r, "W01").toInt(), 0);
    QCOMPARE(row_value(r, "Kraft1").toDouble(), 6.0);
    QCOMPARE(row_value(r, "W27").toString(), QStringLiteral("210011"));
    QCOMPARE(row_value(r, "W21").toDouble(), 210000.0);
    QCOMPARE(row_value(r, "W07").toDouble(), 1.5);
    QCOMPARE(row_value(r, "W08").toDouble(), 3.2);
    QCOMPARE(p.yield3, QStringLiteral("275"));
}

void TestRailsCore::rail_height_rule_data()
{
    QTest::addColumn<int>("konstruk");
    QTest::addColumn<bool>("anchors");
    QTest::addColumn<int>("y0");
    QTest::addColumn<QString>("y1");
    QTest::newRow("wall") << 0 << false << 2000 << "2000";
    QTest::newRow("anchors under ceiling 3000") << 0 << true << 2959 << "2959";
    QTest::newRow("hung") << 1 << false << 3000 << "2000";
    QTest::newRow("standing") << 2 << false << 0 << "2000";
}

void TestRailsCore::rail_height_rule()
{
    QFETCH(int, konstruk);
    QFETCH(bool, anchors);
    QFETCH(int, y0);
    QFETCH(QString, y1);
    RailPlacementInput in;
    in.konstruk = konstruk;
    in.anchorCeiling = anchors;
    in.lage = konstruk > 0 ? 1 : 0;   // direction 0 in every case
    in.x = "500";
    in.y = "2000";
    in.lage0 = "2000";
    in.ceilingY = "3000";
    in.length = "1000";
    const auto p = place_rail(rail_41(), in);
    QCOMPARE(p.y0, y0);
    QCOMPARE(row_value(p.row, "Y").toInt(), y0);
    QCOMPARE(row_value(p.row, "Y1").toString(), y1);
    QCOMPARE(row_value(p.row, "W24").toString(), QStringLiteral("2000"));
    if (anchors)
        QCOMPARE(p.lage0, QStringLiteral("2959"));
    if (konstruk > 0)
        QCOMPARE(p.lagex0, QStringLiteral("500"));
}

void TestRailsCore::rail_direction_and_material()
{
    for (int lage = 0; lage < 4; ++lage) {
        QCOMPARE(rail_direction(lage, 0), lage % 2);
        QCOMPARE(rail_direction(lage, 1), 1 - lage % 2);
    }
    RailPlacementInput in;
    in.konstruk = 1;
    in.lage = 0;
    in.ceilingY = "3000";
    in.lage0 = "2000";
    in.length = "1000";
    auto r = rail_41();
    r.B = 41.5;
    const auto p = place_rail(r, in);
    QCOMPARE(row_value(p.row, "Richtung").toInt(), 1);
    QCOMPARE(row_value(p.row, "W10").toDouble(), 4.2);
    QCOMPARE(row_value(p.row, "W11").toDouble(), 8.9);
    QCOMPARE(row_value(p.row, "XL2").toDouble(), 41.5);
    QCOMPARE(rail_material("Aluminium").code, 3);
    QVERIFY(rail_material("Aluminium").known);
    QCOMPARE(rail_material("Aluminium").suffix, QString());
    QCOMPARE(rail_material("S235JR, ZnMg").code, 1);
    QCOMPARE(rail_material("S235JR, ZnMg").suffix, QStringLiteral(" ZnMg"));
    QCOMPARE(rail_material("Edelstahl V4A").suffix, QStringLiteral(" V4A"));
    QCOMPARE(rail_material("Messing").code, 0);
    QVERIFY(!rail_material("Messing").known);
}

void TestRailsCore::rail_member_check()
{
    const std::vector<ExistingElement> rows{{1, "WD"}, {2, "AK"}, {3, "NC7"}};
    QCOMPARE(blocking_member({{1, "WD"}, {2, "AK"}}, spanning_member_kinds(0), 0), 2);
    QCOMPARE(blocking_member({{1, "WD"}, {2, "AK"}}, spanning_member_kinds(1), 0), 0);
    // A rail being changed does not block itself; another one does.
    QCOMPARE(blocking_member({{1, "WD"}, {3, "NC7"}}, spanning_member_kinds(0), 3), 0);
    QCOMPARE(blocking_member(rows, spanning_member_kinds(1), 2), 3);
}

void TestRailsCore::rail_length_gate()
{
    QVERIFY(::rail_length_gate("6000", true, german)->enabled);
    const auto refused = ::rail_length_gate("6001", true, german);
    QVERIFY(!refused->enabled);
    QVERIFY(refused->red);
    QCOMPARE(refused->status, QStringLiteral("Achtung! L max. = 6000"));
    QVERIFY(!::rail_length_gate("7", true, german).has_value());
    const auto standard = ::rail_length_gate("9000", false, german);
    QVERIFY(!standard->touchEnabled);
    QVERIFY(!standard->red);
}

void TestRailsCore::rail_bad_number_is_refused_before_writing()
{
    RailPlacementInput in;
    in.lage0 = "zwei";
    in.length = "1000";
    QVERIFY_THROWS_EXCEPTION(EConvertError, place_rail(rail_41(), in));
}

void TestRailsCore::holder_search()
{
    HolderCatalogueRow a;
    a.designation = "WBD 41/21";
    a.family = "WBS";
    a.rails = {"41/21/1,5", "41/21/2,0", "41/41/2,5", "", ""};
    HolderCatalogueRow b = a;
    b.designation = "WBD 41/41";
    b.rails = {"41/41/2,0 ", "41/41/2,5x", "41/41/2,5", "", ""};
    HolderCatalogueRow other = a;
    other.family = "WBT";
    other.designation = "WBT 41";
    other.rails = {"41/41/2,0", "41/21/1,5", "", "", ""};
    const std::vector<HolderCatalogueRow> cat{other, a, b};
    const struct {
        const char* rail;
        const char* holder;  // nullptr: no holder
    } cases[] = {
        {"41/41/2,5", "WBD 41/21"},   // listed in MS3, and by the first holder of the family
        {"41/21/1,5", "WBD 41/21"},   // the other family lists it first
        {"41/41/2,5x", "WBD 41/41"},  // MS2 of the second holder
        {"41/41/2,0", nullptr},       // listed only with a trailing blank, and by the other family
        {"41/41/2,5X", nullptr},      // another letter case
        {"", nullptr},                // empty MS columns list nothing
    };
    for (const auto& c : cases) {
        const auto found = find_rail_holder(cat, QString::fromUtf8(c.rail));
        QVERIFY2(found.has_value() == (c.holder != nullptr), c.rail);
        if (found)
            QCOMPARE(found->designation, QString::fromUtf8(c.holder));
    }
}

void TestRailsCore::holder_rewrite_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("konstruk");
    QTest::addColumn<double>("w07");
    QTest::addColumn<int>("sign");
    QTest::addColumn<double>("kraft1");
    QTest::addColumn<double>("w03");
    // On ceiling and floor constructions the holder is turned: direction 0
    // carries the cross values (B taken as 0), direction 1 the normal ones.
    QTest::newRow("0 wall") << 0 << 0 << 0.0 << 1 << 6.0 << 90.0;
    QTest::newRow("1 wall") << 1 << 0 << 1.0 << -1 << 3.0 << 0.0;
    QTest::newRow("2 wall") << 2 << 0 << 2.0 << 0 << 2.1 << 90.0;
    QTest::newRow("2 ceiling") << 2 << 1 << 0.0 << 1 << 3.0 << 0.0;
    QTest::newRow("3 ceiling") << 3 << 1 << 0.0 << -1 << 3.0 << 0.0;
    QTest::newRow("3 ceiling cross") << 3 << 1 << 1.0 << -1 << 6.0 << 90.0;
    QTest::newRow("3 floor") << 3 << 2 << 0.0 << 1 << 3.0 << 0.0;
    QTest::newRow("2 floor vertical") << 2 << 2 << 2.0 << -1 << 2.1 << 90.0;
    QTest::newRow("unknown load group") << 0 << 0 << 3.0 << 1 << 0.0 << 90.0;
}

void TestRailsCore::holder_rewrite()
{
    QFETCH(int, direction);
    QFETCH(int, konstruk);
    QFETCH(double, w07);
    QFETCH(int, sign);
    QFETCH(double, kraft1);
    QFETCH(double, w03);
    HolderCatalogueRow h;
    h.designation = "WBD 41/41";
    h.A = 81, h.B = 90, h.S = 5, h.D1 = 11, h.D2 = 13, h.L = 61, h.L1 = 25, h.L2 = 26, h.WBDH = 51, h.G = 0.6;
    h.loads[0] = {6, 3, 0.48, 20, 10, 50.5};
    h.loads[1] = {3, 1.5, 0.24, 10, 5, 25};
    h.loads[2] = {2.1, 1, 0.2, 8, 4, 20};
    const ElementRow r = rewrite_rail_holder(h, {100, direction, w07}, konstruk);
    QCOMPARE(row_value(r, "Bauteil").toString(), QStringLiteral("WBD 41/41"));
    QCOMPARE(row_value(r, "Kraft1").toDouble(), kraft1);
    QCOMPARE(row_value(r, "W02").toDouble(), 81.0);
    QCOMPARE(row_value(r, "W03").toDouble(), w03);
    QCOMPARE(row_value(r, "W04").toDouble(), 5.0);
    QCOMPARE(row_value(r, "W05").toDouble(), 13.0);
    QCOMPARE(row_value(r, "W06").toDouble(), 11.0);
    QCOMPARE(row_value(r, "W29").toDouble(), 0.6);
    QCOMPARE(row_value(r, "W13").toDouble(), 61.0);
    QCOMPARE(row_value(r, "W14").toDouble(), 25.0);
    QCOMPARE(row_value(r, "W15").toDouble(), 26.0);
    QCOMPARE(row_value(r, "W16").toDouble(), 51.0);
    if (w07 == 3.0) {
        for (const char* c : {"Kraft2", "Kraft3", "W10", "W11", "W12"})
            QCOMPARE(row_value(r, c).toDouble(), 0.0);
    }
    if (sign == 0) {
        QVERIFY(!row_value(r, "XL1").isValid());
    } else {
        QCOMPARE(row_value(r, "XL1").toDouble(), 100 + sign * 25.0);
        QCOMPARE(row_value(r, "XL2").toDouble(), 100 + sign * 61.0);
        QCOMPARE(row_value(r, "XL3").toDouble(), 100 + sign * 26.0);
    }
}

void TestRailsCore::support_forward_and_reverse_data()
{
    QTest::addColumn<SupportSide>("side");
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("buildingY");
    QTest::addColumn<QString>("railY");
    QTest::newRow("left 45") << SupportSide::LeftWall << 0 << 1000 << 0 << 45 << "3000" << "2000";
    // tan(315°)·1000 is 999.9999999999995 below: the text must round, not cut.
    QTest::newRow("left 315") << SupportSide::LeftWall << 0 << 1000 << 0 << 315 << "1000" << "2000";
    QTest::newRow("right 135") << SupportSide::RightWall << 5000 << 4000 << 25 << 135 << "3025" << "2025";
}

void TestRailsCore::support_forward_and_reverse()
{
    QFETCH(SupportSide, side);
    QFETCH(int, wall);
    QFETCH(int, x);
    QFETCH(int, t);
    QFETCH(int, alpha);
    QFETCH(QString, buildingY);
    QFETCH(QString, railY);
    const SupportGeometry g{side, 2000, t, wall};
    const auto f = support_forward(g, alpha, x);
    QCOMPARE(*f.buildingY, buildingY);
    QCOMPARE(*f.railY, railY);
    QCOMPARE(support_reverse_angle(g, x, buildingY.toInt()), alpha);
    QCOMPARE(support_reverse_angle({SupportSide::None, 2000, 0, 0}, x, 2500), 0);
}

void TestRailsCore::support_steps_data()
{
    QTest::addColumn<SupportSide>("side");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("left 89 forward") << SupportSide::LeftWall << true << 89 << 271;
    QTest::newRow("left 271 back") << SupportSide::LeftWall << false << 271 << 89;
    QTest::newRow("left 25 back") << SupportSide::LeftWall << false << 25 << 335;
    QTest::newRow("right 155 forward") << SupportSide::RightWall << true << 155 << 205;
    QTest::newRow("right 205 back") << SupportSide::RightWall << false << 205 << 155;
    QTest::newRow("right 91 back") << SupportSide::RightWall << false << 91 << 268;
}

void TestRailsCore::support_steps()
{
    QFETCH(SupportSide, side);
    QFETCH(bool, forward);
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(support_step(side, forward, from, 1).alpha, to);
}

void TestRailsCore::support_row()
{
    SupportInput in;
    in.side = SupportSide::LeftWall;
    in.buildingJoint = jointT;
    in.railJoint = jointT;
    in.label = "S1";
    in.railX = "1000";
    in.railY = "2000";
    in.buildingX = "0";
    in.buildingY = "3000";
    in.alpha = "45";
    in.length = "1400";
    in.shortName = "Frei def. Stütze";
    SupportRail rail{"41/41/2,0", "210007", 41, 7.5, 3.1, 210000, 1.55};
    ElementRow r = ::support_row(in, rail);
    QCOMPARE(row_value(r, "LK").toString(), QStringLiteral("FDS"));
    QCOMPARE(row_value(r, "Bauteil").toString(), QStringLiteral("FDS 41/41/2,0 T T"));
    QCOMPARE(row_value(r, "Kraft1").toDouble(), 4.4);
    QCOMPARE(row_value(r, "Richtung").toInt(), 2);
    QCOMPARE(row_value(r, "W04").toInt(), 2);
    QCOMPARE(row_value(r, "W05").toInt(), 2);
    QCOMPARE(row_value(r, "W06").toDouble(), 210007.0);
    // (90 - 45) * (6000 div 1400 = 4) * 0.05 = 9
    QCOMPARE(row_value(r, "W10").toDouble(), 9.0);
    QCOMPARE(row_value(r, "W13").toDouble(), 1400 / 15.5);
    QCOMPARE(row_value(r, "X1").toInt(), 1000);
    QCOMPARE(row_value(r, "W02").toInt(), 3000);

    in.railJoint.reset();
    in.buildingJoint = jointV;
    rail.articleNo = "2100071";
    in.length = "6100";
    r = ::support_row(in, rail);
    QCOMPARE(row_value(r, "Bauteil").toString(), QStringLiteral("FDS 41/41/2,0 V"));
    QCOMPARE(row_value(r, "W05").toInt(), 0);
    QCOMPARE(row_value(r, "Kraft1").toDouble(), 2.0);
    QCOMPARE(row_value(r, "W06").toDouble(), 0.0);
    QCOMPARE(row_value(r, "W10").toDouble(), 0.0);
    QCOMPARE(support_slenderness(200 * 15.5, 1.55), 200.0);
    in.alpha = "4x";
    QVERIFY_THROWS_EXCEPTION(EConvertError, ::support_row(in, rail));
}

void TestRailsCore::suspension_checks_data()
{
    QTest::addColumn<QString>("hc");
    QTest::addColumn<QString>("hr");
    QTest::addColumn<QString>("L");
    QTest::addColumn<bool>("heights");
    QTest::addColumn<bool>("length");
    QTest::newRow("defaults") << "2500" << "2000" << "1000" << true << true;
    QTest::newRow("rod 4 mm") << "2045" << "2000" << "1000" << false << true;
    QTest::newRow("rod 5 mm") << "2046" << "2000" << "1000" << true << true;
    QTest::newRow("rods 3001") << "5001" << "2000" << "1000" << false << true;
    QTest::newRow("L 149") << "2500" << "2000" << "149" << true << false;
    QTest::newRow("L 150") << "2500" << "2000" << "150" << true << true;
    QTest::newRow("L 6000") << "2500" << "2000" << "6000" << true << true;
    QTest::newRow("L 6001") << "2500" << "2000" << "6001" << true << false;
    QTest::newRow("empty ceiling") << "" << "2000" << "1000" << false << true;
    QTest::newRow("empty rail") << "2500" << "" << "1000" << false << true;
    QTest::newRow("pasted text") << "2500" << "2000" << "1 m" << true << false;
}

void TestRailsCore::suspension_checks()
{
    QFETCH(QString, hc);
    QFETCH(QString, hr);
    QFETCH(QString, L);
    QFETCH(bool, heights);
    QFETCH(bool, length);
    const auto c = check_suspension({hc, hr, L, "", ""}, 41);
    QCOMPARE(c.heightsValid, heights);
    QCOMPARE(c.lengthValid, length);
}

void TestRailsCore::suspension_rows()
{
    const SuspensionInput in{"2500", "2000", "1000", "Gewindestab", "Montageschiene"};
    const auto c = check_suspension(in, 41);
    RodCatalogueRow rod{"GW M10", 0.05, 0.02, 0.49, 9.28, 0.52, 0.4, 0.3, 0.2};
    auto rail = rail_41();
    const auto rows = ::suspension_rows(c, in, rod, rail);
    QCOMPARE(int(rows.size()), 4);
    QCOMPARE(row_value(rows[0], "LK").toString(), QStringLiteral("WD"));
    QCOMPARE(row_value(rows[0], "Y1").toInt(), 2500);
    QCOMPARE(row_value(rows[1], "X").toInt(), 50);
    QCOMPARE(row_value(rows[2], "X1").toInt(), 950);
    QCOMPARE(row_value(rows[1], "XL1").toInt(), 459);
    QCOMPARE(row_value(rows[2], "W14").toDouble(), 0.2);
    QCOMPARE(row_value(rows[3], "XL1").toDouble(), 1.0);
    QCOMPARE(row_value(rows[3], "W19").toDouble(), rail.G);
    QCOMPARE(row_value(rows[3], "W21").toInt(), 210000);
    QCOMPARE(row_value(rows[3], "W02").toString(), QStringLiteral("275"));
    // The rail's catalogue columns are the ones the rail window writes for
    // the same rail, so that taking it over there unchanged changes nothing.
    RailPlacementInput placed;
    placed.length = "1000";
    placed.lage0 = "2000";
    placed.shortName = "Montageschiene";
    const auto p = place_rail(rail, placed);
    for (const char* column : {"Bauteil", "XL1", "XL2", "Kraft1", "W02", "W07", "W08", "W10", "W11", "W12", "W19", "W27"})
        QVERIFY2(row_value(rows[3], column) == row_value(p.row, column), column);
}

void TestRailsCore::special_beam_lines()
{
    const auto f = split_special_beam_line("1;HEA 100 S;12,50;S235JR;100,00;120,00;800,00;;235;210000;");
    const QStringList expected{"1", "HEA 100 S", "12,50", "S235JR", "100,00", "120,00", "800,00", "", "235", "210000"};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(f[i], expected[i]);
    for (const auto& field : split_special_beam_line("kein Feld"))
        QVERIFY(field.isEmpty());
    const auto short_line = split_special_beam_line("1;Kurz;");
    QCOMPARE(short_line[1], QStringLiteral("Kurz"));
    QVERIFY(short_line[2].isEmpty());
}

void TestRailsCore::special_beam_row_values()
{
    const auto beam = special_beam_of(split_special_beam_line("1;U 80 S;8.64;ALU;26,50;32,00;106,00;;80;70000;"));
    SpecialBeamPlacement at{3000, 0, "2000", "0", "3000", "Sonderträger"};
    const ElementRow r = special_beam_row(beam, at, 1);
    QCOMPARE(row_value(r, "LK").toString(), QStringLiteral("SOT"));
    QCOMPARE(row_value(r, "Kurzzeichen").toString(), QStringLiteral("U 80 S"));
    QCOMPARE(row_value(r, "Bauteil").toString(), QStringLiteral("Sonderträger"));
    QCOMPARE(row_value(r, "W12").toDouble(), 8.64);   // written with a point by another locale
    QCOMPARE(row_value(r, "W10").toDouble(), 26.5);
    QCOMPARE(row_value(r, "W14").toDouble(), 70000.0);
    QCOMPARE(row_value(r, "W01").toInt(), 80);
    QCOMPARE(row_value(r, "Y1").toString(), QStringLiteral("2000"));
}

// The statics divide by the section values: a beam whose values are not
// numbers above zero is refused, naming the list's line and the value, as
// the catalogue program refuses to store it: a number in the desktop's
// format with its unit, a text that is no number quoted.
void TestRailsCore::special_beam_section_values_data()
{
    QTest::addColumn<int>("field");   // 2 G, 4 Wy, 5 Wply, 6 Iy, 9 E
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");   // after the line; empty: accepted
    const QString zero = QStringLiteral(": Der Wert muss gr\u00F6\u00DFer als 0 sein, sonst kann die Statik mit dem "
                                        "Sondertr\u00E4ger nicht rechnen.");
    const QString none = QStringLiteral("\u201C ist keine Zahl, so kann die Statik mit dem Sondertr\u00E4ger nicht rechnen.");
    QTest::newRow("comma") << 4 << "26,50" << "";
    QTest::newRow("point") << 2 << "8.64" << "";
    QTest::newRow("small but positive") << 6 << "0,01" << "";
    // As the catalogue program writes a Wpl,y of 0: said with a decimal comma.
    QTest::newRow("Wply zero, written with a point") << 5 << "0.00" << "Wply = 0,00 cm^3" + zero;
    QTest::newRow("Wy zero") << 4 << "0,00" << "Wy = 0,00 cm^3" + zero;
    QTest::newRow("E zero") << 9 << "0" << "E = 0,00 N/mm^2" + zero;
    QTest::newRow("G negative") << 2 << "-8,64" << "G = -8,64 kg/m" + zero;
    QTest::newRow("Iy with an exponent") << 6 << "1e-3" << "Iy = \u201E1e-3" + none;
    QTest::newRow("Wply not a number") << 5 << "abc" << "Wply = \u201Eabc" + none;
    QTest::newRow("E missing") << 9 << "" << "E = \u201E" + none;
    QTest::newRow("E too large") << 9 << "1e400" << "E = \u201E1e400" + none;
    const QString huge(10 * 1024 * 1024, QLatin1Char('9'));
    QTest::newRow("10 MB value") << 4 << QString(huge + QLatin1Char('x')) << "Wy = \u201E" + huge.left(80) + "..." + none;
}

void TestRailsCore::special_beam_section_values()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, said);
    // The words of a German desktop.
    LanguageSources german;
    german.ui_language = [] { return 0; };
    set_language_sources(german);
    auto fields = split_special_beam_line("1;U 80 S;8,64;ALU;26,50;32,00;106,00;;80;70000;");
    fields[size_t(field)] = value;
    const SpecialBeam beam = special_beam_of(fields);
    const SpecialBeamValuesRead read = read_special_beam_values(beam, 7);
    set_language_sources({});
    SpecialBeamPlacement at{3000, 0, "2000", "0", "3000", "Sonderträger"};
    if (said.isEmpty()) {
        QVERIFY2(read.ok, qPrintable(read.error));
        QVERIFY(read.values.G > 0 && read.values.Wy > 0 && read.values.Wply > 0 && read.values.Iy > 0
                && read.values.E > 0);
        QCOMPARE(row_value(special_beam_row(beam, at, 7), "W14").toDouble(), read.values.E);
        return;
    }
    QVERIFY(!read.ok);
    QCOMPARE(read.error, special_beam_file + QStringLiteral(", Zeile 7: ") + said);
    QVERIFY_THROWS_EXCEPTION(EConvertError, special_beam_row(beam, at, 7));
}

void TestRailsCore::firm_beam_rows()
{
    QCOMPARE(firm_beam_length_proposal("0", "3000"), QStringLiteral("3000"));
    QCOMPARE(firm_beam_length_proposal("", ""), QStringLiteral("1000"));
    FirmBeamRow b{"STF 120", "8,15", "31,45", "190,94", "22,36", "67,09"};
    FirmBeamInput in;
    in.orientation = 1;
    in.x = "250";
    in.length = "3000";
    in.lage0 = "2000";
    in.fireCase = true;
    const ElementRow r = firm_beam_row(b, in);
    QCOMPARE(row_value(r, "XL1").toDouble(), 3.0);
    QCOMPARE(row_value(r, "XL2").toInt(), 120);
    QCOMPARE(row_value(r, "Richtung").toInt(), 1);
    QCOMPARE(row_value(r, "W10").toString(), QStringLiteral("22,36"));
    QCOMPARE(row_value(r, "W11").toString(), QStringLiteral("67,09"));
    QCOMPARE(row_value(r, "W22").toInt(), 1);
    QCOMPARE(row_value(r, "X1").toDouble(), 250.0);
    QCOMPARE(row_value(r, "Y").toDouble(), 2000.0);
    QCOMPARE(firm_beam_height("STF 100"), 100);
    QCOMPARE(firm_beam_height("STF 80"), 0);
}

PONTIX_TEST_MAIN(TestRailsCore)
#include "tst_rails_core.moc"
