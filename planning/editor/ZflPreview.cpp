// The metre ruler under the canvas, resizing the canvas by dragging the
// ruler, the vertical scroll range and the placement preview box.
#include "Zfl01.h"

#include "Buttons.h"
#include "DatenGW.h"
#include "DatenNCu.h"
#include "DatenWK.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "DatenWD.h"
#include "DatenmodulR.h"
#include "ExtCtrls.h"
#include "FrameTools.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "FoundationRoutines.h"
#include "konstruktionsauswahlu.h"
#include "speicher_paint01.h"

#include <algorithm>

namespace {
// A scale below 1 would stall the ruler and divide by zero in the mapping.
int current_scale()
{
    return Statik1 ? std::max(1, StrToIntDef(Statik1->Edit1->text().trimmed(), 1)) : 50;
}

bool portal_construction()
{
    return konstruktionsauswahl && (konstruktionsauswahl->SP_UP_FB->down() || konstruktionsauswahl->SP_UP_DE->down());
}

void draw_ruler(TCanvas* c, const RulerLayout& r)
{
    c->Pen().setColor(clBlack);
    c->Pen().setStyle(psSolid);
    c->Brush().setColor(clGray);
    c->MoveTo(r.base_from, 5);
    c->LineTo(r.base_to, 5);
    c->Brush().setColor(clSilver);
    for (int e : r.ticks) {
        c->Pen().setColor(clBlack);
        c->MoveTo(e, 5);
        c->LineTo(e, 13);
    }
    c->Brush().setStyle(bsClear);
    for (const RulerLabel& l : r.labels) {
        c->TextOut(l.x, 12, l.text);
        c->Pen().setColor(clRed);
        c->MoveTo(l.e, 0);
        c->LineTo(l.e, 10);
    }
    c->Pen().setColor(clBlack);
    c->TextOut(r.unit_x, 12, QStringLiteral("x[m]"));
}
}  // namespace

RulerLayout TGraph01::ruler_now() const
{
    return ruler_layout(PaintBox2->width(), ScrollBar2->position(), current_scale(), portal_construction());
}

void TGraph01::renew_stale_ruler()
{
    if (ruler_now() != paintedRuler_)
        PaintBox2->Invalidate();
}

void TGraph01::paint_ruler()
{
    const int w = PaintBox2->width();
    const int h = PaintBox2->height();
    const RulerLayout layout = ruler_now();
    // Drawn off screen on a blank picture, then copied in one step.
    TBitmap* picture = nullptr;
    TBitmap local;
    if (speicher_paint01) {
        TImage* buffer = speicher_paint01->Image_PB02;
        buffer->setWidth(w);
        buffer->setHeight(h);
        buffer->Picture()->Assign(speicher_paint01->Image1->Picture());
        picture = buffer->Picture()->Bitmap();
    } else {
        picture = &local;
    }
    picture->SetSize(w, h);
    draw_ruler(picture->Canvas(), layout);
    PaintBox2->Canvas()->Draw(0, 0, picture);
    paintedRuler_ = layout;
}

void TGraph01::PaintBox2MouseMove(TObject*, TShiftState Shift, int, int Y)
{
    if (!(Shift & ssLeft))
        return;
    const int h = ruler_drag_height(PaintBox1->height(), Y);
    Panel4a->setHeight(h);
    if (Statik1)
        Statik1->Panel12->setCaption(QString::number(h));
}

void TGraph01::ScrollBar1Scroll(TObject*, int, int& ScrollPos)
{
    if (Statik1)
        Statik1->Panel15->setCaption(QString::number(400 - ScrollPos));
    const ScrollRange r =
        vertical_scroll_range(current_scale(), parse_number(Edit4->text()), parse_number(Edit5->text()));
    ScrollBar1->setMin(r.min);
    ScrollBar1->setMax(r.max);
    ScrollBar1->setLargeChange(std::max(1, r.large));
    ScrollBar1->setSmallChange(std::max(1, r.small));
}

void TGraph01::paint_preview()
{
    const int mode = PaintBox1->tag();
    TCanvas* c = PaintBox3->Canvas();
    if (mode == -2) {
        // The outline of the range being marked.
        c->Brush().setStyle(bsClear);
        c->Pen().setColor(clBlack);
        c->Pen().setStyle(psDash);
        c->Rectangle(0, 0, PaintBox3->width(), PaintBox3->height());
    }
    c->Pen().setStyle(psSolid);
    // The pending placement dialog draws its element into the box.
    if (mode >= 50 && mode <= 56 && Datenmodul_Wand)
        Datenmodul_Wand->Panel4Click(this);
    else if (mode == 512 && Datenmodul_NC)
        Datenmodul_NC->Panel4Click(this);
    else if (mode == 300 && Datenmodul_WK)
        Datenmodul_WK->Panel4Click(this);
    else if (mode == 510 && Datenmodul_MS)
        Datenmodul_MS->Panel4Click(this);
    else if (mode == 600 && Datenmodul_SMD)
        Datenmodul_SMD->Panel4Click(this);
    else if (mode == 650 && Datenmodul_GW)
        Datenmodul_GW->Panel4Click(this);
    else if (mode == 800 && Datenmodul_SK)
        Datenmodul_SK->Panel4Click(this);
    else if (mode == 900 && Datenmodul_UG)
        Datenmodul_UG->Panel4Click(this);
    else if (mode == 1200 && DatenmodulR)
        DatenmodulR->Panel6Click(this);
}
