// The reports of a frame portal (hung from the ceiling or standing on the
// floor), its parts list and the two information documents of the
// catalogue page.
#include "Zelpl01.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "FramePictures.h"
#include "Graphics.h"
#include "Grids.h"
#include "Menus.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PartTargets.h"
#include "PortalPartsList.h"
#include "PortalReportPlan.h"
#include "PortalReportSteps.h"
#include "ReportRefusal.h"
#include "Pu_de_stu.h"
#include "Pu_imageu.h"
#include "Pu_tx_de_fbu.h"
#include "Report.h"
#include "ReportRun.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zwischenspeicheru.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "projektstatik.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace {

enum class PortalReportKind { Hung, Standing };

// The portal's pictures are drawn on the canvases of the shared picture
// stores, which the statics and pipe-clamp reports draw on too: the fonts
// the drawing sets there (scaled by the print factor) are put back when it
// ends, or the next report would scale them once more.
class CanvasFontsKept {
public:
    explicit CanvasFontsKept(std::initializer_list<TImage*> images)
    {
        for (TImage* image : images)
            if (image) {
                kept_.emplace_back(image, TFont());
                kept_.back().second.Assign(image->Canvas()->Font());
            }
    }
    ~CanvasFontsKept()
    {
        for (auto& [image, font] : kept_)
            image->Canvas()->Font().Assign(font);
    }
    CanvasFontsKept(const CanvasFontsKept&) = delete;
    CanvasFontsKept& operator=(const CanvasFontsKept&) = delete;

private:
    std::vector<std::pair<TImage*, TFont>> kept_;
};

// The six pictures of one report, drawn into the data folder.
bool portal_draw_pictures(PortalReportKind variant, const PortalReportFrame& fr, const QString& folder)
{
    const bool hung = variant == PortalReportKind::Hung;
    // Pictures of an earlier report must not stand in for levels that are
    // not drawn this time.
    for (const char* name : {"vorschpuDE.bmp", "vorschpuE1.bmp", "vorschpuE2.bmp", "vorschpuE3.bmp", "vorschpuV1.bmp",
                             "vorschpuV2.bmp"})
        QFile::remove(QDir(folder).filePath(QLatin1String(name)));

    const int f = StrToInt(ZelPlan->Edit3->text());
    const CanvasFontsKept fonts{zwspeicher->Image1, PU_Image->Image1, PU_Image->Image2, PU_Image->Image3};
    PartContext& pc = part_context();
    struct TargetReset {
        PartContext& pc;
        ~TargetReset() { pc.set_draw_target(dtEditor); }
    } reset{pc};

    // The portal with its loads, the hatching and the dimensions.
    report_step_clear_image(zwspeicher->Image1, 660 * f, 780 * f);
    const double s1 = portal_overview_scale(fr.span, fr.postHeight);
    pc.set_draw_target(dtFrameReport);
    PU_TX_DE_FB->Panel13->setColor(clBlack);
    (hung ? draw_portal_pu : draw_portal_pufb)(500, fr.span + 500, fr.postHeight, fr.level[0], fr.level1, fr.level[1],
                                               fr.level2, fr.level[2], fr.level3, fr.post1, fr.post2, fr.connector1,
                                               fr.connector2, s1);
    PU_TX_DE_FB->Panel13->setColor(clSilver);
    (hung ? draw_ceiling_hatch : draw_floor_hatch)(s1);
    PU_TX_DE_FB->Panel13->setColor(clBlack);
    (hung ? draw_frame_dimensions_pu : draw_frame_dimensions_pufb)(500, fr.span + 500, fr.postHeight, fr.level[0],
                                                                   fr.level[1], fr.level[2], fr.spanText, s1);
    if (!report_step_save_image(zwspeicher->Image1, QDir(folder).filePath(QStringLiteral("vorschpuDE.bmp"))))
        return false;

    // One diagram per level. The level-1 profile and its connectors stand
    // for every level: the diagrams read the other levels' results by number.
    const double s2 = portal_level_scale(fr.span);
    pc.set_draw_target(dtFrameDiagram1);
    for (int k = 1; k <= portal_level_count(fr.anchors); ++k) {
        report_step_clear_image(PU_Image->Image1, 660 * f, 2250);
        (hung ? draw_level_diagrams_pu : draw_level_diagrams_pufb)(350, fr.span + 350, fr.level1, fr.post1, fr.post2,
                                                                   fr.connector1, fr.connector2, k, s2);
        if (!report_step_save_image(PU_Image->Image1,
                                    QDir(folder).filePath(QStringLiteral("vorschpuE%1.bmp").arg(k))))
            return false;
    }

    // The two posts.
    const double s3 = portal_post_scale(fr.postHeight);
    report_step_clear_image(PU_Image->Image2, 750 * f, 780 * f);
    pc.set_draw_target(dtFrameDiagram2);
    (hung ? draw_post_v1_diagram_pu : draw_post_v1_diagram_pufb)(500, fr.postHeight, fr.level[0], fr.level[1],
                                                                 fr.level[2], fr.level1, fr.level2, fr.level3,
                                                                 fr.post1, s3);
    if (!report_step_save_image(PU_Image->Image2, QDir(folder).filePath(QStringLiteral("vorschpuV1.bmp"))))
        return false;
    report_step_clear_image(PU_Image->Image3, 750 * f, 780 * f);
    pc.set_draw_target(dtFrameDiagram3);
    (hung ? draw_post_v2_diagram_pu : draw_post_v2_diagram_pufb)(500, fr.postHeight, fr.level[0], fr.level[1],
                                                                 fr.level[2], fr.level1, fr.level2, fr.level3,
                                                                 fr.post2, s3);
    return report_step_save_image(PU_Image->Image3, QDir(folder).filePath(QStringLiteral("vorschpuV2.bmp")));
}

