/*
 * Builds a borderless 200 by 200 window filled by one image, with clBtnFace as its transparent
 * colour.
 */
#include "Image_BT.h"

#include "PaintControls.h"

FormRef<TImage_BT> Image_BT;

TImage_BT::TImage_BT()
{
    setObjectName(QStringLiteral("Image_BT"));
    setCaption(QStringLiteral("Image_BT"));
    setClientWidth(200);
    setClientHeight(200);
    setBorderStyle(bsNone);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setTransparent(true);
    Image1->setAlign(alClient);
    setTransparentColor(true);
    setTransparentColorValue(clBtnFace);
    // No pointer is drawn over the preview that follows the mouse.
    setCursorId(crNone);
    // The image covers the whole client area, so the pointer is over it.
    Image1->setCursorId(crNone);
}
