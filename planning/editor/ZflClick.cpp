// Mouse input of the editor canvas: pointer tracking, placement by click,
// the elements the canvas writes itself and range marking.
#include "Zfl01.h"
#include "ChangeBinding.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DatenWD.h"
#include "EditorAccess.h"
#include "EditorGeometry.h"
#include "Eing_01.h"
#include "Eing_ms.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "FrameParts.h"
#include "Grids.h"
#include "InputCommon.h"
#include "Kurzzeichen.h"
#include "Lageru.h"
#include "Momentu1.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "RailsData.h"
#include "UserBeamList.h"
#include "Zelpl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "profilhalteru.h"

#include "Berechnung_deu.h"
#include "CatalogueRail.h"
#include "DatenAK.h"
#include "DatenFDG.h"
#include "DatenGW.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "DatenmodulR.h"
#include "DatenMWS.h"
#include "DatenNCu.h"
#include "DatenSO.h"
#include "DatenSS.h"
#include "speicher_paint01.h"
#include "DatenTP_TXX.h"
#include "DatenTrastel.h"
#include "DatenWBD.h"
#include "DatenWK.h"
#include "DF_AK_TXXu.h"
#include "DF_Zelmor_Traegeru.h"
#include "Image_BT.h"
#include "kanalu.h"
#include "HoverPlacement.h"
#include "LevelSnap.h"
#include "Ms_tr_251.h"
#include "PartCanvas.h"
#include "Pu_tx_de_fbu.h"
#include "Teile.h"

#include <QDataStream>
#include <QIODevice>
#include <QHash>

#include <cmath>
#include <optional>

namespace {
const QString kClickListSort = QStringLiteral("X1, Y1, Bauteil, Richtung");

int scale_now()
{
    return std::max(1, StrToIntDef(Statik1->Edit1->text().trimmed(), 1));
}

int kind_now()
{
    return StrToInt(Statik1->konstruk->caption());
}

bool portal_kind()
{
    return konstruktionsauswahl &&
           (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down());
}

bool coordinate_option()
{
    return Einstellungen && Einstellungen->CheckBox4->checked();
}

TADOQuery* ohne()
{
    return DataModule1->ADOQuery_BE_ohne;
}

// Position texts handed to the placement forms (millimetres).
QString pos_text(TEdit* readout)
{
    return FloatToStr(parse_number(readout->text()) * 1000);
}
QString pos0_text(TEdit* readout)
{
    return FormatFloat(QStringLiteral("0"), StrToFloat(readout->text()) * 1000);
}

// x rounded to 100 mm by the ruler marker.
int ruler_x_mm()
{
    return snapped_x_mm(ruler_marker_x, scale_now());
}

// The placement forms that take the clicked x, take the element over and
// stay open for the next click.
template <class Form>
void place_with_x(FormRef<Form>& form, const QString& x)
{
    if (!form)
        return;
    // A click in placement mode places: it ends a change the form was open for.
    element_change::unbind(form.get());
    form->Edit1->setText(x);
    form->BitBtn1Click(form);
    form->Show();
}

template <class Form>
void place_from_own_edits(FormRef<Form>& form)
{
    if (!form)
        return;
    element_change::unbind(form.get());
    form->BitBtn1Click(form);
    form->Show();
}

// Selection forms whose "Übernehmen" may be disabled; their closing ends
// the mode.
template <class Form>
void take_over_and_close(FormRef<Form>& form)
{
    if (!form)
        return;
    element_change::unbind(form.get());
    if (form->BitBtn1->enabled())
        form->BitBtn1Click(form);
    form->Close();
}

void set_field(TADOQuery* q, const char* name, const QString& text)
{
    q->FieldByName(QLatin1String(name)).setAsString(text);
}
}  // namespace

// ------------------------------------------------------------ pointer

void TGraph01::PaintBox1MouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    // The scale as the painting reads it, so the read-outs always match the
    // drawing; a scale box being retyped (empty for a moment) must not raise
    // an error on every movement of the pointer.
    const int s = scale_now();
    const double P = ScrollBar2->position();
    const int mode = PaintBox1->tag();

    drag_label(Shift, X, Y);
    const int m = ruler_marker(X, s, P);
    if (m != ruler_marker_x) {
        Image1->setLeft(int(m + 14 - P));
        ruler_marker_x = m;
    }
    Edit1->setText(readout_text(pointer_x_m(X, P, s, portal_kind())));
    // The member level as the painting reads it: a stray text must not
    // shift every y read-out by the whole level.
    const int lage0 = datenformular ? int(std::trunc(parse_number(datenformular->lage0->text()))) : 0;
    Edit7->setText(readout_text(
        pointer_y_m(Y, StrToInt(Statik1->Panel12->caption()), StrToInt(Statik1->Panel15->caption()), s, lage0)));

    if (mode > 0) {
        show_hover(X, Y);
        feed_dialogs(X, Y);
        refresh_preview(X, Y);
        show_hover_symbol(X, Y);
        show_frame_part_cursor();
    }
    if (mode == -2) {
        PaintBox3->setWidth(X - PaintBox3->left());
        PaintBox3->setHeight(Y - PaintBox3->top());
    }
    // A scale typed while a dialog is open takes effect with a full redraw.
    if (Statik1->Panel6->tag() >= 1 && ZelPlan) {
        const int typed = scale_now();
        if (typed != Statik1->Edit1->tag()) {
            ZelPlan->NeuzeichnenClick(this);
            Statik1->Edit1->setTag(typed);
        }
    }
}

