/*
 * Checks a group of collapsible panels stacked from top to bottom: their positions, when their
 * expand and collapse handlers run, and how headings too long for the panel are shown. The tests
 * build their panels through add() and then drive them from code or by simulated clicks. The form
 * is declared before the group in each test, so the group is destroyed first; the other way round
 * the form would delete a child that lives on the stack.
 */
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "screenshot.h"
#include "testmain.h"

class TestCategoryPanels : public QObject {
    Q_OBJECT
private slots:
    void stack_heights_and_order();
    void expand_fires_at_once_also_from_code();
    void header_click_toggles();
    void collapse_and_expand_all();
    void long_caption_shortened_with_whole_hint();
    void screenshot();
};

// The panel is made with the group as its parent, so callers keep only a plain pointer. The state
// is set here before a caller can attach handlers, so starting collapsed or expanded never adds to
// a test's counts.
static TCategoryPanel* add(TCategoryPanelGroup& g, const QString& caption, int height, bool collapsed)
{
    auto* p = new TCategoryPanel(&g);
    p->setCaption(caption);
    p->setPanelHeight(height);
    p->setCollapsed(collapsed);
    return p;
}

void TestCategoryPanels::stack_heights_and_order()
{
    QWidget form;
    TCategoryPanelGroup g(&form);
    g.setBounds(0, 0, 200, 300);
    TCategoryPanel* a = add(g, QStringLiteral("AK"), 150, false);
    TCategoryPanel* b = add(g, QStringLiteral("FDS"), 120, true);
    TCategoryPanel* c = add(g, QStringLiteral("GW"), 100, true);
    QCOMPARE(a->geometry(), QRect(0, 0, 200, 150));
    QCOMPARE(b->y(), 150);
    QCOMPARE(b->height(), 24);  // collapsed: the header only
    // a takes 150 and the collapsed b its 24-pixel header, so c starts at 150 + 24 = 174. Hiding b
    // gives its 24 back and c moves up to 150.
    QCOMPARE(c->y(), 174);
    b->setVisible(false);
    QCOMPARE(c->y(), 150);
    b->setVisible(true);
    a->MoveToEnd();
    QCOMPARE(g.Panels(2), a);
    QCOMPARE(b->y(), 0);
    // The order is now b, c, a: two collapsed headers of 24 put a at 48.
    QCOMPARE(a->y(), 48);
    // Taller than the group: it scrolls (the stack grows past the view).
    b->Expand();
    c->Expand();
    // With b at 120 and c at 100, a starts at 220 and ends at 370, past the group's 300.
    QVERIFY(a->y() + a->height() > g.height());
    // A control on the panel sits below its header.
    auto* label = new TLabel(a->client());
    label->setBounds(5, 5, 50, 15);
    // The client area begins 1 pixel in and 24 down, so (5, 5) on it is (6, 29) on the panel.
    QCOMPARE(label->mapTo(a, QPoint(0, 0)), QPoint(6, 29));
}

void TestCategoryPanels::expand_fires_at_once_also_from_code()
{
    QWidget form;
    TCategoryPanelGroup g(&form);
    TCategoryPanel* a = add(g, QStringLiteral("AK"), 150, true);
    TCategoryPanel* b = add(g, QStringLiteral("FDS"), 120, true);
    int expands = 0, collapses = 0;
    // Starts as true so that the check below also fails if the handler never runs.
    bool wasCollapsedInHandler = true;
    a->OnExpand = [&](TObject*) {
        ++expands;
        wasCollapsedInHandler = a->collapsed();
        // As the program's handler does: collapse the others.
        b->Collapse();
    };
    a->OnCollapse = [&](TObject*) { ++collapses; };
    // Opened first so that a's handler has a panel to collapse. b has no handlers, so the counts
    // stay a's alone.
    b->Expand();
    a->Expand();
    QCOMPARE(expands, 1);
    QVERIFY(!wasCollapsedInHandler);
    QVERIFY(b->collapsed());
    a->Expand();  // already expanded: nothing
    QCOMPARE(expands, 1);
    a->Collapse();
    QCOMPARE(collapses, 1);
}

