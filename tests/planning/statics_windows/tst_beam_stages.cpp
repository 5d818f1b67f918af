// Stages C2n1 and C3 of the editor window on small constructions: the
// support forces and moved rows in abschn, the added and merged kraft rows,
// the deflection list, the beam solver's record, the refusal message and
// the fire read-outs.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "BeamSolverState.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <QTemporaryDir>

namespace {

struct SupportSpec {
    double x;
    QString lk;
    QString bauteil;
    double richtung = 0;
    double c1 = -1;   // < 0: empty
};

QStringList field(const QStringList& lines, int n)
{
    QStringList out;
    for (const QString& l : lines)
        out << extract_field(l, n);
    return out;
}

}   // namespace

class TestBeamStages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void twoSupports();
    void continuousBeamWithOverhang();
    void bracketCouplesAtBothEnds();
    void refusedSingleSupport();
    void springsAndFireReadOuts();
    void fromTheDrawing();

private:
    void member(double start, double end, double stiffness = 21000);
    void supports(const std::vector<SupportSpec>& rows);
    void load(double x, double force, double moment = 0);
    void distributed(double x, double length, double q);
    std::vector<double> column(TADOQuery* q, const char* name);
    QStringList list();
    TADOQuery* abschn() { return DataModule1->ADOQuery_BE_ABSCHN; }
    TADOQuery* kraft() { return DataModule1->ADOQuery_BE_KRAFT; }
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestBeamStages::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->BS_OF->setTag(0);   // German
    abschn()->setSQL("select * from abschn order by X1, X2, X3");
    abschn()->Open();
    kraft()->setSQL("select * from kraft");
    kraft()->Open();
}

void TestBeamStages::cleanupTestCase()
{
    destroy_all_forms();
}

void TestBeamStages::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    abschn()->Close();
    kraft()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from abschn");
    DataModule1->ADOConnection_BE->Execute("delete from kraft");
    DataModule1->ADOConnection_BE->Execute("delete from QK");
    abschn()->Open();
    abschn()->setSort("X1, X2, X3");
    kraft()->Open();
    kraft()->setSort("X1, Kraft, Moment, Querkraft, BE, Richtung");
    Statik1->konstruk->setCaption("0");
    Statik1->Image_brand->setVisible(false);
    speicher->GK->setText("0");
    speicher->WY->setText("3,5");
    speicher->ListB_XYV->items().Clear();
    Graph01->Steuerung->setTag(1);
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->feuer->setTag(0);
    ZelPlan->L_Lager->setDown(false);
    DBTeile->Panel2->setCaption("0");
    datenformular->ListBox1->items().Clear();
    member(0, 1000);
}

void TestBeamStages::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestBeamStages::member(double start, double end, double stiffness)
{
    TBeamSolverState& st = beam_solver_state();
    st.clear_arrays();
    st.memberStart = start;
    st.memberEnd = end;
    st.memberLength = end - start;
    st.bendingStiffness = stiffness;
}

void TestBeamStages::supports(const std::vector<SupportSpec>& rows)
{
    for (const SupportSpec& s : rows) {
        abschn()->Append();
        abschn()->FieldByName("X1").setAsFloat(s.x);
        abschn()->FieldByName("LK").setAsString(s.lk);
        abschn()->FieldByName("Bauteil").setAsString(s.bauteil);
        abschn()->FieldByName("Richtung").setAsFloat(s.richtung);
        if (s.c1 >= 0)
            abschn()->FieldByName("C1").setAsFloat(s.c1);
        abschn()->Post();
    }
}

void TestBeamStages::load(double x, double force, double moment)
{
    kraft()->Append();
    kraft()->FieldByName("X1").setAsFloat(x);
    kraft()->FieldByName("Kraft").setAsFloat(force);
    kraft()->FieldByName("Moment").setAsFloat(moment);
    kraft()->FieldByName("Richtung").setAsString("0");
    kraft()->FieldByName("Bezeichnung").setAsString("Kraft");
    kraft()->Post();
}

void TestBeamStages::distributed(double x, double length, double q)
{
    DataModule1->ADOConnection_BE->Execute(QStringLiteral("insert into QK (X1, BE, Querkraft, Richtung, Bezeichnung) values (%1, %2, %3, 0, 'QK')")
                                               .arg(x).arg(length).arg(q));
}

std::vector<double> TestBeamStages::column(TADOQuery* q, const char* name)
{
    std::vector<double> out;
    q->First();
    while (!q->Eof()) {
        out.push_back(q->FieldByName(name).AsFloat());
        q->Next();
    }
    return out;
}

QStringList TestBeamStages::list()
{
    QStringList out;
    TStrings& items = speicher->ListB_XYV->items();
    for (int i = 0; i < items.Count(); ++i)
        out << items[i];
    return out;
}

