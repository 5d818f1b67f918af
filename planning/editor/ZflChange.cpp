// Change of the marked elements: walks the rows marked in the element list
// and opens the dialog of each element's kind in change mode, filled from
// its row. The dialog's own change handler overwrites the row in place.
#include "Zfl01.h"
#include "ZflChangeKinds.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "ChangeRules.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "DF_Zelmor_Traegeru.h"
#include "DatenTP_TXX.h"
#include "DatenTrastel.h"
#include "DatenmodulR.h"
#include "EditorRow.h"
#include "Eing_02.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Lageru.h"
#include "Momentu1.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "kanalu.h"
#include "konstruktionsauswahlu.h"
#include "profilhalteru.h"
#include "system100120.h"
#include "wand.h"

#include <cmath>

using F = ElementField;

// Joins text 698 and the name with one blank. The name is not translated here, so callers pass
// either a looked-up text or the element's own designation.
QString change_caption(const QString& name)
{
    return lookup_text(698, 0) + QLatin1Char(' ') + name;
}

// Leaves the query standing on the first record whose field key equals value. There is no return
// value, so a caller that must tell a match from the fallback has to compare the field again
// itself.
void scan_catalogue(TADOQuery* q, const QString& key, const QString& value)
{
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(key).AsString() == value)
            return;
    // Without a match the loop has run past the end. Going to the last record gives a following
    // field access a record to read, provided the query holds one.
    q->Last();
}

// Cuts the fraction off towards zero and does not round: 12.9 gives 12 and -12.9 gives -12.
int integer_of_text(const QString& text)
{
    return int(std::trunc(parse_number(text)));
}

void show_orientation(TSpeedButton* lage, int i)
{
    // The tag is set one below the wanted orientation before the button's own click runs, so the
    // handler starts from i - 1. Orientation 0 therefore hands it -1.
    lage->setTag(i - 1);
    lage->Click();
}

