#include "Vorauswahlu.h"

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ControlSearch.h"
#include "DBTeile.h"
#include "DE_gew_msu.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "Speicher_trastelu.h"
#include "projektstatik.h"
#include "speicher.h"

#include <QPainter>

#include <algorithm>

FormRef<Tvorauswahl> vorauswahl;

namespace {

constexpr int button_w = 85, button_h = 60;

enum class Sketch { pipes, anchors, ceiling, portal_ceiling, left_wall, wall_to_wall, ceiling_floor,
                    customer_ceiling, customer_suspension, sprinkler, bearings, floor, portal_floor,
                    pipe_clamp, none };

// A small sketch of the construction kind: building body in grey, the
// member in blue.
QImage kind_picture(Sketch s)
{
    QImage img(button_w - 6, button_h - 6, QImage::Format_ARGB32);
    img.fill(Qt::white);
    if (s == Sketch::none)
        return img;
    QPainter p(&img);
    const int w = img.width(), h = img.height();
    const auto concrete = [&](int x, int y, int cw, int ch) {
        p.fillRect(x, y, cw, ch, QColor(0xc8, 0xc8, 0xc8));
        p.fillRect(x, y, cw, ch, QBrush(QColor(0x70, 0x70, 0x70), Qt::BDiagPattern));
    };
    const auto wall_l = [&] { concrete(0, 0, 8, h); };
    const auto wall_r = [&] { concrete(w - 8, 0, 8, h); };
    const auto ceiling = [&] { concrete(0, 0, w, 7); };
    const auto floor = [&] { concrete(0, h - 7, w, 7); };
    p.setPen(QPen(QColor(0, 70, 160), 3));
    switch (s) {
    case Sketch::left_wall: wall_l(); p.drawLine(8, 22, w - 14, 22); break;
    case Sketch::wall_to_wall: wall_l(); wall_r(); p.drawLine(8, 22, w - 8, 22); break;
    case Sketch::pipes: wall_l(); wall_r(); p.drawLine(8, 30, w - 8, 30);
        p.setPen(QPen(Qt::darkRed, 2)); p.drawEllipse(QPoint(w / 3, 22), 6, 6); p.drawEllipse(QPoint(2 * w / 3, 22), 6, 6); break;
    case Sketch::anchors: ceiling(); p.drawLine(12, 7, 12, 30); p.drawLine(w - 12, 7, w - 12, 30); p.drawLine(6, 30, w - 6, 30); break;
    case Sketch::ceiling: case Sketch::customer_ceiling: ceiling(); p.drawLine(w / 2, 7, w / 2, h - 6); break;
    case Sketch::ceiling_floor: ceiling(); floor(); p.drawLine(w / 2, 7, w / 2, h - 7); break;
    case Sketch::floor: floor(); p.drawLine(w / 2, 6, w / 2, h - 7); break;
    case Sketch::customer_suspension: ceiling(); p.drawLine(15, 7, 15, 34); p.drawLine(w - 15, 7, w - 15, 34); p.drawLine(8, 34, w - 8, 34); break;
    case Sketch::sprinkler: wall_l(); wall_r(); p.drawLine(8, 22, w - 8, 22);
        p.setPen(QPen(Qt::red, 2)); p.drawLine(w / 2, 22, w / 2, 34); p.drawEllipse(QPoint(w / 2, 38), 3, 3); break;
    case Sketch::bearings: p.drawLine(6, 24, w - 6, 24); p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(QPolygon({QPoint(14, 26), QPoint(8, 36), QPoint(20, 36)}));
        p.drawPolygon(QPolygon({QPoint(w - 14, 26), QPoint(w - 20, 36), QPoint(w - 8, 36)})); break;
    case Sketch::portal_ceiling: ceiling(); p.drawLine(14, 7, 14, 40); p.drawLine(w - 14, 7, w - 14, 40); p.drawLine(14, 40, w - 14, 40); break;
    case Sketch::portal_floor: floor(); p.drawLine(14, h - 7, 14, 14); p.drawLine(w - 14, h - 7, w - 14, 14); p.drawLine(14, 14, w - 14, 14); break;
    case Sketch::pipe_clamp: ceiling(); p.drawLine(w / 2, 7, w / 2, 28); p.setPen(QPen(Qt::darkRed, 2)); p.drawEllipse(QPoint(w / 2, 36), 8, 8); break;
    case Sketch::none: break;
    }
    return img;
}

TSpeedButton* kind_button(TPanel* row, const char* name, int group, Sketch sketch)
{
    auto* b = make_control<TSpeedButton>(row, name, 0, 0, button_w, button_h);
    b->setFlat(true);
    b->setGroupIndex(group);
    b->setAllowAllUp(true);
    if (sketch != Sketch::none)
        b->setGlyph(kind_picture(sketch));
    return b;
}

TPanel* row_panel(QWidget* parent, const char* name, int top)
{
    auto* p = make_control<TPanel>(parent, name, 0, top, 440, button_h);
    p->setAlign(alTop);
    return p;
}

void set_visible_all(std::initializer_list<TControl*> cs, bool v)
{
    for (TControl* c : cs)
        if (c)
            c->setVisible(v);
}

void set_enabled_all(std::initializer_list<TControl*> cs, bool v)
{
    for (TControl* c : cs)
        if (c)
            c->setEnabled(v);
}

QImage fire_picture(bool on)
{
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(on ? QColor(0xe0, 0x40, 0x10) : QColor(0xa0, 0xa0, 0xa0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(20, 2), QPoint(34, 24), QPoint(28, 38), QPoint(12, 38), QPoint(6, 24)}));
    return img;
}

}  // namespace

