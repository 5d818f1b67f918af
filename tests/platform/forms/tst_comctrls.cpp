/*
 * Checks the common controls: page control, tool bar, image list, status and progress bars,
 * up-down, track bar, tree view and scroll box. The tests pin down which index counts what, which
 * changes call a handler and which stay silent, and how values are held within their range. Where
 * handlers matter, lambdas count or record the calls while the test acts from code or through
 * simulated events. Some tests also look up the Qt widget inside a control, to compare what the
 * user sees with what the control reports.
 */
#include "ComCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "screenshot.h"
#include "testmain.h"

#include <QContextMenuEvent>
#include <QProgressBar>
#include <QTreeWidget>
#include <QSlider>

class TestComCtrls : public QObject {
    Q_OBJECT
private slots:
    void tab_index_counts_shown_tabs_only();
    void active_page_from_code_fires_nothing();
    void user_tab_change_asks_and_fires();
    void owner_drawn_tabs();
    void tool_buttons();
    void tool_bar_shows_a_main_menu();
    void image_list_slices_and_draws();
    void status_bar_and_progress_bar();
    void up_down_with_its_edit();
    void track_bar_keeps_its_range();
    void tree_view();
    void tree_view_right_click_menu();
    void scroll_box_scrolls_its_content();
    void screenshot();
};

// Makes n pages captioned "Tab 0" onwards, so a page can still be recognised by its caption after
// it was moved. No page is activated here; the tests that follow rely on page 0 being active from
// the start. The parent deletes the page control.
static TPageControl* make_pages(QWidget* parent, int n)
{
    auto* pc = new TPageControl(parent);
    pc->setBounds(0, 0, 400, 200);
    for (int i = 0; i < n; ++i) {
        auto* ts = new TTabSheet(pc);
        ts->setCaption(QStringLiteral("Tab %1").arg(i));
    }
    return pc;
}

void TestComCtrls::tab_index_counts_shown_tabs_only()
{
    QWidget form;
    TPageControl* pc = make_pages(&form, 4);
    pc->Pages(1)->setTabVisible(false);
    QCOMPARE(pc->tabCount(), 3);
    pc->setActivePageIndex(2);
    QCOMPARE(pc->activePageIndex(), 2);
    // Page indices count every page, tab indices only the shown ones. With page 1 hidden, the tabs
    // 0, 1, 2 belong to the pages 0, 2, 3, so page 2 is tab 1.
    QCOMPARE(pc->tabIndex(), 1);
    QCOMPARE(pc->Pages(3)->tabIndex(), 2);
    pc->setActivePageIndex(1);  // a page whose tab is hidden can be active
    QCOMPARE(pc->tabIndex(), -1);
    QVERIFY(pc->Pages(1)->isVisibleTo(pc));
    QVERIFY(!pc->Pages(2)->isVisibleTo(pc));
    pc->setTabIndex(2);
    QCOMPARE(pc->activePage(), pc->Pages(3));
    // The order becomes 3, 0, 1, 2. The moved page stays active under its new index 0, and the
    // former first page is now Pages(1).
    pc->Pages(3)->setPageIndex(0);
    QCOMPARE(pc->activePageIndex(), 0);
    QCOMPARE(pc->Pages(1)->caption(), QStringLiteral("Tab 0"));
}

void TestComCtrls::active_page_from_code_fires_nothing()
{
    QWidget form;
    TPageControl* pc = make_pages(&form, 3);
    int changes = 0, changing = 0;
    pc->OnChange = [&](TObject*) { ++changes; };
    pc->OnChanging = [&](TObject*, bool&) { ++changing; };
    // The page really changes at each of the three calls, from 0 to 2, to 1 and back to 0, so the
    // zero counts cannot come from setting a page that was active already.
    pc->setActivePageIndex(2);
    pc->setTabIndex(1);
    pc->setActivePage(pc->Pages(0));
    QCOMPARE(changes, 0);
    QCOMPARE(changing, 0);
}

