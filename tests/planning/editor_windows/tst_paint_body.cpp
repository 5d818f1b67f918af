// The painting of building body, support elements, ducts, pipes and frame
// portals on the editor canvas: recorded drawing calls, values written back
// into the rows and the effects on other windows.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Auto_belastungu.h"
#include "ComCtrls.h"
#include "Grids.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PortalMembers.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QTemporaryDir>

#include <memory>

namespace {
struct CheckCall {
    QString lk;
    int x, y;
    double scale;
    int length;
    int target;
};

// A field's value, or -1 when it is empty.
double field_or_empty(TADOQuery* q, const char* name)
{
    TField& f = q->FieldByName(QLatin1String(name));
    return f.IsNull() ? -1 : f.AsFloat();
}
}  // namespace

class TestPaintBody : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void support_elements_data();
    void support_elements();
    void ceiling_lies_above_the_member_line();
    void floor_slab_reaches_past_the_member();
    void unknown_body_text_draws_nothing();
    void environment_from_the_painting();
    void fourth_plinth_takes_the_third_slot();
    void building_body_buttons_data();
    void building_body_buttons();
    void ducts_data();
    void ducts();
    void duct_without_density_gets_the_default();
    void pipe_extents_data();
    void pipe_extents();
    void pipe_labels_stand_at_the_fastening_data();
    void pipe_labels_stand_at_the_fastening();
    void pipe_beside_the_member_labels_to_its_side();
    void pipe_under_a_portal_level();
    void pipe_widens_the_reach();
    void report_pipe_labels_go_to_the_report_picture();
    void pipe_rests_on_a_bracket_within_its_span();
    void portal_member_checks_data();
    void portal_member_checks();
    void level_beams_follow_their_own_connector_choice();
    void report_stays_on_its_target_after_a_large_beam();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, double x,
                  std::initializer_list<std::pair<const char*, double>> values = {});
    void set_text(qint64 id, const char* field, const QString& text);
    void clear_rows();
    // Chooses a construction kind as the user does; the drawing keeps its
    // fixed mapping.
    void choose_kind(TSpeedButton* kind);
    // Paints and returns the calls recorded on the shared drawing canvas.
    std::vector<CanvasOp> paint();
    std::vector<CanvasOp> label_texts(TCanvas* c);

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
    std::vector<CheckCall> checks_;
};

void TestPaintBody::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestPaintBody::cleanupTestCase()
{
    frame_member_check_hook() = nullptr;
    destroy_all_forms();
}

void TestPaintBody::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->SpeedButton28->setDown(false);
    choose_kind(konstruktionsauswahl->SP_LRW);
    clear_rows();
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    datenformular->Edit3->setText("0");
    speicher->LB_LN_ZN->items().Clear();
    // A fixed canvas mapping: scale 50, member line at 400, no scroll.
    Statik1->CheckBox1->setChecked(false);
    Statik1->konstruk->setCaption("0");
    Statik1->Edit1->setText("50");
    Statik1->Panel15->setCaption("400");
    Statik1->Panel12->setCaption("200");
    Statik1->CheckBox3->setChecked(true);
    Statik1->RadioGroup6->setItemIndex(0);
    for (TRadioGroup* g : {PU_TX_DE_FB->RadioGroup4, PU_TX_DE_FB->RadioGroup3, PU_TX_DE_FB->RadioGroup2})
        g->setItemIndex(0);
    Graph01->PaintBox1->setTag(-1);
    Graph01->ScrollBar2->setPosition(0);
    DBTeile->setTag(0);
    part_context().set_draw_target(dtEditor);
    Einstellungen->CheckBox3->setChecked(false);
    Einstellungen->CheckBox4->setChecked(false);
    checks_.clear();
    frame_member_check_hook() = [this](const QString& lk, int x, int y, double scale, int length) {
        checks_.push_back({lk, x, y, scale, length, part_context().env.draw_target});
    };
}