Tvorauswahl::Tvorauswahl()
{
    setObjectName(QStringLiteral("vorauswahl"));
    setCaption(QStringLiteral("Designvorauswahl"));
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setLeft(100);
    setTop(100);
    setClientWidth(400);
    setClientHeight(400);
    Font().setName(QStringLiteral("Arial"));

    Panel4 = row_panel(this, "Panel4", 0);
    Panel5 = row_panel(this, "Panel5", 60);
    Panel6 = row_panel(this, "Panel6", 120);
    Panel8 = row_panel(this, "Panel8", 180);
    Panel7 = row_panel(this, "Panel7", 240);
    Panel3 = make_control<TPanel>(this, "Panel3", 0, 300, 440, 65);
    Panel3->setAlign(alBottom);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 380, 440, 19);
    StatusBar1->setAlign(alBottom);

    SpeedButton3 = kind_button(Panel4, "SpeedButton3", 1, Sketch::pipes);
    SpeedButton4 = kind_button(Panel4, "SpeedButton4", 2, Sketch::anchors);
    SpeedButton37 = kind_button(Panel4, "SpeedButton37", 3, Sketch::ceiling);
    SpeedButton7 = kind_button(Panel4, "SpeedButton7", 2, Sketch::portal_ceiling);

    SpeedButton35 = kind_button(Panel5, "SpeedButton35", 1, Sketch::left_wall);
    SpeedButton34 = kind_button(Panel5, "SpeedButton34", 2, Sketch::wall_to_wall);
    SpeedButton36 = kind_button(Panel5, "SpeedButton36", 3, Sketch::ceiling_floor);
    SpeedButton4C_DE = kind_button(Panel5, "SpeedButton4C_DE", 4, Sketch::customer_ceiling);
    SpeedButton4C_DEV = kind_button(Panel5, "SpeedButton4C_DEV", 5, Sketch::customer_suspension);
    SpeedButton4C_PDE = kind_button(Panel5, "SpeedButton4C_PDE", 2, Sketch::portal_ceiling);
    SpeedButton_sprinkler = make_control<TSpeedButton>(Panel5, "SpeedButton_sprinkler", 0, 0, button_w, button_h);
    SpeedButton_sprinkler->setGlyph(kind_picture(Sketch::sprinkler));
    SpeedButton_sprinkler->setShowHint(true);

    SpeedButton5 = kind_button(Panel6, "SpeedButton5", 1, Sketch::none);
    // The wall-to-wall construction without its walls: a profile on bearings.
    SpeedButton2 = kind_button(Panel6, "SpeedButton2", 2, Sketch::bearings);
    SpeedButton38 = kind_button(Panel6, "SpeedButton38", 3, Sketch::floor);
    SpeedButton4C_LA = kind_button(Panel6, "SpeedButton4C_LA", 4, Sketch::bearings);
    SpeedButton6 = kind_button(Panel6, "SpeedButton6", 2, Sketch::portal_floor);
    SpeedButton4C_PFB = kind_button(Panel6, "SpeedButton4C_PFB", 2, Sketch::portal_floor);

    SpeedButton8 = kind_button(Panel8, "SpeedButton8", 1, Sketch::pipe_clamp);
    SpeedButton1 = kind_button(Panel7, "SpeedButton1", 1, Sketch::none);
    SpeedButton1->setVisible(false);

    Label2 = make_control<TLabel>(Panel3, "Label2", 8, 24, 200, 16, QStringLiteral("Bemessung Brandfall"));
    SpeedButton_brand = make_control<TSpeedButton>(Panel3, "SpeedButton_brand", 220, 9, 97, 47);
    SpeedButton_brand->setGroupIndex(1);
    SpeedButton_brand->setAllowAllUp(true);
    SpeedButton_brand->setLayout(blGlyphRight);
    SpeedButton_brand->setGlyph(fire_picture(false));

    const std::pair<TSpeedButton*, void (Tvorauswahl::*)(TObject*)> clicks[] = {
        {SpeedButton35, &Tvorauswahl::SpeedButton35Click}, {SpeedButton5, &Tvorauswahl::SpeedButton35Click},
        {SpeedButton1, &Tvorauswahl::SpeedButton35Click}, {SpeedButton34, &Tvorauswahl::SpeedButton34Click},
        {SpeedButton2, &Tvorauswahl::SpeedButton2Click}, {SpeedButton3, &Tvorauswahl::SpeedButton3Click},
        {SpeedButton37, &Tvorauswahl::SpeedButton37Click}, {SpeedButton36, &Tvorauswahl::SpeedButton36Click},
        {SpeedButton38, &Tvorauswahl::SpeedButton38Click}, {SpeedButton4, &Tvorauswahl::SpeedButton4Click},
        {SpeedButton8, &Tvorauswahl::SpeedButton8Click},
        {SpeedButton_sprinkler, &Tvorauswahl::SpeedButton_sprinklerClick},
        {SpeedButton4C_DE, &Tvorauswahl::SpeedButton4C_DEClick},
        {SpeedButton4C_DEV, &Tvorauswahl::SpeedButton4C_DEVClick},
        {SpeedButton4C_LA, &Tvorauswahl::SpeedButton4C_LAClick},
        {SpeedButton6, &Tvorauswahl::SpeedButton6Click}, {SpeedButton4C_PFB, &Tvorauswahl::SpeedButton6Click},
        {SpeedButton7, &Tvorauswahl::SpeedButton7Click}, {SpeedButton4C_PDE, &Tvorauswahl::SpeedButton7Click},
        {SpeedButton_brand, &Tvorauswahl::SpeedButton_brandClick},
    };
    // A kind chosen, the status line names the next step at once, not the
    // first one until the element list's next tick.
    for (const auto& [button, handler] : clicks)
        button->OnClick = [this, b = button, h = handler](TObject* s) {
            (this->*h)(s);
            if (TDBTeile* list = DBTeile.existing(); list && b != SpeedButton_brand)
                list->show_next_step();
        };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

