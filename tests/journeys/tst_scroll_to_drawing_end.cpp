// The drawing can be scrolled to its right end: the sample KH06 (a rail of
// 2 m between two walls) with the automatic scale off at 200 % is twice as
// wide as the editor; the user drags the scroll bar to the right until the
// right wall comes into view, and it stays in view. The scroll range ended
// at 100 pixels, so the rest of the construction could not be reached.
#include "JourneyBuild.h"

#include "StdCtrls.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace scroll_to_drawing_end {

using journey::Journey;

QRect thumb(QScrollBar* bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
}

// Drags the thumb by `dx` pixels as a hand does: press, move, let go.
void drag_thumb(QScrollBar* bar, int dx)
{
    const QPoint from = thumb(bar).center();
    journey::mouse_press(bar, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i)
        journey::mouse_move(bar, from + QPoint(dx * i / 4, 0));
    journey::mouse_release(bar, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
}

// The x of a wall's blue face drawn on the canvas right of `from`, or -1:
// a column blue over most of the canvas height (a duct's blue hangers are
// short).
int wall_face_x(QWidget* canvas, int from)
{
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int x = from; x < shown.width(); ++x) {
        int blue = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const QColor c = shown.pixelColor(x, y);
            blue += c.blue() > 180 && c.red() < 80 && c.green() < 80;
        }
        if (blue > shown.height() * 3 / 4)
            return x;
    }
    return -1;
}

}  // namespace scroll_to_drawing_end

class TestScrollToDrawingEnd : public QObject {
    Q_OBJECT
private slots:
    /// With the automatic fit off at 200 % the scroll range ended at 100 pixels.
    void right_wall_comes_into_view()
    {
        const QString part = QStringLiteral("scroll");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("scroll_to_drawing_end"), part));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("scroll_to_drawing_end"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the sample KH06: a rail of 2 m between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton35"));
            j.settle(1000);
            j.step(QStringLiteral("the automatic scale off, 200 %"));
            j.click(QStringLiteral("SpeedButton22"), main);   // the scale page
            j.settle(300);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            auto* automatic = dynamic_cast<TCheckBox*>(j.find(QStringLiteral("CheckBox1"), statics));
            j.check(automatic && automatic->checked(), QStringLiteral("the automatic scale is not on"));
            j.click(QStringLiteral("CheckBox1"), statics);
            j.settle(300);
            journey::click_radio_item(j, QStringLiteral("RadioGroup1"), statics, QStringLiteral("200 %"));
            j.settle(500);
            j.check(j.read(QStringLiteral("Edit1"), statics) == QLatin1String("200"),
                    QStringLiteral("the scale reads \"%1\"").arg(j.read(QStringLiteral("Edit1"), statics)));
            QWidget* editor = j.find(QStringLiteral("Graph01"));
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), editor);
            auto* bar = dynamic_cast<TScrollBar*>(j.usable(QStringLiteral("ScrollBar2"), editor));
            j.check(bar != nullptr, QStringLiteral("the editor shows no horizontal scroll bar"));
            j.shot(QStringLiteral("scaled"), main);
            j.check(scroll_to_drawing_end::wall_face_x(canvas, 60) < 0, QStringLiteral("the right wall is in view before scrolling"));

            j.step(QStringLiteral("drag the scroll bar to the right until the right wall shows"));
            QScrollBar* qbar = bar->scrollBar();
            const int stepPx = std::max(4, qbar->width() / 40);
            // On until the wall stands in the left half, with the rail's end before it.
            int seen = -1;
            for (int i = 0; i < 80 && (seen < 0 || seen > canvas->width() / 2); ++i) {
                const int before = bar->position();
                scroll_to_drawing_end::drag_thumb(qbar, stepPx);
                j.settle(1100);   // the editor paints; a second later the range follows the drawing
                seen = scroll_to_drawing_end::wall_face_x(canvas, 60);
                if (bar->position() == before)
                    break;   // the bar goes no further
            }
            j.shot(QStringLiteral("scrolled"), main);
            j.check(seen >= 0 && seen <= canvas->width() / 2,
                    QStringLiteral("the right wall did not come into the left half of the view (seen at %1): the scroll bar stops at %2 of %3")
                        .arg(seen).arg(bar->position()).arg(bar->max()));
            const int at = bar->position();
            j.settle(2500);
            j.check(bar->position() == at, QStringLiteral("the view moved back from %1 to %2").arg(at).arg(bar->position()));
            j.check(scroll_to_drawing_end::wall_face_x(canvas, 60) >= 0, QStringLiteral("the right wall went out of view again"));
        });
    }
};

PONTIX_TEST_MAIN(TestScrollToDrawingEnd)
#include "tst_scroll_to_drawing_end.moc"
