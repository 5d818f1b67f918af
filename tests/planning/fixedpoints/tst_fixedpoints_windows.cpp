/*
 * Drives the windows for pipe fixed points (L-bend, U-bend, axial, special pipe, trestle) through
 * their real controls and compares captions, colours and button states with worked figures. Pipe
 * choices go through a scripted dialog: a test registers what the user would do, then clicks the
 * button that opens the dialog. The forms are global and live from initTestCase to
 * cleanupTestCase, so inputs, button states and list choices carry over from one test to the next;
 * several tests put back what they changed for that reason. Results of the bend windows then feed
 * the trestle, and the last tests check drawings and save pictures.
 */
#include "testmain.h"
#include <QFontMetrics>
#include "program_windows.h"

#include "Axialu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_UBogenu.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Grids.h"
#include "L_bogen.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Sonderrohreu.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Trestle.h"
#include "U_bogenu.h"
#include "Zelpl01.h"
#include "Canvas.h"
#include "Folders.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

// Row of the grid whose diameter cell reads D.
int row_of(TDF_RL_LBogen* d, const QString& D)
{
    // Starts at 1 because row 0 holds the headings. The text must match exactly, decimal comma
    // included: "60,3" is found, "60.3" is not and gives -1.
    for (int r = 1; r < d->StringGrid1->rowCount(); ++r)
        if (d->StringGrid1->cells(4, r) == D)
            return r;
    return -1;
}

// Scripts the pipe-line dialog: the series, the pipe by its diameter, water,
// insulated or not; the user presses "Übernehmen".
void choose_pipe(ScriptedDialogHost& host, int series, const QString& D, bool insulated = false)
{
    // Captures by value because the script runs later, when the test clicks the button that opens
    // the dialog; by then the arguments of this function are gone.
    host.onShowModal([=](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(series);
        // The handler is called by hand after the index is set, and before row_of searches the
        // grid, so the search sees the rows of the chosen series.
        d->ComboBox1Change(d);
        d->StringGrid1->setRow(row_of(d, D));
        d->SpeedButton2->setTag(insulated ? 1 : 0);
        d->SpeedButton1->setTag(0);
        return int(mrOk);
    });
}

// Fills the same job into either bend window: length 10 m, leg 1,5 m, temperatures 10 and 80 °C
// (70 K apart) and a pipe weight of 5 kg/m. The expected figures of the bend tests rest on these
// numbers. It leaves the pipe itself alone, so a pipe has to be chosen first where results are
// compared.
void set_bend_job(TBendWindow* w)
{
    w->Edit12->setText("10");
    w->Edit13->setText("1,5");
    w->Edit15->setText("10");
    w->Edit16->setText("80");
    // The weight sits in a panel, not in an edit. A pipe choice writes its own weight there, so
    // this round value must be set after the choice.
    w->Panel22->setCaption("5");
    // Recalculates once all inputs stand, so that the weight set in the panel enters the results
    // as well.
    w->Edit2Change(w);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared here, with init() before each
// test. Since the forms are not rebuilt in between, moving a slot can change the values another
// one starts from.
class TestFixedpointsWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void lbend_pipe_choice_and_worked_example();
    void lbend_vertical_leg_and_length_condition();
    void lbend_no_stale_results();
    void bend_new_project_holds_nothing_to_save();
    void bend_friction_list_and_free_coefficient();
    void bend_material_from_series();
    void ubend_worked_example();
    void axial_module();
    void special_pipe_weight_and_hand_over();
    void trestle_clamp_and_results();
    void trestle_shows_no_fault_before_input();
    void trestle_take_over_and_banner();
    void lbend_sketch_and_report_picture();
    void ubend_sketch_layout();
    void screenshots();

private:
    // Holds the project and data folders of the run. It is a member so that it outlives every
    // test; its destructor removes the folder with what was written there.
    QTemporaryDir dir_;
};

