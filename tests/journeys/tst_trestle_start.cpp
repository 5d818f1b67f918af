// The trestle module as a new user starts it: an empty window shows no
// fault; a diameter for which no clamp exists says so whole, in red, with
// the warning of a faulty construction; File > New empties it again.
#include "JourneyBuild.h"

#include "Controls.h"

#include <QFontMetrics>

namespace {

using journey::Journey;

// What the clamp panel shows, and whether its text stands whole in it.
struct ClampShown {
    QString text;
    bool red = false;
    bool whole = false;
};

ClampShown clamp_shown(Journey& j, QWidget* trestle)
{
    auto* clamp = dynamic_cast<TControl*>(j.find(QStringLiteral("Panel11"), trestle));
    j.check(clamp && clamp->isVisible(), QStringLiteral("the clamp panel is not shown"));
    ClampShown c;
    c.text = clamp->caption();
    c.red = clamp->color() == clRed;
    c.whole = !c.text.contains(QChar(0x2026)) && clamp->hint().isEmpty()
              && QFontMetrics(clamp->font()).horizontalAdvance(c.text) <= clamp->width() - 6;
    return c;
}

// The window as a user reads it before typing: no clamp judged, no field
// red, the order list in place of a warning (its timer shows one or the
// other within a second).
void expect_no_fault(Journey& j, QWidget* trestle, const QString& when)
{
    j.wait_for([&] {
        QWidget* list = j.find(QStringLiteral("StringGrid1"), trestle);
        return list && list->isVisible();
    }, QStringLiteral("the order list of the %1 trestle in place of a warning").arg(when), 5000);
    const QString banner = j.read(QStringLiteral("Panel39"), trestle).trimmed();
    j.check(banner.isEmpty(), QStringLiteral("the %1 trestle warns \"%2\"").arg(when, banner));
    const ClampShown c = clamp_shown(j, trestle);
    j.check(c.text.isEmpty() && !c.red, QStringLiteral("the %1 trestle's clamp panel shows \"%2\"%3")
                                             .arg(when, c.text, c.red ? QStringLiteral(" in red") : QString()));
    for (const char* field : {"Edit2", "Edit5"}) {
        auto* e = dynamic_cast<TControl*>(j.find(QLatin1String(field), trestle));
        j.check(e && e->color() != clRed, QStringLiteral("the %1 trestle's %2 is red").arg(when, QLatin1String(field)));
    }
}

}  // namespace

class TestTrestleStart : public QObject {
    Q_OBJECT
private slots:
    /// The empty trestle window showed red "Achtung Konstruktion fehlerhaft
    /// - Verbindungspaket" and a cut "Keine Schelle gefu…" before anything
    /// was typed.
    void no_fault_before_input_and_the_clamp_text_whole()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("trestle_start"), QStringLiteral("all")));
            return;
        }
        Journey j(QStringLiteral("trestle_start"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("start the trestle module"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Festpunkte"), main);
            j.click(QStringLiteral("SpeedButton8"), main);
            j.wait_for([&] { QWidget* w = j.find(QStringLiteral("Festp_01")); return w && w->isVisible(); },
                       QStringLiteral("the trestle window"));
            QWidget* trestle = j.find(QStringLiteral("Festp_01"));
            expect_no_fault(j, trestle, QStringLiteral("empty"));
            j.shot(QStringLiteral("empty"), trestle);

            j.step(QStringLiteral("distance H 300, a diameter of 230 mm that no clamp has"));
            j.type(QStringLiteral("Edit5"), QStringLiteral("300"), Qt::Key_Tab, trestle);
            j.type(QStringLiteral("Edit2"), QStringLiteral("230"), Qt::Key_Tab, trestle);
            const ClampShown none = clamp_shown(j, trestle);
            j.shot(QStringLiteral("no_clamp"), trestle);
            j.check(none.text == QLatin1String("Keine Schelle gefunden") && none.red && none.whole,
                    QStringLiteral("for 230 mm the clamp panel shows \"%1\"%2%3")
                        .arg(none.text, none.red ? QString() : QStringLiteral(", not red"),
                             none.whole ? QString() : QStringLiteral(", not whole")));
            j.wait_for([&] { return !j.read(QStringLiteral("Panel39"), trestle).trimmed().isEmpty(); },
                       QStringLiteral("the warning of a faulty construction"), 5000);
            const QString banner = j.read(QStringLiteral("Panel39"), trestle).trimmed();
            j.check(banner == QLatin1String("Achtung Konstruktion fehlerhaft - Verbindungspaket"),
                    QStringLiteral("the warning reads \"%1\"").arg(banner));

            j.step(QStringLiteral("a diameter of 219,1 mm: its clamp"));
            j.type(QStringLiteral("Edit2"), QStringLiteral("219,1"), Qt::Key_Tab, trestle);
            const ClampShown found = clamp_shown(j, trestle);
            j.check(found.text == QLatin1String("D = 219 mm") && !found.red && found.whole,
                    QStringLiteral("for 219,1 mm the clamp panel shows \"%1\"").arg(found.text));

            j.step(QStringLiteral("File > Neu"));
            j.answer_every_message(QMessageBox::No);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Neu")});
            j.settle(500);
            j.answer_every_message(QMessageBox::NoButton);
            expect_no_fault(j, trestle, QStringLiteral("new"));
            j.shot(QStringLiteral("new"), trestle);
        });
    }
};

PONTIX_TEST_MAIN(TestTrestleStart)
#include "tst_trestle_start.moc"
