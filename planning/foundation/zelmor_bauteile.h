#pragma once
// A fixed table of cantilever-bracket data (one record per line, fields
// closed by ";"; a header line and a unit line first). Nothing reads it.
#include "Forms.h"

class TListBox;
class TPageControl;

class Tzelmor_bauteile : public TForm {
public:
    Tzelmor_bauteile();

    TPageControl* PageControl1;
    TListBox* ListBox1;
};

extern FormRef<Tzelmor_bauteile> zelmor_bauteile;
