#pragma once
// Pipe-line data of the pipe-clamp construction of the statics workbench:
// the pipe-line dialog's window with one series, reloaded at every
// activation, whose medium and insulation show in the workbench.
#include "DF_RL_LBogenu.h"

class TDF_RL_RSchelle : public TDF_RL_LBogen {
public:
    TDF_RL_RSchelle();
    double wall_density(int) const override { return 7.85; }
    // The series, insulation and jacket lists and the insulation captions
    // in the language in use, every choice kept.
    void apply_texts();

protected:
    void series_changed() override {}
    QStringList module_state() const override { return {}; }
    void restore_module_state(const QStringList&) override {}
    TEdit* module_medium() const override { return nullptr; }
    QString module_medium_density() const override;
    void medium_density_changed(double density) override;
    bool reloads_series_on_activation() const override { return true; }
};

extern FormRef<TDF_RL_RSchelle> DF_RL_RSchelle;
