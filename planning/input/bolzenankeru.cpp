#include "bolzenankeru.h"

#include "Buttons.h"

Tbolzenanker* bolzenanker = nullptr;

Tbolzenanker::Tbolzenanker()
{
    setObjectName(QStringLiteral("bolzenanker"));
    setCaption(QStringLiteral("Ankeranschluss"));
    setClientWidth(640);
    setClientHeight(420);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void Tbolzenanker::FormActivate(TObject*)
{
    // places the dialog and fetches its texts
}

void Tbolzenanker::LageClick(TObject*)
{
    // cycles the orientation of the anchor
}

void Tbolzenanker::BitBtn1Click(TObject*)
{
    // places the anchor
}

void Tbolzenanker::BitBtn2Click(TObject*)
{
    // cancels the placement
}
