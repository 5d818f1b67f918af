// The height scale in the running program: its values come from the
// workbench, the environment, the editor and the main window, and each
// target draws on its own picture.
#include "testmain.h"

#include "Buttons.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "Graphics.h"
#include "HeightScale.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "screenshot.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

QImage& editor_image()
{
    return *Graph01->PaintBox1->Canvas()->image();
}

QImage& report_image()
{
    return *zwspeicher->Image1->Canvas()->image();
}

void clear(QImage& image)
{
    image.fill(Qt::white);
}

QColor colour(TColor c)
{
    return to_qcolor(c);
}

}  // namespace

class TestHeightScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void values_come_from_the_windows_data();
    void values_come_from_the_windows();
    void editor_scale_under_a_ceiling_of_800_mm();
    void wall_construction_starts_at_the_floor();
    void result_axes_in_the_report_image();
    void destination_keeps_its_pen_and_font();

private:
    QTemporaryDir dir_;
};

void TestHeightScale::initTestCase()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    create_all_forms();
    ZelPlan->Timer2->setEnabled(false);  // these tests do not run the program's start-up
    const QString db = pontix_test::install_dir();
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = db + "/" + f;
        QVERIFY2(QFile::copy(from, dir_.filePath(QFileInfo(from).fileName())), qPrintable(from));
    }
    DataModule1->setConnectionStrings(dir_.path());
    Graph01->setBounds(0, 0, 900, 700);
    // The construction-kind buttons size the drawing area; these tests need a tall one.
    Graph01->Panel4a->setHeight(600);
    Graph01->Show();
    QCoreApplication::processEvents();
    QVERIFY(!editor_image().isNull());
    QVERIFY(editor_image().height() > 460);
}

void TestHeightScale::cleanupTestCase()
{
    destroy_all_forms();
}

// A small construction: member line at y 400 (300 + 300 - 200) at 50 %, a
// ceiling 800 mm above it and the floor 100 mm below.
void TestHeightScale::init()
{
    Statik1->Edit1->setText("50");
    Statik1->Panel15->setCaption("300");
    Statik1->Panel12->setCaption("300");
    datenformular->lage0->setText("100");
    datenformular->Edit3->setText("800");
    Graph01->Edit6->setText("4000");
    ZelPlan->Edit3->setText("2");
    for (TSpeedButton* b : {konstruktionsauswahl->SP_DE, konstruktionsauswahl->SP_DEFB, konstruktionsauswahl->SP_FB})
        b->setDown(false);
    clear(editor_image());
}

void TestHeightScale::values_come_from_the_windows_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("report");
    QTest::newRow("editor") << 0 << false;
    QTest::newRow("result overview") << 1 << false;
    QTest::newRow("report") << 2 << true;
    QTest::newRow("report results") << 3 << true;
    QTest::newRow("report wall") << 4 << true;
    QTest::newRow("editor wall") << 5 << false;
}

void TestHeightScale::values_come_from_the_windows()
{
    QFETCH(int, target);
    QFETCH(bool, report);
    konstruktionsauswahl->SP_DEFB->setDown(true);
    const HeightScaleInput in = read_height_scale_input(target);
    QCOMPARE(in.target, target);
    QCOMPARE(in.scale, 50.0);
    QCOMPARE(in.member_line, 400.0);
    QCOMPARE(in.lage0, 100.0);
    QCOMPARE(in.ceiling, 800.0);
    QCOMPARE(in.member_extent, 4000.0);
    QCOMPARE(in.print_factor, 2);
    QVERIFY(!in.hung_from_ceiling);
    QVERIFY(in.on_floor);
    // The lines run across the editor canvas (the result overview too) or
    // across the report image.
    QCOMPARE(in.width, report ? zwspeicher->Image1->width() : Graph01->PaintBox1->width());
    QVERIFY(height_scale_destination(target) ==
            (report ? zwspeicher->Image1->Canvas()
                    : target == 1 ? Graph01->PaintBox5->Canvas() : Graph01->PaintBox1->Canvas()));
}