namespace {
PortalLevels portal_levels()
{
    PortalLevels l;
    if (!PU_TX_DE_FB || !berechnung_DE)
        return l;
    TEdit* heights[3] = {PU_TX_DE_FB->Edit_EB1, PU_TX_DE_FB->Edit_EB2, PU_TX_DE_FB->Edit_EB3};
    TEdit* switches[3] = {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3};
    for (int i = 0; i < 3; ++i) {
        l.height[i] = StrToInt(heights[i]->text().trimmed());
        l.active[i] = switches[i]->tag() == 1;
    }
    return l;
}

bool portal_from_ceiling()
{
    return konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down();
}

int ceiling_level()
{
    return StrToInt(datenformular->Edit3->text().trimmed());
}

// The workbench's frame series: item 0 is the 80 mm profile.
bool profile80()
{
    return Statik1->RadioGroup6 && Statik1->RadioGroup6->itemIndex() == 0;
}

// Cantilever bracket on a ceiling or floor: its height follows the pointer,
// its x sits on the member (on the rail's far side when it points right).
void feed_cantilever_bracket(double y)
{
    TDatenmodul_AK* form = Datenmodul_AK;
    if (!form || kind_now() <= 0)
        return;
    const int o = form->Lage->tag();
    if (o != 0 && o != 2)
        return;
    if (coordinate_option())
        form->Edit2->setText(FormatFloat(QStringLiteral("0"), y));
    double x = parse_number(datenformular->lagex0->text());
    if (o == 0 && DBTeile)
        x += parse_number(DBTeile->Panel2->caption());
    form->Edit1->setText(FormatFloat(QStringLiteral("0"), x));
}
}  // namespace

// The pointer position goes into the open placement dialog (mm); on frame
// portals heights snap to the portal's levels.
void TGraph01::feed_dialogs(int X, int Y)
{
    const double x = parse_number(Edit1->text()) * 1000;
    const double y = parse_number(Edit7->text()) * 1000;
    const bool option = coordinate_option();
    const QString x0 = FormatFloat(QStringLiteral("0"), x);
    switch (Statik1->Panel6->tag()) {
    case 14:
        if (!qbelastung)
            break;
        if (portal_kind() && option) {
            qbelastung->Edit1->setText(x0);
            qbelastung->Edit6->setEnabled(false);
            if (const auto v = snap_distributed_load(portal_levels(), y, ceiling_level(), portal_from_ceiling(),
                                                     qbelastung->SpeedButton2->down(), profile80()))
                qbelastung->Edit6->setText(QString::number(*v));
            qbelastung->beenden->setEnabled(true);
        } else {
            qbelastung->Edit6->setEnabled(true);
            if (portal_kind())
                qbelastung->beenden->setEnabled(true);
        }
        break;
    case 4:
        if (!option || !DF_Kraft)
            break;
        DF_Kraft->Edit_x->setText(portal_kind() ? x0 : FloatToStr(x));
        if (!portal_kind()) {
            DF_Kraft->Edit_y->setText(FloatToStr(y));
        } else {
            const bool upward = DF_Kraft->Edit5->text().startsWith(QLatin1Char('-')) || DF_Kraft->Lage->tag() == 1;
            if (const auto v = snap_point_load(portal_levels(), y, ceiling_level(), portal_from_ceiling(), upward,
                                               profile80()))
                DF_Kraft->Edit_y->setText(QString::number(*v));
        }
        break;
    case 13:
        if (option && Datenmodul_MWS)
            Datenmodul_MWS->Edit1->setText(FloatToStr(x));
        break;
    case 5:
        follow_building_body(X, Y, x, y);
        break;
    case 11:
        feed_cantilever_bracket(y);
        break;
    default:
        break;
    }
}

// Frame-system parts: the cursor shows the orientation of the part the
// next click places; with the coordinate option the dialogs take the
// pointer's height.
void TGraph01::show_frame_part_cursor()
{
    const double y = parse_number(Edit7->text()) * 1000;
    const bool option = coordinate_option();
    if (PaintBox1->tag() == 451 && DF_AK_TXX) {
        const int o = DF_AK_TXX->Lage->tag();
        if (o >= 0 && o <= 3)
            PaintBox1->setCursorId(61 + o);
        if (option)
            DF_AK_TXX->Edit_y->setText(FloatToStr(y));
    }
    // Frame-system part: the cursor shows the orientation; cantilevers and
    // connectors take their height from the pointer on ceiling and floor.
    if (PaintBox1->tag() == 450 && datenmodulTrastel) {
        const int o = datenmodulTrastel->Lage->tag();
        if (o >= 0 && o <= 3)
            PaintBox1->setCursorId(61 + o);
        const int part = datenmodulTrastel->tag();
        if (option && (part == 10 || (part >= 30 && part <= 40)) && kind_now() > 0)
            datenmodulTrastel->Edit2->setText(FloatToStr(y));
    }
}

namespace {
// Modes whose pending form draws its element into the preview box; in the
// other modes the box stays hidden, as it would show nothing but its
// background.
bool draws_into_preview_box(int mode)
{
    switch (mode) {
    case 51: case 52: case 54: case 55: case 56:  // building body
    case 300: case 510: case 512: case 600: case 650: case 800: case 900: case 1200:
        return true;
    default:
        return false;
    }
}
}  // namespace

