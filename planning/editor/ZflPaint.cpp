// Painting of the construction: the frame of one paint, the environment and
// member pass, the automatic scale, and the blocks of the main loop that
// hand every row of ohne to the drawing routine of its kind.
#include "Zfl01.h"

#include "ADODB.h"
#include "Auto_belastungu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "EditorAccess.h"
#include "EditorGeometry.h"
#include "ElementPaletteUpdate.h"
#include "EditorRow.h"
#include "ExtCtrls.h"
#include "FWD_XXX.h"
#include "FireCaption.h"
#include "PortalMembers.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "FailureMessages.h"
#include "FoundationRoutines.h"
#include "FrameParts.h"
#include "HeightScale.h"
#include "LoadChecks.h"
#include "Grids.h"
#include "MemberPass.h"
#include "PaintControls.h"
#include "BracketBlocks.h"
#include "PaintBlocks.h"
#include "PaintFrame.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "StaticsAccess.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"
#include "InputCommon.h"
#include "matrix4Cu.h"
#include "Vorauswahlu.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <set>

using F = ElementField;
using namespace editor_paint;

namespace {
const QString kPaintSort = QStringLiteral("X1, Y1, Bauteil, Richtung, LN DESC");
const QString kListSort = QStringLiteral("X1, Y1, Bauteil, Richtung");
// Designations of the frame system's beam profiles begin with it.
const QString kFramePrefix = QStringLiteral("TP T");

bool painting_now = false;
// Set while the painting holds the element table in its own sort order with
// the data-aware controls switched off.
bool table_held = false;

// Gives the element table back in the list's order.
void release_table(TADOQuery* ohne, bool to_last)
{
    if (!table_held || !ohne || !ohne->Active())
        return;
    ohne->setSort(kListSort);
    if (to_last)
        ohne->Last();
    ohne->EnableControls();
    table_held = false;
}

// The canvas of a draw target while no other owner has wired the shared
// drawing context to the windows.
TCanvas* editor_device(int device)
{
    if (!Graph01)
        return nullptr;
    switch (device) {
    case dtEditor: return Graph01->PaintBox1->Canvas();
    case dtPreview: return Graph01->PaintBox3->Canvas();
    case dtReport:
    case dtFrameReport: return zwspeicher ? zwspeicher->Image1->Canvas() : nullptr;
    default: return nullptr;
    }
}

// IDs of the rows marked in the element list. The list mirrors ohne in the
// list order, so its row n is the n-th ID in that order.
std::set<qint64> marked_ids(TADOQuery* ohne)
{
    std::set<qint64> ids;
    if (!DBTeile || !ohne->Active())
        return ids;
    TStringGrid* grid = DBTeile->StringGrid1;
    // The list keeps each row's ID in column 12 where it shows one.
    for (int r = 1; r < grid->rowCount(); ++r) {
        const QString id = grid->cells(12, r);
        if (!id.isEmpty() && grid->cells(0, r) == QLatin1String("*"))
            ids.insert(id.toLongLong());
    }
    if (!ids.empty() || grid->colCount() > 12)
        return ids;
    ohne->setSort(kListSort);
    int r = 1;
    for (ohne->First(); !ohne->Eof() && r < grid->rowCount(); ohne->Next(), ++r)
        if (grid->cells(0, r) == QLatin1String("*"))
            ids.insert(ohne->FieldByName(QStringLiteral("ID")).AsInteger());
    return ids;
}

double rail_height_of_list()
{
    return DBTeile ? parse_number(DBTeile->Panel2->caption()) : 0;
}

// The ceiling level of the environment form in whole millimetres; a
// ceiling with decimals must neither stop the painting nor count as 0.
int painted_ceiling_level()
{
    return itrunc(parse_number(datenformular->Edit3->text()));
}

void enable_timer(QWidget* form, const char* name)
{
    if (auto* t = input::control<TTimer>(form, name))
        t->setEnabled(true);
}

void set_control_visible(QWidget* form, const char* name, bool visible)
{
    if (auto* c = input::control<TControl>(form, name))
        c->setVisible(visible);
}

// The editor's caption before any member is known; frame portals name
// their profile series instead.
QString editor_caption(bool portal)
{
    if (!portal)
        return lookup_text(199, 0) + QLatin1Char(' ') + (ZelPlan ? ZelPlan->Panel18->caption() : QString());
    const int size = item_index_of(Statik1, "RadioGroup6", 0) == 1 ? 100 : 80;
    return lookup_text(253, 0) + QStringLiteral(" Trastel ") + FormatFloat(QStringLiteral("0"), size);
}

// The pipe clamp at the ceiling measures its member from the workbench.
MemberPassInput member_pass_input(const PaintFrame& f)
{
    MemberPassInput mi;
    mi.k = f.k;
    mi.lage0 = datenformular ? parse_number(datenformular->lage0->text()) : 0;
    mi.lagex0 = datenformular ? parse_number(datenformular->lagex0->text()) : 0;
    mi.fire_case = ZelPlan && ZelPlan->feuer->tag() == 1;
    mi.pipe_clamp_ceiling = konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down();
    if (mi.pipe_clamp_ceiling) {
        mi.clamp_x = parse_number(Statik1->Edit25->text());
        mi.clamp_ceiling = parse_number(Statik1->Edit22->text());
        mi.clamp_pipe_y = parse_number(Statik1->Edit24->text());
    }
    return mi;
}

// The environment form takes the building body the pass found.
void write_environment(const MemberPassResult& mp)
{
    if (!datenformular)
        return;
    auto* df = datenformular.get();
    auto text = [](double v) { return FloatToStr(v); };
    df->Edit1->setText(mp.left_wall_x >= 0 ? text(mp.left_wall_x) : QStringLiteral("0"));
    df->Edit2->setText(mp.right_wall_x >= 0 ? text(mp.right_wall_x) : QStringLiteral("0"));
    df->Edit3->setText(mp.ceiling_y >= 0 ? text(mp.ceiling_y) : QStringLiteral("0"));
    df->Edit4->setText(mp.floor_y >= 0 ? text(mp.floor_y) : QStringLiteral("0"));
    df->CheckBox2->setChecked(mp.left_wall_x >= 0);
    df->CheckBox1->setChecked(mp.floor_y >= 0);
    df->WL->setCaption(QString::number(mp.wall_left_thickness));
    df->WR->setCaption(QString::number(mp.wall_right_thickness));
    df->WD->setCaption(QString::number(mp.ceiling_thickness));
    df->WF->setCaption(QString::number(mp.floor_thickness));
    df->Edit6->setText(QString::number(mp.plinths.size()));
    TEdit* plinth_edits[3][4] = {{df->Edit5, df->Edit7, df->Edit8, df->Edit15},
                                 {df->Edit9, df->Edit10, df->Edit11, df->Edit16},
                                 {df->Edit12, df->Edit13, df->Edit14, df->Edit17}};
    TPanel* kinds[3] = {df->sockel1, df->sockel2, df->sockel3};
    for (size_t i = 0; i < 3; ++i) {
        const bool used = i < mp.plinths.size();
        const Plinth p = used ? mp.plinths[i] : Plinth{};
        plinth_edits[i][0]->setText(used ? text(p.x) : QStringLiteral("0"));
        plinth_edits[i][1]->setText(used ? text(p.width) : QStringLiteral("0"));
        plinth_edits[i][2]->setText(used ? text(p.height) : QStringLiteral("0"));
        plinth_edits[i][3]->setText(used ? text(p.level) : QStringLiteral("0"));
        kinds[i]->setCaption(used ? QString(p.kind) : QStringLiteral("0"));
    }
}

// A kind button pressed as a user would: its handler sees it down.
void press(TSpeedButton* b)
{
    b->setDown(false);
    b->Click();
    b->setDown(true);
}

// The construction kind stored in the building-body rows (W06) is pressed
// again, so that the workbench and the editor are laid out for it.
void restore_construction_kind(TGraph01* g, const std::vector<EditorRow>& rows)
{
    auto* ka = konstruktionsauswahl.get();
    if (!ka)
        return;
    TSpeedButton* buttons[9] = {ka->SP_LRW,   ka->SP_LW,    ka->SP_DEFB,  ka->SP_DE,    ka->SP_FB,
                                ka->SP_DE_AN, ka->SP_UP_DE, ka->SP_UP_FB, ka->SP_RS_DE};
    int kind = ka->SP_UP_FB->down() ? 7 : -1;
    for (const EditorRow& row : rows) {
        if (row.LK != QLatin1String("WD"))
            continue;
        if (row.has(F::W06))
            kind = row.trunc(F::W06);
        if (kind >= 0 && kind <= 8) {
            // The kind already down keeps the drawing area's height; a kind
            // not yet down (a file just opened) is laid out afresh, or the
            // height another kind left would push the diagram and the
            // status line out of the window.
            ka->SP_LRW->setTag(buttons[kind]->down() ? 100 : 0);
            press(buttons[kind]);
            if (kind == 2 || kind == 4)
                g->Panel5->setHeight(g->Panel4a->height());
        }
        ka->SP_LRW->setTag(0);
        if (vorauswahl)
            vorauswahl->setTag(1);
    }
    // Elements without any building body make a construction between two
    // walls, the kind a new construction starts with. The pipe clamp at the
    // ceiling is the one kind its rows never record, so it is kept: falling
    // back would turn every such construction into a wall construction.
    const bool fire_case = ZelPlan && ZelPlan->feuer->tag() == 1;
    if (kind == -1 && !fire_case && !rows.empty() && !ka->SP_RS_DE->down()) {
        if (vorauswahl)
            vorauswahl->setTag(1);
        press(ka->SP_LRW);
    }
    if (vorauswahl)
        set_control_visible(ZelPlan, "Panel16", vorauswahl->tag() == 1);
}

// The member rows carry load number 01; the attachment list starts with
// the member's line, and the load auto-correction numbers the brackets,
// frame connectors and cantilevers of a vertical construction after it.
void number_elements(TADOQuery* ohne, const std::vector<EditorRow>& rows, const MemberPassResult& mp, int k)
{
    if (ohne && ohne->Active()) {
        for (qint64 id : mp.numbered_ids) {
            if (ohne->Locate(QStringLiteral("ID"), id) && ohne->FieldByName(QStringLiteral("LN")).AsString() != "01") {
                ohne->Edit();
                ohne->FieldByName(QStringLiteral("LN")).setAsString(QStringLiteral("01"));
                ohne->Post();
            }
        }
    }
    // The list describes this paint's rows only: it starts with the member's
    // line, or empty without a member, so that lines of an earlier paint are
    // neither read by the load checks nor numbered again.
    TListBox* list = speicher ? speicher->LB_LN_ZN : nullptr;
    if (list) {
        list->items().Clear();
        if (!mp.attachment_header.isEmpty())
            list->items().Add(mp.attachment_header);
    }
    if (auto_belastung && ohne && ohne->Active() && list) {
        const QStringList connectors = {part_keys::slide_shoe_80, part_keys::end_connector_80,
                                        part_keys::connector_80};
        for (qint64 id : numbering_order(rows, k, connectors))
            if (ohne->Locate(QStringLiteral("ID"), id))
                auto_belastung->Button1Click(nullptr);
    }
    if (list)
        list->setSorted(true);
    if (datenformular)
        datenformular->WLClick(nullptr);
}
}  // namespace