// 800 mm: minor lines every 100 mm (50 px), major every 500 mm (250 px);
// minor lines below the ceiling only, major ones one step beyond it.
void TestHeightScale::editor_scale_under_a_ceiling_of_800_mm()
{
    draw_height_scale(0);
    const QImage& img = editor_image();
    const int x = 400;
    for (int y : {350, 300, 250, 200, 100, 50})
        QCOMPARE(img.pixelColor(x, y), colour(clMoneyGreen));
    for (int y : {400, 150})
        QCOMPARE(img.pixelColor(x, y), colour(clSkyBlue));
    QCOMPARE(img.pixelColor(x, 0), QColor(Qt::white));  // 800 mm is the ceiling: no line
    QCOMPARE(img.pixelColor(x, 450), QColor(Qt::white));
    // The axis at x 20 from the member line up, and the lines start at 15.
    QCOMPARE(img.pixelColor(20, 220), QColor(Qt::black));
    QCOMPARE(img.pixelColor(16, 350), colour(clMoneyGreen));
    QCOMPARE(img.pixelColor(14, 350), QColor(Qt::white));
    QCOMPARE(img.pixelColor(img.width() - 2, 350), colour(clMoneyGreen));
    // Labels at the left edge.
    bool label = false;
    for (int y = 140; y < 156; ++y)
        for (int x0 = 0; x0 < 14; ++x0)
            label = label || img.pixelColor(x0, y) == QColor(Qt::black);
    QVERIFY(label);
    QLabel shot;
    shot.setPixmap(QPixmap::fromImage(img));
    shot.resize(img.size());
    pontix_test::save_screenshot(&shot, "height_scale_editor");
}

void TestHeightScale::wall_construction_starts_at_the_floor()
{
    // lage0 100 mm at 50 %: the base moves 50 px down to the floor.
    draw_height_scale(5);
    const QImage& img = editor_image();
    QCOMPARE(img.pixelColor(400, 450), colour(clSkyBlue));
    QCOMPARE(img.pixelColor(400, 400), colour(clMoneyGreen));
    QCOMPARE(img.pixelColor(400, 200), colour(clSkyBlue));
    QCOMPARE(img.pixelColor(20, 440), QColor(Qt::black));
}

// Target 3 at print factor 2: the axes 400 x 2 px right of the scale's
// origin, pen 2 px wide, and the floor ticks at the base.
void TestHeightScale::result_axes_in_the_report_image()
{
    zwspeicher->Image1->setBounds(0, 0, 1320, 1560);
    zwspeicher->Image1->Picture()->Bitmap()->SetSize(1320, 1560);
    clear(report_image());
    Statik1->Panel15->setCaption("400");
    konstruktionsauswahl->SP_FB->setDown(true);
    draw_height_scale(3);
    const QImage& img = report_image();
    // y0 500, H = 800 mm = 400 px: axes from y 100 to 500 at x 930 and 1170.
    auto axis_at = [&img](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            if (img.pixelColor(x + dx, y) == QColor(Qt::black))
                return true;
        return false;
    };
    for (int x : {930, 1170}) {
        QVERIFY(axis_at(x, 320));
        QVERIFY(axis_at(x, 110));
        QVERIFY(!axis_at(x, 90));
    }
    QVERIFY(!axis_at(1050, 320));
    // Floor construction: the M(y) and x(y) base lines at y0 with end ticks.
    QCOMPARE(img.pixelColor(900, 500), QColor(Qt::black));
    QCOMPARE(img.pixelColor(1100, 500), QColor(Qt::black));
    QVERIFY(axis_at(820, 493));
    QCOMPARE(img.pixelColor(900, 493), QColor(Qt::white));
    // Minor lines start at 380 x 2 px.
    QCOMPARE(img.pixelColor(762, 450), colour(clMoneyGreen));
    QCOMPARE(img.pixelColor(758, 450), QColor(Qt::white));
}

void TestHeightScale::destination_keeps_its_pen_and_font()
{
    TCanvas* editor = Graph01->PaintBox1->Canvas();
    editor->Pen().setColor(clRed);
    editor->Pen().setWidth(3);
    const int font_height = editor->Font().height();
    ZelPlan->Edit3->setText("3");
    zwspeicher->Image1->Canvas()->Font().setHeight(-11);
    draw_height_scale(0);
    draw_height_scale(2);
    draw_height_scale(2);
    QCOMPARE(editor->Pen().color(), clRed);
    QCOMPARE(editor->Pen().width(), 3);
    QCOMPARE(editor->Font().height(), font_height);
    QCOMPARE(zwspeicher->Image1->Canvas()->Font().height(), -11);
    editor->Pen().setColor(clBlack);
    editor->Pen().setWidth(1);
}

PONTIX_TEST_MAIN(TestHeightScale)
#include "tst_heightscale.moc"
