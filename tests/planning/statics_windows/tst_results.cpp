// The result views of the statics: the diagram of moments and deflection
// below the drawing, the overview beside a vertical member, and their
// pictures for the reports.
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "BeamSolverState.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "Graphics.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "StaticsAccess.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "construction_rows.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
using pontix_test::ohne;

// A member of length L bending as a parabola: deflection f (mm) and moment
// m (Nm) at mid-span, section modulus 4.829 cm^3.
void fill_deflection_line(double L, double f, double m)
{
    TStrings& items = speicher->ListB_XYV->items();
    items.Clear();
    for (int i = 0; i <= 40; ++i) {
        const double x = L * i / 40;
        const double shape = 4 * x * (L - x) / (L * L);
        items.Add(FormatFloat("0000000.00", x) + ";" + FloatToStr(f * shape) + ";" + FloatToStr(f * shape) + ";4,829;"
                  + FloatToStr(m * shape) + ";;");
    }
}

void save_picture(const QString& name)
{
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (!dir.isEmpty())
        zwspeicher->Image1->Picture()->SaveToFile(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Paints the diagram into the report picture (print factor 1) and keeps what
// was drawn: the labels and the lowest point of the blue deflection line.
struct ResultsDiagramTrace {
    QStringList labels;
    int deepestBlue = -1;
};

ResultsDiagramTrace trace_results_diagram()
{
    ZelPlan->Edit3->setText("1");
    TBitmap* picture = zwspeicher->Image1->Picture()->Bitmap();
    picture->SetSize(1320, 900);
    picture->Canvas()->startRecording();
    DBTeile->setTag(-1);
    Graph01->PaintBox4Paint(nullptr);
    DBTeile->setTag(0);
    picture->Canvas()->stopRecording();
    ResultsDiagramTrace trace;
    for (const CanvasOp& op : picture->Canvas()->recording()) {
        if (op.name == QLatin1String("TextOut"))
            trace.labels << op.text;
        if (op.name == QLatin1String("LineTo") && op.penColor == clBlue && op.args.size() == 4)
            trace.deepestBlue = std::max({trace.deepestBlue, op.args[1], op.args[3]});
    }
    return trace;
}

void reset_readouts()
{
    for (TPanel* p : {Statik1->maxD, Statik1->minD, Statik1->maxM, Statik1->minM, Statik1->maxBS})
        p->setCaption("0,00");
}
}  // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void diagram_of_a_wall_construction();
    void stress_above_the_permissible_warns_once();
    void diagram_off_screen();
    void overview_beside_a_ceiling_construction();
    void rating_without_a_paint();
    void deflection_axis_in_the_fire_case();
    void fire_case_deformations_and_stress();

private:
    void wall_construction();
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestResults::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestResults::cleanupTestCase()
{
    destroy_all_forms();
}

void TestResults::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Statik1->konstruk->setCaption("0");
    Statik1->Edit1->setText("50");
    Statik1->Memo1->lines().Clear();
    datenformular->Fehler04->setTag(0);
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->feuer->setTag(0);
    ZelPlan->feuer1->setTag(0);
    Statik1->Image_brand->setVisible(false);
    Statik1->RG_brand->setVisible(false);
    brand->setTag(0);
    DBTeile->setTag(0);
    Graph01->ScrollBar2->setPosition(0);
    reset_readouts();
}

