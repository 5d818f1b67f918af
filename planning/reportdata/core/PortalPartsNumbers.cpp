#include "PortalPartsNumbers.h"

#include "FrameParts.h"

#include <cmath>

int portal_holder_offset(const QString& holderCode)
{
    return holderCode == frame_parts::kWallPlate100 || holderCode == frame_parts::kHolderPrinted100 ? 50 : 40;
}

bool portal_anchor_x(int row, int span, int offset, int& x)
{
    const int o = kPortalReportOffset;
    const int h = kPortalAnchorHalfPitch;
    switch (row) {
    case 0: x = o - offset - h; return true;
    case 1: x = o - offset + h; return true;
    case 2: x = o + span + offset - h; return true;
    case 3: x = o + span + offset + h; return true;
    default: return false;
    }
}

bool portal_holder_x(int row, int span, int offset, int& x)
{
    switch (row) {
    case 0: x = kPortalReportOffset - offset; return true;
    case 1: x = kPortalReportOffset + span + offset; return true;
    default: return false;
    }
}

PortalAnchorForces portal_anchor_forces(const PortalHolderLoads& a1, const PortalHolderLoads& a2)
{
    const double pitch = 0.134;  // m between the two anchors of a holder
    PortalAnchorForces f;
    f.normal = {a1.N / 4 + a1.M / pitch / 2, a1.N / 4 - a1.M / pitch / 2, a2.N / 4 - a2.M / pitch / 2,
                a2.N / 4 + a2.M / pitch / 2};
    f.shear = {a1.V / 4, a1.V / 4, a2.V / 4, a2.V / 4};
    for (int i = 0; i < 4; ++i)
        f.resultant[i] = std::sqrt(f.normal[i] * f.normal[i] + f.shear[i] * f.shear[i]);
    for (int h = 0; h < 2; ++h) {
        f.holderNormal[h] = 2 * (f.normal[2 * h] + f.normal[2 * h + 1]);
        f.holderResultant[h] = 2 * (f.resultant[2 * h] + f.resultant[2 * h + 1]);
    }
    f.holderShear = {a1.V / 2 * 2, a2.V / 2 * 2};
    return f;
}