void TestPaintBody::cleanup()
{
    frame_member_check_hook() = nullptr;
    Statik1->CheckBox1->setChecked(true);
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestPaintBody::clear_rows()
{
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
}

qint64 TestPaintBody::append(const QString& lk, const QString& bauteil, double x,
                             std::initializer_list<std::pair<const char*, double>> values)
{
    QVariantMap fields;
    for (const auto& [name, v] : values)
        fields.insert(QLatin1String(name), v);
    return pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

void TestPaintBody::set_text(qint64 id, const char* field, const QString& text)
{
    QVERIFY(ohne()->Locate("ID", id));
    ohne()->Edit();
    ohne()->FieldByName(QLatin1String(field)).setAsString(text);
    ohne()->Post();
}

void TestPaintBody::choose_kind(TSpeedButton* kind)
{
    kind->setDown(false);
    kind->Click();
    Statik1->Panel15->setCaption("400");
    Statik1->Panel12->setCaption("200");
}

std::vector<CanvasOp> TestPaintBody::paint()
{
    PartContext& pc = part_context();
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    Graph01->PaintBox1->Repaint();
    pc.canvas.stopRecording();
    return pc.canvas.recording();
}

std::vector<CanvasOp> TestPaintBody::label_texts(TCanvas* c)
{
    std::vector<CanvasOp> texts;
    for (const CanvasOp& op : c->recording())
        if (op.name == "TextOut" && (op.text == " R1 " || op.text.endsWith(" kN ")))
            texts.push_back(op);
    return texts;
}

// ---------------------------------------------------------------- support elements

void TestPaintBody::support_elements_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("w30");
    QTest::addColumn<double>("w34");
    QTest::addColumn<QString>("fixings");
    QTest::addColumn<QString>("supports");
    QTest::addColumn<QString>("reach");
    QTest::addColumn<bool>("drawn");
    // Drawn at least 100 mm long; its extent is 1.25 times that.
    QTest::newRow("wall, up, short") << "" << 0 << 0 << 50.0 << -1.0 << 125.0 << "0" << "1" << "0" << true;
    QTest::newRow("wall, down") << "" << 0 << 2 << 200.0 << 250.0 << -1.0 << "0" << "1" << "0" << true;
    QTest::newRow("wall, sideways") << "" << 0 << 1 << 200.0 << -1.0 << -1.0 << "0" << "1" << "0" << true;
    QTest::newRow("wall, dir 3") << "" << 0 << 3 << 200.0 << -1.0 << -1.0 << "0" << "1" << "0" << true;
    QTest::newRow("on a clamped pipe") << "" << 0 << 10 << 200.0 << -1.0 << -1.0 << "0" << "1" << "0" << true;
    // Ceiling and floor (their body rows choose the kind and put the
    // member at x 1000): a fixing, and the reach widened to X - lagex0.
    QTest::newRow("ceiling") << "Decke" << 3 << 0 << 400.0 << -1.0 << 500.0 << "1" << "0" << "500" << true;
    QTest::newRow("floor") << "Fussboden" << 4 << 2 << 400.0 << 500.0 << -1.0 << "1" << "0" << "500" << true;
}

void TestPaintBody::support_elements()
{
    QFETCH(QString, body);
    QFETCH(int, kind);
    QFETCH(int, dir);
    QFETCH(double, length);
    QFETCH(double, w30);
    QFETCH(double, w34);
    QFETCH(QString, fixings);
    QFETCH(QString, supports);
    QFETCH(QString, reach);
    QFETCH(bool, drawn);
    if (!body.isEmpty()) {
        append("WD", body, 0, {{"W04", 2400}, {"W06", kind}});
        choose_kind(kind == 3 ? konstruktionsauswahl->SP_DE : konstruktionsauswahl->SP_FB);
    }
    const size_t empty = paint().size();
    const qint64 id = append("SMD", "SMD M10", 1500, {{"Richtung", dir}, {"XL1", length}, {"Y", 1000}});
    const size_t ops = paint().size();
    QCOMPARE(ops > empty, drawn);
    QVERIFY(ohne()->Locate("ID", id));
    QCOMPARE(field_or_empty(ohne(), "W30"), w30);
    QCOMPARE(field_or_empty(ohne(), "W34"), w34);
    QCOMPARE(Graph01->B6a->caption(), fixings);
    QCOMPARE(Graph01->B6b->caption(), supports);
    QCOMPARE(Graph01->Edit8a->text(), reach);
}

// ---------------------------------------------------------------- building body

void TestPaintBody::ceiling_lies_above_the_member_line()
{
    // Ceiling 2500 mm above the floor, member 2000 mm above it, scale 50,
    // member line at 400: the slab's line at 400 - 1250 + 1000 = 150.
    append("WD", "Decke", 0, {{"W04", 2500}});
    const std::vector<CanvasOp> ops = paint();
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
    auto first = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& op) { return op.name == "LineTo"; });
    QVERIFY(first != ops.end());
    QCOMPARE(first->args[0], 20);
    QCOMPARE(first->args[1], 150);
    QCOMPARE(first->args[3], 150);
}

