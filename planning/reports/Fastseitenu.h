#pragma once
// The hidden form of the report row lists: one list per section of the
// statics report, each rebuilt by its button from the construction and the
// result windows just before a report is prepared. The report's variables
// read line RecNo of these lists.
#include "Forms.h"

class TButton;
class TListBox;
class TPanel;

class Tfastseiten : public TForm {
public:
    Tfastseiten();

    TListBox* LB_PL;     // point loads
    TListBox* LB_SL;     // distributed loads and self weights
    TListBox* LB_LaBe;   // bearings and fixings
    TListBox* LB_BeBe;   // loads on the fixings
    TListBox* LB_FW;     // errors and warnings, plain lines, not field records
    TListBox* LB_Knick;  // buckling
    TListBox* LB_anker;  // anchors
    TListBox* LB_HW;     // notes: the footnote and a line feed
    TListBox* ListBox2;  // spare

    TButton* PL01;
    TButton* SL01;
    TButton* LaBe01;
    TButton* FehlerWarnungen;
    TButton* BeBe01;
    TButton* Knick01;
    TButton* Anker;
    TButton* Hinweise;
    TButton* Button3;

    void PL01Click(TObject* Sender);
    void SL01Click(TObject* Sender);
    void LaBe01Click(TObject* Sender);
    void FehlerWarnungenClick(TObject* Sender);
    void BeBe01Click(TObject* Sender);
    void Knick01Click(TObject* Sender);
    void AnkerClick(TObject* Sender);
    void HinweiseClick(TObject* Sender);
};

extern FormRef<Tfastseiten> fastseiten;
