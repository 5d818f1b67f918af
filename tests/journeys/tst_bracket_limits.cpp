// A column on the floor built from an empty drawing: the rail 41/41/2,0 of
// 1500 mm at x 500 clamped in the floor, a cantilever bracket AK 41-450 at y 1400
// and a vertical force on the bracket at x 900. After "Ergebnisse + AUTO"
// the list "Belastung - Bauteile" judges the bracket: 0,2 kN is within its
// limit, 0,8 kN more (1 kN in all) overloads it, and the limit its line
// names beside the moment is the limit of the verdict, 0,09 kNm. The line read "Mn = 0,36 kNm > 0,58 kNm /
// überlastet": the catalogue's capacity beside a verdict reached with the
// bracket's own limit.
#include "JourneyBuild.h"

#include "Canvas.h"
#include "Grids.h"
#include "TextLookup.h"

#include <QRegularExpression>

#include <map>

namespace bracket_limits {

using journey::Journey;

// The texts a grid's paint leaves in its data cells (row 1 on, columns 1
// to 7), read from the drawing calls of a paint of the window on screen:
// a fill over a cell wipes what it showed, a text drawn into it is what it
// then shows.
QList<QStringList> painted_rows(Journey& j, TStringGrid* grid)
{
    TCanvas* canvas = grid->Canvas();
    canvas->clearRecording();
    canvas->startRecording();
    grid->Invalidate();
    j.wait_for([&] {
        for (const CanvasOp& op : canvas->recording())
            if (op.name == QLatin1String("TextOut"))
                return true;
        return false;
    }, QStringLiteral("the component list to be painted"));
    canvas->stopRecording();
    std::map<std::pair<int, int>, QString> shown;   // (row, column) -> text
    std::pair<int, int> current{-1, -1};
    for (const CanvasOp& op : canvas->recording()) {
        if (op.name == QLatin1String("FillRect") || op.name == QLatin1String("Rectangle")) {
            int c = -1, r = -1;
            grid->MouseToCell((op.args[0] + op.args[2]) / 2, (op.args[1] + op.args[3]) / 2, c, r);
            current = {r, c};
            shown[current].clear();
        } else if (op.name == QLatin1String("TextOut")) {
            int c = -1, r = -1;
            grid->MouseToCell(op.args[0] + 1, op.args[1] + 1, c, r);
            if (r >= 1 && c >= 1)
                shown[{r, c}] = op.text;
        }
    }
    QList<QStringList> rows;
    for (int r = 1; r < grid->rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int c = 1; c < 8; ++c) {
            const auto it = shown.find({r, c});
            cells << (it == shown.end() ? QString() : it->second.trimmed());
            any = any || !cells.last().isEmpty();
        }
        if (any)
            rows << cells;
    }
    return rows;
}

// The lines of the warnings page.
QStringList warnings(Journey& j)
{
    QWidget* memo = j.find(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1")));
    QStringList out;
    for (const QString& line : (memo ? journey::shown_text(memo) : QString()).split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}]"))))
        if (!line.trimmed().isEmpty())
            out << line.trimmed();
    return out;
}

// "Belastung - Bauteile" on the warnings page (the main window's warnings
// button), once the workbench offers it: the rows of its list as painted.
QList<QStringList> component_list(Journey& j, const QString& shot)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton32"), j.main_window());
    j.wait_for([&] {
        QWidget* b = j.find(QStringLiteral("Button15"), statics);
        return b && b->isVisible() && b->isEnabled();
    }, QStringLiteral("the button \"Belastung - Bauteile\""), 15000);
    QList<QStringList> rows;
    j.answer_window(QStringLiteral("BT_berechnung"), [&](QWidget* w) {
        auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), w));
        j.check(grid && grid->isVisible(), QStringLiteral("the component list shows no grid"));
        rows = painted_rows(j, grid);
        j.shot(shot, w);
        j.click(QStringLiteral("Button1"), w);
    });
    j.click(QStringLiteral("Button15"), statics);
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the component list"));
    j.check_answered();
    return rows;
}