void show_fire_rows()
{
    Statik1->LabelFWD->setEnabled(true);
    Statik1->RG_brand->setVisible(true);
    Statik1->Image_brand->setVisible(true);
    if (ZelPlan)
        ZelPlan->feuer->setTag(1);
}

void TGraph01::PaintBox1Paint(TObject*)
{
    if (painting_now)
        return;
    painting_now = true;
    try {
        // A paint writes back what it finds changed, row by row (the
        // extents of every force of a file written elsewhere): one commit
        // for all of them, wherever the paint comes from.
        if (ZelPlan && ZelPlan->Timer2->tag() > 0 && DataModule1)
            write_in_one_commit([this] { paint_construction(); });
        else
            paint_construction();
    } catch (const std::exception& e) {
        // A conversion error ends the paint; the element list must not stay
        // frozen in the painting's order.
        release_table(DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr, false);
        painting_now = false;
        // What a paint writes back it works out anew at every paint. On a
        // full or read-only disk it stays unwritten, and the command that
        // needs the disk says so: a box raised by a paint would come again
        // with every paint after it, and say a failure twice.
        if (!storage_failure_cause(e).isEmpty())
            return;
        throw;
    } catch (...) {
        release_table(DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr, false);
        painting_now = false;
        throw;
    }
    painting_now = false;
}

