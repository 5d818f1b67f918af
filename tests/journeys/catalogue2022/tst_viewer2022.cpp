// The current catalogue viewer as its user meets it: started before the
// planning program ever ran (no catalogue yet: a message in the user's
// language, the date shown all the same), then with the catalogue in place
// every category of both tabs visited in both views, each shown row held
// against the catalogue database, and the language switched to English.
#include "FrameBracketFigures.h"

#include "CatalogueEntry.h"
#include "CellRules.h"
#include "TextLookup.h"

#include <QDate>

#include <map>
#include <set>

namespace {

// One category to visit. The button is clicked, the code goes into step texts and screenshot names
// and decides which extra checks apply, and table and designation tell the comparison where the
// category's records are and which field names them. The fields point at string literals and are
// read as Latin-1, so entries must stay plain characters.
struct Visit {
    const char* button;      // tool button of the first tab, speed button of the second
    const char* code;
    const char* table;
    const char* designation;
};

// MW is held against the same table and designation field as FDS, so the two differ in their
// button and code alone. The order matters: entries 0 and 9 (AK and WK) are visited again by index
// after the switch to English, and the heading read there is that of AK.
const Visit kComponents[] = {
    {"ToolButton1", "AK", "AK08_10", "Akonsole"},   {"ToolButton2", "FDS", "FDS_10", "FDS"},
    {"ToolButton3", "GW", "GW05_10", "Gewindestab"}, {"ToolButton4", "MS", "nc_21", "Montageschiene"},
    {"ToolButton5", "SMD", "smd05_10", "SMD"},      {"ToolButton6", "SK", "SK05_10", "Konsole"},
    {"ToolButton7", "SS", "ST05_10", "Strebe"},     {"ToolButton8", "UG", "SU05_10", "UG"},
    {"ToolButton9", "WBD", "wbd05_20", "WBD"},      {"ToolButton10", "WK", "wk05_10", "Wkonsole"},
    {"ToolButton11", "MW", "FDS_10", "FDS"},
};
// The codes STAT, TPT, AKT and TKOT are compared literally inside the visit step to pick extra
// checks. Changing one here without changing it there drops the check silently, because the
// general comparison with the table still runs.
const Visit kFrame[] = {
    {"SpeedButton8", "TPT", "trastel_tpt", "Profil"},
    {"SpeedButton7", "AKT", "trastel_akt", "Profil"},
    {"SpeedButton6", "TKOT", "trastel_tkot", "Profil"},
    {"SpeedButton5", "STAT", "trastel_stat", "Profil"},
};
// Texts the viewer writes the same for a column whatever the record (the
// frame brackets' hole patterns and the profile they fit).
const QStringList kFixedTexts = {QStringLiteral("Plattenlochung f\u00fcr M10"), QStringLiteral("Plattenlochung f\u00fcr M12"),
                                 QStringLiteral("TP T 80")};

// Reads text number n of the program's own text store, so expected wordings are looked up rather
// than repeated in the test. Language is an index into the viewer's list: 0 German, 1 English, 2
// Polish, 6 French.
QString text_in(int language, int n)
{
    return catalogue_text(program_text_store(), language, n);
}

}  // namespace

