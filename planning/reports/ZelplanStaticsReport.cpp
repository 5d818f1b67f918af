// The statics report of the main window: preview, PDF file or printout of
// a calculated construction, and the statics menu's entries that choose the
// report by construction kind.
#include "Zelpl01.h"
#include "FileState.h"
#include "FailureMessages.h"

#include "PortalReportSteps.h"
#include "TextLookup.h"

#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExceptionWording.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Fastseitenu.h"
#include "Folders.h"
#include "FoundationRoutines.h"
#include "Graphics.h"
#include "Grids.h"
#include "HeightScale.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Pu_de_stu.h"
#include "PartCanvas.h"
#include "Processes.h"
#include "Report.h"
#include "ReportOutput.h"
#include "ReportRefusal.h"
#include "ReportRun.h"
#include "Statik01.h"
#include "StaticsReportRules.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "SystemDataValues.h"
#include "Werbungu.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "projektstatik.h"
#include "zelmorbild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const statics_pdf_author = "Zelmor";
const char* const statics_pdf_creator = "Qxr Hard- und Software";

// Sets a menu item's Tag for the length of a report run, also when the run
// ends with an error.
class StaticsModeTag {
public:
    explicit StaticsModeTag(TMenuItem* item) : item_(item) { item_->setTag(1); }
    ~StaticsModeTag() { item_->setTag(0); }
    StaticsModeTag(const StaticsModeTag&) = delete;
    StaticsModeTag& operator=(const StaticsModeTag&) = delete;

private:
    TMenuItem* item_;
};

void statics_alert(const QString& text, int mode = 0)
{
    Application->MessageBox(text, lookup_text(8, mode), MB_OK | MB_ICONWARNING);
}

void statics_count(const char* dataSet, int rows)
{
    DataModule1->userDataSet(QLatin1String(dataSet)).setRangeEndCount(rows);
}

// The construction drawing with its result diagram as the report's picture.
// Returns false (after saying why) when the picture cannot be written.
bool statics_write_drawing(const QString& file)
{
    const int f = StrToInt(ZelPlan->Edit3->text());
    const int w = 660 * f, h = 780 * f;
    TImage* image = zwspeicher->Image1;
    // A white picture of the report's size; the construction painting
    // clears it again before it draws, so it is filled only when made.
    TBitmap* blank = image->Picture()->Bitmap();
    if (blank->width() != w || blank->height() != h) {
        blank->SetSize(w, h);
        blank->Canvas()->Brush().setColor(clWhite);
        blank->Canvas()->Brush().setStyle(bsSolid);
        blank->Canvas()->FillRect(Rect(0, 0, w, h));
    }
    DBTeile->setTag(dtReport);
    try {
        const EditorViewKept editorView;
        ReportPictureTools tools(image);
        TCanvas* cv = image->Canvas();
        Graph01->PaintBox1Paint(Graph01);
        // The diagrams scale the canvas font by the print factor themselves:
        // they start from the fresh picture's tools, not from the drawing's.
        tools.fresh();
        if (StrToInt(Statik1->konstruk->caption()) == 0) {
            // The moment and deflection diagram takes a white band along the foot.
            cv->Brush().setColor(clWhite);
            cv->FillRect(Rect(0, h - 220 * f, w, h));
            cv->Pen().setColor(clBlack);
            cv->Pen().setWidth(1);
            cv->MoveTo(20 * f, 0);
            cv->LineTo(20 * f, h - 220 * f);
            Graph01->PaintBox4Paint(Graph01);
        } else {
            // Hung or standing constructions get the diagram along the right edge.
            cv->Brush().setColor(clWhite);
            cv->FillRect(Rect(w - 280 * f, 0, w, h));
            cv->Pen().setColor(clBlack);
            cv->Pen().setWidth(f);
            cv->MoveTo(20 * f, 0);
            cv->LineTo(20 * f, h);
            draw_height_scale(3);
            Graph01->PaintBox5Paint(Graph01);
        }
    } catch (...) {
        DBTeile->setTag(0);
        throw;
    }
    DBTeile->setTag(0);
    // An old picture must not stand in for one that could not be written.
    QFile::remove(file);
    try {
        // Rewritten before every report that reads it: replaced whole, but
        // not waited for on the disk.
        image->Picture()->SaveToFile(file, FileSync::Scratch);
    } catch (const std::exception& e) {
        // The PDF command names the PDF that did not come of it and where the
        // report's picture could not go: the picture is the program's own.
        const bool pdf = ZelPlan->SpeichernalsPDFneu1->tag() == 1;
        const auto* io = dynamic_cast<const EInOutError*>(&e);
        if (pdf && io && !io->reason().isEmpty()) {
            const QString name = QFileInfo(construction_files::offered_save_path(
                                               statics_pdf_proposal(projektstatik->Panel1->caption())))
                                     .fileName();
            statics_alert(lookup_text(1863).arg(name, QDir::toNativeSeparators(QFileInfo(file).absolutePath()),
                                                io->reason())
                          + QLatin1Char('\n') + lookup_text(1801));
        } else {
            // The program's words for the cause where it has them, else
            // the picture that could not be written: never the toolkit's.
            const QString words = exception_wording_of(e);
            statics_alert((words.isEmpty() ? lookup_text(1279).arg(QDir::toNativeSeparators(file)) : words)
                          + (pdf ? QLatin1Char('\n') + lookup_text(1801) : QString()));
        }
        return false;
    }
    if (!QFileInfo::exists(file)) {
        statics_alert(lookup_text(1279).arg(QDir::toNativeSeparators(file)));
        return false;
    }
    return true;
}