bool Tvorauswahl::standard_edition() const
{
    return ZelPlan && ZelPlan->SB_4S->down();
}

void Tvorauswahl::show_edition_kinds(bool standard)
{
    set_visible_all({Panel3, SpeedButton3, SpeedButton37, SpeedButton36, SpeedButton38}, standard);
}

// Shows the button after the visible kind buttons of its row.
void Tvorauswahl::show_in_row(TSpeedButton* b)
{
    int shown = 0;
    for (auto* sibling : controls_below<TSpeedButton>(b->parentWidget(), Qt::FindDirectChildrenOnly))
        if (sibling != b && sibling->isVisibleTo(b->parentWidget()) && sibling->left() < 440 - button_w)
            ++shown;
    b->setLeft(shown * button_w);
    b->setVisible(true);
}

void Tvorauswahl::FormActivate(TObject*)
{
    Font().setSize(Screen->pixelsPerInch() * 100 == 125 * 96 ? 7 : 8);
    if (projektstatik)
        projektstatik->ToolButton3->setVisible(true);
    SpeedButton7->setTag(0);
    setCaption(lookup_text(62));
    // The place belongs to the hint in the user's language too.
    SpeedButton_sprinkler->setHint(lookup_text(37) + QLatin1Char(' ') + lookup_text(1890));
    Label2->setCaption(lookup_text(686));
    name_kind_pictures();

    TSpeedButton* kinds[] = {SpeedButton3, SpeedButton4, SpeedButton37, SpeedButton7, SpeedButton35, SpeedButton34,
                             SpeedButton36, SpeedButton4C_DE, SpeedButton4C_DEV, SpeedButton5, SpeedButton2,
                             SpeedButton38, SpeedButton6, SpeedButton_sprinkler};
    for (TSpeedButton* b : kinds)
        b->setDown(false);
    for (TSpeedButton* b : kinds) {
        if (b == SpeedButton6 || b == SpeedButton7)
            continue;
        b->setVisible(false);
        b->setLeft(440);
    }
    for (TSpeedButton* b : {SpeedButton4C_LA, SpeedButton4C_PFB, SpeedButton4C_PDE})
        b->setVisible(false);
    SpeedButton1->setVisible(false);
    if (ZelPlan) {
        set_visible_all({ZelPlan->ToolButton7, ZelPlan->SpeedButton64, ZelPlan->ToolButton5}, false);
    }
    if (Graph01)
        Graph01->Image3->setVisible(false);

    if (standard_edition()) {
        Panel4->setHeight(button_h);
        SpeedButton4->setEnabled(true);
        if (speicher && !speicher->Image_W_DE->Picture()->empty())
            SpeedButton4->setGlyph(drawable_image(speicher->Image_W_DE->Picture()->Graphic()));
        SpeedButton6->setVisible(false);
        SpeedButton7->setVisible(false);
        for (TSpeedButton* b : {SpeedButton3, SpeedButton4, SpeedButton37, SpeedButton35, SpeedButton34,
                                SpeedButton36, SpeedButton5, SpeedButton2, SpeedButton38, SpeedButton6})
            show_in_row(b);
        SpeedButton8->setVisible(ZelPlan && ZelPlan->BG_RS && ZelPlan->BG_RS->down());
        show_in_row(SpeedButton7);
        Panel3->setVisible(true);
        fit_to_shown(400, 400);
    } else {
        Panel4->setHeight(5);
        for (TSpeedButton* b : {SpeedButton35, SpeedButton34, SpeedButton4C_DE, SpeedButton4C_DEV, SpeedButton5,
                                SpeedButton4C_LA})
            show_in_row(b);
        SpeedButton4C_PFB->setLeft(440 - button_w);
        SpeedButton4C_PDE->setLeft(440 - button_w);
        SpeedButton4C_PFB->setVisible(true);
        SpeedButton4C_PDE->setVisible(true);
        set_visible_all({SpeedButton6, SpeedButton7, SpeedButton8, Panel3}, false);
        fit_to_shown(435, 220);
    }
    if (Statik1)
        Statik1->Memo1->Clear();
}

