#include "Duebelu.h"

TDuebel* Duebel = nullptr;

TDuebel::TDuebel()
{
    setObjectName(QStringLiteral("Duebel"));
    setCaption(QStringLiteral("Übersicht Ankerauswahl"));
    setClientWidth(700);
    setClientHeight(400);
}
