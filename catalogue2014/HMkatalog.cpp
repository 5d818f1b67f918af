/*
 * Builds the catalogue's main window in code and steers what it shows. The constructor makes the
 * top bar, the left column of category panels and the list pages; the first showing then runs
 * FormActivate, which finds the installation folder, opens the database, loads the language and
 * ends in PageControl1Change. That method pairs each tab with its pages and opens the tab's first
 * category. A category's button, combo box and panel are tied together by the panel number, which
 * leads them to the same loader. The language lives in Timer1's tag and the folder in Panel12's
 * caption.
 */
#include "HMkatalog.h"
#include "ToolkitLanguage.h"

#include "ADODB.h"
#include "Buttons.h"
#include "CataloguePictures.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ControlBar.h"
#include "DataModule1.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "Grids.h"
#include "Katalogtexte.h"
#include "KatalogKategorien.h"
#include "Locale.h"
#include "PaintControls.h"
#include "StartupRules.h"
#include "StdCtrls.h"
#include "speicherkat.h"

#include <QDir>
#include <QFileInfo>

THMkatalog* HMkatalog = nullptr;

namespace {

// Empty means that no override is set. Being local to the function, the string is built on first
// use and so exists even for a caller that runs during static initialisation.
QString& program_folder_override()
{
    static QString folder;
    return folder;
}

}  // namespace

// The language files lie in the catalogue folder this text reports
// missing: with no language to read, it says it in German and English.
QString missing_catalogue_text(const QString& folder)
{
    return QStringLiteral("Der Katalogordner wurde nicht gefunden:\n%1\n\n"
                          "The catalogue folder was not found.")
        .arg(QDir::toNativeSeparators(folder));
}

QString catalogue_program_folder()
{
    return program_folder_override().isEmpty() ? program_folder() : program_folder_override();
}

// An empty folder takes the override back, and the program's own folder counts again.
void set_catalogue_program_folder(const QString& folder)
{
    program_folder_override() = folder;
}

THMkatalog::THMkatalog()
{
    setObjectName(QStringLiteral("HMkatalog"));
    setCaption(QStringLiteral("Pontix Katalog"));
    const QRect r = catalogue_main_window_rect(Screen->width(), Screen->height(), Screen->workAreaRect());
    setBounds(r.left(), r.top(), r.width(), r.height());

    Timer1 = new TTimer(this);
    // Left disabled here: the timer's tag serves as the store for the language, which FormActivate
    // sets and language_flag reads.
    Timer1->setEnabled(false);
    // The top bar has to come first: build_left_column looks up its buttons by name to bind them
    // to the categories.
    build_top_bar();
    build_left_column();
    build_list_pages();

    OnShow = [this](TObject*) {
        // The first showing starts the program; later activations come from
        // the program's own windows (show_own_window), never from a message
        // box, so a failing start shows its message once.
        if (!first_show_)
            return;
        // Cleared before the activation runs, so a further showing during it, such as one while
        // its message box is open, does not start the program a second time.
        first_show_ = false;
        dispatch_event([this] { FormActivate(this); });
    };
}

THMkatalog::~THMkatalog() = default;

// The name matters beyond display: build_left_column finds the category buttons by it. Buttons
// with the same group on the same page form one choice, which is why other methods press a button
// with setDown(true) without releasing the one before.
TSpeedButton* THMkatalog::speed_button(QWidget* parent, const char* name, int left, int width, int group,
                                       const QString& caption, const QString& hint)
{
    auto* b = make_control<TSpeedButton>(parent, name, left, 0, width, 22);
    b->setGroupIndex(group);
    b->setFlat(true);
    b->setCaption(caption);
    b->setHint(hint);
    b->setShowHint(true);
    return b;
}

