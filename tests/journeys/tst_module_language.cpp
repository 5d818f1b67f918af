// The fixed-point modules in the language in use: under an English and a
// Polish desktop, and with the language chosen by its flag after a German
// start (before and after the sample was opened), the axial compensator's
// sample is opened from its button and its window read where the user reads
// the material, the insulation and its jacket; the project book is opened
// from the module's project data and its take-over button's hint read.
#include "Journey.h"
#include "Menus.h"

namespace {

struct Row {
    const char* tag;
    const char* locale;
    const char* flag;   // chosen with the flag button after a German start
    bool sampleFirst;   // the sample opened in German before the choice
};
const Row kRows[] = {{"en", "en_GB.UTF-8", nullptr, false},
                     {"pl", "pl_PL.UTF-8", nullptr, false},
                     {"en_chosen", "de_DE.UTF-8", "Image_EN", false},
                     {"pl_chosen", "de_DE.UTF-8", "Image_PL", false},
                     {"en_after", "de_DE.UTF-8", "Image_EN", true},
                     {"pl_after", "de_DE.UTF-8", "Image_PL", true}};

// What the user must read, written out per language.
struct Words {
    const char* material;      // the sample's ferritic steel
    const char* jacket;        // its insulation's jacket
    const char* insulation;    // and material
    const char* note;          // below the manufacturer's values
    const char* takeOverHint;  // the project book's "take over" button
    const char* specialSupport;   // the special support type: its word, then its type
};
const Words kEnglish{"St (Ferrite)", "Sheet jacket", "Rubber", "*) Enter the manufacturer's data",
                     "Transfer the data to the current calculation", "Special support SL 100"};
const Words kPolish{"St (Ferryt)", "Płaszcz z blachy", "Kauczuk", "*) Wprowadzić dane producenta",
                    "Przejmij dane do bieżącego obliczenia", "Podparcie specjalne SL 100"};

}  // namespace

class TestModuleLanguage : public QObject {
    Q_OBJECT
private slots:
    void axial_window_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(kRows[i].tag) << i;
    }

    void axial_window()
    {
        QFETCH(int, row);
        const Row& r = kRows[row];
        const QString tag = QString::fromLatin1(r.tag);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("module_language"), tag, QString::fromLatin1(r.locale)));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("module_language_") + tag);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const auto open_sample = [&] {
                j.step(QStringLiteral("open the axial compensator's sample"));
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton49")), main);
                j.click(QStringLiteral("SpeedButton49"), main);
                j.settle(500);
            };
            if (r.sampleFirst)
                open_sample();
            if (r.flag) {
                j.step(QStringLiteral("choose the language with the flag button"));
                const QString flag = QString::fromLatin1(r.flag);
                j.answer_window(QStringLiteral("auswahl_Land"), [&j, flag](QWidget* w) { j.click(flag, w); });
                j.click(QStringLiteral("SpeedButton54"), main);
                j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the language list"));
                j.settle(300);
                j.check_answered();
            }
            if (!r.sampleFirst)
                open_sample();
            j.step(QStringLiteral("read the axial window"));
            QWidget* w = j.find(QStringLiteral("Axial"));
            j.check(w && w->isVisible(), QStringLiteral("the axial window did not open"));
            j.keep_controls(QStringLiteral("axial"), w);
            j.shot(QStringLiteral("axial"), w);
            const Words& words = tag.startsWith(QLatin1String("en")) ? kEnglish : kPolish;
            const auto expect = [&j, w](const char* control, const char* text) {
                const QString shown = j.read(QString::fromLatin1(control), w).trimmed();
                j.check(shown == QString::fromUtf8(text),
                        QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(QLatin1String(control), shown, QString::fromUtf8(text)));
            };
            expect("Panel20", words.material);
            expect("Edit5", words.jacket);
            expect("Edit6", words.insulation);
            expect("Label16", words.note);
            // The special support's word in the language shown, its type as designated.
            expect("CheckBox3", words.specialSupport);


            j.step(QStringLiteral("open the project data, then the project book"));
            const auto menu_to = [&](TMenuItem* item) {
                QStringList path;
                for (TMenuItem* m = item; m && !m->caption().isEmpty(); m = m->parentItem())
                    path.prepend(journey::plain(m->caption()));
                return path;
            };
            TMenuItem* data = nullptr;
            for (TMenuItem* m : main->findChildren<TMenuItem*>(QStringLiteral("Bearbeiten5")))
                data = data ? data : m;
            j.check(data != nullptr, QStringLiteral("the axial menu has no project data"));
            j.answer_window(QStringLiteral("projektaxial1"), [&](QWidget* p) {
                j.keep_controls(QStringLiteral("project"), p);
                j.answer_window(QStringLiteral("adresse"), [&](QWidget* a) {
                    j.keep_controls(QStringLiteral("book"), a);
                    j.shot(QStringLiteral("book"), a);
                    auto* takeOver = j.find(QStringLiteral("Button1"), a);
                    j.check(takeOver && takeOver->toolTip() == QString::fromUtf8(words.takeOverHint),
                            QStringLiteral("the take-over button's hint reads \"%1\"").arg(takeOver ? takeOver->toolTip() : QString()));
                    a->close();
                });
                j.click(QStringLiteral("ToolButton8"), p);
                p->close();
            });
            j.choose_menu(menu_to(data));
            j.wait_for([&] { return !j.answers_pending() && !QApplication::activeModalWidget(); },
                       QStringLiteral("the project windows to close"));
            j.check_answered();
        });
    }
};

PONTIX_TEST_MAIN(TestModuleLanguage)
#include "tst_module_language.moc"
