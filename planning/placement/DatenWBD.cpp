/*
 * Lets the user place a rail holder at a wall, ceiling or floor and writes it with its loads as an
 * element row. LageClick steps through the orientations that the construction kind and the entered
 * dimensions permit, and apply_holder_orientation turns the result into coordinates and a canvas
 * cursor. NQVLageClick chooses the load direction separately. BitBtn1Click brings both Tags
 * together with the current catalogue row, checks for a conflict and adds the element. The query
 * is opened at activation and closed with the form.
 */
#include "DatenWBD.h"

#include <QLineEdit>

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PlacementClose.h"
#include "PlacementCommon.h"
#include "NumberField.h"
#include "RailsData.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "SysUtils.h"
#include "WallHolders.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

FormRef<TDatenmodul_WBD> Datenmodul_WBD;

namespace {

// Indexed by the orientation code in Lage's Tag, not by the direction that holder_direction
// derives from it.
const char* const holder_glyphs[] = {"ImageWBD1", "ImageWBD2", "ImageWBD3", "ImageWBD4"};

// Caption of a load direction.
int direction_text(int d)
{
    // Any value other than 1 or 2 falls back to the text of the normal direction.
    return d == 1 ? 387 : d == 2 ? 388 : 386;
}

// The load-direction button names the direction and shows it on the holder:
// on ceilings and floors the holder is turned, so normal and cross change
// pictures and the cross-vertical one is drawn turned.
void show_direction(TSpeedButton* button)
{
    const int d = button->tag();
    const bool wall = placement::konstruk() == 0;
    // The comparison (d == 0) == wall swaps the two pictures away from the wall: on a wall
    // direction 0 shows WBD_N and 1 shows WBD_Q, on a ceiling or floor 0 shows WBD_Q and 1 shows
    // WBD_N. Direction 2 is settled before that, with a picture of its own for each case.
    const char* picture = d == 2 ? (wall ? "WBD_QV" : "WBD_QV_DE") : (d == 0) == wall ? "WBD_N" : "WBD_Q";
    button->setCaption(placement::text(direction_text(d)));
    button->setGlyph(store_picture(QLatin1String(picture), 28, 28));
}

}  // namespace

