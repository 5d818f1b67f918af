// The main window's part in starting and ending the program: program folder
// and command-line file, the first start-up tick with the per-user data
// folder and the databases, the housekeeping tick, and the close handler.
#include "Zelpl01.h"

#include "ADODB.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include "Clock.h"
#include "FailureReason.h"
#include "FailureTexts.h"
#include "Files.h"
#include "Folders.h"
#include "ShellFiles.h"
#include "StartupRules.h"
#include "RailCatalogue.h"
#include "TextLookup.h"
#include "TextStore.h"
#include "Locale.h"
#include "UpdateRules.h"

#include "ChangeMark.h"
#include "Statik01.h"
#include "Werbungu.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "datenmodul2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>

#include <unistd.h>

namespace {

// A text of the start's messages. The interface language is chosen later in
// the start, so until then the text comes in the language of the user's
// locale (German, else English).
QString start_text(int n)
{
    try {
        const QString chosen = lookup_text(n);
        if (!chosen.isEmpty())
            return chosen;
        const std::optional<LocaleLanguage> l = locale_language(language_id(user_locale_id()));
        return program_text_store().text(l && l->ui_language == 0 ? TextStore::DE : TextStore::GB, n);
    } catch (const std::exception&) {
        // Without its texts the message still names the folder and the cause.
        return {};
    }
}

// Why a database could not be opened, in the start's language where the
// cause is known (the file missing or unreadable, a full disk, a read-only
// place), else the library's own words.
QString database_failure_cause(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const EDatabaseError*>(&e)) {
        QString text;
        switch (db->cause()) {
        case DatabaseFailure::Missing: text = start_text(1536); break;     // „%1“ wurde nicht gefunden.
        case DatabaseFailure::Unreadable: text = start_text(1361); break;  // Die Datei %1 kann nicht gelesen werden.
        case DatabaseFailure::DiskFull: text = start_text(1802); break;
        case DatabaseFailure::ReadOnly: text = start_text(1804); break;
        case DatabaseFailure::Other: break;
        }
        if (!text.isEmpty())
            return text.contains(QLatin1String("%1")) ? text.arg(QDir::toNativeSeparators(db->file())) : text;
    }
    return QString::fromUtf8(e.what());
}

// Why a database could not be copied into the per-user folder, in the
// words the program gives a failed write: a full disk and a read-only place
// as a failed save of the working data says them. Empty for any other cause:
// the database's own failure names it then (a folder in the file's place,
// an unreadable file), unless that failure is only the missing copy.
QString copy_failure_cause(int errorNumber, const std::exception& opening)
{
    if (errorNumber == 0)
        return {};
    const FailureReason reason = failure_reason_of(errorNumber);
    if (reason == FailureReason::DiskFull || reason == FailureReason::FileTooLarge)
        return start_text(1802);
    if (reason == FailureReason::ReadOnly)
        return start_text(1804);
    const auto* db = dynamic_cast<const EDatabaseError*>(&opening);
    if (!db || db->cause() != DatabaseFailure::Missing)
        return {};
    const QString words = start_text(failure_reason_text_number(reason));
    if (words.isEmpty())
        return failure_reason_text(reason, errorNumber) + QLatin1Char('.');
    return (words.contains(QLatin1String("%1")) ? words.arg(errorNumber) : words) + QLatin1Char('.');
}

// Whether files can be made and changed in `folder` (a read-only disk,
// a folder without write permission cannot).
bool folder_writable(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// "Die Datenbanken im Ordner „…“ können nicht geöffnet werden:" + the cause +
// "Pontix wird beendet."
QString database_failure_text(const QString& folder, const QString& cause)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QString head = start_text(1265);
    return (head.contains(QLatin1String("%1")) ? head.arg(shown) : shown) + QLatin1Char('\n') + cause
           + QStringLiteral("\n\n") + start_text(1266);
}

} // namespace

QString TZelPlan::dataFolder() const
{
    return user_data_folder();
}

void TZelPlan::FormCreate(TObject*)
{
    change_mark::follow_user_actions();
    const QString update = update_folder(dataFolder());
    delete_file_quiet(update + QStringLiteral("/pontix_4update.zip"));
    delete_file_quiet(update + QStringLiteral("/Pontix_Update.exe"));
    make_folder_quiet(update);
}

void TZelPlan::Timer2Timer(TObject*)
{
    if (Timer2->tag() == 0) {
        if (!databasesReady_)
            open_databases();
        if (!databasesReady_) {
            Timer2->setEnabled(false);
            return;
        }
        // The module windows shown during the start belong inside this
        // window even while it waits to be shown; the start window stays
        // on screen on its own until then.
        if (!isVisible())
            dock_module_windows(true);
    } else {
        NeuzeichnenClick(this);
    }
    Timer2->setEnabled(false);
    Timer2->setTag(std::min(Timer2->tag() + 1, 5));
    if (WERBUNG)
        WERBUNG->Timer2->setEnabled(true);
}

