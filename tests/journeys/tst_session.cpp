// A working session that loses nothing: the change mark in the status bar
// follows the content (after a save, after opening from the recent list),
// every way out asks for every changed document and a cancelled question
// keeps everything as it was (Escape and the close box cancel too), a
// report writes the construction file only when the user said yes, and the
// start page's "Beenden" ends the program. Where no save was confirmed the
// file on disk keeps its bytes. A customer-edition sample opened through
// File > Open is unchanged until the user changes it.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "ConstructionFile.h"
#include "Menus.h"
#include "TextLookup.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QWindow>

namespace {

using journey::Journey;

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The change mark: panel 0 of a window's status bar, as it shows.
QString mark_of(Journey& j, const QString& window)
{
    QWidget* w = j.find(window);
    j.check(w && w->isVisible(), QStringLiteral("%1 is not shown").arg(window));
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), w));
    j.check(bar && bar->isVisible(), QStringLiteral("%1 shows no status bar").arg(window));
    TStatusPanel* panel = bar->Panels(0);
    j.check(panel != nullptr, QStringLiteral("the status bar of %1 has no panels").arg(window));
    return panel->text();
}

void expect_mark(Journey& j, const QString& window, bool changed)
{
    Journey::settle(200);
    const QString shown = mark_of(j, window);
    j.check(shown == (changed ? lookup_text(347) : QString()),
            QStringLiteral("the change mark of %1 reads \"%2\"").arg(window, shown));
}

// The captions a user follows in the menu row to the named item, in the
// language shown.
QStringList menu_path(Journey& j, const QString& item)
{
    QWidget* main = j.main_window();
    TMenuItem* found = nullptr;
    for (TMenuItem* m : main->findChildren<TMenuItem*>(item))
        found = found ? found : m;
    j.check(found != nullptr, QStringLiteral("there is no menu item %1").arg(item));
    QStringList path;
    for (TMenuItem* m = found; m && !m->caption().isEmpty(); m = m->parentItem())
        path.prepend(journey::plain(m->caption()));
    return path;
}

// "Datei > Beenden" of the start page's menu.
QStringList start_page_exit(Journey& j)
{
    auto* menu = j.main_window()->findChild<TMainMenu*>(QStringLiteral("MainMenu1"));
    j.check(menu && menu->Items()->count() > 0 && menu->Items()->items(0)->count() > 0,
            QStringLiteral("the start page has no menu"));
    TMenuItem* file = menu->Items()->items(0);
    return {journey::plain(file->caption()), journey::plain(file->items(0)->caption())};
}

enum class Answer { Yes, No, Cancel, Escape, CloseBox };

// The next message box is answered as a user answers it: a button, the
// Escape key, or the window's close box. Its title and text are kept and a
// picture is taken under `picture`.
void answer_question(Journey& j, Answer how, const QString& picture, QStringList* seen = nullptr)
{
    j.answer_window(QString(), [&j, how, picture, seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        j.check(box != nullptr, QStringLiteral("a window %1 came instead of a question").arg(w->windowTitle()));
        if (seen)
            *seen << box->windowTitle() + QStringLiteral(": ") + box->text();
        j.shot(picture, box);
        switch (how) {
        case Answer::Yes: journey::mouse_click(box->button(QMessageBox::Yes), Qt::LeftButton); break;
        case Answer::No: journey::mouse_click(box->button(QMessageBox::No), Qt::LeftButton); break;
        case Answer::Cancel: journey::mouse_click(box->button(QMessageBox::Cancel), Qt::LeftButton); break;
        case Answer::Escape: journey::key_click(box, Qt::Key_Escape); break;
        case Answer::CloseBox: {
            // What the window manager sends when the close box is clicked.
            QCloseEvent close;
            QApplication::sendEvent(box->windowHandle(), &close);
            break;
        }
        }
    });
}

// The start page as at program start: no progress bar of the start-up,
// no empty box.
void check_start_page(Journey& j)
{
    QWidget* start = j.find(QStringLiteral("WERBUNG"));
    j.check(start && start->isVisible(), QStringLiteral("the start page is not shown"));
    for (const QString& stale : {QStringLiteral("ProgressBar1"), QStringLiteral("Panel11")}) {
        QWidget* w = j.find(stale, start);
        j.check(!w || !w->isVisible(), QStringLiteral("the start page shows %1").arg(stale));
    }
}

