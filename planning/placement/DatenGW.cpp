/*
 * Places a threaded rod in the drawing, either hanging (Lage tag 0) or horizontal from x = 0 (tag
 * 1). Activation opens the rod catalogue and restores the orientation. Panel4Click then turns the
 * pointer or the typed numbers into a preview and fills the coordinate and length fields.
 * BitBtn1Click reads those same fields, checks them and writes the element row, so the edit fields
 * are the link between preview and stored element. Edit1's tag tells a pointer position (0) from a
 * typed one (1), and the form's tag holds the row under change or -1.
 */
#include "DatenGW.h"

#include <QLineEdit>
#include "PlacementClose.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PlacementCommon.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <cmath>
#include <initializer_list>

FormRef<TDatenmodul_GW> Datenmodul_GW;

namespace {

TLabel* gw_label(QWidget* parent, const char* name, const QString& caption, int l, int t)
{
    auto* x = new TLabel(parent);
    x->setObjectName(QLatin1String(name));
    x->setCaption(caption);
    x->setBounds(l, t, 110, 16);
    return x;
}

// The rod's position and, while it hangs, its distance to the ceiling,
// from which its length is drawn: judged by the shared check.
std::vector<DialogNumber> rod_numbers(TDatenmodul_GW* f)
{
    std::vector<DialogNumber> fields = position_numbers(f->Edit1, f->Edit2);
    TLabel* label = f->Label10;
    // The label is read when the callable runs, not when the list is built, so a message follows
    // the caption that FormActivate sets later. "Abstand zur Decke =" comes out as "Abstand zur
    // Decke".
    fields.push_back({f->Edit6, [label] { return label->caption().trimmed().remove(QLatin1Char('=')).trimmed(); },
                      drawing_millimetres()});
    return fields;
}

}  // namespace

TDatenmodul_GW::TDatenmodul_GW()
{
    setObjectName(QStringLiteral("Datenmodul_GW"));
    setCaption(QStringLiteral("Datenmodul_GW"));
    ansicht = make_control<TPanel>(Panel1, "ansicht", 300, 4, 10, 10);
    ansicht->setVisible(false);
    Panel5 = make_control<TPanel>(Panel1, "Panel5", 300, 2, 210, 28);
    Panel6 = make_control<TPanel>(Panel5, "Panel6", 2, 2, 100, 24);
    Panel6->setCaption(QStringLiteral("Iy = ccc"));
    Panel7 = make_control<TPanel>(Panel5, "Panel7", 104, 2, 100, 24);
    Panel7->setCaption(QStringLiteral("Wy ="));
    Image1->setVisible(false);
    // The base form's columns go first; FormActivate retitles columns 0 to 2 by index, so the
    // order of this table has to match the texts used there.
    DBGrid1->Columns.Clear();
    const struct {
        const char* field;
        const char* title;
        int width;
        bool visible;
    } columns[] = {{"Gewindestab", "Produkt", 80, true},
                   {"Material", "Material", 70, true},
                   {"Artikelnr", "Art.-Nr.", 60, true},
                   {"DIN", "DIN", 40, false}};
    for (const auto& c : columns) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.field);
        col.Title.Caption = QLatin1String(c.title);
        col.Width = c.width;
        col.Visible = c.visible;
    }
    DBGrid1->LayoutChanged();
    Edit2->setEnabled(true);
    Edit2->setColor(clWindow);
    Label10 = gw_label(Panel3, "Label10", QStringLiteral("Abstand zur Decke ="), 8, 90);
    Edit6 = make_control<TEdit>(Panel3, "Edit6", 34, 108, 70, 22);
    Edit6->setText(QStringLiteral("300"));
    Label11 = gw_label(Panel3, "Label11", QStringLiteral("mm"), 110, 112);
    Label13 = gw_label(Panel3, "Label13", QStringLiteral("Länge"), 8, 136);
    Edit8 = make_control<TEdit>(Panel3, "Edit8", 34, 154, 70, 22);
    Edit8->setText(QStringLiteral("0"));
    Label5 = gw_label(Panel3, "Label5", QStringLiteral("mm"), 110, 158);
    for (TControl* c : std::initializer_list<TControl*>{Label13, Edit8, Label5})
        c->setVisible(false);
    Label14 = gw_label(Panel3, "Label14", QStringLiteral("Cursorx="), 8, 176);
    Label14->setVisible(false);
    curx = make_control<TEdit>(Panel3, "curx", 70, 176, 40, 18);
    curx->setText(QStringLiteral("0"));
    curx->setVisible(false);
    BitBtn2->setVisible(false);
    DBEdit1 = make_control<TDBEdit>(Panel2, "DBEdit1", 0, 0, 10, 10);
    DBEdit2 = make_control<TDBEdit>(Panel2, "DBEdit2", 0, 0, 10, 10);
    DBEdit1->setVisible(false);
    DBEdit2->setVisible(false);
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_GW);
        DBEditBild->setDataSource(DataModule1->ADODataSource_SK_GW);
        DBEditBild->setDataField(QStringLiteral("Gewindestab"));
        DBEdit1->setDataSource(DataModule1->ADODataSource_SK_GW);
        DBEdit1->setDataField(QStringLiteral("Iy"));
        DBEdit2->setDataSource(DataModule1->ADODataSource_SK_GW);
        DBEdit2->setDataField(QStringLiteral("Wy"));
    }
    // The handlers are attached after the fields are bound and filled with their defaults. They
    // use Panel5 to Panel7 and Edit1, which must exist by then.
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    DBEdit1->OnChange = [this](TObject* s) { DBEdit1Change(s); };
    DBEdit2->OnChange = [this](TObject* s) { DBEdit2Change(s); };
    bind_key_up(Edit8);
    // A refusal puts back what the field held when it was entered.
    remember_on_entry(rod_numbers(this));
    // -1 stands for "no change pending"; only a tag above 0 is taken as a row ID.
    setTag(-1);
    // A virtual call from the base constructor cannot reach this class's override, so the rod
    // glyph is set by calling it here.
    FormCreate(this);
    close_on_escape(this);
}

