// The samples, each built through the program's own windows as a user
// builds it, and saved through the editor's save command.
#include "SampleBuilder.h"

#include "OffscreenSession.h"

#include "ADODB.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DE_gew_msu.h"
#include "DatenAK.h"
#include "DatenGW.h"
#include "DatenNCu.h"
#include "DatenSS.h"
#include "DatenWBD.h"
#include "DatenWD.h"
#include "DatenWK.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "DatenmodulR.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "Forms.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Lageru.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Vorauswahlu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "kanalu.h"
#include "matrix4Cu.h"
#include "projektstatik.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace sample_tool {
namespace {

// ---- the session ------------------------------------------------------

ScriptedDialogHost* g_host = nullptr;

TADOQuery* rows()
{
    return DataModule1->ADOQuery_BE_ohne;
}

[[noreturn]] void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// Every message box a step raised is a fault of the sample's recipe.
void check_quiet(const QString& step)
{
    QStringList said;
    for (const auto& m : g_host->messages())
        said << m.caption + QStringLiteral(": ") + m.text;
    said << g_host->unexpected();
    g_host->clear();
    if (!said.isEmpty())
        fail(step + QStringLiteral(" -> ") + said.join(QStringLiteral(" | ")));
}

int count_of(const QString& lk)
{
    int n = 0;
    for (rows()->First(); !rows()->Eof(); rows()->Next())
        n += rows()->FieldByName(QStringLiteral("LK")).AsString() == lk;
    return n;
}

// A step that must add rows of this kind.
void expect_more(const QString& lk, int before, const QString& step)
{
    check_quiet(step);
    if (count_of(lk) <= before)
        fail(step + QStringLiteral(": no ") + lk + QStringLiteral(" row written"));
}

QString mm_as_metres(double mm)
{
    return FormatFloat(QStringLiteral("0.000"), mm / 1000);
}

// A click on the canvas: the pointer's read-outs say where it is.
void click_canvas(double x, double y)
{
    // The user clicks on what the canvas shows: it is painted first (the
    // painting also takes the levels of the building rows over).
    Graph01->PaintBox1->Repaint();
    Graph01->Edit1->setText(mm_as_metres(x));
    Graph01->Edit7->setText(mm_as_metres(y));
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, 400, 300);
}

void end_placement()
{
    Graph01->PaintBox1->setTag(-1);
    Statik1->Panel6->setTag(0);
}

// ---- starting a construction ----------------------------------------

enum class Edition { Standard, Customer };

// "Neu", then the design pre-selection of the edition with the fire
// switch as asked; `kind` is the pre-selection's button of the kind.
void start(Edition edition, bool fire, TSpeedButton* Tvorauswahl::*kind)
{
    Graph01->StatusBar1->Panels(0)->setText(QString());
    ZelPlan->Panel28->setTag(1);
    if (edition == Edition::Standard) {
        // "Neu" returns to the standard edition by itself.
        ZelPlan->Neu2Click(ZelPlan);
    } else {
        // The customer edition's new construction is its edition switch.
        ZelPlan->SB_4C->setDown(true);
        ZelPlan->SB_4S->setDown(false);
        ZelPlan->SB_4SClick(ZelPlan);
    }
    ZelPlan->Panel28->setTag(0);
    ZelPlan->SpeedButton26Click(ZelPlan);
    vorauswahl->FormActivate(vorauswahl);
    if (fire) {
        vorauswahl->SpeedButton_brand->setDown(true);
        vorauswahl->SpeedButton_brandClick(vorauswahl);
    }
    (vorauswahl->*kind)->Click();
    vorauswahl->Hide();
    check_quiet(QStringLiteral("pre-selection"));
}

// The fire resistance duration on the workbench: 3 FWD_30 ... 6 FWD_120.
void fire_duration(int item)
{
    Statik1->RG_brand->setItemIndex(item);
    Statik1->RG_brandClick(Statik1);
    check_quiet(QStringLiteral("fire duration"));
}

// The right wall at x, from the palette.
void right_wall(double x)
{
    const int before = count_of(QStringLiteral("WD"));
    Statik1->wand_rClick(Statik1);
    click_canvas(x, 0);
    end_placement();
    expect_more(QStringLiteral("WD"), before, QStringLiteral("right wall"));
}

// ---- members and components -----------------------------------------

// A building body of the palette (`button` of the workbench: a plinth on
// the floor or at the ceiling, or a concrete beam) at (x, y).
void building_block(TSpeedButton* TStatik1::*button, double x, double y)
{
    const int before = count_of(QStringLiteral("WD"));
    (Statik1->*button)->Click();
    click_canvas(x, y);
    Datenmodul_Wand->Hide();
    end_placement();
    expect_more(QStringLiteral("WD"), before, QStringLiteral("building block"));
}

// A rail of the catalogue (its designation) from x, at height y (a wall
// construction) or x (hung or standing), `length` mm long.
void rail(const QString& designation, double x, double y, double length, const QString& label = {})
{
    const int before = count_of(QStringLiteral("NC7"));
    Statik1->SpeedButton52Click(Statik1);
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    if (!q->Locate(QStringLiteral("Montageschiene"), designation))
        fail(QStringLiteral("rail not in the catalogue: ") + designation);
    Datenmodul_NC->Edit2a->setText(FloatToStr(y));
    Datenmodul_NC->Edit6->setText(FloatToStr(length));
    Datenmodul_NC->Edit3T->setText(label);
    click_canvas(x, y);
    Datenmodul_NC->Hide();
    end_placement();
    expect_more(QStringLiteral("NC7"), before, QStringLiteral("rail ") + designation);
}

