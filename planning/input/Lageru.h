#pragma once
// The bearing dialog.
#include "Canvas.h"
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
    // The picture of orientation item 0 or 1 in its rectangle of the list
    // or of the closed box, on the list's canvas.
    void ComboBox1DrawItem(TObject* Control, int Index, TRect Rect, int State);
};

extern FormRef<TLager> Lager;
