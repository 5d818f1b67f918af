// The older catalogue viewer as its user meets it: every category of the
// five tabs visited, each shown row of a catalogue list held against the
// catalogue database the viewer reads, in German and, started again under
// an English locale (the viewer takes its language from the locale), in
// English.
#include "FrameBracketFigures.h"

#include "HMkatalog.h"
#include "KatalogStart.h"
#include "Katalogtexte.h"

namespace {

// One catalogue category and how its list is held against the database. The row by row test uses
// the whole entry; the language test takes just the page and the button, to bring the category on
// the screen and read its texts. An entry added to the table below is therefore covered by both
// tests.
struct Visit {
    // Counted from 0, as Pages() of the tab control takes it. No entry names page 1: that tab
    // holds the frame system, whose buttons stand in kFrameButtons and are visited separately.
    int page;                 // of the top tabs
    const char* button;
    const char* label;
    QStringList tables;       // the tables its list items read
    // The name of the database field that holds the designation. It differs between tables,
    // "Akonsole" in ak08_10 but "Rohrbezeichnung" in the pipe tables, so it has to be given with
    // the tables.
    const char* designation;
    QList<int> computed;      // the pipes' weights per metre, computed from several fields
};

const Visit kVisits[] = {
    {0, "SpeedAK", "AK", {"ak08_10"}, "Akonsole", {}},
    {0, "SpeedButton25", "FDS", {"FDS_10"}, "FDS", {}},
    {0, "SpeedGW", "GW", {"gw05_10"}, "Gewindestab", {}},
    {0, "SpeedButton15", "MS", {"nc_21"}, "Montageschiene", {}},
    {0, "SpeedSMD", "SMD", {"smd05_10"}, "SMD", {}},
    {0, "SpeedSK", "SK", {"sk05_10"}, "Konsole", {}},
    {0, "SpeedST", "ST", {"st05_10"}, "Strebe", {}},
    {0, "SpeedSU", "SU", {"su05_10"}, "UG", {}},
    {0, "SpeedButton9", "WBD", {"wbd05_10"}, "WBD", {}},
    {0, "SpeedWK", "WK", {"wk05_10"}, "Wkonsole", {}},
    {0, "SpeedButton8", "MW", {"FDS_10"}, "FDS", {}},
    {2, "SpeedIP", "I", {"i10251_10", "i10252_10", "i10253_10", "i10255_10"}, "Profil", {}},
    {2, "SpeedUP", "U", {"u1026_10"}, "Profil", {}},
    {2, "SpeedButton4", "NOLV", {"nolv_10"}, "Profil", {}},
    {3, "SpeedButton16", "steel_pipes", {"R031_10", "R032_10", "R033_10", "R035_10", "R046_10", "R047_10"}, "Rohrbezeichnung", {6, 7}},
    {3, "SpeedButton13", "copper_pipes", {"R036_10"}, "Rohrbezeichnung", {6, 7}},
    {3, "SpeedButton17", "cast_pipes", {"R041_10", "R040_10"}, "Rohrbezeichnung", {6, 7}},
    {3, "SpeedButton14", "sprinkler_pipes", {"R045_10", "R044_10"}, "Rohrbezeichnung", {6, 7}},
    {3, "SpeedButton7", "pvc_pipes", {"R037_10", "R038_10"}, "Rohrbezeichnung", {6, 7}},
    {3, "SpeedButton6", "pe_pipes", {"R043_10", "R039_10", "R042_10"}, "Rohrbezeichnung", {6, 7}},
    {4, "SpeedButton19", "materials", {"WE_10"}, "Stahlsorte", {}},
};
// The frame system's pages, read from its text catalogues.
const char* const kFrameButtons[] = {"SpeedButton26", "SpeedButton27", "SpeedButton30",
                                     "SpeedButton31", "SpeedButton32", "SpeedButton33"};

// The first list row below the four heading rows; the designation stands in
// the column the grid draws as its first.
constexpr int kFirstRow = 4;
constexpr int kDesignationColumn = 23;

// Brings a tab of the top bar to the front by clicking it as the user does. The click needs the
// tab's caption, which depends on the language, so it is read from the tab at run time; the
// callers can then use the same page number under German, English and Polish.
void choose_page(journey::Journey& j, QWidget* main, int page)
{
    // The index is checked before Pages(page) is asked for, and pc is used below without a further
    // test: both rely on check not carrying on when its condition fails.
    auto* pc = dynamic_cast<TPageControl*>(j.usable(QStringLiteral("PageControl1"), main));
    j.check(pc && page < pc->PageCount(), QStringLiteral("the top bar has no tab %1").arg(page));
    j.click_tab(QStringLiteral("PageControl1"), journey::plain(pc->Pages(page)->caption()).trimmed(), main);
}

}  // namespace

