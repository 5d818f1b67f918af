#pragma once
// The element list; its grid mirrors ohne row by row.
#include "Forms.h"

class TButton;
class TPanel;
class TStringGrid;

class TDBTeile : public TForm {
public:
    TDBTeile();

    TStringGrid* StringGrid1;
    TButton* Button2;
    TPanel* Panel2;
    TPanel* MS_Lang;

    void Button2Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

extern TDBTeile* DBTeile;
