// Small typical constructions of every kind, painted as a user sees them:
// each test lays out one construction, paints it, saves a picture of the
// canvas (PONTIX_SCREENSHOTS) and holds what the picture must show: where
// the elements stand against the member line, the walls, the ceiling and
// the floor.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QTemporaryDir>

#include <climits>
#include <map>
#include <memory>
#include <optional>

using namespace pontix_test;

namespace {
// Bounding box of a drawn shape, in canvas pixels.
struct Box {
    int left, top, right, bottom;
};

std::optional<Box> box_of(const CanvasOp& op)
{
    if (op.name != "Polygon" && op.name != "Rectangle" && op.name != "Ellipse")
        return std::nullopt;
    if (op.args.size() < 4)
        return std::nullopt;
    Box b{op.args[0], op.args[1], op.args[0], op.args[1]};
    for (size_t i = 0; i + 1 < op.args.size(); i += 2) {
        b.left = std::min(b.left, op.args[i]);
        b.right = std::max(b.right, op.args[i]);
        b.top = std::min(b.top, op.args[i + 1]);
        b.bottom = std::max(b.bottom, op.args[i + 1]);
    }
    return b;
}

// The first shape whose box matches every given edge within one pixel;
// an edge given as kAny is not compared.
constexpr int kAny = INT_MIN;

bool near(int have, int want)
{
    return want == kAny || std::abs(have - want) <= 1;
}

std::optional<Box> find_shape(const std::vector<CanvasOp>& ops, const char* name, int left, int top, int right,
                              int bottom)
{
    for (const CanvasOp& op : ops) {
        if (op.name != QLatin1String(name))
            continue;
        const std::optional<Box> b = box_of(op);
        if (b && near(b->left, left) && near(b->top, top) && near(b->right, right) && near(b->bottom, bottom))
            return b;
    }
    return std::nullopt;
}

// The canvas mapping the paint ended with: scale (percent), base line y.
struct Mapping {
    int s;
    int yb;
    // Screen x of a position along the member, with the left margin.
    int x(double mm) const { return 20 + int(int(mm) * s / 100 + 0.5); }
    // Pixels of a length in mm, cut.
    int px(double mm) const { return int(mm * s / 100); }
};

Mapping mapping()
{
    return {StrToInt(Statik1->Edit1->text()),
            StrToInt(Statik1->Panel15->caption()) + StrToInt(Statik1->Panel12->caption()) - 200};
}

QString describe(const std::vector<CanvasOp>& ops)
{
    QStringList shapes;
    for (const CanvasOp& op : ops)
        if (box_of(op) && shapes.size() < 40)
            shapes << op.toString();
    return shapes.join('\n');
}
}  // namespace

class TestPaintPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wall_construction();
    void wall_holders_and_fixings();
    void ceiling_construction();
    void floor_holders();
    void floor_construction();
    void floor_supports();
    void portal_from_the_ceiling();
    void portal_on_the_floor();
    void scrolling_moves_every_element_data();
    void scrolling_moves_every_element();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, double x,
                  std::initializer_list<std::pair<const char*, double>> values = {});
    // Paints as the user sees it, saves the picture and returns
    // the calls recorded on the shared drawing canvas.
    std::vector<CanvasOp> paint(const QString& picture);
    // The rows of each construction.
    void rows_wall();
    void rows_wall_holders();
    void rows_ceiling();
    void rows_floor_holders();
    void rows_floor();
    void rows_floor_supports();
    void rows_portal_ceiling();
    void rows_portal_floor();
    void build(const QString& scene);
    // Paints with a fixed scale of 40 %, the base line at 450 + dy and the
    // horizontal scroll P; returns the calls of the settled paint.
    std::vector<CanvasOp> paint_fixed(int P, int dy);
    // Checks one of a portal's members as the user sees it.
    void check_portal(const std::vector<CanvasOp>& ops, bool hanging);

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestPaintPictures::initTestCase()
{
    QVERIFY(start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    // The upright kinds give the canvas what the editor's bars (126 pixels)
    // leave of this height: 900 pixels.
    Graph01->resize(1300, 1026);
    // A drawing area of a large screen, so that a whole construction fits.
    Graph01->Panel4a->setHeight(760);
    Graph01->Show();
}

void TestPaintPictures::cleanupTestCase()
{
    destroy_all_forms();
}

void TestPaintPictures::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->SpeedButton28->setDown(false);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    // The drawing fitted to the canvas, as the program starts.
    Statik1->CheckBox1->setChecked(true);
    ZelPlan->anpassen->setDown(true);
    Statik1->Panel12->setCaption("200");
    Statik1->konstruk->setCaption("0");
    Statik1->CheckBox3->setChecked(true);
    Statik1->RadioGroup6->setItemIndex(0);
    // The member of a wall construction 2 m above the floor.
    datenformular->lage0->setText("2000");
    Graph01->ScrollBar2->setPosition(0);
    Graph01->PaintBox1->setTag(-1);
    DBTeile->setTag(0);
    part_context().set_draw_target(dtEditor);
}