namespace {
const QString pattern0 = QStringLiteral("0");

// False as long as the construction selection window does not exist. Otherwise either of its two
// buttons being down is enough. The dialogs use this to show x 500 mm further right, and the walk
// uses it to drop stale results.
bool portal_kind()
{
    return konstruktionsauswahl &&
           (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down());
}

// Writes a number without decimals. Callers that want the fraction cut off pass a value already
// truncated by the row.
QString format0(double v)
{
    return FormatFloat(pattern0, v);
}

// Bundles what a dialog needs from one marked row. The target keeps only a pointer to the row, so
// the row must outlive it. D is the element's record number in the table, not its line in the
// list.
ChangeTarget change_target(int D, int C, const EditorRow& row, const QString& gridBauteil)
{
    ChangeTarget t;
    t.D = D;
    t.C = C;
    t.row = &row;
    t.gridBauteil = gridBauteil;
    const TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // The texts come from the record the query stands on, so the query must already be on the
    // row's own record. They also serve as the state before the change, against which
    // change_fixing compares later.
    for (int i = 0; i < ohne->FieldCount(); ++i) {
        const TField& f = ohne->Fields(i);
        t.texts.insert(f.FieldName(), f.AsString());
    }
    return t;
}

// --- loads, pipes, bearings, fixings, building -------------------------

void show_pipe_medium(TDatenmodulR* d, const ChangeTarget& t)
{
    const QString unit = QStringLiteral(" kg/dm^3");
    // W01 selects the medium: 0 shows a density of 1.0, 1 shows 0.0, and 2 shows the row's own
    // W08. Another value leaves the caption and the density as the dialog had them.
    d->SpeedButton1->setTag(t.row->trunc(F::W01));
    switch (d->SpeedButton1->tag()) {
    case 0:
        d->SpeedButton1->setCaption(lookup_text(287, 0));
        d->Edit4->setText(FormatFloat(QStringLiteral("0.0"), 1) + unit);
        break;
    case 1:
        d->SpeedButton1->setCaption(lookup_text(106, 0));
        d->Edit4->setText(FormatFloat(QStringLiteral("0.0"), 0) + unit);
        break;
    case 2:
        d->SpeedButton1->setCaption(lookup_text(171, 0));
        d->Edit4->setText(t.text("W08") + unit);
        break;
    default:
        break;
    }
}

void show_insulation_in_mm(TDatenmodulR* d, double W13)
{
    // A thickness given in millimetres is stored negative, so the sign is turned for display: W13
    // = -30 shows "30 mm".
    d->ComboBox6->setText(FormatFloat(pattern0, -W13) + QStringLiteral(" mm"));
}

// Fills the insulation controls in two passes: first from the stored thickness kind W28, then, for
// an insulated pipe whose W27 is 0, again from the sign of W13. The second pass overrides the
// first.
void show_pipe_insulation(TDatenmodulR* d, const EditorRow& row)
{
    d->SpeedButton2->setTag(row.trunc(F::W03));
    d->ComboBox4->setItemIndex(row.trunc(F::W14));
    d->ComboBox5->setItemIndex(row.trunc(F::W06));
    const int insulated = d->SpeedButton2->tag();
    // The thickness controls are visible only for tag 1. A tag other than 0 or 1 changes neither
    // the caption nor their visibility.
    if (insulated == 1 || insulated == 0) {
        d->SpeedButton2->setCaption(lookup_text(insulated == 1 ? 374 : 375, 0));
        for (TControl* c : {static_cast<TControl*>(d->Label11), static_cast<TControl*>(d->ComboBox4),
                            static_cast<TControl*>(d->ComboBox5), static_cast<TControl*>(d->ComboBox6),
                            static_cast<TControl*>(d->RadioGroup1)})
            c->setVisible(insulated == 1);
    }
    d->RadioGroup1->setItemIndex(row.trunc(F::W28));
    // The group's click handler runs before ComboBox6 is filled, so that the row's thickness is
    // the last value written to the box.
    d->RadioGroup1Click(d);
    if (d->RadioGroup1->itemIndex() == 0)
        d->ComboBox6->setItemIndex(row.trunc(F::W26));
    else if (d->RadioGroup1->itemIndex() == 1)
        show_insulation_in_mm(d, row.num(F::W13));
    // Rows without the thickness kind tell it by the sign of the thickness.
    if (row.num(F::W27) == 0 && insulated == 1) {
        // Zero or a positive value means a choice from the list, where 25, 50 and 100 are entries
        // 0, 1 and 2; another value selects no entry here. A negative value such as -40 switches
        // to the free entry and shows "40 mm".
        const double W13 = row.num(F::W13);
        if (W13 >= 0) {
            d->RadioGroup1->setItemIndex(0);
            d->RadioGroup1Click(d);
            if (W13 == 25)
                d->ComboBox6->setItemIndex(0);
            else if (W13 == 50)
                d->ComboBox6->setItemIndex(1);
            else if (W13 == 100)
                d->ComboBox6->setItemIndex(2);
        } else {
            d->RadioGroup1->setItemIndex(1);
            d->RadioGroup1Click(d);
            show_insulation_in_mm(d, W13);
        }
    }
}

// Fills the pipe dialog in a fixed order: the series first, because its change handler refills
// diameter and wall, then the row's own values, and after showing the size list. Diameter and wall
// are settled last.
void change_pipe(const ChangeTarget& t)
{
    TDatenmodulR* d = DatenmodulR;
    const EditorRow& row = *t.row;
    const int S = int(parse_number(t.text("W12")));
    TADOQuery* pipes = DataModule1->ADOQuery_SK_Rohr;
    if (!pipes->Active())
        pipes->Open();
    const int A = int(parse_number(t.text("W11")));
    d->ComboBox1->setItemIndex(pipe_series_index(S, A, Einstellungen->CheckBox5->checked()));
    d->ComboBox1Change(d);
    // The same step as in show_orientation: the tag stands one below the stored direction when the
    // click handler runs.
    d->Lage->setTag(int(row.num(F::Richtung) - 1));
    d->LageClick(d);
    d->Edit3->setText(t.text("W04"));
    d->Edit9->setText(row.Text01);
    d->Panel7a->setCaption(row.Bauteil);
    // In a portal construction x is shown 500 greater than it is stored: X1 = 1200 appears as
    // 1700. Whoever writes the value back has to allow for the same offset.
    d->Edit1->setText(format0(row.trunc(F::X1) + (portal_kind() ? 500 : 0)));
    d->Edit6->setText(format0(row.trunc(F::Y1)));
    d->ComboBox3->setText(t.text("W07"));
    show_pipe_medium(d, t);
    show_pipe_insulation(d, row);
    if (row.Text02 == QLatin1String("VdS"))
        d->SpeedButton5->setDown(true);
    else if (row.Text02 == QLatin1String("FM"))
        d->SpeedButton6->setDown(true);
    d->Button1->Hide();
    d->Button2->Show();
    d->Button2->setLeft(222);
    d->setCaption(change_caption(lookup_text(214, 0)));
    // Tag 1 stands only while Show runs and is reset right after it, so handlers triggered by
    // showing can tell a change from a new pipe.
    d->setTag(1);
    element_change::bind(d, t.row->id);
    d->Show();
    d->setTag(0);
    TStringGrid* sizes = d->StringGrid1;
    bool listed = false;
    // The search for the pipe's size begins at grid row 4 and stops at the first row whose column
    // 1 equals the designation in the element list.
    for (int r = 4; r < sizes->rowCount(); ++r)
        if (sizes->cells(1, r) == t.gridBauteil) {
            sizes->setRow(r);
            // A pipe without a designation would match an empty cell. It counts as not listed, so
            // its diameter and wall come from the row itself.
            listed = !t.gridBauteil.isEmpty();
            break;
        }
    // The diameter and wall the change writes are the pipe's own: the series
    // change above read them from the list's first size, and a row chosen
    // from code does not read them again.
    if (listed)
        d->Timer1Timer(d);
    // Also taken when the list was read but gave no diameter above zero. XL1 and XL2 of the row
    // then supply diameter and wall.
    if (!listed || !(parse_number(d->Edit2->text()) > 0)) {
        d->Edit2->setText(t.text("XL1"));
        d->Edit5->setText(t.text("XL2"));
        // A diameter set clears the designation (a pipe typed by hand has
        // none): the pipe keeps its own.
        d->Panel7a->setCaption(row.Bauteil);
        // The list's row is not this pipe's: its next tick must not read it.
        d->Timer1->setEnabled(false);
    }
    d->PaintBox1->Repaint();
}

// Opens the force dialog non-modally, so the element's ID is left in changeId for the later write.
void change_single_force(const ChangeTarget& t)
{
    TDF_Kraft* d = DF_Kraft;
    const EditorRow& row = *t.row;
    if (portal_kind())
        d->Edit_x->setText(format0(row.trunc(F::X) + 500));
    else
        d->Edit_x->setText(t.text("X"));
    d->Edit_BZ->setText(row.Text01);
    const int H = row.trunc(F::Richtung);
    // Only the amount is shown. The sign of Kraft1 is dropped, and the direction is set separately
    // from Richtung.
    d->Edit5->setText(FormatFloat(QStringLiteral("0.#######"), std::abs(row.num(F::Kraft1))));
    // The row stores the level as an offset below the reference level: with lage0 at 3000 and W01
    // = 200 the dialog shows 2800.
    d->Edit_y->setText(format0(parse_number(datenformular->lage0->text()) - row.num(F::W01)));
    d->BitBtn1->Show();
    d->Edit_y->setEnabled(true);
    d->setCaption(change_caption(lookup_text(147, 0)));
    if (row.ZN == QLatin1String("01"))
        d->Button2->Show();
    d->BitBtn2->setTag(1);
    d->changeId = row.id;
    const ForceDirection dir = single_force_direction(t.C, H);
    // When the rule finds no direction for this construction and Richtung, both tags keep their
    // earlier values.
    if (dir.applies) {
        Statik1->Kraft_x->setTag(dir.horizontal);
        d->Lage->setTag(dir.lage);
    }
    element_change::bind(d, t.row->id);
    d->Show();
}

void change_distributed_load(const ChangeTarget& t)
{
    Tqbelastung* d = qbelastung;
    const EditorRow& row = *t.row;
    d->Edit3->setText(t.text("Kraft1"));
    d->Edit2->setText(t.text("XL1"));
    d->Edit1->setText(format0(row.trunc(F::X1) + (portal_kind() ? 500 : 0)));
    d->Edit5->setText(row.Text01);
    const int T = row.trunc(F::W02);
    const int R = row.trunc(F::Richtung);
    // Values other than 0 and 1 press neither direction button, whereas for W02 below everything
    // except 0 presses SpeedButton4.
    if (R == 0)
        d->SpeedButton1->setDown(true);
    else if (R == 1)
        d->SpeedButton2->setDown(true);
    // An empty field counts as 0, so the total becomes 0.00. Otherwise it is load times length
    // over 1000: 2 over 1500 gives 3.00.
    const double q = d->Edit3->text().isEmpty() ? 0 : parse_number(d->Edit3->text());
    const double b = d->Edit2->text().isEmpty() ? 0 : parse_number(d->Edit2->text());
    if (T == 0)
        d->SpeedButton3->setDown(true);
    else
        d->SpeedButton4->setDown(true);
    d->Edit6->setText(format0(row.num(F::W01)));
    d->Edit4->setText(FormatFloat(QStringLiteral("0.00"), q * b / 1000));
    d->beenden->setCaption(lookup_text(366, 0));
    d->beenden->setEnabled(true);
    d->BitBtn1->setCaption(lookup_text(513, 0));
    d->setCaption(change_caption(lookup_text(245, 0)));
    // The tag carries the element's record number into the dialog. It has to be set before
    // ShowModal, which returns only once the dialog is closed.
    d->setTag(DataModule1->ADOQuery_BE_ohne->RecNo());
    element_change::bind(d, t.row->id);
    d->ShowModal();
}

void change_bearing(const ChangeTarget& t)
{
    TLager* d = Lager;
    const EditorRow& row = *t.row;
    d->Edit2->setText(t.text("X1"));
    int h = integer_of_text(datenformular->lage0->text());
    d->Edit1->setText(row.Text01);
    const int R = row.trunc(F::Richtung);
    d->ComboBox1->setItemIndex(R);
    d->setCaption(change_caption(row.Bauteil));
    // For direction 1 the caption of Panel2 is added to the reference level: 2500 and 41 give
    // 2541. This sum is shown only when C is not above 0; otherwise the stored Y1 is used.
    if (R == 1)
        h += integer_of_text(DBTeile->Panel2->caption());
    d->Edit3->setText(t.C > 0 ? t.text("Y1") : QString::number(h));
    d->setTag(DataModule1->ADOQuery_BE_ohne->RecNo());
    d->Button2->Hide();
    d->Button1->Show();
    d->ComboBox1->setEnabled(true);
    element_change::bind(d, t.row->id);
    d->ShowModal();
}

// The row's values as they stand now; empty when the row is gone.
QHash<QString, QString> current_texts(qint64 id)
{
    QHash<QString, QString> texts;
    // Finds the row by ID because its record number may have shifted under the sort order. The
    // search moves the query, so afterwards it stands on this row if the row still exists.
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne->Locate(QStringLiteral("ID"), id))
        return texts;
    for (int i = 0; i < ohne->FieldCount(); ++i)
        texts.insert(ohne->Fields(i).FieldName(), ohne->Fields(i).AsString());
    return texts;
}

