#include "Auslastung_trastelu.h"

#include "Canvas.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "PaintControls.h"
#include "PrinterCanvas.h"
#include "StdCtrls.h"
#include "TextLookup.h"

#include <QPainter>

FormRef<Tauslastung_trastel> auslastung_trastel;

namespace {

// The top of the next control stacked under the aligned ones of `owner`.
int utilisation_next_top(QWidget* owner, int height)
{
    const int top = owner->property("stackTop").toInt();
    owner->setProperty("stackTop", top + height);
    return top;
}

// A 17 x 17 legend disc with a black outline on white.
void utilisation_disc(TImage* image, TColor fill)
{
    TBitmap bmp;
    bmp.SetSize(17, 17);
    TCanvas* c = bmp.Canvas();
    c->Brush().setColor(clWhite);
    c->FillRect(TRect(0, 0, 17, 17));
    c->Brush().setColor(fill);
    c->Pen().setColor(clBlack);
    c->Ellipse(0, 0, 17, 17);
    bmp.setTransparentColor(clWhite);
    image->Picture()->Assign(&bmp);
    image->setStretch(true);
    image->setTransparent(true);
}

void utilisation_strip(TImage* image)
{
    TBitmap bmp;
    bmp.SetSize(147, 15);
    bmp.Canvas()->Brush().setColor(static_cast<TColor>(0xE5E5E5));
    bmp.Canvas()->FillRect(TRect(0, 3, 147, 12));
    image->Picture()->Assign(&bmp);
    image->setStretch(true);
}

TPanel* utilisation_panel(QWidget* owner, const char* name, TAlign align, int size)
{
    auto* p = new TPanel(owner);
    p->setObjectName(QLatin1String(name));
    p->setBevelOuter(bvNone);
    if (align == alTop) {
        // Stacked in the order of creation: each below the ones before.
        p->setBounds(0, utilisation_next_top(owner, size), 147, size);
    } else {
        p->setWidth(size);
    }
    p->setAlign(align);
    return p;
}

// One legend row: the disc at the left, its text beside it.
TPanel* utilisation_row(QWidget* owner, const char* name, TImage** disc, const char* discName, TPanel** label,
                        const char* labelName, const QString& text, TColor colour)
{
    TPanel* row = utilisation_panel(owner, name, alTop, 25);
    *disc = new TImage(row);
    (*disc)->setObjectName(QLatin1String(discName));
    (*disc)->setBounds(0, 0, 25, 25);
    utilisation_disc(*disc, colour);
    *label = utilisation_panel(row, labelName, alNone, 89);
    (*label)->setBounds(30, 0, 89, 25);
    (*label)->setCaption(text);
    return row;
}

TImage* utilisation_separator(QWidget* owner, const char* name)
{
    auto* image = new TImage(owner);
    image->setObjectName(QLatin1String(name));
    image->setBounds(0, utilisation_next_top(owner, 15), 147, 15);
    image->setAlign(alTop);
    utilisation_strip(image);
    return image;
}

}  // namespace

TRect utilisation_print_rect(double pxPerMmX, double pxPerMmY)
{
    return TRect(int(25 * pxPerMmX), int(50 * pxPerMmY), int((25 + 169) * pxPerMmX), int(250 * pxPerMmY));
}

Tauslastung_trastel::Tauslastung_trastel()
{
    setObjectName(QStringLiteral("auslastung_trastel"));
    setCaption(QStringLiteral("Auslastung"));
    setBorderStyle(bsSingle);
    setPosition(poScreenCenter);
    Font().setName(QStringLiteral("Tahoma"));
    Font().setHeight(-11);
    setClientWidth(809);
    setClientHeight(780);

    Panel2 = utilisation_panel(this, "Panel2", alRight, 147);
    Panel3 = utilisation_panel(this, "Panel3", alRight, 2);
    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(0, 0, 660, 780);
    Image1->setStretch(true);
    Image1->setTransparent(true);

    Panel1 = utilisation_panel(Panel2, "Panel1", alTop, 59);
    Panel1->Font().setName(QStringLiteral("Arial"));
    Panel1->Font().setHeight(-32);
    Panel6 = utilisation_panel(Panel2, "Panel6", alTop, 20);
    Panel6->setBevelOuter(bvLowered);
    Panel6->setCaption(QStringLiteral("Auslastung"));
    Panel4 = utilisation_row(Panel2, "Panel4", &Image3, "Image3", &Panel5, "Panel5", QStringLiteral("> 100 %"), clRed);
    Image6 = utilisation_separator(Panel2, "Image6");
    Panel7 = utilisation_row(Panel2, "Panel7", &Image4, "Image4", &Panel8, "Panel8", QStringLiteral("> 80 - 100 %"),
                             clYellow);
    Image7 = utilisation_separator(Panel2, "Image7");
    Panel9 = utilisation_row(Panel2, "Panel9", &Image5, "Image5", &Panel10, "Panel10", QStringLiteral("0 - 80 %"),
                             clLime);
    Image8 = utilisation_separator(Panel2, "Image8");
    Button2 = new TButton(Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("Drucken"));
    Button2->setBounds(0, utilisation_next_top(Panel2, 25), 147, 25);
    Button2->setAlign(alTop);
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void Tauslastung_trastel::FormActivate(TObject*)
{
    if (Screen) {
        const int work = Screen->workAreaRect().height();
        if (work > 0 && work < height())
            setHeight(work);
    }
    Image1->setHeight(clientHeight());
    Image1->setWidth(Image1->height() * 660 / 780);
    setTop(0);
    Panel6->setCaption(lookup_text(1013, 0));
    Button2->setCaption(lookup_text(68, 0));
    setCaption(lookup_text(1055, 0));
}

void Tauslastung_trastel::Button2Click(TObject*)
{
    PrintChoice choice;  // one page: neither range nor order
    if (!dialog_host().printerDialog(choice))
        return;
    PrinterCanvas page;
    if (!page.BeginDoc(PrinterCanvas::target_of(choice, caption().trimmed()))) {
        ShowMessage(page.lastError());
        return;
    }
    // Placed in millimetres of the A4 sheet, so the picture has the same
    // place and size on every printer.
    TCanvas canvas;
    canvas.attach_painter(&page.painter());
    for (int copy = 0; copy < page.rounds(); ++copy) {
        if (copy > 0 && !page.NewPage())
            break;
        canvas.StretchDraw(utilisation_print_rect(page.pixelsPerMmX(), page.pixelsPerMmY()),
                           Image1->Picture()->Graphic());
    }
    if (!page.EndDoc())
        ShowMessage(page.lastError());
}
