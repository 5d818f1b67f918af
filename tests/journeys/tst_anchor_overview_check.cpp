// The anchor overview as the screen paints it, held against what
// tools/constructioncheck prints for the same saved file: a ceiling rail on
// three anchors (calculated right after opening, the tool once named its
// rows "Trägerprofilhalter" and showed half of each resultant, which the
// screen did not), a wall rail on cantilever brackets and a frame portal.
#include "JourneyBuild.h"

#include "Canvas.h"
#include "Grids.h"
#include "TextLookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace {

// The texts a grid's paint leaves in its data cells (row 2 on, columns 0 to
// 7), read from the drawing calls of a paint of the window on screen: a
// fill or a frame over a cell wipes what it showed, a text drawn into it is
// what it then shows. Rows that show nothing are left out.
QList<QStringList> painted_rows(journey::Journey& j, TStringGrid* grid)
{
    TCanvas* canvas = grid->Canvas();
    canvas->clearRecording();
    canvas->startRecording();
    grid->Invalidate();
    j.wait_for([&] {
        for (const CanvasOp& op : canvas->recording())
            if (op.name == QLatin1String("TextOut") || op.name == QLatin1String("TextRect"))
                return true;
        return false;
    }, QStringLiteral("the anchor overview to be painted"));
    canvas->stopRecording();
    std::map<std::pair<int, int>, QString> shown;   // (row, column) -> text
    std::pair<int, int> current{-1, -1};
    auto cell_at = [grid](int x, int y) {
        int c = -1, r = -1;
        grid->MouseToCell(x, y, c, r);
        return std::pair{r, c};
    };
    for (const CanvasOp& op : canvas->recording()) {
        if (op.name == QLatin1String("FillRect") || op.name == QLatin1String("Rectangle")
            || op.name == QLatin1String("TextRect")) {
            current = cell_at((op.args[0] + op.args[2]) / 2, (op.args[1] + op.args[3]) / 2);
            shown[current].clear();
            if (op.name == QLatin1String("TextRect"))
                shown[current] = op.text;
        } else if (op.name == QLatin1String("TextOut")) {
            shown[current] = op.text;
        }
    }
    QList<QStringList> rows;
    for (int r = 2; r < grid->rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int c = 0; c < 8; ++c) {
            const auto it = shown.find({r, c});
            cells << (it == shown.end() ? QString() : it->second.trimmed());
            any = any || !cells.last().isEmpty();
        }
        if (any)
            rows << cells;
    }
    return rows;
}

// The tool's anchor rows, columns 0 to 7, as the rows above.
QList<QStringList> checked_rows(const QJsonObject& checked)
{
    QList<QStringList> rows;
    for (const QJsonValue& row : checked.value(QStringLiteral("anchors")).toArray()) {
        QStringList cells;
        bool any = false;
        for (int c = 0; c < 8; ++c) {
            cells << row.toArray().at(c).toString().trimmed();
            any = any || !cells.last().isEmpty();
        }
        if (any)
            rows << cells;
    }
    return rows;
}

QString shown(const QList<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r.join(QLatin1Char('|'));
    return out.join(QStringLiteral(" / "));
}

void same_rows(journey::Journey& j, const QList<QStringList>& screen, const QJsonObject& checked)
{
    const QList<QStringList> tool = checked_rows(checked);
    j.check(!screen.isEmpty() && screen == tool,
            QStringLiteral("the overview paints %1; constructioncheck prints %2").arg(shown(screen), shown(tool)));
}

// The construction as it stands, saved with File > Speichern unter.
void save_as(journey::Journey& j, const QString& file)
{
    j.answer_file(file);
    j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
    j.wait_for([&] { return !j.answers_pending() && QFileInfo(file).size() > 0; }, QStringLiteral("the saved file"));
    j.check_answered();
}

// The non-modal overview of "Ankerübersicht", painted, then closed by
// Escape as a user closes the placement windows beside it.
QList<QStringList> open_overview(journey::Journey& j, const QString& shot)
{
    j.click(QStringLiteral("SpeedButton31"), j.main_window());
    QWidget* overview = j.find(QStringLiteral("Duebel"));
    j.check(overview && overview->isVisible(), QStringLiteral("the anchor overview did not open"));
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), overview));
    j.check(grid && grid->isVisible(), QStringLiteral("the anchor overview shows no grid"));
    const QList<QStringList> rows = painted_rows(j, grid);
    j.shot(shot, overview);
    j.press_key(overview, Qt::Key_Escape, QStringLiteral("the anchor overview"));
    j.wait_for([overview] { return !overview->isVisible(); }, QStringLiteral("the anchor overview to close on Escape"));
    return rows;
}

}  // namespace

