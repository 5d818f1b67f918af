#include "Datenmodul_SMD.h"

#include "Buttons.h"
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

    curx = new TEdit(this);
    curx->setObjectName(QStringLiteral("curx"));
    curx->setText(QStringLiteral("0"));
    curx->setBounds(130, 8, 60, 22);
    curx->setVisible(false);

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setBounds(8, 408, 32, 32);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Edit2 = make_control<TEdit>(this, "Edit2", 124, 40, 110, 22);
    Edit3T = make_control<TEdit>(this, "Edit3T", 240, 40, 110, 22);
    Edit8 = make_control<TEdit>(this, "Edit8", 356, 40, 110, 22);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 48, 410, 110, 30);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 164, 410, 110, 30);
    BitBtn2->setCaption(QStringLiteral("Ändern"));
    BitBtn2->setVisible(false);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TDatenmodul_SMD::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}

void TDatenmodul_SMD::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodul_SMD::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
