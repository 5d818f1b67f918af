#include "Pu_tx_de_fbu.h"
#include "PlacementClose.h"

#include "ADODB.h"
#include "Anschrift.h"
#include "Bslfu.h"
#include "ChangeMark.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PartTargets.h"
#include "Pu_anpassenu.h"
#include "RailsData.h"
#include "Speicher_trastelu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "projektstatik.h"
#include "konstruktionsauswahlu.h"

#include <QWindow>

FormRef<TPU_TX_DE_FB> PU_TX_DE_FB;

namespace fp = frame_parts;

namespace {

TEdit* portal_edit(QWidget* parent, const char* name, const char* text, int l, int t)
{
    auto* e = make_control<TEdit>(parent, name, l, t, 55, 21);
    e->setText(QLatin1String(text));
    e->setNumbersOnly(true);
    e->setAlignment(taRightJustify);
    return e;
}

TCategoryPanel* portal_connection_panel(TCategoryPanelGroup* group, const char* name, const QString& caption)
{
    auto* p = new TCategoryPanel(group);
    p->setObjectName(QLatin1String(name));
    p->setCaption(caption);
    p->setPanelHeight(120);
    return p;
}

TImage* portal_connection_image(TCategoryPanel* p, const char* name)
{
    auto* i = make_control<TImage>(p->client(), name, 4, 4, 60, 60);
    i->setStretch(true);
    return i;
}

TRadioGroup* portal_connection_choice(TCategoryPanel* p, const char* name, const QString& item)
{
    auto* g = make_control<TRadioGroup>(p->client(), name, 70, 0, 118, 90);
    g->items().Add(item);
    g->setItemIndex(0);
    return g;
}

QString portal_text(int n)
{
    return input::text(n);
}

// The text a dimension field showed when the user entered it.
const char* const kPortalEntered = "portalEnteredText";

// Whether the user typed into a shown field since entering it (a field the
// window does not show was not typed into).
bool portal_field_typed(const TEdit* e)
{
    const QVariant entered = e->property(kPortalEntered);
    return e->isVisible() && entered.isValid() && entered.toString() != e->text();
}

// Judges what the user typed into a dimension field against the one range
// it takes. Taken, the field shows the whole millimetres it stands for
// ("1.200" as 1200, "2000,5" as 2001); refused, the field shows again what
// it held when the user entered it, which the message says stays (also when
// another field has since moved the range past it: "Übernehmen" names that).
void portal_accept(TEdit* e, const QString& field, const NumberLimits& limits)
{
    const NumberJudgement j = judge_number(e->text(), limits);
    if (j.verdict == NumberVerdict::Good) {
        const QString plain = FloatToStr(j.value);
        if (e->text() != plain)
            e->setText(plain);
        e->setProperty(kPortalEntered, e->text());
        return;
    }
    const QString typed = e->text();
    e->setText(e->property(kPortalEntered).toString());
    Application->MessageBox(number_refusal(field, typed, j, limits), portal_text(284), MB_OK | MB_ICONWARNING);
}

PortalVariant portal_variant(const TPU_TX_DE_FB* f)
{
    return f->tag() == 1 ? PortalVariant::Ceiling : PortalVariant::Floor;
}

// Selected item of a workbench radio group, empty when there is none.
QString portal_workbench_choice(const char* name)
{
    auto* g = input::control<TRadioGroup>(Statik1, name);
    if (!g || g->itemIndex() < 0 || g->itemIndex() >= g->items().Count())
        return QString();
    return g->items()[g->itemIndex()];
}

bool portal_workbench_checked(const char* name)
{
    auto* c = input::control<TCheckBox>(Statik1, name);
    return c && c->checked();
}

void portal_workbench_caption(const char* name, const QString& text)
{
    if (auto* p = input::control<TPanel>(Statik1, name))
        p->setCaption(text);
}

}  // namespace

std::vector<FrameProfileRow> frame_profile_catalogue()
{
    std::vector<FrameProfileRow> rows;
    if (!DataModule1)
        return rows;
    TADOQuery* q = DataModule1->ADOQuery_TPT;
    q->Close();
    DataModule1->ADOConnection_SM->setConnected(false);
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("select * from trastel_TPTXX"));
    DataModule1->ADOConnection_SM->setConnected(true);
    q->Open();
    auto n = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
    for (q->First(); !q->Eof(); q->Next()) {
        FrameProfileRow r;
        r.profil = q->FieldByName(QStringLiteral("Profil")).AsString();
        r.Iy = n("Iy"), r.Wy = n("Wy"), r.Iz = n("Iz"), r.Wz = n("Wz"), r.G = n("G"), r.E = n("E");
        rows.push_back(r);
    }
    q->Close();
    return rows;
}

