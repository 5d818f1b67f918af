/*
 * Shows the catalogue window and lists one category at a time. Tool buttons, category panels and
 * radio groups that have a loader lead to run_loader, which checks the database file and lets
 * fill_grid query the rows and fill the grid, the pictures and the remark. The category shown is
 * kept as a code in Label_BT, from which the view buttons and the grid drawing read it back.
 * Drawing also carries state: it writes the current row to PS and that row's designation to Edit1,
 * whose change swaps the pictures. The data module must exist before the menu is attached or a
 * loader runs.
 */
#include "HM_kat.h"
#include "CatalogueVersion.h"
#include "ToolkitLanguage.h"
#include "TextLookup.h"
#include "FailureTexts.h"
#include "WholeFile.h"

#include "CardPanel.h"
#include "CataloguePictures.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "Datenmodul.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "HeadingTable.h"
#include "PaintControls.h"
#include "RowPictures.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "FailureTexts.h"
#include "WholeFile.h"
#include "auswahl_Land.h"
#include "Buttons.h"
#include "Folders.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

THM_kat* HM_kat = nullptr;

namespace {

// Start data of one category panel. The height is the whole panel's, of which the radio group gets
// 24 less; itemIndex counts from 0, so 1 in the first entry of the component table selects "Stahl
// galv. verzinkt".
struct PanelDef {
    const char* name;
    const char* caption;
    int height;
    QStringList items;
    int itemIndex;
};

// Gives the German start text; apply_language later puts the translated word for steel in front of
// the same designation.
QString finish_item()
{
    return QStringLiteral("Stahl, ") + finish_designation();
}

// Tool-button picture index of each component category (ToolButton1 ... 11).
const int toolImage[11] = {0, 1, 2, 3, 6, 5, 7, 8, 9, 10, 4};
const char* const toolHint[11] = {"Auslegerkonsole", "Frei definierte St\u00fctze", "Gewindestab / -rohr",
                                  "Montageschiene", "SMD - St\u00fctzelement", "St\u00fctzkonsole",
                                  "St\u00fctzstrebe", "UG - Universalgelenk", "WBD - Halter",
                                  "WK - Winkelkonsole3", "Montagewinkel"};

// The frame tab's speed buttons in the order of their panels, with their
// category where they have a loader.
const int frameButton[7] = {8, 7, 6, 5, 4, 3, 2};
// One index k means the same frame kind in frameButton, frameCaption and framePanel, and also in
// CategoryPanel[11 + k] and RadioGroup[12 + k]. For k = 1 these are SpeedButton7, "Category_AK_T",
// panel 12 and group 13. A change of order has to be made in all of them together.
const char* const frameCaption[7] = {"Tr\u00e4gerprofil TP T", "Auslegerkonsole AK T", "Tr\u00e4gerkonsole TKO T",
                                     "Stirnadapter STA T", "WBD-Halter WBD T", "Schienenadapter SA T",
                                     "Tr\u00e4gerkonsole TKO"};
const char* const framePanel[7] = {"Category_TP_T", "Category_AK_T", "Category_TKO_T", "Category_STA_T",
                                   "Category_WBD_T", "Category_SA_T", "Category_TKO_XXX"};

// A small drawing of a frame part for the speed buttons: a profile, a
// bracket, an end plate ... in the program's grey.
QImage frame_glyph(int panel)
{
    QImage img(24, 20, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(184, 196, 208));
    switch (panel) {
    case 0: p.drawRect(3, 6, 18, 8); break;
    case 1: p.drawRect(3, 3, 4, 14); p.drawRect(7, 7, 14, 5); break;
    case 2: p.drawRect(3, 3, 4, 14); p.drawPolygon(QPolygon({{7, 5}, {21, 8}, {21, 12}, {7, 15}})); break;
    case 3: p.drawRect(3, 3, 5, 14); p.drawRect(8, 7, 13, 6); break;
    case 4: p.drawRect(3, 3, 18, 4); p.drawRect(9, 7, 6, 10); break;
    case 5: p.drawRect(3, 12, 18, 5); p.drawRect(8, 3, 8, 9); break;
    default: p.drawRect(3, 3, 4, 14); p.drawRect(7, 9, 14, 4); break;
    }
    return img;
}

// Draws a globe: a circle, a line for the equator and a narrower ellipse for the meridians.
QImage language_glyph()
{
    QImage img(19, 16, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 140), 1.3));
    p.setBrush(QColor(200, 220, 245));
    p.drawEllipse(QRectF(2, 1, 14, 14));
    p.drawLine(QPointF(2, 8), QPointF(16, 8));
    p.drawEllipse(QRectF(6, 1, 6, 14));
    return img;
}

}  // namespace

