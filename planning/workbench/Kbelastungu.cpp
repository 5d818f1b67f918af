#include "Kbelastungu.h"

#include "Canvas.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "GridBreaches.h"
#include "Grids.h"
#include "Buttons.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "konstruktionsauswahlu.h"

#include <algorithm>

FormRef<TKBelastungen> KBelastungen;

TKBelastungen::TKBelastungen()
{
    setObjectName(QStringLiteral("KBelastungen"));
    setCaption(QStringLiteral("Lastreaktion der Lager"));
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setClientWidth(724);
    setClientHeight(341);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 724, 31);
    Panel1->setAlign(alTop);
    Panel1->setAlignment(taLeftJustify);
    Panel1->setCaption(QString());
    Panel1->Font().setColor(clRed);
    Panel1->Font().setStyle(fsBold);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 322, 724, 19);
    StatusBar1->setAlign(alBottom);
    Panel2 = make_control<TPanel>(this, "Panel2", 0, 287, 724, 35);
    Panel2->setAlign(alBottom);
    Panel6 = make_control<TPanel>(Panel2, "Panel6", 8, 6, 110, 22);
    Panel6->setCaption(QString());
    Button1 = make_control<TButton>(Panel2, "Button1", 630, 7, 81, 21, QStringLiteral("&Schließen"));
    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 0, 31, 724, 256);
    StringGrid1->setAlign(alClient);
    StringGrid1->setColCount(10);
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedRows(2);
    StringGrid1->setDefaultRowHeight(20);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormDeactivate(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, int(st));
    };
}

void TKBelastungen::FormActivate(TObject*)
{
    const int size = Screen->pixelsPerInch() * 100 == 125 * 96 ? 7 : 8;
    Font().setSize(size);
    StringGrid1->Font().setSize(size);
    setCaption(lookup_text(615));
    Button1->setCaption(lookup_text(481));
    StringGrid1->setRowHeights(0, 35);
    StringGrid1->setRowHeights(1, 0);
    StringGrid1->setColWidths(6, -1);
    StringGrid1->setColWidths(7, -1);
    fit_columns();
    apply_holder_values();
    mark_breaches();
}

// Leaving the window with troubleshooting values (automatic recalculation
// off) drops them, as its note says.
void TKBelastungen::FormDeactivate(TObject*)
{
    if (!Statik1)
        return;
    const bool auto_on = ZelPlan && ZelPlan->SpeedButton28->down();
    const bool pipe_clamp = konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down();
    if (Statik1->rotkbelast->tag() == 1 && !auto_on && !pipe_clamp)
        StringGrid1->setRowCount(2);
    Statik1->rotkbelast->setTag(0);
}

void TKBelastungen::Button1Click(TObject*)
{
    Close();
}

void TKBelastungen::apply_holder_values()
{
    if (Panel6->tag() != 0)
        return;
    Panel6->setTag(1);
    const bool holders = konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down() && Statik1
        && Statik1->SpeedButton48->enabled();
    if (!holders || !DBTeile)
        return;
    const int size = StrToInt(DBTeile->Panel2->caption());
    QString fn, fq;
    if (size == 80) {
        fn = FormatFloat(QStringLiteral("0.00"), 13.6);
        fq = FormatFloat(QStringLiteral("0.00"), 6.2);
    } else if (size == 100) {
        fn = FormatFloat(QStringLiteral("0.00"), 12.3);
        fq = FormatFloat(QStringLiteral("0.00"), 6.2);
    }
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        StringGrid1->setCells(3, r, fn);
        StringGrid1->setCells(8, r, fq);
    }
}

bool TKBelastungen::row_breached(int r) const
{
    QStringList cells;
    cells.reserve(StringGrid1->colCount());
    for (int c = 0; c < StringGrid1->colCount(); ++c)
        cells << StringGrid1->cells(c, r);
    return bearing_row_breached(cells);
}

void TKBelastungen::mark_breaches()
{
    for (int r = 2; r < StringGrid1->rowCount(); ++r) {
        if (!row_breached(r))
            continue;
        if (datenformular && datenformular->Fehler01->tag() == 0) {
            datenformular->Fehler01->setTag(1);
            add_statics_warning(lookup_text(284) + QStringLiteral("\n ") + lookup_text(411) + QLatin1Char(' ')
                                + lookup_text(325), 0);
        }
        if (Statik1) {
            Statik1->rotknick->setTag(1);
            Statik1->rotkbelast->setTag(1);
        }
    }
}

int TKBelastungen::orientation() const
{
    return Statik1 ? Statik1->konstruk->caption().toInt() : 0;
}

QString TKBelastungen::heading_quantity(int col, int k)
{
    const QString main = k >= 1 ? QStringLiteral("Fx ") : QStringLiteral("Fy ");
    const QString across = k >= 1 ? QStringLiteral("Fy ") : QStringLiteral("Fx ");
    switch (col) {
    case 1: return QStringLiteral("x");
    case 2: return QStringLiteral("y");
    case 3: return main + lookup_text(305);
    case 4: return main + lookup_text(277);
    case 5: return lookup_text(182);
    case 6: return main.trimmed() + QStringLiteral("2*") + lookup_text(305);
    case 7: return main.trimmed() + QStringLiteral("2*") + lookup_text(277);
    case 8: return across + lookup_text(305);
    case 9: return across + lookup_text(277);
    default: return QString();
    }
}

QString TKBelastungen::heading_unit(int col)
{
    if (col == 1 || col == 2)
        return QStringLiteral("mm");
    return col == 5 ? QStringLiteral("kNm") : QStringLiteral("kN");
}

void TKBelastungen::fit_columns()
{
    // Measured as the headings are drawn: on the grid's canvas in its font.
    TCanvas* c = StringGrid1->Canvas();
    c->Font().Assign(StringGrid1->Font());
    const int k = orientation();
    for (int col : {1, 2, 3, 4, 5, 8, 9})
        StringGrid1->setColWidths(col, std::max(c->TextWidth(heading_quantity(col, k)), 60) + 4);
}

void TKBelastungen::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    TCanvas* c = StringGrid1->Canvas();
    if (ARow >= 2 && ACol >= 1) {
        c->Pen().setColor(clWhite);
        c->Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
        const QString t = StringGrid1->cells(ACol, ARow);
        c->TextOut(Rect.Right - c->TextWidth(t) - 4, Rect.Top + 2, t);
    }
    if (ARow == 0 && ACol >= 1) {
        const QString quantity = heading_quantity(ACol, orientation());
        const QString unit = heading_unit(ACol);
        c->TextOut(Rect.Right - c->TextWidth(quantity) - 5, Rect.Top + 2, quantity);
        c->TextOut(Rect.Right - c->TextWidth(unit) - 5, Rect.Top + 20, unit);
    }
    if (ARow == 1 && ACol >= 1) {
        c->Pen().setColor(clBtnFace);
        c->Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
    }
    // Painting only colours what the breach test finds.
    if (ARow >= 2 && ACol == 0 && row_breached(ARow)) {
        c->Pen().setColor(clBlack);
        c->Brush().setColor(clRed);
        c->Rectangle(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1);
        c->TextOut(Rect.Left + 5, Rect.Top + 3, StringGrid1->cells(0, ARow));
    }
}
