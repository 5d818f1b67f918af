/*
 * Shows the lines of speicher->Memo_AKWK as a table and marks in red the values whose line has an
 * entry in the matching verdict field. The lines are not copied into the grid: FormActivate sizes
 * it to the memo, and StringGrid1DrawCell takes the fields from the memo for each cell it paints.
 * Lines added while the window stays active therefore get a row only at the next activation.
 * Independently of the table, a timer shows or hides a button of Statik1 depending on whether the
 * memo has lines.
 */
#include "Bt_brechnungu.h"

#include "Canvas.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "NumberRoutines.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "speicher.h"

FormRef<TBT_berechnung> BT_berechnung;

TBT_berechnung::TBT_berechnung()
{
    setObjectName(QStringLiteral("BT_berechnung"));
    setCaption(QStringLiteral("Belastung - Zelmor Bauteile"));
    setBorderStyle(bsDialog);
    setPosition(poScreenCenter);
    setClientWidth(862);
    setClientHeight(421);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setBounds(0, 0, 862, 29);
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBounds(0, 29, 50, 324);
    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(50, 29, 812, 324);
    StringGrid1->setDefaultRowHeight(20);
    StringGrid1->setColCount(8);
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedRows(1);
    // The set is built from empty, so options not named here are off; the grid selects whole rows
    // and offers no cell editing.
    StringGrid1->setOptions(TGridOptions() | goRowSelect | goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid1DrawCell(s, c, r, rect, st); };
    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setBounds(0, 353, 862, 45);
    Button1 = new TButton(Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Schließen"));
    Button1->setBounds(760, 10, 90, 25);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAlign(alBottom);
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    // Runs from construction on, not from the first activation, so the button in Statik1 follows
    // the memo with a delay of up to 5 seconds.
    Timer1->setEnabled(true);
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

// Captions and row count are renewed at each activation, which picks up a changed language or
// memo. speicher must exist by then.
void TBT_berechnung::FormActivate(TObject*)
{
    setCaption(lookup_text(712, 0) + QStringLiteral(" - ") + lookup_text(230, 0));
    static const int widths[8] = {10, 100, 90, 90, 160, 80, 160, 80};
    StringGrid1->setColCount(8);
    for (int c = 0; c < 8; ++c)
        StringGrid1->setColWidths(c, widths[c]);
    // The head needs 30 pixels for its two text lines at offsets 2 and 15; the other rows keep the
    // default of 20.
    StringGrid1->setRowHeights(0, 30);
    StringGrid1->setRowCount(speicher->Memo_AKWK->lines().Count() + 1);
    Button1->setCaption(lookup_text(481, 0));
}

void TBT_berechnung::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    TCanvas* cv = StringGrid1->Canvas();
    auto right = [&](const QString& text, int y) { cv->TextOut(rect.Right - cv->TextWidth(text) - 5, y, text); };
    if (r == 0) {
        switch (c) {
        case 1: cv->TextOut(rect.Left + 2, rect.Top + 2, lookup_text(27, 0)); break;
        case 2: right(QStringLiteral("x"), rect.Top + 2); right(QStringLiteral("mm"), rect.Top + 15); break;
        case 3: right(QStringLiteral("y"), rect.Top + 2); right(QStringLiteral("mm"), rect.Top + 15); break;
        case 4:
            cv->TextOut(rect.Left + 2, rect.Top + 2, lookup_text(182, 0));
            cv->TextOut(rect.Left + 2, rect.Top + 15, QStringLiteral("kNm"));
            break;
        case 6:
            cv->TextOut(rect.Left + 2, rect.Top + 2, lookup_text(35, 0));
            cv->TextOut(rect.Left + 2, rect.Top + 15, QStringLiteral("kN"));
            break;
        default: break;
        }
        return;
    }
    const QStringList& lines = speicher->Memo_AKWK->lines().list();
    for (int i = 0; i < lines.size(); ++i) {
        // Row 0 is the head, so row r shows line r - 1; a row beyond the last line stays undrawn.
        if (i + 1 != r)
            continue;
        const QString& line = lines[i];
        if (c == 1)
            cv->TextOut(rect.Left + 2, rect.Top + 2, extract_field(line, 0));
        // Columns 2 and 3 show fields 1 and 2 without their first three characters; a field of
        // three characters or fewer shows as empty.
        if (c == 2 || c == 3)
            right(extract_field(line, c - 1).mid(3), rect.Top + 2);
        if (c >= 4 && c <= 7) {
            // A value and its verdict share one colour: columns 4 and 5 follow field 4, columns 6
            // and 7 field 7. With field 4 filled and field 7 empty, the first pair is red and the
            // second keeps the window colour. Field 5 is not shown.
            const int verdict = c <= 5 ? 4 : 7;
            const int field = c == 4 ? 3 : c == 5 ? 4 : c == 6 ? 6 : 7;
            cv->Brush().setColor(extract_field(line, verdict).isEmpty() ? clWindow : clRed);
            cv->Brush().setStyle(bsSolid);
            cv->FillRect(rect);
            // Readable on its own background also in the selected row.
            cv->Font().setColor(clWindowText);
            cv->TextOut(rect.Left + 2, rect.Top + 2, extract_field(line, field));
        }
        break;
    }
}

void TBT_berechnung::Timer1Timer(TObject*)
{
    // The timer can tick while either object does not exist, so both are checked before use.
    if (Statik1 && speicher)
        Statik1->Button15->setVisible(speicher->Memo_AKWK->lines().Count() > 0);
}

void TBT_berechnung::Button1Click(TObject*)
{
    Close();
}