StaticsPageInput statics_page_input(bool fireCase)
{
    StaticsPageInput in;
    in.fireCase = fireCase;
    if (fireCase) {  // the stresses only decide in the fire case
        in.maxBendingStress = StrToFloat(Statik1->maxBS->caption());
        in.allowedStress = StrToFloat(Statik1->Panel11->caption());
    }
    in.warningLines = Statik1->Memo1->lines().Count();
    in.errorDisplay = ZelPlan->TB_Fehler->down();
    in.bucklingFlag = knick->Panel3->caption() == QLatin1String("1");
    in.fireErrorFlag = ZelPlan->Panel11->caption() == QLatin1String("1");
    for (int i = 0; i < kStaticsGuideChapters; ++i)
        in.guideChapters[i] = BSLF && i < BSLF->CheckListBox1->items().Count() && BSLF->CheckListBox1->checked(i);
    in.projectPicture = zelmorbild->CheckBox1->checked();
    in.customerEdition = ZelPlan->SB_4C->down();
    return in;
}

}  // namespace

void TZelPlan::Vorschau1Click(TObject*)
{
    Tkonstruktionsauswahl* kinds = konstruktionsauswahl;
    if (kinds->SP_UP_DE->down()) {
        PU_DE_ST->setTag(0);
        VorschauPU1Click(this);
    } else if (kinds->SP_UP_FB->down()) {
        PU_DE_ST->setTag(0);
        VorschauPUFBClick(this);
    } else if (kinds->SP_RS_DE->down()) {
        Vorschau_RSClick(this);
    } else {
        PU_DE_ST->setTag(0);
        Vorschauneu1Click(this);
    }
}

void TZelPlan::SpeichernalsPDFneu1Click(TObject*)
{
    StaticsModeTag pdf(SpeichernalsPDFneu1);
    try {
        run_report_of_construction_kind();
    } catch (const Exception& e) {
        // A write that failed on the way (the calculation's data, a picture,
        // the file): the user learns the cause and that no PDF was made.
        statics_alert(pdf_not_made_message(e));
    }
}

void TZelPlan::Druckenneu1Click(TObject*)
{
    StaticsModeTag print(Druckenneu1);
    run_report_of_construction_kind();
}

void TZelPlan::run_report_of_construction_kind()
{
    Tkonstruktionsauswahl* kinds = konstruktionsauswahl;
    if (kinds->SP_UP_DE->down())
        VorschauPU1Click(this);
    else if (kinds->SP_UP_FB->down())
        VorschauPUFBClick(this);
    else if (kinds->SP_RS_DE->down())
        Vorschau_RSClick(this);
    else
        Vorschauneu1Click(this);
}

