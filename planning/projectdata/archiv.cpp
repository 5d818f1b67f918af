#include "archiv.h"

#include "Buttons.h"

Tarchiv* archiv = nullptr;

Tarchiv::Tarchiv()
{
    setObjectName(QStringLiteral("archiv"));
    setCaption(QStringLiteral("Archiv"));
    setClientWidth(500);
    setClientHeight(400);

    SpeedButton4 = new TSpeedButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setBounds(8, 8, 32, 28);

    SpeedButton5 = new TSpeedButton(this);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setBounds(46, 8, 32, 28);

    SpeedButton6 = new TSpeedButton(this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setBounds(84, 8, 32, 28);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setBounds(122, 8, 110, 22);

    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void Tarchiv::SpeedButton4Click(TObject*)
{
    // archive catalogue choice
}

void Tarchiv::SpeedButton5Click(TObject*)
{
    // archive catalogue choice
}

void Tarchiv::SpeedButton6Click(TObject*)
{
    // archive catalogue choice
}

void Tarchiv::BitBtn1Click(TObject*)
{
    // closes the archive window
}

void Tarchiv::FormActivate(TObject*)
{
    // fetches the texts in the current language
}
