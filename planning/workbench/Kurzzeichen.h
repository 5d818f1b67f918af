#pragma once
// The element-label dialog.
#include "Forms.h"

class TButton;
class TEdit;

class TKurzzeichen : public TForm {
public:
    TKurzzeichen();

    TEdit* Edit3;  // label
    TEdit* Edit4;  // designation
    TEdit* Edit6;
    TButton* Button1;
    TButton* Button2;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

private:
    void cancel_placement();
};

extern FormRef<TKurzzeichen> Kurzzeichen;