void TZelPlan::Vorschauneu1Click(TObject*)
{
    // Called, not clicked: a failure here (a full disk) ends the command
    // and is said once by it, not by a box of its own before the run goes on.
    DBTeile->clear_marks_and_paint(false);
    Vorschauneu1->setTag(1);
    for (TMenuItem* other : {Vorschauneu2, Vorschauneu3, Vorschauneu4, Vorschauneu5})
        other->setTag(0);

    const bool pdf = SpeichernalsPDFneu1->tag() == 1;
    const bool print = !pdf && Druckenneu1->tag() == 1;
    const TDrucken::Target target = pdf ? TDrucken::Target::Pdf : print ? TDrucken::Target::Print
                                                                       : TDrucken::Target::Preview;
    Drucken->prepare_for(target, TDrucken::Family::Statics);
    const bool fireCase = feuer->tag() != 0;
    brand->setTag(fireCase ? 1 : 0);
    // Results that no run made for the construction as it stands are
    // calculated first, the same way the print option does it; a run that
    // stopped at a check refuses the report, saying at what it stopped.
    if (refuse_report_of_refused_run(fireCase)) {
        Neuzeichnen->Click();
        return;
    }
    // A PDF that the warnings refuse says so now, naming them, not after the
    // print dialog, the save question and the making of the report.
    if (refuse_pdf_for_limits()) {
        Neuzeichnen->Click();
        return;
    }
    // Only "OK" or "weiter" go on; the close box cancels like "Abbruch".
    // Cancelling the page range ends the command: nothing more is asked.
    if (!Drucken->confirm()) {
        Neuzeichnen->Click();
        return;
    }
    const QString program = WERBUNG->Edit1->text();

    // Escape and the close box cancel: nothing happens.
    if (!report_step_save_question()) {
        Neuzeichnen->Click();
        return;
    }
    const ReportTarget reportTarget = pdf ? ReportTarget::Pdf : print ? ReportTarget::Print : ReportTarget::Preview;
    // Preview and PDF print one copy; the copies field counts in print mode.
    int copies = print ? Drucken->copies() : 1;
    const QString file = projektstatik->Panel1->caption();
    if (file.isEmpty()) {
        copies = 0;
        Application->MessageBox(report_step_save_first_text(reportTarget), lookup_text(8), MB_OK | MB_ICONWARNING);
    }
    if (copies > 0 && !report_step_save_changes(reportTarget))
        copies = 0;
    if (copies > 0)
        produce_statics_report(program, file, int(target), copies, fireCase);
    Neuzeichnen->Click();
}

