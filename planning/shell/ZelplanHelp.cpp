// Help: the user manual, rendered from its report template in the current
// edition and language into the user's "Dokumentation" folder and
// opened in the PDF viewer; and the fire-protection guide in the language
// the user picks.
#include "Zelpl01.h"
#include "FailureMessages.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Report.h"
#include "StdCtrls.h"

#include "Editions.h"
#include "Files.h"
#include "Folders.h"
#include "Processes.h"
#include "ShellFiles.h"
#include "TextLookup.h"

#include "Bslf_auswahlu.h"
#include "InfoBox.h"
#include "Werbungu.h"
#include "datenmodul1.h"
#include "progress.h"

#include <QDir>

namespace {

// Named as the PDF's author.
const char* const manual_author = "Zelmor";

void show_progress(int position)
{
    if (!progress)
        return;
    progress->ProgressBar1->setPosition(position);
    progress->Show();
}

void close_progress()
{
    if (progress)
        progress->Close();
}

void warn(const QString& text)
{
    Application->MessageBox(text, QStringLiteral("Pontix"), MB_OK | MB_ICONWARNING);
}

QString version_text()
{
    return InfoBox && InfoBox->Label4 ? InfoBox->Label4->caption() : QString();
}

} // namespace

void TZelPlan::Hilfe6Click(TObject*)
{
    export_manual();
}

void TZelPlan::Hilfe12Click(TObject*)
{
    Hilfe6Click(this);
}

void TZelPlan::export_manual()
{
    Report* report = DataModule1 ? DataModule1->frxReport1 : nullptr;
    if (!report)
        return;
    const QString program = WERBUNG && !WERBUNG->Edit1->text().isEmpty() ? WERBUNG->Edit1->text() : Edit2->text();
    const Edition edition = SB_4S->down() ? Edition::Standard : Edition::Customer;
    show_progress(30);
    if (!report->LoadFromFile(program + QStringLiteral("/Data/pontix_HB.xml"))) {
        close_progress();
        warn(report->lastError());
        return;
    }
    const QString product = edition_title(edition);
    PdfExportOptions& pdf = report->pdfExport();
    pdf.author = QString::fromLatin1(manual_author);
    pdf.title = product + QLatin1Char(' ') + lookup_text(785);
    pdf.creator = lookup_text(1017);
    // The standard edition's subject has always carried two blanks.
    pdf.subject = product + (edition == Edition::Standard ? QStringLiteral("  ") : QStringLiteral(" ")) + version_text();
    for (int i = 0; i < report->pageCount(); ++i)
        if (const auto shown = manual_page_shown(edition, i))
            report->page(i).setVisible(*shown);

    // The manual is written for this user, never into the program folder.
    const QString folder = user_folder_for_writing(QStringLiteral("Dokumentation"));
    if (!QDir(folder).exists()) {
        close_progress();
        warn(lookup_text(1263).arg(folder));
        return;
    }
    const QString file = folder + QLatin1Char('/') + manual_file_name(edition);
    // Its texts and pictures come from the report variable provider like
    // every other report's; the pictures are copied into the data folder.
    if (!QDir().mkpath(dataFolder())) {
        close_progress();
        warn(lookup_text(1263).arg(dataFolder()));
        return;
    }

    show_progress(50);
    pdf.fileName = file;
    const bool prepared = report->PrepareReport();
    show_progress(80);
    const bool exported = prepared && report->ExportPdf();
    close_progress();
    if (!exported) {
        warn(report->lastError());
        return;
    }
    const OsResult opened = open_document(file);
    if (!opened)
        warn(os_failure_message(opened));
}

void TZelPlan::SpeedButton66Click(TObject*)
{
    if (!bslf_auswahl)
        return;
    bslf_auswahl->setTag(-1);
    bslf_auswahl->ShowModal();
    const QString file = guide_file_for_choice(bslf_auswahl->tag());
    if (file.isEmpty())
        return;
    const QString path = update_folder(dataFolder()) + QLatin1Char('/') + file;
    if (!file_exists(path)) {
        warn(lookup_text(1264).arg(path));
        return;
    }
    const OsResult r = open_document(path);
    if (!r)
        warn(os_failure_message(r));
}
