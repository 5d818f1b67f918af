// Change of the marked elements: walks the rows marked in the element list
// and opens the dialog of each element's kind in change mode, filled from
// its row. The dialog's own change handler overwrites the row in place.
#include "Zfl01.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "EditorAccess.h"
#include "EditorRow.h"
#include "Eing_02.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Lageru.h"
#include "LoadChecks.h"
#include "Momentu1.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "profilhalteru.h"
#include "wand.h"

#include "DF_AK_TXXu.h"
#include "DF_Zelmor_Traegeru.h"
#include "DatenAK.h"
#include "DatenFDG.h"
#include "DatenGW.h"
#include "DatenMWS.h"
#include "DatenNCu.h"
#include "DatenSS.h"
#include "DatenTP_TXX.h"
#include "DatenTrastel.h"
#include "DatenWK.h"
#include "DatenmodulR.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "kanalu.h"
#include "system100120.h"

#include <cmath>

using F = ElementField;

namespace {
QString change_caption(const QString& name)
{
    return lookup_text(698, 0) + QLatin1Char(' ') + name;
}

bool portal_kind()
{
    return konstruktionsauswahl &&
           (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down());
}

// Opens a dialog whose change mode its own subsystem fills; the editor
// names the change in its caption and hands it the record.
void open_for_change(TForm* form, const QString& name, int record, bool modal)
{
    if (!form)
        return;
    form->setCaption(change_caption(name));
    form->setTag(record);
    if (modal)
        form->ShowModal();
    else
        form->Show();
}

void change_single_force(const EditorRow& row, int C)
{
    TDF_Kraft* d = DF_Kraft;
    if (portal_kind())
        d->Edit_x->setText(FormatFloat(QStringLiteral("0"), row.trunc(F::X) + 500));
    else
        d->Edit_x->setText(FloatToStr(row.num(F::X)));
    d->Edit_BZ->setText(row.Text01);
    const int H = row.trunc(F::Richtung);
    d->Edit5->setText(FormatFloat(QStringLiteral("0.#######"), std::abs(row.num(F::Kraft1))));
    d->Edit_y->setText(
        FormatFloat(QStringLiteral("0"), parse_number(datenformular->lage0->text()) - row.num(F::W01)));
    d->BitBtn1->Show();
    d->Edit_y->setEnabled(true);
    d->setCaption(change_caption(lookup_text(147, 0)));
    if (row.ZN == QLatin1String("01"))
        d->Button2->Show();
    d->BitBtn2->setTag(1);
    int force_x = -1, lage = -1;
    if (C == 0 && (H == 0 || H == 1)) {
        force_x = 0;
        lage = H;
    } else if (C > 0 && H >= 0 && H <= 3) {
        force_x = H / 2;
        lage = H % 2;
    }
    if (force_x >= 0) {
        Statik1->Kraft_x->setTag(force_x);
        d->Lage->setTag(lage);
    }
    d->Show();
}

void change_distributed_load(const EditorRow& row, int record)
{
    Tqbelastung* d = qbelastung;
    d->Edit3->setText(row.has(F::Kraft1) ? FloatToStr(row.num(F::Kraft1)) : QString());
    d->Edit2->setText(row.has(F::XL1) ? FloatToStr(row.num(F::XL1)) : QString());
    d->Edit1->setText(FormatFloat(QStringLiteral("0"), row.trunc(F::X1) + (portal_kind() ? 500 : 0)));
    d->Edit5->setText(row.Text01);
    const int R = row.trunc(F::Richtung);
    if (R == 0)
        d->SpeedButton1->setDown(true);
    else if (R == 1)
        d->SpeedButton2->setDown(true);
    const double q = d->Edit3->text().isEmpty() ? 0 : parse_number(d->Edit3->text());
    const double b = d->Edit2->text().isEmpty() ? 0 : parse_number(d->Edit2->text());
    if (row.trunc(F::W02) == 0)
        d->SpeedButton3->setDown(true);
    else
        d->SpeedButton4->setDown(true);
    d->Edit6->setText(FormatFloat(QStringLiteral("0"), row.num(F::W01)));
    d->Edit4->setText(FormatFloat(QStringLiteral("0.00"), q * b / 1000));
    d->beenden->setCaption(lookup_text(366, 0));
    d->beenden->setEnabled(true);
    d->BitBtn1->setCaption(lookup_text(513, 0));
    d->setCaption(change_caption(lookup_text(245, 0)));
    d->setTag(record);
    d->ShowModal();
}

void change_bearing(const EditorRow& row, int record, int C)
{
    TLager* d = Lager;
    d->Edit2->setText(FloatToStr(row.num(F::X1)));
    int h = StrToIntDef(datenformular->lage0->text().trimmed(), 0);
    d->Edit1->setText(row.Text01);
    const int R = row.trunc(F::Richtung);
    d->setCaption(change_caption(row.Bauteil));
    if (R == 1)
        h += StrToIntDef(DBTeile->Panel2->caption().trimmed(), 0);
    d->Edit3->setText(C > 0 ? FloatToStr(row.num(F::Y1)) : QString::number(h));
    d->setTag(record);
    d->Button2->Hide();
    d->Button1->Show();
    d->ShowModal();
}

// Anchor bolt and profile holder: the dialog overwrites the record in
// place. The rows still marked are left as they are; deleting them after
// the dialog would delete the element just changed.
template <class Dialog>
void change_fixing(Dialog* d, const EditorRow& row, int record)
{
    d->Edit_x->setText(FloatToStr(row.num(F::X1)));
    d->Edit_y->setText(FloatToStr(row.num(F::Y1)));
    d->setCaption(change_caption(row.Bauteil));
    d->Panel19->setTag(record);
    if (d->isVisible())
        d->Close();
    d->ShowModal();
    d->Panel19->setTag(-1);
}

void change_moment(const EditorRow& row, int record)
{
    if (row.Kurzzeichen == QLatin1String("Kraft")) {
        set_control_text(Eingabe02, "Edit_Kraft", FloatToStr(row.num(F::Kraft2)));
        set_control_text(Eingabe02, "Edit3", row.Text01);
        set_control_text(Eingabe02, "Edit1", FloatToStr(row.num(F::X)));
        set_control_text(Eingabe02, "Edit2", datenformular->lage0->text());
        Eingabe02->setTag(record);
        Eingabe02->ShowModal();
    } else if (row.Kurzzeichen == QLatin1String("Moment")) {
        moment->Edit3->setText(FloatToStr(row.num(F::Kraft1) / 1000));
        moment->Edit1->setText(FloatToStr(row.num(F::Kraft2)));
        moment->Edit2->setText(FloatToStr(row.num(F::XL1)));
        moment->Edit4->setText(FloatToStr(row.num(F::X1)));
        moment->Edit5->setText(row.Text01);
        moment->setTag(record);
        moment->OK->setCaption(lookup_text(366, 0));
        moment->ShowModal();
    }
}

// The firm's beam: the dialog keeps the row's profile, length (mm) and
// orientation when it activates, and overwrites the row on "Übernehmen".
void change_firm_beam(const EditorRow& row, int record)
{
    TDF_Zelmor_Traeger* d = DF_Zelmor_Traeger;
    if (!d)
        return;
    const QString length = FormatFloat(QStringLiteral("0"), std::trunc(row.num(F::XL1) * 1000));
    d->prepare_change(record, row.Bauteil, length, row.trunc(F::Richtung));
    d->setCaption(change_caption(row.Bauteil));
    d->Show();
}

// The user-defined support: the dialog shows first, then gets the row's
// joints, connection kinds and the chosen rail.
void change_free_support(const EditorRow& row, int record)
{
    TDatenmodul_FDG* d = Datenmodul_FDG;
    if (!d)
        return;
    TADOQuery* rails = DataModule1->ADOQuery_SK_FDS;
    if (!rails->Active())
        rails->Open();
    d->Show();
    d->Button4->setCaption(lookup_text(366, 0));
    d->setCaption(change_caption(lookup_text(367, 0)));
    d->Button4->setTag(1);
    d->setTag(record);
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
    const QString article = QString::number(row.trunc(F::W06));
    for (rails->First(); !rails->Eof(); rails->Next())
        if (rails->FieldByName(QStringLiteral("Artikelnr")).AsString() == article)
            break;
}

// The mounting rail: the catalogue stands on the row's rail and material,
// the dialog on its orientation and length.
void change_mounting_rail(const EditorRow& row, const QString& designation, int C)
{
    TDatenmodul_NC* d = Datenmodul_NC;
    if (!d)
        return;
    d->SpeedButton5->setDown(true);
    d->SpeedButton5Click(d);
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    const QString material = rail_material(row.LK, row.trunc(F::W01));
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("Material")).AsString() == material &&
            q->FieldByName(QStringLiteral("Montageschiene")).AsString() == designation)
            break;
    const int R = row.trunc(F::Richtung);
    if (C == 0) {
        d->Lage->setTag(R - 1);
        d->LageClick(d);
    } else {
        d->Edit1->setText(datenformular->lagex0->text());
        if (R == 0 || R == 1) {
            d->Lage->setTag(R == 0 ? 0 : -1);
            d->LageClick(d);
        }
    }
    d->Edit2a->setText(datenformular->lage0->text());
    d->Edit6->setText(FloatToStr(row.num(F::XL1) * 1000));
    d->Edit1->setEnabled(false);
    d->Edit1->setColor(clSilver);
    d->BitBtn2->setVisible(true);
    d->BitBtn1->setEnabled(false);
    d->setCaption(change_caption(lookup_text(185, 0)));
    d->Edit3T->setText(row.Text01);
    d->setTag(1);
    d->Show();
}

