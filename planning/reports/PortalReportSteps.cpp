/*
 * Supplies the single steps from which a portal report is put together: saving first, template,
 * PDF properties, pictures, recalculation, reading the frame and its parts, and output. The target
 * is not passed through but read from the tags of two menu items, so these must be set before the
 * steps run. Steps that can stop the report return false or an empty string after telling the
 * user, unless the user cancelled. What drawing changes in the canvas tools and the editor's view
 * is put back by two guard classes at the end of their scope.
 */
#include "PortalReportSteps.h"
#include "FileState.h"
#include "FailureMessages.h"
#include "FoundationRoutines.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ChangeMark.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "DialogHost.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "FrameOrder.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "Graphics.h"
#include "Druckop.h"
#include "PaintControls.h"
#include "Menus.h"
#include "PortalReportPlan.h"
#include "Processes.h"
#include "Pu_tx_de_fbu.h"
#include "Report.h"
#include "ReportRefusal.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "projektstatik.h"

#include <QDir>

#include <map>

namespace {

int steps_message(const QString& text, const QString& caption, int flags)
{
    return Application->MessageBox(text, caption, flags);
}

// An absent project window and an empty caption give the same answer: the construction has no file
// yet.
QString steps_construction_path()
{
    return projektstatik ? projektstatik->Panel1->caption() : QString();
}

}  // namespace

// Marks the first of five preview entries and clears the other four, so exactly one carries tag 1
// afterwards.
void report_step_module_tags()
{
    if (!ZelPlan)
        return;
    ZelPlan->Vorschauneu1->setTag(1);
    for (TMenuItem* item : {ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3, ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5})
        item->setTag(0);
}

// True means go on, not saved: it is also the answer after No. The caller therefore has to look at
// the path again itself.
bool report_step_save_question()
{
    const bool untitled = !Graph01 || Graph01->Panel34->caption().isEmpty();
    if (!untitled && !steps_construction_path().isEmpty())
        return true;
    // Escape and the close box cancel: nothing happens.
    const int answer = steps_message(lookup_text(295), lookup_text(124), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return true;
    if (answer != IDYES)
        return false;
    // Set before the save is started, so the tag is already in place while Speichern1Click runs.
    ZelPlan->Panelvorschau->setTag(1);
    if (Graph01)
        Graph01->Speichern1Click(nullptr);
    return true;
}

// Asks about a changed construction that already has a file. Without a path or without changes
// there is nothing to ask, and No goes on with the file left as it is.
bool report_step_save_changes(ReportTarget target)
{
    if (steps_construction_path().isEmpty() || !change_mark::construction_changed())
        return true;
    // An unchanged construction is not written again, and a changed one
    // replaces its file only when the user says so: a report of an
    // experiment must not overwrite the construction kept before.
    const int text = target == ReportTarget::Pdf ? 1369 : target == ReportTarget::Print ? 1471 : 1470;
    const int answer = steps_message(lookup_text(text), lookup_text(124), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return true;
    // Escape and Cancel stop the report here, and so does a missing editor window, since nothing
    // could carry out the save.
    if (answer != IDYES || !Graph01)
        return false;
    ZelPlan->Panelvorschau->setTag(1);
    Graph01->Speichern1Click(nullptr);
    // A save that failed has said so; the report waits for it.
    return !change_mark::construction_changed();
}

// PDF is tested first and wins if both tags are 1. Neither tag, or no main window, means preview.
ReportTarget report_step_target()
{
    if (ZelPlan && ZelPlan->SpeichernalsPDFneu1->tag() == 1)
        return ReportTarget::Pdf;
    if (ZelPlan && ZelPlan->Druckenneu1->tag() == 1)
        return ReportTarget::Print;
    return ReportTarget::Preview;
}

// Joins the reason with a second, indented line between dashes that depends on the target. For
// printing that is text 276, a line break and tab, then text 67 as "-...-".
QString report_step_save_first_text(ReportTarget target)
{
    const bool pdf = target == ReportTarget::Pdf;
    const int cancelled = pdf ? 1910 : target == ReportTarget::Print ? 67 : 2106;
    return lookup_text(pdf ? 2141 : 276) + QStringLiteral(" \n\t -") + lookup_text(cancelled) + QLatin1Char('-');
}

// The order matters: the first question may give the construction a path, the check then refuses
// one still without, and only then is there a file whose changes can be asked about. After a
// successful save the last step finds no change and asks nothing.
bool report_step_saved_construction()
{
    if (!report_step_save_question())
        return false;
    if (steps_construction_path().isEmpty()) {
        steps_message(report_step_save_first_text(report_step_target()), lookup_text(8), MB_OK | MB_ICONWARNING);
        return false;
    }
    return report_step_save_changes(report_step_target());
}

QString report_step_picture_folder()
{
    const QString folder = user_data_folder();
    // mkpath also creates missing parent folders and succeeds when the folder exists. The empty
    // name is tested separately, before any folder is made. Callers must treat an empty result as
    // a stop; the message has already been shown.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        steps_message(lookup_text(1262).arg(folder),
                      lookup_text(8), MB_OK | MB_ICONERROR);
        return QString();
    }
    return folder;
}

