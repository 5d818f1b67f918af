#include "projektUBogen.h"

TprojektUBogen* projektUBogen = nullptr;

TprojektUBogen::TprojektUBogen()
    : TFixedPointHeader(3, "projektUBogen", QStringLiteral("Projektangaben"), "speichern_U")
{
}