// Each test function runs twice over: started outside the program folder it sets up an
// installation and runs the named part there, and inside that folder it does the actual clicking.
// The class has Q_OBJECT in a source file, which is why its moc file is included at the very end.
class TestViewer2022 : public QObject {
    Q_OBJECT
private slots:
    /// Started before the planning program ran: the German window said in
    /// English that the database was missing, and the date kept 2021-03-15.
    void without_catalogue_says_so_in_german()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("viewer2022"), QStringLiteral("fresh")));
            return;
        }
        // The started program comes through this same code, so the part name decides which test
        // goes on; a function whose part was not asked for skips here. The name must match the one
        // given to run() above.
        if (journey::part() != QLatin1String("fresh"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("viewer2022_fresh"));
        // The answer to messages is set up before the viewer starts, since the message may come
        // while it starts. The pause after the first message gives a second one time to appear,
        // without which the count of exactly one would prove little. The text is compared by its
        // beginning, so what follows text 1255 is left open.
        JOURNEY_RUN(j, {
            j.answer_every_message(QMessageBox::Ok);
            journey::start_viewer_as_main(j, "Lumdo2022", start_catalogue_program);
            QWidget* main = j.find(QStringLiteral("HM_kat"));
            j.wait_for([&] { return j.every_message_count() > 0; }, QStringLiteral("the message of the missing catalogue"));
            j.settle(800);
            j.shot(QStringLiteral("no_catalogue"), main);
            j.step(QStringLiteral("read the message and the date"));
            const QString said = j.messages().value(0);
            j.check(said.startsWith(text_in(0, 1255)), QStringLiteral("the message reads \"%1\"").arg(said));
            j.check(j.every_message_count() == 1, QStringLiteral("the message came %1 times").arg(j.every_message_count()));
            const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            j.check(j.read(QStringLiteral("Panel11"), main).trimmed() == today,
                    QStringLiteral("the date panel reads \"%1\"").arg(j.read(QStringLiteral("Panel11"), main)));
            j.answer_every_message(QMessageBox::NoButton);
        });
    }

    /// Every category of both tabs in both views agrees row by row with the
    /// catalogue: a cell left from the category shown before (the end
    /// adapters' fifth row kept "4.5", "3.6", "---") fails.
    void every_category_agrees_with_the_catalogue()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("viewer2022"), QStringLiteral("categories")));
            return;
        }
        if (journey::part() != QLatin1String("categories"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("viewer2022"));
        // Disagreements are gathered here across all visits and judged once after the journey, so
        // a wrong cell in the first category does not hide those in later ones.
        QStringList wrong;
        // The catalogue is put in place before the viewer starts, so this journey has no message
        // to answer. The two views over 11 components and 4 frame categories make 30 visits, and
        // two more follow in English.
        JOURNEY_RUN(j, {
            journey::place_user_catalogue();
            journey::start_viewer_as_main(j, "Lumdo2022", start_catalogue_program);
            QWidget* main = j.find(QStringLiteral("HM_kat"));
            j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
            auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), main));
            j.check(grid != nullptr, QStringLiteral("the window shows no grid"));
            const QString database = user_data_folder() + QStringLiteral("/pontix_SK1.db");

            auto visit = [&](const Visit& v, const QString& label) {
                j.step(QStringLiteral("visit %1 (%2)").arg(QLatin1String(v.code), label));
                j.click(QString::fromLatin1(v.button), main);
                j.settle(200);
                // The label keeps the pictures of one category apart: AK gives "AK_dimensions",
                // "AK_statics" and "AK_english".
                j.shot(QStringLiteral("%1_%2").arg(QLatin1String(v.code), label), main);
                // Reading begins at the first row below the fixed ones, so headings are not taken
                // for records.
                const auto rows = journey::shown_rows(grid, grid->fixedRows());
                // An empty grid has to be caught here, as a comparison row by row finds nothing to
                // object to when there are no rows. The same holds for the records below.
                j.check(!rows.empty(), QStringLiteral("the grid shows no row"));
                const auto records = journey::catalogue_records(database, QString::fromLatin1(v.table));
                j.check(!records.empty(), QStringLiteral("the catalogue has no table %1").arg(QLatin1String(v.table)));
                journey::CategoryRows how;
                how.category = QStringLiteral("%1 (%2)").arg(QLatin1String(v.code), label);
                how.designationField = QString::fromLatin1(v.designation);
                // Without these texts the constant hole patterns and the fitting profile would
                // have to be found in the record, where they are not column values of their own.
                how.fixedTexts = kFixedTexts;
                wrong << journey::disagreements(how, rows, records);
                // The end adapters' width and height, where shown, are those
                // of the base plate the catalogue gives ("160 x 50").
                if (QLatin1String(v.code) == QLatin1String("STAT") && label == QLatin1String("dimensions"))
                    for (const auto& row : rows) {
                        // Column 3 holds the width B, column 4 the height A and column 6 the base
                        // plate. With B "160" and A "50" the plate must read exactly "160 x 50". A
                        // row whose B is empty is passed over, whereas a B beside an empty plate
                        // is reported.
                        const QString b = row.cells.value(3).trimmed(), a = row.cells.value(4).trimmed();
                        const QString plate = row.cells.value(6).trimmed();
                        if (!b.isEmpty() && plate != b + QStringLiteral(" x ") + a)
                            wrong << QStringLiteral("STAT row %1 (%2): B %3, A %4 against the base plate %5")
                                         .arg(row.row).arg(row.cells.value(1).trimmed(), b, a, plate);
                    }
                // The profiles show their perforated sections: the area with
                // the dimensions, the moduli, second moments and radii with
                // the statics.
                if (QLatin1String(v.code) == QLatin1String("TPT")) {
                    using F = journey::FrameProfileFigures;
                    // Pairs a grid column with the profile figure expected in it. The dimensions
                    // view has one such column, 5 for the area; the statics view has six, and its
                    // columns 7 and 8 are not compared here. Moving a column in the grid means
                    // changing its number here.
                    const std::vector<std::pair<int, journey::FrameFigure>> columns =
                        label == QLatin1String("dimensions")
                            ? std::vector<std::pair<int, journey::FrameFigure>>{{5, &F::A}}
                            : std::vector<std::pair<int, journey::FrameFigure>>{{3, &F::Wy}, {4, &F::Wz}, {5, &F::Iy},
                                                                                {6, &F::Iz}, {9, &F::iy}, {10, &F::iz}};
                    // The decimal separator is fetched at the moment of the visit, so the figures
                    // are read in the form the viewer is using then. The function passed last
                    // hands the designation on unchanged.
                    wrong << journey::frame_figure_disagreements(rows, 1, columns, FormatSettings().DecimalSeparator,
                                                                 [](const QString& d) { return d; });
                }
                // The brackets' capacities and stiffnesses: those of the
                // frame-part catalogue the planning program places from.
                const bool cantilever = QLatin1String(v.code) == QLatin1String("AKT");
                // Applies to the statics view of AKT and TKOT. Both are held against one table of
                // a second database, pontix_SM1.db, and the flag tells the comparison which of the
                // two kinds it is looking at.
                if (label == QLatin1String("statics") && (cantilever || QLatin1String(v.code) == QLatin1String("TKOT")))
                    wrong << journey::bracket_figure_disagreements(
                        rows, 1, {3, 4, 5, 6, 7, 8}, cantilever,
                        journey::catalogue_records(user_data_folder() + QStringLiteral("/pontix_SM1.db"),
                                                   QStringLiteral("trastel_wbd")));
            };

            for (const char* view : {"dimensions", "statics"}) {
                const bool statics = QLatin1String(view) == QLatin1String("statics");
                j.step(QStringLiteral("the component tab, %1").arg(QLatin1String(view)));
                // The tab is brought up before its view button is clicked, and the view is chosen
                // before the categories. Each tab has its own pair of view buttons, 13 and 14 here
                // and 27 and 28 on the frame tab, so the view is set again for each.
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Korvane"), main);
                j.click(statics ? QStringLiteral("ToolButton14") : QStringLiteral("ToolButton13"), main);
                for (const Visit& v : kComponents)
                    visit(v, QLatin1String(view));
                j.step(QStringLiteral("the frame tab, %1").arg(QLatin1String(view)));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Nolvat"), main);
                j.click(statics ? QStringLiteral("ToolButton28") : QStringLiteral("ToolButton27"), main);
                for (const Visit& v : kFrame)
                    visit(v, QLatin1String(view));
            }

            j.step(QStringLiteral("switch the language to English"));
            j.answer_window(QStringLiteral("auswahl_Land"), [&j](QWidget* w) {
                j.shot(QStringLiteral("languages"), w);
                // Panels count from 1 and languages from 0, so Panel2 is language 1, English. This
                // answer is registered before the globe button opens the window, and the test
                // waits until it has been used before reading the grid again.
                j.click(QStringLiteral("Panel2"), w);
            });
            j.click(QStringLiteral("SpeedButton54"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the language window"));
            j.check_answered();
            j.settle(300);
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Korvane"), main);
            visit(kComponents[0], QStringLiteral("english"));
            const QString heading = grid->cells(1, 0);
            j.check(heading == text_in(1, 19) + QStringLiteral(" - L"), QStringLiteral("the heading reads \"%1\"").arg(heading));
            j.check(j.read(QStringLiteral("Category_AK"), main) == text_in(1, 19),
                    QStringLiteral("the category reads \"%1\"").arg(j.read(QStringLiteral("Category_AK"), main)));
            visit(kComponents[9], QStringLiteral("english"));
        });
        // Stands after the journey so that its message can list each disagreement on a line of its
        // own.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The row names serve as part names for the started program as well, so they must be unique
    // and differ from "fresh" and "categories". The locale string is handed to that program, while
    // the index picks the expected texts.
    void one_language_from_the_locale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");   // of the language in the viewer's list
        QTest::newRow("lang_de") << QStringLiteral("de_DE.UTF-8") << 0;
        QTest::newRow("lang_en") << QStringLiteral("en_GB.UTF-8") << 1;
        QTest::newRow("lang_pl") << QStringLiteral("pl_PL.UTF-8") << 2;
        QTest::newRow("lang_fr") << QStringLiteral("fr_FR.UTF-8") << 6;
    }

    /// Started under an English locale the viewer was German with point
    /// decimals, and after its globe button "Datei", "Hilfe", the tabs and
    /// "Stahl galv. verzinkt" stayed German: started under the locale, and
    /// again after choosing the language (German: English) with the globe,
    /// every category of both tabs in both views, the language list and
    /// the missing-catalogue message read in one language, whole.
    void one_language_from_the_locale()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("viewer2022"), name, language));
            return;
        }
        // The started program goes through all four data rows too; the three whose name is not the
        // requested part skip here.
        if (journey::part() != name)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("viewer2022_") + name);
        QStringList found;
        // The viewer starts without a catalogue, so the message's text and button can be checked
        // in the locale's language before anything else. The wait for a filled first cell comes
        // before the reading, because an empty list would show no foreign text and prove nothing.
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("the missing catalogue, told in the locale's language"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            journey::start_viewer_as_main(j, "Lumdo2022", start_catalogue_program);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message of the missing catalogue"));
            j.check_answered();
            j.check(said.startsWith(text_in(index, 1255)), QStringLiteral("the message reads \"%1\"").arg(said));
            j.check(j.pressed_buttons() == QStringList{text_in(index, 1330)},
                    QStringLiteral("the message's button reads %1").arg(j.pressed_buttons().join(QLatin1Char(','))));
            QWidget* main = j.find(QStringLiteral("HM_kat"));
            j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
            j.shot(QStringLiteral("no_catalogue"), main);
            // The catalogue in place (the planning program started meanwhile),
            // the viewer finds it when its window is activated again: after
            // the language list, left with its cancel button.
            journey::place_user_catalogue();
            j.answer_window(QStringLiteral("auswahl_Land"), [&](QWidget* w) { j.click(QStringLiteral("Button1"), w); });
            j.click(QStringLiteral("SpeedButton54"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the language window"));
            j.check_answered();
            j.settle(300);
            j.click(QStringLiteral("ToolButton1"), main);
            auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), main));
            j.wait_for([&] { return grid && grid->rowCount() > 2 && !grid->cells(1, 1).isEmpty(); },
                       QStringLiteral("the cantilever brackets listed"));

            auto read_all = [&](int inUse, const QString& label) {
                // Maps a text that must not appear on screen to its number in the text store. It
                // is built anew for the language in use, since a text foreign in one pass may be
                // the right one in the next.
                std::map<QString, int> foreign;
                std::set<QString> ownWords;
                static const QRegularExpression wordBreak(QStringLiteral("[^\\w]+"));
                // Collects the single words of the language in use. A one-word text of another
                // language that also occurs inside a longer text of this one, such as "Profil"
                // within "Profil, Stahl", can then not be called foreign.
                for (int n = 1; n <= 1599; ++n)
                    for (const QString& w : text_in(inUse, n).split(wordBreak, Qt::SkipEmptyParts))
                        ownWords.insert(w);
                // Compares against the same four languages the data rows start with. The language
                // in use is left out, otherwise its own texts would be candidates.
                for (int other : {0, 1, 2, 6})
                    if (other != inUse)
                        for (int n = 1; n <= 1599; ++n) {
                            const QString o = pontix_test::plain_text(text_in(other, n));
                            // Leaves out texts that say nothing about the language: single
                            // characters, and those equal to their upper-case form, such as "SMD"
                            // or a bare number. Texts that read the same under the same number in
                            // both languages are left out too. When several languages share a
                            // text, emplace keeps the number found first.
                            if (o.size() > 1 && o != o.toUpper() && o != pontix_test::plain_text(text_in(inUse, n))
                                && !ownWords.count(o))
                                foreign.emplace(o, n);
                        }
                // The test above compares equal numbers, so a foreign text 20 that reads like this
                // language's text 300 would still be in the map. This second pass removes such
                // matches whatever their number.
                for (int n = 1; n <= 1599; ++n)
                    foreign.erase(pontix_test::plain_text(text_in(inUse, n)));
                // The catalogues' own names: the brand families.
                const std::set<QString> fixed{"HM_kat.TabSheet1\tKorvane", "HM_kat.TabSheet2\tNolvat"};
                // One look at the window as it stands: texts of another language and texts that do
                // not fit their place both go into the list. It has to be called after the clicks
                // have settled, once per state to be examined.
                auto read = [&] {
                    found << journey::language_strays(journey::read_on_screen(main), foreign, fixed, inUse != 0);
                    for (const QString& cut : pontix_test::describe_cut_texts(pontix_test::cut_texts(main)))
                        found << QStringLiteral("cut: ") + cut;
                };
                // The categories are visited in both views because column headings differ between
                // them; the components give 2 x 11 = 22 readings and the frame tab 2 x 4 = 8.
                for (const char* view : {"ToolButton13", "ToolButton14"}) {
                    j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Korvane"), main);
                    j.click(QString::fromLatin1(view), main);
                    for (const Visit& v : kComponents) {
                        j.click(QString::fromLatin1(v.button), main);
                        j.settle(100);
                        read();
                    }
                }
                j.shot(label + QStringLiteral("_components"), main);
                for (const char* view : {"ToolButton27", "ToolButton28"}) {
                    j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Nolvat"), main);
                    j.click(QString::fromLatin1(view), main);
                    for (const Visit& v : kFrame) {
                        j.click(QString::fromLatin1(v.button), main);
                        j.settle(100);
                        read();
                    }
                }
                j.shot(label + QStringLiteral("_frame_system"), main);
                auto* tabs = dynamic_cast<TPageControl*>(j.usable(QStringLiteral("PageControl1"), main));
                // The first two tabs were read above, so this starts at index 2. The tabs are
                // found by their current caption, as those captions change with the language,
                // unlike the two brand names.
                for (int tab = 2; tab < tabs->PageCount(); ++tab) {
                    j.click_tab(QStringLiteral("PageControl1"), journey::plain(tabs->Pages(tab)->caption()).trimmed(), main);
                    j.settle(100);
                    read();
                }
                // Goes back to the first component category in the dimensions view, so the closing
                // picture shows the same state in both passes and the next pass begins from it.
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Korvane"), main);
                j.click(QStringLiteral("ToolButton13"), main);
                j.click(QStringLiteral("ToolButton1"), main);
                j.settle(100);
                j.shot(label, main);
            };

            j.step(QStringLiteral("every category in the locale's language"));
            read_all(index, QStringLiteral("started"));

            const int chosen = index == 0 ? 1 : index;
            j.step(QStringLiteral("the language chosen with the globe"));
            j.answer_window(QStringLiteral("auswahl_Land"), [&](QWidget* w) {
                j.shot(QStringLiteral("languages"), w);
                // The panel number is the language index plus one: a French start clicks Panel7 (6
                // + 1). A German start has chosen set to 1 and clicks Panel2, so that row covers a
                // real change of language while the others choose their own again.
                j.click(QStringLiteral("Panel%1").arg(chosen + 1), w);
            });
            j.click(QStringLiteral("SpeedButton54"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the language window"));
            j.check_answered();
            j.settle(300);
            read_all(chosen, QStringLiteral("chosen"));
        });
        // A menu or tab text left in another language is met again at each reading, so duplicates
        // go before the count is taken and each text is reported once.
        found.removeDuplicates();
        // The failure message below carries just the number of texts, so the texts themselves are
        // written out here first.
        for (const QString& f : found)
            qInfo("left over: %s", qPrintable(f));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts of another language or cut").arg(found.size())));
    }
};

PONTIX_TEST_MAIN(TestViewer2022)
#include "tst_viewer2022.moc"
