// Every window in the language chosen last: with the sample KV12 open (its
// column's fixing in the element list), the element list showing its text
// panel for a marked pipe, the statics pipe dialog standing open and the
// trestle module calculated, the user chooses every offered language by its
// flag, one after the other, and back to German. After each switch every
// shown window (the trestle window on its own page) is read: no text of the
// language before stands where the language now in use writes otherwise.
// The trestle's total demand kept the language before after every switch
// ("Gesamtbedarf" in the Russian window); after English the element list
// kept "Einspannung" and its German text panel ("Textposition ändern").
#include "Journey.h"
#include "JourneyBuild.h"
#include "TextLookup.h"
#include "foreign_texts.h"

#include <set>

namespace window_words {

using journey::Journey;

// The flags of the language list, in the order the list shows them; German
// last, back to the start's language.
const char* const kFlags[] = {"Image_EN", "Image_IT", "Image_PL", "Image_RU", "Image_Slowakei", "Image_CZ",
                              "Image_FR", "Image_SP", "Image_LV", "Image_UG", "Image_Slowenien", "Image_DE"};

// Texts that stay as they are in every language, with their reason.
const std::set<QString>& kept_on_purpose()
{
    static const std::set<QString> kept{
        // The main window's module tabs show pictures, not their captions.
        "ZelPlan.TabSheet1\tStatik", "ZelPlan.TabSheet2\tFestpunkte", "ZelPlan.TabSheet5\tHilfe",
        "ZelPlan.TabSheet6\tBeispiele",
        // The workbench's "Info" page holds state for the program and is
        // never chosen: its list is no text a user reads.
        "Statik1.RadioGroup2\t3 - Rohr", "Statik1.RadioGroup2\t4 - Kraft", "Statik1.RadioGroup2\t5 - Wand",
        "Statik1.\t3 - Rohr", "Statik1.\t4 - Kraft", "Statik1.\t5 - Wand",
    };
    return kept;
}

// What a window shows. A window without a frame (a module window docked
// into the main window) shows no title; the main window's module tabs show
// pictures, not the page's caption.
QStringList shown_texts_of(TForm* f)
{
    QStringList shown;
    for (const QString& entry : pontix_test::visible_texts(f, {}, true))
        if (!(!f->isWindow() && entry.startsWith(f->objectName() + QLatin1Char('\t')))
            && !entry.startsWith(QStringLiteral("ZelPlan.PageControl1\t")))
            shown << entry;
    return shown;
}

// Everything the shown windows show, the element list's rows included (a
// row's part and designation are words of the store).
QStringList shown_texts(Journey& j)
{
    QStringList shown;
    for (TForm* f : pontix_test::program_forms())
        if (f->isVisible())
            shown << shown_texts_of(f);
    if (QWidget* list = j.find(QStringLiteral("DBTeile")); list && list->isVisible())
        if (auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), list)))
            for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
                for (int c : {5, 6})
                    pontix_test::add_shown(shown, QStringLiteral("DBTeile.StringGrid1 row %1").arg(r), grid->cells(c, r));
    return shown;
}

// The element list's restraint row and its text panel as the store writes
// them in the language in use; what differs, described.
QStringList store_words_missing(Journey& j, QWidget* list)
{
    QStringList missing;
    const auto expect = [&](const QString& where, const QString& shown, int n) {
        if (journey::plain(shown).trimmed() != journey::plain(lookup_text(n)).trimmed())
            missing << QStringLiteral("%1 reads \"%2\", not text %3 \"%4\"").arg(where, shown).arg(n).arg(lookup_text(n));
    };
    expect(QStringLiteral("the text direction"), j.read(QStringLiteral("RadioGroup1"), list), 769);
    expect(QStringLiteral("the text position button"), j.read(QStringLiteral("Button4"), list), 2151);
    expect(QStringLiteral("its hint"), j.find(QStringLiteral("Button4"), list)->toolTip(), 2152);
    expect(QStringLiteral("the reset button"), j.read(QStringLiteral("Button5"), list), 337);
    expect(QStringLiteral("the cancel button"), j.read(QStringLiteral("Button6"), list), 1331);
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), list));
    int restraints = 0;
    for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
        if (grid->cells(8, r) == QLatin1String("FF")) {
            ++restraints;
            expect(QStringLiteral("the restraint's part"), grid->cells(5, r), 449);
            expect(QStringLiteral("the restraint's designation"), grid->cells(6, r), 87);
        }
    if (restraints == 0)
        missing << QStringLiteral("the element list shows no restraint");
    return missing;
}

