/*
 * Presses the preset buttons of the preselection window and checks what they leave behind: the
 * construction kind, the tool matrix, the statics page, the factor buttons and the rows of the
 * element table. The program windows are started once and shared as globals, so init() puts a set
 * of starting values back before each test. A test sets its inputs, presses a button or calls its
 * handler directly, then reads captions, tags, pressed states and rows. Where a press can open a
 * message or a dialog, a ScriptedDialogHost is created first and stays in scope for the whole
 * test.
 */
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DF_RL_RSchelleu.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "Grids.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Vorauswahlu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "projektstatik.h"

#include <QTemporaryDir>

#include <array>

// Qt Test runs the private slots in the order they are declared. initTestCase(), cleanupTestCase()
// and init() are reserved names for the work around the tests, and a slot ending in _data supplies
// the rows for the slot of the same name without that ending, which then runs once per row.
class TestPreselection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void standard_layout();
    void customer_layout();
    void fire_switch_layout();
    void left_wall_kind();
    void wall_to_wall_with_fire_case();
    void sprinkler_kind();
    void sprinkler_hint_in_the_users_language();
    void wall_to_wall_without_wall();
    void pipe_run_starts_with_the_first_series();
    void ceiling_kinds_keep_the_factors_data();
    void ceiling_kinds_keep_the_factors();
    void ceiling_with_anchors();
    void pipe_clamp_builds_its_construction();
    void pipe_clamp_refuses_a_pipe_without_clamp();
    void pipe_clamp_shows_a_bare_pipe_bare();
    void customer_kinds();
    void portal_presets_data();
    void portal_presets();
    void screenshots();

private:
    // Resolved at each call rather than stored, because the test object is constructed before
    // initTestCase() starts the program windows.
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    int rows(const QString& lk);
    QStringList kinds();
    QStringList visible_in(TPanel* row);
    QTemporaryDir dir_;
};

void TestPreselection::initTestCase()
{
    // Qt resolves its data folders on Linux from XDG_DATA_HOME, so the variable has to be set
    // before the windows start; later they could already be working in the user's own folder.
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    QDir(dir_.path()).mkpath("prog/Individuelle Daten");
    WERBUNG->Edit1->setText(dir_.filePath("prog"));
    ZelPlan->Timer2->setTag(1);
}

void TestPreselection::cleanupTestCase()
{
    destroy_all_forms();
}

// Runs before each test and each data row. It resets the items listed here and nothing else, so a
// test that changes something beyond them has to put it back itself, as the pipe clamp tests do.
void TestPreselection::init()
{
    // Expected texts such as "1,1" and "0,326708" are written with a decimal comma, so the
    // separators are pinned here instead of coming from the machine's locale.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    // The rows are deleted on the connection, past the open query. Closing before and opening
    // after makes the query read the emptied table instead of keeping rows it had already fetched.
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    ZelPlan->SB_4C->setDown(false);
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->feuer->setTag(0);
    // 150 and "vorher" are marker values. The wall presets have to replace them, with 135 or with
    // 100 in a fire case, while the ceiling and floor presets are checked for leaving them alone.
    ZelPlan->ToolButton3->setTag(150);
    ZelPlan->ToolButton3->setCaption("vorher");
    ZelPlan->SpeedButton26->setEnabled(true);
    vorauswahl->setTag(0);
    vorauswahl->SpeedButton2->setTag(0);
    vorauswahl->SpeedButton_brand->setDown(false);
    // Called by hand so that the button rows and ZelPlan->feuer follow the released switch;
    // fire_switch_layout() shows that the handler sets both.
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    Einstellungen->CheckBox5->setChecked(false);
    Statik1->konstruk->setCaption("0");
    Statik1->Panel11->setCaption("160");
    // Some presets switch these palette buttons off. Enabling them here means that finding one
    // disabled later is the work of the preset under test.
    for (TSpeedButton* b : {Statik1->SpeedButton10, Statik1->SpeedButton15, Statik1->Rohre_R, Statik1->SpeedButton1})
        b->setEnabled(true);
}

// Walks the whole table and adds up the comparison, which counts as 1 or 0. The query is left past
// its last record, so a caller that wants a record afterwards has to position it again.
int TestPreselection::rows(const QString& lk)
{
    int n = 0;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        n += ohne().FieldByName("LK").AsString() == lk;
    return n;
}

// Sorted, with duplicates kept, so a comparison covers how many rows of each kind exist but not
// the order in which they were written.
QStringList TestPreselection::kinds()
{
    QStringList k;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        k << ohne().FieldByName("LK").AsString();
    k.sort();
    return k;
}