// The bracket's row: its moment text and verdict, the shown moment and the
// shown limit. Fails unless the list holds the one bracket.
struct MomentLine {
    QString text, verdict;
    double moment = 0;   // kNm
    QString limit;
};
MomentLine bracket_line(Journey& j, const QList<QStringList>& rows)
{
    const QStringList rowsShown = [&] {
        QStringList s;
        for (const QStringList& r : rows)
            s << r.join(QLatin1Char('|'));
        return s;
    }();
    j.check(rows.size() == 1 && rows[0].value(0) == QLatin1String("AK 41-450"),
            QStringLiteral("the component list shows %1").arg(rowsShown.join(QStringLiteral(" / "))));
    MomentLine m;
    m.text = rows[0].value(3);
    m.verdict = rows[0].value(4);
    static const QRegularExpression pattern(QStringLiteral("^Mn = (\\S+) kNm (>|<=) (\\S+ kNm)$"));
    const QRegularExpressionMatch got = pattern.match(m.text);
    j.check(got.hasMatch(), QStringLiteral("the bracket's moment reads \"%1\"").arg(m.text));
    m.moment = journey::shown_number(got.captured(1));
    m.limit = got.captured(3);
    return m;
}

}  // namespace bracket_limits

using namespace bracket_limits;

class TestBracketLimits : public QObject {
    Q_OBJECT
private slots:
    /// "Mn = 0,36 kNm > 0,58 kNm / überlastet": the bracket was checked
    /// against its own limit of 90 kN*mm and named the catalogue's 0,58 kNm.
    void overloaded_bracket_names_the_limit_it_exceeds()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("bracket_limits"), QStringLiteral("all")));
            return;
        }
        Journey j(QStringLiteral("bracket_limits"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            journey::floor_column_clamped(j, QStringLiteral("500"), QStringLiteral("1500"));

            j.step(QStringLiteral("the cantilever bracket AK 41-450 at y 1400"));
            QWidget* bracket = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton10"),
                                                            QStringLiteral("Datenmodul_AK"));
            journey::drag_into_sight(j, bracket->window());
            journey::pick_grid_row(j, QStringLiteral("DBGrid1"), bracket, QStringLiteral("AK 41-450"));
            j.type(QStringLiteral("Edit2"), QStringLiteral("1400"), Qt::Key_Tab, bracket);
            j.click(QStringLiteral("BitBtn1"), bracket);
            j.settle(500);
            j.check_modals();
            j.shot(QStringLiteral("built"), main);
            const QStringList elements = journey::listed(j);

            j.step(QStringLiteral("0,2 kN on the bracket at x 900"));
            journey::place_point_force(j, QStringLiteral("900"), QStringLiteral("1400"), QStringLiteral("0,2"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("within"), main);
            MomentLine m = bracket_line(j, component_list(j, QStringLiteral("list_0_2kN")));
            j.check(m.limit == QLatin1String("0,09 kNm") && m.moment <= 0.09 && m.text.contains(QStringLiteral(" <= "))
                        && m.verdict.isEmpty(),
                    QStringLiteral("0,2 kN: the line reads \"%1\" \"%2\"").arg(m.text, m.verdict));
            j.check(!warnings(j).join(QLatin1Char('\n')).contains(QStringLiteral("überlastet")),
                    QStringLiteral("0,2 kN: the warnings read \"%1\"").arg(warnings(j).join(QStringLiteral(" | "))));
            const double perKN = m.moment / 0.2;

            j.step(QStringLiteral("0,8 kN more at the same place: 1 kN on the bracket"));
            journey::place_point_force(j, QStringLiteral("900"), QStringLiteral("1400"), QStringLiteral("0,8"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("overloaded"), main);
            m = bracket_line(j, component_list(j, QStringLiteral("list_1kN")));
            j.check(m.limit == QLatin1String("0,09 kNm"),
                    QStringLiteral("1 kN: the line names the limit %1, the bracket's is 0,09 kNm (\"%2\")").arg(m.limit, m.text));
            j.check(m.moment > 0.09 && m.text.contains(QStringLiteral(" > ")) && m.verdict == QStringLiteral("überlastet"),
                    QStringLiteral("1 kN: the line reads \"%1\" \"%2\"").arg(m.text, m.verdict));
            j.check(warnings(j).contains(QStringLiteral("AK 41-450 überlastet")),
                    QStringLiteral("1 kN: the warnings read \"%1\"").arg(warnings(j).join(QStringLiteral(" | "))));
            // The lever is the same for both loads: five times the moment.
            j.check(std::abs(m.moment - 5 * 0.2 * perKN) < 0.03 && std::abs(m.moment - 0.36) < 0.025,
                    QStringLiteral("1 kN at x 900: the bracket's moment reads %1 kNm (%2)").arg(m.moment).arg(elements.join(QStringLiteral(" / "))));
        });
    }
};

PONTIX_TEST_MAIN(TestBracketLimits)
#include "tst_bracket_limits.moc"
