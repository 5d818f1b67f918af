#include "Datenmodul_SMD.h"

#include "StdCtrls.h"

#include "PlacementClose.h"

TDatenmodul_SMD* Datenmodul_SMD = nullptr;

TDatenmodul_SMD::TDatenmodul_SMD()
{
    setObjectName(QStringLiteral("Datenmodul_SMD"));
    setCaption(QStringLiteral("Auswahl Stützelement"));
    setClientWidth(600);
    setClientHeight(450);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_SMD::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}

void TDatenmodul_SMD::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
