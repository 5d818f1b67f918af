/*
 * Sets the title and size of the dialog and routes the clicks of three controls to its own
 * methods.
 */
#include "DF_AK_STXXu.h"

#include "Buttons.h"

FormRef<TDF_AK_STXX> DF_AK_STXX;

TDF_AK_STXX::TDF_AK_STXX()
{
    setObjectName(QStringLiteral("DF_AK_STXX"));
    setCaption(QStringLiteral("Auswahl Auslegerkonsole"));
    setClientWidth(640);
    setClientHeight(420);

    // The controls are inherited, so they must exist by the time this constructor body runs.
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

void TDF_AK_STXX::LageClick(TObject*)
{
    // cycles the orientation
}

void TDF_AK_STXX::BitBtn1Click(TObject*)
{
    // places the cantilever bracket
}

void TDF_AK_STXX::BitBtn2Click(TObject*)
{
    // cancels the placement
}
