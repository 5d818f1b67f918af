/*
 * Lets the user choose a cantilever bracket from the catalogue and writes it as an element row at
 * a position on a wall, column, ceiling or floor. The tag of the Lage button holds the orientation
 * 0 to 3; LageClick advances it and apply_bracket_orientation fills in coordinates and cursor to
 * match. BitBtn1Click checks the position, builds the row from the current catalogue record and
 * writes it. Display and writing both take their base position from bracket_base, so they agree
 * for a new bracket as well as for one being changed. The catalogue query is opened on activation
 * and closed with the window.
 */
#include "DatenAK.h"
#include "StorePictures.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PlacementClose.h"
#include "PlacementCommon.h"
#include "NumberField.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

FormRef<TDatenmodul_AK> Datenmodul_AK;

namespace {

// Indexed directly by the orientation tag, so the order has to follow the tags and the tag must
// stay within 0 to 3.
const char* const bracket_glyphs[] = {"ImageWBD1", "ImageWBD2", "ImageWBD3", "ImageWBD4"};

// Where the bracket stands: the column's x, the wall's height and the
// ceiling's y as the drawing holds them. A bracket being changed stands
// where its own row says: a building element deleted since, or another
// row marked, moves nothing the user did not change.
struct BracketBase {
    double lagex0 = 0, lage0 = 0, ceilingY = 0;
    QString wallX = QStringLiteral("0");   // x on a wall, mm
};
// Starts with the values of the drawing. Only for a form bound to a placed element does it look up
// that element's row by id and replace the coordinates the row can tell; the others keep the
// drawing's values. A null form, an unbound one or an id no longer among the rows yields the
// drawing's values with wallX "0".
BracketBase bracket_base(const TDatenmodul_AK* f)
{
    BracketBase b{placement::env("lagex0"), placement::env("lage0"), placement::env("Edit3")};
    if (!f || !element_change::bound(f))
        return b;
    const qint64 id = element_change::bound_id(f);
    for (const PlacedElement& e : placement::element_rows()) {
        if (e.id != id)
            continue;
        // On a wall the bracket stands at the wall's height; beside a
        // column at its x, or under the ceiling at the ceiling's y.
        if (placement::konstruk() == 0) {
            b.lage0 = e.Y;
            b.wallX = FloatToStr(e.X1);
        } else {
            b.lagex0 = e.X1;
        }
        // A row replaces the ceiling's y only in construction kind 1, with direction 2 or above
        // and a positive Y. A row with Y 2400 and direction 2 gives 2400; with direction 0 or 1
        // its Y is a place along the column, so the drawing's ceiling value stays.
        if (placement::konstruk() == 1 && e.richtung >= 2 && e.Y > 0)
            b.ceilingY = e.Y;
        break;
    }
    return b;
}

// The shared group index makes the finish buttons exclude one another: pressing one releases the
// rest. Panel1 must already exist, as it becomes the parent.
TSpeedButton* coating(TDatenmodul_AK* f, const char* name, const QString& caption, int left)
{
    auto* b = make_control<TSpeedButton>(f->Panel1, name, left, 4, 48, 24);
    b->setCaption(caption);
    b->setGroupIndex(1);
    b->OnClick = [f](TObject* s) { f->SpeedButton2Click(s); };
    return b;
}

}  // namespace