// Anchor bolt and profile holder: the dialog overwrites the record in
// place but leaves the marks. Deleting the rows still marked would delete
// the element just changed, so a written change clears the marks and
// refreshes the list and the canvas instead; a dialog closed without
// writing lets the walk go on to the next marked row.
template <class Dialog>
void change_fixing(FormRef<Dialog>& d, const ChangeTarget& t)
{
    d->Edit_x->setText(t.text("X1"));
    d->Edit_y->setText(t.text("Y1"));
    d->setCaption(change_caption(t.row->Bauteil));
    // Panel19 holds the record number only while the dialog is open; the -1 set after closing
    // marks that no element is being changed.
    d->Panel19->setTag(DataModule1->ADOQuery_BE_ohne->RecNo());
    // A form that is already visible cannot be shown modally, so an earlier showing is closed
    // first.
    if (d->isVisible())
        d->Close();
    element_change::bind(d.get(), t.row->id);
    d->ShowModal();
    d->Panel19->setTag(-1);
    // Compares all field texts with those taken before the dialog opened. A row that has been
    // deleted yields an empty table, which differs as well and so also triggers the refresh.
    if (current_texts(t.row->id) != t.texts) {
        DBTeile->FormActivate(DBTeile);
        DBTeile->Button2Click(DBTeile);
        Graph01->PaintBox1->Invalidate();
    }
}