// The window in its edition's size, widened where a shown button or the
// fire-case switch behind its label in the language in use would stand
// beyond its edge: the customer edition's portal buttons stand at the
// rows' right end.
void Tvorauswahl::fit_to_shown(int width, int height)
{
    const int gap = 12;
    SpeedButton_brand->setLeft(std::max(220, Label2->left() + Label2->width() + gap));
    int right = width;
    for (TPanel* row : {Panel4, Panel5, Panel6, Panel8, Panel7})
        for (auto* b : controls_below<TSpeedButton>(row, Qt::FindDirectChildrenOnly))
            if (b->isVisibleTo(row) && b->left() < 440)
                right = std::max(right, b->left() + b->width());
    if (Panel3->isVisibleTo(this))
        right = std::max(right, SpeedButton_brand->left() + SpeedButton_brand->width() + gap);
    setClientWidth(right);
    setClientHeight(height);
}

// The pictures carry no caption: each names its kind as a hint, in the
// words the manual's list of these kinds uses.
void Tvorauswahl::name_kind_pictures()
{
    const auto text = [](int n) { return lookup_text(n); };
    const auto joined = [](int a, const char* between, int b) {
        return lookup_text(a) + QLatin1String(between) + lookup_text(b);
    };
    const std::pair<TSpeedButton*, QString> hints[] = {
        {SpeedButton3, text(838)},   {SpeedButton4, text(1078)},  {SpeedButton37, text(841)},
        {SpeedButton7, joined(679, " - ", 59)},                   {SpeedButton35, text(839)},
        {SpeedButton5, text(839)},   {SpeedButton1, text(839)},   {SpeedButton34, text(840)},
        {SpeedButton36, text(842)},  {SpeedButton2, text(844)},   {SpeedButton38, text(843)},
        {SpeedButton6, joined(679, " - ", 103)},                  {SpeedButton8, joined(222, " - ", 59)},
        {SpeedButton4C_DE, joined(109, " + ", 185)},              {SpeedButton4C_DEV, joined(109, " + ", 185)},
        {SpeedButton4C_LA, text(844)},                            {SpeedButton4C_PDE, joined(679, " - ", 59)},
        {SpeedButton4C_PFB, joined(679, " - ", 103)},
    };
    for (const auto& [button, hint] : hints) {
        button->setHint(hint);
        button->setShowHint(true);
    }
    // The fire case shows the left wall but refuses it: a disabled button
    // answers no click, so its hint says why and how to choose it.
    if (!SpeedButton35->isEnabled())
        SpeedButton35->setHint(text(839) + QLatin1Char('\n') + text(1892));
}

void Tvorauswahl::SpeedButton_brandClick(TObject*)
{
    const bool on = SpeedButton_brand->down();
    set_visible_all({SpeedButton35, SpeedButton34, SpeedButton36, SpeedButton_sprinkler}, false);
    for (TSpeedButton* b : {SpeedButton35, SpeedButton34, SpeedButton36, SpeedButton_sprinkler})
        b->setLeft(440);
    SpeedButton_brand->setGlyph(fire_picture(on));
    if (on) {
        set_enabled_all({SpeedButton3, SpeedButton4, SpeedButton36, SpeedButton37, SpeedButton38}, false);
        set_visible_all({SpeedButton6, SpeedButton7}, false);
        if (Graph01)
            Graph01->SpeedButtonbrand->setVisible(true);
        if (Einstellungen && Einstellungen->CheckBox5->checked()) {
            show_in_row(SpeedButton_sprinkler);
        } else {
            show_in_row(SpeedButton35);
            SpeedButton35->setEnabled(false);
        }
        show_in_row(SpeedButton34);
        show_in_row(SpeedButton36);
        SpeedButton2->setEnabled(true);
        if (ZelPlan)
            ZelPlan->feuer->setTag(1);
    } else {
        set_enabled_all({SpeedButton3, SpeedButton4}, true);
        set_visible_all({SpeedButton6, SpeedButton7}, true);
        for (TSpeedButton* b : {SpeedButton35, SpeedButton34, SpeedButton36})
            show_in_row(b);
        // The fire case greyed SpeedButton36 too: off again, it is a kind to
        // choose as before (else it stayed grey until the program ended).
        set_enabled_all({SpeedButton35, SpeedButton36, SpeedButton37, SpeedButton38, SpeedButton2}, true);
        SpeedButton_sprinkler->setVisible(false);
        if (ZelPlan)
            ZelPlan->feuer->setTag(0);
    }
    name_kind_pictures();
}