TDatenmodul_AK::TDatenmodul_AK()
{
    setObjectName(QStringLiteral("Datenmodul_AK"));
    setCaption(QStringLiteral("Auswahl Auslegerkonsole"));
    setClientWidth(511);
    setClientHeight(239);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 511, 32);
    Panel1->setBevelOuter(bvNone);
    SpeedButton1 = make_control<TSpeedButton>(Panel1, "SpeedButton1", 2, 2, 28, 28);
    placement::set_turn_glyph(SpeedButton1);
    Lage = make_control<TSpeedButton>(Panel1, "Lage", 32, 2, 75, 28);
    Lage->setCaption(QStringLiteral("&Lage"));
    // "Designation:" runs longer in other languages: the field stands
    // further right, short of the coating buttons.
    Label16 = make_control<TLabel>(Panel1, "Label16", 112, 9, 90, 16);
    Label16->setCaption(QStringLiteral("Bezeichnung:"));
    Edit6 = make_control<TEdit>(Panel1, "Edit6", 204, 5, 80, 22);
    Edit6->setMaxLength(10);
    // Four buttons in a row up to the window's edge: room for the finishes'
    // short names in every language.
    SpeedButton2 = coating(this, "SpeedButton2", QStringLiteral("gvz"), 300);
    SpeedButton5 = coating(this, "SpeedButton5", QStringLiteral("fvz"), 350);
    SpeedButton6 = coating(this, "SpeedButton6", QStringLiteral("V4A"), 400);
    SpeedButton7 = coating(this, "SpeedButton7", QStringLiteral("Alle"), 450);
    SpeedButton2->setDown(true);
    ansicht = make_control<TPanel>(Panel1, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 0, 32, 257, 148);
    // The width also selects the title in the loop: 120 gets the bracket title, any other number
    // the article title. Changing the first width alone would therefore give both columns the same
    // caption.
    for (const auto& c : {std::pair{"Akonsole", 120}, std::pair{"Artikelnr", 80}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        col.Title.Caption = c.second == 120 ? QStringLiteral("Auslegerkonsole") : QStringLiteral("Artikelnummer");
        col.Width = c.second;
    }
    DBGrid1->LayoutChanged();
    archiv = make_control<TPanel>(this, "archiv", 0, 182, 110, 22);
    archiv->setCaption(QStringLiteral("Archiv"));
    archiv->setVisible(false);
    Image1 = make_control<TImage>(this, "Image1", 262, 36, 90, 90);
    Image1->setStretch(true);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 262, 150, 96, 28);
    BitBtn1->setCaption(QStringLiteral("Ü&bernehmen"));
    // A label with a picture: flat, and nothing happens on a click.
    NQVLage = make_control<TSpeedButton>(this, "NQVLage", 360, 36, 89, 89);
    NQVLage->setFlat(true);
    NQVLage->setLayout(blGlyphTop);
    NQVLage->setCaption(QStringLiteral("Normal"));
    NQVLage->setGlyph(store_picture(QStringLiteral("AK_N"), 56, 56));
    Label1 = make_control<TLabel>(this, "Label1", 362, 130, 80, 16);
    Label1->setCaption(QStringLiteral("Koordinate:"));
    Edit1 = make_control<TEdit>(this, "Edit1", 390, 150, 70, 22);
    Edit1->setReadOnly(true);
    Edit1->setColor(clBtnFace);
    Edit1->setNumbersOnly(true);
    Edit2 = make_control<TEdit>(this, "Edit2", 390, 176, 70, 22);
    make_control<TLabel>(this, "Label2", 362, 154, 26, 16)->setCaption(QStringLiteral("x ="));
    make_control<TLabel>(this, "Label3", 362, 180, 26, 16)->setCaption(QStringLiteral("y ="));
    Panel4 = make_control<TPanel>(this, "Panel4", 0, 210, 511, 29);
    Panel8 = make_control<TPanel>(Panel4, "Panel8", 4, 4, 40, 20);
    // Never visible, yet not idle: BitBtn1Click stores this caption in the row as its generation.
    Panel8->setCaption(QStringLiteral("08"));
    Panel8->setVisible(false);
    if (DataModule1)
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_AK);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    remember_on_entry(position_numbers(Edit1, Edit2));
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    DBGrid1->OnCellClick = [this](TColumn*) { DBGrid1CellClick(DBGrid1); };
    // These controls cover much of the window and receive the mouse moves themselves, so each gets
    // the handler that forgets the hover symbol.
    for (TControl* c : std::initializer_list<TControl*>{DBGrid1, archiv, Panel4, Panel8})
        c->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    placement::set_glyph(Lage, bracket_glyphs[0]);
    placement::set_picture(Image1, bracket_glyphs[0]);
    // Puts the window far down at first; FormActivate later calls place_beside_editor for its
    // position.
    setTop(5000);
    close_on_escape(this);
}

