/*
 * Two independent calculations without stored state: one steps a height correction between fixed
 * ends, the other sorts a utilisation into classes.
 */
#include "PortalValues.h"

PortalCorrection step_portal_correction(int current, bool up)
{
    PortalCorrection c;
    if (up) {
        c.value = current + 100;
        // From 750 a step up gives 850, which is cut to 800 and ends the upward steps.
        if (c.value >= 800) {
            c.value = 800;
            c.up_enabled = false;
        }
    } else {
        c.value = current - 100;
        if (c.value <= 0) {
            c.value = 0;
            c.down_enabled = false;
        }
    }
    return c;
}

// Both limits are exclusive: exactly 100 gives 1, exactly 80 gives 0.
int utilisation_class(double u)
{
    if (u > 100)
        return 2;
    if (u > 80)
        return 1;
    return 0;
}