void THMkatalog::build_top_bar()
{
    // Tall enough for the tabs and a whole row of 22-pixel buttons below
    // them (at 48 the buttons' lower edge was cut off).
    ControlBar1 = make_control<TControlBar>(this, "ControlBar1", 0, 0, width(), 57);
    ControlBar1->setAlign(alTop);
    ToolBar1 = make_control<TToolBar>(ControlBar1, "ToolBar1", 11, 16, 110, 24);
    ToolBar1->setShowCaptions(true);
    PageControl1 = make_control<TPageControl>(ControlBar1, "PageControl1", 134, 2, 900, 53);
    // Adds a page at the end of PageControl1, so the order of the calls below fixes the page
    // indexes 0 to 4 that PageControl1Change tests. A tab put in between would shift the ones
    // after it.
    auto tab = [this](const char* name, const QString& caption) {
        auto* t = new TTabSheet(PageControl1);
        t->setObjectName(QLatin1String(name));
        t->setCaption(caption);
        return t;
    };
    TabSheet1 = tab("TabSheet1", QStringLiteral("Korvane"));
    TabSheet9 = tab("TabSheet9", QStringLiteral("Nolvat"));
    TabSheet6 = tab("TabSheet6", QStringLiteral("Profile"));
    TabSheet7 = tab("TabSheet7", QStringLiteral("Rohre"));
    TabSheet8 = tab("TabSheet8", QStringLiteral("Werkstoff"));
    PageControl1->setActivePage(TabSheet1);
    // Bound after the first page is chosen, so building the window cannot start a load while the
    // panels and lists it fills do not exist yet.
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

    // Korvane: the eleven categories, then the pair of layout variants.
    int x = 0;
    // Places a 40-pixel button at x and moves x on by 41, leaving a gap of one pixel. After eleven
    // buttons x is 451; with the 12 added below, the layout pair starts at 463 and 574. The member
    // is passed by reference so that the new button ends up in it.
    auto k = [&](TSpeedButton*& b, const char* name, const char* caption, const char* hint) {
        b = speed_button(TabSheet1, name, x, 40, 1, QString::fromUtf8(caption), QString::fromUtf8(hint));
        x += 41;
    };
    k(SpeedAK, "SpeedAK", "AK", "Katalog Auslegerkonsolen");
    k(SpeedButton25, "SpeedButton25", "FDS", "Frei def. St\u00FCtze");
    k(SpeedGW, "SpeedGW", "GW", "Gewindestangen, -rohre");
    k(SpeedButton15, "SpeedButton15", "NC", "NC Montageschienen");
    k(SpeedSMD, "SpeedSMD", "SMD", "SMD St\u00FCtzelemente");
    k(SpeedSK, "SpeedSK", "SK", "St\u00FCtzkonsolen");
    k(SpeedST, "SpeedST", "ST", "St\u00FCtzstreben");
    k(SpeedSU, "SpeedSU", "UG", "Universalgelenke");
    k(SpeedButton9, "SpeedButton9", "WBD", "WBD-Halter");
    k(SpeedWK, "SpeedWK", "WK", "Winkelkonsolen");
    k(SpeedButton8, "SpeedButton8", "MW", "Montagewinkel");
    SpeedAK->setDown(true);
    x += 12;
    // A group of their own keeps the pair apart from the categories: one category and one layout
    // can be down at the same time.
    SpeedButton1 = speed_button(TabSheet1, "SpeedButton1", x, 110, 2, QStringLiteral("Basisinformation"),
                                QStringLiteral("Basisinformation"));
    SpeedButton2 = speed_button(TabSheet1, "SpeedButton2", x + 111, 110, 2, QStringLiteral("Zusatzinformation"),
                                QStringLiteral("Zusatzinformation"));
    SpeedButton1->setDown(true);
    // Both buttons share a handler, which does not ask which of them was clicked but loads the
    // list of the pressed category again.
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

    // Frame system: six part kinds and the beam-bracket system, then the tables.
    x = 0;
    // The group numbers are the reverse of the first tab's: 2 for the parts and 1 for the layout
    // pair. That does no harm, as a group counts only among buttons of the same page.
    auto f = [&](TSpeedButton*& b, const char* name, const char* caption, const char* hint, int w = 40) {
        b = speed_button(TabSheet9, name, x, w, 2, QString::fromUtf8(caption), QString::fromUtf8(hint));
        x += w + 1;
    };
    f(SpeedButton26, "SpeedButton26", "TPT", "Tr\u00E4gerprofil TP T");
    f(SpeedButton27, "SpeedButton27", "AKT", "Auslegerkonsole AK T");
    f(SpeedButton30, "SpeedButton30", "TKOT", "Tr\u00E4gerkonsole TKO T");
    f(SpeedButton31, "SpeedButton31", "STA", "Stirnadapter STA T");
    f(SpeedButton32, "SpeedButton32", "WBDT", "WBD-Halter WBD T");
    f(SpeedButton33, "SpeedButton33", "SA", "Schienenadapter SA T");
    f(SpeedButton34, "SpeedButton34", "120", "Tr\u00E4gerkonsole TKO 120");
    f(SpeedButton35, "SpeedButton35", "100", "Tr\u00E4gerkonsole TKO 100");
    SpeedButton26->setDown(true);
    x += 12;
    SpeedButton29 = speed_button(TabSheet9, "SpeedButton29", x, 110, 1, QStringLiteral("Basisinformation"),
                                 QStringLiteral("Basisinformation"));
    SpeedButton28 = speed_button(TabSheet9, "SpeedButton28", x + 111, 110, 1, QStringLiteral("Zusatzinformation"),
                                 QStringLiteral("Zusatzinformation"));
    SpeedButton29->setDown(true);
    // These are the numbers of the frame panels that build_left_column makes, in the order of the
    // buttons beside them; the two arrays have to stay in step. The buttons 120 and 100 are
    // missing here because they have handlers of their own.
    const int framePanels[] = {1, 2, 3, 4, 5, 6};
    TSpeedButton* frameButtons[] = {SpeedButton26, SpeedButton27, SpeedButton30,
                                    SpeedButton31, SpeedButton32, SpeedButton33};
    for (int i = 0; i < 6; ++i) {
        // Copied for the lambda, which runs long after the loop and its local array are gone.
        const int panel = framePanels[i];
        frameButtons[i]->OnClick = [this, panel](TObject*) { FrameButtonClick(panel); };
    }
    SpeedButton29->OnClick = [this](TObject* s) { SpeedButton29Click(s); };
    SpeedButton28->OnClick = [this](TObject* s) { SpeedButton29Click(s); };
    SpeedButton34->OnClick = [this](TObject* s) { SpeedButton34Click(s); };
    SpeedButton35->OnClick = [this](TObject* s) { SpeedButton35Click(s); };

    // Profiles, pipes, materials.
    x = 0;
    // Like the helpers above, but with the page as a parameter because three pages use it. x has
    // to go back to 0 before each page. On the profile page the widths 40, 40, 100 and 100 put the
    // buttons at 0, 41, 82 and 183.
    auto p = [&](TSpeedButton*& b, QWidget* page, const char* name, const QString& caption, const QString& hint,
                 int w) {
        b = speed_button(page, name, x, w, 1, caption, hint);
        x += w + 1;
    };
    p(SpeedIP, TabSheet6, "SpeedIP", QStringLiteral("I"), QStringLiteral("I - Profile"), 40);
    p(SpeedUP, TabSheet6, "SpeedUP", QStringLiteral("U"), QStringLiteral("U-Profile"), 40);
    p(SpeedButton4, TabSheet6, "SpeedButton4", QStringLiteral("Zelmor-Tr\u00E4ger"), QString(), 100);
    p(SpeedButton5, TabSheet6, "SpeedButton5", QStringLiteral("Sondertr\u00E4ger"), QString(), 100);
    SpeedIP->setDown(true);
    x = 0;
    p(SpeedButton16, TabSheet7, "SpeedButton16", QStringLiteral("Stahl"), QString(), 70);
    p(SpeedButton13, TabSheet7, "SpeedButton13", QStringLiteral("Kupfer"), QString(), 70);
    p(SpeedButton17, TabSheet7, "SpeedButton17", QStringLiteral("Guss"), QString(), 70);
    p(SpeedButton14, TabSheet7, "SpeedButton14", QStringLiteral("Sprinkler"), QString(), 70);
    p(SpeedButton7, TabSheet7, "SpeedButton7", QStringLiteral("PVC-hart"), QString(), 70);
    p(SpeedButton6, TabSheet7, "SpeedButton6", QStringLiteral("HDPE,PP,PE"), QString(), 80);
    p(SpeedButton18, TabSheet7, "SpeedButton18", QStringLiteral("Sonderrohre"), QString(), 90);
    SpeedButton16->setDown(true);
    x = 0;
    p(SpeedButton19, TabSheet8, "SpeedButton19", QStringLiteral("Material"), QString(), 80);
    SpeedButton19->setDown(true);

    // Hidden: the installation folder and the picture row.
    Panel12 = make_control<TPanel>(ControlBar1, "Panel12", 0, 0, 10, 10);
    Panel12->Hide();
    Edit1 = make_control<TEdit>(Panel12, "Edit1", 0, 0, 10, 10);
    Edit1->setText(QStringLiteral("-10"));
    // Bound after the text is set, so the starting value does not run through Edit1Change.
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
}