void TestFixedpointsWindows::initTestCase()
{
    // Must come before the program starts, so that the per-user data folder is looked up inside
    // the temporary folder and not in the home of whoever runs the tests.
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

void TestFixedpointsWindows::cleanupTestCase()
{
    // The forms are not owned by this class, so they are torn down explicitly, while dir_ still
    // exists.
    destroy_all_forms();
}

void TestFixedpointsWindows::init()
{
    // Inputs such as "1,5" and expected texts such as "12,15    " are written with a decimal
    // comma. Setting the separators before each test keeps them independent of the system locale
    // and of what an earlier test left.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);   // German texts
}

void TestFixedpointsWindows::lbend_pipe_choice_and_worked_example()
{
    ScriptedDialogHost host;
    LBogen->FormActivate(LBogen);
    // The status bar names the project file and gives the hint on reduced stresses.
    QCOMPARE(LBogen->StatusBar1->Panels(1)->text(), QStringLiteral("Dateiname:"));
    QCOMPARE(LBogen->StatusBar1->Panels(3)->text(),
             QStringLiteral("Hinweis:Abgeminderte Spannungen bei hohen Temperaturen!"));
    // Emptied first, so that the 20 and 80 compared further down must come from the pipe choice
    // and not from an earlier input.
    LBogen->Edit15->setText("");
    LBogen->Edit16->setText("");
    choose_pipe(host, 0, "60,3");
    LBogen->Button1->Click();
    QVERIFY(host.unexpected().isEmpty());
    QCOMPARE(LBogen->Edit2->text(), QStringLiteral("60,3"));
    QCOMPARE(LBogen->Edit1->text(), QStringLiteral("2,90"));
    QCOMPARE(LBogen->Panel39->caption(), lookup_text(482) + " 60,3 mm");
    QCOMPARE(LBogen->Panel13->caption(), QStringLiteral("DIN 2448"));
    QCOMPARE(LBogen->Edit15->text(), QStringLiteral("20"));   // empty temperatures get 20 and 80
    QCOMPARE(LBogen->Edit16->text(), QStringLiteral("80"));
    QVERIFY(LBogen->SpeedButton1->down());
    QVERIFY(LBogen->SpeedButton2->enabled() && !LBogen->SpeedButton3->enabled());
    QVERIFY(!LBogen->CheckBox1->checked());
    QVERIFY(!LBogen->GroupBox2->visible());
    QCOMPARE(LBogen->StatusBar1->Panels(0)->text(), lookup_text(347));

    set_bend_job(LBogen);
    // Expansion per metre and 100 K-free unit: 12,15 means 0,01215 mm per metre and kelvin. The
    // captions are compared with their trailing blanks, which are part of the text the window
    // writes.
    QCOMPARE(LBogen->Panel24->caption(), QStringLiteral("12,15    "));
    QCOMPARE(LBogen->Panel27->caption(), QStringLiteral("152    "));
    QCOMPARE(LBogen->Panel23->caption(), QStringLiteral("205    "));
    // Expansion of the length: 10 m * 70 K * 0,01215 = 8,505 mm, shown as 8,5. The next panel does
    // the same for the leg: 1,5 * 70 * 0,01215 = 1,276, shown as 1,3.
    QCOMPARE(LBogen->Panel16->caption(), QStringLiteral("8,5    "));
    QCOMPARE(LBogen->Panel21->caption(), QStringLiteral("1,3    "));
    // The leg length needed to take up the expansion. The leg given is 1,5 m, so the panel stays
    // white; the 0,8 m typed further down falls short of 1,02 and turns both panel and edit red.
    QCOMPARE(LBogen->Panel15->caption(), QStringLiteral("1,02    "));
    QCOMPARE(LBogen->Panel15->color(), clWhite);
    // Forces in kN along the length: 0,33 from bending plus 0,09 from friction make the 0,42 in
    // Panel19. The friction is 0,18 * 5 kg/m * 10 m * 9,81 / 1000 = 0,088. For the leg, Panel80
    // and Panel84 add up to Panel89 in the same way, with 1,5 m in place of 10 m.
    QCOMPARE(LBogen->Panel17->caption(), QStringLiteral("0,33    "));
    QCOMPARE(LBogen->Panel80->caption(), QStringLiteral("0,01    "));
    QCOMPARE(LBogen->Panel18->caption(), QStringLiteral("0,09    "));
    QCOMPARE(LBogen->Panel84->caption(), QStringLiteral("0,01    "));
    QCOMPARE(LBogen->Panel19->caption(), QStringLiteral("0,42    "));
    QCOMPARE(LBogen->Panel89->caption(), QStringLiteral("0,02    "));
    QCOMPARE(LBogen->Panel101->caption(), QStringLiteral("0,42    "));
    QCOMPARE(LBogen->Panel97->caption(), QStringLiteral("0,02    "));
    QCOMPARE(LBogen->Panel93->caption(), QStringLiteral("0,00    "));
    // The force the trestle takes over later; here it equals the larger of the sums shown, 0,42.
    QCOMPARE(LBogen->Panel25->caption(), QStringLiteral("0,42    "));
    QCOMPARE(LBogen->Panel28->caption(), QString());

    // A leg below the required 1,02 m must mark the input, and a sufficient one must take the mark
    // away again; a colour that is set but not reset would be caught by the second half.
    LBogen->Edit13->setText("0,8");
    QCOMPARE(LBogen->Panel15->color(), clRed);
    QCOMPARE(LBogen->Edit13->color(), clRed);
    LBogen->Edit13->setText("1,5");
    QCOMPARE(LBogen->Edit13->color(), clWindow);

    // One degree above the upper limit of 300 °C. Going back to 80 also restores the input for the
    // tests that follow.
    LBogen->Edit16->setText("301");
    QCOMPARE(LBogen->Edit16->color(), clRed);
    LBogen->Edit16->setText("80");
    QCOMPARE(LBogen->Edit16->color(), clWindow);
}

void TestFixedpointsWindows::lbend_vertical_leg_and_length_condition()
{
    ScriptedDialogHost host;
    choose_pipe(host, 0, "60,3");
    LBogen->Button1->Click();
    set_bend_job(LBogen);
    // The button belongs to the main form and is shared, so it is released again below together
    // with CheckBox2.
    ZelPlan->SpeedButton33->setDown(true);
    LBogen->CheckBox2->setChecked(true);
    QVERIFY(LBogen->Memo1->enabled());
    // With the vertical leg the friction over the length drops out and its weight comes in: 5 kg/m
    // * 10 m * 9,81 / 1000 = 0,49. The sum rises from 0,42 to 0,83, which is 0,33 bending plus
    // 0,49 weight before each was rounded, and Panel25 follows it.
    QCOMPARE(LBogen->Panel18->caption(), QStringLiteral("0,00    "));
    QCOMPARE(LBogen->Panel93->caption(), QStringLiteral("0,49    "));
    QCOMPARE(LBogen->Panel19->caption(), QStringLiteral("0,83    "));
    QCOMPARE(LBogen->Panel101->caption(), QStringLiteral("0,33    "));
    QCOMPARE(LBogen->Panel97->caption(), QStringLiteral("0,01    "));
    QCOMPARE(LBogen->Panel25->caption(), QStringLiteral("0,83    "));
    LBogen->CheckBox2->setChecked(false);
    ZelPlan->SpeedButton33->setDown(false);

    // L shorter than LA: the message, zeros, and the trestle takes over 0.
    LBogen->Edit12->setText("1");
    QCOMPARE(LBogen->Panel28->caption(), QStringLiteral("Achtung, Bedingung L > LA !"));
    QCOMPARE(LBogen->Panel12->color(), clRed);
    for (TPanel* p : {LBogen->Panel16, LBogen->Panel17, LBogen->Panel18, LBogen->Panel19, LBogen->Panel21})
        QCOMPARE(p->caption(), QStringLiteral("0,00    "));
    QCOMPARE(LBogen->Panel25->caption(), QStringLiteral("0,00    "));
    // The force on the other leg does not depend on this condition and must keep its figure;
    // clearing every panel alike would fail here.
    QVERIFY(LBogen->Panel89->caption() != QStringLiteral("0,00    "));
    LBogen->Edit12->setText("10");
    QCOMPARE(LBogen->Panel12->color(), clWhite);
}

void TestFixedpointsWindows::lbend_no_stale_results()
{
    ScriptedDialogHost host;
    choose_pipe(host, 0, "60,3");
    LBogen->Button1->Click();
    set_bend_job(LBogen);
    QCOMPARE(LBogen->Panel17->caption(), QStringLiteral("0,33    "));
    // "Neu" empties the pipe and the lengths: nothing of the last job stays,
    // and nothing is computed from the empty lengths.
    for (TEdit* e : {LBogen->Edit1, LBogen->Edit2, LBogen->Edit12, LBogen->Edit13})
        e->setText("");
    // Here the captions must be empty, which differs from "0,00    ": missing input gives no
    // result, while a failed length condition gives a zero.
    for (TPanel* p : {LBogen->Panel16, LBogen->Panel21, LBogen->Panel15, LBogen->Panel17, LBogen->Panel80,
                      LBogen->Panel18, LBogen->Panel19, LBogen->Panel84, LBogen->Panel89, LBogen->Panel97,
                      LBogen->Panel101, LBogen->Panel93, LBogen->Panel25})
        QCOMPARE(p->caption(), QString());
}

/// After "Neu" the inputs stand empty as values not given yet: leaving one
/// says nothing and brings no value of the discarded project back, and a
/// return to the window marks nothing changed (opening a file next would ask
/// to save an unchanged project); a mark that stands stays.
void TestFixedpointsWindows::bend_new_project_holds_nothing_to_save()
{
    ScriptedDialogHost host;
    set_bend_job(LBogen);
    // Plays the way of a user through the field: enter, empty, leave. OnEnter comes first, while
    // the old 10 still stands, so a handler that remembered the value there would be caught
    // putting it back in OnExit.
    LBogen->Edit12->OnEnter(LBogen->Edit12);
    LBogen->Edit12->setText(QString());
    LBogen->Edit12->OnExit(LBogen->Edit12);
    QCOMPARE(LBogen->Edit12->text(), QString());
    QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join('\n')));
    // Removes the mark left by filling in the job, so that only FormActivate could set it again.
    LBogen->StatusBar1->Panels(0)->setText(QString());
    LBogen->FormActivate(LBogen);
    QCOMPARE(LBogen->StatusBar1->Panels(0)->text(), QString());
    // With a length typed in, the counterpart is checked: the mark for changed data stands after
    // the window is activated again.
    LBogen->Edit12->setText("12");
    LBogen->FormActivate(LBogen);
    QCOMPARE(LBogen->StatusBar1->Panels(0)->text(), lookup_text(347));
}

