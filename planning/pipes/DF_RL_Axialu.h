#pragma once
// Pipe-line data of the axial-compensator module: six steel series.
#include "DF_RL_LBogenu.h"

class TDF_RL_Axial : public TDF_RL_LBogen {
public:
    TDF_RL_Axial();
    double wall_density(int series) const override;
    // Leaving the grid puts its current column back on the diameter.
    void StringGrid1Exit(TObject* Sender);

protected:
    void series_changed() override {}
    QStringList module_state() const override { return {}; }
    void restore_module_state(const QStringList&) override {}
    TEdit* module_medium() const override;
};

extern FormRef<TDF_RL_Axial> DF_RL_Axial;
