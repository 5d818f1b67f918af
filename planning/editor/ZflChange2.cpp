// Change of the supporting components: brackets, joints, struts, rods,
// mounting angles and rails. Each fills its placement dialog from the row
// and puts it into change mode; the dialog's own change handler writes.
#include "ZflChangeKinds.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "ChangeRules.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DatenAK.h"
#include "DatenFDG.h"
#include "DatenGW.h"
#include "DatenMWS.h"
#include "DatenNCu.h"
#include "DatenSS.h"
#include "DatenWK.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "EditorRow.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "LoadChecks.h"
#include "NumberRoutines.h"
#include "PlacementRows.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

using F = ElementField;

namespace {
bool fire_case()
{
    return ZelPlan->feuer->tag() == 1;
}

void open_if_closed(TADOQuery* q)
{
    if (!q->Active())
        q->Open();
}

void reopen(TADOQuery* q, const QString& sql)
{
    q->Close();
    q->setSQL(sql);
    q->Open();
}

// The catalogue scans of some dialogs first take the record count.
void count_then_first(TADOQuery* q)
{
    q->Last();
    (void)q->RecordCount();
    q->First();
}

// Rail catalogues are keyed by material and designation together.
void scan_rail(TADOQuery* q, const QString& material, const QString& designation)
{
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("Material")).AsString() == material &&
            q->FieldByName(QStringLiteral("Montageschiene")).AsString() == designation)
            return;
    q->Last();
}
}  // namespace

void change_support_bracket(const ChangeTarget& t)
{
    TDatenmodul_SK* d = Datenmodul_SK;
    TADOQuery* q = DataModule1->ADOQuery_SK_SK;
    open_if_closed(q);
    scan_catalogue(q, QStringLiteral("Konsole"), t.gridBauteil);
    show_orientation(d->Lage, support_bracket_orientation(t.row->trunc(F::Richtung)));
    d->Edit1->setText(t.text("X"));
    d->Edit3T->setText(t.row->Text01);
    d->Edit2->setText(t.text("W24"));
    d->Edit7->setText(t.text("XL2"));
    d->BitBtn2->setVisible(true);
    d->BitBtn1->setEnabled(false);
    d->setCaption(change_caption(lookup_text(2055, 0)));
    element_change::bind(d, t.row->id);
    d->Show();
}

// The user-defined support shows first, then gets the row's joints,
// connection kinds and its rail.
void change_free_support(const ChangeTarget& t)
{
    TDatenmodul_FDG* d = Datenmodul_FDG;
    const EditorRow& row = *t.row;
    TADOQuery* rails = DataModule1->ADOQuery_SK_FDS;
    open_if_closed(rails);
    element_change::bind(d, t.row->id);
    d->Show();
    d->Button4->setCaption(lookup_text(366, 0));
    d->setCaption(change_caption(lookup_text(367, 0)));
    d->Button4->setTag(1);
    d->setTag(t.D);
    d->Edit6->setText(row.Text01);
    d->Edit2->setText(FloatToStr(row.num(F::X)));
    d->Edit7->setText(FloatToStr(row.num(F::Y)));
    d->Edit3->setText(FloatToStr(row.num(F::W01)));
    d->Edit5->setText(FloatToStr(row.num(F::W02)));
    const int R = row.trunc(F::Richtung);
    if (R == 2)
        d->SpeedButton12->setDown(true);
    else if (R == 3)
        d->SpeedButton11->setDown(true);
    const int W04 = row.trunc(F::W04);
    if (W04 == 0)
        d->SpeedButton5->setDown(true);
    else if (W04 == 2)
        d->SpeedButton6->setDown(true);
    const int W05 = row.trunc(F::W05);
    if (W05 == 0)
        d->SpeedButton2->setDown(true);
    else if (W05 == 2)
        d->SpeedButton4->setDown(true);
    scan_catalogue(rails, QStringLiteral("Artikelnr"), QString::number(row.trunc(F::W06)));
}

void change_universal_joint(const ChangeTarget& t)
{
    TDatenmodul_UG* d = Datenmodul_UG;
    const EditorRow& row = *t.row;
    TADOQuery* q = DataModule1->ADOQuery_SK_SU;
    open_if_closed(q);
    d->setTag(int(t.row->id));
    DataModule1->ADOQuery_BE_ohne->setRecNo(t.D);
    d->Edit3T->setText(row.Text01);
    d->Edit1->setText(t.text("X1"));
    d->Edit7->setText(t.text("XL1"));
    d->Edit2->setText(t.text("Y1"));
    d->Edit4->setText(t.text("W03"));
    TRadioButton* connection[] = {d->RadioButton1, d->RadioButton2, d->RadioButton3, d->RadioButton4,
                                  d->RadioButton5, d->RadioButton6, d->RadioButton7};
    const int W08 = row.trunc(F::W08);
    if (W08 >= 0 && W08 < 7)
        connection[W08]->setChecked(true);
    d->TrackBar1->setPosition(row.trunc(F::W11));
    show_orientation(d->Lage, joint_orientation(row.trunc(F::Richtung)));
    scan_catalogue(q, QStringLiteral("UG"), row.Bauteil);
    d->BitBtn2->setVisible(true);
    d->BitBtn1->setVisible(false);
    d->setCaption(lookup_text(698, 0) + QStringLiteral(" UG"));
    element_change::bind(d, t.row->id);
    d->Show();
}

