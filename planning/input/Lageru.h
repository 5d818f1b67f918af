#pragma once
// The bearing dialog.
#include "Forms.h"

class TButton;
class TComboBox;
class TEdit;
class TPanel;

class TLager : public TForm {
public:
    TLager();

    TPanel* Panel5;
    TEdit* Edit1;
    TPanel* Panel4;
    TComboBox* ComboBox1;
    TPanel* Panel3;
    TEdit* Edit2;
    TPanel* Panel6;
    TEdit* Edit3;
    TButton* Button2;
    TButton* Button1;
    TPanel* Panel7;      // its Tag: bearing code 0, 1, 10, 11 of a new bearing
    TPanel* ansicht;

    void Button2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    // The picture of item 0 or 1 on a canvas rectangle.
    void ComboBox1DrawItem(class TCanvas* canvas, int index, int L, int T, int R, int B);
};

extern FormRef<TLager> Lager;
