// The frame portal on the workbench: the correction of its drawn post
// height and the traffic-light sketch of its utilisations.
#include "Statik01.h"

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "FrameParts.h"
#include "PortalReportSteps.h"
#include "PortalSeries.h"
#include "TextLookup.h"
#include "datenmodul1.h"

#include <algorithm>
#include <utility>
#include "PortalValues.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "CategoryPanels.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "konstruktionsauswahlu.h"

void TStatik1::SpeedButton47Click(TObject*)
{
    const PortalCorrection c = step_portal_correction(StrToInt(portal_K->caption()), true);
    SpeedButton47->setEnabled(c.up_enabled);
    portal_K->setCaption(FormatFloat(QStringLiteral("0"), c.value));
    SpeedButton38->setEnabled(true);
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(this);
}

void TStatik1::SpeedButton38Click(TObject*)
{
    const PortalCorrection c = step_portal_correction(StrToInt(portal_K->caption()), false);
    SpeedButton38->setEnabled(c.down_enabled);
    portal_K->setCaption(FormatFloat(QStringLiteral("0"), c.value));
    SpeedButton47->setEnabled(true);
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(this);
}

void TStatik1::SpeedButton37Click(TObject*)
{
    Panel414->setVisible(false);
}

void TStatik1::PaintBoxDEFBPaint(TObject*)
{
    if (!konstruktionsauswahl)
        return;
    const bool ceiling = konstruktionsauswahl->SP_UP_DE->down();
    const bool floor = konstruktionsauswahl->SP_UP_FB->down();
    if (!ceiling && !floor)
        return;
    int anchors = 0;
    if (berechnung_DE)
        if (auto* list = berechnung_DE->findChild<TListBox*>(QStringLiteral("LB_Anker")))
            anchors = list->items().Count();
    const TColor colours[] = {clLime, clYellow, clRed};
    TCanvas* c = PaintBoxDEFB->Canvas();
    // A member without a utilisation figure (nothing calculated, a refused
    // run, a joint not checked) is drawn unchecked, never as a pass.
    const auto shape = [&](TPanel* value, bool circle, int l, int t, int r, int b) {
        c->Brush().setStyle(bsSolid);
        const QString shown = value->caption();
        const bool checked = std::any_of(shown.begin(), shown.end(), [](QChar ch) { return ch.isDigit(); });
        c->Brush().setColor(checked ? colours[utilisation_class(parse_number(shown))] : clBtnFace);
        c->Pen().setColor(clBlack);
        if (circle)
            c->Ellipse(l, t, r, b);
        else
            c->Rectangle(l, t, r, b);
    };
    struct Level {
        TPanel *beam, *left, *right;
        int ceiling_top, floor_top;
        bool drawn;
    };
    const Level levels[] = {
        {Panel301a, Panel305, Panel309, 115, 25, true},
        {findChild<TPanel*>(QStringLiteral("Panel385")), Panel411, Panel406, 75, 65, anchors > 2},
        {findChild<TPanel*>(QStringLiteral("Panel390")), Panel401, Panel395, 35, 105, anchors > 4},
    };
    for (const Level& l : levels) {
        if (!l.drawn)
            continue;
        const int top = ceiling ? l.ceiling_top : l.floor_top;
        if (l.beam) {
            shape(l.beam, false, 30, top, 145, top + 15);
        } else {
            // No result cell for this level's beam: show it unchecked, never
            // as a pass.
            c->Brush().setStyle(bsSolid);
            c->Brush().setColor(clBtnFace);
            c->Pen().setColor(clBlack);
            c->Rectangle(30, top, 145, top + 15);
        }
        shape(l.left, true, 15, top - 5, 40, top + 20);
        shape(l.right, true, 135, top - 5, 160, top + 20);
    }
    shape(Panel290, false, 15, 10, 30, 140);
    shape(Panel286, true, 10, ceiling ? -2 : 128, 35, ceiling ? 22 : 152);
    shape(Panel295, false, 145, 10, 160, 140);
    shape(Panel298, true, 140, ceiling ? -2 : 128, 165, ceiling ? 22 : 152);
    // The building surface the portal hangs from or stands on.
    c->Pen().setColor(clBlack);
    c->Brush().setColor(clBtnFace);
    c->Brush().setStyle(bsSolid);
    const int y0 = ceiling ? -5 : 140, y1 = ceiling ? 10 : 155;
    c->Rectangle(-5, y0, 180, y1);
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsBDiagonal);
    c->Rectangle(-5, y0, 180, y1);
    c->Brush().setStyle(bsSolid);
}

