#include "DatenTP_TXX.h"
#include "StdCtrls.h"
#include "ExtCtrls.h"
#include "Buttons.h"

TDatenmodul_TPTXX* Datenmodul_TPTXX = nullptr;

TDatenmodul_TPTXX::TDatenmodul_TPTXX()
{
    setObjectName(QStringLiteral("Datenmodul_TPTXX"));
    setCaption(QStringLiteral("Auswahl Profil"));
    setClientWidth(600);
    setClientHeight(450);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 8, 410, 110, 30);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 124, 410, 110, 30);
    Panel1 = make_control<TPanel>(this, "Panel1", 8, 8, 40, 22);
    Panel1->setVisible(false);
    Edit1 = make_control<TEdit>(this, "Edit1", 136, 326, 80, 22);
    Edit2 = make_control<TEdit>(this, "Edit2", 136, 350, 80, 22);
    Edit6 = make_control<TEdit>(this, "Edit6", 136, 374, 80, 22);
    Lage = make_control<TSpeedButton>(this, "Lage", 8, 370, 32, 32);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TDatenmodul_TPTXX::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodul_TPTXX::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
