#include "DF_RL_FPunktu.h"

#include "ExtCtrls.h"
#include "F_punkte.h"
#include "StdCtrls.h"

FormRef<TDF_RL_FPunkt> DF_RL_FPunkt;

TDF_RL_FPunkt::TDF_RL_FPunkt()
    : TDF_RL_LBogen("DF_RL_FPunkt",
                    {QStringLiteral("R032_10"), QStringLiteral("R033_10"), QStringLiteral("R031_10"),
                     QStringLiteral("R047_10")},
                    {QStringLiteral("Gewinderohr DIN 2440"), QStringLiteral("Siederohr (Stahl) DIN 2448"),
                     QStringLiteral("Stahlrohr DIN 2458"), QStringLiteral("C-Stahl 10305")})
{
    Panel9->setTop(2 + 47);
}

TEdit* TDF_RL_FPunkt::module_medium() const
{
    return Festp_01 ? Festp_01->E_Medium : nullptr;
}
