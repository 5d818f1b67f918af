/*
 * Creates the form that owns four named images used as drawing surfaces. The buffer helper sets
 * only name and bounds, so each image starts without a picture.
 */
#include "speicher_paint01.h"

#include "PaintControls.h"

FormRef<Tspeicher_paint01> speicher_paint01;

namespace {

TImage* buffer(QWidget* owner, const char* name, int left, int top, int width, int height)
{
    auto* image = new TImage(owner);
    image->setObjectName(QString::fromLatin1(name));
    image->setBounds(left, top, width, height);
    return image;
}

}  // namespace

Tspeicher_paint01::Tspeicher_paint01()
{
    setObjectName(QStringLiteral("speicher_paint01"));
    setCaption(QStringLiteral("speicher_paint01"));
    setClientWidth(852);
    setClientHeight(411);

    Image_PB02 = buffer(this, "Image_PB02", 8, 8, 681, 33);
    Image1 = buffer(this, "Image1", 8, 48, 105, 105);
    Image_rohr = buffer(this, "Image_rohr", 120, 48, 105, 105);
    Image_LBogen = buffer(this, "Image_LBogen", 8, 160, 681, 33);
    // Hidden in its own right, so it stays invisible even when the form is shown.
    Image_LBogen->setVisible(false);
}
