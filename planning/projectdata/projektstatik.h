#pragma once
// Project header of the statics module.
#include "Forms.h"

class TEdit;
class TMemo;
class TPanel;
class TToolBar;
class TToolButton;

class Tprojektstatik : public TForm {
public:
    Tprojektstatik();

    TEdit* Edit1;
    TEdit* Edit1a;
    TEdit* Edit2;
    TMemo* Memo10;
    TMemo* Memo12;
    TMemo* Memo13;
    TMemo* Memo1a;
    TMemo* Memo7;
    TMemo* Memo6;
    TMemo* Memo5;
    TMemo* MemoX;
    TPanel* Panel1;
    TToolBar* ToolBar1;
    TToolButton* ToolButton3;
    TToolButton* ToolButton4;
    TToolButton* ToolButton7;
    TToolButton* ToolButton8;

    void ToolButton7Click(TObject* Sender);
};

extern Tprojektstatik* projektstatik;