void TestCategoryPanels::header_click_toggles()
{
    QWidget form;
    form.resize(220, 320);
    TCategoryPanelGroup g(&form);
    g.setBounds(0, 0, 200, 300);
    TCategoryPanel* a = add(g, QStringLiteral("AK"), 150, true);
    int expands = 0;
    a->OnExpand = [&](TObject*) { ++expands; };
    form.show();
    // y = 10 lies in the 24-pixel header, while y = 60 below lies in the client of the expanded
    // panel.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!a->collapsed());
    QCOMPARE(expands, 1);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(20, 60));  // in the client: no toggle
    QVERIFY(!a->collapsed());
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(a->collapsed());
}

void TestCategoryPanels::collapse_and_expand_all()
{
    QWidget form;
    TCategoryPanelGroup g(&form);
    add(g, QStringLiteral("A"), 100, false);
    // One panel starts expanded and one collapsed, so CollapseAll also meets a panel that is
    // already in the wanted state.
    add(g, QStringLiteral("B"), 100, true);
    g.CollapseAll();
    QVERIFY(g.Panels(0)->collapsed() && g.Panels(1)->collapsed());
    g.ExpandAll();
    QVERIFY(!g.Panels(0)->collapsed() && !g.Panels(1)->collapsed());
}

/// A heading wider than its panel was cut off under the chevron
/// ("Matériau des éléments du bâtin"): it shows shortened with "…", the
/// whole of it as the hint; a heading that fits has none, and a hint the
/// program gave stays.
void TestCategoryPanels::long_caption_shortened_with_whole_hint()
{
    QWidget form;
    form.resize(220, 320);
    TCategoryPanelGroup g(&form);
    g.setBounds(0, 0, 200, 300);
    const QString whole = QStringLiteral("Matériau des éléments du bâtiment et des murs");
    TCategoryPanel* cut = add(g, whole, 80, false);
    TCategoryPanel* fits = add(g, QStringLiteral("Charges"), 80, false);
    TCategoryPanel* hinted = add(g, whole, 80, false);
    hinted->setHint(QStringLiteral("own hint"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
    // grab() paints the form at once, so the tool tips are read after the panels were drawn with
    // their present captions.
    form.grab();
    QCOMPARE(cut->toolTip(), whole);
    QCOMPARE(fits->toolTip(), QString());
    QCOMPARE(hinted->toolTip(), QStringLiteral("own hint"));
    // Shortened in another language, whole again: the hint goes.
    cut->setCaption(QStringLiteral("Material"));
    form.grab();
    QCOMPARE(cut->toolTip(), QString());
}

void TestCategoryPanels::screenshot()
{
    QWidget form;
    form.resize(220, 320);
    TCategoryPanelGroup g(&form);
    g.setBounds(0, 0, 220, 320);
    TImageList images(16, 16);
    TBitmap strip;
    strip.SetSize(32, 16);
    strip.Canvas()->Brush().setColor(clGreen);
    // The strip holds two 16-pixel images: x from 0 to 15 is an arrow pointing right, used for
    // collapsed panels, and x from 16 to 31 one pointing down, used for expanded ones.
    strip.Canvas()->Polygon({Point(4, 2), Point(12, 8), Point(4, 14)});
    strip.Canvas()->Polygon({Point(18, 4), Point(30, 4), Point(24, 12)});
    images.AddMasked(&strip, clWhite);
    g.setImages(&images);
    const char* names[] = {"Konsolen", "Gewindestangen", "Schienen", "Stützen"};
    for (int i = 0; i < 4; ++i) {
        // Only the second panel starts expanded, so the picture shows both header images.
        TCategoryPanel* p = add(g, QString::fromUtf8(names[i]), 110, i != 1);
        p->setCollapsedImageIndex(0);
        p->setExpandedImageIndex(1);
        auto* label = new TLabel(p->client());
        label->setBounds(8, 8, 150, 16);
        label->setCaption(QStringLiteral("Inhalt %1").arg(i));
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
    pontix_test::save_screenshot(&form, QStringLiteral("categorypanels"));
}

PONTIX_TEST_MAIN(TestCategoryPanels)
#include "tst_categorypanels.moc"
