#pragma once
// Pipe-line data of the trestle module: four steel series.
#include "DF_RL_LBogenu.h"

class TDF_RL_FPunkt : public TDF_RL_LBogen {
public:
    TDF_RL_FPunkt();
    double wall_density(int) const override { return 7.85; }

protected:
    void series_changed() override {}
    QStringList module_state() const override { return {}; }
    void restore_module_state(const QStringList&) override {}
    TEdit* module_medium() const override;
};

extern FormRef<TDF_RL_FPunkt> DF_RL_FPunkt;
