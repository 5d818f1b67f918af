#pragma once
// The pipe support spans.
#include "Forms.h"

class TStringGrid;

class TSTWRohre : public TForm {
public:
    TSTWRohre();

    TStringGrid* StringGrid1;  // one pipe span per row, column 0 "*" when marked

    // Font by the screen scale and the caption in the current language.
    void FormActivate(TObject* Sender);
};

extern TSTWRohre* STWRohre;