bool report_step_load_template(const QString& file)
{
    // The folder entered in the WERBUNG window takes precedence if that window exists; otherwise
    // the program's own folder is used. The template is expected in Data below it.
    const QString program = WERBUNG ? WERBUNG->Edit1->text() : program_folder();
    const QString path = QDir(program).filePath(QStringLiteral("Data/") + file);
    if (DataModule1->frxReport1->LoadFromFile(path))
        return true;
    steps_message(lookup_text(1278).arg(path) + QLatin1Char('\n') + DataModule1->frxReport1->lastError(),
                  lookup_text(8), MB_OK | MB_ICONERROR);
    return false;
}

void report_step_pdf_settings(const QString& constructionPath)
{
    PdfExportOptions& pdf = DataModule1->frxReport1->pdfExport();
    pdf.author = QStringLiteral("Zelmor");
    pdf.title = portal_pdf_title(constructionPath);
    pdf.creator = QStringLiteral("Zelmor Befestigungstechnik GmbH");
    // The document's properties speak the report's language.
    pdf.subject = lookup_text(1850, 10);
    // The extension is appended, not exchanged: a construction "hall.abc" gives "hall.abc.pdf".
    // report_step_output replaces this name with the one chosen in the save dialog.
    pdf.fileName = constructionPath + QStringLiteral(".pdf");
}

void report_step_clear_image(TImage* image, int w, int h)
{
    TBitmap bmp;
    bmp.SetSize(w, h);
    bmp.Canvas()->Brush().setColor(clWhite);
    bmp.Canvas()->FillRect(TRect(0, 0, w, h));
    // The control keeps its place but takes the bitmap's size, so one drawn pixel is one shown
    // pixel.
    image->setBounds(image->left(), image->top(), w, h);
    image->Picture()->Assign(&bmp);
}

bool report_step_save_image(TImage* image, const QString& path)
{
    try {
        image->Picture()->Bitmap()->SaveToFile(path);
        return true;
    } catch (const std::exception& e) {
        // The failure is shown here, so a caller that gets false has only to stop.
        report_step_show_error(e);
        return false;
    }
}

// The calculation runs through the button's own handler, which needs the button down. If it
// throws, the former state is put back before the error travels on; after success the button stays
// as the handler left it.
void report_step_recalculate(TObject* sender)
{
    const bool automatic = ZelPlan->SpeedButton28->down();
    ZelPlan->SpeedButton28->setDown(true);
    try {
        ZelPlan->SpeedButton28Click(sender);
    } catch (...) {
        ZelPlan->SpeedButton28->setDown(automatic);
        throw;
    }
}

void report_step_recalculate_if_asked()
{
    if (!druckoption || !druckoption->CheckBoxBerechnen->checked())
        return;
    report_step_recalculate(ZelPlan->SpeedButton28);
}

// Finds the panel by its object name at run time. A renamed panel gives no compile error, just an
// empty caption.
QString report_step_statik_caption(const char* panel)
{
    auto* p = Statik1 ? Statik1->findChild<TPanel*>(QLatin1String(panel)) : nullptr;
    return p ? p->caption() : QString();
}

bool report_step_warnings_shown()
{
    return Statik1 && Statik1->Memo1->lines().Count() > 0 && ZelPlan && ZelPlan->TB_Fehler->down();
}