// Collects pairs of left edge and object name and sorts them, so the result reads from left to
// right as on the screen. Two buttons at the same left edge fall back to the order of their names.
QStringList TestPreselection::visible_in(TPanel* row)
{
    std::vector<std::pair<int, QString>> shown;
    // Direct children only, so a button inside a nested panel does not count. isVisibleTo() tells
    // whether the button would show if the row did; isVisible() would be false for a window that
    // has not been shown, which is how the layout tests use it.
    for (auto* b : row->findChildren<TSpeedButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(row))
            shown.push_back({b->left(), b->objectName()});
    std::sort(shown.begin(), shown.end());
    QStringList names;
    for (const auto& s : shown)
        names << s.second;
    return names;
}

void TestPreselection::standard_layout()
{
    // The hints are read in German.
    const int language = ZelPlan->BS_OF->tag();
    // The handler reads the language while it fills the hints. The former value goes back before
    // the first check, because a failing QCOMPARE leaves the function at once and would carry the
    // German setting into later tests.
    ZelPlan->BS_OF->setTag(0);
    vorauswahl->FormActivate(vorauswahl);
    ZelPlan->BS_OF->setTag(language);
    QCOMPARE(visible_in(vorauswahl->Panel4), QStringList({"SpeedButton3", "SpeedButton4", "SpeedButton37", "SpeedButton7"}));
    QCOMPARE(visible_in(vorauswahl->Panel5), QStringList({"SpeedButton35", "SpeedButton34", "SpeedButton36"}));
    QCOMPARE(visible_in(vorauswahl->Panel6), QStringList({"SpeedButton5", "SpeedButton2", "SpeedButton38", "SpeedButton6"}));
    // Without the RS tool button the pipe clamp is not offered.
    QVERIFY(!vorauswahl->SpeedButton8->isVisibleTo(vorauswahl));
    QVERIFY(vorauswahl->Panel3->isVisibleTo(vorauswahl));
    QCOMPARE(vorauswahl->caption(), QStringLiteral("Designvorauswahl"));
    // The pictures carry no caption; each names its kind as a hint.
    for (TPanel* row : {vorauswahl->Panel4, vorauswahl->Panel5, vorauswahl->Panel6})
        for (const QString& name : visible_in(row))
            QVERIFY2(!vorauswahl->findChild<TSpeedButton*>(name)->toolTip().isEmpty(), qPrintable(name));
    QCOMPARE(vorauswahl->SpeedButton34->toolTip(), QStringLiteral("Berechnung mit linker / rechter Wand"));
    QCOMPARE(vorauswahl->SpeedButton2->toolTip(), QStringLiteral("Berechnung mehrfach gelagertes Profil"));
    QCOMPARE(vorauswahl->SpeedButton6->toolTip(), QStringLiteral("Portalrahmen - Fußboden"));
}

void TestPreselection::customer_layout()
{
    ZelPlan->SB_4C->setDown(true);
    const int language = ZelPlan->BS_OF->tag();
    ZelPlan->BS_OF->setTag(0);
    vorauswahl->FormActivate(vorauswahl);
    ZelPlan->BS_OF->setTag(language);
    QCOMPARE(visible_in(vorauswahl->Panel4), QStringList());
    QCOMPARE(visible_in(vorauswahl->Panel5),
             QStringList({"SpeedButton35", "SpeedButton34", "SpeedButton4C_DE", "SpeedButton4C_DEV", "SpeedButton4C_PDE"}));
    QCOMPARE(visible_in(vorauswahl->Panel6), QStringList({"SpeedButton5", "SpeedButton4C_LA", "SpeedButton4C_PFB"}));
    QVERIFY(!vorauswahl->Panel3->isVisibleTo(vorauswahl));
    // 435 x 220 as the edition's window, widened to hold the portal
    // buttons at the rows' right end (they were cut by 5 px).
    QCOMPARE(vorauswahl->clientHeight(), 220);
    QCOMPARE(vorauswahl->clientWidth(), 440);
    for (TSpeedButton* b : {vorauswahl->SpeedButton4C_PDE, vorauswahl->SpeedButton4C_PFB})
        QVERIFY2(b->left() + b->width() <= vorauswahl->clientWidth(), qPrintable(b->objectName()));
    QCOMPARE(vorauswahl->SpeedButton4C_DEV->toolTip(), QStringLiteral("Gewindestab + Montageschiene"));
    QCOMPARE(vorauswahl->SpeedButton4C_LA->toolTip(), QStringLiteral("Berechnung mehrfach gelagertes Profil"));
}

