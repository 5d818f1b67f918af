#include "DatenTP_TXX.h"
#include "PlacementClose.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "FramePlacement.h"
#include "FrameRows.h"
#include "speicher.h"
#include "InputCommon.h"
#include "RailsData.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "Speicher_trastelu.h"
#include "PaintControls.h"
#include "DBCtrls.h"
#include "Zelpl01.h"
#include "SysUtils.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

FormRef<TDatenmodul_TPTXX> Datenmodul_TPTXX;

namespace fp = frame_parts;

namespace {

FrameProfileCatalogueRow frameprofile_of_current(TDataSet* q)
{
    FrameProfileCatalogueRow r;
    if (!q || !q->Active() || q->IsEmpty())
        return r;
    auto n = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
    r.Profil = q->FieldByName(QStringLiteral("Profil")).AsString();
    r.Artikelnummer = q->FieldByName(QStringLiteral("Artikelnummer")).AsString();
    r.H = n("H"), r.B = n("B"), r.Iy = n("Iy"), r.Wy = n("Wy"), r.Iz = n("Iz"), r.Wz = n("Wz");
    r.fy = n("fy"), r.G = n("G");
    return r;
}

// The picture store puts the section of the current row into Image1.
void show_section_picture()
{
    if (speicher_Trastel)
        speicher_Trastel->Button1->Click();
}

// A caption before its field, flat as a label.
TPanel* field_label(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* p = make_control<TPanel>(parent, name, left, top, 80, 21);
    p->setBevelOuter(bvNone);
    p->setAlignment(taLeftJustify);
    p->setCaption(caption);
    return p;
}

}  // namespace

