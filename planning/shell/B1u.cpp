#include "B1u.h"

#include "ExtCtrls.h"
#include "PaintControls.h"

FormRef<TB1> B1;

TB1::TB1()
{
    setObjectName(QStringLiteral("B1"));
    setCaption(QStringLiteral("B1"));
    setClientWidth(400);
    setClientHeight(200);

    Image6 = new TImage(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setStretch(true);
    Image6->setTransparent(true);
    Image6->setAlign(alClient);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5);
    Timer1->setEnabled(false);

    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    // A closed banner has nothing left to fade.
    OnClose = [this](TObject*, TCloseAction&) { Timer1->setEnabled(false); };

    setBorderStyle(bsNone);
    setBorderIcons(0);
    setCursorId(crHourGlass);
    setAlphaBlend(true);
    setAlphaBlendValue(0);
    // Not shown before the start window's banner timer has placed it inside
    // the start window: shown as a window of its own, even a fully
    // transparent one takes the keyboard focus, and a desktop without a
    // compositor draws it as a bare box in the corner of the screen. The
    // focus then went nowhere when the banner was taken into the start window.
}

void TB1::Timer1Timer(TObject*)
{
    const int alpha = Timer1->tag();
    if (alpha > 255)
        return;
    setAlphaBlendValue(alpha);
    Timer1->setTag(alpha + 1);
    // Opaque: the 5 ms ticks would go on for the whole session for nothing.
    if (alpha == 255)
        Timer1->setEnabled(false);
}
