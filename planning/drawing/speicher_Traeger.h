#pragma once
// Hidden picture holder of the beam and rail sections that the rail and
// beam placement forms show.
#include "Forms.h"

class TImage;
class TPanel;

class Tspeicher_Traeger : public TForm {
public:
    Tspeicher_Traeger();

    TPanel* Panel1;
    TImage* IM_Zelmorh;
    TImage* IM_Zelmorv;
    TImage* IM_27_4220_AL;
    TImage* IM_41_3120_AL;
    TImage* IM_41_4115;
    TImage* IM_41_6230;
    TImage* IM_41_6230D;
};

extern FormRef<Tspeicher_Traeger> speicher_Traeger;
