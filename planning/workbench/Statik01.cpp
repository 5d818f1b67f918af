#include "Statik01.h"

#include "Duebelu.h"

#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DatenAK.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "ADODB.h"
#include "DatenmodulR.h"
#include "FoundationRoutines.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "archiv.h"

TStatik1* Statik1 = nullptr;

TStatik1::TStatik1()
{
    setObjectName(QStringLiteral("Statik1"));
    setCaption(QStringLiteral("Statik"));
    setClientWidth(300);
    setClientHeight(640);
    setKeyPreview(true);

    Panel6 = new TPanel(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setHeight(24);
    Panel6->setAlign(alTop);

    Panel61 = new TPanel(Panel6);
    Panel61->setObjectName(QStringLiteral("Panel61"));
    Panel61->setCaption(QStringLiteral(""));
    Panel61->setBounds(2, 2, 150, 20);

    ProgressBar1 = new TProgressBar(Panel6);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setBounds(156, 4, 140, 16);
    ProgressBar1->setVisible(false);

    konstruk = new TPanel(this);
    konstruk->setObjectName(QStringLiteral("konstruk"));
    konstruk->setCaption(QStringLiteral("0"));
    konstruk->setBounds(8, 8, 110, 22);
    konstruk->setVisible(false);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("50"));
    Edit1->setBounds(124, 8, 110, 22);
    Edit1->setVisible(false);

    PageControl1 = new TPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAlign(alClient);

    TabSheet1 = new TTabSheet(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));

    TabSheet2 = new TTabSheet(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));

    TabSheet3 = new TTabSheet(PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));

    TabSheet4 = new TTabSheet(PageControl1);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));

    TabSheet5 = new TTabSheet(PageControl1);
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));

    TabSheet6 = new TTabSheet(PageControl1);
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));

    TabSheet7 = new TTabSheet(PageControl1);
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));

    TabSheet8 = new TTabSheet(PageControl1);
    TabSheet8->setObjectName(QStringLiteral("TabSheet8"));

    TabSheet9 = new TTabSheet(PageControl1);
    TabSheet9->setObjectName(QStringLiteral("TabSheet9"));

    TabSheet10 = new TTabSheet(PageControl1);
    TabSheet10->setObjectName(QStringLiteral("TabSheet10"));

    TabSheet11 = new TTabSheet(PageControl1);
    TabSheet11->setObjectName(QStringLiteral("TabSheet11"));

    TabSheet12 = new TTabSheet(PageControl1);
    TabSheet12->setObjectName(QStringLiteral("TabSheet12"));

    TabSheet13 = new TTabSheet(PageControl1);
    TabSheet13->setObjectName(QStringLiteral("TabSheet13"));

    TabSheet14 = new TTabSheet(PageControl1);
    TabSheet14->setObjectName(QStringLiteral("TabSheet14"));

    TabSheet15 = new TTabSheet(PageControl1);
    TabSheet15->setObjectName(QStringLiteral("TabSheet15"));

    CategoryPanelGroup1 = new TCategoryPanelGroup(TabSheet1);
    CategoryPanelGroup1->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    CategoryPanelGroup1->setAlign(alClient);

    CategoryPanel8 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel8->setObjectName(QStringLiteral("CategoryPanel8"));
    CategoryPanel8->setCaption(QStringLiteral("Struktur"));

    CategoryPanel16 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel16->setObjectName(QStringLiteral("CategoryPanel16"));

    CategoryPanel7 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel7->setObjectName(QStringLiteral("CategoryPanel7"));

    CategoryPanel18 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel18->setObjectName(QStringLiteral("CategoryPanel18"));

    CategoryPanel13 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel13->setObjectName(QStringLiteral("CategoryPanel13"));

    Panel25 = new TPanel(CategoryPanel16->client());
    Panel25->setObjectName(QStringLiteral("Panel25"));
    Panel25->setHeight(40);
    Panel25->setAlign(alTop);

    wand_l = new TSpeedButton(Panel25);
    wand_l->setObjectName(QStringLiteral("wand_l"));
    wand_l->setHint(QStringLiteral("Wand links"));
    wand_l->setShowHint(true);
    wand_l->setBounds(4, 4, 32, 32);

    wand_r = new TSpeedButton(Panel25);
    wand_r->setObjectName(QStringLiteral("wand_r"));
    wand_r->setHint(QStringLiteral("Wand rechts"));
    wand_r->setShowHint(true);
    wand_r->setBounds(40, 4, 32, 32);

    SpeedButton30 = new TSpeedButton(Panel25);
    SpeedButton30->setObjectName(QStringLiteral("SpeedButton30"));
    SpeedButton30->setHint(QStringLiteral("Decke"));
    SpeedButton30->setShowHint(true);
    SpeedButton30->setBounds(76, 4, 32, 32);

    SpeedButton31 = new TSpeedButton(Panel25);
    SpeedButton31->setObjectName(QStringLiteral("SpeedButton31"));
    SpeedButton31->setHint(QStringLiteral("Fußboden"));
    SpeedButton31->setShowHint(true);
    SpeedButton31->setBounds(112, 4, 32, 32);

    SpeedButton32 = new TSpeedButton(Panel25);
    SpeedButton32->setObjectName(QStringLiteral("SpeedButton32"));
    SpeedButton32->setHint(QStringLiteral("Sockel -Fußboden-"));
    SpeedButton32->setShowHint(true);
    SpeedButton32->setBounds(148, 4, 32, 32);

    SpeedButton26 = new TSpeedButton(Panel25);
    SpeedButton26->setObjectName(QStringLiteral("SpeedButton26"));
    SpeedButton26->setHint(QStringLiteral("Sockel -Decke-"));
    SpeedButton26->setShowHint(true);
    SpeedButton26->setBounds(184, 4, 32, 32);

    SpeedButton27 = new TSpeedButton(Panel25);
    SpeedButton27->setObjectName(QStringLiteral("SpeedButton27"));
    SpeedButton27->setHint(QStringLiteral("Betonträger"));
    SpeedButton27->setShowHint(true);
    SpeedButton27->setBounds(220, 4, 32, 32);

    Panel22 = new TPanel(CategoryPanel16->client());
    Panel22->setObjectName(QStringLiteral("Panel22"));
    Panel22->setHeight(40);
    Panel22->setAlign(alTop);

    kraftw = new TSpeedButton(Panel22);
    kraftw->setObjectName(QStringLiteral("kraftw"));
    kraftw->setHint(QStringLiteral("Einzelkraft"));
    kraftw->setShowHint(true);
    kraftw->setBounds(4, 4, 32, 32);

    Einzelkraft_sekrecht = new TSpeedButton(Panel22);
    Einzelkraft_sekrecht->setObjectName(QStringLiteral("Einzelkraft_sekrecht"));
    Einzelkraft_sekrecht->setHint(QStringLiteral("Kraft senkrecht"));
    Einzelkraft_sekrecht->setShowHint(true);
    Einzelkraft_sekrecht->setBounds(40, 4, 32, 32);

    Kraft_x = new TSpeedButton(Panel22);
    Kraft_x->setObjectName(QStringLiteral("Kraft_x"));
    Kraft_x->setHint(QStringLiteral("Horizontalkraft"));
    Kraft_x->setShowHint(true);
    Kraft_x->setBounds(76, 4, 32, 32);

    SpeedButton10 = new TSpeedButton(Panel22);
    SpeedButton10->setObjectName(QStringLiteral("SpeedButton10"));
    SpeedButton10->setBounds(112, 4, 32, 32);

    SpeedButton11 = new TSpeedButton(Panel22);
    SpeedButton11->setObjectName(QStringLiteral("SpeedButton11"));
    SpeedButton11->setHint(QStringLiteral("Archiv - Datenbank"));
    SpeedButton11->setShowHint(true);
    SpeedButton11->setBounds(148, 4, 32, 32);

    SpeedButton52 = new TSpeedButton(Panel22);
    SpeedButton52->setObjectName(QStringLiteral("SpeedButton52"));
    SpeedButton52->setBounds(184, 4, 32, 32);

    Panel165 = new TPanel(CategoryPanel16->client());
    Panel165->setObjectName(QStringLiteral("Panel165"));
    Panel165->setHeight(40);
    Panel165->setAlign(alTop);

    Panel36 = new TPanel(CategoryPanel13->client());
    Panel36->setObjectName(QStringLiteral("Panel36"));
    Panel36->setHeight(22);
    Panel36->setAlign(alTop);

    Panel67 = new TPanel(CategoryPanel13->client());
    Panel67->setObjectName(QStringLiteral("Panel67"));
    Panel67->setHeight(22);
    Panel67->setAlign(alTop);

    StringGrid1 = new TStringGrid(TabSheet2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAlign(alClient);

    Memo1 = new TMemo(TabSheet3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAlign(alClient);
    Button6 = new TButton(TabSheet3);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button6->setCaption(QStringLiteral("Auto - Korrektur"));
    Button6->setAlign(alBottom);
    Button6->setHeight(25);
    Button6->setEnabled(false);

    {
        auto readout = [this](const char* name, const QString& caption, int left, int top, int width) {
            auto* p = new TPanel(TabSheet9);
            p->setObjectName(QLatin1String(name));
            p->setCaption(caption);
            p->setBounds(left, top, width, 21);
            return p;
        };
        Panel11 = readout("Panel11", QStringLiteral("160"), 4, 4, 70);
        maxD = readout("maxD", QStringLiteral("0.00"), 78, 4, 60);
        minD = readout("minD", QStringLiteral("0.00"), 142, 4, 60);
        maxM = readout("maxM", QStringLiteral("0.00"), 206, 4, 60);
        minM = readout("minM", QStringLiteral("0.00"), 270, 4, 60);
        maxBS = readout("maxBS", QStringLiteral("0.00"), 334, 4, 60);
        Panel16nn = readout("Panel16nn", QString(), 4, 29, 130);
        Panel19 = readout("Panel19", QString(), 138, 29, 130);
        Memo4 = new TMemo(TabSheet9);
        Memo4->setObjectName(QStringLiteral("Memo4"));
        Memo4->setBounds(4, 54, 390, 40);
    }

    Image_brand = new TImage(TabSheet1);
    Image_brand->setObjectName(QStringLiteral("Image_brand"));
    Image_brand->setBounds(0, 0, 32, 32);
    Image_brand->setVisible(false);

    LabelFWD = new TLabel(TabSheet1);
    LabelFWD->setObjectName(QStringLiteral("LabelFWD"));
    LabelFWD->setVisible(false);

    RG_brand = new TRadioGroup(TabSheet1);
    RG_brand->setObjectName(QStringLiteral("RG_brand"));
    RG_brand->setVisible(false);

    Panel15 = new TPanel(this);
    Panel15->setObjectName(QStringLiteral("Panel15"));
    Panel15->setBounds(8, 36, 110, 22);
    Panel15->setCaption(QStringLiteral("80"));
    Panel15->setVisible(false);

    Panel12 = new TPanel(this);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->setBounds(124, 36, 110, 22);
    Panel12->setCaption(QStringLiteral("220"));
    Panel12->setVisible(false);

    create_drawing_switches();
    create_palette();

    CategoryPanel8->OnClick = [this](TObject* s) { CategoryPanel8Click(s); };
    wand_l->OnClick = [this](TObject* s) { wand_lClick(s); };
    wand_r->OnClick = [this](TObject* s) { wand_rClick(s); };
    SpeedButton30->OnClick = [this](TObject* s) { SpeedButton30Click(s); };
    SpeedButton31->OnClick = [this](TObject* s) { SpeedButton31Click(s); };
    SpeedButton32->OnClick = [this](TObject* s) { SpeedButton32Click(s); };
    SpeedButton26->OnClick = [this](TObject* s) { SpeedButton26Click(s); };
    SpeedButton27->OnClick = [this](TObject* s) { SpeedButton27Click(s); };
    Panel22->OnClick = [this](TObject* s) { Panel22Click(s); };
    kraftw->OnClick = [this](TObject* s) { kraftwClick(s); };
    Einzelkraft_sekrecht->OnClick = [this](TObject* s) { Einzelkraft_sekrechtClick(s); };
    Kraft_x->OnClick = [this](TObject* s) { Kraft_xClick(s); };
    Rohre_R->OnClick = [this](TObject* s) { Rohre_RClick(s); };
    SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
    SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
    SpeedButton52->OnClick = [this](TObject* s) { SpeedButton52Click(s); };
    Button6->OnClick = [this](TObject* s) { Button6Click(s); };
    OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    // Frame result panels; their owner lays them out on the frame page.
    const std::pair<TPanel**, const char*> frame_results[] = {
        {&Panel171, "Panel171"},
        {&Panel215, "Panel215"},
        {&Panel217, "Panel217"},
        {&Panel185, "Panel185"},
        {&Panel184, "Panel184"},
        {&Panel275, "Panel275"},
        {&Panel277, "Panel277"},
        {&Panel210, "Panel210"},
        {&Panel208, "Panel208"},
        {&Panel203, "Panel203"},
        {&Panel196, "Panel196"},
        {&Panel194, "Panel194"},
        {&Panel243, "Panel243"},
        {&Panel270, "Panel270"},
        {&Panel268, "Panel268"},
        {&Panel278, "Panel278"},
        {&Panel202, "Panel202"},
        {&Panel290, "Panel290"},
        {&Panel188, "Panel188"},
        {&Panel295, "Panel295"},
        {&Panel262, "Panel262"},
        {&Panel301a, "Panel301a"},
        {&Panel286, "Panel286"},
        {&Panel298, "Panel298"},
        {&Panel305, "Panel305"},
        {&Panel309, "Panel309"},
        {&Panel395, "Panel395"},
        {&Panel401, "Panel401"},
        {&Panel406, "Panel406"},
        {&Panel411, "Panel411"},
    };
    for (const auto& [panel, name] : frame_results) {
        *panel = make_control<TPanel>(this, name, 0, 0, 60, 20);
        (*panel)->setVisible(false);
    }
    create_file_controls();
    create_recalculation_controls();
}

void TStatik1::CategoryPanel8Click(TObject*)
{
    // rebuilds the tree of building elements and placed elements
}

void TStatik1::wand_lClick(TObject*)
{
    // places the left wall
}

void TStatik1::wand_rClick(TObject*)
{
    // arms the right wall
}

void TStatik1::SpeedButton30Click(TObject*)
{
    // arms the ceiling
}

void TStatik1::SpeedButton31Click(TObject*)
{
    // places the floor
}

void TStatik1::SpeedButton32Click(TObject*)
{
    // arms the plinth on the floor
}

void TStatik1::SpeedButton26Click(TObject*)
{
    // arms the plinth at the ceiling
}

void TStatik1::SpeedButton27Click(TObject*)
{
    // arms the concrete beam
}

void TStatik1::Panel22Click(TObject*)
{
    // rebuilds the catalogue query of the cantilever placement form and arms the canvas
}

void TStatik1::kraftwClick(TObject*)
{
    // arms the point load
}

void TStatik1::Einzelkraft_sekrechtClick(TObject*)
{
    // arms the vertical point load
}

void TStatik1::Kraft_xClick(TObject*)
{
    // arms the horizontal point load or the moment
}

void TStatik1::Rohre_RClick(TObject*)
{
    // Closing the other dialogs first: their close handlers clear the
    // placement mode, which is armed afterwards.
    close_element_dialogs();
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->SpeedButton28Click(this);
    Graph01->PaintBox1->setTag(1200);
    Panel6->setTag(3);
    TDatenmodulR* form = DatenmodulR;
    form->Button1->setLeft(222);
    form->Button1->setVisible(true);
    form->Edit1->setEnabled(true);
    if (DataModule1 && DataModule1->ADOQuery_SK_Rohr && !DataModule1->ADOQuery_SK_Rohr->Active())
        DataModule1->ADOQuery_SK_Rohr->Open();
    form->ComboBox1->setItemIndex(0);
    form->ComboBox1->setTag(1);
    ZelPlan->Panel22->setCaption(QStringLiteral("0"));
    form->Show();
}

void TStatik1::SpeedButton10Click(TObject* Sender)
{
    // The cantilever button always offers the current catalogue.
    if (Datenmodul_AK)
        Datenmodul_AK->archiv->setTag(0);
    Panel22Click(Sender);
}

void TStatik1::SpeedButton11Click(TObject*)
{
    Panel6->setTag(0);
    PageControl1->setCursorId(crDefault);
    TabSheet1->setCursorId(crDefault);
    if (archiv)
        archiv->Show();
}

// The load table of the loads the painting found off their element.
void TStatik1::Button6Click(TObject*)
{
    if (Graph01)
        Graph01->Belastungen1Click(nullptr);
}

void TStatik1::SpeedButton52Click(TObject*)
{
    // mounting rail from the current catalogue
}

void TStatik1::FormKeyDown(TObject* Sender, int& Key, TShiftState)
{
    // F1 opens the manual and F2 the about box, as in the main window.
    if (!ZelPlan)
        return;
    if (Key == VK_F1)
        ZelPlan->Hilfe6Click(Sender);
    else if (Key == VK_F2)
        ZelPlan->Info2Click(Sender);
}

namespace {

TSpeedButton* palette_button(TCategoryPanel* panel, const char* name, const QString& hint, int index)
{
    auto* b = new TSpeedButton(panel->client());
    b->setObjectName(QString::fromLatin1(name));
    b->setHint(hint);
    b->setShowHint(true);
    b->setBounds(4 + 36 * (index % 7), 4 + 36 * (index / 7), 32, 32);
    return b;
}

TCategoryPanel* palette_panel(TCategoryPanelGroup* group, const char* name, const QString& caption, int rows)
{
    auto* p = new TCategoryPanel(group);
    p->setObjectName(QString::fromLatin1(name));
    p->setCaption(caption);
    p->setPanelHeight(group->headerHeight() + 8 + 36 * rows);
    return p;
}

template <class T>
T* switch_control(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setBounds(left, top, width, 22);
    return c;
}

}  // namespace

void TStatik1::create_drawing_switches()
{
    CheckBox1 = switch_control<TCheckBox>(TabSheet4, "CheckBox1", 240, 8, 160);
    CheckBox1->setCaption(QStringLiteral("Maßstab - AUTO -"));
    CheckBox1->setChecked(true);
    CheckBox2 = switch_control<TCheckBox>(TabSheet4, "CheckBox2", 8, 8, 220);
    CheckBox2->setCaption(QStringLiteral("Schriften allg. sichtbar"));
    CheckBox2->setChecked(true);
    CheckBox3 = switch_control<TCheckBox>(TabSheet4, "CheckBox3", 8, 32, 220);
    CheckBox3->setCaption(QStringLiteral("Bezeichnung Kräfte"));
    CheckBox3->setChecked(true);
    CheckBox10 = switch_control<TCheckBox>(TabSheet4, "CheckBox10", 8, 64, 160);
    CheckBox10->setCaption(QStringLiteral("T-Profil links"));
    CheckBox11 = switch_control<TCheckBox>(TabSheet4, "CheckBox11", 8, 88, 160);
    CheckBox11->setCaption(QStringLiteral("T-Profil rechts"));
    CheckBox12 = switch_control<TCheckBox>(TabSheet4, "CheckBox12", 8, 112, 160);
    CheckBox12->setCaption(QStringLiteral("T-Profil Fussboden"));
    CheckBox13 = switch_control<TCheckBox>(TabSheet4, "CheckBox13", 8, 136, 160);
    CheckBox13->setCaption(QStringLiteral("T-Profil Decke"));
    ComboBox8 = switch_control<TComboBox>(TabSheet4, "ComboBox8", 176, 64, 80);
    for (const char* size : {"100", "150", "200", "250", "300", "400", "500"})
        ComboBox8->items().Add(QString::fromLatin1(size));
    ComboBox8->setItemIndex(2);

    CheckBox17 = switch_control<TCheckBox>(TabSheet5, "CheckBox17", 8, 8, 200);
    CheckBox17->setCaption(QStringLiteral("Höhe h [mm]"));
    CheckBox18 = switch_control<TCheckBox>(TabSheet5, "CheckBox18", 8, 32, 200);
    CheckBox18->setCaption(QStringLiteral("Universalgelenk Xug [mm]"));
    Edit22 = switch_control<TEdit>(TabSheet5, "Edit22", 8, 64, 80);
    Edit24 = switch_control<TEdit>(TabSheet5, "Edit24", 96, 64, 80);
    Edit25 = switch_control<TEdit>(TabSheet5, "Edit25", 184, 64, 80);
    for (TEdit* e : {Edit22, Edit24, Edit25})
        e->setText(QStringLiteral("0"));
    Panel443 = switch_control<TPanel>(TabSheet5, "Panel443", 8, 96, 120);
    Panel443->setCaption(QStringLiteral("0 mm"));
    Panel460 = switch_control<TPanel>(TabSheet5, "Panel460", 136, 96, 150);
    Panel460->setCaption(QStringLiteral("3;171;M10 x 30;"));
    Panel421 = switch_control<TPanel>(TabSheet5, "Panel421", 8, 128, 120);
    Panel421->setCaption(QStringLiteral("114,3"));
    RadioGroup6 = switch_control<TRadioGroup>(TabSheet5, "RadioGroup6", 136, 128, 150);
    for (const char* series : {"TP T 80", "TP T 100", "TP T 100/160"})
        RadioGroup6->items().Add(QString::fromLatin1(series));
    RadioGroup6->setHeight(76);
    RadioGroup6->setItemIndex(0);
    Edit3 = switch_control<TEdit>(TabSheet5, "Edit3", 8, 208, 60);
    Edit4 = switch_control<TEdit>(TabSheet5, "Edit4", 72, 208, 60);
    Edit8 = switch_control<TEdit>(TabSheet5, "Edit8", 136, 208, 60);
    Edit9 = switch_control<TEdit>(TabSheet5, "Edit9", 200, 208, 60);
    for (TEdit* e : {Edit3, Edit4, Edit8, Edit9}) {
        e->setText(QStringLiteral("0"));
        e->setVisible(false);
    }
    // Hidden state the painting and its automatic scale read and write.
    CheckBox4a = switch_control<TCheckBox>(TabSheet5, "CheckBox4a", 8, 240, 60);
    CheckBox4a->setChecked(true);
    CheckBox4a->setVisible(false);
    portal_K = switch_control<TPanel>(TabSheet5, "portal_K", 72, 240, 60);
    portal_K->setCaption(QStringLiteral("0"));
    portal_K->setVisible(false);
    massstab = switch_control<TPanel>(TabSheet5, "massstab", 136, 240, 60);
    massstab->setCaption(QStringLiteral("0"));
    massstab->setVisible(false);
    baumstruktur = switch_control<TPanel>(TabSheet5, "baumstruktur", 200, 240, 60);
    baumstruktur->setVisible(false);
    Panel22a = switch_control<TPanel>(TabSheet5, "Panel22a", 8, 272, 120);
    Panel22a->setVisible(false);
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
}

void TStatik1::create_palette()
{
    CategoryPanel15 = palette_panel(CategoryPanelGroup1, "CategoryPanel15", QStringLiteral("Belastungen"), 1);
    Belastung_q = palette_button(CategoryPanel15, "Belastung_q", QStringLiteral("Streckenlast"), 0);
    Moment_M = palette_button(CategoryPanel15, "Moment_M", QStringLiteral("Moment"), 1);
    Rohre_R = palette_button(CategoryPanel15, "Rohre_R", QStringLiteral("Rohre"), 2);
    SpeedButton7 = palette_button(CategoryPanel15, "SpeedButton7", QStringLiteral("Rechteckkanäle"), 3);

    CategoryPanel10 = palette_panel(CategoryPanelGroup1, "CategoryPanel10", QStringLiteral("Allgemeine Lager"), 1);
    SpeedButton1 = palette_button(CategoryPanel10, "SpeedButton1", QStringLiteral("Loslager"), 0);
    SpeedButton13 = palette_button(CategoryPanel10, "SpeedButton13", QStringLiteral("Loslager"), 1);
    SpeedButton2 = palette_button(CategoryPanel10, "SpeedButton2", QStringLiteral("Festlager"), 2);
    SpeedButton17 = palette_button(CategoryPanel10, "SpeedButton17", QStringLiteral("Festlager"), 3);

    CategoryPanel11 = palette_panel(CategoryPanelGroup1, "CategoryPanel11", QStringLiteral("Feste Einspannung"), 1);
    SpeedButton6 = palette_button(CategoryPanel11, "SpeedButton6", QStringLiteral("Linke Wand"), 0);
    SpeedButton8 = palette_button(CategoryPanel11, "SpeedButton8", QStringLiteral("Rechte Wand"), 1);
    SpeedButton53 = palette_button(CategoryPanel11, "SpeedButton53", QStringLiteral("Decke"), 2);
    SpeedButton54 = palette_button(CategoryPanel11, "SpeedButton54", QStringLiteral("Fußboden"), 3);

    CategoryPanel14 = palette_panel(CategoryPanelGroup1, "CategoryPanel14", QStringLiteral("Bauteilauswahl"), 2);
    SpeedButton15 = palette_button(CategoryPanel14, "SpeedButton15", QStringLiteral("Winkelkonsole"), 0);
    SpeedButton3 = palette_button(CategoryPanel14, "SpeedButton3", QStringLiteral("Stützkonsole"), 1);
    SpeedButton9 = palette_button(CategoryPanel14, "SpeedButton9", QStringLiteral("Stützstrebe"), 2);
    SpeedButton14 = palette_button(CategoryPanel14, "SpeedButton14", QStringLiteral("WBD - Halter"), 3);
    SpeedButton55 = palette_button(CategoryPanel14, "SpeedButton55", QStringLiteral("Stützelement"), 4);
    SpeedButton56 = palette_button(CategoryPanel14, "SpeedButton56", QStringLiteral("Universalgelenk"), 5);
    SpeedButton4 = palette_button(CategoryPanel14, "SpeedButton4", QStringLiteral("Frei definierte Stütze"), 6);
    SpeedButton5 = palette_button(CategoryPanel14, "SpeedButton5", QStringLiteral("Gewindestab / -rohr"), 7);
    SpeedButton16 = palette_button(CategoryPanel14, "SpeedButton16", QStringLiteral("Montagewinkel S"), 8);

    CategoryPanel12 = palette_panel(CategoryPanelGroup1, "CategoryPanel12", QStringLiteral("Bauteilauswahl"), 1);
    SpeedButton28 = palette_button(CategoryPanel12, "SpeedButton28", QStringLiteral("Sonderträger"), 0);
    SpeedButton46 = palette_button(CategoryPanel12, "SpeedButton46", QStringLiteral("Zelmor-Träger"), 1);
    SpeedButton25 = palette_button(CategoryPanel12, "SpeedButton25", QStringLiteral("DIN 1025 T1 (I-Träger)"), 2);
    SpeedButton19 = palette_button(CategoryPanel12, "SpeedButton19", QStringLiteral("DIN 1025 T2 (IPB=HEB)"), 3);
    SpeedButton29 = palette_button(CategoryPanel12, "SpeedButton29", QStringLiteral("DIN 1025 T5 (IPE)"), 4);
    SpeedButton21 = palette_button(CategoryPanel12, "SpeedButton21", QStringLiteral("DIN 1026 (U)"), 5);
    SpeedButton22 = palette_button(CategoryPanel12, "SpeedButton22", QStringLiteral("DIN 1025 T3 (IPBl=HEA)"), 6);

    // Below the two caption panels of the beam system.
    SpeedButton49 = palette_button(CategoryPanel13, "SpeedButton49", QStringLiteral("Trägerkonsole"), 0);
    SpeedButton49->setTop(48);
    SpeedButton48 = palette_button(CategoryPanel13, "SpeedButton48", QStringLiteral("Profilhalter"), 1);
    SpeedButton48->setTop(48);

    SDuebel = new TSpeedButton(TabSheet1);
    SDuebel->setObjectName(QStringLiteral("SDuebel"));
    SDuebel->setCaption(QStringLiteral("Übersicht Anker"));
    SDuebel->setBounds(8, 8, 120, 25);
    SDuebel->OnClick = [this](TObject* s) { SDuebelClick(s); };
}

void TStatik1::SDuebelClick(TObject*)
{
    if (SDuebel->tag() != 0)
        return;
    Duebel->Show();
}

void TStatik1::SpeedButton20Click(TObject*)
{
    // prepares the frame profile form once the workbench's frame palette exists
}
