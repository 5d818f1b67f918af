// The fixed ends in the fire case, as the user meets them: the palette greys
// the wall clamps (a clamp is no support that holds in a fire), so pointing
// at one says why, a click places nothing, and calculating the rail that
// has no support left names the cause once, in a box and on the warnings
// page; also after a switch of the interface language.
#include "Journey.h"
#include "JourneyFace.h"
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QToolTip>

namespace fire_clamps {

using journey::Journey;

// The workbench's page of bearings and fixed ends, from the main window's
// tool row; the wall clamps show greyed once the palette has followed the
// fire case.
QWidget* fixed_ends_page(Journey& j)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton21"), j.main_window());
    j.wait_for([&] {
        QWidget* b = j.find(QStringLiteral("SpeedButton6"), statics);
        return b && b->isVisible() && !b->isEnabled();
    }, QStringLiteral("the left wall's clamp, greyed"), 8000);
    return statics;
}

// The tips of the two wall clamps read their names and why the fire case
// refuses them.
void clamps_say_why(Journey& j, const QString& when)
{
    QWidget* statics = fixed_ends_page(j);
    const std::pair<const char*, int> clamps[] = {{"SpeedButton6", 281}, {"SpeedButton8", 282}};
    for (const auto& [button, name] : clamps) {
        QWidget* b = j.find(QLatin1String(button), statics);
        j.check(b && b->isVisible() && !b->isEnabled(), QStringLiteral("%1 %2 is not greyed").arg(when, lookup_text(name)));
        const QString tip = journey::tip_over(j, statics, QLatin1String(button));
        j.check(tip == lookup_text(name) + QLatin1Char('\n') + lookup_text(1012),
                QStringLiteral("%1 the greyed clamp's tip reads \"%2\"").arg(when, tip));
    }
}

int count_of(const QStringList& lines, const QString& text)
{
    int n = 0;
    for (const QString& l : lines)
        n += l.trimmed() == text;
    return n;
}

}  // namespace fire_clamps

class TestFireClamps : public QObject {
    Q_OBJECT
private slots:
    /// In the fire case a wall clamp was greyed without a word: pointing at
    /// it said only "Linke Wand", the click did nothing, and the user met
    /// the cause first among three boxes of the calculation.
    void greyed_clamp_says_why()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fire_clamps"), QStringLiteral("clamps")));
            return;
        }
        if (journey::part() != QLatin1String("clamps"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("fire_clamps"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));

            j.step(QStringLiteral("the fire case, a rail between two walls"));
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            if (!kinds || !kinds->isVisible()) {
                j.click(QStringLiteral("SpeedButton26"), main);
                j.settle(300);
                kinds = j.find(QStringLiteral("vorauswahl"));
            }
            j.check(kinds && kinds->isVisible(), QStringLiteral("the design pre-selection did not open"));
            j.click(QStringLiteral("SpeedButton_brand"), kinds);
            j.click(QStringLiteral("SpeedButton34"), kinds);
            j.wait_for([&] { return journey::editor_status(j) == lookup_text(1460); },
                       QStringLiteral("the next step in the status line"), 8000);
            journey::rail_between_walls(j, QStringLiteral("3000"), QStringLiteral("41/41/2,5"));

            j.step(QStringLiteral("the wall clamps, pointed at"));
            fire_clamps::clamps_say_why(j, QStringLiteral("German:"));
            j.shot(QStringLiteral("clamps"), statics);

            j.step(QStringLiteral("the left wall's clamp, clicked, then the drawing by the wall"));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList before = journey::element_rows(j);
            fire_clamps::fixed_ends_page(j);
            QWidget* clamp = j.find(QStringLiteral("SpeedButton6"), statics);
            journey::mouse_click(clamp, Qt::LeftButton, Qt::NoModifier, QPoint(clamp->width() / 2, clamp->height() / 2));
            j.settle(300);
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            j.click_point(canvas, QPoint(40, canvas->height() / 2));
            j.settle(300);
            j.check_modals();
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList after = journey::element_rows(j);
            j.check(after == before, QStringLiteral("the click placed something:\n  %1\nwas\n  %2")
                                         .arg(after.join(QStringLiteral("\n  ")), before.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("calculate the rail that has no support"));
            j.answer_every_message(QMessageBox::Ok);
            j.click(QStringLiteral("SpeedButton25"), main);
            const QString cause = lookup_text(1012);
            j.wait_for([&] { return j.messages().contains(cause); }, QStringLiteral("the cause in a box"), 15000);
            journey::Journey::settle_after_calculation();
            j.answer_every_message(QMessageBox::NoButton);
            j.check_modals();
            j.check(fire_clamps::count_of(j.messages(), cause) == 1,
                    QStringLiteral("the boxes of the calculation:\n  %1").arg(j.messages().join(QStringLiteral("\n  "))));
            auto* warnings = j.find(QStringLiteral("Memo1"), statics);
            j.check(warnings != nullptr, QStringLiteral("the workbench shows no warnings page"));
            const QStringList lines = journey::shown_text(warnings).split(QLatin1Char('\n'));
            j.check(fire_clamps::count_of(lines, cause) == 1,
                    QStringLiteral("the warnings page reads:\n  %1").arg(lines.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("English, and the wall clamps pointed at again"));
            journey::choose_language(j, QStringLiteral("Image_EN"));
            j.settle(500);
            fire_clamps::clamps_say_why(j, QStringLiteral("English:"));
            j.check_modals();
        });
    }
};

PONTIX_TEST_MAIN(TestFireClamps)
#include "tst_fire_clamps.moc"
