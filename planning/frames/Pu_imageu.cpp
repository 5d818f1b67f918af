#include "Pu_imageu.h"

#include "PaintControls.h"

TPU_Image* PU_Image = nullptr;

TPU_Image::TPU_Image()
{
    setObjectName(QStringLiteral("PU_Image"));
    setCaption(QStringLiteral("PU_Image"));
    setClientWidth(500);
    setClientHeight(400);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(0, 0, 160, 390);
    Image2 = new TImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setBounds(168, 0, 160, 390);
    Image3 = new TImage(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setBounds(336, 0, 160, 390);
}
