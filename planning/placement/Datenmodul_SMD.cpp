/*
 * Lets the user choose a support element from the catalogue, previews it on the drawing and writes
 * it as an element row. LageClick settles the orientation and which of distance and length can be
 * typed; Panel4Click turns pointer or typed numbers into the sketch and fills in the computed
 * fields; BitBtn1Click checks the fields and stores the row. Control tags carry the state between
 * these methods: Lage holds the orientation, Edit1 whether x was typed, Edit8 whether a key
 * release is being previewed, and BitBtn2 the id of the element being changed, 0 for a new one.
 */
#include "Datenmodul_SMD.h"
#include "NumberField.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PlacementClose.h"
#include "PlacementCommon.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <algorithm>
#include <cmath>

FormRef<TDatenmodul_SMD> Datenmodul_SMD;

namespace {

TLabel* smd_label(QWidget* parent, const char* name, const QString& caption, int l, int t, int w = 110)
{
    auto* x = new TLabel(parent);
    x->setObjectName(QLatin1String(name));
    x->setCaption(caption);
    x->setBounds(l, t, w, 16);
    return x;
}

// The distance to the ceiling or floor, in whole millimetres of the drawing.
NumberLimits distance_limits()
{
    return drawing_millimetres(true);
}

// The element's length as the preview computes it need not be whole.
NumberLimits length_limits()
{
    return drawing_millimetres(false);
}

}  // namespace

TDatenmodul_SMD::TDatenmodul_SMD()
{
    setObjectName(QStringLiteral("Datenmodul_SMD"));
    setCaption(QStringLiteral("Datenmodul Stützelement"));
    setClientHeight(252);
    Panel2->setHeight(200);
    DBGrid1->setHeight(198);
    StatusBar1->setTop(233);
    Label14 = smd_label(Panel1, "Label14", QStringLiteral("Cursorx="), 300, 9, 50);
    Label14->setVisible(false);
    // Panel4Click reads the pointer's pixel x from this hidden field and writes it back once x is
    // snapped or typed, so the text must stay a number.
    curx = make_control<TEdit>(Panel1, "curx", 350, 5, 40, 22);
    curx->setText(QStringLiteral("0"));
    curx->setVisible(false);
    DBGrid1->Columns.Clear();
    for (const auto& c : {std::pair{"SMD", 120}, std::pair{"Artikelnr", 80}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        // The width doubles as the key to the title: changing 120 in the list without changing it
        // here would give the first column the article number's title.
        col.Title.Caption = c.second == 120 ? QStringLiteral("SMD") : QStringLiteral("Art.-Nr.");
        col.Width = c.second;
    }
    DBGrid1->LayoutChanged();
    Edit2->setEnabled(true);
    Edit2->setColor(clWindow);
    Panel3->setHeight(200);
    Label10 = smd_label(Panel3, "Label10", QStringLiteral("Abstand zur Decke ="), 8, 90, 136);
    Edit6 = make_control<TEdit>(Panel3, "Edit6", 34, 108, 70, 22);
    Edit6->setText(QStringLiteral("500"));
    Edit6->setAlignment(taRightJustify);
    Label8 = smd_label(Panel3, "Label8", QStringLiteral("mm"), 110, 112, 24);
    // The length stands above its field, as the distance does: a word as
    // long as "Longueur" leaves no room beside the field.
    Label13 = smd_label(Panel3, "Label13", QStringLiteral("Länge"), 8, 140, 136);
    Edit8 = make_control<TEdit>(Panel3, "Edit8", 34, 158, 70, 22);
    Edit8->setText(QStringLiteral("0"));
    Edit8->setAlignment(taRightJustify);
    Label5 = smd_label(Panel3, "Label5", QStringLiteral("mm"), 110, 162, 24);
    // Both fields and their labels have to exist by this point, since distance_and_length builds
    // its list from those pointers.
    bind_key_up(Edit6);
    bind_key_up(Edit8);
    // No digits-only rule: the check on taking the element over sees and
    // names what was typed ("2000,5" is 2001 mm, never 20005).
    remember_on_entry(distance_and_length());
    // Without a data module the grid stays unbound and catalogue() returns null, which the
    // handlers test before they use the query.
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_SMD);
        DBEditBild->setDataSource(DataModule1->ADODataSource_SK_SMD);
    }
    // Called during construction, this runs the version of this class even if a further derived
    // form overrides it.
    FormCreate(this);
    close_on_escape(this);
}

