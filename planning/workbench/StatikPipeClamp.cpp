// The pipe clamp at the ceiling: the page's values become the whole
// element table.
#include "Statik01.h"

#include "ADODB.h"
#include "Canvas.h"
#include "ClampRanges.h"
#include "DF_UG_RS.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "SysUtils.h"
#include "speicher.h"
#include "Buttons.h"
#include "DF_RL_RSchelleu.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "PipeClampBuilder.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <cmath>

namespace {

JointChoice joint_of(TPanel* designation, TPanel* connector, TPanel* angle)
{
    return {designation->caption(), designation->tag(), connector->caption(), connector->tag(), angle->caption(),
            angle->tag()};
}

// Section values of the rod; the rod's name enters the statement as a value.
void read_rod(const QString& rod, PipeClampInput& in)
{
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_GW : nullptr;
    if (!q)
        return;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("select * from GW05_10 where Gewindestab = :rod"));
    q->Parameters.ParamByName(QStringLiteral("rod")).setValue(rod);
    q->Open();
    q->First();
    if (!q->IsEmpty()) {
        in.rod_wy = q->FieldByName(QStringLiteral("Wy")).AsFloat();
        in.rod_iy = q->FieldByName(QStringLiteral("Iy")).AsFloat();
        in.rod_g = q->FieldByName(QStringLiteral("G")).AsFloat();
    }
    q->Close();
}

}  // namespace

void TStatik1::Edit22Change(TObject*)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !datenformular)
        return;
    PipeClampInput in;
    in.ceiling_text = Edit22->text();
    in.pipe_y_text = Edit24->text();
    in.x_text = Edit25->text();
    in.d_text = Panel421->caption();
    in.s_text = Panel423->caption();
    in.density_text = Panel431->caption();
    in.span_text = Edit26->text();
    in.clamp_length_text = Panel443->caption();
    in.clamp_record = Panel460->caption();
    const int item = RadioGroup8->itemIndex();
    in.smd_item = item >= 0 ? RadioGroup8->items().Strings(item) : QString();
    in.left_joint = CheckBox14->checked();
    in.right_joint = CheckBox15->checked();
    in.left = joint_of(Panel453, Panel455, Panel454);
    in.right = joint_of(Panel458, Panel456, Panel457);
    in.fx_text = Edit29->text();
    in.fy_text = Edit30->text();
    if (TDF_RL_RSchelle* line = DF_RL_RSchelle) {
        in.medium = line->SpeedButton1->tag();
        in.insulated = line->SpeedButton2->tag() == 1;
        in.thickness_in_mm = line->RadioGroup1->itemIndex() == 1;
        in.thickness_text = line->ComboBox2->text();
        in.thickness_item = line->ComboBox2->itemIndex();
        in.insulation_item = line->ComboBox4->itemIndex();
        in.jacket_item = line->ComboBox5->itemIndex();
    }
    in.rohr_text = lookup_text(214);
    in.support_text = lookup_text(248);
    in.joint_text = lookup_text(267);
    read_rod(support_element(in.smd_item).rod, in);

    const PipeClampResult r = build_pipe_clamp(in);
    // Checked before the table is emptied: a pipe without a clamp keeps the
    // construction as it was.
    if (r.clamp_missing) {
        Application->MessageBox(QStringLiteral("D = ") + Panel421->caption() + QStringLiteral(" mm: ") + lookup_text(409),
                                lookup_text(8), MB_OK | MB_ICONWARNING);
        return;
    }
    datenformular->lage0->setText(r.level);
    if (!ohne->Active())
        ohne->Open();
    ohne->First();
    while (!ohne->IsEmpty())
        ohne->Delete();
    for (const RowFields& row : r.rows) {
        ohne->Append();
        for (const auto& [name, value] : row) {
            TField& f = ohne->FieldByName(name);
            if (value.typeId() == QMetaType::QString)
                f.setAsString(value.toString());
            else
                f.setAsFloat(value.toDouble());
        }
        ohne->Post();
    }
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}