// Each test here has two halves. Outside a program folder it sets up an Installation and runs the
// test program "viewer2014" from there under a part name and a locale; inside, it drives the
// viewer in that process. The started program meets the tests of this class again, so a test skips
// whatever does not carry the part name it was started with. Part names must therefore be unique
// across the whole class, not just within one test.
class TestViewer2014 : public QObject {
    Q_OBJECT
private slots:
    void every_category_agrees_with_the_catalogue_data()
    {
        // The row's tag is also the part name the started program is called with. The flag is the
        // language argument of lookup_catalogue_text, 0 for German and 1 for English, and must
        // match the locale in the same row, since the texts expected on the screen are looked up
        // with it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("flag");
        QTest::newRow("german") << QStringLiteral("de_DE.UTF-8") << 0;
        QTest::newRow("english") << QStringLiteral("en_GB.UTF-8") << 1;
    }

    /// Every category in its own list, row by row as the catalogue holds it,
    /// in the language of the user's locale.
    void every_category_agrees_with_the_catalogue()
    {
        QFETCH(QString, language);
        QFETCH(int, flag);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // The outer half: it does nothing but start the inner one and take over its result. The
        // return is needed because the rest expects to run inside the installed program.
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("viewer2014"), name, language));
            return;
        }
        // The program started for "german" comes through here for the "english" row as well.
        // Without this skip it would check English texts in a viewer that runs under the German
        // locale.
        if (journey::part() != name)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("viewer2014_") + name);
        // Disagreements are gathered over all categories and judged after the journey, so one run
        // reports them together. The j.check calls are for conditions without which the following
        // steps make no sense, such as a missing grid.
        QStringList wrong;
        JOURNEY_RUN(j, {
            journey::start_viewer_as_main(j, "Lumdo2014", start_catalogue_program);
            QWidget* main = j.find(QStringLiteral("HMkatalog"));
            j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
            j.shot(QStringLiteral("started"), main);
            const QString database = program_folder() + QStringLiteral("/DBLumdo_3/pontix_SK1.db");

            j.step(QStringLiteral("the language of the locale"));
            j.check(j.read(QStringLiteral("CategoryPanel7"), main) == lookup_catalogue_text(19, flag),
                    QStringLiteral("the first category reads \"%1\"").arg(j.read(QStringLiteral("CategoryPanel7"), main)));

            for (const Visit& v : kVisits) {
                // The label names the step, the screenshot and the category in the report, so a
                // disagreement can be traced back to its picture.
                j.step(QStringLiteral("visit %1").arg(QLatin1String(v.label)));
                choose_page(j, main, v.page);
                j.click(QString::fromLatin1(v.button), main);
                j.settle(200);
                j.shot(QLatin1String(v.label), main);
                // The catalogue lists stand in StringGrid2. The frame system's pages further down
                // use StringGrid1, with one heading row instead of four.
                auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid2"), main));
                j.check(grid && grid->isVisible(), QStringLiteral("the list is not shown"));
                std::vector<journey::Record> records;
                // Gathered in the order in which the entry names the tables. A shown row does not
                // tell which table it came from, so the comparison gets the records of them all at
                // once.
                for (const QString& table : v.tables)
                    for (journey::Record& r : journey::catalogue_records(database, table))
                        records.push_back(std::move(r));
                // An empty set of records, or an empty list on the screen, would leave nothing to
                // compare. Both are failures of their own, so that a renamed table or a list that
                // was never filled is noticed.
                j.check(!records.empty(), QStringLiteral("the catalogue has no %1").arg(v.tables.join(QLatin1Char(','))));
                // Row 4 is the first one compared; the rows 0 to 3 are headings, which have no
                // record in the database.
                const auto rows = journey::shown_rows(grid, kFirstRow);
                j.check(!rows.empty(), QStringLiteral("the list shows no row"));
                // Tells the comparison how to pair rows with records: the designation is read from
                // column 23 of the grid and from the named field of the record. The computed
                // columns are listed apart because no single database field holds their value.
                journey::CategoryRows how;
                how.category = QLatin1String(v.label);
                how.designationField = QString::fromLatin1(v.designation);
                how.designationColumn = kDesignationColumn;
                how.computedColumns = v.computed;
                wrong << journey::disagreements(how, rows, records);
            }

            j.step(QStringLiteral("the frame system's pages"));
            choose_page(j, main, 1);
            for (const char* button : kFrameButtons) {
                // These pages are just opened and photographed here. Their figures are compared in
                // the next two steps, their texts in one_language_on_every_page.
                j.click(QString::fromLatin1(button), main);
                j.settle(200);
                j.shot(QStringLiteral("frame_%1").arg(QLatin1String(button)), main);
            }

            // The brackets' extra tables: their capacities and stiffnesses
            // are those of the frame-part catalogue the planning program
            // places from.
            j.step(QStringLiteral("the brackets' loads"));
            const auto frameParts = journey::catalogue_records(
                program_folder() + QStringLiteral("/DBLumdo_3/pontix_SM1.db"), QStringLiteral("trastel_wbd"));
            for (const char* button : {"SpeedButton27", "SpeedButton30"}) {
                // The page is chosen first, then its view: SpeedButton28 shows the values,
                // SpeedButton29 the basic view. After the loop SpeedButton29 is pressed again, so
                // the following step starts from the basic view.
                j.click(QString::fromLatin1(button), main);
                j.click(QStringLiteral("SpeedButton28"), main);
                j.settle(200);
                j.shot(QStringLiteral("frame_%1_loads").arg(QLatin1String(button)), main);
                auto* brackets = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), main));
                j.check(brackets && brackets->isVisible(), QStringLiteral("the frame system's table is not shown"));
                // Comparison starts at row 1, below the single heading row, with the designation
                // in column 1. Both bracket pages are held against the same trastel_wbd records;
                // the flag tells the comparison which of the two is shown, true for SpeedButton27.
                wrong << journey::bracket_figure_disagreements(journey::shown_rows(brackets, 1), 1, {4, 5, 7, 8, 9, 11},
                                                               QLatin1String(button) == QLatin1String("SpeedButton27"),
                                                               frameParts);
            }
            j.click(QStringLiteral("SpeedButton29"), main);

            // The profiles' page, under "Alle Werte berücksichtigen die
            // Lochung": the perforated sections' values, the area on the
            // basic page, the moduli, second moments and radii on the other.
            j.step(QStringLiteral("the profiles' values, both views"));
            j.click(QStringLiteral("SpeedButton26"), main);
            auto* frames = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), main));
            j.check(frames && frames->isVisible(), QStringLiteral("the frame system's table is not shown"));
            const QChar separator = FormatSettings().DecimalSeparator;
            const auto shown = [flag](const QString& d) {
                // Turns a profile's name in the catalogue into the one the table shows. One
                // profile differs: "TP T 80" appears with the text 703, in the language of the
                // run, and a space in front of it. Other names pass unchanged. Without this the
                // row could not be matched under its catalogue name.
                return d == QLatin1String("TP T 80") ? lookup_catalogue_text(703, flag) + QStringLiteral(" TP T 80") : d;
            };
            using F = journey::FrameProfileFigures;
            j.click(QStringLiteral("SpeedButton29"), main);
            j.settle(200);
            wrong << journey::frame_figure_disagreements(journey::shown_rows(frames, 1), 1, {{6, &F::A}}, separator, shown);
            j.click(QStringLiteral("SpeedButton28"), main);
            j.settle(200);
            j.shot(QStringLiteral("frame_profiles_values"), main);
            wrong << journey::frame_figure_disagreements(journey::shown_rows(frames, 1), 1,
                                                         {{4, &F::Wy}, {5, &F::Wz}, {6, &F::Iy}, {7, &F::Iz},
                                                          {10, &F::iy}, {11, &F::iz}},
                                                         separator, shown);
        });
        // Judged after the journey has ended, with one disagreement per line.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void one_language_on_every_page_data()
    {
        // Under German the English texts count as strays, under English and Polish the German
        // ones; germanForeign further down is derived from that choice. The last column is the
        // label expected in the file dialog, which comes from the toolkit's translation and not
        // from the viewer's language files.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");     // the language file in use
        QTest::addColumn<QString>("other");    // the one whose texts would be strays
        QTest::addColumn<QString>("cancel");   // the toolkit's own word
        // The tags are part names too, so they must differ from "german" and "english" of the
        // first test: with the same names, one started program would run both tests.
        QTest::newRow("lang_de") << QStringLiteral("de_DE.UTF-8") << "SP001.qxr" << "SP002.qxr" << "Abbrechen";
        QTest::newRow("lang_en") << QStringLiteral("en_GB.UTF-8") << "SP002.qxr" << "SP001.qxr" << "Cancel";
        QTest::newRow("lang_pl") << QStringLiteral("pl_PL.UTF-8") << "SP003.qxr" << "SP001.qxr" << "Anuluj";
    }

    /// Started under English or Polish, the pages the viewer chooses itself
    /// were German ("Sonderrohre/tr\u00e4ger", "Alle Werte ber\u00fccksichtigen die
    /// Lochung", "Profil", "Artikelnummer"): every page the user can reach,
    /// its list headings, the pipe dialog, a refusal and the toolkit's file
    /// dialog are read as shown, in the locale's language.
    void one_language_on_every_page()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, other);
        QFETCH(QString, cancel);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("viewer2014"), name, language));
            return;
        }
        if (journey::part() != name)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("viewer2014_") + name);
        // Takes both kinds of finding, strays of another language and cut texts, from every window
        // read below.
        QStringList found;
        JOURNEY_RUN(j, {
            journey::start_viewer_as_main(j, "Lumdo2014", start_catalogue_program);
            QWidget* main = j.find(QStringLiteral("HMkatalog"));
            j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
            auto lines = [](const QString& f) {
                // The language file as a list of lines. Blank lines are kept, so a text stays at
                // the index of its line. "\r\n" stands first in the pattern because otherwise a
                // Windows line end would count as two breaks and add a blank line. The byte order
                // mark is removed, or it would stick to the first text.
                QFile in(program_folder() + QStringLiteral("/DBLumdo_3/") + f);
                in.open(QIODevice::ReadOnly);
                QString all = QString::fromUtf8(in.readAll());
                all.remove(QChar(0xfeff));
                return all.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
            };
            const auto foreign = journey::foreign_texts(lines(other), lines(file));
            const bool germanForeign = other == QLatin1String("SP001.qxr");
            // The catalogues' own names: the brand families.
            const std::set<QString> fixed{"HMkatalog.TabSheet1\tKorvane", "HMkatalog.TabSheet9\tNolvat",
                                          "HMkatalog.Panel13\tTrastel"};
            auto read = [&](QWidget* window) {
                // Reads what the window shows at this moment, so it has to be called again after
                // each change of page, button or view. Headings and tabs that stay on the screen
                // are met many times that way, which is why duplicates are removed at the end.
                found << journey::language_strays(journey::read_on_screen(window, 4), foreign, fixed, germanForeign);
                // ... and each of them whole.
                for (const QString& cut : pontix_test::describe_cut_texts(pontix_test::cut_texts(window)))
                    found << QStringLiteral("cut: ") + cut;
            };
            auto* pages = dynamic_cast<TPageControl*>(j.usable(QStringLiteral("PageControl1"), main));
            j.check(pages != nullptr, QStringLiteral("the top bar has no tabs"));
            for (int page = 0; page < pages->PageCount(); ++page) {
                // The loop goes over the tabs the control really has, not over the pages in
                // kVisits, so a tab without an entry is read as well.
                j.step(QStringLiteral("the page %1").arg(page));
                choose_page(j, main, page);
                j.settle(200);
                // Read before any button is pressed: this is the state the viewer chooses itself
                // when the tab is opened, which the clicks below would replace.
                read(main);
                j.shot(QStringLiteral("page_%1").arg(page), main);
                for (const Visit& v : kVisits)
                    if (v.page == page) {
                        j.click(QString::fromLatin1(v.button), main);
                        j.settle(100);
                        read(main);
                    }
                // Page 1 has no entries in kVisits. Its six buttons are read in two views each,
                // twelve readings in all, because the views show different headings.
                if (page == 1)
                    for (const char* button : kFrameButtons)
                        for (const char* view : {"SpeedButton28", "SpeedButton29"}) {
                            // The page's button is pressed again before each view, so a reading
                            // does not depend on where the previous one left off.
                            j.click(QString::fromLatin1(button), main);
                            j.click(QString::fromLatin1(view), main);
                            j.settle(100);
                            read(main);
                        }
            }
            j.step(QStringLiteral("the additional information"));
            choose_page(j, main, 0);
            j.click(QStringLiteral("SpeedButton2"), main);
            j.settle(100);
            read(main);
            j.shot(QStringLiteral("additional_information"), main);
            j.click(QStringLiteral("SpeedButton1"), main);

            j.step(QStringLiteral("the special beams and pipes"));
            choose_page(j, main, 2);
            j.click(QStringLiteral("SpeedButton5"), main);
            j.settle(100);
            read(main);
            choose_page(j, main, 3);
            j.click(QStringLiteral("SpeedButton18"), main);
            j.settle(100);
            read(main);
            j.shot(QStringLiteral("special_pipes"), main);

            j.step(QStringLiteral("the pipe dialog refuses a name with a field break"));
            QString said;
            j.answer_window(QStringLiteral("rohrben"), [&](QWidget* w) {
                // Read while the dialog is as it opened. Typing and the refusal come later and
                // would change what stands in it.
                read(w);
                j.shot(QStringLiteral("pipe_dialog"), w);
                j.type(QStringLiteral("Edit1"), QStringLiteral("100"), Qt::Key_Tab, w);
                j.type(QStringLiteral("Edit2"), QStringLiteral("5"), Qt::Key_Tab, w);
                // The semicolon separates the fields of a record in the user's list. Stored as
                // typed, "A;B" would put "A" in the designation's field and push "B" and
                // everything behind it one field on, so the dialog has to refuse it.
                j.type(QStringLiteral("Edit3"), QStringLiteral("A;B"), Qt::Key_Tab, w);
                // Takes whichever material comes first rather than one by name, because the labels
                // depend on the language.
                auto radios = j.find(QStringLiteral("RadioGroup1"), w)->findChildren<QAbstractButton*>();
                j.check(!radios.isEmpty(), QStringLiteral("the dialog offers no material"));
                j.click(radios.first(), QStringLiteral("the first material"));
                // The name does not keep the button disabled; it is refused when the button is
                // pressed. A wait that runs out here means the other values were not accepted.
                j.wait_for([&] { return j.find(QStringLiteral("Button1"), w)->isEnabled(); },
                           QStringLiteral("the dialog to take the values"));
                // Set up before the click, since the message comes up in answer to it and has to
                // be closed with OK before the dialog can go on. The text lands in said, which the
                // wait below uses as the sign that the message was there.
                j.answer_message(QMessageBox::Ok, &said);
                j.click(QStringLiteral("Button1"), w);
                j.wait_for([&] { return !said.isEmpty(); }, QStringLiteral("the refusal"));
                // The dialog stays open after the refusal, so it is left with its own cancel
                // button. The main window has a BitBtn2 as well, the one that opens the dialog;
                // the second argument decides which is meant.
                j.click(QStringLiteral("BitBtn2"), w);
            });
            j.click(QStringLiteral("BitBtn2"), main);
            j.wait_for([&] {
                // The dialog can still be found after it has closed, so closed means found but not
                // visible. A null pointer does not count as closed. Waiting for the pending
                // answers too makes sure the handler above has run to its end.
                QWidget* dialog = j.find(QStringLiteral("rohrben"));
                return dialog && !dialog->isVisible() && !j.answers_pending();
            }, QStringLiteral("the pipe dialog to close"));
            j.check_answered();
            j.check(said == lookup_catalogue_text(1253, 0), QStringLiteral("the refusal reads \"%1\"").arg(said));
            j.check(j.pressed_buttons() == QStringList{QStringLiteral("OK")},
                    QStringLiteral("the refusal's button reads %1").arg(j.pressed_buttons().join(QLatin1Char(','))));

            j.step(QStringLiteral("the toolkit's file dialog"));
            QStringList dialogTexts;
            j.answer_toolkit_dialog(QStringLiteral("file_dialog"), "QFileDialog", &dialogTexts);
            j.click(QStringLiteral("BitBtn4"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the file dialog"));
            j.check_answered();
            j.check(dialogTexts.contains(cancel),
                    QStringLiteral("the file dialog shows no \"%1\": %2").arg(cancel, dialogTexts.join(QStringLiteral(" | "))));
            for (const QString& word : {QStringLiteral("Cancel"), QStringLiteral("Abbrechen"), QStringLiteral("Anuluj")})
                j.check(word == cancel || !dialogTexts.contains(word), QStringLiteral("the file dialog shows \"%1\"").arg(word));
        });
        // The same heading or tab is read on many pages and would otherwise be listed and counted
        // once for each reading.
        found.removeDuplicates();
        // The findings are written out one by one because the failure message below gives just
        // their number.
        for (const QString& f : found)
            qInfo("left over: %s", qPrintable(f));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts of another language or cut").arg(found.size())));
    }

    /// Without its catalogue folder the viewer showed its message, then an
    /// empty black window that stayed until closed. (That a return from a
    /// dialog asks no second time is held by the viewer's window test.)
    void missing_catalogue_is_named_in_the_window()
    {
        const QString name = QStringLiteral("missing");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // The folder is taken out of this test's own installation before the viewer starts.
            // The removal itself is verified: with the folder still there, the viewer would have
            // no reason to show a message.
            QVERIFY(QDir(inst.program() + QStringLiteral("/DBLumdo_3")).removeRecursively());
            QVERIFY(inst.run(QStringLiteral("viewer2014"), name, QStringLiteral("en_GB.UTF-8")));
            return;
        }
        if (journey::part() != name)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("viewer2014_missing"));
        JOURNEY_RUN(j, {
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            journey::start_viewer_as_main(j, "Lumdo2014", start_catalogue_program);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message"));
            j.check_answered();
            const QString folder = QDir::toNativeSeparators(program_folder() + QStringLiteral("/DBLumdo_3"));
            j.check(said.contains(folder), QStringLiteral("the message reads \"%1\"").arg(said));

            j.step(QStringLiteral("the window says what is missing"));
            QWidget* main = j.find(QStringLiteral("HMkatalog"));
            j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
            j.wait_for([&] { return j.read(QStringLiteral("Panel3"), main).contains(folder); },
                       QStringLiteral("the missing folder in the window"), 5000);
            j.shot(QStringLiteral("window"), main);
            // ... and its menu row offers the way out.
            QStringList menus;
            for (auto* b : j.find(QStringLiteral("ToolBar1"), main)->findChildren<TToolButton*>())
                if (b->isVisible())
                    menus << journey::plain(b->caption());
            j.check(menus.size() == 2, QStringLiteral("the menu row shows %1").arg(menus.join(QStringLiteral(", "))));

            j.settle(500);
            j.check(j.messages().size() == 1, QStringLiteral("%1 messages").arg(j.messages().size()));
        });
    }

    void special_numbers_as_typed_data()
    {
        // The part name is a column of its own here. The tags are "german" and "english", which
        // the first test already uses as part names; started under those, the program would run
        // that test as well.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("language");
        QTest::newRow("german") << QStringLiteral("special_numbers") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("english") << QStringLiteral("special_numbers_english") << QStringLiteral("en_GB.UTF-8");
    }

    /// The special pipe's diameter and the special beam's Wy take a number
    /// in the user's format or nothing: a text that is no number, a value
    /// outside the field's range, an empty field are refused with the shared
    /// message and the previous value comes back; a key the field drops is
    /// named at the field. What the list stores is what the field shows. In
    /// German with the decimal comma, in English with the decimal point:
    /// "2000,5" is no number on an English desktop, "1,200" is 1200 there.
    void special_numbers_as_typed()
    {
        QFETCH(QString, part);
        QFETCH(QString, language);
        // The part, not the data tag, is what the program is started with and what it compares
        // below.
        const QString name = part;
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("viewer2014"), name, language));
            return;
        }
        if (journey::part() != name)
            QSKIP("runs in its own program");
        // One number typed over the diameter 100. For "1,2,3" in German the field shows 100 again,
        // the message says that it is no number, no key is dropped and the list stores 100.00. For
        // "12a" there is no message: the "a" never reaches the field, the hint appears and 12.00
        // is stored.
        struct Typed {
            const char* text;
            const char* shown;     // the field after leaving it
            const char* message;   // the refusal, "" for none
            bool keyHint;          // the field named the keys it drops
            const char* stored;    // the list's diameter (the file writes "."), "" for nothing stored
        };
        const bool english = language.startsWith(QLatin1String("en"));
        // The second half of each refusal, the same for the whole table. The messages in the rows
        // end with a space so that this can be added directly.
        const QString range = english ? QStringLiteral("Allowed: 0 to 10,000 mm. The previous value stays.")
                                      : QStringLiteral("Erlaubt: 0 bis 10.000 mm. Der bisherige Wert bleibt.");
        // A shown value of 100 is the previous value coming back. "1,200" in English and "1.200"
        // in German are both 1200, as the sign is the thousands separator there. "1e3" gives 13
        // and not 1000, because the "e" is dropped and the digits remain. "0" lies within the
        // allowed range and brings no message, yet the dialog does not offer to store it, so its
        // last column is empty.
        const std::vector<Typed> kTyped = english
            ? std::vector<Typed>{
                {"114.3", "114.3", "", false, "114.30"},
                {"1,200", "1200", "", false, "1200.00"},
                {"1,2,3", "100", "Pipe diameter: \"1,2,3\" is not a number. ", false, "100.00"},
                {"1.2.3", "100", "Pipe diameter: \"1.2.3\" is not a number. ", false, "100.00"},
                {"2000,5", "100", "Pipe diameter: \"2000,5\" is not a number. ", false, "100.00"},
                {"--5", "100", "Pipe diameter: \"--5\" is not a number. ", false, "100.00"},
                {"", "100", "Pipe diameter: the field is empty. ", false, "100.00"},
                {"-1", "100", "Pipe diameter: -1 mm lies outside the allowed range. ", false, "100.00"},
                {"99999999999", "100", "Pipe diameter: 99999999999 mm lies outside the allowed range. ", false, "100.00"},
                {"12a", "12", "", true, "12.00"},
                {"1e3", "13", "", true, "13.00"},
                {"0", "0", "", false, ""},
            }
            : std::vector<Typed>{
                {"114,3", "114,3", "", false, "114.30"},
                {"1.200", "1200", "", false, "1200.00"},
                {"1,2,3", "100", "Rohrdurchmesser: \u201E1,2,3\u201C ist keine Zahl. ", false, "100.00"},
                {"--5", "100", "Rohrdurchmesser: \u201E--5\u201C ist keine Zahl. ", false, "100.00"},
                {"", "100", "Rohrdurchmesser: Das Feld ist leer. ", false, "100.00"},
                {"-1", "100", "Rohrdurchmesser: -1 mm liegt au\u00DFerhalb des erlaubten Bereichs. ", false, "100.00"},
                {"99999999999", "100", "Rohrdurchmesser: 99999999999 mm liegt au\u00DFerhalb des erlaubten Bereichs. ", false,
                 "100.00"},
                {"12a", "12", "", true, "12.00"},
                {"1e3", "13", "", true, "13.00"},
                {"0", "0", "", false, ""},
            };
        journey::Journey j(QStringLiteral("viewer2014_") + name);
        QStringList wrong;
        JOURNEY_RUN(j, {
            journey::start_viewer_as_main(j, "Lumdo2014", start_catalogue_program);
            QWidget* main = j.find(QStringLiteral("HMkatalog"));
            j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
            auto list = [](bool pipes) {
                // The file is read anew on each call, so a lookup sees what the dialog has just
                // written. Pipes and beams have a list each; the argument chooses between them.
                QFile in(HMkatalog->special_list_write_path(pipes));
                in.open(QIODevice::ReadOnly);
                return QString::fromLatin1(in.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")),
                                                               Qt::SkipEmptyParts);
            };
            // The stored field of the record named `designation`, "" for none.
            auto stored = [&](bool pipes, const QString& designation, int designationField, int field) {
                // Field numbers count from 0, and the first record with the designation wins. The
                // designations used below are therefore different for each probe; otherwise an
                // earlier record could answer for a later one.
                for (const QString& line : list(pipes))
                    if (line.section(QLatin1Char(';'), designationField, designationField) == designation)
                        return line.section(QLatin1Char(';'), field, field);
                // An empty result compares equal to "", which is what a row expects when nothing
                // may be stored.
                return QString();
            };

            choose_page(j, main, 3);
            j.click(QStringLiteral("SpeedButton18"), main);
            j.settle(100);
            // A dialog hidden while it held the focus is not activated when
            // shown again on a desktop without a window manager: the focus
            // goes back to the main window first, as a window manager hands it.
            auto focus_main = [&] {
                // Activation is a request that takes effect later, so the dialog must not be
                // opened before the main window really has the focus.
                main->activateWindow();
                j.wait_for([main] { return main->isActiveWindow(); }, QStringLiteral("the main window to take the focus"));
            };
            int row = 0;
            for (const Typed& t : kTyped) {
                focus_main();
                const QString typed = QString::fromUtf8(t.text);
                // Counts from Probe1 upwards and ties the typed text to its record in the list.
                // The same number is used in the name of the screenshot.
                const QString designation = QStringLiteral("Probe%1").arg(++row);
                j.step(QStringLiteral("the pipe's diameter \"%1\"").arg(typed));
                // Declared inside the loop so that they start empty for each row. The handler
                // fills them through references, and they are compared after the dialog has
                // closed.
                QString said, shown, hint;
                j.answer_window(QStringLiteral("rohrben"), [&](QWidget* w) {
                    // The other fields are filled first and the diameter last, so that the field
                    // under test is the last one left before its text and its hint are read.
                    j.type(QStringLiteral("Edit2"), QStringLiteral("5"), Qt::Key_Tab, w);
                    j.type(QStringLiteral("Edit3"), designation, Qt::Key_Tab, w);
                    // Gives the field a valid value to fall back on. A refused text must bring
                    // exactly this 100 back.
                    j.type(QStringLiteral("Edit1"), QStringLiteral("100"), Qt::Key_Tab, w);
                    // The message appears as soon as Tab leaves the field, so its answer must be
                    // waiting before the text is typed. It is set up just for rows that expect a
                    // message, since an answer nobody asks for would stay pending.
                    if (*t.message)
                        j.answer_message(QMessageBox::Ok, &said);
                    j.type(QStringLiteral("Edit1"), typed, Qt::Key_Tab, w);
                    if (*t.message)
                        j.wait_for([&] { return !said.isEmpty(); }, QStringLiteral("the refusal"));
                    // Text and hint are read before anything else in the dialog is touched. The
                    // cast is needed because the hint about dropped keys belongs to TEdit and not
                    // to a plain widget.
                    auto* edit = dynamic_cast<TEdit*>(j.find(QStringLiteral("Edit1"), w));
                    shown = edit->text();
                    hint = edit->shownRefusedKeysHint();
                    j.shot(QStringLiteral("pipe_%1").arg(row), w);
                    // A row with a stored value is confirmed. This includes the refused texts: 100
                    // is back in the field by then and is valid, so 100.00 goes into the list.
                    if (*t.stored) {
                        j.wait_for([&] { return j.find(QStringLiteral("Button1"), w)->isEnabled(); },
                                   QStringLiteral("the dialog to take the values"));
                        j.click(QStringLiteral("Button1"), w);
                    } else {
                        // Just the "0" row comes here. The error text is awaited first, as the
                        // sign that the dialog has judged the values; a button found disabled
                        // before that would prove nothing.
                        j.wait_for_ticks([&] { return !j.read(QStringLiteral("Panel1"), w).isEmpty(); },
                                         QStringLiteral("the error text"));
                        j.check(!j.find(QStringLiteral("Button1"), w)->isEnabled(), QStringLiteral("Übernehmen is enabled"));
                        j.click(QStringLiteral("BitBtn2"), w);
                    }
                });
                // Opens the dialog, which is why its handler had to be set up above.
                j.click(QStringLiteral("BitBtn2"), main);
                j.wait_for([&] {
                    QWidget* dialog = j.find(QStringLiteral("rohrben"));
                    return dialog && !dialog->isVisible() && !j.answers_pending();
                }, QStringLiteral("the pipe dialog to close"));
                j.check_answered();
                // For "-1" in English this gives "Pipe diameter: -1 mm lies outside the allowed
                // range. Allowed: 0 to 10,000 mm. The previous value stays." For a row without a
                // message the expected text is empty.
                const QString expected = *t.message ? QString::fromUtf8(t.message) + range : QString();
                if (said != expected)
                    wrong << QStringLiteral("\"%1\": the message reads \"%2\"").arg(typed, said);
                if (shown != QLatin1String(t.shown))
                    wrong << QStringLiteral("\"%1\": the field shows \"%2\"").arg(typed, shown);
                // Compared in both directions: "12a" fails if the hint is missing, "114,3" fails
                // if it is there although no key was dropped.
                const QString keyHint = lookup_catalogue_text(1661, 0);
                if ((hint == keyHint) != t.keyHint)
                    wrong << QStringLiteral("\"%1\": the field's hint reads \"%2\"").arg(typed, hint);
                // In a pipe record field 3 is the designation and field 1 the diameter. The file
                // has two decimals and a point in either language, so "114,3" typed in German is
                // expected as "114.30".
                const QString diameter = stored(true, designation, 3, 1);
                if (diameter != QLatin1String(t.stored))
                    wrong << QStringLiteral("\"%1\": the list stores \"%2\"").arg(typed, diameter);
            }

            j.step(QStringLiteral("the special beam's Wy \"1,2,3\""));
            focus_main();
            choose_page(j, main, 2);
            j.click(QStringLiteral("SpeedButton5"), main);
            j.settle(100);
            QString said, shown;
            j.answer_window(QStringLiteral("Sondertraeger"), [&](QWidget* w) {
                j.type(QStringLiteral("Edit1"), QStringLiteral("ProbeT"), Qt::Key_Tab, w);
                // Valid numbers in the user's own format, so that the field tested below is the
                // one thing that can be refused.
                for (const char* e : {"Edit4", "Edit5", "Edit6"})
                    j.type(QString::fromLatin1(e), english ? QStringLiteral("12.5") : QStringLiteral("12,5"), Qt::Key_Tab, w);
                // The previous value, to which the refused text must fall back. It is expected
                // again in the field as 40 and in the list as 40.00.
                j.type(QStringLiteral("Edit3"), QStringLiteral("40"), Qt::Key_Tab, w);
                j.answer_message(QMessageBox::Ok, &said);
                // No number in either language: the comma is the decimal sign in German and may
                // stand just once, and in English it separates groups of three digits.
                j.type(QStringLiteral("Edit3"), QStringLiteral("1,2,3"), Qt::Key_Tab, w);
                j.wait_for([&] { return !said.isEmpty(); }, QStringLiteral("the refusal"));
                shown = j.read(QStringLiteral("Edit3"), w);
                // With 40 back in the field the dialog can be confirmed. Storing it shows that the
                // list gets the value the field shows and not the refused text.
                j.wait_for([&] { return j.find(QStringLiteral("BitBtn1"), w)->isEnabled(); },
                           QStringLiteral("the dialog to take the values"));
                j.click(QStringLiteral("BitBtn1"), w);
            });
            j.click(QStringLiteral("BitBtn2"), main);
            j.wait_for([&] {
                QWidget* dialog = j.find(QStringLiteral("Sondertraeger"));
                return dialog && !dialog->isVisible() && !j.answers_pending();
            }, QStringLiteral("the beam dialog to close"));
            j.check_answered();
            const QString wyRefusal =
                english ? QStringLiteral("Wy: \"1,2,3\" is not a number. Allowed: 0 to 1,000,000 cm^3. The previous value stays.")
                        : QStringLiteral("Wy: \u201E1,2,3\u201C ist keine Zahl. Erlaubt: 0 bis 1.000.000 cm^3. Der bisherige Wert bleibt.");
            if (said != wyRefusal)
                wrong << QStringLiteral("Wy \"1,2,3\": the message reads \"%1\"").arg(said);
            if (shown != QLatin1String("40"))
                wrong << QStringLiteral("Wy \"1,2,3\": the field shows \"%1\"").arg(shown);
            const QString wy = stored(false, QStringLiteral("ProbeT"), 1, 4);
            if (wy != QLatin1String("40.00"))
                wrong << QStringLiteral("Wy \"1,2,3\": the list stores \"%1\"").arg(wy);
        });
        // Lists the deviations of the pipe rows and of the beam together, one per line.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

PONTIX_TEST_MAIN(TestViewer2014)
#include "tst_viewer2014.moc"
