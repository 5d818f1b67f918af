#include "DatenAK.h"
#include "StdCtrls.h"
#include "Buttons.h"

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
    Edit1 = make_control<TEdit>(this, "Edit1", 8, 40, 110, 22);
    Edit2 = make_control<TEdit>(this, "Edit2", 124, 40, 110, 22);
    Edit6 = make_control<TEdit>(this, "Edit6", 240, 40, 110, 22);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 48, 410, 110, 30);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    Lage = make_control<TSpeedButton>(this, "Lage", 8, 408, 32, 32);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TDatenmodul_AK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}

void TDatenmodul_AK::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodul_AK::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
