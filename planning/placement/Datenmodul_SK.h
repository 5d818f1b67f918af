#pragma once
// The support bracket placement form: a 45° strut from the element to a
// wall, the floor, the ceiling or a plinth or beam, with its slenderness.
#include "DatenWK.h"

class TTimer;

class TDatenmodul_SK : public TDatenmodul_WK {
public:
    TDatenmodul_SK();

    TLabel* Label14;    // "Länge der Stützkonsole"
    TEdit* Edit7;       // strut length, mm
    TLabel* Label5;
    TEdit* curx;        // bracket x on the canvas, px (hidden)
    TLabel* Label13;
    TPanel* Panel8;
    TPanel* Panel5;     // "  Lambda ="
    TPanel* Panel6;     // slenderness
    TPanel* Panel9;     // warning
    TPanel* ansicht01;  // Tag: first activation done
    TTimer* Timer1;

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
    virtual void Edit1Change(TObject* Sender);
    virtual void Timer1Timer(TObject* Sender);

protected:
    TADOQuery* catalogue() const override;
    // Shows λ with its warning; none leaves the display empty.
    void show_slenderness(std::optional<double> lambda);
};

extern FormRef<TDatenmodul_SK> Datenmodul_SK;