void TGraph01::restore_kind_of_rows()
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    std::vector<EditorRow> rows;
    if (ohne && ohne->Active() && ZelPlan && ZelPlan->Timer2->tag() > 0 && !painting_now) {
        ohne->DisableControls();
        table_held = true;
        ohne->setSort(kPaintSort);
        read_editor_rows(*ohne, rows);
        release_table(ohne, true);
    }
    restore_construction_kind(this, rows);
}

void TGraph01::paint_construction()
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    PartContext& pc = part_context();
    if (!pc.device_for)
        pc.device_for = editor_device;

    PaintFrame f;
    f.pc = &pc;
    f.draw_target = DBTeile ? DBTeile->tag() : 0;
    f.P = ScrollBar2->position();
    f.w = f.draw_target == dtReport ? std::max(1, StrToIntDef(ZelPlan->Edit3->text(), 3)) : 1;
    f.d = StrToInt(Statik1->Panel12->caption()) - 200;
    const bool started = ZelPlan && ZelPlan->Timer2->tag() > 0;
    env_left_wall_x = env_right_wall_x = env_ceiling_y = env_floor_y = -1;
    if (datenformular)
        datenformular->ListBox1->items().Clear();

    std::vector<EditorRow>& rows = paintRows_;
    rows.clear();
    std::set<qint64> marks;
    if (ohne && ohne->Active() && started) {
        ohne->DisableControls();
        table_held = true;
        marks = marked_ids(ohne);
        ohne->setSort(kPaintSort);
        read_editor_rows(*ohne, rows);
    }
    const size_t n = rows.size();
    if (ZelPlan) {
        ZelPlan->SpeedButton25->setEnabled(n > 0);
        ZelPlan->SpeedButton28->setEnabled(n > 0);
    }
    if (n > 0)
        set_control_visible(Statik1, "Panel22a", true);
    restore_construction_kind(this, rows);
    f.portal_ceiling = konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down();
    f.portal_floor = konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down();
    f.k = StrToInt(Statik1->konstruk->caption());
    f.G = StrToInt(Statik1->Panel15->caption());
    const bool portal = f.portal_ceiling || f.portal_floor;
    Panel15->setCaption(editor_caption(portal));
    if (DBTeile)
        DBTeile->Panel2->setCaption(QStringLiteral("0"));

    show_fire_case();
    if (auto_belastung)
        auto_belastung->StringGrid1->setRowCount(5);

    // Environment and member pass.
    const MemberPassResult mp = member_pass(rows, member_pass_input(f));
    env_left_wall_x = mp.left_wall_x;
    env_right_wall_x = mp.right_wall_x;
    env_ceiling_y = mp.ceiling_y;
    env_floor_y = mp.floor_y;
    f.lage0 = mp.lage0;
    f.lagex0 = mp.lagex0;
    f.u = mp.u;
    f.ceiling_y = mp.ceiling_y;
    f.member_length = mp.o;
    f.member_height_default = mp.member_height_default;
    write_environment(mp);
    if (mp.member_present) {
        if (DBTeile) {
            DBTeile->Panel2->setCaption(FloatToStr(mp.u));
            DBTeile->MS_Lang->setCaption(FormatFloat(QStringLiteral("0.00"), mp.t));
        }
        if (ZelPlan) {
            ZelPlan->Montageschiene->setCaption(mp.member_caption);
            ZelPlan->Montageschiene->setTag(mp.member_tag);
        }
        LKName->setCaption(mp.member_family);
        if (speicher)
            speicher->Lang->setText(FloatToStr(mp.o));
        if (control_checked(Statik1, "CheckBox4a", true))
            Panel15->setCaption(portal ? editor_caption(true)
                                       : lookup_text(199, 0) + QLatin1Char(' ') + mp.profile_text +
                                             (ZelPlan ? ZelPlan->Panel18->caption() : QString()));
        PaintBox1->Canvas()->Font().setColor(clBlack);
        PaintBox1->Canvas()->Pen().setColor(clBlack);
    }
    if (mp.fire_rows)
        show_fire_rows();
    number_elements(ohne, rows, mp, f.k);
    // The blocks see the load numbers just given.
    if (!rows.empty()) {
        ohne->setSort(kPaintSort);
        read_editor_rows(*ohne, rows);
    }
    if (ZelPlan && ZelPlan->Edit1->tag() == 0 && !mp.yield_strength.isEmpty())
        ZelPlan->Edit1->setText(mp.yield_strength);
    if (datenformular) {
        datenformular->lagex0->setText(f.k >= 1 ? FloatToStr(mp.lagex0) : QStringLiteral("0"));
        datenformular->lage0->setText(f.k == 0 ? FloatToStr(mp.lage0) : QStringLiteral("0"));
        Statik1->Edit3->setText(datenformular->lage0->text());
        Statik1->Edit4->setText(datenformular->lagex0->text());
        Statik1->Edit8->setText(datenformular->Edit3->text());
        Statik1->Edit9->setText(datenformular->Edit2->text());
    }
    enable_timer(Statik1, "Timer1");

    // Automatic scale and the vertical base.
    const bool auto_on = Statik1->CheckBox1->checked();
    AutoScaleResult as;
    as.h = mp.h;
    as.l = mp.l;
    as.hp = mp.h;
    as.lp = mp.l;
    if (auto_on) {
        AutoScaleInput ai;
        ai.t = mp.t;
        ai.h = mp.h;
        ai.l = mp.l;
        ai.g = mp.g;
        ai.k = f.k;
        ai.canvas_width = PaintBox1->width();
        ai.canvas_height = PaintBox1->height();
        ai.ceiling_y = datenformular ? parse_number(datenformular->Edit3->text()) : 0;
        ai.lagex0 = datenformular ? parse_number(datenformular->lagex0->text()) : mp.lagex0;
        ai.extra_width = parse_number(Edit8a->text());
        ai.portal = portal;
        ai.portal_floor = f.portal_floor;
        if (portal && PU_TX_DE_FB) {
            ai.post_height = control_int(PU_TX_DE_FB, "Edit4", 0);
            ai.span = control_int(PU_TX_DE_FB, "Edit5", 0);
            ai.portal_k = control_int(Statik1, "portal_K", 0);
        }
        as = auto_scale(ai);
        Edit4->setText(FloatToStr(as.edit4));
        Edit5->setText(FloatToStr(as.edit5));
        Edit6->setText(FloatToStr(as.edit6));
        Statik1->Edit1->setText(QString::number(as.scale));
    }
    f.s = std::max(1, itrunc(parse_number(Statik1->Edit1->text())));
    const bool fitted = auto_on && ZelPlan && ZelPlan->anpassen && ZelPlan->anpassen->down();
    if (fitted) {
        f.G = fitted_base(as.h, f.s, f.portal_ceiling);
        f.d = 0;
        Statik1->Panel15->setCaption(QString::number(f.G));
        Statik1->Panel12->setCaption(QStringLiteral("200"));
    }
    // A fitted drawing stays in place: nothing to scroll.
    ScrollBar1->setVisible(!fitted);
    ScrollBar2->setVisible(!fitted);
    if (zwspeicher) {
        const int pw = f.draw_target == dtReport ? f.w : 1;
        zwspeicher->Image1->setBounds(0, 0, 660 * pw, 780 * pw);
        // The picture itself takes the size too: the height scale draws into
        // it on every paint, so it exists before a report sizes it.
        TBitmap* picture = zwspeicher->Image1->Picture()->Bitmap();
        if (picture->width() != 660 * pw || picture->height() != 780 * pw)
            picture->SetSize(660 * pw, 780 * pw);
    }
    if (f.draw_target == dtReport) {
        PrintLayoutInput pi;
        pi.image_width = zwspeicher->Image1->width();
        pi.image_height = zwspeicher->Image1->height();
        pi.w = f.w;
        pi.k = f.k;
        pi.t = mp.t;
        pi.h = as.h;
        pi.lp = as.lp;
        pi.hp = as.hp;
        pi.ceiling_y = datenformular ? parse_number(datenformular->Edit3->text()) : 0;
        pi.lagex0 = datenformular ? parse_number(datenformular->lagex0->text()) : mp.lagex0;
        pi.extra_width = parse_number(Edit8a->text());
        pi.label_width = speicher ? StrToInt(speicher->Edit_w05->text().trimmed()) : 0;
        const PrintLayoutResult pr = print_layout(pi);
        f.s = pr.scale;
        f.G = pr.base;
        f.P = 0;
        f.d = 0;
        Statik1->Edit1->setText(QString::number(f.s));
        if (f.k >= 1)
            set_control_text(Statik1, "massstab", QString::number(f.G));
        Statik1->Panel15->setCaption(QString::number(f.G));
        Statik1->Panel12->setCaption(QStringLiteral("200"));
    }
    draw_height_scales(f);
    if (ZelPlan && ZelPlan->SB_4S->down())
        Statik1->wand_r->setVisible(false);
    for (TSpeedButton* b : {Statik1->SpeedButton32, Statik1->SpeedButton27, Statik1->SpeedButton26})
        b->setEnabled(false);
    f.force_labels = Statik1->CheckBox3->checked();
    f.canvas_width = PaintBox1->width();
    f.reach = 0;
    Edit8a->setText(QStringLiteral("0"));
    Image4->setLeft(0);
    if (speicher) {
        speicher->Edit_w05->setText(QStringLiteral("0"));
        speicher->Edit_x_w05->setText(QStringLiteral("0"));
    }

    // The shared drawing context reads these values of the windows.
    pc.env.draw_target = f.draw_target;
    pc.env.print_factor_text = f.w;
    pc.env.construction_kind = f.k;
    pc.env.member_height = f.u;
    pc.env.force_labels = f.force_labels;
    pc.env.general_labels = Statik1->CheckBox2->checked();
    pc.env.lage0 = int(f.lage0);
    pc.env.frame_portal_kind = portal;
    pc.env.typed_scale = f.s;
    pc.env.ceiling_y = std::max(0.0, f.ceiling_y);
    pc.env.scroll_x = int(f.P);
    pc.set_draw_target(f.draw_target);
    if (f.draw_target == dtReport && zwspeicher)
        zwspeicher->Image1->Canvas()->FillRect(Rect(0, 0, zwspeicher->Image1->width(), zwspeicher->Image1->height()));

    // Main loop: the query walks along so that write-backs reach the row.
    TField* id_field = nullptr;
    if (ohne && n > 0) {
        ohne->First();
        id_field = &ohne->FieldByName(QStringLiteral("ID"));
    }
    // The rows were read in the query's order, so the next row is nearly
    // always the one wanted; a search over the table is the fallback.
    auto at = [&](qint64 id) { return !ohne->Eof() && id_field->AsInteger() == id; };
    for (size_t i = 0; i < n; ++i) {
        f.row_index = i;
        pc.env.marked = marks.count(rows[i].id) > 0;
        pc.env.element_kind = rows[i].LK;
        pc.env.element_xl1 = rows[i].num(F::XL1);
        if (id_field && !at(rows[i].id)) {
            ohne->Next();
            if (!at(rows[i].id))
                ohne->Locate(QStringLiteral("ID"), rows[i].id);
        }
        paint_row(f, rows[i]);
        if (f.last_nx + 40 > Image4->left())
            Image4->setLeft(f.last_nx + 40);
    }
    pc.env.marked = false;
    if (speicher && f.label_moved) {
        speicher->Edit_w05->setText(QString::number(f.label_w));
        speicher->Edit_x_w05->setText(QString::number(f.label_x));
    }
    lastPaintRows_ = int(n);
    finish_paint(f, started);
}

