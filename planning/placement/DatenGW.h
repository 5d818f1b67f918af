#pragma once
// The threaded rod placement form: a rod hanging from the ceiling down to
// the member, or a horizontal rod leaving the left wall. A change runs
// through the form's Tag (the ID of the row under change).
#include "DatenWK.h"

class TDBEdit;

class TDatenmodul_GW : public TDatenmodul_WK {
public:
    TDatenmodul_GW();

    TPanel* ansicht;   // Tag: first activation done
    TPanel* Panel5;
    TPanel* Panel6;    // " Iy = ... cm^4 "
    TPanel* Panel7;    // " Wy = ... cm^3 "
    TLabel* Label10;   // "Abstand zur Decke ="
    TEdit* Edit6;      // distance to the ceiling, mm
    TLabel* Label11;
    TLabel* Label13;   // "Länge"
    TEdit* Edit8;      // rod length, mm
    TLabel* Label5;
    TLabel* Label14;
    TEdit* curx;       // pointer x on the canvas, px (hidden)
    TDBEdit* DBEdit1;  // Iy
    TDBEdit* DBEdit2;  // Wy

    void FormCreate(TObject* Sender) override;
    void FormActivate(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void LageClick(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender) override;
    void BitBtn1Click(TObject* Sender) override;
    void Panel4Click(TObject* Sender) override;
    void Edit1KeyUp(TObject* Sender, int& Key, TShiftState Shift) override;
    void DBEditBildChange(TObject* Sender) override;
    void Edit1Change(TObject* Sender);
    void DBEdit1Change(TObject* Sender);
    void DBEdit2Change(TObject* Sender);

private:
    void fit_section_values();

protected:
    TADOQuery* catalogue() const override;
};

extern FormRef<TDatenmodul_GW> Datenmodul_GW;