// The preview box is redrawn only when the 100-mm read-out changes; the
// support forms that follow the pointer get its pixel x.
void TGraph01::refresh_preview(int X, int Y)
{
    const int code = Statik1->Panel6->tag();
    TEdit* edit1 = nullptr;
    TEdit* curx = nullptr;
    TSpeedButton* lage = nullptr;
    int hanging = -1;  // orientation whose box hangs at the pointer on low members
    if (code == 6 && Datenmodul_SK) {
        edit1 = Datenmodul_SK->Edit1;
    } else if (code == 7 && Datenmodul_SMD) {
        edit1 = Datenmodul_SMD->Edit1;
        curx = Datenmodul_SMD->curx;
        lage = Datenmodul_SMD->Lage;
        hanging = 3;
    } else if (code == 8 && Datenmodul_UG) {
        edit1 = Datenmodul_UG->Edit1;
        curx = Datenmodul_UG->curx;
    } else if (code == 9 && Datenmodul_GW) {
        edit1 = Datenmodul_GW->Edit1;
        curx = Datenmodul_GW->curx;
        lage = Datenmodul_GW->Lage;
        hanging = 1;
    }
    if (edit1)
        edit1->setTag(0);
    const bool follow = code == 8 || coordinate_option();
    const bool box = edit1 || draws_into_preview_box(PaintBox1->tag());
    auto refresh = [&] {
        PaintBox3->Hide();
        if (curx && follow)
            curx->setText(QString::number(X));
        if (!box)
            return;
        // The pipe's picture follows the pointer in a hover window of its
        // own: its dialog is fed the place directly, and the box, which
        // nothing paints then, stays hidden instead of standing as a grey
        // patch over the drawing.
        if (PaintBox1->tag() == 1200) {
            if (DatenmodulR)
                DatenmodulR->Panel6Click(this);
            return;
        }
        PaintBox3->Show();
        if (code == 8)
            PaintBox3->Invalidate();
        else
            PaintBox3->Repaint();
    };
    if (parse_number(Edit8->text()) != parse_number(Edit1->text())) {
        refresh();
        Edit8->setText(Edit1->text());
    }
    if (code == 7 && parse_number(Edit11->text()) != parse_number(Edit7->text())) {
        refresh();
        Edit11->setText(Edit7->text());
    }
    if (lage && lage->tag() == hanging && std::trunc(parse_number(datenformular->lage0->text())) <= 0)
        PaintBox3->setTop(Y);
}

namespace {
// The hover drawing always hands the canvas back to the editor, also when
// a catalogue read fails half-way.
struct HoverTarget {
    PartContext& pc;
    explicit HoverTarget(PartContext& c) : pc(c) { pc.set_draw_target(dtHover); }
    ~HoverTarget() { pc.set_draw_target(dtEditor); }
};

// The symbol is drawn once per entry into the hover area (the main
// window's hover flag), on the stored blank background.
template <class Draw>
void draw_hover_symbol(int W, int H, Draw draw)
{
    if (ZelPlan->Panel22->caption() != QLatin1String("0"))
        return;
    Image_BT->setWidth(W);
    Image_BT->setHeight(H);
    Image_BT->Image1->setBounds(0, 0, W, H);
    if (speicher_paint01)
        Image_BT->Image1->Picture()->Assign(speicher_paint01->Image1->Picture());
    {
        HoverTarget target(part_context());
        draw(target.pc);
    }
    ZelPlan->Panel22->setCaption(QStringLiteral("1"));
}

double scale_number()
{
    return std::max(1.0, parse_number(Statik1->Edit1->text()));
}
}  // namespace

// The symbol the next click places floats beside the pointer: the rail of
// the rail dialog, struts, cantilever brackets and frame beams.
void TGraph01::show_hover(int X, int Y)
{
    if (!Image_BT || !ZelPlan)
        return;
    const int mode = PaintBox1->tag();
    const int base = ZelPlan->left() + Statik1->width() + X;
    const int top0 = top() + Y;
    if (mode == 512 && Statik1->Panel6->tag() == 1 && Datenmodul_NC) {
        PaintBox1->setCursorId(crNone);
        Datenmodul_NC->Panel4Click(this);
        const int h = Image_BT->height();
        place_hover(base + 12, kind_now() == 1 ? top0 + 44 : top0 - h + 44);
    }
    follow_with_hover(base, top0);
}

// Struts, cantilever brackets and frame beams: the canvas draws the symbol
// itself, after the dialogs have taken the pointer's values.
void TGraph01::show_hover_symbol(int X, int Y)
{
    if (!Image_BT || !ZelPlan)
        return;
    const int mode = PaintBox1->tag();
    const int base = ZelPlan->left() + Statik1->width() + X;
    const int top0 = top() + Y;
    if (mode == 700 && kind_now() == 0)
        show_strut_hover(base, top0);
    else if (mode == 400)
        show_cantilever_hover(base, top0);
    else if (mode == 2000)
        show_frame_beam_hover(base, top0);
}

void TGraph01::show_cantilever_hover(int base, int top0)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_AK;
    if (!q->Active() || q->IsEmpty())
        return;
    const int o = Datenmodul_AK ? Datenmodul_AK->Lage->tag() : 0;
    const double A = q->FieldByName(QStringLiteral("A")).AsFloat();
    const double length = q->FieldByName(QStringLiteral("Lang")).AsFloat();
    const auto h = cantilever_hover(base, top0, kind_now(), o, A, length, scale_now());
    if (!h)
        return;
    PaintBox1->setCursorId(crNone);
    const QString name = q->FieldByName(QStringLiteral("Akonsole")).AsString();
    draw_hover_symbol(h->W, h->H, [&](PartContext& pc) {
        draw_cantilever_bracket(pc, name, h->draw_x, h->draw_y, length, scale_number(), h->orientation, 8);
    });
    Image_BT->Image1->setTransparent(true);
    place_hover(h->spot.left, h->spot.top);
}

void TGraph01::show_frame_beam_hover(int base, int top0)
{
    TADOQuery* q = DataModule1->ADOQuery_TPT;
    if (!q->Active() || q->IsEmpty())
        return;
    const double height = q->FieldByName(QStringLiteral("H")).AsFloat();
    double length = 250;
    if (Datenmodul_TPTXX) {
        if (Datenmodul_TPTXX->Edit6->text().trimmed().isEmpty())
            Datenmodul_TPTXX->Edit6->setText(QStringLiteral("250"));
        length = parse_number(Datenmodul_TPTXX->Edit6->text());
    }
    const auto h = frame_beam_hover(base, top0, kind_now(), height, length, scale_now());
    if (!h)
        return;
    PaintBox1->setCursorId(crNone);
    // The routine takes the profile's length in metres.
    draw_hover_symbol(h->W, h->H, [&](PartContext& pc) {
        draw_console_beam(pc, h->draw_x, h->draw_y, scale_number(), height, length / 1000, h->orientation, 0, 1,
                          frame_parts::kProfilePrefix);
    });
    place_hover(h->spot.left, h->spot.top);
}