// The main window's close box.
void close_box(Journey& j)
{
    QWidget* main = j.main_window();
    QTimer::singleShot(0, main, [main] {
        QCloseEvent close;
        QApplication::sendEvent(main->windowHandle(), &close);
    });
    Journey::settle(400);
}

void wait_answered(Journey& j)
{
    j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the question"));
    Journey::settle(300);
    j.check_answered();
}

// A point load typed into the force dialog, the number in the program's
// language.
void add_point_load(Journey& j, const QString& kN)
{
    journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("2000"), kN);
    Journey::settle(300);
}

bool statics_shown(Journey& j)
{
    QWidget* editor = j.find(QStringLiteral("Graph01"));
    QWidget* tools = j.find(QStringLiteral("Panel4"), j.main_window());
    return editor && editor->isVisible() && tools && tools->isVisible();
}

// The rail sample saved under a name of the user's own.
QString saved_rail(Journey& j, const QString& name)
{
    QWidget* main = j.main_window();
    j.step(QStringLiteral("open the rail sample"));
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton15")), main);
    j.click(QStringLiteral("SpeedButton15"), main);
    j.settle(500);
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
    expect_mark(j, QStringLiteral("Graph01"), false);

    j.step(QStringLiteral("save as ") + name);
    const QString file = journey::work_folder() + QLatin1Char('/') + name;
    j.answer_file(file);
    j.choose_menu(menu_path(j, QStringLiteral("Speichernunter2")));
    wait_answered(j);
    j.check(QFileInfo(file).size() > 0, QStringLiteral("nothing was saved to %1").arg(file));
    expect_mark(j, QStringLiteral("Graph01"), false);
    return file;
}

// The print dialog of a report, confirmed with the button it offers.
void confirm_print_dialog(Journey& j, const QString& picture)
{
    j.answer_window(QStringLiteral("Drucken"), [&j, picture](QWidget* w) {
        j.shot(picture, w);
        QWidget* go = j.find(QStringLiteral("Button4"), w);
        if (!go || !go->isVisible())
            go = j.find(QStringLiteral("Button1"), w);
        j.click(go, QStringLiteral("the print dialog's button"));
    });
}

// The report preview, looked at and closed.
void close_preview(Journey& j, const QString& picture)
{
    j.answer_window(QStringLiteral("ReportPreview"), [&j, picture](QWidget* w) {
        Journey::settle(300);
        j.shot(picture, w);
        j.click(QStringLiteral("CloseButton"), w);
    });
}

bool window_shown(Journey& j, const QString& name)
{
    QWidget* w = j.find(name);
    return w && w->isVisible();
}

// The first row of the element list of this kind (list index, -1 for none).
int first_row_of_kind(const QStringList& rows, const QString& kind)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).section(QLatin1Char('|'), 7, 7) == kind)
            return i;
    return -1;
}

// "Markiertes Element ändern" on the first element of a kind and its
// window's take-over button unchanged: the construction stays what it was.
void take_over_unchanged(Journey& j, const QString& kind, const QString& window, const QString& button)
{
    j.step(QStringLiteral("the change window of %1, taken over unchanged").arg(kind));
    const QStringList rows = journey::element_rows(j);
    const int row = first_row_of_kind(rows, kind);
    j.check(row >= 0, QStringLiteral("the list shows no %1:\n%2").arg(kind, rows.join(QLatin1Char('\n'))));
    journey::mark_element_row(j, row + journey::element_grid(j)->fixedRows());
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    j.settle(300);
    QWidget* change = j.find(window);
    j.check(change && change->isVisible(), QStringLiteral("the change window %1 did not open").arg(window));
    j.shot(QStringLiteral("customer_change_") + kind, change);
    j.click(button, change);
    j.settle(800);
    j.check_modals();
    expect_mark(j, QStringLiteral("Graph01"), false);
    j.click(QStringLiteral("SpeedButton23"), j.main_window());
    j.settle(300);
    j.check(journey::element_rows(j) == rows,
            QStringLiteral("the window %1 changed the list:\n%2").arg(window, journey::element_rows(j).join(QLatin1Char('\n'))));
}

