// The bearing reaction grid ("Lastreaktion der Lager") in other languages:
// its columns kept the grid's default width, so a heading longer than the
// column was cut. Each column of a force or position now takes its
// heading's width (at least 60 pixels, plus 4): the sample's calculation
// shown in French, Polish, Russian, Hungarian and Latvian, every heading
// measured in the grid's font against its column.
#include "JourneyBuild.h"

#include "Grids.h"
#include "TextLookup.h"

#include <QFontMetrics>

namespace bearing_headings {

// The upper lines of the headings of columns 1 to 5, 8 and 9 as a user of a
// wall construction reads them.
QList<std::pair<int, QString>> headings()
{
    return {{1, QStringLiteral("x")},
            {2, QStringLiteral("y")},
            {3, QStringLiteral("Fy ") + lookup_text(305)},
            {4, QStringLiteral("Fy ") + lookup_text(277)},
            {5, lookup_text(182)},
            {8, QStringLiteral("Fx ") + lookup_text(305)},
            {9, QStringLiteral("Fx ") + lookup_text(277)}};
}

}  // namespace bearing_headings

class TestBearingHeadings : public QObject {
    Q_OBJECT
private slots:
    /// Every heading of the grid stands whole in its column, in each language.
    void headings_whole_in_every_language()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("bearing_headings"), QStringLiteral("german")));
            return;
        }
        journey::Journey j(QStringLiteral("bearing_headings"));
        QStringList cut;
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the rail between two walls, calculated"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            journey::press_results_and_auto(j);
            j.check_modals();
            for (const char* flag : {"Image_FR", "Image_PL", "Image_RU", "Image_UG", "Image_LV"}) {
                const QString language = QString::fromLatin1(flag).mid(6);
                j.step(QStringLiteral("the bearing reactions in ") + language);
                journey::choose_language(j, QString::fromLatin1(flag));
                j.click(QStringLiteral("SpeedButton24"), main);
                QWidget* window = j.find(QStringLiteral("KBelastungen"));
                j.wait_for([&] { return window && window->isVisible(); }, QStringLiteral("the bearing reaction grid"));
                j.settle(300);
                auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), window));
                j.check(grid && grid->isVisible(), QStringLiteral("the grid is not shown"));
                j.shot(QStringLiteral("grid_") + language, window);
                const QFontMetrics metrics(grid->Font().qfont());
                for (const auto& [col, heading] : bearing_headings::headings()) {
                    const int needed = std::max(metrics.horizontalAdvance(heading), 60) + 4;
                    if (grid->colWidths(col) < needed)
                        cut << QStringLiteral("%1: column %2 \"%3\" is %4 px wide, its heading needs %5")
                                   .arg(language).arg(col).arg(heading).arg(grid->colWidths(col)).arg(needed);
                }
                j.click(QStringLiteral("Button1"), window);
                j.settle(200);
            }
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

PONTIX_TEST_MAIN(TestBearingHeadings)
#include "tst_bearing_headings.moc"
