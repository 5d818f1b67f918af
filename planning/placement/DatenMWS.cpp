#include "DatenMWS.h"
#include "ExtCtrls.h"
#include "Buttons.h"

#include "StdCtrls.h"

#include "Grids.h"

TDatenmodul_MWS* Datenmodul_MWS = nullptr;

TDatenmodul_MWS::TDatenmodul_MWS()
{
    setObjectName(QStringLiteral("Datenmodul_MWS"));
    setCaption(QStringLiteral("Auswahl Montagewinkel S"));
    setClientWidth(600);
    setClientHeight(450);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAlign(alClient);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    Edit2 = make_control<TEdit>(this, "Edit2", 124, 8, 110, 22);
    Edit3T = make_control<TEdit>(this, "Edit3T", 240, 8, 110, 22);
    Panel6 = make_control<TPanel>(this, "Panel6", 356, 8, 110, 22);
    Lage = make_control<TSpeedButton>(this, "Lage", 8, 408, 32, 32);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TDatenmodul_MWS::FormActivate(TObject*)
{
    // fills the grid from the catalogue text line
}

void TDatenmodul_MWS::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodul_MWS::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
