#include "Vorauswahlu.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "projektstatik.h"

Tvorauswahl* vorauswahl = nullptr;

Tvorauswahl::Tvorauswahl()
{
    setObjectName(QStringLiteral("vorauswahl"));
    setCaption(QStringLiteral("Designvorauswahl"));
    setClientWidth(700);
    setClientHeight(500);

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBounds(8, 8, 110, 22);

    SpeedButton3 = new TSpeedButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setBounds(124, 8, 32, 28);

    SpeedButton36 = new TSpeedButton(this);
    SpeedButton36->setObjectName(QStringLiteral("SpeedButton36"));
    SpeedButton36->setBounds(162, 8, 32, 28);

    SpeedButton37 = new TSpeedButton(this);
    SpeedButton37->setObjectName(QStringLiteral("SpeedButton37"));
    SpeedButton37->setBounds(200, 8, 32, 28);

    SpeedButton38 = new TSpeedButton(this);
    SpeedButton38->setObjectName(QStringLiteral("SpeedButton38"));
    SpeedButton38->setBounds(238, 8, 32, 28);

    SpeedButton6 = new TSpeedButton(this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setBounds(276, 8, 32, 28);
    SpeedButton6->setVisible(false);

    SpeedButton7 = new TSpeedButton(this);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->setBounds(314, 8, 32, 28);
    SpeedButton7->setVisible(false);

    SpeedButton_brand = new TSpeedButton(this);
    SpeedButton_brand->setObjectName(QStringLiteral("SpeedButton_brand"));
    SpeedButton_brand->setBounds(352, 8, 32, 28);

    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton_brand->OnClick = [this](TObject* s) { SpeedButton_brandClick(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void Tvorauswahl::SpeedButton6Click(TObject*)
{
    if (projektstatik) projektstatik->ToolButton3->setVisible(false);
}

void Tvorauswahl::SpeedButton7Click(TObject*)
{
    if (projektstatik) projektstatik->ToolButton3->setVisible(false);
}

void Tvorauswahl::SpeedButton_brandClick(TObject*)
{
    // sprinkler fire design
}

void Tvorauswahl::FormActivate(TObject*)
{
    if (projektstatik) projektstatik->ToolButton3->setVisible(true);
}
