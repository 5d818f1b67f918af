#pragma once
// Hidden program-wide store of pictures and of controls used as shared variables.
#include "Forms.h"

class TEdit;
class TImage;
class TLabel;
class TListBox;
class TMemo;
class TPanel;

// The size of the fire-protection guide pictures (Imagebslf_DE, Imagebslf_PL).
constexpr int guide_picture_width = 44;
constexpr int guide_picture_height = 19;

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
    // Orientation glyphs of the placement forms, 25 x 25 (rail: 15 x 15).
    TImage* Image21;
    TImage* Image22;
    TImage* Image23;
    TImage* Image24;
    TImage* Image25;
    TImage* Image26;
    TImage* Image31;
    TImage* Image32;
    TImage* Image33;
    TImage* Image34;
    TImage* ImageSTKU00;
    TImage* ImageSTKU01;
    TImage* ImageSTKU02;
    TImage* ImageSTKU03;
    TImage* ImageSTKU10;
    TImage* ImageSTKU11;
    TImage* ImageSTKU12;
    TImage* ImageSTKU13;
    TImage* ImageSMD1;
    TImage* ImageSMD3;
    TImage* ImageSMD4;
    TImage* ImageGW1;
    TImage* ImageGW2;
    TImage* ImageWBD1;
    TImage* ImageWBD2;
    TImage* ImageWBD3;
    TImage* ImageWBD4;
    TImage* ImageTPT01;
    TImage* ImageTPT02;
    TImage* ImageTPT03;
    TImage* ImageRR1;
    TImage* ImageRR2;
    TImage* ImageRR3;
    TImage* ImageRR4;
    TImage* ImageRR5;
    TImage* ImageRR6;
    TImage* ImageRR11;
    TImage* ImageRR21;
    TImage* ImageRR31;
    TImage* ImageRR41;
    TImage* ImageTh;
    TImage* ImageTv;
    // Glyphs of the main window's tool buttons, 16 x 16.
    TImage* ImageRohr;
    TImage* ImageRaute;
    TImage* Imageohne;
    TImage* ST_Liste;
    TImage* ImageRS;
    // Pictures of the design pre-selection.
    TImage* ImageS2;
    TImage* Image01;
    TImage* Image02;
    TImage* Image01C;
    TImage* Image02C;
    TImage* Image_W_DE;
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
    void create_component_pictures();
};

extern FormRef<Tspeicher> speicher;
