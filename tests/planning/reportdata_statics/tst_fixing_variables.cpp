// The variables of the statics report's last tables: loads on the fixings,
// buckling, anchors (with the profile holder's pair of anchors), notes,
// project remarks per report module, path, attachments and the portal's
// warning and note blocks.
#include "testmain.h"
#include "statics_variables_fixture.h"

#include "Berechnung_deu.h"
#include "Druckop.h"
#include "Folders.h"
#include "Fastseitenu.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "projektLBogen1.h"
#include "projektstatik.h"
#include "zelmorbild.h"

using namespace statics_variables;

// There is no cleanup() here, so whatever a test leaves behind on the shared forms must be reset
// by init(). That covers the construction kind, the buttons, the preview Tags and the record
// numbers. The lists and memos are not reset; a test that reads one fills it first.
class TestFixingVariables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void plain_headings_in_the_print_language();
    void force_headings_follow_the_construction_kind();
    void force_headings_in_english();
    void fixing_load_rows_by_kind();
    void buckling_rows_by_record();
    void anchor_rows_of_a_profile_holder();
    void anchor_rows_elsewhere_stay_as_listed();
    void project_remarks_by_report_module();
    void portal_texts_only_in_a_portal_kind();
    void path_attachments_and_pictures();

private:
    // Kept for the life of the test object, since the program windows are started on this folder
    // and used until cleanupTestCase().
    QTemporaryDir dir_;
};

void TestFixingVariables::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

void TestFixingVariables::cleanupTestCase()
{
    destroy_all_forms();
}

void TestFixingVariables::init()
{
    german_settings();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    // While this button is down the fixing load table is empty outside a profile holder, so a
    // state left by an earlier test would blank the rows.
    matrix4C->DE_AN_Pontix->setDown(false);
    konstruktionsauswahl->SP_LW->setDown(true);  // a wall; releases the other kinds of the group
    // Enabled together with SP_DE_AN this button means a profile holder, which rewrites the anchor
    // rows; the tests that need it switch it on themselves.
    Statik1->SpeedButton48->setEnabled(false);
    // The rail of a ceiling with anchors, as its calculation leaves it: the
    // report reads its weight and length on every variable.
    berechnung_DE->Edit2->setText(QStringLiteral("1,42"));
    // Fields are separated by semicolons because the comma is the decimal sign. The weight 1,42
    // stands both here and in the edit above.
    berechnung_DE->LB_MS->items().setText(QStringLiteral("0;0;2000;MS;41/41/2,5;1,42;"));
    // Without a running report these Tags decide the report module. A Tag left at 1 would give
    // project_remarks_by_report_module() a module where it first expects none.
    for (TMenuItem* m : {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3, ZelPlan->Vorschauneu4,
                         ZelPlan->Vorschauneu5})
        m->setTag(0);
    // Record numbers count from 0 and pick the row a table variable reads: page 1 for fixing
    // loads, 2 for buckling, 3 for anchors, 4 for notes, 5 for remarks.
    for (const char* set : {"UserPage4_1", "UserPage4_2", "UserPage4_3", "UserPage4_4", "UserPage4_5"})
        set_rec_no(set, 0);
}

void TestFixingVariables::plain_headings_in_the_print_language()
{
    // Pairs a report variable with the number of its text. The remarks headings share text 40 and
    // the path headings share 196, so the portal and the ordinary report print the same words.
    const std::pair<const char*, int> headings[] = {
        {"belastung_befestigungselemente", 36}, {"BeBe_bauteil", 27}, {"BeBe_kN", 135}, {"BeBe_kNm", 137},
        {"Knickung", 136}, {"kn_LangB", 149}, {"kn_zul", 100}, {"kn_vorh", 99}, {"kn_mm", 180},
        {"anker_NK", 188}, {"anker_scher", 226}, {"anker_res", 212}, {"hinweis_B", 121},
        {"bemerkungen_B", 40}, {"bemerkungen_portal", 40}, {"pfad_B", 196}, {"pfad_portal", 196}};
    // The expected text is fetched after the country is set, so both sides of the comparison
    // follow the same print language.
    for (int country : {0, 1, 8}) {
        Drucken->Land1->setTag(country);
        for (const auto& [name, n] : headings)
            QCOMPARE(ask(QLatin1String(name)), text10(n));
    }
    // Two literal German texts back up the loop, which compares lookups with lookups and would not
    // notice a wrong entry in the text table.
    Drucken->Land1->setTag(0);
    QCOMPARE(ask("belastung_befestigungselemente"), QStringLiteral("Belastung Befestigungselemente"));
    QCOMPARE(ask("kn_LangB"), QStringLiteral("Länge"));
}