void change_support_element(const ChangeTarget& t)
{
    TDatenmodul_SMD* d = Datenmodul_SMD;
    const EditorRow& row = *t.row;
    TADOQuery* q = DataModule1->ADOQuery_SK_SMD;
    reopen(q, fire_case() ? QStringLiteral("select * from SMD05_10 where Auswahl < 4")
                          : QStringLiteral("select * from SMD05_10"));
    scan_catalogue(q, QStringLiteral("SMD"), t.gridBauteil);
    show_orientation(d->Lage, row.trunc(F::Richtung));
    d->Edit1->setText(t.text("X1"));
    d->Edit3T->setText(row.Text01);
    d->Edit2->setText(t.text("W24"));
    d->Edit8->setText(t.text("XL1"));
    d->BitBtn2->setVisible(true);
    d->BitBtn1->setEnabled(false);
    d->setCaption(lookup_text(698, 0) + QStringLiteral(" SMD"));
    element_change::bind(d, t.row->id);
    d->Show();
}

void change_angle_bracket(const ChangeTarget& t)
{
    TDatenmodul_WK* d = Datenmodul_WK;
    const EditorRow& row = *t.row;
    TADOQuery* q = DataModule1->ADOQuery_SK_WK;
    open_if_closed(q);
    scan_catalogue(q, QStringLiteral("WK"), t.gridBauteil);
    show_orientation(d->Lage, angle_bracket_orientation(row.trunc(F::Richtung), row.trunc(F::W35), t.C));
    d->Edit1->setText(t.text("X1"));
    d->Edit3T->setText(row.Text01);
    d->Edit2->setText(t.text("Y1"));
    d->BitBtn2->setVisible(true);
    d->BitBtn1->setEnabled(false);
    d->setCaption(change_caption(lookup_text(290, 0)));
    element_change::bind(d, t.row->id);
    d->ShowModal();
}

void change_strut(const ChangeTarget& t)
{
    close_element_dialogs();
    TDatenmodul_ST* d = Datenmodul_ST;
    const EditorRow& row = *t.row;
    TADOQuery* q = DataModule1->ADOQuery_SK_ST;
    open_if_closed(q);
    d->BitBtn1->setCaption(lookup_text(366, 0));
    d->setCaption(change_caption(lookup_text(250, 0)));
    d->setTag(int(t.row->id));
    DataModule1->ADOQuery_BE_ohne->setRecNo(t.D);
    d->Edit6->setText(row.Text01);
    // The dialog recomputes its orientation whenever its catalogue row
    // changes; the scan therefore comes before the stored orientation is
    // set up, or it would advance that orientation once more.
    count_then_first(q);
    scan_catalogue(q, QStringLiteral("Strebe"), row.Bauteil);
    d->Lage->setTag(row.trunc(F::Richtung) - 1);
    d->Lage->Click();
    element_change::bind(d, t.row->id);
    d->Show();
}

void change_threaded_rod(const ChangeTarget& t)
{
    close_element_dialogs();
    TDatenmodul_GW* d = Datenmodul_GW;
    const EditorRow& row = *t.row;
    d->Edit1->setEnabled(true);
    d->Edit1->setColor(clWindow);
    d->BitBtn1->setCaption(lookup_text(366, 0));
    d->setCaption(change_caption(lookup_text(110, 0)));
    QString sql = QStringLiteral("select * from GW05_10 where Auswahl='GWS' or Auswahl='GWR'");
    if (fire_case())
        sql = ZelPlan->TB_Profile->down()
                  ? QStringLiteral("select * from GW05_10 where Auswahl='GWF' and (HBemessung='HBN' or HBemessung='HB')")
                  : QStringLiteral("select * from GW05_10 where Auswahl='GWF' and HBemessung='HB'");
    TADOQuery* q = DataModule1->ADOQuery_SK_GW;
    reopen(q, sql);
    d->setTag(int(t.row->id));
    DataModule1->ADOQuery_BE_ohne->setRecNo(t.D);
    d->Edit3T->setText(row.Text01);
    const int R = row.trunc(F::Richtung);
    d->Lage->setTag(R - 1);
    d->Edit1->setText(t.text("X1"));
    d->Edit2->setText(t.text("Y1"));
    // A standing rod keeps its stored length; otherwise the rod reaches
    // from the ceiling down to the rail on the member.
    const double reach = parse_number(datenformular->Edit3->text()) - parse_number(datenformular->lage0->text()) -
                         parse_number(DBTeile->Panel2->caption());
    d->Edit8->setText(R == 1 ? t.text("XL1") : FloatToStr(reach));
    count_then_first(q);
    scan_catalogue(q, QStringLiteral("Gewindestab"), row.Bauteil);
    d->Lage->Click();
    element_change::bind(d, t.row->id);
    d->Show();
}

