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

}  // namespace

TDatenmodul_TPTXX::TDatenmodul_TPTXX()
{
    setObjectName(QStringLiteral("Datenmodul_TPTXX"));
    setCaption(QStringLiteral("Auswahl Trägerprofil Trastel"));
    setClientWidth(330);
    setClientHeight(330);
    setBorderStyle(bsToolWindow);
    Lage = make_control<TSpeedButton>(this, "Lage", 250, 4, 36, 32);
    Lage->setCaption(QStringLiteral("        "));
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 290, 4, 32, 32);
    // It turns the part as "Lage" does, and shows that it turns.
    SpeedButton1->setGlyph(store_picture(QStringLiteral("IM_Drehen"), 22, 22));
    Edit7 = make_control<TEdit>(this, "Edit7", 90, 6, 150, 21);
    Edit7->setMaxLength(10);
    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 8, 42, 314, 160);
    for (const auto& [field, width] : {std::pair{"Profil", 88}, std::pair{"Artikelnummer", 88}, std::pair{"Material", 60}}) {
        TColumn& c = DBGrid1->Columns.Add();
        c.FieldName = QLatin1String(field);
        c.Title.Caption = QLatin1String(field);
        c.Width = width;
    }
    DBGrid1->LayoutChanged();
    if (DataModule1)
        DBGrid1->setDataSource(DataModule1->ADODataSource_TPT);
    Edit1 = make_control<TEdit>(this, "Edit1", 90, 210, 70, 21);
    Edit1->setText(QStringLiteral("0"));
    Edit1->setNumbersOnly(true);
    Edit2 = make_control<TEdit>(this, "Edit2", 166, 210, 70, 21);
    Edit2->setText(QStringLiteral("0"));
    // The profile lies at the member level, under the ceiling or on the
    // floor: y is shown, not typed (a typed y was left unused without a word).
    Edit2->setReadOnly(true);
    Edit2->setColor(clBtnFace);
    // Section values of the current row, read only: I (cm^4), W (cm^3), fy (N/mm^2).
    const char* values[3][2] = {{"DBEdit1", "I [cm^4]"}, {"DBEdit2", "W [cm^3]"}, {"DBEdit3", "fy [N/mm^2]"}};
    TEdit** shown[3] = {&DBEdit1, &DBEdit2, &DBEdit3};
    for (int i = 0; i < 3; ++i) {
        *shown[i] = make_control<TEdit>(this, values[i][0], 170 + 52 * i, 236, 50, 21);
        (*shown[i])->setReadOnly(true);
        (*shown[i])->setHint(QLatin1String(values[i][1]));
    }
    Edit6 = make_control<TEdit>(this, "Edit6", 90, 236, 70, 21);
    Edit6->setText(QStringLiteral("1000"));
    Edit6->setNumbersOnly(true);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 8, 270, 150, 28);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 166, 270, 100, 28);
    BitBtn2->setVisible(false);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 310, 330, 20);
    StatusBar1->setAlign(alBottom);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 1, 1);
    Panel1->setVisible(false);
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 1, 1);
    ansicht->setVisible(false);
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    close_on_escape(this);
    remember_on_entry(position_numbers(Edit1, Edit6));
}

void TDatenmodul_TPTXX::FormActivate(TObject*)
{
    if (!DataModule1)
        return;
    const int c = input::konstruk();
    const bool anchors = konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down();
    TADOQuery* q = DataModule1->ADOQuery_TPT;
    q->Close();
    DataModule1->ADOConnection_SM->setConnected(false);
    q->SQL.Clear();
    if (c == 1 || c == 2) {
        q->SQL.Add(QStringLiteral("select * from trastel_TPTXX where H = 80 and B = 80"));
    } else if (anchors) {
        q->SQL.Add(QStringLiteral("select * from trastel_TPTXX where Profil = :p80 or Profil = :p100"));
        q->Parameters.ParamByName(QStringLiteral("p80")).setValue(fp::kProfile80);
        q->Parameters.ParamByName(QStringLiteral("p100")).setValue(fp::kProfile100);
    } else {
        q->SQL.Add(QStringLiteral("select * from trastel_TPTXX"));
    }
    DataModule1->ADOConnection_SM->setConnected(true);
    q->Open();
    q->AfterScroll = [this](TDataSet*) { DBEdit4Change(nullptr); };
    DBEdit4Change(nullptr);
    DBGrid1->Columns.Items(0).Title.Caption = input::text(199);
    DBGrid1->Columns.Items(1).Title.Caption = input::text(369);
    DBGrid1->Columns.Items(2).Title.Caption = input::text(370);
    DBGrid1->LayoutChanged();
    BitBtn1->setCaption(input::text(365));
    Lage->setHint(input::text(503));
    if (StatusBar1->Panels(0))
        StatusBar1->Panels(0)->setText(input::text(534));
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void TDatenmodul_TPTXX::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1 > 1 ? 0 : Lage->tag() + 1);
    const FrameProfileCatalogueRow r = frameprofile_of_current(DataModule1 ? DataModule1->ADOQuery_TPT : nullptr);
    const bool weak = Lage->tag() == 1;
    if (speicher) {
        const bool unsymmetric = r.Profil == fp::kProfile8030 || r.Profil == fp::kProfile100160;
        frame_orientation_glyph(Lage, !unsymmetric ? speicher->ImageTPT01 : weak ? speicher->ImageTPT03
                                                                                 : speicher->ImageTPT02);
    }
    DBEdit1->setText(FloatToStr(weak ? r.Iz : r.Iy));
    DBEdit2->setText(FloatToStr(weak ? r.Wz : r.Wy));
    DBEdit3->setText(FloatToStr(r.fy));
}

void TDatenmodul_TPTXX::DBEdit4Change(TObject*)
{
    Lage->setTag(-1);
    LageClick(Lage);
    const QString p = frameprofile_of_current(DataModule1 ? DataModule1->ADOQuery_TPT : nullptr).Profil;
    SpeedButton1->setEnabled(p == fp::kProfile8030 || p == fp::kProfile100160);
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
