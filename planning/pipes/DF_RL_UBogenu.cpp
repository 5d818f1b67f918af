#include "DF_RL_UBogenu.h"

TDF_RL_UBogen* DF_RL_UBogen = nullptr;

TDF_RL_UBogen::TDF_RL_UBogen()
    : TDF_RL_LBogen("DF_RL_UBogen",
                    {QStringLiteral("R032_10"), QStringLiteral("R033_10"), QStringLiteral("R031_10"),
                     QStringLiteral("R035_10"), QStringLiteral("R036_10"), QStringLiteral("R043_10"),
                     QStringLiteral("R039_10"), QStringLiteral("R042_10"), QStringLiteral("R037_10"),
                     QStringLiteral("R038_10"), QStringLiteral("R046_10"), QStringLiteral("R047_10")})
{
}