void TZelPlan::open_databases()
{
    const QString program = Edit2->text();
    const QString data = dataFolder();
    const QString update = update_folder(data);
    // Files travel only from the installation into the user's folder, never back.
    make_folder_quiet(data);
    make_folder_quiet(update);
    pontix_daten->setText(data);
    Panel17->setCaption(data);
    // The first copy that failed, kept for the message: a database that
    // could not be copied (a full disk) is otherwise met as a missing one.
    int copyFailure = 0;
    for (const StartupCopy& c : startup_copies(program, data))
        if (!c.only_when_missing || !file_exists(c.to)) {
            // A database's write-ahead log left by a crash belongs to the
            // file being replaced; beside the fresh copy it would be replayed
            // into it.
            delete_file_quiet(c.to + QStringLiteral("-wal"));
            delete_file_quiet(c.to + QStringLiteral("-shm"));
            const OsResult copied = copy_file(c.from, c.to);
            if (!copied && copyFailure == 0 && file_exists(c.from))
                copyFailure = copied.errorNumber ? copied.errorNumber : EIO;
        }
    // Kept copies are the user's to write, also one an earlier version made
    // read-only from a read-only installation.
    for (const StartupCopy& c : startup_copies(program, data))
        if (file_exists(c.to))
            (void)make_owner_writable(c.to);
    // The guides are copied, not moved: the program folder is read-only at
    // run time, and a new installation's guides replace the user's copies.
    for (const QString& guide : guide_file_names())
        if (file_exists(program + QStringLiteral("/Data/") + guide))
            copy_file_quiet(program + QStringLiteral("/Data/") + guide, update + QLatin1Char('/') + guide);
    // Installers of old versions left in the update folder go; the folder
    // is read once rather than asked for each name an installer ever had.
    QStringList present = QDir(update).entryList(QDir::Files | QDir::Hidden | QDir::System);
    present.removeIf([](const QString& name) { return !name.startsWith(QLatin1String("Pontix_Install_")); });
    if (!present.isEmpty()) {
        const QStringList old = old_installer_names();
        for (const QString& name : present)
            if (old.contains(name))
                delete_file_quiet(update + QLatin1Char('/') + name);
    }

    try {
        DataModule1->setConnectionStrings(data);
        TDataModule1& dm = *DataModule1;
        dm.ADOQuery_BE_TROP->Close();
        dm.ADOQuery_BE_TROP->setSQL(QStringLiteral("select * from einstellung"));
        dm.ADOQuery_BE_ABSCHN->Close();
        dm.ADOQuery_BE_ABSCHN->setSQL(QStringLiteral("select * from abschn order by X1, X2, X3"));
        dm.ADOQuery_BE_ABSCHN->Open();
        dm.ADOQuery_BE_ABSCHN->setSort(QStringLiteral("X1, X2, X3"));
        dm.ADOQuery_BE_KRAFT->Close();
        dm.ADOQuery_BE_KRAFT->setSQL(QStringLiteral("select * from kraft"));
        dm.ADOQuery_BE_KRAFT->Open();
        dm.ADOQuery_BE_KRAFT->setSort(QStringLiteral("X1, Kraft, Moment, Querkraft, BE, Richtung"));
        dm.ADOQuery_BE_ohne->Open();
        if (dm.ADOQuery_BE_ohne->RecordCount() < 1) {
            dm.ADOQuery_BE_ohne->Append();
            dm.ADOQuery_BE_ohne->FieldByName(QStringLiteral("X")).setAsInteger(1);
            dm.ADOQuery_BE_ohne->Post();
        }
        dm.ADOQuery_BE_ohne1->Open();
        while (!dm.ADOQuery_BE_ohne1->IsEmpty())
            dm.ADOQuery_BE_ohne1->Delete();
        dm.ADOQuery_BE_ohne1->Close();
        dm.undoJournal.reset(*dm.ADOQuery_BE_ohne);
        databasesReady_ = true;
    } catch (const std::exception& e) {
        // Said once; the start-up cannot go on without its databases.
        if (!databaseErrorShown_) {
            databaseErrorShown_ = true;
            // A per-user folder the program cannot write in fails every
            // database at once, whatever the library calls it.
            QString cause = folder_writable(data) ? copy_failure_cause(copyFailure, e) : start_text(1884);
            if (cause.isEmpty())
                cause = database_failure_cause(e);
            Application->FailStart(database_failure_text(data, cause), QStringLiteral("Pontix"));
        }
        Application->Terminate();
    }
}

void TZelPlan::Timer1Timer(TObject*)
{
    if (Timer2->tag() > 0) {
        // The drawing can be scrolled to its right end, which the last paint
        // found. The editor lies inside this window: it is worked in while
        // this window is the active one and shows it on the first page.
        if (TGraph01* editor = Graph01.existing();
            editor && editor->isVisible() && isActiveWindow() && PageControl1->activePageIndex() == 0)
            editor->ScrollBar2->setMax(editor->Image4->left() + 20);
        if (Screen->activeForm() == WERBUNG && ToolBar1->menu() == nullptr)
            ToolBar1->setMenu(MainMenu1);
        TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
        if (ohne && ohne->Active()) {
            const bool rows = ohne->RecordCount() >= 1;
            for (TMenuItem* item : {Vorschau1, Vorschauneu1, SpeichernalsPDFneu1, Druckenneu1, Speichern2, Speichernunter2})
                item->setEnabled(rows);
        }
    }
    if (Graph01 && Graph01->PaintBox1)
        Panel13->setCaption(QString::number(Graph01->PaintBox1->tag()));
}