// A pipe of the pipe list (outer diameter and wall as the list shows
// them, "60,3" and "2,90") at x, its supports 2,5 m apart along the run.
void pipe(const QString& D, const QString& wall, double x, double y)
{
    const int before = count_of(QStringLiteral("RR"));
    Statik1->Rohre_RClick(Statik1);
    TStringGrid* g = DatenmodulR->StringGrid1;
    int row = -1;
    for (int r = 4; r < g->rowCount() && row < 0; ++r)
        if (g->cells(3, r) == D && g->cells(4, r) == wall)
            row = r;
    if (row < 0) {
        QStringList shown;
        for (int r = 4; r < g->rowCount(); ++r)
            shown << g->cells(3, r) + QLatin1Char('/') + g->cells(4, r);
        fail(QStringLiteral("pipe not in the list: ") + D + QStringLiteral(" x ") + wall + QStringLiteral(" (")
             + shown.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    g->setRow(row);
    DatenmodulR->Edit3->setText(QStringLiteral("2500"));   // distance of the supports along the pipe
    DatenmodulR->Timer1Timer(DatenmodulR);
    DatenmodulR->Edit3Change(DatenmodulR);
    DatenmodulR->Edit6->setText(FloatToStr(y));
    click_canvas(x, y);
    DatenmodulR->Hide();
    end_placement();
    expect_more(QStringLiteral("RR"), before, QStringLiteral("pipe"));
}

// A point load F kN downwards at x.
void point_load(double x, double y, double F, const QString& label)
{
    const int before = count_of(QStringLiteral("KF"));
    Statik1->Einzelkraft_sekrechtClick(Statik1);
    DF_Kraft->Edit5->setText(FloatToStr(F));
    DF_Kraft->Edit_BZ->setText(label);
    DF_Kraft->Edit_y->setText(FloatToStr(y));
    click_canvas(x, y);
    DF_Kraft->Hide();
    end_placement();
    expect_more(QStringLiteral("KF"), before, QStringLiteral("point load ") + label);
}

// A distributed load q kN/m over b mm from x.
void distributed_load(double x, double b, double y, double q, const QString& label)
{
    const int before = count_of(QStringLiteral("QK"));
    Statik1->Belastung_qClick(Statik1);
    g_host->onShowModal([=](QWidget*) {
        qbelastung->Edit1->setText(FloatToStr(x));
        qbelastung->Edit2->setText(FloatToStr(b));
        qbelastung->Edit3->setText(FloatToStr(q));
        // The dialog stores q and b; F is shown as their product and must
        // match them, as it does when a user types q.
        qbelastung->Edit4->setText(FloatToStr(q * b / 1000));
        qbelastung->Edit5->setText(label);
        qbelastung->Edit6->setText(FloatToStr(y));
        qbelastung->beenden->Click();
        return int(mrOk);
    });
    click_canvas(x, y);
    end_placement();
    expect_more(QStringLiteral("QK"), before, QStringLiteral("distributed load ") + label);
}

// The member clamped into the building: `side` 0 the left wall, 1 the
// right wall, 10 the ceiling, 11 the floor (the restraint buttons of the
// palette).
void restraint(int side)
{
    const int before = count_of(QStringLiteral("FF"));
    switch (side) {
    case 0: Statik1->SpeedButton6Click(Statik1); break;
    case 1: Statik1->SpeedButton8Click(Statik1); break;
    case 10: Statik1->SpeedButton53Click(Statik1); break;
    default: Statik1->SpeedButton54Click(Statik1); break;
    }
    click_canvas(0, 0);
    end_placement();
    expect_more(QStringLiteral("FF"), before, QStringLiteral("restraint"));
}

// A bearing: `fixed` the fixed one, else the loose one.
void bearing(bool fixed, double x, double y, const QString& label)
{
    const QString lk = fixed ? QStringLiteral("FL") : QStringLiteral("LL");
    const int before = count_of(lk);
    (fixed ? Statik1->SpeedButton2 : Statik1->SpeedButton1)->Click();
    g_host->onShowModal([=](QWidget*) {
        Lager->Edit1->setText(label);
        Lager->Edit2->setText(FloatToStr(x));
        Lager->Edit3->setText(FloatToStr(y));
        Lager->Button2->Click();
        return int(mrOk);
    });
    click_canvas(x, y);
    end_placement();
    expect_more(lk, before, QStringLiteral("bearing ") + label);
}


// An angle bracket of the catalogue at x (wall) or on the ceiling at x.
void angle_bracket(const QString& designation, double x, double y, int turns = 0)
{
    const int before = count_of(QStringLiteral("WK"));
    Statik1->SpeedButton15Click(Statik1);
    if (!DataModule1->ADOQuery_SK_WK->Locate(QStringLiteral("WK"), designation))
        fail(QStringLiteral("angle bracket not in the catalogue: ") + designation);
    // The orientation button starts at the left wall; each click turns on.
    Datenmodul_WK->Lage->setTag(-1);
    Datenmodul_WK->Lage->Click();
    for (int i = 0; i < turns; ++i)
        Datenmodul_WK->Lage->Click();
    Datenmodul_WK->Edit2->setText(FloatToStr(y));
    click_canvas(x, y);
    Datenmodul_WK->Hide();
    end_placement();
    expect_more(QStringLiteral("WK"), before, QStringLiteral("angle bracket ") + designation);
}

// A cantilever bracket of the catalogue at (x, y); `turns` clicks on its
// orientation button first.
void cantilever(const QString& designation, double x, double y, int turns = 0)
{
    const int before = count_of(QStringLiteral("AK"));
    Statik1->Panel22Click(Statik1);
    if (!DataModule1->ADOQuery_SK_AK->Locate(QStringLiteral("Akonsole"), designation))
        fail(QStringLiteral("cantilever bracket not in the catalogue: ") + designation);
    for (int i = 0; i < turns; ++i)
        Datenmodul_AK->Lage->Click();
    Datenmodul_AK->Edit1->setText(FloatToStr(x));
    Datenmodul_AK->Edit2->setText(FloatToStr(y));
    click_canvas(x, y);
    Datenmodul_AK->Hide();
    end_placement();
    expect_more(QStringLiteral("AK"), before, QStringLiteral("cantilever bracket ") + designation);
}

// A strut of the catalogue at (x, y) with its orientation clicks.
void strut(const QString& designation, double x, double y, int turns = 0)
{
    const int before = count_of(QStringLiteral("ST"));
    Statik1->SpeedButton9Click(Statik1);
    if (!DataModule1->ADOQuery_SK_ST->Locate(QStringLiteral("Strebe"), designation))
        fail(QStringLiteral("strut not in the catalogue: ") + designation);
    for (int i = 0; i < turns; ++i)
        Datenmodul_ST->Lage->Click();
    Datenmodul_ST->Edit1->setText(FloatToStr(x));
    Datenmodul_ST->Edit2->setText(FloatToStr(y));
    click_canvas(x, y);
    Datenmodul_ST->Hide();
    end_placement();
    expect_more(QStringLiteral("ST"), before, QStringLiteral("strut ") + designation);
}

// A support bracket (tube) of the catalogue under the member at x.
void support_bracket(const QString& designation, double x, double y)
{
    const int before = count_of(QStringLiteral("SK"));
    Statik1->SpeedButton3Click(Statik1);
    if (!DataModule1->ADOQuery_SK_SK->Locate(QStringLiteral("Konsole"), designation))
        fail(QStringLiteral("support bracket not in the catalogue: ") + designation);
    Datenmodul_SK->Edit1->setText(FloatToStr(x));
    Datenmodul_SK->Edit2->setText(FloatToStr(y));
    Datenmodul_SK->Edit1->setTag(1);   // typed, not taken from the pointer
    Datenmodul_SK->Panel4Click(Datenmodul_SK);   // the strut length to the wall
    click_canvas(x, y);
    Datenmodul_SK->Hide();
    end_placement();
    expect_more(QStringLiteral("SK"), before, QStringLiteral("support bracket ") + designation);
}

// A strut of two universal joints and a rod, of the catalogue joint, from
// the member at (x, y) to the wall at `angle` degrees; `turns` clicks on
// its orientation button.
void joint_strut(const QString& designation, double x, double y, int angle, int turns)
{
    const int before = count_of(QStringLiteral("UG"));
    Statik1->SpeedButton56Click(Statik1);
    TADOQuery* q = DataModule1->ADOQuery_SK_SU;
    if (!q->Active())
        q->Open();
    if (!q->Locate(QStringLiteral("UG"), designation))
        fail(QStringLiteral("universal joint not in the catalogue: ") + designation);
    for (int i = 0; i < turns; ++i)
        Datenmodul_UG->Lage->Click();
    Datenmodul_UG->Edit1->setTag(1);   // typed, not taken from the pointer
    Datenmodul_UG->Edit1->setText(FloatToStr(x));
    Datenmodul_UG->Edit2->setText(FloatToStr(y));
    Datenmodul_UG->TrackBar1->setPosition(angle);
    Datenmodul_UG->Panel4Click(Datenmodul_UG);   // the strut length
    click_canvas(x, y);
    Datenmodul_UG->Hide();
    end_placement();
    expect_more(QStringLiteral("UG"), before, QStringLiteral("joint strut ") + designation);
}

// A threaded rod of the catalogue at x, from the rail at y `length` mm up.
void threaded_rod(const QString& designation, double x, double y, double length)
{
    const int before = count_of(QStringLiteral("GW"));
    Statik1->SpeedButton5Click(Statik1);
    if (!DataModule1->ADOQuery_SK_GW->Locate(QStringLiteral("Gewindestab"), designation))
        fail(QStringLiteral("threaded rod not in the catalogue: ") + designation);
    Datenmodul_GW->Edit2->setText(FloatToStr(y));
    Datenmodul_GW->Edit8->setText(FloatToStr(length));
    click_canvas(x, y);
    Datenmodul_GW->Hide();
    end_placement();
    expect_more(QStringLiteral("GW"), before, QStringLiteral("threaded rod ") + designation);
}

// A rectangular duct of sheet steel width x height mm at x, with
// `insulation` mm of insulation: standing on the rail, or hanging `below`
// mm under it.
void duct(double width, double height, double x, bool hanging, double below, double insulation, const QString& label)
{
    const int before = count_of(QStringLiteral("LKA"));
    Statik1->SpeedButton7Click(Statik1);
    g_host->onShowModal([=](QWidget*) {
        Trechteckkanal* k = rechteckkanal;
        k->Edit8->setText(label);
        k->EditKB->setText(FloatToStr(width));
        k->EditKH->setText(FloatToStr(height));
        k->EditKs->setText(QStringLiteral("1"));
        k->EditKD->setText(FloatToStr(insulation));
        k->EditDichteKD->setText(QStringLiteral("100"));
        k->EditKSW->setText(QStringLiteral("1500"));
        k->EditKx->setText(FloatToStr(x));
        if (k->SpeedButton1->down() != hanging)
            k->SpeedButton1->Click();   // the hanging / standing switch
        if (hanging)
            k->EditAy->setText(FloatToStr(below));
        k->Edit1Change(nullptr);
        k->PaintBox1->Repaint();        // the sketch works the loads out
        k->Button2->Click();
        return int(mrOk);
    });
    click_canvas(x, 0);
    end_placement();
    expect_more(QStringLiteral("LKA"), before, QStringLiteral("duct ") + label);
}

// The ceiling at `level` mm, from the palette.
void ceiling(double level)
{
    const int before = count_of(QStringLiteral("WD"));
    Statik1->SpeedButton30Click(Statik1);
    Datenmodul_Wand->Edit2->setText(FloatToStr(level));
    click_canvas(0, level);
    Datenmodul_Wand->Hide();
    end_placement();
    expect_more(QStringLiteral("WD"), before, QStringLiteral("ceiling"));
}

// A rod connection of the catalogue standing out of the left wall at
// height y, `length` mm long.
void wall_rod_connection(const QString& designation, double y, double length)
{
    const int before = count_of(QStringLiteral("SMD"));
    Statik1->SpeedButton55Click(Statik1);
    if (!DataModule1->ADOQuery_SK_SMD->Locate(QStringLiteral("SMD"), designation))
        fail(QStringLiteral("rod connection not in the catalogue: ") + designation);
    for (int i = 0; i < 4 && Datenmodul_SMD->Lage->tag() != 3; ++i)
        Datenmodul_SMD->Lage->Click();   // out of the wall
    if (Datenmodul_SMD->Lage->tag() != 3)
        fail(QStringLiteral("rod connection: no wall orientation"));
    Datenmodul_SMD->Edit8->setText(FloatToStr(length));
    const double x = 0;
    click_canvas(x, y);
    Datenmodul_SMD->Hide();
    end_placement();
    expect_more(QStringLiteral("SMD"), before, QStringLiteral("rod connection ") + designation);
}

// A rail holder of the catalogue family at the left wall (`turns` 0) or
// the right one (1).
void rail_holder(int turns)
{
    Statik1->SpeedButton14Click(Statik1);
    const int before = rows()->RecordCount();
    for (int i = 0; i < turns; ++i)
        Datenmodul_WBD->Lage->Click();
    click_canvas(0, 0);
    Datenmodul_WBD->Hide();
    end_placement();
    check_quiet(QStringLiteral("rail holder"));
    if (rows()->RecordCount() <= before)
        fail(QStringLiteral("rail holder: no row written"));
}

// ---- the samples ----------------------------------------------------

void project(const QString& name, const QString& number, const QString& assembly, const QString& remarks)
{
    projektstatik->Edit1a->setText(name);
    projektstatik->Edit1->setText(number);
    projektstatik->Edit2->setText(assembly);
    projektstatik->Memo7->setText(remarks);
    projektstatik->Memo13->setText(QStringLiteral("Musterplanung"));
}

// The fire-guide pages added to the statics report, by their place in the list.
void fire_guide_pages(std::initializer_list<int> items)
{
    for (int i : items)
        BSLF->CheckListBox1->setChecked(i, true);
}

// The remarks printed with the calculation.
void calculation_remarks(const QString& text)
{
    projektstatik->Memo5->setText(text);
}

void kh01()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton34);
    right_wall(2400);
    rail(QStringLiteral("41/62/2,5"), 0, 2000, 2400, QStringLiteral("MS 1"));
    rail_holder(0);
    rail_holder(1);
    pipe(QStringLiteral("88,9"), QStringLiteral("3,20"), 400, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 800, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 1100, 2000);
    pipe(QStringLiteral("42,4"), QStringLiteral("2,60"), 1400, 2000);
    point_load(1900, 2000, 0.8, QStringLiteral("Kabel"));
    project(QStringLiteral("Beispiel KH01"), QStringLiteral("KH01"), QStringLiteral("Traverse im Gang"),
            QStringLiteral("Rohrtraverse zwischen den Wänden eines Flurs."));
}