THM_kat::THM_kat()
{
    setName(QStringLiteral("HM_kat"));
    setCaption(QStringLiteral("Pontix Katalog ") + QLatin1String(catalogue2022_version));
    // Message boxes name their buttons in the catalogue's language.
    set_message_button_texts([] {
        // These functions capture nothing and look at the global at each call. A message raised
        // while there is no window therefore gets empty texts, and a change of language takes
        // effect without registering them again.
        if (!HM_kat)
            return MessageButtonTexts{};
        return MessageButtonTexts{HM_kat->catalogue_text(1330), HM_kat->catalogue_text(1331),
                                  HM_kat->catalogue_text(1332), HM_kat->catalogue_text(1333)};
    });
    // A file that cannot be read or written says why in the same language.
    set_failure_reason_texts([](FailureReason reason) {
        return HM_kat ? HM_kat->catalogue_text(failure_reason_text_number(reason)) : QString();
    });
    set_not_read_message([](const QString& path, const QString& reason) {
        // The form of arg() with two strings fills both marks in one pass, so a path that itself
        // contains "%2" is not overwritten by the reason.
        return HM_kat ? HM_kat->catalogue_text(not_read_text_number).arg(path, reason) : QString();
    });
    set_not_saved_message([](const QString& path, const QString& reason) {
        return HM_kat ? HM_kat->catalogue_text(1360).arg(path, reason) : QString();
    });
    setPosition(poScreenCenter);
    setClientWidth(1184);
    setClientHeight(761);
    // The order matters: build_top creates the tab sheets on which the next two steps place their
    // tool bars, and BS_OF, whose tag catalogue_text needs.
    build_top();
    build_component_tab();
    build_frame_tab();
    build_panels();

    Panel4 = make_control<TPanel>(this, "Panel4", 999, 80, 185, 400);
    Panel4->setAlign(alRight);
    Panel4->setBevelOuter(bvNone);
    Panel8 = make_control<TPanel>(Panel4, "Panel8", 0, 0, 185, 18, QStringLiteral("Bemerkungen"));
    Panel8->setAlign(alTop);
    Label1 = make_control<TLabel>(Panel4, "Label1", 0, 18, 185, 380);
    Label1->setAlign(alClient);
    Label1->setAutoSize(false);
    Label1->setWordWrap(true);
    Label1->setCaption(QString());

    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 742, 1184, 19);
    StatusBar1->setAlign(alBottom);

    Panel2 = make_control<TPanel>(this, "Panel2", 0, 492, 1184, 250);
    Panel2->setAlign(alBottom);
    Panel2->setBevelOuter(bvNone);
    Panel7 = make_control<TPanel>(Panel2, "Panel7", 0, 0, 185, 250);
    Panel7->setAlign(alLeft);
    Panel7->setBevelOuter(bvNone);
    Image01 = make_control<TImage>(Panel2, "Image01", 185, 0, 350, 250);
    Image01->setAlign(alLeft);
    Image01->setTransparent(true);
    Image02 = make_control<TImage>(Panel2, "Image02", 535, 0, 350, 250);
    Image02->setAlign(alLeft);
    Image02->setTransparent(true);

    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 185, 80, 814, 412);
    StringGrid1->setAlign(alClient);
    StringGrid1->setDefaultRowHeight(20);
    StringGrid1->setColCount(5);
    // Column 0 carries the marker of the current row and column 1 the designation from which the
    // row's pictures are found. Values start at column 2, which is why the drawing highlights from
    // there on.
    StringGrid1->setFixedCols(2);
    StringGrid1->setFixedRows(1);
    // goFixedColClick makes clicks in the two fixed columns arrive at OnFixedCellClick, so a row
    // can also be chosen by its designation.
    StringGrid1->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect
                            | goFixedColClick);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    StringGrid1->OnClick = [this](TObject* s) { StringGrid1Click(s); };
    StringGrid1->OnFixedCellClick = [this](TObject* s, int c, int r) { StringGrid1FixedCellClick(s, c, r); };
    // Every cell may be selected.
    StringGrid1->OnSelectCell = [](TObject*, int, int, bool&) {};

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    realign_children(this);
}

void THM_kat::build_top()
{
    MenuBar = make_control<TToolBar>(this, "MenuBar", 0, 0, 1184, 20);
    MenuBar->setAlign(alTop);
    MenuBar->setShowCaptions(true);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 20, 1184, 60);
    Panel1->setAlign(alTop);
    Panel1->setBevelOuter(bvNone);

    Panel5 = make_control<TPanel>(Panel1, "Panel5", 0, 0, 184, 60);
    Panel5->setAlign(alLeft);
    Panel5->setBevelOuter(bvNone);
    Edit1 = make_control<TEdit>(Panel5, "Edit1", 0, 0, 184, 21);
    // The text is set before OnChange is bound. Edit1Change reads ToolButton27, which only
    // build_frame_tab creates, so it must not run during this step. The box stays hidden and
    // serves as the place where a new designation triggers new pictures.
    Edit1->setText(QStringLiteral("Edit1"));
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Edit1->Hide();
    Panel6 = make_control<TPanel>(Panel5, "Panel6", 0, 42, 184, 18);
    Panel6->setAlign(alBottom);
    // Holds the current row number as text: the grid drawing writes it, and the view buttons read
    // it to return to that row after a reload.
    PS = make_control<TPanel>(Panel6, "PS", 0, 0, 40, 18, QStringLiteral("0"));
    PS->setAlign(alLeft);
    Label_BT = make_control<TLabel>(Panel6, "Label_BT", 40, 0, 144, 18, QStringLiteral("Label_BT"));
    Label_BT->setAlignment(taCenter);
    Panel6->Hide();

    Panel9 = make_control<TPanel>(Panel1, "Panel9", 1046, 0, 138, 60);
    Panel9->setAlign(alRight);
    Panel9->setBevelOuter(bvNone);
    Panel10 = make_control<TPanel>(Panel9, "Panel10", 0, 0, 138, 22);
    Panel10->setAlign(alTop);
    Panel10->setBevelOuter(bvNone);
    BS_OF = make_control<TImage>(Panel10, "BS_OF", 0, 0, 38, 22);
    BS_OF->setAlign(alLeft);
    BS_OF->setStretch(true);
    // The tag is the language number that catalogue_text passes on; 0 goes with the German flag
    // loaded next. A negative tag means that no language is chosen yet.
    BS_OF->setTag(0);
    load_catalogue_picture(BS_OF, QStringLiteral("deutsch"));
    Panel11 = make_control<TPanel>(Panel10, "Panel11", 38, 0, 100, 22, QStringLiteral("2021-03-15   "));
    Panel11->setAlign(alClient);
    Panel11->setAlignment(taRightJustify);
    SpeedButton54 = make_control<TSpeedButton>(Panel11, "SpeedButton54", 0, 0, 23, 22);
    SpeedButton54->setGlyph(language_glyph());
    SpeedButton54->OnClick = [this](TObject* s) { SpeedButton54Click(s); };

    PageControl1 = make_control<TPageControl>(Panel1, "PageControl1", 184, 0, 862, 60);
    PageControl1->setAlign(alClient);
    const char* const tabs[] = {"Korvane", "Nolvat", "Profile", "Rohre", "Werkstoff"};
    // Addresses of the members, so that one loop can create the sheets and store them in the five
    // fields.
    TTabSheet** sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5};
    for (int i = 0; i < 5; ++i) {
        *sheets[i] = new TTabSheet(PageControl1);
        (*sheets[i])->setName(QStringLiteral("TabSheet%1").arg(i + 1));
        (*sheets[i])->setCaption(QLatin1String(tabs[i]));
    }
    // Selected before OnChange is bound: PageControl1Change uses the card panel and the tool
    // buttons, which do not exist yet.
    PageControl1->setActivePageIndex(0);
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

