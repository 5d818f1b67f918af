/*
 * Connects the drawing context to the program's windows. part_context sets up the one PartContext
 * with its callbacks: read_part_env fills PartEnv from the forms, part_target_canvas turns a
 * device number into a canvas, and a setter stores the draw target in the tag of DBTeile, where
 * read_part_env finds it again. A form may be absent, so its pointer is tested first, and the
 * values it would supply keep their old contents or take a default. The current record of
 * ADOQuery_BE_ohne supplies the element's values through field pointers kept between calls.
 */
#include "PartTargets.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DatenWD.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Image_BT.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PipeSpan.h"
#include "Pu_anpassenu.h"
#include "Pu_imageu.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Stwrohru.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "konstruktionsauswahlu.h"

PartContext& part_context()
{
    // The lambda runs only on the first call, so the callbacks are wired once and later calls
    // return the same object.
    static PartContext& context = [] () -> PartContext& {
        static PartContext c;
        c.refresh_env = read_part_env;
        c.device_for = part_target_canvas;
        // The next refresh overwrites env.draw_target with this tag, so a target that was not
        // stored here would be lost at the next selection.
        c.store_draw_target = [](int target) {
            if (DBTeile)
                DBTeile->setTag(target);
        };
        // Part of env rather than of the context, yet set only here: read_part_env does not touch
        // it, so it survives each refresh.
        c.env.cantilever_arm_height = catalogue_cantilever_arm_height;
        return c;
    }();
    return context;
}

// A print factor that is no positive integer draws at factor 1 rather than
// stopping the report picture.
int main_window_print_factor()
{
    if (!ZelPlan)
        return 1;
    // " 5 " gives 5, while "abc", "2.5", "0" and "-2" all end up as 1.
    const int pf = StrToIntDef(ZelPlan->Edit3->text().trimmed(), 1);
    return pf > 0 ? pf : 1;
}

