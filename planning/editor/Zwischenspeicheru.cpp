#include "Zwischenspeicheru.h"

#include "PaintControls.h"

FormRef<Tzwspeicher> zwspeicher;

Tzwspeicher::Tzwspeicher()
{
    setObjectName(QStringLiteral("zwspeicher"));
    setCaption(QStringLiteral("zwspeicher"));
    setClientWidth(704);
    setClientHeight(817);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(16, 8, 660, 780);
}