// Kurzzeichen decides between the two dialogs: "Kraft" opens the force entry and "Moment" the
// moment entry. With another value nothing opens.
void change_moment(const ChangeTarget& t)
{
    const EditorRow& row = *t.row;
    const int record = DataModule1->ADOQuery_BE_ohne->RecNo();
    if (row.Kurzzeichen == QLatin1String("Kraft")) {
        TEingabe02* d = Eingabe02;
        d->Edit_Kraft->setText(t.text("Kraft2"));
        d->Edit3->setText(row.Text01);
        d->Edit1->setText(t.text("X"));
        // The level is taken from the current reference level, not from the row.
        d->Edit2->setText(datenformular->lage0->text());
        // What the row holds is what a refused entry falls back to.
        remember_number(d->Edit_Kraft);
        remember_number(d->Edit1);
        d->setTag(record);
        element_change::bind(d, row.id);
        d->ShowModal();
    } else if (row.Kurzzeichen == QLatin1String("Moment")) {
        // The stored moment is a thousand times the shown one: 2500000 appears as 2500.
        const double m = parse_number(t.text("Kraft1"));
        moment->Edit3->setText(FloatToStr(m / 1000));
        moment->Edit1->setText(t.text("Kraft2"));
        moment->Edit2->setText(t.text("XL1"));
        moment->Edit4->setText(t.text("X1"));
        moment->Edit5->setText(row.Text01);
        moment->setTag(record);
        moment->OK->setCaption(lookup_text(366, 0));
        element_change::bind(moment.get(), row.id);
        moment->ShowModal();
    }
}

