// The whole set of windows: created in the program's order, reachable through
// their global instances with the defaults other windows rely on, and
// destroyed and created again without leaving a stale instance behind.
#include "testmain.h"
#include "screenshot.h"

#include "FormCreation.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include "Berechnung_deu.h"
#include "Bslf_auswahlu.h"
#include "DF_AK_STXXu.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "DF_Zelmor_Traegeru.h"
#include "DatenAK.h"
#include "DatenmodulR.h"
#include "Druck1.h"
#include "Druckop.h"
#include "Fahnenu.h"
#include "Pu_anpassenu.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Kurzzeichen.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "projektstatik.h"
#include "speicher.h"

#include <functional>

// Needed because QTest keeps the cells of a data table by meta-type: without this declaration a
// column of widget getters could not be added or fetched. The table holds a callable instead of a
// pointer, so the global is read when the row runs, not when the table is built.
Q_DECLARE_METATYPE(std::function<QWidget*()>)

namespace {

// Searches the whole tree below the form by object name. A null form and an unknown name both give
// nullptr, so the caller has to check the result before using it.
QWidget* control(TForm* form, const char* name)
{
    return form ? form->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

}

// The slots run in the order of their declaration and share one set of forms, so the order
// matters. The default values and the visible windows are checked before later slots write tags or
// show windows, and screenshots works on the set that destroy_and_create_again has built.
class TestSkeleton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Has to come first: the next line and the slots dereference the global instances without
        // asking whether they exist.
        create_all_forms();
        ZelPlan->Timer2->setEnabled(false);  // these tests do not run the program's start-up
    }
    // Destroys the second set of forms, since destroy_and_create_again replaces the one made in
    // initTestCase.
    void cleanupTestCase() { destroy_all_forms(); }

    void globals_point_at_their_forms_data();
    void globals_point_at_their_forms();
    void defaults_that_other_windows_read_data();
    void defaults_that_other_windows_read();
    void inherited_controls_are_the_base_windows();
    void only_the_start_windows_show_at_creation();
    void print_country_follows_the_interface_language_data();
    void print_country_follows_the_interface_language();
    void remarks_decide_the_print_range();
    void closing_a_placement_form_ends_the_placement();
    void label_dialog_ok_and_cancel();
    void fire_guide_choice_sets_the_tag_data();
    void fire_guide_choice_sets_the_tag();
    void destroy_and_create_again();
    void screenshots();
};

// QTest compares the type of each cell with the type of its column, so the lambdas are wrapped in
// std::function explicitly. The declared return type QWidget* turns the various form pointers into
// the one type the column holds.
void TestSkeleton::globals_point_at_their_forms_data()
{
    QTest::addColumn<std::function<QWidget*()>>("instance");
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << std::function<QWidget*()>([]() -> QWidget* { return ZelPlan; }) << "ZelPlan";
    QTest::newRow("workbench") << std::function<QWidget*()>([]() -> QWidget* { return Statik1; }) << "Statik1";
    QTest::newRow("editor") << std::function<QWidget*()>([]() -> QWidget* { return Graph01; }) << "Graph01";
    QTest::newRow("start window") << std::function<QWidget*()>([]() -> QWidget* { return WERBUNG; }) << "WERBUNG";
    QTest::newRow("print dialog") << std::function<QWidget*()>([]() -> QWidget* { return Drucken; }) << "Drucken";
    QTest::newRow("shared store") << std::function<QWidget*()>([]() -> QWidget* { return speicher; }) << "speicher";
    QTest::newRow("frame portal") << std::function<QWidget*()>([]() -> QWidget* { return PU_TX_DE_FB; }) << "PU_TX_DE_FB";
    QTest::newRow("pipe dialog") << std::function<QWidget*()>([]() -> QWidget* { return DatenmodulR; }) << "DatenmodulR";
}

void TestSkeleton::globals_point_at_their_forms()
{
    QFETCH(std::function<QWidget*()>, instance);
    QFETCH(QString, name);
    // The pointer is checked before its name is read. Comparing the name also catches a global
    // that is set but points at a different form.
    QWidget* form = instance();
    QVERIFY(form);
    QCOMPARE(form->objectName(), name);
}