// --- the steps every preset is made of --------------------------------------

void Tvorauswahl::common_start()
{
    right_wall_to_come_ = false;
    if (!Statik1)
        return;
    Statik1->RG_brand->setEnabled(true);
    Statik1->CategoryPanel17->setVisible(false);
}

void Tvorauswahl::press_kind(TSpeedButton* kind, bool click_first)
{
    if (!kind)
        return;
    if (click_first) {
        kind->Click();
        kind->setDown(true);
    } else {
        kind->setDown(true);
        if (kind->OnClick)
            kind->OnClick(kind);
    }
}

// The kind is chosen: "Designvorauswahl" is not offered again for this
// drawing. The button stays clickable so that it can say why once the
// drawing holds elements (a greyed button says nothing).
void Tvorauswahl::lock_design_button()
{
    if (!ZelPlan)
        return;
    ZelPlan->Panel16->setVisible(true);
}

void Tvorauswahl::no_fire_case()
{
    if (Statik1) {
        set_visible_all({Statik1->Panelbrad, Statik1->Image_brand, Statik1->RG_brand}, false);
        Statik1->LabelFWD->setEnabled(false);
    }
    if (ZelPlan)
        ZelPlan->feuer->setTag(0);
    if (Graph01)
        Graph01->SpeedButtonbrand->setVisible(false);
}

void Tvorauswahl::reset_yield_strength()
{
    if (!ZelPlan)
        return;
    ZelPlan->Edit1->setText(QStringLiteral("0"));
    ZelPlan->Edit1->setTag(0);
}

void Tvorauswahl::standard_factors()
{
    if (!ZelPlan)
        return;
    ZelPlan->ToolButton1->setCaption(lookup_text(436) + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.0"), 1.1));
    ZelPlan->ToolButton3->setEnabled(true);
    ZelPlan->SpeedButton55->setEnabled(true);
    ZelPlan->ToolButton3->setCaption(ZelPlan->F1352->caption());
    ZelPlan->ToolButton3->setTag(135);
}

void Tvorauswahl::finish(const char* orientation)
{
    if (ZelPlan)
        ZelPlan->PageControl1->update();
    setTag(1);
    if (Statik1)
        Statik1->konstruk->setCaption(QLatin1String(orientation));
    Close();
    if (Statik1) {
        Statik1->Panel22a->setVisible(true);
        Statik1->Panel7->setVisible(true);
    }
}

// True when the left wall was placed.
bool Tvorauswahl::place_left_wall()
{
    const bool place = SpeedButton2->tag() == 0 && Statik1;
    if (place)
        Statik1->wand_lClick(this);
    SpeedButton2->setTag(0);
    return place;
}

void Tvorauswahl::clear_marks()
{
    if (DBTeile)
        DBTeile->Button2Click(this);
}

void Tvorauswahl::tool_state(TToolButton* down, bool timer)
{
    if (!matrix4C)
        return;
    for (TToolButton* b : {matrix4C->LW_Pontix, matrix4C->LW_PontixC, matrix4C->LRW_PontixC, matrix4C->Decke_PontixC,
                           matrix4C->Lager_PontixC, matrix4C->DE_AN_Pontix, matrix4C->P_U_Pontix, matrix4C->DE_RSchelle})
        b->setDown(b == down);
    if (timer)
        start_tool_timer();
}

void Tvorauswahl::start_tool_timer()
{
    if (!matrix4C)
        return;
    // A kind just chosen: a portal on the floor gets its floor.
    matrix4C->allow_floor_placement();
    matrix4C->Timer1->setEnabled(true);
}

// --- the kinds -------------------------------------------------------------

void Tvorauswahl::SpeedButton35Click(TObject*)
{
    common_start();
    press_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_LW : nullptr, true);
    lock_design_button();
    if (Statik1)
        Statik1->SpeedButton4->setEnabled(true);
    no_fire_case();
    reset_yield_strength();
    standard_factors();
    finish("0");
    place_left_wall();
    clear_marks();
    if (matrix4C)
        tool_state(standard_edition() ? matrix4C->LW_Pontix : matrix4C->LW_PontixC, false);
    if (Statik1)
        Statik1->SpeedButton30->setVisible(false);
}