// Two plain supports, 1 kN at mid-span, Iy 10 cm^4: 0.5 kN each and
// 0.9921 mm at mid-span; C3 without springs leaves the line in place.
void TestBeamStages::twoSupports()
{
    supports({{0, "FL", "Festlager"}, {1000, "LL", "Loslager"}});
    load(500, 1);
    Graph01->BitBtn2->Click();
    const std::vector<double> x3 = column(abschn(), "X3");
    QCOMPARE(x3.size(), std::size_t(2));
    QVERIFY(std::abs(x3[0] - 0.5) < 1e-9 && std::abs(x3[1] - 0.5) < 1e-9);
    const QStringList lines = list();
    QCOMPARE(lines.size(), 251);
    QCOMPARE(lines[0], QString("0000000,00;0,0000;0,0000;3,5;0,0000;;"));
    QCOMPARE(lines[50], QString("0000500,00;0,9921;0,9921;3,5;250,0000;;"));
    QCOMPARE(beam_solver_state().spanType[1], 4);
    QVERIFY(std::abs(beam_solver_state().reactionLeft[1] - 0.5) < 1e-9);
    QCOMPARE(beam_solver_state().loadX[0], 500.0f);

    Graph01->BitBtn12->Click();
    QCOMPARE(column(abschn(), "Y1"), (std::vector<double>{0, 0}));
    QCOMPARE(list()[50], QString("0000500,00;0,9921;0,9921;3,5;250,0000;"));
    QCOMPARE(brand->Panel26->caption(), QString("0,9921"));
    QCOMPARE(brand->Panel18->caption(), QString("0"));
}

// Three supports and a right overhang, a distributed load merged from QK:
// every support gets its force, kraft gets the member-end row and the split
// rows behind the supports, the engine grid is laid out.
void TestBeamStages::continuousBeamWithOverhang()
{
    member(0, 2400);
    speicher->GK->setText("0,6");
    supports({{0, "GW", "GW M10", 1}, {1000, "GW", "GW M10", 1}, {2000, "GW", "GW M10", 1}});
    load(0, 0);
    load(500, 1);
    load(2400, 0.5);
    distributed(1200, 600, 1.5);
    Graph01->BitBtn2->Click();

    const std::vector<double> x3 = column(abschn(), "X3");
    QCOMPARE(x3.size(), std::size_t(3));
    double sum = 0;
    for (double r : x3)
        sum += r;
    QVERIFY(std::abs(sum - (0.6 + 1 + 0.5 + 0.9)) < 1e-3);
    const std::vector<double> kx = column(kraft(), "X1");
    QVERIFY(std::find(kx.begin(), kx.end(), 1200.0) != kx.end());
    QVERIFY(std::find(kx.begin(), kx.end(), 1800.0) != kx.end());
    QCOMPARE(kx.back(), 2400.0);
    const std::vector<double> q = column(kraft(), "Querkraft");
    const auto at1200 = std::find(kx.begin(), kx.end(), 1200.0) - kx.begin();
    QCOMPARE(q[std::size_t(at1200)], 1.5);

    TStringGrid* g1 = berechnung_DE->StringGrid1;
    QCOMPARE(g1->colCount(), 13);
    QCOMPARE(g1->cells(2, 0), QString("5(L)"));
    QCOMPARE(g1->cells(11, 0), QString("6(L)"));
    QCOMPARE(g1->cells(12, 1), QString("2400"));
    QVERIFY(!berechnung_DE->StringGrid2->cells(4, 95).isEmpty());
    QVERIFY(berechnung_DE->StringGrid2->cells(4, 96).isEmpty());   // the engine gave nothing

    const QStringList lines = list();
    QVERIFY(lines.size() > 150);
    QCOMPARE(field(lines, 0).last(), QString("0002400,00"));
    QCOMPARE(beam_solver_state().spanType[3], 6);

    Graph01->BitBtn12->Click();
    Graph01->resize(1300, 700);
    Graph01->Show();
    pontix_test::save_screenshot(Graph01, "beam_continuous_overhang");
}

// Small angle brackets at both ends of a 1000 mm rail become force couples:
// the left one moves from 100 to 50 with a force row at 150, the right one
// from 900 to 950 with rows at 850 and 960.
void TestBeamStages::bracketCouplesAtBothEnds()
{
    supports({{100, "WK", "WK 150/150", 0}, {900, "WK", "WK 150/150", 1}});
    load(500, 1);
    Graph01->BitBtn2->Click();
    QCOMPARE(column(abschn(), "X1"), (std::vector<double>{50, 950}));
    const std::vector<double> c3 = column(abschn(), "C3");
    QVERIFY(c3[0] != 0);
    // The distributed-load merge splits the stretch just behind the moved
    // right bracket.
    const std::vector<double> kx = column(kraft(), "X1");
    QCOMPARE(kx.size(), std::size_t(5));
    QCOMPARE(kx[0], 150.0);
    QCOMPARE(kx[2], 850.0);
    QVERIFY(std::abs(kx[3] - 950.00005) < 1e-9);
    QCOMPARE(kx[4], 960.0);
    const std::vector<double> k = column(kraft(), "Kraft");
    QVERIFY(std::abs(k[0] + c3[0]) < 1e-9);
    QVERIFY(std::abs(k[2] + c3[1]) < 1e-9);
    QCOMPARE(k[4], 0.0);

    // In the fire case the brackets stay where they are.
    init();
    Statik1->Image_brand->setVisible(true);
    supports({{100, "WK", "WK 150/150", 0}, {900, "WK", "WK 150/150", 1}});
    load(500, 1);
    Graph01->BitBtn2->Click();
    QCOMPARE(column(abschn(), "X1"), (std::vector<double>{100, 900}));
    QCOMPARE(column(kraft(), "X1"), (std::vector<double>{500}));
}