TADOQuery* TDatenmodul_SMD::catalogue() const
{
    return DataModule1 ? DataModule1->ADOQuery_SK_SMD : nullptr;
}

void TDatenmodul_SMD::FormCreate(TObject*)
{
    placement::set_glyph(Lage, "ImageSMD1");
    placement::set_picture(Image1, "ImageSMD1");
}

void TDatenmodul_SMD::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    StatusBar1->setFont(f);
    if (TADOQuery* q = catalogue(); q && !q->Active())
        q->Open();
    if (Graph01)
        Graph01->PaintBox3->setTag(1);
    // LageClick moves on to the orientation after the one in the tag. Setting the tag back by one
    // first makes it start before the present one (3 becomes 2), so that activation refreshes
    // captions and fields instead of stepping onward.
    Lage->setTag(Lage->tag() - 1);
    LageClick(this);
    Label1->setCaption(placement::text(362));
    Label18->setCaption(placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    Label13->setCaption(placement::text(149));
    BitBtn2->setCaption(placement::text(366));
    BitBtn1->setCaption(placement::text(365));
    if (DBGrid1->Columns.Count() > 1) {
        DBGrid1->Columns[1].Title.Caption = placement::text(523);
        DBGrid1->LayoutChanged();
    }
    StatusBar1->Panels(0)->setText(placement::text(534));
    // The form's own tag keeps the placement state between activations; the local is written back
    // after the call so that a change to it is not lost.
    int placed = tag();
    placement::place_beside_editor(this, placed);
    setTag(placed);
}

// Closing the form also closes the catalogue query, which is why the methods that read it open it
// again when it is inactive.
void TDatenmodul_SMD::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();
    if (TADOQuery* q = catalogue())
        q->Close();
}

// Moves to the next orientation and sets label, picture, fields and suggested distance to match.
// Depending on the construction kind either the distance or the length is typed, and the other is
// disabled because the preview or this method supplies it.
void TDatenmodul_SMD::LageClick(TObject*)
{
    const int k = placement::konstruk();
    const double lage0 = placement::env("lage0");
    const double ceiling = placement::env("Edit3");
    const double g = parse_number(DBTeile->Panel2->caption());
    // The next orientation is asked for twice, once with a rail size of 0 and once with the real
    // one. If the answers differ as 3 and 0, it was the rail that ruled out the horizontal
    // element.
    const int offered = support_element_next_orientation(Lage->tag(), k, lage0, 0);
    const int t = support_element_next_orientation(Lage->tag(), k, lage0, g);
    auto ceiling_distance = [&] {
        // The suggestion is what remains between the element and the ceiling: a ceiling at 2500
        // and lage0 at 300 give 2200. With no ceiling set, the field keeps its text.
        if (ceiling > 0)
            Edit6->setText(FloatToStr(ceiling - lage0));
    };
    // This test has to stand before the other two for t == 0, which would also match here.
    if (offered == 3 && t == 0) {
        // The horizontal element is not offered beside a rail profile.
        Label10->setCaption(placement::text(381) + QStringLiteral(" ="));
        placement::set_glyph(Lage, "ImageSMD1");
        ceiling_distance();
    } else if (t == 0 && k == 1) {
        // With construction 1 the field shows the ceiling's own y instead of a distance, so it is
        // locked and the length becomes the number to type.
        Label10->setCaption(placement::text(59) + QStringLiteral(" y ="));
        Edit8->setEnabled(true);
        Edit6->setEnabled(false);
        placement::set_glyph(Lage, "ImageSMD1");
        if (ceiling > 0)
            Edit6->setText(FloatToStr(ceiling));
    } else if (t == 0) {
        Label10->setCaption(placement::text(381) + QStringLiteral(" ="));
        Edit8->setEnabled(false);
        Edit6->setEnabled(true);
        placement::set_glyph(Lage, "ImageSMD1");
        ceiling_distance();
    } else if (t == 2 && k == 2) {
        // The counterpart for the floor: its y is 0, and again the length is what can be typed.
        Label10->setCaption(placement::text(103) + QStringLiteral(" y ="));
        Edit8->setEnabled(true);
        Edit6->setEnabled(false);
        placement::set_glyph(Lage, "ImageSMD3");
        Edit6->setText(QStringLiteral("0"));
    } else if (t == 2) {
        Label10->setCaption(placement::text(382) + QStringLiteral(" ="));
        Edit8->setEnabled(false);
        Edit6->setEnabled(true);
        placement::set_glyph(Lage, "ImageSMD3");
        if (lage0 > 0)
            Edit6->setText(FloatToStr(lage0));
    } else {
        // The horizontal element needs no distance to ceiling or floor, so just its length is open
        // to typing.
        placement::set_glyph(Lage, "ImageSMD4");
        Edit8->setEnabled(true);
        Edit6->setEnabled(false);
    }
    // The tag is stored last; the preview and BitBtn1Click read the orientation from it.
    Lage->setTag(t);
}