// The angle-bracket and pipe dialogs draw their own hover picture; the
// pointer only carries it along, on the side the orientation gives.
void TGraph01::follow_with_hover(int base, int top0)
{
    const int code = Statik1->Panel6->tag();
    std::optional<HoverSpot> spot;
    if (code == 2 && Datenmodul_WK)
        spot = angle_bracket_hover(base, top0, Datenmodul_WK->Lage->tag(), Image_BT->width(), Image_BT->height());
    else if (code == 3 && DatenmodulR)
        spot = pipe_hover(base, top0, DatenmodulR->Lage->tag(), Image_BT->width(), Image_BT->height());
    else
        return;
    PaintBox1->setCursorId(crNone);
    PartContext& pc = part_context();
    pc.set_draw_target(dtHover);
    if (spot) {
        Image_BT->setLeft(spot->left);
        Image_BT->setTop(spot->top);
    }
    pc.set_draw_target(dtEditor);
}

// The strut of the current catalogue row, drawn once per entry into the
// hover area on the blank background.
void TGraph01::show_strut_hover(int base, int top0)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_ST;
    if (!q->Active() || q->IsEmpty() || !Datenmodul_ST)
        return;
    const double s = scale_now();
    const double A = q->FieldByName(QStringLiteral("A")).AsFloat();
    const int o = Datenmodul_ST->Lage->tag();
    const auto h = strut_hover(base, top0, o, A, s);
    if (!h)
        return;
    PaintBox1->setCursorId(crNone);
    draw_hover_symbol(h->W, h->H, [&](PartContext& pc) { draw_strut(pc, h->draw_x, h->draw_y, A, scale_number(), o); });
    place_hover(h->spot.left, h->spot.top);
}

void TGraph01::place_hover(int left, int top)
{
    Image_BT->setLeft(left);
    Image_BT->setTop(top);
    Image_BT->setTag(left);
    Image_BT->Show();
}

// The building-body dialog's preview box follows the pointer by the
// element's orientation.
void TGraph01::follow_building_body(int X, int Y, double x, double y)
{
    TDatenmodul_Wand* form = Datenmodul_Wand;
    if (!form)
        return;
    const int o = form->Lage->tag();
    const int w = PaintBox3->width();
    const int h = PaintBox3->height();
    switch (o) {
    case 1: PaintBox3->setLeft(X); PaintBox3->setTop(Y - h / 2); break;
    case 2: PaintBox3->setLeft(X - w / 2); PaintBox3->setTop(Y - h); break;
    case 4: PaintBox3->setLeft(X); PaintBox3->setTop(Y); break;
    case 5:
    case 6: PaintBox3->setLeft(X); PaintBox3->setTop(Y - h); break;
    default: break;
    }
    if (!coordinate_option())
        return;
    if (o == 1 || o == 4 || o == 5 || o == 6)
        form->Edit1->setText(FloatToStr(x));
    if (o == 2 || o == 6)
        form->Edit2->setText(FloatToStr(y));
}

// ------------------------------------------------------------ click

namespace {
// The stored rows of the construction's element table, or nothing when
// they cannot be read. Placements write through different queries (and
// the forms refuse on their own), so the table itself tells whether a
// click placed anything.
std::optional<QByteArray> click_element_rows()
{
    if (!DataModule1 || !DataModule1->ADOConnection_BE)
        return std::nullopt;
    try {
        const QString table = ohne() && !ohne()->TableName().isEmpty() ? ohne()->TableName() : QStringLiteral("ohne");
        TADOQuery q(DataModule1->ADOConnection_BE);
        q.setSQL(QStringLiteral("select * from ") + table);
        q.Open();
        QByteArray rows;
        QDataStream out(&rows, QIODevice::WriteOnly);
        for (int r = 0; r < q.RecordCount(); ++r)
            for (int f = 0; f < q.FieldCount(); ++f)
                out << q.value_at(r, f);
        q.Close();
        return rows;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

void TGraph01::PaintBox1MouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y)
{
    range_step(Shift, X, Y);
    const int mode = PaintBox1->tag();
    if (!(Shift & ssLeft) && DATEN->tag() != 1)
        return;
    // The construction counts as changed only when the click placed
    // something: a refused placement leaves the file as it was.
    const std::optional<QByteArray> before = mode > 0 ? click_element_rows() : std::nullopt;
    place_by_mode(mode);
    if (mode > 0 && (!before || click_element_rows() != before))
        StatusBar1->Panels(0)->setText(lookup_text(347, 0));
}

void TGraph01::PaintBox1DblClick(TObject* Sender)
{
    // A double click on the canvas changes the marked element.
    if (PaintBox1->tag() <= 0)
        BTndern1Click(Sender);
}

bool TGraph01::range_step(TShiftState Shift, int X, int Y)
{
    const int mode = PaintBox1->tag();
    const bool option = Einstellungen && Einstellungen->CheckBox3->checked();
    const int s = scale_now();
    const double P = ScrollBar2->position();
    if (mode <= 0 && PaintBox3->tag() == 0 && option && (Shift & ssLeft)) {
        if (DBTeile) {
            DBTeile->FormActivate(this);
            TStringGrid* grid = DBTeile->StringGrid1;
            for (int r = 1; r < grid->rowCount(); ++r)
                grid->setCells(0, r, QString());
        }
        PaintBox3->setLeft(X);
        PaintBox3->setTop(Y);
        PaintBox3->setTag(1);
        PaintBox3->Invalidate();
        PaintBox1->setTag(-2);
        rangeStartX_ = raw_click_mm(X, P, s);
        return true;
    }
    PaintBox3->setTag(0);
    if (mode == -2 && option && DBTeile) {
        rangeEndX_ = raw_click_mm(X, P, s);
        TStringGrid* grid = DBTeile->StringGrid1;
        std::vector<double> xs;
        for (int r = 1; r < grid->rowCount(); ++r)
            xs.push_back(parse_number(grid->cells(1, r)));
        const std::vector<bool> marks = marks_in_range(xs, rangeStartX_, rangeEndX_);
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i])
                grid->setCells(0, int(i) + 1, QStringLiteral("*"));
    }
    if (mode <= 0)
        PaintBox1->setTag(-1);
    PaintBox3->Invalidate();
    PaintBox1->Repaint();
    return false;
}