TDatenmodul_TPTXX::TDatenmodul_TPTXX()
{
    setObjectName(QStringLiteral("Datenmodul_TPTXX"));
    setCaption(QStringLiteral("Auswahl Trägerprofil Trastel"));
    setClientWidth(480);
    setClientHeight(330);
    setBorderStyle(bsToolWindow);
    Panel36 = field_label(this, "Panel36", QStringLiteral("Bezeichnung"), 8, 6);
    Edit7 = make_control<TEdit>(this, "Edit7", 90, 6, 150, 21);
    Edit7->setMaxLength(10);
    Lage = make_control<TSpeedButton>(this, "Lage", 250, 4, 36, 32);
    Lage->setCaption(QStringLiteral("        "));
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 290, 4, 32, 32);
    // It turns the part as "Lage" does, and shows that it turns.
    SpeedButton1->setGlyph(store_picture(QStringLiteral("IM_Drehen"), 22, 22));
    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 8, 42, 314, 160);
    for (const auto& [field, width] : {std::pair{"Profil", 88}, std::pair{"Artikelnummer", 88}, std::pair{"Material", 60}}) {
        TColumn& c = DBGrid1->Columns.Add();
        c.FieldName = QLatin1String(field);
        c.Title.Caption = QLatin1String(field);
        c.Width = width;
    }
    DBGrid1->LayoutChanged();
    // The article number follows the current row; the picture store reads it.
    Panel34 = make_control<TPanel>(this, "Panel34", 334, 42, 96, 21);
    Panel34->setVisible(false);
    DBEdit4 = make_control<TDBEdit>(Panel34, "DBEdit4", 0, 0, 96, 21);
    DBEdit4->setReadOnly(true);
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_TPT);
        DBEdit4->setDataSource(DataModule1->ADODataSource_TPT);
        DBEdit4->setDataField(QStringLiteral("Artikelnummer"));
    }
    // The cross-section as the member will carry it, beside the table.
    Image1 = make_control<TImage>(this, "Image1", 350, 42, 96, 96);
    Image1->setCenter(true);
    // Section values of the current row about the chosen axis, read only.
    const struct {
        TEdit** edit;
        const char *name, *symbolName, *symbol, *unitName, *unit;
    } values[] = {{&DBEdit1, "DBEdit1", "Label1", "I   =", "Label4", "cm^4"},
                  {&DBEdit2, "DBEdit2", "Label2", "W =", "Label5", "cm^3"},
                  {&DBEdit3, "DBEdit3", "Label3", "fy =", "Label6", "N/mm^2"}};
    int top = 146;
    for (const auto& v : values) {
        make_control<TLabel>(this, v.symbolName, 334, top + 3, 36, 16)->setCaption(QLatin1String(v.symbol));
        *v.edit = make_control<TEdit>(this, v.name, 372, top, 50, 21);
        (*v.edit)->setReadOnly(true);
        (*v.edit)->setAlignment(taRightJustify);
        (*v.edit)->setColor(clBtnFace);
        make_control<TLabel>(this, v.unitName, 426, top + 3, 50, 16)->setCaption(QLatin1String(v.unit));
        top += 24;
    }
    Panel7 = field_label(this, "Panel7", QStringLiteral("Koordinate"), 8, 212);
    Edit1 = make_control<TEdit>(this, "Edit1", 90, 212, 70, 21);
    Edit1->setText(QStringLiteral("0"));
    Edit1->setNumbersOnly(true);
    Edit2 = make_control<TEdit>(this, "Edit2", 166, 212, 70, 21);
    Edit2->setText(QStringLiteral("0"));
    // The profile lies at the member level, under the ceiling or on the
    // floor: y is shown, not typed (a typed y was left unused without a word).
    Edit2->setReadOnly(true);
    Edit2->setColor(clBtnFace);
    make_control<TLabel>(this, "Label7", 240, 215, 30, 16)->setCaption(QStringLiteral("mm"));
    Panel18 = field_label(this, "Panel18", QStringLiteral("L  ="), 8, 238);
    Edit6 = make_control<TEdit>(this, "Edit6", 90, 238, 70, 21);
    Edit6->setText(QStringLiteral("1000"));
    Edit6->setNumbersOnly(true);
    make_control<TLabel>(this, "Label8", 166, 241, 30, 16)->setCaption(QStringLiteral("mm"));
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 8, 270, 150, 28);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 166, 270, 100, 28);
    BitBtn2->setVisible(false);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 310, 480, 20);
    StatusBar1->setAlign(alBottom);
    StatusBar1->AddPanel(480)->setText(QStringLiteral("Mit Klick in Tabelle auswählen"));
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 1, 1);
    Panel1->setVisible(false);
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 1, 1);
    ansicht->setVisible(false);
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    Edit6->OnChange = [this](TObject* s) { Edit6Change(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    for (TControl* c : std::initializer_list<TControl*>{this, Panel34, StatusBar1, DBGrid1})
        c->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    close_on_escape(this);
    remember_on_entry(position_numbers(Edit1, Edit6));
}

void TDatenmodul_TPTXX::FormActivate(TObject*)
{
    const bool small = Screen && Screen->pixelsPerInch() * 4 == 96 * 5;
    Font().setSize(small ? 7 : 8);
    StatusBar1->Font().setSize(small ? 7 : 8);
    if (!DataModule1)
        return;
    open_profiles(opens_now(this));
    DBGrid1->Columns.Items(0).Title.Caption = input::text(199);
    DBGrid1->Columns.Items(1).Title.Caption = input::text(369);
    DBGrid1->Columns.Items(2).Title.Caption = input::text(370);
    DBGrid1->LayoutChanged();
    Panel7->setCaption(input::text(362));
    Panel36->setCaption(input::text(43));
    BitBtn1->setCaption(input::text(365));
    Lage->setHint(input::text(503));
    StatusBar1->Panels(0)->setText(input::text(534));
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

// The profiles the construction allows, read anew when the window opens.
// Activated again while open, the window keeps the profile and the
// orientation on it: a change opened on a row, or the user's choice, must
// not fall back to the first profile.
void TDatenmodul_TPTXX::open_profiles(bool opening)
{
    const int c = input::konstruk();
    const bool anchors = konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down();
    QString sql = QStringLiteral("select * from trastel_TPTXX");
    if (c == 1 || c == 2)
        sql = QStringLiteral("select * from trastel_TPTXX where H = 80 and B = 80");
    else if (anchors)
        sql = QStringLiteral("select * from trastel_TPTXX where Profil = :p80 or Profil = :p100");
    TADOQuery* q = DataModule1->ADOQuery_TPT;
    if (!opening && q->Active() && q->SQLText().trimmed() == sql && q->AfterScroll)
        return;
    q->AfterScroll = nullptr;
    q->Close();
    DataModule1->ADOConnection_SM->setConnected(false);
    q->SQL.Clear();
    q->SQL.Add(sql);
    if (anchors && c == 0) {
        q->Parameters.ParamByName(QStringLiteral("p80")).setValue(fp::kProfile80);
        q->Parameters.ParamByName(QStringLiteral("p100")).setValue(fp::kProfile100);
    }
    DataModule1->ADOConnection_SM->setConnected(true);
    q->Open();
    q->AfterScroll = [this](TDataSet*) { DBEdit4Change(nullptr); };
    DBEdit4Change(nullptr);
}

void TDatenmodul_TPTXX::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1 > 1 ? 0 : Lage->tag() + 1);
    const FrameProfileCatalogueRow r = frameprofile_of_current(DataModule1 ? DataModule1->ADOQuery_TPT : nullptr);
    const bool weak = Lage->tag() == 1;
    if (speicher) {
        // The glyph stands as the member will: the row is drawn and
        // calculated with the section height H about y and B about z, so
        // the 80/30 and the 100/160 stand upright about y (Iy the larger).
        const bool unsymmetric = r.Profil == fp::kProfile8030 || r.Profil == fp::kProfile100160;
        const bool upright = (weak ? r.B : r.H) > (weak ? r.H : r.B);
        frame_orientation_glyph(Lage, !unsymmetric ? speicher->ImageTPT01 : upright ? speicher->ImageTPT02
                                                                                    : speicher->ImageTPT03);
    }
    DBEdit1->setText(FloatToStr(weak ? r.Iz : r.Iy));
    DBEdit2->setText(FloatToStr(weak ? r.Wz : r.Wy));
    DBEdit3->setText(FloatToStr(r.fy));
    show_section_picture();
}

