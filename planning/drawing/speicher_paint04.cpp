/*
 * Creates a form that owns a single named image of 713 by 329 pixels, into which other code draws.
 */
#include "speicher_paint04.h"

#include "PaintControls.h"

FormRef<Tspeicher_paint04> speicher_paint04;

Tspeicher_paint04::Tspeicher_paint04()
{
    setObjectName(QStringLiteral("speicher_paint04"));
    setCaption(QStringLiteral("speicher_paint04"));
    setClientWidth(852);
    setClientHeight(411);

    Image_PB04 = new TImage(this);
    Image_PB04->setObjectName(QStringLiteral("Image_PB04"));
    Image_PB04->setBounds(8, 8, 713, 329);
}
