/*
 * Shows the calculated anchors in a grid whose first two rows are fixed: row 0 gets its titles
 * painted on the fly, row 1 has no height, and data begin at row 2. Activation reloads the texts
 * and notes and parks the selection out of sight, while the draw handler formats the number
 * columns through displayed_cell. Two free functions work beside the window: one writes a section
 * moment to the database, the other empties the grid when a window exists.
 */
#include "Duebelu.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DialogFont.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "NumberRoutines.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

FormRef<TDuebel> Duebel;

namespace {
// Both window references are tested before their buttons are read, so a window that does not exist
// simply makes the answer false.
bool anchor_profile_holder_case()
{
    return konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down() && Statik1
        && Statik1->SpeedButton48->enabled();
}

// These are the columns drawn right-aligned by the draw handler. Each of them has a unit in the
// header table there, so a column added here needs a unit as well.
bool anchor_numeric_column(int c)
{
    return c == 1 || c == 2 || c == 5 || c == 6 || c == 7;
}
}   // namespace

TDuebel::TDuebel()
{
    setObjectName(QStringLiteral("Duebel"));
    setCaption(QStringLiteral("Übersicht Ankerauswahl"));
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setClientWidth(724);
    setClientHeight(376);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlign(alTop);
    Panel1->setHeight(30);
    Panel1->setCaption(QStringLiteral("Ankerberechnungen und Vorschläge"));

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAlign(alBottom);
    Panel3->setHeight(50);
    Memo1 = new TMemo(Panel3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAlign(alClient);
    Memo1->setReadOnly(true);
    Memo1->setVisible(false);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(10);
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedRows(2);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setDrawingStyle(gdsGradient);
    StringGrid1->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing);
    StringGrid1->setAlign(alClient);
    StringGrid1->setRowHeights(0, 35);
    StringGrid1->setRowHeights(1, 0);
    // The header drawing widens a column to its title; these are the least widths.
    const int widths[8] = {104, 64, 64, 64, 104, 74, 74, 94};
    for (int c = 0; c < 8; ++c)
        StringGrid1->setColWidths(c, widths[c]);
    // Columns 8 and 9 stay part of the grid but take no room; the header drawing sets them back to
    // -1 if their widths change.
    StringGrid1->setColWidths(8, -1);
    StringGrid1->setColWidths(9, -1);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid1DrawCell(s, c, r, rect, st); };

    OnActivate = [this](TObject* s) { FormActivate(s); };
    // Escape closes the overview wherever the focus stands, as it closes the
    // placement windows beside it.
    setKeyPreview(true);
    OnKeyDown = [this](TObject* s, int& key, TShiftState) {
        if (key == VK_ESCAPE) {
            // Zeroing the key marks it as used, so the focused control does not handle Escape as
            // well.
            key = 0;
            Beenden1Click(s);
        }
    };
}

void TDuebel::FormActivate(TObject*)
{
    apply_dialog_font({this, StringGrid1});
    setCaption(lookup_text(566, 0));
    Panel1->setCaption(lookup_text(567, 0));
    // Activation can happen many times, so the memo is emptied first; otherwise the notes would
    // pile up.
    Memo1->Clear();
    Memo1->lines().Add(QStringLiteral("1) ") + lookup_text(227, 0));
    // The second note appears as soon as one of the four boxes is ticked.
    if (Statik1->CheckBox10->checked() || Statik1->CheckBox11->checked() || Statik1->CheckBox12->checked()
        || Statik1->CheckBox13->checked())
        Memo1->lines().Add(QStringLiteral("2) ") + lookup_text(762, 0));
    StringGrid1->setRowHeights(0, 35);
    StringGrid1->setRowHeights(1, 0);
    // Row 1 has no height and column 8 no width, so the selected cell is not visible among the
    // data.
    StringGrid1->setRow(1);
    StringGrid1->setCol(8);
}

QString TDuebel::displayed_cell(int col, int row) const
{
    QString text = StringGrid1->cells(col, row);
    // Empty cells and single blanks pass through unchanged, since parsing them would put a number
    // where nothing was stored. A stored resultant of 3 is shown as 1.5 with three decimals; the
    // grid itself keeps the 3.
    if (col == 7 && row >= 2 && !text.isEmpty() && text != QLatin1String(" ") && anchor_profile_holder_case())
        text = FormatFloat(QStringLiteral("0.000"), parse_number(text) / 2);
    return text;
}

void TDuebel::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    TCanvas* cv = StringGrid1->Canvas();
    // Painting a white rectangle first covers what the grid has already drawn in the cell, because
    // the right-aligned text lands in a different place.
    if (r >= 2 && anchor_numeric_column(c)) {
        const QString text = displayed_cell(c, r);
        cv->Pen().setColor(clWhite);
        cv->Brush().setColor(clWhite);
        cv->Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        cv->TextOut(rect.Right - cv->TextWidth(text) - 4, rect.Top + 2, text);
        return;
    }
    if (r != 0)
        return;
    struct Head { int text; const char* fixed; const char* unit; int minimum; };
    // A text number of 0 means that the literal beside it is the title. A minimum of 0, as for
    // column 3, leaves the width of that column alone.
    static const Head heads[8] = {{153, nullptr, nullptr, 104}, {0, "x", "mm", 64}, {0, "y", "mm", 64},
                                  {0, "", nullptr, 0},           {279, nullptr, nullptr, 104},
                                  {188, nullptr, "kN", 74},      {226, nullptr, "kN", 74},
                                  {212, nullptr, "kN", 94}};
    if (c <= 7) {
        const Head& h = heads[c];
        const QString title = h.text ? lookup_text(h.text, 0) : QString::fromLatin1(h.fixed);
        cv->Brush().setColor(clBtnFace);
        cv->FillRect(rect);
        const int w = cv->TextWidth(title);
        if (anchor_numeric_column(c)) {
            cv->TextOut(rect.Right - w - 4, rect.Top + 2, title);
            const QString unit = QString::fromLatin1(h.unit);
            cv->TextOut(rect.Right - cv->TextWidth(unit) - 4, rect.Top + 20, unit);
        } else {
            cv->TextOut(rect.Left + 4, rect.Top + 2, title);
        }
        if (h.minimum > 0) {
            // A title 100 pixels wide in column 1 gives max(104, 64) = 104. The width is written
            // only when it differs, so a repaint that finds it right leaves the grid unchanged.
            const int width = std::max(w + 4, h.minimum);
            if (StringGrid1->colWidths(c) != width)
                StringGrid1->setColWidths(c, width);
        }
    }
    if (StringGrid1->colWidths(8) != -1)
        StringGrid1->setColWidths(8, -1);
    if (StringGrid1->colWidths(9) != -1)
        StringGrid1->setColWidths(9, -1);
}

void TDuebel::Beenden1Click(TObject*)
{
    Close();
}

void store_section_moment(double m)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    // The query must already stand on the row to change, as nothing here moves it. Edit has to
    // come before the assignment and Post after it; 2500 kN*mm is stored as 2.5.
    q->Edit();
    q->FieldByName(QStringLiteral("MO1")).setAsFloat(m / 1000);
    q->Post();
}

void clear_anchor_overview()
{
    if (!Duebel.existing())
        return;
    TStringGrid* g = Duebel->StringGrid1;
    // The cells are emptied before the row count shrinks, so the text of the rows cut off goes
    // too. Three rows remain: the two fixed ones and one blank data row.
    for (int r = 2; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, QString());
    g->setRowCount(3);
}
