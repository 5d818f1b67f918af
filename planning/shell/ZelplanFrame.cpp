// The main window's frame: top bar, module pages and menus, the module
// windows docked below the bar, editions, load factors and small commands.
#include "Zelpl01.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include "Clock.h"
#include "Editions.h"
#include "FailureMessages.h"
#include "Files.h"
#include "Folders.h"
#include "ApplyLanguage.h"
#include "LanguageRegistry.h"
#include "Processes.h"
#include "ShellFiles.h"
#include "StartupRules.h"
#include "Classes.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "UpdateRules.h"

#include "Auswahl_landu.h"
#include "Axialu.h"
#include "Bslf_auswahlu.h"
#include "F_punkte.h"
#include "InfoBox.h"
#include "L_bogen.h"
#include "Statik01.h"
#include "U_bogenu.h"
#include "Umrechnungu.h"
#include "Werbungu.h"
#include "Zfl01.h"
#include "FoundationRoutines.h"
#include "projektstatik.h"
#include "StorePictures.h"
#include "Vorauswahlu.h"
#include "ZelplanGlyphs.h"
#include "konstruktionsauswahlu.h"

#include <QCoreApplication>
#include <array>
#include <QFile>

namespace {

TMenuItem* add_item(TMenuItem* parent, const QString& caption, TMenuItem* item = nullptr)
{
    if (!item)
        item = new TMenuItem();
    item->setCaption(caption);
    parent->Add(item);
    return item;
}

TMenuItem* add_item(TMenuItem* parent, const QString& caption, std::function<void()> action)
{
    TMenuItem* item = add_item(parent, caption);
    item->OnClick = [action](TObject*) { action(); };
    return item;
}

TSpeedButton* place(TSpeedButton* b, QWidget* parent, int left, const QString& caption, const QString& hint,
                    int width = 60)
{
    b->setParent(parent);
    b->setBounds(left, 3, width, 26);
    b->setCaption(caption);
    b->setHint(hint);
    b->setShowHint(true);
    b->setVisible(true);
    return b;
}

TSpeedButton* new_button(const char* name, QWidget* parent, int left, const QString& caption, int width = 60)
{
    auto* b = new TSpeedButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return place(b, parent, left, caption, caption, width);
}

// The narrowest button of a module page.
constexpr int page_button_width = 80;

// The windows docked below the bar. The four fixed-point windows are made
// when their module is first chosen and docked then: the start needs none of
// them, and a window never made needs no place.
TForm* module_windows_list(int i)
{
    TForm* list[] = {WERBUNG, Statik1, Graph01, LBogen.existing(), UBogen.existing(), Axial.existing(),
                     Festp_01.existing()};
    return i < 7 ? list[i] : nullptr;
}

// The fixed-point windows made so far; null for one not made yet.
std::array<TForm*, 4> made_fixed_point_windows()
{
    return {LBogen.existing(), UBogen.existing(), Axial.existing(), Festp_01.existing()};
}

QString read_text_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TZelPlan::~TZelPlan() = default;

void TZelPlan::build_frame()
{
    Font().setName(QStringLiteral("Arial"));
    Font().setSize(8);
    setWindowState(wsMaximized);

    // Program folder, command-line file and today's date.
    Edit2->setText(program_folder());
    commandFile = command_line_file(QCoreApplication::arguments());
    pfad_dat->setText(pfad_dat_text(commandFile));
    Panel3->setCaption(today_iso());
    updateServer = update_server_from_text(read_text_file(
        user_file(Edit2->text(), update_server_file_relative(), UserFileAccess::Read)));

    ConPan = new TPanel(this);
    ConPan->setObjectName(QStringLiteral("ConPan"));
    ConPan->setCaption(QString());
    ConPan->setBounds(0, 0, 1200, 116);
    ConPan->setAlign(alTop);

    Qxr2 = new TPanel(this);
    Qxr2->setObjectName(QStringLiteral("Qxr2"));
    Qxr2->setVisible(false);
    for (TControl* c : std::initializer_list<TControl*>{Panel7, Panel13, Panel17, Panel18, Panel20, Panel22, Panel28,
                                                       Panel31, feuer, Edit1, Edit2, pfad_dat, pontix_daten, ComboBox2x})
        c->setParent(Qxr2);
    Panel31->setCaption(QStringLiteral("Auto"));
    Lage_Pontix = new TPanel(Qxr2);
    Lage_Pontix->setObjectName(QStringLiteral("Lage_Pontix"));
    Lage_Pontix->setTag(-1);

    // The bars keep the places given here inside the top bar.
    for (TToolBar* bar : {ToolBar1, ToolBar2})
        bar->setAlign(alNone);
    ToolBar1->setParent(ConPan);
    ToolBar1->setBounds(0, 0, 700, 24);
    ToolBar1->setShowCaptions(true);
    ToolBar2->setParent(ConPan);
    ToolBar2->setBounds(0, 26, 700, 28);
    ToolButton1->setCaption(QString::fromUtf8("Werkstoff \u03b3M = 1,1"));
    ToolButton1->setTag(110);
    ToolButton3->setCaption(QString::fromUtf8("Einwirkung \u03b3F = 1,35 (st\u00e4ndig)"));
    ToolButton3->setTag(135);
    ToolButton7->setVisible(false);
    TB_Profile->setVisible(false);
    SpeedButton55 = new_button("SpeedButton55", ToolBar2, 0, QStringLiteral("\u25be"), 18);
    SpeedButton55->setVisible(false);

    ToolBar5 = new TToolBar(ConPan);
    ToolBar5->setObjectName(QStringLiteral("ToolBar5"));
    ToolBar5->setAlign(alNone);
    ToolBar5->setBounds(710, 26, 140, 28);
    ToolBar5->setShowCaptions(true);
    ToolButton8->setParent(ToolBar5);
    ToolButton8->setCaption(QStringLiteral("Update Pontix"));
    ToolButton8->setVisible(false);

    Panel3->setParent(ConPan);
    Panel3->setBounds(860, 2, 90, 20);
    BS_OF->setParent(ConPan);
    BS_OF->setBounds(960, 2, 38, 22);
    SpeedButton54 = new_button("SpeedButton54", ConPan, 0, QStringLiteral("\u25be"), 18);
    SpeedButton54->setBounds(1000, 2, 18, 22);
    SpeedButton54->setHint(QStringLiteral("Sprache"));
    Image4->setParent(ConPan);
    Image4->setBounds(1024, 2, 48, 48);
    // The program starts in the standard edition, with its logo.
    put_store_picture(Image4, QStringLiteral("S4"));

    PageControl1->setParent(ConPan);
    PageControl1->setBounds(0, 56, 1200, 60);
    PageControl1->setTabWidth(60);
    PageControl1->setTabHeight(16);
    PageControl1->setMultiLine(true);
    PageControl1->setOwnerDraw(true);
    auto page = [this](const char* name, const QString& caption) {
        auto* p = new TTabSheet(PageControl1);
        p->setObjectName(QString::fromLatin1(name));
        p->setCaption(caption);
        return p;
    };
    TabSheet1 = page("TabSheet1", QStringLiteral("Statik"));
    TabSheet2 = page("TabSheet2", QStringLiteral("Festpunkte"));
    TabSheet6 = page("TabSheet6", QStringLiteral("Beispiele"));
    TabSheet3 = page("TabSheet3", QStringLiteral("Kataloge"));
    TabSheet5 = page("TabSheet5", QStringLiteral("Hilfe"));
    // The edition page's tab is shown: its "RS" option is the only way to
    // the pipe clamp, and its buttons switch the edition and start the
    // newer catalogue program.
    TabSheet4 = page("TabSheet4", QStringLiteral("Optionen"));

    // "Statik": the statics tool row, hidden until the start-up ends.
    Panel4 = new TPanel(TabSheet1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setBounds(0, 0, 1190, 34);
    Panel4->setVisible(false);
    Panel4->setEnabled(false);
    build_tool_row();
    SpeedButton6 = new TSpeedButton(Qxr2);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setCaption(QStringLiteral("Statiksoftware"));

    // "Festpunkte": one group, at most one down.
    place(SpeedButton33, TabSheet2, 2, QStringLiteral("L-Bogen"), QStringLiteral("L-Bogen"), 80);
    place(SpeedButton1, TabSheet2, 84, QStringLiteral("U-Bogen"), QStringLiteral("U-Bogen"), 80);
    place(SpeedButton3, TabSheet2, 166, QStringLiteral("Axial"), QStringLiteral("Axialkompensator"), 80);
    place(SpeedButton8, TabSheet2, 248, QStringLiteral("Bock"), QStringLiteral("Bockkonstruktion"), 80);

    build_samples_page();

    // "Kataloge"
    SpeedButton11 = new_button("SpeedButton11", TabSheet3, 2, QStringLiteral("Lumdo2014"), 80);
    place(SpeedButton56, TabSheet3, 84, QStringLiteral("Rohrschelle"), QStringLiteral("Rohrschellen-Empfehlung"), 80);
    place(SpeedButton57, TabSheet3, 166, QStringLiteral("Brandschutz"), QStringLiteral("Brandschutz-Information"), 80);
    SpeedButton63 = new_button("SpeedButton63", TabSheet3, 248, QStringLiteral("Umrechnung"), 80);
    place(SpeedButton66, TabSheet3, 330, QStringLiteral("Leitfaden"), QStringLiteral("Brandschutzleitfaden"), 80);

    SpeedButton67 = new_button("SpeedButton67", TabSheet3, 412, QStringLiteral("Glossar"), 80);

    // "Hilfe"
    SpeedButton16 = new_button("SpeedButton16", TabSheet5, 2, QStringLiteral("Hilfe F1"), 80);
    SpeedButton17 = new_button("SpeedButton17", TabSheet5, 84, QStringLiteral("Info F2"), 80);
    SpeedButton10 = new_button("SpeedButton10", TabSheet5, 166, QStringLiteral("HB"), 40);
    SpeedButton10->setVisible(false);

    // Edition page.
    place(SB_4S, TabSheet4, 2, QStringLiteral("Pontix"), QStringLiteral("Pontix"), 70);
    place(SB_4C, TabSheet4, 74, QStringLiteral("Ovrik"), QStringLiteral("Ovrik"), 70);
    auto* editionBar = new TToolBar(TabSheet4);
    editionBar->setAlign(alNone);
    editionBar->setBounds(150, 2, 100, 28);
    editionBar->setShowCaptions(true);
    ToolButton4 = new TToolButton(editionBar);
    ToolButton4->setObjectName(QStringLiteral("ToolButton4"));
    ToolButton4->setCaption(QStringLiteral("Katalog 5.4"));
    BG_RS = new TToolButton(editionBar);
    BG_RS->setObjectName(QStringLiteral("BG_RS"));
    BG_RS->setStyle(tbsCheck);
    BG_RS->setCaption(QStringLiteral("RS"));
    BG_RS->setHint(QStringLiteral("Rohrschelle"));
    BG_RS->setShowHint(true);

    build_developer_page();
    build_menus();

    TimerUP = new TTimer(this);
    TimerUP->setObjectName(QStringLiteral("TimerUP"));
    TimerUP->setInterval(1000);
    TimerUP->setEnabled(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    // The "Statik" tab chosen while it is the active one (after "Beenden"
    // left the page standing without its module) enters the module again.
    PageControl1->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int X, int Y) {
        if (button == mbLeft && PageControl1->IndexOfTabAt(X, Y) == 0 && PageControl1->tabIndex() == 0
            && !Panel4->isVisible() && statics_row_started)
            PageControl1Change(this);
    };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
    SpeedButton16->OnClick = [this](TObject* s) { Hilfe6Click(s); };
    SpeedButton10->OnClick = [this](TObject* s) { Hilfe6Click(s); };
    SpeedButton67->OnClick = [this](TObject* s) { SpeedButton67Click(s); };
    SpeedButton54->OnClick = [this](TObject* s) { SpeedButton54Click(s); };
    PageControl1->OnDrawTab = [this](TObject* c, int i, const TRect& r, bool a) { PageControl1DrawTab(c, i, r, a); };
    PageControl1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { PageControl1MouseMove(s, sh, x, y); };
    for (TControl* c : std::initializer_list<TControl*>{ToolBar1, ToolBar2, BS_OF, Panel3})
        c->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ToolBar2MouseMove(s, sh, x, y); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    SpeedButton17->OnClick = [this](TObject* s) { Info2Click(s); };
    SpeedButton23->OnClick = [this](TObject* s) { SpeedButton23Click(s); };
    SpeedButton55->OnClick = [this](TObject*) { MainMenu2->Popup(ToolButton3->mapToGlobal(QPoint(0, 0)).x(), 0); };
    SpeedButton63->OnClick = [this](TObject* s) { SpeedButton63Click(s); };
    SpeedButton66->OnClick = [this](TObject* s) { SpeedButton66Click(s); };
    ToolButton4->OnClick = [this](TObject* s) { ToolButton4Click(s); };
    ToolButton8->OnClick = [this](TObject* s) { UpdatePontix1Click(s); };
    TimerUP->OnTimer = [this](TObject* s) { TimerUPTimer(s); };
    OnKeyUp = [this](TObject* s, int& key, TShiftState) {
        if (key == VK_F1)
            Hilfe6Click(s);
        if (key == VK_F2)
            Info2Click(s);
    };
    setKeyPreview(true);

    // The module windows are placed below the top bar: its height is the offset.
    setTag(ConPan->height());
}

void TZelPlan::fit_page_buttons()
{
    // The buttons stand in one row each, as wide as their captions need.
    auto lay_out = [](std::initializer_list<std::pair<TSpeedButton*, QString>> buttons) {
        int x = 2;
        for (const auto& [b, caption] : buttons) {
            if (!b)
                continue;
            b->setCaption(caption);
            b->setWidth(std::max(page_button_width, caption_width(b, caption)));
            b->setLeft(x);
            if (b->visible())
                x += b->width() + 2;
        }
    };
    lay_out({{SpeedButton33, lookup_text(148)}, {SpeedButton1, lookup_text(266)}, {SpeedButton3, lookup_text(21)},
             {SpeedButton8, lookup_text(50)}});
    lay_out({{SpeedButton11, lookup_text(664)}, {SpeedButton56, lookup_text(1001)}, {SpeedButton57, lookup_text(1002)},
             {SpeedButton63, lookup_text(1049)}, {SpeedButton66, lookup_text(665)}, {SpeedButton67, lookup_text(1100)}});
    lay_out({{SpeedButton16, lookup_text(342) + QStringLiteral(" F1")},
             {SpeedButton17, lookup_text(343) + QStringLiteral(" F2")}});
    for (TSpeedButton* b : {SpeedButton63, SpeedButton66, SpeedButton67})
        b->setHint(b->caption());
}

void TZelPlan::build_menus()
{
    auto named = [](TMenuItem* item, const char* name) {
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    StatikMenu = new TMainMenu(this);
    StatikMenu->setObjectName(QStringLiteral("StatikMenu"));
    TMenuItem* root = StatikMenu->Items();
    N2 = named(add_item(root, QStringLiteral("&Datei")), "N2");
    TMenuItem* file = N2;
    for (TMenuItem* item : {Neu2, ffnen2, Speichern2, Speichernunter2})
        add_item(file, item->caption(), item);
    Vorschau1->setCaption(QStringLiteral("Vorschau"));
    Vorschauneu1->setCaption(QStringLiteral("Vorschau"));
    Vorschauneu1->setVisible(false);
    SpeichernalsPDFneu1->setCaption(QStringLiteral("Speichern als PDF"));
    Druckenneu1->setCaption(QStringLiteral("Drucken"));
    for (TMenuItem* item : {Vorschau1, Vorschauneu1, SpeichernalsPDFneu1, Druckenneu1})
        add_item(file, item->caption(), item);
    ZuletztgeffneteProjekte1 = named(add_item(file, QStringLiteral("&Zuletzt gespeicherte Projekte")),
                                     "ZuletztgeffneteProjekte1");
    for (TMenuItem* item : {p11, p21, p31})
        add_item(ZuletztgeffneteProjekte1, item->caption(), item);
    Beenden3 = named(add_item(file, QStringLiteral("&Beenden"), [this] { Beenden3Click(this); }), "Beenden3");
    Bearbeiten3 = named(add_item(root, QStringLiteral("&Bearbeiten")), "Bearbeiten3");
    add_item(Bearbeiten3, QString::fromUtf8("&R\u00fcckg\u00e4ngig"), N5);
    N5->setEnabled(false);
    N5->setShortCut(ShortCut('Z', ssCtrl));
    add_item(Bearbeiten3, QStringLiteral("Konstruktion >> Speicher"), KonstruktionZSP1);
    add_item(Bearbeiten3, QStringLiteral("Konstruktion << Speicher"), KonstruktionZSP2);
    Option2 = named(add_item(root, QStringLiteral("&Option")), "Option2");
    Zurcksetzen2 = named(add_item(Option2, QString::fromUtf8("&Zur\u00fccksetzen"), [this] { Zurcksetzen2Click(this); }),
                         "Zurcksetzen2");
    Einstellungen2 = named(add_item(Option2, QStringLiteral("&Einstellungen"), [this] { Einstellungen2Click(this); }),
                           "Einstellungen2");
    Adresse1 = named(add_item(Option2, QStringLiteral("&Absender"), [this] { BenutzerdefiniertesDrucken2Click(this); }),
                     "Adresse1");
    Bearbeiter1 = named(add_item(Option2, QStringLiteral("Bearbeiter"), [this] { Bearbeiter1Click(this); }),
                        "Bearbeiter1");
    Arbeitspfad1 = named(add_item(Option2, QStringLiteral("Arbeits&pfad"), [this] { Arbeitspfad1Click(this); }),
                         "Arbeitspfad1");
    Benutzerdef1 = named(add_item(Option2, QStringLiteral("Benutzerdefiniert"), [this] { Benutzerdef1Click(this); }),
                         "Benutzerdef1");
    Projekt2 = named(add_item(root, QStringLiteral("&Projekt")), "Projekt2");
    Bearbeiten2 = named(add_item(Projekt2, QStringLiteral("&Bearbeiten"), [this] { Bearbeiten2Click(this); }),
                        "Bearbeiten2");
    Adressbuch1 = named(add_item(Projekt2, QStringLiteral("&Projektbuch"), [this] { Adresse1Click(this); }),
                        "Adressbuch1");
    Hilfe3 = named(add_item(root, QStringLiteral("&Hilfe")), "Hilfe3");
    add_item(Hilfe3, QStringLiteral("&Dokumentation"), Hilfe6);
    add_item(Hilfe3, QStringLiteral("&Info"), Info2);

    // The fixed-point menus: item names as the menu translators know them;
    // the file and project commands belong to the fixed-point modules.
    using Names = std::array<const char*, 15>;
    auto module_menu = [this, named](const char* name, const Names& n, std::function<void()> close) {
        auto* menu = new TMainMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        TMenuItem* f = named(add_item(menu->Items(), QStringLiteral("&Datei")), n[0]);
        const char* captions[] = {"&Neu", "\u00d6&ffnen", "&Speichern", "Speichern &unter", "Vorschau",
                                  "Speichern als PDF", "Drucken"};
        for (int i = 0; i < 7; ++i)
            named(add_item(f, QString::fromUtf8(captions[i])), n[1 + i]);
        named(add_item(f, QStringLiteral("&Beenden"), std::move(close)), n[8]);
        named(add_item(menu->Items(), QStringLiteral("Bearbeiten")), n[9])->setEnabled(false);
        named(add_item(menu->Items(), QStringLiteral("Option")), n[10])->setEnabled(false);
        TMenuItem* project = named(add_item(menu->Items(), QStringLiteral("&Projekt")), n[11]);
        named(add_item(project, QStringLiteral("&Bearbeiten")), n[12]);
        TMenuItem* help = named(add_item(menu->Items(), QStringLiteral("&Hilfe")), n[13]);
        named(add_item(help, QStringLiteral("&Hilfe"), [this] { Hilfe12Click(this); }), n[14]);
        return menu;
    };
    auto closer = [](TForm* (*window)()) {
        return [window] { if (TForm* w = window()) w->Close(); };
    };
    // "Beenden" of the U-bend menu closes the L-bend window, as it always did.
    LBogenMenu = module_menu("LBogenMenu",
                             {"Datei6", "Neu4", "ffnen1", "Speichern3", "Speichernunter3", "Vorschauneu2",
                              "SpeichernalsPDFneu2", "Druckenneu2", "Beenden6", "Bearbeiten1", "Option1", "Projekt1",
                              "Bearbeiten4", "Hilfe11", "Hilfe12"},
                             closer([] { return static_cast<TForm*>(LBogen); }));
    UBogenMenu = module_menu("UBogenMenu",
                             {"MenuItem1", "Neu_U", "offnen_U", "speichern_U", "spunter_U", "Vorschauneu3",
                              "SpeichernalsPDFneu3", "Druckenneu3", "MenuItem11", "Bearbeiten7", "Option3",
                              "MenuItem12", "MenuItem13", "MenuItem14", "MenuItem15"},
                             closer([] { return static_cast<TForm*>(LBogen); }));
    AxialMenu = module_menu("AxialMenu",
                            {"Datei7", "Neu5", "ffnen4", "Speichernaxial", "Speichernaxialunter", "Vorschauneu4",
                             "SpeichernalsPDFneu4", "Druckenneu4", "beenden7", "Bearbeiten8", "Option4", "Projekt3",
                             "Bearbeiten5", "Hilfe13", "HilfeF11"},
                            closer([] { return static_cast<TForm*>(Axial); }));
    FestpMenu = module_menu("FestpMenu",
                            {"Datei8", "Neu6", "ffnen5", "SpeichernFP", "SpeichernunterFP", "Vorschauneu5",
                             "SpeichernalsPDFneu5", "Druckenneu5", "Beenden8", "Bearbeiten9", "Option5", "projekt4",
                             "Bearbeiten6", "Hilfe14", "HilfeF12"},
                            closer([] { return static_cast<TForm*>(ZelPlan); }));

    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Beenden1 = add_item(add_item(MainMenu1->Items(), QStringLiteral("&Datei")), QStringLiteral("&Beenden"),
                        [this] { Beenden1Click(this); });
    ToolBar1->setMenu(MainMenu1);

    MainMenu2 = new TPopupMenu(this);
    MainMenu2->setObjectName(QStringLiteral("MainMenu2"));
    F1352 = add_item(MainMenu2->Items(), QString::fromUtf8("Einwirkung \u03b3F = 1,35 (st\u00e4ndig)"),
                     [this] { F1352Click(this); });
    F1401 = add_item(MainMenu2->Items(), QString::fromUtf8("Einwirkung \u03b3F = 1,40 (kombiniert)"),
                     [this] { F1401Click(this); });
    F1501 = add_item(MainMenu2->Items(), QString::fromUtf8("Einwirkung \u03b3F = 1,50 (ver\u00e4nderlich)"),
                     [this] { F1501Click(this); });
    // Named, so that a change of language reaches their captions.
    F1352->setObjectName(QStringLiteral("F1352"));
    F1401->setObjectName(QStringLiteral("F1401"));
    F1501->setObjectName(QStringLiteral("F1501"));
    ToolButton3->setDropdownMenu(MainMenu2);
    F1351 = new TMenuItem(this);
    F1351->setObjectName(QStringLiteral("F1351"));
    F1351->setCaption(F1352->caption());
}

void TZelPlan::FormActivate(TObject*)
{
    // At 125 % the old platform scaled the text but not the fixed layout, so
    // the frame took a smaller font there, as every dialog does.
    const int size = Screen->pixelsPerInch() / 96.0 == 1.25 ? 7 : 8;
    Font().setSize(size);
    SpeedButton8->Font().setSize(size);
    ToolBar5->Font().setSize(size);
}

void TZelPlan::dock_module_windows(bool startWindowApart)
{
    // Set by a resize: the kind's layout follows the new size once the
    // windows stand in it (a window manager sizes the main window after it
    // shows, so a fresh start is laid out for the size the user sees).
    const bool kindLayoutDue = Lage_Pontix->tag() == -1;
    bool embedding = false;
    for (int i = 0; i < 7; ++i)
        if (TForm* w = module_windows_list(i); w && !w->embedded())
            embedding = true;
    if (embedding && isVisible()) {
        // The main window takes the activation first: a module window that is
        // re-parented must not be the active form while it hides.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(this, &activate);
    }
    for (int i = 0; i < 7; ++i)
        if (TForm* w = module_windows_list(i); w && !w->embedded()) {
            if (w == WERBUNG && startWindowApart)
                continue;
            w->setEmbeddedIn(this);
        }
    const DockLayout d = current_dock_layout();
    auto set = [](TForm* w, const DockRect& r) {
        if (w)
            w->setBounds(r.left, r.top, r.width, r.height);
    };
    if (WERBUNG && WERBUNG->embedded())
        set(WERBUNG, d.start);
    set(Graph01, d.editor);
    set(Statik1, d.statics);
    for (TForm* w : made_fixed_point_windows())
        set(w, d.module);
    Lage_Pontix->setTag(0);
    modulesDocked_ = true;
    if (kindLayoutDue)
        relayout_construction_kind();
}

void TZelPlan::relayout_construction_kind()
{
    // The kind chooser holds the chosen kind (a fresh start's default too),
    // however late it would be made otherwise.
    if (Graph01.existing())
        konstruktionsauswahl->relayout();
}

void TZelPlan::dock_late_window(TForm* form)
{
    // Before the first docking the window is docked with the others.
    if (!modulesDocked_ || form->embedded())
        return;
    form->setEmbeddedIn(this);
    const DockRect r = current_dock_layout().module;
    form->setBounds(r.left, r.top, r.width, r.height);
}

DockLayout TZelPlan::current_dock_layout() const
{
    DockInput in;
    in.width = in.client_width = width();
    in.height = in.client_height = height();
    in.top_offset = tag();
    in.statics_width = Statik1 ? Statik1->width() : 0;
    return dock_layout(in);
}

void TZelPlan::PageControl1Change(TObject*)
{
    const int tab = PageControl1->tabIndex();
    if (tab != 0)
        ToolBar2->setVisible(false);
    if (tab == 0) {
        // Shown over whatever module window was in front.
        for (TForm* w : std::initializer_list<TForm*>{Statik1, Graph01})
            if (w) {
                w->Show();
                if (w->embedded())
                    w->raise();
            }
        ToolBar2->setVisible(true);
        translate_statics_menu();
        ToolBar1->setMenu(StatikMenu);
        // Back from "Beenden", the row comes back with the module.
        show_statics_tool_row();
    }
    if (tab == 1) {
        if (Statik1)
            Statik1->Hide();
        if (Graph01)
            Graph01->Hide();
        ToolBar2->setVisible(true);
        if (!SpeedButton33->down() && !SpeedButton1->down() && !SpeedButton3->down() && !SpeedButton8->down()) {
            SpeedButton33->setDown(true);
            SpeedButton33Click(this);
        }
        TForm* active = Screen->activeForm();
        TMainMenu* menu = nullptr;
        void (*translate)() = nullptr;
        if (active == LBogen || SpeedButton33->down())
            menu = LBogenMenu, translate = translate_lbend_menu;
        if (active == UBogen || SpeedButton1->down())
            menu = UBogenMenu, translate = translate_ubend_menu;
        if (active == Axial || SpeedButton3->down())
            menu = AxialMenu, translate = translate_axial_menu;
        if (active == Festp_01 || SpeedButton8->down())
            menu = FestpMenu, translate = translate_trestle_menu;
        if (translate)
            translate();
        ToolBar1->setMenu(menu);
    }
}

void TZelPlan::start_fixed_point_module(TForm* window, TMainMenu* menu, void (*translate)(), TForm* header)
{
    translate();
    ToolBar1->setMenu(menu);
    // The module's project header starts with the sender template.
    if (auto* h = dynamic_cast<Tprojektstatik*>(header); h && h->Memo1a->lines().Count() == 0) {
        try {
            TStringList sender;
            sender.LoadFromFile(Tprojektstatik::sender_template_path());
            h->Memo1a->lines().Assign(sender);
        } catch (const EInOutError&) {
            // Without a template the header starts empty.
        }
    }
    // The module's window covers the area below the bar; the other modules' give way.
    for (TForm* w : made_fixed_point_windows())
        if (w && w != window)
            w->Hide();
    if (window) {
        window->Show();
        if (window->embedded())
            window->raise();
    }
}

void TZelPlan::ComboBox2xClick(TObject*)
{
    if (Statik1 && Statik1->StringGrid1)
        Statik1->StringGrid1->setTag(0);
    // Each start-up tick selects the settings' language again: translate
    // the windows only when it is another.
    apply_language_if_changed();
    // The menu in the bar is translated and put back, so its buttons show the new texts.
    TMainMenu* shown = ToolBar1->menu();
    ToolBar1->setMenu(nullptr);
    if (!shown || shown == StatikMenu)
        translate_statics_menu();
    else if (shown == LBogenMenu)
        translate_lbend_menu();
    else if (shown == UBogenMenu)
        translate_ubend_menu();
    else if (shown == AxialMenu)
        translate_axial_menu();
    else if (shown == FestpMenu)
        translate_trestle_menu();
    ToolBar1->setMenu(shown ? shown : StatikMenu);
}

void TZelPlan::SpeedButton54Click(TObject*)
{
    if (!auswahl_Land)
        return;
    auswahl_Land->setTop(top() + ConPan->top() + 10);
    auswahl_Land->setLeft(left() + width() - auswahl_Land->width() - 10);
    auswahl_Land->ShowModal();
}

void TZelPlan::SB_4SClick(TObject*)
{
    // Switching ends with a new, empty construction: an unsaved one is offered for saving first.
    if (!ask_to_save_construction(400)) {
        const bool toCustomer = SB_4C->down();
        (toCustomer ? SB_4S : SB_4C)->setDown(true);
        return;
    }
    switch_edition();
}

void TZelPlan::switch_edition()
{
    const Edition edition = SB_4S->down() ? Edition::Standard : Edition::Customer;
    const bool standard = edition == Edition::Standard;
    const int K = Statik1 && Statik1->konstruk ? Statik1->konstruk->caption().trimmed().toInt() : 0;
    if (InfoBox && InfoBox->Label8)
        InfoBox->Label8->setCaption(edition_title(edition));
    SpeedButton11->setVisible(standard);
    show_edition_tools(standard);
    enable_edition_tools(standard);
    show_edition_pictures();
    // The pre-selection lays out its kinds by edition when it shows; made
    // already, it follows at once.
    if (Tvorauswahl* pre = vorauswahl.existing())
        pre->show_edition_kinds(standard);
    if (Statik1)
        Statik1->show_edition_palette(standard);
    for (TSpeedButton* b : {SpeedButton33, SpeedButton1, SpeedButton3, SpeedButton8})
        b->setVisible(true);
    apply_language();
    SpeedButton26->setTag(2);
    // The question was asked before; New here must not switch back.
    new_construction();
    // After the new construction, which hides it as the program starts.
    SpeedButton58->setVisible(standard && K == 0);
    show_statics_tool_row();
}

void TZelPlan::enable_edition_tools(bool standard)
{
    for (TSpeedButton* b : {SpeedButton20, SpeedButton12, SpeedButton25, SpeedButton28, SpeedButton7, SpeedButton24,
                            SpeedButton27, SpeedButton22, SpeedButton23, ButtonPunkt, SpeedButton13, Neuzeichnen,
                            anpassen, SpeedButton5})
        b->setEnabled(true);
    for (TSpeedButton* b : {SpeedButton52, SpeedButton53, SpeedButton2})
        b->setEnabled(standard);
    if (!standard)
        SpeedButton9->setEnabled(false);
    SpeedButton27->setGlyph(tool_row_glyph(QStringLiteral("SpeedButton27")));
    SpeedButton31->setGlyph(tool_row_glyph(QStringLiteral("SpeedButton31")));
    SpeedButton31->setVisible(true);
}

void TZelPlan::show_edition_pictures()
{
    const QString logo = SB_4C->down() ? QStringLiteral("Ovrik") : QStringLiteral("S4");
    put_store_picture(Image4, logo);
    if (InfoBox)
        put_store_picture(InfoBox->Image2, logo);
}

void TZelPlan::show_edition_tools(bool standard)
{
    // The customer edition has no beams, beam systems or frame system.
    for (TSpeedButton* b : {SpeedButton2, SpeedButton52, SpeedButton53, SpeedButton9})
        b->setVisible(standard);
    // Its samples are the nine of its own (its files for KH01 to KH09) and
    // the two bends: it has no file for the others, whose buttons go.
    int x = 2;
    for (std::size_t i = 0; i < sampleButtons.size(); ++i) {
        TSpeedButton* b = sampleButtons[i];
        const bool shown = standard || i < 9;
        b->setVisible(shown);
        if (shown) {
            b->setLeft(x);
            x += b->width() + 1;
        }
    }
    x += 12;
    for (TSpeedButton* b : {SpeedButton47, SpeedButton48, SpeedButton49, SpeedButton50}) {
        const bool shown = standard || b == SpeedButton47 || b == SpeedButton48;
        b->setVisible(shown);
        if (shown) {
            b->setLeft(x);
            x += b->width() + 1;
        }
    }
}

void TZelPlan::load_factor(TMenuItem*, double factor, int kindText)
{
    ToolButton3->setCaption(load_factor_caption(lookup_text(701), factor, lookup_text(kindText)));
    ToolButton3->setTag(int(factor * 100 + 0.5));
    // The change handler recomputes the allowable stress with the new factor.
    const QString fy = Edit1->text();
    Edit1->setText(QStringLiteral("0"));
    Edit1->setText(fy);
}

void TZelPlan::F1352Click(TObject*) { load_factor(F1352, 1.35, 426); }
void TZelPlan::F1401Click(TObject*) { load_factor(F1401, 1.40, 427); }
void TZelPlan::F1501Click(TObject*) { load_factor(F1501, 1.50, 428); }

void TZelPlan::show_statics_tool_row()
{
    if (!statics_row_started)
        return;
    Panel4->setVisible(true);
    Panel4->setEnabled(true);
}

void TZelPlan::SpeedButton6Click(TObject*)
{
    statics_row_started = true;
    show_statics_tool_row();
    // The tool row completes the frame: the main window shows now, whole,
    // with the start window inside it (taken in right before the show, so
    // it never leaves the screen).
    if (!isVisible()) {
        dock_module_windows();
        Show();
    }
    if (WERBUNG && WERBUNG->Timer1->tag() >= 30)
        PageControl1Change(this);
}

void TZelPlan::Beenden3Click(TObject*)
{
    if (Graph01) {
        Graph01->Close();
        // Cancelled at its save question: the module stays as it was.
        if (Graph01->isVisible())
            return;
    }
    Panel4->setVisible(false);
    ToolBar1->setMenu(MainMenu1);
}

void TZelPlan::Zurcksetzen2Click(TObject*)
{
    // The editor's canvas takes the height the main window gives it, as a
    // wall kind's button gives it: a construction opened from its file is
    // drawn at the scale it was built at, whatever the session laid out
    // before.
    if (TGraph01* editor = Graph01.existing()) {
        editor->ScrollBar2->setPosition(0);
        const int h = compute_panel_height();
        editor->Panel4a->setHeight(h);
        editor->Panel2a->setHeight(305);
        if (TStatik1* statics = Statik1.existing()) {
            statics->Panel15->setCaption(QStringLiteral("80"));
            statics->Panel12->setCaption(QString::number(h));
        }
    }
    // The windows go back against the client area; the canvas keeps the
    // height just given (the kind's layout runs after a resize only).
    dock_module_windows();
}

void TZelPlan::Info2Click(TObject*)
{
    if (InfoBox) {
        show_edition_pictures();
        InfoBox->ShowModal();
    }
}

void TZelPlan::SpeedButton63Click(TObject*)
{
    if (umrechnung)
        umrechnung->ShowModal();
}

namespace {

void start_catalogue(const QString& program)
{
    if (!file_exists(program)) {
        Application->MessageBox(lookup_text(1261).arg(program),
                                QStringLiteral("Pontix"), MB_OK | MB_ICONWARNING);
        return;
    }
    const OsResult r = start_program(program, {});
    if (!r)
        Application->MessageBox(os_failure_message(r), QStringLiteral("Pontix"), MB_OK | MB_ICONWARNING);
}

} // namespace

void TZelPlan::SpeedButton11Click(TObject*)
{
    start_catalogue(Edit2->text() + QStringLiteral("/Lumdo2014"));
}

void TZelPlan::ToolButton4Click(TObject*)
{
    start_catalogue(Edit2->text() + QStringLiteral("/Lumdo2022"));
}
