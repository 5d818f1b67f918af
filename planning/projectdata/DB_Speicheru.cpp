#include "DB_Speicheru.h"

FormRef<TDB_Speicher> DB_Speicher;

TDB_Speicher::TDB_Speicher()
{
    setObjectName(QStringLiteral("DB_Speicher"));
    setCaption(QStringLiteral("DB_Speicher"));
    setClientWidth(400);
    setClientHeight(300);
}