// End of the painting: the printed metre scale, the construction's extents
// above the member, the palette and tool state, and the list order.
void TGraph01::finish_paint(const PaintFrame& f, bool started)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (f.k >= 1 && f.draw_target == dtReport)
        draw_print_metre_scale(f);
    if (datenformular && parse_number(datenformular->Edit3->text()) > 0)
        Edit4->setText(FloatToStr(parse_number(datenformular->Edit3->text()) -
                                  parse_number(datenformular->lage0->text())));
    const bool anchors = konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down();
    const bool portal = f.portal_ceiling || f.portal_floor;
    if (ZelPlan && ZelPlan->SB_4S->down()) {
        if (anchors || portal) {
            if (matrix4C) {
                // Without its ceiling (deleted, then brought back by undo)
                // the construction was drawn as one between walls, which
                // chose the wall tools; the ceiling back, the anchors' tools
                // come back with it, as opening the file chooses them.
                // Without them the level refresh takes the rail for a wall
                // rail too near the ceiling and moves the construction.
                if (anchors && !matrix4C->DE_AN_Pontix->down())
                    for (TToolButton* b : {matrix4C->LW_Pontix, matrix4C->LRW_Pontix, matrix4C->DE_AN_Pontix, matrix4C->P_U_Pontix})
                        b->setDown(b == matrix4C->DE_AN_Pontix);
                matrix4C->Timer1->setEnabled(true);
            }
        } else {
            update_element_palette(f.palette_state == 5 ? 1 : f.palette_state);
            if (Statik1->Image_brand->visible() || ZelPlan->feuer->tag() == 1)
                update_element_palette(6);
            if (matrix4C)
                matrix4C->LW_Pontix->Click();
        }
    }
    if (matrix4C && ((ZelPlan && ZelPlan->SB_4C->down()) ||
                     (konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down())))
        matrix4C->Timer1->setEnabled(true);
    if (f.draw_target >= 0 && PaintBox1->tag() >= -1 && PaintBox3->tag() == 0 && f.k == 0) {
        if (!anchors)
            PaintBox4->Invalidate();
        PaintBox2->Invalidate();
    }
    // The automatic scale may change with any paint, in every kind of
    // construction: the ruler under the drawing follows it.
    if (f.draw_target == dtEditor) {
        renew_stale_ruler();
        // The kind's layout in this paint may have set another drawing
        // height, which the pointer read-outs and the height scale use from
        // now on: the drawing follows at once, or a click lands off it.
        if (StrToInt(Statik1->Panel12->caption()) - 200 != f.d)
            PaintBox1->Invalidate();
    }
    if (f.reach > 0)
        Edit8a->setText(FloatToStr(f.reach));
    B6a->setCaption(QString::number(f.fixing_count));
    B6b->setCaption(QString::number(f.support_elements));
    if (Statik1 && Statik1->baumstruktur->tag() == 0 && f.k >= 1) {
        Statik1->reset_building_tree();
        Statik1->baumstruktur->setTag(1);
    }
    Timer1Timer(nullptr);
    if (ohne && ohne->Active() && !table_held)
        ohne->setSort(kListSort);
    release_table(ohne, started);
    f.pc->set_draw_target(f.draw_target < 0 ? f.draw_target : dtEditor);
    // The portal's members were checked as they were painted on screen.
    if (portal && f.k == 0 && f.draw_target != dtReport)
        painted_checks_done(PaintedChecks::PortalMembers);
}