// Null without a data module; the callers test for it before they open or read the query.
TADOQuery* TDatenmodul_GW::catalogue() const
{
    return DataModule1 ? DataModule1->ADOQuery_SK_GW : nullptr;
}

void TDatenmodul_GW::FormCreate(TObject*)
{
    placement::set_glyph(Lage, "ImageGW1");
}

void TDatenmodul_GW::FormActivate(TObject*)
{
    QFont f = font();
    // The font is set before the query opens, because the Iy and Wy panels are measured with the
    // form's font when their values arrive.
    f.setPointSize(placement::form_font_size());
    setFont(f);
    if (Graph01)
        Graph01->PaintBox3->setTag(1);
    if (TADOQuery* q = catalogue(); q && !q->Active())
        q->Open();
    // LageClick advances the orientation by one, so stepping back first makes it redraw the
    // present one: 1 becomes 0 and then 1 again, 0 becomes -1 and then 0.
    Lage->setTag(Lage->tag() - 1);
    LageClick(this);
    Label1->setCaption(placement::text(362));
    Label18->setCaption(placement::text(43));
    Label10->setCaption(placement::text(381));
    Label13->setCaption(placement::text(149));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    BitBtn2->setCaption(placement::text(366));
    // A change of a marked rod keeps its "Ändern".
    BitBtn1->setCaption(placement::text(tag() > 0 ? 366 : 365));
    if (DBGrid1->Columns.Count() > 2) {
        DBGrid1->Columns[0].Title.Caption = placement::text(522);
        DBGrid1->Columns[1].Title.Caption = placement::text(370);
        DBGrid1->Columns[2].Title.Caption = placement::text(523);
        DBGrid1->LayoutChanged();
    }
    StatusBar1->Panels(0)->setText(placement::text(534));
    // The flag is passed through a local variable and stored back in the hidden panel's tag, so it
    // lasts from one activation to the next.
    int placed = ansicht->tag();
    placement::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

// Closes the catalogue as well; FormActivate, BitBtn1Click and Panel4Click each reopen it when
// they find it inactive.
void TDatenmodul_GW::FormClose(TObject*, TCloseAction&)
{
    if (Graph01)
        Graph01->PaintBox1->setTag(-1);
    if (TADOQuery* q = catalogue())
        q->Close();
}

void TDatenmodul_GW::LageClick(TObject*)
{
    // Toggles between two states: tag 1 becomes -1 and then 0, tag 0 becomes 1. The step back in
    // FormActivate relies on -1 leading to 0.
    int t = Lage->tag() > 0 ? -1 : Lage->tag();
    ++t;
    // Without a positive lage0 the rod is turned horizontal whatever the toggle gave. A rail
    // height above 0 in DBTeile still overrides this below and ends at 0.
    const double lage0 = placement::env("lage0");
    if (lage0 <= 0)
        t = 1;
    const double ceiling = placement::env("Edit3");
    // Shared by both ways of ending up hanging. The ceiling distance is refilled only when a
    // ceiling height is known; otherwise Edit6 keeps its value.
    auto hanging_glyph = [&] {
        placement::set_glyph(Lage, "ImageGW1");
        if (ceiling > 0)
            Edit6->setText(FloatToStr(rod_ceiling_distance(ceiling, lage0)));
    };
    if (t == 0) {
        for (TControl* c : std::initializer_list<TControl*>{Edit8, Label13, Label5})
            c->setVisible(false);
        for (TControl* c : std::initializer_list<TControl*>{Edit6, Label10, Label11})
            c->setVisible(true);
        hanging_glyph();
    } else if (parse_number(DBTeile->Panel2->caption()) > 0) {
        // A rod beside a rail profile only hangs.
        t = 0;
        hanging_glyph();
    } else {
        placement::set_glyph(Lage, "ImageGW2");
        for (TControl* c : std::initializer_list<TControl*>{Edit8, Label13, Label5})
            c->setVisible(true);
        for (TControl* c : std::initializer_list<TControl*>{Edit6, Label10, Label11})
            c->setVisible(false);
    }
    // Stored last, after the rail rule may have turned 1 back into 0. The preview, the conflict
    // check and the written row all read the orientation from this tag.
    Lage->setTag(t);
}

void TDatenmodul_GW::SpeedButton1Click(TObject*)
{
    Lage->Click();
}

void TDatenmodul_GW::BitBtn1Click(TObject*)
{
    if (!accept_numbers(rod_numbers(this)))
        return;
    TADOQuery* q = catalogue();
    if (q && !q->Active())
        q->Open();
    // An open query can still have no rows; the fields are read only when there is a current one,
    // and nothing is written without it.
    const bool have = q && q->Active() && !q->IsEmpty();
    ThreadedRodCatalogueRow c;
    if (have) {
        auto num = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
        c.designation = q->FieldByName(QStringLiteral("Gewindestab")).AsString();
        c.Wy = num("Wy"), c.Iy = num("Iy"), c.G = num("G"), c.Fzul = num("Fzul");
        c.F30 = num("F30"), c.F60 = num("F60"), c.F90 = num("F90"), c.F120 = num("F120");
    }
    // A horizontal rod starts at the wall, so x is forced to 0 before the conflict check and the
    // row read the field.
    const int o = Lage->tag();
    if (o == 1)
        Edit1->setText(QStringLiteral("0"));
    // Tags of -1 and 0 are both passed on as 0, which means a new element. The ID also goes to the
    // conflict check and to write_row.
    const qint64 changing = element_change::changing_id(this, tag() > 0 ? tag() : 0);
    // A rod moved onto another rod's place would be folded into it by the
    // calculation and vanish from the anchor overview: refused as well.
    const int kindInTheWay = threaded_rod_conflict(placement::element_rows(), parse_number(Edit1->text()), o, changing);
    bool written = false;
    if (kindInTheWay == 0 && have) {
        ThreadedRodInput in;
        in.orientation = o;
        in.xText = Edit1->text();
        in.yText = Edit2->text();
        in.lengthText = Edit8->text();
        in.label = Edit3T->text();
        in.kindName = placement::text(109);
        in.fireCase = input::fire_case();
        written = placement::write_row(threaded_rod_row(c, in), changing);
        placement::repaint_canvas();
    } else if (kindInTheWay != 0) {
        placement::refuse_kind(kindInTheWay);
    }
    placement::cross_cursor();
    // This depends only on the ID, so a refused change closes the form just as a written one does.
    if (changing) {
        Close();
        placement::end_change();
    }
    // Back to "no change pending", so the next "Übernehmen" does not address the old row again.
    // The ID was read into a local variable above and is no longer needed.
    setTag(-1);
    placement::clear_marks();
    if (written)
        input::mark_changed();
    input::sort_ohne();
}

void TDatenmodul_GW::Panel4Click(TObject*)
{
    TADOQuery* q = catalogue();
    if (!q || !Statik1 || !Graph01)
        return;
    if (!q->Active())
        q->Open();
    // The scale is in pixels per 100 mm. The negated test also stops a value that is not a number,
    // before anything is divided by it.
    const double scale = parse_number(Statik1->Edit1->text());
    if (!(scale > 0))
        return;
    const int baseY = Statik1->Panel15->caption().toInt() + Statik1->Panel12->caption().toInt() - 200 + 3;
    const double d = parse_number(DBTeile->Panel2->caption());
    const double I = parse_number(Edit6->text());
    const double lage0 = placement::env("lage0");
    // With a positive lage0 the y field is locked and shows that height. Otherwise it is open, and
    // each preview fills it from Graph01->Edit7 times 1000, so 1.25 gives 1250.
    if (lage0 > 0) {
        Edit2->setEnabled(false);
        Edit2->setText(datenformular->lage0->text());
    } else {
        Edit2->setEnabled(true);
        Edit2->setText(FloatToStr(parse_number(Graph01->Edit7->text()) * 1000));
    }
    if (Edit1->tag() == 0) {
        // The canvas starts 20 px from the left, and the pointer snaps to whole 100 mm. At scale
        // 50, pixel 140 gives 120 / 50 = 2.4, rounded to 2, so "200"; the pixel is then set back
        // to 120.
        const int cx = int(parse_number(curx->text()));
        Edit1->setText(FormatFloat(QStringLiteral("0"), (cx - 20) / scale) + QStringLiteral("00"));
        curx->setText(FormatFloat(QStringLiteral("0"), parse_number(Edit1->text()) * scale / 100 + 20));
        // x is read back from the whole pixel, so it may differ slightly from the snapped value:
        // at scale 33.3, 100 mm falls on pixel 53 and the field ends at 99.
        Edit1->setText(FormatFloat(QStringLiteral("0"), (parse_number(curx->text()) * 100 - 2000) / scale));
    } else {
        // A typed x the number check would refuse (no number, outside the
        // drawing) gives no preview: its place would lie beyond what an int
        // of the sketch holds, and "Übernehmen" refuses the x anyway.
        const NumberJudgement typed = judge_number(Edit1->text(), drawing_millimetres());
        if (typed.verdict != NumberVerdict::Good)
            return;
        curx->setText(FormatFloat(QStringLiteral("0"), typed.value * scale / 100 + 20));
    }
    // Read again because both branches above have rewritten curx; the preview uses the snapped or
    // typed position, not the raw pointer.
    const int cx = int(parse_number(curx->text()));
    TPaintBox* box = Graph01->PaintBox3;
    const QString name = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("Gewindestab")).AsString();
    PartContext& pc = part_context();
    if (Lage->tag() == 0) {
        const RodPreview r = hanging_rod_preview(I, lage0, d, scale, cx, baseY, placement::plinths());
        box->setBounds(r.box.left, r.box.top, r.box.width, r.box.height);
        Edit8->setText(FloatToStr(r.length));
        // The early returns lie before this switch of the draw target, so every path that selects
        // the preview also reaches the reset to the editor at the end.
        pc.set_draw_target(dtPreview);
        pc.select(psNormal);
        draw_threaded_rod(pc, name, r.drawX, r.drawY, r.length, scale, 0);
    } else {
        Edit1->setText(QStringLiteral("0"));
        int top = box->top();
        if (lage0 > 0)
            top = int(std::trunc(baseY - scale * 50 / 100));
        // Graph01->Edit1 times 1000 gives the length, 2.5 becoming 2500, with a floor of 50. After
        // typing, Edit8 decides instead and the floor does not apply.
        double L = parse_number(Graph01->Edit1->text()) * 1000;
        if (Edit1->tag() == 1)
            L = parse_number(Edit8->text());
        else if (L < 50)
            L = 50;
        // At scale 40 a length of 2500 mm makes the box 1000 px wide. Its height is the scale
        // itself, 100 mm, with the rod drawn halfway down.
        box->setBounds(20, top, int(std::trunc(L * scale / 100)), int(std::trunc(scale)));
        Edit8->setText(FloatToStr(L));
        pc.set_draw_target(dtPreview);
        pc.select(psNormal);
        draw_threaded_rod(pc, name, 0, int(std::trunc(scale * 50 / 100)), L, scale, 1);
    }
    pc.set_draw_target(dtEditor);
}

