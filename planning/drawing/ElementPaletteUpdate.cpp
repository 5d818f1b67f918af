#include "ElementPaletteUpdate.h"

#include "Buttons.h"
#include "ADODB.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "datenmodul1.h"
#include "ElementPalette.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

QImage bearing_glyph(const QString& name)
{
    static const QStringList names{"LL_U", "LL_O", "FL_U", "FL_O", "LL_L", "LL_R", "FL_L", "FL_R"};
    const int i = names.indexOf(name);
    QImage img(25, 25, QImage::Format_RGB32);
    if (i < 0)
        return QImage();
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 128, 0));
    const bool floating = name.startsWith(QLatin1String("LL"));
    // Drawn for "below"; the others are turned about the centre.
    const int turns[] = {0, 2, 0, 2, 1, 3, 1, 3};
    p.translate(12.5, 12.5);
    p.rotate(90.0 * turns[i]);
    p.translate(-12.5, -12.5);
    p.drawLine(2, 4, 22, 4);  // the member
    p.drawPolygon(QPolygon({QPoint(12, 5), QPoint(5, 14), QPoint(19, 14)}));
    p.drawLine(3, 16, 21, 16);
    if (floating)
        p.drawLine(3, 19, 21, 19);
    return img;
}

void update_element_palette(int palette_state)
{
    if (!Statik1)
        return;
    const int k = StrToInt(Statik1->konstruk->caption());
    const BearingGlyphs glyphs = bearing_glyphs(k);
    const char* bearings[] = {"SpeedButton1", "SpeedButton13", "SpeedButton2", "SpeedButton17"};
    for (int i = 0; i < 4; ++i)
        if (auto* b = Statik1->findChild<TSpeedButton*>(QString::fromLatin1(bearings[i])))
            b->setGlyph(bearing_glyph(glyphs.names[i]));
    if (auto* b = Statik1->findChild<TSpeedButton*>(QStringLiteral("SpeedButton49")))
        b->setVisible(glyphs.beam_bracket_visible);
    int rows = 0;
    bool fwd_ug = false;
    if (palette_state == 6) {
        rows = DataModule1 && DataModule1->ADOQuery_BE_ohne->Active() ? DataModule1->ADOQuery_BE_ohne->RecordCount() : 0;
        if (ZelPlan)
            if (auto* b = ZelPlan->findChild<TToolButton*>(QStringLiteral("FWD_UG")))
                fwd_ug = b->down();
    }
    for (const PaletteButtonState& s : palette_enabled_states(palette_state, k, rows, fwd_ug)) {
        if (!s.enabled)
            continue;
        if (auto* b = Statik1->findChild<TSpeedButton*>(s.button))
            b->setEnabled(*s.enabled);
    }
}