// Puts a bold heading of 24 pixels at top and the group right below it. The group is the return
// value; the heading comes back through headingPanel, which must not be null.
TCategoryPanelGroup* THMkatalog::panel_group(QWidget* page, const char* name, const char* heading,
                                             const QString& text, TPanel** headingPanel, int top)
{
    auto* h = make_control<TPanel>(page, heading, 0, top, 210, 24, text);
    h->Font().setStyle(fsBold);
    *headingPanel = h;
    auto* g = make_control<TCategoryPanelGroup>(page, name, 0, top + 24, 210, 400);
    return g;
}

// Makes a collapsed panel with one drop-down list and enters both in the lookup maps. Panel and
// combo box are numbered separately: frame panel 1 holds ComboBox2. Event handlers are left to the
// caller, so neither choosing the start item nor collapsing the panel here can set off a load.
TCategoryPanel* THMkatalog::category_panel(TCategoryPanelGroup* group, int number, const QString& caption,
                                           int combo, const QStringList& items, int start)
{
    auto* p = new TCategoryPanel(group);
    p->setObjectName(QStringLiteral("CategoryPanel%1").arg(number));
    p->setCaption(caption);
    p->setPanelHeight(62);
    auto* c = make_control<TComboBox>(p->client(), "", 6, 6, 190, 22);
    c->setObjectName(QStringLiteral("ComboBox%1").arg(combo));
    c->setStyle(csDropDownList);
    for (const QString& item : items)
        c->items().Add(item);
    c->setItemIndex(start);
    // A number used twice would replace the earlier entry, and the older panel or combo box could
    // no longer be found by its number.
    panels_[number] = p;
    combos_[combo] = c;
    p->setCollapsed(true);
    return p;
}

