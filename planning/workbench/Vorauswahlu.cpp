#include "Vorauswahlu.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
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

    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 390, 8, 32, 28);
    SpeedButton1->setGroupIndex(1);
    SpeedButton8 = make_control<TSpeedButton>(this, "SpeedButton8", 428, 8, 32, 28);
    SpeedButton8->setGroupIndex(1);
    SpeedButton37->setGroupIndex(1);
    SpeedButton_brand->setAllowAllUp(true);
    SpeedButton_brand->setGroupIndex(2);
    SpeedButton_sprinkler = make_control<TSpeedButton>(this, "SpeedButton_sprinkler", 466, 8, 32, 28);
    SpeedButton_sprinkler->setAllowAllUp(true);
    SpeedButton_sprinkler->setGroupIndex(3);

    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton37->OnClick = [this](TObject* s) { SpeedButton37Click(s); };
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
    if (PU_TX_DE_FB) {
        PU_TX_DE_FB->Edit_EB1->setText(QStringLiteral("1500"));
        PU_TX_DE_FB->Edit_EB2->setText(QStringLiteral("1000"));
        PU_TX_DE_FB->Edit_EB3->setText(QStringLiteral("500"));
        // Opened from a file the portal form is only prepared, out of sight.
        if (SpeedButton7->tag() != 0)
            PU_TX_DE_FB->setTop(10000);
        PU_TX_DE_FB->Show();
    }
    if (Statik1)
        Statik1->PageControl1->setActivePageIndex(10);
    if (ZelPlan) {
        ZelPlan->feuer->setTag(0);
        ZelPlan->F1352Click(this);
    }
}

void Tvorauswahl::SpeedButton_brandClick(TObject*)
{
    if (ZelPlan)
        ZelPlan->feuer->setTag(SpeedButton_brand->down() ? 1 : 0);
}

void Tvorauswahl::SpeedButton8Click(TObject*)
{
    if (konstruktionsauswahl)
        konstruktionsauswahl->SP_RS_DE->setDown(true);
    if (Statik1)
        Statik1->konstruk->setCaption(QStringLiteral("0"));
    if (ZelPlan)
        ZelPlan->SpeedButton26->setEnabled(false);
}

void Tvorauswahl::SpeedButton37Click(TObject*)
{
    if (konstruktionsauswahl)
        konstruktionsauswahl->SP_DE->setDown(true);
    if (ZelPlan) {
        ZelPlan->feuer->setTag(0);
        ZelPlan->Edit1->setText(QStringLiteral("0"));
        ZelPlan->Edit1->setTag(0);
        ZelPlan->SpeedButton26->setEnabled(false);
    }
    if (Statik1) {
        Statik1->Image_brand->setVisible(false);
        Statik1->RG_brand->setVisible(false);
        Statik1->konstruk->setCaption(QStringLiteral("1"));
    }
    if (Graph01)
        Graph01->SpeedButtonbrand->setVisible(false);
    if (ZelPlan && ZelPlan->SB_4S->down() && matrix4C) {
        for (TToolButton* b : {matrix4C->LRW_Pontix, matrix4C->DE_AN_Pontix, matrix4C->P_U_Pontix,
                               matrix4C->LW_PontixC, matrix4C->LRW_PontixC, matrix4C->Decke_PontixC,
                               matrix4C->Lager_PontixC})
            b->setDown(false);
        matrix4C->LW_Pontix->setDown(true);
    }
    Close();
}

void Tvorauswahl::FormActivate(TObject*)
{
    if (projektstatik) projektstatik->ToolButton3->setVisible(true);
}
