#include "Datenmodul_MS.h"
#include "PlacementClose.h"
#include "NumberField.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Grids.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PlacementCommon.h"
#include "RailsData.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

FormRef<TDatenmodul_MS> Datenmodul_MS;

namespace {

const char* const rail_glyphs[] = {"Image31", "Image32", "Image33", "Image34"};

TDBEdit* section_text(QWidget* parent, const char* name, const char* field, int left, int top)
{
    auto* e = make_control<TDBEdit>(parent, name, left, top, 42, 16);
    e->setReadOnly(true);
    if (DataModule1) {
        e->setDataSource(DataModule1->ADODataSource_SK_MS05);
        e->setDataField(QLatin1String(field));
    }
    return e;
}

}  // namespace

TDatenmodul_MS::TDatenmodul_MS()
{
    setObjectName(QStringLiteral("Datenmodul_MS"));
    setCaption(QStringLiteral("Datenmodul_Montageschiene"));
    setClientWidth(509);
    setClientHeight(230);
    setLeft(520);
    Panel1->setHeight(40);
    Label17 = make_control<TLabel>(Panel1, "Label17", 2, 4, 150, 16);
    Label17->setCaption(QStringLiteral("I  =                 cm^4   "));
    Label15 = make_control<TLabel>(Panel1, "Label15", 2, 22, 150, 16);
    Label15->setCaption(QStringLiteral("W =                 cm^3"));
    DBText3 = section_text(Panel1, "DBText3", "Iy", 30, 4);
    DBText1 = section_text(Panel1, "DBText1", "Wy", 30, 22);
    DBText4 = section_text(Panel1, "DBText4", "Iz", 152, 4);
    DBText2 = section_text(Panel1, "DBText2", "Wz", 152, 22);
    DBText4->setVisible(false);
    DBText2->setVisible(false);
    SpeedButton1->setBounds(96, 6, 28, 28);
    Lage->setBounds(126, 6, 75, 28);
    Label18->setLeft(234);
    Edit3T->setLeft(234);
    Edit3T->setTop(18);
    Label13 = make_control<TLabel>(Panel1, "Label13", 330, 2, 90, 16);
    Label13->setCaption(QStringLiteral("Länge in [mm]:"));
    Edit6 = make_control<TEdit>(Panel1, "Edit6", 330, 18, 70, 22);
    Edit6->setText(QStringLiteral("1000"));
    Edit6->setAlignment(taRightJustify);
    // No digits-only rule: the check sees and names what was typed.
    free_number_keys(Edit6);
    remember_on_entry(Edit6);
    // The higher top strip leaves the client area 171 pixels above the
    // status bar: grid and buttons fit into them.
    Panel2->setBounds(0, 40, 509, 171);
    Image1->setVisible(false);
    DBGrid1->setHeight(169);
    BitBtn2->setTop(100);
    BitBtn1->setTop(134);
    DBGrid1->Columns.Clear();
    const struct {
        const char* field;
        const char* title;
        int width;
        bool visible;
    } columns[] = {{"Montageschiene", "Montageschiene", 85, true},
                   {"L", "L [m]", 30, false},
                   {"Artikelnr", "Art.-Nr.", 45, true},
                   {"Materialalt", "Oberfläche", 90, true}};
    for (const auto& c : columns) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.field);
        col.Title.Caption = QString::fromUtf8(c.title);
        col.Width = c.width;
        col.Visible = c.visible;
    }
    DBGrid1->LayoutChanged();
    Edit1->setEnabled(false);
    Edit2->setEnabled(true);
    Edit2->setColor(clWindow);
    StatusBar1->setTop(211);
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_MS05);
        DBEditBild->setDataSource(DataModule1->ADODataSource_SK_MS05);
        DBEditBild->setDataField(QStringLiteral("Montageschiene"));
    }
    placement::set_glyph(Lage, rail_glyphs[0]);
    close_on_escape(this);
}

TADOQuery* TDatenmodul_MS::catalogue() const
{
    return DataModule1 ? DataModule1->ADOQuery_SK_MS05 : nullptr;
}