void TGraph01::end_mode()
{
    PaintBox1->setTag(-1);
    PaintBox1->setCursorId(crCross);
    PaintBox4->setCursorId(crDefault);
}

void TGraph01::finish_canvas_placement()
{
    PaintBox1->Invalidate();
    end_mode();
    ohne()->setSort(kClickListSort);
}

namespace {
// Anchors (210) and profile holders (211) sit on a wall construction only;
// in the other kinds the click places nothing but still ends the mode or,
// with "further ones" ticked, keeps it and shows the form.
void place_anchor_or_holder(TGraph01* g, int mode)
{
    TForm* form = mode == 210 ? static_cast<TForm*>(bolzenanker) : static_cast<TForm*>(profilhalter);
    TCheckBox* again = mode == 210 ? (bolzenanker ? bolzenanker->CheckBox1 : nullptr)
                                   : (profilhalter ? profilhalter->CheckBox1 : nullptr);
    element_change::unbind(form);
    if (form && kind_now() == 0) {
        const QString x0 = pos0_text(g->Edit1);
        const int member = DBTeile ? StrToIntDef(DBTeile->Panel2->caption(), 0) : 0;
        if (mode == 210) {
            bolzenanker->Edit_x->setText(x0);
            bolzenanker->Edit_y->setText(QString::number(StrToIntDef(datenformular->lage0->text(), 0) + member));
            bolzenanker->BitBtn1Click(g);
        } else {
            profilhalter->Edit_x->setText(x0);
            profilhalter->Edit_y->setText(QString::number(StrToIntDef(datenformular->Edit3->text(), 0) - member));
            profilhalter->BitBtn1Click(g);
        }
    }
    const bool more = again && again->checked();
    if (more) {
        form->Show();
    } else {
        g->PaintBox1->setTag(-1);
        g->PaintBox1->setCursorId(crCross);
    }
    g->PaintBox4->setCursorId(crDefault);
}
}  // namespace

void TGraph01::place_by_mode(int mode)
{
    if (mode >= 50 && mode <= 56) {
        place_building_body(mode);
    } else if (mode == 100 || mode == 200) {
        if (!Lager)
            return;
        const int k = kind_now();
        Lager->Edit1->setText(QString());
        if (k == 0) {
            Lager->Edit2->setText(pos0_text(Edit1));
            Lager->Edit3->setText(datenformular->lage0->text());
        } else {
            Lager->Edit2->setText(datenformular->lagex0->text());
            Lager->Edit3->setText(pos0_text(Edit7));
        }
        Lager->ShowModal();
        end_mode();
    } else if (mode == 210 || mode == 211) {
        place_anchor_or_holder(this, mode);
    } else if (mode == 250) {
        place_fixed_clamping();
    } else if (mode == 550) {
        finish_canvas_placement();
    } else if (mode == 1000) {
        place_point_load();
    } else if (mode == 1100 && qbelastung) {
        if (portal_kind()) {
            qbelastung->setTag(-1);
            qbelastung->beendenClick(this);
        } else {
            qbelastung->Edit1->setText(QString::number(ruler_x_mm()));
            qbelastung->Edit2->setText(QStringLiteral("0"));
            qbelastung->Edit3->setText(QStringLiteral("0"));
            qbelastung->show_texts();
            qbelastung->beenden->setCaption(lookup_text(365, 0));
            qbelastung->setTag(-1);
            qbelastung->ShowModal();
        }
        PaintBox1->setTag(-1);
        PaintBox1->Invalidate();
        PaintBox1->setCursorId(crCross);
        PaintBox4->setCursorId(crDefault);
    } else if (mode == 1500 || mode == 1501) {
        place_moment_or_force(mode);
    } else {
        place_by_form(mode);
    }
}

