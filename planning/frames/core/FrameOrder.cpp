/*
 * Derives the screw count from the end adapters, builds the weight on that count, and picks the
 * part designations by series.
 */
#include "FrameOrder.h"

#include "FrameParts.h"

namespace fp = frame_parts;

namespace frame_order {

int screws_needed(int endAdapters)
{
    return 8 * endAdapters + 8;
}

double parts_weight_without_profile(int endAdapters)
{
    const double twoHolders = 12.2;
    const double endAdapter = 2.4;
    const double screw = 0.03;
    // Two end adapters need 24 screws: 12.2 + 4.8 + 0.72 = 17.72 kg.
    return twoHolders + endAdapter * endAdapters + screw * screws_needed(endAdapters);
}

QString ordered_holder(bool series80)
{
    return series80 ? fp::kWallPlate80 : fp::kWallPlate100;
}

QString ordered_screw()
{
    return fp::kScrew;
}

QString printed_holder(bool series80)
{
    return series80 ? fp::kHolderPrinted80 : fp::kHolderPrinted100;
}

}  // namespace frame_order
