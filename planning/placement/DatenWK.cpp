#include "DatenWK.h"

#include "ADODB.h"
#include "Canvas.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "Image_BT.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PlacementClose.h"
#include "PlacementCommon.h"
#include "NumberField.h"
#include "Statik01.h"
#include "StorePictures.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <cmath>

FormRef<TDatenmodul_WK> Datenmodul_WK;

namespace {

TLabel* wk_label(QWidget* parent, const char* name, const QString& caption, int l, int t)
{
    auto* x = new TLabel(parent);
    x->setObjectName(QLatin1String(name));
    x->setCaption(caption);
    x->setBounds(l, t, 80, 16);
    return x;
}

double field(TADOQuery* q, const char* name)
{
    return q->FieldByName(QLatin1String(name)).AsFloat();
}

const char* const angle_glyphs[] = {"Image21", "Image22", "Image23", "Image24", "Image25", "Image26"};

}  // namespace

TDatenmodul_WK::TDatenmodul_WK()
{
    setObjectName(QStringLiteral("Datenmodul_WK"));
    setCaption(QStringLiteral("Datenmodul Winkelkonsole"));
    setClientWidth(511);
    setClientHeight(241);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 511, 32);
    Panel1->setBevelOuter(bvNone);
    SpeedButton1 = make_control<TSpeedButton>(Panel1, "SpeedButton1", 2, 2, 28, 28);
    placement::set_turn_glyph(SpeedButton1);
    Lage = make_control<TSpeedButton>(Panel1, "Lage", 32, 2, 75, 28);
    Lage->setCaption(QStringLiteral("&Lage"));
    Lage->setFlat(true);
    Label18 = wk_label(Panel1, "Label18", QStringLiteral("Bezeichnung"), 116, 9);
    Edit3T = make_control<TEdit>(Panel1, "Edit3T", 196, 5, 90, 22);
    Edit3T->setMaxLength(10);

    Panel2 = make_control<TPanel>(this, "Panel2", 0, 32, 511, 190);
    Panel2->setBevelOuter(bvNone);
    DBGrid1 = make_control<TDBGrid>(Panel2, "DBGrid1", 0, 0, 258, 190);
    for (const auto& c : {std::pair{"WK", "Winkelkonsole"}, std::pair{"Artikelnummer", "Artikelnummer"}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        col.Title.Caption = QLatin1String(c.second);
        col.Width = 120;
    }
    DBGrid1->LayoutChanged();
    Image1 = make_control<TImage>(Panel2, "Image1", 262, 4, 90, 90);
    Image1->setStretch(true);
    Image1->setTransparent(true);
    BitBtn2 = make_control<TBitBtn>(Panel2, "BitBtn2", 262, 120, 96, 28);
    BitBtn2->setCaption(QStringLiteral("Ä&ndern"));
    BitBtn1 = make_control<TBitBtn>(Panel2, "BitBtn1", 262, 154, 96, 28);
    BitBtn1->setCaption(QStringLiteral("Ü&bernehmen"));
    Panel4 = make_control<TPanel>(Panel2, "Panel4", 262, 96, 90, 20);
    Panel4->setCaption(QStringLiteral("Graph->Paint3"));
    Panel4->setVisible(false);
    DBEditBild = make_control<TDBEdit>(Panel2, "DBEditBild", 262, 96, 40, 20);
    DBEditBild->setVisible(false);
    Panel3 = make_control<TPanel>(Panel2, "Panel3", 363, 0, 148, 190);
    Label1 = wk_label(Panel3, "Label1", QStringLiteral("Koordinate:"), 8, 8);
    Label6 = wk_label(Panel3, "Label6", QStringLiteral("x ="), 8, 34);
    Edit1 = make_control<TEdit>(Panel3, "Edit1", 34, 30, 70, 22);
    Edit1->setText(QStringLiteral("0"));
    Edit1->setAlignment(taRightJustify);
    Edit1->setNumbersOnly(true);
    wk_label(Panel3, "Label2", QStringLiteral("mm"), 110, 34);
    Label7 = wk_label(Panel3, "Label7", QStringLiteral("y ="), 8, 62);
    Edit2 = make_control<TEdit>(Panel3, "Edit2", 34, 58, 70, 22);
    Edit2->setText(QStringLiteral("0"));
    Edit2->setAlignment(taRightJustify);
    Edit2->setNumbersOnly(true);
    Edit2->setEnabled(false);
    Edit2->setColor(clSilver);
    wk_label(Panel3, "Label3", QStringLiteral("mm"), 110, 62);

    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 222, 511, 19);
    for (int w : {200, 60, 60, 50})
        StatusBar1->AddPanel(w);
    StatusBar1->Panels(0)->setText(QStringLiteral("Mit Klick in Tabelle auswählen"));

    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_WK);
        DBEditBild->setDataSource(DataModule1->ADODataSource_SK_WK);
        DBEditBild->setDataField(QStringLiteral("Grafik"));
    }

    // The handlers dispatch to the most derived form's override.
    OnActivate = [this](TObject* s) { FormActivate(s); };
    remember_on_entry(position_numbers(Edit1, Edit2));
    OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    Panel4->OnClick = [this](TObject* s) { Panel4Click(s); };
    DBGrid1->OnCellClick = [this](TColumn*) { DBGrid1CellClick(DBGrid1); };
    DBEditBild->OnChange = [this](TObject* s) { DBEditBildChange(s); };
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, DBGrid1, BitBtn1, BitBtn2})
        bind_key_up(w);
    for (TControl* c : std::initializer_list<TControl*>{Panel1, DBGrid1, StatusBar1})
        c->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { DBGrid1MouseMove(s, sh, x, y); };
    setLeft(5000);
    setTop(5000);
    TDatenmodul_WK::FormCreate(this);
    close_on_escape(this);
}

