// The drawing is painted everywhere it shows: with the pipe window open and
// the pointer over the drawing, and after the window closed, no unpainted
// box stands over the drawing. The placement preview box, which nothing
// paints for a pipe, stood as a grey patch of about 120 x 115 px at the
// drawing's top left, over the y ruler.
#include "Journey.h"
#include "JourneyBuild.h"

#include "PaintControls.h"

namespace drawing_patch {

// Nothing stands over the drawing but what paints itself: the placement
// preview box shows only where a placement draws into it.
void check_nothing_over_the_drawing(journey::Journey& j, QWidget* editor, const QString& when)
{
    QWidget* canvas = j.find(QStringLiteral("PaintBox1"), editor);
    QStringList over;
    for (QWidget* w : canvas->parentWidget()->findChildren<QWidget*>())
        if (w != canvas && w->isVisible() && dynamic_cast<TPaintBox*>(w)
            && QRect(w->mapTo(editor, QPoint(0, 0)), w->size()).intersects(QRect(canvas->mapTo(editor, QPoint(0, 0)), canvas->size())))
            over << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->width()).arg(w->height());
    j.check(over.isEmpty(), QStringLiteral("%1 an unpainted box stands over the drawing: %2").arg(when, over.join(QStringLiteral(", "))));
}

}  // namespace drawing_patch

using namespace drawing_patch;

class TestDrawingPatch : public QObject {
    Q_OBJECT
private slots:
    void pipe_window_leaves_no_patch()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("drawing_patch"), QStringLiteral("pipes")));
            return;
        }
        if (journey::part() != QLatin1String("pipes"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("drawing_patch"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* editor = j.find(QStringLiteral("Graph01"));
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);
            j.step(QStringLiteral("the pipe window, opened and left with Escape"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe window did not open"));
            j.settle(500);
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), editor);
            for (int i = 0; i < 10; ++i) {
                QTest::mouseMove(canvas, QPoint(300 + 40 * i, 150 + 10 * i));
                j.settle(30);
            }
            j.shot(QStringLiteral("pipe_window_open"), main);
            check_nothing_over_the_drawing(j, editor, QStringLiteral("with the pipe window open"));
            j.press_key(pipes, Qt::Key_Escape, QStringLiteral("the pipe window"));
            j.settle(500);
            j.shot(QStringLiteral("pipe_window_closed"), main);
            check_nothing_over_the_drawing(j, editor, QStringLiteral("after the pipe window closed"));
        });
    }
};

PONTIX_TEST_MAIN(TestDrawingPatch)
#include "tst_drawing_patch.moc"
