#pragma once
// The manufacturer's beam profiles as the spanning member.
#include "auswahlfensteru.h"

class TEdit;
class TPanel;

class TDF_Zelmor_Traeger : public Tauswahlfenster {
public:
    TDF_Zelmor_Traeger();

    TEdit* Edit2;
    TPanel* Panel48;
    TPanel* Panel10;
    TPanel* Panel_BT;
    TPanel* Panel55;
    TPanel* ansicht;

    void FormActivate(TObject* Sender);
    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, struct TRect Rect, int State);

    // Prepares a change of beam row recNo: the activation then keeps the
    // row's profile, length and orientation.
    void prepare_change(int recNo, const QString& profile, const QString& length, int orientation);

private:
    void show_orientation();
    void end_dialog();
    void set_up_choice();
    QString keptLength_;
    int keptOrientation_ = -1;
    bool changing_ = false;   // the open window changes a row
};

extern FormRef<TDF_Zelmor_Traeger> DF_Zelmor_Traeger;
