#pragma once
// What a frame portal is ordered as: the ordered parts of a profile series
// (profile, wall/ceiling holder, end adapter, self-forming screw), their
// article numbers as the frame catalogue holds them, and the parts' weight.
// The parts-list window and the portal report's order list both use these,
// so the two never print different parts or weights for the same portal.
//
// Units: lengths in m, weights in kg.
#include <QString>

namespace frame_order {

// The profile series of the workbench's post-series choice.
enum class Series { S80, S100, Other };

// The series named by a post-series item (the profile designation, e.g. the
// item text of TStatik1.RadioGroup6); Other for the 100/160 series and any
// other text.
Series series_of(const QString& seriesItem);

// Mass of one metre of the series' frame profile, kg/m: 6.4 for the 80
// series, 10.8 for the 100 series (the catalogue masses rounded to one
// decimal); 0 for a series without a parts list.
double profile_mass_per_metre(Series series);

// Self-forming screws a portal needs: 8 per end adapter and 8 for the two
// holders.
int screws_needed(int endAdapters);
// Screws per packing unit, the quantity the order list orders.
constexpr int kScrewPack = 100;

// Weight of the ordered parts, kg: profileMetres of the series' profile,
// the two holders (12.2 kg together), endAdapters end adapters (2.4 kg
// each) and screws_needed(endAdapters) screws (0.03 kg each). A series
// without a parts list (Other) weighs 0.
double parts_weight(Series series, double profileMetres, int endAdapters);

// Designations of the ordered parts. series80 chooses the 80 series' parts,
// otherwise those of the 100 series (the 100/160 series orders these too).
QString ordered_profile(bool series80);
QString ordered_holder(bool series80);
QString ordered_end_adapter(bool series80);
QString ordered_screw();
// The holder as the order list and the force table name it: the series'
// holder with the 80/120 adapter.
QString printed_holder(bool series80);

// Article numbers of the ordered parts of a series (the frame catalogue's
// numbers of the profile, holder and end adapter; the screw's is the same
// for both series). Other gives empty numbers.
struct Articles {
    QString profile, holder, endAdapter, screw;
};
Articles ordered_articles(Series series);

}  // namespace frame_order
