/*
 * Sets up a bare 500 by 400 window titled for force entry.
 */
#include "Bauteil1a.h"

FormRef<TBauteil1a> Bauteil1a;

TBauteil1a::TBauteil1a()
{
    setObjectName(QStringLiteral("Bauteil1a"));
    setCaption(QStringLiteral("Kraft eingeben"));
    setClientWidth(500);
    setClientHeight(400);
}
