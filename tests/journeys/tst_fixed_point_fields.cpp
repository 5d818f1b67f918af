// The fixed-point modules' fields and words as a user meets them: Escape
// takes back what was typed into a field of the L-bend, the U-bend, the
// axial compensator and the special pipes; the trestle shows the clamp whose
// diameter is nearest the pipe's; and the bends' free friction entry and the
// modules' file dialogs speak the language in use.
#include "Journey.h"
#include "Grids.h"
#include "Menus.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>

#include <optional>

// Named, for the journeys are built together in one unit.
namespace fixed_point_fields {

using journey::Journey;

// A field typed into and taken back with Escape, in a module opened from
// its sample; `result` is a result that follows the field.
struct EscapeRow {
    const char* module;
    const char* sample;
    const char* window;
    const char* field;
    const char* result;
};
const EscapeRow kEscapeRows[] = {
    {"L-bend", "SpeedButton47", "LBogen", "Edit13", "Panel21"},
    {"U-bend", "SpeedButton48", "UBogen", "Edit16", "Panel16"},
    {"axial compensator", "SpeedButton49", "Axial", "Edit3", "Panel15"},
};

// The path of captions to a menu item, as the menu row shows them.
QStringList menu_path(TMenuItem* item)
{
    QStringList path;
    for (TMenuItem* m = item; m && !m->caption().isEmpty(); m = m->parentItem())
        path.prepend(journey::plain(m->caption()));
    return path;
}

TMenuItem* menu_item(QWidget* main, const char* name)
{
    for (TMenuItem* m : main->findChildren<TMenuItem*>(QLatin1String(name)))
        return m;
    return nullptr;
}

// Types `text` into the field and presses Escape instead of leaving it; the
// field must show `expected` again, and the result what it showed before.
void type_and_escape(Journey& j, QWidget* w, const QString& field, const QString& text, const QString& expected,
                     const QString& result, const QString& resultBefore)
{
    j.type(field, text, Qt::Key_Escape, w);
    j.settle(200);
    const QString shown = j.read(field, w);
    j.check(shown == expected, QStringLiteral("after typing %1 and Escape, %2 shows \"%3\", not \"%4\"")
                                   .arg(text, field, shown, expected));
    if (!result.isEmpty()) {
        const QString now = j.read(result, w);
        j.check(now == resultBefore, QStringLiteral("after Escape, %1 shows \"%2\", not \"%3\"").arg(result, now, resultBefore));
    }
}

// The words a module window and its file dialogs must show, per language.
struct Words {
    const char* range;        // the range of the free friction coefficient
    const char* entry;        // the caption of its entry
    const char* open[4];      // the open dialogs' titles: L-bend, U-bend, axial, trestle
    const char* filter[4];    // their filters
    const char* saveAs;       // the title of "save as"
    const char* allFiles;     // the filter that shows every file
};
const Words kGerman{"Wert von 0,00 bis 1,00", "Eingabe Koeffizient μₒ",
                    {"L Bogen öffnen", "U-Bogen öffnen", "Festpunkt Axialkompensator öffnen",
                     "Festpunkt Bockkonstruktion öffnen"},
                    {"L-Bogen (*.fpl)", "U-Bogen (*.fpu)", "Axial-Kompensator (*.fpa)", "Bockkonstruktion (*.fpb)"},
                    "Festpunkte speichern unter", "Alle Dateien (*.*)"};
const Words kEnglish{"Value from 0.00 until 1.00", "Input Coefficient μₒ",
                     {"Open L-bend", "Open U-bend", "Open axial compensator fixed point",
                      "Open trestle construction fixed point"},
                     {"L-bend (*.fpl)", "U-bend (*.fpu)", "Axial compensator (*.fpa)", "Trestle construction (*.fpb)"},
                     "Save fixed points as", "All files (*.*)"};
const Words kPolish{"Wartość od 0,00 do 1,00", "Wprowadzanie Współczynnik μₒ",
                    {"Otwórz kolano L", "Otwórz kolano U", "Otwórz punkt stały z kompensatorem osiowym",
                     "Otwórz punkt stały konstrukcji kozłowej"},
                    {"Kolano L (*.fpl)", "Kolano U (*.fpu)", "Kompensator osiowy (*.fpa)", "Konstrukcja kozłowa (*.fpb)"},
                    "Zapisz punkty stałe jako", "Wszystkie pliki (*.*)"};
const Words kRussian{"Значение от 0,00 до 1,00", "Ввод Коэффициент μₒ",
                     {"Открыть Г-отвод", "Открыть П-отвод", "Открыть неподвижную опору с осевым компенсатором",
                      "Открыть неподвижную опору козловой конструкции"},
                     {"Г-отвод (*.fpl)", "П-отвод (*.fpu)", "Осевой компенсатор (*.fpa)", "Козловая конструкция (*.fpb)"},
                     "Сохранить неподв. опоры как", "Все файлы (*.*)"};

struct LanguageRow {
    const char* tag;
    const char* locale;
    const char* flag;   // chosen with the flag button after the start
    const Words* words;
};
const LanguageRow kLanguages[] = {{"de", "de_DE.UTF-8", nullptr, &kGerman},
                                  {"en", "en_GB.UTF-8", nullptr, &kEnglish},
                                  {"pl", "pl_PL.UTF-8", nullptr, &kPolish},
                                  {"ru", "de_DE.UTF-8", "Image_RU", &kRussian}};

// A module as it is started new from the fixed-point page.
struct ModuleRow {
    const char* start;
    const char* window;
    const char* friction;   // its friction list, none for the trestle
    const char* openItem;   // "Öffnen" of its menu
    const char* saveAsItem; // "Speichern unter"
};
const ModuleRow kModules[] = {{"SpeedButton33", "LBogen", "ComboBox1", "ffnen1", "Speichernunter3"},
                              {"SpeedButton1", "UBogen", "ComboBox2", "offnen_U", "spunter_U"},
                              {"SpeedButton3", "Axial", "ComboBox7", "ffnen4", "Speichernaxialunter"},
                              {"SpeedButton8", "Festp_01", nullptr, "ffnen5", "SpeichernunterFP"}};

// A module's window, opened by its button on the main window's pages (a
// new project, or a sample) as a user opens it.
QWidget* open_module(Journey& j, const QString& button, const QString& window)
{
    QWidget* main = j.main_window();
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, button), main);
    j.click(button, main);
    j.wait_for([&] { QWidget* w = j.find(window); return w && w->isVisible(); },
               QStringLiteral("the window %1").arg(window));
    return j.find(window);
}