void TestPreselection::fire_switch_layout()
{
    vorauswahl->FormActivate(vorauswahl);
    vorauswahl->SpeedButton_brand->Click();
    QVERIFY(vorauswahl->SpeedButton_brand->down());
    QCOMPARE(ZelPlan->feuer->tag(), 1);
    QCOMPARE(visible_in(vorauswahl->Panel5), QStringList({"SpeedButton35", "SpeedButton34", "SpeedButton36"}));
    QVERIFY(!vorauswahl->SpeedButton35->enabled());
    QVERIFY(!vorauswahl->SpeedButton36->enabled());
    QVERIFY(vorauswahl->SpeedButton34->enabled());
    QVERIFY(vorauswahl->SpeedButton2->enabled());
    QVERIFY(!vorauswahl->SpeedButton3->enabled());

    // With the sprinkler setting its kind comes first instead of the left wall.
    Einstellungen->CheckBox5->setChecked(true);
    // The switch is down already, and another Click() would release it. Setting it and calling the
    // handler directly lays the row out again for the changed setting.
    vorauswahl->SpeedButton_brand->setDown(true);
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    QCOMPARE(visible_in(vorauswahl->Panel5), QStringList({"SpeedButton_sprinkler", "SpeedButton34", "SpeedButton36"}));

    // Releasing the switch brings the ordinary row back although the sprinkler setting is still
    // ticked: the sprinkler button needs both conditions.
    vorauswahl->SpeedButton_brand->setDown(false);
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    QCOMPARE(ZelPlan->feuer->tag(), 0);
    QVERIFY(vorauswahl->SpeedButton35->enabled());
    QVERIFY(!vorauswahl->SpeedButton_sprinkler->isVisibleTo(vorauswahl));
}

void TestPreselection::left_wall_kind()
{
    // Catches the messages and modal dialogs opened while it is in scope, so that a press returns
    // without a user and the texts can be read back.
    ScriptedDialogHost host;
    vorauswahl->SpeedButton35->Click();
    QVERIFY(konstruktionsauswahl->SP_LW->down());
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("0"));
    QCOMPARE(vorauswahl->tag(), 1);
    QCOMPARE(ZelPlan->feuer->tag(), 0);
    QCOMPARE(ZelPlan->ToolButton3->tag(), 135);
    QCOMPARE(ZelPlan->ToolButton3->caption(), ZelPlan->F1352->caption());
    QCOMPARE(ZelPlan->ToolButton1->caption(), lookup_text(436) + " = 1,1");
    // "Designvorauswahl" on the wall just placed says why it does not open.
    QVERIFY(ZelPlan->SpeedButton26->isEnabledTo(ZelPlan->Panel4));
    ZelPlan->SpeedButton26->Click();
    QCOMPARE(host.messages().size(), std::size_t(1));
    // Only the part of text 1820 before its first percent sign is compared, because a placeholder
    // is filled in from there on.
    QVERIFY(host.messages().back().text.startsWith(lookup_text(1820).section(QLatin1Char('%'), 0, 0)));
    QVERIFY(!vorauswahl->isVisible());
    QVERIFY(matrix4C->LW_Pontix->down());
    QVERIFY(!matrix4C->DE_AN_Pontix->down());
    QVERIFY(!Statik1->SpeedButton30->isVisibleTo(Statik1->Panel22a));
    QVERIFY(!Statik1->RG_brand->isVisibleTo(Statik1->Panelbrad));
    QCOMPARE(rows("WD"), 1);

    // SpeedButton5 is the same preset.
    ohne().Close();
    // Removes the wall of the first preset, so that the count of 1 below can come from
    // SpeedButton5 alone.
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    vorauswahl->SpeedButton5->Click();
    QCOMPARE(rows("WD"), 1);
}

void TestPreselection::wall_to_wall_with_fire_case()
{
    ScriptedDialogHost host;
    vorauswahl->SpeedButton_brand->setDown(true);
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    vorauswahl->SpeedButton34->Click();
    QVERIFY(konstruktionsauswahl->SP_LRW->down());
    QCOMPARE(ZelPlan->feuer->tag(), 1);
    // Entry 5 of the fire list is FWD_90, and the permissible stress drops from the 160 set by
    // init() to 9,1. The list stays enabled, so a different fire case can still be chosen.
    QCOMPARE(Statik1->RG_brand->itemIndex(), 5);
    QVERIFY(Statik1->RG_brand->enabled());
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("9,1"));
    // In the fire case the factors are 1: tag 100 and the caption's 1,00 express the same value,
    // and the button is disabled so that it cannot be changed by hand.
    QCOMPARE(ZelPlan->ToolButton3->tag(), 100);
    QCOMPARE(ZelPlan->ToolButton3->caption(), lookup_text(701) + " = 1,00");
    QCOMPARE(ZelPlan->ToolButton1->caption(), lookup_text(436) + " = 1,0");
    QVERIFY(!ZelPlan->ToolButton3->enabled());
    QVERIFY(!Statik1->SpeedButton4->enabled());
    QVERIFY(Graph01->SpeedButtonbrand->isVisibleTo(Graph01));
    QCOMPARE(rows("WD"), 1);
}

