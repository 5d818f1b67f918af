#pragma once
// The wall move dialog.
#include "Forms.h"

class TButton;
class TEdit;
class TLabel;

class Twand : public TForm {
public:
    Twand();

    TEdit* Edit1;    // level or x, mm
    TLabel* Label1;  // "y =" or "x ="
    TButton* Button1; // Ändern; Tag 0 ceiling, 1 right wall
};

extern Twand* wand;