class TestAnchorOverviewCheck : public QObject {
    Q_OBJECT
private slots:
    /// A ceiling rail on three anchors: the tool named the rows
    /// "Trägerprofilhalter" with half of each resultant, the screen "Anker"
    /// with the whole.
    void ceiling_rail_on_three_anchors()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("anchor_overview_check"), QStringLiteral("ceiling_rail_on_three_anchors")));
            return;
        }
        if (journey::part() != QLatin1String("ceiling_rail_on_three_anchors"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("ceiling_rail"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("2000"),
                                          {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("1900")});
            j.step(QStringLiteral("1 kN at 700 mm and 0,5 kN at 1600 mm"));
            journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1"));
            journey::place_point_force(j, QStringLiteral("1600"), QStringLiteral("2459"), QStringLiteral("0,5"));
            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.step(QStringLiteral("the anchor overview"));
            const QList<QStringList> screen = open_overview(j, QStringLiteral("ceiling_overview"));
            j.check(screen.size() == 3, QStringLiteral("the overview paints %1").arg(shown(screen)));
            for (const QStringList& r : screen)
                j.check(r[0] == lookup_text(11) && r[7] == r[5],
                        QStringLiteral("a rail on anchors paints %1 (anchors, the resultant the normal force)").arg(r.join(QLatin1Char('|'))));
            const QString file = journey::work_folder() + QStringLiteral("/ceiling_rail.st2");
            save_as(j, file);
            j.step(QStringLiteral("the saved construction through constructioncheck"));
            same_rows(j, screen, journey::construction_check(j, file));
        });
    }

    /// A wall rail on cantilever brackets (sample KH 03), opened by its
    /// sample button on screen and by the tool from the shipped file.
    void wall_rail()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("anchor_overview_check"), QStringLiteral("wall_rail")));
            return;
        }
        if (journey::part() != QLatin1String("wall_rail"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("wall_rail"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open sample KH 03"));
            journey::open_sample(j, QStringLiteral("SpeedButton29"));
            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.step(QStringLiteral("the anchor overview"));
            const QList<QStringList> screen = open_overview(j, QStringLiteral("wall_overview"));
            j.step(QStringLiteral("the sample through constructioncheck"));
            const QString file = qEnvironmentVariable("PONTIX_JOURNEY_FOLDER")
                + QStringLiteral("/Samples/KH_03_Wandbefestigung_mit_AK.st2");
            same_rows(j, screen, journey::construction_check(j, file));
        });
    }

    /// A frame portal on the floor: its overview holds the wall-plate
    /// anchors, written when the user opens it.
    void portal()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("anchor_overview_check"), QStringLiteral("portal")));
            return;
        }
        if (journey::part() != QLatin1String("portal"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("portal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: frame portal on the floor"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            journey::take_portal_over(j, portal);
            j.step(QStringLiteral("1 kN on level 1"));
            journey::place_point_force(j, QStringLiteral("1300"), QStringLiteral("1500"), QStringLiteral("1"));
            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, statics);
            const QString file = journey::work_folder() + QStringLiteral("/portal_anchors.st2");
            save_as(j, file);
            j.step(QStringLiteral("the anchor overview"));
            // Modal, without a button of its own: painted, then closed.
            QList<QStringList> screen;
            j.answer_window(QStringLiteral("Duebel"), [&](QWidget* w) {
                auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), w));
                j.check(grid && grid->isVisible(), QStringLiteral("the anchor overview shows no grid"));
                screen = painted_rows(j, grid);
                j.shot(QStringLiteral("portal_overview"), w);
                w->close();
            });
            j.click(QStringLiteral("SpeedButton31"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the anchor overview"));
            j.check_answered();
            j.check(screen.size() == 4, QStringLiteral("the overview paints %1").arg(shown(screen)));
            j.step(QStringLiteral("the saved portal through constructioncheck"));
            same_rows(j, screen, journey::construction_check(j, file));
        });
    }
};

PONTIX_TEST_MAIN(TestAnchorOverviewCheck)
#include "tst_anchor_overview_check.moc"