namespace {

// The value cells of the frame results page: post V1, post V2, levels 1 to 3.
const char* const kPortalResultCells[5][7] = {
    {"Panel215", "Panel217", "Panel210", "Panel208", "Panel203", "Panel202", "Panel290"},
    {"Panel185", "Panel184", "Panel196", "Panel194", "Panel243", "Panel188", "Panel295"},
    {"Panel275", "Panel277", "Panel270", "Panel268", "Panel278", "Panel262", "Panel301a"},
    {"Panel361", "Panel237", "Panel230", "Panel376", "Panel280", "Panel381", "Panel385"},
    {"Panel236", "Panel241", "Panel229", "Panel254", "Panel248", "Panel281", "Panel390"}};
const char* const kPortalCaptionCells[5][10] = {
    {"Panel216", "Panel315", "Panel317", "Panel213", "Panel322", "Panel205", "Panel214", "Panel323", "Panel199",
     "Panel294"},
    {"Panel326", "Panel330", "Panel334", "Panel176", "Panel329", "Panel333", "Panel191", "Panel337", "Panel186",
     "Panel223"},
    {"Panel303", "Panel345", "Panel349", "Panel272", "Panel344", "Panel348", "Panel265", "Panel352", "Panel269",
     "Panel260"},
    {"Panel306", "Panel362", "Panel366", "Panel220", "Panel370", "Panel373", "Panel367", "Panel371", "Panel379",
     "Panel383"},
    {"Panel233", "Panel238", "Panel242", "Panel226", "Panel231", "Panel251", "Panel245", "Panel249", "Panel257",
     "Panel387"}};
const char* const kPortalConnectionCells[8] = {"Panel286", "Panel298", "Panel305", "Panel309",
                                         "Panel411", "Panel406", "Panel401", "Panel395"};

}  // namespace

TPU_TX_DE_FB::TPU_TX_DE_FB()
{
    setObjectName(QStringLiteral("PU_TX_DE_FB"));
    setCaption(QStringLiteral("Portal"));
    setBorderStyle(bsNone);
    setClientWidth(800);
    setClientHeight(545);
    setLeft(0);
    setTop(1000);
    Font().setName(QStringLiteral("Arial"));

    Panel16 = make_control<TPanel>(this, "Panel16", 0, 0, 600, 500);
    Panel16->setColor(clWhite);
    Panel16->setCaption(QString());
    PaintBox1 = make_control<TPaintBox>(Panel16, "PaintBox1", 0, 0, 600, 500);
    PaintBox1->setColor(clWhite);
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    Edit_EB3 = portal_edit(Panel16, "Edit_EB3", "1500", 5, 50);
    Edit_EB2 = portal_edit(Panel16, "Edit_EB2", "1000", 5, 190);
    Edit_EB1 = portal_edit(Panel16, "Edit_EB1", "500", 5, 330);
    Edit4 = portal_edit(Panel16, "Edit4", "1800", 540, 240);
    Edit5 = portal_edit(Panel16, "Edit5", "1000", 250, 410);
    Edit4->OnChange = [this](TObject* s) { Edit4Change(s); };
    Edit_EB1->OnChange = [this](TObject* s) { Edit4Change(s); };
    // The portal's dimensions are read as whole millimetres wherever the
    // portal is drawn, calculated or reported. Each field is judged when the
    // user leaves it, against the one range it takes (which follows the post
    // series and level 1); a text that is no number, an empty field or a
    // number outside that range is refused in the shared words that name the
    // field and the range, and the field keeps what it held.
    // Their ranges follow other fields, so a field is judged only when the
    // user changed it: passing through it (Tab from level 1 lands on the
    // post height) refuses nothing the user did not type; "Übernehmen"
    // judges the whole.
    for (TEdit* e : {Edit4, Edit5, Edit_EB1, Edit_EB2, Edit_EB3}) {
        free_number_keys(e);
        e->OnEnter = [e](TObject*) { e->setProperty(kPortalEntered, e->text()); };
    }
    Edit4->OnExit = [this](TObject*) {
        if (portal_field_typed(Edit4))
            portal_accept(Edit4, portal_text(363), field_limits(PortalField::PostHeight));
    };
    Edit5->OnExit = [this](TObject* s) { Edit5Exit(s); };
    Edit_EB1->OnExit = [this](TObject* s) { Edit_EB3Exit(s); };
    // Levels 2 and 3 lie above the fixing surface, below the posts and in
    // order with the levels the workbench has.
    Edit_EB2->OnExit = [this](TObject*) {
        if (portal_field_typed(Edit_EB2))
            portal_accept(Edit_EB2, portal_text(680) + QStringLiteral(" 2 H"), field_limits(PortalField::Level2));
        Edit_EB3Exit(Edit_EB2);
    };
    Edit_EB3->OnExit = [this](TObject*) {
        if (portal_field_typed(Edit_EB3))
            portal_accept(Edit_EB3, portal_text(680) + QStringLiteral(" 3 H"), field_limits(PortalField::Level3));
        Edit_EB3Exit(Edit_EB3);
    };

    Panel2 = make_control<TPanel>(this, "Panel2", 600, 0, 200, 500);
    Panel2->setCaption(QString());
    CategoryPanelGroup1 = make_control<TCategoryPanelGroup>(Panel2, "CategoryPanelGroup1", 0, 0, 200, 500);
    CategoryPanel2 = portal_connection_panel(CategoryPanelGroup1, "CategoryPanel2", QStringLiteral("Verbindung Ebene 1"));
    CategoryPanel3 = portal_connection_panel(CategoryPanelGroup1, "CategoryPanel3", QStringLiteral("Verbindung Ebene 2"));
    CategoryPanel1 = portal_connection_panel(CategoryPanelGroup1, "CategoryPanel1", QStringLiteral("Verbindung Ebene 3"));
    CategoryPanel4 = portal_connection_panel(CategoryPanelGroup1, "CategoryPanel4", QStringLiteral("Verbindung Decke"));
    CategoryPanel5 = portal_connection_panel(CategoryPanelGroup1, "CategoryPanel5", QStringLiteral("Info"));
    Image4 = portal_connection_image(CategoryPanel2, "Image4");
    Image3 = portal_connection_image(CategoryPanel3, "Image3");
    Image2 = portal_connection_image(CategoryPanel1, "Image2");
    Image1 = portal_connection_image(CategoryPanel4, "Image1");
    Image5 = make_control<TImage>(CategoryPanel5->client(), "Image5", 4, 4, 180, 110);
    Image5->setStretch(true);
    RadioGroup4 = portal_connection_choice(CategoryPanel2, "RadioGroup4", fp::kConnector80);
    RadioGroup3 = portal_connection_choice(CategoryPanel3, "RadioGroup3", fp::kConnector80);
    RadioGroup2 = portal_connection_choice(CategoryPanel1, "RadioGroup2", fp::kConnector80);
    RadioGroup1 = portal_connection_choice(CategoryPanel4, "RadioGroup1", fp::kWallPlate80);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 500, 800, 45);
    Panel1->setCaption(QString());
    Button3 = make_control<TButton>(Panel1, "Button3", 440, 10, 110, 25);
    Button3->setCaption(QStringLiteral("Übernehmen"));
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4 = make_control<TButton>(Panel1, "Button4", 320, 10, 110, 25);
    Button4->setCaption(QStringLiteral("Zurücksetzen"));
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button2 = make_control<TButton>(Panel1, "Button2", 560, 10, 110, 25);
    Button2->setCaption(QStringLiteral("Abbrechen"));
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button1 = make_control<TButton>(Panel1, "Button1", 680, 10, 110, 25);
    Button1->setCaption(QStringLiteral("Übernehmen"));
    Button1->setVisible(false);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Panel13 = make_control<TPanel>(Panel1, "Panel13", 8, 10, 40, 22);
    Panel13->setCaption(QStringLiteral("Teile->Pen->Color=clSilver"));
    Panel13->setColor(clBtnFace);
    Panel13->setVisible(false);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    // Enabled from the start: after start-up the sequence runs once without
    // the page reset.
    Timer2 = new TTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    Timer2->setTag(0);
    Timer2->setEnabled(true);
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TPU_TX_DE_FB::FormActivate(TObject*)
{
    lay_out();
    // The short post's mark stays while the window is activated again (the
    // desktop hands the activation back when a refusal's message closes);
    // opening the window starts without it.
    if (opens_now(this))
        Edit4->setColor(clWindow);
    Timer1->setEnabled(true);
}