void TestPaintBody::floor_slab_reaches_past_the_member()
{
    // No right wall, left wall at 500 mm, a 3 m member: the slab runs
    // max(canvas - 500, 3000) = 3000 mm, 1500 pixels at scale 50. The floor
    // at level 0 lies lage0 * s / 100 = 1000 pixels below the member line.
    QVERIFY(Graph01->PaintBox1->width() * 2 - 500 < 3000);
    append("WD", "Wand links", 500, {{"W04", 300}});
    append("NC", "41/41/2,0", 0, {{"XL1", 3}, {"XL2", 41}});
    const qint64 floor = append("WD", "Fussboden", 500, {{"W04", 0}});
    set_text(floor, "X1", "9000");  // painted last
    const std::vector<CanvasOp> ops = paint();
    QCOMPARE(speicher->Lang->text(), QStringLiteral("3000"));
    QCOMPARE(datenformular->Edit1->text(), QStringLiteral("500"));
    bool found = false;
    for (const CanvasOp& op : ops)
        if (op.name == "LineTo" && op.args[1] == 1400 && op.args[3] == 1400 && op.args[0] == 270)
            found = op.args[2] - op.args[0] == 1500;
    QVERIFY(found);
}

void TestPaintBody::unknown_body_text_draws_nothing()
{
    append("WD", "Wand links", 0, {{"W04", 300}});
    const size_t known = paint().size();
    clear_rows();
    append("WD", "Wand", 0, {{"W04", 300}});
    const size_t unknown = paint().size();
    clear_rows();
    const size_t none = paint().size();
    QVERIFY(known > none);
    QCOMPARE(unknown, none);
}

// Every painting derives the environment store from the building rows:
// the places, the codes (the thickness as a whole number, at least
// 10/20/30/40) and the plinths in the painting's order.
void TestPaintBody::environment_from_the_painting()
{
    paint();
    QCOMPARE(datenformular->WL->caption(), QStringLiteral("-1"));
    QCOMPARE(datenformular->WF->caption(), QStringLiteral("-1"));
    QCOMPARE(datenformular->Edit1->text(), QStringLiteral("0"));
    QVERIFY(!datenformular->CheckBox1->checked() && !datenformular->CheckBox2->checked());

    append("WD", "Wand links", 0, {{"W08", 3}});
    append("WD", "Wand rechts", 4000, {{"W08", 25.7}});
    append("WD", "Decke", 0, {{"W04", 3000}});
    append("WD", "Fussboden", 0, {{"W04", 0}});
    append("WD", "Sockel-D", 1500, {{"W02", 120}, {"W03", 250}, {"W04", 3000}});
    paint();
    const TPanel* codes[] = {datenformular->WL, datenformular->WR, datenformular->WD, datenformular->WF};
    QStringList shown;
    for (const TPanel* p : codes)
        shown << p->caption();
    QCOMPARE(shown, (QStringList{"10", "25", "30", "40"}));
    QCOMPARE(datenformular->Edit2->text(), QStringLiteral("4000"));
    QCOMPARE(datenformular->Edit3->text(), QStringLiteral("3000"));
    QVERIFY(datenformular->CheckBox1->checked() && datenformular->CheckBox2->checked());
    QCOMPARE(datenformular->Edit6->text(), QStringLiteral("1"));
    QCOMPARE(datenformular->sockel1->caption(), QStringLiteral("D"));
    QCOMPARE(datenformular->Edit5->text(), QStringLiteral("1500"));
    QCOMPARE(datenformular->Edit7->text(), QStringLiteral("250"));   // width B from W03
    QCOMPARE(datenformular->Edit8->text(), QStringLiteral("120"));   // height H from W02
    QCOMPARE(datenformular->sockel2->caption(), QStringLiteral("0"));
}

// The store has three plinth slots: the count stays at 3, and a fourth
// plinth (in the painting's order) takes the third slot.
void TestPaintBody::fourth_plinth_takes_the_third_slot()
{
    const char* kinds[] = {"Sockel-F", "Sockel-F", "Sockel-D", "Sockel-T"};
    for (int i = 0; i < 4; ++i)
        append("WD", kinds[i], 1000.0 * (i + 1), {{"W02", 100}, {"W03", 100 + i}, {"W04", 0}});
    paint();
    QCOMPARE(datenformular->Edit6->text(), QStringLiteral("3"));
    QCOMPARE(datenformular->sockel1->caption(), QStringLiteral("F"));
    QCOMPARE(datenformular->Edit9->text(), QStringLiteral("2000"));
    QCOMPARE(datenformular->sockel3->caption(), QStringLiteral("T"));
    QCOMPARE(datenformular->Edit12->text(), QStringLiteral("4000"));
    QCOMPARE(datenformular->Edit13->text(), QStringLiteral("103"));
}

