/*
 * Lets the user pick a cantilever from a catalogue query, give it a position and an orientation,
 * and writes it as a new row or over an existing one. FormActivate loads the catalogue into the
 * grid, LageClick steps the orientation and may preset the position, and BitBtn1Click gathers the
 * input, has decide_frame_cantilever judge it and posts the row. Control tags and changeId carry
 * the state between these calls. Grid and query must stay in the same order, because the selected
 * grid row is turned back into a record number.
 */
#include "DF_AK_TXXu.h"
#include "PlacementClose.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "FramePlacement.h"
#include "FrameRows.h"
#include "Grids.h"
#include "InputCommon.h"
#include "RailsData.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QLineEdit>

FormRef<TDF_AK_TXX> DF_AK_TXX;

namespace {


void cantilever_not_negative(TEdit* e)
{
    // What the user types is left to the shared check, which refuses a
    // negative with the range message on "Übernehmen"; turned into 0 here
    // while typed, "-1" would be placed at 0 without a word.
    if (e->lineEdit() && e->lineEdit()->hasFocus())
        return;
    // This acts on values set while the field lacks the focus: "-5" becomes "0". Empty text stays,
    // and so does text that is no whole number, since StrToIntDef gives 0 for it.
    const QString t = e->text().trimmed();
    if (!t.isEmpty() && StrToIntDef(t, 0) < 0)
        e->setText(QStringLiteral("0"));
}

}  // namespace