void kh02()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton34);
    right_wall(3000);
    // Meant to show a warning: the rail sags between L/200 and L/100 under
    // its pipes, which the results page and the warnings page say, and the
    // statics PDF is refused.
    rail(QStringLiteral("41/62/2,5"), 0, 2000, 3000, QStringLiteral("MS Trasse"));
    rail_holder(0);
    rail_holder(1);
    for (double x : {400.0, 800.0, 1200.0, 1600.0})
        pipe(QStringLiteral("114,3"), QStringLiteral("3,60"), x, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 2100, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 2500, 2000);
    project(QStringLiteral("Beispiel KH02"), QStringLiteral("KH02"), QStringLiteral("Rohrtrasse"),
            QStringLiteral("Rohrtrasse mit Heizungs- und Kälteleitungen."));
}

void kh03()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton35);
    cantilever(QStringLiteral("AK 41-450"), 0, 2000);
    pipe(QStringLiteral("76,1"), QStringLiteral("2,90"), 150, 2000);
    pipe(QStringLiteral("76,1"), QStringLiteral("2,90"), 380, 2000);
    project(QStringLiteral("Beispiel KH03"), QStringLiteral("KH03"), QStringLiteral("Wandbefestigung mit AK"),
            QStringLiteral("Zwei Rohre auf einer Auslegerkonsole an der Wand."));
}

