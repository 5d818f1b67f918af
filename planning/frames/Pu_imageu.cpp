#include "Pu_imageu.h"

#include "PaintControls.h"
#include "StdCtrls.h"

FormRef<TPU_Image> PU_Image;

TPU_Image::TPU_Image()
{
    setObjectName(QStringLiteral("PU_Image"));
    setCaption(QStringLiteral("PU_Image"));
    setClientWidth(700);
    setClientHeight(661);
    Font().setName(QStringLiteral("Arial"));
    Font().setHeight(-11);
    TImage** images[3] = {&Image1, &Image2, &Image3};
    const char* names[3] = {"Image1", "Image2", "Image3"};
    const char* labels[3][2] = {{"Label1", "E1"}, {"Label2", "V1"}, {"Label3", "V2"}};
    for (int i = 0; i < 3; ++i) {
        *images[i] = make_control<TImage>(this, names[i], 26, 32 + 120 * i, 660, 105);
        auto* l = make_control<TLabel>(this, labels[i][0], 4, 32 + 120 * i, 20, 16);
        l->setCaption(QLatin1String(labels[i][1]));
    }
}
