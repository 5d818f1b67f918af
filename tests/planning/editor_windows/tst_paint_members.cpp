// The frame of one painting: the attachment list and the load numbers the
// member pass leaves, the copies it writes for the statics, the editor's
// caption, the fire-case rows and the rail of a ceiling with anchors.
#include "paint_calls.h"
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Auto_belastungu.h"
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
#include "matrix4Cu.h"
#include "speicher.h"

#include <QTemporaryDir>

namespace {
using paint_calls::calls_of;
using paint_calls::contains_run;
}  // namespace

class TestPaintMembers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void attachment_list_and_load_numbers();
    void copies_for_the_statics_data();
    void copies_for_the_statics();
    void editor_caption_data();
    void editor_caption();
    void fire_case_row_switches_the_fire_controls();
    void rail_of_a_ceiling_with_anchors_data();
    void rail_of_a_ceiling_with_anchors();
    void force_on_a_member_with_decimals_data();
    void force_on_a_member_with_decimals();
    void failed_paint_gives_the_table_back();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {});
    QString ln_of(qint64 id);
    QStringList paint();
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestPaintMembers::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestPaintMembers::cleanupTestCase()
{
    destroy_all_forms();
}

void TestPaintMembers::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->Edit1->setTag(0);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    // A fixed frame: scale 50 %, base line at 400, no offset, no scroll.
    Statik1->CheckBox1->setChecked(false);
    Statik1->Edit1->setText("50");
    Statik1->Panel15->setCaption("400");
    Statik1->Panel12->setCaption("200");
    Statik1->konstruk->setCaption("0");
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("500");
    datenformular->Edit3->setText("0");
    Graph01->ScrollBar2->setPosition(0);
    Graph01->PaintBox1->setTag(-1);
    DBTeile->setTag(0);
    speicher->LB_LN_ZN->items().Clear();
}