void THMkatalog::build_left_column()
{
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 52, 220, 500);
    Panel1->setAlign(alLeft);
    Panel1->setBevelOuter(bvNone);
    PageControl2 = make_control<TPageControl>(Panel1, "PageControl2", 0, 0, 220, 500);
    PageControl2->setAlign(alClient);
    auto page = [this](const char* name) {
        auto* t = new TTabSheet(PageControl2);
        t->setObjectName(QLatin1String(name));
        // Without tabs the user cannot switch these pages directly; they follow the choice in the
        // top bar.
        t->setTabVisible(false);
        return t;
    };
    Tab_Korvane = page("Tab_Korvane");
    TabNolvat = page("TabNolvat");
    Tab_Profile = page("Tab_Profile");
    Tab_Rohre = page("Tab_Rohre");
    Tab_Werkstoff = page("Tab_Werkstoff");
    TabList = page("TabList");
    PageControl2->setActivePage(Tab_Korvane);

    // Database categories: panel, caption, combo box and items by the table
    // of categories; their buttons and loaders are bound from it too.
    CategoryPanelGroup3 = panel_group(Tab_Korvane, "CategoryPanelGroup3", "Panel44",
                                      QStringLiteral("Zelmor Bauteile"), &Panel44, 0);
    CategoryPanelGroup1 = panel_group(TabNolvat, "CategoryPanelGroup1", "Panel13", QStringLiteral("Trastel"),
                                      &Panel13, 0);
    // The first group starts below its heading at 24 and ends at 264, just above the second
    // heading at 270. The second group then runs from 294 to 424. Changing one height means moving
    // what lies below it.
    CategoryPanelGroup1->setHeight(240);
    CategoryPanelGroup2 = panel_group(TabNolvat, "CategoryPanelGroup2", "Panel14",
                                      QStringLiteral("TKO 100 / TKO 120"), &Panel14, 270);
    CategoryPanelGroup2->setHeight(130);
    CategoryPanelGroup5 = panel_group(Tab_Profile, "CategoryPanelGroup5", "Panel68", QStringLiteral("Profile"),
                                      &Panel68, 0);
    CategoryPanelGroup4 = panel_group(Tab_Rohre, "CategoryPanelGroup4", "Panel69", QStringLiteral("Rohre"),
                                      &Panel69, 0);
    CategoryPanelGroup6 = panel_group(Tab_Werkstoff, "CategoryPanelGroup6", "Panel34",
                                      QStringLiteral("Werkstoff"), &Panel34, 0);
    // The database categories go into groups 3 to 6; the frame system's groups 1 and 2 are filled
    // further down. A category that names another group makes groups.at throw std::out_of_range,
    // and the window is not built.
    std::map<int, TCategoryPanelGroup*> groups = {{3, CategoryPanelGroup3}, {4, CategoryPanelGroup4},
                                                  {5, CategoryPanelGroup5}, {6, CategoryPanelGroup6}};
    for (const CategoryDef& def : catalogue_categories()) {
        TCategoryPanel* panel = category_panel(groups.at(def.group), def.panel, QString::fromUtf8(def.caption),
                                               def.combo, def.items, def.startItem);
        // Null when no button has this name. The null is stored all the same, and such a category
        // can still be opened by its panel or its combo box.
        TSpeedButton* button = findChild<TSpeedButton*>(QLatin1String(def.button));
        buttonOfPanel_[def.panel] = button;
        // The lambdas outlive the loop, so they take the number by value and not the category
        // itself.
        const int n = def.panel;
        // Special categories have their own loaders. Anything special that is not panel 26 goes to
        // the loader of 28, so a third special category needs a branch here and in
        // CategoryButtonClick.
        if (def.special)
            panel->OnExpand = [this, n](TObject* s) { n == 26 ? CategoryPanel26Expand(s) : CategoryPanel28Expand(s); };
        else
            panel->OnExpand = [this, n](TObject*) { CategoryExpand(n); };
        if (button)
            button->OnClick = [this, n](TObject*) { CategoryButtonClick(n); };
        // Bound after category_panel has chosen the start item. A new choice takes the same way as
        // a click on the button: the list is loaded and the panel opened.
        ComboBox(def.combo)->OnChange = [this, n](TObject*) { CategoryButtonClick(n); };
    }

    // Frame system: six part kinds, then the beam-bracket system.
    const char* frameCaptions[] = {"Tr\u00E4gerprofil", "Auslegerkonsole", "Tr\u00E4gerkonsole",
                                   "Stirnadapter", "WBD Halter", "Schienenadapter"};
    // The first two are crossed: panel 1 has ComboBox2 and panel 2 has ComboBox1. From panel 3 on
    // the numbers agree.
    const int frameCombos[] = {2, 1, 3, 4, 5, 6};
    const char* frameCodes[] = {"TP T", "AK T", "TKO T", "STA T", "WBD T", "SA T"};
    for (int i = 0; i < 6; ++i) {
        // Panel numbers start at 1 and match those the frame buttons pass to FrameButtonClick.
        const int n = i + 1;
        TCategoryPanel* p = category_panel(CategoryPanelGroup1, n, QString::fromUtf8(frameCaptions[i]),
                                           frameCombos[i], {QString::fromLatin1(frameCodes[i])}, 0);
        p->OnExpand = [this, n](TObject*) { FramePanelExpand(n); };
    }
    // One panel serves both TKO sizes, so unlike the six above its combo box offers a real choice
    // and needs a change handler.
    TCategoryPanel* p11 = category_panel(CategoryPanelGroup2, 11, QStringLiteral("Tr\u00E4gerkonsole"), 11,
                                         {QStringLiteral("TKO 100"), QStringLiteral("TKO 120")}, 0);
    p11->OnExpand = [this](TObject* s) { CategoryPanel11Expand(s); };
    ComboBox(11)->OnChange = [this](TObject* s) { ComboBox11Change(s); };
    TCategoryPanel* p12 = category_panel(CategoryPanelGroup2, 12, QStringLiteral("Tr\u00E4gerprofil"), 12, {}, 0);
    // Out of sight with an empty list, but still registered, so CategoryPanel(12) and ComboBox(12)
    // find their controls.
    p12->setVisible(false);

    sonder = make_control<TPanel>(TabList, "sonder", 0, 0, 200, 30, QStringLiteral("Sonderrohre/tr\u00E4ger"));
    sonder->OnClick = [this](TObject* s) { sonderClick(s); };
}

