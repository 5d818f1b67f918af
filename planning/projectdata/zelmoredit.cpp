#include "zelmoredit.h"

Tzelmoredit* zelmoredit = nullptr;

Tzelmoredit::Tzelmoredit()
{
    setObjectName(QStringLiteral("zelmoredit"));
    setCaption(QStringLiteral("zelmoredit"));
    setClientWidth(500);
    setClientHeight(400);
}