// Run before the window shows and again on activation: a window manager
// activates a window when it chooses, and what the window shows before
// that must already be the portal in hand.
void TPU_TX_DE_FB::lay_out()
{
    const bool small = Screen && Screen->pixelsPerInch() * 4 == 96 * 5;
    Font().setSize(small ? 7 : 8);
    if (small)
        for (TRadioGroup* g : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4})
            g->Font().setSize(7);
    Panel13->setCaption(QString());
    // The levels' fields stand at their level in the sketch, which places
    // them when it is drawn: an activation that comes after the drawing
    // must not move them back.
    for (TEdit* e : {Edit_EB3, Edit_EB2, Edit_EB1})
        e->setLeft(5);
    Edit4->setBounds(540, 240, Edit4->width(), Edit4->height());
    Edit5->setLeft(250);
    // The panels follow the portal from top to bottom.
    const bool hung = portal_variant(this) == PortalVariant::Ceiling;
    const std::vector<TCategoryPanel*> order =
        hung ? std::vector<TCategoryPanel*>{CategoryPanel4, CategoryPanel1, CategoryPanel3, CategoryPanel2,
                                            CategoryPanel5}
             : std::vector<TCategoryPanel*>{CategoryPanel2, CategoryPanel3, CategoryPanel1, CategoryPanel4,
                                            CategoryPanel5};
    for (TCategoryPanel* p : order)
        p->MoveToEnd();
    if (Edit_EB3->text().isEmpty())
        Edit_EB3->setText(QStringLiteral("500"));
    if (Edit_EB2->text().isEmpty())
        Edit_EB2->setText(QStringLiteral("1000"));
    if (Edit_EB1->text().isEmpty())
        Edit_EB1->setText(QStringLiteral("1500"));
    Edit5->setTop(hung ? 60 : 410);
    if (speicher_Trastel)
        Image5->Picture()->Assign((hung ? speicher_Trastel->Image_DE : speicher_Trastel->Image_FB)->Picture());
    for (TCategoryPanel* p : {CategoryPanel1, CategoryPanel2, CategoryPanel3, CategoryPanel4})
        p->setPanelHeight(120);
    Button3->setCaption(portal_text(365));
    Button4->setCaption(portal_text(337));
}

