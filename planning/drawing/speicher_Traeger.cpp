/*
 * Builds a form that only holds section pictures for other windows to copy from. Its constructor
 * places two rail images in one row and five beam images in the next, each through the section
 * helper, which creates the image, names it and fills it from the picture store.
 */
#include "speicher_Traeger.h"

#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StorePictures.h"

FormRef<Tspeicher_Traeger> speicher_Traeger;

namespace {

TImage* section(QWidget* owner, const char* name, int left, int top, int width, int height)
{
    auto* image = new TImage(owner);
    image->setObjectName(QString::fromLatin1(name));
    image->setBounds(left, top, width, height);
    image->setStretch(true);
    image->setTransparent(true);
    // The object name has to be set before this call: no picture name is passed here, so the image
    // itself is all the call has to go by.
    put_store_picture(image);
    return image;
}

}  // namespace

Tspeicher_Traeger::Tspeicher_Traeger()
{
    setObjectName(QStringLiteral("speicher_Traeger"));
    setCaption(QStringLiteral("speicher_Traeger"));
    setClientWidth(822);
    setClientHeight(641);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QStringLiteral("Zelmor Träger"));
    Panel1->setHeight(30);
    Panel1->setAlign(alTop);

    IM_Zelmorh = section(this, "IM_Zelmorh", 8, 40, 122, 78);
    IM_Zelmorv = section(this, "IM_Zelmorv", 138, 40, 122, 78);
    IM_27_4220_AL = section(this, "IM_27_4220_AL", 8, 130, 140, 140);
    IM_41_3120_AL = section(this, "IM_41_3120_AL", 156, 130, 140, 140);
    IM_41_4115 = section(this, "IM_41_4115", 304, 130, 140, 140);
    IM_41_6230 = section(this, "IM_41_6230", 452, 130, 140, 140);
    IM_41_6230D = section(this, "IM_41_6230D", 600, 130, 140, 140);
}