TDatenmodul_WBD::TDatenmodul_WBD()
{
    setObjectName(QStringLiteral("Datenmodul_WBD"));
    setCaption(QStringLiteral("Auswahl WBD-Halter"));
    setClientWidth(511);
    setClientHeight(243);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 511, 32);
    Panel1->setBevelOuter(bvNone);
    SpeedButton1 = make_control<TSpeedButton>(Panel1, "SpeedButton1", 2, 2, 28, 28);
    placement::set_turn_glyph(SpeedButton1);
    Lage = make_control<TSpeedButton>(Panel1, "Lage", 32, 2, 75, 28);
    Lage->setCaption(QStringLiteral("&Lage"));
    // "Designation:" runs longer in other languages: the field stands
    // further right, short of the variant buttons.
    Label16 = make_control<TLabel>(Panel1, "Label16", 112, 9, 90, 16);
    Label16->setCaption(QStringLiteral(" Bezeichnung:"));
    Edit6 = make_control<TEdit>(Panel1, "Edit6", 204, 5, 80, 22);
    Edit6->setMaxLength(10);
    // Holds the addresses of the member pointers, so the loop can fill the fields themselves while
    // creating the buttons.
    TSpeedButton** variants[] = {&SpeedButton2, &SpeedButton4, &SpeedButton5, &SpeedButton6};
    const char* names[] = {"SpeedButton2", "SpeedButton4", "SpeedButton5", "SpeedButton6"};
    for (int i = 0; i < 4; ++i) {
        TSpeedButton* b = make_control<TSpeedButton>(Panel1, names[i], 300 + i * 50, 4, 46, 24);
        // One shared group makes the variants exclude each other, so only one can be down.
        b->setGroupIndex(1);
        b->setCaption(QStringLiteral("WBD%1").arg(i + 1));
        b->setEnabled(i == 0);
        b->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
        *variants[i] = b;
    }
    SpeedButton2->setDown(true);
    ansicht = make_control<TPanel>(Panel1, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 0, 32, 258, 160);
    for (const auto& c : {std::pair{"WBD", 120}, std::pair{"Artikelnr", 80}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        // The title hangs on the width: 120 marks the holder column, so the two numbers must be
        // changed together.
        col.Title.Caption = c.second == 120 ? QStringLiteral("WBD-Halter") : QStringLiteral("Artikelnummer");
        col.Width = c.second;
    }
    DBGrid1->LayoutChanged();
    Panel7 = make_control<TPanel>(this, "Panel7", 0, 194, 258, 24);
    Panel7->setAlignment(taLeftJustify);
    Image1 = make_control<TImage>(this, "Image1", 262, 36, 90, 90);
    put_store_picture(Image1, QStringLiteral("WBD_Halter"));
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 262, 180, 96, 28);
    BitBtn1->setCaption(QStringLiteral("Ü&bernehmen"));
    NQVLage = make_control<TSpeedButton>(this, "NQVLage", 262, 130, 96, 46);
    NQVLage->setCaption(QStringLiteral("Normal"));
    NQVLage->setLayout(blGlyphTop);
    Label1 = make_control<TLabel>(this, "Label1", 366, 40, 80, 16);
    Label1->setCaption(QStringLiteral("Koordinate:"));
    make_control<TLabel>(this, "Label2", 366, 66, 26, 16)->setCaption(QStringLiteral("x ="));
    Edit1 = make_control<TEdit>(this, "Edit1", 392, 62, 70, 22);
    // x follows from the orientation alone and cannot be typed. Edit2 has the same colour but
    // stays editable.
    Edit1->setReadOnly(true);
    Edit1->setColor(clBtnFace);
    Edit1->setNumbersOnly(true);
    make_control<TLabel>(this, "Label3", 366, 94, 26, 16)->setCaption(QStringLiteral("y ="));
    Edit2 = make_control<TEdit>(this, "Edit2", 392, 90, 70, 22);
    Edit2->setColor(clBtnFace);
    Edit2->setNumbersOnly(true);
    make_control<TLabel>(this, "Label4", 466, 66, 30, 16)->setCaption(QStringLiteral("mm"));
    make_control<TLabel>(this, "Label5", 466, 94, 30, 16)->setCaption(QStringLiteral("mm"));
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 224, 511, 19);
    if (DataModule1)
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_WBD);

    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    remember_on_entry(position_numbers(Edit1, Edit2));
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    close_on_escape(this);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    NQVLage->OnClick = [this](TObject* s) { NQVLageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    placement::set_glyph(Lage, holder_glyphs[0]);
    // Starts far outside the usual screen area until FormActivate places it beside the editor.
    setLeft(5000);
    setTop(5000);
}

// Puts the holder where its direction says and switches the canvas cursor to match. It reads the
// direction from the form's Lage button, so the Tag must be set before the call; without either
// form it does nothing.
void apply_holder_orientation()
{
    TDatenmodul_WBD* f = Datenmodul_WBD;
    if (!f || !datenformular)
        return;
    const int r = holder_direction(f->Lage->tag());
    // Directions 0 and 1 lie at the two ends in x and share the y of lage0; 2 and 3 lie at the two
    // limits in y and share the x of lagex0. With Edit2 = 3000 and lage0 = 2500, direction 1 gives
    // x = 3000 and y = 2500. Any other direction leaves both edits as they are.
    switch (r) {
    case 0:
        f->Edit1->setText(QStringLiteral("0"));
        f->Edit2->setText(datenformular->lage0->text());
        break;
    case 1:
        f->Edit1->setText(datenformular->Edit2->text());
        f->Edit2->setText(datenformular->lage0->text());
        break;
    case 2:
        f->Edit1->setText(datenformular->lagex0->text());
        f->Edit2->setText(datenformular->Edit3->text());
        break;
    case 3:
        f->Edit1->setText(datenformular->lagex0->text());
        f->Edit2->setText(QStringLiteral("0"));
        break;
    }
    if (Graph01)
        Graph01->PaintBox1->setCursorId(61 + r);
}

