#pragma once
// The element-label dialog: label, designation and x coordinate of an
// element placed by a click. Its Tag is the editor's shared cancel flag:
// 5 after any of its placement dialogs was left without accepting, 0 after
// OK here.
#include "Forms.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;

class TKurzzeichen : public TForm {
public:
    TKurzzeichen();

    TLabel* Label3;        // "Bauteil"
    TEdit* Edit3;          // label, at most 12 characters
    TLabel* Label4;        // "Bezeichnung"
    TEdit* Edit4;          // designation, at most 10 characters typed
    TLabel* Label10;       // "X-Koordinate"
    TEdit* Edit6;          // x coordinate in whole mm
    TLabel* Label11;       // "mm"
    TLabel* Label12;       // cantilever length (hidden)
    TComboBox* ComboBox5;  // cantilever length in mm (hidden)
    TLabel* Label13;       // "mm" (hidden)
    TButton* Button1;      // OK
    TButton* Button4;      // Abbruch

    void FormActivate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button4Click(TObject* Sender);

private:
    void cancel_placement();
    // Set by OK while it closes the window shown without a modal loop (a
    // modal showing ends with the result OK instead): every other way of
    // closing it (Abbruch, Escape, the window's close button) cancels the
    // placement.
    bool accepting_ = false;
};

extern FormRef<TKurzzeichen> Kurzzeichen;