void TestPaintPictures::cleanup()
{
    Statik1->konstruk->setCaption("0");
    Statik1->CheckBox1->setChecked(true);
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

qint64 TestPaintPictures::append(const QString& lk, const QString& bauteil, double x,
                                 std::initializer_list<std::pair<const char*, double>> values)
{
    QVariantMap fields;
    for (const auto& [name, v] : values)
        fields.insert(QLatin1String(name), v);
    return pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

std::vector<CanvasOp> TestPaintPictures::paint(const QString& picture)
{
    Statik1->Panel12->setCaption("200");
    // The first paint presses the construction's kind button, which lays
    // the drawing area out anew; the user sees the paints after it.
    Graph01->PaintBox1->Repaint();
    PartContext& pc = part_context();
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    Graph01->PaintBox1->Repaint();
    pc.canvas.stopRecording();
    save_screenshot(Graph01->PaintBox1, picture);
    return pc.canvas.recording();
}

// An ellipse centred on (cx, cy) within one pixel.
bool has_circle_at(const std::vector<CanvasOp>& ops, int cx, int cy)
{
    for (const CanvasOp& op : ops) {
        const std::optional<Box> b = box_of(op);
        if (op.name == "Ellipse" && b && std::abs((b->left + b->right) / 2 - cx) <= 1 &&
            std::abs((b->top + b->bottom) / 2 - cy) <= 1)
            return true;
    }
    return false;
}

// A filled shape with its left edge at x that covers the height y.
bool has_shape_from(const std::vector<CanvasOp>& ops, int x, int y)
{
    for (const CanvasOp& op : ops) {
        const std::optional<Box> b = box_of(op);
        if (b && op.name != "Ellipse" && near(b->left, x) && b->top <= y && y <= b->bottom)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- wall

void TestPaintPictures::rows_wall()
{
    append_kind_row(ohne(), kind_two_walls);
    append("WD", "Wand links", 0, {{"W04", 200}});
    append("WD", "Wand rechts", 2800, {{"W04", 200}});
    append("NC", "41/41/2,5", 0, {{"XL1", 2.8}, {"XL2", 41}});
    append("WK", "WK 200/200", 200, {{"Richtung", 0}, {"W35", 2}});
    append("WBD41", "WBD 41/41", 500, {{"Richtung", 0}, {"W02", 81}});
    append("ST", "ST 400", 1100, {{"Richtung", 1}, {"XL1", 400}});
    append("GW", "GW M10", 1400, {{"Richtung", 0}, {"XL1", 600}});
    append("FL", "FL", 1700, {{"Richtung", 0}});
    append("LL", "LL", 2000, {{"Richtung", 0}});
    append("BA", "BA", 2600, {{"Richtung", 0}});
    append("RR", "DN 100", 1250, {{"XL1", 114.3}, {"XL2", 3.6}, {"W07", 150}, {"W03", 1}, {"W13", 50}, {"Kraft1", 1.2}});
    append("LKA", "Kanal", 2300, {{"Richtung", 0}, {"XL1", 400}, {"XL2", 200}, {"W03", 1}, {"W05", 30},
                                  {"W08", 1000}, {"W01", 20}, {"W10", 100}});
}

void TestPaintPictures::wall_construction()
{
    rows_wall();
    const std::vector<CanvasOp> ops = paint(QStringLiteral("paint_wall"));
    const Mapping m = mapping();
    const int rail_top = int(m.yb - m.s * 41.0 / 100);
    // The rod rises from the rail's top edge, 600 mm high, on its x.
    const std::optional<Box> rod = find_shape(ops, "Rectangle", kAny, rail_top - m.px(600), kAny, rail_top);
    QVERIFY2(rod && rod->left <= m.x(1400) && m.x(1400) <= rod->right, qPrintable(describe(ops)));
    // The pipe lies on the rail, its axis 150 mm above the rail's top edge.
    QVERIFY(has_circle_at(ops, m.x(1250), rail_top - m.px(150)));
    // The angle bracket stands at its own x.
    QVERIFY(has_shape_from(ops, m.x(200), m.yb));
}

void TestPaintPictures::rows_wall_holders()
{
    // A rail fixed to the left wall by holders, with the small fixings.
    append_kind_row(ohne(), kind_two_walls);
    append("WD", "Wand links", 0, {{"W04", 200}});
    append("WD", "Wand rechts", 2800, {{"W04", 200}});
    append("NC", "41/41/2,5", 0, {{"XL1", 2.8}, {"XL2", 41}});
    append("WBD", "WBD 40/38", 300, {{"Richtung", 0}});
    append("SK", "SK 300", 700, {{"Richtung", 20}, {"XL1", 300}});
    // A free support from the building point up right down to the rail.
    append("FDS", "FDS", 1100, {{"Richtung", 3}, {"W01", 1500}, {"W02", 2400}, {"Y", 2000}, {"W03", 135},
                                {"W04", 2}, {"W05", 2}, {"W07", 41}, {"XL1", 566}});
    append("FF", "FF", 1500, {{"Richtung", 0}});
    append("PrHa", "PrHa", 1800, {{"Richtung", 0}});
    append("MWS", "MW 60/60", 2100, {{"Richtung", 0}});
    append("UG", "UG M10", 2400, {{"Richtung", 2}});
}

void TestPaintPictures::wall_holders_and_fixings()
{
    rows_wall_holders();
    const std::vector<CanvasOp> ops = paint(QStringLiteral("paint_wall_holders"));
    const Mapping m = mapping();
    // The free support's plate sits on the rail's top edge at its x; its
    // other plate stands on the building point, 400 mm higher and to the
    // right.
    const double rail_top = m.yb - m.s * 41.0 / 100;
    const int xa = m.x(1100);
    QVERIFY2(find_shape(ops, "Polygon", int(xa - 0.65 * m.s), kAny, int(xa + 0.65 * m.s), int(rail_top)),
             qPrintable(describe(ops)));
    const int xg = int(20 + m.s * 1500.0 / 100 + 0.5);
    const int yg = int(rail_top - (400.0 * m.s / 100 + 0.5));
    QVERIFY(find_shape(ops, "Polygon", kAny, int(yg - 0.65 * m.s), xg, int(yg + 0.65 * m.s)));
}

// ---------------------------------------------------------------- ceiling

void TestPaintPictures::rows_ceiling()
{
    append_kind_row(ohne(), kind_ceiling, 2500, 1000);
    append("NC", "41/41/2,5", 1000, {{"XL1", 1.5}, {"XL2", 41}});
    append("UG", "UG M10", 1000, {{"Richtung", 0}, {"Y", 0}});
    append("AK", "AK 300", 1000, {{"Richtung", 0}, {"XL1", 300}, {"XL2", 41}, {"Y", 1200}});
    append("RR", "DN 80", 1200, {{"XL1", 88.9}, {"XL2", 3.2}, {"W07", 100}, {"Kraft1", 0.8}, {"Y", 1200},
                                 {"W17", 150}, {"W15", 9999}});
}

void TestPaintPictures::ceiling_construction()
{
    rows_ceiling();
    const std::vector<CanvasOp> ops = paint(QStringLiteral("paint_ceiling"));
    const Mapping m = mapping();
    // The cantilever bracket starts on the far side of the hanging rail, at
    // its height; the pipe lies on it 150 mm from the rail, its axis 100 mm
    // above the bracket.
    const int y = int(m.yb - 1200.0 * m.s / 100);
    QVERIFY2(has_shape_from(ops, m.x(1041), y), qPrintable(describe(ops)));
    QVERIFY(has_circle_at(ops, 20 + int(1150.0 * m.s / 100), y - m.px(100)));
}

void TestPaintPictures::rows_floor_holders()
{
    // A rail standing on the floor in a wall holder, a frame-system plate
    // and a strut.
    append_kind_row(ohne(), kind_floor, 0, 1000);
    append("NC", "41/41/2,5", 1000, {{"XL1", 1.5}, {"XL2", 41}});
    append("WBD41", "WBD 41/41", 1000, {{"Richtung", 0}, {"W02", 81}});
    append("TXWBD", "TXWBD80 T", 1000, {{"Richtung", 2}, {"W03", 120}});
    append("ST", "ST 400", 1000, {{"Richtung", 0}, {"XL1", 400}});
}

void TestPaintPictures::floor_holders()
{
    rows_floor_holders();
    paint(QStringLiteral("paint_floor_holders"));
}

// ---------------------------------------------------------------- floor

void TestPaintPictures::rows_floor()
{
    // A rail standing on the floor with an angle bracket on its far side.
    append_kind_row(ohne(), kind_floor, 0, 1000);
    append("NC", "41/41/2,5", 1000, {{"XL1", 1.5}, {"XL2", 41}});
    append("WK", "WK 200/200", 1000, {{"Richtung", 1}, {"W35", 0}, {"Y", 800}});
}

void TestPaintPictures::floor_construction()
{
    rows_floor();
    const std::vector<CanvasOp> ops = paint(QStringLiteral("paint_floor"));
    const Mapping m = mapping();
    // On the rail's far side, at 800 mm above the floor line.
    const int x = 20 + int(m.s * 41.0 / 100 + int(1000.0 * m.s / 100));
    QVERIFY2(find_shape(ops, "Polygon", x, int(m.yb - 800.0 * m.s / 100), kAny, kAny), qPrintable(describe(ops)));
}

void TestPaintPictures::rows_floor_supports()
{
    // A support element standing on the floor carries a pipe.
    append_kind_row(ohne(), kind_floor, 0, 1000);
    append("SMD", "SMD M10", 1000, {{"Richtung", 0}, {"XL1", 400}, {"Y", 0}});
    append("RR", "DN 50", 1000, {{"XL1", 60.3}, {"XL2", 2.9}, {"W07", 50}, {"Kraft1", 0.4}, {"Y", 400},
                                 {"W16", -10}});
}

void TestPaintPictures::floor_supports()
{
    rows_floor_supports();
    const std::vector<CanvasOp> ops = paint(QStringLiteral("paint_floor_supports"));
    const Mapping m = mapping();
    // The pipe on the support's head, 400 mm above the floor line.
    QVERIFY2(has_circle_at(ops, 20 + int(1000.0 * m.s / 100), int(m.yb - 400.0 * m.s / 100) - m.px(50)),
             qPrintable(describe(ops)));
}

// ---------------------------------------------------------------- portals

void TestPaintPictures::rows_portal_ceiling()
{
    // The frame form holds the portal's post height and span.
    PU_TX_DE_FB->Edit4->setText("1500");
    PU_TX_DE_FB->Edit5->setText("1500");
    append_kind_row(ohne(), kind_portal_ceiling, 3000, 0, 3000);
    append("TP_V1", "TP T 80", 500, {{"XL1", 1500}, {"W01", 80}, {"Richtung", 1}});
    append("TP_V2", "TP T 80", 2000, {{"XL1", 1500}, {"W01", 80}, {"Richtung", 1}});
    append("TP_E1", "TP T 80", 500, {{"XL1", 1500}, {"W01", 80}, {"W15", 1000}, {"Richtung", 1}});
}

void TestPaintPictures::portal_from_the_ceiling()
{
    rows_portal_ceiling();
    check_portal(paint(QStringLiteral("paint_portal_ceiling")), true);
}

void TestPaintPictures::rows_portal_floor()
{
    PU_TX_DE_FB->Edit4->setText("1500");
    PU_TX_DE_FB->Edit5->setText("1500");
    // The floor is the base line of a standing frame.
    datenformular->lage0->setText("0");
    append_kind_row(ohne(), kind_portal_floor, 0);
    append("TP_V1", "TP T 80", 500, {{"XL1", 1500}, {"W01", 80}, {"Richtung", 0}});
    append("TP_V2", "TP T 80", 2000, {{"XL1", 1500}, {"W01", 80}, {"Richtung", 0}});
    append("TP_E1", "TP T 80", 500, {{"XL1", 1500}, {"W01", 80}, {"W15", 1000}, {"Richtung", 0}});
}

void TestPaintPictures::portal_on_the_floor()
{
    rows_portal_floor();
    check_portal(paint(QStringLiteral("paint_portal_floor")), false);
}

// ---------------------------------------------------------------- scrolling

void TestPaintPictures::build(const QString& scene)
{
    const std::map<QString, void (TestPaintPictures::*)()> scenes = {
        {"wall", &TestPaintPictures::rows_wall},
        {"wall_holders", &TestPaintPictures::rows_wall_holders},
        {"ceiling", &TestPaintPictures::rows_ceiling},
        {"floor_holders", &TestPaintPictures::rows_floor_holders},
        {"floor", &TestPaintPictures::rows_floor},
        {"floor_supports", &TestPaintPictures::rows_floor_supports},
        {"portal_ceiling", &TestPaintPictures::rows_portal_ceiling},
        {"portal_floor", &TestPaintPictures::rows_portal_floor},
    };
    (this->*scenes.at(scene))();
}

std::vector<CanvasOp> TestPaintPictures::paint_fixed(int P, int dy)
{
    Statik1->CheckBox1->setChecked(false);
    Statik1->Edit1->setText("40");
    Graph01->ScrollBar2->setPosition(P);
    PartContext& pc = part_context();
    // The first paint may press the construction's kind button, which lays
    // the drawing area out anew.
    for (int i = 0; i < 2; ++i) {
        Statik1->Panel15->setCaption("450");
        Statik1->Panel12->setCaption(QString::number(200 + dy));
        pc.canvas.clearRecording();
        pc.canvas.startRecording();
        Graph01->PaintBox1->Repaint();
        pc.canvas.stopRecording();
    }
    return pc.canvas.recording();
}

void TestPaintPictures::scrolling_moves_every_element_data()
{
    QTest::addColumn<QString>("scene");
    for (const char* scene : {"wall", "wall_holders", "ceiling", "floor_holders", "floor", "floor_supports",
                              "portal_ceiling", "portal_floor"})
        QTest::newRow(scene) << QString::fromLatin1(scene);
}

void TestPaintPictures::scrolling_moves_every_element()
{
    // Scrolling moves the whole drawing and changes nothing else: every
    // shape of the building and the elements keeps its size and its place
    // relative to the others. (Scrolled to the right, so that no x turns
    // negative, where the cut toward zero rounds the other way.)
    QFETCH(QString, scene);
    build(scene);
    std::vector<Box> still;
    for (const CanvasOp& op : paint_fixed(0, 0))
        if (const std::optional<Box> b = box_of(op))
            still.push_back(*b);
    std::vector<Box> moved;
    for (const CanvasOp& op : paint_fixed(-100, 60))
        if (const std::optional<Box> b = box_of(op))
            moved.push_back(*b);
    Graph01->ScrollBar2->setPosition(0);
    QVERIFY(!still.empty());
    QCOMPARE(moved.size(), still.size());
    for (size_t i = 0; i < still.size(); ++i) {
        const Box& a = still[i];
        const Box& b = moved[i];
        // Positions above the canvas are cut toward zero, a pixel apart.
        if (a.top < 0)
            continue;
        QVERIFY2(b.left == a.left + 100 && b.right == a.right + 100 && b.top == a.top + 60 &&
                     b.bottom == a.bottom + 60,
                 qPrintable(QStringLiteral("shape %1: (%2,%3,%4,%5) scrolled to (%6,%7,%8,%9)")
                                .arg(i)
                                .arg(a.left)
                                .arg(a.top)
                                .arg(a.right)
                                .arg(a.bottom)
                                .arg(b.left)
                                .arg(b.top)
                                .arg(b.right)
                                .arg(b.bottom)));
    }
}

void TestPaintPictures::check_portal(const std::vector<CanvasOp>& ops, bool hanging)
{
    // Posts at 500 and 2000 mm, 1500 mm long, left and right of their x,
    // from the base line down (hung) or up (standing); the beam of level 1
    // between them with its upper face 1000 mm from the base line.
    const Mapping m = mapping();
    const int x1 = 20 + 500 * m.s / 100;
    const int x2 = 20 + 2000 * m.s / 100;
    const int far = hanging ? m.yb + m.px(1500) : m.yb - m.px(1500);
    const int top = std::min(m.yb, far);
    const int bottom = std::max(m.yb, far);
    QVERIFY2(find_shape(ops, "Polygon", x1 - m.px(80), top, x1, bottom), qPrintable(describe(ops)));
    QVERIFY(find_shape(ops, "Polygon", x2, top, x2 + m.px(80), bottom));
    const int axis = (hanging ? 1040 : -960) * m.s / 100 + m.yb;
    const std::optional<Box> beam = find_shape(ops, "Polygon", x1, kAny, x2, kAny);
    QVERIFY(beam);
    QVERIFY(beam->top < axis && axis < beam->bottom);
}

PONTIX_TEST_MAIN(TestPaintPictures)
#include "tst_paint_pictures.moc"
