// The painting blocks of brackets, holders, struts, rods, consoles,
// supports, joints and bearings: where each element is drawn, what it
// writes back into its row, how it counts as a fixing and how far it
// widens the reach of a vertical construction.
#include "paint_calls.h"
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "Grids.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QTemporaryDir>

#include <cmath>
#include <functional>

using Draw = std::function<void(PartContext&)>;
// Registers the std::function alias with the meta-type system, so that addColumn and QFETCH can
// carry a drawing routine inside a QVariant. The macro has to stand at global scope, which is why
// the alias is not in the unnamed namespace below.
Q_DECLARE_METATYPE(Draw)

namespace {
// It has to lie outside the expected extents, which here run from -750 to 1000. Zero cannot serve,
// because one row of the table expects a written 0.
constexpr double kNone = -1e9;   // the field stays empty

// The calls as the tests compare them: operation, coordinates and text.
using paint_calls::calls_of;
using paint_calls::contains_run;

// Tells an empty field from a stored zero, which AsFloat alone would not show. It reads the
// current record, so the caller has to Locate the element first.
double field_or_none(TADOQuery* q, const char* name)
{
    return q->FieldByName(name).IsNull() ? kNone : q->FieldByName(name).AsFloat();
}
}  // namespace

// Qt Test runs the private slots: initTestCase and cleanupTestCase once, init and cleanup around
// each test and each data row. The program windows are shared by all of them, so init has to put
// back whatever a test or a paint may have changed. The usual path is append rows, paint with
// recording on, read the counters and the row, then run the expected routine by hand and look for
// its calls in the painting.
class TestPaintBrackets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void block_draws_and_writes_back_data();
    void block_draws_and_writes_back();
    void fixings_of_a_mixed_table();
    void second_paint_writes_nothing();
    void joint_on_a_pipe_clamp_at_the_ceiling();
    void palette_follows_the_last_bracket_data();
    void palette_follows_the_last_bracket();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {});
    QStringList paint();
    QStringList expected(qint64 id, const Draw& draw);
    // Lives as long as the fixture, so the directory is still there when cleanupTestCase destroys
    // the forms.
    QTemporaryDir dir_;
    // Made anew by init and released by cleanup, so each data row answers only for its own
    // dialogs.
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestPaintBrackets::initTestCase()
{
    // When the start fails, QVERIFY leaves the function and Qt Test does not run the test
    // functions, which would otherwise work on missing windows.
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestPaintBrackets::cleanupTestCase()
{
    destroy_all_forms();
}

void TestPaintBrackets::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    // The reach is compared as text, for example "501,5", so the result must not depend on the
    // locale of the machine.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ohne()->Close();
    // The rows are deleted through the connection, past the dataset. Closing it before and opening
    // it afterwards makes it read the emptied table instead of keeping old records.
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    // A fixed frame: scale 50 %, base line at 400, no offset, no scroll.
    Statik1->CheckBox1->setChecked(false);
    // At 50 % one millimetre is half a pixel: X = 1000 lands at 20 + 1000 x 50 / 100 = 520.
    Statik1->Edit1->setText("50");
    Statik1->Panel15->setCaption("400");
    Statik1->Panel12->setCaption("200");
    Statik1->konstruk->setCaption("0");
    // The free supports measure from this height: an end at 2500 lies 500 mm above it, one at 1500
    // lies 500 mm below.
    datenformular->lage0->setText("2000");
    // Places the line of a vertical member at 20 + 500 x 50 / 100 = 270 and is the zero from which
    // most of the reaches count.
    datenformular->lagex0->setText("500");
    datenformular->Edit3->setText("0");
    Graph01->ScrollBar2->setPosition(0);
    Graph01->PaintBox1->setTag(-1);
    DBTeile->setTag(0);
    konstruktionsauswahl->SP_RS_DE->setDown(false);
}

