#include "DF_UG_RS.h"

#include "Buttons.h"
#include "StdCtrls.h"

TDF_UG_RS* DF_UG_RS = nullptr;

TDF_UG_RS::TDF_UG_RS()
{
    setObjectName(QStringLiteral("DF_UG_RS"));
    setCaption(QStringLiteral("Strebe"));
    setClientWidth(500);
    setClientHeight(400);
    Edit1 = make_control<TEdit>(this, "Edit1", 8, 8, 80, 22);
    Lage = make_control<TSpeedButton>(this, "Lage", 96, 8, 40, 40);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 8, 360, 110, 28, QStringLiteral("Übernehmen"));
}