void TestFixingVariables::force_headings_follow_the_construction_kind()
{
    // Walls carry their load in y, ceilings and floors in x first.
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    QCOMPARE(ask("BeBe_F1B"), QStringLiteral("Fy zul"));
    QCOMPARE(ask("BeBe_F2B"), QStringLiteral("Fy vorh"));
    QCOMPARE(ask("BeBe_F3B"), QStringLiteral("Fx zul"));
    QCOMPARE(ask("BeBe_F4B"), QStringLiteral("Fx vorh"));
    QCOMPARE(ask("BeBe_M1B"), QStringLiteral("Moment"));
    // From kind 1 on the pairs swap: F1 and F2 carry x, F3 and F4 carry y. The lower-case name in
    // the next line shows that variable names are matched without regard to case.
    Statik1->konstruk->setCaption(QStringLiteral("1"));
    QCOMPARE(ask("bebe_f1b"), QStringLiteral("Fx zul"));
    QCOMPARE(ask("BeBe_F3B"), QStringLiteral("Fy zul"));
    QCOMPARE(ask("BeBe_F4B"), QStringLiteral("Fy vorh"));
    Statik1->konstruk->setCaption(QStringLiteral("2"));
    QCOMPARE(ask("BeBe_F2B"), QStringLiteral("Fx vorh"));
    // A negative kind has no force headings.
    Statik1->konstruk->setCaption(QStringLiteral("-1"));
    for (const char* name : {"BeBe_F1B", "BeBe_F2B", "BeBe_M1B", "BeBe_F3B", "BeBe_F4B"})
        QCOMPARE(ask(name), QString());
    // Headings without a force direction do not depend on the kind and stay filled even at -1.
    QCOMPARE(ask("BeBe_bauteil"), QStringLiteral("Bauteil"));
    QCOMPARE(ask("BeBe_kN"), QStringLiteral("kN"));
    QCOMPARE(ask("kn_zul"), QStringLiteral("Fk zul"));
}

void TestFixingVariables::force_headings_in_english()
{
    Drucken->Land1->setTag(1);
    // Text 100 is "Fk zul" in German; mid(3) drops the three characters "Fk " and keeps the word
    // behind them, so the heading is the axis plus the translated word. This works as long as the
    // text starts with a two-letter symbol and a blank.
    QCOMPARE(ask("BeBe_F1B"), QStringLiteral("Fy ") + text10(100).mid(3));
    QCOMPARE(ask("BeBe_F4B"), QStringLiteral("Fx ") + text10(99).mid(3));
    // Guards against a heading that keeps the German word while the print language is English.
    QVERIFY(!ask("BeBe_F1B").contains(QStringLiteral("zul")));
    QCOMPARE(ask("Knickung"), lookup_text(136, 10));
}

