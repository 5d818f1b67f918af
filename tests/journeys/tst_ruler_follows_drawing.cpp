// The metre ruler under the drawing and a click into the drawing follow the
// scale the drawing is painted at, on a desktop with a window manager. A
// column of 2000 mm (41/41/2,0 at x 2 500) standing on the floor, then one
// hung from a ceiling at 3 000 mm, each with two brackets AK 41-450. After
// each step (the column, its brackets, pipes clicked onto both brackets,
// "Zeichnung anpassen" switched off and on again) the journey measures the
// drawing itself - the column's edge and the brackets' distance on the
// canvas - and compares them with the labels the ruler painted. It clicks
// pipes onto each bracket where the ruler shows their x and in the middle of
// the drawn bracket: the pipe window shows that place and the element list
// stores the pipe there, on the bracket clicked. The ruler showed the scale
// of an earlier paint, and after "Zeichnung anpassen" the drawing stood far
// from where the pointer was read, so a click onto the upper bracket was
// refused ("Keine Anschlussbasis vorhanden!").
#include "JourneyBuild.h"

#include "Zfl01.h"

#include <QScrollBar>

namespace ruler_follows {

using journey::Journey;

// The column's x (mm); the pipes go at 200 to 400 mm right of it, and the
// brackets are crossed at 100 mm.
constexpr int kColumn = 2500;

// A column of 2000 mm standing on the floor or hung from the ceiling, with
// its two brackets' heights (mm), the upper first.
struct Column {
    QString name;
    std::function<void(Journey&)> build;
    int upper, lower;
};

QWidget* editor(Journey& j)
{
    return j.find(QStringLiteral("Graph01"));
}

QWidget* canvas(Journey& j)
{
    return j.usable(QStringLiteral("PaintBox1"), editor(j));
}

// The ruler as painted: the metre labels it drew, each checked against the
// ruler's picture on screen (a red mark above every label), in pixels of
// the drawing canvas.
struct Ruler {
    std::vector<std::pair<int, int>> metres;   // metre, canvas x
    double pixels_per_metre() const
    {
        return double(metres[1].second - metres[0].second) / (metres[1].first - metres[0].first);
    }
    // The canvas x of a model x (mm), as a user reads it off the ruler.
    int at(double mm) const
    {
        return int(std::lround(metres[0].second + (mm / 1000 - metres[0].first) * pixels_per_metre()));
    }
};

Ruler read_ruler(Journey& j)
{
    QWidget* ruler = j.usable(QStringLiteral("PaintBox2"), editor(j));
    const QImage shown = ruler->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Ruler r;
    QStringList painted;
    for (const RulerLabel& l : Graph01->painted_ruler().labels) {
        const QColor mark = shown.pixelColor(l.e, 2);
        j.check(mark.red() > 200 && mark.green() < 80 && mark.blue() < 80,
                QStringLiteral("the ruler's picture shows no mark for the label %1 at x %2").arg(l.text).arg(l.e));
        const int x = canvas(j)->mapFromGlobal(ruler->mapToGlobal(QPoint(l.e, 0))).x();
        r.metres.emplace_back(l.text.toInt(), x);
        painted << QStringLiteral("%1 m at %2").arg(l.text).arg(x);
    }
    j.check(r.metres.size() >= 2, QStringLiteral("the ruler shows fewer than two metres: %1").arg(painted.join(QStringLiteral(", "))));
    return r;
}

// The construction's members are drawn grey with black edges; the grid,
// the floor and the labels of the loads in other colours or elsewhere.
bool member_pixel(const QColor& c)
{
    return std::max({c.red(), c.green(), c.blue()}) < 190 && std::abs(c.red() - c.green()) < 24
           && std::abs(c.green() - c.blue()) < 24;
}

// Runs of member pixels along a line of the drawing: first and last pixel.
std::vector<std::pair<int, int>> member_runs(const QImage& drawn, bool alongX, int across)
{
    std::vector<std::pair<int, int>> runs;
    const int n = alongX ? drawn.width() : drawn.height();
    for (int p = 0; p < n; ++p) {
        const bool member = member_pixel(alongX ? drawn.pixelColor(p, across) : drawn.pixelColor(across, p));
        if (member && (runs.empty() || runs.back().second != p - 1))
            runs.emplace_back(p, p);
        else if (member)
            runs.back().second = p;
    }
    return runs;
}

// The drawing as the canvas shows it: the column's left edge and the middle
// of the two brackets' arms, crossed at the ruler's 1 100 mm (between the
// column and the pipes). Empty when the brackets are not in view.
struct Drawn {
    int column_left = -1;
    int upper = -1, lower = -1;   // canvas y of the brackets' middles
    bool brackets_in_view() const { return upper >= 0 && lower > upper; }
};

// The column is the widest member across a line of the drawing.
int column_left(const QImage& drawn, int y)
{
    int widest = 0, left = -1;
    for (const auto& [from, to] : member_runs(drawn, true, y))
        if (to - from > widest) {
            widest = to - from;
            left = from;
        }
    return left;
}

Drawn read_drawing(Journey& j, const Ruler& ruler)
{
    const QImage drawn = canvas(j)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Drawn d;
    const int x = ruler.at(kColumn + 100);
    if (x < 0 || x >= drawn.width())
        return d;
    // An arm is as thick as the rail (41 mm): a run of a few pixels.
    std::vector<int> arms;
    for (const auto& [from, to] : member_runs(drawn, false, x))
        if (to - from >= 3)
            arms.push_back((from + to) / 2);
    if (arms.size() < 2)
        return d;
    d.upper = arms[0];
    d.lower = arms[1];
    d.column_left = column_left(drawn, (d.upper + d.lower) / 2);
    return d;
}

// The ruler and the drawing agree: the column's edge stands at its x of
// the ruler, and the brackets lie as far apart as the ruler's 500 mm. A
// pixel of rounding either way.
Drawn check_ruler_on_drawing(Journey& j, const Column& c, const QString& moment)
{
    Journey::settle(300);
    const Ruler ruler = read_ruler(j);
    const Drawn d = read_drawing(j, ruler);
    j.shot(c.name + QLatin1Char('_') + moment, editor(j));
    j.check(d.brackets_in_view(), QStringLiteral("%1: the brackets are not in view at the ruler's 1,1 m").arg(moment));
    const double ppm = ruler.pixels_per_metre();
    j.check(std::abs(d.column_left - ruler.at(kColumn)) <= 1,
            QStringLiteral("%1: the column's edge is drawn at x %2, the ruler's %3 m at %4 (%5 px per metre)")
                .arg(moment).arg(d.column_left).arg(kColumn / 1000.0).arg(ruler.at(kColumn)).arg(ppm));
    const double apart = (c.upper - c.lower) / 1000.0;
    j.check(std::abs((d.lower - d.upper) - ppm * apart) <= 2,
            QStringLiteral("%1: the brackets %2 m apart are drawn %3 px apart, the ruler's %2 m is %4 px")
                .arg(moment).arg(apart).arg(d.lower - d.upper).arg(ppm * apart));
    return d;
}

// The column alone: its edge stands at its x of the ruler.
void check_ruler_on_column(Journey& j, const Column& c)
{
    Journey::settle(300);
    const Ruler ruler = read_ruler(j);
    const QImage drawn = canvas(j)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int left = column_left(drawn, drawn.height() / 2);
    j.shot(c.name + QStringLiteral("_column"), editor(j));
    j.check(std::abs(left - ruler.at(kColumn)) <= 1,
            QStringLiteral("the column's edge is drawn at x %1, the ruler's %2 m at %3 (%4 px per metre)")
                .arg(left).arg(kColumn / 1000.0).arg(ruler.at(kColumn)).arg(ruler.pixels_per_metre()));
}

// A user scrolls the drawing upwards, one click of the scroll bar's lower
// arrow at a time, until both brackets are in view.
void scroll_brackets_into_view(Journey& j)
{
    auto* bar = dynamic_cast<TScrollBar*>(j.usable(QStringLiteral("ScrollBar1"), editor(j)));
    j.check(bar != nullptr, QStringLiteral("the drawing has no vertical scroll bar"));
    QScrollBar* qbar = bar->scrollBar();
    const QPoint arrow(qbar->width() / 2, qbar->height() - qbar->width() / 2);
    while (!read_drawing(j, read_ruler(j)).brackets_in_view()) {
        j.check(qbar->value() < qbar->maximum(), QStringLiteral("scrolled to the end without the brackets in view"));
        j.click_point(qbar, arrow);
        Journey::settle(200);
    }
}

void place_bracket(Journey& j, const QString& y)
{
    QWidget* bracket = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton10"),
                                                    QStringLiteral("Datenmodul_AK"));
    journey::drag_into_sight(j, bracket->window());
    journey::pick_grid_row(j, QStringLiteral("DBGrid1"), bracket, QStringLiteral("AK 41-450"));
    j.type(QStringLiteral("Edit2"), y, Qt::Key_Tab, bracket);
    j.click(QStringLiteral("BitBtn1"), bracket);
    j.settle(500);
    j.check_modals();
}