void TGraph01::draw_height_scales(const PaintFrame& f)
{
    if (f.k >= 1 && f.draw_target == dtReport)
        draw_height_scale(2);
    if (f.k == 0) {
        draw_height_scale(4);
        draw_height_scale(5);
    } else if (f.draw_target != dtReport) {
        draw_height_scale(0);
        PaintBox5->Invalidate();
    }
}

// The horizontal metre scale under a printed vertical construction, drawn
// with a canvas of its own so the shared drawing canvas keeps its state.
void TGraph01::draw_print_metre_scale(const PaintFrame& f)
{
    if (!zwspeicher)
        return;
    QImage* image = zwspeicher->Image1->Canvas()->image();
    if (!image)
        return;
    TCanvas c(image);
    const int w = f.w;
    const int y0 = StrToInt(Statik1->Panel15->caption()) + StrToInt(Statik1->Panel12->caption()) - 200 + 30 * w;
    c.Pen().setColor(clBlack);
    c.Pen().setWidth(w);
    c.Brush().setStyle(bsClear);
    c.Font().setSize(c.Font().size() * w);
    c.MoveTo(20 * w, y0);
    c.LineTo(380 * w, y0);
    int a = f.s;
    int b = 5 * f.s;
    double step = 0.5;
    if (f.s < 15) {
        a = b = 10 * f.s;
        step = 1.0;
    }
    for (int i = 0; i < 380 * w; i += a) {
        c.MoveTo(20 * w + i, y0 - 5 * w);
        c.LineTo(20 * w + i, y0 + 5 * w);
    }
    double value = step;
    for (int j = b; j < 380 * w - 30; j += b, value += step)
        c.TextOut(20 * w + j - 5 * w, y0 + 5 * w, FormatFloat(QStringLiteral("0.0"), value));
    c.TextOut(380 * w - 25 * w, y0 + 5 * w, QStringLiteral("x[m]"));
}