void kh06()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton34);
    right_wall(2000);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 2000, QStringLiteral("MS 1"));
    rail_holder(0);
    rail_holder(1);
    duct(600, 300, 300, false, 0, 30, QStringLiteral("Zuluft"));
    duct(500, 250, 1000, true, 100, 0, QStringLiteral("Abluft"));
    project(QStringLiteral("Beispiel KH06"), QStringLiteral("KH06"), QStringLiteral("Lüftungskanal oben unten"),
            QStringLiteral("Lüftungskanäle auf und unter der Traverse."));
}

void kh08()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton34);
    right_wall(1800);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 1800, QStringLiteral("Begleitschiene"));
    rail_holder(0);
    rail_holder(1);
    pipe(QStringLiteral("48,3"), QStringLiteral("2,60"), 300, 2000);
    pipe(QStringLiteral("48,3"), QStringLiteral("2,60"), 600, 2000);
    point_load(1000, 2000, 0.5, QStringLiteral("Kabeltrasse"));
    distributed_load(1200, 500, 2000, 0.4, QStringLiteral("Kabel"));
    project(QStringLiteral("Beispiel KH08"), QStringLiteral("KH08"), QStringLiteral("Begleitschiene"),
            QStringLiteral("Begleitschiene für Rohre und Kabel."));
}