void TZelPlan::NeuzeichnenClick(TObject*)
{
    if (!Graph01)
        return;
    Graph01->PaintBox1->Invalidate();
    Graph01->PaintBox2->Invalidate();
    if (Statik1 && Statik1->konstruk && Statik1->konstruk->caption().trimmed().toInt() > 0)
        Graph01->PaintBox5->Invalidate();
}

bool TZelPlan::ask_to_save_construction(int titleText)
{
    using change_mark::construction_changed;
    if (!construction_changed())
        return true;
    const int answer = Application->MessageBox(lookup_text(295), lookup_text(titleText),
                                               MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return true;
    if (answer != IDYES)
        return false;
    Graph01->Speichern1Click(this);
    // A save that was cancelled or failed leaves the change mark.
    return !construction_changed();
}

void TZelPlan::close_databases()
{
    // The last connection to a file takes its write-ahead log and index
    // files (-wal, -shm) with it.
    if (DataModule1)
        for (TADOConnection* c : {DataModule1->ADOConnection_BE, DataModule1->ADOConnection_KR,
                                  DataModule1->ADOConnection_SK, DataModule1->ADOConnection_PRO,
                                  DataModule1->ADOConnection_SM})
            if (c)
                c->Close();
    if (DataModule2 && DataModule2->ADOConnection_ZEI)
        DataModule2->ADOConnection_ZEI->Close();
}

void TZelPlan::delete_rail_pictures(const QString& data)
{
    // The rail placement copies a picture per rail of the catalogue; exactly
    // those names are removed.
    if (!DataModule1 || !DataModule1->ADOConnection_SK)
        return;
    try {
        TADOQuery rails(DataModule1->ADOConnection_SK);
        rails.setSQL(QStringLiteral("select distinct Montageschiene from NC_21"));
        rails.Open();
        for (rails.First(); !rails.Eof(); rails.Next()) {
            const RailPicture p = rail_picture(rails.FieldByName(QStringLiteral("Montageschiene")).AsString());
            if (p.known && !p.builtIn && !p.key.isEmpty())
                delete_file_quiet(data + QLatin1Char('/') + p.key + QStringLiteral(".bmp"));
        }
        rails.Close();
    } catch (const std::exception&) {
        // Without the catalogue there is nothing to tidy.
    }
}

void TZelPlan::FormClose(TObject*, TCloseAction& Action)
{
    // Answered already when the user closed the editor and chose not to
    // save the construction as it still is.
    const bool declined = Graph01 && !Graph01->isVisible() && Graph01->saveDeclined
                          && change_mark::construction_declined_as_it_is();
    if (Statik1)
        Statik1->Show();
    if (Graph01)
        Graph01->Show();
    ToolBar2->setVisible(true);
    // Asked at once, one question for every changed document: nothing
    // before the questions keeps the user waiting, and a cancelled one
    // keeps the program.
    if (!declined && Graph01 && Graph01->isVisible() && !ask_to_save_construction(404)) {
        Action = caNone;
        return;
    }
    for (int module = 0; module < 4; ++module)
        if (!ask_to_save_fixed_point(module)) {
            Action = caNone;
            return;
        }
    // The bar follows the tidying of the data folder.
    const QString data = dataFolder();
    const QStringList files = shutdown_data_files();
    TProgressBar* bar = Statik1 ? Statik1->ProgressBar1 : nullptr;
    if (bar)
        bar->setVisible(true);
    for (int i = 0; i < files.size(); ++i) {
        delete_file_quiet(data + QLatin1Char('/') + files.at(i));
        if (bar)
            bar->setPosition(int(99LL * (i + 1) / (files.size() + 1)));
    }
    delete_rail_pictures(data);
    if (bar)
        bar->setPosition(99);
    // Guides of earlier installations are left to the installer: the program
    // folder is not written at run time.
    if (Statik1)
        Statik1->Close();
    close_databases();
}

void TZelPlan::Beenden1Click(TObject*)
{
    Close();
}

void TZelPlan::FormResize(TObject*)
{
    if (embedded())
        return;
    if (width() < minimum_main_width())
        setWidth(minimum_main_width());
    if (height() < minimum_main_height())
        setHeight(minimum_main_height());
    Lage_Pontix->setTag(-1);
    dock_module_windows();
}

void TZelPlan::Timer3Timer(TObject*)
{
    // The module windows are children of this window and move with it; a
    // re-layout is due only after a resize.
    if (Lage_Pontix->tag() == -1)
        dock_module_windows();
}
