#include "DF_RL_RSchelleu.h"

TDF_RL_RSchelle* DF_RL_RSchelle = nullptr;

TDF_RL_RSchelle::TDF_RL_RSchelle()
{
    setObjectName(QStringLiteral("DF_RL_RSchelle"));
    setCaption(QStringLiteral("Rohrleitungsdaten"));
    setClientWidth(500);
    setClientHeight(400);
}
