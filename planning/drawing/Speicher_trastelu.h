#pragma once
// Hidden store of the frame system: the floor-or-ceiling flag of the frame
// being painted and the frame profile and portal pictures.
#include "Forms.h"

class TEdit;
class TImage;

class Tspeicher_Trastel : public TForm {
public:
    Tspeicher_Trastel();

    TEdit* EditDEFB;  // "DE" (hung from the ceiling) or "FB" (on the floor)
    TImage* IM_80v;
    TImage* IM_100v;
    TImage* IM_160100v;
    TImage* IM_80h;
    TImage* IM_100h;
    TImage* IM_100160h;
    TImage* Image_FB;
    TImage* Image_DE;
};

extern Tspeicher_Trastel* speicher_Trastel;