void kf21()
{
    start(Edition::Standard, true, &Tvorauswahl::SpeedButton34);
    fire_duration(3);
    right_wall(3000);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 3000, QStringLiteral("MS F30"));
    bearing(true, 300, 2000, QStringLiteral("FL"));
    bearing(false, 2700, 2000, QStringLiteral("LL"));
    // Loads a 41 mm rail still carries after 30 minutes of fire.
    point_load(1000, 2000, 0.1, QStringLiteral("F1"));
    point_load(2000, 2000, 0.1, QStringLiteral("F2"));
    project(QStringLiteral("Beispiel KF21"), QStringLiteral("KF21"), QStringLiteral("MS auf Fest- und Loslager"),
            QStringLiteral("Montageschiene auf Fest- und Loslager, Feuerwiderstandsdauer 30 min."));
    fire_guide_pages({1, 4, 5, 9});   // 4.1, 7.1, 7.2, 9.5
    calculation_remarks(QStringLiteral("Lagerabstände nach Montageanleitung."));
}

void kf22()
{
    start(Edition::Standard, true, &Tvorauswahl::SpeedButton34);
    fire_duration(4);
    right_wall(2400);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 2400, QStringLiteral("MS F60"));
    // A rail between two walls needs its bearings to be calculated.
    bearing(true, 400, 2000, QStringLiteral("FL"));
    bearing(false, 2000, 2000, QStringLiteral("LL"));
    // Light enough for the rail to last 60 minutes of fire.
    distributed_load(500, 600, 2000, 0.1, QStringLiteral("q1"));
    distributed_load(1300, 600, 2000, 0.06, QStringLiteral("q2"));
    project(QStringLiteral("Beispiel KF22"), QStringLiteral("KF22"), QStringLiteral("MS mit verteilten Lasten"),
            QStringLiteral("Montageschiene mit verteilten Lasten, Feuerwiderstandsdauer 60 min."));
    fire_guide_pages({1, 4, 5, 8});   // 4.1, 7.1, 7.2, 9.3
}

void kf24()
{
    start(Edition::Standard, true, &Tvorauswahl::SpeedButton34);
    fire_duration(6);
    // A short traverse with one light pipe: what a 41 mm rail and the
    // brackets' first screw points carry after 120 minutes of fire.
    right_wall(1000);
    angle_bracket(QStringLiteral("WK 300/200"), 0, 2000);
    angle_bracket(QStringLiteral("WK 300/200"), 1000, 2000, 1);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 1000, QStringLiteral("Traverse"));
    pipe(QStringLiteral("42,4"), QStringLiteral("2,60"), 500, 2000);
    project(QStringLiteral("Beispiel KF24"), QStringLiteral("KF24"), QStringLiteral("Traverse auf WK"),
            QStringLiteral("Traverse, Feuerwiderstandsdauer 120 min."));
    fire_guide_pages({1, 8});         // 4.1, 9.3
}