void TestPaintBrackets::cleanup()
{
    ZelPlan->feuer->setTag(0);
    // The buttons and captions are put back before the check below, because a failing QVERIFY2
    // returns at once and would skip anything after it.
    konstruktionsauswahl->SP_RS_DE->setDown(false);
    Statik1->konstruk->setCaption("0");
    // The list has to be read before the host is released.
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// The keys of fields are column names; a column left out keeps what append_element gives it. The
// returned ID is needed later, since a test finds its row again with Locate after the painting.
qint64 TestPaintBrackets::append(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields)
{
    return pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

QStringList TestPaintBrackets::paint()
{
    // The kind buttons lay the drawing area out anew; every paint of a test
    // starts from the fixed frame of init.
    Statik1->Panel12->setCaption("200");
    PartContext& pc = part_context();
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    // The handler is called directly instead of through a repaint request, so the whole painting
    // is done and recorded before the recording stops.
    Graph01->PaintBox1Paint(nullptr);
    pc.canvas.stopRecording();
    return calls_of(pc.canvas.recording());
}

// The calls of one drawing routine run by hand on the element's row, so it
// sees the same row, mark and construction as in the painting.
QStringList TestPaintBrackets::expected(qint64 id, const Draw& draw)
{
    PartContext& pc = part_context();
    // An unknown ID gives an empty list. The callers check that the list is not empty, so a
    // missing row shows up as a failure and not as a match of nothing.
    if (!ohne()->Locate("ID", id))
        return {};
    // The recording is the same one that paint() uses and is lost here. A test therefore has to
    // keep the result of paint() before it calls this.
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    draw(pc);
    pc.canvas.stopRecording();
    return calls_of(pc.canvas.recording());
}

// The pixel arguments are the computed positions cut to whole numbers. On a wall the rail reaches
// from 400 to 400 - 20.5 = 379.5, giving 379 for its far edge and 389 for its middle. On a
// vertical member the same offsets count from 270: 280 is the middle and 290 the far edge. A
// height Y becomes 400 - Y x 50 / 100, so Y = 600 gives 100.
void TestPaintBrackets::block_draws_and_writes_back_data()
{
    // 0 is a wall, 1 a ceiling and 2 a floor construction; 1 and 2 have a vertical member.
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("rail");   // a 41 mm rail: u = 41 and a member in the table
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<double>("x");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<Draw>("draw");   // empty: the row draws nothing of its own
    // W30 and W34 hold the extent to the two sides. A strut below the rail fills W30, one on the
    // far side W34, and many brackets fill both alike.
    QTest::addColumn<double>("w30");
    QTest::addColumn<double>("w34");
    QTest::addColumn<int>("fixings");
    // The text of Edit8a, written with a decimal comma. It stays "0" on a wall.
    QTest::addColumn<QString>("reach");
    // The lines of ListBox1 joined by a vertical bar; empty means that no record was added.
    QTest::addColumn<QString>("records");

    // s = 50, G + d = 400, P = 0, margin 20; lagex0 500 mm (250 px).
    // With the rail the member middle is 400 - 50 x 41 / 200 = 389.75.
    using M = QVariantMap;

    // Angle brackets.
    QTest::newRow("WK wall") << 0 << false << "WK" << "WK 200/200" << 1000.0 << M{{"Richtung", 0}, {"W35", 2}}
        << Draw([](PartContext& pc) { draw_angle_bracket(pc, "200", 520, 400, 50, 0, 2, psNormal); })
        << 250.0 << 250.0 << 1 << "0" << "";
    // Direction 2 moves the bracket to the far edge of the rail at 379. A size with unequal legs
    // is passed with both numbers, 300200, while 200/200 is passed as 200. The extents are the
    // first leg plus 50, here 350.
    QTest::newRow("WK wall on the far side") << 0 << true << "WK" << "WK 300/200" << 1000.0 << M{{"Richtung", 2}}
        << Draw([](PartContext& pc) { draw_angle_bracket(pc, "300200", 520, 379, 50, 2, 0, psNormal); })
        << 350.0 << 350.0 << 1 << "0" << "";
    // X alone would give a reach of 1000 - 500 = 500, yet 600 is expected. The row "WK ceiling not
    // turned" shows the other case, where X = 1700 gives 1200 and that larger value stands.
    QTest::newRow("WK ceiling turned raises the reach to 600") << 1 << true << "WK" << "WK 100/100" << 1000.0
        << M{{"Richtung", 2}, {"Y", 400}}
        << Draw([](PartContext& pc) { draw_angle_bracket(pc, "100", 290, 200, 50, 2, 0, psNormal); })
        << 150.0 << 150.0 << 0 << "600" << "";
    // On a floor, direction 0 already stands at the far edge, 290, whereas on a ceiling it stays
    // on the member line at 270. The extent of this size is 900 and does not follow the leg plus
    // 50.
    QTest::newRow("WK floor turned") << 2 << true << "WK" << "WK 880/450" << 1000.0 << M{{"Richtung", 0}, {"Y", 400}}
        << Draw([](PartContext& pc) { draw_angle_bracket(pc, "880", 290, 200, 50, 0, 0, psNormal); })
        << 900.0 << 900.0 << 0 << "600" << "";
    QTest::newRow("WK ceiling not turned") << 1 << true << "WK" << "WK 150/150" << 1700.0 << M{{"Richtung", 0}, {"Y", 400}}
        << Draw([](PartContext& pc) { draw_angle_bracket(pc, "150", 270, 200, 50, 0, 0, psNormal); })
        << 200.0 << 200.0 << 0 << "1200" << "";
    // No routine runs for the unknown size, but the row still counts as a fixing.
    QTest::newRow("WK unknown size counts but writes nothing") << 0 << false << "WK" << "WK 99/99" << 1000.0 << M{}
        << Draw() << kNone << kNone << 1 << "0" << "";

    // Frame-system plates.
    QTest::newRow("TXWBD wall without member") << 0 << false << "TXWBD" << "TXWBD80 T" << 1000.0
        << M{{"W03", 160}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 520, 400, 50, 0, 160, 0, "TXWBD80 T"); })
        << 250.0 << 250.0 << 1 << "0" << "";
    // With a member in the table the plate moves to the rail's middle, 389, and the argument
    // before the name turns from 0 to 1.
    QTest::newRow("TXWBD wall TXSTA-A with member") << 0 << true << "TXWBD" << "TXWBD80 T" << 1000.0
        << M{{"W03", 160}, {"Text02", "TXSTA-A"}, {"Richtung", 1}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 520, 389, 50, 1, 160, 1, "TXWBD80 T"); })
        << 250.0 << 250.0 << 1 << "0" << "";
    // Another code in Text02 takes the plate out of the fixings, although it is drawn and its
    // extents are written as before.
    QTest::newRow("TXWBD other code not counted") << 0 << true << "TXWBD" << "TXWBD80 A" << 1000.0
        << M{{"W03", 120}, {"Text02", "TXSTA-B"}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 520, 389, 50, 0, 120, 1, "TXWBD80 A"); })
        << 250.0 << 250.0 << 0 << "0" << "";
    // The plate sits at the member's middle, 270 + 10.25 = 280.25, cut to 280. The reach is 800 -
    // 500 = 300, and the code that counts on a wall does not count here.
    QTest::newRow("TXWBD ceiling plate beside the member") << 1 << true << "TXWBD" << "TXWBD80 T" << 800.0
        << M{{"W03", 160}, {"Text02", "TXSTA-A"}, {"Richtung", 2}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 280, 400, 50, 2, 160, 1, "TXWBD80 T"); })
        << 250.0 << 250.0 << 0 << "300" << "";
    QTest::newRow("TXWBD ceiling connector") << 1 << true << "TXWBD" << "TX80 Verbinder" << 800.0
        << M{{"Y", 600}, {"XL3", 350}, {"W01", 1}}
        << Draw([](PartContext& pc) { draw_frame_adapter(pc, 270, 100, 50, 0, 350, 1, "TX80 Verbinder"); })
        << 250.0 << 250.0 << 1 << "300" << "";
    // The extents are written even though nothing is drawn, so the write-back does not depend on
    // the drawing.
    QTest::newRow("TXWBD wall connector draws nothing") << 0 << true << "TXWBD" << "TX80 Verbinder" << 800.0
        << M{{"Text02", "X"}} << Draw() << 250.0 << 250.0 << 0 << "0" << "";

    // Wall brackets of the 41 series (kind WBD41).
    QTest::newRow("WBD41 wall with member") << 0 << true << "WBD41" << "WBD 41/41" << 1000.0
        << M{{"Richtung", 1}, {"W02", 81}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 520, 389, 50, 1, 81, 1, "WBD 41/41"); })
        << 81.0 << 81.0 << 1 << "0" << "";
    QTest::newRow("WBD41 wall alone shows its arm") << 0 << false << "WBD41" << "WBD 41/62" << 1000.0
        << M{{"W02", 102}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 520, 400, 50, 0, 102, 0, "WBD 41/62"); })
        << 102.0 << 102.0 << 1 << "0" << "";
    // The plate height W02 goes straight into both extents, so 0 has to arrive as a stored zero
    // and not as an empty field.
    QTest::newRow("WBD41 without plate height") << 0 << false << "WBD41" << "WBD 41/21" << 1000.0 << M{{"W02", 0}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 520, 400, 50, 0, 0, 0, "WBD 41/21"); })
        << 0.0 << 0.0 << 1 << "0" << "";
    QTest::newRow("WBD41 ceiling") << 1 << true << "WBD41" << "WBD 41/41" << 900.0 << M{{"Richtung", 2}, {"W02", 81}}
        << Draw([](PartContext& pc) { draw_wall_bracket(pc, 280, 400, 50, 2, 81, 1, "WBD 41/41"); })
        << 81.0 << 81.0 << 1 << "400" << "";

    // Older wall holders (kind WBD).
    QTest::newRow("WBD wall with member") << 0 << true << "WBD" << "WBD 40/38" << 1000.0 << M{{"Richtung", 1}}
        << Draw([](PartContext& pc) { draw_wall_bracket_rail(pc, "40_38", 520, 389, 50, 1, 1); })
        << 150.0 << 150.0 << 1 << "0" << "";
    // A negative direction is drawn as 0. Although the construction is vertical, the holder is
    // placed by its own X at 520 and on the base line.
    QTest::newRow("WBD ceiling negative direction") << 1 << false << "WBD" << "WBD 75/65" << 1000.0
        << M{{"Richtung", -1}}
        << Draw([](PartContext& pc) { draw_wall_bracket_rail(pc, "75_65", 520, 400, 50, 0, 0); })
        << 150.0 << 150.0 << 1 << "500" << "";
    // There is no drawing for this size, but the fixed extent of 150 and the count remain.
    QTest::newRow("WBD unknown holder") << 0 << false << "WBD" << "WBD 41/21" << 1000.0 << M{}
        << Draw() << 150.0 << 150.0 << 1 << "0" << "";

    // Struts, rods, consoles.
    QTest::newRow("ST wall far side, 1000.5 rounds to 1000") << 0 << true << "ST" << "ST 400" << 1000.5
        << M{{"Richtung", 3}, {"XL1", 400}}
        << Draw([](PartContext& pc) { draw_strut(pc, 520, 379, 400, 50, 3); })
        << kNone << 600.0 << 0 << "0" << "";
    // The extent is one and a half times the length, 1.5 x 400 = 600. Below the rail it belongs to
    // W30, and W34 stays empty.
    QTest::newRow("ST wall below") << 0 << true << "ST" << "ST 400" << 1000.0 << M{{"Richtung", 1}, {"XL1", 400}}
        << Draw([](PartContext& pc) { draw_strut(pc, 520, 400, 400, 50, 1); })
        << 600.0 << kNone << 0 << "0" << "";
    // Halves round to the even number: 1001.5 becomes 1002 and gives 20 + 501 = 521, where cutting
    // would give 520. The reach keeps the unrounded value, 1001.5 - 500 = 501.5.
    QTest::newRow("ST ceiling, 1001.5 rounds to 1002") << 1 << true << "ST" << "ST 400" << 1001.5
        << M{{"XL1", 400}}
        << Draw([](PartContext& pc) { draw_strut(pc, 521, 400, 400, 50, 0); })
        << kNone << kNone << 0 << "501,5" << "";
    // A rod's extent is its length plus 200, here 1000. It goes into W34 for a rising rod and into
    // W30 for a hanging one.
    QTest::newRow("GW rising from the rail") << 0 << true << "GW" << "M10" << 1000.0 << M{{"Richtung", 0}, {"XL1", 800}}
        << Draw([](PartContext& pc) { draw_threaded_rod(pc, "M10", 520, 379, 800, 50, 0); })
        << kNone << 1000.0 << 0 << "0" << "";
    QTest::newRow("GW hanging") << 0 << true << "GW" << "M10" << 1000.0 << M{{"Richtung", 1}, {"XL1", 800}}
        << Draw([](PartContext& pc) { draw_threaded_rod(pc, "M10", 520, 400, 800, 50, 1); })
        << 1000.0 << kNone << 0 << "0" << "";
    QTest::newRow("GW direction 2 writes nothing") << 0 << true << "GW" << "M10" << 1000.0
        << M{{"Richtung", 2}, {"XL1", 800}}
        << Draw() << kNone << kNone << 0 << "0" << "";
    QTest::newRow("SK empty code is variant 20") << 0 << true << "SK" << "SK 300" << 1000.0 << M{{"XL1", 300}}
        << Draw([](PartContext& pc) { draw_support_console(pc, 520, 400, 300, 50, 20, 0); })
        << 450.0 << kNone << 0 << "0" << "";
    // The extent is 1.5 x 300 = 450, written to W34 because the console stands on the far side;
    // variant 20 in the row above fills W30.
    QTest::newRow("SK variant 13 on the far side") << 0 << true << "SK" << "SK 300" << 1000.0
        << M{{"Richtung", 13}, {"XL1", 300}}
        << Draw([](PartContext& pc) { draw_support_console(pc, 520, 379, 300, 50, 13, 0); })
        << kNone << 450.0 << 0 << "0" << "";

    // Cantilever brackets and their sub-kinds.
    QTest::newRow("AK wall") << 0 << false << "AK" << "AK 300" << 1000.0 << M{{"XL1", 300}}
        << Draw([](PartContext& pc) { draw_cantilever_bracket(pc, "AK 300", 520, 400, 300, 50, 0, 0); })
        << 100.0 << 100.0 << 1 << "0" << "";
    // Unlike struts and fixed ends, this kind cuts X: 1001 gives 520.5 and so 520, where rounding
    // to 1002 would give 521.
    QTest::newRow("AK wall, 1001.5 cut to 1001") << 0 << false << "AK" << "AK 300" << 1001.5 << M{{"XL1", 300}}
        << Draw([](PartContext& pc) { draw_cantilever_bracket(pc, "AK 300", 520, 400, 300, 50, 0, 0); })
        << 100.0 << 100.0 << 1 << "0" << "";
    // W30 is 1.25 x 300 = 375, while W34 keeps the 100 of a wall. The reach is the bracket's
    // length, 300, and not its distance from the member line, and the row does not count as a
    // fixing.
    QTest::newRow("AK ceiling beyond the rail") << 1 << true << "AK" << "AK 300" << 1000.5
        << M{{"XL1", 300}, {"Y", 400}, {"W26", 2}}
        << Draw([](PartContext& pc) { draw_cantilever_bracket(pc, "AK 300", 290, 200, 300, 50, 0, 2); })
        << 375.0 << 100.0 << 0 << "300" << "";
    // The stored height of 96 is replaced by 100 for the drawing. The length is passed in metres,
    // so 1000 mm becomes 1.0.
    QTest::newRow("TKO10 of 96 mm drawn 100 high") << 0 << false << "AK" << "TKO 10" << 1000.0
        << M{{"Text02", "TKO10"}, {"XL1", 1000}, {"XL2", 96}, {"W06", 1}}
        << Draw([](PartContext& pc) { draw_console_beam(pc, 520, 400, 50, 100, 1.0, 3, 1, 1, "STF"); })
        << 100.0 << 100.0 << 1 << "0" << "";
    QTest::newRow("TKO10 other view draws nothing") << 0 << false << "AK" << "TKO 10" << 1000.0
        << M{{"Text02", "TKO10"}, {"XL1", 1000}, {"XL2", 96}, {"W06", 2}}
        << Draw() << 100.0 << 100.0 << 1 << "0" << "";
    // A record holds X, Y1 and the length with six digits each, the direction with two digits and
    // the code. Y1 is not set in this row and appears as zeros.
    QTest::newRow("TXAK wall with record") << 0 << false << "AK" << "TXAK 400" << 1000.0
        << M{{"Text02", "TXAK"}, {"XL1", 400}, {"XL2", 80}}
        << Draw([](PartContext& pc) { draw_console_beam(pc, 520, 400, 50, 80, 0.4, 10, 0, 1, "TP T"); })
        << 100.0 << 100.0 << 1 << "0" << "001000;000000;000400;00;TXAK";
    // The record depends on the direction: the same length and height turned to direction 1 leave
    // the list empty.
    QTest::newRow("TXTKO wall turned, no record") << 0 << false << "AK" << "TXTKO 400" << 1000.0
        << M{{"Text02", "TXTKO"}, {"XL1", 400}, {"XL2", 80}, {"Richtung", 1}}
        << Draw([](PartContext& pc) { draw_console_beam(pc, 520, 400, 50, 80, 0.4, 12, 0, 1, "STF"); })
        << 100.0 << 100.0 << 1 << "0" << "";
    // The beam is drawn at its own X, 20 + 600 = 620, and at 400 - 300 = 100 for Y1 = 600.
    // Direction 2 counts as a fixing and adds a record, but leaves the reach at 0.
    QTest::newRow("TXAK ceiling 2: record and fixing") << 1 << false << "AK" << "TXAK 400" << 1200.0
        << M{{"Text02", "TXAK"}, {"XL1", 400}, {"XL2", 80}, {"Richtung", 2}, {"Y1", 600}}
        << Draw([](PartContext& pc) { draw_console_beam(pc, 620, 100, 50, 80, 0.4, 20, 2, 1, "TP T"); })
        << 500.0 << 100.0 << 1 << "0" << "001200;000600;000400;02;TXAK";
    // Only the direction differs from the row above. It trades the fixing and the record for a
    // reach equal to the length of 400.
    QTest::newRow("TXAK ceiling 0: reach of its length") << 1 << false << "AK" << "TXAK 400" << 1200.0
        << M{{"Text02", "TXAK"}, {"XL1", 400}, {"XL2", 80}, {"Richtung", 0}, {"Y1", 600}}
        << Draw([](PartContext& pc) { draw_console_beam(pc, 620, 100, 50, 80, 0.4, 20, 0, 1, "TP T"); })
        << 500.0 << 100.0 << 0 << "400" << "";
    // The drawing starts on the member line at 270, while the record still keeps X = 1200. The two
    // extents change sides compared with the ceiling: 100 in W30 and 1.25 x 400 = 500 in W34.
    QTest::newRow("TXTKO floor 3: record") << 2 << false << "AK" << "TXTKO 400" << 1200.0
        << M{{"Text02", "TXTKO"}, {"XL1", 400}, {"XL2", 80}, {"Richtung", 3}, {"Y1", 600}}
        << Draw([](PartContext& pc) { draw_console_beam(pc, 270, 100, 50, 80, 0.4, 32, 0, 1, "STF"); })
        << 100.0 << 500.0 << 1 << "0" << "001200;000600;000400;03;TXTKO";
    // The code has to match as a whole; TXAK2 is not taken for TXAK and no routine draws it.
    QTest::newRow("AK unknown code still counts") << 0 << false << "AK" << "AK 300" << 1000.0
        << M{{"Text02", "TXAK2"}, {"XL1", 300}} << Draw() << 100.0 << 100.0 << 1 << "0" << "";

    // Free supports and universal joints.
    QTest::newRow("FDS rail from above") << 0 << true << "FDS" << "FDS" << 1000.0
        << M{{"Y", 2000}, {"W01", 1500}, {"W02", 2500}, {"W03", 45}, {"W04", 0}, {"W05", 2}, {"W07", 41},
             {"XL1", 1200}, {"Richtung", 2}}
        << Draw([](PartContext& pc) {
               // The far end lies at 20 + 1500 / 2 = 770 and at 379.5 - 250 = 129.5, cut to 129,
               // because W02 is 500 mm above the base height of 2000. The extent keeps its sign:
               // 1.5 x (2000 - 2500) = -750.
               draw_free_support(pc, 520, 379, 770, 129, 0, 2, 2, 50, 45, 41, 1200, 1000, 2500);
           })
        << -750.0 << -750.0 << 0 << "0" << "";
    // Here the end lies below the base height, so the extent is positive: 1.5 x (2000 - 1500) =
    // 750.
    QTest::newRow("FDS angle 300 from the member line") << 0 << true << "FDS" << "FDS" << 1000.0
        << M{{"Y", 2000}, {"W01", 1500}, {"W02", 1500}, {"W03", 300}, {"XL1", 1200}, {"Richtung", 2}}
        << Draw([](PartContext& pc) {
               draw_free_support(pc, 520, 400, 770, 649, 0, 0, 2, 50, 300, 0, 1200, 1000, 1500);
           })
        << 750.0 << 750.0 << 0 << "0" << "";
    // Direction 0 draws nothing and leaves W30 empty, but the 750 still reaches W34.
    QTest::newRow("FDS direction 0 writes only W34") << 0 << true << "FDS" << "FDS" << 1000.0
        << M{{"Y", 2000}, {"W02", 1500}, {"XL1", 1200}, {"Richtung", 0}}
        << Draw() << kNone << 750.0 << 0 << "0" << "";
    // Without own values the joint takes 100 and 150, and 6 for W08. The extent is 1.5 times the
    // other leg of that right triangle, about 167.7.
    QTest::newRow("UG defaults") << 0 << true << "UG" << "UG M10" << 1000.0 << M{}
        << Draw([](PartContext& pc) { draw_universal_joint(pc, 520, 400, 100, 150, "UG M10", 6, 50, 0, 0); })
        << 1.5 * std::sqrt(150.0 * 150 - 100 * 100) << kNone << 0 << "0" << "";
    // Directions 10 and 12 write no extent. W08 = 8 replaces the default of 6.
    QTest::newRow("UG 12 from the rail's top edge") << 0 << true << "UG" << "UG M10" << 1000.0
        << M{{"Richtung", 12}, {"W08", 8}}
        << Draw([](PartContext& pc) { draw_universal_joint(pc, 520, 379, 100, 150, "UG M10", 8, 50, 12, 0); })
        << kNone << kNone << 0 << "0" << "";
    QTest::newRow("UG 10 from the member line") << 0 << true << "UG" << "UG M10" << 1000.0 << M{{"Richtung", 10}}
        << Draw([](PartContext& pc) { draw_universal_joint(pc, 520, 400, 100, 150, "UG M10", 6, 50, 10, 0); })
        << kNone << kNone << 0 << "0" << "";
    // The triangle has round numbers here: the root of 100 x 100 - 60 x 60 is 80, and 1.5 x 80 =
    // 120. Above the rail it goes into W34.
    QTest::newRow("UG 3 above") << 0 << true << "UG" << "UG M12" << 1000.0
        << M{{"Richtung", 3}, {"W03", 60}, {"XL1", 100}}
        << Draw([](PartContext& pc) { draw_universal_joint(pc, 520, 379, 60, 100, "UG M12", 6, 50, 3, 0); })
        << kNone << 120.0 << 0 << "0" << "";

    // Fixed ends and bearings.
    QTest::newRow("FF ceiling 10 at its own height") << 1 << true << "FF" << "FF" << 1000.0
        << M{{"Richtung", 10}, {"Y", 600}}
        << Draw([](PartContext& pc) { draw_fixed_end(pc, 270, 100, 50, 10); })
        << kNone << kNone << 1 << "500" << "";
    // Differs from direction 10 only in the height: Y = 600 is ignored and the end is drawn on the
    // base line at 400.
    QTest::newRow("FF ceiling 11 at the base line") << 1 << true << "FF" << "FF" << 1000.0
        << M{{"Richtung", 11}, {"Y", 600}}
        << Draw([](PartContext& pc) { draw_fixed_end(pc, 270, 400, 50, 11); })
        << kNone << kNone << 1 << "500" << "";
    // Fixed ends round X, so 1001.5 becomes 1002 and lands at 521.
    QTest::newRow("FF wall, 1001.5 rounds to 1002") << 0 << true << "FF" << "FF" << 1001.5 << M{}
        << Draw([](PartContext& pc) { draw_fixed_end(pc, 521, 400, 50, 0); })
        << kNone << kNone << 1 << "0" << "";
    // W05 lifts the bearing away from the rail's far edge: 379.5 - 25 = 354.5, cut to 354.
    QTest::newRow("LL above moved by W05") << 0 << true << "LL" << "LL" << 1000.0
        << M{{"Richtung", 1}, {"W05", 50}, {"Text01", "A"}}
        << Draw([](PartContext& pc) { draw_floating_bearing(pc, 520, 354, 50, 1, "A"); })
        << kNone << kNone << 0 << "0" << "";
    QTest::newRow("FL above moved by W05 counts") << 0 << true << "FL" << "FL" << 1000.0
        << M{{"Richtung", 1}, {"W05", 50}, {"Text01", "B"}}
        << Draw([](PartContext& pc) { draw_fixed_bearing(pc, 520, 354, 50, 1, "B"); })
        << kNone << kNone << 1 << "0" << "";
    // Below the rail the same W05 works downwards from the base line, 400 + 25 = 425.
    QTest::newRow("LL below moved down") << 0 << true << "LL" << "LL" << 1000.0 << M{{"W05", 50}}
        << Draw([](PartContext& pc) { draw_floating_bearing(pc, 520, 425, 50, 0, QString()); })
        << kNone << kNone << 0 << "0" << "";
    // The bearing keeps its own X and is moved on by the rail's width: 520 + 20.5 = 540.5, cut to
    // 540.
    QTest::newRow("FL ceiling beyond the rail") << 1 << true << "FL" << "FL" << 1000.0
        << M{{"Richtung", 1}, {"Y", 600}}
        << Draw([](PartContext& pc) { draw_fixed_bearing(pc, 540, 100, 50, 1, QString()); })
        << kNone << kNone << 1 << "500" << "";

    // Small fixings: X truncated, 1001.5 gives 1001.
    QTest::newRow("BA wall, 1001.5 cut") << 0 << true << "BA" << "BA" << 1001.5 << M{}
        << Draw([](PartContext& pc) { draw_anchor_bolt(pc, 520, 400, 50, 0, 20.5); })
        << kNone << kNone << 1 << "0" << "";
    // Drawing and counting are separate for this kind; a vertical construction only suppresses the
    // drawing.
    QTest::newRow("BA ceiling draws nothing but counts") << 1 << true << "BA" << "BA" << 1000.0 << M{}
        << Draw() << kNone << kNone << 1 << "0" << "";
    QTest::newRow("PrHa wall") << 0 << true << "PrHa" << "PrHa" << 1001.5 << M{}
        << Draw([](PartContext& pc) { draw_profile_holder(pc, 520, 400, 50, 0, 20.5); })
        << kNone << kNone << 1 << "0" << "";
    // Direction 2 puts the angle on the rail's far edge at 379 instead of on the base line.
    QTest::newRow("MWS above the rail") << 0 << true << "MWS" << "MW 60/60" << 1000.0 << M{{"Richtung", 2}}
        << Draw([](PartContext& pc) { draw_mounting_angle(pc, 520, 379, 50, 2, "MW 60/60"); })
        << kNone << kNone << 1 << "0" << "";
}