void THM_kat::build_component_tab()
{
    ToolBar1 = make_control<TToolBar>(TabSheet1, "ToolBar1", 0, 0, 860, 32);
    ToolBar1->setButtonWidth(60);
    ToolBar1->setButtonHeight(30);
    // Buttons 1 to 11 choose the category and 13 and 14 the view. The separator at 12 splits the
    // grouped buttons into two sets, so that choosing a view does not release the category button.
    for (int i = 1; i <= 14; ++i) {
        auto* b = new TToolButton(ToolBar1);
        b->setName(QStringLiteral("ToolButton%1").arg(i));
        ToolButton[i] = b;
        if (i == 12) {
            b->setStyle(tbsSeparator);
            b->setWidth(8);
            continue;
        }
        b->setStyle(tbsCheck);
        b->setGrouped(true);
        if (i <= 11) {
            b->setImageIndex(toolImage[i - 1]);
            b->setHint(QString::fromUtf8(toolHint[i - 1]));
            b->setShowHint(true);
            // Button i stands for the category with the value i - 1, so the order of the buttons
            // is tied to the order of the enumeration. Button 4 runs category 3, the
            // Montageschiene. The value is captured by copy because the handler outlives the loop.
            const Category c = Category(i - 1);
            b->OnClick = [this, c](TObject*) { run_loader(c); };
        } else {
            // Picture 11 is the dimension view and 12 the load view. Both buttons share one
            // handler, as view_of finds out for itself which of them is down.
            b->setImageIndex(i == 13 ? 11 : 12);
            b->OnClick = [this](TObject* s) { ToolButton13Click(s); };
        }
    }
    ToolButton13 = ToolButton[13];
    ToolButton14 = ToolButton[14];
    ToolBar1->arrange();
    ToolButton[1]->setDown(true);
    ToolButton13->setDown(true);
}

void THM_kat::build_frame_tab()
{
    for (int k = 0; k < 7; ++k) {
        const int n = frameButton[k];
        auto* b = make_control<TSpeedButton>(TabSheet2, qPrintable(QStringLiteral("SpeedButton%1").arg(n)),
                                             k * 80, 0, 80, 31);
        SpeedButton[n] = b;
        b->setFlat(true);
        b->setGroupIndex(1);
        b->setGlyph(frame_glyph(k));
        b->setHint(QString::fromUtf8(frameCaption[k]));
        b->setShowHint(true);
        if (k < 4) {
            // The first four frame kinds follow each other in the enumeration from TPT on, in the
            // order of their panels.
            const Category c = Category(int(Category::TPT) + k);
            b->OnClick = [this, c](TObject*) { run_loader(c); };
        }
        // SpeedButton4, 3 and 2 only go down: their categories have no data here.
    }
    SpeedButton[8]->setDown(true);
    ToolBar2 = make_control<TToolBar>(TabSheet2, "ToolBar2", 570, 0, 130, 32);
    ToolBar2->setAlign(alNone);
    // The place is set once more after the alignment is switched off. The seven buttons end at 7 *
    // 80 = 560, and the bar begins at 570.
    ToolBar2->setBounds(570, 0, 130, 32);
    ToolBar2->setButtonWidth(60);
    ToolBar2->setButtonHeight(30);
    ToolButton27 = new TToolButton(ToolBar2);
    ToolButton27->setName(QStringLiteral("ToolButton27"));
    ToolButton28 = new TToolButton(ToolBar2);
    ToolButton28->setName(QStringLiteral("ToolButton28"));
    for (TToolButton* b : {ToolButton27, ToolButton28}) {
        b->setStyle(tbsCheck);
        b->setGrouped(true);
        b->OnClick = [this](TObject* s) { ToolButton27Click(s); };
    }
    ToolButton27->setImageIndex(11);
    ToolButton28->setImageIndex(12);
    ToolBar2->arrange();
    ToolButton27->setDown(true);
}

