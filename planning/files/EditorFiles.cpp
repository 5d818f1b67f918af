// Saving a construction: the writer behind the save commands of the editor
// and the main window, the recent constructions, the save counter and the
// usage statistics.
#include "Zfl01.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ChangeMark.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FileRules.h"
#include "FileState.h"
#include "Files.h"
#include "FoundationRoutines.h"
#include "Menus.h"
#include "PaintControls.h"
#include "SavesInProgress.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "StartupRules.h"
#include "UsageLevel.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "pfadang.h"
#include "projektstatik.h"
#include "speicher.h"
#include "datenmodul1.h"

#include <QDate>

using namespace construction_files;

namespace {

QString current_file()
{
    return projektstatik ? projektstatik->Panel1->caption() : QString();
}

void save_lines(const QStringList& lines, const QString& path)
{
    TStringList list;
    list.setText(QString());
    for (const QString& l : lines)
        list.Add(l);
    list.SaveToFile(path);   // beside the target first, renamed when whole
}

void tell_not_saved(const QString& path, const EInOutError& e)
{
    const QString reason = e.reason().isEmpty() ? e.message() : e.reason();
    Application->MessageBox(lookup_text(1360).arg(path, reason), lookup_text(284), MB_OK | MB_ICONWARNING);
}

// The recent list as the program holds it: the file menu's entries open
// its lines by their place, so they are captioned anew whenever the lines
// change (else an entry opens another file than the one it names).
void show_recent_list(const QStringList& list)
{
    if (WERBUNG) {
        // One line per entry: the entries open their line by its place.
        TStrings& lines = WERBUNG->Memo2->lines();
        lines.Clear();
        for (const QString& path : list)
            lines.Add(file_rules::recent_line(path));
    }
    if (ZelPlan) {
        TMenuItem* items[] = {ZelPlan->p11, ZelPlan->p21, ZelPlan->p31};
        for (int i = 0; i < 3 && i < list.size(); ++i) {
            if (list.at(i).isEmpty())
                continue;
            items[i]->setCaption(recent_menu_caption(list.at(i)));
            items[i]->setVisible(true);
        }
    }
}

// The recent list after a save.
void update_recent_list()
{
    const QStringList list = file_rules::recent_after_save(read_recent_list(), current_file());
    show_recent_list(list);
    try {
        write_recent_list(list);
    } catch (const EInOutError&) {
        // The list only helps to find files again; the save itself stands.
    }
}

void count_usage()
{
    if (!ZelPlan || !speicher)
        return;
    const QString path = usage_list_path();
    if (!file_exists(path))
        return;
    try {
        TStringList list;
        list.LoadFromFile(path);
        QStringList lines = list.list();
        const QDate today = QDate::fromString(ZelPlan->Panel3->caption(), Qt::ISODate);
        const UsageResult r = compute_usage_level(lines, today.isValid() ? today : QDate::currentDate(), true);
        TStrings& box = speicher->ListBoxAufruf->items();
        box.Clear();
        for (const QString& l : lines)
            box.Add(l);
        box.SaveToFile(path);
        ZelPlan->PaintBox1->setTag(r.level);
        ZelPlan->PaintBox1->Invalidate();
    } catch (const EInOutError&) {
    }
}

}  // namespace

void TGraph01::create_file_controls()
{
    Panel17 = make_control<TPanel>(this, "Panel17", 0, 0, 60, 20);
    Panel17->setVisible(false);
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Filter = QStringLiteral("Statik - Datei [ *.stk ]|*.stk|Statik - Datei [ *.st2]|*.st2");
    SaveDialog1->DefaultExt = QStringLiteral("stk");
    SaveDialog1->Filter = QStringLiteral("Statik  (*.stk)|*.stk");
    SaveDialog1->Options = ofOverwritePrompt | ofHideReadOnly | ofNoReadOnlyReturn | ofEnableSizing;
    OnShow = [this, shown = OnShow](TObject* sender) {
        saveDeclined = false;
        if (shown)
            shown(sender);
    };
}