void TestPreselection::sprinkler_kind()
{
    ScriptedDialogHost host;
    Einstellungen->CheckBox5->setChecked(true);
    vorauswahl->SpeedButton_brand->setDown(true);
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    vorauswahl->SpeedButton_sprinkler->Click();
    // Entry 0 is the 300 °C case with its permissible stress of 136,3. Unlike the wall-to-wall
    // preset with fire, this one locks the list on its entry.
    QCOMPARE(Statik1->RG_brand->itemIndex(), 0);
    QVERIFY(!Statik1->RG_brand->enabled());
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("136,3"));
    QCOMPARE(ZelPlan->ToolButton3->tag(), 100);
}

// The sprinkler kind's hint was German in every language.
void TestPreselection::sprinkler_hint_in_the_users_language()
{
    const int language = ZelPlan->BS_OF->tag();
    const std::pair<int, QString> cases[] = {{0, QStringLiteral("Bemessung Brandfall in gesprinklerten Räumen")},
                                             {1, QStringLiteral("Design for fire in sprinklered rooms")},
                                             {2, QStringLiteral("Wymiarowanie na pożar w pomieszczeniach z tryskaczami")}};
    for (const auto& [ui, hint] : cases) {
        ZelPlan->BS_OF->setTag(ui);
        // The hint is assigned when the window is activated, so each language needs a call of its
        // own. The fire switch is off here and the button hidden; its hint is filled all the same.
        vorauswahl->FormActivate(vorauswahl);
        QCOMPARE(vorauswahl->SpeedButton_sprinkler->toolTip(), hint);
    }
    ZelPlan->BS_OF->setTag(language);
}

void TestPreselection::wall_to_wall_without_wall()
{
    ScriptedDialogHost host;
    vorauswahl->SpeedButton2->Click();
    QVERIFY(konstruktionsauswahl->SP_LRW->down());
    QCOMPARE(rows("WD"), 0);
    QCOMPARE(vorauswahl->SpeedButton2->tag(), 0);
    // The timer is left armed and is not fired here: the tool state that belongs to the
    // construction kind is applied when it runs.
    QVERIFY(matrix4C->Timer1->enabled());
    QVERIFY(!vorauswahl->right_wall_to_come());
    // A later wall-to-wall preset places the wall again, and the right one
    // is the next step.
    vorauswahl->SpeedButton34->Click();
    QCOMPARE(rows("WD"), 1);
    QVERIFY(vorauswahl->right_wall_to_come());
    // Opening a file starts from the ceiling preset: an opened wall fixing
    // with its left wall alone asks for no right wall.
    vorauswahl->SpeedButton37Click(vorauswahl);
    QVERIFY(!vorauswahl->right_wall_to_come());
}

void TestPreselection::pipe_run_starts_with_the_first_series()
{
    ScriptedDialogHost host;
    // No series, the third entry of ComboBox3 and 0,8 are all states the preset has to replace, so
    // none of the checks below can pass on a value left over from before.
    Statik1->ComboBox2->setItemIndex(-1);
    Statik1->ComboBox3->setItemIndex(2);
    Statik1->Edit12->setText("0,8");
    vorauswahl->SpeedButton3->Click();
    QCOMPARE(Statik1->ComboBox2->itemIndex(), 0);
    QVERIFY(Statik1->StringGrid1->rowCount() > 5);
    QVERIFY(!Statik1->StringGrid1->cells(4, 0).isEmpty());
    QCOMPARE(Statik1->ComboBox3->itemIndex(), 0);
    QCOMPARE(Statik1->Edit12->text(), QStringLiteral("1,0"));
}

void TestPreselection::ceiling_kinds_keep_the_factors_data()
{
    // orientation is the caption expected in konstruk, 1 for the ceiling and 2 for the floor.
    // floors is the number of WD rows the preset writes, because a floor is stored under the same
    // kind as a wall.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("floors");
    QTest::newRow("ceiling") << "SpeedButton37" << "1" << 0;
    QTest::newRow("ceiling and floor") << "SpeedButton36" << "2" << 1;
    QTest::newRow("floor") << "SpeedButton38" << "2" << 1;
}