// Searches upward from the current code for the next orientation that fits. Construction kind 0
// accepts codes 0 and 2, the other kinds 1 and 3; code 2 also needs Edit2 above 0, code 1 Edit3
// above 0. For kind 0 with a width of 3000, code 0 passes over 1 and stops at 2, and the next
// click wraps to 0.
void TDatenmodul_WBD::LageClick(TObject*)
{
    const int k = placement::konstruk();
    const double w = placement::env("Edit2");
    const double c = placement::env("Edit3");
    int t = Lage->tag();
    // Wraps past the last code the kind can use, 3 here and 2 for kind 0 below. -1 is set because
    // the increment that follows turns it into 0.
    if (t > 2 && k != 0)
        t = -1;
    if (t > 1 && k == 0)
        t = -1;
    ++t;
    int picture = -1;
    if (t == 0) {
        if (k == 0)
            picture = 0;
        else
            ++t;
    }
    // A code that does not fit raises t by one, so the next test takes over in the same click. The
    // tests must therefore stay in ascending order.
    if (picture < 0 && t == 1) {
        if (k != 0 && c > 0)
            picture = 1;
        else
            ++t;
    }
    if (picture < 0 && t == 2) {
        if (k == 0 && w > 0)
            picture = 2;
        else
            ++t;
    }
    if (picture < 0 && t == 3) {
        if (k != 0)
            picture = 3;
        else
            ++t;
    }
    // Stored before the call below, which reads the orientation back from this Tag.
    Lage->setTag(t);
    if (picture >= 0)
        placement::set_glyph(Lage, holder_glyphs[picture]);
    apply_holder_orientation();
}

void TDatenmodul_WBD::NQVLageClick(TObject*)
{
    // Cycles 0, 1, 2 and back to 0: a Tag of 2 becomes -1 here and 0 after the increment.
    int d = NQVLage->tag() > 1 ? -1 : NQVLage->tag();
    ++d;
    NQVLage->setTag(d);
    show_direction(NQVLage);
}

void TDatenmodul_WBD::BitBtn1Click(TObject*)
{
    if (!accept_numbers(position_numbers(Edit1, Edit2)))
        return;
    const int k = placement::konstruk();
    const int r = holder_direction(Lage->tag());
    const int d = NQVLage->tag();
    TADOQuery* q = DataModule1->ADOQuery_SK_WBD;
    if (!q->Active())
        q->Open();
    // 0 means the place is free; 1 and 2 choose the refusal text at the end. An empty catalogue
    // leaves it at 0, so nothing is written and no refusal appears.
    int state = 0;
    bool written = false;
    if (!q->IsEmpty()) {
        // The coordinates are converted before anything is appended: a text
        // that is no number ends the handler with its message and no row.
        const double x = StrToFloat(Edit1->text());
        const double y = StrToFloat(Edit2->text());
        const HolderCatalogueRow h = holder_of_current(q);
        // The catalogue loads are rearranged for the load direction and construction kind. The
        // first three values go to Kraft1 to Kraft3, the other three to W10 to W12, so their order
        // matters.
        const HolderLoads loads = holder_load_set(h.loads, d, k);
        // The check looks at the direction, not at the typed coordinates, so moving y does not
        // clear a conflict.
        state = holder_conflict(placement::element_rows(), r);
        if (state == 0) {
            const HolderPosition p =
                holder_position(k, r, x, y, placement::env("lage0"), placement::env("Edit3"), h.L1, h.L, h.L2);
            // X1 and Y1 keep the coordinates from the edits, while X and Y take the position that
            // holder_position works out from them and the holder's lengths. W03 is set to 0 when
            // the load set is marked as crossSet, otherwise to B.
            ElementRow row = {
                {QStringLiteral("LK"), rail_holder_kind},
                {QStringLiteral("Kurzzeichen"), placement::text(288)},
                {QStringLiteral("Text01"), Edit6->text()},
                {QStringLiteral("Bauteil"), h.designation},
                {QStringLiteral("Kraft1"), loads.values[0]},
                {QStringLiteral("Kraft2"), loads.values[1]},
                {QStringLiteral("Kraft3"), loads.values[2]},
                {QStringLiteral("W02"), h.A},
                {QStringLiteral("W03"), loads.crossSet ? 0.0 : h.B},
                {QStringLiteral("W04"), h.S},
                {QStringLiteral("W05"), h.D2},
                {QStringLiteral("W06"), h.D1},
                {QStringLiteral("W07"), d},
                {QStringLiteral("W29"), h.G},
                {QStringLiteral("W10"), loads.values[3]},
                {QStringLiteral("W11"), loads.values[4]},
                {QStringLiteral("W12"), loads.values[5]},
                {QStringLiteral("W13"), h.L},
                {QStringLiteral("W14"), h.L1},
                {QStringLiteral("W15"), h.L2},
                {QStringLiteral("W16"), h.WBDH},
                {QStringLiteral("X1"), x},
                {QStringLiteral("Y1"), y},
                {QStringLiteral("X"), p.X},
                {QStringLiteral("Y"), p.Y},
                {QStringLiteral("Richtung"), r},
            };
            // The three lengths exist only for some positions; without them the XL columns are
            // left out of the row instead of being filled with 0.
            if (p.XL) {
                row.push_back({QStringLiteral("XL1"), (*p.XL)[0]});
                row.push_back({QStringLiteral("XL2"), (*p.XL)[1]});
                row.push_back({QStringLiteral("XL3"), (*p.XL)[2]});
            }
            // The ID is a fixed 0: this form only adds holders and has no path for changing an
            // existing one.
            written = placement::write_row(row, 0);
            if (ZelPlan)
                ZelPlan->NeuzeichnenClick(nullptr);
        }
    }
    if (state == 1)
        placement::refuse_kind(288);
    else if (state == 2)
        placement::refuse_kind(290);
    // Only a row really written marks the construction as changed; the sorting and the list below
    // are renewed after a refusal too.
    if (written)
        input::mark_changed();
    input::sort_ohne();
    placement::rebuild_list();
}