void kh04()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton35);
    cantilever(QStringLiteral("AK 41-600"), 0, 2000);
    support_bracket(QStringLiteral("SK 25"), 450, 2000);
    point_load(250, 2000, 0.4, QStringLiteral("Kabelrinne 1"));
    point_load(500, 2000, 0.4, QStringLiteral("Kabelrinne 2"));
    project(QStringLiteral("Beispiel KH04"), QStringLiteral("KH04"), QStringLiteral("Wandbefestigung für ELT"),
            QStringLiteral("Kabelrinnen auf einer Auslegerkonsole an der Wand."));
}

void kh05()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton35);
    cantilever(QStringLiteral("AK 41-750"), 0, 2000);
    joint_strut(QStringLiteral("UG M10"), 600, 2000, 45, 2);
    pipe(QStringLiteral("88,9"), QStringLiteral("3,20"), 300, 2000);
    pipe(QStringLiteral("88,9"), QStringLiteral("3,20"), 600, 2000);
    project(QStringLiteral("Beispiel KH05"), QStringLiteral("KH05"), QStringLiteral("Wandbefestigung mit UG Zugstrebe"),
            QStringLiteral("Auslegerkonsole mit Zugstrebe aus Universalgelenken und Gewindestab."));
}

void kh09()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton34);
    building_block(&TStatik1::SpeedButton27, 2500, 1900);
    rail(QStringLiteral("41/62/2,5"), 0, 2000, 2500, QStringLiteral("MS 1"));
    // Held by a wall holder at the wall and lying loose on the concrete beam.
    rail_holder(0);
    bearing(false, 2400, 2000, QStringLiteral("LL"));
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 500, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 2000, 2000);
    point_load(1250, 2000, 1.0, QStringLiteral("F1"));
    project(QStringLiteral("Beispiel KH09"), QStringLiteral("KH09"), QStringLiteral("Baukörper"),
            QStringLiteral("Traverse zwischen Wand und Betonträger."));
}

void kv11()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton37);
    ceiling(2500);
    rail(QStringLiteral("41/62/2,5"), 1000, 0, 1200, QStringLiteral("Hänger"));
    // The hanger is clamped into the ceiling: without that fixing nothing holds it.
    restraint(10);
    cantilever(QStringLiteral("AK 41-450"), 1000, 1500);
    point_load(1250, 1500, 0.3, QStringLiteral("Rohr"));
    project(QStringLiteral("Beispiel KV11"), QStringLiteral("KV11"), QStringLiteral("Kragarm unter Decke"),
            QStringLiteral("Auslegerkonsole unter der Decke."));
}

void kf23()
{
    start(Edition::Standard, true, &Tvorauswahl::SpeedButton34);
    fire_duration(5);
    right_wall(2000);
    ceiling(3000);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 2000, QStringLiteral("MS F90"));
    threaded_rod(QStringLiteral("GW M10"), 300, 2000, 959);
    threaded_rod(QStringLiteral("GW M10"), 1700, 2000, 959);
    // A load the rail still carries after 90 minutes of fire.
    point_load(1000, 2000, 0.1, QStringLiteral("F1"));
    project(QStringLiteral("Beispiel KF23"), QStringLiteral("KF23"), QStringLiteral("MS an Gewindestäben"),
            QStringLiteral("Montageschiene an Gewindestäben, Feuerwiderstandsdauer 90 min."));
    fire_guide_pages({2, 3, 7});      // 6.2, 6.3, 9.2
    calculation_remarks(QStringLiteral("Gewindestäbe in Dübeln für den Brandfall verankert."));
}

void c01()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton35);
    cantilever(QStringLiteral("AK 41-450"), 0, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 200, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 400, 2000);
    project(QStringLiteral("Beispiel 01"), QStringLiteral("01"), QStringLiteral("AK"),
            QStringLiteral("Auslegerkonsole an der Wand."));
}

void c02()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton35);
    cantilever(QStringLiteral("AK 41-750"), 0, 2000);
    strut(QStringLiteral("ST 41-450"), 0, 2000);
    pipe(QStringLiteral("76,1"), QStringLiteral("2,90"), 300, 2000);
    pipe(QStringLiteral("76,1"), QStringLiteral("2,90"), 600, 2000);
    project(QStringLiteral("Beispiel 02"), QStringLiteral("02"), QStringLiteral("AK mit Druckstrebe"),
            QStringLiteral("Auslegerkonsole mit Druckstrebe."));
}

void c03()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton35);
    cantilever(QStringLiteral("AK 41-750"), 0, 2000);
    strut(QStringLiteral("ST 41-450"), 0, 2000, 1);
    pipe(QStringLiteral("76,1"), QStringLiteral("2,90"), 300, 2000);
    pipe(QStringLiteral("76,1"), QStringLiteral("2,90"), 600, 2000);
    project(QStringLiteral("Beispiel 03"), QStringLiteral("03"), QStringLiteral("AK mit Zugstrebe"),
            QStringLiteral("Auslegerkonsole mit Zugstrebe."));
}

void c04()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton35);
    angle_bracket(QStringLiteral("WK 300/200"), 0, 2000);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 600, QStringLiteral("MS 1"));
    pipe(QStringLiteral("48,3"), QStringLiteral("2,60"), 250, 2000);
    pipe(QStringLiteral("48,3"), QStringLiteral("2,60"), 450, 2000);
    project(QStringLiteral("Beispiel 04"), QStringLiteral("04"), QStringLiteral("WK mit MS"),
            QStringLiteral("Winkelkonsole mit Montageschiene."));
}

