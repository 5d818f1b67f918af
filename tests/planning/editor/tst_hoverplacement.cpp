/*
 * Checks where hover pictures of brackets, pipes and struts are placed beside the pointer. The
 * expected positions share one anchor, the pointer plus (12, 44), here (1012, 344); depending on
 * the orientation the picture's whole or half width and height are taken off it. An unknown
 * orientation yields no placement.
 */
#include "testmain.h"

#include "HoverPlacement.h"

class TestHoverPlacement : public QObject {
    Q_OBJECT
private slots:
    void angle_bracket_data();
    void angle_bracket();
    void pipe_data();
    void pipe();
    void strut();
};

// Pointer at (1000, 300) on screen, picture 60 wide and 40 high.
void TestHoverPlacement::angle_bracket_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("0 below right") << 0 << 1012 << 344;
    // Left is 1012 - 60 = 952; the top stays on the anchor.
    QTest::newRow("1 below left") << 1 << 952 << 344;
    QTest::newRow("2 above right") << 2 << 1012 << 304;
    QTest::newRow("3 above left") << 3 << 952 << 304;
    // Centring takes off half the height: 344 - 40 / 2 = 324.
    QTest::newRow("4 pair right, centred") << 4 << 1012 << 324;
    QTest::newRow("5 pair left, centred") << 5 << 952 << 324;
    QTest::newRow("unknown") << 6 << -1 << -1;
}

void TestHoverPlacement::angle_bracket()
{
    QFETCH(int, orientation);
    QFETCH(int, left);
    QFETCH(int, top);
    const auto spot = angle_bracket_hover(1000, 300, orientation, 60, 40);
    QCOMPARE(spot.has_value(), left >= 0);
    // The unknown row passes the comparison above with an empty result, so it must not be
    // dereferenced.
    if (spot) {
        QCOMPARE(spot->left, left);
        QCOMPARE(spot->top, top);
    }
}

void TestHoverPlacement::pipe_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // An odd height shows the integer halving of the centred cases.
    QTest::newRow("0 above") << 0 << 982 << 303;
    QTest::newRow("1 below") << 1 << 982 << 344;
    // 41 / 2 is cut to 20, hence 344 - 20 = 324.
    QTest::newRow("2 left") << 2 << 952 << 324;
    QTest::newRow("3 right") << 3 << 1012 << 324;
    QTest::newRow("unknown") << 4 << -1 << -1;
}

void TestHoverPlacement::pipe()
{
    QFETCH(int, orientation);
    QFETCH(int, left);
    QFETCH(int, top);
    const auto spot = pipe_hover(1000, 300, orientation, 60, 41);
    QCOMPARE(spot.has_value(), left >= 0);
    if (spot) {
        QCOMPARE(spot->left, left);
        QCOMPARE(spot->top, top);
    }
}

void TestHoverPlacement::strut()
{
    // Section 41 mm at scale 50: H = trunc(20.5 + 10) = 30, W = trunc(20.5 + 21) = 41.
    const auto up_right = strut_hover(1000, 300, 0, 41, 50);
    // QVERIFY leaves the test on failure, so the accesses below need a value.
    QVERIFY(up_right);
    QCOMPARE(up_right->H, 30);
    QCOMPARE(up_right->W, 41);
    QCOMPARE(up_right->spot.left, 1012);
    QCOMPARE(up_right->spot.top, 314);
    QCOMPARE(up_right->draw_x, 31);
    QCOMPARE(up_right->draw_y, 0);
    const auto down_left = strut_hover(1000, 300, 3, 41, 50);
    QVERIFY(down_left);
    // The whole picture is taken off to the left: 1012 - 41 = 971.
    QCOMPARE(down_left->spot.left, 971);
    QCOMPARE(down_left->spot.top, 344);
    QCOMPARE(down_left->draw_x, 10);
    QCOMPARE(down_left->draw_y, 30);
    QVERIFY(!strut_hover(1000, 300, 4, 41, 50));
}

PONTIX_TEST_MAIN(TestHoverPlacement)
#include "tst_hoverplacement.moc"