void TGraph01::place_by_form(int mode)
{
    switch (mode) {
    case 300: place_with_x(Datenmodul_WK, pos_text(Edit1)); break;
    case 350: place_with_x(Datenmodul_MWS, pos_text(Edit1)); break;
    case 400: place_from_own_edits(Datenmodul_AK); break;
    case 450: take_over_and_close(datenmodulTrastel); break;
    case 451: take_over_and_close(DF_AK_TXX); break;
    case 510:
        if (Datenmodul_MS) {
            element_change::unbind(Datenmodul_MS.get());
            Datenmodul_MS->Edit1->setText(pos_text(Edit1));
            Datenmodul_MS->BitBtn1Click(this);
        }
        break;
    case 512:
        if (Datenmodul_NC) {
            element_change::unbind(Datenmodul_NC.get());
            Datenmodul_NC->Edit1->setText(pos_text(Edit1));
            Datenmodul_NC->BitBtn1Click(this);
        }
        if (Image_BT)
            Image_BT->Hide();
        break;
    case 529:
    case 531:
    case 532:
    case 533:
    case 534:
        Ttraeger10251::place_profile(mode);
        finish_canvas_placement();
        Statik1->TabSheet4->setCursorId(crDefault);
        break;
    case 500:
        place_catalogue_rail();
        break;
    case 520:
        place_special_beam();
        finish_canvas_placement();
        Statik1->TabSheet1->setCursorId(crDefault);
        break;
    case 530: take_over_and_close(DF_Zelmor_Traeger); break;
    case 560: place_from_own_edits(Datenmodul_WBD); break;
    case 600: place_with_x(Datenmodul_SMD, pos_text(Edit1)); break;
    case 650: place_with_x(Datenmodul_GW, pos_text(Edit1)); break;
    case 700: place_from_own_edits(Datenmodul_ST); break;
    case 800: place_from_own_edits(Datenmodul_SK); break;
    case 900:
        if (Datenmodul_UG) {
            element_change::unbind(Datenmodul_UG.get());
            Datenmodul_UG->BitBtn1Click(this);
            if (Datenmodul_UG->tag() < 1)
                Datenmodul_UG->Show();
        }
        break;
    case 1200: place_pipe(); break;
    case 1600: place_free_support(); break;
    case 1300:
        // The duct dialog writes its row and ends the mode itself.
        if (rechteckkanal)
            rechteckkanal->place_at(ruler_x_mm());
        break;
    case 2000:
        if (Datenmodul_TPTXX) {
            element_change::unbind(Datenmodul_TPTXX.get());
            Datenmodul_TPTXX->BitBtn1Click(this);
        }
        finish_canvas_placement();
        break;
    default:
        break;
    }
}

// A special beam from the user's list spans between the walls; a
// construction with a member or bracket already refuses it.
void TGraph01::place_special_beam()
{
    TDatenmodul_So* d = Datenmodul_So;
    if (!d)
        return;
    const double L = parse_number(datenformular->Edit2->text()) - parse_number(datenformular->Edit1->text());
    d->StringGrid1->setCells(1, 2, L > 0 ? FloatToStr(L) : QStringLiteral("1000"));
    d->StringGrid1->setCells(1, 0, QStringLiteral("0"));
    d->StringGrid1->setCells(1, 1, datenformular->lage0->text());
    // The dialog's "Abbruch" and its closing without taking a beam over
    // leave 5 in the shared cancel flag: nothing is placed then.
    Kurzzeichen->setTag(1);
    d->ShowModal();
    if (Kurzzeichen->tag() == 5)
        return;
    // The length its "Übernehmen" checked and took.
    const double length = d->taken_length();
    const int r = d->StringGrid2->row();
    TADOQuery* q = ohne();
    static const QStringList members = {"AK", "MS", "STF", "NC7", "NC", "SOT"};
    for (q->First(); !q->Eof(); q->Next()) {
        if (members.contains(q->FieldByName(QStringLiteral("LK")).AsString())) {
            Application->MessageBox(lookup_text(185, 0) + QLatin1Char(' ') + lookup_text(372, 0),
                                    lookup_text(360, 0), MB_OK);
            return;
        }
    }
    // The statics divide by the section values: a beam of the list whose
    // values are not numbers above zero is not placed. Grid row r shows
    // line r of the list.
    const std::optional<SpecialBeam> beam = d->chosen_beam();
    if (!beam)
        return;
    const SpecialBeamValuesRead values = read_special_beam_values(*beam, r);
    if (!values.ok) {
        Application->MessageBox(lookup_text(235, 0) + QStringLiteral(":\r\n") + values.error, lookup_text(360, 0),
                                MB_OK | MB_ICONERROR);
        return;
    }
    const SpecialBeamPlacement at{length, kind_now(), datenformular->lage0->text(), datenformular->lagex0->text(),
                                  datenformular->Edit3->text(), lookup_text(235, 0)};
    post_row(q, special_beam_row(*beam, at, r));
}

// A rail of the open catalogue query: its length and label are asked for,
// the row is written here. A cancelled label dialog ends the mode itself.
void TGraph01::place_catalogue_rail()
{
    TADOQuery* dm = DataModule1->ADOQuery_SK_DM;
    if (!dm->Active())
        dm->Open();
    const QString name = dm->FieldByName(QStringLiteral("Montageschiene")).AsString();
    const double L = parse_number(datenformular->Edit2->text()) - parse_number(datenformular->Edit1->text());
    EingMS->Label1->setCaption(lookup_text(453, 0));
    EingMS->setCaption(lookup_text(199, 0) + QStringLiteral(" STF"));
    if (!EingMS->ask(L > 0 ? FloatToStr(L) : QStringLiteral("1000")))
        return;
    const double length = EingMS->length();

    const int k = kind_now();
    Kurzzeichen->Edit3->setText(lookup_text(185, 0));
    Kurzzeichen->Edit4->setText(name);
    Kurzzeichen->Edit6->setText(k == 0 ? QStringLiteral("0") : QString::number(ruler_x_mm()));
    // Prepared as every placement dialog: only the dialog's OK takes the
    // flag to 0, so an earlier OK cannot place this rail.
    Kurzzeichen->setTag(1);
    Kurzzeichen->ShowModal();
    if (Kurzzeichen->tag() != 0)
        return;

    const QString n = QString::number(qint64(std::trunc(parse_number(Kurzzeichen->Edit6->text()))));
    TADOQuery* q = ohne();
    q->Append();
    set_field(q, "Kurzzeichen", Kurzzeichen->Edit3->text());
    set_field(q, "Text01", Kurzzeichen->Edit4->text());
    set_field(q, "Bauteil", name);
    set_field(q, "LK", QStringLiteral("MS"));
    set_field(q, "X", n);
    set_field(q, "Y", QStringLiteral("160"));
    if (k == 0) {
        set_field(q, "X1", n);
        set_field(q, "Y1", datenformular->lage0->text());
    } else {
        set_field(q, "X1", datenformular->lagex0->text());
        set_field(q, "Y1", k == 1 ? datenformular->Edit3->text() : QStringLiteral("0"));
    }
    set_field(q, "XL1", FloatToStr(length / 1000));
    q->FieldByName(QStringLiteral("XL2")).setAsFloat(catalogue_rail_height(name));
    q->Post();
    // As every writer of the element table: the list shows the rail and the
    // construction counts as changed (so closing asks to save it).
    input::refresh_after_placement();
    finish_canvas_placement();
}