namespace {

TADOQuery* element_table()
{
    // A closed table counts as no table, so callers need only test for null and for an empty
    // result.
    if (!DataModule1 || !DataModule1->ADOQuery_BE_ohne->Active())
        return nullptr;
    return DataModule1->ADOQuery_BE_ohne;
}

bool down(const TSpeedButton* b)
{
    return b && b->down();
}

int t_profile(const TCheckBox* box)
{
    // An unticked box gives 0, which PartEnv reads as concrete; otherwise the bodies share the one
    // size in ComboBox8, cut to a whole number.
    if (!Statik1 || !box->checked())
        return 0;
    return int(parse_number(Statik1->ComboBox8->text()));
}

void read_workbench(PartEnv& env)
{
    // Without the window the fields keep what an earlier refresh left in env, or the defaults of
    // PartEnv.
    if (!Statik1)
        return;
    // StrToInt raises EConvertError on a caption that is no integer. The exception leaves
    // read_part_env as well, so the fields read after this point keep their earlier values.
    env.construction_kind = StrToInt(Statik1->konstruk->caption());
    env.general_labels = Statik1->CheckBox2->checked();
    env.force_labels = Statik1->CheckBox3->checked();
    env.typed_scale = parse_number(Statik1->Edit1->text());
    env.t_profile_left = t_profile(Statik1->CheckBox10);
    env.t_profile_right = t_profile(Statik1->CheckBox11);
    env.t_profile_floor = t_profile(Statik1->CheckBox12);
    env.t_profile_ceiling = t_profile(Statik1->CheckBox13);
    env.clamp_record = Statik1->Panel460->caption();
    env.clamp_height_dimension = Statik1->CheckBox17->checked();
    env.xug_dimension = Statik1->CheckBox18->checked();
    env.clamp_ceiling_height = Statik1->Edit22->text();
    env.clamp_pipe_height = Statik1->Edit24->text();
    env.clamp_pipe_x = Statik1->Edit25->text();
    env.clamp_length = Statik1->Panel443->caption();
}

void read_main_window(PartEnv& env)
{
    if (!ZelPlan)
        return;
    env.help_point = down(ZelPlan->ButtonPunkt);
    env.faded_levels = down(ZelPlan->SpeedButton64);
    env.failing_support = ZelPlan->Panel19->caption();
    env.hover_free = ZelPlan->Panel22->caption() == QLatin1String("0");
}

void read_construction_kind_buttons(PartEnv& env)
{
    if (!konstruktionsauswahl)
        return;
    env.frame_portal_kind = down(konstruktionsauswahl->SP_UP_DE) || down(konstruktionsauswahl->SP_UP_FB);
    env.pipe_clamp_kind = down(konstruktionsauswahl->SP_RS_DE);
}

void read_environment(PartEnv& env)
{
    if (datenformular) {
        env.lage0 = int(parse_number(datenformular->lage0->text()));
        env.ceiling_y = parse_number(datenformular->Edit3->text());
    }
    if (Graph01) {
        env.drawing_height = parse_number(Graph01->Edit4->text());
        env.scroll_x = Graph01->ScrollBar2->position();
    }
    if (PU_TX_DE_FB)
        env.frame_pen_color = PU_TX_DE_FB->Panel13->color();
    // The portal editor counts as active while it paints, even when another form has the focus.
    env.portal_editor_active =
        pu_anpassen && (pu_anpassen->painting || (Screen && Screen->activeForm() == pu_anpassen));
    env.body_dialog_preview = Datenmodul_Wand && Datenmodul_Wand->tag() == 1;
}

// The fields of the element table read for the current element, found by
// name once for each opening of the table rather than for every element
// drawn: a paint reads them thousands of times.
struct ElementFields {
    const TDataSet* table = nullptr;
    // Value of fields_generation() at the lookup; a different value later means the pointers below
    // must be fetched again.
    quint64 generation = 0;
    TField* lk = nullptr;
    TField* x1 = nullptr;
    TField* y1 = nullptr;
    TField* symbol = nullptr;
    TField* xl1 = nullptr;
    TField* w01 = nullptr;
};

const ElementFields& element_fields(TADOQuery& ohne)
{
    static ElementFields f;
    // Both must match: for another query object, or after the generation has changed, the stored
    // pointers may no longer belong to the table.
    if (f.table == &ohne && f.generation == ohne.fields_generation())
        return f;
    // The cache is emptied first and filled only after all lookups have succeeded. Should one of
    // them throw, f.table stays null and the next call starts over instead of using half a set.
    f = ElementFields{};
    ElementFields found;
    found.lk = &ohne.FieldByName(QLatin1StringView("LK"));
    found.x1 = &ohne.FieldByName(QLatin1StringView("X1"));
    found.y1 = &ohne.FieldByName(QLatin1StringView("Y1"));
    found.symbol = &ohne.FieldByName(QLatin1StringView("Kurzzeichen"));
    found.xl1 = &ohne.FieldByName(QLatin1StringView("XL1"));
    found.w01 = &ohne.FieldByName(QLatin1StringView("W01"));
    found.table = &ohne;
    found.generation = ohne.fields_generation();
    f = found;
    return f;
}

bool any_row_marked(const TStringGrid* grid)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cells(0, r) == QLatin1String("*"))
            return true;
    return false;
}

bool pipe_span_highlight(TADOQuery* ohne)
{
    if (!STWRohre || !ohne || ohne->IsEmpty())
        return false;
    // The element's key is only wanted when some span is marked at all.
    const TStringGrid* grid = STWRohre->StringGrid1;
    const ElementFields& f = element_fields(*ohne);
    if (!any_row_marked(grid))
        return false;
    PipeSpanKey key;
    // Coordinates enter the key as whole numbers cut toward zero, so 1250.7 becomes 1250.
    key.x1 = trunc_px(f.x1->AsFloat());
    key.y1 = trunc_px(f.y1->AsFloat());
    key.symbol = f.symbol->AsString();
    key.xl1 = f.xl1->AsString();
    key.w01 = f.w01->AsString();
    // The grid is handed over as a cell reader, column first and then row, so pipe_span_marked
    // needs no access to the window.
    return pipe_span_marked(key, grid->rowCount(), [grid](int c, int r) { return grid->cells(c, r); });
}

void read_current_element(PartEnv& env)
{
    TADOQuery* ohne = element_table();
    // Reset before the table is looked at, so a closed or empty table does not leave the previous
    // element's kind and length in env.
    env.element_kind.clear();
    env.element_xl1 = 0;
    if (ohne && !ohne->IsEmpty()) {
        const ElementFields& f = element_fields(*ohne);
        env.element_kind = f.lk->AsString();
        env.element_xl1 = parse_number(f.xl1->AsString());
    }
    env.pipe_span_highlighted = pipe_span_highlight(ohne);
}

}  // namespace