void change_building(const EditorRow& row, int record)
{
    const QString& b = row.Bauteil;
    if (b == QLatin1String("Decke")) {
        if (auto* btn = wand->findChild<TControl*>(QStringLiteral("Button1")))
            btn->setTag(0);
        wand->setCaption(change_caption(lookup_text(59, 0)));
        set_control_text(wand, "Edit1", FloatToStr(row.num(F::Y1)));
        set_control_text(wand, "Label1", QStringLiteral("y ="));
    } else if (b == QLatin1String("Wand rechts")) {
        if (auto* btn = wand->findChild<TControl*>(QStringLiteral("Button1")))
            btn->setTag(1);
        wand->setCaption(change_caption(lookup_text(282, 0)));
        set_control_text(wand, "Edit1", FloatToStr(row.num(F::X1)));
        set_control_text(wand, "Label1", QStringLiteral("x ="));
    }
    wand->setTag(record);
    if (b == QLatin1String("Decke") || b == QLatin1String("Wand rechts"))
        wand->Show();
}
}  // namespace

void TGraph01::BTndern1Click(TObject* Sender)
{
    // Automatic recalculation waits until the change is written.
    ZelPlan->Panel31->setCaption(ZelPlan->SpeedButton28->down() ? QStringLiteral("Auto") : QStringLiteral("0"));
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->SpeedButton28Click(Sender);

    TStringGrid* grid = DBTeile->StringGrid1;
    const int R = grid->rowCount();
    const int C = StrToInt(Statik1->konstruk->caption());
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    for (int D = 1; D < R; ++D) {
        if (grid->cells(0, D) == QLatin1String("*")) {
            DF_Kraft->setTag(D);
            ohne->setRecNo(D);
            const EditorRow row = read_editor_row(*ohne);
            bool walk_ends = false;
            change_row(D, row, C, walk_ends);
            if (walk_ends)
                D = R;
        }
    }
    StatusBar1->Panels(0)->setText(lookup_text(347, 0));
    PaintBox1->Invalidate();
}