void TestPaintBrackets::block_draws_and_writes_back()
{
    QFETCH(int, k);
    QFETCH(bool, rail);
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(double, x);
    QFETCH(QVariantMap, fields);
    QFETCH(Draw, draw);
    QFETCH(double, w30);
    QFETCH(double, w34);
    QFETCH(int, fixings);
    QFETCH(QString, reach);
    QFETCH(QString, records);

    // The construction's building row gives it its kind; a vertical member
    // stays at the 500 mm of init.
    pontix_test::append_kind_row(ohne(), pontix_test::kind_code_of_orientation(k), 0, k >= 1 ? 500 : 0);
    // The rail goes in ahead of the element; its XL2 of 41 supplies the width behind the offsets
    // of the table.
    if (rail)
        append("NC", "41/41/2,0", 0, {{"XL1", 2}, {"XL2", 41}});
    const qint64 id = append(lk, bauteil, x, fields);
    const QStringList painted = paint();

    QCOMPARE(Graph01->B6a->caption(), QString::number(fixings));
    QCOMPARE(Graph01->Edit8a->text(), reach);
    QCOMPARE(datenformular->ListBox1->items().list().join('|'), records);
    // The current record after a painting is not relied on, so the row is looked up again before
    // its fields are read.
    QVERIFY(ohne()->Locate("ID", id));
    QCOMPARE(field_or_none(ohne(), "W30"), w30);
    QCOMPARE(field_or_none(ohne(), "W34"), w34);
    if (draw) {
        const QStringList wanted = expected(id, draw);
        // An empty run would say nothing about the painting, so a wrong argument that makes the
        // routine draw nothing has to fail here.
        QVERIFY2(!wanted.isEmpty(), "the routine drew nothing for the expected arguments");
        // The painting also holds the calls of the rest of the construction, so the routine's
        // calls are looked for as a run within it rather than compared as a whole.
        QVERIFY2(contains_run(painted, wanted), qPrintable(wanted.mid(0, 4).join('\n')));
    } else {
        // Drawing nothing: the same calls as the table without the row.
        QVERIFY(ohne()->Locate("ID", id));
        // Removing the row and painting again must give the identical calls; anything the row had
        // drawn would appear as a difference.
        ohne()->Delete();
        QCOMPARE(paint(), painted);
    }
}

