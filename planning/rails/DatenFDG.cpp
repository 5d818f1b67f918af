#include "DatenFDG.h"
#include "PlacementClose.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "ComCtrls.h"
#include "FoundationRoutines.h"
#include "FreeSupport.h"
#include "NumberRoutines.h"
#include "FreeSupportSketch.h"
#include "InputCommon.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "RailsData.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Teile.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

FormRef<TDatenmodul_FDG> Datenmodul_FDG;

namespace {

TSpeedButton* button(QWidget* parent, const char* name, const QString& caption, int group, int l, int t)
{
    auto* b = new TSpeedButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCaption(caption);
    b->setGroupIndex(group);
    b->setBounds(l, t, 40, 28);
    return b;
}

TEdit* field(QWidget* parent, const char* name, int l, int t, bool grey)
{
    auto* e = new TEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setBounds(l, t, 60, 22);
    e->setNumbersOnly(true);
    if (grey) {
        e->setReadOnly(true);
        e->setColor(clSilver);
    }
    return e;
}

// Read while the user types (digits only): more digits than a number holds
// count as 0 here and are refused when the support is taken.
int whole(const TEdit* e)
{
    return e->text().trimmed().isEmpty() ? 0 : StrToIntDef(e->text(), 0);
}

int seat_offset()
{
    return DBTeile ? StrToIntDef(DBTeile->Panel2->caption().trimmed(), 0) : 0;
}

// The rail end's x: whole millimetres in the drawing.
std::vector<DialogNumber> rail_x_number(TEdit* x)
{
    return {{x, [] { return QStringLiteral("MS x"); }, drawing_millimetres(true)}};
}

}  // namespace

