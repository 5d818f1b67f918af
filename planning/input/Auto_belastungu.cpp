/*
 * Applies a chosen correction, adapt or delete, to the loads listed in a grid. Grid rows from 5 on
 * name a load by x, y and number in columns 2 to 4; column 5 shows the action as text and column
 * 6, which has no width, holds it as 0 or 1. Selecting a cell in column 5 raises a flag in
 * Panel1's tag, and drawing that cell then opens the combo box over it. These choices reach the
 * ohne table only through Button4Click, which changes or deletes the loads, redraws and closes the
 * form.
 */
#include "Auto_belastungu.h"

#include "ADODB.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "InputCommon.h"
#include "LoadNumbering.h"
#include "OhneRow.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "speicher.h"

#include <QFontMetrics>

#include <cmath>

FormRef<Tauto_belastung> auto_belastung;

Tauto_belastung::Tauto_belastung()
{
    setObjectName(QStringLiteral("auto_belastung"));
    setCaption(QStringLiteral("Belastungen"));
    setClientWidth(500);
    setClientHeight(300);
    setPosition(poScreenCenter);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(4, 4, 492, 240);
    StringGrid1->setColCount(10);
    StringGrid1->setFixedCols(2);
    // Rows 0 and 1 are the drawn heads and lay_out_table hides rows 2 to 4, so a grid of 5 rows
    // holds no load.
    StringGrid1->setRowCount(5);
    StringGrid1->setFixedRows(2);
    StringGrid1->setDefaultRowHeight(18);
    ComboBox1 = new TComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The item order matters: ComboBox1Change and StringGrid1DrawCell take index 1 as delete.
    ComboBox1->items().setText(QStringLiteral("Anpassen\nLöschen"));
    ComboBox1->setVisible(false);
    // Carries state: its tag is the request to open the combo box, its caption the row last
    // changed.
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setVisible(false);
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setVisible(false);
    int left = 4;
    for (TButton** b : {&Button2, &Button3, &Button4}) {
        *b = new TButton(this);
        (*b)->setBounds(left, 256, 120, 28);
        left += 126;
    }
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("Alle Löschen"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setCaption(QStringLiteral("Alle Anpassen"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setCaption(QStringLiteral("Ausführen"));

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { StringGrid1SelectCell(s, c, r, can); };
    StringGrid1->OnExit = [this](TObject* s) { StringGrid1Exit(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// With an empty list neither the table nor the list changes. A row that already has an LN keeps
// it.
void Tauto_belastung::Button1Click(TObject*)
{
    TADOQuery& q = input::ohne();
    TStrings& list = speicher->LB_LN_ZN->items();
    const int n = list.Count();
    OhneRow r = read_ohne_row(q);
    if (r.LN.isEmpty() && n > 0) {
        // Worked out from the lines now in the list and stored in the row first, so that the line
        // added below carries the same number.
        r.LN = next_connector_number(list.list());
        q.Edit();
        q.FieldByName(QStringLiteral("LN")).setAsString(r.LN);
        q.Post();
    }
    if (n > 0)
        list.Add(assignment_line(StrToInt(r.LN), r));
}

// Only marks the rows for deletion; the loads go when Button4Click runs.
void Tauto_belastung::Button2Click(TObject*)
{
    for (int r = 5; r < StringGrid1->rowCount(); ++r) {
        StringGrid1->setCells(6, r, QStringLiteral("1"));
        StringGrid1->setCells(5, r, input::text(784));
    }
}

void Tauto_belastung::Button3Click(TObject*)
{
    for (int r = 5; r < StringGrid1->rowCount(); ++r) {
        StringGrid1->setCells(6, r, QStringLiteral("0"));
        StringGrid1->setCells(5, r, input::text(979));
    }
}

// Works on the grid's current row. Picking the second item in row 7 puts 1 into column 6 and text
// 784 into column 5 of that row.
void Tauto_belastung::ComboBox1Change(TObject*)
{
    const int r = StringGrid1->row();
    Panel1->setCaption(QString::number(r));
    const bool remove = ComboBox1->itemIndex() == 1;
    StringGrid1->setCells(6, r, remove ? QStringLiteral("1") : QStringLiteral("0"));
    StringGrid1->setCells(5, r, input::text(remove ? 784 : 979));
}

// Several loads with the same number and place are all handled. With the table closed no load
// changes, but the drawing is still refreshed and the form closes.
void Tauto_belastung::Button4Click(TObject*)
{
    TADOQuery& q = input::ohne();
    const int k = input::konstruk();
    const QStringList lines = speicher->LB_LN_ZN->items().list();
    if (q.Active()) {
        // Only the listed loads are touched: each table row names one load
        // by its number, x and y. The IDs are collected first, so edits that
        // move rows in the sort order cannot skip or repeat one.
        const std::vector<OhneRow> rows = read_ohne_rows(q);
        for (int r = 5; r < StringGrid1->rowCount(); ++r) {
            const int act = StrToInt(StringGrid1->cells(6, r));
            const int z = StrToInt(StringGrid1->cells(4, r));
            const int x = StrToInt(StringGrid1->cells(2, r));
            const int y = StrToInt(StringGrid1->cells(3, r));
            for (const OhneRow& row : rows) {
                // A load without a number counts as 0. Its position is rounded to whole
                // millimetres, since the grid cells are read as integers: X1 = 1249.6 matches a
                // cell of 1250. A grid row with number 1 matches nothing.
                const int zr = row.ZN.isEmpty() ? 0 : StrToInt(row.ZN);
                if (z == 1 || zr != z || std::lround(row.X1) != x || std::lround(row.Y1) != y)
                    continue;
                // Fails when an earlier grid row has deleted this load, which is still in the
                // snapshot.
                if (!locate_ohne_id(q, row.ID))
                    continue;
                if (act == 1) {
                    q.Delete();
                    continue;
                }
                // Without a list line for its connector the load keeps its values.
                const QString line = line_of_connector(lines, zr);
                if (line.isEmpty())
                    continue;
                // Starts from the snapshot row, not the stored one, so two grid rows naming the
                // same load do not adapt it twice over.
                const AdaptedLoad a = adapt_load(row, line, k);
                q.Edit();
                q.FieldByName(QStringLiteral("Y")).setAsFloat(a.Y);
                q.FieldByName(QStringLiteral("Y1")).setAsFloat(a.Y1);
                q.FieldByName(QStringLiteral("Text02")).setAsString(a.Text02);
                q.FieldByName(QStringLiteral("W18")).setAsFloat(a.W18);
                // Stored as whole-number text, with int() dropping decimals; the field keeps its
                // content when the adaptation gives no W20.
                if (a.has_W20)
                    q.FieldByName(QStringLiteral("W20")).setAsString(QString::number(int(a.W20)));
                q.Post();
            }
        }
    }
    if (Statik1)
        Statik1->Memo1->Clear();
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(nullptr);
    Close();
}

void Tauto_belastung::FormActivate(TObject*)
{
    // Integer arithmetic: 120 dpi gives 12000 / 96 = 125 and size 7, while 96 dpi gives 100 and
    // size 8.
    Font().setSize(Screen && Screen->pixelsPerInch() * 100 / 96 == 125 ? 7 : 8);
    setCaption(input::text(712));
    Button2->setCaption(input::text(1056).trimmed());
    Button3->setCaption(input::text(1057).trimmed());
    Button4->setCaption(input::text(1058).trimmed());
    lay_out_table();
}

void Tauto_belastung::lay_out_table()
{
    TStringGrid* g = StringGrid1;
    // Laid out once, and again when the language changed since: the heads
    // then read otherwise.
    if (g->tag() != 0 && g->cells(1, 2) == input::text(35))
        return;
    g->setTag(1);
    for (int r = 2; r <= 4; ++r)
        g->setRowHeights(r, -1);
    const QFontMetrics fm(g->font());
    // Fits a column to its heading, but not below a minimum: with 99 and 100, a heading 120 pixels
    // wide gives 125 and one of 80 gives 105.
    auto width_of = [&fm](const QString& t, int above, int least) {
        const int w = int(fm.horizontalAdvance(t));
        return (w > above ? w : least) + 5;
    };
    const QString headers[6][2] = {{QString(), QString()},
                                   {input::text(35), QString()},
                                   {QStringLiteral("x"), QStringLiteral("mm")},
                                   {QStringLiteral("y"), QStringLiteral("mm")},
                                   {QStringLiteral("LN"), QString()},
                                   {input::text(979), QString()}};
    for (int c = 0; c < 6; ++c) {
        g->setCells(c, 2, headers[c][0]);
        g->setCells(c, 3, headers[c][1]);
    }
    g->setColWidths(0, 10);
    g->setColWidths(1, width_of(headers[1][0], 99, 100));
    for (int c = 2; c <= 4; ++c)
        g->setColWidths(c, width_of(headers[c][0], 59, 50));
    g->setColWidths(5, width_of(headers[5][0], 69, 70));
    for (int c = 6; c <= 9; ++c)
        g->setColWidths(c, -1);
}

// Only raises the request: placing the box needs the cell's rectangle, which is at hand when the
// cell is drawn.
void Tauto_belastung::StringGrid1SelectCell(TObject*, int ACol, int, bool&)
{
    if (ACol == 5)
        Panel1->setTag(1);
}

// Moves the current cell off the action column; only the column is set, because ComboBox1Change
// still needs the row.
void Tauto_belastung::StringGrid1Exit(TObject*)
{
    StringGrid1->setCol(6);
}

void Tauto_belastung::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int State)
{
    TStringGrid* g = StringGrid1;
    lay_out_table();
    // Keeps the current row out of the heads and their hidden copies. Row 4 is hidden too and
    // stands for no load, so the marker below starts at row 5.
    if (g->row() < 4)
        g->setRow(4);
    TCanvas* c = g->Canvas();
    const bool fixed = ARow < 2;
    // The header rows 0 and 1 show what the hidden rows 2 and 3 hold.
    const QString t = g->cells(ACol, fixed ? ARow + 2 : ARow);
    c->Brush().setStyle(bsSolid);
    c->Brush().setColor(fixed || ACol == 0 ? clBtnFace : clWindow);
    c->Pen().setColor(clBlack);
    c->FillRect(Rect);
    if (ACol >= 2 && ACol <= 4) {
        if (!fixed) {
            c->Brush().setStyle(bsClear);
            c->Rectangle(Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);
        }
        c->Brush().setStyle(bsClear);
        c->TextOut(Rect.Right - c->TextWidth(t) - 2, Rect.Top + 2, t);
    } else if (ACol == 1 || ACol == 5) {
        c->Brush().setStyle(bsClear);
        c->TextOut(Rect.Left + 2, Rect.Top + 2, t);
    }
    if (ACol == 0 && ARow == g->row() && ARow >= 5) {
        c->Brush().setStyle(bsSolid);
        c->Brush().setColor(clBlack);
        c->Polygon({{Rect.Left + 2, Rect.Top + 3}, {Rect.Left + 7, Rect.Top + 8}, {Rect.Left + 2, Rect.Top + 13}});
    }
    if (!(State & gdSelected))
        return;
    if (ACol == 5 && Panel1->tag() == 1) {
        ComboBox1->setBounds(g->left() + Rect.Left, g->top() + Rect.Top, Rect.Right - Rect.Left + 5,
                             Rect.Bottom - Rect.Top);
        ComboBox1->setItemIndex(g->cells(6, ARow) == QLatin1String("1") ? 1 : 0);
        ComboBox1->setVisible(true);
        ComboBox1->BringToFront();
        // Clearing the request keeps later repaints of this cell from opening the box again and
        // resetting its item.
        Panel1->setTag(0);
    } else if (ACol != 5) {
        ComboBox1->setVisible(false);
    }
}

// Also reached through the Close call in Button4Click, so Button6 is disabled whether or not
// corrections were carried out.
void Tauto_belastung::FormClose(TObject*, TCloseAction&)
{
    if (auto* b = input::control<TControl>(Statik1, "Button6"))
        b->setEnabled(false);
}
