#pragma once
// Catalogue designations that the row lists name by role.
#include <QString>

// The head ("TKO 100") of the size-100 beam bracket.
QString row_list_beam_bracket_100_head();
// The frame system's size-80 cantilever bracket and beam bracket.
QString row_list_frame_cantilever_code();    // "AK T 80"
QString row_list_frame_beam_bracket_code();  // "TKO T 80"
// The prefix of the frame system's connector designations ("STA").
QString row_list_frame_connector_prefix();
// Offset of the second fixing point of a square angle bracket (legs 100,
// 150 or 200 mm), mm; 0 when the designation is none of them.
int row_list_square_bracket_offset(const QString& bauteil);
