#pragma once
// The page of a fixed-point module window. The main window docks a module
// below its bars with the height left there: 652 pixels on the smallest
// main window of 1200 × 768, less than the controls and the sketch of a
// module need. Their page scrolls instead of being cut off; the status bar
// stays at the foot of the window. Where the window is high and wide enough
// the page shows no scroll bar and every control stands where it was placed.
#include "ComCtrls.h"
#include "Forms.h"

#include <QScrollArea>

// Moves every control of `window` except `bar` onto a scrolled page that
// fills the window above the bar, keeping their places, names, order and
// whether they are shown. Called once the window's controls are made.
inline TScrollBox* put_on_scrolled_page(TForm* window, TStatusBar* bar)
{
    QList<QWidget*> controls;
    for (QObject* o : window->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w != bar && !w->isWindow())
            controls << w;

    auto* box = new TScrollBox(window);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    // Without a frame the page's origin is the window's: a window with room
    // enough looks exactly as before.
    if (auto* area = box->findChild<QScrollArea*>())
        area->setFrameShape(QFrame::NoFrame);
    QWidget* page = box->client();
    for (QWidget* w : controls) {
        const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect place = w->geometry();
        w->setParent(page);
        w->setGeometry(place);
        w->setVisible(!hidden);
    }
    box->setAlign(alClient);
    // The page grows with the window, so that no strip beside or below it
    // stays unpainted, and the scroll bars follow the room there is.
    box->OnResize = [box](TObject*) { box->Realign(); };
    box->Realign();
    return box;
}