void TestComCtrls::user_tab_change_asks_and_fires()
{
    QWidget form;
    form.resize(400, 200);
    TPageControl* pc = make_pages(&form, 3);
    int changes = 0;
    bool allow = false;
    // The handler reads allow by reference, so the test can change its answer between two clicks
    // without setting a new handler.
    pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
    pc->OnChange = [&](TObject*) { ++changes; };
    form.show();
    const TRect tab = pc->TabRect(2);
    // The tab row is a child widget of the page control. The page control's coordinates are used
    // on it unchanged below, which holds only as long as the row sits at the control's top left
    // corner.
    QWidget* row = pc->childAt(tab.Left + 3, tab.Top + 3);
    QVERIFY(row);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(tab.Left + 3, tab.Top + 3));
    QCOMPARE(pc->activePageIndex(), 0);  // refused
    allow = true;
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(tab.Left + 3, tab.Top + 3));
    QCOMPARE(pc->activePageIndex(), 2);
    QCOMPARE(changes, 1);
    // Mouse moves over the tab row reach the page control's handler.
    QPoint moved(-1, -1);
    pc->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moved = QPoint(x, y); };
    const QPointF at(tab.Left + 4, tab.Top + 4);
    QMouseEvent move(QEvent::MouseMove, at, row->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &move);
    QCOMPARE(moved, QPoint(tab.Left + 4, tab.Top + 4));
}

void TestComCtrls::owner_drawn_tabs()
{
    QWidget form;
    TPageControl* pc = make_pages(&form, 3);
    pc->Pages(1)->setTabVisible(false);
    pc->setOwnerDraw(true);
    pc->setTabWidth(60);
    pc->setTabHeight(16);
    pc->setActivePageIndex(2);
    std::vector<std::tuple<int, TRect, bool>> calls;
    pc->OnDrawTab = [&](TObject* control, int index, const TRect& rect, bool active) {
        // QCOMPARE returns from the function it stands in, so a mismatch here leaves only the
        // handler; the test itself runs on, though it is marked as failed.
        QCOMPARE(control, static_cast<TObject*>(pc));
        calls.emplace_back(index, rect, active);
        if (active) {
            pc->Canvas()->Brush().setColor(clWhite);
            pc->Canvas()->Rectangle(rect);
        }
    };
    pc->Repaint();
    // Three pages with one hidden give two calls. The index passed is the tab index: the active
    // page 2 arrives as 1.
    QCOMPARE(int(calls.size()), 2);
    QCOMPARE(std::get<0>(calls[0]), 0);
    QCOMPARE(std::get<1>(calls[0]).Width(), 60);
    QCOMPARE(std::get<1>(calls[0]).Height(), 16);
    QVERIFY(!std::get<2>(calls[0]));
    QCOMPARE(std::get<0>(calls[1]), 1);
    QVERIFY(std::get<2>(calls[1]));
    const TRect r = std::get<1>(calls[1]);
    // The rectangle has a black outline and a white filling, so its corner pixel is black and a
    // pixel 5 further in is white.
    QCOMPARE(pc->Canvas()->Pixels(r.Left, r.Top), clBlack);
    QCOMPARE(pc->Canvas()->Pixels(r.Left + 5, r.Top + 5), clWhite);
}

void TestComCtrls::tool_buttons()
{
    QWidget form;
    TToolBar bar(&form);
    TImageList images;
    bar.setImages(&images);
    auto* a = new TToolButton(&bar);
    auto* b = new TToolButton(&bar);
    auto* c = new TToolButton(&bar);
    auto* plain = new TToolButton(&bar);
    // These three form one group in which one button is down at a time; plain stays outside it and
    // is a simple push button.
    for (TToolButton* t : {a, b, c}) {
        t->setStyle(tbsCheck);
        t->setGrouped(true);
    }
    plain->setCaption(QStringLiteral("&Plain"));
    plain->setHint(QStringLiteral("hint"));
    plain->setTag(110);
    QCOMPARE(bar.ButtonCount(), 4);
    QVERIFY(b->left() > a->left());
    int clicks = 0;
    TObject* sender = nullptr;
    // The handlers outlive the loop and capture by reference, so they may use clicks and sender
    // but not t, which is gone after each round.
    for (TToolButton* t : {a, b, c, plain})
        t->OnClick = [&](TObject* s) { ++clicks; sender = s; };

    b->setDown(true);  // from code: no click
    QCOMPARE(clicks, 0);
    a->Click();
    QVERIFY(a->down());
    QVERIFY(!b->down());
    QCOMPARE(clicks, 1);
    QCOMPARE(sender, static_cast<TObject*>(a));
    a->Click();  // grouped without all-up: stays down
    QVERIFY(a->down());
    plain->Click();
    QVERIFY(!plain->down());
    // a counts twice, since a click that leaves a grouped button down still calls its handler, and
    // plain once.
    QCOMPARE(clicks, 3);
    plain->setEnabled(false);
    plain->Click();
    QCOMPARE(clicks, 3);
    // A hidden button leaves its place to the next.
    const int cLeft = c->left();
    b->setVisible(false);
    QVERIFY(c->left() < cLeft);
    // A longer caption widens its button and moves the next; the same
    // caption again keeps both where they are.
    const int plainWidth = plain->width();
    c->setCaption(QStringLiteral("A much longer caption"));
    const int cWidth = c->width();
    QVERIFY(plain->left() >= c->left() + cWidth);
    c->setCaption(QStringLiteral("A much longer caption"));
    QCOMPARE(c->width(), cWidth);
    QCOMPARE(c->caption(), QStringLiteral("A much longer caption"));
    QCOMPARE(plain->width(), plainWidth);
    c->setCaption(QString());
    QVERIFY(c->width() < cWidth);
}

