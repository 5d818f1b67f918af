/*
 * Checks the pixel arithmetic of the editor's rulers, its vertical scroll range and the placement
 * of its window. Most expected values can be worked out by hand: a ruler starts at pixel 20, moves
 * left by the scroll position and gives 100 mm as many pixels as the scale says. The two helpers
 * read labels out of a computed layout, so no ruler has to be painted.
 */
#include "testmain.h"

#include "FrameTools.h"

namespace {
// Pixel of the label with the given text; INT_MIN when the ruler shows none.
int label_at(const RulerLayout& r, const QString& text)
{
    for (const RulerLabel& l : r.labels)
        if (l.text == text)
            return l.e;
    // Labels can lie at negative pixels, such as -80 after scrolling, so neither 0 nor -1 could
    // stand for a missing one.
    return INT_MIN;
}

QStringList label_texts(const RulerLayout& r)
{
    QStringList texts;
    for (const RulerLabel& l : r.labels)
        texts << l.text;
    return texts;
}
}  // namespace

class TestRulers : public QObject {
    Q_OBJECT
private slots:
    void metre_labels_data();
    void metre_labels();
    void labelled_metres_and_their_text_offsets();
    void ticks_every_100_mm_and_the_unit_text();
    void scale_below_one_still_ends();
    void dragging_the_ruler_data();
    void dragging_the_ruler();
    void scroll_range_data();
    void scroll_range();
    void editor_beside_the_workbench();
};

void TestRulers::metre_labels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("portal");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("one");
    QTest::addColumn<int>("ten");
    // One metre is 10 times the scale in pixels: 20 + 500 = 520 for metre 1 and 20 + 5000 = 5020
    // for metre 10.
    QTest::newRow("s 50, p 0") << 6000 << 0 << 50 << false << 20 << 520 << 5020;
    QTest::newRow("s 50, p 100") << 6000 << 100 << 50 << false << -80 << 420 << 4920;
    QTest::newRow("s 50, p -500") << 6000 << -500 << 50 << false << 520 << 1020 << 5520;
    QTest::newRow("s 20, p 0") << 6000 << 0 << 20 << false << 20 << 220 << 2020;
    // A portal's ruler counts from model x = -500 mm: 250 pixels at s 50.
    QTest::newRow("portal, s 50") << 6000 << 0 << 50 << true << -230 << 270 << 4770;
    // Labels stop before width - 40.
    QTest::newRow("short ruler") << 600 << 0 << 50 << false << 20 << 520 << INT_MIN;
    // The limit is exclusive: 560 - 40 = 520 is exactly where metre 1 would stand, so it is
    // dropped.
    QTest::newRow("shorter ruler") << 560 << 0 << 50 << false << 20 << INT_MIN << INT_MIN;
}

void TestRulers::metre_labels()
{
    QFETCH(int, width);
    QFETCH(int, scroll);
    QFETCH(int, scale);
    QFETCH(bool, portal);
    QFETCH(int, zero);
    QFETCH(int, one);
    QFETCH(int, ten);
    const RulerLayout r = ruler_layout(width, scroll, scale, portal);
    QCOMPARE(label_at(r, "0"), zero);
    QCOMPARE(label_at(r, "1"), one);
    QCOMPARE(label_at(r, "10"), ten);
}

void TestRulers::labelled_metres_and_their_text_offsets()
{
    // s 5: one metre is 50 pixels, so the whole set of labels fits.
    const RulerLayout r = ruler_layout(6000, 0, 5, false);
    // Single metres are labelled up to 5, then tens up to 50, and after that only 75 and 100.
    QCOMPARE(label_texts(r), QStringList({"0", "1", "2", "3", "4", "5", "10", "20", "30", "40", "50", "75", "100"}));
    for (const RulerLabel& l : r.labels) {
        // The text starts 3 pixels left of its mark for each digit, which keeps it roughly
        // centred.
        const int offset = l.text.size() == 1 ? 3 : l.text.size() == 2 ? 6 : 9;
        QCOMPARE(l.x, l.e - offset);
    }
    QCOMPARE(label_at(r, "75"), 20 + 75 * 50);
    QCOMPARE(label_at(r, "100"), 20 + 100 * 50);
}

void TestRulers::ticks_every_100_mm_and_the_unit_text()
{
    const RulerLayout r = ruler_layout(300, 30, 50, false);
    // The first tick is at 20 - 30 = -10 and the step is 50. The next one, 290, would pass the
    // limit of 300 - 40 = 260.
    QCOMPARE(r.ticks, std::vector<int>({-10, 40, 90, 140, 190, 240}));
    QCOMPARE(r.base_from, -10);
    QCOMPARE(r.base_to, 280);
    QCOMPARE(r.unit_x, 270);
}

void TestRulers::scale_below_one_still_ends()
{
    // A step of zero or less would never reach the end of the ruler, so such scales count as 1.
    // Ticks then run from 20 to 59, which makes 40.
    for (int scale : {0, -5}) {
        const RulerLayout r = ruler_layout(100, 0, scale, false);
        QCOMPARE(int(r.ticks.size()), 40);  // one pixel per 100 mm
        QCOMPARE(label_at(r, "0"), 20);
    }
}

void TestRulers::dragging_the_ruler_data()
{
    QTest::addColumn<int>("canvas");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("height");
    QTest::newRow("down") << 260 << 40 << 300;
    QTest::newRow("up") << 260 << -60 << 200;
    QTest::newRow("to the limit") << 260 << -160 << 100;
    // The sum of 260 and -5000 is far below zero, and the height stops at 100.
    QTest::newRow("far up") << 260 << -5000 << 100;
}

void TestRulers::dragging_the_ruler()
{
    QFETCH(int, canvas);
    QFETCH(int, y);
    QFETCH(int, height);
    QCOMPARE(ruler_drag_height(canvas, y), height);
}

void TestRulers::scroll_range_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("e4");
    QTest::addColumn<double>("e5");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("small");
    // The large step is a tenth of the range, (980 + 900) / 10 = 188, and the small one a fifth of
    // that, 37.6 cut to 37.
    QTest::newRow("start values") << 50 << 300.0 << 80.0 << -900 << 980 << 188 << 37;
    QTest::newRow("s 20") << 20 << 2400.0 << 500.0 << -1560 << 1100 << 266 << 53;
    // Truncated toward zero on both sides.
    QTest::newRow("fractions") << 33 << 101.0 << 7.0 << -666 << 904 << 157 << 31;
}

void TestRulers::scroll_range()
{
    QFETCH(int, scale);
    QFETCH(double, e4);
    QFETCH(double, e5);
    const ScrollRange r = vertical_scroll_range(scale, e4, e5);
    // QTEST compares with the data column of the given name, so the four expected values need no
    // QFETCH.
    QTEST(r.min, "min");
    QTEST(r.max, "max");
    QTEST(r.large, "large");
    QTEST(r.small, "small");
}

void TestRulers::editor_beside_the_workbench()
{
    // The editor fills what remains to the right and below: 1920 - 208 = 1712 wide and 1040 - 120
    // = 920 high.
    const EditorBounds b = editor_bounds(1920, 1040, 120);
    QCOMPARE(b.left, 208);
    QCOMPARE(b.top, 120);
    QCOMPARE(b.width, 1712);
    QCOMPARE(b.height, 920);
}

PONTIX_TEST_MAIN(TestRulers)
#include "tst_rulers.moc"