QString pipe_clamp_insulation_text(int item, const QString& shown)
{
    static const int rows[] = {175, 101, 130};
    return item >= 0 && item < 3 ? lookup_text(rows[item]) : shown;
}

QString pipe_clamp_jacket_text(int item, const QString& shown)
{
    static const int rows[] = {539, 540, 541, 190};
    return item >= 0 && item < 4 ? lookup_text(rows[item]) : shown;
}

void TStatik1::Edit22KeyDown(TObject* Sender, int& Key, TShiftState)
{
    if (Key == VK_RETURN)
        Edit22Change(Sender);
}

void TStatik1::Button8Click(TObject* Sender)
{
    TDF_RL_RSchelle* line = DF_RL_RSchelle;
    if (!line)
        return;
    // Closed with its window button the dialog takes nothing over.
    if (!line->choose_pipe())
        return;
    const int row = line->StringGrid1->row();
    const double D = parse_number(line->StringGrid1->cells(4, row));
    Panel421->setCaption(FormatFloat(QStringLiteral("0.0"), D));
    Panel423->setCaption(FormatFloat(QStringLiteral("0.00"), parse_number(line->StringGrid1->cells(5, row))));
    // The insulation and the jacket by the store's words for the chosen
    // items, in the language in use. A bare pipe says so where the
    // thickness stands, with no material or jacket beside it: the weight
    // holds none either.
    const bool insulated = line->SpeedButton2->tag() == 1;
    Edit28->setText(insulated ? line->ComboBox2->text() : lookup_text(375));
    Edit27->setText(insulated ? pipe_clamp_insulation_text(line->ComboBox4->itemIndex(), line->ComboBox4->text()) : QString());
    Edit23->setText(insulated ? pipe_clamp_jacket_text(line->ComboBox5->itemIndex(), line->ComboBox5->text()) : QString());
    Panel438->setCaption(FormatFloat(QStringLiteral("0.00"), parse_number(line->Panel9->caption())) + QStringLiteral(" kg/m"));
    switch (line->SpeedButton1->tag()) {
    case 0: Panel429->setCaption(QStringLiteral("(") + lookup_text(623) + QStringLiteral(")")); break;
    case 1: Panel429->setCaption(QStringLiteral("(") + lookup_text(106) + QStringLiteral(")")); break;
    case 2: Panel429->setCaption(QStringLiteral("(") + lookup_text(171) + QStringLiteral(")")); break;
    default: break;
    }
    ClampWords words;
    words.range = lookup_text(1296);
    words.screws = lookup_text(1297);
    words.spacing = lookup_text(1298);
    words.none = lookup_text(394);
    const ClampChoice clamp = clamp_for_diameter(D, words);
    Panel460->setCaption(clamp.record);
    Label20->setCaption(clamp.label);
    Panel443->setCaption(clamp.length + QStringLiteral(" mm"));
    Edit22Change(Sender);
}

void TStatik1::choose_joint(bool left)
{
    close_element_dialogs();
    TDF_UG_RS* dialog = DF_UG_RS;
    if (!dialog)
        return;
    const double L = parse_number(Panel443->caption());
    const double xc = parse_number(Edit25->text());
    dialog->Edit1->setEnabled(true);
    dialog->Edit1->setText(FormatFloat(QStringLiteral("0"), std::trunc(left ? xc - L / 2 : xc + L / 2)));
    dialog->BitBtn1->setVisible(true);
    dialog->setCaption(lookup_text(368) + QLatin1Char(' ') + lookup_text(442));
    dialog->Lage->setTag(left ? 5 : 6);
    if (speicher) {
        TImage* picture = left ? speicher->ImageSTKU12 : speicher->ImageSTKU13;
        if (picture && !picture->Picture()->empty())
            dialog->Lage->setGlyph(drawable_image(picture->Picture()->Graphic()));
    }
    dialog->setTag(left ? 0 : 1);
    dialog->ShowModal();
    Edit22Change(this);
}

void TStatik1::Button9Click(TObject*) { choose_joint(true); }
void TStatik1::Button10Click(TObject*) { choose_joint(false); }
