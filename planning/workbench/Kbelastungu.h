#pragma once
// The bearing reaction grid.
#include "Forms.h"

class TPanel;
class TStringGrid;

class TKBelastungen : public TForm {
public:
    TKBelastungen();

    TPanel* Panel6;
    TStringGrid* StringGrid1;
    TPanel* Panel1;   // heading bar
};

extern TKBelastungen* KBelastungen;
