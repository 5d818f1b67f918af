/*
 * Lets the user pick a support strut from the catalogue query and enters it as an ST row in the
 * construction. LageClick advances the orientation kept in Lage's Tag and fills the x and y edits
 * from it and the current row's dimension A; a move to another catalogue row reaches the same
 * computation through the hidden DBEdit1a. BitBtn1Click then combines orientation, edits and
 * catalogue row, either as a new element or as a change of the one whose ID is in the form's Tag.
 * FormActivate opens the query; FormClose closes it and drops a pending change.
 */
#include "DatenSS.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PlacementClose.h"
#include "PlacementCommon.h"
#include "NumberField.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

FormRef<TDatenmodul_ST> Datenmodul_ST;

namespace {

// Indexed directly by Lage's Tag, so the order must follow the orientation codes 0 to 3.
const char* const strut_pictures[] = {"ImageSTKU00", "ImageSTKU01", "ImageSTKU02", "ImageSTKU03"};

}  // namespace

TDatenmodul_ST::TDatenmodul_ST()
{
    setObjectName(QStringLiteral("Datenmodul_ST"));
    setCaption(QStringLiteral("Auswahl Stützstrebe"));
    setClientWidth(511);
    setClientHeight(228);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 511, 32);
    Panel1->setBevelOuter(bvNone);
    SpeedButton1 = make_control<TSpeedButton>(Panel1, "SpeedButton1", 2, 2, 28, 28);
    placement::set_turn_glyph(SpeedButton1);
    Lage = make_control<TSpeedButton>(Panel1, "Lage", 32, 2, 75, 28);
    Lage->setCaption(QStringLiteral("&Lage"));
    Panel4 = make_control<TPanel>(Panel1, "Panel4", 112, 4, 90, 24);
    Panel4->setCaption(QStringLiteral("   Bezeichnung"));
    Edit6 = make_control<TEdit>(Panel1, "Edit6", 206, 5, 90, 22);
    Edit6->setMaxLength(10);
    ansicht = make_control<TPanel>(Panel1, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 0, 32, 258, 174);
    // The width also decides the title below: 65 gives the strut column, any other value the
    // article number. Changing the first width here means changing the comparison too.
    for (const auto& c : {std::pair{"Strebe", 65}, std::pair{"Artikelnr", 75}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        col.Title.Caption = c.second == 65 ? QStringLiteral("Stützstrebe") : QStringLiteral("Artikelnummer");
        col.Width = c.second;
    }
    DBGrid1->LayoutChanged();
    Image1 = make_control<TImage>(this, "Image1", 262, 36, 90, 90);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 262, 170, 96, 28);
    BitBtn1->setCaption(QStringLiteral("Ü&bernehmen"));
    Panel3 = make_control<TPanel>(this, "Panel3", 363, 32, 148, 174);
    Label1 = make_control<TLabel>(Panel3, "Label1", 8, 8, 80, 16);
    Label1->setCaption(QStringLiteral("Koordinate:"));
    make_control<TLabel>(Panel3, "Label2", 8, 34, 26, 16)->setCaption(QStringLiteral("x ="));
    Edit1 = make_control<TEdit>(Panel3, "Edit1", 34, 30, 70, 22);
    Edit1->setText(QStringLiteral("0"));
    Edit1->setNumbersOnly(true);
    make_control<TLabel>(Panel3, "Label3", 8, 62, 26, 16)->setCaption(QStringLiteral("y ="));
    Edit2 = make_control<TEdit>(Panel3, "Edit2", 34, 58, 70, 22);
    Edit2->setText(QStringLiteral("0"));
    Edit2->setNumbersOnly(true);
    // Stays invisible: it is bound to the Strebe field only so that its OnChange reports a move to
    // another catalogue row.
    DBEdit1a = make_control<TDBEdit>(Panel3, "DBEdit1a", 8, 90, 60, 20);
    DBEdit1a->setVisible(false);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 208, 511, 20);
    StatusBar1->AddPanel(200)->setText(QStringLiteral("Mit Klick in Tabelle auswählen"));
    // Without the data module the form can still be built, but the grid stays unbound. The
    // handlers use DataModule1 without asking, so it must exist before the form is used.
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_ST);
        DBEdit1a->setDataSource(DataModule1->ADODataSource_SK_ST);
        DBEdit1a->setDataField(QStringLiteral("Strebe"));
    }
    OnActivate = [this](TObject* s) { FormActivate(s); };
    remember_on_entry(position_numbers(Edit1, Edit2));
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    DBEdit1a->OnChange = [this](TObject* s) { DBEdit1aChange(s); };
    for (TControl* c : std::initializer_list<TControl*>{Panel1, DBGrid1, StatusBar1})
        c->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { StatusBar1MouseMove(s, sh, x, y); };
    placement::set_glyph(Lage, strut_pictures[0]);
    placement::set_picture(Image1, strut_pictures[0]);
    // -1 stands for no change pending; BitBtn1Click takes only a Tag above 0 as the ID of a row.
    setTag(-1);
    setTop(5000);
    close_on_escape(this);
}

