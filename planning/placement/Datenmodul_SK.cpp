#include "Datenmodul_SK.h"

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
}

void TDatenmodul_SK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}

void TDatenmodul_SK::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