void TZelPlan::produce_statics_report(const QString& program, const QString& file, int targetValue, int copies,
                                      bool fireCase)
{
    const auto target = TDrucken::Target(targetValue);
    Report* report = DataModule1->frxReport1;
    // A report without its own template would print another report's pages.
    if (!report->LoadFromFile(program + QStringLiteral("/Data/pontix_mf.xml"))) {
        statics_alert(report->lastError());
        return;
    }
    PdfExportOptions& pdf = report->pdfExport();
    pdf.author = QString::fromLatin1(statics_pdf_author);
    pdf.creator = QString::fromLatin1(statics_pdf_creator);
    pdf.title = statics_pdf_title(file);
    // The document's properties speak the report's language.
    pdf.subject = lookup_text(1850, 10);
    pdf.fileName = file + QStringLiteral(".pdf");

    const QString dataFolder = user_data_folder();
    if (!QDir().mkpath(dataFolder)) {
        statics_alert(lookup_text(1263).arg(QDir::toNativeSeparators(dataFolder)));
        return;
    }

    const bool anchorCeiling = matrix4C->DE_AN_Pontix->down();
    if (anchorCeiling) {
        statics_count("UserPage2_1", berechnung_DE->LB_Bel_V->Count());
    } else {
        fastseiten->PL01Click(this);
        statics_count("UserPage2_1", fastseiten->LB_PL->Count());
    }
    fastseiten->SL01Click(this);
    statics_count("UserPage2_2", fastseiten->LB_SL->Count());
    if (anchorCeiling) {
        statics_count("UserPage2_3", KBelastungen->StringGrid1->rowCount());
    } else {
        fastseiten->LaBe01Click(this);
        statics_count("UserPage2_3", fastseiten->LB_LaBe->Count());
    }
    statics_count("UserPage2_5", projektstatik->Memo5->lines().Count());
    fastseiten->FehlerWarnungenClick(this);
    const int warningLines = Statik1->Memo1->lines().Count();
    const double u = fireCase ? StrToFloat(brand->Edit2->text()) : 0;
    const StaticsFireCounts fire = statics_fire_counts(fireCase, u, Panel11->caption() == QLatin1String("1"),
                                                       fastseiten->LB_FW->Count(), warningLines);
    statics_count("UserPage2_4", fire.warnings);
    statics_count("UserPage4_8", fire.holds);
    statics_count("UserPage4_9", fire.exceeded);
    statics_count("UserPage4_7", fireCase ? 1 : 0);

    const QString drawing = dataFolder + QStringLiteral("/vorschbm03.bmp");
    if (!statics_write_drawing(drawing))
        return;
    // The PDF carries the drawing as a JPEG: encoded while the lists and
    // pages are made.
    if (target == TDrucken::Target::Pdf)
        report::encode_for_pdf_ahead(picture_written_to(drawing));
    statics_count("UserPage3_1", 1);

    fastseiten->BeBe01Click(this);
    fastseiten->Knick01Click(this);
    fastseiten->AnkerClick(this);
    fastseiten->HinweiseClick(this);
    statics_count("UserPage4_1", fastseiten->LB_BeBe->Count());
    statics_count("UserPage4_2", fastseiten->LB_Knick->Count());
    statics_count("UserPage4_3", fastseiten->LB_anker->Count());
    statics_count("UserPage4_4", fastseiten->LB_HW->Count());
    statics_count("UserPage4_5", std::max(1, projektstatik->Memo7->lines().Count()));
    statics_count("UserPage4_6", 1);

    StaticsPageInput pages = statics_page_input(fireCase);
    pages.fireUtilisation = u;
    const StaticsPageSelection selection = statics_page_selection(pages);
    if (selection.fireErrorFlag)
        Panel11->setCaption(QStringLiteral("1"));
    for (int i = 0; i < kStaticsReportPages; ++i)
        if (selection.visible[i])
            report->page(i).setVisible(*selection.visible[i]);

    const bool limitsExceeded = pages.warningLines >= 1 && TB_Fehler->down();
    // The cover's alarm stands in every report of this state.
    const bool pdfRefused = limits_refuse_pdf(pages.warningLines, TB_Fehler->down(), fireCase);
    ReportRunScope run(ReportRun{1, false, Drucken->Land1->tag()});
    if (target == TDrucken::Target::Preview) {
        int& buttons = report->previewOptions().buttons;
        if (limitsExceeded)
            buttons &= ~PreviewOptions::Export;
        else
            buttons |= PreviewOptions::Export;
        buttons |= PreviewOptions::Print | PreviewOptions::Zoom | PreviewOptions::Find;
        if (!report->ShowReport())
            statics_alert(report->lastError());
        return;
    }
    if (target == TDrucken::Target::Pdf) {
        if (pdfRefused) {
            statics_alert(report_refusal_text(RefusalTarget::Pdf, false, 10), 10);
            return;
        }
        SaveDialog2->FileName = construction_files::offered_save_path(statics_pdf_proposal(file));
        if (!SaveDialog2->Execute())
            return;
        pdf.fileName = SaveDialog2->FileName;
        if (!report->PrepareReport() || !report->ExportPdf()) {
            statics_alert(report->lastError());
            return;
        }
        const OsResult opened = open_document(pdf.fileName);
        if (!opened)
            statics_alert(os_failure_message(opened));
        return;
    }
    // Warnings do not stop a printout.
    PrintOptions& options = report->printOptions();
    options.printer = Drucken->printer();
    options.copies = copies;
    if (!report->PrepareReport() || !report->Print())
        statics_alert(report->lastError());
}
