#pragma once
// The row a frame placement form overwrites in change mode.
#include <QtGlobal>

// The record number of the row with this ID (the row the change was opened
// for, wherever a sort has moved it since); recNo when no such ID is known.
int frame_change_record(qint64 id, int recNo);

class TSpeedButton;
class TImage;

// Puts the picture of an image of the picture store on an orientation button.
void frame_orientation_glyph(TSpeedButton* button, TImage* picture);
// The orientation picture 0 to 3 of the frame part and cantilever forms.
TImage* frame_orientation_picture(int orientation);