void TGraph01::place_pipe()
{
    TDatenmodulR* form = DatenmodulR;
    if (!form)
        return;
    element_change::unbind(form);
    // The pipe window's place follows the pointer when its picture is
    // redrawn, which a move along y alone does not do: the click gives
    // the window the pointer's place itself, so that the pipe goes onto
    // the bracket clicked and not onto the one of the click before.
    form->Panel6Click(this);
    form->Edit1->setText(pos_text(Edit1));
    // Only the span check disables "Übernehmen": a pipe that cannot bridge
    // its support span is not placed, and the click says why instead of
    // doing nothing.
    if (form->Button1->enabled())
        form->Button1Click(this);
    else
        Application->MessageBox(lookup_text(890, 0), lookup_text(378, 0), MB_OK);
    // Showing the form must not move the pipe chosen for the next click.
    const int row = form->StringGrid1->row();
    form->ComboBox1->setTag(1);
    if (portal_kind())
        Statik1->Rohre_RClick(this);
    else
        form->Show();
    form->StringGrid1->setRow(row);
    form->ComboBox1->setTag(0);
}

// The clicked point gives the rail joint's x and the building joint's
// height; a point above the member line connects to the member's top.
void TGraph01::place_free_support()
{
    TDatenmodul_FDG* form = Datenmodul_FDG;
    if (!form)
        return;
    // A placement ends any change the dialog was open for.
    element_change::unbind(form);
    form->SpeedButton2Click(this);
    form->Edit3->setText(QStringLiteral("0"));
    form->Edit5->setText(pos0_text(Edit7));
    form->Edit2->setText(pos0_text(Edit1));
    const int lage0 = StrToInt(datenformular->lage0->text().trimmed());
    const double y_mm = StrToFloat(Edit7->text()) * 1000;
    const int member = StrToInt(DBTeile->Panel2->caption().trimmed());
    form->Edit7->setText(FormatFloat(QStringLiteral("0"), lage0 + (y_mm > lage0 ? member : 0)));
    form->Button4->setCaption(lookup_text(365, 0));
    form->setCaption(lookup_text(368, 0) + QLatin1Char(' ') + lookup_text(367, 0));
    form->Edit2Change(this);
    form->Show();
}

void TGraph01::place_building_body(int mode)
{
    TDatenmodul_Wand* form = Datenmodul_Wand;
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    if (mode == 51 || mode == 54 || mode == 55 || mode == 56)
        x = pos_text(Edit1);
    if (mode == 56)
        y = pos_text(Edit7);
    if (mode == 52 || mode == 53 || mode == 55) {
        double h = 500;
        const double typed = parse_number(form->Edit2->text());
        if (typed > 0)
            h = typed;
        const double level = parse_number(mode == 53 ? datenformular->Edit4->text() : datenformular->Edit3->text());
        if (level > 0)
            h = level;
        y = FloatToStr(h);
    }
    form->setTag(mode);
    form->Edit1->setText(x);
    form->Edit2->setText(y);
    form->BitBtn1Click(this);
    form->setTag(0);
    end_mode();
}

void TGraph01::place_point_load()
{
    element_change::unbind(DF_Kraft.get());
    const QString typed = DF_Kraft->Edit5->text();
    const int k = kind_now();
    DF_Kraft->Edit_x->setText(pos_text(Edit1));
    if (!coordinate_option() || k == 1 || k == 2)
        DF_Kraft->Edit_y->setText(pos_text(Edit7));
    // Before any force is given (the dialog's start value 0, or nothing)
    // the click gives the dialog its place and the user types the force:
    // taking it over would refuse a value nobody typed before he could.
    double force = 0;
    const QString given = typed.trimmed();
    if (given.isEmpty() || (read_typed_number(given, force) && force == 0)) {
        DF_Kraft->Show();
        return;
    }
    DF_Kraft->BitBtn1Click(this);
    if (portal_kind()) {
        Statik1->Einzelkraft_sekrechtClick(this);
        DF_Kraft->Edit5->setText(typed);
    } else {
        DF_Kraft->Show();
    }
}