void TestFixedpointsWindows::bend_friction_list_and_free_coefficient()
{
    ScriptedDialogHost host;
    choose_pipe(host, 0, "60,3");
    LBogen->Button1->Click();
    set_bend_job(LBogen);
    // A fixed entry of the list brings its own coefficient and keeps the input for a free one
    // hidden. Entry 9 is the free one and shows the field with 0,18 in it.
    LBogen->ComboBox1->setItemIndex(7);
    LBogen->ComboBox1Change(LBogen);
    QCOMPARE(LBogen->Panel53->caption(), QStringLiteral("0,30"));
    QVERIFY(!LBogen->Panel52->visible());
    LBogen->ComboBox1->setItemIndex(9);
    LBogen->ComboBox1Change(LBogen);
    QVERIFY(LBogen->Panel52->visible() && LBogen->Panel54->visible());
    QCOMPARE(LBogen->Panel53->caption(), QStringLiteral("0,18"));
    QCOMPARE(LBogen->Edit8->text(), QStringLiteral("0,18"));
    QCOMPARE(LBogen->Panel54->caption(), QStringLiteral("Wert von 0,00 bis 1,00"));
    // 1,5 lies outside the range 0,00 to 1,00 stated beside the field. "OK" must leave the
    // coefficient in force at 0,18 and not cut the input to 1,00.
    LBogen->Edit8->setText("1,5");
    LBogen->Button2->Click();
    QCOMPARE(LBogen->Panel53->caption(), QStringLiteral("0,18"));
    // Read while 0,18 is in force, for comparison after the doubling: 0,18 * 5 * 10 * 9,81 / 1000
    // = 0,088 and with 0,36 it is 0,177, shown as 0,09 and 0,18.
    const QString before = LBogen->Panel18->caption();
    LBogen->Edit8->setText("0,36");
    LBogen->Button2->Click();
    QCOMPARE(LBogen->Panel53->caption(), QStringLiteral("0,36"));
    // "OK" recalculates: the friction force doubles with the coefficient.
    QCOMPARE(before, QStringLiteral("0,09    "));
    QCOMPARE(LBogen->Panel18->caption(), QStringLiteral("0,18    "));
    // Puts the list back, because the window is used again: the trestle test expects 0,42 kN from
    // this job, which holds with the friction of 0,09 and not with the doubled one.
    LBogen->ComboBox1->setItemIndex(4);
    LBogen->ComboBox1Change(LBogen);
}

