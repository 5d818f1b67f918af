// The ceiling result diagram: extremes and classes on the workbench, the
// stress check with its warning, the fire case, and the pictures on screen
// and for the report.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Graphics.h"
#include "Grids.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "NumberRoutines.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"
#include "speicher.h"
#include "speicher_paint04.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using pontix_test::ohne;

// LB_XYZ lines of a 1 m rail: deflection w(x) and moment M(x), Wy 12.5.
void diagram_lines(double wMin, double wMax, double mMin, double mMax, const QString& wy = QStringLiteral("12,500"))
{
    // The 101 stations stand 10 mm apart. Deflection runs in a straight line from wMin at x = 0 to
    // wMax at x = 1000, so both extremes sit on the rail ends.
    QStringList lines;
    for (int x = 0; x <= 1000; x += 10) {
        const double t = x / 1000.0;
        const double w = wMin + (wMax - wMin) * t;
        // The moment is zero except at two stations, mMax at 500 and mMin at 700, so each extreme
        // can come from one known line only.
        const double m = x == 500 ? mMax : (x == 700 ? mMin : 0);
        // Fields by index: 0 is x, 1 and 2 both hold the deflection, 3 is the section modulus, 4
        // the moment. FormatFloat takes the decimal separator from FormatSettings, so init() must
        // have set the comma before this is called, to match the literal modulus text.
        lines << FormatFloat("0000000.0", x) + ';' + FormatFloat("0.000000", w) + ';' + FormatFloat("0.000000", w) + ';'
                     + wy + ';' + FormatFloat("0.000000", m) + ';';
    }
    berechnung_DE->LB_XYZ->items().setText(lines.join("\r\n"));
    // One rail: start 0, y 300, length 1000 mm, width 41, name R, 2,00 kg/m. Its length has to
    // agree with the last station written above.
    berechnung_DE->LB_MS->items().setText("000000;000300;001000;000041;R;2,00;");
}

// Gives the canvas on which the screen diagram is drawn, after sizing its bitmap to the paint box.
// Call it before startRecording(), because the recording belongs to this canvas. The bitmap keeps
// ownership.
TCanvas* screen_canvas()
{
    TBitmap* b = speicher_paint04->Image_PB04->Picture()->Bitmap();
    b->SetSize(Graph01->PaintBox4->width(), Graph01->PaintBox4->height());
    return b->Canvas();
}

// Puts the results page back to a known start, so that a caption or warning found later was
// written by the test's own run. The start text "0,00" also differs from the plain "0" that
// zeroModulus() expects.
void reset_results()
{
    for (TPanel* p : {Statik1->maxD, Statik1->minD, Statik1->maxM, Statik1->minM, Statik1->maxBS})
        p->setCaption("0,00");
    datenformular->Fehler04->setTag(0);
    Statik1->Memo1->lines().Clear();
}

}