void TestPreselection::ceiling_kinds_keep_the_factors()
{
    QFETCH(QString, button);
    QFETCH(QString, orientation);
    QFETCH(int, floors);
    ScriptedDialogHost host;
    vorauswahl->findChild<TSpeedButton*>(button)->Click();
    QCOMPARE(Statik1->konstruk->caption(), orientation);
    // Still the marker values from init(): these presets leave the factor as the user had it,
    // unlike the wall presets.
    QCOMPARE(ZelPlan->ToolButton3->tag(), 150);
    QCOMPARE(ZelPlan->ToolButton3->caption(), QStringLiteral("vorher"));
    QVERIFY(!Statik1->SpeedButton4->enabled());
    QCOMPARE(rows("WD"), floors);
    QVERIFY(matrix4C->LW_Pontix->down());
}

void TestPreselection::ceiling_with_anchors()
{
    ScriptedDialogHost host;
    vorauswahl->SpeedButton4->Click();
    QVERIFY(konstruktionsauswahl->SP_DE_AN->down());
    QVERIFY(matrix4C->DE_AN_Pontix->down());
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("0"));
    QVERIFY(Statik1->CategoryPanel17->isVisibleTo(Statik1->TabSheet3));
    for (TSpeedButton* b : {Statik1->SpeedButton10, Statik1->SpeedButton15, Statik1->Rohre_R, Statik1->SpeedButton1,
                            Statik1->SpeedButton48, Statik1->Kraft_x})
        QVERIFY2(!b->enabled(), qPrintable(b->objectName()));
    QVERIFY(Statik1->SpeedButton30->isVisibleTo(Statik1->Panel22a));
    QVERIFY(!Statik1->wand_l->isVisibleTo(Statik1->Panel22a));
    QVERIFY(matrix4C->Timer1->enabled());
}

void TestPreselection::pipe_clamp_builds_its_construction()
{
    ScriptedDialogHost host;
    // The preset takes its geometry and its pipe from these fields. The 2000 in Edit24 turns up
    // again as the level in datenformular->lage0, and Panel460 packs the clamp's data into one
    // text with semicolons between them.
    Statik1->Edit22->setText("2400");
    Statik1->Edit24->setText("2000");
    Statik1->Edit25->setText("1000");
    Statik1->Panel421->setCaption("114,3");
    Statik1->Panel460->setCaption("3;171;M10 x 30;");
    Statik1->Panel443->setCaption("149 mm");
    vorauswahl->SpeedButton8->setDown(true);
    vorauswahl->SpeedButton8Click(vorauswahl);
    QVERIFY(konstruktionsauswahl->SP_RS_DE->down());
    QVERIFY(matrix4C->DE_RSchelle->down());
    QCOMPARE(Statik1->PageControl1->activePageIndex(), int(TStatik1::page_pipe_clamp));
    QCOMPARE(kinds(), QStringList({"RR", "SMD", "UG", "UG", "WD"}));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
    for (ohne().First(); !ohne().Eof(); ohne().Next()) {
        if (ohne().FieldByName("LK").AsString() == "SMD")
            QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 342.0);
        // Compared as text with six decimals, which fixes the precision instead of testing a
        // binary fraction for equality.
        if (ohne().FieldByName("LK").AsString() == "RR")
            QCOMPARE(FormatFloat("0.000000", ohne().FieldByName("Kraft1").AsFloat()), QStringLiteral("0,326708"));
        if (ohne().FieldByName("LK").AsString() == "SMD")
            QVERIFY(ohne().FieldByName("W01").AsFloat() > 0);  // the rod's section from the catalogue
    }

    // Unticking both joints keeps one.
    Statik1->CheckBox15->setChecked(false);
    // CheckBox15 is off already, so this would leave no joint at all. The page ticks CheckBox15
    // again and one UG row remains.
    Statik1->CheckBox14->setChecked(false);
    QVERIFY(Statik1->CheckBox15->checked());
    QCOMPARE(rows("UG"), 1);
    // init() does not touch the joint boxes, so the second joint is put back for the tests that
    // expect all five rows.
    Statik1->CheckBox14->setChecked(true);
}