// The pipe rows of the element list as "x|y|ZN", sorted, and the number of
// the bracket at height y.
QStringList pipe_rows(const QStringList& rows)
{
    QStringList out;
    for (const QString& r : rows) {
        const QStringList c = r.split(QLatin1Char('|'));
        if (c.value(7) == QLatin1String("RR"))
            out << QStringList{c.value(0), c.value(1), c.value(6)}.join(QLatin1Char('|'));
    }
    out.sort();
    return out;
}
QString bracket_number(const QStringList& rows, int y)
{
    for (const QString& r : rows) {
        const QStringList c = r.split(QLatin1Char('|'));
        if (c.value(7) == QLatin1String("AK") && c.value(1) == QString::number(y))
            return c.value(2);
    }
    return QString();
}

// A pipe clicked onto the bracket at `y` where the ruler shows `x`, in the
// middle of the bracket's drawn arm: the pipe window shows the place, and the
// element list's new row is that pipe on top of that bracket (41 mm).
void click_pipe_onto_bracket(Journey& j, const Column& c, int x, int y, QStringList& expected)
{
    const Ruler ruler = read_ruler(j);
    const Drawn d = read_drawing(j, ruler);
    j.check(d.brackets_in_view(), QStringLiteral("the brackets are not in view"));
    const QPoint at(ruler.at(x), y == c.upper ? d.upper : d.lower);
    const qsizetype said = j.messages().size();
    journey::click_canvas(j, at);
    j.check_modals();
    j.check(j.messages().size() == said, QStringLiteral("the click onto the bracket at %1 mm, x %2 mm, was answered: %3")
                                             .arg(y).arg(x).arg(j.messages().mid(said).join(QStringLiteral("; "))));
    QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
    const QString shown = j.read(QStringLiteral("Edit1"), pipes) + QLatin1Char('/') + j.read(QStringLiteral("Edit6"), pipes);
    j.check(shown == QStringLiteral("%1/%2").arg(x).arg(y),
            QStringLiteral("the click onto the bracket at %1 mm where the ruler shows %2 mm shows %3 in the pipe window")
                .arg(y).arg(x).arg(shown));
    expected << QStringLiteral("%1|%2|%3").arg(x).arg(y + 41).arg(bracket_number(journey::listed(j), y));
    expected.sort();
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    j.check(Journey::bring_to_front(list), QStringLiteral("the element list did not come to the front"));
    QStringList listed;
    j.wait_for([&] {
        listed = pipe_rows(journey::element_rows(j));
        return listed == expected;
    }, QStringLiteral("the pipes listed where they were clicked"));
}