void THM_kat::build_panels()
{
    Panel3 = make_control<TPanel>(this, "Panel3", 0, 80, 185, 412);
    Panel3->setAlign(alLeft);
    Panel3->setBevelOuter(bvNone);
    CardPanel1 = make_control<TCardPanel>(Panel3, "CardPanel1", 0, 0, 185, 412);
    CardPanel1->setAlign(alClient);
    Card_Korvane = new TCard(CardPanel1);
    Card_Korvane->setName(QStringLiteral("Card_Korvane"));
    Card_Nolvat = new TCard(CardPanel1);
    Card_Nolvat->setName(QStringLiteral("Card_Nolvat"));
    CategoryPanelGroup1 = make_control<TCategoryPanelGroup>(Card_Korvane, "CategoryPanelGroup1", 0, 0, 185, 412);
    CategoryPanelGroup1->setAlign(alClient);
    CategoryPanelGroup2 = make_control<TCategoryPanelGroup>(Card_Nolvat, "CategoryPanelGroup2", 0, 0, 185, 412);
    CategoryPanelGroup2->setAlign(alClient);
    for (TCategoryPanelGroup* g : {CategoryPanelGroup1, CategoryPanelGroup2}) {
        g->HeaderFont().setName(QStringLiteral("Tahoma"));
        g->HeaderFont().setSize(8);
        g->setHeaderHeight(18);
    }

    // The position in this table is both the category's value and its index in CategoryPanel, and
    // panel_of and CategoryExpand rely on that. The order of the items counts as well, since the
    // chosen index is handed to list_category as the filter.
    const PanelDef component[11] = {
        {"Category_AK", "Auslegerkonsole", 129, {"Edelstahl", "Stahl galv. verzinkt", "Stahl tZn", "Alle"}, 1},
        {"Category_FDS", "Frei def. St\u00fctze", 64, {"Alle"}, 0},
        {"Category_GW", "Gewindestab / -rohr", 105, {"Gewinderohr", "Gewindestab", "Alle"}, 2},
        {"Category_MS", "Montageschiene", 139,
         {"ALU", "Edelstahl", "Stahl, bandverzinkt", finish_item(), "Alle", "Extra"}, 2},
        {"Category_SMD", "St\u00fctzelement", 72, {"Stahl, galv. verzinkt"}, 0},
        {"Category_SK", "St\u00fctzkonsole", 72, {"Stahl, galv. verzinkt"}, 0},
        {"Category_SS", "St\u00fctzstrebe", 64, {"Alle"}, 0},
        {"Category_UG", "Universalgelenk", 64, {"Alle"}, 0},
        {"Category_WBD", "WBD-Halter", 96, {"Stahl galv. verzinkt", "Stahl tZn", "Alle"}, 2},
        {"Category_WK", "Winkelkonsole", 120,
         {"Stahl, galvanisch verzinkt", finish_item(), "Edelstahl", "Alle"}, 0},
        {"Category_MW", "Montagewinkel", 74, {"Stahl, galv. verzinkt"}, 0},
    };
    // Radio group of each component panel: the holders hold group 10 and the
    // angle brackets group 9.
    const int radioOf[11] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11};
    // Panels start collapsed; the first one of each card is opened once they have been built.
    auto make_panel = [](TCategoryPanelGroup* g, const char* name, const QString& caption, int height) {
        auto* p = new TCategoryPanel(g);
        p->setName(QLatin1String(name));
        p->setCaption(caption);
        p->setPanelHeight(height);
        p->setCollapsed(true);
        return p;
    };
    auto make_radio = [](TCategoryPanel* p, int number, const QStringList& items, int index, int height) {
        auto* r = make_control<TRadioGroup>(p->client(), qPrintable(QStringLiteral("RadioGroup%1").arg(number)),
                                            0, 0, 181, height - 24);
        // The items are joined into lines and split again by the list, so an item must not contain
        // a line break. The index is set afterwards, because it refers to items that have to be
        // there.
        r->items().setText(items.join(QLatin1Char('\n')));
        r->setItemIndex(index);
        return r;
    };
    for (int i = 0; i < 11; ++i) {
        const PanelDef& d = component[i];
        TCategoryPanel* p = make_panel(CategoryPanelGroup1, d.name, QString::fromUtf8(d.caption), d.height);
        CategoryPanel[i] = p;
        RadioGroup[radioOf[i]] = make_radio(p, radioOf[i], d.items, d.itemIndex, d.height);
    }
    for (int k = 0; k < 7; ++k) {
        TCategoryPanel* p = make_panel(CategoryPanelGroup2, framePanel[k], QString::fromUtf8(frameCaption[k]), 64);
        CategoryPanel[11 + k] = p;
        // The last kind offers two models where the others offer a single entry, so its group is
        // 80 - 24 = 56 high instead of 40, and its panel is raised to 80 to match.
        const QStringList items = k == 6 ? QStringList{"TKO 80", "TKO 100"} : QStringList{"Alle"};
        RadioGroup[12 + k] = make_radio(p, 12 + k, items, 0, k == 6 ? 80 : 64);
        if (k == 6)
            p->setPanelHeight(80);
    }
    // The panels' state at start: the first of each card expanded.
    CategoryPanel[0]->setCollapsed(false);
    CategoryPanel[11]->setCollapsed(false);
    // Handlers are bound after the start state is set, so building runs none.
    for (int i = 0; i < 18; ++i)
        CategoryPanel[i]->OnExpand = [this, i](TObject*) { CategoryExpand(i); };
    // Pairs of radio group number and category. Groups 5 to 8, each with a single item, get no
    // click handler.
    const std::pair<int, Category> radioLoaders[] = {{1, Category::AK}, {2, Category::FDS}, {3, Category::GW},
                                                     {4, Category::MS}, {9, Category::WK}, {10, Category::WBD},
                                                     {11, Category::MW}};
    // The capture c = c makes a copy under the same name, because before C++20 a structured
    // binding cannot be captured directly.
    for (auto [n, c] : radioLoaders)
        RadioGroup[n]->OnClick = [this, c = c](TObject*) { run_loader(c); };
    for (int n = 12; n <= 18; ++n)
        RadioGroup[n]->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
}

