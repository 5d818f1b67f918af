#pragma once
// Hidden form with the geometry and connections of the current frame portal.
#include "Forms.h"

class TButton;
class TCategoryPanel;
class TCategoryPanelGroup;
class TEdit;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TTimer;

class TPU_TX_DE_FB : public TForm {
public:
    TPU_TX_DE_FB();

    TEdit* Edit4;  // post height, mm
    TEdit* Edit5;  // span, mm
    TEdit* Edit_EB1;
    TEdit* Edit_EB2;
    TEdit* Edit_EB3;
    TButton* Button1;
    TButton* Button2;
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel* CategoryPanel1;
    TCategoryPanel* CategoryPanel2;
    TCategoryPanel* CategoryPanel3;
    TCategoryPanel* CategoryPanel4;
    TCategoryPanel* CategoryPanel5;
    TPaintBox* PaintBox1;  // the portal drawing
    TPanel* Panel13;       // hidden; its colour is the pen of the frame report drawings
    // Connector choice of levels 1, 2 and 3: item 0 the first connector
    // offered for the level, item 1 the second.
    TRadioGroup* RadioGroup4;
    TRadioGroup* RadioGroup3;
    TRadioGroup* RadioGroup2;
    TTimer* Timer2;   // check timer of the portal's result panels
};

extern TPU_TX_DE_FB* PU_TX_DE_FB;
