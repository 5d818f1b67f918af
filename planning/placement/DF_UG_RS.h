#pragma once
// The strut between universal joints.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TSpeedButton;

class TDF_UG_RS : public TForm {
public:
    TDF_UG_RS();

    TEdit* Edit1;        // x of the joint, mm
    TBitBtn* BitBtn1;    // Übernehmen
    TSpeedButton* Lage;  // Tag 5 left strut, 6 right strut
};

extern TDF_UG_RS* DF_UG_RS;
