#pragma once
// Hidden store: the lines of the language file, of the frame-system
// catalogue and of the special list loaded last, and the installation folder.
#include "Forms.h"

class TListBox;
class TMemo;
class TPanel;
class TTimer;

class Tspeicherkat : public TForm {
public:
    Tspeicherkat();

    TMemo* MemoSP;        // language file, one text per line
    TMemo* Memodbib;      // frame-system catalogue
    TMemo* MemoSonder1;   // special list, one record per line
    TListBox* ListBox1;
    TPanel* Panel1;       // the installation folder
};

extern Tspeicherkat* speicherkat;
