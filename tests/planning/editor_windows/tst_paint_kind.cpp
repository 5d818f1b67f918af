// What one paint keeps of the construction besides the picture: the
// construction kind it takes from the building rows (or the wall kind it
// falls back to), and the attachment list the load checks read.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Vorauswahlu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QTemporaryDir>

using namespace pontix_test;

namespace {
constexpr int kNoCode = -100;   // a building row whose W06 stays empty
}

class TestPaintKind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void kind_from_the_building_rows_data();
    void kind_from_the_building_rows();
    void kind_stays_while_the_start_up_runs();
    void stored_kind_already_down_keeps_height();
    void pipe_clamp_kind_is_kept();
    void attachment_list_without_a_member_data();
    void attachment_list_without_a_member();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {});
    QString down_kind() const;
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestPaintKind::initTestCase()
{
    QVERIFY(start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestPaintKind::cleanupTestCase()
{
    destroy_all_forms();
}

void TestPaintKind::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->feuer->setTag(0);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Statik1->CheckBox1->setChecked(false);
    Statik1->Edit1->setText("50");
    Statik1->Panel15->setCaption("400");
    Graph01->ScrollBar2->setPosition(0);
    Graph01->PaintBox1->setTag(-1);
    DBTeile->setTag(0);
    // The user last chose a construction hung from the ceiling.
    konstruktionsauswahl->SP_DE->Click();
    QVERIFY(konstruktionsauswahl->SP_DE->down());
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("1"));
    Statik1->Panel12->setCaption("200");
    vorauswahl->setTag(0);
    ZelPlan->Panel16->setVisible(false);
    speicher->LB_LN_ZN->items().Clear();
}

void TestPaintKind::cleanup()
{
    ZelPlan->feuer->setTag(0);
    ZelPlan->Timer2->setTag(1);
    konstruktionsauswahl->SP_LRW->setDown(true);
    Statik1->konstruk->setCaption("0");
    Statik1->Panel12->setCaption("200");
    vorauswahl->setTag(0);
    speicher->LB_LN_ZN->items().Clear();
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

qint64 TestPaintKind::append(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields)
{
    return pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

// The name of the kind button that is down.
QString TestPaintKind::down_kind() const
{
    auto* ka = konstruktionsauswahl.get();
    for (TSpeedButton* b : {ka->SP_LRW, ka->SP_LW, ka->SP_DEFB, ka->SP_DE, ka->SP_FB, ka->SP_DE_AN, ka->SP_UP_DE,
                            ka->SP_UP_FB, ka->SP_RS_DE})
        if (b->down())
            return b->objectName();
    return QString();
}

void TestPaintKind::kind_from_the_building_rows_data()
{
    QTest::addColumn<QVariantList>("codes");   // W06 of building rows at x 0, 1000, ...
    QTest::addColumn<bool>("element");         // a load row besides
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QString>("kind");         // the button down after the paint
    QTest::addColumn<QString>("konstruk");
    QTest::addColumn<int>("preselection");     // Tag of Tvorauswahl
    QTest::addColumn<QString>("panel12");      // drawing-area height; empty: not checked

    const QString reset_height = QString::number(compute_panel_height());
    using L = QVariantList;
    // Elements without a building row make a construction between two
    // walls, laid out anew (the drawing area gets its computed height).
    QTest::newRow("no building row") << L{} << true << false << "SP_LRW" << "0" << 1 << reset_height;
    QTest::newRow("building row without code") << L{kNoCode} << true << false << "SP_LRW" << "0" << 1
                                               << reset_height;
    // A stored kind that is not down (the ceiling kind is) is laid out
    // anew, as its button does: the height the ceiling kind left would
    // push the diagram and the status line out of the editor.
    QTest::newRow("wall kind stored") << L{kind_two_walls} << false << false << "SP_LRW" << "0" << 1
                                      << reset_height;
    QTest::newRow("ceiling kind stored") << L{kind_ceiling} << true << false << "SP_DE" << "1" << 1 << "";
    QTest::newRow("floor kind stored") << L{kind_floor} << true << false << "SP_FB" << "2" << 1 << "";
    QTest::newRow("the last of two rows wins") << L{kind_ceiling, kind_two_walls} << false << false << "SP_LRW"
                                               << "0" << 1 << "";
    QTest::newRow("a row without code keeps the kind found") << L{kind_floor, kNoCode} << false << false << "SP_FB"
                                                             << "2" << 1 << "";
    // An unknown code presses nothing but the pre-selection counts as done.
    QTest::newRow("code 9") << L{9} << true << false << "SP_DE" << "1" << 1 << "200";
    QTest::newRow("code -2") << L{-2} << true << false << "SP_DE" << "1" << 1 << "200";
    // The fire case and an empty table keep the kind chosen.
    QTest::newRow("fire case") << L{} << true << true << "SP_DE" << "1" << 0 << "200";
    QTest::newRow("empty table") << L{} << false << false << "SP_DE" << "1" << 0 << "200";
}

void TestPaintKind::kind_from_the_building_rows()
{
    QFETCH(QVariantList, codes);
    QFETCH(bool, element);
    QFETCH(bool, fire);
    QFETCH(QString, kind);
    QFETCH(QString, konstruk);
    QFETCH(int, preselection);
    QFETCH(QString, panel12);
    double x = 0;
    for (const QVariant& code : codes) {
        QVariantMap fields = {{"W04", 2500}};
        if (code.toInt() != kNoCode)
            fields.insert("W06", code.toInt());
        append("WD", "Decke", x, fields);
        x += 1000;
    }
    if (element)
        append("QK", "Last", 500, {{"Kraft1", 1}, {"XL1", 500}});
    ZelPlan->feuer->setTag(fire ? 1 : 0);
    Graph01->PaintBox1Paint(nullptr);
    QCOMPARE(down_kind(), kind);
    QCOMPARE(Statik1->konstruk->caption(), konstruk);
    QCOMPARE(vorauswahl->tag(), preselection);
    QCOMPARE(!ZelPlan->Panel16->isHidden(), preselection == 1);
    if (!panel12.isEmpty())
        QCOMPARE(Statik1->Panel12->caption(), panel12);
    // The restore flag is down again after the paint.
    QCOMPARE(konstruktionsauswahl->SP_LRW->tag(), 0);
}

// Every paint presses the stored kind again: while it is down, the drawing
// area keeps the height it has.
void TestPaintKind::stored_kind_already_down_keeps_height()
{
    konstruktionsauswahl->SP_LRW->Click();
    konstruktionsauswahl->SP_LRW->setDown(true);
    Graph01->Panel4a->setHeight(200);
    Statik1->Panel12->setCaption("200");
    append("WD", "Wand links", 0, {{"W06", kind_two_walls}});
    Graph01->PaintBox1Paint(nullptr);
    Graph01->PaintBox1Paint(nullptr);
    QCOMPARE(down_kind(), QStringLiteral("SP_LRW"));
    QCOMPARE(Statik1->Panel12->caption(), QStringLiteral("200"));
    QCOMPARE(Graph01->Panel4a->height(), 200);
    QCOMPARE(konstruktionsauswahl->SP_LRW->tag(), 0);
}

// The building-body dialog records no kind for the pipe clamp at the
// ceiling; its constructions must not fall back to the wall kind.
void TestPaintKind::pipe_clamp_kind_is_kept()
{
    konstruktionsauswahl->SP_RS_DE->Click();
    QVERIFY(konstruktionsauswahl->SP_RS_DE->down());
    const QString k = Statik1->konstruk->caption();
    append("WD", "Decke", 0, {{"W04", 2500}});
    append("QK", "Last", 500, {{"Kraft1", 1}, {"XL1", 500}});
    Graph01->PaintBox1Paint(nullptr);
    Graph01->PaintBox1Paint(nullptr);
    QCOMPARE(down_kind(), QStringLiteral("SP_RS_DE"));
    QCOMPARE(Statik1->konstruk->caption(), k);
}

void TestPaintKind::kind_stays_while_the_start_up_runs()
{
    // Before the start-up has finished the painting sees no rows.
    append("QK", "Last", 500, {{"Kraft1", 1}, {"XL1", 500}});
    ZelPlan->Timer2->setTag(0);
    Graph01->PaintBox1Paint(nullptr);
    QCOMPARE(down_kind(), QStringLiteral("SP_DE"));
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("1"));
    QCOMPARE(vorauswahl->tag(), 0);
    // Once it has, the rows without a building row make a wall construction.
    ZelPlan->Timer2->setTag(1);
    Graph01->PaintBox1Paint(nullptr);
    QCOMPARE(down_kind(), QStringLiteral("SP_LRW"));
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("0"));
}