void TDatenmodul_WK::bind_key_up(QWidget* control)
{
    if (auto* c = dynamic_cast<TControl*>(control))
        c->OnKeyUp = [this](TObject* s, int& key, TShiftState sh) { Edit1KeyUp(s, key, sh); };
}

TADOQuery* TDatenmodul_WK::catalogue() const
{
    return DataModule1 ? DataModule1->ADOQuery_SK_WK : nullptr;
}

void TDatenmodul_WK::FormCreate(TObject*)
{
    placement::set_glyph(Lage, angle_glyphs[0]);
}

void TDatenmodul_WK::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    StatusBar1->setFont(f);
    if (Graph01)
        Graph01->PaintBox3->setTag(1);
    if (TADOQuery* q = catalogue(); q && !q->Active())
        q->Open();
    Label1->setCaption(placement::text(362));
    Label18->setCaption(placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    BitBtn2->setCaption(placement::text(366));
    BitBtn1->setCaption(placement::text(365));
    if (DBGrid1->Columns.Count() > 1) {
        DBGrid1->Columns[0].Title.Caption = placement::text(290);
        DBGrid1->Columns[1].Title.Caption = placement::text(369);
        DBGrid1->LayoutChanged();
    }
    StatusBar1->Panels(0)->setText(placement::text(534));
    int placed = tag();
    placement::place_beside_editor(this, placed);
    setTag(placed);
}

void TDatenmodul_WK::FormDeactivate(TObject*)
{
    if (Graph01) {
        Graph01->PaintBox3->setTag(0);
        Graph01->PaintBox1->Invalidate();
    }
}

void TDatenmodul_WK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();
    if (TADOQuery* q = catalogue())
        q->Close();
}

// The walls of the construction as the editor found them; NaN for a wall
// that is not there (no wall stands at x 0 by default).
double TDatenmodul_WK::left_wall_x()
{
    const bool there = datenformular && datenformular->CheckBox2->checked();
    return there ? placement::env("Edit1") : std::nan("");
}

double TDatenmodul_WK::right_wall_x()
{
    const double x = placement::env("Edit2");
    return x > 0 ? x : std::nan("");
}

