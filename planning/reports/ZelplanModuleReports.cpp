// The reports of the four fixed-point modules: one command per module that
// previews, exports or prints the module's template, and the PDF and print
// entries of the module menus that run it in their mode.
#include "Zelpl01.h"
#include "FileState.h"
#include "FailureMessages.h"
#include "FoundationRoutines.h"

#include "Axialu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Folders.h"
#include "L_bogen.h"
#include "Menus.h"
#include "ModuleReportFiles.h"
#include "Processes.h"
#include "Report.h"
#include "ReportRun.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Werbungu.h"
#include "datenmodul1.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "zelmorbild.h"

#include <QDir>

namespace {

// What the report of one module works on.
struct ModuleReport {
    // The three pointers that run_module_report checks for null start as nullptr, so a default
    // ModuleReport means "no report possible" and the run ends before any dialog.
    TForm* form = nullptr;
    TStatusBar* status = nullptr;     // panel 2: the project file, empty until saved
    Tprojektstatik* project = nullptr;
    TMainMenu* menu = nullptr;
    // Object names, not captions: module_report_item looks them up in `menu`, and the tags of the
    // two items found tell a PDF run from a printout.
    const char* pdfItem = "";
    const char* printItem = "";
    const char* templateName = "";
    // Read in text mode 10 when the report sets its PDF subject, unlike the message boxes, which
    // use lookup_text without a mode.
    int subjectText = 0;  // the document subject, a row of the text store
};

// Gathers the parts that differ between modules 2 to 5, so that run_module_report needs just one
// sequence for them. Any other number gives the empty ModuleReport, which the caller turns away.
ModuleReport module_report_of(TZelPlan* z, int module)
{
    ModuleReport m;
    switch (module) {
    case 2:
        // The values follow the declaration order of ModuleReport, so a field added or moved there
        // must be matched in all four cases. The form is tested before its status bar is read,
        // because a form that does not exist yet would otherwise be dereferenced; the null status
        // then stops the run.
        m = {LBogen, LBogen ? LBogen->StatusBar1 : nullptr, projektLBogen1, z->LBogenMenu,
             "SpeichernalsPDFneu2", "Druckenneu2", "pontix_Lf_2022", 1851};
        break;
    case 3:
        m = {UBogen, UBogen ? UBogen->StatusBar1 : nullptr, projektUBogen, z->UBogenMenu,
             "SpeichernalsPDFneu3", "Druckenneu3", "pontix_Uf", 1852};
        break;
    case 4:
        m = {Axial, Axial ? Axial->StatusBar1 : nullptr, projektaxial1, z->AxialMenu,
             "SpeichernalsPDFneu4", "Druckenneu4", "pontix_Af", 1853};
        break;
    case 5:
        m = {Festp_01, Festp_01 ? Festp_01->StatusBar1 : nullptr, projektFP1, z->FestpMenu,
             "SpeichernalsPDFneu5", "Druckenneu5", "pontix_Bf", 1854};
        break;
    default:
        break;
    }
    return m;
}

// Searches the menu's child objects by object name. A null menu or an unknown name gives nullptr,
// so callers test the result before they use it.
TMenuItem* module_report_item(TMainMenu* menu, const char* name)
{
    return menu ? menu->findChild<TMenuItem*>(QLatin1String(name)) : nullptr;
}

// The PDF's fixed author and creator: the maker of the program.
const QString kModuleReportAuthor = QStringLiteral("Zelmor Befestigungstechnik GmbH");
const QString kModuleReportCreator = QStringLiteral("Pontix - Zelmor Befestigungstechnik GmbH");

void module_report_warn(const QString& text)
{
    Application->MessageBox(text, lookup_text(8), MB_OK | MB_ICONWARNING);
}

// Sets a menu item's Tag for the length of one report run, also when the
// run ends with an exception.
class ModuleReportFlag {
public:
    // Raises the tag that run_module_report reads through the same item name. A null item is
    // accepted: the run then finds no tag set and becomes a preview.
    explicit ModuleReportFlag(TMenuItem* item) : item_(item)
    {
        if (item_)
            item_->setTag(1);
    }
    // Puts back 0 and not the earlier value, so the tag is 1 only while the command runs and the
    // next preview does not turn into a PDF or a printout.
    ~ModuleReportFlag()
    {
        if (item_)
            item_->setTag(0);
    }
    // A copy would clear the tag in its own destructor while the original's run is still going on.
    ModuleReportFlag(const ModuleReportFlag&) = delete;
    ModuleReportFlag& operator=(const ModuleReportFlag&) = delete;

private:
    // Not owned, may be null; the item has to outlive the flag.
    TMenuItem* item_;
};

}  // namespace

