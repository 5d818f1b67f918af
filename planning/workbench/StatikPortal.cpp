// The frame portal on the workbench: the correction of its drawn post
// height and the traffic-light sketch of its utilisations.
#include "Statik01.h"

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PortalValues.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "konstruktionsauswahlu.h"

void TStatik1::SpeedButton47Click(TObject*)
{
    const PortalCorrection c = step_portal_correction(StrToInt(portal_K->caption()), true);
    SpeedButton47->setEnabled(c.up_enabled);
    portal_K->setCaption(FormatFloat(QStringLiteral("0"), c.value));
    SpeedButton38->setEnabled(true);
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(this);
}

void TStatik1::SpeedButton38Click(TObject*)
{
    const PortalCorrection c = step_portal_correction(StrToInt(portal_K->caption()), false);
    SpeedButton38->setEnabled(c.down_enabled);
    portal_K->setCaption(FormatFloat(QStringLiteral("0"), c.value));
    SpeedButton47->setEnabled(true);
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(this);
}

void TStatik1::SpeedButton37Click(TObject*)
{
    Panel414->setVisible(false);
}

void TStatik1::PaintBoxDEFBPaint(TObject*)
{
    if (!konstruktionsauswahl)
        return;
    const bool ceiling = konstruktionsauswahl->SP_UP_DE->down();
    const bool floor = konstruktionsauswahl->SP_UP_FB->down();
    if (!ceiling && !floor)
        return;
    const auto u = [](TPanel* p) { return parse_number(p->caption()); };
    int anchors = 0;
    if (berechnung_DE)
        if (auto* list = berechnung_DE->findChild<TListBox*>(QStringLiteral("LB_Anker")))
            anchors = list->items().Count();
    const TColor colours[] = {clLime, clYellow, clRed};
    TCanvas* c = PaintBoxDEFB->Canvas();
    const auto shape = [&](double value, bool circle, int l, int t, int r, int b) {
        c->Brush().setStyle(bsSolid);
        c->Brush().setColor(colours[utilisation_class(value)]);
        c->Pen().setColor(clBlack);
        if (circle)
            c->Ellipse(l, t, r, b);
        else
            c->Rectangle(l, t, r, b);
    };
    struct Level {
        TPanel *beam, *left, *right;
        int ceiling_top, floor_top;
        bool drawn;
    };
    const Level levels[] = {
        {Panel301a, Panel305, Panel309, 115, 25, true},
        {findChild<TPanel*>(QStringLiteral("Panel385")), Panel411, Panel406, 75, 65, anchors > 2},
        {findChild<TPanel*>(QStringLiteral("Panel390")), Panel401, Panel395, 35, 105, anchors > 4},
    };
    for (const Level& l : levels) {
        if (!l.drawn)
            continue;
        const int top = ceiling ? l.ceiling_top : l.floor_top;
        shape(l.beam ? u(l.beam) : 0, false, 30, top, 145, top + 15);
        shape(u(l.left), true, 15, top - 5, 40, top + 20);
        shape(u(l.right), true, 135, top - 5, 160, top + 20);
    }
    shape(u(Panel290), false, 15, 10, 30, 140);
    shape(u(Panel286), true, 10, ceiling ? -2 : 128, 35, ceiling ? 22 : 152);
    shape(u(Panel295), false, 145, 10, 160, 140);
    shape(u(Panel298), true, 140, ceiling ? -2 : 128, 165, ceiling ? 22 : 152);
    // The building surface the portal hangs from or stands on.
    c->Pen().setColor(clBlack);
    c->Brush().setColor(clBtnFace);
    c->Brush().setStyle(bsSolid);
    const int y0 = ceiling ? -5 : 140, y1 = ceiling ? 10 : 155;
    c->Rectangle(-5, y0, 180, y1);
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsBDiagonal);
    c->Rectangle(-5, y0, 180, y1);
    c->Brush().setStyle(bsSolid);
}