void c07()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton34);
    right_wall(2400);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 2400, QStringLiteral("MS 1"));
    rail_holder(0);
    rail_holder(1);
    pipe(QStringLiteral("114,3"), QStringLiteral("3,60"), 400, 2000);
    pipe(QStringLiteral("76,1"), QStringLiteral("2,90"), 900, 2000);
    pipe(QStringLiteral("48,3"), QStringLiteral("2,60"), 1300, 2000);
    pipe(QStringLiteral("33,7"), QStringLiteral("2,60"), 1600, 2000);
    project(QStringLiteral("Beispiel 07"), QStringLiteral("07"), QStringLiteral("MS verschiedene Rohre"),
            QStringLiteral("Montageschiene mit verschiedenen Rohren."));
}

void c08()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton34);
    right_wall(2000);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 2000, QStringLiteral("MS 1"));
    rail_holder(0);
    rail_holder(1);
    duct(800, 400, 600, false, 0, 30, QStringLiteral("Zuluft"));
    project(QStringLiteral("Beispiel 08"), QStringLiteral("08"), QStringLiteral("MS mit Lüftungskanal"),
            QStringLiteral("Montageschiene mit Lüftungskanal."));
}


void kh07()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton35);
    wall_rod_connection(QStringLiteral("SMD M16"), 2000, 200);
    point_load(200, 2000, 0.2, QStringLiteral("Rohr"));
    project(QStringLiteral("Beispiel KH07"), QStringLiteral("KH07"), QStringLiteral("Wandmontage SMD"),
            QStringLiteral("Rohr an einer Stockschraube an der Wand."));
}

void kv12()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton38);
    rail(QStringLiteral("41/62/2,5"), 1000, 0, 1800, QStringLiteral("Stütze"));
    // The column stands clamped in the floor.
    restraint(11);
    cantilever(QStringLiteral("AK 41-450"), 1000, 1200);
    cantilever(QStringLiteral("AK 41-450"), 1000, 1700, 1);
    point_load(1250, 1200, 0.3, QStringLiteral("R1"));
    point_load(750, 1700, 0.3, QStringLiteral("R2"));
    project(QStringLiteral("Beispiel KV12"), QStringLiteral("KV12"), QStringLiteral("Bodenstütze mit Auslegern"),
            QStringLiteral("Bodenstütze mit zwei Auslegern."));
}

void kv13()
{
    start(Edition::Standard, false, &Tvorauswahl::SpeedButton36);
    ceiling(3000);
    rail(QStringLiteral("41/62/2,5"), 1000, 0, 3000, QStringLiteral("Stütze"));
    // The column is clamped into the floor and the ceiling.
    restraint(11);
    restraint(10);
    cantilever(QStringLiteral("AK 41-450"), 1000, 1500);
    point_load(1250, 1500, 0.3, QStringLiteral("F1"));
    project(QStringLiteral("Beispiel KV13"), QStringLiteral("KV13"), QStringLiteral("Boden Decke Stütze"),
            QStringLiteral("Stütze zwischen Boden und Decke mit Ausleger."));
}

void c05()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton34);
    right_wall(2000);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 2000, QStringLiteral("MS 1"));
    rail_holder(0);
    rail_holder(1);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 700, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 1300, 2000);
    project(QStringLiteral("Beispiel 05"), QStringLiteral("05"), QStringLiteral("WBD"),
            QStringLiteral("Montageschiene in WBD-Haltern zwischen zwei Wänden."));
}

void c06()
{
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton4C_LA);
    rail(QStringLiteral("41/41/2,5"), 0, 2000, 2500, QStringLiteral("MS 1"));
    bearing(true, 200, 2000, QStringLiteral("A"));
    bearing(false, 2300, 2000, QStringLiteral("B"));
    pipe(QStringLiteral("88,9"), QStringLiteral("3,20"), 800, 2000);
    pipe(QStringLiteral("88,9"), QStringLiteral("3,20"), 1700, 2000);
    project(QStringLiteral("Beispiel 06"), QStringLiteral("06"), QStringLiteral("MS auf Lager"),
            QStringLiteral("Montageschiene auf zwei Lagern."));
}

void c09()
{
    g_host->onShowModal([](QWidget*) {
        DE_gew_ms->Edit1->setText(QStringLiteral("2800"));
        DE_gew_ms->Edit3->setText(QStringLiteral("2000"));
        DE_gew_ms->Edit2->setText(QStringLiteral("1200"));
        DE_gew_ms->Button1Click(DE_gew_ms);
        return int(mrOk);
    });
    start(Edition::Customer, false, &Tvorauswahl::SpeedButton4C_DEV);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 400, 2000);
    pipe(QStringLiteral("60,3"), QStringLiteral("2,90"), 800, 2000);
    project(QStringLiteral("Beispiel 09"), QStringLiteral("09"), QStringLiteral("MS an Gewindestäben"),
            QStringLiteral("Montageschiene an zwei Gewindestäben unter der Decke."));
}