void TestComCtrls::tool_bar_shows_a_main_menu()
{
    QWidget form;
    TToolBar bar(&form);
    TMainMenu menu(&form);
    auto* file = new TMenuItem(&menu);
    file->setCaption(QStringLiteral("&Datei"));
    menu.Items()->Add(file);
    auto* open = new TMenuItem(&menu);
    open->setCaption(QStringLiteral("Öffnen"));
    file->Add(open);
    auto* help = new TMenuItem(&menu);
    help->setCaption(QStringLiteral("Hilfe"));
    menu.Items()->Add(help);
    int helpClicks = 0;
    help->OnClick = [&](TObject*) { ++helpClicks; };

    bar.setMenu(&menu);
    // Only the items at the top of the menu get a button; the one below the first item gets none.
    QCOMPARE(bar.ButtonCount(), 2);
    QCOMPARE(bar.Buttons(0)->caption(), QStringLiteral("&Datei"));
    QCOMPARE(bar.Buttons(1)->menuItem(), help);
    bar.Buttons(1)->Click();  // an item without sub-items is chosen
    QCOMPARE(helpClicks, 1);

    // Set again after a caption changed: rebuilt, not doubled.
    help->setCaption(QStringLiteral("Help"));
    // The menu is the same object as before, so setMenu must not return early on an unchanged
    // pointer, or the button would keep its old caption.
    bar.setMenu(&menu);
    QCOMPARE(bar.ButtonCount(), 2);
    QCOMPARE(bar.Buttons(1)->caption(), QStringLiteral("Help"));
    bar.setMenu(nullptr);
    QCOMPARE(bar.ButtonCount(), 0);
}

void TestComCtrls::image_list_slices_and_draws()
{
    TImageList list(16, 16);
    TBitmap strip;
    strip.SetSize(48, 16);
    strip.Canvas()->Brush().setColor(clRed);
    strip.Canvas()->FillRect(Rect(0, 0, 16, 16));
    strip.Canvas()->Brush().setColor(clLime);
    strip.Canvas()->FillRect(Rect(16, 0, 32, 16));
    // The 48-pixel strip is cut into three images of 16, and Add returns the index of the first.
    // The last one is never painted, but it still counts.
    QCOMPARE(list.Add(&strip), 0);
    QCOMPARE(list.Count(), 3);
    TBitmap out;
    QVERIFY(list.GetBitmap(1, &out));
    QCOMPARE(out.width(), 16);
    QCOMPARE(out.Canvas()->Pixels(8, 8), clLime);
    // Valid indices are 0 to 2; index 3 is refused by the return value.
    QVERIFY(!list.GetBitmap(3, &out));

    TBitmap target;
    target.SetSize(40, 40);
    list.Draw(target.Canvas(), 10, 10, 0);
    QCOMPARE(target.Canvas()->Pixels(10, 10), clRed);
    // The image covers 10 to 25 in both directions, so (26, 26) is the first pixel past its
    // corner.
    QCOMPARE(target.Canvas()->Pixels(26, 26), clWhite);

    // Masked: the mask colour stays transparent when drawn.
    TImageList masked(16, 16);
    masked.AddMasked(&strip, clRed);
    target.Canvas()->Brush().setColor(clBlue);
    target.Canvas()->FillRect(Rect(0, 0, 40, 40));
    // Image 0 is red all over and red is the mask, so nothing of it is drawn and the blue stays.
    masked.Draw(target.Canvas(), 0, 0, 0);
    QCOMPARE(target.Canvas()->Pixels(5, 5), clBlue);
}