void change_building(const ChangeTarget& t)
{
    Twand* d = wand;
    const QString& b = t.row->Bauteil;
    const bool ceiling = b == QLatin1String("Decke");
    const bool right_wall = b == QLatin1String("Wand rechts");
    // The button's tag tells the dialog which coordinate it edits: 0 is the ceiling with y, 1 the
    // right wall with x. Other building parts open no dialog.
    if (ceiling) {
        d->Button1->setTag(0);
        d->setCaption(change_caption(lookup_text(59, 0)));
        d->Edit1->setText(t.text("Y1"));
        d->Label1->setCaption(QStringLiteral("y ="));
    } else if (right_wall) {
        d->Button1->setTag(1);
        d->setCaption(change_caption(lookup_text(282, 0)));
        d->Edit1->setText(t.text("X1"));
        d->Label1->setCaption(QStringLiteral("x ="));
    }
    d->setTag(DataModule1->ADOQuery_BE_ohne->RecNo());
    if (ceiling || right_wall) {
        element_change::bind(d, t.row->id);
        d->Show();
    }
}

// --- frame system, beams, portal ---------------------------------------

void change_frame_part(const ChangeTarget& t)
{
    TdatenmodulTrastel* d = datenmodulTrastel;
    const EditorRow& row = *t.row;
    const QString& B = row.Bauteil;
    const int R = row.trunc(F::Richtung);
    // Kind 0 means the part belongs to none of the known groups; the dialog is left untouched.
    // Otherwise the kind becomes the dialog's tag and decides below which extra fields are filled.
    const int kind = frame_part_kind(B, row.Text02);
    if (kind == 0)
        return;
    d->setTag(kind);
    if (kind == 40)
        d->ComboBox2->setItemIndex(row.trunc(F::W01));
    d->Panel10->setTag(1);
    element_change::bind(d, t.row->id);
    // The dialog is shown before its fields are filled, so the row's values replace whatever
    // showing it has put there.
    d->Show();
    show_orientation(d->Lage, R);
    Graph01->PaintBox1->setCursorId(crCross);
    d->Edit6->setText(row.Text01);
    d->Edit1->setText(format0(row.num(F::X1)));
    d->Edit2->setText(format0(row.num(F::Y1)));
    // Only the kinds 30 to 40, both included, have a third length to show.
    if (kind >= 30 && kind <= 40)
        d->Edit3->setText(format0(row.num(F::XL3)));
    // A record number left from an earlier change would make the dialog
    // overwrite that other element; without a catalogue match it appends.
    d->Panel1->setTag(-1);
    TADOQuery* parts = DataModule1->ADOQuery_SM;
    if (!parts->Active())
        return;
    // A match hands over both the record number and the ID. If the catalogue is closed or has no
    // such profile, Panel1 keeps the -1 set above.
    for (parts->First(); !parts->Eof(); parts->Next())
        if (parts->FieldByName(QStringLiteral("Profil")).AsString() == B) {
            d->Panel1->setTag(t.D);
            d->changeId = row.id;
            return;
        }
}