void TestFixingVariables::fixing_load_rows_by_kind()
{
    // Two loads followed by two closing lines that hold nothing but separators. The eight
    // variables read the first eight fields of the row in the order of the names array.
    fastseiten->LB_BeBe->items().setText(QStringLiteral("Lager 1;100;0;2,50;1,20;0,10;1,80;0,40;;;\n"
                                                        "Lager 2;900;0;2,50;1,30;0,00;1,80;0,20;;;\n"
                                                        ";;;;;;;;;;\n;;;;;;;;;;"));
    const char* names[] = {"BeBe_Bez01", "BeBe_x", "BeBe_y", "BeBe_F1", "BeBe_F2", "BeBe_M1", "BeBe_F3", "BeBe_F4"};
    const QStringList second = {"Lager 2", "900", "0", "2,50", "1,30", "0,00", "1,80", "0,20"};
    // Record 1 is the second row, so "Lager 2" is expected; taking the number as counted from 1
    // would return the first row.
    set_rec_no("UserPage4_1", 1);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(ask(names[i]), second[i]);
    // Record 3 is the last closing line: the row exists, but its fields are empty.
    set_rec_no("UserPage4_1", 3);
    QCOMPARE(ask("BeBe_Bez01"), QString());

    // The ceiling with anchors has no fixing table, except under a profile
    // holder.
    set_rec_no("UserPage4_1", 0);
    // The list still holds its rows, so the empty answers come from the button and not from
    // missing data.
    matrix4C->DE_AN_Pontix->setDown(true);
    for (const char* name : names)
        QCOMPARE(ask(name), QString());
    // The holder kind alone is not enough; the rows return once SpeedButton48 is enabled as well.
    konstruktionsauswahl->SP_DE_AN->setDown(true);
    QCOMPARE(ask("BeBe_Bez01"), QString());
    Statik1->SpeedButton48->setEnabled(true);
    QCOMPARE(ask("BeBe_Bez01"), QStringLiteral("Lager 1"));
    QCOMPARE(ask("BeBe_F4"), QStringLiteral("0,40"));
}

void TestFixingVariables::buckling_rows_by_record()
{
    fastseiten->LB_Knick->items().setText(QStringLiteral("Stab 1;0;500;1200;8,40;2,10;;;;;\n"
                                                         "Stab 2;1000;500;1500;6,20;3,05;;;;;"));
    // The second row is read before the first, so a variable that ignored the record number would
    // fail at once.
    set_rec_no("UserPage4_2", 1);
    QCOMPARE(ask("kn_Bez01"), QStringLiteral("Stab 2"));
    QCOMPARE(ask("kn_x"), QStringLiteral("1000"));
    QCOMPARE(ask("kn_y"), QStringLiteral("500"));
    QCOMPARE(ask("kn_Lang"), QStringLiteral("1500"));
    QCOMPARE(ask("kn_F1"), QStringLiteral("6,20"));
    QCOMPARE(ask("kn_F2"), QStringLiteral("3,05"));
    set_rec_no("UserPage4_2", 0);
    // Asked in capitals, the name still finds the first row's "Stab 1".
    QCOMPARE(ask("KN_BEZ01"), QStringLiteral("Stab 1"));
}

void TestFixingVariables::anchor_rows_of_a_profile_holder()
{
    // The listed support has four anchors, the profile holder is reported with a pair. Its name
    // and anchor text are therefore replaced, while position, F1 and F2 are printed as listed.
    fastseiten->LB_anker->items().setText(QStringLiteral("Lager 1;250;0;oben 4 Anker;1,20;0,30;3,000;;;;\n"
                                                         ";;;;;;;;;;\n;;;;;;;;;;"));
    konstruktionsauswahl->SP_DE_AN->setDown(true);
    Statik1->SpeedButton48->setEnabled(true);
    QCOMPARE(ask("Anker"), QStringLiteral("Trägerprofilhalter"));
    QCOMPARE(ask("anker_Bez01"), QStringLiteral("Trägerprofilhalter"));
    QCOMPARE(ask("anker_x"), QStringLiteral("250"));
    QCOMPARE(ask("anker_y"), QStringLiteral("0"));
    QCOMPARE(ask("anker_01"), QStringLiteral("2 Anker"));
    QCOMPARE(ask("anker_F1"), QStringLiteral("1,20"));
    QCOMPARE(ask("anker_F2"), QStringLiteral("0,30"));
    // The resultant is shared out over the pair: 3,000 / 2 = 1,500, again with three decimals.
    QCOMPARE(ask("anker_F3"), QStringLiteral("1,500"));
    // The closing lines of the list stay empty.
    set_rec_no("UserPage4_3", 2);
    // Name and anchor text are replaced just in rows that have content; otherwise the closing
    // lines would print a holder with 2 anchors that does not exist.
    for (const char* name : {"anker_Bez01", "anker_x", "anker_y", "anker_01", "anker_F1", "anker_F2", "anker_F3"})
        QCOMPARE(ask(name), QString());
    // A resultant force that is no number stops the report with its error.
    fastseiten->LB_anker->items().setText(QStringLiteral("Lager 1;250;0;oben 4 Anker;1,20;0,30;n/a;;;;"));
    // The list now has a single line and the record number still stands at 2, so it must go back
    // to 0 to reach the bad value. Halving needs a number, which is why this column can fail on
    // its text.
    set_rec_no("UserPage4_3", 0);
    QVERIFY_THROWS_EXCEPTION(EConvertError, report_variable(QStringLiteral("anker_F3")));
}