void TGraph01::change_row(int D, const EditorRow& row, int C, bool& walk_ends)
{
    const QString& lk = row.LK;
    const QString& sub = row.Text02;
    const QString name = row.Bauteil;
    walk_ends = true;
    if (lk == "TXWBD" || (lk == "AK" && sub == "TXTKO")) {
        open_for_change(datenmodulTrastel, name, D, false);
        walk_ends = false;
    } else if (lk == "SK") {
        open_for_change(Datenmodul_SK, name, D, false);
    } else if (lk == "FDS") {
        change_free_support(row, D);
    } else if (lk == "STF") {
        if (name.startsWith(QLatin1String("STF")))
            change_firm_beam(row, D);
        else
            open_for_change(Datenmodul_TPTXX, name, D, false);
        walk_ends = false;
    } else if (lk == "UG") {
        open_for_change(Datenmodul_UG, name, D, false);
    } else if (lk == "SMD") {
        open_for_change(Datenmodul_SMD, name, D, false);
    } else if (lk == "WK") {
        open_for_change(Datenmodul_WK, name, D, true);
    } else if (lk == "RR") {
        open_for_change(DatenmodulR, lookup_text(214, 0), D, false);
    } else if (lk == "ST") {
        open_for_change(Datenmodul_ST, name, D, false);
    } else if (lk == "GW") {
        open_for_change(Datenmodul_GW, name, D, false);
    } else if (lk == "AK" && sub == "TXAK") {
        open_for_change(DF_AK_TXX, name, D, false);
        walk_ends = false;
    } else if (lk == "AK" && sub == "TKO10") {
        open_for_change(system100120, name, D, true);
        walk_ends = false;
    } else if (lk == "AK" && sub.isEmpty()) {
        open_for_change(Datenmodul_AK, name, D, false);
    } else if (lk == "QK") {
        change_distributed_load(row, D);
    } else if (lk == "MWS") {
        open_for_change(Datenmodul_MWS, name, D, true);
    } else if (lk == "LL" || lk == "FL") {
        change_bearing(row, D, C);
    } else if (lk == "BA") {
        change_fixing(bolzenanker, row, D);
        walk_ends = false;
    } else if (lk == "PrHa") {
        change_fixing(profilhalter, row, D);
        walk_ends = false;
    } else if (lk == "MOK" || lk == "MO") {
        change_moment(row, D);
    } else if (lk == "KF") {
        change_single_force(row, C);
    } else if (lk == "WD") {
        change_building(row, D);
    } else if (lk == "NC") {
        open_for_change(Datenmodul_MS, name, D, false);
    } else if (lk == "NC7") {
        change_mounting_rail(row, row.Bauteil, C);
    } else if (lk == "LKA") {
        if (rechteckkanal)
            rechteckkanal->change_row(D);
        walk_ends = false;
    } else if (lk.startsWith(QLatin1String("TP_"))) {
        // Portal members are changed in the portal editor of the frames.
        walk_ends = false;
    } else {
        walk_ends = false;
    }
}
