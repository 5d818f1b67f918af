#include "Datenmodul_SK.h"
#include "Buttons.h"

#include "PlacementClose.h"
#include "StdCtrls.h"

TDatenmodul_SK* Datenmodul_SK = nullptr;

TDatenmodul_SK::TDatenmodul_SK()
{
    setObjectName(QStringLiteral("Datenmodul_SK"));
    setCaption(QStringLiteral("Auswahl Stützkonsole"));
    setClientWidth(600);
    setClientHeight(450);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Edit2 = make_control<TEdit>(this, "Edit2", 124, 8, 110, 22);
    Edit3T = make_control<TEdit>(this, "Edit3T", 240, 8, 110, 22);
    Edit7 = make_control<TEdit>(this, "Edit7", 356, 8, 110, 22);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 48, 410, 110, 30);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 164, 410, 110, 30);
    BitBtn2->setCaption(QStringLiteral("Ändern"));
    BitBtn2->setVisible(false);
    Lage = make_control<TSpeedButton>(this, "Lage", 8, 408, 32, 32);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TDatenmodul_SK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}

void TDatenmodul_SK::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodul_SK::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
