#pragma once
// Holder of the text store: fifteen language lists under their caption
// panels. The form is never shown; lookup_text reads the same store. It
// also connects lookup_text to the windows that hold the language indices.
#include "Forms.h"

class TListBox;
class TPanel;

class Tsprachspeicher : public TForm {
public:
    Tsprachspeicher();

    TListBox* ListBoxDE;
    TListBox* ListBoxGB;
    TListBox* ListBoxPL;
    TListBox* ListBoxIT;
    TListBox* ListBoxRU;
    TListBox* ListBoxCZ;
    TListBox* ListBoxFR;
    TListBox* ListBoxLV;
    TListBox* ListBoxHU;
    TListBox* ListBoxSP;
    TListBox* ListBox_Slowakei;
    TListBox* ListBox_Slowenien;
    TListBox* ListBoxNL;
    TListBox* ListBoxNO;
    TListBox* ListBoxPO;
};

extern FormRef<Tsprachspeicher> sprachspeicher;
