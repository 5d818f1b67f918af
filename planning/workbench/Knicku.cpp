/*
 * Shows the buckling results and reports the rows that exceed a limit. Activation calls
 * mark_breaches, which scans the rows and leaves its findings as tags on the workbench, as
 * warnings and in the caption of Panel3. The draw handler repeats the same test for column 0 and
 * only paints. Tag 1 on Statik1->rotknick marks a breach: mark_breaches sets it, and
 * FormDeactivate reads and clears it when the window is left or closed.
 */
#include "Knicku.h"

#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "GridBreaches.h"
#include "Grids.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "konstruktionsauswahlu.h"

FormRef<Tknick> knick;

Tknick::Tknick()
{
    setObjectName(QStringLiteral("knick"));
    setCaption(QStringLiteral("Knickbeanspruchung"));
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setClientWidth(497);
    setClientHeight(304);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 497, 24);
    Panel1->setAlign(alTop);
    Panel1->setAlignment(taLeftJustify);
    Panel1->setCaption(QString());
    Panel1->Font().setColor(clRed);
    Panel1->Font().setStyle(fsBold);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 285, 497, 19);
    StatusBar1->setAlign(alBottom);
    Panel2 = make_control<TPanel>(this, "Panel2", 0, 250, 497, 35);
    Panel2->setAlign(alBottom);
    BitBtn1 = make_control<TBitBtn>(Panel2, "BitBtn1", 400, 6, 88, 24, QStringLiteral("Schließen"));
    Panel3 = make_control<TPanel>(Panel2, "Panel3", 8, 6, 40, 22, QStringLiteral("0"));
    Panel3->setVisible(false);
    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 0, 24, 497, 226);
    StringGrid1->setAlign(alClient);
    StringGrid1->setColCount(7);
    StringGrid1->setRowCount(2);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
    // Closing runs the same clean-up as deactivating. If both events come, the second finds the
    // tag at 0 and leaves the grid alone.
    OnClose = [this](TObject* s, TCloseAction&) { FormDeactivate(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, int(st));
    };
}

void Tknick::FormActivate(TObject*)
{
    // The case picked out is 120 dpi: 120 * 100 and 125 * 96 are both 12000, which gives font size
    // 7. Other resolutions get size 8.
    const int size = Screen->pixelsPerInch() * 100 == 125 * 96 ? 7 : 8;
    Font().setSize(size);
    StringGrid1->Font().setSize(size);
    setCaption(lookup_text(617));
    BitBtn1->setCaption(lookup_text(481));
    mark_breaches();
}

void Tknick::FormDeactivate(TObject*)
{
    if (!Statik1)
        return;
    const bool auto_on = ZelPlan && ZelPlan->SpeedButton28->down();
    const bool pipe_clamp = konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down();
    // One row is the heading alone, so the results of a breached run are dropped unless
    // SpeedButton28 or SP_RS_DE is down. The tag has to be read here, before it is cleared below.
    if (Statik1->rotknick->tag() == 1 && !auto_on && !pipe_clamp)
        StringGrid1->setRowCount(1);
    Statik1->rotknick->setTag(0);
}

void Tknick::BitBtn1Click(TObject*)
{
    Close();
}

void Tknick::mark_breaches()
{
    // Reset first, so that a "1" left by an earlier scan does not outlive it.
    Panel3->setCaption(QStringLiteral("0"));
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        const BucklingBreach b = buckling_row_breached(StringGrid1->cells(4, r), StringGrid1->cells(5, r),
                                                       StringGrid1->cells(6, r));
        if (!b.breached)
            continue;
        if (Statik1) {
            Statik1->rotknick->setTag(1);
            Statik1->rotkbelast->setTag(1);
        }
        if (b.slenderness) {
            add_statics_warning(lookup_text(466) + QStringLiteral(" > 200"), 0);
            if (Statik1)
                Statik1->PageControl1->setActivePageIndex(TStatik1::page_warnings);
            Panel3->setCaption(QStringLiteral("1"));
            // Hiding the window does not end the loop: the rows after this one are still tested
            // and reported.
            if (Panel3->tag() == 1)
                Hide();
        }
    }
}

void Tknick::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    if (ARow == 0 || ACol != 0)
        return;
    const BucklingBreach b = buckling_row_breached(StringGrid1->cells(4, ARow), StringGrid1->cells(5, ARow),
                                                   StringGrid1->cells(6, ARow));
    if (!b.breached)
        return;
    TCanvas* c = StringGrid1->Canvas();
    c->Pen().setColor(clBlack);
    c->Brush().setColor(clRed);
    // The red fill covers the cell inside its edge, so the text is written again after it.
    c->Rectangle(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1);
    c->TextOut(Rect.Left + 5, Rect.Top + 3, StringGrid1->cells(0, ARow));
}
