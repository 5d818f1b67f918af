// The utilisation view of a frame portal: the portal at a third of the
// report scale with one coloured mark per post, level and connection.
#include "Zelpl01.h"

#include "Auslastung_trastelu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "FramePictures.h"
#include "Graphics.h"
#include "Menus.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PartTargets.h"
#include "PortalReportSteps.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "UtilisationMarks.h"
#include "Zwischenspeicheru.h"
#include "konstruktionsauswahlu.h"

#include <QDir>

namespace {

TColor utilisation_colour(UtilisationClass c)
{
    switch (c) {
    case UtilisationClass::Red: return clRed;
    case UtilisationClass::Yellow: return clYellow;
    default: return clLime;
    }
}

std::array<double, uvCount> utilisation_values()
{
    const char* panels[uvCount] = {"Panel290", "Panel295", "Panel301a", "Panel385", "Panel390",
                                   "Panel286", "Panel298", "Panel305", "Panel309", "Panel411",
                                   "Panel406", "Panel401", "Panel395"};
    std::array<double, uvCount> v{};
    for (int i = 0; i < uvCount; ++i)
        v[size_t(i)] = parse_number(report_step_statik_caption(panels[i]));
    return v;
}

void utilisation_draw_marks(TCanvas* c, const UtilisationGeometry& g, const std::array<double, uvCount>& values)
{
    const int fontHeight = c->Font().height();
    for (const UtilisationMark& m : utilisation_marks(g)) {
        const double v = values[size_t(m.value)];
        const TColor colour = utilisation_colour(utilisation_colour_class(v));
        c->Pen().setWidth(1);
        c->Brush().setStyle(bsSolid);
        c->Brush().setColor(colour);
        if (m.shape == UtilisationMark::PostBar || m.shape == UtilisationMark::LevelBar) {
            c->Pen().setColor(colour);
            c->Rectangle(m.left, m.top, m.right, m.bottom);
        } else {
            c->Pen().setColor(clBlack);
            std::vector<TPoint> points;
            for (const UtilisationPoint& p : m.polygon)
                points.push_back(Point(p.x, p.y));
            c->Polygon(points);
        }
        const QString label = utilisation_mark_label(v);
        c->Font().setName(QStringLiteral("Arial"));
        c->Font().setColor(clBlack);
        if (m.vertical) {
            // Running upwards, centred on the bar.
            c->Font().setHeight(-12);
            c->Font().setOrientation(900);
            const int w = c->TextWidth(label), h = c->TextHeight(label);
            c->TextOut(m.labelX - h / 2, m.labelY + w / 2, label);
            c->Font().setOrientation(0);
            c->Font().setHeight(fontHeight);
        } else {
            const int w = c->TextWidth(label), h = c->TextHeight(label);
            c->TextOut(m.labelX - int(w * m.labelShiftW), m.labelY - int(h * m.labelShiftH), label);
        }
    }
}

}  // namespace

void TZelPlan::Ausl_TrastelClick(TObject*)
{
    const QString printFactor = Edit3->text();
    // The print factor and the flags are the user's again however the view ends.
    struct ViewReset {
        TZelPlan* z;
        QString factor;
        ~ViewReset()
        {
            z->Edit3->setText(factor);
            part_context().set_draw_target(dtEditor);
            z->Ausl_Trastel->setTag(0);
        }
    } reset{this, printFactor};
    Ausl_Trastel->setTag(1);
    Edit3->setText(QStringLiteral("1"));
    SpeedButton64->setDown(false);

    Drucken->prepare_for(TDrucken::Target::Preview, TDrucken::Family::Utilisation);
    report_step_recalculate_if_asked();
    if (SpeedButton28->down()) {
        Drucken->Panel8->setVisible(false);
        Drucken->setHeight(100);
        const bool goOn = Drucken->confirm();
        Drucken->Panel8->setVisible(true);
        Drucken->setHeight(271);
        if (!goOn)
            return;
    }
    // The view needs no construction file: the question is asked, a refusal
    // does not stop it; cancelled, nothing happens.
    if (!report_step_save_question())
        return;
    const QString folder = report_step_picture_folder();
    if (folder.isEmpty())
        return;

    report_step_clear_image(zwspeicher->Image1, 660, 780);
    const bool floor = konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down();
    const bool hung = konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down();
    try {
        if (floor || hung) {
            const PortalReportFrame fr = report_step_portal_frame();
            const double s = utilisation_mark_scale(fr.span, fr.postHeight);
            part_context().set_draw_target(dtFrameReport);
            PU_TX_DE_FB->Panel13->setColor(clBlack);
            (floor ? draw_portal_pufb : draw_portal_pu)(500, fr.span + 500, fr.postHeight, fr.level[0], fr.level1,
                                                        fr.level[1], fr.level2, fr.level[2], fr.level3, fr.post1,
                                                        fr.post2, fr.connector1, fr.connector2, s);
            PU_TX_DE_FB->Panel13->setColor(clSilver);
            (floor ? draw_floor_hatch : draw_ceiling_hatch)(s);
            PU_TX_DE_FB->Panel13->setColor(clBlack);
            UtilisationGeometry g;
            g.floor = floor;
            g.span = fr.span;
            g.postHeight = fr.postHeight;
            g.levelHeight = fr.level;
            g.anchors = fr.anchors;
            utilisation_draw_marks(zwspeicher->Image1->Canvas(), g, utilisation_values());
        }
    } catch (const std::exception& e) {
        report_step_show_error(e);
        return;
    }
    const QString file = QDir(folder).filePath(QStringLiteral("vorschpuDE_01.bmp"));
    if (!report_step_save_image(zwspeicher->Image1, file))
        return;
    try {
        auslastung_trastel->Image1->Picture()->LoadFromFile(file);
    } catch (const std::exception& e) {
        report_step_show_error(e);
        return;
    }
    part_context().set_draw_target(dtEditor);
    Ausl_Trastel->setTag(0);
    Edit3->setText(printFactor);
    auslastung_trastel->ShowModal();
}