void TestPaintBody::building_body_buttons_data()
{
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<bool>("edition");
    QTest::addColumn<bool>("ceiling_kind");
    QTest::addColumn<bool>("floor_first");
    QTest::addColumn<bool>("right_wall");
    QTest::addColumn<bool>("b32");
    QTest::addColumn<bool>("b27");
    QTest::addColumn<bool>("b26");
    QTest::newRow("left wall, edition") << "Wand links" << true << false << false << true << false << false << false;
    QTest::newRow("left wall") << "Wand links" << false << false << false << false << false << false << false;
    QTest::newRow("floor") << "Fussboden" << false << false << false << false << true << true << false;
    QTest::newRow("floor, edition") << "Fussboden" << true << false << false << false << true << true << false;
    QTest::newRow("ceiling, edition") << "Decke" << true << false << false << false << false << true << true;
    // Under a ceiling with anchors the ceiling's buttons are switched off,
    // also after a floor painted before it switched them on.
    QTest::newRow("ceiling, edition, anchors") << "Decke" << true << true << true << false << true << false << false;
    QTest::newRow("ceiling, edition, after a floor") << "Decke" << true << false << true << false << true << true
                                                     << true;
    QTest::newRow("ceiling") << "Decke" << false << false << false << false << false << false << false;
    QTest::newRow("right wall") << "Wand rechts" << true << false << false << false << false << false << false;
    QTest::newRow("unknown text") << "Wand" << true << false << false << false << false << false << false;
}

void TestPaintBody::building_body_buttons()
{
    QFETCH(QString, bauteil);
    QFETCH(bool, edition);
    QFETCH(bool, ceiling_kind);
    QFETCH(bool, floor_first);
    QFETCH(bool, right_wall);
    QFETCH(bool, b32);
    QFETCH(bool, b27);
    QFETCH(bool, b26);
    // The edition buttons form a group: the other one takes SB_4S up.
    (edition ? ZelPlan->SB_4S : ZelPlan->SB_4C)->setDown(true);
    QCOMPARE(ZelPlan->SB_4S->down(), edition);
    Statik1->wand_r->setVisible(false);
    for (TSpeedButton* b : {Statik1->SpeedButton32, Statik1->SpeedButton27, Statik1->SpeedButton26})
        b->setEnabled(false);
    // The row's kind code presses the ceiling-with-anchors kind or the
    // construction between two walls.
    if (floor_first)
        append("WD", "Fussboden", 0, {{"W04", 0}, {"W06", ceiling_kind ? 5 : 0}});
    append("WD", bauteil, 100, {{"W04", 2400}, {"W06", ceiling_kind ? 5 : 0}});
    choose_kind(ceiling_kind ? konstruktionsauswahl->SP_DE_AN : konstruktionsauswahl->SP_LRW);
    Statik1->wand_r->setVisible(false);
    for (TSpeedButton* b : {Statik1->SpeedButton32, Statik1->SpeedButton27, Statik1->SpeedButton26})
        b->setEnabled(false);
    paint();
    QCOMPARE(konstruktionsauswahl->SP_DE_AN->down(), ceiling_kind);
    // Whether the right wall button shows otherwise is the palette's affair.
    if (right_wall)
        QVERIFY(Statik1->wand_r->isVisibleTo(Statik1->wand_r->parentWidget()));
    QCOMPARE(Statik1->SpeedButton32->isEnabled(), b32);
    QCOMPARE(Statik1->SpeedButton27->isEnabled(), b27);
    QCOMPARE(Statik1->SpeedButton26->isEnabled(), b26);
    ZelPlan->SB_4S->setDown(true);
    choose_kind(konstruktionsauswahl->SP_LRW);
}

// ---------------------------------------------------------------- ducts

void TestPaintBody::ducts_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("insulation");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("w30");
    QTest::addColumn<double>("w34");
    QTest::addColumn<QString>("load");
    // XL2 200, sheet 1, support span 1000: 1.25 * 200 + W05' + 2 + 2 * ins.
    // Hanging: the distance is at least the insulation.
    QTest::newRow("hanging, insulated") << 0 << 50.0 << 30.0 << 20.0 << 402.0 << -1.0 << "0,20 kN ";
    QTest::newRow("hanging") << 0 << 0.0 << 30.0 << 20.0 << 282.0 << -1.0 << "0,20 kN ";
    QTest::newRow("standing") << 1 << 50.0 << 30.0 << 20.0 << -1.0 << 532.0 << "0,20 kN ";
    // Negative numbers count 0: no mass, no load.
    QTest::newRow("negative mass") << 0 << 0.0 << 30.0 << -20.0 << 282.0 << -1.0 << "0,00 kN ";
    QTest::newRow("direction 2") << 2 << 50.0 << 30.0 << 20.0 << -1.0 << -1.0 << "0,20 kN ";
}

