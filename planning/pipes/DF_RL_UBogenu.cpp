/*
 * Ties the shared pipe-line window to the U-bend's module form: a series change clears three of
 * its texts, which module_state and restore_module_state read and write back in the same order;
 * without that form the overrides do nothing.
 */
#include "DF_RL_UBogenu.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "U_bogenu.h"

FormRef<TDF_RL_UBogen> DF_RL_UBogen;

TDF_RL_UBogen::TDF_RL_UBogen() : TDF_RL_LBogen("DF_RL_UBogen", bend_tables(), bend_items()) {}

void TDF_RL_UBogen::series_changed()
{
    if (!UBogen)
        return;
    UBogen->Edit2->setText(QString());
    UBogen->Edit1->setText(QString());
    UBogen->Panel24->setCaption(QString());
}

TEdit* TDF_RL_UBogen::module_medium() const
{
    return UBogen ? UBogen->E_Medium : nullptr;
}

QStringList TDF_RL_UBogen::module_state() const
{
    if (!UBogen)
        return {};
    return {UBogen->Edit2->text(), UBogen->Edit1->text(), UBogen->Panel24->caption()};
}

void TDF_RL_UBogen::restore_module_state(const QStringList& state)
{
    // Fewer than three texts means nothing was kept.
    if (!UBogen || state.size() < 3)
        return;
    UBogen->Edit2->setText(state[0]);
    UBogen->Edit1->setText(state[1]);
    UBogen->Panel24->setCaption(state[2]);
}
