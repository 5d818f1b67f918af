#pragma once
// What a frame portal is ordered as: the ordered parts (holder with its
// adapter, end adapter, self-forming screw) and the weight of the parts
// that are not profile. The parts-list window and the portal report's order
// list both use these, so the two never print different parts or weights
// for the same portal; the profiles and their articles come from the
// catalogue (PortalPartsList).
//
// Weights in kg.
#include <QString>

namespace frame_order {

// Self-forming screws a portal needs: 8 per end adapter and 8 for the two
// holders.
int screws_needed(int endAdapters);
// Screws per packing unit, the quantity the order list orders.
constexpr int kScrewPack = 100;

// Weight of the ordered parts besides the profiles, kg: the two holders
// (12.2 kg together), endAdapters end adapters (2.4 kg each) and
// screws_needed(endAdapters) screws (0.03 kg each).
double parts_weight_without_profile(int endAdapters);

// Designations of the ordered parts. series80 chooses the 80 series' parts,
// otherwise those of the 100 series.
QString ordered_holder(bool series80);
QString ordered_screw();
// The holder as the order list and the force table name it: the series'
// holder with the 80/120 adapter.
QString printed_holder(bool series80);

}  // namespace frame_order
