/*
 * Sets the pictures, visibility, enabled states and hints of the workbench's element buttons from
 * the painted construction. The kind number read from a caption picks the bearing names, which
 * bearing_glyph paints into small images, and together with the palette state it decides which
 * buttons are usable. The hints of the fixed-end buttons come last because they read the enabled
 * states set just before. All of it works on the global form pointers, and without a workbench the
 * updating functions return without effect.
 */
#include "ElementPaletteUpdate.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ElementPalette.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <map>

// The position of the name in the list also selects the quarter turns, so the two tables must keep
// the same order. "LL_R" is entry 5 and gets 3 turns: 270 degrees clockwise bring the bearing from
// below the member to its right.
QImage bearing_glyph(const QString& name)
{
    static const QStringList names{"LL_U", "LL_O", "FL_U", "FL_O", "LL_L", "LL_R", "FL_L", "FL_R"};
    const int i = names.indexOf(name);
    QImage img(25, 25, QImage::Format_RGB32);
    // Leaves before a painter is opened on the image.
    if (i < 0)
        return QImage();
    // A new QImage has undefined pixels, so the background has to be filled first.
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 128, 0));
    const bool floating = name.startsWith(QLatin1String("LL"));
    // Drawn for "below"; the others are turned about the centre.
    const int turns[] = {0, 2, 0, 2, 1, 3, 1, 3};
    // Turning about 12.5, the middle of the 25 pixel square, maps the square onto itself, so no
    // part of the glyph leaves the image.
    p.translate(12.5, 12.5);
    p.rotate(90.0 * turns[i]);
    p.translate(-12.5, -12.5);
    p.drawLine(2, 4, 22, 4);  // the member
    p.drawPolygon(QPolygon({QPoint(12, 5), QPoint(5, 14), QPoint(19, 14)}));
    p.drawLine(3, 16, 21, 16);
    // The second base line is what tells a floating bearing from a fixed one.
    if (floating)
        p.drawLine(3, 19, 21, 19);
    return img;
}

namespace {

// The palette buttons of the workbench by their designer names.
std::map<QString, TSpeedButton*> palette_buttons(TStatik1* s)
{
    // The keys are matched as text against the names that palette_enabled_states returns, so a
    // renamed key silently drops its button from the update. The map is built anew for each update
    // and therefore holds the current button pointers.
    return {
        {"Einzelkraft_sekrecht", s->Einzelkraft_sekrecht},
        {"Kraft_x", s->Kraft_x},
        {"Belastung_q", s->Belastung_q},
        {"Moment_M", s->Moment_M},
        {"Rohre_R", s->Rohre_R},
        {"SpeedButton7", s->SpeedButton7},
        {"SpeedButton1", s->SpeedButton1},
        {"SpeedButton13", s->SpeedButton13},
        {"SpeedButton2", s->SpeedButton2},
        {"SpeedButton17", s->SpeedButton17},
        {"SpeedButton6", s->SpeedButton6},
        {"SpeedButton8", s->SpeedButton8},
        {"SpeedButton53", s->SpeedButton53},
        {"SpeedButton54", s->SpeedButton54},
        {"SpeedButton52", s->SpeedButton52},
        {"SpeedButton10", s->SpeedButton10},
        {"SpeedButton15", s->SpeedButton15},
        {"SpeedButton3", s->SpeedButton3},
        {"SpeedButton9", s->SpeedButton9},
        {"SpeedButton14", s->SpeedButton14},
        {"SpeedButton55", s->SpeedButton55},
        {"SpeedButton56", s->SpeedButton56},
        {"SpeedButton4", s->SpeedButton4},
        {"SpeedButton16", s->SpeedButton16},
        {"SpeedButton5", s->SpeedButton5},
        {"SpeedButton28", s->SpeedButton28},
        {"SpeedButton46", s->SpeedButton46},
        {"SpeedButton25", s->SpeedButton25},
        {"SpeedButton19", s->SpeedButton19},
        {"SpeedButton29", s->SpeedButton29},
        {"SpeedButton21", s->SpeedButton21},
        {"SpeedButton22", s->SpeedButton22},
    };
}

}  // namespace

void update_element_palette(int palette_state)
{
    if (!Statik1)
        return;
    // A construction kind that is no integer stops here, before any button
    // has changed.
    const int k = StrToInt(Statik1->konstruk->caption());
    const BearingGlyphs glyphs = bearing_glyphs(k);
    // The order must follow glyphs.names, since both are walked with the same index.
    TSpeedButton* bearings[] = {Statik1->SpeedButton1, Statik1->SpeedButton13, Statik1->SpeedButton2,
                                Statik1->SpeedButton17};
    for (int i = 0; i < 4; ++i)
        bearings[i]->setGlyph(bearing_glyph(glyphs.names[i]));
    Statik1->SpeedButton49->setVisible(glyphs.beam_bracket_visible);
    int rows = 0;
    bool fwd_ug = false;
    if (palette_state == 6) {
        TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
        // A missing or closed query counts as 0 rows; outside palette state 6 the query is not
        // looked at and rows stays 0.
        rows = ohne && ohne->Active() ? ohne->RecordCount() : 0;
        fwd_ug = ZelPlan && ZelPlan->FWD_UG->down();
    }
    const std::map<QString, TSpeedButton*> buttons = palette_buttons(Statik1);
    for (const PaletteButtonState& s : palette_enabled_states(palette_state, k, rows, fwd_ug)) {
        // A state without a value means that the button keeps whatever it had, which differs from
        // a value of false.
        if (!s.enabled)
            continue;
        // Names that the map lacks are skipped without a message.
        const auto it = buttons.find(s.button);
        if (it != buttons.end())
            it->second->setEnabled(*s.enabled);
    }
    // Has to follow the loop, because the reason is added just to buttons that are disabled by
    // now.
    name_refused_fixed_ends(palette_state == 6);
}

void name_refused_fixed_ends(bool fire_case)
{
    if (!Statik1)
        return;
    // The fire case greys the fixed ends: a clamp is no support that holds
    // in a fire. A greyed button answers no click, so its hint says why.
    for (TSpeedButton* b : {Statik1->SpeedButton6, Statik1->SpeedButton8, Statik1->SpeedButton53, Statik1->SpeedButton54}) {
        // The hint is rebuilt from the caption on each call, so the reason disappears when the
        // fire case ends and does not pile up over repeated calls.
        QString hint = b->caption().trimmed();
        if (fire_case && !b->isEnabled())
            hint += QLatin1Char('\n') + lookup_text(1012);
        b->setHint(hint);
    }
}

bool fire_case_shown()
{
    return (Statik1 && Statik1->Image_brand->visible()) || (ZelPlan && ZelPlan->feuer->tag() == 1);
}