void TPU_TX_DE_FB::Timer1Timer(TObject*)
{
    setClientHeight(clientHeight() - PaintBox1->height() + 500);
    setClientWidth(clientWidth() - PaintBox1->width() + 600);
    PaintBox1->setBounds(0, 0, 600, 500);
    Timer1->setEnabled(false);
    PaintBox1->Invalidate();
}

void TPU_TX_DE_FB::Button3Click(TObject*)
{
    const PortalVariant v = portal_variant(this);
    const PortalCheck c = check_portal(dimensions(), v, portal_workbench_checked("CheckBoxEB2"), portal_workbench_checked("CheckBoxEB3"));
    if (c.ok()) {
        Button1Click(Button3);
    } else {
        if (c.fault == PortalFault::PostHeight)
            Edit4->setColor(clYellow);
        Application->MessageBox(portal_check_refusal(c), portal_text(284), MB_OK);
    }
    if (Statik1 && Statik1->CategoryPanelGroup9)
        Statik1->CategoryPanelGroup9->setEnabled(false);
}

PortalDimensions TPU_TX_DE_FB::dimensions() const
{
    return {Edit4->text(), Edit5->text(), Edit_EB1->text(), Edit_EB2->text(), Edit_EB3->text()};
}

NumberLimits TPU_TX_DE_FB::field_limits(PortalField field) const
{
    return portal_field_limits(field, portal_workbench_choice("RadioGroup6"), dimensions(), portal_variant(this),
                               portal_workbench_checked("CheckBoxEB2"), portal_workbench_checked("CheckBoxEB3"));
}

QString portal_check_refusal(const PortalCheck& c)
{
    switch (c.fault) {
    case PortalFault::BadNumber:
        return portal_text(680) + QStringLiteral(" 1 ... 3: ") + portal_text(1036) + QStringLiteral(" ?");
    case PortalFault::PostHeight:
        return portal_text(680) + QStringLiteral(" 1 (") + portal_text(1) + QStringLiteral(") ") + portal_text(508)
               + QStringLiteral(" - ") + portal_text(409) + QStringLiteral("\n") + portal_text(1036) + QLatin1Char(' ')
               + FormatFloat(QStringLiteral("0"), c.post) + QLatin1Char(' ') + portal_text(1063);
    case PortalFault::Spacing:
        return portal_text(680) + QStringLiteral(" 1 ... 3 ") + portal_text(447) + QStringLiteral("\n") + portal_text(6)
               + QStringLiteral(" > 210 mm");
    case PortalFault::None: break;
    }
    return QString();
}

// The window stands beside the workbench, whose side panel chooses its
// levels and profiles: a click there must not bury it under the main
// window. Bound to the main window as its transient, the desktop keeps it
// above the main window (set before it shows, when the desktop reads it).
void TPU_TX_DE_FB::setVisible(bool visible)
{
    if (visible && heldHidden_ > 0)
        return;
    TZelPlan* main = ZelPlan.existing();
    if (visible && !isVisible() && main && !embedded()) {
        // A tool window: the kind of window the desktop keeps above the
        // window it belongs to.
        if (windowType() != Qt::Tool)
            setWindowFlags(windowFlags() | Qt::Tool);
        (void)winId();
        (void)main->winId();
        if (windowHandle() && main->windowHandle())
            windowHandle()->setTransientParent(main->windowHandle());
    }
    TForm::setVisible(visible);
}

void TPU_TX_DE_FB::Edit4Change(TObject*)
{
    if (post_height_passes(Edit4->text(), Edit_EB1->text(), portal_variant(this)))
        Edit4->setColor(clWindow);
}

void TPU_TX_DE_FB::Edit5Exit(TObject*)
{
    if (portal_field_typed(Edit5))
        portal_accept(Edit5, portal_text(251), field_limits(PortalField::Span));
}

void TPU_TX_DE_FB::Edit_EB3Exit(TObject* Sender)
{
    const NumberLimits range = level1_limits(portal_workbench_choice("RadioGroup6"));
    const QString level1 = portal_text(680) + QStringLiteral(" 1 H");
    if (Sender == Edit_EB1) {
        if (portal_field_typed(Edit_EB1))
            portal_accept(Edit_EB1, level1, field_limits(PortalField::Level1));
        return;
    }
    // Leaving level 2 or 3 looks at level 1 too: another post series chosen
    // since it was typed may have a narrower range, and then no value it
    // held fits it: level 1 names its range and takes the start height.
    if (judge_number(Edit_EB1->text(), range).verdict == NumberVerdict::Good)
        return;
    Application->MessageBox(portal_text(680) + QStringLiteral(" 1 H = %1 ... %2 mm").arg(range.min).arg(range.max),
                            portal_text(284), MB_OK);
    Edit_EB1->setText(QStringLiteral("1500"));
}

