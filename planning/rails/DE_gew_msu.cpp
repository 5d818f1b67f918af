#include "DE_gew_msu.h"

TDE_gew_ms* DE_gew_ms = nullptr;

TDE_gew_ms::TDE_gew_ms()
{
    setObjectName(QStringLiteral("DE_gew_ms"));
    setCaption(QStringLiteral("DE_gew_ms"));
    setClientWidth(400);
    setClientHeight(300);
}
