#include "DatenAK.h"

#include "ExtCtrls.h"
#include "PlacementClose.h"

TDatenmodul_AK* Datenmodul_AK = nullptr;

TDatenmodul_AK::TDatenmodul_AK()
{
    setObjectName(QStringLiteral("Datenmodul_AK"));
    setCaption(QStringLiteral("Auswahl Auslegerkonsole"));
    setClientWidth(600);
    setClientHeight(450);

    archiv = new TPanel(this);
    archiv->setObjectName(QStringLiteral("archiv"));
    archiv->setCaption(QStringLiteral("Archiv"));
    archiv->setBounds(8, 8, 110, 22);
    archiv->setVisible(false);

    Panel8 = new TPanel(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setCaption(QStringLiteral("08"));
    Panel8->setBounds(124, 8, 110, 22);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_AK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}

void TDatenmodul_AK::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