// Most tests write the calculation form's lists directly, click darstellung and read the captions,
// the warnings in Memo1 or the recorded canvas operations. That keeps the expected figures
// independent of the rail calculation; pictures() alone runs the whole chain from database rows.
class TestCeilingDiagram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, which could not run without
        // the forms.
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(0);   // the rail extent comes from the drawing's end
        ZelPlan->BS_OF->setTag(0);
    }
    // The forms go while dir_ still exists, since the temporary directory is removed only with the
    // test object.
    void cleanupTestCase() { destroy_all_forms(); }

    // Qt Test calls this before each test function and each data row, so whatever one of them
    // changes in the shared forms has to be put back here.
    void init()
    {
        host_ = std::make_unique<ScriptedDialogHost>();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        matrix4C->DE_AN_Pontix->setDown(true);
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->feuer->setTag(0);
        ZelPlan->feuer1->setTag(0);
        Statik1->Image_brand->setVisible(false);
        Statik1->RG_brand->setVisible(false);
        Statik1->Edit1->setText("100");
        // The permissible stress for stressCheck(). fireCaseStress() ends with 20,9 in this panel,
        // so it must be written anew each time.
        Statik1->Panel11->setCaption("160,0");
        Graph01->Edit6->setText("1000");
        Graph01->ScrollBar2->setPosition(0);
        DBTeile->setTag(0);
        reset_results();
    }
    void cleanup() { matrix4C->DE_AN_Pontix->setDown(false); }

    void deflectionExtremes()
    {
        diagram_lines(-0.2, 2.341, 0, 0);
        berechnung_DE->darstellung->Click();
        // The largest deflection is not rounded to the nearest hundredth: 2.341 would then read
        // 2,34, but 2,35 is expected.
        QCOMPARE(Statik1->maxD->caption(), QStringLiteral("2,35"));
        QCOMPARE(Statik1->minD->caption(), QStringLiteral("-0,20"));
        // Automatic recalculation off: the smallest deflection shows 0.
        ZelPlan->SpeedButton28->setDown(false);
        berechnung_DE->darstellung->Click();
        QCOMPARE(Statik1->minD->caption(), QStringLiteral("0,00"));
        // Fire-case deformations known: whole millimetres.
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->feuer1->setTag(1);
        // In whole millimetres 2.841 reads 3 and -0.7 reads -1.
        diagram_lines(-0.7, 2.841, 0, 0);
        berechnung_DE->darstellung->Click();
        QCOMPARE(Statik1->maxD->caption(), QStringLiteral("3"));
        QCOMPARE(Statik1->minD->caption(), QStringLiteral("-1"));
    }

    // The axis of the deflection band: A 3 gives ticks at 0, 1, 2 and 3 mm,
    // only the last labelled; the ticks of a 0.8 m rail.
    void axesAndTicks()
    {
        // The moments -850.3 and 1200 differ in size, yet the scale is labelled alike on both
        // sides, -2000 and 2000. The captions further down keep the exact extremes.
        diagram_lines(-0.2, 2.341, -850.3, 1200);
        Graph01->Edit6->setText("800");
        TCanvas* c = screen_canvas();
        c->startRecording();
        berechnung_DE->darstellung->Click();
        c->stopRecording();
        QStringList texts;
        int axisTicks = 0;
        for (const CanvasOp& op : c->recording()) {
            if (op.name == QLatin1String("TextOut"))
                texts << op.text;
            // A tick is a line from x = 18 to x = 22. The bound on y leaves out ticks higher up in
            // the picture, so that only those of the deflection band are counted.
            if (op.name == QLatin1String("LineTo") && op.args.size() == 4 && op.args[0] == 18 && op.args[2] == 22
                && op.args[1] >= 170)
                ++axisTicks;
        }
        QCOMPARE(axisTicks, 4);
        QVERIFY2(texts.contains("  3"), qPrintable(texts.join('|')));
        QVERIFY(texts.contains("mm"));
        QVERIFY(texts.contains("Nm"));
        QVERIFY(texts.contains("-2000"));
        QVERIFY(texts.contains("2000"));
        // The two x[m] labels differ only in their number of spaces. The list is searched for
        // whole strings, so each label must have been drawn in its own right.
        QVERIFY(texts.contains("1     x[m]"));
        QVERIFY(texts.contains("1      x[m]"));
        QVERIFY(texts.contains("0,25"));
        QCOMPARE(Statik1->maxM->caption(), QStringLiteral("1200,0"));
        QCOMPARE(Statik1->minM->caption(), QStringLiteral("-850,3"));
    }

    // The class bar: a span rated L/150 is yellow and, on a rail held only
    // by angle brackets, raises the deflection warning once.
    void classBar_data()
    {
        // The supports decide only about the warning. Ratings, yellow bar and results page are
        // expected to be the same in all three rows.
        QTest::addColumn<QStringList>("supports");
        QTest::addColumn<bool>("warns");
        QTest::newRow("two angle brackets") << QStringList{"WK", "WK"} << true;
        QTest::newRow("a threaded rod among them") << QStringList{"WK", "GW"} << false;
        QTest::newRow("a single support") << QStringList{"WK"} << false;
    }
    void classBar()
    {
        QFETCH(QStringList, supports);
        QFETCH(bool, warns);
        TADOQuery* a = DataModule1->ADOQuery_BE_ABSCHN;
        // The query is closed before the table is refilled and opened afterwards, so that it reads
        // the new supports and not the rows it held before. They stand at x = 300 and 800.
        a->Close();
        DataModule1->ADOConnection_BE->Execute("delete from abschn");
        for (int i = 0; i < supports.size(); ++i)
            DataModule1->ADOConnection_BE->Execute(
                QStringLiteral("insert into abschn (LK, X1) values ('%1', %2)").arg(supports[i]).arg(300 + 500 * i));
        a->Open();
        QStringList lines;
        for (int x = 0; x <= 1000; x += 10) {
            const double t = (x - 300) / 500.0;
            // A parabola over the span 300 to 800 with its peak at x = 550: 4 * 0.5 * 0.5 * 500 /
            // 150 = 3.333 mm, which is 1/150 of the 500 mm span. Both overhangs stay at zero.
            const double w = x > 300 && x < 800 ? 4 * t * (1 - t) * (500.0 / 150) : 0;
            lines << FormatFloat("0000000.0", x) + ';' + FormatFloat("0.000000", w) + ';' + FormatFloat("0.000000", w)
                         + ";12,500;0,000000;";
        }
        berechnung_DE->LB_XYZ->items().setText(lines.join("\r\n"));
        berechnung_DE->LB_MS->items().setText("000000;000300;001000;000041;R;2,00;");
        TStringGrid* g3 = berechnung_DE->StringGrid3;
        g3->setColCount(10);
        // After the label column each section takes three cells: start, length, end. This gives
        // the overhang 0 to 300, the span 300 to 800 and the overhang 800 to 1000, hence three
        // ratings below, the span at index 1.
        const QStringList row1{"", "0", "300", "300", "300", "500", "800", "800", "200", "1000"};
        for (int c = 0; c < 10; ++c)
            g3->setCells(c, 1, row1[c]);
        TCanvas* c = screen_canvas();
        // What a run without the rating left on the results page.
        Statik1->Panel16nn->setCaption(QString());
        Statik1->Memo4->setText(lookup_text(118, 0) + QStringLiteral(" [ - ]"));
        c->startRecording();
        berechnung_DE->darstellung->Click();
        // The second run checks that the warning is not added again; the count below must still be
        // 1.
        berechnung_DE->darstellung->Click();
        c->stopRecording();
        const QStringList ratings = speicher->Abschnitte_xx->lines().list();
        QCOMPARE(ratings.size(), 3);
        // The results page rates the ceiling rail as the sections window
        // does: the sagging section 300 to 800, L/150.
        QCOMPARE(Statik1->Panel16nn->caption().trimmed(), QStringLiteral("< L/150"));
        QVERIFY2(Statik1->Memo4->text().contains(QStringLiteral("300")) && Statik1->Memo4->text().contains(QStringLiteral("800")),
                 qPrintable(Statik1->Memo4->text()));
        // Only the start is compared, as the deflection was written with six decimals: 500 /
        // 3.333333 is slightly more than 150.
        QVERIFY(extract_field(ratings[1], 9).startsWith(QStringLiteral("150,0000")));
        QCOMPARE(extract_field(ratings[1], 11), QStringLiteral("T"));
        bool yellow = false;
        for (const CanvasOp& op : c->recording())
            yellow = yellow || (op.name == QLatin1String("LineTo") && op.penColor == clYellow && op.args[1] == 3);
        QVERIFY(yellow);
        const QString warning = lookup_text(284, 0) + ' ' + lookup_text(440, 0) + " >L/200 ... <L/100";
        int count = 0;
        for (const QString& l : Statik1->Memo1->lines().list())
            count += l == warning;
        QCOMPARE(count, warns ? 1 : 0);
    }

    // sigma = M / W against the permissible stress shown in Panel11.
    void stressCheck_data()
    {
        QTest::addColumn<double>("moment");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("fails");
        // 2000 Nm over 12.5 cm^3 is 2,000,000 / 12,500 = 160 N/mm^2. The stress is judged as
        // rounded to one decimal: 160.04 becomes 160,0 and passes, 160.06 becomes 160,1 and fails.
        QTest::newRow("160") << 2000.0 << "160" << false;
        QTest::newRow("160.04") << 2000.5 << "160" << false;
        QTest::newRow("160.06") << 2000.75 << "160,1" << true;
    }
    void stressCheck()
    {
        QFETCH(double, moment);
        QFETCH(QString, shown);
        QFETCH(bool, fails);
        diagram_lines(0, 1, 0, moment);
        berechnung_DE->darstellung->Click();
        QCOMPARE(Statik1->maxBS->caption(), shown);
        QCOMPARE(Statik1->maxBS->color() == clRed, fails);
        const QString warning = lookup_text(410, 0) + QStringLiteral(" 160,0 N/mm^2!");
        QCOMPARE(Statik1->Memo1->lines().IndexOf(warning) >= 0, fails);
        if (fails) {
            QCOMPARE(Statik1->PageControl1->activePageIndex(), 8);
            // A second paint adds nothing.
            const int count = Statik1->Memo1->lines().Count();
            berechnung_DE->darstellung->Click();
            QCOMPARE(Statik1->Memo1->lines().Count(), count);
        }
    }

    // Fire case: the permissible stress and the section modulus come from
    // the fire-case store.
    void fireCaseStress()
    {
        Statik1->Image_brand->setVisible(true);
        ZelPlan->feuer1->setTag(1);
        brand->Panel24->setCaption("20,9");
        // The modulus here is in mm^3: 200,000 Nmm / 5000 = 40 N/mm^2, above 20,9. With the 12,5
        // cm^3 of the station lines it would be 16 and pass, so the red panel proves which modulus
        // was used.
        brand->Panel5->setCaption("5000");
        diagram_lines(0, 1, 0, 200);
        berechnung_DE->darstellung->Click();
        QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("20,9"));
        QCOMPARE(Graph01->Panel14->caption(), QStringLiteral("fy,zul = 20,9 N/mm^2"));
        QCOMPARE(Statik1->maxBS->caption(), QStringLiteral("40"));
        QCOMPARE(Statik1->maxBS->color(), clRed);
        QVERIFY(Statik1->Memo1->lines().IndexOf(lookup_text(410, 0) + QStringLiteral(" 20,9 N/mm^2!")) >= 0);
    }

    // A zero section modulus is told instead of dividing by it.
    void zeroModulus()
    {
        diagram_lines(0, 1, 0, 500, "0,000");
        berechnung_DE->darstellung->Click();
        // The run has to write this "0" itself, since reset_results() left "0,00".
        QCOMPARE(Statik1->maxBS->caption(), QStringLiteral("0"));
        QVERIFY(Statik1->Memo1->lines().IndexOf(lookup_text(284, 0) + QStringLiteral(" Wy = 0")) >= 0);
    }

    // A real chain on screen and in the report picture.
    void pictures()
    {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        auto row = [](const QString& lk, double x, const QVariantMap& f) { pontix_test::append_element(ohne(), lk, "", x, f); };
        row("NC7", 0, {{"XL1", 3.0}, {"Y", 300.0}, {"XL2", 41.0}, {"W10", 3.3}, {"W11", 7.1}, {"W12", 2.5}, {"W21", 210000}});
        for (double x : {250.0, 1300.0, 2700.0})
            row("BA", x, {{"Y", 300.0}});
        row("QK", 0, {{"XL1", 3000.0}, {"Kraft1", 0.3}, {"Y1", 300.0}});
        row("KF", 1900, {{"Kraft1", 0.8}, {"Y", 300.0}});
        ZelPlan->Timer2->setTag(1);
        // The order matters: loads first, then bending, the moment correction and the anchor
        // forces, each step building on what the one before left in the form.
        for (TButton* b : {berechnung_DE->berechnung_DE_AN_a, berechnung_DE->biegung_a, berechnung_DE->mom_korr,
                           berechnung_DE->kraft_anker})
            b->Click();
        Statik1->Edit1->setText("25");
        Graph01->show();
        Graph01->resize(1100, 500);
        Graph01->PaintBox4->setVisible(true);
        // The alignment is released first, otherwise the parent would set the size again and
        // override these bounds.
        Graph01->PaintBox4->setAlign(alNone);
        Graph01->PaintBox4->setBounds(0, 0, 900, 260);
        Graph01->PaintBox4Paint(nullptr);
        QVERIFY(Statik1->maxD->caption() != QLatin1String("0,00"));
        // Three anchors at 250, 1300 and 2700 divide the 3 m rail into two overhangs and two
        // spans, four sections in all.
        QVERIFY(speicher->Abschnitte_xx->lines().Count() >= 4);
        if (!qEnvironmentVariableIsEmpty("PONTIX_SCREENSHOTS"))
            speicher_paint04->Image_PB04->Picture()->Bitmap()->SaveToFile(
                QDir(qEnvironmentVariable("PONTIX_SCREENSHOTS")).filePath("ceiling_diagram_screen.png"));

        // The tag -1 sends the same drawing step to the report picture instead of the screen
        // bitmap; it is set back to 0 straight after the run.
        DBTeile->setTag(-1);
        ZelPlan->Edit3->setText("2");
        TBitmap* print = zwspeicher->Image1->Picture()->Bitmap();
        print->SetSize(2000, 1700);
        print->Canvas()->Brush().setColor(clWhite);
        print->Canvas()->FillRect(Rect(0, 0, 2000, 1700));
        print->Canvas()->startRecording();
        const int fontHeight = print->Canvas()->Font().height();
        berechnung_DE->darstellung->Click();
        print->Canvas()->stopRecording();
        DBTeile->setTag(0);
        // The labels are drawn enlarged by the print factor; the canvas gets
        // its font back, or the next report's diagram is enlarged once more.
        QCOMPARE(print->Canvas()->Font().height(), fontHeight);
        bool below = false;
        // 1040 is 520 * 2. A line at this height shows that the diagram was moved down the page
        // and not drawn at the top.
        for (const CanvasOp& op : print->Canvas()->recording())
            below = below || (op.name == QLatin1String("LineTo") && op.args.size() == 4 && op.args[1] >= 1040);
        QVERIFY(below);   // shifted down by 520 * k
        QVERIFY(print->Canvas()->recording().size() > 100);
        if (!qEnvironmentVariableIsEmpty("PONTIX_SCREENSHOTS"))
            print->SaveToFile(QDir(qEnvironmentVariable("PONTIX_SCREENSHOTS")).filePath("ceiling_diagram_print.png"));
        ZelPlan->Timer2->setTag(0);
    }

private:
    QTemporaryDir dir_;
    // Takes the message boxes in place of a user, so that no test waits for a click. init() makes
    // a new one each time.
    std::unique_ptr<ScriptedDialogHost> host_;
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated moc file has to be included
// after it.
PONTIX_TEST_MAIN(TestCeilingDiagram)
#include "tst_ceiling_diagram.moc"
