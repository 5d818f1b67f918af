#include "Pu_de_stu.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "PartsList.h"
#include "TextLookup.h"
#include "konstruktionsauswahlu.h"

FormRef<TPU_DE_ST> PU_DE_ST;

namespace {

TStringGrid* partslist_grid(QWidget* parent, const char* name, int rows, int top, int height)
{
    auto* g = make_control<TStringGrid>(parent, name, 0, top, 644, height);
    g->setColCount(6);
    g->setRowCount(rows);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setLeftCol(0);
    g->setCol(0);
    g->setDefaultRowHeight(18);
    g->setDrawingStyle(gdsGradient);
    g->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing);
    return g;
}

TPanel* partslist_strip(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* p = make_control<TPanel>(parent, name, 0, top, 644, 25);
    p->setCaption(caption);
    p->setAlignment(taLeftJustify);
    return p;
}

}  // namespace

TPU_DE_ST::TPU_DE_ST()
{
    setObjectName(QStringLiteral("PU_DE_ST"));
    setCaption(QStringLiteral("Trastel  Stückliste für Rahmenkonstruktion"));
    setBorderStyle(bsSingle);
    setClientWidth(644);
    setClientHeight(299);
    Font().setName(QStringLiteral("Arial"));
    Font().setHeight(-11);
    Panel5 = partslist_strip(this, "Panel5", QString(), 0);
    SpeedButton1 = make_control<TSpeedButton>(Panel5, "SpeedButton1", 2, 1, 100, 23);
    SpeedButton1->setCaption(QStringLiteral("Vorschau Druck"));
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    Panel4 = partslist_strip(this, "Panel4", QStringLiteral("Stückliste für Sägelängen"), 25);
    StringGrid2 = partslist_grid(this, "StringGrid2", 3, 50, 64);
    Panel1 = partslist_strip(this, "Panel1", QStringLiteral("Stückliste für Bestellung"), 114);
    StringGrid1 = partslist_grid(this, "StringGrid1", 5, 139, 110);
    Panel6 = partslist_strip(this, "Panel6", QString(), 249);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 279, 644, 20);
    StatusBar1->setAlign(alBottom);
    StatusBar1->setSimplePanel(true);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, int(st));
    };
    StringGrid2->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid2DrawCell(s, c, r, rect, int(st));
    };
    OnActivate = [this](TObject*) { speak(); };
    OnShow = [this](TObject*) { speak(); };
}

void TPU_DE_ST::speak()
{
    // Before a language is chosen the store answers nothing: the design
    // texts stay.
    if (lookup_text(1406).isEmpty())
        return;
    // The frame system's name stays as the catalogue writes it.
    setCaption(QStringLiteral("Trastel  ") + lookup_text(1406));
    SpeedButton1->setCaption(lookup_text(278));
    Panel4->setCaption(lookup_text(1407));
    Panel1->setCaption(lookup_text(397));
}

void TPU_DE_ST::draw_cell(TStringGrid* grid, bool orderList, int col, int row, const TRect& rect)
{
    TCanvas* c = grid->Canvas();
    QString text = grid->cells(col, row);
    if (row == 0) {
        if (const int n = parts_list_heading(orderList, col))
            text = lookup_text(n).trimmed();
    } else {
        c->Rectangle(rect);
        if (orderList && col == 0)
            text = QString::number(row);
    }
    const int a = parts_list_offset(col, c->TextWidth(text));
    c->TextOut(rect.Right - a - (row == 0 ? 0 : 2), rect.Top + 2, text);
}

void TPU_DE_ST::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    draw_cell(StringGrid1, true, ACol, ARow, Rect);
}

void TPU_DE_ST::StringGrid2DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    draw_cell(StringGrid2, false, ACol, ARow, Rect);
}

void TPU_DE_ST::SpeedButton1Click(TObject* Sender)
{
    setTag(1);
    if (konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down() && frameReportHung)
        frameReportHung(Sender);
    if (konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down() && frameReportStanding)
        frameReportStanding(Sender);
}
