// The result views of the statics: the section deflection view, the
// fire-case window and the component load view.
#include "testmain.h"
#include "program_windows.h"

#include "Abschnitteu.h"
#include "Brandu.h"
#include "Bt_brechnungu.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "speicher.h"

#include <QTemporaryDir>

namespace {

// A rating line: start, end, rating in field 9, class in 10, marker in 11.
QString rating_line(int a, int b, double r, const QString& cls, const QString& marker)
{
    // The fields count from zero: eight semicolons after the end leave fields 2 to 8 empty, so the
    // rating lands in field 9. rating_line(0, 300, 150, " < L/150", "A1") gives
    // "0;300;;;;;;;;150,00; < L/150;A1;" while the decimal separator is the comma that init()
    // sets.
    return QStringLiteral("%1;%2;;;;;;;;%3;%4;%5;").arg(a).arg(b).arg(FormatFloat("0.00", r), cls, marker);
}

void set_ratings(const QStringList& lines)
{
    // The store is shared by the tests, so the lines of the one before must go first. The view
    // takes the new ones over when the caller runs FormActivate.
    speicher->Abschnitte_xx->lines().Clear();
    for (const QString& l : lines)
        speicher->Abschnitte_xx->lines().Add(l);
}

// The brush colour the view gives the class bar of row r.
TColor bar_colour(int r)
{
    TStringGrid* g = abschnitte->StringGrid1;
    TCanvas* c = g->Canvas();
    // Black is no expected bar colour, so a handler that draws without choosing a brush shows up
    // instead of passing with the colour of the cell before.
    c->Brush().setColor(clBlack);
    c->startRecording();
    // Drops what earlier calls recorded; otherwise the loop below would find the rectangle of an
    // older row.
    c->clearRecording();
    abschnitte->StringGrid1DrawCell(g, 7, r, Rect(0, 0, 100, 18), 0);
    c->stopRecording();
    for (const CanvasOp& op : c->recording())
        if (op.name == QLatin1String("Rectangle"))
            return op.brushColor;
    // No bar was drawn at all, which the callers see as a wrong colour.
    return clBlack;
}

}

class TestCeilingViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, which would otherwise use forms
        // that do not exist.
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->BS_OF->setTag(0);   // German texts
    }
    void cleanupTestCase() { destroy_all_forms(); }
    // Runs before each test function and each data row. The forms live through the whole run, so a
    // test that switches to the ceiling case or the fire case would otherwise change the results
    // of the next.
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        Statik1->konstruk->setCaption("0");
        brand->setTag(0);
    }

    void sectionViewLayout_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rows");
        // The grid has a header plus one row per line, with seven rows as the least. From 7 to 13
        // rows the height grows by 114, so 19 a row; 41 rows would need 899 at that step, and the
        // expected 600 is the upper limit.
        QTest::newRow("none") << 0 << 253 << 7;
        QTest::newRow("12") << 12 << 367 << 13;
        QTest::newRow("40") << 40 << 600 << 41;
    }
    void sectionViewLayout()
    {
        QFETCH(int, lines);
        QFETCH(int, height);
        QFETCH(int, rows);
        QStringList l;
        for (int i = 0; i < lines; ++i)
            l << rating_line(i * 100, i * 100 + 100, 300, " < L/300", "T");
        set_ratings(l);
        abschnitte->FormActivate(nullptr);
        QCOMPARE(abschnitte->height(), height);
        QCOMPARE(abschnitte->StringGrid1->rowCount(), rows);
        // The form itself is hidden here, so isVisible() would be false in either case;
        // isVisibleTo asks whether the panel would show along with the form.
        QCOMPARE(abschnitte->Panel12->isVisibleTo(abschnitte), false);
        QCOMPARE(abschnitte->Panel23->isVisibleTo(abschnitte), lines > 0);
        QCOMPARE(abschnitte->caption(), lookup_text(440, 0) + " - " + lookup_text(355, 0));
    }

    void sectionViewRows()
    {
        // Line n fills grid row n. The list mixes overhangs (A1, A2) with T sections, one section
        // of no length and one without a rating, so that the colour rules meet in one grid.
        set_ratings({rating_line(0, 300, 150, " < L/150", "A1"), rating_line(300, 1200, 150, " < L/150", "T"),
                     rating_line(1200, 1200, 0, "-", "T"), rating_line(1200, 2000, 99.9, " < L/100", "T"),
                     rating_line(2000, 2400, 39.9, " >> ", "T"), rating_line(2400, 2600, 200, " < L/200", "A2"),
                     rating_line(2600, 2700, 0, " ", "T")});
        abschnitte->FormActivate(nullptr);
        TStringGrid* g = abschnitte->StringGrid1;
        QCOMPARE(g->cells(2, 0), QStringLiteral("x1"));
        QCOMPARE(g->cells(2, 2), QStringLiteral("300"));
        QCOMPARE(g->cells(4, 2), QStringLiteral("1200"));
        QCOMPARE(g->cells(8, 1), QStringLiteral("150,00000"));
        // Row 3 runs from 1200 to 1200. It is folded away by its height, not removed, so the rows
        // after it keep the numbers of their lines.
        QCOMPARE(g->rowHeights(3), -1);
        QCOMPARE(g->rowHeights(2), 18);
        QVERIFY(abschnitte->Panel12->isVisibleTo(abschnitte));
        QCOMPARE(bar_colour(1), clGreen);    // an overhang is allowed L/100
        // The rating is 150 as in row 1, but the marker T holds the section to a stricter limit
        // than the overhang.
        QCOMPARE(bar_colour(2), clYellow);
        QCOMPARE(bar_colour(4), clRed);
        QCOMPARE(bar_colour(5), clFuchsia);
        QCOMPARE(bar_colour(6), clGreen);
        QCOMPARE(bar_colour(7), clGreen);
        // The fire case within its limit shows every bar green.
        brand->setTag(1);
        // Row 5 was fuchsia a moment ago with the same rating; the fire case alone turns it green.
        brand->Edit2->setText("0,8");
        QCOMPARE(bar_colour(5), clGreen);
        // Back to the normal case before the form is shown, so that the picture has the ordinary
        // colours.
        brand->setTag(0);
        abschnitte->show();
        abschnitte->FormActivate(nullptr);
        pontix_test::save_screenshot(abschnitte, "ceiling_sections");
        abschnitte->hide();
    }

    // Hung from the ceiling: positions measured from the ceiling's level.
    void sectionViewFromTheCeiling()
    {
        Statik1->konstruk->setCaption("1");
        datenformular->Edit3->setText("2800");
        set_ratings({rating_line(300, 1200, 250, " < L/250", "T")});
        abschnitte->FormActivate(nullptr);
        QCOMPARE(abschnitte->StringGrid1->cells(2, 0), QStringLiteral("y1"));
        // 2800 - 300 = 2500, and below it 2800 - 1200 = 1600: the start of the section becomes the
        // larger number.
        QCOMPARE(abschnitte->StringGrid1->cells(2, 1), QStringLiteral("2500"));
        QCOMPARE(abschnitte->StringGrid1->cells(4, 1), QStringLiteral("1600"));
        QVERIFY(abschnitte->Panel23->isVisibleTo(abschnitte));
        QVERIFY(abschnitte->Panel32->caption().isEmpty());
    }

    void fireCaseStore()
    {
        // No test here writes these panels, so they show what the window holds after the program's
        // start.
        QCOMPARE(brand->Panel16->caption(), QStringLiteral("30"));
        QCOMPARE(brand->Panel6->caption(), QStringLiteral("S235JR"));
        QCOMPARE(brand->Panel7->caption(), QStringLiteral("235"));
        QCOMPARE(brand->Panel8->caption(), QStringLiteral("1,0"));
        QCOMPARE(brand->Panel9->caption(), QStringLiteral("0,039"));
        QCOMPARE(brand->Panel17->caption(), QStringLiteral("0,0436"));
        QCOMPARE(brand->Panel3->caption(), QStringLiteral("406,56"));
        QCOMPARE(brand->Panel24->caption(), QStringLiteral("0"));
        QCOMPARE(brand->width(), 1000);
        TStringGrid* g = brand->StringGrid1;
        g->setCells(1, 2, "0");
        g->setCells(2, 2, "1000");
        g->setCells(3, 2, "2,5000");
        TCanvas* c = g->Canvas();
        c->startRecording();
        // The handler is called directly, without a paint event. The list of texts below depends
        // on the order of these three calls.
        brand->StringGrid1DrawCell(g, 0, 2, Rect(0, 0, 60, 20), 0);
        brand->StringGrid1DrawCell(g, 2, 2, Rect(0, 0, 50, 20), 0);
        brand->StringGrid1DrawCell(g, 3, 0, Rect(0, 0, 100, 20), 0);
        c->stopRecording();
        QStringList texts;
        for (const CanvasOp& op : c->recording())
            if (op.name == QLatin1String("TextOut")) {
                texts << op.text;
                QCOMPARE(op.fontColor, clBlue);
            }
        QCOMPARE(texts, (QStringList{"- 1 -", "1000", "max. Durchbiegung"}));
        brand->show();
        pontix_test::save_screenshot(brand, "ceiling_fire_case");
        brand->hide();
    }

    void componentLoadView()
    {
        TStringGrid* g = BT_berechnung->StringGrid1;
        speicher->Memo_AKWK->lines().Clear();
        BT_berechnung->Timer1->fire();
        // With an empty memo the button stays hidden, yet the timer must keep running so that
        // later results are noticed.
        QVERIFY(Statik1->Button15->isHidden());
        QCOMPARE(BT_berechnung->Timer1->interval(), 5000);
        QVERIFY(BT_berechnung->Timer1->enabled());
        speicher->Memo_AKWK->lines().Add("AK 41-300;x = 1200;y = 2800;M = 0,20 kNm <= 0,30 kNm;;;F = 2,00 kN <= 6,00 kN;;");
        // The moment exceeds its limit while the force does not, so the row must be marked in
        // columns 4 and 5 but not in 6.
        speicher->Memo_AKWK->lines().Add(QStringLiteral("WK 1;x = 300;y = 2800;M = 0,50 kNm > 0,13 kNm;überlastet;;F = 1,0 kN <= 2 kN;;"));
        // This line ends after the position; its missing fields must leave the cells in the plain
        // window colour.
        speicher->Memo_AKWK->lines().Add("GW M10;x = 2000;y = 2800");
        BT_berechnung->Timer1->fire();
        QVERIFY(!Statik1->Button15->isHidden());
        BT_berechnung->FormActivate(nullptr);
        QCOMPARE(g->rowCount(), 4);
        QCOMPARE(g->rowHeights(0), 30);
        QCOMPARE(BT_berechnung->caption(), lookup_text(712, 0) + " - " + lookup_text(230, 0));
        // The lambda returns a copy of the recording, which therefore survives the next
        // clearRecording.
        auto draw = [&](int c, int r) {
            TCanvas* cv = g->Canvas();
            cv->clearRecording();
            cv->startRecording();
            BT_berechnung->StringGrid1DrawCell(g, c, r, Rect(0, 0, 160, 20), 0);
            cv->stopRecording();
            return cv->recording();
        };
        auto fill = [&](int c, int r) {
            for (const CanvasOp& op : draw(c, r))
                if (op.name == QLatin1String("FillRect"))
                    return op.brushColor;
            return clBlack;
        };
        QCOMPARE(fill(4, 1), clWindow);
        QCOMPARE(fill(4, 2), clRed);
        QCOMPARE(fill(5, 2), clRed);
        QCOMPARE(fill(6, 2), clWindow);
        QCOMPARE(fill(4, 3), clWindow);
        bool found = false;
        // "x = 1200" is cut to the part behind the equals sign, and the blank in front of the
        // number stays.
        for (const CanvasOp& op : draw(2, 1))
            found = found || (op.name == QLatin1String("TextOut") && op.text == QLatin1String(" 1200"));
        QVERIFY(found);
        BT_berechnung->show();
        BT_berechnung->FormActivate(nullptr);
        pontix_test::save_screenshot(BT_berechnung, "ceiling_component_loads");
        BT_berechnung->hide();
    }

private:
    // Removes the directory when the test object goes, after cleanupTestCase has destroyed the
    // forms.
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestCeilingViews)
#include "tst_ceiling_views.moc"