void TestPreselection::pipe_clamp_refuses_a_pipe_without_clamp()
{
    ScriptedDialogHost host;
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    Statik1->Panel460->setCaption("3;171;M10 x 30;");
    Statik1->Edit22Change(Statik1);
    const QStringList before = kinds();
    QCOMPARE(before.size(), 5);
    // The dialog reloads its series when it shows: the pipe is chosen in it.
    host.onShowModal([](QWidget*) {
        DF_RL_RSchelle->StringGrid1->setCells(4, 1, "600");
        DF_RL_RSchelle->StringGrid1->setCells(5, 1, "8");
        DF_RL_RSchelle->StringGrid1->setRow(1);
        return int(mrOk);
    });
    Statik1->Button8Click(Statik1);
    // The clamp's data are emptied, so the page does not go on showing the former clamp beside a
    // pipe it does not fit, while the rows already built stay as they were.
    QCOMPARE(Statik1->Panel460->caption(), QString());
    QCOMPARE(Statik1->Panel443->caption(), QStringLiteral(" mm"));
    QCOMPARE(kinds(), before);
    QCOMPARE(int(host.messages().size()), 1);
    QVERIFY(host.messages()[0].text.contains("600"));

    // A pipe that fits gets its clamp and the construction is rebuilt.
    host.clear();
    host.onShowModal([](QWidget*) {
        // For a pipe of 140 the clamp's data change from 3;171;M10 x 30 to 4;210;M12 x 40, and
        // Panel443 goes from 149 mm to 181 mm.
        DF_RL_RSchelle->StringGrid1->setCells(4, 1, "140");
        DF_RL_RSchelle->StringGrid1->setRow(1);
        return int(mrOk);
    });
    Statik1->Button8Click(Statik1);
    QCOMPARE(Statik1->Panel460->caption(), QStringLiteral("4;210;M12 x 40"));
    QCOMPARE(Statik1->Panel443->caption(), QStringLiteral("181 mm"));
    QVERIFY(host.messages().empty());
    Statik1->Panel421->setCaption("114,3");
    Statik1->Panel460->setCaption("3;171;M10 x 30;");
    Statik1->Panel443->setCaption("149 mm");
}

/// A pipe taken over without insulation left the page showing the
/// insulation, its material and its jacket of the dialog's lists, as if the
/// pipe wore them, beside a weight that holds none.
void TestPreselection::pipe_clamp_shows_a_bare_pipe_bare()
{
    ScriptedDialogHost host;
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    TDF_RL_RSchelle* line = DF_RL_RSchelle;
    // Makes one trip through the pipe dialog. The script picks row 5 and presses SpeedButton2 only
    // when its tag, 1 for insulated, differs from the wanted state, since a press toggles it. A
    // check that fails in here leaves the lambda and not the test, although the test still counts
    // as failed.
    const auto take_over = [&](bool insulated) {
        host.clear();
        host.onShowModal([insulated, line](QWidget*) {
            line->StringGrid1->setRow(5);
            if ((line->SpeedButton2->tag() == 1) != insulated)
                line->SpeedButton2->Click();
            return int(mrOk);
        });
        Statik1->Button8Click(Statik1);
        QVERIFY(host.messages().empty());
        QCOMPARE(Statik1->Panel438->caption(), FormatFloat("0.00", parse_number(line->Panel9->caption())) + " kg/m");
    };
    take_over(false);
    QCOMPARE(line->SpeedButton2->tag(), 0);
    QCOMPARE(Statik1->Edit28->text(), lookup_text(375));
    QCOMPARE(Statik1->Edit27->text(), QString());
    QCOMPARE(Statik1->Edit23->text(), QString());
    const double bare = parse_number(Statik1->Panel438->caption());

    take_over(true);
    QCOMPARE(Statik1->Edit28->text(), line->ComboBox2->text());
    // The tables turn the entry number of a list into the number of its text: entry 1 of ComboBox4
    // is text 101, entry 3 of ComboBox5 is text 190. They have to keep the order of the lists, and
    // an entry must be selected, since -1 lies outside the table.
    QCOMPARE(Statik1->Edit27->text(), lookup_text(std::array{175, 101, 130}[size_t(line->ComboBox4->itemIndex())]));
    QCOMPARE(Statik1->Edit23->text(), lookup_text(std::array{539, 540, 541, 190}[size_t(line->ComboBox5->itemIndex())]));
    QVERIFY(parse_number(Statik1->Panel438->caption()) > bare);
}

void TestPreselection::customer_kinds()
{
    ScriptedDialogHost host;
    ZelPlan->SB_4C->setDown(true);
    vorauswahl->SpeedButton4C_DE->Click();
    QVERIFY(konstruktionsauswahl->SP_LRW->down());
    QVERIFY(matrix4C->Decke_PontixC->down());
    QCOMPARE(rows("WD"), 0);
    QVERIFY(Statik1->SpeedButton30->isVisibleTo(Statik1->Panel22a));

    vorauswahl->SpeedButton4C_LA->Click();
    QVERIFY(matrix4C->Lager_PontixC->down());
    QCOMPARE(rows("WD"), 0);
    QVERIFY(Statik1->SpeedButton52->enabled());

    vorauswahl->SpeedButton35->Click();
    // The same button as in left_wall_kind(), but with SB_4C down it presses LW_PontixC instead of
    // LW_Pontix.
    QVERIFY(matrix4C->LW_PontixC->down());
}

