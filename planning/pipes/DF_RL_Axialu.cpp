#include "DF_RL_Axialu.h"

TDF_RL_Axial* DF_RL_Axial = nullptr;

TDF_RL_Axial::TDF_RL_Axial()
    : TDF_RL_LBogen("DF_RL_Axial",
                    {QStringLiteral("R032_10"), QStringLiteral("R033_10"), QStringLiteral("R031_10"),
                     QStringLiteral("R035_10"), QStringLiteral("R046_10"), QStringLiteral("R047_10")})
{
}