void page(Journey& j, const QString& caption)
{
    j.click_tab(QStringLiteral("PageControl1"), caption, j.main_window());
    j.settle(300);
}

}  // namespace window_words

using namespace window_words;

class TestWindowWords : public QObject {
    Q_OBJECT
private slots:
    void every_window_speaks_the_language_chosen()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("window_words"), QStringLiteral("switches")));
            return;
        }
        if (journey::part() != QLatin1String("switches"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("window_words"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("the trestle module's sample"));
            page(j, QStringLiteral("Beispiele"));
            j.click(QStringLiteral("SpeedButton50"), main);
            j.settle(500);
            QWidget* trestle = j.find(QStringLiteral("Festp_01"));
            j.check(trestle && trestle->isVisible(), QStringLiteral("the trestle window did not open"));
            j.check(j.read(QStringLiteral("Panel50"), trestle).startsWith(lookup_text(107) + QStringLiteral(" = ")),
                    QStringLiteral("the trestle's total demand reads \"%1\"").arg(j.read(QStringLiteral("Panel50"), trestle)));

            j.step(QStringLiteral("the sample KV12, its element list with a force marked"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            j.settle(500);
            QStringList rows = journey::listed(j);
            j.check(rows.join(QLatin1Char('\n')).contains(QStringLiteral("|FF|")),
                    QStringLiteral("the sample shows no fixing:\n%1").arg(rows.join(QLatin1Char('\n'))));
            journey::mark_last_listed(j, 7, QStringLiteral("KF"), QStringLiteral("force"));
            QWidget* list = j.find(QStringLiteral("DBTeile"));
            j.wait_for_ticks([&] { QWidget* panel = j.find(QStringLiteral("Panel7"), list); return panel && panel->isVisible(); },
                             QStringLiteral("the element list's text panel"));

            j.step(QStringLiteral("the pipe dialog, left open"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));

            QStringList wrong;
            int before = language_sources().ui_language();
            for (const char* flag : kFlags) {
                j.step(QStringLiteral("choose %1").arg(QLatin1String(flag)));
                journey::choose_language(j, QLatin1String(flag));
                const int now = language_sources().ui_language();
                j.check(now != before, QStringLiteral("%1 left the language %2").arg(QLatin1String(flag)).arg(before));
                const std::map<QString, int> foreign = pontix_test::texts_differing(before, now);
                // The list is built anew in the new language: the force
                // marked again shows its text panel.
                journey::mark_last_listed(j, 7, QStringLiteral("KF"), QStringLiteral("force"));
                j.wait_for_ticks([&] { QWidget* panel = j.find(QStringLiteral("Panel7"), list); return panel && panel->isVisible(); },
                                 QStringLiteral("the element list's text panel after the switch"));
                QStringList shown = shown_texts(j);
                // The element list's restraint and text panel, word by word
                // as the store writes them in the language now in use.
                for (const QString& w : store_words_missing(j, list))
                    wrong << QStringLiteral("after %1: %2").arg(QLatin1String(flag), w);
                j.shot(QStringLiteral("statics_%1").arg(QLatin1String(flag)), main);
                j.step(QStringLiteral("the trestle window in %1").arg(QLatin1String(flag)));
                page(j, QStringLiteral("Festpunkte"));
                j.wait_for([&] { return trestle->isVisible(); }, QStringLiteral("the trestle window on its page"));
                shown << shown_texts_of(dynamic_cast<TForm*>(trestle));
                const QString demand = j.read(QStringLiteral("Panel50"), trestle);
                if (!demand.startsWith(lookup_text(107) + QStringLiteral(" = ")) || !demand.endsWith(QStringLiteral(" mm (") + lookup_text(395) + QLatin1Char(')')))
                    wrong << QStringLiteral("after %1: the trestle's total demand reads \"%2\"").arg(QLatin1String(flag), demand);
                j.shot(QStringLiteral("trestle_%1").arg(QLatin1String(flag)), trestle);
                for (const QString& s : pontix_test::strays_in(shown, foreign, kept_on_purpose()))
                    wrong << QStringLiteral("after %1: %2").arg(QLatin1String(flag), s);
                page(j, QStringLiteral("Statik"));
                before = now;
            }
            j.check(wrong.isEmpty(), QStringLiteral("%1 texts of the language before:\n%2").arg(wrong.size()).arg(wrong.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestWindowWords)
#include "tst_window_words.moc"
