#include "DatenWK.h"

#include "PlacementClose.h"

TDatenmodul_WK* Datenmodul_WK = nullptr;

TDatenmodul_WK::TDatenmodul_WK()
{
    setObjectName(QStringLiteral("Datenmodul_WK"));
    setCaption(QStringLiteral("Auswahl Winkelkonsole"));
    setClientWidth(600);
    setClientHeight(450);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_WK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}