void TPU_TX_DE_FB::Button4Click(TObject*)
{
    Edit_EB1->setText(QStringLiteral("1500"));
    Edit_EB2->setText(QStringLiteral("1000"));
    Edit_EB3->setText(QStringLiteral("500"));
    Edit4->setText(QStringLiteral("1800"));
    Edit5->setText(QStringLiteral("1000"));
    if (auto* c = input::control<TCheckBox>(Statik1, "CheckBoxEB1"))
        c->setChecked(true);
    if (Statik1) {
        Statik1->CheckBoxEB2->setChecked(false);
        Statik1->CheckBoxEB3->setChecked(false);
    }
    Button4->setTag(0);
}

void TPU_TX_DE_FB::restore_start_values()
{
    Edit_EB3->setText(QStringLiteral("1500"));
    Edit_EB2->setText(QStringLiteral("1000"));
    Edit_EB1->setText(QStringLiteral("500"));
    Edit4->setText(QStringLiteral("1800"));
    Edit5->setText(QStringLiteral("1000"));
    Edit4->setColor(clWindow);
    if (Statik1)
        Statik1->restore_level_boxes();
    // The first portal set up after this clears levels 2 and 3 again.
    Button4->setTag(0);
}

namespace {

// The project's own data, which a portal cancelled before it was built
// leaves as it stood: number, name, group, address blocks, remarks and
// note, the pages to print, the sender, the file it was opened from or
// saved to, and what the change mark compares with.
struct ProjectKept {
    QStringList edits, memos;
    std::vector<bool> pages;
    int sender = -1;
    QString path, header;
    saved_state::SavedState baseline;
};

std::vector<TEdit*> project_edits()
{
    return {projektstatik->Edit1, projektstatik->Edit1a, projektstatik->Edit2};
}

std::vector<TMemo*> project_memos()
{
    return {projektstatik->Memo10, projektstatik->Memo12, projektstatik->Memo13,
            projektstatik->Memo7,  projektstatik->Memo6,  projektstatik->Memo5};
}

ProjectKept keep_project()
{
    ProjectKept k;
    for (TEdit* e : project_edits())
        k.edits << e->text();
    for (TMemo* m : project_memos())
        k.memos << m->text();
    if (auto* pages = BSLF.existing())
        for (int i = 0; i < pages->CheckListBox1->items().Count(); ++i)
            k.pages.push_back(pages->CheckListBox1->checked(i));
    if (auto* sender = Anschrift.existing())
        k.sender = sender->RadioGroup1->itemIndex();
    k.path = projektstatik->Panel1->caption();
    if (Graph01)
        k.header = Graph01->Panel34->caption();
    k.baseline = change_mark::construction_baseline();
    return k;
}

void put_project_back(const ProjectKept& k)
{
    const std::vector<TEdit*> edits = project_edits();
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(k.edits.value(qsizetype(i)));
    const std::vector<TMemo*> memos = project_memos();
    for (size_t i = 0; i < memos.size(); ++i)
        memos[i]->setText(k.memos.value(qsizetype(i)));
    if (auto* pages = BSLF.existing())
        for (int i = 0; i < pages->CheckListBox1->items().Count() && size_t(i) < k.pages.size(); ++i)
            pages->CheckListBox1->setChecked(i, k.pages[size_t(i)]);
    if (auto* sender = Anschrift.existing(); sender && k.sender >= 0)
        sender->RadioGroup1->setItemIndex(k.sender);
    projektstatik->Panel1->setCaption(k.path);
    if (Graph01)
        Graph01->Panel34->setCaption(k.header);
    change_mark::restore_construction_baseline(k.baseline);
}

}  // namespace

void TPU_TX_DE_FB::Button2Click(TObject*)
{
    Close();
    // A portal cancelled before it was built leaves the empty construction
    // it was begun on as it stood: the kind a fresh start has, without the
    // portal's side panel and header, and the project's own data, its file
    // and its change mark untouched. Nothing is asked and nothing written.
    // The count of new constructions, which brings the choice of kinds up
    // by itself, is the user's, not this reset's.
    // A construction holding more than the building body the portal's kind
    // set up (a portal's members, or anything else) keeps it.
    TADOQuery& ohne = input::ohne();
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        if (ohne.FieldByName(QStringLiteral("LK")).AsString() != QLatin1String("WD"))
            return;
    if (!ZelPlan || !projektstatik)
        return;
    const ProjectKept kept = keep_project();
    const int news = ZelPlan->SpeedButton26->tag();
    ZelPlan->new_construction();
    ZelPlan->show_statics_tool_row();
    ZelPlan->SpeedButton26->setTag(news);
    put_project_back(kept);
}

