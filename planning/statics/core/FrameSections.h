#pragma once
// The net (perforated) section values of the frame-system profiles, for the
// checks that take a frame profile's values without reading its catalogue
// row: the bracket and beam-bracket members of the load model, the frame
// members of the strut buckling check and the stiffness of the 80-series
// parts. The catalogue generator writes this table with the databases, so
// both hold the same numbers. Units: A cm^2, Iy and Iz cm^4, Wy and Wz
// cm^3, iy and iz cm; y is the strong axis (H), z the weak one (B).
#include <QString>

struct FrameSection {
    const char* designation;
    double A, Iy, Iz, Wy, Wz, iy, iz;
};

// The section of a frame profile by its designation (the 80 profile under
// either of its designations); nullptr for any other designation.
const FrameSection* frame_profile_section(const QString& designation);
// The 80-series profile, whose values the frame-system brackets carry.
const FrameSection& frame_profile_80();