struct Sample {
    const char* file;
    std::function<void()> build;
};

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> list = {
        {"KH_01_Traverse_im_Gang.st2", kh01},
        {"KH_02_Rohrtrasse.st2", kh02},
        {"KH_03_Wandbefestigung_mit_AK.st2", kh03},
        {"KH_04_Wandbefestigung_fuer_ELT_mit_SK.st2", kh04},
        {"KH_05_Wandbefestigung_mit_UG_Zugstrebe.st2", kh05},
        {"KH_06_Lueftungskanal_oben_unten.st2", kh06},
        {"KH_07_Wandmontage_SMD.st2", kh07},
        {"KH_08_Begleitschiene.st2", kh08},
        {"KH_09_Baukoerper.st2", kh09},
        {"KV_11_Kragarm_unter_Decke.st2", kv11},
        {"KV_12_Bodenstuetze_mit_Auslegern.st2", kv12},
        {"KV_13_Boden_Decke_Stuetze.st2", kv13},
        {"KF_21_F30_MS_auf_Fest-_und_Loslager.st2", kf21},
        {"KF_22_F60_MS_mit_verteilten_Lasten.st2", kf22},
        {"KF_23_F90_MS_an_Gewindestaeben.st2", kf23},
        {"KF_24_F120_Traverse_auf_WK.st2", kf24},
        {"G2BSP_Ovrik_01_AK.stk", c01},
        {"G2BSP_Ovrik_02_AK_mit_DruckStrebe.stk", c02},
        {"G2BSP_Ovrik_03_AK_mit_ZugStrebe.stk", c03},
        {"G2BSP_Ovrik_04_WK_mit_MS.stk", c04},
        {"G2BSP_Ovrik_05_WBD.stk", c05},
        {"G2BSP_Ovrik_06_MS_auf_Lager.stk", c06},
        {"G2BSP_Ovrik_07_MS_verschiedene_Rohre.stk", c07},
        {"G2BSP_Ovrik_08_MS_mit_Lueftungskanal.stk", c08},
        {"G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk", c09},
    };
    return list;
}

void save_as(const QString& path)
{
    QFile::remove(path);
    g_host->answerFile(path);
    Graph01->SaveDialog1->Tag = 0;
    Graph01->Sp2Click(Graph01);
    check_quiet(QStringLiteral("save"));
    if (!QFileInfo::exists(path))
        fail(QStringLiteral("not written: ") + path);
}

// Opened and saved once more: the shipped file is what the program writes
// after reading it (empty numeric fields read as 0, rail values from the
// catalogue), so a sample saved unchanged stays the same file.
void settle(const QString& path)
{
    Graph01->StatusBar1->Panels(0)->setText(QString());
    Graph01->OpenDialog1->FileName = path;
    ZelPlan->SpeedButton14->setTag(0);
    ZelPlan->SpeedButton14Click(ZelPlan);
    check_quiet(QStringLiteral("open again"));
    save_as(path);
}

void list_rows()
{
    for (rows()->First(); !rows()->Eof(); rows()->Next())
        std::printf("    %-5s %-16s x=%s y=%s\n", qPrintable(rows()->FieldByName(QStringLiteral("LK")).AsString()),
                    qPrintable(rows()->FieldByName(QStringLiteral("Bauteil")).AsString()),
                    qPrintable(rows()->FieldByName(QStringLiteral("X1")).AsString()),
                    qPrintable(rows()->FieldByName(QStringLiteral("Y1")).AsString()));
}

// The editor as it shows the sample, for a look at what was built.
void show_editor(const QString& name)
{
    const QString folder = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    Graph01->PaintBox1->Repaint();
    Graph01->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

}  // namespace

int run(const QString& install, const QString& output, const QString& filter)
{
    std::vector<const Sample*> wanted;
    for (const Sample& s : samples())
        if (filter.isEmpty() || QString::fromUtf8(s.file).contains(filter))
            wanted.push_back(&s);
    if (wanted.empty()) {
        std::fprintf(stderr, "no sample file name contains \"%s\"\n", qPrintable(filter));
        return 1;
    }
    QDir().mkpath(output);
    if (wanted.size() > 1) {
        // Each sample is built by a program of its own, started fresh as a
        // user starts it: nothing one construction left in the windows
        // reaches the next.
        int failed = 0;
        for (const Sample* s : wanted) {
            std::fflush(stdout);
            const QStringList arguments{install, output, QString::fromUtf8(s->file)};
            if (QProcess::execute(QCoreApplication::applicationFilePath(), arguments) != 0)
                ++failed;
        }
        return failed == 0 ? 0 : 1;
    }
    const Sample& sample = *wanted.front();

    tool_session::OffscreenSession session(install);
    if (!session.ok())
        return 1;

    const QString name = QString::fromUtf8(sample.file);
    const QString path = QDir(output).filePath(name);
    bool built = true;
    {
        ScriptedDialogHost host;
        g_host = &host;
        try {
            sample.build();
            std::printf("%s\n", sample.file);
            list_rows();
            save_as(path);
            settle(path);
            show_editor(QFileInfo(name).completeBaseName());
        } catch (const std::exception& e) {
            built = false;
            std::printf("%s FAILED: %s\n", sample.file, e.what());
            list_rows();
        }
        g_host = nullptr;
    }
    return built ? 0 : 1;
}

}  // namespace sample_tool