void TPU_TX_DE_FB::Button1Click(TObject* Sender)
{
    const std::vector<FrameProfileRow> catalogue = frame_profile_catalogue();
    // The editor's section panels follow the catalogue.
    for (const FrameProfileRow& r : catalogue) {
        if (!pu_anpassen)
            break;
        if (r.profil == fp::kProfile80) {
            pu_anpassen->I80->setCaption(FloatToStr(r.Iy));
            pu_anpassen->W80->setCaption(FloatToStr(r.Wy));
            pu_anpassen->G80->setCaption(FloatToStr(r.G));
        } else if (r.profil == fp::kProfile100) {
            pu_anpassen->I100->setCaption(FloatToStr(r.Iy));
            pu_anpassen->W100->setCaption(FloatToStr(r.Wy));
            pu_anpassen->G100->setCaption(FloatToStr(r.G));
        }
    }
    const int tag = this->tag();
    if (tag == 0 || tag == 1) {
        PortalChoice choice;
        choice.variant = tag == 1 ? PortalVariant::Ceiling : PortalVariant::Floor;
        choice.postSeries = portal_workbench_choice("RadioGroup6");
        // Until the workbench offers level series of their own, the levels
        // take the post series (the lists it would offer for 80 and 100 posts).
        auto level_series = [&](const char* name) {
            return input::control<TRadioGroup>(Statik1, name) ? portal_workbench_choice(name) : choice.postSeries;
        };
        choice.levelSeries = {level_series("RadioGroup3"), level_series("RadioGroup4"), level_series("RadioGroup5")};
        choice.level2 = portal_workbench_checked("CheckBoxEB2");
        choice.level3 = portal_workbench_checked("CheckBoxEB3");
        const PortalGeneration g = generate_portal(dimensions(), choice, catalogue);
        if (!g.ok()) {
            QString why;
            switch (g.refusal) {
            case GenerationRefusal::BadNumber: why = portal_text(1036) + QStringLiteral(": ") + g.detail; break;
            case GenerationRefusal::Level3WithoutLevel2: why = portal_text(1926); break;
            case GenerationRefusal::SeriesNotAllowed: why = g.detail + QLatin1Char(' ') + portal_text(409); break;
            default: why = portal_text(1925).arg(g.detail); break;
            }
            Application->MessageBox(why, portal_text(284), MB_OK);
            return;
        }
        if (!write_portal(g))
            return;
        const QString place = portal_text(tag == 1 ? 59 : 103);
        portal_workbench_caption("Panel201", portal_text(1013) + QStringLiteral(" A1 ") + place);
        portal_workbench_caption("Panel341", portal_text(1013) + QStringLiteral(" A2 ") + place);
        CategoryPanel4->setCaption(portal_text(1042) + QLatin1Char(' ') + place);
        if (ZelPlan)
            ZelPlan->SpeedButton62->setEnabled(true);
        for (const auto& [panel, text] : g.labels)
            portal_workbench_caption(panel.toLatin1().constData(), text);
        if (berechnung_DE) {
            TEdit* flags[3] = {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3};
            for (int i = 0; i < 3; ++i)
                flags[i]->setTag(g.levelFlags[size_t(i)]);
            if (auto* e22 = input::control<TEdit>(berechnung_DE, "Edit22"))
                e22->setText(g.level1Height);
        }
    }
    (void)Sender;
    // Completion.
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    Close();
    if (DBTeile) {
        DBTeile->show_in_main_window();
        // Called, not clicked: a failure here ends the command with one message.
        DBTeile->clear_marks_and_paint(false);
    }
    if (ZelPlan) {
        ZelPlan->ToolButton7->setVisible(true);
        ZelPlan->ToolButton7->setDown(false);
        ZelPlan->ToolButton7->setImageIndex(56);
        ZelPlan->SpeedButton64->setVisible(true);
        ZelPlan->ToolButton5->setVisible(true);
    }
    if (Graph01)
        Graph01->Image3->setLeft(Graph01->PaintBox1->width() - 200);
    if (Statik1 && Statik1->PageControl1 && Statik1->PageControl1->PageCount() > 13)
        Statik1->PageControl1->setActivePageIndex(13);
}

// A new portal replaces the rows of an earlier one; the removal, the level
// of the construction and the new rows are one transaction.
bool TPU_TX_DE_FB::write_portal(const PortalGeneration& g)
{
    TADOQuery& ohne = input::ohne();
    std::vector<ExistingPortalRow> existing;
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        existing.push_back({ohne.RecNo(), ohne.FieldByName(QStringLiteral("LK")).AsString(),
                            ohne.FieldByName(QStringLiteral("Bauteil")).AsString(),
                            ohne.FieldByName(QStringLiteral("Kurzzeichen")).AsString(),
                            ohne.FieldByName(QStringLiteral("W06")).AsFloat()});
    std::vector<int> gone = replaced_portal_rows(existing);
    std::sort(gone.begin(), gone.end(), std::greater<int>());
    const bool hung = tag() == 1;
    const QString lineBefore = datenformular ? datenformular->lage0->text() : QString();
    const QString levelBefore = Statik1 ? Statik1->Edit3->text() : QString();
    TADOConnection* db = DataModule1->ADOConnection_BE;
    db->BeginTrans();
    try {
        for (int recNo : gone) {
            ohne.setRecNo(recNo);
            ohne.Delete();
        }
        size_t next = 0;
        if (hung)
            post_row(&ohne, g.rows[next++]);
        if (datenformular)
            datenformular->lage0->setText(g.base);
        if (Statik1) {
            Statik1->Edit3->setText(g.base);
            if (hung)
                Statik1->SpeedButton23Click(this);
        }
        for (; next < g.rows.size(); ++next)
            post_row(&ohne, g.rows[next]);
        db->CommitTrans();
    } catch (...) {
        db->RollbackTrans();
        if (datenformular)
            datenformular->lage0->setText(lineBefore);
        if (Statik1)
            Statik1->Edit3->setText(levelBefore);
        ohne.Close();
        ohne.Open();
        throw;
    }
    return true;
}

