#pragma once
// Hidden picture holder of the drawings: buffers of the ruler, the pipe
// preview and the L-bend drawing, and the blank picture.
#include "Forms.h"

class TImage;

class Tspeicher_paint01 : public TForm {
public:
    Tspeicher_paint01();

    TImage* Image_PB02;    // ruler buffer
    TImage* Image1;        // the blank picture: assigning it clears a picture
    TImage* Image_rohr;    // pipe preview buffer
    TImage* Image_LBogen;  // L-bend drawing buffer
};

extern FormRef<Tspeicher_paint01> speicher_paint01;