void TestPaintBody::ducts()
{
    QFETCH(int, dir);
    QFETCH(double, insulation);
    QFETCH(double, distance);
    QFETCH(double, mass);
    QFETCH(double, w30);
    QFETCH(double, w34);
    QFETCH(QString, load);
    const qint64 id = append("LKA", "Kanal", 1000,
                             {{"Richtung", dir}, {"XL1", 400}, {"XL2", 200}, {"W03", 1}, {"W04", insulation},
                              {"W05", distance}, {"W08", 1000}, {"W01", mass}, {"W10", 100}});
    const std::vector<CanvasOp> ops = paint();
    QVERIFY(ohne()->Locate("ID", id));
    QCOMPARE(field_or_empty(ohne(), "W30"), w30);
    QCOMPARE(field_or_empty(ohne(), "W34"), w34);
    // Its other fields keep their values.
    QCOMPARE(ohne()->FieldByName("W01").AsFloat(), mass);
    bool labelled = false;
    for (const CanvasOp& op : ops)
        labelled = labelled || (op.name == "TextOut" && op.text.startsWith(load));
    QVERIFY2(labelled || dir != 0, qPrintable(load));
}

void TestPaintBody::duct_without_density_gets_the_default()
{
    // A duct without an insulation density gets 100 kg/m^3 at the first
    // paint; one stored with 0 (no insulation) keeps it.
    const qint64 empty = append("LKA", "Kanal", 1000, {{"XL1", 400}, {"XL2", 200}});
    const qint64 zero = append("LKA", "Kanal", 2000, {{"XL1", 400}, {"XL2", 200}, {"W10", 0}});
    const qint64 kept = append("LKA", "Kanal", 3000, {{"XL1", 400}, {"XL2", 200}, {"W10", 250}});
    paint();
    for (const auto& [id, w10] : {std::pair{empty, 100.0}, {zero, 0.0}, {kept, 250.0}}) {
        QVERIFY(ohne()->Locate("ID", id));
        QCOMPARE(ohne()->FieldByName("W10").AsFloat(), w10);
    }
}

// ---------------------------------------------------------------- pipes

void TestPaintBody::pipe_extents_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("w30");
    QTest::addColumn<double>("w34");
    // D 114.3, a 150.
    QTest::newRow("above") << 0 << 264.3 << 564.3;
    QTest::newRow("below") << 1 << 564.3 << 264.3;
    QTest::newRow("left") << 2 << -1.0 << -1.0;
    QTest::newRow("right") << 3 << -1.0 << -1.0;
}

void TestPaintBody::pipe_extents()
{
    QFETCH(int, dir);
    QFETCH(double, w30);
    QFETCH(double, w34);
    const qint64 id = append("RR", "DN 100", 1000, {{"XL1", 114.3}, {"XL2", 3.6}, {"W07", 150}, {"Richtung", dir}});
    paint();
    QVERIFY(ohne()->Locate("ID", id));
    QCOMPARE(field_or_empty(ohne(), "W30"), w30);
    QCOMPARE(field_or_empty(ohne(), "W34"), w34);
}

void TestPaintBody::pipe_labels_stand_at_the_fastening_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<bool>("clamp");
    QTest::addColumn<bool>("below");
    QTest::newRow("above") << 0 << false << false;
    QTest::newRow("below") << 1 << false << true;
    QTest::newRow("above, pipe clamp at the ceiling") << 0 << true << true;
}

void TestPaintBody::pipe_labels_stand_at_the_fastening()
{
    QFETCH(int, dir);
    QFETCH(bool, clamp);
    QFETCH(bool, below);
    // A wall construction with a 41 mm rail: at 1000 mm and scale 50 the
    // pipe's x is 500, its labels 16 and 4 pixels right of it.
    append("NC", "41/41/2,5", 0, {{"XL1", 3}, {"XL2", 41}});
    const qint64 id = append("RR", "DN 100", 1000,
                             {{"XL1", 114.3}, {"XL2", 3.6}, {"W07", 150}, {"Kraft1", 1.25}, {"Richtung", dir}});
    set_text(id, "Text01", "R1");
    // The pipe-clamp kind comes from a body row's kind code.
    if (clamp) {
        append("WD", "Decke", 0, {{"W04", 2400}, {"W06", 8}});
        choose_kind(konstruktionsauswahl->SP_RS_DE);
    }
    TCanvas* c = Graph01->PaintBox1->Canvas();
    const TFont before = [&] {
        TFont f;
        f.Assign(c->Font());
        return f;
    }();
    c->clearRecording();
    c->startRecording();
    paint();
    c->stopRecording();
    QCOMPARE(konstruktionsauswahl->SP_RS_DE->down(), clamp);
    const std::vector<CanvasOp> texts = label_texts(c);
    QCOMPARE(int(texts.size()), 2);
    QCOMPARE(texts[0].text, QStringLiteral(" 1,25 kN "));
    QCOMPARE(texts[0].args[0], 516);
    QCOMPARE(texts[1].args[0], 504);
    QCOMPARE(texts[0].fontOrientation, 900);
    // The pipe lies on the rail's upper side (400 - 20.5) or, below, on the
    // member line; b = (57.15 + 150 + 100) * 0.5 = 153.575 pixels.
    const double y = dir == 0 ? 379.5 : 400;
    const double b = 153.575;
    if (!below) {
        QCOMPARE(texts[0].args[1], int(y - b));
        QCOMPARE(texts[1].args[1], int(y - b));
    } else {
        // Both texts run upward and end on the same line, y + b.
        TCanvas probe;
        probe.Font().setName("Arial");
        probe.Font().setHeight(16);
        QCOMPARE(texts[0].args[1], int(b + y + probe.TextWidth(texts[0].text)));
        QCOMPARE(texts[1].args[1], int(b + y + probe.TextWidth(texts[1].text)));
    }
    // The editor canvas keeps its own font.
    QCOMPARE(c->Font().height(), before.height());
    QCOMPARE(c->Font().orientation(), before.orientation());
}