void portal_report(PortalReportKind variant)
{
    TZelPlan* z = ZelPlan;
    const bool partsList = PU_DE_ST && PU_DE_ST->tag() == 1;
    // The parts-list window sets its flag for each of its own runs; the
    // statics menu's commands must not inherit it.
    struct PartsListReset {
        ~PartsListReset()
        {
            if (PU_DE_ST)
                PU_DE_ST->setTag(0);
        }
    } partsListReset;
    // The editor is redrawn however the report ends.
    struct Redraw {
        TZelPlan* z;
        ~Redraw()
        {
            try {
                z->Neuzeichnen->Click();
            } catch (const std::exception& e) {
                report_step_show_error(e);
            }
        }
    } redraw{z};

    report_step_module_tags();
    z->SpeedButton64->setDown(false);

    const bool pdf = z->SpeichernalsPDFneu1->tag() == 1;
    const bool print = z->Druckenneu1->tag() == 1;
    Drucken->prepare_for(print ? TDrucken::Target::Print : pdf ? TDrucken::Target::Pdf : TDrucken::Target::Preview,
                         TDrucken::Family::Portal);
    // Refused before any dialog: a run that was refused left the figures and
    // the members of the construction calculated before it in the windows
    // the report reads, and warnings that refuse a PDF are named now.
    if (refuse_report_of_refused_run(false) || refuse_pdf_for_limits())
        return;
    // The dialog is asked every time, with or without automatic
    // recalculation, and "Abbruch" stops the report.
    if (!Drucken->confirm() || !report_step_saved_construction())
        return;
    const QString folder = report_step_picture_folder();
    if (folder.isEmpty())
        return;
    const QString constructionPath = projektstatik->Panel1->caption();

    try {
        const PortalReportFrame fr = report_step_portal_frame();
        // The parts the report lists: the same rows as the parts window.
        const PortalPartsRead parts = report_step_portal_parts();
        if (!parts.missing.isEmpty()) {
            Application->MessageBox(report_step_missing_part(parts.missing), lookup_text(284), MB_OK | MB_ICONWARNING);
            return;
        }
        const PortalPartsList listed = portal_parts_list(parts.input, 10);
        const bool limits = report_step_warnings_shown();
        if (!report_step_load_template(variant == PortalReportKind::Hung ? QStringLiteral("pontix_puDE.xml")
                                                                      : QStringLiteral("pontix_puFB.xml")))
            return;
        Report* report = DataModule1->frxReport1;
        PortalDataSetInput counts;
        counts.anchors = fr.anchors;
        counts.pointLoads = berechnung_DE->LB_Bel_V->items().Count();
        counts.distributedLoads = berechnung_DE->LB_SL_VE->items().Count();
        counts.partsListMode = partsList;
        counts.orderListTicked = Drucken->CheckListBox1->Count() > 7 && Drucken->CheckListBox1->checked(7);
        counts.sawRows = int(listed.sawRows.size());
        counts.orderRows = int(listed.orderRows.size());
        const PortalDataSetCounts c = portal_data_set_counts(counts);
        DataModule1->userDataSet(QStringLiteral("frxUser_PU01")).setRangeEndCount(c.pu01);
        DataModule1->userDataSet(QStringLiteral("frxUser_PU02")).setRangeEndCount(c.pu02);
        DataModule1->userDataSet(QStringLiteral("frxUser_PUSL")).setRangeEndCount(c.pusl);
        DataModule1->userDataSet(QStringLiteral("frxUser_ST")).setRangeEndCount(c.st);
        DataModule1->userDataSet(QStringLiteral("frxUser_BE")).setRangeEndCount(c.be);
        DataModule1->userDataSet(QStringLiteral("frxUser_PU03")).setRangeEndCount(c.pu03);
        report_step_pdf_settings(constructionPath);

        if (!portal_draw_pictures(variant, fr, folder))
            return;
        const std::map<int, bool> pages =
            portal_page_visibility({fr.anchors, limits, partsList, z->SB_4C->down()});
        for (const auto& [index, visible] : pages)
            report->page(index).setVisible(visible);

        ReportRunScope run(ReportRun{1, partsList, Drucken->Land1->tag()});
        report_step_output(!limits, limits, true);
    } catch (const std::exception& e) {
        report_step_show_error(e);
    }
}

