#include "DF_RL_UBogenu.h"

TDF_RL_UBogen* DF_RL_UBogen = nullptr;

TDF_RL_UBogen::TDF_RL_UBogen()
{
    setObjectName(QStringLiteral("DF_RL_UBogen"));
    setCaption(QStringLiteral("Rohrleitungsdaten"));
    setClientWidth(500);
    setClientHeight(400);
}