// Kept apart from the constructor because the two objects need each other in turn: the data module
// takes the finished window, and only then are its menu and pictures there to be attached.
// apply_language also comes after this step.
void THM_kat::attach_menu()
{
    MenuBar->setMenu(DataModule1->MainMenu1);
    ToolBar1->setImages(DataModule1->ImageList1);
    ToolBar2->setImages(DataModule1->ImageList1);
}

QString THM_kat::catalogue_text(int n) const
{
    // The leading :: selects the free function, since the plain name would find this method. The
    // language is read from the tag at each call, so nothing has to be refreshed when it changes
    // except texts already shown.
    return ::catalogue_text(program_text_store(), BS_OF->tag(), n);
}

// Each of the two tabs has its own pair of view buttons, so a view chosen for the components does
// not change the view of the frame categories.
View THM_kat::view_of(Category c) const
{
    if (is_frame_category(c))
        return ToolButton28->down() ? View::Statics : View::Dimension;
    return ToolButton14->down() ? View::Statics : View::Dimension;
}

TCategoryPanel* THM_kat::panel_of(Category c) const
{
    // Valid for the 15 categories; panels 15 to 17 belong to no category and are reached by index
    // alone.
    return CategoryPanel[int(c)];
}

TRadioGroup* THM_kat::radio_of(Category c) const
{
    // Category 8 uses group 10 and category 9 group 9, the same crossing as radioOf in
    // build_panels; from category 11 on the group is one higher than the category. Both tables
    // must agree, or a listing would be filtered by another category's choice.
    static const int radio[category_count] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13, 14, 15};
    return RadioGroup[radio[int(c)]];
}

QString THM_kat::catalogue_path()
{
    return user_data_folder() + QStringLiteral("/pontix_SK1.db");
}

// Returns true when the file is missing, and the caller must then stop. The file is looked for at
// each call, so a catalogue that appears later is found without a restart. The remark area shows
// the text each time, the message box only the first time.
bool THM_kat::report_missing_catalogue()
{
    if (QFileInfo::exists(catalogue_path()))
        return false;
    const QString what = catalogue_text(1255) + QLatin1Char('\n') + QDir::toNativeSeparators(catalogue_path())
                         + QStringLiteral("\n\n") + catalogue_text(1256);
    // Once per start: every category click and language switch asks again,
    // and a box each time says nothing new.
    if (!missingReported_) {
        // Set before the box opens, because a modal box goes on handling events, and a handler
        // that comes here meanwhile would open a second one.
        missingReported_ = true;
        Application->MessageBox(what, caption(), MB_OK | MB_ICONERROR);
    }
    Label1->setCaption(what);
    return true;
}

void THM_kat::FormActivate(TObject*)
{
    // Today's date whatever the catalogue: the window shows it either way.
    Panel11->setCaption(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("   "));
    TADOConnection* db = DataModule1->ADOConnection1;
    // The copy the planning program keeps in the per-user folder, only read.
    db->setConnectionString(TADOConnection::connection_string_for(catalogue_path(), true));
    // The connection string is already set at this point, and that lets run_loader past its first
    // check. With the file missing, later category clicks therefore reach report_missing_catalogue
    // and renew the remark instead of returning silently.
    if (report_missing_catalogue())
        return;
    db->setConnected(true);
    run_loader(Category::AK);
}

// Keeps the window, frame included, at 1200 by 800 or more. resize() counts without the frame, so
// the frame's share is taken off: an outer width of 1100 around an inner 1084 gives 16 for the
// frame, and the inner width becomes 1184.
void THM_kat::FormResize(TObject*)
{
    const QRect outer = frameGeometry();
    const int extraW = outer.width() - width();
    const int extraH = outer.height() - height();
    if (outer.width() < 1200)
        resize(1200 - extraW, height());
    if (frameGeometry().height() < 800)
        resize(width(), 800 - extraH);
}

// Changing to one of the first two tabs starts again at its first category, whatever was shown
// there before; its view buttons stay as they are. The button is only pressed here, so the loader
// is called separately. The other tabs leave the card and the grid alone.
void THM_kat::PageControl1Change(TObject*)
{
    switch (PageControl1->activePageIndex()) {
    case 0:
        CardPanel1->setActiveCard(Card_Korvane);
        ToolButton[1]->setDown(true);
        run_loader(Category::AK);
        break;
    case 1:
        CardPanel1->setActiveCard(Card_Nolvat);
        SpeedButton[8]->setDown(true);
        run_loader(Category::TPT);
        break;
    default:
        break;
    }
}

