#pragma once
// The about box: product name and version.
#include "Forms.h"

class TButton;
class TImage;
class TLabel;
class TPanel;

class TInfoBox : public TForm {
public:
    TInfoBox();

    TPanel* Panel1;
    TImage* Image2;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    TButton* Button1;

    void Button1Click(TObject* Sender);
};

extern TInfoBox* InfoBox;
