// The pipe clamp at the ceiling on a small screen: on a laptop of 1024 ×
// 768 pixels the page's forces and its results lay below the window's
// foot. The user scrolls the page down, types the forces and reads the
// member forces.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "PaintControls.h"
#include "TextLookup.h"

#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

QRect clamp_global_rect(QWidget* w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// The option "RS" on the options tab, then File > New and the clamp's
// picture in the design pre-selection.
void clamp_new_construction(journey::Journey& j)
{
    QWidget* main = j.main_window();
    journey::set_pipe_clamp_option(j, true);
    j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(326, 0))});
    j.settle(500);
    j.check_modals();
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    if (kinds && kinds->isVisible()) {
        j.click(QStringLiteral("SpeedButton8"), kinds);
        j.settle(1500);   // the kind's tool state follows a second later
        j.check(!kinds->isVisible(), QStringLiteral("the choice of construction kinds stayed open"));
        return;
    }
    // The first new construction of a session opens no pre-selection: the
    // user opens it from its tool button.
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton26")), main);
    journey::choose_kind(j, QStringLiteral("SpeedButton8"));
}

// Turns the mouse wheel over the page until `w` shows whole in its view.
void clamp_scroll_to(journey::Journey& j, QAbstractScrollArea* area, QWidget* w, const QString& name)
{
    const auto whole = [&] { return clamp_global_rect(area->viewport()).contains(clamp_global_rect(w)); };
    for (int turn = 0; turn < 30 && !whole(); ++turn) {
        const bool down = clamp_global_rect(w).top() > clamp_global_rect(area->viewport()).top();
        const QPoint at = area->viewport()->rect().center();
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
        j.settle(50);
    }
    const QRect r = clamp_global_rect(w), view = clamp_global_rect(area->viewport());
    j.check(whole(), QStringLiteral("%1 stands at %2,%3 %4 x %5, the page's view at %6,%7 %8 x %9")
                         .arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                         .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height()));
    j.check(clamp_global_rect(j.main_window()).contains(view) && w->screen()->geometry().contains(r),
            QStringLiteral("%1 lies beyond the window or the screen").arg(name));
}

}  // namespace

class TestPipeClamp : public QObject {
    Q_OBJECT
private slots:
    void reachable_on_a_small_screen_data() { journey::language_rows(); }

    /// On a screen of 1024 x 768 the pipe clamp's force fields and its
    /// member forces could not be reached: they lay below the window.
    void reachable_on_a_small_screen()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("small_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            inst.on_screen(QSize(1024, 768));
            QVERIFY(inst.run(QStringLiteral("pipe_clamp"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("clamp_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.check(main->screen()->geometry().size() == QSize(1024, 768),
                    QStringLiteral("the screen is %1 x %2").arg(main->screen()->geometry().width()).arg(main->screen()->geometry().height()));
            j.check(main->height() <= 768, QStringLiteral("the main window is %1 pixels high").arg(main->height()));

            j.step(QStringLiteral("a pipe clamp at the ceiling"));
            clamp_new_construction(j);
            QWidget* page = j.find(QStringLiteral("RS_DE"), main);
            j.check(page && page->isVisible(), QStringLiteral("the pipe clamp's page is not shown"));
            auto* box = j.find(QStringLiteral("ScrollBox_RS"), main);
            auto* area = box ? box->findChild<QAbstractScrollArea*>() : nullptr;
            j.check(area && area->verticalScrollBar()->isVisible(), QStringLiteral("the pipe clamp's page does not scroll"));
            j.shot(QStringLiteral("page_top"), main);

            j.step(QStringLiteral("the clamp's picture beside its text"));
            auto* clamp = dynamic_cast<TImage*>(j.find(QStringLiteral("Image10"), main));
            j.check(clamp != nullptr, QStringLiteral("the page has no clamp picture"));
            clamp_scroll_to(j, area, clamp, QStringLiteral("Image10"));
            j.check(clamp->isVisible() && !clamp->Picture()->empty(), QStringLiteral("the clamp picture is empty"));
            const QImage drawn = clamp->grab().toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    colours.insert(drawn.pixel(x, y));
            j.check(colours.size() > 1, QStringLiteral("the clamp picture shows nothing"));
            j.shot(QStringLiteral("clamp_picture"), main);

            j.step(QStringLiteral("Results + AUTO"));
            journey::results_and_auto(j);
            QWidget* rod = j.find(QStringLiteral("PanelRSy"), main);
            j.check(rod != nullptr, QStringLiteral("the rod's force is not on the page"));
            clamp_scroll_to(j, area, rod, QStringLiteral("PanelRSy"));
            const QString before = j.read(QStringLiteral("PanelRSy"), main);
            j.check(before.endsWith(QLatin1String(" kN")), QStringLiteral("the rod's force reads \"%1\"").arg(before));
            const double pipeOnly = journey::shown_number(before.chopped(3));

            j.step(QStringLiteral("scroll down to the forces and type Fx = 2 kN and Fy = 1 kN"));
            for (const char* field : {"Edit29", "Edit30"}) {
                QWidget* w = j.find(QString::fromLatin1(field), main);
                j.check(w != nullptr, QStringLiteral("%1 is not on the page").arg(QLatin1String(field)));
                clamp_scroll_to(j, area, w, QString::fromLatin1(field));
            }
            j.type(QStringLiteral("Edit29"), QStringLiteral("2"), Qt::Key_Tab, main);
            j.type(QStringLiteral("Edit30"), QStringLiteral("1"), Qt::Key_Tab, main);
            journey::results_and_auto(j);

            j.step(QStringLiteral("scroll down to the member forces"));
            // Both struts at 45°: each takes half of Fx, along the strut
            // h / cos 45° (the left one in tension), upright h · tan 45°;
            // the rod carries the pipe and Fy.
            const double h = 2.0 / 2;
            const double diagonal = std::round(h / std::cos(M_PI / 4) * 100) / 100;
            const struct {
                const char* panel;
                double expected;
            } rows[] = {{"PanelRSlinks", -diagonal}, {"PanelRSrechts", diagonal}, {"PanelRSyL", h},
                        {"PanelRSyR", -h}, {"PanelRSy", pipeOnly - 1.0}};
            for (const auto& r : rows) {
                QWidget* w = j.find(QString::fromLatin1(r.panel), main);
                j.check(w != nullptr, QStringLiteral("%1 is not on the page").arg(QLatin1String(r.panel)));
                clamp_scroll_to(j, area, w, QString::fromLatin1(r.panel));
                const QString shown = j.read(QString::fromLatin1(r.panel), main);
                j.check(shown.endsWith(QLatin1String(" kN")) && std::abs(journey::shown_number(shown.chopped(3)) - r.expected) < 0.005,
                        QStringLiteral("%1 shows \"%2\", by hand %3 kN").arg(QLatin1String(r.panel), shown).arg(r.expected));
            }
            j.shot(QStringLiteral("results"), main);
            pontix_test::save_screenshot(main, QStringLiteral("clamp_1024x768_results_") + language.left(2));

        });
    }
};

PONTIX_TEST_MAIN(TestPipeClamp)
#include "tst_pipe_clamp.moc"