void TestPaintBrackets::fixings_of_a_mixed_table()
{
    // FF, FL, BA, PrHa, MWS, WK (wall), TXWBD (empty code), WBD41, WBD and a
    // wall AK count; FDS, UG, LL, ST, GW and SK do not.
    append("NC", "41/41/2,0", 0, {{"XL1", 3}, {"XL2", 41}});
    // The parts have no name, so this also shows that the count goes by the kind and not by a
    // known size.
    for (const char* lk : {"FF", "FL", "BA", "PrHa", "MWS", "WK", "TXWBD", "WBD41", "WBD", "AK", "FDS", "UG", "LL",
                           "ST", "GW", "SK"})
        append(lk, QString(), 500, {{"XL1", 100}});
    paint();
    QCOMPARE(Graph01->B6a->caption(), QStringLiteral("10"));
    // Painting again counts afresh.
    paint();
    // A counter carried over from the first paint would show 20.
    QCOMPARE(Graph01->B6a->caption(), QStringLiteral("10"));
}

// The extents are stored as text of 15 digits; an unchanged construction
// is not written again on the next paint (a joint's extent has many digits).
void TestPaintBrackets::second_paint_writes_nothing()
{
    append("NC", "41/41/2,0", 0, {{"XL1", 3}, {"XL2", 41}});
    append("UG", "UG M10", 1000, {});
    append("WK", "WK 300/200", 500, {});
    // The first paint fills in the extents and may post. Only after it is the counter below
    // attached.
    paint();
    int posts = 0;
    ohne()->AfterPost = [&](TDataSet*) { ++posts; };
    paint();
    // The handler holds a reference to the local counter, so it has to go before the function
    // ends. It is removed ahead of the comparison because a failing QCOMPARE returns at once.
    ohne()->AfterPost = nullptr;
    QCOMPARE(posts, 0);
}