void THMkatalog::build_list_pages()
{
    PageControl3 = make_control<TPageControl>(this, "PageControl3", 220, 52, 580, 548);
    PageControl3->setAlign(alClient);
    auto page = [this](const char* name) {
        auto* t = new TTabSheet(PageControl3);
        t->setObjectName(QLatin1String(name));
        // As in the left column, the pages have no tabs of their own and change only from code.
        t->setTabVisible(false);
        return t;
    };
    Tab_List = page("Tab_List");
    Tab_Nolvat = page("Tab_Nolvat");
    PageControl3->setActivePage(Tab_List);

    // The catalogue list: grid with remarks, button strip, pictures below.
    Panel5 = make_control<TPanel>(Tab_List, "Panel5", 0, 0, 700, 300);
    Panel5->setAlign(alBottom);
    Panel5->setBevelOuter(bvNone);
    // The two image areas stand side by side, each 350 x 300, the size in which the catalogue
    // pictures are drawn.
    Image5 = make_control<TImage>(Panel5, "Image5", 0, 0, 350, 300);
    Image6 = make_control<TImage>(Panel5, "Image6", 350, 0, 350, 300);
    Image5->setTransparent(true);
    Image6->setTransparent(true);
    // The caption is the text seen while StringGrid2, which fills this panel, is hidden.
    // FormActivate uses the same place for its message about a missing catalogue folder.
    Panel3 = make_control<TPanel>(Tab_List, "Panel3", 0, 0, 700, 200,
                                  QStringLiteral("    Daten werden geladen !"));
    Panel3->setAlign(alClient);
    Panel3->setAlignment(taLeftJustify);
    Panel10 = make_control<TPanel>(Panel3, "Panel10", 458, 0, 242, 175);
    Panel10->setAlign(alRight);
    Panel9 = make_control<TPanel>(Panel10, "Panel9", 0, 0, 242, 20, QStringLiteral("  Bemerkungen"));
    Panel9->setAlign(alTop);
    Panel9->setAlignment(taLeftJustify);
    Memo1 = make_control<TMemo>(Panel10, "Memo1", 0, 20, 242, 155);
    Memo1->setAlign(alClient);
    Memo1->setReadOnly(true);
    Panel4 = make_control<TPanel>(Panel3, "Panel4", 0, 175, 458, 25);
    Panel4->setAlign(alBottom);
    Panel4->setBevelOuter(bvNone);
    Panel42 = make_control<TPanel>(Panel4, "Panel42", 0, 0, 470, 25);
    Panel42->setAlign(alLeft);
    auto bit = [this](const char* name, int left, int w, const QString& caption) {
        return make_control<TBitBtn>(Panel42, name, left, 1, w, 23, caption);
    };
    BitBtn1 = bit("BitBtn1", 2, 40, QString());
    BitBtn1->setGlyph(sign_glyph(false));
    BitBtn2 = bit("BitBtn2", 44, 40, QString());
    BitBtn2->setGlyph(sign_glyph(true));
    BitBtn3 = bit("BitBtn3", 86, 135, QStringLiteral("Datanbank speichern"));
    BitBtn4 = bit("BitBtn4", 223, 135, QStringLiteral("Datenbank \u00F6ffnen"));
    BitBtn5 = bit("BitBtn5", 360, 135, QStringLiteral("\u00C4nderung r\u00FCckg\u00E4ngig"));
    BitBtn5->Hide();
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
    BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
    Panel42->Hide();
    // The 22 leading spaces push the text to the right of the colour sample, which lies in the
    // same panel from x = 6 to 62.
    Panel7 = make_control<TPanel>(Panel4, "Panel7", 470, 0, 330, 25,
                                  QString(22, QLatin1Char(' ')) + QStringLiteral("Streckgrenze durch Kaltverfestigung"));
    Panel7->setAlign(alLeft);
    Panel7->setAlignment(taLeftJustify);
    Panel7->setBevelOuter(bvNone);
    auto* sample = make_control<TPanel>(Panel7, "Panel8", 6, 5, 56, 15);
    // Takes the colour from legend_colour() and not from a number written here, so the key follows
    // when that colour is changed.
    sample->setColor(legend_colour());
    Panel7->Hide();

    StringGrid2 = make_control<TStringGrid>(Panel3, "StringGrid2", 0, 0, 458, 175);
    StringGrid2->setAlign(alClient);
    StringGrid2->setColCount(25);
    StringGrid2->setRowCount(5);
    StringGrid2->setFixedCols(2);
    StringGrid2->setFixedRows(2);
    StringGrid2->setDefaultRowHeight(18);
    StringGrid2->Font().setName(QStringLiteral("Arial"));
    StringGrid2->Font().setHeight(-11);
    StringGrid2->setDrawingStyle(gdsGradient);
    // goFixedColClick lets clicks on fixed cells through; OnFixedCellClick, bound below, depends
    // on it.
    StringGrid2->setOptions(DefaultGridOptions | goColSizing | goFixedColClick);
    // A height of -1 hides a row. Rows 2 and 3 stay part of the grid and can hold values, but
    // below the two fixed rows the first one the user sees is row 4.
    StringGrid2->setRowHeights(2, -1);
    StringGrid2->setRowHeights(3, -1);
    StringGrid2->Hide();
    StringGrid2->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) {
        StringGrid2DrawCell(s, c, r, rect, st);
    };
    StringGrid2->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { StringGrid2SelectCell(s, c, r, ok); };
    StringGrid2->OnFixedCellClick = [this](TObject* s, int c, int r) { StringGrid2FixedCellClick(s, c, r); };
    // A child of the grid, so its position counts from the grid's corner and it can be laid over a
    // cell. It stays hidden until it is placed.
    Button1 = make_control<TButton>(StringGrid2, "Button1", 0, 0, 25, 18, QStringLiteral("..."));
    Button1->Font().setName(QStringLiteral("Arial"));
    Button1->Font().setHeight(-13);
    Button1->Font().setStyle(fsBold);
    Button1->Hide();
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    // The frame-system page.
    Panel28 = make_control<TPanel>(Tab_Nolvat, "Panel28", 0, 0, 700, 300);
    Panel28->setAlign(alBottom);
    Panel28->setBevelOuter(bvNone);
    Image3 = make_control<TImage>(Panel28, "Image3", 0, 0, 350, 300);
    Image4 = make_control<TImage>(Panel28, "Image4", 350, 0, 350, 300);
    Panel26 = make_control<TPanel>(Tab_Nolvat, "Panel26", 458, 0, 242, 200);
    Panel26->setAlign(alRight);
    Panel27 = make_control<TPanel>(Panel26, "Panel27", 0, 0, 242, 20, QStringLiteral("  Bemerkungen"));
    Panel27->setAlign(alTop);
    Panel27->setAlignment(taLeftJustify);
    Memo2 = make_control<TMemo>(Panel26, "Memo2", 0, 20, 242, 180);
    Memo2->setAlign(alClient);
    Memo2->setReadOnly(true);
    StringGrid1 = make_control<TStringGrid>(Tab_Nolvat, "StringGrid1", 0, 0, 458, 200);
    StringGrid1->setAlign(alClient);
    StringGrid1->setColCount(4);
    StringGrid1->setRowCount(3);
    StringGrid1->setFixedCols(2);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultRowHeight(19);
    StringGrid1->Font().setName(QStringLiteral("Arial"));
    StringGrid1->Font().setHeight(-11);
    // The same options as the catalogue list, again so that clicks on fixed cells reach
    // OnFixedCellClick. This grid has one fixed row and hides none, so its data starts at row 1.
    StringGrid1->setOptions(DefaultGridOptions | goColSizing | goFixedColClick);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    StringGrid1->OnClick = [this](TObject* s) { StringGrid1Click(s); };
    StringGrid1->OnFixedCellClick = [this](TObject* s, int c, int r) { StringGrid1FixedCellClick(s, c, r); };

    // Both dialogs are made once and kept with the window. A filter is a label and a file mask
    // with a bar between them, so only the part before the bar may be translated.
    OpenDialogS1 = new TOpenDialog(this);
    OpenDialogS1->Title = QStringLiteral("Sonderrohre");
    OpenDialogS1->Filter = QStringLiteral("Sonderrohre|*.rdba");
    OpenDialogT1 = new TOpenDialog(this);
    OpenDialogT1->Title = QStringLiteral("Sondertr\u00E4ger");
    OpenDialogT1->Filter = QStringLiteral("Sondertr\u00E4ger|*.sdba");
}

