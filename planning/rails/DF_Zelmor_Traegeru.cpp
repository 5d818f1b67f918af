#include "DF_Zelmor_Traegeru.h"

#include "Buttons.h"

TDF_Zelmor_Traeger* DF_Zelmor_Traeger = nullptr;

TDF_Zelmor_Traeger::TDF_Zelmor_Traeger()
{
    setObjectName(QStringLiteral("DF_Zelmor_Traeger"));
    setCaption(QStringLiteral("Auswahl Zelmor-Träger"));
    setClientWidth(640);
    setClientHeight(420);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

void TDF_Zelmor_Traeger::LageClick(TObject*)
{
    // cycles the orientation of the beam
}

void TDF_Zelmor_Traeger::BitBtn1Click(TObject*)
{
    // places the beam
}

void TDF_Zelmor_Traeger::BitBtn2Click(TObject*)
{
    // cancels the placement
}
