#pragma once
// The frame cantilever bracket dialog.
#include "auswahlfensteru.h"

class TPanel;

class TDF_AK_TXX : public Tauswahlfenster {
public:
    TDF_AK_TXX();

    TPanel* ansicht;  // Tag 1: placed once
    TPanel* Panel10;  // Tag 1: change mode
    TPanel* Panel_BT; // designation of the row being changed
    qint64 changeId = 0;  // ID of the row being changed, 0 for none

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender);
    void LageClick(TObject* Sender);
    void StringGrid1Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void Edit_xChange(TObject* Sender);
    void Edit_yChange(TObject* Sender);
};

extern FormRef<TDF_AK_TXX> DF_AK_TXX;