// Connects the menu items by object name with the click methods below. A name that its menu does
// not hold is passed over without a message, so renaming an item there means changing this table,
// module_report_of and the click methods too.
void TZelPlan::bind_module_report_commands()
{
    const struct {
        TMainMenu* menu;
        const char* item;
        void (TZelPlan::*handler)(TObject*);
    } bindings[] = {
        {LBogenMenu, "Vorschauneu2", &TZelPlan::Vorschauneu2Click},
        {LBogenMenu, "SpeichernalsPDFneu2", &TZelPlan::SpeichernalsPDFneu2Click},
        {LBogenMenu, "Druckenneu2", &TZelPlan::Druckenneu2Click},
        {UBogenMenu, "Vorschauneu3", &TZelPlan::Vorschauneu3Click},
        {UBogenMenu, "SpeichernalsPDFneu3", &TZelPlan::SpeichernalsPDFneu3Click},
        {UBogenMenu, "Druckenneu3", &TZelPlan::Druckenneu3Click},
        {AxialMenu, "Vorschauneu4", &TZelPlan::Vorschauneu4Click},
        {AxialMenu, "SpeichernalsPDFneu4", &TZelPlan::SpeichernalsPDFneu4Click},
        {AxialMenu, "Druckenneu4", &TZelPlan::Druckenneu4Click},
        {FestpMenu, "Vorschauneu5", &TZelPlan::Vorschauneu5Click},
        {FestpMenu, "SpeichernalsPDFneu5", &TZelPlan::SpeichernalsPDFneu5Click},
        {FestpMenu, "Druckenneu5", &TZelPlan::Druckenneu5Click},
    };
    for (const auto& b : bindings)
        if (TMenuItem* item = module_report_item(b.menu, b.item)) {
            // The member pointer is copied into the lambda because the click comes long after this
            // function has returned and its table is gone.
            auto handler = b.handler;
            item->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
        }
    // The trestle's report items wait for a calculation without fault.
    for (const char* name : {"Vorschauneu5", "SpeichernalsPDFneu5", "Druckenneu5"})
        if (TMenuItem* item = module_report_item(FestpMenu, name))
            item->setEnabled(false);
}

// The preview commands set no flag: run_module_report takes the lack of a PDF or print tag as the
// wish for a preview.
void TZelPlan::Vorschauneu2Click(TObject*)
{
    run_module_report(2);
}

void TZelPlan::Vorschauneu3Click(TObject*)
{
    run_module_report(3);
}

void TZelPlan::Vorschauneu4Click(TObject*)
{
    run_module_report(4);
}

void TZelPlan::Vorschauneu5Click(TObject*)
{
    run_module_report(5);
}

// The flag is a named local, so it lives until run_module_report has returned, dialogs included.
// Its item name must equal the pdfItem of the same module in module_report_of, or the run would
// not see the tag.
void TZelPlan::SpeichernalsPDFneu2Click(TObject*)
{
    ModuleReportFlag pdf(module_report_item(LBogenMenu, "SpeichernalsPDFneu2"));
    run_module_report(2);
}

