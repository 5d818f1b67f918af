#pragma once
// Hidden program-wide store of pictures and of controls used as shared variables.
#include "Forms.h"

class TEdit;
class TImage;
class TLabel;
class TListBox;
class TMemo;
class TPanel;

class Tspeicher : public TForm {
public:
    Tspeicher();

    TImage* ImageTab0;
    TImage* ImageTabFeuer;
    TImage* ImageTab1;
    TImage* ImageTab2;
    TImage* ImageTab4;
    TImage* ImageTab5;
    TImage* Imagezelmor;
    TImage* S4;
    TImage* Ovrik;
    TImage* ImageKnick;
    TImage* ImageAnker;
    TImage* Imagebslf_DE;
    TImage* Imagebslf_PL;
    TImage* ImageKRU;
    TImage* ImageKRO;
    TImage* ImageKRvL;
    TImage* ImageKRvR;
    TLabel* Label14;
    TEdit* Lang;
    TLabel* Label16;
    TListBox* LB_LN_ZN;
    TListBox* ListBoxAufruf;
    TLabel* Label15;
    TMemo* Memo1u;

    // Shared values and lists of the program.
    TEdit* IY;
    TEdit* WY;
    TEdit* GK;
    TEdit* Edit_w05;
    TEdit* Edit_x_w05;
    TPanel* Panel1;
    TListBox* ListB_XYV;
    TListBox* ListBox_DB;
    TMemo* Abschnitte_xx;
    TMemo* Memo_AKWK;
    TMemo* Memo1;
    TMemo* MemoGRF;
    TListBox* LB_ZSP;
    TMemo* Memodbib;
    TMemo* Memo_kunde;
    TImage* Image1;

private:
    void create_shared_values();
};

extern Tspeicher* speicher;