void TestPaintKind::attachment_list_without_a_member_data()
{
    QTest::addColumn<bool>("member_first");   // the member is placed, painted, then deleted
    QTest::addColumn<QStringList>("stale");   // lines left by another construction
    QTest::newRow("member deleted") << true << QStringList();
    QTest::newRow("never a member, lines of another construction")
        << false << QStringList{"00001;0;00;41/41/2,0;2000;NC;", "00002;0;1000;AK 300;0;AK;41;300;"};
}

void TestPaintKind::attachment_list_without_a_member()
{
    QFETCH(bool, member_first);
    QFETCH(QStringList, stale);
    // Hung from the ceiling: a cantilever bracket, and at first a rail as
    // the member.
    append_kind_row(ohne(), kind_ceiling, 3000, 500);
    const qint64 bracket = append("AK", "AK 41/300", 500, {{"Y1", 1000}, {"Richtung", 0}, {"XL1", 300}, {"XL2", 41}});
    TStrings& list = speicher->LB_LN_ZN->items();
    if (member_first) {
        const qint64 rail = append("NC", "41/41/2,0", 500, {{"XL1", 2}, {"XL2", 41}});
        Graph01->PaintBox1Paint(nullptr);
        QCOMPARE(list.list(), (QStringList{"00001;500;00;41/41/2,0;2000;NC;", "00002;500;1000;AK 41/300;0;AK;41;300;"}));
        QVERIFY(ohne()->Locate("ID", rail));
        ohne()->Delete();
    } else {
        for (const QString& line : stale)
            list.Add(line);
    }
    for (int run = 0; run < 2; ++run) {
        Graph01->PaintBox1Paint(nullptr);
        QVERIFY2(list.Count() == 0, qPrintable(list.list().join('\n')));
    }
    // The bracket keeps the number it had; without a member none is given.
    QVERIFY(ohne()->Locate("ID", bracket));
    QCOMPARE(ohne()->FieldByName("LN").AsString(), member_first ? QStringLiteral("02") : QString());
}

PONTIX_TEST_MAIN(TestPaintKind)
#include "tst_paint_kind.moc"
