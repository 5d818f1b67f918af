#include "DF_UG_RS.h"

TDF_UG_RS* DF_UG_RS = nullptr;

TDF_UG_RS::TDF_UG_RS()
{
    setObjectName(QStringLiteral("DF_UG_RS"));
    setCaption(QStringLiteral("Strebe"));
    setClientWidth(500);
    setClientHeight(400);
}