PortalReportFrame report_step_portal_frame()
{
    PortalReportFrame f;
    // The number of anchors decides below how many levels the frame has.
    f.anchors = berechnung_DE ? berechnung_DE->LB_Anker->items().Count() : 0;
    f.spanText = PU_TX_DE_FB->Edit5->text();
    f.span = StrToInt(f.spanText);
    f.postHeight = StrToInt(PU_TX_DE_FB->Edit4->text());
    f.level[0] = StrToInt(PU_TX_DE_FB->Edit_EB1->text());
    f.level[1] = StrToInt(PU_TX_DE_FB->Edit_EB2->text());
    f.level[2] = StrToInt(PU_TX_DE_FB->Edit_EB3->text());
    // Two anchors leave one level, four leave two, and any other count keeps three; -1 marks a
    // level that is absent. With 4 anchors the result is {level 1, level 2, -1}. The three fields
    // are converted before this, so even an unused level must hold a whole number.
    if (f.anchors == 2)
        f.level[1] = f.level[2] = -1;
    else if (f.anchors == 4)
        f.level[2] = -1;
    // The workbench labels the profiles " Trastel TP T 100": the pictures
    // draw the part the label names.
    f.level1 = portal_label_designation(Statik1->Panel300->caption());
    // The names of the second and third level are read whatever the anchor count, so test level[]
    // for -1 before using them.
    f.level2 = portal_label_designation(Statik1->Panel386->caption());
    f.level3 = portal_label_designation(Statik1->Panel391->caption());
    f.post1 = portal_label_designation(Statik1->Panel289->caption());
    f.post2 = portal_label_designation(Statik1->Panel292->caption());
    f.connector1 = portal_label_designation(Statik1->Panel302->caption());
    f.connector2 = portal_label_designation(Statik1->Panel308->caption());
    return f;
}

// Takes one of three ways by the menu tags: preview if neither is set, then PDF, else print. Each
// way reports its own failure and nothing is returned.
void report_step_output(bool quickExport, bool pdfRefused, bool zoomToPageWidth)
{
    Report* report = DataModule1->frxReport1;
    const bool pdf = ZelPlan->SpeichernalsPDFneu1->tag() == 1;
    const bool print = ZelPlan->Druckenneu1->tag() == 1;
    if (!pdf && !print) {
        PreviewOptions& o = report->previewOptions();
        o.buttons = PreviewOptions::Print | PreviewOptions::Zoom | PreviewOptions::Find
                    | (quickExport ? PreviewOptions::Export : 0);
        // Only ever switched on here; without the request the option keeps the value it had.
        if (zoomToPageWidth)
            o.zoomToPageWidth = true;
        if (!report->ShowReport())
            steps_message(report->lastError(), lookup_text(8), MB_OK | MB_ICONERROR);
        return;
    }
    if (pdf) {
        if (pdfRefused) {
            steps_message(report_refusal_text(RefusalTarget::Pdf, false, 10), lookup_text(8, 10),
                          MB_OK | MB_ICONWARNING);
            return;
        }
        FileDialogRequest request;
        request.kind = FileDialogRequest::Save;
        request.filter = pdf_file_type() + QStringLiteral("  |*.pdf");
        request.defaultExt = QStringLiteral("PDF");
        request.overwritePrompt = true;
        request.fileName = construction_files::offered_save_path(portal_pdf_proposal(steps_construction_path()));
        // A cancelled dialog ends the output without a message, since the user decided it.
        if (!dialog_host().fileDialog(request))
            return;
        report->pdfExport().fileName = request.fileName;
        // The export runs only if preparing succeeded, and lastError() is read straight after the
        // step that failed.
        if (!report->PrepareReport() || !report->ExportPdf()) {
            steps_message(report->lastError(), lookup_text(8), MB_OK | MB_ICONERROR);
            return;
        }
        // The PDF is already written at this point. Failing to open it is therefore a warning and
        // not an error.
        if (const OsResult opened = open_document(request.fileName); !opened)
            steps_message(os_failure_message(opened), lookup_text(8), MB_OK | MB_ICONWARNING);
        return;
    }
    // Nothing to print when the dialog asked for no copy.
    const int copies = Drucken->copies();
    if (copies <= 0)
        return;
    PrintOptions options;
    options.printer = Drucken->printer();
    options.copies = copies;
    if (!report->PrepareReport() || !report->Print(options))
        steps_message(report->lastError(), lookup_text(8), MB_OK | MB_ICONERROR);
}