// Checks that the series chosen in the dialog decides the material button, the label beside it and
// whether its unit is shown. The last case matters for the stress read after the loop, so the
// order of the table is not free.
void TestFixedpointsWindows::bend_material_from_series()
{
    ScriptedDialogHost host;
    struct Case { int series; TSpeedButton* button; QString label; bool unit; };
    const Case cases[] = {{4, LBogen->SpeedButton3, lookup_text(310), true},
                          {8, LBogen->SpeedButton7, lookup_text(82), false},
                          {10, LBogen->SpeedButton2, lookup_text(310), true}};
    for (const Case& c : cases) {
        // Capturing by reference is enough here: the dialog is opened by the click a few lines
        // down, within the same pass of the loop, while c is still valid.
        host.onShowModal([&](QWidget* w) {
            auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
            d->ComboBox1->setItemIndex(c.series);
            d->ComboBox1Change(d);
            d->StringGrid1->setRow(1);
            return int(mrOk);
        });
        LBogen->Button1->Click();
        QVERIFY(c.button->down());
        QCOMPARE(LBogen->Label37->caption(), c.label);
        QCOMPARE(LBogen->Label50->visible(), c.unit);
        // SpeedButton2 is left out of this list. For series 10, whose button it is, no button here
        // matches, so all four have to be disabled.
        for (TSpeedButton* b : {LBogen->SpeedButton1, LBogen->SpeedButton3, LBogen->SpeedButton4, LBogen->SpeedButton7})
            QCOMPARE(b->enabled(), b == c.button);
    }
    // Reads the stress of the last case in the table. The 80 °C are not set in this test but stand
    // in Edit16 from the job entered before.
    QCOMPARE(LBogen->Panel27->caption(), QStringLiteral("130    "));   // austenitic at 80 °C: 130.44
    // The hint for copper and plastics above 100 °C.
    choose_pipe(host, 4, LBogen->pipe_dialog()->StringGrid1->cells(4, 1));
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(4);
        d->ComboBox1Change(d);
        d->StringGrid1->setRow(1);
        return int(mrOk);
    });
    LBogen->Button1->Click();
    LBogen->Edit16->setText("120");
    // The hint is checked after the timer has run, so the tick is triggered by hand in place of
    // waiting for it. 120 brings the hint and exactly 100 takes it away: the limit itself still
    // counts as allowed.
    LBogen->Timer1->fire();
    QCOMPARE(LBogen->StatusBar1->Panels(3)->text(), QStringLiteral("Bei Temperatur > 100°C geringere zulässige Spannung beachten!"));
    LBogen->Edit16->setText("100");
    LBogen->Timer1->fire();
    QCOMPARE(LBogen->StatusBar1->Panels(3)->text(), QString());
}

void TestFixedpointsWindows::ubend_worked_example()
{
    ScriptedDialogHost host;
    UBogen->FormActivate(UBogen);
    choose_pipe(host, 0, "60,3");
    UBogen->Button1->Click();
    set_bend_job(UBogen);
    // Each side takes half of the expansion: 8,505 / 2 = 4,25 mm. The needed leg grows with the
    // square root of it, so 1,02 m from the L-bend becomes 1,02 / 1,414 = 0,72 m. Friction also
    // acts over half the length: 0,18 * 5 * 5 * 9,81 / 1000 = 0,044, and 0,17 plus 0,04 gives 0,21
    // kN.
    QCOMPARE(UBogen->Panel16->caption(), QStringLiteral("4,25    "));
    QCOMPARE(UBogen->Panel21->caption(), QStringLiteral("1,28    "));
    QCOMPARE(UBogen->Panel15->caption(), QStringLiteral("0,72    "));
    QCOMPARE(UBogen->Panel17->caption(), QStringLiteral("0,17    "));
    QCOMPARE(UBogen->Panel18->caption(), QStringLiteral("0,04    "));
    QCOMPARE(UBogen->Panel19->caption(), QStringLiteral("0,21    "));
    QCOMPARE(UBogen->Panel26->caption(), QStringLiteral("0,21    "));
    UBogen->Edit12->setText("1");   // no length condition in the U-bend
    QCOMPARE(UBogen->Panel28->caption(), QString());
    // Without a leg length there is no result, so the sum and the force for the trestle go blank
    // and do not keep 0,21.
    UBogen->Edit13->setText("");
    QCOMPARE(UBogen->Panel19->caption(), QString());
    QCOMPARE(UBogen->Panel26->caption(), QString());
}

void TestFixedpointsWindows::axial_module()
{
    ScriptedDialogHost host;
    Axial->FormActivate(Axial);
    QCOMPARE(Axial->StatusBar1->Panels(1)->text(), QStringLiteral("Dateiname:"));
    QCOMPARE(Axial->Label16->caption(), QStringLiteral("*) Herstellerangaben eintragen"));
    QCOMPARE(Axial->ComboBox7->items().Strings(5), QStringLiteral("0,20 - Zelmor Gleitlager (Nolvat)"));
    // Nothing given yet: nothing computed.
    QCOMPARE(Axial->Panel21->caption(), QString());
    QCOMPARE(Axial->Panel19->caption(), QString());
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(0);
        d->ComboBox1Change(d);
        d->StringGrid1->setRow(row_of(d, "114,3"));
        d->SpeedButton2->setTag(0);
        return int(mrOk);
    });
    // Emptied before the click so that the pipe choice has to supply 20 and 80. These give the 60
    // K used in the spring force below.
    Axial->Edit15->setText("");
    Axial->Edit16->setText("");
    Axial->Button1->Click();
    QCOMPARE(Axial->Edit2->text(), QStringLiteral("114,3"));
    QCOMPARE(Axial->Edit15->text(), QStringLiteral("20"));
    QCOMPARE(Axial->Edit16->text(), QStringLiteral("80"));
    QVERIFY(Axial->SpeedButton1->down() && Axial->SpeedButton2->enabled());
    QVERIFY(Axial->Panel5->caption().isEmpty());

    Axial->Edit3->setText("10");
    Axial->ComboBox3->setItemIndex(1);
    // Entry 1 of ComboBox3 means mm². 10 bar is 1 N/mm², so 7854 mm² give 7854 N, shown as 7,85 kN
    // once a length is known.
    Axial->Edit4->setText("7854");
    QCOMPARE(Axial->Panel15->caption(), QString());   // no length yet
    Axial->Edit12->setText("20");
    QCOMPARE(Axial->Panel15->caption(), QStringLiteral("7,85  "));
    Axial->Edit13->setText("10");
    // Keeps the force for a spring rate of 10 in the first unit. With entry 2 chosen, 100 must
    // give the same force, so the second unit is a tenth of the first; a missing conversion would
    // show up as a factor of ten.
    const QString ff = Axial->Panel17->caption();
    Axial->ComboBox2->setItemIndex(2);
    Axial->Edit13->setText("100");
    QCOMPARE(Axial->Panel17->caption(), ff);
    // 20 m * 60 K * 0,012 mm = 14,4 mm of expansion, times 0,01 kN/mm, makes 0,144 kN. Both sides
    // go through the same format, so blanks and comma agree.
    QCOMPARE(ff, FormatFloat("0.00  ", 0.01 * 20 * 60 * 0.012));
    // The stress belongs to the highest temperature still accepted. CheckBox3 replaces it by the
    // fixed 40, and 301 is the first whole degree that is marked red.
    Axial->Edit16->setText("300");
    QCOMPARE(Axial->Panel21->caption(), QStringLiteral("93"));
    Axial->CheckBox3->setChecked(true);
    QCOMPARE(Axial->Panel21->caption(), QStringLiteral("40"));
    Axial->CheckBox3->setChecked(false);
    Axial->Edit16->setText("301");
    QCOMPARE(Axial->Edit16->color(), clRed);
    Axial->Edit16->setText("80");

    // Free coefficient: "OK" recalculates.
    Axial->ComboBox7->setItemIndex(9);
    Axial->ComboBox7Change(Axial);
    QVERIFY(Axial->Panel52->visible());
    QCOMPARE(Axial->Panel54->caption(), QStringLiteral("Wert von 0,00 bis 1,00"));
    // Only a change is asked for here: without a recalculation on "OK" the friction force would
    // keep the text read before.
    const QString fr = Axial->Panel18->caption();
    Axial->Edit8->setText("0,36");
    Axial->Button2->Click();
    QCOMPARE(Axial->Panel53->caption(), QStringLiteral("0,36"));
    QVERIFY(Axial->Panel18->caption() != fr);

    // The help table puts its area into the edit in mm².
    Axial->StringGrid1->setCells(1, 9, "     6800");
    // The event takes this flag by reference, so a variable is needed where a literal would not
    // compile.
    bool can = true;
    Axial->StringGrid1SelectCell(Axial->StringGrid1, 1, 9, can);
    QCOMPARE(Axial->Edit4->text(), QStringLiteral("6800"));
    QCOMPARE(Axial->ComboBox3->itemIndex(), 1);
    // Returns the friction list to a fixed entry, as the window stays in use for the hand-over and
    // the screenshots.
    Axial->ComboBox7->setItemIndex(4);
    Axial->ComboBox7Change(Axial);
}