// The customer sample's rail and a pipe taken over unchanged. The sample
// was written in German: the windows keep their elements' short names in
// any language.
void take_over_unchanged(Journey& j)
{
    take_over_unchanged(j, QStringLiteral("NC7"), QStringLiteral("Datenmodul_NC"), QStringLiteral("BitBtn2"));
    take_over_unchanged(j, QStringLiteral("RR"), QStringLiteral("DatenmodulR"), QStringLiteral("Button2"));
    // The pipe window stays open after its take-over.
    if (QWidget* pipes = j.find(QStringLiteral("DatenmodulR")); pipes && pipes->isVisible()) {
        pipes->close();
        j.settle(300);
    }
}

}  // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void mark_after_save_data() { journey::language_rows(); }

    /// A load added after "Speichern unter" is marked; leaving the statics
    /// module asks, and Escape, the close box and "Abbrechen" keep the
    /// module and the file; "Nein" leaves it with the file untouched, and the
    /// start page's "Beenden" ends the program. Run again, the file opened
    /// from the recent list is marked after a change, and the close box of
    /// the program asks: "Ja" writes the load into the file.
    void mark_after_save()
    {
        QFETCH(QString, language);
        const QString lang = language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session"), QStringLiteral("saved_") + lang, language));
            QVERIFY(inst.run(QStringLiteral("session"), QStringLiteral("recent_") + lang, language));
            return;
        }
        const QString kN = lang == QLatin1String("de") ? QStringLiteral("0,3") : QStringLiteral("0.3");
        if (journey::part() == QStringLiteral("saved_") + lang) {
            Journey j(QStringLiteral("session_item1_") + lang);
            JOURNEY_RUN(j, {
                journey::start_program_as_main(j);
                const QString file = saved_rail(j, QStringLiteral("rail.stk"));
                const QByteArray saved = bytes_of(file);

                j.step(QStringLiteral("add a point load of 0,3 kN"));
                add_point_load(j, kN);
                j.shot(QStringLiteral("item1_marked"), j.main_window());
                expect_mark(j, QStringLiteral("Graph01"), true);

                // Every way to cancel the question keeps the module and the file.
                const struct {
                    Answer how;
                    const char* picture;
                } cancels[] = {{Answer::Escape, "item3_escape"}, {Answer::CloseBox, "item3_close_box"},
                               {Answer::Cancel, "item3_cancel"}};
                // Another file on top of the recent list on disk: leaving the
                // module puts this one back on top, cancelling leaves it.
                const QString recentList = qEnvironmentVariable("XDG_DATA_HOME") +
                                           QStringLiteral("/Qxr_Pontix_DATA_E/Data/pontix300.qxr");
                const QString other = journey::work_folder() + QStringLiteral("/other.stk");
                {
                    QFile list(recentList);
                    j.check(list.open(QIODevice::WriteOnly), QStringLiteral("the recent list %1 cannot be written").arg(recentList));
                    list.write(QByteArray("\xEF\xBB\xBF") + (other + QStringLiteral("\r\n") + file + QStringLiteral("\r\n")).toUtf8());
                }
                const QByteArray listed = bytes_of(recentList);
                for (const auto& c : cancels) {
                    j.step(QStringLiteral("leave the statics module, answer %1").arg(QLatin1String(c.picture)));
                    QStringList seen;
                    answer_question(j, c.how, QString::fromLatin1(c.picture), &seen);
                    j.choose_menu(menu_path(j, QStringLiteral("Beenden3")));
                    wait_answered(j);
                    j.check(seen.size() == 1 && seen.front() == lookup_text(404) + QStringLiteral(": ") + lookup_text(295),
                            QStringLiteral("the question read %1").arg(seen.join(QStringLiteral(" | "))));
                    j.check(statics_shown(j), QStringLiteral("the statics module was left"));
                    expect_mark(j, QStringLiteral("Graph01"), true);
                    j.check(bytes_of(file) == saved, QStringLiteral("the file changed"));
                    j.check(bytes_of(recentList) == listed,
                            QStringLiteral("the recent list was written although the module stayed:\n%1")
                                .arg(QString::fromUtf8(bytes_of(recentList))));
                }
                j.shot(QStringLiteral("item3_kept"), j.main_window());

                j.step(QStringLiteral("leave the statics module, answer No"));
                answer_question(j, Answer::No, QStringLiteral("item1_leave_question"));
                j.choose_menu(menu_path(j, QStringLiteral("Beenden3")));
                wait_answered(j);
                j.check(!statics_shown(j), QStringLiteral("the statics module is still shown"));
                j.check(bytes_of(file) == saved, QStringLiteral("the file changed after No"));
                const QStringList lines = QString::fromUtf8(bytes_of(recentList)).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                j.check(lines.value(0) == file && lines.value(1) == other,
                        QStringLiteral("after leaving the module the recent list reads %1").arg(lines.join(QStringLiteral(" | "))));
                j.shot(QStringLiteral("item10_start_page"), j.main_window());
                check_start_page(j);

                j.step(QStringLiteral("Beenden on the start page"));
                QWidget* main = j.main_window();
                // Answered already for the construction as it is: no question.
                j.choose_menu(start_page_exit(j));
                j.wait_for([main] { return !main->isVisible(); }, QStringLiteral("the program to end"));
                j.check(bytes_of(file) == saved, QStringLiteral("the file changed at the end"));
            });
            return;
        }
        if (journey::part() == QStringLiteral("recent_") + lang) {
            Journey j(QStringLiteral("session_item1_recent_") + lang);
            JOURNEY_RUN(j, {
                journey::start_program_as_main(j);
                const QString file = journey::work_folder() + QStringLiteral("/rail.stk");
                const QByteArray saved = bytes_of(file);
                j.check(!saved.isEmpty(), QStringLiteral("the first run saved nothing"));

                j.step(QStringLiteral("open rail.stk from the recent list"));
                QStringList path = menu_path(j, QStringLiteral("ZuletztgeffneteProjekte1"));
                QWidget* main = j.main_window();
                TMenuItem* recent = nullptr;
                for (TMenuItem* m : main->findChildren<TMenuItem*>(QStringLiteral("ZuletztgeffneteProjekte1")))
                    recent = recent ? recent : m;
                j.check(recent && recent->count() > 0 && recent->items(0)->visible(), QStringLiteral("the recent list is empty"));
                path << journey::plain(recent->items(0)->caption());
                j.check(path.back().contains(QStringLiteral("rail.stk")), QStringLiteral("the recent list shows %1").arg(path.back()));
                j.choose_menu(path);
                j.settle(800);
                expect_mark(j, QStringLiteral("Graph01"), false);

                j.step(QStringLiteral("add a point load"));
                add_point_load(j, kN);
                expect_mark(j, QStringLiteral("Graph01"), true);
                j.shot(QStringLiteral("item1_recent_marked"), main);

                j.step(QStringLiteral("the close box, Cancel"));
                answer_question(j, Answer::Cancel, QStringLiteral("item1_close_question"));
                close_box(j);
                wait_answered(j);
                j.check(main->isVisible(), QStringLiteral("the program ended after Cancel"));
                j.check(bytes_of(file) == saved, QStringLiteral("the file changed after Cancel"));

                j.step(QStringLiteral("the close box, Yes"));
                answer_question(j, Answer::Yes, QStringLiteral("item1_close_yes"));
                close_box(j);
                j.wait_for([main] { return !main->isVisible(); }, QStringLiteral("the program to end"));
                const QByteArray now = bytes_of(file);
                j.check(now != saved, QStringLiteral("Yes did not save the load"));
                const construction_file::ReadResult read = construction_file::read_bytes(now);
                const construction_file::ReadResult before = construction_file::read_bytes(saved);
                j.check(read.ok() && read.file.elements.size() == before.file.elements.size() + 1,
                        QStringLiteral("the saved file holds %1 elements, before %2")
                            .arg(read.file.elements.size()).arg(before.file.elements.size()));
            });
            return;
        }
        QSKIP("runs in its own program");
    }

    /// A changed construction with its file: a PDF, a preview or a print
    /// writes the file only after "Ja" to the three-way question; "Nein",
    /// "Abbrechen", Escape and the close box leave the file's bytes as they
    /// were, and an unchanged construction is not written at all.
    void report_writes_only_after_yes()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session"), QStringLiteral("report")));
            return;
        }
        if (journey::part() != QLatin1String("report"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("session_item2"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString file = saved_rail(j, QStringLiteral("overloaded.stk"));
            const QByteArray saved = bytes_of(file);
            const QString pdf = journey::work_folder() + QStringLiteral("/overloaded.pdf");

            j.step(QStringLiteral("overload the rail with 2 kN"));
            add_point_load(j, QStringLiteral("2"));
            expect_mark(j, QStringLiteral("Graph01"), true);

            // No PDF of an overloaded construction: refused before the print
            // dialog and the save question, so nothing is asked or written.
            j.step(QStringLiteral("Speichern als PDF, refused first"));
            QStringList seen;
            j.answer_message(QMessageBox::Ok);
            j.choose_menu(menu_path(j, QStringLiteral("SpeichernalsPDFneu1")));
            wait_answered(j);
            j.check(bytes_of(file) == saved, QStringLiteral("the refused PDF wrote the construction"));
            j.check(!QFileInfo::exists(pdf), QStringLiteral("a PDF was written"));
            expect_mark(j, QStringLiteral("Graph01"), true);

            // The preview asks the same question; every answer but Yes keeps the file.
            const struct {
                Answer how;
                bool shows;
                const char* picture;
            } answers[] = {{Answer::No, true, "item2_preview_no"},
                           {Answer::Cancel, false, "item2_preview_cancel"},
                           {Answer::Escape, false, "item2_preview_escape"},
                           {Answer::CloseBox, false, "item2_preview_close_box"}};
            for (const auto& a : answers) {
                j.step(QStringLiteral("Vorschau, %1").arg(QLatin1String(a.picture)));
                seen.clear();
                confirm_print_dialog(j, QStringLiteral("item2_preview_dialog"));
                answer_question(j, a.how, QString::fromLatin1(a.picture), &seen);
                if (a.shows)
                    close_preview(j, QString::fromLatin1(a.picture) + QStringLiteral("_shown"));
                j.choose_menu(menu_path(j, QStringLiteral("Vorschau1")));
                wait_answered(j);
                j.check(seen.size() == 1 && seen.front().endsWith(lookup_text(1470)),
                        QStringLiteral("the preview asked %1").arg(seen.join(QStringLiteral(" | "))));
                j.check(bytes_of(file) == saved, QStringLiteral("the preview wrote the construction"));
                expect_mark(j, QStringLiteral("Graph01"), true);
            }

            j.step(QStringLiteral("Vorschau, Yes"));
            confirm_print_dialog(j, QStringLiteral("item2_preview_dialog"));
            answer_question(j, Answer::Yes, QStringLiteral("item2_preview_yes"));
            close_preview(j, QStringLiteral("item2_preview_yes_shown"));
            j.choose_menu(menu_path(j, QStringLiteral("Vorschau1")));
            wait_answered(j);
            const QByteArray written = bytes_of(file);
            j.check(written != saved, QStringLiteral("Yes did not save the construction"));
            expect_mark(j, QStringLiteral("Graph01"), false);

            j.step(QStringLiteral("Vorschau of the unchanged construction"));
            // The file is given a time long past: a new write would show in it.
            const QDateTime writtenAt(QDate(2020, 1, 2), QTime(3, 4, 5));
            {
                QFile f(file);
                j.check(f.open(QIODevice::ReadOnly) && f.setFileTime(writtenAt, QFileDevice::FileModificationTime)
                            && QFileInfo(file).lastModified() == writtenAt,
                        QStringLiteral("cannot set the time of %1").arg(file));
            }
            confirm_print_dialog(j, QStringLiteral("item2_preview_dialog"));
            close_preview(j, QStringLiteral("item2_unchanged_preview"));
            j.choose_menu(menu_path(j, QStringLiteral("Vorschau1")));
            wait_answered(j);
            j.check(bytes_of(file) == written && QFileInfo(file).lastModified() == writtenAt,
                    QStringLiteral("the unchanged construction was written again"));

            j.step(QStringLiteral("end"));
            QWidget* main = j.main_window();
            close_box(j);
            j.wait_for([main] { return !main->isVisible(); }, QStringLiteral("the program to end without a question"));
        });
    }

    void every_changed_document_asked_data() { journey::language_rows(); }

    /// A changed trestle project and a changed construction: each way out
    /// asks for both, one question each, and a cancelled question keeps the
    /// program with both; "Nein" to both ends it, the sample files untouched.
    void every_changed_document_asked()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("exit_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("session_item9_") + language.left(2));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString sample = qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/FP_34_Bock.fpb");
            const QByteArray sampleBytes = bytes_of(sample);
            j.check(!sampleBytes.isEmpty(), QStringLiteral("there is no trestle sample"));

            j.step(QStringLiteral("the trestle sample, force 30"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton50")), main);
            j.click(QStringLiteral("SpeedButton50"), main);
            j.settle(500);
            QWidget* trestle = j.find(QStringLiteral("Festp_01"));
            j.check(trestle && trestle->isVisible(), QStringLiteral("the trestle window did not open"));
            expect_mark(j, QStringLiteral("Festp_01"), false);
            j.type(QStringLiteral("Edit1"), QStringLiteral("30"), Qt::Key_Tab, trestle);
            expect_mark(j, QStringLiteral("Festp_01"), true);
            j.shot(QStringLiteral("item9_trestle_marked"), main);

            j.step(QStringLiteral("the trestle's Beenden, Cancel"));
            QStringList seen;
            answer_question(j, Answer::Cancel, QStringLiteral("item9_quit_question"), &seen);
            j.choose_menu(menu_path(j, QStringLiteral("Beenden8")));
            wait_answered(j);
            j.check(main->isVisible(), QStringLiteral("the program ended"));
            // A fixed-point project is no construction: its own question.
            j.check(seen.size() == 1 && seen[0].endsWith(QStringLiteral(": ") + lookup_text(562)),
                    QStringLiteral("asked %1").arg(seen.join(QStringLiteral(" | "))));
            expect_mark(j, QStringLiteral("Festp_01"), true);

            j.step(QStringLiteral("a changed construction too"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton15")), main);
            j.click(QStringLiteral("SpeedButton15"), main);
            j.settle(500);
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
            add_point_load(j, QStringLiteral("1"));
            expect_mark(j, QStringLiteral("Graph01"), true);

            j.step(QStringLiteral("the close box: No, then Cancel"));
            seen.clear();
            answer_question(j, Answer::No, QStringLiteral("item9_close_construction"), &seen);
            answer_question(j, Answer::Cancel, QStringLiteral("item9_close_trestle"), &seen);
            close_box(j);
            wait_answered(j);
            j.check(main->isVisible(), QStringLiteral("the program ended"));
            j.check(seen.size() == 2 && seen[0] == lookup_text(404) + QStringLiteral(": ") + lookup_text(295) &&
                        !seen[1].startsWith(lookup_text(404)) && seen[1].endsWith(QStringLiteral(": ") + lookup_text(562)),
                    QStringLiteral("asked %1").arg(seen.join(QStringLiteral(" | "))));
            expect_mark(j, QStringLiteral("Graph01"), true);
            j.shot(QStringLiteral("item9_kept"), main);

            j.step(QStringLiteral("the close box: No, No"));
            seen.clear();
            answer_question(j, Answer::No, QStringLiteral("item9_end_construction"), &seen);
            answer_question(j, Answer::No, QStringLiteral("item9_end_trestle"), &seen);
            close_box(j);
            j.wait_for([main] { return !main->isVisible(); }, QStringLiteral("the program to end"));
            j.check_answered();
            j.check(seen.size() == 2, QStringLiteral("asked %1").arg(seen.join(QStringLiteral(" | "))));
            j.check(bytes_of(sample) == sampleBytes, QStringLiteral("the trestle sample changed"));
        });
    }

    void customer_sample_unchanged_data() { journey::language_rows(); }

    /// A customer-edition sample opened through File > Open is what was
    /// opened: no change mark, also after its rail and a pipe are taken
    /// over unchanged in their change windows; File > New and, once saved, "Speichern als PDF"
    /// ask no question to save it. A load placed on it is marked, and File >
    /// New asks then.
    void customer_sample_unchanged()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("customer_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        const QString kN = language.startsWith(QLatin1String("de")) ? QStringLiteral("0,3") : QStringLiteral("0.3");
        Journey j(QStringLiteral("session_customer_") + language.left(2));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString sample = qEnvironmentVariable("PONTIX_JOURNEY_FOLDER")
                                   + QStringLiteral("/Samples/G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk");
            const QByteArray sampleBytes = bytes_of(sample);
            j.check(!sampleBytes.isEmpty(), QStringLiteral("there is no customer-edition sample"));
            const auto open_sample = [&] {
                j.step(QStringLiteral("File > Open the customer-edition sample"));
                j.answer_file(sample);
                j.choose_menu(menu_path(j, QStringLiteral("ffnen2")));
                wait_answered(j);
                j.settle(1500);
                j.check(journey::element_rows(j).size() > 2, QStringLiteral("the sample shows no elements"));
                expect_mark(j, QStringLiteral("Graph01"), false);
            };
            open_sample();
            j.shot(QStringLiteral("customer_opened"), main);
            take_over_unchanged(j);

            j.step(QStringLiteral("File > New without a question"));
            j.choose_menu(menu_path(j, QStringLiteral("Neu2")));
            j.settle(800);
            j.check_modals();
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            if (kinds && kinds->isVisible()) {
                kinds->close();
                j.settle(300);
            }

            open_sample();
            j.step(QStringLiteral("Speichern unter"));
            const QString file = journey::work_folder() + QStringLiteral("/customer.stk");
            j.answer_file(file);
            j.choose_menu(menu_path(j, QStringLiteral("Speichernunter2")));
            wait_answered(j);
            j.check(QFileInfo(file).size() > 0, QStringLiteral("nothing was saved to %1").arg(file));
            expect_mark(j, QStringLiteral("Graph01"), false);
            const QByteArray saved = bytes_of(file);
            take_over_unchanged(j);

            j.step(QStringLiteral("Speichern als PDF without a question to save"));
            const QString pdf = journey::work_folder() + QStringLiteral("/customer.pdf");
            confirm_print_dialog(j, QStringLiteral("customer_pdf_dialog"));
            j.answer_file(pdf);
            j.choose_menu(menu_path(j, QStringLiteral("SpeichernalsPDFneu1")));
            j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF"));
            j.settle(500);
            j.check_answered();
            expect_mark(j, QStringLiteral("Graph01"), false);
            j.check(bytes_of(file) == saved, QStringLiteral("the PDF wrote the unchanged construction"));

            j.step(QStringLiteral("a load on the sample is marked, File > New asks"));
            // On the rail, which hangs at 2000 mm and is 1200 mm long.
            journey::place_point_force(j, QStringLiteral("600"), QStringLiteral("2000"), kN);
            Journey::settle(300);
            expect_mark(j, QStringLiteral("Graph01"), true);
            j.shot(QStringLiteral("customer_marked"), main);
            QStringList seen;
            answer_question(j, Answer::Cancel, QStringLiteral("customer_new_question"), &seen);
            j.choose_menu(menu_path(j, QStringLiteral("Neu2")));
            wait_answered(j);
            j.check(seen.size() == 1, QStringLiteral("File > New asked %1").arg(seen.join(QStringLiteral(" | "))));
            expect_mark(j, QStringLiteral("Graph01"), true);
            j.check(bytes_of(sample) == sampleBytes, QStringLiteral("the sample file changed"));
            j.check(bytes_of(file) == saved, QStringLiteral("the saved construction changed"));
        });
    }

    /// The statics module left, then a fixed-point module: "Beenden" on the
    /// start page ends the program.
    void exit_after_leaving_both_modules()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session"), QStringLiteral("both_left")));
            return;
        }
        if (journey::part() != QLatin1String("both_left"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("session_item10"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("leave the statics module"));
            j.choose_menu(menu_path(j, QStringLiteral("Beenden3")));
            j.check(!statics_shown(j), QStringLiteral("the statics module is still shown"));

            j.step(QStringLiteral("the L-bend, left again"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton33")), main);
            j.click(QStringLiteral("SpeedButton33"), main);
            j.settle(500);
            j.check(window_shown(j, QStringLiteral("LBogen")), QStringLiteral("the L-bend did not open"));
            j.choose_menu(menu_path(j, QStringLiteral("Beenden6")));
            j.check(!window_shown(j, QStringLiteral("LBogen")), QStringLiteral("the L-bend is still shown"));
            j.shot(QStringLiteral("item10_start_page"), main);
            check_start_page(j);

            j.step(QStringLiteral("Beenden on the start page"));
            j.choose_menu(start_page_exit(j));
            j.wait_for([main] { return !main->isVisible(); }, QStringLiteral("the program to end"));
        });
    }

    /// Marking a force in the element list shows its label direction in the
    /// text panel; showing it wrote a 0 into a force that had none yet, so a
    /// saved construction read as changed after a mere look at the list and
    /// "Neu" asked to save it. The user's own choice of 90° is a change.
    void looking_at_a_force_changes_nothing()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session"), QStringLiteral("look")));
            return;
        }
        if (journey::part() != QLatin1String("look"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("session_look"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            // The element list as the user brings it up ("Datenbank").
            const auto element_list = [&j, main] {
                if (!window_shown(j, QStringLiteral("DBTeile")))
                    j.click(QStringLiteral("SpeedButton23"), main);
                j.wait_for([&j] { return window_shown(j, QStringLiteral("DBTeile")); }, QStringLiteral("the element list"));
                return journey::element_rows(j);
            };
            // Marks a row and returns the label direction its text panel shows.
            const auto mark_and_read_direction = [&j](int index) {
                journey::mark_element_row(j, index + journey::element_grid(j)->fixedRows());
                QWidget* list = j.find(QStringLiteral("DBTeile"));
                j.wait_for([&j, list] {
                    QWidget* panel = j.find(QStringLiteral("Panel7"), list);
                    return panel && panel->isVisible();
                }, QStringLiteral("the text panel of the marked force"));
                auto* direction = dynamic_cast<TRadioGroup*>(j.find(QStringLiteral("RadioGroup1"), list));
                j.check(direction != nullptr, QStringLiteral("the text panel shows no direction"));
                return direction;
            };

            j.step(QStringLiteral("open the rail sample, add a point load"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            const QStringList before = journey::element_rows(j);
            add_point_load(j, QStringLiteral("0,3"));

            j.step(QStringLiteral("save it as look.stk"));
            const QString file = journey::work_folder() + QStringLiteral("/look.stk");
            j.answer_file(file);
            j.choose_menu(menu_path(j, QStringLiteral("Speichernunter2")));
            wait_answered(j);
            const QByteArray saved = bytes_of(file);
            j.check(!saved.isEmpty(), QStringLiteral("nothing was saved to %1").arg(file));
            expect_mark(j, QStringLiteral("Graph01"), false);

            j.step(QStringLiteral("mark the new force in the element list"));
            const QStringList rows = element_list();
            int force = -1;
            for (int i = 0; i < rows.size(); ++i)
                if (!before.contains(rows[i]) && rows[i].contains(QStringLiteral("|KF|")))
                    force = i;
            j.check(force >= 0, QStringLiteral("the list shows no new force:\n%1").arg(rows.join(QLatin1Char('\n'))));
            TRadioGroup* direction = mark_and_read_direction(force);
            j.check(direction->itemIndex() == 0,
                    QStringLiteral("the force's label direction shows item %1, not 0°").arg(direction->itemIndex()));
            j.shot(QStringLiteral("look_marked"), j.find(QStringLiteral("DBTeile")));

            j.step(QStringLiteral("a click on the status line: nothing changed"));
            j.click(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01")));
            expect_mark(j, QStringLiteral("Graph01"), false);
            j.check(bytes_of(file) == saved, QStringLiteral("the file changed"));

            j.step(QStringLiteral("Neu asks nothing"));
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Neu")});
            j.settle(500);
            j.check_modals();
            j.check(!window_shown(j, QStringLiteral("DBTeile")) || journey::element_rows(j).isEmpty(),
                    QStringLiteral("Neu kept the elements"));

            j.step(QStringLiteral("open look.stk again, choose 90° for the force: that is a change"));
            j.answer_file(file);
            j.choose_menu(menu_path(j, QStringLiteral("ffnen2")));
            wait_answered(j);
            expect_mark(j, QStringLiteral("Graph01"), false);
            const QStringList reopened = element_list();
            // The running number (the last cell) is given anew on opening.
            const auto element = [](const QString& row) { return row.section(QLatin1Char('|'), 0, -2); };
            j.check(element(reopened.value(force)) == element(rows.value(force)),
                    QStringLiteral("the reopened list shows\n%1").arg(reopened.join(QLatin1Char('\n'))));
            direction = mark_and_read_direction(force);
            j.check(direction->itemIndex() == 0, QStringLiteral("the reopened force's direction is not 0°"));
            j.click(direction->button(1), QStringLiteral("90°"));
            expect_mark(j, QStringLiteral("Graph01"), true);
        });
    }
};

PONTIX_TEST_MAIN(TestSession)
#include "tst_session.moc"
