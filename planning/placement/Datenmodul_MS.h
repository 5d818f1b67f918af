#pragma once
// The rail cantilever change form: takes the marked rail row over with the
// chosen catalogue rail, then the wall holders follow the new rail.
#include "DatenWK.h"

class TDBEdit;

class TDatenmodul_MS : public TDatenmodul_WK {
public:
    TDatenmodul_MS();

    TLabel* Label17;   // "I  = ... cm^4"
    TLabel* Label15;   // "W = ... cm^3"
    TDBEdit* DBText1;  // Wy
    TDBEdit* DBText2;  // Wz
    TDBEdit* DBText3;  // Iy
    TDBEdit* DBText4;  // Iz
    TLabel* Label13;   // "Länge in [mm]:"
    TEdit* Edit6;      // rail length, mm

    void FormActivate(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void LageClick(TObject* Sender) override;
    void SpeedButton1Click(TObject* Sender) override;
    void BitBtn1Click(TObject* Sender) override;
    void BitBtn2Click(TObject* Sender) override;
    void Panel4Click(TObject* Sender) override;
    void DBEditBildChange(TObject* Sender) override;

protected:
    TADOQuery* catalogue() const override;

private:
    bool take_over();  // true when the rail row was written
};

extern FormRef<TDatenmodul_MS> Datenmodul_MS;