void TestFixedpointsWindows::special_pipe_weight_and_hand_over()
{
    ScriptedDialogHost host;
    sonderrohre->update_weight();
    // For a pipe of 114 x 4 mm, steel weighs about 10,85 kg/m and the water in its 106 mm bore
    // about 8,82. That is close to the 19,67 shown after SpeedButton2 is clicked, so the other
    // 14,46 kg/m are what this button switches off.
    QCOMPARE(sonderrohre->Panel9->caption(), QStringLiteral("34,13 kg/m"));
    QCOMPARE(sonderrohre->Panel10->caption(), QStringLiteral("100,0"));
    sonderrohre->SpeedButton2->Click();
    QCOMPARE(sonderrohre->Panel9->caption(), QStringLiteral("19,67 kg/m"));
    // The button steps through three states; three clicks must end where they began, with tag 0
    // and the value 1,0 in Edit41.
    for (int i = 0; i < 3; ++i)
        sonderrohre->SpeedButton1->Click();
    QCOMPARE(sonderrohre->SpeedButton1->tag(), 0);
    QCOMPARE(sonderrohre->Edit41->text(), QStringLiteral("1,0"));
    // The second click undoes the first one, so the hand-overs below start from 34,13 kg/m again.
    sonderrohre->SpeedButton2->Click();

    // Retyping the diameter: an empty field is no error.
    sonderrohre->Show();
    sonderrohre->Edit1->setText("");
    sonderrohre->PaintBox1->Repaint();
    QVERIFY(host.messages().empty());
    sonderrohre->Edit1->setText("114");
    sonderrohre->Hide();

    // Hand-over to the L-bend.
    host.onShowModal([](QWidget* w) {
        auto* s = dynamic_cast<Tsonderrohre*>(w);
        s->FormActivate(s);
        // Picks the stainless entry. The L-bend must then show the stainless button pressed, and
        // the weight rises from 34,13 to 34,14.
        s->RadioGroup2->setItemIndex(1);
        s->ToolButton1->Click();
        return int(mrOk);
    });
    LBogen->Button3->Click();
    QVERIFY(host.unexpected().isEmpty());
    QCOMPARE(LBogen->Edit2->text(), QStringLiteral("114,0"));
    QCOMPARE(LBogen->Edit1->text(), QStringLiteral("4,00"));
    QCOMPARE(LBogen->Panel22->caption(), QStringLiteral("34,14"));   // the stainless wall is a little heavier
    QCOMPARE(LBogen->Panel36->caption(), lookup_text(726) + " ");
    QVERIFY(LBogen->SpeedButton2->down());
    QVERIFY(LBogen->SpeedButton1->enabled() && !LBogen->SpeedButton3->enabled());
    QVERIFY(LBogen->CheckBox1->checked());

    // From the axial module the list offers F and VA only.
    host.onShowModal([](QWidget* w) {
        auto* s = dynamic_cast<Tsonderrohre*>(w);
        s->FormActivate(s);
        if (s->RadioGroup2->items().Count() != 2)
            return int(mrCancel);
        s->ToolButton3->Click();
        return int(mrOk);
    });
    Axial->Button3->Click();
    QCOMPARE(Axial->Edit2->text(), QStringLiteral("114,0"));
    QCOMPARE(Axial->Panel13->caption(), QStringLiteral("34,13"));
    QVERIFY(Axial->SpeedButton1->down() && !Axial->SpeedButton2->enabled());
}