// ------------------------------------------------------------ dispatch

// The fire-case button of the editor names the fire case in force.
void TGraph01::show_fire_case()
{
    if (!ZelPlan)
        return;
    if (ZelPlan->feuer->tag() != 1) {
        Statik1->LabelFWD->setEnabled(false);
        Statik1->RG_brand->setVisible(false);
        Statik1->Image_brand->setVisible(false);
        ZelPlan->feuer->setTag(0);
        return;
    }
    SpeedButtonbrand->setVisible(true);
    QString listed;
    int listed_index = -1;
    QString typed;
    if (FWD_80_600) {
        TRadioGroup* list = FWD_80_600->RadioGroup1;
        listed_index = list->itemIndex();
        if (listed_index >= 0 && listed_index < list->items().Count())
            listed = list->items()[listed_index];
        typed = FWD_80_600->Edit1->text();
    }
    SpeedButtonbrand->setCaption(fire_case_caption(Statik1->RG_brand->itemIndex(), listed, listed_index, typed));
}

void TGraph01::paint_row(PaintFrame& f, const EditorRow& row)
{
    paint_loads(f, row);
    paint_supports(f, row);
    paint_brackets(f, row);
    paint_members(f, row);
    paint_building(f, row);
    paint_pipes(f, row);
    if (row.LK.startsWith(QLatin1String("TP_")))
        paint_portal_member(f, row);
}

void TGraph01::paint_loads(PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const QString& lk = row.LK;
    const int yb = f.yb();
    if (lk == QLatin1String("QK")) {
        const int dir = row.trunc(F::Richtung);
        const double V = distributed_load_level(row.num(F::W01), dir, f.lage0, rail_height_of_list());
        int nx = nx_of(f, row.trunc(F::X));
        double y = yb;
        const int cy = datenformular ? painted_ceiling_level() : 0;
        if (f.portal_ceiling) {
            y = yb + (cy - row.trunc(F::Y1)) * f.s / 100;
            nx = nx_of(f, row.trunc(F::X1));
        } else if (f.portal_floor) {
            y = yb - row.trunc(F::Y1) * f.s / 100;
            nx = nx_of(f, row.trunc(F::X1));
        }
        draw_distributed_load(pc, f.mx() + nx, itrunc(y), itrunc(V), row.num(F::XL1), row.num(F::Kraft1), f.s, dir,
                              row.Text01, distributed_load_angle(row.trunc(F::W02)));
        if (f.k == 0) {
            write_extents(this, row, {row.num(F::Kraft1) + 10, row.num(F::Kraft1) + 10});
        }
    } else if (lk == QLatin1String("MOK")) {
        const int nx = nx_of(f, row.rounded(F::X));
        draw_eccentric_force(pc, f.mx() + nx, yb, row.num(F::Kraft2), row.num(F::XL1), f.s, row.trunc(F::Richtung),
                             row.Text01);
        write_extents(this, row, {row.num(F::XL1) + 30, row.num(F::XL1) + 30});
    } else if (lk == QLatin1String("MO")) {
        const int nx = nx_of(f, row.rounded(F::X));
        draw_moment(pc, f.mx() + nx, yb, row.num(F::Kraft1), f.s, row.trunc(F::Richtung));
    } else if (lk == QLatin1String("KF")) {
        const double L1 = row.num(F::W01);
        double force = row.num(F::Kraft1);
        const int dir = row.trunc(F::Richtung);
        if (dir == 1 || dir == 3)
            force = -force;
        if (speicher && f.label_x + f.label_w < row.trunc(F::X) + row.trunc(F::W05)) {
            f.label_w = row.trunc(F::W05);
            f.label_x = row.trunc(F::X);
            f.label_moved = true;
        }
        const QString value_text = FloatToStr(force) + QStringLiteral(" kN");
        const int nx = nx_of(f, row.rounded(F::X));
        const double yv = row.num(F::Y);
        double y = f.G;
        if (f.k == 0 && L1 != 0)
            y = f.G + L1 * f.s / 100;
        if (f.k == 2)
            y -= f.s * yv / 100;
        int c = row.trunc(F::W15);
        if (c == 100 || c == 150 || c == 200 || c == 230 || c == 320 || c == 550)
            c = 9999;
        if (f.k == 1) {
            if (c == 9999)
                y -= yv * f.s / 100;
            else if (dir == 0 || dir == 1)
                y -= (yv - 200) * f.s / 100;
            else
                y -= yv * f.s / 100;
        }
        const double R = f.s > 49 ? f.s : 50;
        if (dir == 0 && f.k == 0 && L1 == 0)
            y -= f.s * f.u / 100;
        y += f.d;
        draw_force_arrow(pc, f.mx() + nx, itrunc(y), R, dir, value_text, row.Text01, row.trunc(F::W04),
                         row.trunc(F::W05), row.trunc(F::W06));
        if (row.trunc(F::W04) == 0 && row.trunc(F::W05) == 0 && row.trunc(F::W06) == 0)
            draw_force_labels(f, ForceLabel{dir, L1, c, itrunc(y), R, nx, value_text, row.Text01});
        if (f.k == 0) {
            write_extents(this, row, {L1 + 250, 250 - L1});
        } else {
            if (Image4->left() < nx)
                Image4->setLeft(nx);
            widen_reach(f, row.num(F::X) - f.lagex0);
            check_force_attachment(f, row);
        }
    }
}

