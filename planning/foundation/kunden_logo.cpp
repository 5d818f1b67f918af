/*
 * Paints the logos and the slogan in code and keeps them in the image controls of a form, which
 * thus serves as a store of pictures. The constructor fills each holder except Image2;
 * letter_slogan later replaces the slogan picture alone. Both draw it with lettering_picture,
 * whose result is 400 by 40 whatever the text, so a new slogan fits the bounds set at the start.
 */
#include "kunden_logo.h"

#include "ExtCtrls.h"
#include "PaintControls.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

FormRef<Tkunden_logo> kunden_logo;

namespace {

QImage logo_picture()
{
    // A new QImage has undefined pixels, hence the white fill before anything else. The pen is off
    // while the block is drawn so that it gets no outline, then white for the letter on it and
    // blue for the word, which starts 8 pixels right of the 56-pixel block.
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 84, 159));
    p.setPen(Qt::NoPen);
    p.drawRect(0, 0, 56, 60);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 56, 60), Qt::AlignCenter, QStringLiteral("Z"));
    p.setPen(QColor(0, 84, 159));
    f.setPixelSize(26);
    p.setFont(f);
    p.drawText(QRect(64, 0, 176, 60), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ZELMOR"));
    return image;
}

// A word mark in the colour of its edition.
QImage report_logo_picture(QColor colour, const QString& letter, const QString& word)
{
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawRect(0, 0, 56, 60);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 56, 60), Qt::AlignCenter, letter);
    p.setPen(colour);
    f.setPixelSize(26);
    p.setFont(f);
    p.drawText(QRect(64, 0, 176, 60), Qt::AlignVCenter | Qt::AlignLeft, word);
    return image;
}

// The lettering beside the logo on the cover page: the firm's slogan.
QImage lettering_picture(const QString& slogan)
{
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 84, 159));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(20);
    f.setItalic(true);
    p.setFont(f);
    // A longer slogan of another language is set smaller so that it stays whole.
    while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(slogan) > 396) {
        // The painter keeps its own copy of the font, so each smaller size has to be set on it
        // again. The loop ends at 10 pixels even if the text is still wider than 396.
        f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
    }
    p.drawText(QRect(0, 0, 400, 40), Qt::AlignVCenter | Qt::AlignLeft, slogan);
    return image;
}

// The bounds take the picture's own size at left 8; a caller that wants another column moves the
// control afterwards.
TImage* picture_holder(QWidget* parent, const char* name, int top, const QImage& picture)
{
    auto* image = new TImage(parent);
    image->setObjectName(QLatin1String(name));
    image->setBounds(8, top, picture.width(), picture.height());
    TBitmap bitmap;
    bitmap.setImage(picture);
    image->Picture()->Assign(&bitmap);
    return image;
}

}

Tkunden_logo::Tkunden_logo()
{
    setObjectName(QStringLiteral("kunden_logo"));
    setCaption(QStringLiteral("kunden_logo"));
    setClientWidth(400);
    setClientHeight(300);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(8, 8, 240, 60);
    TBitmap logo;
    logo.setImage(logo_picture());
    Image1->Picture()->Assign(&logo);

    // Gets only its place here; no picture is assigned.
    Image2 = new TImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setBounds(8, 80, 240, 60);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setCaption(QStringLiteral("Unterschrift"));
    RadioGroup1->setBounds(260, 8, 130, 80);
    RadioGroup1->items().Add(QStringLiteral("keine"));
    RadioGroup1->items().Add(QStringLiteral("Bild"));

    LLxx = picture_holder(this, "LLxx", 150, logo_picture());
    IM_Ovrik = picture_holder(this, "IM_Ovrik", 150, report_logo_picture(QColor(160, 90, 0), QStringLiteral("O"),
                                                                           QStringLiteral("OVRIK")));
    // LLxx has the same top and covers 8 to 248, so this one moves right, leaving a gap of 8.
    IM_Ovrik->setLeft(256);
    u000L = picture_holder(this, "u000L", 220,
                           lettering_picture(QStringLiteral("Befestigungstechnik f\u00fcr die Geb\u00e4udetechnik")));
}

void Tkunden_logo::letter_slogan(const QString& slogan)
{
    // An empty slogan keeps the lettering already there.
    if (slogan.isEmpty())
        return;
    TBitmap bitmap;
    bitmap.setImage(lettering_picture(slogan));
    u000L->Picture()->Assign(&bitmap);
}
