// The online update. No update server exists for this system: asking for
// an update says so and names the way a new version is installed (the
// manual's installation chapter). Nothing is downloaded, and no installer
// of another system is ever opened or started.
#include "Zelpl01.h"
#include "TextLookup.h"

#include "ExtCtrls.h"
#include "Forms.h"

namespace {

void tell_update_unavailable()
{
    Application->MessageBox(lookup_text(1590), QStringLiteral("Update Pontix"), MB_OK | MB_ICONINFORMATION);
}

} // namespace

void TZelPlan::UpdatePontix1Click(TObject*)
{
    tell_update_unavailable();
}

void TZelPlan::TimerUPTimer(TObject*)
{
    TimerUP->setEnabled(false);
}

void TZelPlan::Button9Click(TObject*)
{
    tell_update_unavailable();
}
