#pragma once
// Asks for one length in mm; the caller sets the prompt and caption and
// reads Edit1 afterwards.
#include "Forms.h"

class TButton;
class TEdit;
class TLabel;
class TPanel;

class TEingMS : public TForm {
public:
    TEingMS();

    TLabel* Label1;
    TEdit* Edit1;     // length, mm
    TLabel* Label2;
    TButton* Button1; // OK
    TPanel* ansicht;

    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

extern FormRef<TEingMS> EingMS;