// Makes the panels of a card work as an accordion and keeps the buttons above in step with them.
// Indices 0 to 10 are components and 11 to 17 frame kinds: i = 13 presses
// SpeedButton[frameButton[2]], which is SpeedButton6.
void THM_kat::CategoryExpand(int i)
{
    TCategoryPanel* p = CategoryPanel[i];
    if (p->collapsed())
        return;
    const bool frame = i >= 11;
    if (frame)
        SpeedButton[frameButton[i - 11]]->setDown(true);
    else
        ToolButton[i + 1]->setDown(true);
    // Panels 15 to 17 have no loader. Opening one moves the pressed button and closes its
    // neighbours, while the grid keeps the listing it had. The panel is already open here, so
    // run_loader does not expand it again.
    if (i < 15)
        run_loader(Category(i));
    const int from = frame ? 11 : 0, to = frame ? 18 : 11;
    for (int k = from; k < to; ++k)
        if (k != i)
            CategoryPanel[k]->setCollapsed(true);
    StringGrid1->Invalidate();
}

void THM_kat::run_loader(Category c)
{
    // Before the window's first activation names the catalogue there is
    // nothing to list (the start sets the language before that).
    if (DataModule1->ADOConnection1->ConnectionString().isEmpty())
        return;
    // Example: ToolButton4 is clicked while its panel is collapsed. Expanding it calls
    // CategoryExpand(3), which calls run_loader for the same category with the panel now open and
    // fills the grid; then this outer run goes on and fills it again.
    TCategoryPanel* panel = panel_of(c);
    if (panel->collapsed()) {
        // The expand handler runs this loader once to its end before the
        // panel's expansion returns; when that run failed, its error has
        // been shown and this run stops with it.
        const int failures = loaderFailures_;
        panel->setCollapsed(false);
        if (loaderFailures_ != failures)
            return;
    }
    if (report_missing_catalogue()) {
        // The category is chosen all the same, as a failed listing leaves it.
        Label_BT->setCaption(category_code(c));
        ++loaderFailures_;
        return;
    }
    try {
        fill_grid(c);
    } catch (...) {
        // Counted before the exception travels on, because an outer run waiting for the panel to
        // expand looks at the counter and not at the exception.
        ++loaderFailures_;
        throw;
    }
}

// Replaces the whole display with the listing of one category, using the item chosen in its radio
// group as the filter. The code goes into Label_BT before the query, so a query that throws still
// leaves this category as the chosen one.
void THM_kat::fill_grid(Category c)
{
    Label_BT->setCaption(category_code(c));
    const View view = view_of(c);
    const Listing l = list_category(*DataModule1->ADOQuery1, c, radio_of(c)->itemIndex(), view,
                                    StringGrid1->width(), [this](int n) { return catalogue_text(n); });
    const int n = int(l.rows.size());
    StringGrid1->setRowCount(n + 1);
    // A grid must have more rows than fixed rows. An empty listing leaves only the heading row,
    // and a later listing with rows sets the fixed row again.
    if (n > 0)
        StringGrid1->setFixedRows(1);
    const int before = StringGrid1->colCount();
    StringGrid1->setColCount(l.colCount);
    // A column that the grid gains starts at the default width.
    for (int col = before; col < l.colCount; ++col)
        StringGrid1->setColWidths(col, StringGrid1->defaultColWidth());
    // Widths for columns beyond this listing's count are passed over, as the grid has no such
    // column.
    for (auto [col, w] : l.widths)
        if (col < l.colCount)
            StringGrid1->setColWidths(col, w);
    StringGrid1->setRowHeights(0, 35);
    StringGrid1->setCells(1, 0, l.heading);
    // The category's name heads the designations whole in every language.
    StringGrid1->setColWidths(1, std::max(StringGrid1->colWidths(1),
                                          QFontMetrics(StringGrid1->font()).horizontalAdvance(l.heading) + 8));
    const QFontMetrics metrics(Font().qfont());
    const TextWidth measure = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };
    // A cell this listing does not write would keep the value of the category
    // shown before.
    if (n > 0)
        StringGrid1->ClearCells(1, 1, l.colCount - 1, n);
    // The column widths must be final before this loop, because right-aligned text is padded to
    // the width its column has now. Grid row r takes l.rows[r - 1], as row 0 is the heading;
    // column numbers are the same on both sides, and column 0 is left to the row marker.
    for (int r = 1; r <= n; ++r) {
        const std::vector<Cell>& row = l.rows[r - 1];
        for (int col = 1; col < int(row.size()); ++col) {
            const Cell& cell = row[col];
            if (!cell.written)
                continue;
            StringGrid1->setCells(col, r, cell.right
                                                ? pad_cell_text(cell.text, StringGrid1->colWidths(col), measure)
                                                : cell.text);
        }
    }
    const CategoryPictures pictures = category_pictures(c);
    apply_picture(Image01, pictures.image01);
    apply_picture(Image02, pictures.image02);
    // Called directly, because Edit1 may already hold the right designation and then no change
    // event would come to load the pictures that belong to the row.
    if (pictures.runRowPictures)
        Edit1Change(Edit1);
    // This also replaces the text about a missing file that report_missing_catalogue may have left
    // here.
    Label1->setCaption(category_remark(c, [this](int k) { return catalogue_text(k); }));
}