void TestPaintBrackets::joint_on_a_pipe_clamp_at_the_ceiling()
{
    // The pipe-clamp kind, also as the building row keeps it. The clamp
    // record's band of 3 mm and 2 mm more lift the joint by 5 mm at scale.
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    append("WD", QString(), 0, {{"W06", 8}});
    const qint64 id = append("UG", "UG M10", 1000, {{"Richtung", 10}});
    // The first part of the record is the band, 3 mm. With the 2 mm it makes 5 mm, or 2.5 pixels,
    // so the joint is drawn at 397 and not at the 400 of the same direction without a clamp.
    Statik1->Panel460->setCaption("3;171;M10 x 30;");
    const QStringList painted = paint();
    // The painting must not release the button, since the clamp kind depends on it.
    QVERIFY(konstruktionsauswahl->SP_RS_DE->down());
    // The frame of init: 20 + 1000 x 50 / 100 and 400 - 5 x 50 / 100 = 397.5.
    const QStringList wanted = expected(
        id, [](PartContext& pc) { draw_universal_joint(pc, 520, 397, 100, 150, "UG M10", 6, 50, 10, 0); });
    QVERIFY(!wanted.isEmpty());
    QVERIFY2(contains_run(painted, wanted), qPrintable(wanted.first()));
}