void change_cantilever_bracket(const ChangeTarget& t)
{
    close_element_dialogs();
    TDatenmodul_AK* d = Datenmodul_AK;
    const EditorRow& row = *t.row;
    const int V = int(parse_number(t.text("W26")));
    d->setCaption(change_caption(lookup_text(19, 0)));
    d->BitBtn1->setCaption(lookup_text(366, 0));
    TADOQuery* q = DataModule1->ADOQuery_SK_AK;
    if (V == 8) {
        reopen(q, QStringLiteral("select * from AK08_10 ORDER BY \"Index\""));
        d->archiv->setTag(0);
        d->Panel8->setCaption(QStringLiteral("08"));
    } else {
        reopen(q, QStringLiteral("select * from AK07_10"));
        d->archiv->setTag(1);
        d->Panel8->setCaption(QStringLiteral("07"));
    }
    d->setTag(int(t.row->id));
    DataModule1->ADOQuery_BE_ohne->setRecNo(t.D);
    d->Edit6->setText(row.Text01);
    // The form stores orientations 1 and 2 swapped: the stored direction is
    // mapped back, or a plain change would turn the bracket round.
    d->Lage->setTag(cantilever_direction(row.trunc(F::Richtung)) - 1);
    d->Edit1->setText(t.text("X1"));
    d->Edit2->setText(t.text("Y1"));
    count_then_first(q);
    scan_catalogue(q, QStringLiteral("Akonsole"), row.Bauteil);
    // Bound first: the orientation shows the place of this bracket's row.
    element_change::bind(d, t.row->id);
    d->Lage->Click();
    d->Show();
}

void change_mounting_angle(const ChangeTarget& t)
{
    TDatenmodul_MWS* d = Datenmodul_MWS;
    const EditorRow& row = *t.row;
    d->Edit1->setText(t.text("X1"));
    int h = integer_of_text(datenformular->lage0->text());
    d->Edit3T->setText(row.Text01);
    const int R = row.trunc(F::Richtung);
    show_orientation(d->Lage, R);
    d->setCaption(change_caption(lookup_text(63, 0)));
    if (R == 2 || R == 3)
        h += integer_of_text(DBTeile->Panel2->caption());
    d->Edit2->setText(QString::number(h));
    d->Panel6->setCaption(row.Bauteil);
    d->setTag(int(row.id));
    element_change::bind(d, t.row->id);
    d->ShowModal();
}

void change_rail_cantilever(const ChangeTarget& t)
{
    TDatenmodul_MS* d = Datenmodul_MS;
    const EditorRow& row = *t.row;
    // Closing the dialog (as the recalculation before the change does)
    // closes its catalogue; the change opens it again.
    open_if_closed(DataModule1->ADOQuery_SK_MS05);
    scan_rail(DataModule1->ADOQuery_SK_MS05, rail_material(row.LK, row.trunc(F::W01)), t.gridBauteil);
    if (row.trunc(F::Richtung) == 1)
        show_orientation(d->Lage, 1);
    // The rail's own place, as the mounting rail's change shows it: the
    // x field is not the user's to edit here and was never filled.
    d->Edit1->setText(t.text("X1"));
    d->Edit2->setText(t.text("Y1"));
    d->Edit6->setText(FloatToStr(row.num(F::XL1) * 1000));
    d->Edit1->setEnabled(false);
    d->Edit1->setColor(clSilver);
    d->BitBtn2->setVisible(true);
    d->BitBtn1->setEnabled(false);
    d->setCaption(change_caption(lookup_text(185, 0)));
    d->Edit3T->setText(row.Text01);
    d->setTag(1);
    element_change::bind(d, t.row->id);
    d->Show();
}

void change_mounting_rail(const ChangeTarget& t)
{
    TDatenmodul_NC* d = Datenmodul_NC;
    const EditorRow& row = *t.row;
    d->SpeedButton5->setDown(true);
    d->SpeedButton5Click(d);
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    q->Last();
    scan_rail(q, rail_material(row.LK, row.trunc(F::W01)), t.gridBauteil);
    const int R = row.trunc(F::Richtung);
    if (t.C == 0) {
        d->Lage->setTag(R - 1);
        d->LageClick(d);
    } else if (R == 0 || R == 1) {
        d->Lage->setTag(R == 0 ? 0 : -1);
        d->LageClick(d);
    }
    // The change writes the rail at the place its form shows, which the
    // user cannot edit here: the rail's own place. What the form held
    // before (the pointer's place, the rail of another construction, the
    // member level where a hanger hangs from the ceiling) moved a rail
    // taken over unchanged.
    d->Edit1->setText(t.text("X1"));
    d->Edit2a->setText(t.text("Y1"));
    d->Edit6->setText(FloatToStr(row.num(F::XL1) * 1000));
    d->Edit1->setEnabled(false);
    d->Edit1->setColor(clSilver);
    d->BitBtn2->setVisible(true);
    d->BitBtn1->setEnabled(false);
    d->setCaption(change_caption(lookup_text(185, 0)));
    d->Edit3T->setText(row.Text01);
    d->setTag(1);
    element_change::bind(d, t.row->id);
    d->Show();
}