void TDatenmodul_MS::FormActivate(TObject*)
{
    if (TADOQuery* q = catalogue(); q && !q->Active())
        q->Open();
    Label1->setCaption(placement::text(362));
    Label18->setCaption(placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    Label13->setCaption(placement::text(149) + QStringLiteral(" [mm]"));
    BitBtn2->setCaption(placement::text(366));
    BitBtn1->setCaption(placement::text(365));
    if (DBGrid1->Columns.Count() > 3) {
        DBGrid1->Columns[0].Title.Caption = placement::text(185);
        DBGrid1->Columns[2].Title.Caption = placement::text(523);
        DBGrid1->Columns[3].Title.Caption = placement::text(510);
        DBGrid1->LayoutChanged();
    }
    StatusBar1->Panels(0)->setText(placement::text(534));
}

void TDatenmodul_MS::FormClose(TObject*, TCloseAction&)
{
    if (TADOQuery* q = catalogue())
        q->Close();
}

void TDatenmodul_MS::LageClick(TObject*)
{
    int t = Lage->tag() > 2 ? -1 : Lage->tag();
    ++t;
    Lage->setTag(t);
    placement::set_glyph(Lage, rail_glyphs[t]);
    // The pair about y shows when the folded orientation matches the kind.
    const bool yPair = (t % 2 == 1) == (placement::konstruk() > 0);
    DBText3->setVisible(yPair);
    DBText1->setVisible(yPair);
    DBText4->setVisible(!yPair);
    DBText2->setVisible(!yPair);
    DBText4->setLeft(yPair ? 152 : 30);
    DBText2->setLeft(yPair ? 152 : 30);
}

void TDatenmodul_MS::SpeedButton1Click(TObject* s)
{
    LageClick(s);
}

bool TDatenmodul_MS::take_over()
{
    // The rail's position and length as typed: a refused one takes nothing over.
    std::vector<DialogNumber> fields = position_numbers(Edit1, Edit2);
    fields.push_back({Edit6, [this] { return Label13->caption().remove(QLatin1Char(':')).trimmed(); },
                      {0, 100000, false, false, QStringLiteral("mm")}});
    if (!accept_numbers(fields))
        return false;
    TADOQuery* q = catalogue();
    if (q && !q->Active())
        q->Open();
    if (!q || q->IsEmpty())
        return false;
    const int k = placement::konstruk();
    const qint64 changing = BitBtn2->tag();
    static const QStringList rails = {QStringLiteral("MS"), QStringLiteral("STF"), QStringLiteral("NC"),
                                      QStringLiteral("SOT")};
    bool conflict = false;
    for (const auto& r : placement::element_rows())
        if (r.id != changing && (rails.contains(r.lk) || (k == 0 && r.lk == QLatin1String("AK"))))
            conflict = true;
    bool written = false;
    if (!conflict && changing) {
        if (k == 0 && parse_number(Edit2->text()) > 0)
            datenformular->lage0->setText(FloatToStr(parse_number(Edit2->text())));
        if (k > 0 && parse_number(Edit1->text()) > 0)
            datenformular->lagex0->setText(FloatToStr(parse_number(Edit1->text())));
        RailCantileverInput in;
        auto text = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsString(); };
        in.designation = text("Montageschiene");
        in.material = text("Material");
        in.Wy = text("Wy"), in.Wz = text("Wz"), in.Iy = text("Iy"), in.Iz = text("Iz");
        in.G = q->FieldByName(QStringLiteral("G")).AsFloat();
        in.tag = Lage->tag();
        in.konstruk = k;
        in.xText = Edit1->text();
        in.yText = Edit2->text();
        in.lengthText = Edit6->text();
        in.label = Edit3T->text();
        in.kindName = placement::text(185);
        in.lage0 = placement::env("lage0");
        in.ceilingY = placement::env("Edit3");
        in.fireCase = input::fire_case();
        written = placement::write_row(rail_cantilever_row(in), changing);
        placement::clear_marks();
        Close();
        DBTeile->Close();
        DBTeile->Show();
        placement::repaint_canvas();
        if (written && Statik1 && parse_number(Statik1->Edit3->text()) != parse_number(Edit2->text())) {
            Statik1->Edit3->setText(Edit2->text());
            Statik1->SpeedButton23Click(nullptr);
        }
    } else if (conflict) {
        placement::refuse_kind(185);
    }
    placement::rebuild_list();
    Edit3T->setText(QString());
    placement::recalculate_if_down();
    if (written)
        input::mark_changed();
    input::sort_ohne();
    return written;
}

void TDatenmodul_MS::BitBtn1Click(TObject*)
{
    take_over();
}

void TDatenmodul_MS::BitBtn2Click(TObject*)
{
    BitBtn2->setTag(1);
    QString rail;
    placement::change_marked(this, QStringLiteral("NC"), [this, &rail](qint64 id) {
        BitBtn2->setTag(int(id));
        // The rail now chosen; taking it over closes the form and its query.
        TADOQuery* q = catalogue();
        const QString chosen = q && q->Active() && !q->IsEmpty()
                                   ? q->FieldByName(QStringLiteral("Montageschiene")).AsString()
                                   : QString();
        if (take_over())
            rail = chosen;
    });
    BitBtn2->setTag(0);
    // Without a changed rail the holders keep what they carry.
    if (!rail.isEmpty()) {
        rewrite_wall_holders(rail, placement::konstruk());
        input::mark_changed();
    }
    placement::recalculate_if_auto();
    input::sort_ohne();
}

void TDatenmodul_MS::Panel4Click(TObject*)
{
    // No command arms a placement for this form: it is used for changes only.
}

void TDatenmodul_MS::DBEditBildChange(TObject*)
{
}
