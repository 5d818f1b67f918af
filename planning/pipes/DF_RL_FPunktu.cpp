#include "DF_RL_FPunktu.h"

TDF_RL_FPunkt* DF_RL_FPunkt = nullptr;

TDF_RL_FPunkt::TDF_RL_FPunkt()
    : TDF_RL_LBogen("DF_RL_FPunkt",
                    {QStringLiteral("R032_10"), QStringLiteral("R033_10"), QStringLiteral("R031_10"),
                     QStringLiteral("R047_10")})
{
}
