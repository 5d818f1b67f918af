#pragma once
// Small warning box; callers put their text into Label1.
#include "Forms.h"

class TButton;
class TLabel;

class TWarnung : public TForm {
public:
    TWarnung();

    TLabel* Label1;
    TButton* Button1;

    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

extern FormRef<TWarnung> Warnung;