TDatenmodul_FDG::TDatenmodul_FDG()
{
    setObjectName(QStringLiteral("Datenmodul_FDG"));
    setCaption(QStringLiteral("Auswahl Frei definierte Stütze"));
    setClientWidth(560);
    setClientHeight(470);

    SpeedButton12 = button(this, "SpeedButton12", QStringLiteral("|\u2190"), 3, 5, 5);
    SpeedButton11 = button(this, "SpeedButton11", QStringLiteral("\u2192|"), 3, 47, 5);
    SpeedButton13 = button(this, "SpeedButton13", QStringLiteral("_"), 3, 89, 5);
    SpeedButton14 = button(this, "SpeedButton14", QStringLiteral("\u203E"), 3, 131, 5);
    GroupBox1 = new TGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("Anschluss Baukörper"));
    GroupBox1->setBounds(5, 38, 180, 50);
    SpeedButton5 = button(GroupBox1, "SpeedButton5", QStringLiteral("V"), 2, 5, 17);
    SpeedButton7 = button(GroupBox1, "SpeedButton7", QStringLiteral("Z"), 2, 47, 17);
    SpeedButton6 = button(GroupBox1, "SpeedButton6", QStringLiteral("T"), 2, 89, 17);
    SpeedButton1 = button(GroupBox1, "SpeedButton1", QStringLiteral("W"), 2, 131, 17);
    GroupBox2 = new TGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setCaption(QStringLiteral("Anschluss MS/Träger"));
    GroupBox2->setBounds(5, 92, 180, 50);
    SpeedButton2 = button(GroupBox2, "SpeedButton2", QStringLiteral("V"), 1, 5, 17);
    SpeedButton3 = button(GroupBox2, "SpeedButton3", QStringLiteral("Z"), 1, 47, 17);
    SpeedButton4 = button(GroupBox2, "SpeedButton4", QStringLiteral("T"), 1, 89, 17);
    SpeedButton10 = button(GroupBox2, "SpeedButton10", QStringLiteral("W"), 1, 131, 17);
    SpeedButton5->setDown(true);
    SpeedButton2->setDown(true);
    for (TSpeedButton* b : {SpeedButton7, SpeedButton1, SpeedButton3, SpeedButton10})
        b->setEnabled(false);

    LabelBody = new TLabel(this);
    LabelBody->setObjectName(QStringLiteral("LabelBody"));
    LabelBody->setCaption(QStringLiteral("Baukörper x / y"));
    LabelBody->setBounds(5, 150, 180, 16);
    Edit3 = field(this, "Edit3", 5, 168, true);
    Edit5 = field(this, "Edit5", 70, 168, true);
    auto* l2 = new TLabel(this);
    l2->setCaption(QStringLiteral("MS x / y"));
    l2->setBounds(5, 194, 100, 16);
    Edit2 = field(this, "Edit2", 5, 212, false);
    // The one typed value is read by the number check as typed, without
    // the digits-only rule ("2000,5" is not 20005; "-1" is refused), when
    // it is left: the take-over button shows only for an angle that fits.
    const DialogNumber railX = rail_x_number(Edit2).front();
    guard_number_field(Edit2, railX.name, railX.limits);
    Edit7 = field(this, "Edit7", 70, 212, true);
    Panel7 = new TPanel(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setBounds(5, 240, 180, 20);
    Panel7->setCaption(QStringLiteral(" Anschlusswinkel[°]"));
    Edit1 = field(this, "Edit1", 50, 264, false);
    Edit1->setReadOnly(true);
    Edit1->setMaxLength(3);
    Edit1->setText(QStringLiteral("45"));
    SpeedButton9 = button(this, "SpeedButton9", QStringLiteral("\u25C0"), 0, 5, 262);
    SpeedButton8 = button(this, "SpeedButton8", QStringLiteral("\u25B6"), 0, 115, 262);
    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setCaption(QStringLiteral("Raster"));
    for (const char* s : {"1°", "5°", "10°", "15°"})
        RadioGroup1->items().Add(QString::fromUtf8(s));
    RadioGroup1->setColumns(4);
    RadioGroup1->setBounds(5, 292, 180, 40);
    RadioGroup1->setItemIndex(0);
    Label1 = new TLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBounds(5, 340, 100, 16);
    Edit4 = field(this, "Edit4", 110, 338, true);
    Label16 = new TLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setBounds(5, 366, 100, 16);
    Edit6 = new TEdit(this);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setMaxLength(10);
    Edit6->setBounds(110, 364, 75, 22);
    Panel4 = new TPanel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setBounds(5, 392, 60, 22);
    Panel11 = new TPanel(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->setBounds(70, 392, 480, 22);
    Panel11->setAlignment(taLeftJustify);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setBounds(195, 5, 255, 240);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setBounds(195, 250, 360, 135);
    for (const char* f : {"Montageschiene", "L", "Artikelnr", "Oberfl"}) {
        TColumn& c = DBGrid1->Columns.Add();
        c.FieldName = QLatin1String(f);
        c.Title.Caption = QLatin1String(f);
        c.Width = 80;
    }
    DBGrid1->Columns[1].Title.Caption = QStringLiteral("L [m]");
    DBGrid1->LayoutChanged();
    if (DataModule1)
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_FDS);

    Button4 = new TButton(this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setCaption(QStringLiteral("Übernehmen"));
    Button4->setBounds(340, 430, 105, 28);
    Button3 = new TButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setCaption(QStringLiteral("&Abbruch"));
    Button3->setBounds(450, 430, 105, 28);
    ansicht = new TPanel(this);
    ansicht->setObjectName(QStringLiteral("ansicht"));
    ansicht->Hide();
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    for (TSpeedButton* b : {SpeedButton5, SpeedButton7, SpeedButton6, SpeedButton1, SpeedButton2, SpeedButton3,
                            SpeedButton4, SpeedButton10})
        b->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    for (TSpeedButton* b : {SpeedButton12, SpeedButton11, SpeedButton13, SpeedButton14})
        b->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    for (TEdit* e : {Edit2, Edit3, Edit5, Edit7})
        e->OnChange = [this](TObject* s) { Edit2Change(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    close_on_escape(this);
}

SupportGeometry TDatenmodul_FDG::geometry() const
{
    SupportGeometry g;
    if (SpeedButton12->visible() && SpeedButton12->down())
        g.side = SupportSide::LeftWall;
    else if (SpeedButton11->visible() && SpeedButton11->down())
        g.side = SupportSide::RightWall;
    else if (SpeedButton13->visible() && SpeedButton13->down())
        g.side = SupportSide::Floor;
    else if (SpeedButton14->visible() && SpeedButton14->down())
        g.side = SupportSide::Ceiling;
    g.y0 = input::lage0();
    g.t = seat_offset();
    g.rightWallX = StrToIntDef(datenformular->Edit2->text().trimmed(), 0);
    return g;
}

void TDatenmodul_FDG::FormActivate(TObject*)
{
    Font().setSize(Screen->pixelsPerInch() / 96.0 == 1.25 ? 7 : 8);
    auto side = [](TSpeedButton* b, bool present) {
        b->setVisible(present);
        if (present)
            b->setDown(true);
    };
    side(SpeedButton14, StrToIntDef(datenformular->Edit3->text().trimmed(), 0) > 0);
    side(SpeedButton13, datenformular->CheckBox1->checked());
    side(SpeedButton11, StrToIntDef(datenformular->Edit2->text().trimmed(), 0) > 0);
    side(SpeedButton12, datenformular->CheckBox2->checked());
    SpeedButton13->Hide();
    SpeedButton14->Hide();
    SpeedButton2Click(nullptr);
    Edit2Change(nullptr);
    Label1->setCaption(text_of(619) + " L=");
    Label16->setCaption(text_of(43) + ":");
    LabelBody->setCaption(text_of(352) + " x / y");
    Button3->setCaption("&" + text_of(513));
    Panel7->setCaption(" " + text_of(512) + "[°]");
    // The sketch stands beside the two boxes: a title longer than its box
    // ("Присоединение Строительное тело") shows shortened, whole as its hint.
    show_caption_in_width(GroupBox1, text_of(508) + " " + text_of(352), GroupBox1->width() - 16);
    show_caption_in_width(GroupBox2, text_of(508) + " MS/" + text_of(263), GroupBox2->width() - 16);
    DBGrid1->Columns[0].Title.Caption = text_of(185);
    DBGrid1->Columns[2].Title.Caption = text_of(369);
    DBGrid1->Columns[3].Title.Caption = text_of(510);
    DBGrid1->LayoutChanged();
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void TDatenmodul_FDG::SpeedButton2Click(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_FDS;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("select * from NC_21"));
    const bool t = SpeedButton4->down() || SpeedButton6->down();
    q->SQL.Add(t ? QStringLiteral("WHERE B = 41 AND H >= 41 AND H <> 42 AND H <> 36 AND H < 75 AND Archiv = '0'")
                 : QStringLiteral("WHERE B = 41 AND H >= 21 AND H <> 42 AND H <> 36 AND H < 75 AND Archiv = '0'"));
    q->Open();
    q->First();
    PaintBox1->Invalidate();
    Edit2Change(nullptr);
}

void TDatenmodul_FDG::SpeedButton11Click(TObject*)
{
    if (SpeedButton12->down()) {
        Edit3->setText(QStringLiteral("0"));
        Edit1->setText(QStringLiteral("25"));
    } else if (SpeedButton11->down()) {
        Edit3->setText(FloatToStr(StrToFloatDef(datenformular->Edit2->text(), 0)));
        Edit1->setText(QStringLiteral("91"));
    }
    Edit2Change(nullptr);
    PaintBox1->Invalidate();
}

void TDatenmodul_FDG::Edit1Change(TObject*)
{
    const int alpha = whole(Edit1);
    const SupportForward f = support_forward(geometry(), alpha, whole(Edit2));
    if (f.takeOverVisible)
        Button4->setVisible(*f.takeOverVisible);
    Edit1->setColor(f.angleRed ? clRed : clWindow);
    if (f.buildingY) {
        Edit5->setTag(1);
        Edit5->setText(*f.buildingY);
    }
    if (f.railY)
        Edit7->setText(*f.railY);
    PaintBox1->Invalidate();
}

void TDatenmodul_FDG::Edit2Change(TObject*)
{
    const SupportGeometry g = geometry();
    const int x = whole(Edit2);
    const int yb = whole(Edit5);
    if (Edit5->tag() != 1)
        Edit1->setText(IntToStr(support_reverse_angle(g, x, yb)));
    const int building = SpeedButton1->down() ? 3 : SpeedButton6->down() ? 2 : SpeedButton7->down() ? 1 : 0;
    int railJoint = building;
    if (SpeedButton10->down()) railJoint = 3;
    else if (SpeedButton4->down()) railJoint = 2;
    else if (SpeedButton3->down()) railJoint = 1;
    else if (SpeedButton2->down()) railJoint = 0;
    PartContext pc;
    const int length = draw_free_support(pc, x, whole(Edit7), whole(Edit3), yb, building, railJoint,
                                         support_side_code(g.side), 100, whole(Edit1), g.t, -1, -10, -10);
    Edit4->setText(FormatFloat(QStringLiteral("0"), length + 5));
    PaintBox1->Invalidate();
    Edit5->setTag(0);
}

void TDatenmodul_FDG::step(bool forward)
{
    static const int widths[] = {1, 5, 10, 15};
    const int s = widths[std::clamp(RadioGroup1->itemIndex(), 0, 3)];
    const SupportStep r = support_step(geometry().side, forward, whole(Edit1), s);
    if (r.takeOverVisible)
        Button4->setVisible(*r.takeOverVisible);
    Edit1->setText(FormatFloat(QStringLiteral("0"), r.alpha));
}

void TDatenmodul_FDG::SpeedButton8Click(TObject*)
{
    step(true);
}

void TDatenmodul_FDG::SpeedButton9Click(TObject*)
{
    step(false);
}

void TDatenmodul_FDG::PaintBox1Paint(TObject*)
{
    SupportSketchInput in;
    in.alpha = Edit1->text().trimmed().isEmpty() ? 0 : parse_number(Edit1->text());
    in.x = StrToIntDef(Edit2->text().trimmed(), 0);
    in.rightWallX = StrToIntDef(datenformular->Edit2->text().trimmed(), 0);
    in.anySideVisible = SpeedButton11->visible() || SpeedButton12->visible() || SpeedButton13->visible() ||
                        SpeedButton14->visible();
    in.leftWall = SpeedButton12->visible() && SpeedButton12->down();
    in.rightWall = SpeedButton11->visible() && SpeedButton11->down();
    in.railV = SpeedButton2->down();
    in.railT = SpeedButton4->down();
    in.anyW = SpeedButton1->down() || SpeedButton10->down();
    TADOQuery* q = DataModule1->ADOQuery_SK_FDS;
    in.H = q->Active() && !q->IsEmpty() ? int(q->FieldByName(QStringLiteral("H")).AsFloat()) : 0;
    draw_support_sketch(*PaintBox1->Canvas(), *PaintBox1->Canvas(), in);
}

void TDatenmodul_FDG::Timer1Timer(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_FDS;
    if (!q->Active() || q->IsEmpty())
        return;
    const double lambda = support_slenderness(parse_number(Edit4->text()), q->FieldByName(QStringLiteral("Yi")).AsFloat());
    Panel4->setCaption(FormatFloat(QStringLiteral("0"), lambda));
    Panel4->setColor(lambda > 200 ? clRed : clBtnFace);
    Panel11->setCaption(lambda > 200 ? text_of(384) : QString());
}

void TDatenmodul_FDG::Button4Click(TObject*)
{
    // The rail end's x is the one value typed here; the others follow it.
    if (!accept_numbers(rail_x_number(Edit2)))
        return;
    TADOQuery* rails = DataModule1->ADOQuery_SK_FDS;
    SupportInput in;
    in.side = geometry().side;
    in.buildingJoint = SpeedButton1->down() ? 3 : SpeedButton6->down() ? 2 : SpeedButton7->down() ? 1 : 0;
    if (SpeedButton10->down()) in.railJoint = 3;
    else if (SpeedButton4->down()) in.railJoint = 2;
    else if (SpeedButton3->down()) in.railJoint = 1;
    else if (SpeedButton2->down()) in.railJoint = 0;
    in.label = Edit6->text();
    in.railX = Edit2->text();
    in.railY = Edit7->text();
    in.buildingX = Edit3->text();
    in.buildingY = Edit5->text();
    in.alpha = Edit1->text();
    in.length = Edit4->text();
    in.shortName = text_of(367);
    SupportRail rail;
    if (rails->Active() && !rails->IsEmpty()) {
        rail.designation = rails->FieldByName(QStringLiteral("Montageschiene")).AsString();
        rail.articleNo = rails->FieldByName(QStringLiteral("Artikelnr")).AsString();
        rail.H = rails->FieldByName(QStringLiteral("H")).AsFloat();
        rail.Iy = rails->FieldByName(QStringLiteral("Iy")).AsFloat();
        rail.A = rails->FieldByName(QStringLiteral("A")).AsFloat();
        rail.EM = rails->FieldByName(QStringLiteral("EM")).AsFloat();
        rail.Yi = rails->FieldByName(QStringLiteral("Yi")).AsFloat();
    }
    // Every number is checked before the row is appended or edited.
    const ElementRow row = support_row(in, rail);
    // Opened for a change, the dialog changes its support on every click
    // and never adds one; a support deleted meanwhile is said to be gone.
    const bool change = Button4->tag() == 1 || element_change::bound(this);
    const int record = change ? element_change::seek(this, tag()) : 0;
    if (change && record < 1)
        return;
    post_row(&input::ohne(), row, record);
    DBTeile->Button2Click(nullptr);
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    if (change) {
        Button4->setCaption(text_of(365));
        Button4->setTag(0);
        setCaption(text_of(368) + " " + text_of(367));
        Close();
        input::refresh_after_change();
    }
    input::sort_ohne();
}

void TDatenmodul_FDG::Button3Click(TObject*)
{
    Close();
}

void TDatenmodul_FDG::FormClose(TObject*, TCloseAction&)
{
    if (!Graph01)
        return;
    Graph01->PaintBox1->Invalidate();
    Graph01->PaintBox1->setTag(-1);
    Graph01->PaintBox1->setCursorId(crCross);
    Graph01->PaintBox4->setCursorId(crDefault);
    if (Statik1)
        Statik1->TabSheet4->setCursorId(crDefault);
}