void TestPreselection::portal_presets_data()
{
    QTest::addColumn<bool>("ceiling");
    QTest::addColumn<bool>("from_file");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("order");
    // The level captions are texts of the user's language.
    const QStringList floor{"Level 1", "Level 2", "Level 3", "Abschnitt 1 und 2"};
    // A portal hung from the ceiling lists its levels from 3 down to 1, a portal on the floor from
    // 1 up to 3. The panel for the sections comes last in both.
    const QStringList ceiling{"Ebene 3", "Ebene 2", "Ebene 1", "Abschnitt 1 und 2"};
    QTest::newRow("floor") << false << false << 1 << floor;
    QTest::newRow("ceiling") << true << false << 0 << ceiling;
    QTest::newRow("ceiling read from a file") << true << true << 0 << ceiling;
}

// Either portal preset leaves the portal window, the frame page and the
// main window in one starting state, whatever was there before.
void TestPreselection::portal_presets()
{
    QFETCH(bool, ceiling);
    QFETCH(bool, from_file);
    QFETCH(int, language);
    QFETCH(QStringList, order);
    ScriptedDialogHost host;
    TStatik1* s = Statik1;
    ZelPlan->BS_OF->setTag(language);
    // A fire case, old results, filled lists and a portal window elsewhere.
    vorauswahl->SpeedButton_brand->setDown(true);
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    ZelPlan->feuer->setTag(1);
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->Edit1->setText("235");
    s->konstruk->setCaption("2");
    s->RG_brand->setVisible(true);
    for (TPanel* p : {s->Panel215, s->Panel210, s->Panel290, s->Panel262, s->Panel286, s->Panel395})
        p->setCaption("99");
    s->Panel171->setColor(clRed);
    s->PaintBoxDEFB->setVisible(true);
    s->RadioGroup6->setItemIndex(2);
    berechnung_DE->LB_V1->items().Add("1");
    berechnung_DE->LB_E3->items().Add("1");
    berechnung_DE->LB_XYZ->items().Add("1");
    PU_TX_DE_FB->Edit_EB1->setText("2000");
    PU_TX_DE_FB->setTop(3);
    matrix4C->LW_Pontix->setDown(true);

    TSpeedButton* pressed = ceiling ? vorauswahl->SpeedButton7 : vorauswahl->SpeedButton6;
    // Tag 1 tells the preset that it runs while a file is being read. It goes back to 0 after the
    // press, so that later presses count as the user's own.
    pressed->setTag(from_file ? 1 : 0);
    pressed->Click();
    pressed->setTag(0);

    // The portal window, beside the workbench; out of sight when read from a file.
    QCOMPARE(PU_TX_DE_FB->tag(), ceiling ? 1 : 0);
    QCOMPARE(PU_TX_DE_FB->Edit_EB3->text(), QString("500"));
    QCOMPARE(PU_TX_DE_FB->Edit_EB2->text(), QString("1000"));
    QCOMPARE(PU_TX_DE_FB->Edit_EB1->text(), QString("1500"));
    QVERIFY(PU_TX_DE_FB->isVisible());
    QCOMPARE(PU_TX_DE_FB->left(), s->left() + s->width());
    QCOMPARE(PU_TX_DE_FB->top(), from_file ? 10000 : s->top());
    QCOMPARE(PU_TX_DE_FB->Button4->tag(), 1);
    QVERIFY(!projektstatik->ToolButton3->isVisibleTo(projektstatik));
    // The posts take the 100 series, and everything follows it.
    QCOMPARE(s->RadioGroup6->items().list(), (QStringList{"TP T 80", "TP T 100"}));
    QCOMPARE(s->RadioGroup6->itemIndex(), 1);
    for (TRadioGroup* level : {s->RadioGroup3, s->RadioGroup4, s->RadioGroup5})
        QCOMPARE(level->items().list(), QStringList{"TP T 100"});
    QCOMPARE(PU_TX_DE_FB->RadioGroup1->items().list(), QStringList{"WBD T 100"});
    for (TRadioGroup* g : {PU_TX_DE_FB->RadioGroup2, PU_TX_DE_FB->RadioGroup3, PU_TX_DE_FB->RadioGroup4})
        QCOMPARE(g->items().list(), QStringList{"STA T 100"});
    // The frame page, its level panels in the portal's order, level 1 always there.
    QCOMPARE(s->PageControl1->activePageIndex(), int(TStatik1::page_frame));
    QStringList shown;
    for (int i = 0; i < s->CategoryPanelGroup10->PanelCount(); ++i)
        shown << s->CategoryPanelGroup10->Panels(i)->caption();
    QCOMPARE(shown, order);
    QVERIFY(s->CheckBoxEB1->checked());
    QVERIFY(!s->CheckBoxEB1->isEnabled());
    QVERIFY(!s->CheckBoxEB2->checked());
    QVERIFY(s->CheckBoxEB2->isEnabledTo(s->CategoryPanel20));
    QVERIFY(s->CategoryPanelGroup9->isEnabled());
    QVERIFY(!s->PaintBoxDEFB->isVisibleTo(s));
    // Construction kind, editor picture and tool state.
    QVERIFY(konstruktionsauswahl->SP_UP_DE->down() == ceiling);
    QVERIFY(konstruktionsauswahl->SP_UP_FB->down() == !ceiling);
    TImage* picture = ceiling ? speicher_Trastel->Image_DE : speicher_Trastel->Image_FB;
    QCOMPARE(Graph01->Image3->Picture()->empty(), picture->Picture()->empty());
    QVERIFY(matrix4C->P_U_Pontix->down());
    QVERIFY(!matrix4C->LW_Pontix->down());
    QVERIFY(matrix4C->Timer1->enabled());
    // Results: posts, levels and connections empty until a calculation.
    QCOMPARE(s->Panel171->color(), clLime);
    QCOMPARE(s->Panel215->caption(), QString());
    QCOMPARE(s->Panel210->caption(), QString());
    QCOMPARE(s->Panel262->caption(), QString());
    QCOMPARE(s->Panel290->caption(), QString());
    QCOMPARE(s->Panel286->caption(), QString());
    QCOMPARE(s->Panel395->caption(), QString());
    for (TListBox* list : {berechnung_DE->LB_V1, berechnung_DE->LB_E3, berechnung_DE->LB_XYZ})
        QCOMPARE(list->items().Count(), 0);
    // The free palette is off for a portal.
    for (TSpeedButton* b : {s->SpeedButton10, s->SpeedButton15, s->Rohre_R, s->SpeedButton1, s->Kraft_x, s->Belastung_q})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // No fire case, standard factors, no yield strength, no automatic recalculation.
    QVERIFY(!s->RG_brand->isVisibleTo(s));
    QCOMPARE(ZelPlan->feuer->tag(), 0);
    QCOMPARE(ZelPlan->ToolButton3->tag(), 135);
    QCOMPARE(ZelPlan->ToolButton3->caption(), ZelPlan->F1352->caption());
    QCOMPARE(ZelPlan->Edit1->text(), QString("0"));
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QVERIFY(ZelPlan->SpeedButton9->isEnabledTo(ZelPlan->Panel4));
    QVERIFY(ZelPlan->Panel16->isVisibleTo(ZelPlan));
    QCOMPARE(s->konstruk->caption(), QString("0"));
    QCOMPARE(vorauswahl->tag(), 1);
    QVERIFY(!vorauswahl->isVisible());

    // The row read from a file takes no picture: it would be saved under the same name as the
    // ceiling row and replace that one.
    if (!qEnvironmentVariableIsEmpty("PONTIX_SCREENSHOTS") && !from_file) {
        matrix4C->Timer1->fire();   // the tool state of the portal kind
        s->show();
        const char* name = ceiling ? "portal_preset_ceiling_page" : "portal_preset_floor_page";
        QVERIFY(!pontix_test::save_screenshot(s, name).isEmpty());
        s->hide();
    }
    PU_TX_DE_FB->Hide();
    // init() does not reset the language, so the one from the data row is taken back here.
    ZelPlan->BS_OF->setTag(0);
}

void TestPreselection::screenshots()
{
    if (qEnvironmentVariableIsEmpty("PONTIX_SCREENSHOTS"))
        QSKIP("PONTIX_SCREENSHOTS not set");
    vorauswahl->show();
    vorauswahl->FormActivate(vorauswahl);
    QVERIFY(!pontix_test::save_screenshot(vorauswahl, "preselection_standard").isEmpty());
    vorauswahl->SpeedButton_brand->setDown(true);
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    QVERIFY(!pontix_test::save_screenshot(vorauswahl, "preselection_fire").isEmpty());
    vorauswahl->SpeedButton_brand->setDown(false);
    vorauswahl->SpeedButton_brandClick(vorauswahl);
    ZelPlan->SB_4C->setDown(true);
    vorauswahl->FormActivate(vorauswahl);
    QVERIFY(!pontix_test::save_screenshot(vorauswahl, "preselection_customer").isEmpty());
    vorauswahl->hide();
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// the declaration for its meta-object code to be compiled.
PONTIX_TEST_MAIN(TestPreselection)
#include "tst_preselection.moc"