// Fills x and y and sets the drawing's cursor for the current construction kind and orientation.
// On a wall (kind 0) the orientation plays no part and y is locked; a negative kind leaves the
// coordinates alone. Does nothing until both this form and datenformular exist.
void apply_bracket_orientation()
{
    TDatenmodul_AK* f = Datenmodul_AK;
    if (!f || !datenformular)
        return;
    const int k = placement::konstruk();
    const int t = f->Lage->tag();
    // Unlocked first, because an earlier call for a wall may have left the field grey and
    // read-only.
    f->Edit2->setReadOnly(false);
    f->Edit2->setColor(clWindow);
    TControl* canvas = Graph01 ? static_cast<TControl*>(Graph01->PaintBox1) : nullptr;
    auto cursor = [canvas](int id) {
        if (canvas)
            canvas->setCursorId(id);
    };
    const BracketBase base = bracket_base(f);
    if (k == 0) {
        f->Edit1->setText(base.wallX);
        f->Edit2->setText(FloatToStr(base.lage0));
        f->Edit2->setReadOnly(true);
        f->Edit2->setColor(clBtnFace);
        cursor(61);
        return;
    }
    if (k < 0)
        return;
    // Orientations 1 and 3 fix y to the ceiling's y or to 0 on the floor. Orientations 0 and 2
    // leave Edit2 as it is, since there the user chooses the height along the column. The cursor
    // numbers do not follow the tags: 1 takes 63 and 2 takes 62.
    switch (t) {
    case 1:
        f->Edit1->setText(FloatToStr(base.lagex0));
        f->Edit2->setText(FloatToStr(base.ceilingY));
        cursor(63);
        break;
    case 3:
        f->Edit1->setText(FloatToStr(base.lagex0));
        f->Edit2->setText(QStringLiteral("0"));
        cursor(64);
        break;
    case 0:
        // Shows the column's x plus the number in DBTeile's Panel2: 1000 and 41 give 1041. This
        // sum is display only, as BitBtn1Click takes x from lagex0 for kinds above 0.
        f->Edit1->setText(FloatToStr(base.lagex0 + parse_number(DBTeile->Panel2->caption())));
        cursor(61);
        break;
    case 2:
        f->Edit1->setText(FloatToStr(base.lagex0));
        cursor(62);
        break;
    }
}

// Serves both the Lage button and SpeedButton1. The new tag has to be stored before
// apply_bracket_orientation is called, because that function reads it from the button.
void TDatenmodul_AK::LageClick(TObject*)
{
    const int t = cantilever_next_orientation(Lage->tag(), placement::konstruk(), placement::env("Edit3"));
    Lage->setTag(t);
    placement::set_glyph(Lage, bracket_glyphs[t]);
    apply_bracket_orientation();
}

// Checks the input, then the position, and writes the row only if neither a conflict nor the
// column's end stands against it and the catalogue has a record. The tidying after that runs in
// either case; only an unacceptable number leaves early, with nothing changed.
void TDatenmodul_AK::BitBtn1Click(TObject*)
{
    // Only the coordinate the construction kind reads is taken.
    const bool walls = placement::konstruk() == 0;
    // Passing null leaves a field out of the check: a wall takes x from Edit1 and its y from the
    // base, the other kinds take y from Edit2. An unusable number in the field that is not read
    // thus cannot block the placement.
    if (!accept_numbers(position_numbers(walls ? Edit1 : nullptr, walls ? nullptr : Edit2)))
        return;
    TADOQuery* q = DataModule1->ADOQuery_SK_AK;
    if (!q->Active())
        q->Open();
    const int k = placement::konstruk();
    CantileverInput in;
    in.konstruk = k;
    in.tag = Lage->tag();
    const BracketBase base = bracket_base(this);
    in.lage0 = base.lage0;
    in.lagex0 = base.lagex0;
    in.ceilingY = base.ceilingY;
    in.x = k > 0 ? in.lagex0 : parse_number(Edit1->text());
    in.y = k == 0 ? in.lage0 : parse_number(Edit2->text());
    const int r = k == 0 ? 0 : cantilever_direction(in.tag);
    // 0 stands for a new bracket. A positive form tag is offered as the element's id; the -1 set
    // after accepting counts as none.
    const qint64 changing = element_change::changing_id(this, tag() > 0 ? tag() : 0);
    // A bracket being changed is exempt, since its own row is among the element rows and could be
    // reported as a conflict with itself.
    const bool conflict = !changing && cantilever_conflict(placement::element_rows(), in.x, in.y, r);
    // Directions 0 and 1 fix the bracket to the column of a ceiling or floor
    // construction: past the column's end nothing would carry it.
    const bool onColumn = k > 0 && (r == 0 || r == 1);
    // The conditions are ordered so that the column's end is tested last: after a conflict, or
    // with an empty catalogue, refuse_past_column_end is not called and the user does not get a
    // second refusal.
    const bool beyond = onColumn && !conflict && !q->IsEmpty()
                        && placement::refuse_past_column_end(in.y, along_column(k, in.y, in.ceilingY));
    bool written = false;
    if (!conflict && !beyond && !q->IsEmpty()) {
        auto num = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
        in.designation = q->FieldByName(QStringLiteral("Akonsole")).AsString();
        in.article = q->FieldByName(QStringLiteral("Artikelnr")).AsString();
        in.selection = q->FieldByName(QStringLiteral("Auswahl")).AsString();
        in.Fn = num("Fn"), in.Fx = num("Fx"), in.Mn = num("Mn"), in.Cn = num("Cn"), in.Cx = num("Cx");
        in.Cwn = num("Cwn"), in.A = num("A"), in.B = num("B"), in.Lang = num("Lang"), in.Hoch = num("Hoch");
        in.G = num("G");
        in.generation = Panel8->caption();
        in.label = Edit6->text();
        in.kindName = placement::text(19);
        written = placement::write_row(cantilever_row(in), changing);
        if (ZelPlan)
            ZelPlan->NeuzeichnenClick(nullptr);
    } else if (conflict) {
        placement::refuse_kind(27);
    }
    // Clears the id, so that the next accept does not take an old tag for an element to change.
    setTag(-1);
    placement::cross_cursor();
    // A refused change keeps its window open with what was typed.
    if (changing && !beyond) {
        // Only a change closes the window here. After a new bracket it stays open, ready for the
        // next one.
        Close();
        placement::end_change();
    }
    placement::clear_marks();
    // Only a row really written marks the construction as changed, while sorting and rebuilding
    // the list follow after a refusal too.
    if (written)
        input::mark_changed();
    input::sort_ohne();
    placement::rebuild_list();
}

