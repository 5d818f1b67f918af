/*
 * Builds a form of five named images, each filled at construction from the catalogue picture of
 * the same name, and hands one out when asked for that name.
 */
#include "speicher_Traeger.h"

#include "CataloguePictures.h"
#include "PaintControls.h"

Tspeicher_Traeger* speicher_Traeger = nullptr;

Tspeicher_Traeger::Tspeicher_Traeger()
{
    setObjectName(QStringLiteral("speicher_Traeger"));
    auto image = [this](const char* name, int left) {
        auto* im = make_control<TImage>(this, name, left, 0, 350, 300);
        im->Picture()->Bitmap()->setImage(catalogue_picture(QLatin1String(name)));
        return im;
    };
    IM_Rail134 = image("IM_Rail134", 0);
    IM_Rail135 = image("IM_Rail135", 0);
    IM_Rail4 = image("IM_Rail4", 0);
    IM_Rail200 = image("IM_Rail200", 0);
    IM_Rail201 = image("IM_Rail201", 0);
}

TImage* Tspeicher_Traeger::picture(const QString& name) const
{
    // The comparison is case-sensitive, so "im_rail4" finds nothing and gives nullptr.
    for (TImage* im : {IM_Rail134, IM_Rail135, IM_Rail4, IM_Rail200, IM_Rail201})
        if (im->objectName() == name)
            return im;
    return nullptr;
}