// Null for a number without a panel. CategoryButtonClick uses the result unchecked and so relies
// on build_left_column having made a panel for each category.
TCategoryPanel* THMkatalog::CategoryPanel(int n) const
{
    const auto it = panels_.find(n);
    return it == panels_.end() ? nullptr : it->second;
}

// Takes the combo box number, which can differ from the number of the panel around it; null when
// there is none.
TComboBox* THMkatalog::ComboBox(int n) const
{
    const auto it = combos_.find(n);
    return it == combos_.end() ? nullptr : it->second;
}

// Holds the folder only after FormActivate has found the catalogue once, since that is where the
// hidden panel gets its caption.
QString THMkatalog::install_folder() const
{
    return Panel12->caption();
}

int THMkatalog::language_flag() const
{
    return catalogue_language_flag(Timer1->tag());
}

// Whatever the window returns, the main window is activated again afterwards. That reads the
// language file anew and puts the current tab back on its first category, so a category chosen
// before the window opened is not kept.
int THMkatalog::show_own_window(TForm* window)
{
    const int result = window->ShowModal();
    dispatch_event([this] { FormActivate(this); });
    return result;
}

// Runs at the first showing and after each window opened by show_own_window, so its steps have to
// bear repeating. The order matters: folder and connection first, then the language, then the
// texts, and the list last, because loading it needs the others in place.
void THMkatalog::FormActivate(TObject*)
{
    const QString folder = catalogue_install_folder(catalogue_program_folder());
    const QString data = QDir(folder).filePath(QStringLiteral("DBLumdo_3"));
    if (!QFileInfo(data).isDir()) {
        // Said once per start: every return from a dialog activates the
        // window again, and a second box would say nothing new. The window
        // then says it where the list would stand, until the user ends the
        // program.
        const QString missing = missing_catalogue_text(data);
        if (!missingReported_) {
            // Set before the box opens, so an activation that arrives while it is on the screen
            // does not open another.
            missingReported_ = true;
            Application->MessageBox(missing, QStringLiteral("Pontix Katalog"), MB_OK | MB_ICONERROR);
        }
        // The menu row offers its commands all the same: "Beenden" ends the
        // program as the user expects.
        ToolBar1->setMenu(DataModule1->MainMenu1);
        // The message is Panel3's caption, so its page has to be in front and the grid that covers
        // the panel hidden. The remarks are cleared because they would belong to a list no longer
        // shown.
        PageControl3->setActivePage(Tab_List);
        StringGrid2->Hide();
        Memo1->Clear();
        Panel3->setCaption(missing);
        // Leaves before folder, connection and language are touched, so they keep the values of
        // the last activation that found the catalogue.
        return;
    }
    // Has to be set before the list is loaded, as install_folder() reads the folder from here.
    Panel12->setCaption(folder);
    const QString connection =
        TADOConnection::connection_string_for(QDir(data).filePath(QStringLiteral("pontix_SK1.db")));
    // The connection is closed only when the path has changed, because a new path must not be set
    // on an open connection. A return from a dialog normally finds the same path and leaves the
    // connection alone.
    if (DataModule1->ADOConnection_ZEI->ConnectionString() != connection) {
        DataModule1->ADOConnection_ZEI->Close();
        DataModule1->ADOConnection_ZEI->setConnectionString(connection);
    }
    DataModule1->ADOConnection_ZEI->Open();
    // Worked out from the user's locale and the tag so far. It has to be stored first, since the
    // language file and the toolkit language below are both chosen by it.
    Timer1->setTag(catalogue_language_tag(user_locale_id(), Timer1->tag()));
    // Emptied first so that texts of an earlier language do not stay behind if reading the new
    // file fails.
    speicherkat->MemoSP->Clear();
    speicherkat->MemoSP->lines().LoadFromFile(QDir(data).filePath(catalogue_language_file(Timer1->tag())));
    use_toolkit_language(catalogue_toolkit_language(Timer1->tag()));
    apply_catalogue_texts();
    // Calls the tab handler directly because no tab was changed; this fills the list for the tab
    // in front.
    PageControl1Change(this);
}

