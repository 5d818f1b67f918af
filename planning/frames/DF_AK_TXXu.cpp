#include "DF_AK_TXXu.h"

#include "Buttons.h"
#include "ExtCtrls.h"

TDF_AK_TXX* DF_AK_TXX = nullptr;

TDF_AK_TXX::TDF_AK_TXX()
{
    setObjectName(QStringLiteral("DF_AK_TXX"));
    setCaption(QStringLiteral("Auswahl Auslegerkonsole"));
    setClientWidth(640);
    setClientHeight(420);

    ansicht = new TPanel(this);
    ansicht->setObjectName(QStringLiteral("ansicht"));
    ansicht->setBounds(8, 8, 110, 22);
    ansicht->setVisible(false);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    Panel10 = make_control<TPanel>(this, "Panel10", 124, 8, 40, 22);
    Panel10->setVisible(false);
    Panel_BT = make_control<TPanel>(this, "Panel_BT", 172, 8, 160, 22);
}

void TDF_AK_TXX::LageClick(TObject*)
{
    // cycles the orientation and presets the position edits
}

void TDF_AK_TXX::BitBtn1Click(TObject*)
{
    // places the cantilever bracket
}

void TDF_AK_TXX::BitBtn2Click(TObject*)
{
    // cancels the placement
}