// The ceiling at 3000 mm and the column hung from it.
void hang_column_from_ceiling(Journey& j)
{
    j.step(QStringLiteral("the ceiling at 3000 mm"));
    journey::place_ceiling(j, QStringLiteral("3000"));
    j.step(QStringLiteral("the column: rail 41/41/2,0 of 2000 mm at x %1 hung from the ceiling").arg(kColumn));
    QWidget* rail = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                 QStringLiteral("Datenmodul_NC"));
    journey::pick_list_row(j, QStringLiteral("DBGrid1"), rail, 3, QStringLiteral("210007"));
    j.type(QStringLiteral("Edit1"), QString::number(kColumn), Qt::Key_Tab, rail);
    j.type(QStringLiteral("Edit6"), QStringLiteral("2000"), Qt::Key_Tab, rail);
    j.click(QStringLiteral("BitBtn1"), rail);
    j.settle(500);
    j.check_modals();
}

// The column built, its brackets and pipes placed, "Zeichnung anpassen"
// switched off and on again: the ruler agrees with the drawing throughout,
// and every pipe is stored where it was clicked.
void follow_the_drawing(Journey& j, const Column& c)
{
    QWidget* main = j.main_window();
    c.build(j);
    check_ruler_on_column(j, c);
    j.step(QStringLiteral("two brackets AK 41-450 at %1 and %2 mm").arg(c.upper).arg(c.lower));
    place_bracket(j, QString::number(c.upper));
    place_bracket(j, QString::number(c.lower));
    check_ruler_on_drawing(j, c, QStringLiteral("built"));

    j.step(QStringLiteral("pipes clicked onto both brackets near their ends"));
    j.click(QStringLiteral("SpeedButton20"), main);
    j.click(QStringLiteral("Rohre_R"), main);
    QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
    j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe window did not open"));
    QStringList expected;
    for (int y : {c.upper, c.lower}) {
        click_pipe_onto_bracket(j, c, kColumn + 400, y, expected);
        check_ruler_on_drawing(j, c, QStringLiteral("pipe_at_%1").arg(y));
    }

    j.step(QStringLiteral("\"Zeichnung anpassen\" switched off, the brackets scrolled into view"));
    j.click(QStringLiteral("anpassen"), main);
    j.settle(300);
    scroll_brackets_into_view(j);
    check_ruler_on_drawing(j, c, QStringLiteral("not_fitted"));
    for (int y : {c.upper, c.lower})
        click_pipe_onto_bracket(j, c, kColumn + 200, y, expected);

    j.step(QStringLiteral("\"Zeichnung anpassen\" switched on again"));
    j.click(QStringLiteral("anpassen"), main);
    check_ruler_on_drawing(j, c, QStringLiteral("fitted"));
    for (int y : {c.upper, c.lower})
        click_pipe_onto_bracket(j, c, kColumn + 300, y, expected);
    check_ruler_on_drawing(j, c, QStringLiteral("last_pipe"));
    pipes->close();
    j.settle(300);
}

}  // namespace ruler_follows