// Brings the left page and the list page of the chosen tab to the front, then opens the tab's
// first category: panel 7, 1, 31, 25 or 36 for the indexes 0 to 4. It always goes back to that
// category and does not remember the last one. Any other index, such as -1 for no active page,
// changes nothing.
void THMkatalog::PageControl1Change(TObject*)
{
    const int index = PageControl1->activePageIndex();
    if (index == 0) {
        PageControl2->setActivePage(Tab_Korvane);
        PageControl3->setActivePage(Tab_List);
        // Pressing the button from code only sets its look; the call after it loads the list. Both
        // are needed, or the pressed button and the list would disagree.
        SpeedAK->setDown(true);
        CategoryButtonClick(7);
    }
    if (PageControl1->activePageIndex() == 1) {
        PageControl2->setActivePage(TabNolvat);
        // The only tab with a list page of its own; the other four share Tab_List and its grid.
        PageControl3->setActivePage(Tab_Nolvat);
        FrameButtonClick(1);
    }
    if (PageControl1->activePageIndex() == 2) {
        PageControl2->setActivePage(Tab_Profile);
        PageControl3->setActivePage(Tab_List);
        SpeedIP->setDown(true);
        CategoryButtonClick(31);
    }
    if (PageControl1->activePageIndex() == 3) {
        PageControl2->setActivePage(Tab_Rohre);
        PageControl3->setActivePage(Tab_List);
        SpeedButton16->setDown(true);
        CategoryButtonClick(25);
    }
    if (PageControl1->activePageIndex() == 4) {
        PageControl2->setActivePage(Tab_Werkstoff);
        PageControl3->setActivePage(Tab_List);
        SpeedButton19->setDown(true);
        CategoryButtonClick(36);
    }
}

