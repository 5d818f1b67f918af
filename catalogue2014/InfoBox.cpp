/*
 * Builds a small borderless window in code, with icon, product name and version on one panel, and
 * closes it when OK is pressed.
 */
#include "InfoBox.h"
#include "CatalogueVersion2014.h"

#include "CataloguePictures.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

// Null until other code creates the window and stores it here.
TInfoBox* InfoBox = nullptr;

TInfoBox::TInfoBox()
{
    setObjectName(QStringLiteral("InfoBox"));
    // Without a border there is no title bar to close the window by, so the OK button has to do
    // it.
    setBorderStyle(bsNone);
    setClientWidth(236);
    setClientHeight(164);
    setLeft(450);
    setTop(90);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 236, 164);
    Panel1->setBevelWidth(4);
    Panel1->setBevelInner(bvLowered);
    Image2 = make_control<TImage>(Panel1, "Image2", 14, 14, 33, 33);
    // Scaled to the 33 by 33 pixels of Image2.
    Image2->Picture()->Bitmap()->setImage(catalogue_picture(QStringLiteral("ICON")).scaled(33, 33));
    Label1 = make_control<TLabel>(Panel1, "Label1", 60, 16, 80, 16, QStringLiteral("Produktname:"));
    Label2 = make_control<TLabel>(Panel1, "Label2", 150, 16, 80, 16, QStringLiteral("Lumdo"));
    Label3 = make_control<TLabel>(Panel1, "Label3", 60, 36, 80, 16, QStringLiteral("Version:"));
    Label4 = make_control<TLabel>(Panel1, "Label4", 150, 36, 80, 16, QString::fromLatin1(catalogue2014_version));
    Label5 = make_control<TLabel>(Panel1, "Label5", 14, 70, 210, 16,
                                  QStringLiteral("\u00A9 2014 Lumdo-Katalogprogramm"));
    Label6 = make_control<TLabel>(Panel1, "Label6", 14, 90, 210, 16, QStringLiteral("www.example.com"));
    Button1 = make_control<TButton>(Panel1, "Button1", 81, 124, 75, 25, QStringLiteral("OK"));
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TInfoBox::Button1Click(TObject*)
{
    // The modal result ends a modal call with mrOk; Close also covers a window that was shown
    // without one.
    setModalResult(mrOk);
    Close();
}
