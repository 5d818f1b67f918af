// Which values of today's catalogue a saved frame profile row takes on
// opening: the profile by its designation, the axis by the member's kind
// and, for a single profile, by the section height it is drawn with.
#include "testmain.h"

#include "FrameProfileRows.h"

using namespace frame_profile_rows;

namespace {

// The catalogue's profiles (H about y, B about z; I cm^4, W cm^3, G kg/m).
const std::vector<CatalogueProfile>& catalogue()
{
    static const std::vector<CatalogueProfile> rows{
        {"TP T 80", 80, 80, 63.49, 63.49, 15.87, 15.87, 6.43629, 210000},
        {"TP T 80/30", 80, 30, 35.0, 6.74, 8.75, 4.49333, 4.35604, 210000},
        {"TP T 100/160", 160, 100, 559.318, 280.202, 69.9148, 56.0403, 14.0954, 210000}};
    return rows;
}

}  // namespace

class TestFrameProfileRows : public QObject {
    Q_OBJECT
private slots:
    void values_by_designation_and_axis_data()
    {
        QTest::addColumn<QString>("lk");
        QTest::addColumn<QString>("bauteil");
        QTest::addColumn<double>("w02");
        QTest::addColumn<double>("xl2");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("I");
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("G");
        QTest::addColumn<bool>("withE");
        // Portal members: the 80/30 as a level lies flat, the rest stand.
        QTest::newRow("level of 80/30") << "TP_E1" << "TP T 80/30" << 0.0 << 0.0 << true << 6.74 << 4.49333 << 4.35604 << true;
        QTest::newRow("post of 80") << "TP_V2" << "TP T 80" << 0.0 << 0.0 << true << 63.49 << 15.87 << 6.43629 << true;
        QTest::newRow("80 under its older name") << "TP_E3" << "Tr\u00e4gerprofil TP T 80" << 0.0 << 0.0 << true << 63.49
                                                  << 15.87 << 6.43629 << true;
        // A single profile: its drawn section height names the axis, so an
        // older build's flat 80/30 (orientation 0, 30 mm) opens flat and
        // its upright one (orientation 1, 80 mm) upright.
        QTest::newRow("80/30 upright") << "STF" << "TP T 80/30" << 0.0 << 80.0 << true << 35.0 << 8.75 << 4.35604 << false;
        QTest::newRow("80/30 turned flat") << "STF" << "TP T 80/30" << 1.0 << 30.0 << true << 6.74 << 4.49333 << 4.35604 << false;
        QTest::newRow("older 80/30 flat") << "STF" << "TP T 80/30" << 0.0 << 30.0 << true << 6.74 << 4.49333 << 4.35604 << false;
        QTest::newRow("older 80/30 upright") << "STF" << "TP T 80/30" << 1.0 << 80.0 << true << 35.0 << 8.75 << 4.35604 << false;
        QTest::newRow("80/30 without height") << "STF" << "TP T 80/30" << 1.0 << 0.0 << true << 6.74 << 4.49333 << 4.35604 << false;
        QTest::newRow("100/160 turned") << "STF" << "TP T 100/160" << 1.0 << 100.0 << true << 280.202 << 56.0403 << 14.0954 << false;
        QTest::newRow("80 turned") << "STF" << "TP T 80" << 1.0 << 80.0 << true << 63.49 << 15.87 << 6.43629 << false;
        // Rows that keep what the file says.
        QTest::newRow("steel beam") << "STF" << "HEA 100" << 0.0 << 96.0 << false << 0.0 << 0.0 << 0.0 << false;
        QTest::newRow("profile the catalogue lacks") << "TP_E1" << "TP T 100" << 0.0 << 0.0 << false << 0.0 << 0.0 << 0.0 << false;
        QTest::newRow("rail") << "NC7" << "TP T 80" << 0.0 << 0.0 << false << 0.0 << 0.0 << 0.0 << false;
    }
    void values_by_designation_and_axis()
    {
        QFETCH(QString, lk);
        QFETCH(QString, bauteil);
        QFETCH(double, w02);
        QFETCH(double, xl2);
        QFETCH(bool, taken);
        const std::optional<ProfileValues> v = catalogue_values({lk, bauteil, w02, xl2}, catalogue());
        QCOMPARE(v.has_value(), taken);
        if (!taken)
            return;
        QFETCH(double, I);
        QFETCH(double, W);
        QFETCH(double, G);
        QFETCH(bool, withE);
        QCOMPARE(v->W11, I);
        QCOMPARE(v->W10, W);
        QCOMPARE(v->W12, G);
        QCOMPARE(v->W21.has_value(), withE);
        if (withE)
            QCOMPARE(*v->W21, 210000.0);
    }

    // A catalogue row without its values would put a zero divisor into the
    // statics: the row keeps the file's values instead.
    void catalogue_row_without_values_is_not_taken()
    {
        std::vector<CatalogueProfile> rows = catalogue();
        rows[1].Iz = 0;
        QVERIFY(!catalogue_values({"TP_E1", "TP T 80/30", 0, 0}, rows));
        QVERIFY(catalogue_values({"STF", "TP T 80/30", 0, 80}, rows));
        QVERIFY(!catalogue_values({"TP_V1", "TP T 80", 0, 0}, {}));
    }
};

PONTIX_TEST_MAIN(TestFrameProfileRows)
#include "tst_frame_profile_rows.moc"
