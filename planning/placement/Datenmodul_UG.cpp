#include "Datenmodul_UG.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "PlacementClose.h"

TDatenmodul_UG* Datenmodul_UG = nullptr;

TDatenmodul_UG::TDatenmodul_UG()
{
    setObjectName(QStringLiteral("Datenmodul_UG"));
    setCaption(QStringLiteral("Auswahl Universalgelenk"));
    setClientWidth(600);
    setClientHeight(450);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    curx = new TEdit(this);
    curx->setObjectName(QStringLiteral("curx"));
    curx->setText(QStringLiteral("0"));
    curx->setBounds(130, 8, 60, 22);
    curx->setVisible(false);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_UG::FormClose(TObject*, TCloseAction&)
{
    // The catalogue query is closed here too.
    Timer1->setEnabled(false);
    end_placement_mode();
}

void TDatenmodul_UG::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