void TestFixedpointsWindows::trestle_clamp_and_results()
{
    ScriptedDialogHost host;
    Festp_01->FormActivate(Festp_01);
    QCOMPARE(Festp_01->RadioGroup1->items().Strings(0), QStringLiteral("A: 45° große Festpunktkräfte"));
    QCOMPARE(Festp_01->RadioGroup1->items().Strings(1), QStringLiteral("B: 30° beengter Platz"));
    // These values describe a construction that has a clamp: 219,1 leads to "D = 219 mm" and to an
    // order number in the list. They are the sound state against which the fault below is set.
    Festp_01->Edit5->setText("300");
    Festp_01->Edit1->setText("13,6");
    Festp_01->Edit2->setText("219,1");
    Festp_01->Edit3->setText("6,3");
    QCOMPARE(Festp_01->Panel11->caption(), QStringLiteral("D = 219 mm"));
    QCOMPARE(Festp_01->Panel11->tag(), 0);
    QCOMPARE(Festp_01->StringGrid1->cells(3, 1), QStringLiteral("640028"));
    QVERIFY(!Festp_01->Panel18->caption().isEmpty());
    // The drawing is made by the timer, which switches itself off after one run; the test triggers
    // that run directly.
    Festp_01->Timer1->fire();
    QVERIFY(!Festp_01->Image4->Picture()->Bitmap()->empty());
    QVERIFY(!Festp_01->Timer1->enabled());

    // No clamp exists for 230 mm. The fault has to show in three places: the message panel, the
    // diameter input and Panel20.
    Festp_01->Edit2->setText("230");
    // The message stands whole in its panel, which was cut to "Keine Schelle gefu…".
    QCOMPARE(Festp_01->Panel11->caption(), QStringLiteral("Keine Schelle gefunden"));
    QCOMPARE(Festp_01->Panel11->hint(), QString());
    // Measures the text in the font of the panel and leaves 6 pixels for the border, so the check
    // still works when the font differs between systems. The next line makes sure the wider panel
    // does not run into its neighbour.
    QVERIFY(QFontMetrics(Festp_01->Panel11->font()).horizontalAdvance(Festp_01->Panel11->caption())
            <= Festp_01->Panel11->width() - 6);
    QVERIFY(Festp_01->Panel61->geometry().right() < Festp_01->Panel11->geometry().left());
    QCOMPARE(Festp_01->Panel11->color(), clRed);
    QCOMPARE(Festp_01->Edit2->color(), clRed);
    QCOMPARE(Festp_01->Panel20->color(), clRed);

    // Pipe choice asks for the default span once.
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(0);
        d->ComboBox1Change(d);
        d->StringGrid1->setRow(row_of(d, "114,3"));
        return int(mrOk);
    });
    Festp_01->Button1->Click();
    QCOMPARE(Festp_01->Edit2->text(), QStringLiteral("114,3"));
    QCOMPARE(Festp_01->Edit4->text(), QStringLiteral("4,4"));
    QCOMPARE(Festp_01->Edit4->tag(), 0);

    Festp_01->CheckBox3->setChecked(true);
    QCOMPARE(Festp_01->Panel19->caption(), QStringLiteral("40"));
    Festp_01->CheckBox3->setChecked(false);
}

/// The empty trestle window showed red "Achtung Konstruktion fehlerhaft -
/// Verbindungspaket" and "Keine Schelle gefunden" before anything was
/// typed: nothing is judged until every input, a diameter among them, is given.
void TestFixedpointsWindows::trestle_shows_no_fault_before_input()
{
    ScriptedDialogHost host;
    Festp_01->FormActivate(Festp_01);
    for (TEdit* e : {Festp_01->Edit1, Festp_01->Edit2, Festp_01->Edit3, Festp_01->Edit4, Festp_01->Edit5})
        e->setText("0");
    // The judgement on the construction is made in the tick of Timer2, so each change of input
    // here is followed by a tick before the banner is read.
    Festp_01->Timer2->fire();
    QCOMPARE(Festp_01->Panel11->caption(), QString());
    QVERIFY(Festp_01->Panel11->color() != clRed);
    QVERIFY(!Festp_01->construction_faulty());
    QCOMPARE(Festp_01->Panel39->caption(), QString());
    // The banner of a faulty construction takes the place of the order list, so a visible list is
    // a further sign that nothing has been judged yet.
    QVERIFY(Festp_01->StringGrid1->visible());
    // Nothing calculated, nothing to report.
    TMenuItem* preview = ZelPlan->FestpMenu->findChild<TMenuItem*>("Vorschauneu5");
    QVERIFY(preview && !preview->enabled());

    // A diameter without a clamp is a fault once it is typed ...
    Festp_01->Edit5->setText("300");
    Festp_01->Edit2->setText("230");
    Festp_01->Timer2->fire();
    QCOMPARE(Festp_01->Panel11->caption(), QStringLiteral("Keine Schelle gefunden"));
    QCOMPARE(Festp_01->Panel39->caption(), QStringLiteral("Achtung Konstruktion fehlerhaft - Verbindungspaket"));
    QCOMPARE(Festp_01->Panel39->color(), clRed);
    // ... and no more once the diameter is taken back: its red goes too.
    Festp_01->Edit2->setText("");
    Festp_01->Timer2->fire();
    QCOMPARE(Festp_01->Edit2->color(), clWindow);
    QVERIFY(!Festp_01->construction_faulty());
    QCOMPARE(Festp_01->Panel39->caption(), QString());
}

