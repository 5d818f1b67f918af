#pragma once
// The support element placement form: an element from the ceiling, from
// the floor or from the left wall, with the section of its threaded rod.
#include "DatenWK.h"
#include "NumberField.h"

#include <vector>

class TDatenmodul_SMD : public TDatenmodul_WK {
public:
    TDatenmodul_SMD();

    TLabel* Label14;  // "Cursorx=" (hidden)
    TEdit* curx;      // pointer x on the canvas, px (hidden)
    TLabel* Label10;  // what Edit6 holds
    TEdit* Edit6;     // distance, mm
    TLabel* Label8;
    TLabel* Label13;  // "Länge"
    TEdit* Edit8;     // length, mm; Tag 1 while a key release previews
    TLabel* Label5;

    void FormCreate(TObject* Sender) override;
    void FormActivate(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void LageClick(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender) override;
    void BitBtn1Click(TObject* Sender) override;
    void BitBtn2Click(TObject* Sender) override;
    void Panel4Click(TObject* Sender) override;
    void Edit1KeyUp(TObject* Sender, int& Key, TShiftState Shift) override;
    void DBEditBildChange(TObject* Sender) override;

protected:
    TADOQuery* catalogue() const override;

private:
    // The distance (whole millimetres) and the length as the shared check
    // takes them, named by their labels.
    std::vector<DialogNumber> distance_and_length();
};

extern FormRef<TDatenmodul_SMD> Datenmodul_SMD;
