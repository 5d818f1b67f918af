/*
 * Shows product and version in a borderless window that closes when OK is clicked or focused.
 */
#pragma once
// The about box.
#include "Forms.h"

class TButton;
class TImage;
class TLabel;
class TPanel;

class TInfoBox : public TForm {
public:
    TInfoBox();

    TImage* Image2;
    TPanel* Panel8;
    TLabel* Label8;
    TPanel* Panel7;
    TLabel* Label4;
    TButton* Button1;

    void Button1Click(TObject* Sender);
    void Button1Enter(TObject* Sender);
    // Looks the captions up at each activation.
    void FormActivate(TObject* Sender);

private:
    void close_box();
};

extern FormRef<TInfoBox> InfoBox;
