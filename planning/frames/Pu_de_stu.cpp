#include "Pu_de_stu.h"

TPU_DE_ST* PU_DE_ST = nullptr;

TPU_DE_ST::TPU_DE_ST()
{
    setObjectName(QStringLiteral("PU_DE_ST"));
    setCaption(QStringLiteral("Stückliste"));
    setClientWidth(700);
    setClientHeight(500);
}