// A force without an explicit label placement is labelled with vertical
// texts beside its arrow; the texts go on the device itself, whatever the
// current draw target.
void TGraph01::draw_force_labels(const PaintFrame& f, const ForceLabel& l)
{
    TCanvas* c = f.draw_target == dtReport && zwspeicher ? zwspeicher->Image1->Canvas() : PaintBox1->Canvas();
    const int w = f.w;
    const int base = force_label_base(l.dir, l.L1, f.k, l.size_code, l.y, l.R);
    const bool portal = f.portal_ceiling || f.portal_floor;
    c->Font().setName(QStringLiteral("Arial"));
    c->Font().setHeight(16 * w);
    c->Font().setOrientation(900);
    c->Brush().setStyle(bsClear);
    if (f.force_labels) {
        const int tw = c->TextWidth(l.value);
        const bool hanging = (l.dir == 0 && l.L1 > 0) || (l.dir == 1 && l.L1 >= 0) || l.dir == 2 || l.dir == 3 ||
                             (f.k == 1 && l.size_code != 9999);
        int nx = l.nx;
        if (hanging) {
            if (l.dir == 2)
                nx = itrunc(nx - 1.2 * l.R);
            else if (l.dir == 3)
                nx = itrunc(nx + 1.2 * l.R);
            const QString name = l.name + QLatin1Char(' ');
            const int tn = c->TextWidth(name);
            const int above = itrunc(base - 0.55 * l.R);
            if (!portal || l.dir == 1)
                report_label_out(part_context(), *c, {{nx + 16 * w, base + tw, l.value}, {nx + 4 * w, base + tn, name}});
            else if (l.dir == 0)
                report_label_out(part_context(), *c, {{nx + 16 * w, above, l.value}, {nx + 4 * w, above, name}});
        } else {
            report_label_out(part_context(), *c,
                             {{nx + 16 * w, base, l.value}, {nx + 4 * w, base, QLatin1Char(' ') + l.name + QLatin1Char(' ')}});
        }
    }
    c->Font().setName(QStringLiteral("Arial"));
    c->Font().setHeight(14 * w);
    c->Font().setOrientation(0);
}

// A force of a vertical construction hangs on the member (ZN "01") or on
// a bracket of the attachment list; one without a number gets the number
// of the bracket it lies on, and one outside its bracket's span is listed
// for the load auto-correction.
void TGraph01::check_force_attachment(const PaintFrame& f, const EditorRow& row)
{
    if (!speicher || !datenformular)
        return;
    const QStringList list = speicher->LB_LN_ZN->items().list();
    if (list.isEmpty())
        return;
    QString zn = row.ZN;
    if (zn == QLatin1String("01") && konstruktionsauswahl) {
        const double xf = row.num(F::X1);
        const double yf = row.num(F::Y1);
        // Rail heights, lengths and positions may carry decimals; the check
        // compares whole millimetres instead of stopping the painting.
        auto whole = [](const QString& text) { return itrunc(parse_number(text)); };
        const int lagex0 = whole(datenformular->lagex0->text());
        const int width = whole(DBTeile->Panel2->caption());
        int end = whole(speicher->Lang->text());
        bool applies = f.k == 2 && (down(konstruktionsauswahl->SP_FB) || down(konstruktionsauswahl->SP_DEFB));
        if (f.k == 1 && down(konstruktionsauswahl->SP_DE)) {
            end = whole(datenformular->Edit3->text()) - end;
            applies = true;
        }
        if (applies && force_beside_member(xf, yf, lagex0, width, end)) {
            add_correction_row(lookup_text(147, 0), xf, yf, QStringLiteral("01"));
            // The painting runs on every invalidation of the canvas: the
            // warning is listed once, not once per repaint.
            add_statics_warning(lookup_text(766, 0), 0);
            show_load_warnings();
        }
    }
    if (force_size_code(row.trunc(F::W15)) == 9999)
        assign_attachment(f, row, parse_attachment_lines(list), zn, row.trunc(F::X1), row.trunc(F::Y));
}

// A load on a bracket without a number gets the number of the last bracket
// it lies on, written at once; one outside its bracket's span is listed for
// the load auto-correction and warned about.
void TGraph01::assign_attachment(const PaintFrame& f, const EditorRow& row, const std::vector<AttachmentLine>& lines,
                                 QString zn, int xf, int yf)
{
    if (zn.isEmpty()) {
        const int ln = attached_element(lines, xf, yf, f.k);
        TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
        // The number belongs to this load's row and to no other.
        auto on_row = [&] {
            if (!ohne->Active())
                return false;
            if (!ohne->Eof() && ohne->FieldByName(QStringLiteral("ID")).AsInteger() == row.id)
                return true;
            return ohne->Locate(QStringLiteral("ID"), row.id);
        };
        if (ln > 0 && on_row()) {
            zn = FormatFloat(QStringLiteral("00"), ln);
            ohne->Edit();
            ohne->FieldByName(QStringLiteral("ZN")).setAsString(zn);
            ohne->Post();
        }
    }
    if (zn.isEmpty())
        return;
    const int n = StrToIntDef(zn.trimmed(), 0);
    const int outside = lines_outside_span(lines, n, yf);
    for (int i = 0; i < outside; ++i) {
        const QString number = FormatFloat(QStringLiteral("00"), n);
        add_correction_row(row.Bauteil, xf, yf, number);
        add_statics_warning(QStringLiteral("ZN=") + number + QLatin1Char(' ') + lookup_text(65, 0), 0);
        show_load_warnings();
    }
}