// Set where the levels change, not only when the sketch is drawn: a window
// read before its first paint shows the levels of the construction in hand,
// not those of the portal before it.
std::array<bool, 3> TPU_TX_DE_FB::show_levels()
{
    // Level 3 only with level 2: the workbench follows the picture.
    std::array<bool, 3> level = {true, portal_workbench_checked("CheckBoxEB2"), portal_workbench_checked("CheckBoxEB3")};
    if (Statik1) {
        auto* group21 = input::control<TCategoryPanel>(Statik1, "CategoryPanel21");
        if (!level[1]) {
            if (level[2])
                Statik1->CheckBoxEB3->setChecked(false);
            level[2] = false;
            if (group21) {
                group21->setEnabled(false);
                group21->Collapse();
            }
        } else if (group21) {
            group21->setEnabled(true);
        }
        for (const char* name : {"CategoryPanel20", "CategoryPanel24", "CategoryPanel25"})
            if (auto* p = input::control<TCategoryPanel>(Statik1, name))
                p->setEnabled(true);
    }
    TEdit* edits[3] = {Edit_EB1, Edit_EB2, Edit_EB3};
    TCategoryPanel* panels[3] = {CategoryPanel2, CategoryPanel3, CategoryPanel1};
    // Each level's field stands at its level in the sketch.
    const PortalSketch sketch = portal_sketch(portal_variant(this), PaintBox1->height());
    for (int i = 0; i < 3; ++i) {
        edits[i]->setTop(sketch.editTop[size_t(i)]);
        edits[i]->setVisible(level[size_t(i)]);
        if (level[size_t(i)])
            panels[i]->Expand();
        else
            panels[i]->Collapse();
    }
    return level;
}

void TPU_TX_DE_FB::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    PartContext& pc = part_context();
    const int keep = pc.env.draw_target;
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsBDiagonal);
    pc.set_draw_target(dtPortalForm);
    const int h = PaintBox1->height();
    const int w = PaintBox1->width();

    const std::array<bool, 3> level = show_levels();

    const bool hung = portal_variant(this) == PortalVariant::Ceiling;
    const PortalSketch s = portal_sketch(hung ? PortalVariant::Ceiling : PortalVariant::Floor, h);
    const QString profile = fp::kProfile100, plate = fp::kWallPlate100, connector = fp::kConnector100;
    if (hung) {
        c->Rectangle(-2, -2, w + 2, 20);
        draw_frame_profile(pc, profile, 120, 20, 0, 1.0, 940, 10);
        draw_frame_profile(pc, profile, 480, 20, 0, 1.0, 940, 11);
        draw_frame_wall_connector(pc, plate, 120, 20, 0, 1.0, 120, 0);
        draw_frame_wall_connector(pc, plate, 530, 20, 0, 1.0, 120, 0);
    } else {
        c->Rectangle(-2, h - 20, w + 2, h + 2);
        draw_frame_profile(pc, profile, 120, 480, 0, 1.0, 950, 12);
        draw_frame_profile(pc, profile, 480, 480, 0, 1.0, 950, 13);
        draw_frame_wall_connector(pc, plate, 120, 480, 0, 1.0, 120, 2);
        draw_frame_wall_connector(pc, plate, 530, 480, 0, 1.0, 120, 2);
    }
    for (int i = 2; i >= 0; --i) {
        if (!level[i])
            continue;
        const int y = s.levelY[size_t(i)];
        draw_frame_profile(pc, profile, 120, y, 0, 1.0, 720, 0);
        draw_frame_end_adapter(pc, connector, 120, y, 0, 1.0, 125, 0);
        draw_frame_end_adapter(pc, connector, 480, y, 0, 1.0, 125, 1);
    }
    for (int i = 2; i >= 0; --i) {
        if (!level[i])
            continue;
        c->MoveTo(50, s.markY[size_t(i)]);
        c->LineTo(80, s.markY[size_t(i)]);
    }
    if (hung) {
        c->Brush().setColor(clBlack);
        c->MoveTo(565, h - 10);
        c->LineTo(565, h - 480);
        c->MoveTo(568, h - 10);
        c->LineTo(500, h - 10);
        c->Polygon(std::vector<TPoint>{{565, h - 480}, {563, h - 473}, {567, h - 473}});
        c->Polygon(std::vector<TPoint>{{565, h - 10}, {563, h - 17}, {567, h - 17}});
        c->MoveTo(120, h - 430);
        c->LineTo(480, h - 430);
        c->Polygon(std::vector<TPoint>{{120, h - 430}, {127, h - 428}, {127, h - 432}});
        c->Polygon(std::vector<TPoint>{{480, h - 430}, {473, h - 428}, {473, h - 432}});
    } else {
        c->MoveTo(565, h - 20);
        c->LineTo(565, h - 495);
        c->MoveTo(565, h - 495);
        c->LineTo(500, h - 495);
        c->Polygon(std::vector<TPoint>{{565, h - 495}, {563, h - 488}, {567, h - 488}});
        c->Polygon(std::vector<TPoint>{{565, h - 20}, {563, h - 27}, {567, h - 27}});
        c->MoveTo(120, h - 80);
        c->LineTo(480, h - 80);
        c->Polygon(std::vector<TPoint>{{120, h - 80}, {127, h - 78}, {127, h - 82}});
        c->Polygon(std::vector<TPoint>{{480, h - 80}, {473, h - 78}, {473, h - 82}});
    }
    pc.set_draw_target(dtEditor);
    (void)keep;
}

