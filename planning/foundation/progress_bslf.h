#pragma once
// A second progress window that no command shows.
#include "Forms.h"

class TEdit;
class TProgressBar;

class Tprogress_bslf : public TForm {
public:
    Tprogress_bslf();

    TProgressBar* ProgressBar1;
    TEdit* Edit1;
};

extern FormRef<Tprogress_bslf> progress_bslf;