// Shared by the four finish buttons. The workbench is called with a null sender, so it is not told
// through the argument which button was pressed; without a workbench nothing happens.
void TDatenmodul_AK::SpeedButton2Click(TObject*)
{
    if (Statik1)
        Statik1->Panel22Click(nullptr);
}

void TDatenmodul_AK::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    // FormClose closes the query, so it has to be opened again each time the window returns.
    if (!DataModule1->ADOQuery_SK_AK->Active())
        DataModule1->ADOQuery_SK_AK->Open();
    Label1->setCaption(placement::text(362));
    Label16->setCaption(QLatin1Char(' ') + placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    SpeedButton2->setHint(placement::text(504));
    SpeedButton5->setHint(placement::text(505));
    SpeedButton6->setHint(placement::text(71));
    SpeedButton7->setHint(placement::text(506));
    // Text 1415 decides for the whole group: if it is empty, the captions from the constructor
    // remain. SpeedButton6 keeps "V4A" in both cases. The captions must be final before the row is
    // laid out, as the buttons are fitted to them.
    if (!placement::text(1415).isEmpty()) {
        SpeedButton2->setCaption(placement::text(1415));
        SpeedButton5->setCaption(placement::text(1416));
        SpeedButton7->setCaption(placement::text(506));
    }
    // The four finishes up to the window's edge, each caption whole.
    lay_out_button_row({SpeedButton2, SpeedButton5, SpeedButton6, SpeedButton7}, 300, Panel1->width() - 302);
    if (DBGrid1->Columns.Count() > 1) {
        placement::set_column_title(DBGrid1, 0, placement::text(19), 120);
        placement::set_column_title(DBGrid1, 1, placement::text(369), 80);
    }
    // On a wall the bracket sits at the member level: y is shown, not
    // typed (a typed y was left unused without a word).
    if (placement::konstruk() == 0 && datenformular) {
        // Activation does not call apply_bracket_orientation, so the lock for walls is repeated
        // here. Going through bracket_base shows the bracket's own height when one is being
        // changed.
        Edit2->setText(FloatToStr(bracket_base(this).lage0));
        Edit2->setReadOnly(true);
        Edit2->setColor(clBtnFace);
    }
    int placed = ansicht->tag();
    placement::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void TDatenmodul_AK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();  // the catalogue query is closed here too
    DataModule1->ADOQuery_SK_AK->Close();
}

void TDatenmodul_AK::FormMouseMove(TObject*, TShiftState, int, int)
{
    forget_hover_symbol();
}

// Only resets the caption of ZelPlan's Panel22. The chosen record is not copied here; BitBtn1Click
// reads it from the query's current position.
void TDatenmodul_AK::DBGrid1CellClick(TObject*)
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}