void TestComCtrls::status_bar_and_progress_bar()
{
    QWidget form;
    TStatusBar sb(&form);
    for (int i = 0; i < 5; ++i)
        sb.AddPanel(80);
    sb.Panels(0)->setText(QStringLiteral("Verändert"));
    QCOMPARE(sb.Panels(0)->text(), QStringLiteral("Verändert"));
    // The five panels have the indices 0 to 4; one past the end gives null.
    QVERIFY(!sb.Panels(5));
    sb.setSimplePanel(true);
    sb.setSimpleText(QStringLiteral("simple"));
    QCOMPARE(sb.simpleText(), QStringLiteral("simple"));

    TProgressBar pb(&form);
    pb.setPosition(30);
    QCOMPARE(pb.position(), 30);
    pb.setPosition(150);
    // The range ends at 100 until setMax is called, so 150 is held at 100. Lowering the maximum to
    // 50 then pulls the position down with it.
    QCOMPARE(pb.position(), 100);
    pb.setMax(50);
    QCOMPARE(pb.position(), 50);

    // A bar moved while its window is hidden shows its last position once
    // the window is shown, and follows every move while shown.
    QWidget window;
    TProgressBar hidden(&window);
    auto* inner = hidden.findChild<QProgressBar*>();
    QVERIFY(inner);
    hidden.setMax(200);
    hidden.setPosition(15);
    hidden.setPosition(90);
    // The control must report its position at once, even while the inner bar has yet to follow;
    // the inner bar is compared only after the window is shown.
    QCOMPARE(hidden.position(), 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 60000));
    QCOMPARE(inner->maximum(), 200);
    QCOMPARE(inner->value(), 90);
    hidden.setPosition(120);
    QCOMPARE(inner->value(), 120);
    window.hide();
    hidden.setPosition(30);
    // The new maximum is below the position set just before, so 30 becomes 20 while hidden, and
    // both values must reach the inner bar on the next show.
    hidden.setMax(20);
    QCOMPARE(hidden.position(), 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 60000));
    QCOMPARE(inner->maximum(), 20);
    QCOMPARE(inner->value(), 20);
}

// A stored angle written from code must reach the change handler; a value
// outside the range is held at its end.
void TestComCtrls::track_bar_keeps_its_range()
{
    QWidget form;
    TTrackBar tb(&form);
    tb.setMin(15);
    tb.setMax(75);
    // Raising the minimum to 15 lifts the position with it. The handler is set only afterwards, so
    // this move is not among the recorded ones.
    QCOMPARE(tb.position(), 15);
    QList<int> seen;
    tb.OnChange = [&](TObject*) { seen << tb.position(); };
    tb.setPosition(45);
    tb.setPosition(45);
    tb.setPosition(90);
    tb.setMax(60);
    // 45 fires once, as setting it again changes nothing; 90 is held at 75; and the lower maximum
    // moves 75 to 60, which fires too.
    QCOMPARE(seen, (QList<int>{45, 75, 60}));
    auto* slider = tb.findChild<QSlider*>();
    QVERIFY(slider);
    slider->setValue(30);  // as a drag does
    QCOMPARE(tb.position(), 30);
    QCOMPARE(seen.last(), 30);
}

void TestComCtrls::up_down_with_its_edit()
{
    QWidget form;
    TEdit edit(&form);
    TUpDown ud(&form);
    ud.setMin(0);
    ud.setMax(50);
    ud.setOrientation(udHorizontal);
    int editChanges = 0, clicks = 0;
    edit.OnChange = [&](TObject*) { ++editChanges; };
    ud.OnClick = [&](TObject*, TUDBtnType) { ++clicks; };
    ud.setAssociate(&edit);
    ud.setPosition(7);
    QCOMPARE(edit.text(), QStringLiteral("7"));
    QCOMPARE(clicks, 0);
    ud.setPosition(80);
    QCOMPARE(ud.position(), 50);
    ud.Step(btNext);
    QCOMPARE(ud.position(), 50);
    // The step cannot go past 50, yet the click is still reported.
    QCOMPARE(clicks, 1);
    edit.setText(QStringLiteral("12"));  // typed by the user
    ud.Step(btPrev);
    // The step starts from the number in the edit, not from the position kept before: 12 - 1 = 11,
    // where the old position would have given 49.
    QCOMPARE(ud.position(), 11);
    QCOMPARE(edit.text(), QStringLiteral("11"));
    ud.OnChanging = [](TObject*, bool& allow) { allow = false; };
    ud.Step(btPrev);
    // The handler refused the step, so the position stays at 11.
    QCOMPARE(ud.position(), 11);
    QVERIFY(editChanges > 0);
}