namespace {

// The post series last taken, put back when a choice is refused.
const char* const kPortalSeriesTaken = "portalSeriesTaken";

TImage* portal_picture(PortalPicture p)
{
    if (!speicher_Trastel)
        return nullptr;
    switch (p) {
    case PortalPicture::post80: return speicher_Trastel->IM_80v;
    case PortalPicture::post100: return speicher_Trastel->IM_100v;
    case PortalPicture::post100160: return speicher_Trastel->IM_160100v;
    case PortalPicture::beam80: return speicher_Trastel->IM_80h;
    case PortalPicture::beam100: return speicher_Trastel->IM_100h;
    case PortalPicture::beam100160: return speicher_Trastel->IM_100160h;
    case PortalPicture::none: break;
    }
    return nullptr;
}

// The portal window shows the cross-sections and offers the parts; a window
// that has no such control yet is left alone.
void portal_show_picture(const char* image, PortalPicture p)
{
    TImage* target = PU_TX_DE_FB ? PU_TX_DE_FB->findChild<TImage*>(QLatin1String(image)) : nullptr;
    TImage* source = portal_picture(p);
    if (target && source)
        target->Picture()->Assign(source->Picture());
}

QString portal_item(TRadioGroup* g)
{
    const int i = g->itemIndex();
    return i >= 0 && i < g->items().Count() ? g->items().Strings(i) : QString();
}

void portal_fill_list(TRadioGroup* list, const QStringList& items)
{
    if (!list)
        return;
    list->items().Clear();
    for (const QString& item : items)
        list->items().Add(item);
    list->setItemIndex(0);
}

}  // namespace

void TStatik1::RadioGroup6Click(TObject* Sender)
{
    // A series the catalogue cannot order or weigh is refused where it is
    // chosen; the series taken before stays chosen.
    const QString chosen = portal_item(RadioGroup6);
    const QString profile = frame_parts::profile_of_series(chosen);
    if (!chosen.isEmpty() && DataModule1 && !report_step_profile_known(profile)) {
        Application->MessageBox(lookup_text(1924).arg(profile.isEmpty() ? chosen : profile), lookup_text(284), MB_OK | MB_ICONWARNING);
        const int before = RadioGroup6->items().IndexOf(RadioGroup6->property(kPortalSeriesTaken).toString());
        const TNotifyEvent click = std::exchange(RadioGroup6->OnClick, TNotifyEvent{});
        RadioGroup6->setItemIndex(before);
        RadioGroup6->OnClick = click;
        return;
    }
    RadioGroup6->setProperty(kPortalSeriesTaken, chosen);
    const PostSeriesOffer offer = post_series_offer(chosen);
    if (offer.known) {
        portal_show_picture("Image1", offer.picture);
        if (PU_TX_DE_FB)
            portal_fill_list(PU_TX_DE_FB->findChild<TRadioGroup*>(QStringLiteral("RadioGroup1")), offer.holders);
        for (TRadioGroup* level : {RadioGroup5, RadioGroup4, RadioGroup3})
            portal_fill_list(level, offer.levels);
    }
    RadioGroup5Click(Sender);
    CheckBoxEB2Click(Sender);
}

void TStatik1::RadioGroup5Click(TObject* Sender)
{
    const QString post = portal_item(RadioGroup6);
    const bool ceiling = PU_TX_DE_FB && PU_TX_DE_FB->tag() == 1;
    struct Level {
        int number;
        TRadioGroup* beams;
        const char* image;
        TRadioGroup* connectors;
    };
    const Level levels[] = {{3, RadioGroup5, "Image2", PU_TX_DE_FB ? PU_TX_DE_FB->RadioGroup2 : nullptr},
                            {2, RadioGroup4, "Image3", PU_TX_DE_FB ? PU_TX_DE_FB->RadioGroup3 : nullptr},
                            {1, RadioGroup3, "Image4", PU_TX_DE_FB ? PU_TX_DE_FB->RadioGroup4 : nullptr}};
    for (const Level& l : levels) {
        const LevelConnectors c =
            level_connectors(post, l.number, portal_item(l.beams), l.beams->itemIndex(), ceiling);
        if (!c.found)
            continue;
        portal_show_picture(l.image, c.picture);
        portal_fill_list(l.connectors, c.connectors);
    }
    if (PU_TX_DE_FB) {
        if (!CheckBoxEB2->checked())
            PU_TX_DE_FB->CategoryPanel3->setCollapsed(true);
        if (!CheckBoxEB1->checked())
            PU_TX_DE_FB->CategoryPanel2->setCollapsed(true);
    }
    CheckBoxEB2Click(Sender);
}

void TStatik1::CheckBoxEB2Click(TObject*)
{
    if (!PU_TX_DE_FB)
        return;
    PU_TX_DE_FB->Show();
    PU_TX_DE_FB->PaintBox1->Invalidate();
}
