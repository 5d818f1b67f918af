#pragma once
// Hidden store of the rail cross-section pictures the rail category copies.
#include "Forms.h"

class TImage;

class Tspeicher_Traeger : public TForm {
public:
    Tspeicher_Traeger();

    TImage *IM_Rail134, *IM_Rail135, *IM_Rail4, *IM_Rail200, *IM_Rail201;
    // The picture of a name ("IM_Rail134" ...), nullptr for none.
    TImage* picture(const QString& name) const;
};

extern Tspeicher_Traeger* speicher_Traeger;