class TestRulerFollowsDrawing : public QObject {
    Q_OBJECT
private slots:
    /// The ruler kept the scale of an earlier paint on a column, and after
    /// "Zeichnung anpassen" a click onto a drawn bracket was read far off.
    void ruler_and_clicks_follow_the_drawing()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("ruler_follows_drawing"), QStringLiteral("all")));
            return;
        }
        using namespace ruler_follows;
        Journey j(QStringLiteral("ruler_follows_drawing"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const Column columns[] = {
                {QStringLiteral("floor"), [](Journey& j) {
                     journey::floor_column_clamped(j, QString::number(kColumn), QStringLiteral("2000"));
                 }, 1500, 1000},
                {QStringLiteral("ceiling"), [](Journey& j) {
                     j.step(QStringLiteral("File > Neu, \"Nein\", a construction hung from the ceiling"));
                     j.answer_every_message(QMessageBox::No);
                     journey::new_of_kind(j, QStringLiteral("SpeedButton37"));
                     j.answer_every_message(QMessageBox::NoButton);
                     hang_column_from_ceiling(j);
                 }, 2500, 2000},
            };
            for (const Column& c : columns)
                follow_the_drawing(j, c);
        });
    }
};

PONTIX_TEST_MAIN(TestRulerFollowsDrawing)
#include "tst_ruler_follows_drawing.moc"
