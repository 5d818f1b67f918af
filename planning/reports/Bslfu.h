#pragma once
// The fire-guide page selection.
#include "Forms.h"

class TCheckListBox;

class TBSLF : public TForm {
public:
    TBSLF();

    TCheckListBox* CheckListBox1;
};

extern TBSLF* BSLF;
