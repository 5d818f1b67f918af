#include "DF_RL_LBogenu.h"

TDF_RL_LBogen* DF_RL_LBogen = nullptr;

TDF_RL_LBogen::TDF_RL_LBogen()
{
    setObjectName(QStringLiteral("DF_RL_LBogen"));
    setCaption(QStringLiteral("Rohrleitungsdaten"));
    setClientWidth(500);
    setClientHeight(400);
}
