#pragma once
// The progress window of long-running commands.
#include "Forms.h"

class TLabel;
class TProgressBar;

class Tprogress : public TForm {
public:
    Tprogress();

    TProgressBar* ProgressBar1;
    TLabel* Label1;
};

extern FormRef<Tprogress> progress;
