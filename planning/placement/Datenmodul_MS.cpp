#include "Datenmodul_MS.h"

#include "StdCtrls.h"

TDatenmodul_MS* Datenmodul_MS = nullptr;

TDatenmodul_MS::TDatenmodul_MS()
{
    setObjectName(QStringLiteral("Datenmodul_MS"));
    setCaption(QStringLiteral("Auswahl Auslegerkonsole"));
    setClientWidth(600);
    setClientHeight(450);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_MS::FormClose(TObject*, TCloseAction&)
{
    // closes the catalogue query
}

void TDatenmodul_MS::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
