#pragma once
// The project picture.
#include "Forms.h"

class TCheckBox;
class TEdit;
class TImage;
class TStatusBar;
class TToolBar;
class TToolButton;

class Tzelmorbild : public TForm {
public:
    Tzelmorbild();

    TToolBar* ToolBar1;
    TToolButton* ToolButton1;
    TCheckBox* CheckBox1;
    TEdit* Edit1;
    TEdit* Edit_H;
    TEdit* Edit_W;
    TImage* Image1;
    TImage* Image2;
    TStatusBar* StatusBar1;
};

extern Tzelmorbild* zelmorbild;
