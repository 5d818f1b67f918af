/*
 * Checks how a portal frame's posts and levels are turned into connector names, drawing codes and
 * axis heights. The lookups answer a combination they do not support with empty text, so many rows
 * pin down where nothing may be drawn or offered. Each function under test depends on its
 * arguments alone here, and the tests can run in any order.
 */
#include "testmain.h"

#include "PortalMembers.h"

class TestPortalMembers : public QObject {
    Q_OBJECT
private slots:
    void posts_data();
    void posts();
    void end_connectors_data();
    void end_connectors();
    void level_axis();
};

void TestPortalMembers::posts_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<bool>("floor");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("connector");
    QTest::addColumn<int>("profile_code");
    QTest::addColumn<int>("connector_code");
    // Both codes follow from side and mounting: the right post adds 1 and standing on the floor
    // adds 2. The profile code starts at 10 and the connector code at 0, so a right, standing post
    // gets 13 and 3.
    QTest::newRow("left, hung") << "TP_V1" << "TP T 80" << false << "TP T 80" << "WBD T 80" << 10 << 0;
    QTest::newRow("right, hung") << "TP_V2" << "TP T 100" << false << "TP T 100" << "WBD T 100" << 11 << 1;
    QTest::newRow("left, standing") << "TP_V1" << "TP T 100/160" << true << "TP T 100/160" << "WBD T 100/160" << 12 << 2;
    QTest::newRow("right, standing") << "TP_V2" << "TP T 80" << true << "TP T 80" << "WBD T 80" << 13 << 3;
    // The zeros are only fillers, because codes are compared only when a profile name is expected.
    QTest::newRow("80/30 post draws nothing") << "TP_V1" << "TP T 80/30" << false << "" << "" << 0 << 0;
    QTest::newRow("unknown profile") << "TP_V1" << "IPE 100" << false << "" << "" << 0 << 0;
}

void TestPortalMembers::posts()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(bool, floor);
    QFETCH(QString, profile);
    QFETCH(QString, connector);
    QFETCH(int, profile_code);
    QFETCH(int, connector_code);
    const PostKeys k = frame_post_keys(lk, bauteil, floor);
    QCOMPARE(k.profile, profile);
    QCOMPARE(k.connector, connector);
    // For a post that yields no profile, the test leaves open what the codes contain.
    if (!profile.isEmpty()) {
        QCOMPARE(k.profile_code, profile_code);
        QCOMPARE(k.connector_code, connector_code);
    }
}

void TestPortalMembers::end_connectors_data()
{
    // Series 0, 1 and 2 stand for 80, 100 and 100x160, and choice counts from 0.
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("connector");
    QTest::newRow("80/30, 80 series, first") << "TP T 80/30" << 0 << 0 << "STA T 80/30-E";
    QTest::newRow("80/30, second choice") << "TP T 80/30" << 0 << 1 << "";
    QTest::newRow("80/30, 100 series") << "TP T 80/30" << 1 << 0 << "";
    QTest::newRow("80, 80 series") << "TP T 80" << 0 << 1 << "STA T 80-E";
    // When post and series differ, the connector's name holds both sizes, the series first.
    QTest::newRow("80, 100 series, second") << "TP T 80" << 1 << 1 << "STA T 100-80-E";
    QTest::newRow("80, 100x160 series") << "TP T 80" << 2 << 1 << "";
    QTest::newRow("100, 100 series") << "TP T 100" << 1 << 0 << "STA T 100";
    // The second choice is the variant ending in E. The 80/30 profile differs: its E variant is
    // already the first choice and the only one.
    QTest::newRow("100, 100x160 series") << "TP T 100" << 2 << 1 << "STA T 100-E";
    QTest::newRow("100, 80 series") << "TP T 100" << 0 << 0 << "";
    // Series and choice do not matter for this profile, which is why an otherwise unused choice of
    // 7 still finds the connector.
    QTest::newRow("100/160, any") << "TP T 100/160" << 0 << 7 << "WDP T 100-140";
    QTest::newRow("third choice") << "TP T 80" << 0 << 2 << "";
}

void TestPortalMembers::end_connectors()
{
    QFETCH(QString, bauteil);
    QFETCH(int, series);
    QFETCH(int, choice);
    QFETCH(QString, connector);
    QCOMPARE(frame_end_connector(bauteil, series, choice), connector);
}

void TestPortalMembers::level_axis()
{
    // Level 1 at 500 mm with an 80 mm profile: the axis 460 mm above the
    // floor line, or 540 mm below the ceiling line.
    QCOMPARE(frame_level_axis(500, 80, true), -460);
    // Half the profile is added going down, 500 + 40 = 540, and subtracted going up, 500 - 40 =
    // 460, where the result is negative.
    QCOMPARE(frame_level_axis(500, 80, false), 540);
    // Halving is done in whole millimetres: 81 / 2 is 40, so the axis stays at 540.
    QCOMPARE(frame_level_axis(500, 81, false), 540);
}

PONTIX_TEST_MAIN(TestPortalMembers)
#include "tst_portalmembers.moc"