void TestPaintMembers::cleanup()
{
    ZelPlan->feuer->setTag(0);
    Statik1->konstruk->setCaption("0");
    matrix4C->DE_AN_Pontix->setDown(false);
    konstruktionsauswahl->SP_UP_FB->setDown(false);
    konstruktionsauswahl->SP_FB->setDown(false);
    konstruktionsauswahl->SP_LRW->setDown(true);
    speicher->LB_LN_ZN->items().Clear();
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

qint64 TestPaintMembers::append(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields)
{
    return pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

QString TestPaintMembers::ln_of(qint64 id)
{
    return ohne()->Locate("ID", id) ? ohne()->FieldByName("LN").AsString() : QStringLiteral("?");
}

QStringList TestPaintMembers::paint()
{
    PartContext& pc = part_context();
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    Graph01->PaintBox1Paint(nullptr);
    pc.canvas.stopRecording();
    return calls_of(pc.canvas.recording());
}

void TestPaintMembers::attachment_list_and_load_numbers()
{
    // A construction hung from the ceiling: the rail is the member; a
    // cantilever bracket already numbered 03, an angle bracket and a frame
    // connector without numbers, and a frame wall plate that is not numbered.
    pontix_test::append_kind_row(ohne(), pontix_test::kind_ceiling, 3000, 500);
    const qint64 rail = append("NC", "41/41/2,0", 500, {{"XL1", 2}, {"XL2", 41}});
    const qint64 ak = append("AK", "AK 41/300", 500,
                             {{"Y1", 1000}, {"Richtung", 0}, {"XL1", 300}, {"XL2", 41}, {"LN", QString("03")}});
    const qint64 wk = append("WK", "WK 200/200", 500, {{"Y1", 1500}, {"Richtung", 1}});
    const qint64 connector = append("TXWBD", "TX80 Verbinder", 500, {{"Y1", 1800}});
    const qint64 plate = append("TXWBD", "TXWBD80 T", 500, {{"Y1", 2000}});
    const QStringList lines = {
        "00001;500;00;41/41/2,0;2000;NC;",
        "00003;500;1000;AK 41/300;0;AK;41;300;",
        "00004;500;1500;WK 200/200;1;WK;0;0;",
        "00005;500;1800;TX80 Verbinder;0;TXWBD;80;0;",
    };
    for (int run = 0; run < 2; ++run) {
        paint();
        // The member carries 01; those with a number keep it, the others
        // are numbered after them in the painting's order.
        QCOMPARE(ln_of(rail), QStringLiteral("01"));
        QCOMPARE(ln_of(ak), QStringLiteral("03"));
        QCOMPARE(ln_of(wk), QStringLiteral("04"));
        QCOMPARE(ln_of(connector), QStringLiteral("05"));
        QCOMPARE(ln_of(plate), QString());
        // Every paint starts the list afresh: no line is listed twice.
        QCOMPARE(speicher->LB_LN_ZN->items().list(), lines);
    }
    QCOMPARE(ZelPlan->Edit1->text(), QStringLiteral("235"));
}

void TestPaintMembers::copies_for_the_statics_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("edit3");
    QTest::addColumn<QString>("edit4");
    QTest::addColumn<QString>("above");
    // A wall construction keeps its member height; the ceiling lies 400 mm
    // above the member line.
    QTest::newRow("between walls") << 0 << "2000" << "0" << "400";
    // A vertical construction keeps its member x; lage0 counts 0 there, so
    // the whole ceiling height lies above.
    QTest::newRow("hung from the ceiling") << 1 << "0" << "500" << "2400";
}

void TestPaintMembers::copies_for_the_statics()
{
    QFETCH(int, k);
    QFETCH(QString, edit3);
    QFETCH(QString, edit4);
    QFETCH(QString, above);
    // The ceiling row carries the construction kind; the vertical member
    // stands at x 500.
    QVariantMap ceiling = {{"W04", 2400}, {"W06", pontix_test::kind_code_of_orientation(k)}};
    if (k >= 1)
        ceiling.insert("W25", 500);
    append("WD", "Decke", 0, ceiling);
    append("WD", "Wand rechts", 3000);
    append("KF", "Kraft", 1000, {{"Kraft1", 1}});
    DBTeile->Panel2->setCaption("41");
    Statik1->Edit3->setText("x");
    paint();
    QCOMPARE(Statik1->Edit3->text(), edit3);
    QCOMPARE(Statik1->Edit4->text(), edit4);
    QCOMPARE(Statik1->Edit8->text(), QStringLiteral("2400"));
    QCOMPARE(Statik1->Edit9->text(), QStringLiteral("3000"));
    QCOMPARE(Graph01->Edit4->text(), above);
    // Without a member the rail height of the element list is 0.
    QCOMPARE(DBTeile->Panel2->caption(), QStringLiteral("0"));
}

void TestPaintMembers::editor_caption_data()
{
    QTest::addColumn<QString>("rail");
    QTest::addColumn<bool>("portal");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("caption");
    const QString member = lookup_text(199, 0) + QLatin1Char(' ');
    const QString frame = lookup_text(253, 0) + QStringLiteral(" Trastel ");
    QTest::newRow("no member") << QString() << false << 0 << member + "<fy>";
    // The rail family's "NC" is left off the caption.
    QTest::newRow("rail") << "NC 41/21/2,0" << false << 0 << member + " 41/21/2,0<fy>";
    QTest::newRow("portal, 80 series") << QString() << true << 0 << frame + "80";
    QTest::newRow("portal, 100 series") << QString() << true << 1 << frame + "100";
    QTest::newRow("portal with a rail") << "NC 41/21/2,0" << true << 1 << frame + "100";
}

void TestPaintMembers::editor_caption()
{
    QFETCH(QString, rail);
    QFETCH(bool, portal);
    QFETCH(int, series);
    QFETCH(QString, caption);
    ZelPlan->Panel18->setCaption("<fy>");
    konstruktionsauswahl->SP_UP_FB->setDown(portal);
    Statik1->RadioGroup6->setItemIndex(series);
    if (rail.isEmpty())
        append("KF", "Kraft", 1000, {{"Kraft1", 1}});
    else
        append("NC", rail, 0, {{"XL1", 2}, {"XL2", 21}});
    paint();
    Statik1->RadioGroup6->setItemIndex(0);
    QCOMPARE(Graph01->Panel15->caption(), caption);
    // The main window names the member as it stands.
    if (!rail.isEmpty()) {
        QCOMPARE(ZelPlan->Montageschiene->caption(), rail);
        QCOMPARE(ZelPlan->Montageschiene->tag(), -1);
    }
}

void TestPaintMembers::fire_case_row_switches_the_fire_controls()
{
    ZelPlan->feuer->setTag(0);
    Statik1->RG_brand->setVisible(false);
    Statik1->Image_brand->setVisible(false);
    append("QK", "Last", 500, {{"Kraft1", 1}, {"XL1", 500}});
    paint();
    QCOMPARE(ZelPlan->feuer->tag(), 0);
    QVERIFY(!Statik1->RG_brand->isVisibleTo(Statik1->RG_brand->parentWidget()));
    append("QK", "Last", 1500, {{"Kraft1", 1}, {"XL1", 500}, {"W22", 1}});
    paint();
    QCOMPARE(ZelPlan->feuer->tag(), 1);
    QVERIFY(Statik1->RG_brand->isVisibleTo(Statik1->RG_brand->parentWidget()));
    QVERIFY(Statik1->Image_brand->isVisibleTo(Statik1->Image_brand->parentWidget()));
    QVERIFY(Statik1->LabelFWD->isEnabled());
}

void TestPaintMembers::rail_of_a_ceiling_with_anchors_data()
{
    QTest::addColumn<bool>("anchors");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<int>("y");
    // On the member line; with anchors the rail's upper edge goes up to the
    // ceiling: 400 - (2500 - 2000) x 50 / 100 + 41 x 50 / 100 = 170.
    QTest::newRow("wall construction") << false << 2500.0 << 400;
    QTest::newRow("ceiling with anchors") << true << 2500.0 << 170;
    // A ceiling level with decimals counts in whole millimetres.
    QTest::newRow("ceiling at 2500.6") << true << 2500.6 << 170;
}

void TestPaintMembers::rail_of_a_ceiling_with_anchors()
{
    QFETCH(bool, anchors);
    QFETCH(double, ceiling);
    QFETCH(int, y);
    append("WD", "Decke", 0, {{"W04", ceiling}});
    const qint64 id = append("NC", "41/41/2,0", 1000, {{"XL1", 2}, {"XL2", 41}});
    matrix4C->DE_AN_Pontix->setDown(anchors);
    const QStringList painted = paint();
    PartContext& pc = part_context();
    QVERIFY(ohne()->Locate("ID", id));
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    draw_mounting_rail(pc, "41/41/2,0", 520, y, 50, 41, 2);
    pc.canvas.stopRecording();
    const QStringList wanted = calls_of(pc.canvas.recording());
    QVERIFY2(contains_run(painted, wanted), qPrintable(wanted.join('\n')));
}

void TestPaintMembers::force_on_a_member_with_decimals_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<bool>("warned");
    // The rail stands at x 500, 41.5 mm wide, 1500.5 mm long: a force on
    // it lies between x 500 and 541 at the height 1500.
    QTest::newRow("on the member") << 520.0 << 1500.0 << false;
    QTest::newRow("beside the member") << 600.0 << 1500.0 << true;
    QTest::newRow("below its end") << 520.0 << 1200.0 << true;
}

