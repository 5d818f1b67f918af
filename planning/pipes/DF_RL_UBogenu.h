#pragma once
// Pipe-line data of the U-bend module: the L-bend dialog's window and series.
#include "DF_RL_LBogenu.h"

class TDF_RL_UBogen : public TDF_RL_LBogen {
public:
    TDF_RL_UBogen();

protected:
    void series_changed() override;
    QStringList module_state() const override;
    void restore_module_state(const QStringList& state) override;
    TEdit* module_medium() const override;
};

extern FormRef<TDF_RL_UBogen> DF_RL_UBogen;