void TDatenmodul_WK::LageClick(TObject*)
{
    const int t = angle_bracket_next_orientation(Lage->tag(), placement::konstruk());
    Lage->setTag(t);
    placement::set_glyph(Lage, angle_glyphs[t]);
}

void TDatenmodul_WK::SpeedButton1Click(TObject* s)
{
    LageClick(s);
}

void TDatenmodul_WK::BitBtn1Click(TObject*)
{
    // A position that is no number places nothing; the form stays open.
    if (!accept_numbers(position_numbers(Edit1, Edit2)))
        return;
    TADOQuery* q = catalogue();
    if (q && !q->Active())
        q->Open();
    const bool have = q && q->Active() && !q->IsEmpty() && q->FindField(QStringLiteral("WK"));
    AngleBracketCatalogueRow c;
    if (have) {
        c.designation = q->FieldByName(QStringLiteral("WK")).AsString();
        c.KS1 = field(q, "KS1"), c.KS2 = field(q, "KS2"), c.KSM = field(q, "KSM");
        c.Cy1 = field(q, "Cy1"), c.Cy2 = field(q, "Cy2"), c.Cy3 = field(q, "Cy3");
        c.Fy1 = field(q, "Fy1"), c.Fy2 = field(q, "Fy2"), c.Fy3 = field(q, "Fy3"), c.Fx = field(q, "Fx");
        c.Cw1 = field(q, "Cw1"), c.Cw2 = field(q, "Cw2"), c.Cw3 = field(q, "Cw3");
    }
    const int k = placement::konstruk();
    AngleBracketInput in;
    in.tag = Lage->tag();
    in.konstruk = k;
    in.xText = Edit1->text();
    in.yText = Edit2->text();
    in.label = Edit3T->text();
    in.kindName = placement::text(290);
    in.ceilingY = placement::env("Edit3");
    in.lagex0 = placement::env("lagex0");
    in.railHeight = parse_number(DBTeile->Panel2->caption());
    in.fireCase = input::fire_case();
    const AngleBracketPlacement p = angle_bracket_placement(c, in);
    if (k > 0)
        Edit2->setText(p.yText);

    const qint64 changing = BitBtn1->tag();
    bool conflict = angle_bracket_conflict(placement::element_rows(), k, p.x, p.y, p.stored, changing);
    // Every wall construction holds its brackets at a wall: one for the left
    // wall placed anywhere else would be drawn into the other wall and carry
    // the member from outside it.
    const WallCheck wall = k == 0 ? angle_bracket_wall_check(Lage->tag(), p.x, left_wall_x(), right_wall_x())
                                  : WallCheck::ok;
    if (wall != WallCheck::ok)
        conflict = false;
    // On a ceiling or floor construction the bracket sits on the column: one
    // past the column's end would carry its loads from the air.
    const bool beyond = k > 0 && !conflict && have && placement::refuse_past_column_end(p.y, p.P);

    bool written = false;
    if (!conflict && wall == WallCheck::ok && !beyond && have) {
        written = placement::write_row(p.row, changing);
        if (written && BitBtn2->tag() != 0)
            Close();
        placement::repaint_canvas();
    } else if (conflict) {
        placement::refuse(placement::text(927));
    } else if (wall == WallCheck::missingLeft && k == 0) {
        placement::refuse(placement::text(450));
    } else if (wall == WallCheck::missingRight && k == 0) {
        placement::refuse(placement::text(452));
    }

    // Loads at the bracket's height follow the bracket that was placed.
    if (written && k > 0) {
        if (const auto update = load_update_at_bracket(c.designation, p.stored)) {
            TADOQuery& o = placement::ohne();
            for (o.First(); !o.Eof(); o.Next()) {
                const QString lk = o.FieldByName(QStringLiteral("LK")).AsString();
                if ((lk == QLatin1String("KF") || lk == QLatin1String("RR")) &&
                    o.FieldByName(QStringLiteral("Y1")).AsFloat() == p.y) {
                    o.Edit();
                    for (const auto& col : *update)
                        o.FieldByName(col.column).setValue(col.value);
                    o.Post();
                }
            }
        }
    }

    placement::recalculate_if_down();
    BitBtn1->setTag(0);
    placement::clear_marks();
    if (written)
        input::mark_changed();
    input::sort_ohne();
    placement::rebuild_list();
}

