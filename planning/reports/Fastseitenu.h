#pragma once
// Hidden form of the report row lists.
#include "Forms.h"

class TButton;
class TListBox;

class Tfastseiten : public TForm {
public:
    Tfastseiten();

    TButton* PL01;
    TButton* SL01;
    TButton* LaBe01;
    TButton* FehlerWarnungen;
    TButton* BeBe01;
    TButton* Anker;
    TButton* Hinweise;

    void PL01Click(TObject* Sender);
    void SL01Click(TObject* Sender);
    void LaBe01Click(TObject* Sender);
    void FehlerWarnungenClick(TObject* Sender);
    void BeBe01Click(TObject* Sender);
    void AnkerClick(TObject* Sender);
    void HinweiseClick(TObject* Sender);

    // Row lists of the report's last tables, one ";"-closed row per line.
    TListBox* LB_BeBe;   // loads on the fixings
    TListBox* LB_Knick;  // buckling
    TListBox* LB_anker;  // anchors
    TListBox* LB_HW;     // notes, one per line
};

extern Tfastseiten* fastseiten;