void TestFixingVariables::anchor_rows_elsewhere_stay_as_listed()
{
    // The same row as in the holder test, but under the wall set by init(): name, anchor text and
    // the full 3,000 come through unchanged.
    fastseiten->LB_anker->items().setText(QStringLiteral("Lager 1;250;0;oben 4 Anker;1,20;0,30;3,000;;;;"));
    QCOMPARE(ask("Anker"), QStringLiteral("Anker"));
    QCOMPARE(ask("ankerberechnung"), QStringLiteral("Ankerberechnung / Bemessungswerte"));
    QCOMPARE(ask("anker_Bez01"), QStringLiteral("Lager 1"));
    QCOMPARE(ask("anker_01"), QStringLiteral("oben 4 Anker"));
    QCOMPARE(ask("anker_F3"), QStringLiteral("3,000"));
    // The holder button alone, without the holder kind, changes nothing.
    Statik1->SpeedButton48->setEnabled(true);
    QCOMPARE(ask("anker_F3"), QStringLiteral("3,000"));
}

void TestFixingVariables::project_remarks_by_report_module()
{
    // The two forms have a remarks memo each: projektstatik serves report module 1, projektLBogen1
    // module 2. Different texts show which one was read.
    projektstatik->Memo7->lines().setText(QStringLiteral("Erste Bemerkung\r\nZweite Bemerkung"));
    projektLBogen1->Memo7->lines().setText(QStringLiteral("Bogen eins\r\nBogen zwei"));
    druckoption->CheckBox6->setChecked(false);
    QCOMPARE(ask("bemerkungen_text"), QString());  // no report module yet
    {
        // The run is in force for this block and ends with it, so the checks after the braces see
        // no run again. The first figure of ReportRun is the module.
        ReportRunScope run(ReportRun{1, false, 0});
        // With the print option off, module 1 prints blank lines instead of the remarks, not an
        // empty string.
        QCOMPARE(ask("bemerkungen_text"), QStringLiteral(" \n \n"));
        QCOMPARE(ask("bemerkungen_portal_text"), QStringLiteral(" \n \n"));
        druckoption->CheckBox6->setChecked(true);
        // With the option on, the ordinary report prints one memo line per record, here the
        // second. The portal variable ignores the record and prints the whole memo with the blank
        // lines behind it.
        set_rec_no("UserPage4_5", 1);
        QCOMPARE(ask("bemerkungen_text"), QStringLiteral("Zweite Bemerkung"));
        QCOMPARE(ask("bemerkungen_portal_text"), QStringLiteral("Erste Bemerkung\r\nZweite Bemerkung \n \n"));
        // An empty memo gives the same blank lines as a switched-off option, even though the
        // record number still points to a second line.
        projektstatik->Memo7->lines().Clear();
        QCOMPARE(ask("bemerkungen_text"), QStringLiteral(" \n \n"));
    }
    {
        // The fixed-point reports print their remarks whole, print option
        // or not.
        druckoption->CheckBox6->setChecked(false);
        ReportRunScope run(ReportRun{2, false, 0});
        // The record number is still 1, yet both lines appear: this module does not split its memo
        // into records.
        QCOMPARE(ask("bemerkungen_text"), QStringLiteral("Bogen eins\r\nBogen zwei"));
    }
    // Without a run the preview items' Tags tell the module.
    ZelPlan->Vorschauneu2->setTag(1);
    QCOMPARE(ask("bemerkungen_text"), QStringLiteral("Bogen eins\r\nBogen zwei"));
    QCOMPARE(ask("bemerkungen_B"), QStringLiteral("Bemerkungen zum Projekt"));
}