void TestPaintBody::pipe_beside_the_member_labels_to_its_side()
{
    // Floor construction (the floor row's kind code), member at 1000 mm: a
    // pipe left of it stands at the member's x; its horizontal texts end
    // (D / 2 + a) * s / 100 pixels left of it, the load 6 pixels below the
    // pipe's y and the name 6 above.
    append("WD", "Fussboden", 0, {{"W04", 0}, {"W06", 4}});
    choose_kind(konstruktionsauswahl->SP_FB);
    const qint64 id = append("RR", "DN 100", 1000,
                             {{"XL1", 114.3}, {"XL2", 3.6}, {"W07", 150}, {"Kraft1", 1}, {"Richtung", 2}, {"Y", 1000}});
    set_text(id, "Text01", "R1");
    TCanvas* c = Graph01->PaintBox1->Canvas();
    c->clearRecording();
    c->startRecording();
    paint();
    c->stopRecording();
    const std::vector<CanvasOp> texts = label_texts(c);
    QCOMPARE(int(texts.size()), 2);
    TCanvas probe;
    probe.Font().setName("Arial");
    probe.Font().setHeight(16);
    const double b = (114.3 / 2 + 150) * 50 / 100;
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("2"));
    const int nx = 500;  // trunc(1000 * 50 / 100 + 0.5)
    const int y = 400 - 500;
    QCOMPARE(texts[0].args[0], int(nx - b - probe.TextWidth(texts[0].text)));
    QCOMPARE(texts[1].args[0], int(nx - b - probe.TextWidth(texts[1].text)));
    QCOMPARE(texts[0].args[1], y + 6);
    QCOMPARE(texts[1].args[1], y - 6);
    QCOMPARE(texts[0].fontOrientation, 0);
}

void TestPaintBody::pipe_under_a_portal_level()
{
    // A frame portal hung from the ceiling: a pipe below level 1 hangs at
    // the level's height plus its beam's depth, 800 + 80 mm below the
    // ceiling line, at its own X1.
    append("WD", "Decke", 0, {{"W04", 3000}, {"W06", 6}});
    choose_kind(konstruktionsauswahl->SP_UP_DE);
    PU_TX_DE_FB->Edit_EB1->setText("800");
    berechnung_DE->TR_E1->setText("80");
    const qint64 id = append("RR", "DN 100", 0,
                             {{"XL1", 114.3}, {"XL2", 3.6}, {"W07", 150}, {"Kraft1", 1}, {"Richtung", 1}});
    set_text(id, "X1", "700");
    set_text(id, "Text01", "R1");
    TCanvas* c = Graph01->PaintBox1->Canvas();
    c->clearRecording();
    c->startRecording();
    paint();
    c->stopRecording();
    QVERIFY(konstruktionsauswahl->SP_UP_DE->down());
    PU_TX_DE_FB->Edit_EB1->setText("0");
    const std::vector<CanvasOp> texts = label_texts(c);
    QCOMPARE(int(texts.size()), 2);
    QCOMPARE(texts[0].args[0], 350 + 16);
    TCanvas probe;
    probe.Font().setName("Arial");
    probe.Font().setHeight(16);
    const double y = 400 + 880 * 50 / 100;
    const double b = (114.3 / 2 + 150 + 100) * 50 / 100;
    QCOMPARE(texts[0].args[1], int(b + y + probe.TextWidth(texts[0].text)));
}