void TDatenmodul_ST::LageClick(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_ST;
    if (!q->Active())
        q->Open();
    // The wall coordinate is needed twice: as a number to choose the next orientation, and as text
    // for the position. Without the main form it counts as 0.
    const QString rightWall = datenformular ? datenformular->Edit2->text() : QStringLiteral("0");
    const int t = support_strut_next_orientation(Lage->tag(), parse_number(rightWall));
    Lage->setTag(t);
    placement::set_glyph(Lage, strut_pictures[t]);
    // An empty catalogue has no current row to read, so the position is computed with A = 0.
    const double A = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("A")).AsFloat();
    const SupportStrutPosition p = support_strut_position(t, placement::env("lage0"), A,
                                                          parse_number(DBTeile->Panel2->caption()), rightWall);
    // Coordinates typed by hand are replaced at each turn and at each change of the catalogue row.
    Edit1->setText(p.xText);
    Edit2->setText(p.yText);
}

void TDatenmodul_ST::DBEdit1aChange(TObject*)
{
    // LageClick opens a closed query, so without this return a change notice arriving after
    // FormClose has closed it would open it again.
    if (!DataModule1->ADOQuery_SK_ST->Active())
        return;
    // Makes up for the advance in LageClick: from orientation 2 the Tag goes to 1, and the search
    // for the next orientation starts there. The aim is a new position for the new strut's A, not
    // a turn.
    Lage->setTag(Lage->tag() - 1);
    LageClick(this);
}

void TDatenmodul_ST::BitBtn1Click(TObject*)
{
    if (!accept_numbers(position_numbers(Edit1, Edit2)))
        return;
    TADOQuery* q = DataModule1->ADOQuery_SK_ST;
    if (!q->Active())
        q->Open();
    const int t = Lage->tag();
    // The side on which A is added to x: even orientations add it, odd ones subtract it. With x =
    // 1000 and A = 300, orientation 0 stores X = 1300 and orientation 1 stores X = 700, while X1
    // keeps 1000 in both.
    const double s = (t == 0 || t == 2) ? 1 : (t == 1 || t == 3) ? -1 : 0;
    const double x = parse_number(Edit1->text());
    const double y = parse_number(Edit2->text());
    // Kept in a local because Close() below resets the form's Tag through FormClose, while the
    // code after it still belongs to this change. 0 means a new element.
    const qint64 changing = element_change::changing_id(this, tag() > 0 ? tag() : 0);
    bool conflict = false;
    // Only another ST element at exactly the same x and y blocks the place; the orientation is not
    // compared.
    for (const auto& r : placement::element_rows())
        if (r.lk == QLatin1String("ST") && r.X1 == x && r.Y1 == y)
            conflict = true;
    // The row under change is itself in the list and would block its own unchanged position, so a
    // change is exempt from the check.
    if (changing)
        conflict = false;
    bool written = false;
    // With an empty catalogue nothing is written and no message appears, since the refusal below
    // is for a conflict only.
    if (!conflict && !q->IsEmpty()) {
        const double A = q->FieldByName(QStringLiteral("A")).AsFloat();
        const ElementRow row = {
            {QStringLiteral("LK"), QStringLiteral("ST")},
            {QStringLiteral("Kurzzeichen"), placement::text(250)},
            {QStringLiteral("Text01"), Edit6->text()},
            {QStringLiteral("Bauteil"), q->FieldByName(QStringLiteral("Strebe")).AsString()},
            {QStringLiteral("X"), s * A + x},
            {QStringLiteral("Y"), placement::env("lage0")},
            {QStringLiteral("X1"), x},
            {QStringLiteral("Y1"), y},
            {QStringLiteral("Richtung"), t},
            {QStringLiteral("XL1"), A},
            {QStringLiteral("XL2"), q->FieldByName(QStringLiteral("B")).AsFloat()},
            {QStringLiteral("Kraft1"), q->FieldByName(QStringLiteral("Fstzul")).AsFloat()},
            {QStringLiteral("Kraft2"), q->FieldByName(QStringLiteral("CL")).AsFloat()},
            {QStringLiteral("W10"), q->FieldByName(QStringLiteral("CL")).AsFloat()},
        };
        written = placement::write_row(row, changing);
        if (ZelPlan)
            ZelPlan->NeuzeichnenClick(nullptr);
    } else if (conflict) {
        placement::refuse(placement::text(927));
    }
    placement::cross_cursor();
    // A change ends with the form closed, even if no row was written; a new placement leaves the
    // form open for the next strut.
    if (changing) {
        Close();
        placement::end_change();
    }
    placement::clear_marks();
    // Without this the next click could take the same row for a change again instead of adding a
    // strut.
    setTag(-1);
    if (written)
        input::mark_changed();
    input::sort_ohne();
    placement::rebuild_list();
}

void TDatenmodul_ST::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    if (!DataModule1->ADOQuery_SK_ST->Active())
        DataModule1->ADOQuery_SK_ST->Open();
    Label1->setCaption(placement::text(362));
    Panel4->setCaption(QLatin1Char(' ') + placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    if (DBGrid1->Columns.Count() > 1) {
        placement::set_column_title(DBGrid1, 0, placement::text(250), 65);
        placement::set_column_title(DBGrid1, 1, placement::text(369), 75);
    }
    StatusBar1->Panels(0)->setText(placement::text(534));
    // The hidden panel's Tag keeps the placed state between activations, so it is handed to the
    // call and stored again afterwards.
    int placed = ansicht->tag();
    placement::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void TDatenmodul_ST::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();
    setTag(-1);  // a pending change is dropped
    // LageClick, BitBtn1Click and FormActivate each open the query on demand, so closing it here
    // leaves them usable.
    DataModule1->ADOQuery_SK_ST->Close();
}

void TDatenmodul_ST::StatusBar1MouseMove(TObject*, TShiftState, int, int)
{
    forget_hover_symbol();
}
