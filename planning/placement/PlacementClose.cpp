#include "PlacementClose.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "Image_BT.h"
#include "PaintControls.h"
#include "Zelpl01.h"
#include "Zfl01.h"

#include <QEvent>

void end_placement_mode()
{
    if (Graph01)
        Graph01->PaintBox1->setTag(-1);
    // The picture that followed the pointer goes with the placement.
    if (Image_BT && Image_BT->isVisible())
        Image_BT->Hide();
    // So does the preview box over the drawing's corner: with no element
    // pending it would stay there as an empty grey square.
    if (Graph01 && Graph01->PaintBox3->isVisible())
        Graph01->PaintBox3->Hide();
}

void forget_hover_symbol()
{
    if (Image_BT)
        Image_BT->Hide();
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void close_on_escape(TForm* form)
{
    form->setKeyPreview(true);
    auto before = form->OnKeyDown;
    form->OnKeyDown = [form, before](TObject* s, int& key, TShiftState shift) {
        if (key == VK_ESCAPE) {
            key = 0;
            form->Close();
            // Leaving the window leaves the placement: no element waits for a click.
            end_placement_mode();
            return;
        }
        if (before)
            before(s, key, shift);
    };
}

namespace {
const char* const kOpened = "pontixOpened";
const char* const kWatched = "pontixOpeningWatched";

// Forgets the opening when the form is hidden (closed, or hidden by code).
class OpeningWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            watched->setProperty(kOpened, false);
        return false;
    }
};
}  // namespace

bool opens_now(TForm* form)
{
    if (!form->property(kWatched).toBool()) {
        form->installEventFilter(new OpeningWatch(form));
        form->setProperty(kWatched, true);
    }
    // A form activated while hidden (its handler run by code) opens each time.
    if (!form->isVisible()) {
        form->setProperty(kOpened, false);
        return true;
    }
    if (form->property(kOpened).toBool())
        return false;
    form->setProperty(kOpened, true);
    return true;
}
