// What the main window draws itself: the pictures on the module tabs with
// their hints, and the usage pictogram at the end of the statics tool row.
#include "Zelpl01.h"

#include "Buttons.h"
#include "Canvas.h"
#include "Classes.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include "Files.h"
#include "FrameRules.h"
#include "TextLookup.h"
#include "UsageLevel.h"

#include "Image_BT.h"
#include "Statik01.h"
#include "Zfl01.h"
#include "speicher.h"

#include <QDate>

namespace {

// The tab's picture in the hidden picture store, by shown tab index.
TImage* tab_picture(int tab, bool fire)
{
    // Without the picture store there is no picture for any tab, and the caller then draws none.
    if (!speicher)
        return nullptr;
    // The store's numbers do not follow the tab order: tab 2 takes ImageTab5 and tab 3 takes
    // ImageTab2. The fire case changes the picture of tab 0 alone.
    switch (tab) {
    case 0: return fire ? speicher->ImageTabFeuer : speicher->ImageTab0;
    case 1: return speicher->ImageTab1;
    case 2: return speicher->ImageTab5;
    case 3: return speicher->ImageTab2;
    case 4: return speicher->ImageTab4;
    case 5: return speicher->Imagezelmor;
    default: return nullptr;
    }
}

// The visibility of Image_brand is itself the state read here; while the form or the image does
// not exist, the answer is false.
bool fire_case()
{
    return Statik1 && Statik1->Image_brand && Statik1->Image_brand->visible();
}

QString usage_file(const QString& data_folder)
{
    return data_folder + QStringLiteral("/pontixx1.qxr");
}

// Levels add up: level 3 shows the circle above the rail and both below it, level 5 adds both
// arrows. Zero or less leaves the bare rail, and anything above 5 looks like 5.
void draw_usage_pictogram(TCanvas& c, int level)
{
    c.Pen().setColor(clBlack);
    c.Brush().setColor(clBtnFace);
    c.Brush().setStyle(bsSolid);
    // Wipes the previous picture, so that a lower level does not keep circles or arrows of a
    // higher one.
    c.FillRect(TRect{0, 0, 50, 22});
    auto line = [&c](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // Walls with their hatching.
    line(4, 0, 4, 23);
    // Each stroke starts 4 higher than the last: i = 0 runs from (0, 23) to (4, 19), i = 5 from
    // (0, 3) to (4, -1).
    for (int i = 0; i <= 7; ++i)
        line(0, 23 - 4 * i, 4, 19 - 4 * i);
    line(46, 0, 46, 23);
    for (int i = 0; i <= 7; ++i)
        line(46, 23 - 4 * i, 50, 19 - 4 * i);
    // Wall brackets and the rail.
    c.Brush().setColor(clSkyBlue);
    c.Polygon({{4, 13}, {9, 13}, {4, 18}});
    c.Polygon({{46, 13}, {41, 13}, {46, 18}});
    c.Rectangle(4, 10, 46, 13);
    // Pipes and loads as the level rises.
    if (level > 0) {
        c.Ellipse(21, 0, 29, 8);
        line(25, 8, 25, 10);
    }
    if (level > 1) {
        c.Ellipse(14, 15, 22, 23);
        line(18, 12, 18, 15);
    }
    if (level > 2) {
        c.Ellipse(28, 15, 36, 23);
        line(32, 12, 32, 15);
    }
    if (level > 3) {
        line(13, 0, 13, 10);
        c.Polygon({{13, 10}, {12, 5}, {14, 5}});
    }
    if (level > 4) {
        line(37, 0, 37, 10);
        c.Polygon({{37, 10}, {36, 5}, {38, 5}});
    }
}

} // namespace

void TZelPlan::PageControl1DrawTab(TObject*, int TabIndex, const TRect& Rect, bool Active)
{
    TCanvas* c = PageControl1->Canvas();
    if (!c)
        return;
    const bool fire = fire_case();
    if (Active) {
        c->Brush().setColor(clWhite);
        c->Brush().setStyle(bsSolid);
        c->Pen().setColor(clWhite);
        c->Rectangle(Rect);
    }
    TImage* picture = tab_picture(TabIndex, fire);
    if (picture && !picture->Picture()->empty())
        c->Draw(Rect.Left + 5, Rect.Top + (Active ? 2 : 1), picture->Picture()->Graphic());
    // The button follows the fire case only when tab 0 is painted as the active tab, so a change
    // shows there with the next such paint.
    if (TabIndex == 0 && Active && Graph01 && Graph01->SpeedButtonbrand)
        Graph01->SpeedButtonbrand->setVisible(fire);
}

void TZelPlan::PageControl1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y)
{
    // Cleared first, so that a position whose text number is 0 does not keep the hint of the tab
    // left before.
    PageControl1->setHint(QString());
    if (const int text = tab_hint_text(X, Y, PageControl1->tabWidth()))
        PageControl1->setHint(lookup_text(text));
    ToolBar2MouseMove(Sender, Shift, X, Y);
}

void TZelPlan::ToolBar2MouseMove(TObject*, TShiftState, int, int)
{
    if (Image_BT)
        Image_BT->Hide();
    Panel22->setCaption(QStringLiteral("0"));
}

// The level is worked out afresh on every paint. It stays 0 without the store, without the file,
// or when reading fails before a result is there; the pictogram is drawn in each case.
void TZelPlan::PaintBox1Paint(TObject*)
{
    const QString file = usage_file(dataFolder());
    int level = 0;
    if (speicher) {
        TStrings& list = speicher->ListBoxAufruf->items();
        try {
            if (file_exists(file)) {
                list.LoadFromFile(file);
                QStringList lines;
                for (int i = 0; i < list.Count(); ++i)
                    lines << list.Strings(i);
                // A caption such as 2024-03-09 sets the day to count from; one that is not an ISO
                // date gives way to the system date.
                const QDate today = QDate::fromString(Panel3->caption(), Qt::ISODate);
                const UsageResult r = compute_usage_level(lines, today.isValid() ? today : QDate::currentDate(), false);
                list.Clear();
                for (const QString& l : lines)
                    list.Add(l);
                speicher->Label15->setCaption(r.diagnostic);
                level = r.level;
            } else {
                // With no file yet, the list's present items create it, and the next paint takes
                // the reading branch.
                list.SaveToFile(file);
            }
        } catch (const EInOutError&) {
            // An unreadable or unwritable list only costs the pictogram its level.
        }
    }
    PaintBox1->setTag(level);
    draw_usage_pictogram(*PaintBox1->Canvas(), level);
}