// Leave keeps both the picture and the visibility of the box. An unknown picture name throws out
// of Show, passes through fill_grid and is counted as a failed run by run_loader.
void THM_kat::apply_picture(TImage* box, const PictureStep& step)
{
    switch (step.kind) {
    case PictureStep::Leave:
        break;
    case PictureStep::Hide:
        box->Hide();
        break;
    case PictureStep::Show:
        box->Show();
        load_catalogue_picture(box, step.picture);
        break;
    }
}

// Lists the category again in the view now pressed. If Label_BT names a frame category or none at
// all, nothing is loaded and only the row is set.
void THM_kat::ToolButton13Click(TObject*)
{
    if (const auto c = category_of_code(Label_BT->caption()); c && !is_frame_category(*c))
        run_loader(*c);
    // PS holds the row painted last, so the selection returns to it after the reload; text that is
    // no number gives row 0.
    StringGrid1->setRow(StrToIntDef(PS->caption(), 0));
}

// Counterpart of ToolButton13Click for the frame tab: it reloads only when the category shown is a
// frame category.
void THM_kat::ToolButton27Click(TObject*)
{
    if (const auto c = category_of_code(Label_BT->caption()); c && is_frame_category(*c))
        run_loader(*c);
    StringGrid1->setRow(StrToIntDef(PS->caption(), 0));
}

// Runs once for each cell to be painted. Besides painting, it is where a change of row takes
// effect, whether it came from the mouse or the keyboard: PS and, through Edit1, the pictures
// follow the row that is current during painting. Both are compared first, so that painting many
// cells writes them only once.
void THM_kat::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    TCanvas* cv = StringGrid1->Canvas();
    const int current = StringGrid1->row();
    const QString rowText = IntToStr(current);
    if (PS->caption() != rowText)
        PS->setCaption(rowText);
    cv->Pen().setColor(clBlack);
    cv->Brush().setColor(clWindow);
    cv->Brush().setStyle(bsSolid);
    if (ARow == current && ACol >= 2)
        cv->Brush().setColor(clYellow);
    // A small black triangle pointing right marks the current row.
    if (ARow == current && ACol == 0) {
        cv->Brush().setColor(clBlack);
        cv->Polygon({Point(Rect.Left + 2, Rect.Top + 3), Point(Rect.Left + 7, Rect.Top + 8),
                     Point(Rect.Left + 2, Rect.Top + 13)});
    }
    const QString code = Label_BT->caption();
    const auto category = category_of_code(code);
    if (ARow == 0 && category) {
        // Headings are painted from the code and the view rather than stored in cells, and so
        // change with the language at the next repaint. A column without a heading gives an empty
        // result and keeps what the grid has drawn.
        const auto h = column_heading(code, view_of(*category), ACol, [this](int n) { return catalogue_text(n); });
        if (h) {
            auto line = [&](const QString& t, int y) {
                if (t.isEmpty())
                    return;
                // Right-aligned text ends 5 pixels before the cell's edge: with the edge at 200
                // and a text 40 wide, it starts at 155. The two lines at 2 and 15 fit the heading
                // row's height of 35.
                const int x = h->left ? Rect.Left + 2 : Rect.Right - cv->TextWidth(t) - 5;
                cv->TextOut(x, y, t);
            };
            line(h->first, Rect.Top + 2);
            line(h->second, Rect.Top + 15);
        }
    }
    if (code == QLatin1String("MS") && ToolButton13->down() && ACol == 8 && ARow > 0) {
        const QString t = StringGrid1->cells(ACol, ARow);
        // An asterisk in the cell's text turns its ground light blue. Pen and brush share the
        // colour, so the rectangle shows no outline.
        const TColor shade = t.contains(QLatin1Char('*')) ? RGB(166, 202, 240) : clWhite;
        cv->Pen().setColor(shade);
        cv->Brush().setColor(shade);
        cv->Rectangle(Rect);
        cv->Pen().setColor(clBlack);
        cv->TextRect(Rect, Rect.Right - cv->TextWidth(t) - 5, Rect.Top + 2, t);
    }
    // Comes after the shading above, so yellow wins in the current row. The text is written again
    // because the rectangle has just covered it.
    if (ACol >= 2 && ARow > 0 && ARow == current) {
        cv->Pen().setColor(clYellow);
        cv->Brush().setColor(clYellow);
        cv->Rectangle(Rect);
        cv->Pen().setColor(clBlack);
        cv->TextRect(Rect, Rect.Left + 5, Rect.Top + 2, StringGrid1->cells(ACol, ARow));
        const QString d = picture_designation(StringGrid1->cells(1, current));
        if (Edit1->text() != d)
            Edit1->setText(d);
    }
}

void THM_kat::StringGrid1Click(TObject*)
{
    // The whole grid is repainted, since the old row has to lose its yellow and its marker, and
    // since PS and Edit1 are brought up to date by the drawing.
    StringGrid1->Invalidate();
}

void THM_kat::StringGrid1FixedCellClick(TObject*, int, int ARow)
{
    // A click on a fixed cell does not move the current row by itself, so it is set here before
    // the repaint.
    StringGrid1->setRow(ARow);
    StringGrid1->Invalidate();
}

// Shows the pictures of the designation in Edit1. Without an entry for it both boxes stay as they
// are, and with an empty second name only Image02 does. It runs when the text changes and also
// from fill_grid.
void THM_kat::Edit1Change(TObject*)
{
    const auto p = row_pictures(Edit1->text(), ToolButton27->down());
    if (!p)
        return;
    Image01->setVisible(p->firstVisible);
    load_catalogue_picture(Image01, p->first);
    if (!p->second.isEmpty()) {
        Image02->Show();
        load_catalogue_picture(Image02, p->second);
    }
}

