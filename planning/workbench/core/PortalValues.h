#pragma once
// The frame portal's small rules: the correction of its drawn post height
// and the colour class of a utilisation.

// One step of the portal correction (mm, 0 to 800 in steps of 100).
struct PortalCorrection {
    int value = 0;
    bool up_enabled = true;    // "+100" still possible
    bool down_enabled = true;  // "-100" still possible
};
PortalCorrection step_portal_correction(int current, bool up);

// Utilisation u in per cent: 2 above 100 (red), 1 above 80 (yellow),
// 0 otherwise (green, also for 0 or no value).
int utilisation_class(double u);
