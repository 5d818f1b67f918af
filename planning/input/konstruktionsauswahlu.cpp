#include "konstruktionsauswahlu.h"

#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ConstructionKind.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"

#include <algorithm>
#include <initializer_list>

FormRef<Tkonstruktionsauswahl> konstruktionsauswahl;

namespace {

// Each kind shows its sketch from the picture store, without a caption;
// the picture's name waits in the button until the window first shows.
TSpeedButton* kind_button(QWidget* parent, const char* name, int index, const char* picture)
{
    auto* b = new TSpeedButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGroupIndex(1);
    b->setFlat(true);
    b->setBounds(8 + index * 100, 8, 85, 60);
    b->setProperty("kindPicture", QLatin1String(picture));
    return b;
}

void set_text(TEdit* edit, const char* value)
{
    if (edit && value)
        edit->setText(QLatin1String(value));
}

}  // namespace

Tkonstruktionsauswahl::Tkonstruktionsauswahl()
{
    setObjectName(QStringLiteral("konstruktionsauswahl"));
    setCaption(QStringLiteral("konstruktionsauswahl"));
    setClientWidth(913);
    setClientHeight(476);
    Font().setName(QStringLiteral("Tahoma"));

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setHeight(225);
    Panel1->setAlign(alTop);

    SP_LW = kind_button(Panel1, "SP_LW", 0, "Image01");
    SP_LRW = kind_button(Panel1, "SP_LRW", 1, "Image02");
    SP_DE = kind_button(Panel1, "SP_DE", 2, "Image_DE_V");
    SP_DEFB = kind_button(Panel1, "SP_DEFB", 3, "Image_DEFB");
    SP_FB = kind_button(Panel1, "SP_FB", 4, "Image_FB_V");
    SP_DE_AN = kind_button(Panel1, "SP_DE_AN", 5, "Image_W_DE");
    SP_UP_FB = kind_button(Panel1, "SP_UP_FB", 6, "Image_FB");
    SP_UP_DE = kind_button(Panel1, "SP_UP_DE", 7, "Image_DE");
    SP_RS_DE = kind_button(Panel1, "SP_RS_DE", 8, "ImageS2");
    SP_LRW->setDown(true);

    SP_LW->OnClick = [this](TObject* s) { SP_LRWClick(s); };
    SP_LRW->OnClick = [this](TObject* s) { SP_LRWClick(s); };
    SP_DE->OnClick = [this](TObject* s) { SP_DEClick(s); };
    SP_DEFB->OnClick = [this](TObject* s) { SP_DEClick(s); };
    SP_FB->OnClick = [this](TObject* s) { SP_DEClick(s); };
    SP_DE_AN->OnClick = [this](TObject* s) { SP_DE_ANClick(s); };
    SP_UP_FB->OnClick = [this](TObject* s) { SP_UP_FBClick(s); };
    SP_UP_DE->OnClick = [this](TObject* s) { SP_UP_DEClick(s); };
    SP_RS_DE->OnClick = [this](TObject* s) { SP_RS_DEClick(s); };
    // Only the developer page shows this window: the start, which makes it
    // for its buttons' states, does not draw its pictures.
    OnShow = [this](TObject*) { show_kind_pictures(); };
}

void Tkonstruktionsauswahl::show_kind_pictures()
{
    for (TSpeedButton* b : {SP_LW, SP_LRW, SP_DE, SP_DEFB, SP_FB, SP_DE_AN, SP_UP_FB, SP_UP_DE, SP_RS_DE})
        if (b->glyph().isNull())
            b->setGlyph(store_picture(b->property("kindPicture").toString(), 79, 54));
}

void Tkonstruktionsauswahl::wall_layout()
{
    if (Graph01) {
        if (auto* p = input::control<TPanel>(Graph01, "Panel7"))
            p->setVisible(false);
        Graph01->PaintBox5->setVisible(false);
        Graph01->Panel2a->setVisible(true);
        if (auto* p = input::control<TPanel>(Graph01, "Panel5"))
            p->setWidth(16);
    }
    if (SP_LRW->tag() == 0) {
        const int h = compute_panel_height();
        if (Graph01)
            Graph01->Panel4a->setHeight(h);
        if (Statik1)
            Statik1->Panel12->setCaption(QString::number(h));
    }
}

void Tkonstruktionsauswahl::upright_layout(int panel5_width, bool side_view)
{
    if (!Graph01)
        return;
    if (auto* p = input::control<TPanel>(Graph01, "Panel7"))
        p->setVisible(true);
    Graph01->PaintBox5->setVisible(side_view);
    Graph01->Panel2a->setVisible(false);
    if (auto* p = input::control<TPanel>(Graph01, "Panel5"))
        p->setWidth(panel5_width);
    // The canvas takes the height the editor's bars leave it: the two bars
    // above it, the ruler below it and the status bars at the foot (126
    // pixels together). A canvas taller than that pushed the ruler over the
    // status bar, which then showed its texts cut.
    int bars = 0;
    for (TControl* bar : std::initializer_list<TControl*>{Graph01->Panel10, Graph01->Panel6, Graph01->Panel3,
                                                          Graph01->Panel20, Graph01->StatusBar1})
        if (bar)
            bars += bar->height();
    const int h = Graph01->clientHeight() - std::max(100, bars);
    Graph01->Panel4a->setHeight(h);
    if (Statik1)
        Statik1->Panel12->setCaption(QString::number(h));
}