void TestPaintBody::pipe_widens_the_reach()
{
    // Ceiling construction, member at 1000 mm: the reach is X + D - lagex0;
    // a pipe on the member (W16 -10) stands at the member's x.
    append("WD", "Decke", 0, {{"W04", 2400}, {"W06", 3}});
    choose_kind(konstruktionsauswahl->SP_DE);
    const qint64 id = append("RR", "DN 100", 1500,
                             {{"XL1", 114.3}, {"XL2", 3.6}, {"W07", 150}, {"Kraft1", 1}, {"Richtung", 0},
                              {"W16", -10}, {"W17", 400}, {"Y", 1000}});
    set_text(id, "Text01", "R1");
    TCanvas* c = Graph01->PaintBox1->Canvas();
    c->clearRecording();
    c->startRecording();
    paint();
    c->stopRecording();
    QCOMPARE(Graph01->Edit8a->text(), QStringLiteral("614,3"));
    const std::vector<CanvasOp> texts = label_texts(c);
    QCOMPARE(int(texts.size()), 2);
    QCOMPARE(texts[0].args[0], 500 + 16);
}

void TestPaintBody::report_pipe_labels_go_to_the_report_picture()
{
    const qint64 id = append("RR", "DN 100", 1000, {{"XL1", 114.3}, {"XL2", 3.6}, {"Kraft1", 1}, {"Richtung", 0}});
    set_text(id, "Text01", "R1");
    TCanvas* report = zwspeicher->Image1->Canvas();
    TCanvas* editor = Graph01->PaintBox1->Canvas();
    for (TCanvas* c : {report, editor}) {
        c->clearRecording();
        c->startRecording();
    }
    DBTeile->setTag(dtReport);
    Graph01->PaintBox1Paint(nullptr);
    DBTeile->setTag(0);
    for (TCanvas* c : {report, editor})
        c->stopRecording();
    part_context().set_draw_target(dtEditor);
    const std::vector<CanvasOp> texts = label_texts(report);
    QCOMPARE(int(texts.size()), 2);
    QVERIFY(label_texts(editor).empty());
    // Print factor 3: the texts 48 and 12 pixels right of the pipe.
    QCOMPARE(StrToInt(ZelPlan->Edit3->text()), 3);
    QCOMPARE(texts[0].args[0] - texts[1].args[0], 36);
}

void TestPaintBody::pipe_rests_on_a_bracket_within_its_span()
{
    // Ceiling construction; a cantilever bracket LN 05 at x 400 reaches from
    // 1500 to 1700 mm. A pipe at 1600 without a number gets 05; two pipes
    // numbered 05 at 2000 and 2100 lie outside its span: one correction row
    // each, but one warning line.
    // The rail is the member; the painting lists the bracket after it.
    append("WD", "Decke", 0, {{"W04", 3000}, {"W06", 3}});
    choose_kind(konstruktionsauswahl->SP_DE);
    append("NC", "41/41/2,0", 0, {{"XL1", 2}, {"XL2", 41}});
    const qint64 bracket = append("AK", "AK 300", 400, {{"Y1", 1500}, {"Richtung", 0}, {"XL1", 300}, {"XL2", 200}});
    set_text(bracket, "LN", "05");
    TStrings& list = speicher->LB_LN_ZN->items();
    const qint64 on = append("RR", "DN 50", 500, {{"XL1", 60.3}, {"Y1", 1600}, {"W15", 9999}});
    const qint64 off1 = append("RR", "DN 80", 600, {{"XL1", 88.9}, {"Y1", 2000}, {"W15", 9999}});
    const qint64 off2 = append("RR", "DN 80", 700, {{"XL1", 88.9}, {"Y1", 2100}, {"W15", 150}});
    set_text(off1, "ZN", "05");
    set_text(off2, "ZN", "05");
    Statik1->Memo1->lines().Clear();
    paint();
    QVERIFY(list.list().contains("00005;400;1500;AK 300;0;AK;200;300;"));
    list.Clear();
    QVERIFY(ohne()->Locate("ID", on));
    QCOMPARE(ohne()->FieldByName("ZN").AsString(), QStringLiteral("05"));
    TStringGrid* grid = auto_belastung->StringGrid1;
    QCOMPARE(grid->rowCount(), 5 + 2);
    const QStringList first = {"DN 80", "600", "2000", "05", lookup_text(979, 0), "0"};
    for (int c = 0; c < first.size(); ++c)
        QCOMPARE(grid->cells(c + 1, 5), first[c]);
    QCOMPARE(grid->cells(3, 6), QStringLiteral("2100"));
    int warnings = 0;
    for (const QString& line : Statik1->Memo1->lines().list())
        warnings += line.startsWith(QLatin1String("ZN=05 "));
    QCOMPARE(warnings, 1);
}