// The expected values are those right after creation. Later slots write to some of the same
// controls, for example Drucken->Land1, which print_country_follows_the_interface_language leaves
// at another tag, so this table must be checked before them.
void TestSkeleton::defaults_that_other_windows_read_data()
{
    QTest::addColumn<std::function<QVariant()>>("value");
    QTest::addColumn<QVariant>("expected");
    // The parameter types do the conversion: lambdas returning int, bool or a string become
    // std::function<QVariant()>, and the plain expected values become QVariant, which are exactly
    // the two column types.
    auto row = [](const char* name, std::function<QVariant()> v, QVariant e) {
        QTest::newRow(name) << v << e;
    };
    // The same value that closing a placement form has to restore in
    // closing_a_placement_form_ends_the_placement.
    row("no placement pending", [] { return Graph01->PaintBox1->tag(); }, -1);
    row("no placement preview", [] { return Graph01->PaintBox3->tag(); }, 0);
    row("point capacity unit", [] { return Graph01->Panel19->caption(); }, "kN");
    row("editor title", [] { return Graph01->Panel34->caption(); }, "Projekt -unbenannt-");
    row("change mark empty", [] { return Graph01->StatusBar1->Panels(0)->text(); }, "");
    row("pointer x", [] { return Graph01->Edit1->text(); }, "1");
    row("print country", [] { return Drucken->Land1->tag(); }, 0);
    // Index 7 is the last of the eight entries that destroy_and_create_again counts. The leading
    // blank belongs to the expected text.
    row("appendix item", [] { return Drucken->CheckListBox1->items().Strings(7); }, " - Anlage");
    row("copies", [] { return Drucken->Edit1->text(); }, "1");
    row("portal span", [] { return PU_TX_DE_FB->Edit5->text(); }, "1000");
    // Captions are compared as text, so the decimal comma counts: "1.0" would fail.
    row("sprinkler factor", [] { return DatenmodulR->Panel5->caption(); }, "1,0");
    row("interface language unset", [] { return ZelPlan->BS_OF->tag(); }, -1);
    row("no command-line file", [] { return ZelPlan->pfad_dat->text(); }, "pfad_dat");
    row("orientation", [] { return Statik1->konstruk->caption(); }, "0");
    row("banner timer", [] { return WERBUNG->Timer1->interval(); }, 500);
    row("banner timer off", [] { return WERBUNG->Timer1->enabled(); }, false);
    row("autosave timer on", [] { return WERBUNG->Timer4->enabled(); }, true);
    row("start window caption", [] { return WERBUNG->caption(); }, "Qxr_Pontix_Qxr");
    row("frame parts count", [] { return datenformular->Edit18->text(); }, "1");
    row("cantilever catalogue", [] { return Datenmodul_AK->archiv->tag(); }, 0);
    row("no header path", [] { return projektstatik->Panel1->caption(); }, "");
    row("rail length label", [] { return speicher->Lang->text(); }, "0");
}

void TestSkeleton::defaults_that_other_windows_read()
{
    QFETCH(std::function<QVariant()>, value);
    QFETCH(QVariant, expected);
    // Comparing as text lets one table hold numbers, flags and captions. An interval of 500
    // becomes "500" and a disabled timer "false", so the number 1 and the text "1" count as equal
    // here.
    QCOMPARE(value().toString(), expected.toString());
}

void TestSkeleton::inherited_controls_are_the_base_windows()
{
    // The point-element dialogs carry the base window's controls under the
    // same names; a second orientation button does what Lage does.
    const std::vector<Tauswahlfenster*> dialogs = {DF_Kraft, bolzenanker, DF_AK_TXX, DF_AK_STXX,
                                                   DF_Zelmor_Traeger};
    // Reading through the base pointer covers the inherited members, while control() covers the
    // object names in the widget tree. A control that exists as a member but carries another
    // object name fails in the inner loop.
    for (Tauswahlfenster* dialog : dialogs) {
        QVERIFY(dialog);
        QCOMPARE(dialog->Edit_x->text(), QStringLiteral("0"));
        QCOMPARE(dialog->Edit_BZ->maxLength(), 10);
        // The name searched for is also the failure message, so the log tells which control is
        // absent.
        for (const char* c : {"Lage", "SpeedButton1", "Edit_BZ", "Edit_y", "Edit5", "BitBtn1", "BitBtn2"})
            QVERIFY2(control(dialog, c), c);
    }
}

