#include "Speicher_trastelu.h"

#include "PaintControls.h"
#include "StdCtrls.h"
#include "StorePictures.h"

Tspeicher_Trastel* speicher_Trastel = nullptr;

namespace {

TImage* picture(QWidget* owner, const char* name, int left, int top, int width, int height)
{
    auto* image = new TImage(owner);
    image->setObjectName(QString::fromLatin1(name));
    image->setBounds(left, top, width, height);
    image->setStretch(true);
    put_store_picture(image);
    return image;
}

}  // namespace

Tspeicher_Trastel::Tspeicher_Trastel()
{
    setObjectName(QStringLiteral("speicher_Trastel"));
    setCaption(QStringLiteral("speicher_Trastel"));
    setClientWidth(500);
    setClientHeight(400);

    EditDEFB = new TEdit(this);
    EditDEFB->setObjectName(QStringLiteral("EditDEFB"));
    EditDEFB->setText(QStringLiteral("DE"));
    EditDEFB->setBounds(8, 8, 80, 22);

    IM_80v = picture(this, "IM_80v", 8, 40, 80, 80);
    IM_100v = picture(this, "IM_100v", 96, 40, 80, 80);
    IM_160100v = picture(this, "IM_160100v", 184, 40, 80, 80);
    IM_80h = picture(this, "IM_80h", 8, 128, 80, 80);
    IM_100h = picture(this, "IM_100h", 96, 128, 80, 80);
    IM_100160h = picture(this, "IM_100160h", 184, 128, 80, 80);
    Image_FB = picture(this, "Image_FB", 272, 40, 105, 105);
    Image_DE = picture(this, "Image_DE", 272, 152, 105, 105);
}
