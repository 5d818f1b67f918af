#include "Datenmodul_SMD.h"

#include "PlacementClose.h"

TDatenmodul_SMD* Datenmodul_SMD = nullptr;

TDatenmodul_SMD::TDatenmodul_SMD()
{
    setObjectName(QStringLiteral("Datenmodul_SMD"));
    setCaption(QStringLiteral("Auswahl Stützelement"));
    setClientWidth(600);
    setClientHeight(450);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_SMD::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}