void TestComCtrls::tree_view()
{
    QWidget form;
    TTreeView tv(&form);
    TTreeNode* changed = nullptr;
    int changes = 0;
    tv.OnChange = [&](TObject*, TTreeNode* n) {
        ++changes;
        changed = n;
    };
    int data = 42;
    TTreeNode* root = tv.Items()->Add(nullptr, QStringLiteral("Gebäude"));
    TTreeNode* child = tv.Items()->AddChildObject(root, QStringLiteral("Ebene 1"), &data);
    tv.Items()->AddChild(root, QStringLiteral("Ebene 2"));
    // Add puts the new node beside the given one, AddChild below it, so this node stands at the
    // top level next to root.
    TTreeNode* second = tv.Items()->Add(root, QStringLiteral("Zweites"));
    QCOMPARE(tv.Items()->Count(), 4);
    // Items are numbered from the top down with children before the next sibling: root is 0, its
    // children are 1 and 2, and second is 3.
    QCOMPARE(tv.Items()->Item(3), second);
    QCOMPARE(root->Count(), 2);
    QCOMPARE(child->parent(), root);
    QCOMPARE(child->level(), 1);
    QCOMPARE(child->data(), static_cast<void*>(&data));
    root->setExpanded(true);
    QVERIFY(root->expanded());
    child->setSelected(true);
    QVERIFY(child->selected());
    QCOMPARE(changed, child);
    // Adding and expanding nodes reported no change; only the selection did.
    QCOMPARE(changes, 1);
    tv.Items()->Clear();
    QCOMPARE(tv.Items()->Count(), 0);
    QVERIFY(!tv.selected());
}

/// A right click on a tree showed nothing: the tree kept its popup menu but
/// never showed it, and the node under the pointer stayed unselected.
void TestComCtrls::tree_view_right_click_menu()
{
    QWidget form;
    form.resize(300, 200);
    TTreeView tv(&form);
    tv.setBounds(0, 0, 200, 150);
    tv.setRightClickSelect(true);
    TPopupMenu menu(&form);
    auto* item = new TMenuItem(&menu);
    item->setCaption(QStringLiteral("Beton C20/25"));
    menu.Items()->Add(item);
    tv.setPopupMenu(&menu);
    TTreeNode* root = tv.Items()->Add(nullptr, QStringLiteral("Baukörper"));
    TTreeNode* wall = tv.Items()->AddChild(root, QStringLiteral("Wand links x=0"));
    // Disabling a node must neither keep it from expanding nor disable the node below it.
    root->setEnabled(false);
    root->Expand(true);
    QVERIFY(!root->enabled());
    QVERIFY(wall->enabled());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto* inner = tv.findChild<QTreeWidget*>();
    QVERIFY(inner);
    // Greyed as the user sees it, its child still usable.
    QCOMPARE(inner->topLevelItem(0)->foreground(0).color(), inner->palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(inner->topLevelItem(0)->child(0)->flags() & Qt::ItemIsEnabled);
    // Index 0 stands for root and any other value for wall. The event goes to the viewport because
    // visualItemRect gives viewport coordinates.
    const auto right_click = [&](int index) {
        QTreeWidgetItem* it = index == 0 ? inner->topLevelItem(0) : inner->topLevelItem(0)->child(0);
        const QPoint at = inner->visualItemRect(it).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, inner->viewport()->mapToGlobal(at));
        QApplication::sendEvent(inner->viewport(), &e);
    };
    QStringList asked;
    tv.OnContextPopup = [&](TObject*, TPoint at, bool& handled) {
        TTreeNode* n = tv.GetNodeAt(at.X, at.Y);
        asked << (n ? n->text() : QStringLiteral("<none>"));
        // Setting handled keeps the menu from opening. For wall it stays false and the menu opens
        // once; for the disabled root it becomes true, so the count stays at 1.
        handled = n && !n->enabled();
    };
    right_click(1);
    QCOMPARE(tv.selected(), wall);
    QCOMPARE(menu.popupCount(), 1);
    if (QWidget* shown = QApplication::activePopupWidget())
        shown->close();
    // A greyed node is not selected; the handler may keep the menu back.
    right_click(0);
    QCOMPARE(tv.selected(), wall);
    QCOMPARE(menu.popupCount(), 1);
    QCOMPARE(asked, QStringList({QStringLiteral("Wand links x=0"), QStringLiteral("Baukörper")}));
    if (QWidget* shown = QApplication::activePopupWidget())
        shown->close();
}

