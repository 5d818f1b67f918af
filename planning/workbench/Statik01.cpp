/*
 * Builds the workbench window in code, with its palettes, option pages and result panels, and
 * routes their events to the handlers of TStatik1. The constructor sets the order: page control,
 * pages, cursors, events, then the edition filter; the last two dereference controls that the page
 * builders must have created. Many controls also hold shared state in their captions, tags and
 * check marks, so their starting values matter. After construction fit_pipe_clamp_page runs again
 * on each resize of its scroll box, and show_edition_palette works out its rows anew on each call.
 */
#include "Statik01.h"

#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "Grids.h"
#include "Graphics.h"
#include "Menus.h"
#include "PaintControls.h"
#include "PipeRun.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "DesignNumbers.h"
#include "NumberField.h"
#include "WorkbenchCursors.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include <map>

// Other windows reach the workbench through this reference. It can be empty, which is why the
// buckling grid tests it before use.
FormRef<TStatik1> Statik1;

namespace {

// Layout width of a page in pixels, 4 less than the 208 of the window. Rows and panels derive
// their widths from it, such as 204 - 16 = 188 for a palette button.
constexpr int page_width = 204;

// Makes an empty sheet whose tab stays hidden, so that the user cannot change pages by a tab; a
// page comes to the front through the active page index. A null hint leaves the sheet without one.
TTabSheet* make_page(TPageControl* pc, const char* name, const char* caption, const char* hint)
{
    auto* p = new TTabSheet(pc);
    p->setObjectName(QLatin1String(name));
    p->setCaption(QString::fromUtf8(caption));
    if (hint)
        p->setHint(QString::fromUtf8(hint));
    p->setTabVisible(false);
    return p;
}

// The group fills its parent, so no size is passed. In a parent with other aligned panels it takes
// the room they leave.
TCategoryPanelGroup* make_group(QWidget* parent, const char* name)
{
    auto* g = new TCategoryPanelGroup(parent);
    g->setObjectName(QLatin1String(name));
    g->setAlign(alClient);
    return g;
}

// The height follows from the number of palette rows: the header, 8 pixels of margin and 26 per
// row. Seven rows need 8 + 182 = 190 pixels below the header. show_edition_palette uses the same
// formula, so a change to the row pitch has to be made in both places and in row_button.
TCategoryPanel* make_category(TCategoryPanelGroup* group, const char* name, const QString& caption, int rows)
{
    auto* p = new TCategoryPanel(group);
    p->setObjectName(QLatin1String(name));
    p->setCaption(caption);
    p->setPanelHeight(group->headerHeight() + 8 + 26 * rows);
    return p;
}

// One palette row: a flat button with the element's caption.
TSpeedButton* row_button(QWidget* parent, const char* name, const QString& caption, int row,
                         const QString& hint = {})
{
    // Rows are 24 high at a pitch of 26, which leaves a gap of 2: row 0 stands at 4, row 3 at 82.
    auto* b = make_control<TSpeedButton>(parent, name, 4, 4 + 26 * row, page_width - 16, 24, caption);
    b->setFlat(true);
    // The element captions begin with two spaces that set them off from the button's edge; the
    // hint taken from a caption drops them.
    b->setHint(hint.isEmpty() ? caption.trimmed() : hint);
    b->setShowHint(true);
    // The language switch keeps such a hint equal to the translated caption.
    b->setProperty("hintIsCaption", hint.isEmpty());
    return b;
}

// A panel 20 pixels high that shows a value as its caption. The result and state fields of the
// pages are made with it, and code that writes or reads such a value does so through the caption.
TPanel* value_panel(QWidget* parent, const char* name, int l, int t, int w, const QString& caption)
{
    auto* p = make_control<TPanel>(parent, name, l, t, w, 20);
    p->setCaption(caption);
    return p;
}

// For captions with umlauts, degree signs or superscripts, whose characters take more than one
// byte. QLatin1String would turn each byte into a character of its own, so it is used here for
// plain ASCII texts and object names.
QString utf8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TStatik1::TStatik1()
{
    setObjectName(QStringLiteral("Statik1"));
    setCaption(QStringLiteral("Statikberechnung"));
    setBorderStyle(bsNone);
    setBorderIcons(0);
    setClientWidth(208);
    setClientHeight(800);
    // With the preview on, the window's own key handlers, bound in bind_events, see a key before
    // the focused control does.
    setKeyPreview(true);
    Font().setName(QStringLiteral("Arial"));
    Font().setHeight(-11);

    Panel35 = make_control<TPanel>(this, "Panel35", 0, 0, 208, 20, QStringLiteral("Statikberechnung"));
    Panel35->setAlign(alTop);
    ProgressBar2 = make_control<TProgressBar>(Panel35, "ProgressBar2", 130, 3, 74, 14);
    ProgressBar2->setVisible(false);

    Panel26 = make_control<TPanel>(this, "Panel26", 0, 780, 208, 20);
    Panel26->setAlign(alBottom);
    Panel61 = make_control<TPanel>(Panel26, "Panel61", 140, 0, 68, 20);
    Panel61->setAlign(alRight);
    Panel61->setCaption(QString());
    ProgressBar1 = make_control<TProgressBar>(Panel61, "ProgressBar1", 1, 3, 66, 14);

    PageControl1 = make_control<TPageControl>(this, "PageControl1", 0, 20, 208, 760);
    PageControl1->setAlign(alClient);
    PageControl1->setVisible(false);

    // The timer is made switched off. Timer1Timer does not run until other code enables it, and
    // then every 2 seconds.
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    Timer1->setEnabled(false);

    // The menu is made here but attached to TreeView2 only in bind_events, because the tree does
    // not exist yet at this point.
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    BetonC20251 = new TMenuItem(PopupMenu1);
    BetonC20251->setName(QStringLiteral("BetonC20251"));
    BetonC20251->setCaption(QStringLiteral("Beton C20/25"));
    PopupMenu1->Items()->Add(BetonC20251);
    IProfilStahl1 = new TMenuItem(PopupMenu1);
    IProfilStahl1->setName(QStringLiteral("IProfilStahl1"));
    IProfilStahl1->setCaption(QStringLiteral("I-Profil Stahl"));
    PopupMenu1->Items()->Add(IProfilStahl1);

    create_pages();
    register_cursors();
    bind_events();
    // Starts with the standard edition, which offers every row of the table. The table reaches
    // into the frame page as well as the component pages, so this call has to stay behind
    // create_pages.
    show_edition_palette(true);

    // The window's definition keeps the page control hidden until it is built.
    PageControl1->setVisible(true);
    // The building page is selected last, when every sheet exists and is filled.
    PageControl1->setActivePageIndex(page_building);
}

// Makes all sheets empty first and fills them afterwards. The order of the sheets is therefore
// independent of the order in which they are filled: create_component_pages, for one, fills sheets
// 1, 2, 3 and 7.
void TStatik1::create_pages()
{
    // The order of these calls gives the page numbers that the comments below use: wand is 0,
    // TabSheet1 is 1, MM is 4, TabSheet5 is 8 and RS_DE is 14. Code selects pages by number, so a
    // sheet inserted in the middle would shift the numbers of those after it; a new one belongs at
    // the end.
    wand = make_page(PageControl1, "wand", "Konstruktionsauswahl", "Wände");
    TabSheet1 = make_page(PageControl1, "TabSheet1", "Bauteilauswahl", "Bauteile");
    TabSheet2 = make_page(PageControl1, "TabSheet2", "Belastungen", "Lasten");
    TabSheet3 = make_page(PageControl1, "TabSheet3", "Lager", "Allgemeine Lager");
    MM = make_page(PageControl1, "MM", "Massstab", "Maßstab");
    TabSheet6 = make_page(PageControl1, "TabSheet6", "Info", nullptr);
    Ergebnisse = make_page(PageControl1, "Ergebnisse", "Ergebnisse", "Ereignisse");
    TabSheet4 = make_page(PageControl1, "TabSheet4", "Bauteilauswahl Träger", "Träger");
    TabSheet5 = make_page(PageControl1, "TabSheet5", "Warnungen+Fehler", "Warnungen und Fehler");
    TabSheet7 = make_page(PageControl1, "TabSheet7", "Konstruktionsebenen", nullptr);
    TabSheet9 = make_page(PageControl1, "TabSheet9", "Trastel TP", nullptr);
    TKO = make_page(PageControl1, "TKO", "TKO", nullptr);
    TabSheet8 = make_page(PageControl1, "TabSheet8", "Rohrleitungen", nullptr);
    Trastel_PU = make_page(PageControl1, "Trastel_PU", "Trastel_PU", nullptr);
    RS_DE = make_page(PageControl1, "RS_DE", "RS_DE", nullptr);

    create_building_page();
    create_component_pages();
    create_scale_and_info_pages();
    create_result_pages();
    create_level_page();
    create_frame_pages();
    create_pipe_clamp_page();
    create_pipe_run_page();
}

// Lays out the page by alignment: the title keeps the top, the fire panel the bottom, and Panel23
// takes what is left between them.
void TStatik1::create_building_page()
{
    Panel7 = make_control<TPanel>(wand, "Panel7", 0, 0, page_width, 22, utf8("Basiselemente Beton C20/25"));
    Panel7->setAlign(alTop);

    Panelbrad = make_control<TPanel>(wand, "Panelbrad", 0, 560, page_width, 170);
    Panelbrad->setAlign(alBottom);
    auto* fire_title = make_control<TPanel>(Panelbrad, "Panelbrad_T", 0, 0, page_width, 20,
                                            utf8("Berechnung für den Brandfall"));
    fire_title->setAlign(alTop);
    Image_brand = make_control<TImage>(Panelbrad, "Image_brand", 4, 22, 32, 32);
    // Wrapped within its width before a caption sizes it: a label sized to
    // its caption on one line ran past the panel's edge.
    LabelFWD = make_control<TLabel>(Panelbrad, "LabelFWD", 40, 22, 156, 28);
    LabelFWD->setWordWrap(true);
    LabelFWD->setCaption(utf8("FWD - Feuerwiderstandsdauer in min"));
    RG_brand = make_control<TRadioGroup>(Panelbrad, "RG_brand", 4, 56, page_width - 8, 110);
    RG_brand->setColumns(2);
    for (const char* item : {"300 °C", "600 °C", "80...600 °C", "FWD_30", "FWD_60", "FWD_90", "FWD_120"})
        RG_brand->items().Add(utf8(item));
    // Index 2 is the third entry, "80...600 °C". RG_brandClick is bound later in bind_events, so
    // this preset cannot call it while the window is being built. The same holds for the other
    // presets on these pages.
    RG_brand->setItemIndex(2);

    Panel23 = make_control<TPanel>(wand, "Panel23", 0, 22, page_width, 520);
    Panel23->setAlign(alClient);
    // Hidden at the start, and with it the structure tree and the palette of basic elements that
    // stand inside it. Both appear together once other code shows this panel.
    Panel23->setVisible(false);
    CategoryPanelGroup1 = make_group(Panel23, "CategoryPanelGroup1");
    CategoryPanel8 = make_category(CategoryPanelGroup1, "CategoryPanel8", QStringLiteral("Struktur"), 8);
    TreeView2 = make_control<TTreeView>(CategoryPanel8->client(), "TreeView2", 0, 0, page_width - 8, 200);
    TreeView2->setAlign(alClient);
    ListBox1 = make_control<TListBox>(CategoryPanel8->client(), "ListBox1", 0, 0, 100, 60);
    ListBox1->setVisible(false);

    CategoryPanel16 = make_category(CategoryPanelGroup1, "CategoryPanel16", QStringLiteral("Basiselemente"), 7);
    // The buttons stand in a panel of their own that fills the category, so their rows count from
    // the panel's top just as they do elsewhere from the category's.
    Panel22a = make_control<TPanel>(CategoryPanel16->client(), "Panel22a", 0, 0, page_width - 8, 190);
    Panel22a->setAlign(alClient);
    wand_l = row_button(Panel22a, "wand_l", QStringLiteral("Wand links"), 0);
    wand_r = row_button(Panel22a, "wand_r", QStringLiteral("Wand rechts"), 1);
    SpeedButton30 = row_button(Panel22a, "SpeedButton30", QStringLiteral("Decke"), 2);
    SpeedButton31 = row_button(Panel22a, "SpeedButton31", utf8("Fußboden"), 3);
    SpeedButton32 = row_button(Panel22a, "SpeedButton32", utf8("Sockel -Fußboden-"), 4);
    SpeedButton26 = row_button(Panel22a, "SpeedButton26", QStringLiteral("Sockel -Decke-"), 5);
    SpeedButton27 = row_button(Panel22a, "SpeedButton27", utf8("Betonträger"), 6);
}

// Fills the sheets for components, loads, supports and beams. The row numbers given here are only
// a first placing for the buttons of CategoryPanel14, CategoryPanel15 and CategoryPanel11, since
// show_edition_palette stacks those again in the order of its own table. A button added to one of
// these categories has to be entered there as well, or it keeps its place and may end up under
// another.
void TStatik1::create_component_pages()
{
    // Page 1: components.
    CategoryPanelGroup2 = make_group(TabSheet1, "CategoryPanelGroup2");
    CategoryPanel30 = make_category(CategoryPanelGroup2, "CategoryPanel30", QStringLiteral("Archiv-Datenbank"), 1);
    SpeedButton11 = row_button(CategoryPanel30->client(), "SpeedButton11", QStringLiteral("Archiv - Datenbank"), 0);
    // PMS, Panel33 and Panel22 are invisible and keep texts in their captions. That is why they
    // may lie over SpeedButton11 at the top left corner without covering it.
    PMS = value_panel(CategoryPanel30->client(), "PMS", 0, 0, 40, QString());
    PMS->setVisible(false);
    Panel33 = value_panel(CategoryPanel30->client(), "Panel33", 0, 0, 40, QStringLiteral("0"));
    Panel33->setVisible(false);
    Panel22 = value_panel(CategoryPanel30->client(), "Panel22", 0, 0, 100, QStringLiteral("Auslegerkonsole"));
    Panel22->setVisible(false);

    CategoryPanel14 = make_category(CategoryPanelGroup2, "CategoryPanel14", QStringLiteral("Bauteilauswahl"), 12);
    QWidget* c = CategoryPanel14->client();
    SpeedButton52 = row_button(c, "SpeedButton52", QStringLiteral("  Montageschiene"), 0);
    SpeedButton10 = row_button(c, "SpeedButton10", QStringLiteral("  Auslegerkonsole"), 1);
    SpeedButton15 = row_button(c, "SpeedButton15", QStringLiteral("  Winkelkonsole"), 2);
    SpeedButton14 = row_button(c, "SpeedButton14", QStringLiteral("  WBD - Halter"), 3);
    SpeedButton55 = row_button(c, "SpeedButton55", utf8("  Stützelement"), 4);
    SpeedButton5 = row_button(c, "SpeedButton5", QStringLiteral("  Gewindestab / -rohr"), 5);
    SpeedButton3 = row_button(c, "SpeedButton3", utf8("  Stützkonsole"), 6);
    SpeedButton9 = row_button(c, "SpeedButton9", utf8("  Stützstrebe"), 7);
    SpeedButton56 = row_button(c, "SpeedButton56", QStringLiteral("  Universalgelenk"), 8);
    SpeedButton4 = row_button(c, "SpeedButton4", utf8("  Frei definierte Stütze"), 9);
    SpeedButton16 = row_button(c, "SpeedButton16", QStringLiteral("  Montagewinkel S"), 10);

    // Page 2: loads.
    CategoryPanelGroup3 = make_group(TabSheet2, "CategoryPanelGroup3");
    CategoryPanel15 = make_category(CategoryPanelGroup3, "CategoryPanel15", QStringLiteral("Belastungen"), 7);
    c = CategoryPanel15->client();
    // The palette has more than one button with the caption "Einzelkraft". The separate hints for
    // the vertical and the horizontal force tell them apart, and because they are passed
    // explicitly, hintIsCaption is false for them.
    Einzelkraft_sekrecht = row_button(c, "Einzelkraft_sekrecht", QStringLiteral("  Einzelkraft"), 0,
                                      QStringLiteral("Kraft senkrecht"));
    Kraft_x = row_button(c, "Kraft_x", QStringLiteral("  Einzelkraft"), 1, QStringLiteral("Horizontalkraft"));
    Belastung_q = row_button(c, "Belastung_q", QStringLiteral("  Streckenlast"), 2);
    Moment_M = row_button(c, "Moment_M", QStringLiteral("  Moment"), 3, QStringLiteral("Moment um einen Drehpunkt"));
    Rohre_R = row_button(c, "Rohre_R", QStringLiteral("  Rohre"), 4);
    SpeedButton7 = row_button(c, "SpeedButton7", utf8("  Rechteckkanäle"), 5);
    kraftw = row_button(c, "kraftw", QStringLiteral("  Einzelkraft"), 6);
    // Hidden, and not in the table of show_edition_palette, so neither edition brings it back and
    // it is not counted in the category's height.
    kraftw->setVisible(false);

    // Page 3: supports.
    CategoryPanelGroup4 = make_group(TabSheet3, "CategoryPanelGroup4");
    CategoryPanel17 = make_category(CategoryPanelGroup4, "CategoryPanel17", QStringLiteral("Deckenanschluss"), 2);
    // The ceiling connections start hidden. The edition filter does not touch this category, so
    // other code decides when it is shown.
    CategoryPanel17->setVisible(false);
    SpeedButton18 = row_button(CategoryPanel17->client(), "SpeedButton18", QStringLiteral("  Anker"), 0);
    SpeedButton48 = row_button(CategoryPanel17->client(), "SpeedButton48", QStringLiteral("  Profilhalter"), 1);
    CategoryPanel11 = make_category(CategoryPanelGroup4, "CategoryPanel11", QStringLiteral("Feste Einspannung"), 4);
    c = CategoryPanel11->client();
    SpeedButton8 = row_button(c, "SpeedButton8", QStringLiteral("  Rechte Wand"), 0);
    SpeedButton6 = row_button(c, "SpeedButton6", QStringLiteral("  Linke Wand"), 1);
    SpeedButton53 = row_button(c, "SpeedButton53", QStringLiteral("  Decke"), 2);
    SpeedButton54 = row_button(c, "SpeedButton54", utf8("  Fußboden"), 3);
    CategoryPanel10 = make_category(CategoryPanelGroup4, "CategoryPanel10", QStringLiteral("Allgemeine Lager"), 4);
    c = CategoryPanel10->client();
    // Two sliding and two fixed supports with equal captions: what tells the buttons of a pair
    // apart is the handler each gets in bind_events.
    SpeedButton1 = row_button(c, "SpeedButton1", QStringLiteral("  Loslager"), 0);
    SpeedButton13 = row_button(c, "SpeedButton13", QStringLiteral("  Loslager"), 1);
    SpeedButton2 = row_button(c, "SpeedButton2", QStringLiteral("  Festlager"), 2);
    SpeedButton17 = row_button(c, "SpeedButton17", QStringLiteral("  Festlager"), 3);

    // Page 7: beams.
    CategoryPanelGroup5 = make_group(TabSheet4, "CategoryPanelGroup5");
    CategoryPanel12 = make_category(CategoryPanelGroup5, "CategoryPanel12", QStringLiteral("Bauteilauswahl"), 7);
    c = CategoryPanel12->client();
    SpeedButton46 = row_button(c, "SpeedButton46", utf8("  Zelmor-Träger"), 0);
    SpeedButton19 = row_button(c, "SpeedButton19", QStringLiteral("  DIN 1025 T2 (IPB=HEB)"), 1);
    SpeedButton22 = row_button(c, "SpeedButton22", QStringLiteral("  DIN 1025 T3 (IPBl=HEA)"), 2);
    SpeedButton29 = row_button(c, "SpeedButton29", QStringLiteral("  DIN 1025 T5 (IPE)"), 3);
    SpeedButton25 = row_button(c, "SpeedButton25", utf8("  DIN 1025 T1 (I-Träger) "), 4);
    SpeedButton21 = row_button(c, "SpeedButton21", QStringLiteral("  DIN 1026 (U)"), 5);
    SpeedButton28 = row_button(c, "SpeedButton28", utf8("  Sonderträger"), 6);
    auto* material = make_category(CategoryPanelGroup5, "CategoryPanel31", utf8("Material der Baukörper"), 5);
    c = material->client();
    // The boxes stand 24 pixels apart in the left part of the category, which leaves the right
    // part from x = 128 free for the size list.
    CheckBox10 = make_control<TCheckBox>(c, "CheckBox10", 4, 4, 120, 20, QStringLiteral("T-Profil links"));
    CheckBox11 = make_control<TCheckBox>(c, "CheckBox11", 4, 28, 120, 20, QStringLiteral("T-Profil rechts"));
    CheckBox12 = make_control<TCheckBox>(c, "CheckBox12", 4, 52, 120, 20, QStringLiteral("T-Profil Fussboden"));
    CheckBox13 = make_control<TCheckBox>(c, "CheckBox13", 4, 76, 120, 20, QStringLiteral("T-Profil Decke"));
    ComboBox8 = make_control<TComboBox>(c, "ComboBox8", 128, 4, 64, 22);
    for (const char* size : {"100", "150", "200", "250", "300", "400", "500"})
        ComboBox8->items().Add(QLatin1String(size));
    // Index 2 preselects "200". The sizes are plain texts, so a size inserted before it moves the
    // preset to another one.
    ComboBox8->setItemIndex(2);
}

// Shows the rows an edition offers and closes the gaps between them. The customer edition keeps 6
// of the 11 rows of CategoryPanel14, so that panel shrinks to the header plus 8 + 26 * 6 = 164
// pixels. Every button is set to visible or hidden on each call, so switching back to the standard
// edition restores all rows.
void TStatik1::show_edition_palette(bool standard)
{
    struct Row {
        TSpeedButton* button;
        bool customer;  // offered in the customer edition too
    };
    // The order inside a category is the order on the screen, whatever row the button was created
    // with: SpeedButton10 was made in row 1 and SpeedButton52 in row 0, yet here they come first
    // and fourth.
    const std::pair<TCategoryPanel*, std::vector<Row>> categories[] = {
        {CategoryPanel14,
         {{SpeedButton10, true}, {SpeedButton4, false}, {SpeedButton5, true}, {SpeedButton52, true},
          {SpeedButton16, false}, {SpeedButton55, false}, {SpeedButton3, false}, {SpeedButton9, true},
          {SpeedButton56, false}, {SpeedButton14, true}, {SpeedButton15, true}}},
        {CategoryPanel15,
         {{Einzelkraft_sekrecht, true}, {Kraft_x, false}, {Moment_M, false}, {SpeedButton7, true}, {Rohre_R, true},
          {Belastung_q, true}}},
        // The frame system's parts and the fixed ends are the standard edition's.
        {CategoryPanel7,
         {{SpeedButton12, false}, {SpeedButton41, false}, {SpeedButton42, false}, {SpeedButton45, false},
          {SpeedButton44, false}, {SpeedButton40, false}, {SpeedButton20, false}, {SpeedButton43, false}}},
        {CategoryPanel11, {{SpeedButton6, false}, {SpeedButton8, false}, {SpeedButton53, false}, {SpeedButton54, false}}},
    };
    for (const auto& [category, rows] : categories) {
        // Counts the visible rows of one category; it serves as the next free row while stacking
        // and as the number of rows for the height afterwards.
        int shown = 0;
        for (const Row& r : rows) {
            const bool visible = standard || r.customer;
            r.button->setVisible(visible);
            // A hidden row takes no place. In the customer edition SpeedButton4 is passed over, so
            // SpeedButton5 moves up to row 1 at 4 + 26 = 30.
            if (visible)
                r.button->setTop(4 + 26 * shown++);
        }
        // The header height comes from the group, so a category without one keeps its old height.
        if (TCategoryPanelGroup* group = category->panelGroup())
            category->setPanelHeight(group->headerHeight() + 8 + 26 * shown);
        // A category left without rows goes away with its header. In the customer edition that
        // happens to CategoryPanel7 and CategoryPanel11, where no row is marked for customers.
        category->setVisible(shown > 0);
    }
    // The archive category holds a single button, so there is nothing to stack again: it is shown
    // or hidden as a whole.
    CategoryPanel30->setVisible(standard);
}

void TStatik1::create_scale_and_info_pages()
{
    // Page 4: scale.
    RadioGroup1 = make_control<TRadioGroup>(MM, "RadioGroup1", 4, 4, page_width - 8, 230, utf8("Maßstab"));
    RadioGroup1->setColumns(2);
    for (const char* item : {"5 %", "10 %", "15 %", "20 %", "25 %", "30 %", "35 %", "40 %", "50 %", "60 %",
                             "70 %", "80 %", "90 %", "100 %", "150 %", "200 %"})
        RadioGroup1->items().Add(QLatin1String(item));
    // The user's own percentage starts locked: the field is read-only and disabled and its caption
    // panel is greyed, while the automatic scale in CheckBox1 starts checked. Digits only applies
    // once the field is released.
    Edit1 = make_control<TEdit>(MM, "Edit1", 4, 240, 50, 22);
    Edit1->setText(QStringLiteral("50"));
    Edit1->setReadOnly(true);
    Edit1->setNumbersOnly(true);
    Edit1->setEnabled(false);
    Panel474 = make_control<TPanel>(MM, "Panel474", 58, 240, 140, 22, QStringLiteral(" % benutzerdefiniert"));
    Panel474->setEnabled(false);
    CheckBox1 = make_control<TCheckBox>(MM, "CheckBox1", 4, 270, 190, 20, utf8("Maßstab - AUTO -"));
    CheckBox1->setChecked(true);
    CheckBox2 = make_control<TCheckBox>(MM, "CheckBox2", 4, 300, 190, 20, utf8("Schriften allg. sichtbar"));
    CheckBox2->setChecked(true);
    CheckBox3 = make_control<TCheckBox>(MM, "CheckBox3", 4, 324, 190, 20, utf8("Bezeichnung Kräfte"));
    CheckBox3->setChecked(true);
    CheckBox4a = make_control<TCheckBox>(MM, "CheckBox4a", 4, 348, 190, 20, utf8("Bezeichnung  Montageschiene"));
    // Checked although hidden: code that asks this box gets yes, even though the user cannot see
    // or change the setting.
    CheckBox4a->setChecked(true);
    CheckBox4a->setVisible(false);
    Panel_portal_K = make_control<TPanel>(MM, "Panel_portal_K", 4, 380, page_width - 8, 48, QStringLiteral("Portal - Korrektur"));
    Panel_portal_K->setAlignment(taLeftJustify);
    SpeedButton38 = make_control<TSpeedButton>(Panel_portal_K, "SpeedButton38", 100, 22, 40, 22, QStringLiteral("- 100"));
    // The correction starts at "0" with the step down disabled, so the first step possible is +
    // 100.
    SpeedButton38->setEnabled(false);
    portal_K = value_panel(Panel_portal_K, "portal_K", 44, 23, 52, QStringLiteral("0"));
    SpeedButton47 = make_control<TSpeedButton>(Panel_portal_K, "SpeedButton47", 144, 22, 40, 22, QStringLiteral("+ 100"));

    // Page 5: shared state, hidden in the running program.
    konstruk = value_panel(TabSheet6, "konstruk", 60, 4, 60, QStringLiteral("0"));
    Label23 = make_control<TLabel>(TabSheet6, "Label23", 4, 30, 50, 16, QStringLiteral("H ="));
    Panel12 = value_panel(TabSheet6, "Panel12", 60, 28, 60, QStringLiteral("220"));
    Label11 = make_control<TLabel>(TabSheet6, "Label11", 4, 54, 50, 16, QStringLiteral("Y ="));
    Label11->setVisible(false);
    Panel15 = value_panel(TabSheet6, "Panel15", 60, 52, 60, QStringLiteral("80"));
    Panel6 = value_panel(TabSheet6, "Panel6", 60, 76, 60, QStringLiteral("Gruppe"));
    // Each text starts with its own index, from "0 - nichts" to "12 - SS". Keep the order when
    // adding an entry, so that the number read in the text and the selected index stay the same.
    RadioGroup2 = make_control<TRadioGroup>(TabSheet6, "RadioGroup2", 4, 100, page_width - 8, 290);
    for (const char* item : {"0 - nichts", "1 - NC", "2 - WK", "3 - Rohr", "4 - Kraft", "5 - Wand", "6 - SK",
                             "7 - SMD", "8 - UG", "9 - GW", "10 - WBD", "11 - AK", "12 - SS"})
        RadioGroup2->items().Add(QLatin1String(item));
    // On rotknick and rotkbelast the tag is the state and the caption merely a name: the buckling
    // grid sets both tags to 1 when a row breaches a limit and clears that of rotknick when it is
    // left. allesauf1 has a click handler.
    rotknick = value_panel(TabSheet6, "rotknick", 4, 396, 60, QStringLiteral("rotknick"));
    rotkbelast = value_panel(TabSheet6, "rotkbelast", 68, 396, 70, QStringLiteral("rotkbelast"));
    allesauf1 = value_panel(TabSheet6, "allesauf1", 142, 396, 58, QStringLiteral("allesauf1"));
    SDuebel = make_control<TBitBtn>(TabSheet6, "SDuebel", 4, 420, 120, 24, utf8("Übersicht Anker"));
    SDuebel->setVisible(false);
    baumstruktur = value_panel(TabSheet6, "baumstruktur", 4, 448, 90, QStringLiteral("baumstruktur"));
    massstab = value_panel(TabSheet6, "massstab", 98, 448, 100, QStringLiteral("massstab vorschau"));
}

// Fills two sheets, the results and the warnings. The value panels start with empty captions,
// apart from the allowable stress. The local p is the parent for the controls and changes to the
// second sheet halfway down.
void TStatik1::create_result_pages()
{
    // Page 6: results of the last calculation.
    QWidget* p = Ergebnisse;
    Label12 = make_control<TLabel>(p, "Label12", 4, 4, 190, 16, utf8("Biegespannungen in N/mm ²:"));
    make_control<TLabel>(p, "Label13", 4, 22, 40, 16, QStringLiteral("max:"));
    maxBS = value_panel(p, "maxBS", 48, 20, 46, QString());
    // "allowable" ends at its value in every language, however long its
    // abbreviation is.
    auto* allowable = make_control<TLabel>(p, "Label14", 96, 22, 44, 16, QStringLiteral("zul.:"));
    // Automatic sizing goes off before the bounds are set again, because a label sized to its
    // caption would have no fixed right edge to align to. The edge lies at 96 + 44 = 140, 2 pixels
    // before the value at 142.
    allowable->setAutoSize(false);
    allowable->setAlignment(taRightJustify);
    allowable->setBounds(96, 22, 44, 16);
    // The starting value for the allowable bending stress, in the N/mm² that the heading above
    // names.
    Panel11 = value_panel(p, "Panel11", 142, 20, 56, QStringLiteral("160"));
    Label7 = make_control<TLabel>(p, "Label7", 4, 46, 190, 16, QStringLiteral("Biegemomente in Nm:"));
    maxM = value_panel(p, "maxM", 4, 64, 60, QString());
    BL1 = make_control<TLabel>(p, "BL1", 68, 66, 130, 16, QString());
    minM = value_panel(p, "minM", 4, 86, 60, QString());
    BL2 = make_control<TLabel>(p, "BL2", 68, 88, 130, 16, QString());
    Label10 = make_control<TLabel>(p, "Label10", 4, 112, 190, 16, QStringLiteral("Durchbiegungen in mm:"));
    maxD = value_panel(p, "maxD", 4, 130, 60, QString());
    DL1 = make_control<TLabel>(p, "DL1", 68, 132, 130, 16, QString());
    minD = value_panel(p, "minD", 4, 152, 60, QString());
    DL2 = make_control<TLabel>(p, "DL2", 68, 154, 130, 16, QString());
    Panel16 = value_panel(p, "Panel16", 4, 180, page_width - 8, QStringLiteral("  max. Durchbiegung"));
    // Made taller than the usual 20 pixels to hold the 22 pixel button inside it. The caption is
    // aligned to the left so that the button at x = 120 does not stand in the middle of it.
    Panel16->setHeight(26);
    Panel16->setAlignment(taLeftJustify);
    Button7 = make_control<TButton>(Panel16, "Button7", 120, 2, 72, 22, QStringLiteral("Abschnitte"));
    make_control<TLabel>(p, "Label15", 4, 210, 190, 16, QStringLiteral("Die max. Durchbiegung ist"));
    Panel16nn = value_panel(p, "Panel16nn", 4, 228, page_width - 8, QString());
    Memo4 = make_control<TMemo>(p, "Memo4", 4, 252, page_width - 8, 40);
    Memo4->setReadOnly(true);
    Memo4->lines().Add(QStringLiteral("bezogen auf Gesamtlänge des "));
    Memo4->lines().Add(QStringLiteral("Profils"));
    TreeView1 = make_control<TTreeView>(p, "TreeView1", 4, 298, page_width - 8, 200);
    // The tree is disabled, so it only displays: the user can neither select nor open a node. It
    // starts with its root node alone.
    TreeView1->setEnabled(false);
    TreeView1->Items()->Add(nullptr, utf8("Baukörper"));
    Memo2 = make_control<TMemo>(p, "Memo2", 4, 504, page_width - 8, 80);
    Memo2->setReadOnly(true);
    BitBtn1 = make_control<TBitBtn>(p, "BitBtn1", 4, 590, 24, 22);
    // The entry for a new yield strength lies over the place of Memo2, 500 to 610 against 504 to
    // 584. It is made later and so stands in front when it is shown; until then it is hidden.
    Panel9 = make_control<TPanel>(p, "Panel9", 4, 500, page_width - 8, 110);
    Panel9->setVisible(false);
    Panel17 = value_panel(Panel9, "Panel17", 2, 2, page_width - 12, utf8("Streckgrenze [N/mm ²]"));
    Panel18 = value_panel(Panel9, "Panel18", 2, 26, 110, QStringLiteral("      Neuer Wert fy ="));
    // Digits only and preset to 235 N/mm². bind_events also has the field remember its text on
    // entry, so that a refused value can fall back to it.
    Edit2 = make_control<TEdit>(Panel9, "Edit2", 116, 26, 60, 22);
    Edit2->setNumbersOnly(true);
    Edit2->setText(QStringLiteral("235"));
    Button1 = make_control<TButton>(Panel9, "Button1", 2, 56, 90, 24, utf8("Bestätigen"));
    Button2 = make_control<TButton>(Panel9, "Button2", 96, 56, 90, 24, QStringLiteral("Abbrechen"));

    // Page 8: warnings.
    p = TabSheet5;
    Memo1 = make_control<TMemo>(p, "Memo1", 4, 4, page_width - 8, 420);
    Memo1->setReadOnly(true);
    Memo1->setWordWrap(true);
    Panel19 = make_control<TPanel>(p, "Panel19", 4, 430, page_width - 8, 24);
    Panel19->setVisible(false);
    Panel21 = value_panel(Panel19, "Panel21", 2, 2, page_width - 12, QStringLiteral("X-Kräfte ??"));
    Button6 = make_control<TButton>(p, "Button6", 4, 460, page_width - 8, 24, QStringLiteral("Auto - Korrektur"));
    // Starts disabled, so Button6Click cannot be reached by the user until other code enables the
    // button.
    Button6->setEnabled(false);
    Button15 = make_control<TButton>(p, "Button15", 4, 488, page_width - 8, 24,
                                     QStringLiteral("Belastung  - Bauteile"));
}

// Two entries of the same build, one for a level and one for a section, each a field with its own
// OK button. The buttons take a value over through SpeedButton23Click and SpeedButton39Click.
void TStatik1::create_level_page()
{
    QWidget* p = TabSheet7;
    Label3 = make_control<TLabel>(p, "Label3", 4, 4, 196, 16, QStringLiteral("Anordnung der Konstruktionsebenen"));
    Label4 = make_control<TLabel>(p, "Label4", 4, 28, 196, 16, QStringLiteral("Bauelement:"));
    Label28 = make_control<TLabel>(p, "Label28", 4, 52, 90, 16, QStringLiteral("Ebene     [mm]:"));
    Edit3 = make_control<TEdit>(p, "Edit3", 96, 50, 60, 22);
    Edit3->setText(QStringLiteral("2000"));
    // The level is taken by the shared check, which reads what was typed
    // and names it when it refuses it; a refusal gives the field its last
    // taken level back.
    free_number_keys(Edit3);
    // Stores the text the field had when the user entered it. Without that a refusal would have no
    // earlier level to put back.
    remember_on_entry(Edit3);
    SpeedButton23 = make_control<TSpeedButton>(p, "SpeedButton23", 160, 50, 36, 22, QStringLiteral("OK"));
    SpeedButton23->setHint(QStringLiteral("Ebene übernehmen"));
    SpeedButton23->setShowHint(true);
    Label6 = make_control<TLabel>(p, "Label6", 4, 88, 196, 16, QStringLiteral("Bauelement:"));
    Label5 = make_control<TLabel>(p, "Label5", 4, 112, 90, 16, QStringLiteral("Abschnitt  [mm]:"));
    // Unlike the level field above, this one also has a key handler: bind_events routes its
    // OnKeyUp to Edit4KeyUp.
    Edit4 = make_control<TEdit>(p, "Edit4", 96, 110, 60, 22);
    Edit4->setText(QStringLiteral("1000"));
    // No digits-only rule: a refused comma joined "2000,5" into 20005. The
    // shared check sees what was typed when the section is taken over.
    free_number_keys(Edit4);
    remember_on_entry(Edit4);
    SpeedButton39 = make_control<TSpeedButton>(p, "SpeedButton39", 160, 110, 36, 22, QStringLiteral("OK"));
    SpeedButton39->setHint(QStringLiteral("Ebene übernehmen"));
    SpeedButton39->setShowHint(true);
    // Edit8 and Edit9 are never shown by this method; both start with the text "0".
    Edit8 = make_control<TEdit>(p, "Edit8", 4, 150, 60, 22);
    Edit8->setText(QStringLiteral("0"));
    Edit8->setVisible(false);
    Edit9 = make_control<TEdit>(p, "Edit9", 68, 150, 60, 22);
    Edit9->setText(QStringLiteral("0"));
    Edit9->setVisible(false);
}

// Fills the sheets for the frame system's options, the beam brackets and the portal results. The
// first part builds categories inside a category: an outer group whose "Portal / U-Joch" entry
// holds a second group with one category per member.
void TStatik1::create_frame_pages()
{
    // Page 10: frame-system options, portal levels and parts.
    auto* parts = make_control<TPanel>(TabSheet9, "Panel140", 0, 0, page_width, 724);
    parts->setAlign(alClient);
    CategoryPanelGroup9 = make_group(parts, "CategoryPanelGroup9");
    // Fourteen rows give 8 + 26 * 14 = 372 pixels below the header. That height is room for the
    // nested group, not for buttons.
    CategoryPanel18 = make_category(CategoryPanelGroup9, "CategoryPanel18", QStringLiteral("Portal / U-Joch"), 14);
    CategoryPanelGroup10 = make_group(CategoryPanel18->client(), "CategoryPanelGroup10");
    const auto series_panel = [this](const char* name, const char* caption) {
        return make_category(CategoryPanelGroup10, name, QLatin1String(caption), 3);
    };
    // Makes the choice of profiles of one member and preselects the first. At 204 - 90 = 114
    // pixels from x = 4 it ends at 118, which leaves the check box from present its place at x =
    // 122.
    const auto series_list = [](TCategoryPanel* panel, const char* name, std::initializer_list<QString> items) {
        auto* g = make_control<TRadioGroup>(panel->client(), name, 4, 2, page_width - 90, 72);
        for (const QString& item : items)
            g->items().Add(item);
        g->setItemIndex(0);
        return g;
    };
    const auto present = [](TCategoryPanel* panel, const char* name) {
        return make_control<TCheckBox>(panel->client(), name, page_width - 82, 6, 66, 20, QStringLiteral("Trastel"));
    };
    CategoryPanel22 = series_panel("CategoryPanel22", "Abschnitt 1 und 2");
    RadioGroup6 = series_list(CategoryPanel22, "RadioGroup6", {frame_parts::kProfile80, frame_parts::kProfile100, frame_parts::kProfile100160});
    CheckBox16 = present(CategoryPanel22, "CheckBox16");
    // Checked and disabled: sections 1 and 2 belong to every portal, and the user cannot take them
    // away as he can a level.
    CheckBox16->setChecked(true);
    CheckBox16->setEnabled(false);
    CategoryPanel19 = series_panel("CategoryPanel19", "Ebene 1");
    RadioGroup3 = series_list(CategoryPanel19, "RadioGroup3", {frame_parts::kProfile80, frame_parts::kProfile8030, frame_parts::kRailSingle});
    CheckBoxEB1 = present(CategoryPanel19, "CheckBoxEB1");
    // Only level 1 is present at the start. Levels 2 and 3 are unchecked, and their categories are
    // collapsed and disabled.
    CheckBoxEB1->setChecked(true);
    CategoryPanel20 = series_panel("CategoryPanel20", "Ebene 2");
    RadioGroup4 = series_list(CategoryPanel20, "RadioGroup4", {frame_parts::kProfile80, frame_parts::kProfile8030, frame_parts::kRailSingle});
    CheckBoxEB2 = present(CategoryPanel20, "CheckBoxEB2");
    CategoryPanel20->setCollapsed(true);
    // CheckBoxEB2 itself stays enabled, so enabling this category is enough to let the user add
    // level 2. For level 3 the box is disabled too, and both have to be released.
    CategoryPanel20->setEnabled(false);
    CategoryPanel21 = series_panel("CategoryPanel21", "Ebene 3");
    RadioGroup5 = series_list(CategoryPanel21, "RadioGroup5", {frame_parts::kProfile80, frame_parts::kProfile8030, frame_parts::kRailSingle});
    CheckBoxEB3 = present(CategoryPanel21, "CheckBoxEB3");
    CheckBoxEB3->setEnabled(false);
    CategoryPanel21->setCollapsed(true);
    CategoryPanel21->setEnabled(false);
    CategoryPanel7 = make_category(CategoryPanelGroup9, "CategoryPanel7", QStringLiteral("Trastel"), 8);
    QWidget* c = CategoryPanel7->client();
    // The captions join a German word with the part's designation from frame_parts, so a renamed
    // part changes its palette text at one place.
    SpeedButton20 = row_button(c, "SpeedButton20", QStringLiteral("  Profil ") + frame_parts::kProfilePrefix, 0);
    SpeedButton12 = row_button(c, "SpeedButton12", QStringLiteral("  Auslegerkonsole ") + frame_parts::kCantilever, 1);
    SpeedButton40 = row_button(c, "SpeedButton40", QStringLiteral("  Trägerkonsole ") + frame_parts::kBeamBracket, 2);
    SpeedButton41 = row_button(c, "SpeedButton41", QStringLiteral("  Schienenadapter ") + frame_parts::kRailAdapter, 3);
    SpeedButton42 = row_button(c, "SpeedButton42", QStringLiteral("  Stirnadapter ") + frame_parts::kConnector80A, 4);
    SpeedButton45 = row_button(c, "SpeedButton45", QStringLiteral("  Stirnadapter ") + frame_parts::kConnector80E, 5);
    SpeedButton44 = row_button(c, "SpeedButton44", QStringLiteral("  Stirnadapter ") + frame_parts::kConnector80, 6);
    SpeedButton43 = row_button(c, "SpeedButton43", QStringLiteral("  WBD - Halter ") + frame_parts::kWallPlate80, 7);
    auto* list = make_category(CategoryPanelGroup9, "CategoryPanel33", QStringLiteral("Teile"), 13);
    // The two arrays run in parallel: entry i of the first is the member that receives the panel
    // named by entry i of the second. Both need the same order and the 13 entries that the loop
    // and the category's height count on; a swap would put values into the wrong panel without any
    // error.
    TPanel** part_panels[] = {&Panel285, &Panel289, &Panel292, &Panel296, &Panel300, &Panel302, &Panel308,
                              &Panel386, &Panel391, &Panel396, &Panel402, &Panel407, &Panel412};
    const char* const part_names[] = {"Panel285", "Panel289", "Panel292", "Panel296", "Panel300",
                                      "Panel302", "Panel308", "Panel386", "Panel391", "Panel396",
                                      "Panel402", "Panel407", "Panel412"};
    for (int i = 0; i < 13; ++i)
        *part_panels[i] = value_panel(list->client(), part_names[i], 4, 4 + 22 * i, page_width - 16, QString());

    // Page 11: beam brackets of the steel-beam system.
    CategoryPanelGroup6 = make_group(TKO, "CategoryPanelGroup6");
    CategoryPanel13 = make_category(CategoryPanelGroup6, "CategoryPanel13", QStringLiteral("System 100"), 4);
    c = CategoryPanel13->client();
    Panel36 = value_panel(c, "Panel36", 4, 4, page_width - 16, utf8("System 100 Träger"));
    Panel67 = value_panel(c, "Panel67", 4, 26, page_width - 16, QStringLiteral("System 100"));
    Panel165 = value_panel(c, "Panel165", 4, 48, page_width - 16, QString());
    Panel165->setVisible(false);
    SpeedButton49 = row_button(c, "SpeedButton49", utf8("  Trägerkonsole"), 2);
    // row_button would place row 2 at 4 + 26 * 2 = 56. The panels above are only 20 high and end
    // at 46, so the button moves up to 52, and the next one from 82 to 78.
    SpeedButton49->setTop(52);
    SpeedButton50 = row_button(c, "SpeedButton50", utf8("  Träger"), 3);
    SpeedButton50->setTop(78);
    SpeedButton50->setVisible(false);

    // Page 13: frame portal results. The header and the utilisation sketch
    // stand on top; below them one category per member (the two posts and
    // the three levels) with its labelled values, and one for the
    // connections. The frame check writes the value panels by name.
    Panel171 = value_panel(Trastel_PU, "Panel171", 0, 0, page_width - 8, QStringLiteral("Ergebnisse"));
    // The heading starts in lime, the colour the legend below gives to a utilisation of 0 to 80 %.
    Panel171->setColor(clLime);
    Panel171->setAlign(alTop);
    // This panel is aligned to the top like the heading. Its starting top of 22 puts it below the
    // heading at 0.
    Panel414 = make_control<TPanel>(Trastel_PU, "Panel414", 0, 22, page_width - 8, 180);
    Panel414->setAlign(alTop);
    PaintBoxDEFB = make_control<TPaintBox>(Panel414, "PaintBoxDEFB", 2, 2, 175, 150);
    SpeedButton37 = make_control<TSpeedButton>(Panel414, "SpeedButton37", 2, 155, 60, 22, QStringLiteral("x"));
    // Three coloured squares to the right of the sketch, at 4, 26 and 48 pixels. Their meaning is
    // given only as a hint, so each needs setShowHint.
    const std::pair<const char*, TColor> legend[] = {{"> 100 %", clRed}, {"> 80 - 100 %", clYellow}, {"0 - 80 %", clLime}};
    int row = 0;
    for (const auto& [hint, colour] : legend) {
        auto* l = make_control<TPanel>(Panel414, (QByteArray("Legend") + QByteArray::number(row)).constData(), 180,
                                       4 + 22 * row, 16, 16);
        l->setColor(colour);
        l->setHint(QString::fromUtf8(hint));
        l->setShowHint(true);
        ++row;
    }
    // An invisible panel whose caption starts at "0". It takes part in no alignment and no
    // category.
    Panel258 = value_panel(Trastel_PU, "Panel258", 4, 0, 96, QStringLiteral("0"));
    Panel258->setVisible(false);

    auto* portalResults = make_group(Trastel_PU, "CategoryPanelGroupPU");
    // The index of a quantity is also the index of its panel in MemberRows::panels. Index 6, the
    // utilisation, leads to Panel290 for section 1 and to Panel385 for level 2. Adding or moving a
    // quantity means changing the panel lists of all five members and the 7 in the loops below.
    const char* const quantities[] = {"min. Moment [kNm]", "max. Moment [kNm]", "\u03c3 [N/mm\u00b2]",
                                      "f y,d zul [N/mm\u00b2]", "Durchbiegung [mm]", "Verh\u00e4ltnis l / f",
                                      "Auslastung [%]"};
    // One member of the portal: the object name of its category, its caption, and the names of its
    // seven value panels in the order of quantities.
    struct MemberRows {
        const char* category;
        const char* caption;
        const char* panels[7];
    };
    const MemberRows members[] = {
        {"CategoryPanel23", "Abschnitt 1",
         {"Panel215", "Panel217", "Panel210", "Panel208", "Panel203", "Panel202", "Panel290"}},
        {"CategoryPanel28", "Abschnitt 2",
         {"Panel185", "Panel184", "Panel196", "Panel194", "Panel243", "Panel188", "Panel295"}},
        {"CategoryPanel26", "Ebene E1",
         {"Panel275", "Panel277", "Panel270", "Panel268", "Panel278", "Panel262", "Panel301a"}},
        {"CategoryPanel24", "Ebene E2",
         {"Panel361", "Panel237", "Panel230", "Panel376", "Panel280", "Panel381", "Panel385"}},
        {"CategoryPanel25", "Ebene E3",
         {"Panel236", "Panel241", "Panel229", "Panel254", "Panel248", "Panel281", "Panel390"}},
    };
    // Leads from a panel's object name to the member variable that should point to it. The panels
    // of levels 2 and 3 have no entry here.
    const std::map<QString, TPanel**> named = {
        {"Panel215", &Panel215}, {"Panel217", &Panel217}, {"Panel185", &Panel185}, {"Panel184", &Panel184},
        {"Panel275", &Panel275}, {"Panel277", &Panel277}, {"Panel210", &Panel210}, {"Panel208", &Panel208},
        {"Panel203", &Panel203}, {"Panel196", &Panel196}, {"Panel194", &Panel194}, {"Panel243", &Panel243},
        {"Panel270", &Panel270}, {"Panel268", &Panel268}, {"Panel278", &Panel278}, {"Panel202", &Panel202},
        {"Panel290", &Panel290}, {"Panel188", &Panel188}, {"Panel295", &Panel295}, {"Panel262", &Panel262},
        {"Panel301a", &Panel301a}, {"Panel286", &Panel286}, {"Panel298", &Panel298}, {"Panel305", &Panel305},
        {"Panel309", &Panel309}, {"Panel395", &Panel395}, {"Panel401", &Panel401}, {"Panel406", &Panel406},
        {"Panel411", &Panel411},
    };
    // A labelled value: the caption at the left, the value panel at the right.
    const auto result_row = [&named](QWidget* parent, const char* panel, const QString& caption, int rowIndex) {
        // The label and its value share a row at the palette's pitch of 26. The label is lowered
        // by 3 pixels to stand level with the text in the panel.
        const int top = 4 + 26 * rowIndex;
        make_control<TLabel>(parent, (QByteArray("Label_") + panel).constData(), 4, top + 3, 112, 16, caption);
        TPanel* v = value_panel(parent, panel, 118, top, page_width - 134, QString());
        // A panel without an entry is still created, but no member points to it: it can be reached
        // by its object name alone, as the values of levels 2 and 3 are.
        if (auto it = named.find(QString::fromLatin1(panel)); it != named.end())
            *it->second = v;
    };
    // Seven rows per member, one for each quantity. Only the categories of the two sections are
    // kept in members; those of the levels are left to their object names.
    for (const MemberRows& m : members) {
        TCategoryPanel* category = make_category(portalResults, m.category, utf8(m.caption), 7);
        if (qstrcmp(m.category, "CategoryPanel23") == 0)
            CategoryPanel23 = category;
        else if (qstrcmp(m.category, "CategoryPanel28") == 0)
            CategoryPanel28 = category;
        for (int q = 0; q < 7; ++q)
            result_row(category->client(), m.panels[q], utf8(quantities[q]), q);
    }
    // One row per connection: its caption above its utilisation, so that
    // both have the full width. The rows of levels 2 and 3 are panels of
    // their own, which the recalculation shows or hides by the number of
    // levels, and the category grows with them (180, 255, 330 pixels).
    struct ConnectionRow {
        // row names the panel that encloses a connection of level 2 or 3, and is null for the
        // connections at the ceiling and at level 1, which stand directly in the category. caption
        // and value are object names; text is what the user reads.
        const char *row, *caption, *value, *text;
    };
    const ConnectionRow connections[] = {
        {nullptr, "Panel201", "Panel286", "Auslastung A1 Decke"}, {nullptr, "Panel341", "Panel298", "Auslastung A2 Decke"},
        {nullptr, "Panel355", "Panel305", "Auslastung A1 E1"},    {nullptr, "Panel359", "Panel309", "Auslastung A2 E1"},
        {"Panel408", "Panel409", "Panel411", "Auslastung A1 E2"}, {"Panel403", "Panel404", "Panel406", "Auslastung A2 E2"},
        {"Panel397", "Panel398", "Panel401", "Auslastung A1 E3"}, {"Panel392", "Panel393", "Panel395", "Auslastung A2 E3"},
    };
    TCategoryPanel* joints = make_category(portalResults, "CategoryPanel29", QStringLiteral("Verbindungen"), 8);
    // Replaces the height that make_category worked out, since these rows do not have its pitch of
    // 26. 330 is the largest of the three heights named above, the one for three levels.
    joints->setPanelHeight(330);
    row = 0;
    for (const ConnectionRow& r : connections) {
        // The pitch is 37.5 pixels. Multiplying before the division keeps the rounding from adding
        // up: the rows start at 4, 41, 79 and 116, so each pair takes 75 pixels, just what one
        // level adds to the category's height.
        const int top = 4 + (75 * row++) / 2;
        QWidget* parent = joints->client();
        int inner = top;
        // With a panel of its own, the connection's place belongs to that panel, and its caption
        // starts at 0 inside it. Hiding the panel then hides both caption and value. Its 37 pixels
        // hold the caption of 16 and the value of 20.
        if (r.row) {
            auto* box = make_control<TPanel>(parent, r.row, 0, top, page_width - 8, 37);
            box->setBevelOuter(bvNone);
            parent = box;
            inner = 0;
        }
        auto* caption = make_control<TPanel>(parent, r.caption, 4, inner, page_width - 16, 16, utf8(r.text));
        caption->setBevelOuter(bvNone);
        caption->setAlignment(taLeftJustify);
        // The lookup that follows uses at, which throws for a missing name, unlike the tolerant
        // lookup in result_row. Each connection listed above therefore needs its value panel in
        // named.
        TPanel* v = value_panel(parent, r.value, 4, inner + 16, page_width - 16, QString());
        *named.at(QString::fromLatin1(r.value)) = v;
    }
}

// Builds the page from the top down with the running position top. The helpers edit and value
// advance it themselves, while single controls are followed by their own step. The order of the
// statements is thus the order on the screen, and a row inserted in between moves everything after
// it down.
void TStatik1::create_pipe_clamp_page()
{
    // The page's controls reach further down than a main window of 768
    // pixels leaves the workbench: they stand on a page that scrolls. Where
    // the window is high enough no scroll bar shows and every control stands
    // where it was placed.
    ScrollBox_RS = make_control<TScrollBox>(RS_DE, "ScrollBox_RS", 0, 0, page_width, 740);
    // The frame belongs to the scroll area inside the box, which is looked up by type. If there is
    // none, the page works on without this change.
    if (auto* area = ScrollBox_RS->findChild<QScrollArea*>())
        area->setFrameShape(QFrame::NoFrame);
    ScrollBox_RS->setAlign(alClient);
    // Without a horizontal bar, anything past the right edge would be out of reach. That is why
    // fit_pipe_clamp_page narrows the controls when the vertical bar takes part of the width.
    ScrollBox_RS->HorzScrollBar()->setVisible(false);
    ScrollBox_RS->OnResize = [this](TObject*) { fit_pipe_clamp_page(); };
    QWidget* p = ScrollBox_RS->client();
    make_control<TLabel>(p, "Label40", 4, 4, 196, 16, QStringLiteral("Rohrschelle mit SMD / UG"));
    int top = 24;
    // Makes a label and its field in one row. The label's object name is "L" plus the field's, and
    // two other places rely on that: fit_pipe_clamp_page looks up the label to see how far a field
    // may move, and bind_events takes from it the name used in a refusal.
    auto edit = [p, &top](const char* name, const char* label, const char* value) {
        make_control<TLabel>(p, (QByteArray("L") + name).constData(), 4, top + 3, 110, 16, QString::fromUtf8(label));
        auto* e = make_control<TEdit>(p, name, 118, top, 80, 21);
        // The starting texts are written here with a decimal comma, as in "0,00", and go through
        // in_locale_decimals before they are shown.
        e->setText(in_locale_decimals(QString::fromUtf8(value)));
        top += 22;
        return e;
    };
    // The counterpart of edit for values the user cannot type: same columns and same label naming,
    // but with a panel instead of a field and a pitch of 21 instead of 22.
    auto value = [p, &top](const char* name, const char* label, const char* caption) {
        make_control<TLabel>(p, (QByteArray("L") + name).constData(), 4, top + 3, 110, 16, QString::fromUtf8(label));
        auto* v = value_panel(p, name, 118, top, 80, in_locale_decimals(QString::fromUtf8(caption)));
        top += 21;
        return v;
    };
    Edit22 = edit("Edit22", "Decke  y = [mm]", "2400");
    // The buttons Button11 to Button14 share one handler, Edit22Change. The two check boxes for
    // height and joint and the choice of the SMD element lead there too.
    Button11 = make_control<TButton>(p, "Button11", 4, top, page_width - 8, 20, QStringLiteral("Übernehmen"));
    top += 22;
    // The preset texts fit together: the diameter of 114,3 mm lies within the clamping range of
    // 110 to 116 mm that Label20 names. Change one with a view to the others.
    Panel421 = value("Panel421", "Durchmesser [mm]", "114,3");
    Panel423 = value("Panel423", "Wanddicke [mm]", "3,60");
    Panel431 = value("Panel431", "Füllung", "1,00 kg/dm^3");
    Edit26 = edit("Edit26", "Stützweite [mm]", "1000");
    Panel438 = value("Panel438", "Gewicht", "0,00 kg/m");
    Panel429 = value("Panel429", "Medium", "(mit Wasser)");
    Edit28 = edit("Edit28", "Dämmdicke", "100 % EnEV");
    Edit27 = edit("Edit27", "Dämmstoff", "Kautschuk");
    Edit23 = edit("Edit23", "Mantel", "Blechmantel");
    Button8 = make_control<TButton>(p, "Button8", 4, top, page_width - 8, 20, QStringLiteral("Auswählen"));
    top += 22;
    Button12 = make_control<TButton>(p, "Button12", 4, top, page_width - 8, 20, QStringLiteral("Übernehmen"));
    top += 22;
    Edit24 = edit("Edit24", "Rohr  y = [mm]", "2000");
    Edit25 = edit("Edit25", "Rohr  x = [mm]", "1000");
    Panel443 = value("Panel443", "L =", "149 mm");
    // The clamp's text and, to its right, its picture, clear of the page's
    // scroll bar; a long line of the text wraps beside the picture.
    Label20 = make_control<TLabel>(p, "Label20", 4, top, page_width - 70, 92);
    Label20->setWordWrap(true);
    Label20->setCaption(QStringLiteral("Spannbereich \n110 - 116 mm \nVerschraubung \n(M10 x 30) \nLochmittenabstand"));
    Image10 = make_control<TImage>(p, "Image10", page_width - 62, top + 4, 40, 40);
    top += 94;
    Panel460 = value_panel(p, "Panel460", 4, top, 60, QStringLiteral("3;171;M10 x 30;"));
    // Invisible, so it may share its place with Button13, and top is not advanced for it.
    Panel460->setVisible(false);
    Button13 = make_control<TButton>(p, "Button13", 4, top, page_width - 8, 20, QStringLiteral("Übernehmen"));
    top += 24;
    RadioGroup8 = make_control<TRadioGroup>(p, "RadioGroup8", 4, top, page_width - 8, 64, QStringLiteral("SMD - Element"));
    RadioGroup8->setColumns(2);
    for (const char* item : {"SMD M10", "SMD M12", "SMD M16", "SMD G 1/2\"", "SMD G 3/4\""})
        RadioGroup8->items().Add(QString::fromUtf8(item));
    // Index 2 is "SMD M16". The order of the entries decides what the index means.
    RadioGroup8->setItemIndex(2);
    top += 68;
    CheckBox14 = make_control<TCheckBox>(p, "CheckBox14", 4, top, 96, 20, QStringLiteral("UG links"));
    CheckBox14->setChecked(true);
    CheckBox15 = make_control<TCheckBox>(p, "CheckBox15", 104, top, 96, 20, QStringLiteral("UG rechts"));
    CheckBox15->setChecked(true);
    top += 22;
    // Makes one of two panels that stand side by side, at x = 4 for the left joint and x = 104 for
    // the right. It does not advance top, since both panels of a pair need the same row; the step
    // follows after the second. The tag carries a number that goes with the caption.
    const auto joint_panel = [&](const char* name, int left, const char* caption, int tag) {
        auto* v = value_panel(p, name, left, top, 96, QString::fromUtf8(caption));
        v->setTag(tag);
        return v;
    };
    Panel453 = joint_panel("Panel453", 4, "UG M10", 73);
    Panel458 = joint_panel("Panel458", 104, "UG M10", 73);
    top += 22;
    Panel455 = joint_panel("Panel455", 4, "M12", 840);
    Panel456 = joint_panel("Panel456", 104, "M12", 840);
    top += 22;
    Panel454 = joint_panel("Panel454", 4, "45°", 100);
    Panel457 = joint_panel("Panel457", 104, "45°", 0);
    top += 22;
    Button9 = make_control<TButton>(p, "Button9", 4, top, 96, 20, QStringLiteral("Auswählen"));
    Button10 = make_control<TButton>(p, "Button10", 104, top, 96, 20, QStringLiteral("Auswählen"));
    top += 26;
    Edit29 = edit("Edit29", "Kraft Fx [kN]", "0,00");
    Edit30 = edit("Edit30", "Kraft Fy [kN]", "0,00");
    Button14 = make_control<TButton>(p, "Button14", 4, top, page_width - 8, 20, QStringLiteral("Übernehmen"));
    top += 24;
    // Two boxes 19 pixels apart, for which top advances once by 42. Their long texts are the kind
    // that fit_pipe_clamp_page shortens when the page gets narrow.
    CheckBox17 = make_control<TCheckBox>(p, "CheckBox17", 4, top, 196, 18, QStringLiteral("Höhe h [mm]"));
    CheckBox18 = make_control<TCheckBox>(p, "CheckBox18", 4, top + 19, 196, 18, QStringLiteral("Universalgelenk Xug [mm]"));
    top += 42;
    PanelRSlinks = value("PanelRSlinks", "RS_links Stabkraft", "0,00 kN");
    PanelRSrechts = value("PanelRSrechts", "RS_rechts Stabkraft", "0,00 kN");
    PanelRSyL = value("PanelRSyL", "RSy links", "0,00 kN");
    PanelRSyR = value("PanelRSyR", "RSy rechts", "0,00 kN");
    PanelRSy = value("PanelRSy", "SMDy Stabkraft", "0,00 kN");
    PanelRS_LR = value("PanelRS_LR", "Moment_RSchelle", "0,00 Nm");
    // The clamp moment's row stays hidden, its label with it.
    PanelRS_LR->setVisible(false);
    if (auto* label = p->findChild<TLabel*>(QStringLiteral("LPanelRS_LR")))
        label->setVisible(false);
    // The first fit with every control in place. A resize that comes while the page is being built
    // can find only part of them.
    fit_pipe_clamp_page();
}

// Works in three passes: it undoes what the last call changed and finds the lowest visible edge,
// then makes room for the scroll bar if the page needs one, then shortens check box texts that no
// longer fit. Because of the undo, the result depends on the present size and not on the sizes
// before it. What is needed to undo is kept as dynamic properties on the controls themselves.
void TStatik1::fit_pipe_clamp_page()
{
    auto* area = ScrollBox_RS->findChild<QScrollArea*>();
    QWidget* page = ScrollBox_RS->client();
    // Without the inner scroll area there is no view size to fit to, so the page stays as it was
    // placed.
    if (!area)
        return;
    // A control narrowed for the bar gets its width back.
    QList<QWidget*> controls;
    int bottom = 0;
    // Goes through the direct children only, because the positions compared below are relative to
    // the page. Children that are not widgets are passed over.
    for (QObject* o : page->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        // The property exists only while a control is narrowed. Writing an invalid QVariant
        // removes it again, so isValid answers whether there is anything to put back.
        const QVariant placed = w->property("placeBesideBar");
        if (placed.isValid()) {
            w->setGeometry(placed.toRect());
            w->setProperty("placeBesideBar", QVariant());
        }
        // A check box shortened here shows its whole text again, unless a
        // language switch has written it anew since.
        const QVariant shortened = w->property("shortenedBesideBar");
        if (auto* box = dynamic_cast<TCheckBox*>(w); box && shortened.isValid()) {
            if (box->caption() == shortened.toString()) {
                box->setCaption(w->property("wholeBesideBar").toString());
                box->setHint(w->property("hintBesideBar").toString());
            }
            w->setProperty("shortenedBesideBar", QVariant());
        }
        controls << w;
        // isHidden asks whether the control itself was hidden. isVisible would be false for all of
        // them while the page is not in front, and the height would come out as 0. Hidden controls
        // do not add to the height but stay in the list, so they fit when they are shown later.
        if (!w->isHidden())
            bottom = std::max(bottom, w->y() + w->height());
    }
    // While the page scrolls, its bar takes room at the right: the controls
    // that reach into it give that much of their width, so that all of
    // each stays in view without scrolling sideways. A field beside its
    // label first moves left into what the label's text leaves free, so
    // that a value such as "1,00 kg/dm^3" keeps the room it needs.
    const QSize view = area->maximumViewportSize();
    // The view size used here is the one without any scroll bars. Measured with the bar in place,
    // the answer could depend on whether the bar happens to be there already.
    if (bottom > view.height()) {
        // The width left beside the bar. With a view of 204 pixels and a bar of 16, room is 188; a
        // field from 118 to 198 then reaches 10 pixels too far.
        const int room = view.width() - area->verticalScrollBar()->sizeHint().width();
        for (QWidget* w : controls)
            if (w->x() + w->width() > room) {
                // The place is stored before the control is changed, so that the next call can
                // restore it exactly.
                w->setProperty("placeBesideBar", w->geometry());
                const int over = w->x() + w->width() - room;
                int shift = 0;
                if (auto* label = dynamic_cast<TLabel*>(page->findChild<QWidget*>(QStringLiteral("L") + w->objectName(),
                                                                                   Qt::FindDirectChildrenOnly))) {
                    // Measures the label's text and not the label, which is made 110 pixels wide
                    // however short its caption is. The 6 pixels keep a gap between text and
                    // field.
                    const int labelEnd =
                        label->x() + QFontMetrics(label->font()).horizontalAdvance(label->caption()) + 6;
                    // The field moves left by the free room, but no further than needed, and not
                    // at all when the text already reaches it. If the label's text ends at 112
                    // with its gap and the field at 118 is 10 too far, shift is 6.
                    shift = std::clamp(w->x() - labelEnd, 0, over);
                }
                // What the shift does not cover comes off the width. In that example the field
                // moves to 112 and shrinks by 4 to 76 pixels, so it ends at 188, exactly at the
                // room's edge. A control is not made narrower than 16 pixels.
                w->setGeometry(w->x() - shift, w->y(), std::max(16, w->width() - (over - shift)), w->height());
            }
    }
    // A check box's text beside its box, in the room its width leaves:
    // shortened where it does not fit, with the whole text as its hint.
    for (QWidget* w : controls) {
        auto* box = dynamic_cast<TCheckBox*>(w);
        // The text is drawn by the QCheckBox inside the control, so its font and size are the ones
        // to measure. Other controls have none and are passed over.
        auto* inner = box ? w->findChild<QCheckBox*>() : nullptr;
        if (!inner)
            continue;
        const QString shown = box->caption();
        // A caption that already ends in an ellipsis and has a hint counts as shortened, with its
        // whole text in the hint. Measuring starts from that, so a shortened text is not cut a
        // second time.
        const QString whole = shown.endsWith(QChar(0x2026)) && !box->hint().isEmpty() ? box->hint() : shown;
        // What the style adds to the text: the box and the gap.
        const QFontMetrics metrics(inner->font());
        // The size the inner box asks for, less the width of its present text, is the style's
        // share. If it asks for 120 with a text of 100, then 20 go to the box and the gap, and a
        // control 96 wide has 76 left for text.
        const int textRoom = w->width() - (inner->sizeHint().width() - metrics.horizontalAdvance(inner->text()));
        if (metrics.horizontalAdvance(whole) <= textRoom)
            continue;
        const QString ellipsis(QChar(0x2026));
        QString part = whole;
        // Cuts one character at a time until the rest fits together with the ellipsis. In very
        // little room the text runs empty and only the ellipsis remains; the loop ends there as
        // well.
        while (!part.isEmpty() && metrics.horizontalAdvance(part + ellipsis) > textRoom)
            part.chop(1);
        // Keeps the caption as it was shown and the old hint, since the first pass of the next
        // call has to put back exactly these.
        w->setProperty("wholeBesideBar", shown);
        w->setProperty("hintBesideBar", box->hint());
        box->setCaption(part.trimmed() + ellipsis);
        box->setHint(whole);
        box->setShowHint(true);
        // Marks the box as shortened and records the text by which the next call recognises it. It
        // is read back from the control, because that call compares it with caption().
        w->setProperty("shortenedBesideBar", box->caption());
    }
    ScrollBox_RS->Realign();
}

// Builds the input page for a pipe run: one category each for pipe, filling, insulation, bearings
// and temperature, and a bar with the final button. The panel in the middle takes the room the bar
// leaves, so the button stays in view however far the categories reach.
void TStatik1::create_pipe_run_page()
{
    // Page 12: a pipe run on statics bearings.
    auto* body = make_control<TPanel>(TabSheet8, "Panel39", 0, 0, page_width, 690);
    body->setAlign(alClient);
    CategoryPanelGroup7 = make_group(body, "CategoryPanelGroup7");
    // Names the label "L" plus the field's name, as on the clamp page. The position is passed in,
    // because this page places its rows by fixed numbers instead of a running one.
    const auto labelled = [](QWidget* parent, const char* name, int top, const char* label, int width = 110) {
        make_control<TLabel>(parent, (QByteArray("L") + name).constData(), 4, top + 3, width, 16, utf8(label));
    };

    auto* pipe = make_category(CategoryPanelGroup7, "CategoryPanel32", QStringLiteral("Rohrleitung"), 10);
    QWidget* c = pipe->client();
    ComboBox2 = make_control<TComboBox>(c, "ComboBox2", 4, 4, page_width - 16, 22);
    for (const char* series : {"Siederohr (Stahl) DIN 2448", "Stahlrohr DIN 2458", "Gewinderohr DIN 2440",
                               "Stahlrohr DIN 24151", "Kupferrohr DIN 1786", "VA-Rohre DIN 2463"})
        ComboBox2->items().Add(utf8(series));
    // No pipe series is preselected. A choice by the user goes to ComboBox2Change.
    ComboBox2->setItemIndex(-1);
    Panel40 = value_panel(c, "Panel40", 14, 30, 76, QStringLiteral("Durchmesser"));
    Panel41 = value_panel(c, "Panel41", 90, 30, 76, utf8("Wandstärke"));
    Panel45 = value_panel(c, "Panel45", 14, 50, 76, QStringLiteral("[mm]"));
    Panel46 = value_panel(c, "Panel46", 90, 50, 76, QStringLiteral("[mm]"));
    StringGrid1 = make_control<TStringGrid>(c, "StringGrid1", 4, 70, page_width - 16, 110);
    // The grid has no heading row of its own; the four panels above serve as one. The narrow first
    // column of 10 pixels sets the two value columns of 75 under the panels that start at 14 and
    // 90.
    StringGrid1->setColCount(8);
    StringGrid1->setRowCount(1);
    StringGrid1->setFixedRows(0);
    StringGrid1->setFixedCols(0);
    StringGrid1->setDefaultRowHeight(18);
    // Takes the range selection out of the options and leaves the others as they are, so that a
    // drag does not mark several cells.
    StringGrid1->setOptions(StringGrid1->options() & ~goRangeSelect);
    StringGrid1->setColWidths(0, 10);
    StringGrid1->setColWidths(1, 75);
    StringGrid1->setColWidths(2, 75);
    // A width of -1 hides columns 3 to 7. Their cells can still hold values that belong to the row
    // but are not shown.
    for (int col = 3; col <= 7; ++col)
        StringGrid1->setColWidths(col, -1);
    labelled(c, "Edit6", 184, "Rohleitungslänge [mm]", 130);
    Edit6 = make_control<TEdit>(c, "Edit6", 136, 184, 52, 21);
    Edit6->setText(QStringLiteral("5000"));
    // No digits-only rule: the run's length is taken by the shared check,
    // which reads a decimal comma ("2000,5" is 2001 mm, never 20005).
    free_number_keys(Edit6);
    labelled(c, "Edit13", 208, "Bezeichnung");
    Edit13 = make_control<TEdit>(c, "Edit13", 118, 208, 70, 21);
    Edit13->setMaxLength(6);
    Button3 = make_control<TButton>(c, "Button3", 4, 234, page_width - 16, 22, utf8("Rohrleitung übernehmen"));

    auto* filling = make_category(CategoryPanelGroup7, "CategoryPanel34", utf8("Füllungen"), 2);
    c = filling->client();
    ComboBox3 = make_control<TComboBox>(c, "ComboBox3", 4, 4, page_width - 16, 22);
    for (const char* item : {"Wasser", "Gas", "Medium"})
        ComboBox3->items().Add(QLatin1String(item));
    // Water is preselected, and the density field matches it with 1,0 kg/dm^3. The field starts
    // read-only and disabled, so the density is not open to typing at first.
    ComboBox3->setItemIndex(0);
    labelled(c, "Edit12", 30, "Dichte [kg/dm^3]");
    Edit12 = make_control<TEdit>(c, "Edit12", 118, 30, 70, 21);
    Edit12->setText(in_locale_decimals(QStringLiteral("1,0")));
    Edit12->setReadOnly(true);
    Edit12->setEnabled(false);

    auto* insulation = make_category(CategoryPanelGroup7, "CategoryPanel35", QStringLiteral("Isolierung"), 4);
    c = insulation->client();
    ComboBox4 = make_control<TComboBox>(c, "ComboBox4", 4, 4, page_width - 16, 22);
    for (const char* item : {"Mineralwolle", "Schaumglas", "Kautschuk"})
        ComboBox4->items().Add(utf8(item));
    ComboBox4->setItemIndex(2);
    ComboBox5 = make_control<TComboBox>(c, "ComboBox5", 4, 30, page_width - 16, 22);
    for (const char* item : {"Blechmantel", "Alublech", "Kunststoff"})
        ComboBox5->items().Add(utf8(item));
    ComboBox5->setItemIndex(0);
    ComboBox6 = make_control<TComboBox>(c, "ComboBox6", 4, 56, 60, 22);
    for (const char* item : {"25", "50", "100"})
        ComboBox6->items().Add(QLatin1String(item));
    // Index 2 is "100", which with the unit "%" preset beside it reads as 100 %. The number and
    // its unit are two separate lists and have to be read together.
    ComboBox6->setItemIndex(2);
    ComboBox7 = make_control<TComboBox>(c, "ComboBox7", 68, 56, 50, 22);
    ComboBox7->items().Add(QStringLiteral("%"));
    ComboBox7->items().Add(QStringLiteral("mm"));
    ComboBox7->setItemIndex(0);
    CheckBox9 = make_control<TCheckBox>(c, "CheckBox9", 4, 82, page_width - 16, 20, QStringLiteral("Isoliert"));

    auto* bearings = make_category(CategoryPanelGroup7, "CategoryPanel36", QStringLiteral("Lager"), 7);
    c = bearings->client();
    CheckBox5 = make_control<TCheckBox>(c, "CheckBox5", 4, 4, page_width - 16, 20, QStringLiteral("Einspannung x = 0"));
    CheckBox6 = make_control<TCheckBox>(c, "CheckBox6", 4, 26, page_width - 16, 20, QStringLiteral("Einspannung x = L"));
    CheckBox6->setHint(QStringLiteral("24"));
    CheckBox7 = make_control<TCheckBox>(c, "CheckBox7", 4, 50, 110, 20, QStringLiteral("Festlager x ="));
    Edit5 = make_control<TEdit>(c, "Edit5", 118, 50, 70, 21);
    Edit5->setText(QStringLiteral("200"));
    CheckBox8 = make_control<TCheckBox>(c, "CheckBox8", 4, 76, 110, 20, QStringLiteral("Loslager x ="));
    Edit7 = make_control<TEdit>(c, "Edit7", 118, 76, 70, 21);
    Edit7->setText(QStringLiteral("400"));
    labelled(c, "Edit10", 100, "Anzahl");
    Edit10 = make_control<TEdit>(c, "Edit10", 118, 100, 70, 21);
    // Only the number of bearings is limited to digits. The places and the spacing are checked
    // when their fields are left, by the guards set in bind_events.
    Edit10->setNumbersOnly(true);
    Edit10->setText(QStringLiteral("2"));
    labelled(c, "Edit11", 124, "dx =");
    Edit11 = make_control<TEdit>(c, "Edit11", 118, 124, 70, 21);
    Edit11->setText(QStringLiteral("500"));
    Button4 = make_control<TButton>(c, "Button4", 4, 150, page_width - 16, 22, utf8("Lager übernehmen"));

    auto* temperature = make_category(CategoryPanelGroup7, "CategoryPanel37", QStringLiteral("Temperatur"), 2);
    c = temperature->client();
    labelled(c, "Edit14", 4, "Raum [°C]");
    Edit14 = make_control<TEdit>(c, "Edit14", 118, 4, 70, 21);
    Edit14->setText(QStringLiteral("20"));
    // Both temperatures are preset to 20 °C and disabled, so they start out equal and are not open
    // to the user.
    Edit14->setEnabled(false);
    labelled(c, "Edit15", 28, "Medium [°C]");
    Edit15 = make_control<TEdit>(c, "Edit15", 118, 28, 70, 21);
    Edit15->setText(QStringLiteral("20"));
    Edit15->setEnabled(false);

    auto* bottom = make_control<TPanel>(TabSheet8, "Panel43", 0, 690, page_width, 34);
    bottom->setAlign(alBottom);
    Button5 = make_control<TButton>(bottom, "Button5", 4, 5, page_width - 40, 24, utf8("Alles Übernehmen"));
    Panel42 = make_control<TPanel>(bottom, "Panel42", page_width - 32, 5, 24, 24);
    Panel42->setColor(clRed);
}

// Registers a cursor for each entry marked as drawn, under the number the table gives it. What is
// handed over is a function, so a cursor is made when that function is called. The function holds
// its own copy of the entry and does not depend on the table living on.
void TStatik1::register_cursors()
{
    for (const WorkbenchCursor& c : workbench_cursors())
        if (c.drawn)
            Screen->setCursors(c.number, std::function<QCursor()>([c] { return make_workbench_cursor(c); }));
}

// Connects the controls with the handlers. It runs after the pages are built, because it
// dereferences their members, and after their starting values are set, so that no preset is taken
// for an input of the user.
void TStatik1::bind_events()
{
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    Edit4->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { Edit4KeyUp(s, k, sh); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    const auto mouse_down = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PageControl1MouseDown(s, b, sh, x, y);
    };
    // The page control and the sheets with the component and beam palettes share one mouse
    // handler. The list names TControl* as its type because its entries are of different classes.
    for (TControl* c : std::initializer_list<TControl*>{PageControl1, TabSheet1, TabSheet4})
        c->OnMouseDown = mouse_down;
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    SDuebel->OnClick = [this](TObject* s) { SDuebelClick(s); };
    CategoryPanel8->OnClick = [this](TObject* s) { CategoryPanel8Click(s); };

    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    const auto palette_move = [this](TObject* s, TShiftState sh, int x, int y) {
        CategoryPanelGroup8MouseMove(s, sh, x, y);
    };
    // The palette groups of the building, component, load, support and beam pages report mouse
    // moves to one handler.
    for (TControl* c : std::initializer_list<TControl*>{CategoryPanelGroup2, CategoryPanelGroup3, CategoryPanelGroup4,
                                                        CategoryPanelGroup5, CategoryPanelGroup1})
        c->OnMouseMove = palette_move;

    BitBtn1->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { BitBtn1KeyUp(s, k, sh); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };

    SpeedButton23->OnClick = [this](TObject* s) { SpeedButton23Click(s); };
    SpeedButton39->OnClick = [this](TObject* s) { SpeedButton39Click(s); };
    RG_brand->OnClick = [this](TObject* s) { RG_brandClick(s); };

    // Pairs each control with the method its click calls. Some methods serve several controls:
    // RadioGroup5Click the choices of all three levels, CheckBoxEB2Click their check boxes, and
    // Edit22Change the take-over buttons of the clamp page. Such a method can tell its controls
    // apart by the sender it is given. Controls listed here must have been created, since the loop
    // below dereferences each of them.
    const std::pair<TControl*, void (TStatik1::*)(TObject*)> clicks[] = {
        {wand_l, &TStatik1::wand_lClick}, {wand_r, &TStatik1::wand_rClick},
        {SpeedButton30, &TStatik1::SpeedButton30Click}, {SpeedButton31, &TStatik1::SpeedButton31Click},
        {SpeedButton32, &TStatik1::SpeedButton32Click}, {SpeedButton26, &TStatik1::SpeedButton26Click},
        {SpeedButton27, &TStatik1::SpeedButton27Click},
        {SpeedButton1, &TStatik1::SpeedButton1Click}, {SpeedButton13, &TStatik1::SpeedButton13Click},
        {SpeedButton2, &TStatik1::SpeedButton2Click}, {SpeedButton17, &TStatik1::SpeedButton17Click},
        {SpeedButton6, &TStatik1::SpeedButton6Click}, {SpeedButton8, &TStatik1::SpeedButton8Click},
        {SpeedButton53, &TStatik1::SpeedButton53Click}, {SpeedButton54, &TStatik1::SpeedButton54Click},
        {SpeedButton18, &TStatik1::SpeedButton18Click}, {SpeedButton48, &TStatik1::SpeedButton48Click},
        {SpeedButton14, &TStatik1::SpeedButton14Click}, {Panel22, &TStatik1::Panel22Click},
        {SpeedButton10, &TStatik1::SpeedButton10Click}, {SpeedButton11, &TStatik1::SpeedButton11Click},
        {SpeedButton52, &TStatik1::SpeedButton52Click}, {SpeedButton15, &TStatik1::SpeedButton15Click},
        {SpeedButton55, &TStatik1::SpeedButton55Click}, {SpeedButton5, &TStatik1::SpeedButton5Click},
        {SpeedButton3, &TStatik1::SpeedButton3Click}, {SpeedButton9, &TStatik1::SpeedButton9Click},
        {SpeedButton56, &TStatik1::SpeedButton56Click}, {SpeedButton4, &TStatik1::SpeedButton4Click},
        {SpeedButton16, &TStatik1::SpeedButton16Click},
        {Einzelkraft_sekrecht, &TStatik1::Einzelkraft_sekrechtClick}, {Kraft_x, &TStatik1::Kraft_xClick},
        {kraftw, &TStatik1::kraftwClick}, {Belastung_q, &TStatik1::Belastung_qClick},
        {Moment_M, &TStatik1::Moment_MClick}, {Rohre_R, &TStatik1::Rohre_RClick},
        {SpeedButton7, &TStatik1::SpeedButton7Click},
        {SpeedButton20, &TStatik1::SpeedButton20Click}, {SpeedButton49, &TStatik1::SpeedButton49Click},
        {SpeedButton12, &TStatik1::SpeedButton12Click}, {SpeedButton40, &TStatik1::SpeedButton40Click},
        {SpeedButton41, &TStatik1::SpeedButton41Click}, {SpeedButton42, &TStatik1::SpeedButton42Click},
        {SpeedButton43, &TStatik1::SpeedButton43Click}, {SpeedButton44, &TStatik1::SpeedButton44Click},
        {SpeedButton45, &TStatik1::SpeedButton45Click}, {RadioGroup6, &TStatik1::RadioGroup6Click},
        {RadioGroup3, &TStatik1::RadioGroup5Click}, {RadioGroup4, &TStatik1::RadioGroup5Click},
        {RadioGroup5, &TStatik1::RadioGroup5Click}, {CheckBoxEB1, &TStatik1::CheckBoxEB2Click},
        {CheckBoxEB2, &TStatik1::CheckBoxEB2Click}, {CheckBoxEB3, &TStatik1::CheckBoxEB2Click},
        {SpeedButton50, &TStatik1::SpeedButton50Click}, {allesauf1, &TStatik1::allesauf1Click},
        {Button6, &TStatik1::Button6Click}, {Button7, &TStatik1::Button7Click},
        {Button15, &TStatik1::Button15Click},
        {CheckBox14, &TStatik1::CheckBox14Click}, {CheckBox15, &TStatik1::CheckBox15Click},
        {Button11, &TStatik1::Edit22Change}, {Button12, &TStatik1::Edit22Change},
        {Button13, &TStatik1::Edit22Change}, {Button14, &TStatik1::Edit22Change},
        {CheckBox17, &TStatik1::Edit22Change}, {CheckBox18, &TStatik1::Edit22Change},
        {RadioGroup8, &TStatik1::Edit22Change}, {Button8, &TStatik1::Button8Click},
        {Button9, &TStatik1::Button9Click}, {Button10, &TStatik1::Button10Click},
        {SpeedButton46, &TStatik1::SpeedButton46Click}, {SpeedButton19, &TStatik1::SpeedButton19Click},
        {SpeedButton22, &TStatik1::SpeedButton22Click}, {SpeedButton29, &TStatik1::SpeedButton29Click},
        {SpeedButton25, &TStatik1::SpeedButton25Click}, {SpeedButton21, &TStatik1::SpeedButton21Click},
        {SpeedButton28, &TStatik1::SpeedButton28Click}, {TreeView2, &TStatik1::TreeView2Click},
        {SpeedButton47, &TStatik1::SpeedButton47Click}, {SpeedButton38, &TStatik1::SpeedButton38Click},
        {SpeedButton37, &TStatik1::SpeedButton37Click},
    };
    // Each closure gets its own copy of the method pointer, because the table ends with this
    // method while the handlers stay with the controls.
    for (const auto& [control, handler] : clicks)
        control->OnClick = [this, h = handler](TObject* s) { (this->*h)(s); };
    PaintBoxDEFB->OnPaint = [this](TObject* s) { PaintBoxDEFBPaint(s); };
    IProfilStahl1->OnClick = [this](TObject* s) { IProfilStahl1Click(s); };
    BetonC20251->OnClick = [this](TObject* s) { BetonC20251Click(s); };
    TreeView2->setPopupMenu(PopupMenu1);
    setup_structure_tree();
    // The image list belongs to the tree and is taken from it, so this line has to come after
    // setup_structure_tree.
    ImageList1 = TreeView2->images();
    ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
    ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { StringGrid1SelectCell(s, c, r, can); };
    // The check boxes, fields and lists of the pipe run lead to one handler, so any change to an
    // input is treated alike, whichever control it came from.
    for (TCheckBox* b : {CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9})
        b->OnClick = [this](TObject* s) { Edit13Change(s); };
    for (TEdit* e : {Edit5, Edit6, Edit7, Edit10, Edit11, Edit12, Edit13})
        e->OnChange = [this](TObject* s) { Edit13Change(s); };
    for (TComboBox* b : {ComboBox4, ComboBox5, ComboBox6, ComboBox7})
        b->OnChange = [this](TObject* s) { Edit13Change(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };
    // The text a refused length or count falls back to.
    remember_on_entry(Edit6);
    // The bearings' places are checked when left, as the take-over checks
    // them: a text that is no number gets its last good value back.
    guard_number_field(Edit5, [] { return lookup_text(88) + QStringLiteral(" x"); }, drawing_millimetres());
    // The name is passed as a function, so its text is looked up when it is needed and follows a
    // change of language. Unlike the guard for Edit5, this one and the next pass EmptyField::Kept
    // for a field that is left empty.
    guard_number_field(Edit7, [] { return lookup_text(162) + QStringLiteral(" x"); }, drawing_millimetres(),
                       EmptyField::Kept);
    // The lower limit is the constant of the pipe run itself, so the field and the run share one
    // smallest spacing. The upper limit is 100000 mm, or 100 m.
    guard_number_field(Edit11, [] { return lookup_text(162) + QStringLiteral(" dx"); },
                       {pipe_run_min_spacing, 100000, true, false, QStringLiteral("mm")}, EmptyField::Kept);
    remember_on_entry(Edit10);
    remember_on_entry(Edit2);
    // The clamp is built again from its fields when one is left or Enter is
    // pressed in it: a field left empty or holding no number is refused and
    // gets its last good text back, so that the pipe's y never becomes an
    // empty member level that later commands read as a whole number.
    // The ceiling, the pipe's place and the span lie inside the drawing (a
    // ceiling 100 km up left the drawing's height scale ticking for ever);
    // the forces on the pipe act either way.
    const NumberLimits span{0, 100000, false, false, QStringLiteral("mm")};
    const NumberLimits force{-1000, 1000, true, false, QStringLiteral("kN")};
    const std::pair<TEdit*, NumberLimits> clampFields[] = {
        {Edit22, drawing_millimetres()}, {Edit24, drawing_millimetres()}, {Edit25, drawing_millimetres()},
        {Edit26, span}, {Edit29, force}, {Edit30, force}};
    // Each of the six clamp fields gets the same treatment with its own limits. The closures copy
    // field, limits and name, since the array does not outlive this method.
    for (const auto& [e, limits] : clampFields) {
        // Assigned before the call to guard_number_field below. Set after it, this line would
        // replace any exit handler that the guard installs on the field.
        e->OnExit = [this](TObject* s) { Edit22Change(s); };
        // Named in a refusal by its label, without the unit.
        const auto name = [e] {
            // Finds the label by the "L" naming of create_pipe_clamp_page. The caption is read on
            // each call, so a refusal uses the label's present language; without a label the
            // field's object name stands in.
            const auto* label = e->parentWidget()->findChild<TLabel*>(QLatin1Char('L') + e->objectName());
            QString t = label ? label->caption() : e->objectName();
            // Matches a bracketed unit at the end together with an equals sign before it: "Decke
            // y = [mm]" becomes "Decke y" once the double space is reduced, and "Kraft Fx [kN]"
            // becomes "Kraft Fx". It is static so that the pattern is compiled once.
            static const QRegularExpression unit(QStringLiteral("\\s*=?\\s*\\[[^\\]]*\\]\\s*$"));
            return t.remove(unit).simplified();
        };
        guard_number_field(e, name, limits);
        e->OnKeyDown = [this, e, limits, name](TObject* s, int& k, TShiftState sh) {
            // Enter is checked before it is passed on: with a refused number the method returns,
            // and Edit22KeyDown never sees the key. Other keys go through unchecked, because a
            // number that is still being typed need not be complete.
            if (k == VK_RETURN && !accept_number(e, name(), limits))
                return;
            Edit22KeyDown(s, k, sh);
        };
    }
}
