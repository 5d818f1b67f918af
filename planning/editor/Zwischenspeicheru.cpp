#include "Zwischenspeicheru.h"

#include "PaintControls.h"

Tzwspeicher* zwspeicher = nullptr;

Tzwspeicher::Tzwspeicher()
{
    setObjectName(QStringLiteral("zwspeicher"));
    setCaption(QStringLiteral("zwspeicher"));
    setClientWidth(700);
    setClientHeight(800);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(0, 0, 660, 780);
}
