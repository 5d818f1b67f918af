/*
 * Builds the form that holds the frame profile and portal pictures and picks the profile picture
 * that fits a catalogue article and its orientation. The constructor creates the images through
 * picture(), which has each one filled by put_store_picture. A click on Button1 reads the
 * construction kind and the profile form's values, asks frame_profile_picture for the match and
 * assigns it to that form's preview.
 */
#include "Speicher_trastelu.h"

#include "DBCtrls.h"
#include "DatenTP_TXX.h"
#include "PaintControls.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "StdCtrls.h"
#include "StorePictures.h"

FormRef<Tspeicher_Trastel> speicher_Trastel;

namespace {

TImage* picture(QWidget* owner, const char* name, int left, int top, int width, int height)
{
    auto* image = new TImage(owner);
    image->setObjectName(QString::fromLatin1(name));
    image->setBounds(left, top, width, height);
    image->setStretch(true);
    // Called last, when the image already has its name and bounds.
    put_store_picture(image);
    return image;
}

}  // namespace

Tspeicher_Trastel::Tspeicher_Trastel()
{
    setObjectName(QStringLiteral("speicher_Trastel"));
    setCaption(QStringLiteral("speicher_Trastel"));
    setClientWidth(540);
    setClientHeight(360);

    EditDEFB = new TEdit(this);
    EditDEFB->setObjectName(QStringLiteral("EditDEFB"));
    EditDEFB->setText(QStringLiteral("DE"));
    EditDEFB->setBounds(8, 8, 80, 22);

    // The cross-sections at their own size, 96 x 96, in four groups.
    IM_80v = picture(this, "IM_80v", 8, 40, 96, 96);
    IM_80h = picture(this, "IM_80h", 8, 144, 96, 96);
    IM_3080h = picture(this, "IM_3080h", 112, 40, 96, 96);
    IM_8030h = picture(this, "IM_8030h", 112, 144, 96, 96);
    IM_8030v = picture(this, "IM_8030v", 112, 248, 96, 96);
    IM_100v = picture(this, "IM_100v", 216, 40, 96, 96);
    IM_100h = picture(this, "IM_100h", 216, 144, 96, 96);
    IM_100160h = picture(this, "IM_100160h", 320, 40, 96, 96);
    IM_160100h = picture(this, "IM_160100h", 320, 144, 96, 96);
    IM_160100v = picture(this, "IM_160100v", 320, 248, 96, 96);
    // The portal pictures are larger, 105 x 105, and end at 424 + 105 = 529, inside the client
    // width of 540.
    Image_FB = picture(this, "Image_FB", 424, 40, 105, 105);
    Image_DE = picture(this, "Image_DE", 424, 152, 105, 105);
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Auswahl Trastel"));
    Button1->setBounds(96, 8, 120, 25);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

TImage* frame_profile_picture(const QString& article, int k, int t)
{
    Tspeicher_Trastel* st = speicher_Trastel;
    if (!st)
        return nullptr;
    // Catalogue articles of the 80, 80/30, 100 and 100/160 profiles, with
    // their pictures at k = 0 and t = 0, at k = 0 and t = 1, at k >= 1 and t = 0.
    struct Row {
        const char* article;
        TImage *lying, *turned, *upright;
    };
    // Square profiles look the same lying and turned, so their rows name one picture twice. For
    // "810002", k = 0 with t = 1 gives IM_8030h, and k = 2 with t = 0 gives IM_8030v.
    const Row rows[4] = {{"810001", st->IM_80h, st->IM_80h, st->IM_80v},
                         {"810002", st->IM_3080h, st->IM_8030h, st->IM_8030v},
                         {"810003", st->IM_100h, st->IM_100h, st->IM_100v},
                         {"810004", st->IM_100160h, st->IM_160100h, st->IM_160100v}};
    for (const Row& r : rows) {
        if (article.trimmed() != QLatin1String(r.article))
            continue;
        if (k == 0 && t == 0)
            return r.lying;
        if (k == 0 && t == 1)
            return r.turned;
        // Ceiling (1) and floor (2) share the upright picture. Other pairs, such as k = 1 with t =
        // 1, match no case and end in nullptr.
        if (k >= 1 && t == 0)
            return r.upright;
    }
    return nullptr;
}

void Tspeicher_Trastel::Button1Click(TObject*)
{
    // Raises EConvertError if the caption is no integer, before the profile form is looked at.
    const int k = StrToInt(Statik1->konstruk->caption());
    TDatenmodul_TPTXX* form = Datenmodul_TPTXX.existing();
    if (!form)
        return;
    // A null result leaves the preview as it is, for instance for an article outside the four
    // rows.
    if (TImage* from = frame_profile_picture(form->DBEdit4->Text(), k, form->Lage->tag()))
        form->Image1->Picture()->Assign(from->Picture());
}