// Outside the installed program: runs `part` in a program of its own
// (under `locale`) and says whether it passed. Inside it: nothing.
std::optional<bool> run_in_own_program(const QString& part, const QString& locale = QStringLiteral("de_DE.UTF-8"))
{
    if (journey::in_program_folder())
        return std::nullopt;
    journey::Installation inst;
    return inst.run(QStringLiteral("fixed_point_fields"), part, locale);
}

class TestFixedPointFields : public QObject {
    Q_OBJECT
private slots:
    /// Escape in a field of the L-bend, U-bend and axial windows left what
    /// was typed standing (and computed with it); the special pipe window
    /// already took it back. Each takes back the edit's last change.
    void escape_takes_back_the_typing()
    {
        const QString part = QStringLiteral("escape");
        if (const auto passed = run_in_own_program(part)) {
            QVERIFY(*passed);
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fixed_point_escape"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            for (const EscapeRow& r : kEscapeRows) {
                const QString module = QString::fromLatin1(r.module);
                const QString field = QString::fromLatin1(r.field);
                const QString result = QString::fromLatin1(r.result);
                j.step(QStringLiteral("open the %1's sample").arg(module));
                QWidget* w = open_module(j, QString::fromLatin1(r.sample), QString::fromLatin1(r.window));
                j.settle(500);
                const QString before = j.read(field, w);
                const QString resultBefore = j.read(result, w);
                j.check(!before.isEmpty() && !resultBefore.trimmed().isEmpty(),
                        QStringLiteral("the %1's sample shows \"%2\" in %3 and \"%4\" in %5")
                            .arg(module, before, field, resultBefore, result));

                j.step(QStringLiteral("%1: type 77 into %2, Escape").arg(module, field));
                type_and_escape(j, w, field, QStringLiteral("77"), before, result, resultBefore);
                j.shot(QStringLiteral("escape_") + QString::fromLatin1(r.window), w);

                j.step(QStringLiteral("%1: 8 taken with Return, then 99 typed and Escape").arg(module));
                j.type(field, QStringLiteral("8"), Qt::Key_Return, w);
                j.settle(300);
                const QString taken = j.read(field, w);
                const QString resultTaken = j.read(result, w);
                j.check(taken.startsWith(QLatin1String("8")) && resultTaken != resultBefore,
                        QStringLiteral("8 taken shows \"%1\" and \"%2\"").arg(taken, resultTaken));
                type_and_escape(j, w, field, QStringLiteral("99"), taken, result, resultTaken);
            }

            j.step(QStringLiteral("the special pipes: type 200 into the diameter, Escape, Abbrechen"));
            QWidget* axial = j.find(QStringLiteral("Axial"));
            QString diameterBefore, diameterAfter;
            j.answer_window(QStringLiteral("sonderrohre"), [&](QWidget* w) {
                diameterBefore = j.read(QStringLiteral("Edit1"), w);
                j.type(QStringLiteral("Edit1"), QStringLiteral("200"), Qt::Key_Escape, w);
                diameterAfter = j.read(QStringLiteral("Edit1"), w);
                j.shot(QStringLiteral("escape_special_pipes"), w);
                j.check(w->isVisible(), QStringLiteral("Escape closed the special pipe window"));
                j.click(QStringLiteral("ToolButton4"), w);
            });
            j.click(QStringLiteral("Button3"), axial);
            j.wait_for([&] { return !j.answers_pending() && !QApplication::activeModalWidget(); },
                       QStringLiteral("the special pipe window to close"));
            j.check_answered();
            j.check(!diameterBefore.isEmpty() && diameterAfter == diameterBefore,
                    QStringLiteral("the special pipe's diameter shows \"%1\" after Escape, before \"%2\"")
                        .arg(diameterAfter, diameterBefore));
        });
    }

    /// The trestle took the first clamp within 1 mm of the pipe: Da 22,0 got
    /// 640003 (D 21,3) though 640004 is D 22,0, and Da 42,4 got D 42,0
    /// though D 42,4 exists. It takes the nearest, read in the clamp panel
    /// and the order list.
    void trestle_shows_the_nearest_clamp()
    {
        const QString part = QStringLiteral("clamp");
        if (const auto passed = run_in_own_program(part)) {
            QVERIFY(*passed);
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fixed_point_clamp"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("start the trestle module, distance H 300"));
            QWidget* trestle = open_module(j, QStringLiteral("SpeedButton8"), QStringLiteral("Festp_01"));
            j.type(QStringLiteral("Edit5"), QStringLiteral("300"), Qt::Key_Tab, trestle);

            struct Case {
                const char* Da;
                const char* panel;     // what the clamp panel shows
                const char* article;   // the order list's clamp, empty for none
            };
            const Case cases[] = {{"22", "D = 22 mm", "640004"},       // exact, after 21,3
                                  {"42,4", "D = 42 mm", "640010"},     // exact, after 42,0
                                  {"42", "D = 42 mm", "640009"},       // exact, before 42,4
                                  {"21,8", "D = 22 mm", "640004"},     // nearest above
                                  {"21,5", "D = 21 mm", "640003"},     // nearest below
                                  {"42,2", "D = 42 mm", "640009"},     // as near both: the first
                                  {"23", "Keine Schelle gefunden", ""}};
            for (const Case& c : cases) {
                const QString Da = QString::fromUtf8(c.Da);
                j.step(QStringLiteral("pipe diameter %1").arg(Da));
                j.type(QStringLiteral("Edit2"), Da, Qt::Key_Tab, trestle);
                j.settle(300);
                const QString panel = j.read(QStringLiteral("Panel11"), trestle).trimmed();
                j.check(panel == QString::fromUtf8(c.panel),
                        QStringLiteral("for %1 mm the clamp panel shows \"%2\", not \"%3\"").arg(Da, panel, QString::fromUtf8(c.panel)));
                if (!*c.article)
                    continue;
                // The order list stands where a warning would.
                auto* list = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), trestle));
                j.wait_for([&] { return list && list->isVisible(); }, QStringLiteral("the order list for %1 mm").arg(Da), 5000);
                const QString article = list->cells(3, 1).trimmed();
                j.shot(QStringLiteral("clamp_") + Da, trestle);
                j.check(article == QLatin1String(c.article),
                        QStringLiteral("for %1 mm the order list names clamp \"%2\", not %3").arg(Da, article, QLatin1String(c.article)));
            }
        });
    }

    void words_in_the_language_in_use_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kLanguages)); ++i)
            QTest::newRow(kLanguages[i].tag) << i;
    }

    /// The bends' free friction range read "Wert von 0,00 bis 1,00" in every
    /// language, the U-bend's entry "Eingabe Koeffizient μₒ", the open
    /// dialogs of the modules were titled in German ("L Bogen öffnen" under
    /// Russian) and the file dialogs offered "L-Bogen (*.fpl)" and "Alle
    /// Dateien". Each reads in the language in use.
    void words_in_the_language_in_use()
    {
        QFETCH(int, row);
        const LanguageRow& r = kLanguages[row];
        const QString tag = QString::fromLatin1(r.tag);
        const QString part = QStringLiteral("words_") + tag;
        if (const auto passed = run_in_own_program(part, QString::fromLatin1(r.locale))) {
            QVERIFY(*passed);
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fixed_point_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            if (r.flag) {
                j.step(QStringLiteral("choose the language with its flag"));
                journey::choose_language(j, QString::fromLatin1(r.flag));
            }
            const Words& words = *r.words;
            for (int m = 0; m < int(std::size(kModules)); ++m) {
                const ModuleRow& mod = kModules[m];
                const QString start = QString::fromLatin1(mod.start);
                j.step(QStringLiteral("start %1").arg(QLatin1String(mod.window)));
                QWidget* w = open_module(j, start, QLatin1String(mod.window));

                // A file dialog of the module's menu: its title and filters,
                // then cancelled.
                const auto read_dialog = [&](const char* item, const QString& label, QString& title, QStringList& filters) {
                    j.answer_dialog(QStringLiteral("the file dialog"),
                                    [](QWidget* d) { return qobject_cast<QFileDialog*>(d) != nullptr; },
                                    [&, label](QWidget* d) {
                                        j.wait_toolkit_dialog_ready(d);
                                        j.shot(label + QLatin1Char('_') + QLatin1String(mod.window), d);
                                        title = d->windowTitle();
                                        filters = static_cast<QFileDialog*>(d)->nameFilters();
                                        static_cast<QFileDialog*>(d)->reject();
                                    });
                    TMenuItem* command = menu_item(main, item);
                    j.check(command != nullptr, QStringLiteral("the module's menu has no %1").arg(QLatin1String(item)));
                    // A new project that counts as changed is not saved first.
                    j.answer_every_message(QMessageBox::No);
                    j.choose_menu(menu_path(command));
                    j.wait_for([&] { return !j.answers_pending() && !QApplication::activeModalWidget(); },
                               QStringLiteral("the file dialog to close"));
                    j.answer_every_message(QMessageBox::NoButton);
                    j.check_answered();
                };
                j.step(QStringLiteral("%1: File > Open, read the dialog, cancel").arg(QLatin1String(mod.window)));
                QString title;
                QStringList filters;
                read_dialog(mod.openItem, QStringLiteral("open"), title, filters);
                const QString kind = QString::fromUtf8(words.filter[m]);
                j.check(title == QString::fromUtf8(words.open[m]),
                        QStringLiteral("the open dialog is titled \"%1\", not \"%2\"").arg(title, QString::fromUtf8(words.open[m])));
                j.check(filters == QStringList{kind},
                        QStringLiteral("the open dialog offers \"%1\", not \"%2\"").arg(filters.join(QStringLiteral("; ")), kind));

                j.step(QStringLiteral("%1: File > Save as, read the dialog, cancel").arg(QLatin1String(mod.window)));
                read_dialog(mod.saveAsItem, QStringLiteral("save_as"), title, filters);
                // The trestle's files are offered alone.
                QStringList saveFilters{kind};
                if (mod.friction)
                    saveFilters << QString::fromUtf8(words.allFiles);
                j.check(title == QString::fromUtf8(words.saveAs),
                        QStringLiteral("the save dialog is titled \"%1\", not \"%2\"").arg(title, QString::fromUtf8(words.saveAs)));
                j.check(filters == saveFilters, QStringLiteral("the save dialog offers \"%1\", not \"%2\"")
                                                    .arg(filters.join(QStringLiteral("; ")), saveFilters.join(QStringLiteral("; "))));

                if (!mod.friction)
                    continue;
                j.step(QStringLiteral("%1: the friction coefficient typed freely").arg(QLatin1String(mod.window)));
                QWidget* list = j.find(QLatin1String(mod.friction), w);
                auto* box = list ? list->findChild<QComboBox*>() : nullptr;
                j.check(box && box->count() == 10, QStringLiteral("the friction list has no free entry"));
                // Opened with a click and chosen in the list that drops down.
                j.wait_for([&] {
                    if (!box->view()->isVisible()) {
                        journey::mouse_click(box, Qt::LeftButton);
                        j.settle(200);
                    }
                    return box->view()->isVisible();
                }, QStringLiteral("the friction list to drop down"), 5000);
                box->view()->setCurrentIndex(box->model()->index(9, 0));
                journey::key_click(box->view(), Qt::Key_Return);
                j.settle(300);
                j.shot(QStringLiteral("friction_") + QLatin1String(mod.window), w);
                const QString range = j.read(QStringLiteral("Panel54"), w).trimmed();
                const QString entry = j.read(QStringLiteral("Panel52"), w).trimmed();
                j.check(range == QString::fromUtf8(words.range),
                        QStringLiteral("the range reads \"%1\", not \"%2\"").arg(range, QString::fromUtf8(words.range)));
                j.check(entry == QString::fromUtf8(words.entry),
                        QStringLiteral("the entry reads \"%1\", not \"%2\"").arg(entry, QString::fromUtf8(words.entry)));
            }
        });
    }
};

}  // namespace fixed_point_fields

PONTIX_TEST_MAIN(fixed_point_fields::TestFixedPointFields)
#include "tst_fixed_point_fields.moc"
