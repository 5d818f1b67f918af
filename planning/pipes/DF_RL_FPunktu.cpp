#include "DF_RL_FPunktu.h"

TDF_RL_FPunkt* DF_RL_FPunkt = nullptr;

TDF_RL_FPunkt::TDF_RL_FPunkt()
{
    setObjectName(QStringLiteral("DF_RL_FPunkt"));
    setCaption(QStringLiteral("Rohrleitungsdaten"));
    setClientWidth(500);
    setClientHeight(400);
}