void change_frame_profile(const ChangeTarget& t, TObject* Sender)
{
    TDatenmodul_TPTXX* d = Datenmodul_TPTXX;
    const EditorRow& row = *t.row;
    // Tag 1 on BitBtn1 puts the dialog into change mode. BitBtn2 and changeId identify the element
    // to overwrite.
    d->BitBtn1->setTag(1);
    d->BitBtn2->setTag(t.D);
    d->changeId = row.id;
    const int L = length_in_mm(row.num(F::XL1));
    const int P = row.trunc(F::W02);
    d->Panel1->setTag(L);
    Statik1->SpeedButton20Click(Sender);
    // The window shows the row as it stands, so that "Übernehmen" unchanged
    // writes back its designation and, between walls, its x.
    d->Edit7->setText(row.Text01);
    // The x position is filled only for construction kind 0; for the others the field keeps what
    // it had.
    if (t.C == 0)
        d->Edit1->setText(format0(row.num(F::X1)));
    // Bound once shown: the button closes the dialog of an earlier showing.
    element_change::bind(d, row.id);
    if (!d->isVisible())
        d->Show();
    // Without the profile catalogue the dialog stays open, but the stored orientation is not
    // shown.
    TADOQuery* profiles = DataModule1->ADOQuery_TPT;
    if (!profiles->Active())
        return;
    for (profiles->First(); !profiles->Eof(); profiles->Next())
        if (profiles->FieldByName(QStringLiteral("Profil")).AsString() == row.Bauteil) {
            // Called while the query still stands on the matching profile, and only after the
            // dialog is visible.
            d->show_stored_orientation(P, row.num(F::XL2));
            return;
        }
}

// The firm's beam: the dialog keeps the row's profile, length (mm) and
// orientation when it activates, and overwrites the row on "Übernehmen".
void change_firm_beam(const ChangeTarget& t)
{
    TDF_Zelmor_Traeger* d = DF_Zelmor_Traeger;
    const EditorRow& row = *t.row;
    const QString length = format0(length_in_mm(row.num(F::XL1)));
    // Must come before Show, because the dialog takes these values up when it activates.
    d->prepare_change(t.D, row.Bauteil, length, row.trunc(F::Richtung));
    element_change::bind(d, t.row->id);
    d->Show();
}