TDF_AK_TXX::TDF_AK_TXX()
{
    setObjectName(QStringLiteral("DF_AK_TXX"));
    setCaption(QStringLiteral("Auswahl Auslegerkonsole"));
    // The picture beside the list: the frame system's cantilever bracket.
    put_store_picture(Image1, QStringLiteral("AK_N"));

    ansicht = make_control<TPanel>(this, "ansicht", 8, 8, 110, 22);
    ansicht->setVisible(false);
    Panel10 = make_control<TPanel>(this, "Panel10", 124, 8, 40, 22);
    Panel10->setVisible(false);
    Panel_BT = make_control<TPanel>(this, "Panel_BT", 172, 8, 160, 22);
    Panel_BT->setVisible(false);
    // -1 stands for no row to change; BitBtn1Click takes a tag above 0 as a change.
    Panel1->setTag(-1);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    StringGrid1->OnClick = [this](TObject* s) { StringGrid1Click(s); };
    StringGrid1->OnDrawCell = [this](TObject*, int col, int row, TRect rect, TGridDrawState) {
        TCanvas* c = StringGrid1->Canvas();
        // Marks the selected row with a small triangle. Rows 0 and 1 hold no records and get none.
        if (col == 0 && row == StringGrid1->row() && row > 1) {
            c->Brush().setColor(clBlack);
            c->Polygon(std::vector<TPoint>{{rect.Left + 2, rect.Top + 3},
                                           {rect.Left + 7, rect.Top + 8},
                                           {rect.Left + 2, rect.Top + 13}});
        }
        // The visible headings are painted from cells kept in row 1: column 2 shows the text of
        // column 5, column 3 that of 6, column 4 that of 7. FormActivate fills those cells and
        // gives row 1 the height -1.
        if (row == 0 && col >= 2 && col <= 4)
            c->TextOut(rect.Left, rect.Top, StringGrid1->cells(col + 3, 1));
    };
    Edit_x->OnChange = [this](TObject* s) { Edit_xChange(s); };
    Edit_y->OnChange = [this](TObject* s) { Edit_yChange(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    close_on_escape(this);
    // A refusal puts back what the field held when it was entered, not a
    // value left from an earlier opening of the dialog.
    remember_on_entry(position_numbers(Edit_x, Edit_y));
}

void TDF_AK_TXX::FormActivate(TObject*)
{
    // Reads the tag of Panel10, so a caller that wants the captions of change mode has to set it
    // above 0 before the dialog is activated.
    speak_field_labels();
    StringGrid1->setColCount(8);
    const int widths[8] = {12, -1, 95, 85, -1, -1, -1, -1};
    for (int i = 0; i < 8; ++i)
        StringGrid1->setColWidths(i, widths[i]);
    StringGrid1->setRowHeights(0, 20);
    // Records start in row 2, so the selection may not rest on the two heading rows.
    if (StringGrid1->row() < 2)
        StringGrid1->setRow(2);
    Edit_x->setReadOnly(input::konstruk() == 0);
    Edit_y->setReadOnly(false);
    if (auto* force = findChild<TPanel*>(QStringLiteral("Panel38")))
        force->setVisible(false);
    if (DataModule1) {
        TADOQuery* q = DataModule1->ADOQuery_SM;
        // The query is closed and the connection dropped before the SQL text is replaced, as an
        // earlier activation may have left them open.
        q->Close();
        DataModule1->ADOConnection_SM->setConnected(false);
        q->SQL.Clear();
        q->SQL.Add(QStringLiteral("select * from trastel_wbd where Sortierung > 9 and Sortierung < 20"));
        DataModule1->ADOConnection_SM->setConnected(true);
        q->Open();
        // The statement has no order of its own. The sort has to be set before the grid is filled,
        // so that record 1 lands in row 2, record 2 in row 3 and so on.
        q->setSort(QStringLiteral("Sortierung"));
        q->First();
        StringGrid1->setRowCount(q->RecordCount() + 2);
        StringGrid1->setCells(5, 1, input::text(201));
        StringGrid1->setCells(6, 1, input::text(369));
        StringGrid1->setCells(7, 1, input::text(370));
        for (int i = 0; !q->Eof(); q->Next(), ++i) {
            StringGrid1->setCells(2, i + 2, q->FieldByName(QStringLiteral("Profil")).AsString());
            StringGrid1->setCells(3, i + 2, q->FieldByName(QStringLiteral("Artikelnummer")).AsString());
            StringGrid1->setCells(4, i + 2, q->FieldByName(QStringLiteral("Material")).AsString());
        }
    }
    StringGrid1->setRowHeights(1, -1);
    if (input::konstruk() == 0)
        Edit_y->setText(input::lage0_text());
    const QString name = frame_parts::kCantilever;
    if (Panel10->tag() <= 0) {
        setCaption(input::text(368) + QLatin1Char(' ') + name);
        BitBtn1->setCaption(input::text(365));
    } else {
        setCaption(input::text(698) + QLatin1Char(' ') + name);
        BitBtn1->setCaption(input::text(366));
    }
    // Used up here, so the next activation is a plain placement unless the tag is set again.
    Panel10->setTag(0);
    show_orientation_caption();
    BitBtn2->setCaption(input::text(513));
    // Starts the orientation afresh: the call below passes -1 to lage_step and takes tag, picture
    // and any preset position from its result.
    Lage->setTag(-1);
    LageClick(Lage);
}

void TDF_AK_TXX::LageClick(TObject*)
{
    // The tag of Lage is both input and result, so it carries the orientation from one click to
    // the next. lage_step gets everything it needs in this structure; without datenformular the
    // wall, ceiling and floor values stay at their defaults.
    LageInput in;
    in.cantilever = true;
    in.tag = Lage->tag();
    in.c = input::konstruk();
    if (datenformular) {
        for (int i = 0; i < datenformular->ListBox1->items().Count(); ++i)
            in.framePartLines << datenformular->ListBox1->items()[i];
        // Text that is no whole number counts as 1.
        in.limit = StrToIntDef(datenformular->Edit18->text().trimmed(), 1);
        in.rightWallX = datenformular->Edit2->text();
        in.ceilingY = datenformular->Edit3->text();
        in.floorY = datenformular->Edit4->text();
    }
    in.lage0 = input::lage0_text();
    in.lagex0 = input::lagex0_text();
    in.currentY = Edit_y->text();
    const LageResult r = lage_step(in);
    Lage->setTag(r.tag);
    frame_orientation_glyph(Lage, frame_orientation_picture(r.tag));
    // x and y are overwritten only where the step presets them; otherwise the user's values stand.
    if (r.presetX)
        Edit_x->setText(r.x);
    if (r.presetY)
        Edit_y->setText(r.y);
}

void TDF_AK_TXX::StringGrid1Click(TObject*)
{
    // Repaints the grid so that the triangle moves to the row just selected.
    StringGrid1->Invalidate();
}

void TDF_AK_TXX::BitBtn1Click(TObject*)
{
    // The cantilever it was opened to change is gone: said, nothing written.
    if (element_change::gone(this))
        return;
    if (!accept_numbers(position_numbers(Edit_x, Edit_y)))
        return;
    TADOQuery& ohne = input::ohne();
    // Either sign is enough for a change: the tag of Panel1 or a binding held by element_change.
    const bool change = Panel1->tag() > 0 || element_change::bound(this);
    CantileverInput in;
    in.x = Edit_x->text();
    in.y = Edit_y->text();
    in.designation = Edit_BZ->text();
    in.kurzzeichen = frame_parts::kCantilever;
    in.orientation = Lage->tag();
    in.change = change;
    FramePlacementEnv env;
    env.c = input::konstruk();
    env.lage0 = input::lage0_text();
    env.lagex0 = input::lagex0_text();
    if (datenformular) {
        env.rightWallX = datenformular->Edit2->text();
        env.ceilingY = datenformular->Edit3->text();
    }
    // Copies the rows already placed, so that the decision can compare the new position with them
    // without touching the query.
    std::vector<PlacedPart> rows;
    for (ohne.First(); !ohne.Eof(); ohne.Next()) {
        auto n = [&](const char* f) { return ohne.FieldByName(QLatin1String(f)).AsFloat(); };
        rows.push_back({ohne.FieldByName(QStringLiteral("LK")).AsString(),
                        ohne.FieldByName(QStringLiteral("Text02")).AsString(), n("X1"), n("Y1"), n("Richtung")});
    }
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SM : nullptr;
    // Undoes the grid offset: row 2 is record 1, row 5 is record 4.
    if (q && q->Active())
        q->setRecNo(StringGrid1->row() - 1);
    const FramePartDecision d = decide_frame_cantilever(in, frame_part_catalogue_row(q), env, rows, QStringLiteral("WBD41"));
    // Returns before any state is reset, so the dialog stays open with its change binding and the
    // user can correct the position.
    if (d.refusal == FramePartRefusal::BadPosition) {
        input::message(input::text(362) + QStringLiteral(" x, y ?"), 360);
        return;
    }
    if (d.refusal == FramePartRefusal::Occupied) {
        input::message(input::text(927), 360);
    } else {
        // A new part is posted with record 0. A change is posted only if its row is found; a
        // result of 0 or less writes nothing.
        if (const int record = change ? frame_change_record(this, changeId, Panel1->tag()) : 0; !change || record > 0)
            post_row(&ohne, d.row, record);
        if (ZelPlan)
            ZelPlan->NeuzeichnenClick(nullptr);
    }
    Panel1->setTag(-1);
    changeId = 0;
    input::end_placement();
    if (change) {
        Close();
        input::refresh_after_change();
    }
    if (DBTeile)
        DBTeile->Button2Click(nullptr);
    input::mark_changed();
    Close();
    input::sort_ohne();
}

void TDF_AK_TXX::BitBtn2Click(TObject*)
{
    // Needs no cleanup of its own, as closing runs FormClose through OnClose.
    Close();
}

void TDF_AK_TXX::Edit_xChange(TObject*)
{
    cantilever_not_negative(Edit_x);
}

void TDF_AK_TXX::Edit_yChange(TObject*)
{
    cantilever_not_negative(Edit_y);
}

void TDF_AK_TXX::FormClose(TObject*)
{
    // Runs on every way of closing, so the change mark, the placement and the catalogue connection
    // end here after a cancel too.
    Panel10->setTag(0);
    input::end_placement();
    if (DataModule1) {
        DataModule1->ADOQuery_SM->Close();
        DataModule1->ADOConnection_SM->setConnected(false);
    }
}
