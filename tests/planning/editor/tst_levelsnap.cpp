/*
 * Checks how loads snap to the levels of a frame portal. Both tests use the same levels and a
 * ceiling at 4000, and run once per data row. Heights count up from the floor or, for a portal
 * hung from the ceiling, down from it, and the snapped value is converted back: level 1500 becomes
 * 4000 - 1500 = 2500.
 */
#include "testmain.h"

#include "LevelSnap.h"

class TestLevelSnap : public QObject {
    Q_OBJECT
private slots:
    void distributed_load_data();
    void distributed_load();
    void point_load_data();
    void point_load();
};

namespace {
// Levels at 1500 and 2500 mm (measured from the portal's base); the third
// is switched off.
PortalLevels levels()
{
    PortalLevels l;
    l.height[0] = 1500;
    l.height[1] = 2500;
    // The inactive level still has a height, so a row can point exactly at it and expect no snap.
    l.height[2] = 2000;
    l.active[0] = l.active[1] = true;
    return l;
}
}  // namespace

void TestLevelSnap::distributed_load_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("from_ceiling");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<int>("expected");   // -1: no snap
    // On the floor: window 1399 < y < 1701 around level 1.
    QTest::newRow("floor, near level 1") << 1450 << false << false << 1500;
    QTest::newRow("floor, window edge excluded") << 1399 << false << false << -1;
    QTest::newRow("floor, inactive level 3") << 2000 << false << false << -1;
    // A load on the profile snaps 100 lower: 1500 - 100 = 1400.
    QTest::newRow("floor, on the profile") << 1300 << false << true << 1400;
    // From a ceiling at 4000: y 2400 is 1600 below the ceiling, near level 1.
    QTest::newRow("ceiling, near level 1") << 2400 << true << false << 2500;
    // Measured downward the 100 is added: 4000 - (1500 + 100) = 2400.
    QTest::newRow("ceiling, on the profile") << 2400 << true << true << 2400;
}

void TestLevelSnap::distributed_load()
{
    QFETCH(int, y);
    QFETCH(bool, from_ceiling);
    QFETCH(bool, raised);
    QFETCH(int, expected);
    const auto v = snap_distributed_load(levels(), y, 4000, from_ceiling, raised, false);
    // An empty result is mapped to -1, matching the table's mark for no snap.
    QCOMPARE(v.value_or(-1), expected);
}

void TestLevelSnap::point_load_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("from_ceiling");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<bool>("p80");
    QTest::addColumn<int>("expected");
    QTest::newRow("floor, on the level") << 1520 << false << false << false << 1500;
    // Under the profile the load goes to 1500 - 50 - 90 = 1360.
    QTest::newRow("floor, below the profile") << 1400 << false << false << false << 1360;
    // An upward load omits the 90 and stops at 1500 - 50 = 1450; with the 80 profile the step is
    // 30, giving 1470.
    QTest::newRow("floor, below, upward") << 1400 << false << true << false << 1450;
    QTest::newRow("floor, below, upward, 80") << 1400 << false << true << true << 1470;
    QTest::newRow("floor, far away") << 1000 << false << false << false << -1;
    // Ceiling at 4000: y 2480 is 1520 below it.
    QTest::newRow("ceiling, on the level") << 2480 << true << false << false << 2500;
    // y 2400 is 1600 below the ceiling, past the profile of level 1, so the result is 4000 - 1500
    // - 140 = 2360.
    QTest::newRow("ceiling, under the profile") << 2400 << true << false << false << 2360;
}

void TestLevelSnap::point_load()
{
    QFETCH(int, y);
    QFETCH(bool, from_ceiling);
    QFETCH(bool, upward);
    QFETCH(bool, p80);
    QFETCH(int, expected);
    const auto v = snap_point_load(levels(), y, 4000, from_ceiling, upward, p80);
    QCOMPARE(v.value_or(-1), expected);
}

PONTIX_TEST_MAIN(TestLevelSnap)
#include "tst_levelsnap.moc"