void change_frame_cantilever(const ChangeTarget& t)
{
    TDF_AK_TXX* d = DF_AK_TXX;
    const EditorRow& row = *t.row;
    const QString& B = row.Bauteil;
    d->Panel10->setTag(1);
    element_change::bind(d, t.row->id);
    d->Show();
    show_orientation(d->Lage, row.trunc(F::Richtung));
    Graph01->PaintBox1->setCursorId(crCross);
    d->Edit_BZ->setText(row.Text01);
    d->Edit_x->setText(format0(row.num(F::X1)));
    d->Edit_y->setText(format0(row.num(F::Y1)));
    // A result of 0 means the designation has no line in the dialog's grid; the selected line then
    // stays as it was.
    if (const int r = frame_cantilever_row(B))
        d->StringGrid1->setRow(r);
    d->Panel1->setTag(t.D);
    d->changeId = row.id;
    d->setCaption(B);
    d->Panel_BT->setCaption(B);
}

void change_beam_bracket(const ChangeTarget& t)
{
    // The other element dialogs are closed first. The query is then set to the element's record
    // again by number, so the bracket dialog starts from the right one.
    close_element_dialogs();
    Tsystem100120* d = system100120;
    DataModule1->ADOQuery_BE_ohne->setRecNo(t.D);
    d->Panel1->setTag(t.D);
    const QString& B = t.row->Bauteil;
    const QString beam = beam_of_bracket(B);
    // If no beam can be derived from the bracket's designation, the beam caption and the tag of
    // Panel5 remain unchanged.
    if (!beam.isEmpty()) {
        Statik1->Panel36->setCaption(QStringLiteral("  ") + beam);
        d->Panel5->setTag(13);
    }
    d->setCaption(change_caption(lookup_text(702, 0)));
    d->Panel4->setCaption(B);
    d->BitBtn1->setCaption(lookup_text(366, 0));
    d->Panel4->setTag(1);
    element_change::bind(d, t.row->id);
    d->ShowModal();
}

// Moves the element table onto the element of list row D. The list keeps
// each element's ID beside its mark; a list older than the table (a row
// placed or deleted since it was filled) would otherwise hand a dialog
// another element's record to overwrite. An element that is gone is
// passed over.
bool move_to_marked_record(TStringGrid* grid, int D)
{
    // Returns false only when the list gives a numeric ID that the table no longer holds; the walk
    // then skips this row.
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    const QString id = grid->cells(12, D).trimmed();
    bool numeric = false;
    const qint64 value = id.toLongLong(&numeric);
    // Without a usable ID the list row is taken as the record number: list row 1, just below the
    // header, is record 1. This holds only while list and table have the same order.
    if (!numeric) {
        ohne->setRecNo(D);
        return true;
    }
    return ohne->Locate(QStringLiteral("ID"), value);
}

// The comparison is exact, so only these five codes lead to the portal's own dialog.
bool is_portal_member(const QString& lk)
{
    return lk == QLatin1String("TP_E1") || lk == QLatin1String("TP_E2") || lk == QLatin1String("TP_E3") ||
           lk == QLatin1String("TP_V1") || lk == QLatin1String("TP_V2");
}
}  // namespace

// Walks the list from top to bottom and opens a dialog for each row marked with "*". Kinds that
// set walk_ends stop it after one element; the others let further marked rows follow in the same
// click.
void TGraph01::BTndern1Click(TObject* Sender)
{
    // Automatic recalculation waits until the change is written.
    ZelPlan->Panel31->setCaption(ZelPlan->SpeedButton28->down() ? QStringLiteral("Auto") : QStringLiteral("0"));
    // Panel31 has to record the button's state before this line releases it, as the earlier
    // setting could not be read from the button afterwards.
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->SpeedButton28Click(Sender);

    TStringGrid* grid = DBTeile->StringGrid1;
    const int R = grid->rowCount();
    const int C = StrToInt(Statik1->konstruk->caption());
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // Record numbers count in this sort order, so it is set before the walk uses the first one.
    ohne->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    for (int D = 1; D < R; ++D) {
        bool walk_ends = false;
        if (grid->cells(0, D) == QLatin1String("*") && move_to_marked_record(grid, D)) {
            // The force dialog's tag receives the record number for each marked row that is found,
            // whatever its kind.
            DF_Kraft->setTag(ohne->RecNo());
            // The row is a copy that lives for this pass only; a dialog that stays open must keep
            // the ID instead of a pointer to it.
            const EditorRow row = read_editor_row(*ohne);
            change_row(D, row, C, walk_ends);
        }
        // A change makes the portal's results stale.
        if (portal_kind())
            Statik1->show_no_portal_results();
        if (walk_ends)
            D = R;
    }
    StatusBar1->Panels(0)->setText(lookup_text(347, 0));
    // The canvas is only marked for repainting. Non-modal dialogs may still be open at this point
    // with nothing written yet.
    PaintBox1->Invalidate();
}