void TDatenmodul_TPTXX::show_stored_orientation(double W02, double XL2)
{
    const FrameProfileCatalogueRow r = frameprofile_of_current(DataModule1 ? DataModule1->ADOQuery_TPT : nullptr);
    Lage->setTag(stored_frame_profile_orientation(r, W02, XL2) - 1);
    LageClick(Lage);
}

void TDatenmodul_TPTXX::DBEdit4Change(TObject*)
{
    Lage->setTag(-1);
    LageClick(Lage);
    const QString p = frameprofile_of_current(DataModule1 ? DataModule1->ADOQuery_TPT : nullptr).Profil;
    SpeedButton1->setEnabled(p == fp::kProfile8030 || p == fp::kProfile100160);
    show_section_picture();
}

void TDatenmodul_TPTXX::Edit6Change(TObject*)
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void TDatenmodul_TPTXX::FormMouseMove(TObject*, TShiftState, int, int)
{
    forget_hover_symbol();
}

namespace {
// The profile's position and length as typed.
std::vector<DialogNumber> profile_numbers(TDatenmodul_TPTXX* f)
{
    std::vector<DialogNumber> fields = position_numbers(f->Edit1, nullptr);
    fields.push_back({f->Edit6, [] { return input::text(149) + QStringLiteral(" L"); },
                      {0, 100000, false, false, QStringLiteral("mm")}});
    return fields;
}
}  // namespace

void TDatenmodul_TPTXX::BitBtn1Click(TObject*)
{
    // The profile it was opened to change is gone: said, nothing written.
    if (element_change::gone(this))
        return;
    if (!accept_numbers(profile_numbers(this)))
        return;
    TADOQuery& ohne = input::ohne();
    FrameProfileInput in;
    in.x = Edit1->text();
    in.length = Edit6->text();
    in.designation = Edit7->text();
    in.kurzzeichen = input::text(263);
    in.orientation = Lage->tag() == 1 ? 1 : 0;
    in.fire = input::fire_case();
    in.anchorCeiling = konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down();
    in.change = BitBtn1->tag() == 1 || element_change::bound(this);
    FramePlacementEnv env;
    env.c = input::konstruk();
    env.lage0 = input::lage0_text();
    env.lagex0 = input::lagex0_text();
    if (datenformular)
        env.ceilingY = datenformular->Edit3->text();
    std::vector<QString> kinds;
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        kinds.push_back(ohne.FieldByName(QStringLiteral("LK")).AsString());
    const FrameProfileDecision d =
        decide_frame_profile(in, frameprofile_of_current(DataModule1 ? DataModule1->ADOQuery_TPT : nullptr), env, kinds);
    if (d.refusal == FrameProfileRefusal::RailPresent) {
        input::message(input::text(185) + QLatin1Char(' ') + input::text(372), 360);
    } else if (d.refusal == FrameProfileRefusal::BadNumber) {
        input::message(input::text(703) + QStringLiteral(": L, x ?"), 360);
        return;
    } else {
        if (d.setsLevel && datenformular) {
            datenformular->lage0->setText(d.level);
            Edit2->setText(d.level);
        }
        if (const int record = in.change ? frame_change_record(this, changeId, BitBtn2->tag()) : 0;
            !in.change || record > 0)
            post_row(&ohne, d.row, record);
        if (d.setsLevel && datenformular)
            datenformular->lage0->setText(d.level);
        if (in.change) {
            input::show_element_list();
            input::recalculate_if_auto();
        }
    }
    if (DBTeile)
        DBTeile->FormActivate(nullptr);
    input::sort_ohne();
    BitBtn1->setTag(0);
    changeId = 0;
    Close();
}

void TDatenmodul_TPTXX::FormClose(TObject*)
{
    input::end_placement();
    if (DataModule1) {
        DataModule1->ADOQuery_TPT->AfterScroll = nullptr;
        DataModule1->ADOQuery_TPT->Close();
        DataModule1->ADOConnection_SM->setConnected(false);
    }
}
