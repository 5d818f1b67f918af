// The fire case of the workbench: the chosen item becomes the allowable
// stress fy,zul shown on the editor and in the results page.
#include "Statik01.h"
#include "FoundationRoutines.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "FWD_XXX.h"
#include "FireCase.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"

void TStatik1::RG_brandClick(TObject*)
{
    const int item = RG_brand->itemIndex();
    const QString choice = item >= 0 && item <= 6 ? RG_brand->items().Strings(item) : QStringLiteral("90");
    if (item != fire_free && Graph01)
        Graph01->SpeedButtonbrand->setCaption(choice);

    if (ZelPlan && ZelPlan->feuer->tag() == 1) {
        double fy = 160.0;
        bool chosen = true;
        if (item == fire_free) {
            chosen = false;
            if (FWD_80_600 && Graph01) {
                FWD_80_600->Edit1->setText(QString::number(fire_dialog_start(Graph01->SpeedButtonbrand->caption())));
                FWD_80_600->RadioGroup1->setItemIndex(13);
                FWD_80_600->ShowModal();
                if (FWD_80_600->tag() == 1) {
                    const int t = FWD_80_600->temperature();
                    fy = fire_allowable_stress(fire_free, t);
                    FWD_80_600->setTag(0);
                    Graph01->SpeedButtonbrand->setCaption(FormatFloat(QStringLiteral("0"), t) + QStringLiteral(" °C"));
                    chosen = true;
                }
            }
            // A cancelled dialog keeps the allowable stress in force; 160
            // N/mm² would overstate every fire-case capacity.
        } else if (item >= 0 && item <= 6) {
            fy = fire_allowable_stress(item);
        }
        if (chosen) {
            const QString value = FormatFloat(QStringLiteral("0.0"), fy);
            if (Graph01)
                Graph01->Panel14->setCaption(permitted_yield_symbol() + QStringLiteral(" = ") + value + QStringLiteral(" N/mm^2"));
            Panel11->setCaption(value);
        }
    }
    if (ZelPlan) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->SpeedButton28Click(this);
    }
}
