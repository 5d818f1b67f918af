// The numbers behind the portal report's parts lists, holder forces and
// load rows, and the parts' weight rule shared with the parts-list window.
#include "testmain.h"

#include "ADODB.h"
#include "FrameOrder.h"
#include "FrameParts.h"
#include "PortalLoadNumbers.h"
#include "PortalPartsNumbers.h"
#include "screenshot.h"
#include "SysUtils.h"

#include <cmath>

class PortalNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    // The parts besides the profiles: 12.2 kg for the two holders, 2.4 kg
    // per end adapter, 0.03 kg per needed screw (8 per adapter and 8).
    void partsWeightWithoutProfile()
    {
        QCOMPARE(frame_order::screws_needed(4), 40);
        const struct {
            int adapters;
            double kg;
        } rows[] = {{2, 12.2 + 4.8 + 0.72}, {4, 12.2 + 9.6 + 1.2}, {6, 12.2 + 14.4 + 1.68}};
        for (const auto& r : rows)
            QVERIFY2(std::abs(frame_order::parts_weight_without_profile(r.adapters) - r.kg) < 1e-9,
                     qPrintable(QString::number(r.adapters)));
    }

    void orderedParts()
    {
        using namespace frame_order;
        QCOMPARE(ordered_holder(true), frame_parts::kWallPlate80);
        QCOMPARE(ordered_holder(false), frame_parts::kWallPlate100);
        QCOMPARE(ordered_screw(), frame_parts::kScrew);
        QCOMPARE(printed_holder(true), frame_parts::kHolderPrinted80);
        QCOMPARE(printed_holder(false), frame_parts::kHolderPrinted100);
    }

    // Every post series the workbench offers is ordered from the catalogue:
    // its profile with an article and a weight per metre, its holder and
    // the end adapters of the levels it takes, each with an article.
    void everyPostSeriesIsInTheCatalogue()
    {
        const QString sm1 = QDir(pontix_test::install_dir()).filePath(QStringLiteral("DBLumdo_3/pontix_SM1.db"));
        TADOConnection db;
        db.setConnectionString(sm1);
        db.setReadOnly(true);
        db.Open();
        auto catalogue = [&db](const char* table, const QString& designation, const char* column) {
            TADOQuery q(&db);
            q.SQL.Add(QStringLiteral("SELECT %1 FROM %2 WHERE Profil = :p").arg(QLatin1String(column), QLatin1String(table)));
            q.Parameters.ParamByName(QStringLiteral("p")).setValue(designation);
            q.Open();
            return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(column)).AsString();
        };
        const struct {
            QString post, article, holder, holderArticle;
            double kgPerMetre;
        } series[] = {
            {frame_parts::kProfile80, "810001", frame_parts::kWallPlate80, "820001", 6.4},
            {frame_parts::kProfile100, "810003", frame_parts::kWallPlate100, "820003", 10.8},
            {frame_parts::kProfile100160, "810004", frame_parts::kWallPlate100160, "820069", 14.1},
        };
        for (const auto& s : series) {
            QCOMPARE(catalogue("trastel_TPTXX", s.post, "Artikelnummer"), s.article);
            // The list weighs the catalogue's mass rounded to one decimal.
            QCOMPARE(std::round(catalogue("trastel_TPTXX", s.post, "G").replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 10) / 10, s.kgPerMetre);
            QCOMPARE(catalogue("trastel_wbd", s.holder, "Artikelnummer"), s.holderArticle);
        }
        for (const QString& adapter : {frame_parts::kConnector80, frame_parts::kConnector100, frame_parts::kPlateConnector100})
            QVERIFY2(!catalogue("trastel_wbd", adapter, "Artikelnummer").isEmpty(), qPrintable(adapter));
    }

    // Holder offset 50 for the 100 series' holder, 40 otherwise; the anchors
    // lie 67 mm either side of the holder, the report's x offset is 1000.
    void anchorAndHolderPositions()
    {
        const int e100 = portal_holder_offset(frame_parts::kWallPlate100);
        const int e80 = portal_holder_offset(frame_parts::kWallPlate80);
        QCOMPARE(e100, 50);
        QCOMPARE(e80, 40);
        QCOMPARE(portal_holder_offset(frame_parts::kWallPlate100160), 40);
        QCOMPARE(portal_holder_offset(frame_parts::kHolderPrinted100), 50);
        QCOMPARE(portal_holder_offset(frame_parts::kHolderPrinted80), 40);
        int x = 0;
        QVERIFY(portal_anchor_x(0, 1000, e100, x));
        QCOMPARE(x, 883);
        QVERIFY(portal_anchor_x(0, 1000, e80, x));
        QCOMPARE(x, 893);
        QVERIFY(portal_anchor_x(1, 1000, e80, x));
        QCOMPARE(x, 1027);
        QVERIFY(portal_anchor_x(2, 1000, e80, x));
        QCOMPARE(x, 1973);
        QVERIFY(portal_anchor_x(3, 1000, e80, x));
        QCOMPARE(x, 2107);
        QVERIFY(!portal_anchor_x(4, 1000, e80, x));
        QVERIFY(!portal_anchor_x(-1, 1000, e80, x));
        QVERIFY(portal_holder_x(0, 1000, e100, x));
        QCOMPARE(x, 950);
        QVERIFY(portal_holder_x(1, 1000, e100, x));
        QCOMPARE(x, 2050);
        QVERIFY(!portal_holder_x(2, 1000, e100, x));
    }

    // Holder A1: M 1.34 kNm, N 8 kN, V 2 kN; holder A2: M -0.67, N 4, V 1.
    void anchorForces()
    {
        const PortalAnchorForces f = portal_anchor_forces({1.34, 8, 2}, {-0.67, 4, 1});
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        // N/4 ± M/0.134/2
        QVERIFY(near(f.normal[0], 2 + 5));
        QVERIFY(near(f.normal[1], 2 - 5));
        QVERIFY(near(f.normal[2], 1 + 2.5));
        QVERIFY(near(f.normal[3], 1 - 2.5));
        QVERIFY(near(f.shear[0], 0.5) && near(f.shear[1], 0.5));
        QVERIFY(near(f.shear[2], 0.25) && near(f.shear[3], 0.25));
        QVERIFY(near(f.resultant[0], std::sqrt(49 + 0.25)));
        QVERIFY(near(f.resultant[1], std::sqrt(9 + 0.25)));
        // The holder's normal force is its N again; shear its V.
        QVERIFY(near(f.holderNormal[0], 8) && near(f.holderNormal[1], 4));
        QVERIFY(near(f.holderShear[0], 2) && near(f.holderShear[1], 1));
        QVERIFY(near(f.holderResultant[0], 2 * (f.resultant[0] + f.resultant[1])));
        QVERIFY(near(f.holderResultant[1], 2 * (f.resultant[2] + f.resultant[3])));
    }

    void memberLine()
    {
        const PortalMember m = portal_member(QStringLiteral("000000;001800;001000;TP_E1;TP T 80;8,69;81,855;20,464;80;210000;0;0;1800;"));
        QCOMPARE(m.x, 0.0);
        QCOMPARE(m.y, 1800.0);
        QCOMPARE(m.length, 1000.0);
        QCOMPARE(m.key, QStringLiteral("TP_E1"));
        QCOMPARE(m.profile, QStringLiteral("TP T 80"));
        QVERIFY(std::abs(portal_member_mass(m) - 8.69 / 1.35) < 1e-12);
        // 6.437 kg/m over 1 m: 0.0631 kN
        QVERIFY(std::abs(portal_member_self_weight(m) - 8.69 * 9.81 / 1000 / 1.35) < 1e-12);
        QCOMPARE(portal_level_of(QStringLiteral("TP_E3")), 3);
        QVERIFY(portal_is_post(QStringLiteral("TP_V2")));
        QVERIFY(!portal_is_beam(QStringLiteral("TP_V1")));
        QVERIFY_THROWS_EXCEPTION(EConvertError, portal_member(QStringLiteral("x;0;0;TP_E1;TP T 80;1;")));
    }

    void loadRows()
    {
        // 2.7 kN × 1.35 = 3645 N factored
        QVERIFY(std::abs(portal_point_load(3645, 1.35) - 2.7) < 1e-12);
        // 0.5 kN/m over 500 mm, factored 1.5: total 375 N
        const std::optional<double> q = portal_line_load(375, 500, 1.5);
        QVERIFY(q && std::abs(*q - 0.5) < 1e-12);
        QVERIFY(std::abs(portal_line_total(375, 1.5) - 0.25) < 1e-12);
        // A load without length has no load per metre.
        QVERIFY(!portal_line_load(375, 0, 1.5));
    }
};

PONTIX_TEST_MAIN(PortalNumbersTest)
#include "tst_portal_numbers.moc"
