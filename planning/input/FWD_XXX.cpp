#include "FWD_XXX.h"

TFWD_80_600* FWD_80_600 = nullptr;

TFWD_80_600::TFWD_80_600()
{
    setObjectName(QStringLiteral("FWD_80_600"));
    setCaption(QStringLiteral("Variable Heißbemessung"));
    setClientWidth(400);
    setClientHeight(200);
}