// Relies on no earlier slot having shown a form; the slots that call Show come later in the class.
void TestSkeleton::only_the_start_windows_show_at_creation()
{
    QStringList shown;
    // Qt may hold further top-level widgets that are not forms; the cast leaves them out.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TForm*>(w) && w->isVisible())
            shown << w->objectName();
    // topLevelWidgets promises no order, so the names are sorted to make the list comparable as
    // soon as it has more than one entry.
    shown.sort();
    // The banners show once the start window has placed them inside itself.
    QCOMPARE(shown, QStringList({"WERBUNG"}));
}

// The country is not the language number: language 2 expects 8 and language 3 expects 4. The rows
// 12 and -1 lie outside the known languages 0 to 11 and expect 15, the tag the test sets
// beforehand.
void TestSkeleton::print_country_follows_the_interface_language_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::newRow("German") << 0 << 0;
    QTest::newRow("English") << 1 << 1;
    QTest::newRow("Polish") << 2 << 8;
    QTest::newRow("Italian") << 3 << 4;
    QTest::newRow("Russian") << 4 << 14;
    QTest::newRow("Czech") << 5 << 5;
    QTest::newRow("French") << 6 << 2;
    QTest::newRow("Latvian") << 7 << 15;
    QTest::newRow("Hungarian") << 8 << 3;
    QTest::newRow("Spanish") << 9 << 7;
    QTest::newRow("Slovak") << 10 << 16;
    QTest::newRow("Slovenian") << 11 << 17;
    QTest::newRow("unknown keeps the country") << 12 << 15;
    QTest::newRow("unset keeps the country") << -1 << 15;
}

void TestSkeleton::print_country_follows_the_interface_language()
{
    QFETCH(int, language);
    QFETCH(int, country);
    // Starting value that FormActivate has to overwrite for a known language and keep for an
    // unknown one: language 1 turns 15 into 1, language 12 leaves it.
    Drucken->Land1->setTag(15);
    QImage flag(40, 22, QImage::Format_RGB32);
    // A picture with known content, so that the row for language 11 can compare the glyph of Land1
    // with it. Images compare by size and pixels, so the separate copy given to SB_Slowenien still
    // counts as equal.
    flag.fill(Qt::red);
    Fahnen->ButtonLV->setGlyph(flag);
    Fahnen->SB_Slowenien->setGlyph(flag.copy());
    ZelPlan->BS_OF->setTag(language);
    // Calls the activation handler directly, so the result does not depend on the window being
    // shown or getting the focus.
    Drucken->FormActivate(Drucken);
    QCOMPARE(Drucken->Land1->tag(), country);
    if (language == 11)
        QCOMPARE(Drucken->Land1->glyph(), flag);
    // Back to the unset language, so that the FormActivate call in remarks_decide_the_print_range
    // does not start from the language of the last row.
    ZelPlan->BS_OF->setTag(-1);
}

// One activation covers both outcomes: Memo7 has a line, so list entry 5 gets ticked and CheckBox6
// stays, while Memo5 is empty, so entry 6 and CheckBox7 end up unticked.
void TestSkeleton::remarks_decide_the_print_range()
{
    // Both boxes start ticked, so an unticked CheckBox7 afterwards can only come from
    // FormActivate.
    druckoption->CheckBox6->setChecked(true);
    druckoption->CheckBox7->setChecked(true);
    projektstatik->Memo7->lines().Add(QStringLiteral("Bemerkung"));
    projektstatik->Memo5->Clear();
    Drucken->FormActivate(Drucken);
    QVERIFY(Drucken->CheckListBox1->checked(5));
    QVERIFY(!Drucken->CheckListBox1->checked(6));
    QVERIFY(druckoption->CheckBox6->checked());
    QVERIFY(!druckoption->CheckBox7->checked());
    // Removes the line added above, since the forms are shared with the following slots.
    projektstatik->Memo7->Clear();
}

void TestSkeleton::closing_a_placement_form_ends_the_placement()
{
    // Any tag other than -1 would do; it makes the -1 after Close a visible change. The tag is set
    // again before the second form because the first Close has already reset it.
    Graph01->PaintBox1->setTag(451);
    Datenmodul_AK->Close();
    QCOMPARE(Graph01->PaintBox1->tag(), -1);

    Graph01->PaintBox1->setTag(1000);
    // Started on purpose: a timer that was already off would pass the last check without Close
    // doing anything.
    DatenmodulR->Timer1->setEnabled(true);
    DatenmodulR->Close();
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QVERIFY(!DatenmodulR->Timer1->enabled());
}

