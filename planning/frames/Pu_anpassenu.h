#pragma once
// The portal and U-yoke editor.
#include "Forms.h"

class TCategoryPanel;
class TCategoryPanelGroup;
class TCheckBox;
class TToolBar;
class TToolButton;

class Tpu_anpassen : public TForm {
public:
    Tpu_anpassen();

    TToolBar* ToolBar1;
    TToolButton* ToolButton1;
    TToolButton* ToolButton2;
    TToolButton* ToolButton3;
    TToolButton* ToolButton5;
    TToolButton* ToolButton6;
    TToolButton* ToolButton7;
    TToolButton* ToolButton8;
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel* CategoryPanel1;
    TCategoryPanel* CategoryPanel2;
    TCategoryPanel* CategoryPanel3;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox6;
};

extern Tpu_anpassen* pu_anpassen;