void portal_fill_grid_row(TStringGrid* grid, int row, const PortalPartsRow& cells)
{
    for (int col = 0; col < 6; ++col)
        grid->setCells(col, row, cells[size_t(col)]);
}

// The document's title (its heading on the page) names the preview.
void information_report(const QString& file, int titleText)
{
    if (!report_step_load_template(file))
        return;
    Report* report = DataModule1->frxReport1;
    report->previewOptions().buttons = 0;
    // The preview's title names the document, in the user's language, not
    // the template's file or the report written before.
    report->pdfExport().title = lookup_text(titleText);
    if (!report->ShowReport())
        Application->MessageBox(report->lastError(), lookup_text(8), MB_OK | MB_ICONERROR);
}

}  // namespace

void TZelPlan::VorschauPU1Click(TObject*)
{
    portal_report(PortalReportKind::Hung);
}

void TZelPlan::VorschauPUFBClick(TObject*)
{
    portal_report(PortalReportKind::Standing);
}

void TZelPlan::SpeedButton62Click(TObject*)
{
    if (!PU_DE_ST)
        return;
    try {
        const PortalPartsRead read = report_step_portal_parts();
        if (!read.missing.isEmpty()) {
            Application->MessageBox(report_step_missing_part(read.missing), lookup_text(284), MB_OK | MB_ICONWARNING);
            return;
        }
        const PortalPartsList list = portal_parts_list(read.input);
        const std::pair<TStringGrid*, const std::vector<PortalPartsRow>*> grids[] = {
            {PU_DE_ST->StringGrid2, &list.sawRows}, {PU_DE_ST->StringGrid1, &list.orderRows}};
        for (const auto& [grid, rows] : grids) {
            const int widths[] = {60, 80, 80, 80, 300, -1};
            for (int col = 0; col < 6; ++col)
                grid->setColWidths(col, widths[col]);
            // The grid holds the list's rows, none of an earlier portal's.
            grid->setRowCount(int(rows->size()) + 1);
            for (size_t row = 0; row < rows->size(); ++row)
                portal_fill_grid_row(grid, int(row) + 1, (*rows)[row]);
        }
        PU_DE_ST->StatusBar1->setSimpleText(list.statusLine);
        PU_DE_ST->Panel6->setCaption(list.weightLine);
        for (TStringGrid* grid : {PU_DE_ST->StringGrid1, PU_DE_ST->StringGrid2}) {
            grid->setCol(5);
            grid->setRow(1);
        }
    } catch (const std::exception& e) {
        report_step_show_error(e);
        return;
    }
    PU_DE_ST->frameReportHung = [this](TObject* s) { VorschauPU1Click(s); };
    PU_DE_ST->frameReportStanding = [this](TObject* s) { VorschauPUFBClick(s); };
    PU_DE_ST->ShowModal();
}

void TZelPlan::SpeedButton56Click(TObject*)
{
    information_report(QStringLiteral("pontix_IF_RE.xml"), 1001);
}

void TZelPlan::SpeedButton57Click(TObject*)
{
    information_report(QStringLiteral("pontix_IF_AB.xml"), 1392);
}