void TDatenmodul_WBD::Edit1Change(TObject*)
{
    // Setting the text raises this event again, so it is set only when filtering altered
    // something; otherwise the handler would keep calling itself.
    const QString cleaned = filter_numeric_input(Edit1->text());
    if (cleaned != Edit1->text())
        Edit1->setText(cleaned);
}

void TDatenmodul_WBD::Edit2Change(TObject*)
{
    // y is typed: it stays as typed for the number check, which refuses
    // what is no number and names it. Cleaned at each change, "1,2,3" became
    // 1,23 and "--5" -5 without a word.
    if (Edit2->lineEdit()->hasFocus())
        return;
    // Reached only when the field lacks the focus, as when apply_holder_orientation fills it after
    // a click on the canvas form's buttons or Lage.
    const QString cleaned = filter_numeric_input(Edit2->text());
    if (cleaned != Edit2->text())
        Edit2->setText(cleaned);
}

void TDatenmodul_WBD::SpeedButton2Click(TObject*)
{
    // The variant buttons share this handler and pass the click on to the button in Statik1; which
    // variant was pressed is not looked at.
    if (Statik1)
        Statik1->SpeedButton14->Click();
}

void TDatenmodul_WBD::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    // The button shows the load direction the next placement uses.
    show_direction(NQVLage);
    if (!DataModule1->ADOQuery_SK_WBD->Active())
        DataModule1->ADOQuery_SK_WBD->Open();
    Label1->setCaption(placement::text(362));
    Label16->setCaption(QLatin1Char(' ') + placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    setCaption(placement::text(368) + QLatin1Char(' ') + placement::text(288));
    BitBtn1->setCaption(placement::text(365));
    if (DBGrid1->Columns.Count() > 1) {
        placement::set_column_title(DBGrid1, 0, placement::text(288), 120);
        placement::set_column_title(DBGrid1, 1, placement::text(369), 80);
    }
    // The Tag of the hidden panel outlives the activation, so the form can tell its first placing
    // from later ones.
    int placed = ansicht->tag();
    placement::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void TDatenmodul_WBD::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();
    placement::cross_cursor();
    // Only the query is released; the orientation and load direction stay in the button Tags for
    // the next activation.
    DataModule1->ADOQuery_SK_WBD->Close();
}