bool is_element_marked()
{
    if (!DBTeile)
        return false;
    TADOQuery* ohne = element_table();
    // The record number serves directly as the grid row, which holds only while the grid lists the
    // elements in the order of the table's records.
    const int row = ohne && !ohne->IsEmpty() ? ohne->RecNo() : 1;
    return DBTeile->StringGrid1->cells(0, row) == QLatin1String("*");
}

void read_part_env(PartEnv& env)
{
    // Without DBTeile there is no stored target, and each refresh falls back to the editor.
    env.draw_target = DBTeile ? DBTeile->tag() : dtEditor;
    env.print_factor_text = main_window_print_factor();
    env.marked = is_element_marked();
    if (DBTeile)
        env.member_height = parse_number(DBTeile->Panel2->caption());
    read_workbench(env);
    read_main_window(env);
    read_construction_kind_buttons(env);
    read_environment(env);
    read_current_element(env);
}

namespace {

TCanvas* image_canvas(TImage* image)
{
    return image ? image->Canvas() : nullptr;
}

TCanvas* paint_box_canvas(TPaintBox* box)
{
    return box ? box->Canvas() : nullptr;
}

// Clears the hover picture to the button face the hover window shows
// transparent, over the window's whole size.
TCanvas* cleared_hover_picture()
{
    if (!Image_BT)
        return nullptr;
    TCanvas* c = Image_BT->Image1->Canvas();
    c->Brush().setStyle(bsSolid);
    c->Brush().setColor(clBtnFace);
    // With pen and brush in the same colour the rectangle shows no border. Both stay set to this
    // colour on the returned canvas.
    c->Pen().setColor(clBtnFace);
    c->Rectangle(0, 0, Image_BT->width(), Image_BT->height());
    return c;
}

}  // namespace

TCanvas* part_target_canvas(int device)
{
    switch (device) {
    case dtEditor: return Graph01 ? paint_box_canvas(Graph01->PaintBox1) : nullptr;
    case dtReport:
    // Both report targets draw on the same picture, so they differ only in the target number, for
    // example in pf(), which applies the print factor to dtReport alone.
    case dtFrameReport: return zwspeicher ? image_canvas(zwspeicher->Image1) : nullptr;
    case dtPreview: return Graph01 ? paint_box_canvas(Graph01->PaintBox3) : nullptr;
    case dtPortalForm: return PU_TX_DE_FB ? paint_box_canvas(PU_TX_DE_FB->PaintBox1) : nullptr;
    case dtFrameDiagram1: return PU_Image ? image_canvas(PU_Image->Image1) : nullptr;
    case dtFrameDiagram2: return PU_Image ? image_canvas(PU_Image->Image2) : nullptr;
    case dtFrameDiagram3: return PU_Image ? image_canvas(PU_Image->Image3) : nullptr;
    case dtHover: return cleared_hover_picture();
    case devBodyDialog: return Datenmodul_Wand ? paint_box_canvas(Datenmodul_Wand->PaintBox1) : nullptr;
    case devPortalEditor:
        // The paint box is looked up by its object name; if no child has that name, findChild
        // gives null and the result is nullptr.
        return pu_anpassen ? paint_box_canvas(pu_anpassen->findChild<TPaintBox*>(QStringLiteral("PaintBox1")))
                           : nullptr;
    // An unknown device gives nullptr, on which the context keeps its current canvas.
    default: return nullptr;
    }
}

double catalogue_cantilever_arm_height(const QString& designation, int series)
{
    if (!DataModule2)
        return -1;
    TADOQuery* q = DataModule2->ADOQuery_ZEI;
    // ADOQuery_ZEI is reused with new SQL, so whatever result it held before is gone, and it stays
    // open on the bracket table afterwards.
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(series == 8 ? QStringLiteral("select * from AK08_10 ORDER BY \"Index\"")
                           : QStringLiteral("select * from AK07_10"));
    q->Open();
    // Stays -1 when no row matches.
    double a = -1;
    // The loop runs through the whole table without stopping at a match, so of several rows with
    // the same Akonsole the last one decides. The comparison is exact, including case and spaces.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("Akonsole")).AsString() == designation)
            a = q->FieldByName(QStringLiteral("Hoch")).AsFloat();
    return a;
}
