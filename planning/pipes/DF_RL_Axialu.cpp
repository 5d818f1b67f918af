#include "DF_RL_Axialu.h"

TDF_RL_Axial* DF_RL_Axial = nullptr;

TDF_RL_Axial::TDF_RL_Axial()
{
    setObjectName(QStringLiteral("DF_RL_Axial"));
    setCaption(QStringLiteral("Rohrleitungsdaten"));
    setClientWidth(500);
    setClientHeight(400);
}