void TestComCtrls::scroll_box_scrolls_its_content()
{
    QWidget form;
    form.resize(300, 300);
    TScrollBox box(&form);
    box.setBounds(0, 0, 150, 100);
    auto* far = new TControl(box.client());
    far->setBounds(400, 300, 20, 20);
    // The content is measured from its children: far ends at 400 + 20 = 420 across and 300 + 20 =
    // 320 down, which are the least sizes expected below.
    box.Realign();
    form.show();
    QVERIFY(box.client()->width() >= 420);
    QVERIFY(box.client()->height() >= 320);
    box.VertScrollBar()->setPosition(200);
    QCOMPARE(box.VertScrollBar()->position(), 200);
    // Scrolling moves the client area itself, so position 200 puts it at y = -200.
    QCOMPARE(box.client()->y(), -200);
    // A range set by hand widens the content beyond what its children need.
    box.HorzScrollBar()->setRange(1000);
    QVERIFY(box.client()->width() >= 1000);
}

void TestComCtrls::screenshot()
{
    QWidget form;
    form.resize(460, 300);
    TToolBar bar(&form);
    bar.setBounds(0, 0, 460, 26);
    bar.setShowCaptions(true);
    TImageList images;
    TBitmap icon;
    icon.SetSize(16, 16);
    icon.Canvas()->Brush().setColor(clBlue);
    icon.Canvas()->Ellipse(1, 1, 15, 15);
    images.Add(&icon);
    bar.setImages(&images);
    bar.setShowCaptions(false);
    auto* t1 = new TToolButton(&bar);
    t1->setImageIndex(0);
    t1->setStyle(tbsCheck);
    t1->setDown(true);
    auto* sep = new TToolButton(&bar);
    sep->setStyle(tbsSeparator);
    auto* t2 = new TToolButton(&bar);
    t2->setCaption(QStringLiteral("Statik"));
    auto* t3 = new TToolButton(&bar);
    t3->setCaption(QStringLiteral("Menü"));
    t3->setStyle(tbsDropDown);

    TPageControl* pc = make_pages(&form, 4);
    // Replaces the bounds given by make_pages, to leave room for the tool bar above and the other
    // controls at the right.
    pc->setBounds(0, 30, 300, 220);
    pc->Pages(2)->setTabVisible(false);
    auto* tv = new TTreeView(pc->Pages(0));
    tv->setBounds(5, 5, 150, 120);
    TTreeNode* root = tv->Items()->Add(nullptr, QStringLiteral("Gebäude"));
    tv->Items()->AddChild(root, QStringLiteral("Ebene 1"));
    root->Expand();
    TUpDown ud(&form);
    TEdit edit(&form);
    edit.setBounds(310, 40, 60, 21);
    ud.setAssociate(&edit);
    ud.setOrientation(udHorizontal);
    ud.setPosition(12);
    TProgressBar pb(&form);
    pb.setBounds(310, 80, 140, 17);
    pb.setPosition(40);
    TStatusBar sb(&form);
    sb.setBounds(0, 280, 460, 20);
    // AddPanel returns the new panel, so its text can be set in the same statement.
    sb.AddPanel(120)->setText(QStringLiteral("Verändert"));
    sb.AddPanel(100)->setText(QStringLiteral("Summe 12,5 kN"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
    pontix_test::save_screenshot(&form, QStringLiteral("comctrls_window"));
}

PONTIX_TEST_MAIN(TestComCtrls)
#include "tst_comctrls.moc"