// Clears the values of the frame results page to an empty, uncoloured state:
// no verdict stands on the page before the member check has written one.
void TPU_TX_DE_FB::reset_results_page()
{
    if (!Statik1)
        return;
    for (const auto& group : kPortalResultCells)
        for (const char* name : group)
            if (auto* p = input::control<TPanel>(Statik1, name)) {
                p->setCaption(QString());
                p->setColor(clBtnFace);
            }
    const QString maxOrMin = portal_text(169) + QLatin1Char(' ') + portal_text(861) + QStringLiteral(" |")
                             + portal_text(174) + QLatin1Char('|');
    const QString captions[10] = {portal_text(46) + QStringLiteral(" M d"),
                                  portal_text(174),
                                  portal_text(169),
                                  portal_text(47) + QStringLiteral(" f d vorh"),
                                  maxOrMin,
                                  portal_text(1041),
                                  portal_text(440),
                                  maxOrMin,
                                  portal_text(1031),
                                  portal_text(1013) + QLatin1Char(' ') + portal_text(703)};
    for (const auto& group : kPortalCaptionCells)
        for (int i = 0; i < 10; ++i)
            portal_workbench_caption(group[i], captions[i]);
    const bool hung = konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down();
    const bool floor = konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down();
    if (hung || floor) {
        const QString place = portal_text(floor ? 103 : 59);
        portal_workbench_caption("Panel201", portal_text(1013) + QStringLiteral(" A1 ") + place);
        portal_workbench_caption("Panel341", portal_text(1013) + QStringLiteral(" A2 ") + place);
    }
    const char* rows[6][2] = {{"Panel355", " A1 E1"}, {"Panel359", " A2 E1"}, {"Panel409", " A1 E2"},
                              {"Panel404", " A2 E2"}, {"Panel398", " A1 E3"}, {"Panel393", " A2 E3"}};
    for (const auto& r : rows)
        portal_workbench_caption(r[0], portal_text(1013) + QLatin1String(r[1]));
    for (const char* name : kPortalConnectionCells)
        portal_workbench_caption(name, QString());
    if (auto* bar = input::control<TProgressBar>(Statik1, "ProgressBar2")) {
        bar->setVisible(true);
        bar->setAlign(alClient);
    }
    if (Statik1->PaintBoxDEFB)
        Statik1->PaintBoxDEFB->setVisible(false);
}

void TPU_TX_DE_FB::stop_results_sequence()
{
    Timer2->setEnabled(false);
    if (auto* bar = input::control<TProgressBar>(Statik1, "ProgressBar2"))
        bar->setVisible(false);
    if (Statik1 && Statik1->Panel258)
        Statik1->Panel258->setCaption(QStringLiteral("0"));
}

void TPU_TX_DE_FB::Timer2Timer(TObject*)
{
    Timer2->setTag(Timer2->tag() + 1);
    const int tick = Timer2->tag();
    if (tick == 0)
        reset_results_page();
    auto* bar = input::control<TProgressBar>(Statik1, "ProgressBar2");
    if (tick >= 0 && bar)
        bar->setPosition(tick * 10);
    if (tick == 5) {
        if (Statik1 && Statik1->Panel258)
            Statik1->Panel258->setCaption(QStringLiteral("1"));
        if (Graph01)
            Graph01->PaintBox1->Invalidate();
    }
    if (tick > 10) {
        if (Statik1 && Statik1->PaintBoxDEFB)
            Statik1->PaintBoxDEFB->setVisible(true);
        if (bar)
            bar->setVisible(false);
        Timer2->setEnabled(false);
    }
}
