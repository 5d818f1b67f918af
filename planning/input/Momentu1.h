#pragma once
// The moment dialog.
#include "Forms.h"

class TBevel;
class TButton;
class TEdit;
class TLabel;
class TPanel;

class Tmoment : public TForm {
public:
    Tmoment();

    TLabel* Label7;
    TEdit* Edit5;    // designation
    TEdit* Edit1;    // force P, kN
    TLabel* Label1;
    TEdit* Edit2;    // lever arm a, mm
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit3;    // moment M, kNm
    TLabel* Label4;
    TEdit* Edit4;    // x, mm
    TLabel* Label5;
    TButton* OK;
    TBevel* Bevel1;
    TLabel* Label6;
    TPanel* Panel1;  // its Tag: taken over during this showing

    void OKClick(TObject* Sender);
    void Edit1KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void Edit2KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void Edit3KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void OKKeyPress(TObject* Sender, QChar& Key);
    void FormPaint(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    void paintEvent(QPaintEvent* e) override;
};

extern FormRef<Tmoment> moment;