// The common way in for a category's button, its combo box and the tab change. A number that is
// not in the table of categories is ignored.
void THMkatalog::CategoryButtonClick(int panel)
{
    const CategoryDef* def = category_of_panel(panel);
    if (!def)
        return;
    if (def->special)
        panel == 26 ? CategoryPanel26Expand(this) : CategoryPanel28Expand(this);
    else
        CategoryExpand(panel);
    // Opens the panel after its list is loaded. Neither a click on the button in the top bar nor a
    // tab change would open it otherwise.
    CategoryPanel(panel)->Expand();
}

// Loads the category in use again after a switch between basic and additional information. Each
// panel listed must be in buttonOfPanel_ with a button that was found: at() throws for a missing
// number, and a null button would be dereferenced. A category of the first tab that is not in this
// list would not react to the switch.
void THMkatalog::SpeedButton1Click(TObject*)
{
    for (int panel : {7, 13, 14, 10, 8, 9, 18, 15, 16, 17, 19})
        if (buttonOfPanel_.at(panel)->down())
            CategoryButtonClick(panel);
}

// Leaves keep as it is and does not open it; that is up to the caller. With null for keep, the
// whole group is collapsed.
void THMkatalog::collapse_group_except(TCategoryPanelGroup* group, TCategoryPanel* keep)
{
    for (int i = 0; i < group->PanelCount(); ++i)
        if (group->Panels(i) != keep)
            group->Panels(i)->setCollapsed(true);
}