void TestFixedpointsWindows::trestle_take_over_and_banner()
{
    ScriptedDialogHost host;
    choose_pipe(host, 0, "60,3");
    LBogen->Button1->Click();
    set_bend_job(LBogen);
    // The tags of the three bend windows tell the trestle which of them has a result to offer.
    // With just the L-bend set, the next tick must enable SpeedButton1 and leave SpeedButton2 off.
    LBogen->setTag(1);
    UBogen->setTag(0);
    Axial->setTag(0);
    Festp_01->Timer2->fire();
    QVERIFY(Festp_01->SpeedButton1->enabled());
    QVERIFY(!Festp_01->SpeedButton2->enabled());
    // Set to 0 first, so that 0,42 can only have come from the take-over. It is the sum of bending
    // and friction from the L-bend job.
    Festp_01->Edit1->setText("0");
    Festp_01->SpeedButton1->Click();
    QCOMPARE(Festp_01->Edit1->text(), QStringLiteral("0,42"));
    QCOMPARE(Festp_01->Edit2->text(), QStringLiteral("60,3"));
    QCOMPARE(DF_RL_FPunkt->ComboBox1->itemIndex(), 0);

    /// The weight shown after a take-over is the weight the total force is
    /// sized with (FP_total = G * LST * 9,81 / 1000 + FP, G in kg/m, LST in m).
    LBogen->Panel22->setCaption("25,00");
    Festp_01->SpeedButton1->Click();
    QVERIFY(parse_number(DF_RL_FPunkt->Panel9->caption()) != 25.0);
    QCOMPARE(Festp_01->Panel16->caption(), QStringLiteral("25,00"));
    {
        const double lst = parse_number(Festp_01->Edit4->text());
        const double fp = parse_number(Festp_01->Edit1->text());
        QVERIFY(lst > 0);
        // Worked out from the fields as they stand. With a span of 4 m and 0,42 kN, for example,
        // 25 * 4 * 9,81 / 1000 = 0,98, and the total is 1,40 kN.
        QCOMPARE(Festp_01->Panel17->caption(), FormatFloat("0.00  ", 25.0 * lst * 9.81 / 1000 + fp));
        // Later recalculations keep the taken-over weight ...
        Festp_01->Edit5->setText("301");
        QCOMPARE(Festp_01->Panel17->caption(), FormatFloat("0.00  ", 25.0 * lst * 9.81 / 1000 + fp));
        // The two blanks at the end show that the recalculation wrote this caption; the take-over
        // itself writes "25,00" without them.
        QCOMPARE(Festp_01->Panel16->caption(), QStringLiteral("25,00  "));
    }
    // ... until the trestle's own pipe choice brings the dialog's weight back.
    host.onShowModal([](QWidget*) { return int(mrOk); });
    Festp_01->Button1->Click();
    QCOMPARE(parse_number(Festp_01->Panel16->caption()), parse_number(DF_RL_FPunkt->Panel9->caption()));
    // Puts the weight of the job back to 5 after the 25,00 used above.
    set_bend_job(LBogen);

    // A series the trestle lacks: the message, and nothing is taken over.
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(3);
        d->ComboBox1Change(d);
        d->StringGrid1->setRow(1);
        return int(mrOk);
    });
    LBogen->Button1->Click();
    set_bend_job(LBogen);
    // A value the L-bend would not deliver, so that it can be seen to survive the refused
    // take-over.
    Festp_01->Edit1->setText("1");
    Festp_01->SpeedButton1->Click();
    QCOMPARE(host.messages().size(), size_t(1));
    QCOMPARE(host.messages()[0].text, lookup_text(487) + " - " + lookup_text(607));
    QCOMPARE(Festp_01->Edit1->text(), QStringLiteral("1"));

    // C-steel series 11 goes to the trestle's series 3.
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(11);
        d->ComboBox1Change(d);
        d->StringGrid1->setRow(2);
        return int(mrOk);
    });
    LBogen->Button1->Click();
    set_bend_job(LBogen);
    Festp_01->SpeedButton1->Click();
    // The two dialogs number their series differently: series 3 was just refused as one the
    // trestle lacks, while the trestle's own index 3 stands for series 11. Passing the index on
    // unchanged would pick a wrong pipe. The row is kept.
    QCOMPARE(DF_RL_FPunkt->ComboBox1->itemIndex(), 3);
    QCOMPARE(DF_RL_FPunkt->StringGrid1->row(), 2);

    // The banner follows the red fields.
    Festp_01->Edit2->setText("230");
    Festp_01->Timer2->fire();
    QCOMPARE(Festp_01->Panel39->caption(), lookup_text(7) + " - " + lookup_text(271));
    QCOMPARE(Festp_01->Panel39->color(), clRed);
    QVERIFY(!Festp_01->StringGrid1->visible());
    TMenuItem* preview = ZelPlan->FestpMenu->findChild<TMenuItem*>("Vorschauneu5");
    QVERIFY(preview);
    QVERIFY(!preview->enabled());
    // Takes the fault back and gives the remaining inputs sound values before the tick, so that
    // neither banner nor red field has a reason to stay.
    Festp_01->Edit2->setText("114,3");
    Festp_01->Edit3->setText("3,6");
    Festp_01->Edit5->setText("300");
    Festp_01->Edit1->setText("5");
    Festp_01->Timer2->fire();
    QVERIFY(!Festp_01->construction_faulty());
    QCOMPARE(Festp_01->Panel39->caption(), QString());
    // The panel holds the order list whole (taller than its design 81 px
    // where the heads bring the sideways scroll bar).
    QVERIFY(Festp_01->StringGrid1->height() >= 81);
    QCOMPARE(Festp_01->Panel39->height(), Festp_01->StringGrid1->height());
    QVERIFY(preview->enabled());

    // Withdraws the offer of the L-bend; the next tick must disable the button, and later tests
    // find the tag as 0.
    LBogen->setTag(0);
    Festp_01->Timer2->fire();
    QVERIFY(!Festp_01->SpeedButton1->enabled());
}

namespace {

// Looks for a drawing step by its full text, such as "LineTo(5,101,189,101)". The match is exact,
// so a shift by one pixel counts as missing; the place in the sequence does not matter.
bool has_op(const std::vector<CanvasOp>& ops, const QString& op)
{
    for (const CanvasOp& o : ops)
        if (o.toString() == op)
            return true;
    return false;
}

// Collects the written labels in the order they were drawn, leaving out lines and other steps.
QStringList texts_of(const std::vector<CanvasOp>& ops)
{
    QStringList t;
    for (const CanvasOp& o : ops)
        if (o.name == QLatin1String("TextOut"))
            t << o.text;
    return t;
}

}  // namespace