void TGraph01::paint_members(PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const QString& lk = row.LK;
    static const QStringList members = {"NC", "STF", "MS", "SOT", "1025", "NC7"};
    if (members.contains(lk)) {
        f.palette_state = 1;
        const int nx = nx_of(f, row.rounded(F::X));
        // Rails and profiles keep their length in metres, the special beam
        // in millimetres as its placement writes it.
        const bool special = lk == QLatin1String("SOT");
        double l = row.num(F::XL1);
        if (l <= 0)
            l = special ? 1000 : 1;
        const double l_m = special ? l / 1000 : l;
        const int h = row.trunc(F::XL2);
        const int dir = row.trunc(F::Richtung);
        double y = f.yb();
        // A ceiling construction with anchors puts the rail's upper edge at
        // the ceiling level.
        if (matrix4C && matrix4C->DE_AN_Pontix->down()) {
            const int cy = datenformular ? painted_ceiling_level() : 0;
            y = y - (cy - itrunc(f.lage0)) * f.s / 100 + h * f.s / 100;
        }
        if (l_m * 10 * f.s > Image4->left())
            Image4->setLeft(itrunc(l_m * 10 * f.s + 30));
        if (lk == QLatin1String("NC") || lk == QLatin1String("1025") || lk == QLatin1String("MS") ||
            lk == QLatin1String("NC7")) {
            QString name = row.Bauteil;
            if (dir == 1)
                name += QLatin1Char('q');
            int x = f.mx() + nx;
            if (f.k == 1) {
                x = itrunc(f.s * f.lagex0 / 100 - f.P + f.mx());
                y = itrunc(y - f.s * std::max(0.0, f.ceiling_y) / 100);
            } else if (f.k == 2) {
                x = itrunc(f.s * f.lagex0 / 100 - f.P + f.mx());
                y = itrunc(y - l * 1000 * f.s / 100);
            }
            draw_mounting_rail(pc, name, x, itrunc(y), f.s, h, l);
        } else if (lk == QLatin1String("STF")) {
            paint_beam(f, row, nx, y);
        } else if (lk == QLatin1String("SOT")) {
            draw_special_beam(pc, f.mx() + nx, itrunc(y), f.s, h, l);
        }
        show_member_capacity(row);
        write_extents(this, row, {50, 50});
    } else if (lk == QLatin1String("RLT")) {
        f.palette_state = 8;
        double l = row.num(F::XL1);
        if (l <= 0)
            l = 1;
        const double insulation = row.num(F::W03) == 1 ? row.num(F::W05) : 0;
        draw_pipe_run(pc, f.mx() + itrunc(0 - f.P + 0.5), f.yb(), f.s, row.num(F::XL2), l, insulation);
    }
}

// Beams of the firm's system and of the frame system; a frame profile of a
// vertical construction leaves a position record for the frame statics.
void TGraph01::paint_beam(PaintFrame& f, const EditorRow& row, int nx, double y)
{
    PartContext& pc = *f.pc;
    const int pos = row.trunc(F::W01);
    const int dir = row.trunc(F::Richtung);
    const int h = row.trunc(F::XL2);
    const int holes = row.trunc(F::W08);
    double l = row.num(F::XL1);
    if (l <= 0)
        l = 1;
    const bool frame_profile = row.Bauteil.startsWith(kFramePrefix);
    const QString key = frame_profile ? frame_parts::kProfilePrefix : QStringLiteral("STF");
    auto record = [&](int level) {
        if (datenformular)
            datenformular->ListBox1->items().Add(
                frame_profile_record(row.num(F::X1), row.num(F::Y1), row.num(F::XL1), level, frame_parts::kProfile80));
    };
    const int vx = itrunc(f.s * f.lagex0 / 100 - f.P + f.mx());
    if (f.k == 0) {
        draw_console_beam(pc, f.mx() + nx, itrunc(y), f.s, h, l, pos, dir, holes, key);
        if ((h == 30 || h == 80 || h == 100 || h == 160) && row.Bauteil == kFramePrefix)
            record(0);
    } else if (f.k == 1 && pos == 1) {
        draw_console_beam(pc, vx, itrunc(y - f.s * std::max(0.0, f.ceiling_y) / 100), f.s, h, l, pos, dir, holes,
                          frame_parts::kProfilePrefix);
        record(1);
    } else if (f.k == 2 && pos == 2) {
        draw_console_beam(pc, vx, itrunc(y), f.s, h, l, pos, dir, holes, frame_parts::kProfilePrefix);
        record(dir);
    }
    Nolvat->setCaption(QStringLiteral("stf"));
}

// The point-load capacity of the member in the editor's header, kN.
void TGraph01::show_member_capacity(const EditorRow& row)
{
    const QString& lk = row.LK;
    double capacity = 0;
    if (lk == QLatin1String("NC7")) {
        capacity = row.num(F::Kraft1);
        if (capacity <= 0)
            capacity = catalogue_capacity(row.Bauteil + (row.trunc(F::Richtung) == 1 ? QStringLiteral("q") : QString()),
                                          capacity);
    } else if (lk == QLatin1String("1025")) {
        capacity = 30;
    } else if (lk == QLatin1String("STF")) {
        if (row.Bauteil.startsWith(kFramePrefix))
            capacity = row.Bauteil.startsWith(kFramePrefix + QStringLiteral(" 80")) ? 10 : 20;
        else
            capacity = 30;
    } else {
        return;
    }
    const QString text = FormatFloat(QStringLiteral("0.00"), capacity) + QStringLiteral(" kN");
    Panel19->setCaption(text);
    Panel12->setWidth(QFontMetrics(font()).horizontalAdvance(text) + 34);
    // The caption is centred in its panel: the panel ends where the strip does.
    Panel19->setWidth(Panel12->width() - Panel19->left());
}

// Fmax of the first rail of that designation in the rail catalogue; the
// given value when the catalogue has none.
double TGraph01::catalogue_capacity(const QString& name, double fallback)
{
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_NC : nullptr;
    if (!q)
        return fallback;
    if (!q->Active()) {
        const bool fire = ZelPlan && ZelPlan->feuer->tag() == 1;
        const bool more = ZelPlan && ZelPlan->TB_Profile->down();
        const bool choice = Statik1->RG_brand->enabled();
        q->setSQL(rail_capacity_sql(fire, more, choice));
        q->Open();
    }
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("Montageschiene")).AsString() == name)
            return q->FieldByName(QStringLiteral("Fmax")).AsFloat();
    return fallback;
}