// D is the row of the element list; the element's record, on which the
// query stands, is what the dialogs overwrite.
void TGraph01::change_row(int D, const EditorRow& row, int C, bool& walk_ends)
{
    // LK selects the dialog. AK is shared by several kinds, so Text02 separates them: TXTKO, TXAK,
    // TKO10 or empty. An AK row with another Text02 falls through to the last branch.
    const QString& lk = row.LK;
    const QString& sub = row.Text02;
    const int record = DataModule1->ADOQuery_BE_ohne->RecNo();
    // The record number replaces D here, since D counts lines of the list. The list's designation
    // in column 5 goes along for the pipe's size search.
    const ChangeTarget t = change_target(record, C, row, DBTeile->StringGrid1->cells(5, D));
    // Kinds whose dialog is non-modal or holds a whole group let the walk
    // go on; the others end it.
    walk_ends = true;
    if (lk == "TXWBD" || (lk == "AK" && sub == "TXTKO")) {
        change_frame_part(t);
        walk_ends = false;
    } else if (lk == "SK") {
        change_support_bracket(t);
    } else if (lk == "FDS") {
        change_free_support(t);
    } else if (lk == "STF") {
        // The designation decides which beam dialog opens, frame profiles being tested first. A
        // beam that is neither opens none, and the walk goes on.
        if (is_frame_profile(row.Bauteil))
            change_frame_profile(t, this);
        else if (is_firm_beam(row.Bauteil))
            change_firm_beam(t);
        walk_ends = false;
    } else if (lk == "UG") {
        change_universal_joint(t);
    } else if (lk == "SMD") {
        change_support_element(t);
    } else if (lk == "WK") {
        change_angle_bracket(t);
    } else if (lk == "RR") {
        change_pipe(t);
    } else if (lk == "ST") {
        change_strut(t);
    } else if (lk == "GW") {
        change_threaded_rod(t);
    } else if (lk == "AK" && sub == "TXAK") {
        change_frame_cantilever(t);
        walk_ends = false;
    } else if (lk == "AK" && sub == "TKO10") {
        change_beam_bracket(t);
        walk_ends = false;
    } else if (lk == "AK" && sub.isEmpty()) {
        change_cantilever_bracket(t);
    } else if (lk == "QK") {
        change_distributed_load(t);
    } else if (lk == "MWS") {
        change_mounting_angle(t);
    } else if (lk == "LL" || lk == "FL") {
        change_bearing(t);
    } else if (lk == "BA") {
        change_fixing(bolzenanker, t);
        walk_ends = false;
    } else if (lk == "PrHa") {
        change_fixing(profilhalter, t);
        walk_ends = false;
    } else if (lk == "MOK" || lk == "MO") {
        change_moment(t);
    } else if (lk == "KF") {
        change_single_force(t);
    } else if (lk == "WD") {
        change_building(t);
    } else if (lk == "NC") {
        change_rail_cantilever(t);
    } else if (lk == "NC7") {
        change_mounting_rail(t);
    } else if (lk == "LKA") {
        // Binding precedes change_row, so the dialog is tied to this element before it takes up
        // the record.
        element_change::bind(rechteckkanal.get(), row.id);
        rechteckkanal->change_row(t.D);
        walk_ends = false;
    } else if (is_portal_member(lk)) {
        // Portal members have no dialog of their own here: each marked one triggers the same tool
        // button, which is not told which member was marked.
        ZelPlan->ToolButton5Click(this);
        walk_ends = false;
    } else {
        // An unknown kind is passed over, so that it does not keep later marked rows from being
        // changed.
        walk_ends = false;
    }
}