void TestPaintBrackets::palette_follows_the_last_bracket_data()
{
    // In a wall construction the rail palette (state 1) offers button 28
    // and not 10, the cantilever palette (2) the reverse, the rod palette
    // (4) neither and the palette of nothing drawn (0) both.
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("button28");
    QTest::addColumn<bool>("button10");
    QTest::newRow("angle bracket as a rail") << "WK" << "WK 200/200" << 0 << true << false;
    // The palette follows the kind of the row even where the size is unknown and nothing is drawn.
    QTest::newRow("unknown angle bracket as well") << "WK" << "WK 1/1" << 0 << true << false;
    QTest::newRow("cantilever bracket") << "AK" << "AK 300" << 0 << false << true;
    QTest::newRow("hanging rod") << "GW" << "M10" << 1 << false << false;
    // The rod is drawn, but the buttons end up as for an empty table; only the hanging direction
    // switches to the rod palette.
    QTest::newRow("rising rod leaves the palette") << "GW" << "M10" << 0 << true << true;
}

void TestPaintBrackets::palette_follows_the_last_bracket()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(int, direction);
    QFETCH(bool, button28);
    QFETCH(bool, button10);
    append(lk, bauteil, 1000, {{"Richtung", direction}, {"XL1", 300}});
    ZelPlan->SB_4S->setDown(true);
    paint();
    // Released before the comparisons, because a failing one returns at once and would leave the
    // button down for the following rows.
    ZelPlan->SB_4S->setDown(false);
    QCOMPARE(Statik1->SpeedButton28->enabled(), button28);
    QCOMPARE(Statik1->SpeedButton10->enabled(), button10);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included here after the class.
PONTIX_TEST_MAIN(TestPaintBrackets)
#include "tst_paint_brackets.moc"