void TestBeamStages::refusedSingleSupport()
{
    supports({{0, "ST", "ST 1", 0}});
    load(500, 1);
    Graph01->BitBtn2->Click();
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(host_->messages()[0].text, QString("Konstruktion mit Stützstrebe nicht möglich!"));
    QCOMPARE(host_->messages()[0].caption, QString("Berechnung abgebrochen"));
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(column(abschn(), "X3"), (std::vector<double>{0}));
    QVERIFY(list().isEmpty());

    // A support element that is not upright names itself with its code.
    init();
    supports({{0, "SMD", "SMD 1", 0}});
    Graph01->BitBtn2->Click();
    QCOMPARE(host_->messages().back().text, QString("Konstruktion mit Stützelement SMD nicht möglich!"));
}

// Springs of 0.25 kN/mm under 0.5 kN: 2 mm at either end, added to the
// line; in the fire case a threaded rod's settlement is its heat elongation.
void TestBeamStages::springsAndFireReadOuts()
{
    supports({{0, "GW", "GW M10", 1, 0.25}, {1000, "GW", "GW M10", 1, 0.25}});
    load(500, 1);
    Graph01->BitBtn2->Click();
    Graph01->BitBtn12->Click();
    const std::vector<double> y1 = column(abschn(), "Y1");
    QVERIFY(std::abs(y1[0] - 2) < 1e-9 && std::abs(y1[1] - 2) < 1e-9);
    QCOMPARE(list()[50], QString("0000500,00;0,9921;2,9921;3,5;250,0000;"));
    QCOMPARE(brand->Panel26->caption(), QString("2,9921"));
    QCOMPARE(brand->Panel25->caption(), QString("0,9921"));
    QCOMPARE(brand->Panel18->caption(), QString("2"));
}

// The whole chain on a drawn wall construction: a 2.4 m rail on three
// bearings with a 400 mm overhang, two forces; C1 builds the tables, C2n1
// writes the support forces and the list, C3 the support displacements,
// and the results diagram shows the continuous member.
void TestBeamStages::fromTheDrawing()
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne->Open();
    ZelPlan->Timer2->setTag(1);
    Statik1->Edit1->setText("50");
    pontix_test::append_element(ohne, "MS", "40/45/3,00", 0, {{"XL1", 2.4}});
    pontix_test::append_element(ohne, "LL", {}, 0);
    pontix_test::append_element(ohne, "LL", {}, 1000);
    pontix_test::append_element(ohne, "FL", {}, 2000);
    pontix_test::append_element(ohne, "KF", {}, 500, {{"Kraft1", 1.0}, {"Richtung", 0}});
    pontix_test::append_element(ohne, "KF", {}, 2400, {{"Kraft1", 0.5}, {"Richtung", 0}});
    Graph01->C1->Click();
    QCOMPARE(Graph01->Steuerung->tag(), 1);
    Graph01->BitBtn2->Click();
    Graph01->BitBtn12->Click();

    const std::vector<double> x3 = column(abschn(), "X3");
    QCOMPARE(x3.size(), std::size_t(3));
    double sum = 0;
    for (double r : x3)
        sum += r;
    const double G = StrToFloat(speicher->GK->text());
    QVERIFY2(std::abs(sum - (1.5 + G)) < 1e-6, qPrintable(QString::number(sum)));
    QVERIFY(x3[2] > 0.5);   // the overhang's force rests on the last support
    QCOMPARE(beam_solver_state().spanType[3], 6);
    const QStringList lines = list();
    QVERIFY(lines.size() > 100);
    QCOMPARE(column(abschn(), "Y1").size(), std::size_t(3));
    for (const QString& l : lines)
        QCOMPARE(l.count(';'), extract_field(l, 5).isEmpty() && l.endsWith(";;") ? 6 : 5);

    Graph01->resize(1300, 700);
    Graph01->Show();
    Graph01->PaintBox4->setVisible(true);
    Graph01->PaintBox4Paint(nullptr);
    pontix_test::save_screenshot(Graph01, "results_diagram_continuous_overhang");
    Graph01->PaintBox4->setVisible(false);
}

PONTIX_TEST_MAIN(TestBeamStages)
#include "tst_beam_stages.moc"