void TZelPlan::SpeichernalsPDFneu3Click(TObject*)
{
    ModuleReportFlag pdf(module_report_item(UBogenMenu, "SpeichernalsPDFneu3"));
    run_module_report(3);
}

void TZelPlan::SpeichernalsPDFneu4Click(TObject*)
{
    ModuleReportFlag pdf(module_report_item(AxialMenu, "SpeichernalsPDFneu4"));
    run_module_report(4);
}

void TZelPlan::SpeichernalsPDFneu5Click(TObject*)
{
    ModuleReportFlag pdf(module_report_item(FestpMenu, "SpeichernalsPDFneu5"));
    run_module_report(5);
}

// Works as the PDF commands do, but with the item that module_report_of names as printItem.
void TZelPlan::Druckenneu2Click(TObject*)
{
    ModuleReportFlag print(module_report_item(LBogenMenu, "Druckenneu2"));
    run_module_report(2);
}

void TZelPlan::Druckenneu3Click(TObject*)
{
    ModuleReportFlag print(module_report_item(UBogenMenu, "Druckenneu3"));
    run_module_report(3);
}

void TZelPlan::Druckenneu4Click(TObject*)
{
    ModuleReportFlag print(module_report_item(AxialMenu, "Druckenneu4"));
    run_module_report(4);
}

void TZelPlan::Druckenneu5Click(TObject*)
{
    ModuleReportFlag print(module_report_item(FestpMenu, "Druckenneu5"));
    run_module_report(5);
}