void TDatenmodul_WK::BitBtn2Click(TObject*)
{
    BitBtn2->setTag(1);
    placement::change_marked(this, QStringLiteral("WK"), [this](qint64 id) {
        BitBtn1->setTag(int(id));
        BitBtn1Click(BitBtn2);
    });
    BitBtn2->setTag(0);
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(nullptr);
    placement::clear_marks();
    placement::recalculate_if_auto();
}

void TDatenmodul_WK::Panel4Click(TObject*)
{
    TADOQuery* q = catalogue();
    if (!q || !Statik1 || !Graph01)
        return;
    if (!q->Active())
        q->Open();
    const double scale = parse_number(Statik1->Edit1->text());
    const int k = placement::konstruk();
    if (k == 0) {
        Edit2->setText(datenformular->lage0->text());
        if (placement::follow_pointer())
            Edit1->setText(FloatToStr(parse_number(Graph01->Edit1->text()) * 1000));
    } else {
        const double y = angle_bracket_height(parse_number(Graph01->Edit7->text()) * 1000, placement::env("Edit3"));
        if (placement::follow_pointer())
            Edit2->setText(FloatToStr(y));
        Edit1->setText(datenformular->lagex0->text());
    }
    int t = Lage->tag();
    const bool pair = t == 4 || t == 5;
    if (pair)
        t -= 4;
    const BracketSize* size =
        q->IsEmpty() || !q->FindField(QStringLiteral("WK")) ? nullptr
                                                           : bracket_size_of(q->FieldByName(QStringLiteral("WK")).AsString());
    if (!size || !Image_BT)
        return;
    const double rail = parse_number(DBTeile->Panel2->caption());
    const int height = pair ? int(std::trunc((rail + 2 * size->height) * scale / 100 + 1 + 10))
                            : int(std::trunc(scale / 100 * size->height + 1 + 10));
    const int width = int(std::trunc(scale / 100 * size->width + 1 + 10));
    double ox = (t == 1 || t == 3) ? width - 10 : 10;
    double oy = (t == 2 || t == 3) ? height - 10 : 10;
    if (pair)
        oy = height - scale / 100 * size->height;
    if (!ZelPlan || ZelPlan->Panel22->caption() != QLatin1String("0"))
        return;
    Image_BT->setHeight(height);
    Image_BT->setWidth(width);
    PartContext& pc = part_context();
    pc.set_draw_target(dtHover);
    pc.select(psNormal);
    draw_angle_bracket(pc, size->drawingKey, int(std::trunc(ox)), int(std::trunc(oy)), scale, t, pair ? 1 : 0, 0);
    ZelPlan->Panel22->setCaption(QStringLiteral("1"));
    pc.set_draw_target(dtEditor);
}

void TDatenmodul_WK::Edit1KeyUp(TObject*, int& Key, TShiftState)
{
    Edit1->setTag(1);
    if (Key == 27)
        Close();
}

void TDatenmodul_WK::DBGrid1CellClick(TObject*)
{
    placement::repaint_preview_box();
}

void TDatenmodul_WK::DBGrid1MouseMove(TObject*, TShiftState, int, int)
{
    forget_hover_symbol();
}

void TDatenmodul_WK::DBEditBildChange(TObject*)
{
    TADOQuery* q = catalogue();
    if (!q || !q->Active() || q->IsEmpty() || !q->FindField(QStringLiteral("Grafik")))
        return;
    const int n = q->FieldByName(QStringLiteral("Grafik")).AsInteger();
    if (n < 1 || n > 8)
        return;
    // The eight sizes share one sketch: the bracket of the orientation
    // pictures, at the size of the picture box.
    TBitmap bitmap;
    bitmap.setImage(store_picture(QStringLiteral("Image21"), Image1->width(), Image1->height()));
    Image1->Picture()->setGraphic(&bitmap);
    Image1->setTag(n);
}
