// A screen of higher density (here a scale of 2, set for this test by
// QT_SCALE_FACTOR): the drawing canvas and the grids paint with the screen's
// own pixels instead of painting at the base size and scaling the picture up,
// while the canvas keeps answering in its units (sizes, pixel reads, fills,
// the end point that a line leaves out).
#include "Canvas.h"
#include "Grids.h"
#include "PaintControls.h"
#include "screenshot.h"
#include "testmain.h"

#include <QWidget>

namespace {

// 2 × 2 blocks of the picture whose four pixels differ: none in a picture
// drawn at the base size and scaled up, many in one drawn at the density.
int mixed_blocks(const QImage& picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    int mixed = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb a = img.pixel(x, y);
            if (img.pixel(x + 1, y) != a || img.pixel(x, y + 1) != a || img.pixel(x + 1, y + 1) != a)
                ++mixed;
        }
    return mixed;
}

}  // namespace

class TestDenseScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QWidget probe;
        if (probe.devicePixelRatioF() != 2.0)
            QSKIP("the screen is not at a scale of 2 (QT_SCALE_FACTOR)");
    }

    /// At a scale of 1,5 or 2 the drawing was painted at 1x and scaled up.
    void paint_box_draws_with_the_screens_pixels_and_answers_in_units()
    {
        QWidget form;
        form.resize(200, 150);
        TPaintBox box(&form);
        box.setBounds(0, 0, 80, 60);
        box.setColor(clWhite);
        box.OnPaint = [&](TObject*) {
            TCanvas* c = box.Canvas();
            c->Brush().setColor(clYellow);
            c->FillRect(Rect(0, 0, 10, 10));
            c->Pen().setColor(clBlack);
            c->MoveTo(0, 59);
            c->LineTo(79, 12);  // a slope: its steps show the density
            c->Brush().setStyle(bsClear);
            c->Rectangle(10, 20, 30, 40);
            c->Font().setSize(8);
            c->TextOut(40, 40, QStringLiteral("Rohr 1"));
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
        box.Repaint();
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.size(), QSize(160, 120));
        QVERIFY2(mixed_blocks(shown) > 10, "the picture is the base size scaled up");
        pontix_test::save_screenshot(&box, QStringLiteral("dense_screen_paint_box"));

        TCanvas* c = box.Canvas();
        QCOMPARE(c->ClipRect(), Rect(0, 0, 80, 60));
        QCOMPARE(c->Pixels(5, 5), clYellow);
        QCOMPARE(c->Pixels(79, 59), clWhite);
        QCOMPARE(c->Pixels(80, 5), TColor(-1));
        QCOMPARE(c->Pixels(10, 30), clBlack);  // the rectangle's left side

        // A unit set by code covers its block of the screen's pixels.
        c->setPixels(70, 50, clRed);
        QCOMPARE(c->Pixels(70, 50), clRed);
        const QImage after = box.grab().toImage();
        for (const QPoint p : {QPoint(140, 100), QPoint(141, 101)})
            QCOMPARE(after.pixelColor(p), QColor(Qt::red));
        QCOMPARE(after.pixelColor(142, 100), QColor(Qt::white));

        // A fill inside the rectangle stays inside it.
        c->Brush().setStyle(bsSolid);
        c->Brush().setColor(clLime);
        c->FloodFill(20, 30, clBlack, fsBorder);
        QCOMPARE(c->Pixels(20, 30), clLime);
        QCOMPARE(c->Pixels(28, 38), clLime);
        QCOMPARE(c->Pixels(10, 30), clBlack);
        QCOMPARE(c->Pixels(35, 30), clWhite);

        // Joined lines of a not-xor pen meet without undoing their joint:
        // each line leaves out its end unit, all of its pixels.
        c->Pen().setMode(pmNotXor);
        c->MoveTo(40, 5);
        c->LineTo(60, 5);
        c->LineTo(60, 25);
        QCOMPARE(c->Pixels(50, 5), clBlack);
        QCOMPARE(c->Pixels(60, 5), clBlack);
        QCOMPARE(c->Pixels(60, 15), clBlack);
        QCOMPARE(c->Pixels(60, 25), clWhite);
        c->Pen().setMode(pmCopy);

        // Copied by units.
        c->CopyRect(Rect(50, 40, 60, 50), c, Rect(0, 0, 10, 10));
        QCOMPARE(c->Pixels(55, 45), clYellow);
    }

    void grid_draws_with_the_screens_pixels()
    {
        QWidget form;
        form.resize(300, 200);
        TStringGrid grid(&form);
        grid.setBounds(0, 0, 240, 120);
        grid.setColCount(3);
        grid.setRowCount(4);
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        grid.setCells(0, 0, QStringLiteral("Bauteil"));
        grid.setCells(1, 0, QStringLiteral("Länge"));
        grid.setCells(0, 1, QStringLiteral("Schiene 41/21"));
        grid.setCells(1, 1, QStringLiteral("1250,0"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
        const QImage shown = grid.grab().toImage();
        QCOMPARE(shown.size(), QSize(480, 240));
        QVERIFY2(mixed_blocks(shown) > 10, "the grid is the base size scaled up");
        pontix_test::save_screenshot(&grid, QStringLiteral("dense_screen_grid"));
    }
};

PONTIX_TEST_MAIN(TestDenseScreen)
#include "tst_dense_screen.moc"