// Wall to wall, with the fire case when the switch asks for it; the
// sprinkler kind is the same construction at 300 °C, its choice locked.
void Tvorauswahl::wall_to_wall(bool sprinkler)
{
    common_start();
    if (sprinkler && Statik1)
        Statik1->RG_brand->setEnabled(false);
    press_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_LRW : nullptr, true);
    lock_design_button();
    if (Statik1)
        Statik1->SpeedButton4->setEnabled(true);
    if (SpeedButton_brand->down() && ZelPlan && Statik1) {
        set_visible_all({Statik1->Image_brand, Statik1->LabelFWD, Statik1->RG_brand, Statik1->Panelbrad}, true);
        Statik1->LabelFWD->setEnabled(true);
        ZelPlan->feuer->setTag(1);
        if (sprinkler) {
            Statik1->RG_brand->setItemIndex(-1);
            Statik1->RG_brand->setEnabled(false);
            Statik1->RG_brand->setItemIndex(0);
        } else {
            Statik1->RG_brand->setItemIndex(-1);
            Statik1->RG_brand->setEnabled(true);
            Statik1->RG_brand->setItemIndex(5);
        }
        reset_yield_strength();
        if (Graph01)
            Graph01->Panel14->setCaption(QString());
        ZelPlan->Panel20->setCaption(QString());
        ZelPlan->ToolButton1->setCaption(lookup_text(436) + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.0"), 1.0));
        ZelPlan->ToolButton3->setEnabled(false);
        ZelPlan->SpeedButton55->setEnabled(false);
        ZelPlan->ToolButton3->setCaption(lookup_text(701) + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.00"), 1.0));
        ZelPlan->ToolButton3->setTag(100);
        Statik1->SpeedButton4->setEnabled(false);
        ZelPlan->SpeedButton9->setEnabled(false);
        if (Graph01)
            Graph01->SpeedButtonbrand->setVisible(true);
    } else {
        no_fire_case();
        reset_yield_strength();
        standard_factors();
        if (ZelPlan)
            ZelPlan->SpeedButton9->setEnabled(true);
    }
    finish("0");
    right_wall_to_come_ = place_left_wall();
    clear_marks();
    if (matrix4C)
        tool_state(standard_edition() ? matrix4C->LW_Pontix : matrix4C->LRW_PontixC, false);
    if (Statik1)
        Statik1->SpeedButton30->setVisible(false);
}

void Tvorauswahl::SpeedButton34Click(TObject*) { wall_to_wall(false); }

void Tvorauswahl::SpeedButton_sprinklerClick(TObject*) { wall_to_wall(true); }

void Tvorauswahl::SpeedButton2Click(TObject* Sender)
{
    common_start();
    SpeedButton2->setTag(1);
    SpeedButton34Click(Sender);
    if (standard_edition() && matrix4C)
        tool_state(matrix4C->LW_Pontix, true);
}

void Tvorauswahl::SpeedButton3Click(TObject* Sender)
{
    common_start();
    SpeedButton3->setTag(1);
    if (ZelPlan) {
        ZelPlan->SpeedButton12->setEnabled(false);
        ZelPlan->SpeedButton20->setEnabled(true);
    }
    // The pipe run starts with the first series, filled with water.
    if (Statik1) {
        Statik1->ComboBox2->setItemIndex(0);
        Statik1->ComboBox2Change(Sender);
        Statik1->ComboBox3->setItemIndex(0);
        Statik1->ComboBox3Change(Sender);
    }
    SpeedButton34Click(Sender);
    if (standard_edition() && matrix4C)
        tool_state(matrix4C->LW_Pontix, true);
}

void Tvorauswahl::ceiling_kind(TSpeedButton* kind, const char* orientation, bool floor)
{
    common_start();
    press_kind(kind, true);
    lock_design_button();
    if (Statik1)
        Statik1->SpeedButton4->setEnabled(false);
    no_fire_case();
    reset_yield_strength();
    finish(orientation);
    if (floor && standard_edition() && Statik1)
        Statik1->SpeedButton31Click(this);
    if (standard_edition() && matrix4C)
        tool_state(matrix4C->LW_Pontix, false);
}

void Tvorauswahl::SpeedButton37Click(TObject*)
{
    ceiling_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_DE : nullptr, "1", false);
}

void Tvorauswahl::SpeedButton36Click(TObject*)
{
    ceiling_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_DEFB : nullptr, "2", true);
}

void Tvorauswahl::SpeedButton38Click(TObject*)
{
    ceiling_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_FB : nullptr, "2", true);
}

// Hung from the ceiling, the construction is built by its own dialogs:
// the free palette is switched off.
void Tvorauswahl::disable_palette_for_ceiling(bool pipe_clamp)
{
    if (!Statik1)
        return;
    TStatik1* s = Statik1;
    s->SpeedButton30->setVisible(true);
    set_visible_all({s->wand_l, s->wand_r}, false);
    set_enabled_all({s->SpeedButton31, s->SpeedButton10, s->SpeedButton4, s->SpeedButton5, s->SpeedButton52,
                     s->SpeedButton16, s->SpeedButton55, s->SpeedButton3, s->SpeedButton9, s->SpeedButton56,
                     s->SpeedButton14, s->SpeedButton15, s->SpeedButton2, s->SpeedButton17, s->SpeedButton1,
                     s->SpeedButton13, s->SpeedButton6, s->SpeedButton8, s->SpeedButton53, s->SpeedButton54,
                     s->SpeedButton18, s->Einzelkraft_sekrecht, s->Moment_M, s->SpeedButton7, s->Rohre_R,
                     s->Belastung_q},
                    false);
    if (!pipe_clamp)
        s->SpeedButton48->setEnabled(false);
    s->Kraft_x->setEnabled(pipe_clamp);
    s->CategoryPanel17->setVisible(true);
}