// Draws into a bitmap whose canvas records its steps, so positions can be compared as numbers and
// not by the look of the image. Afterwards the saved report picture is checked, and then that
// nothing is labelled while the button for this sketch is up.
void TestFixedpointsWindows::lbend_sketch_and_report_picture()
{
    // The sketch depends on this button of the main form; the second drawing at the end shows the
    // case without it.
    ZelPlan->SpeedButton33->setDown(true);
    LBogen->Panel5n->setCaption("");
    LBogen->Edit12->setText("12");
    LBogen->Edit13->setText("1,5");
    const int xb = 800 - 230, y0 = 100;
    // dL 4 mm: dx 2 is drawn as 5 pixels; 100 mm: 30 pixels; -4 mm: -5 pixels, labelled "4".
    struct Case { const char* dL; int dx; };
    for (const Case& c : {Case{"4,0    ", 5}, Case{"100,0    ", 30}, Case{"-4,0    ", -5}}) {
        LBogen->Panel16->setCaption(QString::fromLatin1(c.dL));
        LBogen->Panel21->setCaption("0,0    ");
        TBitmap picture;
        picture.SetSize(800, 300);
        // Recording must be on before draw_sketch, as the steps are read from the canvas
        // afterwards.
        picture.Canvas()->startRecording();
        LBogen->draw_sketch(picture.Canvas(), 800, 300, true);
        const auto& ops = picture.Canvas()->recording();
        // Names the case in a failure message. It is a variable because constData() points into it
        // and has to stay valid for both checks.
        const QByteArray what = QByteArray("dL ") + c.dL;
        // xb is 570, so for 4 mm this is LineTo(90,84,575,84), for 100 mm the end moves to 600 and
        // for -4 mm to 565. The mark checked next moves along: for 4 mm it is
        // LineTo(620,80,620,65).
        QVERIFY2(has_op(ops, QStringLiteral("LineTo(%1,%2,%3,%4)").arg(90).arg(y0 - 16).arg(xb + c.dx).arg(y0 - 16)),
                 what.constData());
        QVERIFY2(has_op(ops, QStringLiteral("LineTo(%1,%2,%3,%4)").arg(xb + 45 + c.dx).arg(y0 - 20).arg(xb + 45 + c.dx).arg(y0 - 35)),
                 what.constData());
        const QStringList t = texts_of(ops);
        QVERIFY(t.contains("L = 12000"));
        QVERIFY(t.contains("FP1x") && t.contains("FP2y"));
        // The sign is shown by the direction of the shift, so the label of a shortening carries
        // the bare amount. Positive values are written as the panel has them, blanks included.
        if (c.dx < 0)
            QVERIFY(t.contains("4"));
        else
            QVERIFY(t.contains(QString::fromLatin1(c.dL)));
    }
    // The path is compared with the data folder of the program. Loading the file and asking for
    // its size shows that a readable picture was really written.
    const QString path = save_lbend_report_picture();
    QCOMPARE(path, join_path(user_data_folder(), "IM_LBogen.bmp"));
    QImage saved(path);
    QCOMPARE(saved.size(), QSize(800, 300));
    QCOMPARE(LBogen->Panel5n->tag(), 0);

    ZelPlan->SpeedButton33->setDown(false);
    TBitmap blank;
    blank.SetSize(800, 300);
    blank.Canvas()->startRecording();
    LBogen->draw_sketch(blank.Canvas(), 800, 300, true);
    QVERIFY(texts_of(blank.Canvas()->recording()).isEmpty());
}

void TestFixedpointsWindows::ubend_sketch_layout()
{
    ZelPlan->SpeedButton1->setDown(true);
    // With the lengths empty the sketch falls back to the plain letters L and LA, which are looked
    // for at the end; a number would replace them otherwise.
    UBogen->Edit12->setText("");
    UBogen->Edit13->setText("");
    UBogen->Panel16->setCaption("12,5");
    TBitmap picture;
    picture.SetSize(568, 303);
    picture.Canvas()->startRecording();
    UBogen->draw_sketch(picture.Canvas(), 568, 303);
    const auto& ops = picture.Canvas()->recording();
    // y0 101, o 189, d 56, Yl 187, Yu 217, xE 558, xR 508.
    QVERIFY(has_op(ops, "LineTo(5,101,189,101)"));
    QVERIFY(has_op(ops, "LineTo(219,131,219,187)"));
    QVERIFY(has_op(ops, "LineTo(249,217,309,217)"));
    QVERIFY(has_op(ops, "LineTo(369,101,558,101)"));
    // A slanted stroke centred on xR 508 and y0 101, reaching 13 pixels to each side and 28 up and
    // down.
    QVERIFY(has_op(ops, "LineTo(495,73,521,129)"));
    QVERIFY(has_op(ops, "LineTo(246,40,246,25)"));   // the moved tick at o + 57
    const QStringList t = texts_of(ops);
    QVERIFY(t.contains("L") && t.contains("LA") && t.contains("12,5"));
    ZelPlan->SpeedButton1->setDown(false);
}

void TestFixedpointsWindows::screenshots()
{
    ScriptedDialogHost host;
    choose_pipe(host, 0, "60,3");
    LBogen->Button1->Click();
    set_bend_job(LBogen);
    // The script is given again before the click on the U-bend, as each window opens the dialog
    // for itself.
    choose_pipe(host, 0, "60,3");
    UBogen->Button1->Click();
    set_bend_job(UBogen);
    Axial->Edit12->setText("20");
    Axial->Edit3->setText("10");
    Axial->Edit13->setText("50");
    // The list type is written out because the forms have different classes; a bare braced list
    // would give the compiler no common type.
    for (TForm* w : std::initializer_list<TForm*>{LBogen, UBogen, Axial, Festp_01, sonderrohre}) {
        // Each bend window gets the main-form button its sketch depends on, and the other windows
        // get neither, so no sketch is left blank in its picture.
        ZelPlan->SpeedButton33->setDown(w == LBogen);
        ZelPlan->SpeedButton1->setDown(w == UBogen);
        w->Show();
        // Repaints the drawing areas once the window is shown and before the picture is taken. The
        // trestle draws its image in a timer tick, so that tick is triggered as well.
        for (QWidget* c : w->findChildren<QWidget*>())
            if (auto* p = dynamic_cast<TPaintBox*>(c))
                p->Repaint();
        if (w == Festp_01)
            Festp_01->Timer1->fire();
        pontix_test::save_screenshot(w, w->objectName());
        w->Hide();
    }
}

PONTIX_TEST_MAIN(TestFixedpointsWindows)
#include "tst_fixedpoints_windows.moc"
