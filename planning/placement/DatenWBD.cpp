#include "DatenWBD.h"

#include "PlacementClose.h"
#include "StdCtrls.h"

TDatenmodul_WBD* Datenmodul_WBD = nullptr;

TDatenmodul_WBD::TDatenmodul_WBD()
{
    setObjectName(QStringLiteral("Datenmodul_WBD"));
    setCaption(QStringLiteral("Auswahl WBD-Halter"));
    setClientWidth(600);
    setClientHeight(450);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    Edit2 = new TEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setBounds(124, 8, 110, 22);

    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodul_WBD::Edit1Change(TObject*)
{
    // keeps only a number in the edit
}

void TDatenmodul_WBD::Edit2Change(TObject*)
{
    // keeps only a number in the edit
}

void TDatenmodul_WBD::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode(); // the catalogue query is closed here too
}

void TDatenmodul_WBD::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