void TestPaintMembers::force_on_a_member_with_decimals()
{
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(bool, warned);
    // Standing on the floor: the member's height, length and position are
    // read as whole millimetres, so decimals do not stop the painting.
    pontix_test::append_kind_row(ohne(), pontix_test::kind_floor, 0, 500);
    append("NC", "41/41/2,0", 500, {{"XL1", 1.5005}, {"XL2", 41.5}});
    append("KF", "Kraft", 520, {{"Kraft1", 1}, {"Y", y1}, {"ZN", QString("01")}});
    ohne()->Last();
    ohne()->Edit();
    ohne()->FieldByName("X1").setAsFloat(x1);
    ohne()->FieldByName("Y1").setAsFloat(y1);
    ohne()->Post();
    Statik1->Memo1->lines().Clear();
    paint();
    QCOMPARE(DBTeile->Panel2->caption(), QStringLiteral("41,5"));
    QCOMPARE(speicher->Lang->text(), QStringLiteral("1500,5"));
    QCOMPARE(Statik1->Memo1->lines().Count(), warned ? 1 : 0);
    TStringGrid* grid = auto_belastung->StringGrid1;
    QCOMPARE(grid->rowCount(), warned ? 6 : 5);
    if (warned) {
        QCOMPARE(Statik1->Memo1->lines()[0], lookup_text(766, 0));
        QCOMPARE(grid->cells(1, 5), lookup_text(147, 0));
        QCOMPARE(grid->cells(2, 5), FormatFloat("0", x1));
        QCOMPARE(grid->cells(3, 5), FormatFloat("0", y1));
        QCOMPARE(grid->cells(4, 5), QStringLiteral("01"));
    }
}

void TestPaintMembers::failed_paint_gives_the_table_back()
{
    append("NC", "41/41/2,0", 0, {{"XL1", 2}, {"XL2", 41}});
    append("KF", "Kraft", 1000, {{"Kraft1", 1}});
    // A kind code that no kind button answers leaves the construction kind
    // as it stands; one that is no number ends the paint.
    append("WD", "Wand links", 0, {{"W06", 9}});
    Statik1->konstruk->setCaption("x");
    QVERIFY_THROWS_EXCEPTION(EConvertError, Graph01->PaintBox1Paint(nullptr));
    Statik1->konstruk->setCaption("0");
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // The next paint runs normally.
    paint();
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
    QCOMPARE(Graph01->LKName->caption(), QStringLiteral("NC"));
}

PONTIX_TEST_MAIN(TestPaintMembers)
#include "tst_paint_members.moc"