// ---------------------------------------------------------------- frame portals

void TestPaintBody::portal_member_checks_data()
{
    QTest::addColumn<bool>("recalculating");
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("y");
    // X 300 at scale 50: x = 150 + 20. A beam of level 1 at 500 with an
    // 80 mm profile: its axis 460 mm above the floor line, 540 below the
    // ceiling line.
    QTest::newRow("beam on the floor") << true << "TP_E1" << "TP T 80" << 0 << "FB" << 400 - 230;
    QTest::newRow("beam from the ceiling") << true << "TP_E1" << "TP T 80" << 1 << "DE" << 400 + 270;
    // A post of the 80 x 30 profile draws nothing but is checked.
    QTest::newRow("80/30 post") << true << "TP_V1" << "TP T 80/30" << 1 << "DE" << 400;
    QTest::newRow("post on the floor") << true << "TP_V2" << "TP T 100" << 0 << "FB" << 400;
    QTest::newRow("recalculation off") << false << "TP_E1" << "TP T 80" << 0 << "FB" << 0;
}

void TestPaintBody::portal_member_checks()
{
    QFETCH(bool, recalculating);
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(int, dir);
    QFETCH(QString, flag);
    QFETCH(int, y);
    ZelPlan->SpeedButton28->setDown(recalculating);
    append(lk, bauteil, 300, {{"XL1", 1000}, {"W01", 80}, {"W15", 500}, {"Richtung", dir}});
    const std::vector<CanvasOp> ops = paint();
    ZelPlan->SpeedButton28->setDown(false);
    QCOMPARE(speicher_Trastel->EditDEFB->text(), flag);
    if (!recalculating) {
        QVERIFY(checks_.empty());
        return;
    }
    QCOMPARE(int(checks_.size()), 1);
    QCOMPARE(checks_[0].lk, lk);
    QCOMPARE(checks_[0].x, 170);
    QCOMPARE(checks_[0].y, y);
    QCOMPARE(checks_[0].scale, 50.0);
    QCOMPARE(checks_[0].length, 1000);
    if (bauteil == QLatin1String("TP T 80/30")) {
        int drawn = 0;
        for (const CanvasOp& op : ops)
            drawn += op.name == "Polygon" || op.name == "Rectangle";
        QCOMPARE(drawn, 0);
    }
}

void TestPaintBody::level_beams_follow_their_own_connector_choice()
{
    // The 80 x 30 beam gets end connectors only in the 80 series with the
    // first choice; a beam of level 2 follows RadioGroup3, not RadioGroup4.
    append("TP_E2", "TP T 80/30", 300, {{"XL1", 1000}, {"W01", 30}, {"W14", 500}, {"Richtung", 1}});
    // Two connectors offered, as the workbench lists them with an end variant.
    for (TRadioGroup* g : {PU_TX_DE_FB->RadioGroup3, PU_TX_DE_FB->RadioGroup4})
        if (g->items().Count() < 2)
            g->items().Add(QStringLiteral("E"));
    PU_TX_DE_FB->RadioGroup4->setItemIndex(1);
    const size_t with_connectors = paint().size();
    PU_TX_DE_FB->RadioGroup4->setItemIndex(0);
    PU_TX_DE_FB->RadioGroup3->setItemIndex(1);
    const size_t without = paint().size();
    QVERIFY(with_connectors > without);
    PU_TX_DE_FB->RadioGroup3->setItemIndex(0);
    Statik1->RadioGroup6->setItemIndex(1);
    QCOMPARE(paint().size(), without);
}

void TestPaintBody::report_stays_on_its_target_after_a_large_beam()
{
    // The angle pair of the 100 x 160 beam is drawn for the editor canvas;
    // the members painted after it still go to the report picture.
    ZelPlan->SpeedButton28->setDown(true);
    append("TP_E1", "TP T 100/160", 0, {{"XL1", 1000}, {"W01", 160}, {"W15", 500}, {"Richtung", 1}});
    append("TP_V2", "TP T 100", 1000, {{"XL1", 2000}, {"W01", 100}, {"Richtung", 1}});
    DBTeile->setTag(dtReport);
    Graph01->PaintBox1Paint(nullptr);
    DBTeile->setTag(0);
    ZelPlan->SpeedButton28->setDown(false);
    QCOMPARE(int(checks_.size()), 2);
    QCOMPARE(checks_[0].lk, QStringLiteral("TP_E1"));
    QCOMPARE(checks_[1].lk, QStringLiteral("TP_V2"));
    QCOMPARE(checks_[1].target, int(dtReport));
    part_context().set_draw_target(dtEditor);
}

PONTIX_TEST_MAIN(TestPaintBody)
#include "tst_paint_body.moc"
