#pragma once
// The row a frame placement form overwrites in change mode.
#include <QtGlobal>

class TForm;

// The record number of the row a change writes: the element the dialog was
// opened for (wherever a sort has moved it since), else the row with this
// ID, else recNo when no ID is known. 0 when the element is gone (the user
// is told): nothing may be written then.
int frame_change_record(const TForm* dialog, qint64 id, int recNo);

class TSpeedButton;
class TImage;

// Puts the picture of an image of the picture store on an orientation button.
void frame_orientation_glyph(TSpeedButton* button, TImage* picture);
// The orientation picture 0 to 3 of the frame part and cantilever forms.
TImage* frame_orientation_picture(int orientation);
