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

    // The report row lists, one row per line, each field closed by ";".
    TListBox* LB_PL;     // point loads
    TListBox* LB_SL;     // distributed loads
    TListBox* LB_LaBe;   // bearings and fixings
    TListBox* LB_FW;     // errors and warnings
    TListBox* LB_BeBe;   // loads on fixing elements
    TListBox* LB_Knick;  // buckling
    TListBox* LB_anker;  // anchors
    TListBox* LB_HW;     // notes

    void PL01Click(TObject* Sender);
    void SL01Click(TObject* Sender);
    void LaBe01Click(TObject* Sender);
    void FehlerWarnungenClick(TObject* Sender);
    void BeBe01Click(TObject* Sender);
    void AnkerClick(TObject* Sender);
    void HinweiseClick(TObject* Sender);
};

extern Tfastseiten* fastseiten;