void TestResults::cleanup()
{
    DBTeile->setTag(0);
    Graph01->PaintBox4->setVisible(false);
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestResults::wall_construction()
{
    pontix_test::append_element(ohne(), "MS", "40/45/3,00", 0, {{"XL1", 2.0}});
    pontix_test::append_element(ohne(), "LL", {}, 0);
    pontix_test::append_element(ohne(), "FL", {}, 2000);
    pontix_test::append_element(ohne(), "KF", {}, 1000, {{"Kraft1", 2.0}, {"Richtung", 0}});
    Graph01->C1->Click();
    fill_deflection_line(2000, 5.0, 1000.0);
}

void TestResults::diagram_of_a_wall_construction()
{
    wall_construction();
    Statik1->Panel11->setCaption("235,0");
    Graph01->PaintBox4->setVisible(true);
    Graph01->PaintBox4Paint(nullptr);
    QCOMPARE(Statik1->maxD->caption(), QStringLiteral("5,01"));
    QCOMPARE(Statik1->minD->caption(), QStringLiteral("0,00"));
    QCOMPARE(Statik1->maxM->caption(), QStringLiteral("1000,0"));
    QCOMPARE(Statik1->maxBS->caption(), QStringLiteral("207,1"));
    QCOMPARE(Statik1->maxBS->color(), clBtnFace);
    // 2000 mm bending 5 mm: ratio 400.
    QCOMPARE(Statik1->Panel16nn->caption(), QStringLiteral(" < L/300"));
    QCOMPARE(Statik1->Memo4->lines().list(), QStringList{"im Abschnitt [0 - 2000]"});
    QCOMPARE(speicher->Abschnitte_xx->lines().Count(), 2);
    QCOMPARE(Graph01->Panel1->tag() > 0, true);
    // The rating band is green where the span is rated, white outside.
    const QImage shown = Graph01->PaintBox4->grab().toImage();
    QCOMPARE(QColor(shown.pixel(Graph01->PaintBox4->width() / 3, 3)), QColor(0, 128, 0));
    pontix_test::save_screenshot(Graph01, "results_diagram_wall");
}

void TestResults::stress_above_the_permissible_warns_once()
{
    wall_construction();
    Statik1->Panel11->setCaption("160,0");
    Graph01->PaintBox4->setVisible(true);
    Graph01->PaintBox4Paint(nullptr);
    Graph01->PaintBox4Paint(nullptr);
    QCOMPARE(Statik1->maxBS->color(), clRed);
    int n = 0;
    for (const QString& line : Statik1->Memo1->lines().list())
        if (line.startsWith(QString::fromUtf8("Konstruktion überschreitet")))
            ++n;
    QCOMPARE(n, 1);
    QCOMPARE(datenformular->Fehler04->tag(), 1);
}

void TestResults::diagram_off_screen()
{
    wall_construction();
    ZelPlan->Edit3->setText("2");
    TBitmap* picture = zwspeicher->Image1->Picture()->Bitmap();
    picture->SetSize(1320, 1560);
    picture->Canvas()->Brush().setColor(clWhite);
    picture->Canvas()->FillRect(Rect(0, 0, 1320, 1560));
    DBTeile->setTag(-1);
    Graph01->PaintBox4Paint(nullptr);
    DBTeile->setTag(0);
    QCOMPARE(Statik1->maxD->caption(), QStringLiteral("5,01"));
    // The deflection curve stands below its zero line at 720 k... scaled by k = 2.
    bool blue = false;
    for (int y = 1440; y < 1560 && !blue; ++y)
        blue = picture->Canvas()->Pixels(40 + 1000 / 100 * 50, y) == clBlue;
    QVERIFY(blue);
    save_picture("results_diagram_wall_offscreen");
}

void TestResults::overview_beside_a_ceiling_construction()
{
    Statik1->konstruk->setCaption("1");
    datenformular->Edit3->setText("3000");
    Statik1->Panel12->setCaption("200");
    Statik1->Panel15->setCaption("400");
    pontix_test::append_kind_row(ohne(), pontix_test::kind_ceiling, 3000);
    pontix_test::append_element(ohne(), "MS", "40/45/3,00", 0, {{"XL1", 1.5}});
    pontix_test::append_element(ohne(), "LL", {}, 0, {{"Y", 2900.0}});
    pontix_test::append_element(ohne(), "FL", {}, 0, {{"Y", 1500.0}});
    Graph01->C1->Click();
    fill_deflection_line(1500, 3.0, 400.0);
    Graph01->PaintBox5->setVisible(true);
    Graph01->PaintBox5Paint(nullptr);
    QCOMPARE(Statik1->maxM->caption(), QStringLiteral("400,0"));
    // The read-out carries its +0.005 and then blocks the equal peak.
    QCOMPARE(Statik1->maxD->caption(), QStringLiteral("3,00"));
    QVERIFY(speicher->Abschnitte_xx->lines().Count() > 0);
    pontix_test::save_screenshot(Graph01, "results_overview_ceiling");

    TBitmap* picture = zwspeicher->Image1->Picture()->Bitmap();
    picture->SetSize(1320, 1560);
    picture->Canvas()->Brush().setColor(clWhite);
    picture->Canvas()->FillRect(Rect(0, 0, 1320, 1560));
    Statik1->massstab->setCaption("1400");
    ZelPlan->Edit3->setText("2");
    DBTeile->setTag(-1);
    Graph01->PaintBox5Paint(nullptr);
    DBTeile->setTag(0);
    save_picture("results_overview_ceiling_offscreen");
    Statik1->konstruk->setCaption("0");
}

void TestResults::rating_without_a_paint()
{
    wall_construction();
    fill_deflection_line(2000, 25.0, 1000.0);
    rate_member_deflections(2000);
    QCOMPARE(Statik1->Panel16nn->caption(), QStringLiteral(" > L/90"));
    QCOMPARE(Statik1->Panel16nn->color(), clRed);
}

// 4.2 mm of deflection: axis 0..5 mm in five steps; with the fire choice
// shown the axis is at least 0..20 mm in four steps and the same line is
// drawn a quarter as deep. The deflection zero line of the report picture
// lies at 720.
void TestResults::deflection_axis_in_the_fire_case()
{
    wall_construction();
    fill_deflection_line(2000, 4.2, 1000.0);
    Statik1->Panel11->setCaption("235,0");
    ResultsDiagramTrace trace = trace_results_diagram();
    QCOMPARE(Statik1->maxD->caption(), QStringLiteral("4,21"));
    QVERIFY2(trace.labels.contains("  5"), qPrintable(trace.labels.join('|')));
    QCOMPARE(trace.deepestBlue, 720 + 42);

    ZelPlan->feuer->setTag(1);
    Statik1->RG_brand->setVisible(true);
    trace = trace_results_diagram();
    QVERIFY2(trace.labels.contains("  20"), qPrintable(trace.labels.join('|')));
    QVERIFY(!trace.labels.contains("  5"));
    QCOMPARE(trace.deepestBlue, 720 + 10);
    // Without any line the axis falls back to 0..3 mm.
    speicher->ListB_XYV->items().Clear();
    trace = trace_results_diagram();
    QVERIFY2(trace.labels.contains("  3"), qPrintable(trace.labels.join('|')));
    QCOMPARE(trace.deepestBlue, -1);
}

// Fire-case deformations known: the member's own deflection is scaled up to
// the fire-case deflection, the stress uses the fire-case section modulus
// and is held against the fire-case permissible stress, warned once; the
// closing warning of the cold case stays off.
void TestResults::fire_case_deformations_and_stress()
{
    wall_construction();
    ZelPlan->feuer->setTag(1);
    ZelPlan->feuer1->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    brand->Panel20->setCaption("8,2");
    brand->Panel18->setCaption("1,0");
    brand->Panel24->setCaption("120");
    brand->Panel5->setCaption("5000");
    Statik1->Panel11->setCaption("235,0");
    ResultsDiagramTrace trace = trace_results_diagram();
    // 5 mm own deflection, 8.2 mm in the fire: factor 1.64; the axis is
    // scaled to 8.2 + 1.0 + 0.5 = 9.7 -> at least 15 -> 0..20 mm.
    QCOMPARE(speicher->Panel1->caption(), QStringLiteral("9,7"));
    QVERIFY2(trace.labels.contains("  20"), qPrintable(trace.labels.join('|')));
    QCOMPARE(trace.deepestBlue, 720 + 20);
    QCOMPARE(Statik1->maxD->caption(), QStringLiteral("9"));
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("120,0"));
    QCOMPARE(Graph01->Panel14->caption(), QStringLiteral("fy,zul = 120,0 N/mm^2"));
    // 1000 Nm over W = 5000 / 1000 cm^3.
    QCOMPARE(Statik1->maxBS->caption(), QStringLiteral("200"));
    QCOMPARE(Statik1->maxBS->color(), clRed);
    trace_results_diagram();
    const QStringList warnings = Statik1->Memo1->lines().list();
    QCOMPARE(warnings.filter(QString::fromUtf8("Konstruktion überschreitet")),
             QStringList{QString::fromUtf8("Konstruktion überschreitet den zulässigen Wert von 120,0 N/mm^2!")});
    QVERIFY2(!warnings.contains("Warnung!"), qPrintable(warnings.join('|')));
}

PONTIX_TEST_MAIN(TestResults)
#include "tst_results.moc"