void THM_kat::SpeedButton54Click(TObject*)
{
    auswahl_Land->setTop(top() + 20);
    // Places the right edge of the dialog 10 pixels inside the window's: a window at 100 that is
    // 1184 wide and a dialog 300 wide give 100 + 1184 - 300 - 10 = 974.
    auswahl_Land->setLeft(left() + width() - auswahl_Land->width() - 10);
    auswahl_Land->ShowModal();
}

// Renews the texts set in German during building, using the language in BS_OF's tag, so the tag
// has to be set first. Cells already listed and the remark are not rewritten by this method
// itself.
void THM_kat::apply_language()
{
    auto t = [this](int n) { return catalogue_text(n); };
    // Before a language is chosen the toolkit keeps the locale's.
    if (BS_OF->tag() >= 0)
        use_toolkit_language(ui_language_code(BS_OF->tag()));
    const QString steelFinish = t(725) + QStringLiteral(", ") + finish_designation();
    auto items = [](TRadioGroup* g, const QStringList& list) {
        // Clearing the list loses the selection, so the index is kept and put back. That is right
        // only while the new texts stand in the same order as in build_panels: index 2 must go on
        // meaning the same filter.
        const int index = g->itemIndex();
        g->items().Clear();
        for (const QString& s : list)
            g->items().Add(s);
        g->setItemIndex(index);
    };
    // The component buttons' hints: the category names of the palette.
    const QString hints[11] = {t(19), t(1543), t(110), t(185), QStringLiteral("SMD - ") + t(248), t(249), t(250),
                               QStringLiteral("UG - ") + t(267), t(288), QStringLiteral("WK - ") + t(290), t(63)};
    for (int i = 1; i <= 11; ++i)
        if (ToolButton[size_t(i)])
            ToolButton[size_t(i)]->setHint(hints[i - 1]);
    // Menu, tabs and the remarks heading: Korvane and Nolvat are the
    // catalogues' own names.
    if (DataModule1) {
        DataModule1->Datei1->setCaption(t(55));
        DataModule1->Beenden1->setCaption(t(333));
        DataModule1->Hilfe1->setCaption(t(342));
        // The bar shows the captions it was given: put back, it shows the new ones.
        MenuBar->setMenu(nullptr);
        MenuBar->setMenu(DataModule1->MainMenu1);
    }
    if (auswahl_Land)
        auswahl_Land->Button1->setCaption(t(1331));
    TabSheet3->setCaption(t(723));
    TabSheet4->setCaption(t(218));
    TabSheet5->setCaption(t(459));
    Panel8->setCaption(t(474));
    CategoryPanel[0]->setCaption(t(19));
    items(RadioGroup[1], {t(71), t(504), t(734), t(506)});
    CategoryPanel[1]->setCaption(t(367));
    items(RadioGroup[2], {t(506)});
    CategoryPanel[2]->setCaption(t(110));
    items(RadioGroup[3], {t(396), t(109), t(506)});
    CategoryPanel[3]->setCaption(t(185));
    items(RadioGroup[4], {QStringLiteral("ALU"), t(71), t(725) + QStringLiteral(", ") + t(24), steelFinish, t(506),
                          QStringLiteral("Extra")});
    CategoryPanel[4]->setCaption(t(248));
    items(RadioGroup[5], {t(504)});
    CategoryPanel[5]->setCaption(t(249));
    items(RadioGroup[6], {t(504)});
    CategoryPanel[6]->setCaption(t(250));
    items(RadioGroup[7], {t(506)});
    CategoryPanel[7]->setCaption(t(267));
    items(RadioGroup[8], {t(506)});
    CategoryPanel[8]->setCaption(t(288));
    // Panel 8 goes with group 10 here and panel 9 with group 9, as in radioOf.
    items(RadioGroup[10], {t(504), t(734), t(506)});
    CategoryPanel[9]->setCaption(t(290));
    items(RadioGroup[9], {t(505), steelFinish, t(71), t(506)});
    CategoryPanel[10]->setCaption(t(63));
    items(RadioGroup[11], {t(504)});
    // The frame system's kinds: the product and its model code.
    const QString frameNames[7] = {t(703) + QStringLiteral(" TP T"), t(19) + QStringLiteral(" AK T"),
                                   t(702) + QStringLiteral(" TKO T"), t(1) + QStringLiteral(" STA T"),
                                   t(288) + QStringLiteral(" WBD T"), t(66) + QStringLiteral(" SA T"),
                                   t(702) + QStringLiteral(" TKO")};
    // The seventh group is left out, because its items "TKO 80" and "TKO 100" are model names that
    // stay the same in any language.
    for (int k = 0; k < 7; ++k) {
        CategoryPanel[size_t(11 + k)]->setCaption(frameNames[k]);
        if (SpeedButton[size_t(frameButton[k])])
            SpeedButton[size_t(frameButton[k])]->setHint(frameNames[k]);
        // Renaming the item chooses no frame kind.
        if (TRadioGroup* g = k < 6 ? RadioGroup[size_t(12 + k)] : nullptr) {
            // Setting the index again could run the click handler, so it is taken off while the
            // item is replaced and put back afterwards.
            const auto onClick = g->OnClick;
            g->OnClick = nullptr;
            items(g, {t(506)});
            g->OnClick = onClick;
        }
    }
}
