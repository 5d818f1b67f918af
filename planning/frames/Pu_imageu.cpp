#include "Pu_imageu.h"

TPU_Image* PU_Image = nullptr;

TPU_Image::TPU_Image()
{
    setObjectName(QStringLiteral("PU_Image"));
    setCaption(QStringLiteral("PU_Image"));
    setClientWidth(500);
    setClientHeight(400);
}