void TestFixingVariables::portal_texts_only_in_a_portal_kind()
{
    // Both memos are filled before a portal kind is chosen, so the first empty answers are due to
    // the wall from init().
    Statik1->Memo1->lines().setText(QStringLiteral("Warnung 1\r\nWarnung 2"));
    projektstatik->Memo5->lines().setText(QStringLiteral("Anmerkung"));
    QCOMPARE(ask("PU_fehler_warnungen_text"), QString());
    QCOMPARE(ask("PU_anmerkung_zur_berechnung_text"), QString());
    konstruktionsauswahl->SP_UP_FB->setDown(true);
    QCOMPARE(ask("PU_fehler_warnungen_text"), QStringLiteral("Warnung 1\r\nWarnung 2"));
    QCOMPARE(ask("PU_anmerkung_zur_berechnung_text"), QStringLiteral("Anmerkung"));
    // The second portal kind takes the place of the first and the note is still printed, so it is
    // not tied to one of them.
    konstruktionsauswahl->SP_UP_DE->setDown(true);
    QCOMPARE(ask("PU_anmerkung_zur_berechnung_text"), QStringLiteral("Anmerkung"));
}

void TestFixingVariables::path_attachments_and_pictures()
{
    projektstatik->Panel1->setCaption(QStringLiteral("/home/planer/Projekte/halle.stk"));
    QCOMPARE(ask("pfad_B"), QStringLiteral("Pfad und Dateiname"));
    QCOMPARE(ask("pfad_text"), QStringLiteral("/home/planer/Projekte/halle.stk"));
    // The portal variable puts a line break before the path; the ordinary one prints it bare.
    QCOMPARE(ask("pfad_portal_text"), QStringLiteral("\n/home/planer/Projekte/halle.stk"));
    zelmorbild->Edit1->setText(QStringLiteral("Kundenauftrag"));
    // The fixed first line stays, and the text of Edit1 follows after a blank line.
    QCOMPARE(ask("anlagen"), QStringLiteral("Anlage zum Projekt \n\nKundenauftrag\n\n"));
    fastseiten->LB_HW->items().setText(QStringLiteral("Fußnote\n\n"));
    // Record 0 picks the first line of the list, without its line break.
    set_rec_no("UserPage4_4", 0);
    QCOMPARE(ask("hinweis_text"), QStringLiteral("Fußnote"));
    QCOMPARE(ask("hinweis_B"), QStringLiteral("Hinweise"));
    // The pictures are only named, whether or not they exist.
    const QString data = user_data_folder();
    // filePath() joins folder and name without looking at the disk, so the test needs no picture
    // files in the temporary folder.
    QCOMPARE(ask("bild02"), QDir(data).filePath(QStringLiteral("pontixA05.bmp")));
    QCOMPARE(ask("bildpuDE"), QDir(data).filePath(QStringLiteral("vorschpuDE.bmp")));
}

// Must stay behind the class it names, with the .moc include after it for the Q_OBJECT class
// defined in this .cpp.
PONTIX_TEST_MAIN(TestFixingVariables)
#include "tst_fixing_variables.moc"
