#pragma once
// Profile height of a mounting rail taken from the rail catalogue
// (designation "width/height/wall", a back-to-back double rail with " D").
#include <QString>

// Height in mm of the rail with exactly this catalogue designation, twice
// the single height for a double rail; 0 for any designation not listed.
int catalogue_rail_height(const QString& designation);