// Chooses the message by cause first and target second: a conversion error has its own text even
// on the way to a PDF, where one more line is added. What remains goes to the application's
// general handler.
void report_step_show_error(const std::exception& e)
{
    // A figure the report reads that no calculation wrote: the user learns
    // that no report was made and what to do, not the conversion's words.
    if (dynamic_cast<const EConvertError*>(&e)) {
        const bool pdf = ZelPlan && ZelPlan->SpeichernalsPDFneu1->tag() == 1;
        steps_message(lookup_text(2107) + (pdf ? QLatin1Char('\n') + lookup_text(1801) : QString()), lookup_text(8),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // On the way to a PDF the user learns the cause and that none was made.
    if (ZelPlan && ZelPlan->SpeichernalsPDFneu1->tag() == 1) {
        steps_message(pdf_not_made_message(e), lookup_text(8), MB_OK | MB_ICONERROR);
        return;
    }
    if (Application)
        Application->ShowException(&e);
}

// Copies the canvas's pen, brush and font, then starts the drawing with default ones. The
// destructor puts the copies back, also when the drawing throws. The image is not owned and must
// outlive this object.
ReportPictureTools::ReportPictureTools(TImage* image) : image_(image)
{
    TCanvas* c = image_->Canvas();
    pen_.Assign(c->Pen());
    brush_.Assign(c->Brush());
    font_.Assign(c->Font());
    fresh();
}

ReportPictureTools::~ReportPictureTools()
{
    // Asked again: the drawing may have given the image a new picture.
    TCanvas* c = image_->Canvas();
    c->Pen().Assign(pen_);
    c->Brush().Assign(brush_);
    c->Font().Assign(font_);
}

// Resets the tools to newly built ones, so a drawing does not inherit colour, width or font from
// what was drawn before it.
void ReportPictureTools::fresh()
{
    TCanvas* c = image_->Canvas();
    c->Pen().Assign(TPen());
    c->Brush().Assign(TBrush());
    c->Font().Assign(TFont());
}

// Remembers the view's values as the text of their fields, not as numbers, so they come back
// character for character. Create it before a step changes scale or extent, and keep it alive
// until the pictures are done.
EditorViewKept::EditorViewKept()
{
    if (Statik1) {
        scale_ = Statik1->Edit1->text();
        base_ = Statik1->Panel15->caption();
        height_ = Statik1->Panel12->caption();
        previewScale_ = Statik1->massstab->caption();
    }
    if (Graph01) {
        extent4_ = Graph01->Edit4->text();
        extent5_ = Graph01->Edit5->text();
        extent6_ = Graph01->Edit6->text();
    }
}

EditorViewKept::~EditorViewKept()
{
    if (Statik1) {
        Statik1->Edit1->setText(scale_);
        Statik1->Panel15->setCaption(base_);
        Statik1->Panel12->setCaption(height_);
        Statik1->massstab->setCaption(previewScale_);
    }
    if (Graph01) {
        Graph01->Edit4->setText(extent4_);
        Graph01->Edit5->setText(extent5_);
        Graph01->Edit6->setText(extent6_);
    }
}

namespace {

struct CatalogueRow {
    QString article;
    double kgPerMetre = 0;
};

// Rows of a catalogue table by designation (the later of equal ones wins).
std::map<QString, CatalogueRow> catalogue_rows(const QString& sql, bool mass)
{
    // Designations are trimmed before they become keys, so a lookup must use a trimmed name too.
    std::map<QString, CatalogueRow> rows;
    TADOQuery q(DataModule1->ADOConnection_SM);
    q.setSQL(sql);
    q.Open();
    // G is read only when mass is asked for, because the query for the connecting parts does not
    // select that column.
    for (q.First(); !q.Eof(); q.Next())
        rows[q.FieldByName(QStringLiteral("Profil")).AsString().trimmed()] = {
            q.FieldByName(QStringLiteral("Artikelnummer")).AsString().trimmed(),
            mass ? q.FieldByName(QStringLiteral("G")).AsFloat() : 0.0};
    q.Close();
    return rows;
}

}  // namespace

// Collects everything the portal's parts list needs. Missing catalogue entries do not stop it: the
// first one is named in the result and the rest is still filled in, so the caller must check
// missing before using the input.
PortalPartsRead report_step_portal_parts()
{
    PortalPartsRead read;
    PortalPartsInput& in = read.input;
    in.postHeight = StrToInt(PU_TX_DE_FB->Edit4->text());
    in.span = StrToInt(PU_TX_DE_FB->Edit5->text());

    // The members' profiles as the element table holds them.
    QString post;
    std::array<QString, 3> levels;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (ohne->Active()) {
        // The query is shared, so the current record is noted here and set again after the loop. A
        // closed query is not opened; the post then comes from the series chosen in the workbench.
        const int at = ohne->RecNo();
        for (ohne->First(); !ohne->Eof(); ohne->Next()) {
            const QString lk = ohne->FieldByName(QStringLiteral("LK")).AsString();
            const QString profile = ohne->FieldByName(QStringLiteral("Bauteil")).AsString().trimmed();
            if (lk == QLatin1String("TP_V1"))
                post = profile;
            // The table counts levels from 1, the array from 0: TP_E2 lands in levels[1]. A level
            // without a row stays empty.
            for (int k = 0; k < 3; ++k)
                if (lk == QStringLiteral("TP_E%1").arg(k + 1))
                    levels[size_t(k)] = profile;
        }
        ohne->setRecNo(at);
    }
    // A portal without member rows is listed in the workbench's post series.
    if (post.isEmpty() && Statik1) {
        const int i = Statik1->RadioGroup6->itemIndex();
        // An item index of -1 means nothing is chosen; then the post stays empty and is reported
        // through the catalogue lookup.
        if (i >= 0 && i < Statik1->RadioGroup6->items().Count())
            post = frame_parts::profile_of_series(Statik1->RadioGroup6->items()[i]);
    }
    // Brings the variants of the 80 profile to one name, which the catalogue lookup and the holder
    // comparison below rely on.
    if (frame_parts::is_profile80(post))
        post = frame_parts::kProfile80;

    const auto profiles = catalogue_rows(QStringLiteral("select Profil, Artikelnummer, G from trastel_TPTXX"), true);
    const auto parts = catalogue_rows(QStringLiteral("select Profil, Artikelnummer from trastel_wbd"), false);
    auto profile = [&](const QString& designation) {
        PortalOrderedProfile p{designation, QString(), 0};
        const auto it = profiles.find(designation);
        // An entry without article number or with a mass of 0 counts as missing, just like no
        // entry. Only the first gap is kept, so the user reads one name.
        if (it == profiles.end() || it->second.article.isEmpty() || it->second.kgPerMetre <= 0) {
            if (read.missing.isEmpty())
                read.missing = designation;
        } else {
            p.article = it->second.article;
            p.kgPerMetre = it->second.kgPerMetre;
        }
        return p;
    };
    // Looks up one designation but lists the part under another name, as the holder below needs;
    // for the adapters both are the same.
    auto part = [&](const QString& designation, const QString& named) {
        PortalOrderedPart p{named, QString()};
        const auto it = parts.find(designation);
        if (it == parts.end() || it->second.article.isEmpty()) {
            if (read.missing.isEmpty())
                read.missing = designation;
        } else {
            p.article = it->second.article;
        }
        return p;
    };
    in.post = profile(post);
    // Empty levels are skipped, so the lists close up: with levels 1 and 3 present, level 3 is
    // entry 1. Each level adds one profile and one adapter, which keeps both lists in step.
    for (const QString& l : levels)
        if (!l.isEmpty()) {
            in.levels.push_back(profile(l));
            const QString adapter = portal_level_connector_of(l);
            in.endAdapters.push_back(part(adapter, adapter));
        }
    // Without any level the list still gets one adapter, the one belonging to the post's profile.
    if (in.endAdapters.empty()) {
        const QString adapter = portal_level_connector_of(post);
        in.endAdapters.push_back(part(adapter, adapter));
    }
    // The holders of the 80 and 100 series are ordered with the 80/120
    // adapter; the 100/160 series' holder as it stands.
    const QString plate = portal_wall_plate_of(post);
    const QString printed = post == frame_parts::kProfile80    ? frame_order::printed_holder(true)
                            : post == frame_parts::kProfile100 ? frame_order::printed_holder(false)
                                                               : plate;
    in.holder = part(plate, printed);
    // Name and article number come from constants, so the screw can never be reported as missing.
    in.screw = {frame_order::ordered_screw(), frame_parts::kArticleScrew};
    return read;
}

QString report_step_missing_part(const QString& missing)
{
    return lookup_text(1923).arg(missing);
}

// Applies the same three conditions as the profile lookup of the parts list, so a profile accepted
// here is not reported missing there. It reads the table anew at each call and expects the trimmed
// name as the catalogue spells it; variants of the 80 profile are not unified here.
bool report_step_profile_known(const QString& designation)
{
    const auto profiles = catalogue_rows(QStringLiteral("select Profil, Artikelnummer, G from trastel_TPTXX"), true);
    const auto it = profiles.find(designation);
    return it != profiles.end() && !it->second.article.isEmpty() && it->second.kgPerMetre > 0;
}