void TDatenmodul_SMD::SpeedButton1Click(TObject* s)
{
    LageClick(s);
}

std::vector<DialogNumber> TDatenmodul_SMD::distance_and_length()
{
    // The name is handed over as a function that reads the label when called, because LageClick
    // changes Label10's caption with the orientation. "Abstand zur Decke =" is reported as
    // "Abstand zur Decke".
    auto caption = [](TLabel* l) {
        return [l] { return l->caption().remove(QLatin1Char('=')).remove(QLatin1Char(':')).trimmed(); };
    };
    return {{Edit6, caption(Label10), distance_limits()}, {Edit8, caption(Label13), length_limits()}};
}

// Checks the numbers, looks for a conflict with the elements already placed, collects catalogue
// and rod values and writes the row. BitBtn2Click runs it too, once per marked element, with the
// id in BitBtn2's tag.
void TDatenmodul_SMD::BitBtn1Click(TObject*)
{
    // The element's place is stored in whole millimetres: the check rounds a
    // decimal and the field shows it ("1500,5" was stored as 1500 while the
    // field still read 1500,5).
    std::vector<DialogNumber> fields = position_numbers(Edit1, Edit2, true);
    // The distance and length count where the user can type them; a
    // disabled one holds what the orientation put there.
    for (const DialogNumber& f : distance_and_length())
        if (f.edit->isEnabled())
            fields.push_back(f);
    if (!accept_numbers(fields))
        return;
    TADOQuery* q = catalogue();
    if (q && !q->Active())
        q->Open();
    const bool have = q && q->Active() && !q->IsEmpty();
    const int o = Lage->tag();
    // A horizontal element starts at x = 0. This has to precede the conflict check and the filling
    // of xText, which both read Edit1.
    if (o == 3)
        Edit1->setText(QStringLiteral("0"));
    const int k = placement::konstruk();
    const qint64 changing = BitBtn2->tag();
    // Conflicts are looked for just in construction 0; otherwise the state is 0, meaning free. The
    // id being changed goes along so that the check knows which element is being replaced.
    const int state =
        k == 0 ? support_element_conflict(placement::element_rows(), parse_number(Edit1->text()), o, changing) : 0;
    bool written = false;
    if (state == 0 && have) {
        auto num = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
        SupportElementInput in;
        in.designation = q->FieldByName(QStringLiteral("SMD")).AsString();
        in.Fn = num("Fn"), in.Mn = num("Mn"), in.Cn = num("Cn");
        in.F30 = num("F30"), in.F60 = num("F60"), in.F90 = num("F90"), in.F120 = num("F120"), in.L1 = num("L1");
        // The rod of the element's thread, by a bound designation.
        TADOQuery* rod = DataModule1->ADOQuery_SK_GW;
        // The branch runs only with an open catalogue, so DataModule1 is known to exist here. The
        // query object belongs to the data module, so it is closed and its old SQL cleared before
        // the new statement goes in.
        rod->Close();
        rod->SQL.Clear();
        rod->SQL.Add(QStringLiteral("select * from GW05_10 where Gewindestab = :rod"));
        rod->Parameters.ParamByName(QStringLiteral("rod")).setValue(support_element_rod(in.designation));
        rod->Open();
        // If the table has no such rod, the section values keep the defaults of
        // SupportElementInput and the row is still written.
        if (!rod->IsEmpty()) {
            in.rodWy = rod->FieldByName(QStringLiteral("Wy")).AsFloat();
            in.rodIy = rod->FieldByName(QStringLiteral("Iy")).AsFloat();
            in.rodG = rod->FieldByName(QStringLiteral("G")).AsFloat();
        }
        rod->Close();
        in.label = Edit3T->text();
        in.kindName = placement::text(248);
        in.xText = Edit1->text();
        in.yText = Edit2->text();
        in.orientation = o;
        in.konstruk = k;
        in.lage0 = placement::env("lage0");
        in.ceilingY = placement::env("Edit3");
        in.length = typed_number(Edit8);
        in.fireCase = input::fire_case();
        written = placement::write_row(support_element_row(in), changing);
        placement::repaint_canvas();
    }
    // The label is cleared after a refused attempt as well, so it has to be typed again for the
    // next one.
    Edit3T->setText(QString());
    // Code 927 has a message text of its own; the other codes go to refuse_kind, which takes the
    // code itself.
    if (state == 927)
        placement::refuse(placement::text(927));
    else if (state != 0)
        placement::refuse_kind(state);
    // A conflict, an empty catalogue or a write that reports failure leaves written false, and the
    // project is then not marked as changed.
    if (written)
        input::mark_changed();
    input::sort_ohne();
}

