#pragma once
// Rules of the change of a marked element that need no window: how a stored
// row's codes turn back into the orientation, list index or part kind that
// its dialog shows.
#include <QString>

// Support bracket: Richtung 20..23 -> 0..3, 10..13 -> 4..7, others as stored.
int support_bracket_orientation(int richtung);
// Universal joint: 0..3 as stored, 10..13 -> 4..7, any other value -> 0.
int joint_orientation(int richtung);
// Angle bracket: stored Richtung H and side flag W35 (V) on construction
// orientation C (0 wall, 1 ceiling, 2 floor).
int angle_bracket_orientation(int H, int V, int C);
// Whole millimetres of a length stored in metres, cut toward zero. The
// product is first rounded to a millionth of a millimetre: 1.001 m times
// 1000 is 1000.9999999999999 in binary floating point, and cutting that
// would shorten the element by a millimetre at every change.
int length_in_mm(double metres);
// Pipe series list index from the stored series code W12 (S) and the
// special-series code W11 (A); the sprinkler setting adds two series.
int pipe_series_index(int S, int A, bool sprinkler);

// Single force: the horizontal-force flag and the dialog's orientation for
// stored Richtung H on construction orientation C; applies is false where
// the dialog keeps what it shows.
struct ForceDirection {
    bool applies = false;
    int horizontal = 0;
    int lage = 0;
};
ForceDirection single_force_direction(int C, int H);

// Frame-system part kind (the part dialog's Tag) of a designation; 0 when
// the designation is none of the frame parts. The three connector variants
// share one designation in the catalogue; their Text02 tells them apart.
int frame_part_kind(const QString& designation, const QString& text02);
// Beam profile rows: frame-system profile, or the firm's own beam.
bool is_frame_profile(const QString& designation);
bool is_firm_beam(const QString& designation);
// Row of the frame cantilever dialog's grid for a catalogue cantilever
// (2 the shorter, 3 the longer); 0 for any other designation.
int frame_cantilever_row(const QString& designation);
// Beam of the beam-bracket system that a bracket designation belongs to;
// empty for a bracket of neither size.
QString beam_of_bracket(const QString& designation);
