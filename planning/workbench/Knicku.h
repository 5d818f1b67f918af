#pragma once
// The buckling result grid.
#include "Forms.h"

class TPanel;
class TStringGrid;

class Tknick : public TForm {
public:
    Tknick();

    TPanel* Panel3;
    TStringGrid* StringGrid1;
    TPanel* Panel1;   // heading bar
};

extern Tknick* knick;
