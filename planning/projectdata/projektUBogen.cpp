#include "projektUBogen.h"

FormRef<TprojektUBogen> projektUBogen;

TprojektUBogen::TprojektUBogen()
    : TFixedPointHeader(3, "projektUBogen", QStringLiteral("Projektangaben"), "speichern_U")
{
}