void TDatenmodul_GW::Edit1KeyUp(TObject*, int& Key, TShiftState)
{
    // Marks x as typed before the preview runs; otherwise Panel4Click would overwrite the entry
    // with the pointer's position.
    Edit1->setTag(1);
    Panel4Click(this);
    placement::repaint_preview_box();
    if (Key == 27)
        Close();
}

// Overrides the base handler with an empty body, so a change of the bound field does nothing here.
void TDatenmodul_GW::DBEditBildChange(TObject*)
{
}

void TDatenmodul_GW::Edit1Change(TObject*)
{
    // A position left of the drawing that the pointer gives is 0; a typed
    // one is left as typed, for the number check to refuse with its range
    // ("--5" and "-1" became 0 without a word).
    if (Edit1->lineEdit()->hasFocus())
        return;
    // Setting the text runs this handler again; it stops there because 0 is not negative.
    if (!Edit1->text().isEmpty() && parse_number(Edit1->text()) < 0)
        Edit1->setText(QStringLiteral("0"));
}

void TDatenmodul_GW::DBEdit1Change(TObject*)
{
    Panel6->setCaption(QStringLiteral(" Iy = ") + DBEdit1->Text() + QStringLiteral(" cm^4 "));
    Panel6->setWidth(QFontMetrics(font()).horizontalAdvance(Panel6->caption()) + 10);
    fit_section_values();
}