// Runs one module's report from the dialog to the output. The order matters: the module tags and
// the page range come first, then the template is loaded, then its pages, rows and PDF properties
// are set, and only then is it shown, exported or printed. Leaving early at any step skips what
// follows.
void TZelPlan::run_module_report(int module)
{
    const ModuleReport m = module_report_of(this, module);
    if (!m.form || !m.status || !m.project || !Drucken || !DataModule1)
        return;

    // The provider answers for the module whose item is 1: this one, and
    // only this one, whatever report ran before.
    TMenuItem* modules[] = {Vorschauneu1, Vorschauneu2, Vorschauneu3, Vorschauneu4, Vorschauneu5};
    // The index is one less than the module number: for module 3 the tags become 0, 0, 1, 0, 0.
    // They keep these values after the run.
    for (int i = 0; i < 5; ++i)
        if (modules[i])
            modules[i]->setTag(i + 1 == module ? 1 : 0);
    const TMenuItem* pdfItem = module_report_item(m.menu, m.pdfItem);
    const TMenuItem* printItem = module_report_item(m.menu, m.printItem);
    // PDF wins if both tags should be 1, so at most one of the two is true; neither means preview.
    const bool pdf = pdfItem && pdfItem->tag() == 1;
    const bool print = !pdf && printItem && printItem->tag() == 1;

    // The L-bend's sketch goes into the per-user data folder for the report.
    if (module == 2) {
        // mkpath also succeeds when the folder is there already, so the message appears only when
        // it cannot be made.
        if (!QDir().mkpath(user_data_folder())) {
            module_report_warn(lookup_text(1263).arg(user_data_folder()));
            return;
        }
        save_lbend_report_picture();
    }

    Drucken->prepare_for(print ? TDrucken::Target::Print : pdf ? TDrucken::Target::Pdf : TDrucken::Target::Preview,
                         TDrucken::Family::FixedPoint, module);
    // Cancelling the page range ends the command: nothing more is said.
    int copies = Drucken->confirm() ? Drucken->copies() : 0;
    // Tested after the dialog, so a user who cancelled there is not told to save as well. Setting
    // copies to 0 leads to the common exit below.
    if (copies > 0 && m.status->Panels(2)->text().isEmpty()) {
        copies = 0;
        Application->MessageBox(report_step_save_first_text(pdf ? ReportTarget::Pdf : print ? ReportTarget::Print
                                                                                     : ReportTarget::Preview),
                                lookup_text(8), MB_OK);
    }
    if (copies <= 0)
        return;

    Report* report = DataModule1->frxReport1;
    const QString program = WERBUNG ? WERBUNG->Edit1->text() : program_folder();
    // For module 3 this gives Data/pontix_Uf.xml under the program folder.
    const QString templatePath = join_path(program, QStringLiteral("Data/") + QLatin1String(m.templateName)
                                                        + QStringLiteral(".xml"));
    // A missing or broken template stops the run: the one loaded before
    // belongs to another report.
    if (!report->LoadFromFile(templatePath)) {
        module_report_warn(report->lastError());
        return;
    }
    // A reference into the shared report object, not a copy: what is set here applies to the
    // export button of the preview as well as to the PDF branch below.
    PdfExportOptions& export_ = report->pdfExport();
    export_.author = kModuleReportAuthor;
    export_.creator = kModuleReportCreator;
    // The document's properties speak the report's language.
    export_.subject = lookup_text(m.subjectText, 10);
    // A default for an export out of the preview; the PDF branch replaces it with the path the
    // user chooses.
    export_.fileName = m.project->Panel1->caption() + QStringLiteral(".pdf");
    // A PDF saved from the preview carries this module's name, not the title
    // of an earlier export.
    export_.title = module_report_pdf_title(export_.fileName);

    // Only the L-bend's template has pages that depend on switches. They are set after loading,
    // since they belong to the template just loaded; a missing form or button counts as switched
    // off.
    if (module == 2) {
        const LBendReportPages pages = lbend_report_pages(zelmorbild && zelmorbild->CheckBox1->checked(),
                                                          SB_4C && SB_4C->down());
        report->page(4).setVisible(pages.page4);
        report->page(1).setVisible(pages.page1);
        report->page(2).setVisible(pages.page2);
    }
    report->dataSet(QStringLiteral("UserPage4_6")).setRangeEndCount(1);

    // A named object, so that the scope covers the preview, export or print below up to the
    // return; an unnamed temporary would end at this statement.
    const ReportRunScope run(ReportRun{module, false, Drucken->Land1 ? Drucken->Land1->tag() : 0});
    if (!pdf && !print) {
        report->previewOptions().buttons =
            PreviewOptions::Print | PreviewOptions::Zoom | PreviewOptions::Find | PreviewOptions::Export;
        if (!report->ShowReport())
            module_report_warn(report->lastError());
        return;
    }
    if (pdf) {
        TSaveDialog save;
        save.Filter = pdf_file_type() + QStringLiteral("  |*.pdf");
        save.DefaultExt = QStringLiteral("pdf");
        save.Options |= ofOverwritePrompt;
        save.FileName = construction_files::offered_save_path(module_report_pdf_proposal(m.status->Panels(2)->text()));
        // Cancelling here ends the command before the report is prepared, so no file is written.
        if (!save.Execute())
            return;
        export_.fileName = save.FileName;
        export_.title = module_report_pdf_title(save.FileName);
        // The export runs only when preparing succeeded, and both need the file name and title set
        // just above.
        if (!report->PrepareReport() || !report->ExportPdf()) {
            module_report_warn(report->lastError());
            return;
        }
        // Shown as the statics and portal reports show theirs.
        const OsResult opened = open_document(save.FileName);
        // The PDF is already written at this point: a failure to open it is reported but does not
        // undo the export.
        if (!opened)
            module_report_warn(os_failure_message(opened));
        return;
    }
    // Starts from default options and replaces the report's whole set, so no setting of an earlier
    // printout is carried over. copies is at least 1 here, because smaller values have returned
    // above.
    PrintOptions options;
    options.printer = Drucken->printer();
    options.copies = copies;
    report->printOptions() = options;
    if (!report->PrepareReport() || !report->Print())
        module_report_warn(report->lastError());
}