void Tvorauswahl::SpeedButton4Click(TObject*)
{
    common_start();
    if (Statik1)
        Statik1->RG_brand->setEnabled(true);
    disable_palette_for_ceiling(false);
    no_fire_case();
    reset_yield_strength();
    standard_factors();
    if (ZelPlan)
        ZelPlan->SpeedButton9->setEnabled(true);
    press_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_DE_AN : nullptr, false);
    lock_design_button();
    finish("0");
    SpeedButton2->setTag(0);
    clear_marks();
    if (standard_edition() && matrix4C)
        tool_state(matrix4C->DE_AN_Pontix, false);
    start_tool_timer();
}

void Tvorauswahl::SpeedButton8Click(TObject*)
{
    common_start();
    disable_palette_for_ceiling(true);
    no_fire_case();
    reset_yield_strength();
    standard_factors();
    if (ZelPlan)
        ZelPlan->SpeedButton9->setEnabled(true);
    press_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_RS_DE : nullptr, false);
    lock_design_button();
    if (ZelPlan && speicher && !speicher->ImageRS->Picture()->empty())
        ZelPlan->SpeedButton19->setGlyph(drawable_image(speicher->ImageRS->Picture()->Graphic()));
    finish("0");
    SpeedButton2->setTag(0);
    clear_marks();
    if (standard_edition() && matrix4C)
        tool_state(matrix4C->DE_RSchelle, false);
    start_tool_timer();
    if (Statik1) {
        Statik1->PageControl1->setActivePageIndex(TStatik1::page_pipe_clamp);
        Statik1->Label20->setCaption(lookup_text(1296) + QStringLiteral(" \n110 - 116 mm \n") + lookup_text(1297)
                                      + QStringLiteral(" \n(M10 x 30) \n") + lookup_text(1298));
        if (speicher)
            Statik1->Image10->Picture()->Assign(speicher->ImageS2->Picture());
        Statik1->Edit22Change(this);
    }
}

void Tvorauswahl::SpeedButton4C_DEClick(TObject*)
{
    common_start();
    press_kind(konstruktionsauswahl ? konstruktionsauswahl->SP_LRW : nullptr, true);
    if (Statik1) {
        Statik1->SpeedButton30->setVisible(true);
        Statik1->SpeedButton4->setEnabled(true);
    }
    lock_design_button();
    no_fire_case();
    reset_yield_strength();
    standard_factors();
    finish("0");
    SpeedButton2->setTag(0);
    if (DBTeile) {
        DBTeile->show_in_main_window();
        DBTeile->Button2Click(this);
    }
    if (!standard_edition() && matrix4C)
        tool_state(matrix4C->Decke_PontixC, true);
}

void Tvorauswahl::SpeedButton4C_DEVClick(TObject* Sender)
{
    common_start();
    SpeedButton4C_DEClick(Sender);
    if (DE_gew_ms)
        DE_gew_ms->ShowModal();
    if (DBTeile)
        DBTeile->FormActivate(this);
    start_tool_timer();
}

void Tvorauswahl::SpeedButton4C_LAClick(TObject* Sender)
{
    common_start();
    SpeedButton2->setTag(1);
    SpeedButton34Click(Sender);
    if (Statik1) {
        Statik1->SpeedButton30->setVisible(false);
        Statik1->SpeedButton52->setEnabled(true);
    }
    if (!standard_edition() && Statik1 && matrix4C) {
        set_enabled_all({Statik1->SpeedButton52, Statik1->SpeedButton2, Statik1->SpeedButton17, Statik1->SpeedButton1,
                         Statik1->SpeedButton13},
                        true);
        tool_state(matrix4C->Lager_PontixC, true);
    }
}

// --- portals ----------------------------------------------------------------

void Tvorauswahl::SpeedButton6Click(TObject*) { portal_preset(false, SpeedButton6); }

void Tvorauswahl::SpeedButton7Click(TObject*) { portal_preset(true, SpeedButton7); }