void TGraph01::place_fixed_clamping()
{
    enum State { NoWall, NoCeiling, NoFloor, Free, Occupied } state = NoWall;
    const int side = R1->tag();
    TADOQuery* q = ohne();
    auto occupied = [&](auto test) {
        for (q->First(); !q->Eof(); q->Next())
            if (test())
                return true;
        return false;
    };
    auto lk = [&] { return q->FieldByName(QStringLiteral("LK")).AsString(); };
    const int h = StrToIntDef(datenformular->Edit3->text().trimmed(), 0);
    if (side == 10) {
        state = h <= 0 ? NoCeiling : Free;
        if (state == Free && occupied([&] { return q->FieldByName("Y").AsFloat() == h && lk() == "FF"; }))
            state = Occupied;
    } else if (side == 11) {
        state = datenformular->CheckBox1->checked() ? Free : NoFloor;
        if (state == Free && occupied([&] { return q->FieldByName("Y").AsFloat() == 0 && lk() == "FF"; }))
            state = Occupied;
    } else if (side == 0 || side == 1) {
        const double wall = side == 0 ? env_left_wall_x : env_right_wall_x;
        if (wall >= 0) {
            state = Free;
            if (occupied([&] {
                    return q->FieldByName("X").AsFloat() == wall && (lk() == "FF" || lk() == "AK" || lk() == "TXWBD");
                }))
                state = Occupied;
        } else if (side == 1) {
            state = Occupied;  // no right wall: nothing written, nothing shown
            finish_canvas_placement();
            return;
        }
    }
    if (state == Free) {
        const QString lage0 = datenformular->lage0->text();
        const QString lagex0 = datenformular->lagex0->text();
        const QString ceiling = datenformular->Edit3->text();
        q->Append();
        set_field(q, "Text01", lookup_text(87, 0));
        set_field(q, "Bauteil", lookup_text(449, 0));
        set_field(q, "LK", QStringLiteral("FF"));
        switch (side) {
        case 0:
            set_field(q, "X", FloatToStr(env_left_wall_x));
            set_field(q, "Y", QStringLiteral("160"));
            set_field(q, "X1", QStringLiteral("0"));
            set_field(q, "Y1", lage0);
            set_field(q, "Richtung", QStringLiteral("0"));
            break;
        case 1:
            set_field(q, "X", FloatToStr(env_right_wall_x));
            set_field(q, "Y", QStringLiteral("160"));
            set_field(q, "X1", FloatToStr(env_right_wall_x));
            set_field(q, "Y1", lage0);
            set_field(q, "Richtung", QStringLiteral("1"));
            break;
        case 10:
            set_field(q, "X", lagex0);
            set_field(q, "Y", ceiling);
            set_field(q, "X1", lagex0);
            set_field(q, "Y1", ceiling);
            set_field(q, "Richtung", QStringLiteral("10"));
            break;
        default:
            set_field(q, "X", lagex0);
            q->FieldByName("Y").setAsFloat(0);
            set_field(q, "X1", lagex0);
            q->FieldByName("Y1").setAsFloat(0);
            set_field(q, "Richtung", QStringLiteral("11"));
            break;
        }
        q->Post();
    } else if (state == Occupied) {
        Application->MessageBox(lookup_text(449, 0) + QLatin1Char(' ') + lookup_text(372, 0), lookup_text(360, 0),
                                MB_OK);
    } else if (state == NoWall && side == 0) {
        Application->MessageBox(lookup_text(450, 0), lookup_text(451, 0), MB_OK);
    } else if (state == NoCeiling) {
        Application->MessageBox(lookup_text(59, 0) + QLatin1Char(' ') + lookup_text(607, 0), lookup_text(451, 0),
                                MB_OK);
    } else if (state == NoFloor) {
        Application->MessageBox(lookup_text(103, 0) + QLatin1Char(' ') + lookup_text(607, 0), lookup_text(451, 0),
                                MB_OK);
    }
    finish_canvas_placement();
}

// Moment (1500) and horizontal force (1501). The label dialog's Tag is the
// cancel flag of both dialogs: 5 after the dialog means cancelled.
void TGraph01::place_moment_or_force(int mode)
{
    const QString xg = QString::number(snapped_x_mm(ruler_marker_x, scale_now()));
    Kurzzeichen->setTag(1);
    double P = 0, e = 0, M = 0;
    // The dialogs took their fields through the number check; read as it read them.
    auto num = [](TEdit* ed) { return typed_number(ed, 0); };
    if (mode == 1500) {
        moment->Edit4->setText(xg);
        moment->setTag(-1);
        moment->OK->setCaption(lookup_text(365, 0));
        moment->ShowModal();
        if (Kurzzeichen->tag() == 5)
            return;
        P = num(moment->Edit1);
        e = num(moment->Edit2);
        M = num(moment->Edit3) * 1000;
    } else {
        Eingabe01->Edit1->setText(xg);
        Eingabe01->ShowModal();
        if (Kurzzeichen->tag() == 5)
            return;
        P = num(Eingabe01->Edit_Kraft);
    }
    const int k = kind_now();
    auto append = [&](const QString& lk, const QString& label, int text_no, TEdit* name, TEdit* xedit,
                      bool negative, double kraft1, double xl1, double kraft2, bool with_arm) {
        TADOQuery* q = ohne();
        const double x = typed_number(xedit, 0);
        q->Append();
        set_field(q, "LK", lk);
        set_field(q, "Kurzzeichen", label);
        set_field(q, "Bauteil", lookup_text(text_no, 0));
        set_field(q, "Text01", name->text());
        set_field(q, "X", FloatToStr(x));
        set_field(q, "Y", QStringLiteral("160"));
        if (k == 0) {
            set_field(q, "X1", FloatToStr(x));
            set_field(q, "Y1", datenformular->lage0->text());
        }
        set_field(q, "Richtung", negative ? QStringLiteral("1") : QStringLiteral("0"));
        set_field(q, "Kraft1", FloatToStr(kraft1));
        if (with_arm) {
            set_field(q, "XL1", FloatToStr(xl1));
            set_field(q, "Kraft2", FloatToStr(kraft2));
        }
        q->Post();
    };
    if (mode == 1500 && M != 0 && (P == 0 || e == 0))
        append("MO", "Moment", 182, moment->Edit5, moment->Edit4, M < 0, M, 0, 0, false);
    if (mode == 1500 && M != 0 && P != 0 && e != 0)
        append("MOK", "Moment", 182, moment->Edit5, moment->Edit4, P < 0, M, e, P, true);
    // A force without arm and moment from the moment dialog is a horizontal
    // force at the moment dialog's own position and designation.
    if (mode == 1500 && P != 0 && e == 0 && M == 0)
        append("MOK", "Kraft", 147, moment->Edit5, moment->Edit4, P < 0, 0, 0, P, true);
    if (mode == 1501 && P != 0)
        append("MOK", "Kraft", 147, Eingabe01->Edit3, Eingabe01->Edit1, P < 0, 0, 0, P, true);
    finish_canvas_placement();
}

// ------------------------------------------------------------ ruler and preview

void TGraph01::PaintBox2Paint(TObject*)
{
    paint_ruler();
}

void TGraph01::PaintBox3Paint(TObject*)
{
    paint_preview();
}