// The button is given by object name and looked up when the row runs. No row expects 3, and
// Button1 stands for the cancelled choice with -1.
void TestSkeleton::fire_guide_choice_sets_the_tag_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tag");
    QTest::newRow("Deutschland") << "Buttondeu" << 0;
    QTest::newRow("England") << "Buttoneng" << 1;
    QTest::newRow("Polen") << "Buttonpolen" << 2;
    QTest::newRow("Frankreich") << "Buttonfranz" << 4;
    QTest::newRow("CZ") << "Buttontsche" << 5;
    QTest::newRow("Ungarn") << "Buttonung" << 6;
    QTest::newRow("Spanien") << "Buttonspan" << 7;
    QTest::newRow("Abbruch") << "Button1" << -1;
}

void TestSkeleton::fire_guide_choice_sets_the_tag()
{
    QFETCH(QString, button);
    QFETCH(int, tag);
    TForm* choice = bslf_auswahl;
    QVERIFY(choice);
    // No row expects 99, so a click that leaves the tag alone fails the comparison.
    choice->setTag(99);
    // control() returns a QWidget*, but Click belongs to TControl, hence the cast; it gives null
    // for a name that is not found as well as for a widget of another kind. The temporary byte
    // array lives until the call is over, so its pointer is valid there.
    auto* c = dynamic_cast<TControl*>(control(choice, button.toLatin1().constData()));
    QVERIFY(c);
    c->Click();
    QCOMPARE(choice->tag(), tag);
}

void TestSkeleton::destroy_and_create_again()
{
    // Marks the old Graph01. If the tag read after the second creation were still 512, the window
    // would not be a new one.
    Graph01->PaintBox1->setTag(512);
    destroy_all_forms();
    QVERIFY(!ZelPlan);
    QVERIFY(!Graph01);
    QVERIFY(!Drucken);
    QVERIFY(!pu_anpassen);
    QVERIFY(!DatenmodulR);
    create_all_forms();
    // The new ZelPlan brings its own Timer2; stopping the first one in initTestCase has no effect
    // on it, and screenshots processes events later.
    ZelPlan->Timer2->setEnabled(false);  // these tests do not run the program's start-up
    QVERIFY(ZelPlan);
    // The application must refer to the new main window and not keep the pointer to the destroyed
    // one. The cast gives both sides of the comparison the same type.
    QCOMPARE(Application->mainForm(), static_cast<TForm*>(ZelPlan));
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Drucken->CheckListBox1->Count(), 8);
}

void TestSkeleton::screenshots()
{
    Graph01->Show();
    Statik1->Show();
    // Lets the pending show and paint events of both windows run before their pictures are taken.
    // Drucken is saved without being shown first.
    QCoreApplication::processEvents();
    pontix_test::save_screenshot(Graph01, QStringLiteral("skeleton_graph01"));
    pontix_test::save_screenshot(Statik1, QStringLiteral("skeleton_statik1"));
    pontix_test::save_screenshot(Drucken, QStringLiteral("skeleton_drucken"));
    Graph01->Hide();
    Statik1->Hide();
}

PONTIX_TEST_MAIN(TestSkeleton)
void TestSkeleton::label_dialog_ok_and_cancel()
{
    // OK takes the values over; Abbruch is the cancel flag of the dialogs
    // that share it and ends the placement that opened it.
    Kurzzeichen->setTag(1);
    // The tag is 1 before the click, so the 0 read afterwards is the work of Button1.
    Kurzzeichen->Show();
    Kurzzeichen->Button1->Click();
    QCOMPARE(Kurzzeichen->tag(), 0);
    QVERIFY(!Kurzzeichen->isVisible());

    // A pending placement for the cancel path: Button4 must reset it to -1 as well as leave 5 in
    // the dialog's own tag.
    Graph01->PaintBox1->setTag(500);
    Kurzzeichen->setTag(1);
    Kurzzeichen->Show();
    Kurzzeichen->Button4->Click();
    QCOMPARE(Kurzzeichen->tag(), 5);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QVERIFY(!Kurzzeichen->isVisible());
}

#include "tst_skeleton.moc"
