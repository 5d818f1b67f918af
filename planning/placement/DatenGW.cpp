#include "DatenGW.h"

#include "StdCtrls.h"

TDatenmodul_GW* Datenmodul_GW = nullptr;

TDatenmodul_GW::TDatenmodul_GW()
{
    setObjectName(QStringLiteral("Datenmodul_GW"));
    setCaption(QStringLiteral("Auswahl Gewindestange"));
    setClientWidth(600);
    setClientHeight(450);

    curx = new TEdit(this);
    curx->setObjectName(QStringLiteral("curx"));
    curx->setText(QStringLiteral("0"));
    curx->setBounds(130, 8, 60, 22);
    curx->setVisible(false);
    Edit8 = make_control<TEdit>(this, "Edit8", 356, 8, 110, 22);
}
