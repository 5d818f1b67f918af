#pragma once
// The frame profile rows of a construction (a portal's posts and levels, a
// frame profile between walls) compute with today's catalogue: opening takes
// their section values from the catalogue's profile row by designation and
// by the axis the member bends about, as it does for rails, so that a file
// saved with older values calculates like a construction built now.
//
// Units as the catalogue stores them: I cm^4, W cm^3, G kg/m, E N/mm^2;
// H (section height about y) and B (about z) in mm.
#include <QString>

#include <optional>
#include <vector>

namespace frame_profile_rows {

struct CatalogueProfile {
    QString designation;
    double H = 0, B = 0, Iy = 0, Iz = 0, Wy = 0, Wz = 0, G = 0, E = 0;
};

// What a row holds of its profile.
struct SavedRow {
    QString LK, Bauteil;
    double W02 = 0;   // a single profile's orientation: 0 upright (y), 1 turned (z)
    double XL2 = 0;   // a single profile's section height as drawn, mm
};

// The catalogue's values for the row: W10 (W) and W11 (I) about the axis
// it bends about, W12 (G), and for a portal member W21 (E).
struct ProfileValues {
    double W10 = 0, W11 = 0, W12 = 0;
    std::optional<double> W21;
};

// The axis: a portal level of the 80/30 lies flat (z), every other portal
// member stands upright (y). A single profile bends about the axis its
// drawn section height belongs to, H for y and B for z: older builds held
// the 80/30 with H and B the other way round, so an older flat 80/30 says
// orientation 0 with a height of 30 mm, and opens flat. A height that is
// neither (a square profile, a row without one) leaves the orientation.
//
// None for a row that is no frame profile row, a designation the catalogue
// lacks, or a catalogue row without positive values: the row keeps what
// the file says.
std::optional<ProfileValues> catalogue_values(const SavedRow& row, const std::vector<CatalogueProfile>& catalogue);

}  // namespace frame_profile_rows