// The writer: the construction as a file, silently to the current file or
// to a file chosen in the save dialog.
void TGraph01::Sp2Click(TObject*)
{
    if (ZelPlan) {
        if (ZelPlan->Panelvorschau->tag() != 1)
            ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->Panelvorschau->setTag(0);
    }
    // A shipped sample is saved as a file of the user's: the dialog offers
    // it in his own folder, never the installation's.
    const bool sample = construction_files::in_program_folder(current_file());
    const bool silent = SaveDialog1->Tag == 1 && !sample;
    SaveDialog1->Tag = 0;
    if (!silent && projektstatik && ZelPlan) {
        const QString proposed = file_rules::proposed_file_name(projektstatik->Edit1->text(), ZelPlan->Panel3->caption(),
                                                                projektstatik->Edit2->text());
        SaveDialog1->FileName = Einstellungen && Einstellungen->CheckBox15->checked() ? proposed : QString();
        SaveDialog1->Title = lookup_text(457);
    }
    SaveDialog1->InitialDir = construction_files::user_save_folder();
    if (sample)
        SaveDialog1->FileName = construction_files::offered_save_path(current_file());

    // A row still being edited goes in as it stands, as the file is written.
    if (DataModule1 && DataModule1->ADOQuery_BE_ohne->Active()
        && DataModule1->ADOQuery_BE_ohne->State() != dsBrowse)
        DataModule1->ADOQuery_BE_ohne->First();
    const construction_file::ConstructionFile file = gather_construction();
    if (file.tag.isEmpty()) {
        // No reader accepts a file without its kind: nothing is written. Only
        // a kind of the standard edition built in the customer edition has
        // none; the message says so and how to get a construction that saves.
        const auto menu = [](int n) { return lookup_text(n, 1).remove(QLatin1Char('&')); };
        Application->MessageBox(lookup_text(1720).arg(menu(55) + QStringLiteral(" > ") + menu(326)),
                                lookup_text(143), MB_OK | MB_ICONWARNING);
        update_recent_list();
        return;
    }
    const QStringList lines = construction_file::write_lines(file);
    QString target;
    if (silent) {
        target = current_file();
    } else if (SaveDialog1->Execute()) {
        target = SaveDialog1->FileName;
    }
    if (!target.isEmpty()) {
        try {
            {
                // Noted while it is written: a save killed on the way to a
                // new name leaves its temporary beside a file that is never
                // saved again; the next start removes it.
                const SaveInProgress noted(target);
                save_lines(lines, target);
            }
            if (!silent) {
                Panel34->setCaption(lookup_text(311) + QLatin1Char(' ') + target);
                projektstatik->Panel1->setCaption(target);
            }
            StatusBar1->Panels(0)->setText(QString());
            change_mark::construction_saved(file);
        } catch (const EInOutError& e) {
            // The old file stays as it was and the construction keeps its mark.
            tell_not_saved(target, e);
        }
    }
    update_recent_list();
    count_usage();
}

void TGraph01::Speichernunter1Click(TObject* Sender)
{
    Sp2Click(Sender);
}

void TGraph01::Speichern1Click(TObject* Sender)
{
    SaveDialog1->Tag = current_file().isEmpty() ? 0 : 1;
    Speichernunter1Click(Sender);
}

void TGraph01::FormClose(TObject*, TCloseAction& Action)
{
    saveDeclined = false;
    if (change_mark::construction_changed()) {
        // Escape and the close box cancel: the module stays, nothing is lost.
        const int answer = Application->MessageBox(lookup_text(295), lookup_text(404), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDYES) {
            Speichern1Click(this);
            // A save that was cancelled or failed keeps the module open.
            if (change_mark::construction_changed()) {
                Action = caNone;
                return;
            }
        } else if (answer == IDNO) {
            saveDeclined = true;
            change_mark::construction_declined();
        } else {
            Action = caNone;
            return;
        }
    }
    // The recent list is written only now that the module is really left:
    // a cancelled question leaves the settings as they were.
    const QStringList list = file_rules::recent_after_close(read_recent_list(), current_file());
    try {
        write_recent_list(list);
    } catch (const EInOutError&) {
    }
    show_recent_list(list);
    if (Statik1)
        Statik1->Close();
}

void TGraph01::BitBtn5Click(TObject*)
{
    if (pfadang)
        OpenDialog1->InitialDir = pfadang->Label3->caption();
    if (!OpenDialog1->Execute() || !ZelPlan)
        return;
    ZelPlan->SpeedButton14->setTag(0);
    ZelPlan->SpeedButton14Click(this);
}

void TGraph01::ffnen1Click(TObject* Sender)
{
    BitBtn5Click(Sender);
}
