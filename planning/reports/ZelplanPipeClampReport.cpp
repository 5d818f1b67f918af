// The report of a pipe clamp at the ceiling: the statics report's row lists
// and the clamp's drawing in a template of its own.
#include "Zelpl01.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Fastseitenu.h"
#include "Graphics.h"
#include "HeightScale.h"
#include "Menus.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PartTargets.h"
#include "PortalReportSteps.h"
#include "ReportRefusal.h"
#include "Report.h"
#include "ReportRun.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "SystemDataValues.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenmodul1.h"
#include "projektstatik.h"

#include <QDir>

namespace {

// Runs a row-list command of the report lists by its button and counts the
// lines of its list (0 while the list does not exist).
int clamp_list_lines(const char* button, const char* list)
{
    if (!fastseiten)
        return 0;
    if (auto* b = fastseiten->findChild<TButton*>(QLatin1String(button)))
        b->Click();
    auto* lines = fastseiten->findChild<TListBox*>(QLatin1String(list));
    return lines ? lines->items().Count() : 0;
}

void clamp_set_rows(const char* dataSet, int rows)
{
    DataModule1->userDataSet(QLatin1String(dataSet)).setRangeEndCount(rows);
}

bool clamp_draw_picture(const QString& folder)
{
    const int f = StrToInt(ZelPlan->Edit3->text());
    TImage* image = zwspeicher->Image1;
    ReportPictureTools tools(image);
    report_step_clear_image(image, 660 * f, 780 * f);
    PartContext& pc = part_context();
    const EditorViewKept editorView;
    pc.set_draw_target(dtReport);
    tools.fresh();
    TCanvas* c = image->Canvas();
    Graph01->PaintBox1Paint(nullptr);
    // The diagrams scale the canvas font by the print factor themselves:
    // they start from the fresh picture's tools, not from the drawing's.
    tools.fresh();
    const int k = StrToInt(Statik1->konstruk->caption());
    c->Brush().setStyle(bsSolid);
    c->Brush().setColor(clWhite);
    c->Pen().setColor(clBlack);
    if (k == 0) {
        // The strip below stays white: the clamp has no member, so the
        // moment and deflection diagrams would be empty axes under a
        // drawing that shows the forces already.
        c->FillRect(TRect(0, 780 * f - 220 * f, 660 * f, 780 * f));
        c->Pen().setWidth(1);
        c->MoveTo(20 * f, 0);
        c->LineTo(20 * f, 780 * f - 220 * f);
    } else {
        c->FillRect(TRect(660 * f - 280 * f, 0, 660 * f, 780 * f));
        c->Pen().setWidth(f);
        c->MoveTo(20 * f, 0);
        c->LineTo(20 * f, 780 * f);
        draw_height_scale(3);
        Graph01->PaintBox5Paint(nullptr);
    }
    pc.set_draw_target(dtEditor);
    return report_step_save_image(image, QDir(folder).filePath(QStringLiteral("vorschbm03.bmp")));
}

}  // namespace

void TZelPlan::Vorschau_RSClick(TObject*)
{
    report_step_module_tags();
    if (DBTeile)
        DBTeile->clear_marks_and_paint(false);  // a failure ends the command
    const bool pdf = SpeichernalsPDFneu1->tag() == 1;
    const bool print = Druckenneu1->tag() == 1;
    Drucken->prepare_for(print ? TDrucken::Target::Print : pdf ? TDrucken::Target::Pdf : TDrucken::Target::Preview,
                         TDrucken::Family::Statics);
    // A clamp has no member for the beam analysis, so every run ends with
    // automatic recalculation released and nothing tells whether the clamp's
    // figures are those of the construction as it stands: they are
    // calculated anew, as the print option would, before anything is shown.
    report_step_recalculate(this);
    if (refuse_pdf_for_limits()) {
        Neuzeichnen->Click();
        return;
    }
    int copies = Drucken->confirm() ? Drucken->copies() : 0;
    if (copies > 0 && !report_step_saved_construction())
        copies = 0;
    if (copies <= 0) {
        Neuzeichnen->Click();
        return;
    }
    const QString constructionPath = projektstatik->Panel1->caption();
    const QString folder = report_step_picture_folder();
    if (folder.isEmpty() || !report_step_load_template(QStringLiteral("pontix_RS.xml"))) {
        Neuzeichnen->Click();
        return;
    }
    report_step_pdf_settings(constructionPath);
    try {
        if (!clamp_draw_picture(folder)) {
            Neuzeichnen->Click();
            return;
        }
        clamp_set_rows("UserPage2_1", clamp_list_lines("PL01", "LB_PL"));
        clamp_set_rows("UserPage2_3", clamp_list_lines("LaBe01", "LB_LaBe"));
        clamp_set_rows("UserPage2_5", projektstatik->Memo5->lines().Count());
        clamp_list_lines("FehlerWarnungen", "LB_FW");
        clamp_set_rows("UserPage2_4", 1);
        clamp_set_rows("UserPage3_1", 1);
        clamp_set_rows("UserPage4_1", clamp_list_lines("BeBe01", "LB_BeBe"));
        clamp_set_rows("UserPage4_2", clamp_list_lines("Knick01", "LB_Knick"));
        clamp_set_rows("UserPage4_3", clamp_list_lines("Anker", "LB_anker"));
        clamp_set_rows("UserPage4_4", clamp_list_lines("Hinweise", "LB_HW"));
        clamp_set_rows("UserPage4_5", std::max(1, projektstatik->Memo7->lines().Count()));
        clamp_set_rows("UserPage4_6", 1);

        const bool warnings = report_step_warnings_shown();
        // In the fire case the PDF is written even beyond the cold limits.
        const bool refused = limits_refuse_pdf(Statik1->Memo1->lines().Count(), TB_Fehler->down(), feuer->tag() == 1);
        ReportRunScope run(ReportRun{1, false, Drucken->Land1->tag()});
        report_step_output(!warnings, refused, false);
    } catch (const std::exception& e) {
        report_step_show_error(e);
    }
    part_context().set_draw_target(dtEditor);
    Neuzeichnen->Click();
}
