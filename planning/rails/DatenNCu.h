#pragma once
// The mounting-rail placement form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TPanel;
class TSpeedButton;

class TDatenmodul_NC : public TForm {
public:
    TDatenmodul_NC();

    TPanel* Panel1;
    TPanel* Panel5;
    TSpeedButton* Lage;
    TEdit* Edit1;
    TEdit* Edit2a;
    TEdit* Edit6;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TPanel* Panel4;

    void LageClick(TObject* Sender);
    void Panel4Click(TObject* Sender);
};

extern TDatenmodul_NC* Datenmodul_NC;