void TDatenmodul_GW::DBEdit2Change(TObject*)
{
    Panel7->setCaption(QStringLiteral(" Wy = ") + DBEdit2->Text() + QStringLiteral(" cm^3 "));
    Panel7->setWidth(QFontMetrics(font()).horizontalAdvance(Panel7->caption()) + 10);
    fit_section_values();
}

// Iy and Wy side by side, each as wide as its value, at the right of the
// top row; a long value pair widens the window rather than lying over the
// other value or past the window's edge.
void TDatenmodul_GW::fit_section_values()
{
    Panel7->setLeft(Panel6->left() + Panel6->width() + 2);
    Panel5->setWidth(Panel7->left() + Panel7->width() + 2);
    // Only growth is handled: the window keeps the width of the longest pair met so far. With
    // Panel5 at 300 and 266 wide, a 540 px Panel1 has to grow by 27.
    const int wider = Panel5->left() + Panel5->width() + 1 - Panel1->width();
    if (wider <= 0)
        return;
    // The window grows to the right: the top row, the lower part with the
    // coordinates column, and the status bar grow with it.
    setClientWidth(clientWidth() + wider);
    for (TControl* c : std::initializer_list<TControl*>{Panel1, Panel2, Panel3, StatusBar1})
        c->setWidth(c->width() + wider);
}
