#include "Datenmodul_MS.h"

TDatenmodul_MS* Datenmodul_MS = nullptr;

TDatenmodul_MS::TDatenmodul_MS()
{
    setObjectName(QStringLiteral("Datenmodul_MS"));
    setCaption(QStringLiteral("Auswahl Auslegerkonsole"));
    setClientWidth(600);
    setClientHeight(450);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_MS::FormClose(TObject*, TCloseAction&)
{
    // closes the catalogue query
}