// A new frame portal, standing on the floor or hung from the ceiling: the
// portal window, the workbench's frame page and the main window start from
// one fixed state whatever was drawn before.
void Tvorauswahl::portal_preset(bool ceiling, TSpeedButton* pressed)
{
    right_wall_to_come_ = false;
    TStatik1* s = Statik1;
    if (s)
        s->RG_brand->setEnabled(true);
    if (PU_TX_DE_FB)
        PU_TX_DE_FB->setTag(ceiling ? 1 : 0);
    if (s)
        s->PageControl1->setActivePageIndex(TStatik1::page_frame);
    if (projektstatik)
        projektstatik->ToolButton3->setVisible(false);
    if (PU_TX_DE_FB) {
        PU_TX_DE_FB->Edit_EB3->setText(QStringLiteral("500"));
        PU_TX_DE_FB->Edit_EB2->setText(QStringLiteral("1000"));
        PU_TX_DE_FB->Edit_EB1->setText(QStringLiteral("1500"));
        // Placed before it shows: a window manager maps a window where it
        // stood when shown and may pass over a move that follows at once.
        if (s) {
            PU_TX_DE_FB->setLeft(s->left() + s->width());
            // Rebuilt from a file, the portal window is only prepared, out of sight.
            PU_TX_DE_FB->setTop(pressed && pressed->tag() != 0 ? 10000 : s->top());
        }
        PU_TX_DE_FB->lay_out();
        PU_TX_DE_FB->Show();
    }
    if (s) {
        s->RadioGroup6Click(this);
        // The level panels are stacked as the portal is seen: from the
        // ceiling level 3 comes first, on the floor level 1.
        const QString level = lookup_text(680);
        s->CategoryPanel19->setCaption(level + QStringLiteral(" 1"));
        s->CategoryPanel20->setCaption(level + QStringLiteral(" 2"));
        s->CategoryPanel21->setCaption(level + QStringLiteral(" 3"));
        TCategoryPanel* const from_ceiling[] = {s->CategoryPanel21, s->CategoryPanel20, s->CategoryPanel19,
                                                s->CategoryPanel22};
        TCategoryPanel* const on_floor[] = {s->CategoryPanel19, s->CategoryPanel20, s->CategoryPanel21,
                                            s->CategoryPanel22};
        for (int k = 0; k < 4; ++k)
            (ceiling ? from_ceiling[k] : on_floor[k])->MoveToEnd();
        s->CheckBoxEB1->setChecked(true);
        s->CheckBoxEB1->setEnabled(false);
        if (PU_TX_DE_FB && PU_TX_DE_FB->Button4->tag() == 0) {
            s->CheckBoxEB3->setChecked(false);
            s->CheckBoxEB3->setEnabled(true);
            s->CheckBoxEB2->setChecked(false);
            s->CheckBoxEB2->setEnabled(true);
            PU_TX_DE_FB->Button4->setTag(1);
        }
        if (PU_TX_DE_FB)
            PU_TX_DE_FB->show_levels();
    }
    if (Graph01 && speicher_Trastel) {
        TImage* picture = ceiling ? speicher_Trastel->Image_DE : speicher_Trastel->Image_FB;
        Graph01->Image3->Picture()->Assign(picture->Picture());
    }
    if (konstruktionsauswahl)
        press_kind(ceiling ? konstruktionsauswahl->SP_UP_DE : konstruktionsauswahl->SP_UP_FB, false);
    if (s) {
        s->show_no_portal_results();
        // A portal is built from its own window, not from the free palette.
        set_enabled_all({s->SpeedButton10, s->SpeedButton4, s->SpeedButton5, s->SpeedButton52, s->SpeedButton16,
                         s->SpeedButton55, s->SpeedButton3, s->SpeedButton9, s->SpeedButton56, s->SpeedButton14,
                         s->SpeedButton15, s->SpeedButton2, s->SpeedButton17, s->SpeedButton1, s->SpeedButton13,
                         s->SpeedButton6, s->SpeedButton8, s->SpeedButton53, s->SpeedButton54, s->SpeedButton18,
                         s->Einzelkraft_sekrecht, s->Kraft_x, s->Moment_M, s->SpeedButton7, s->Rohre_R,
                         s->Belastung_q},
                        false);
    }
    no_fire_case();
    standard_factors();
    reset_yield_strength();
    if (ZelPlan)
        ZelPlan->SpeedButton9->setEnabled(true);
    lock_design_button();
    if (berechnung_DE)
        berechnung_DE->LB_XYZ->items().Clear();
    finish("0");
    SpeedButton2->setTag(0);
    clear_marks();
    if (matrix4C)
        tool_state(matrix4C->P_U_Pontix, true);
    if (berechnung_DE)
        for (TListBox* list : {berechnung_DE->LB_V1, berechnung_DE->LB_V2, berechnung_DE->LB_E1, berechnung_DE->LB_E2,
                               berechnung_DE->LB_E3})
            list->items().Clear();
    if (ZelPlan)
        ZelPlan->SpeedButton28->setDown(false);
    if (s) {
        // After a preset the posts take the 80 or the 100 series; selecting
        // the 100 series sets the levels, pictures and connectors to follow it.
        s->RadioGroup6->items().Clear();
        s->RadioGroup6->items().Add(frame_parts::kProfile80);
        s->RadioGroup6->items().Add(frame_parts::kProfile100);
        s->RadioGroup6->setItemIndex(1);
        s->CategoryPanelGroup9->setEnabled(true);
        // The recalculation's check shows the sketch again.
        s->PaintBoxDEFB->setVisible(false);
    }
}