// Applies the form's present values to the marked elements by running BitBtn1Click for each id
// handed to the callback.
void TDatenmodul_SMD::BitBtn2Click(TObject*)
{
    BitBtn2->setTag(1);
    placement::change_marked(this, QStringLiteral("SMD"), [this](qint64 id) {
        BitBtn2->setTag(int(id));
        BitBtn1Click(BitBtn2);
    });
    // Back to 0 before anything else, or the next press of BitBtn1 would change the last element
    // instead of adding a new one.
    BitBtn2->setTag(0);
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(nullptr);
    placement::clear_marks();
    Close();
    placement::recalculate_if_auto();
}

// Works out position and length in millimetres, converts them to pixels, moves the preview box and
// draws into it. It returns without drawing if a needed form is absent, the scale is not positive
// or a typed x is refused.
void TDatenmodul_SMD::Panel4Click(TObject*)
{
    TADOQuery* q = catalogue();
    if (!q || !Statik1 || !Graph01 || !datenformular)
        return;
    if (!q->Active())
        q->Open();
    const int k = placement::konstruk();
    const double s = parse_number(Statik1->Edit1->text());
    if (!(s > 0))
        return;
    // The scale is the number of pixels for 100 mm: at a scale of 10, 2500 mm become 250 px.
    auto px = [s](double v) { return v * s / 100; };
    const QString name = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("SMD")).AsString();
    const double lage0 = placement::env("lage0");
    const double lagex0 = placement::env("lagex0");
    const double ceiling = placement::env("Edit3");
    const int T0 = (Statik1->Panel12->caption().toInt() - 200) + Statik1->Panel15->caption().toInt() + 3;
    const int p = Graph01->ScrollBar2->position();
    // The pointer reading is multiplied by 1000 to match the millimetres of the fields: 1.25
    // becomes 1250.
    const double pointerY = parse_number(Graph01->Edit7->text()) * 1000;
    if (k == 0) {
        Edit2->setEnabled(!(lage0 > 0));
        Edit2->setText(lage0 > 0 ? datenformular->lage0->text() : FloatToStr(pointerY));
    } else if (lagex0 > 0) {
        // Here y is never typed. It follows the pointer, except during a key release, when it
        // comes from the typed length: with construction 1, a ceiling at 3000 and a length of 500
        // give y = 2500; otherwise y is the length itself.
        Edit2->setEnabled(false);
        if (Edit8->tag() == 0)
            Edit2->setText(FloatToStr(pointerY));
        else
            Edit2->setText(FloatToStr(k == 1 ? ceiling - parse_number(Edit8->text()) : parse_number(Edit8->text())));
    }
    // The sketch follows a number as the check takes it (the distance in
    // whole millimetres); a text it will refuse is sketched as far as it
    // reads, within the field's range: a place beyond it would lie outside
    // what the sketch's integers hold.
    const auto sketched = [](const TEdit* e, const NumberLimits& limits) {
        const NumberJudgement typed = judge_number(e->text(), limits);
        return typed.verdict == NumberVerdict::Good ? typed.value
                                                    : std::clamp(parse_number(e->text()), limits.min, limits.max);
    };
    const double d = sketched(Edit6, distance_limits());
    const double g = parse_number(DBTeile->Panel2->caption());
    if (Edit1->tag() == 0) {
        const double cx = parse_number(curx->text());
        // The pointer's x snaps to steps of 100 mm by rounding to whole hundreds and appending
        // "00". At a scale of 10, pixel 173 gives 15.3, hence "1500", and curx is then put back to
        // 170 so that the sketch sits on the snapped place.
        Edit1->setText(QString::number(std::lround((cx - 20) / s)) + QStringLiteral("00"));
        curx->setText(QString::number(std::lround(px(parse_number(Edit1->text())) + 20)));
    } else {
        // A typed x the number check would refuse (no number, outside the
        // drawing) gives no preview: its place would lie beyond what an int
        // of the sketch holds, and "Übernehmen" refuses the x anyway.
        const NumberJudgement typed = judge_number(Edit1->text(), drawing_millimetres());
        if (typed.verdict != NumberVerdict::Good)
            return;
        curx->setText(QString::number(std::lround(px(typed.value) + 20)));
    }
    const int cx = int(parse_number(curx->text()));
    const double u = cx + p - 20;
    const int o = Lage->tag();
    TPaintBox* box = Graph01->PaintBox3;
    PartContext& pc = part_context();
    // The part context is shared, so the target must be set back to the editor at the end. The
    // early returns all lie above this line; one added below it would leave later drawing aimed at
    // the preview.
    pc.set_draw_target(dtPreview);
    pc.select(psNormal);
    if (o == 0) {
        double L = support_element_length(0, d, lage0, g, s, u, placement::plinths());
        int top = int(std::trunc(T0 - px(d) - px(g)));
        int y = int(std::trunc(px(d)));
        if (k == 1) {
            L -= parse_number(Edit2->text());
            top = int(std::trunc(T0 - px(ceiling)));
            y = int(std::trunc(px(L)));
        }
        // The box is s pixels wide, which is 100 mm at any scale, and is centred on the pointer's
        // x; the element is then drawn in the box's own coordinates, at half that width.
        box->setBounds(int(std::trunc(cx - s / 2)), top, int(std::trunc(s)), int(std::trunc(px(d))));
        draw_support_element(pc, int(std::trunc(s / 2)), y, L, s, o, name);
        // The computed length is shown only outside a key release; otherwise it would overwrite
        // the digits being typed.
        if (Edit8->tag() == 0)
            Edit8->setText(FloatToStr(L));
    } else if (o == 2) {
        double L = support_element_length(2, d, lage0, g, s, u, placement::plinths());
        int top = T0, height = int(std::trunc(px(d)));
        // From the floor with construction 2 the length equals the y in Edit2, so the box reaches
        // from the base line up to that height.
        if (k == 2) {
            L = parse_number(Edit2->text());
            top = int(std::trunc(T0 - px(L)));
            height = int(std::trunc(px(L)));
        }
        box->setBounds(int(std::trunc(cx - s / 2)), top, int(std::trunc(s)), height);
        draw_support_element(pc, int(std::trunc(s / 2)), 0, L, s, o, name);
        if (Edit8->tag() == 0)
            Edit8->setText(FloatToStr(L));
    } else {
        Edit1->setText(QStringLiteral("0"));
        int top = box->top();
        if (lage0 > 0)
            top = int(std::trunc(T0 - s / 2));
        // Once a key has been released in the form the typed length counts; before that it follows
        // the pointer's x, with 50 mm as the least, so a reading of 0.02 gives 50 and not 20.
        double L = Edit1->tag() == 1 ? sketched(Edit8, length_limits()) : parse_number(Graph01->Edit1->text()) * 1000;
        if (Edit1->tag() == 0 && L < 50)
            L = 50;
        box->setBounds(20 - p, top, int(std::trunc(px(L))), int(std::trunc(s)));
        Edit8->setText(FloatToStr(L));
        draw_support_element(pc, 0, int(std::trunc(s / 2)), L, s, o, name);
    }
    pc.set_draw_target(dtEditor);
}

// From the first key release on, x counts as typed and no longer follows the pointer. Edit8's tag
// is raised just for the preview in this call, so that later pointer moves may fill in the length
// again.
void TDatenmodul_SMD::Edit1KeyUp(TObject*, int& Key, TShiftState)
{
    Edit1->setTag(1);
    Edit8->setTag(1);
    Panel4Click(this);
    placement::repaint_preview_box();
    if (Key == 27)
        Close();
    Edit8->setTag(0);
}

// The empty body replaces what the base form would do on this event.
void TDatenmodul_SMD::DBEditBildChange(TObject*)
{
}
