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

    // Four anchors (two levels), post 1800, span 1000.
    void partsListOfTwoLevels()
    {
        QCOMPARE(portal_saw_length(0, 1800, 1000), 1780);
        QCOMPARE(portal_saw_length(1, 1800, 1000), 970);
        QCOMPARE(portal_saw_length(2, 1800, 1000), 970);
        QCOMPARE(portal_cut_length_m(4, 1800, 1000), 5.5);
        QCOMPARE(portal_end_adapters(4), 4);
        QCOMPARE(frame_order::screws_needed(portal_end_adapters(4)), 40);
    }

    void endAdaptersAndLengthsByAnchorCount_data()
    {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<int>("adapters");
        QTest::addColumn<double>("cut");
        QTest::addColumn<double>("weightLength");
        // (2·1780 + m·970) / 1000; the weight length takes (970·n/2).
        QTest::newRow("one level") << 2 << 2 << 4.53 << 4.53;
        QTest::newRow("two levels") << 4 << 4 << 5.5 << 5.5;
        QTest::newRow("three levels") << 6 << 6 << 6.47 << 6.47;
        // Another count is not refused: two adapters, one beam to cut, while
        // the weight counts the actual anchors.
        QTest::newRow("no anchors") << 0 << 2 << 4.53 << 3.56;
        QTest::newRow("three anchors") << 3 << 2 << 4.53 << 5.015;
    }
    void endAdaptersAndLengthsByAnchorCount()
    {
        QFETCH(int, anchors);
        QFETCH(int, adapters);
        QFETCH(double, cut);
        QFETCH(double, weightLength);
        QCOMPARE(portal_end_adapters(anchors), adapters);
        QVERIFY(std::abs(portal_cut_length_m(anchors, 1800, 1000) - cut) < 1e-9);
        QVERIFY(std::abs(portal_weight_length_m(anchors, 1800, 1000) - weightLength) < 1e-9);
    }

    // One rule for the profile's weight per metre, used by the parts-list
    // window and the report alike: 6.4 kg/m for the 80 series, 10.8 kg/m
    // for the 100 series.
    void weightPerMetreBySeries()
    {
        using namespace frame_order;
        QCOMPARE(series_of(frame_parts::kProfile80), Series::S80);
        QCOMPARE(series_of(QStringLiteral("80")), Series::S80);
        QCOMPARE(series_of(frame_parts::kProfile100), Series::S100);
        QCOMPARE(series_of(frame_parts::kProfile100160), Series::Other);
        QCOMPARE(series_of(QString()), Series::Other);
        QCOMPARE(profile_mass_per_metre(Series::S80), 6.4);
        QCOMPARE(profile_mass_per_metre(Series::S100), 10.8);
        QCOMPARE(profile_mass_per_metre(Series::Other), 0.0);
    }

    void partsWeight_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("adapters");
        QTest::addColumn<double>("kg");
        using S = frame_order::Series;
        // 10.8·4.53 + 12.2 + 2.4·2 + 0.03·24
        QTest::newRow("100 series, one level") << int(S::S100) << 4.53 << 2 << 66.644;
        // 6.4·4.53 + 12.2 + 4.8 + 0.72
        QTest::newRow("80 series, one level") << int(S::S80) << 4.53 << 2 << 46.712;
        // 6.4·5.5 + 12.2 + 9.6 + 0.03·40
        QTest::newRow("80 series, two levels") << int(S::S80) << 5.5 << 4 << 58.2;
        // 10.8·6.47 + 12.2 + 14.4 + 0.03·56
        QTest::newRow("100 series, three levels") << int(S::S100) << 6.47 << 6 << 98.156;
        QTest::newRow("100/160 series") << int(S::Other) << 5.5 << 4 << 0.0;
    }
    void partsWeight()
    {
        QFETCH(int, series);
        QFETCH(double, metres);
        QFETCH(int, adapters);
        QFETCH(double, kg);
        const double w = frame_order::parts_weight(frame_order::Series(series), metres, adapters);
        QVERIFY2(std::abs(w - kg) < 1e-9, qPrintable(QString::number(w, 'g', 12)));
    }

    void orderedPartsBySeries()
    {
        using namespace frame_order;
        QCOMPARE(ordered_profile(true), frame_parts::kProfile80);
        QCOMPARE(ordered_profile(false), frame_parts::kProfile100);
        QCOMPARE(ordered_holder(true), frame_parts::kWallPlate80);
        QCOMPARE(ordered_holder(false), frame_parts::kWallPlate100);
        QCOMPARE(ordered_end_adapter(true), frame_parts::kConnector80);
        QCOMPARE(ordered_end_adapter(false), frame_parts::kConnector100);
        QCOMPARE(ordered_screw(), frame_parts::kScrew);
        QCOMPARE(printed_holder(true), frame_parts::kHolderPrinted80);
        QCOMPARE(printed_holder(false), frame_parts::kHolderPrinted100);
    }

    // The ordered parts' article numbers are the frame catalogue's (the
    // placement forms read them there); the screw's is fixed; the 100/160
    // series has none.
    void articleNumbersAreTheCatalogues()
    {
        using namespace frame_order;
        const QString sm1 = QDir(pontix_test::install_dir()).filePath(QStringLiteral("DBLumdo_3/pontix_SM1.db"));
        TADOConnection db;
        db.setConnectionString(sm1);
        db.setReadOnly(true);
        db.Open();
        auto catalogue = [&db](const char* table, const QString& designation) {
            TADOQuery q(&db);
            q.SQL.Add(QStringLiteral("SELECT Artikelnummer FROM %1 WHERE Profil = :p").arg(QLatin1String(table)));
            q.Parameters.ParamByName(QStringLiteral("p")).setValue(designation);
            q.Open();
            return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Artikelnummer")).AsString();
        };
        for (bool s80 : {true, false}) {
            const Articles a = ordered_articles(s80 ? Series::S80 : Series::S100);
            QCOMPARE(a.profile, catalogue("trastel_TPTXX", ordered_profile(s80)));
            QCOMPARE(a.holder, catalogue("trastel_wbd", ordered_holder(s80)));
            QCOMPARE(a.endAdapter, catalogue("trastel_wbd", ordered_end_adapter(s80)));
            QVERIFY(!a.profile.isEmpty() && !a.holder.isEmpty() && !a.endAdapter.isEmpty());
            QCOMPARE(a.screw, frame_parts::kArticleScrew);
        }
        QCOMPARE(ordered_articles(Series::S80).profile, QStringLiteral("810001"));
        QCOMPARE(ordered_articles(Series::S100).endAdapter, QStringLiteral("820063"));
        const Articles other = ordered_articles(Series::Other);
        QVERIFY(other.profile.isEmpty() && other.holder.isEmpty() && other.endAdapter.isEmpty() && other.screw.isEmpty());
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
