#include "DB_Speicheru.h"

TDB_Speicher* DB_Speicher = nullptr;

TDB_Speicher::TDB_Speicher()
{
    setObjectName(QStringLiteral("DB_Speicher"));
    setCaption(QStringLiteral("DB_Speicher"));
    setClientWidth(400);
    setClientHeight(300);
}