void Tkonstruktionsauswahl::finish(bool portal_panel)
{
    if (auto* t = input::control<TTimer>(Statik1, "Timer1"))
        t->setEnabled(true);
    if (auto* p = input::control<TControl>(Statik1, "Panel_portal_K"))
        p->setVisible(portal_panel);
}

void Tkonstruktionsauswahl::relayout()
{
    // Only the layout: the fields and captions the choice filled in hold
    // what the user has typed since.
    if (SP_LW->down() || SP_LRW->down() || SP_DE_AN->down())
        wall_layout();
    else if (SP_DE->down() || SP_DEFB->down() || SP_FB->down())
        upright_layout(270, true);
    else if (SP_UP_FB->down() || SP_UP_DE->down() || SP_RS_DE->down())
        upright_layout(25, false);
}

void Tkonstruktionsauswahl::SP_LRWClick(TObject*)
{
    wall_layout();
    const ConstructionKindInfo& k = construction_kind_info(TConstructionKind::TwoWalls);
    if (Statik1)
        Statik1->konstruk->setCaption(QLatin1String(k.konstruk));
    if (datenformular) {
        set_text(datenformular->lage0, k.lage0);
        set_text(datenformular->lagex0, k.lagex0);
    }
    finish(false);
}

void Tkonstruktionsauswahl::SP_DEClick(TObject*)
{
    upright_layout(270, true);
    if (Statik1)
        Statik1->konstruk->setCaption(ceiling_floor_orientation(SP_DE->down(), SP_DEFB->down(), SP_FB->down(),
                                                                Statik1->konstruk->caption()));
    if (datenformular) {
        datenformular->lage0->setText(QStringLiteral("0"));
        datenformular->lagex0->setText(QStringLiteral("1000"));
    }
    if (Graph01)
        Graph01->PaintBox5->Invalidate();
    finish(false);
}

void Tkonstruktionsauswahl::SP_DE_ANClick(TObject*)
{
    wall_layout();
    if (Statik1) {
        Statik1->wand_l->setVisible(false);
        Statik1->konstruk->setCaption(QStringLiteral("0"));
    }
    if (datenformular)
        datenformular->lagex0->setText(QStringLiteral("0"));
    finish(false);
}

void Tkonstruktionsauswahl::portal_layout(bool on_floor)
{
    upright_layout(25, false);
    if (Graph01)
        Graph01->PaintBox4->setVisible(false);
    if (ZelPlan) {
        ZelPlan->ToolButton3->setEnabled(false);
        if (auto* b = input::control<TControl>(ZelPlan, "SpeedButton55"))
            b->setEnabled(false);
        // The factor is fixed here, not hidden: the button names the 1,35
        // its tag holds, as the system data of the report print it. This
        // handler runs again whenever the construction's kind is restored,
        // after the preset has set the caption.
        ZelPlan->ToolButton3->setCaption(ZelPlan->F1352->caption());
        ZelPlan->ToolButton3->setTag(135);
    }
    if (auto* p = input::control<TControl>(Graph01, "Panel14"))
        p->setCaption(QString());
    finish(on_floor);
}

void Tkonstruktionsauswahl::SP_UP_FBClick(TObject*)
{
    portal_layout(true);
    apply_portal_texts(true);
}

void Tkonstruktionsauswahl::SP_UP_DEClick(TObject*)
{
    portal_layout(false);
    apply_portal_texts(false);
}

void Tkonstruktionsauswahl::SP_RS_DEClick(TObject*)
{
    portal_layout(false);
}

void Tkonstruktionsauswahl::apply_portal_texts(bool on_floor)
{
    if (!PU_TX_DE_FB)
        return;
    using input::text;
    PU_TX_DE_FB->Button1->setCaption(text(365));
    PU_TX_DE_FB->Button2->setCaption(text(1008));
    const QString level = text(1042) + QLatin1Char(' ') + text(680);
    PU_TX_DE_FB->CategoryPanel1->setCaption(level + QStringLiteral(" 3"));
    PU_TX_DE_FB->CategoryPanel2->setCaption(level + QStringLiteral(" 1"));
    PU_TX_DE_FB->CategoryPanel3->setCaption(level + QStringLiteral(" 2"));
    PU_TX_DE_FB->CategoryPanel4->setCaption(text(1042) + QLatin1Char(' ') + text(on_floor ? 103 : 59));
    PU_TX_DE_FB->CategoryPanel5->setCaption(text(343));
}
