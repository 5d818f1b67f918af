// End-to-end checks of the anchor figures: small constructions placed
// through the placement windows, the full recalculation pressed as the user
// presses it, and the anchor overview's cells compared with figures worked
// out here by hand from the beam's equilibrium, the anchors' lever arms and
// the catalogue values of the parts.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "AnchorCalc.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "DatenAK.h"
#include "DatenWBD.h"
#include "DatenWK.h"
#include "Datenmodul_SMD.h"
#include "Dialogs.h"
#include "Duebelu.h"
#include "Fastseitenu.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace {
using pontix_test::ohne;

// Steel's weight of 1 kg in kN, as the load model converts catalogue weights.
constexpr double kAnchorE2eKgToKn = 9.81e-3;

QStringList anchor_e2e_grid_row(int r)
{
    QStringList out;
    for (int c = 0; c < 8; ++c)
        out << Duebel->StringGrid1->cells(c, r);
    return out;
}

QString anchor_e2e_dump()
{
    QStringList lines;
    TStringGrid* g = Duebel->StringGrid1;
    for (int r = 2; r < g->rowCount(); ++r)
        lines << anchor_e2e_grid_row(r).join(" | ");
    lines << QStringLiteral("-- reactions");
    TStringGrid* k = KBelastungen->StringGrid1;
    for (int r = 0; r < k->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < k->colCount(); ++c)
            cells << k->cells(c, r);
        lines << cells.join(" | ");
    }
    lines << QStringLiteral("-- warnings") << Statik1->Memo1->lines().list();
    return lines.join('\n');
}

// The shown figure agrees with the hand figure to the displayed rounding.
void anchor_e2e_expect(const QString& shown, double hand, const char* what)
{
    const double value = StrToFloat(shown);
    QVERIFY2(std::fabs(value - hand) <= 0.005 + 1e-9,
             qPrintable(QStringLiteral("%1: shown %2, by hand %3").arg(QLatin1String(what), shown).arg(hand, 0, 'f', 4)));
}

void anchor_e2e_add(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields)
{
    pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}
}  // namespace

class TestAnchorsEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(1);
        ZelPlan->BS_OF->setTag(0);  // German texts
    }
    void cleanupTestCase() { destroy_all_forms(); }

    void init()
    {
        host_ = std::make_unique<ScriptedDialogHost>();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        Statik1->konstruk->setCaption("0");
        Statik1->Memo1->lines().Clear();
        Statik1->Image_brand->setVisible(false);
        datenformular->lage0->setText("2000");
        datenformular->lagex0->setText("1000");
        datenformular->Edit2->setText("600");
        datenformular->Edit3->setText("3000");
        datenformular->Edit4->setText("0");
        DBTeile->Panel2->setCaption("0");
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28->setTag(0);
        ZelPlan->feuer->setTag(0);
        ZelPlan->kontroll->setTag(0);
        Graph01->Edit3->setText("0");
        Graph01->B6b->setCaption("0");
    }
    void cleanup()
    {
        QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
        host_.reset();
    }

    // A rail of 600 mm between two wall holders, one point load in the
    // middle. Each holder carries half the load and half the rail; its
    // support sits 40 mm off the wall plate, so the plate takes the moment
    // P * 40 (plus the rail's small hogging moment over the 40 mm stub),
    // shared by two anchors B apart: N = Q / B, the lower anchor pressed.
    void wall_holders_with_a_central_load()
    {
        // 41/41/2,5 D from the rail catalogue: Wy 10.4095 cm3, Iy 42.6788 cm4, G 5.7305 kg/m.
        const double G = 5.7305, L = 600, F = 10.0;
        anchor_e2e_add("NC", "41/41/2,5 D", 0,
                       {{"XL1", L / 1000}, {"W10", 10.4095}, {"W11", 42.6788}, {"W12", G}, {"W01", 0}});
        TADOQuery* q = DataModule1->ADOQuery_SK_WBD;
        q->Open();
        QVERIFY(q->Locate("WBD", "WBD 41/41"));
        Datenmodul_WBD->NQVLage->setTag(0);
        for (int tag : {-1, 1}) {   // the wall at x = 0, then the wall at x = 600
            Datenmodul_WBD->Lage->setTag(tag);
            Datenmodul_WBD->LageClick(nullptr);
            Datenmodul_WBD->BitBtn1Click(nullptr);
        }
        anchor_e2e_add("KF", {}, L / 2, {{"Kraft1", F}, {"Richtung", 0}});
        ZelPlan->SpeedButton28Click(nullptr);
        const QString dump = anchor_e2e_dump();

        // WBD 41/41 in the holder catalogue: plate A 81 mm, anchor spacing B 90 mm.
        const double B = 90, k = 40;
        const double q_rail = G * kAnchorE2eKgToKn / 1000;    // kN per mm
        const double P = F / 2 + q_rail * L / 2;
        // The moment at the plate: P k plus the rail's moment over the
        // support (its 40 mm stub hangs over: hogging, counted positive).
        const double Q = P * k + q_rail * k * k / 2;
        const double N = Q / B, V = P / 2;
        const double R = std::sqrt(N * N + V * V);

        TStringGrid* g = Duebel->StringGrid1;
        QVERIFY2(g->rowCount() == 7, qPrintable(dump));
        for (int first : {2, 4}) {
            const QStringList top = anchor_e2e_grid_row(first), bottom = anchor_e2e_grid_row(first + 1);
            QCOMPARE(top[0], QStringLiteral("WBD 41/41"));
            QCOMPARE(top[4], QStringLiteral("1 Anker"));
            QCOMPARE(bottom[4], QStringLiteral("1 Anker"));
            // Anchors B apart about the rail's height.
            QCOMPARE(top[2], QStringLiteral("2045"));
            QCOMPARE(bottom[2], QStringLiteral("1955"));
            anchor_e2e_expect(top[5], N, "tension of the upper anchor");
            anchor_e2e_expect(top[6], V, "shear");
            anchor_e2e_expect(top[7], R, "resultant of the upper anchor");
            anchor_e2e_expect(bottom[5], -N, "tension of the lower anchor");
            anchor_e2e_expect(bottom[6], V, "shear");
            anchor_e2e_expect(bottom[7], V, "resultant of the lower anchor");
        }
        // The bearing-reaction grid shows the same support force and the
        // moment at the wall plate (kN*m, the moment line's sign).
        for (int r : {2, 3}) {
            anchor_e2e_expect(KBelastungen->StringGrid1->cells(4, r), P, "support force");
            anchor_e2e_expect(KBelastungen->StringGrid1->cells(5, r), -Q / 1000, "fixing moment");
        }
        QCOMPARE(anchor_e2e_grid_row(2)[1], QStringLiteral("0"));
        QCOMPARE(anchor_e2e_grid_row(4)[1], QStringLiteral("600"));
        pontix_test::save_screenshot(Duebel, "anchors_e2e_wall_holders");
    }

    /// The overview, and the report's anchor page that reads it, kept the
    /// anchors of the construction calculated before: a later run that
    /// stopped before the anchor calculation (as every pipe-clamp run does),
    /// a new construction and an opened one showed them as their own.
    void anchors_of_an_earlier_construction_do_not_stay()
    {
        const auto holders = [] {
            anchor_e2e_add("NC", "41/41/2,5 D", 0,
                           {{"XL1", 0.6}, {"W10", 10.4095}, {"W11", 42.6788}, {"W12", 5.7305}, {"W01", 0}});
            TADOQuery* q = DataModule1->ADOQuery_SK_WBD;
            q->Open();
            QVERIFY(q->Locate("WBD", "WBD 41/41"));
            Datenmodul_WBD->NQVLage->setTag(0);
            for (int tag : {-1, 1}) {
                Datenmodul_WBD->Lage->setTag(tag);
                Datenmodul_WBD->LageClick(nullptr);
                Datenmodul_WBD->BitBtn1Click(nullptr);
            }
            anchor_e2e_add("KF", {}, 300, {{"Kraft1", 10.0}, {"Richtung", 0}});
            ZelPlan->SpeedButton28->setDown(true);
            ZelPlan->SpeedButton28Click(nullptr);
            QCOMPARE(anchor_e2e_grid_row(2)[0], QStringLiteral("WBD 41/41"));
        };
        const auto anchors_shown = [] {
            QStringList rows;
            TStringGrid* g = Duebel->StringGrid1;
            for (int r = 2; r < g->rowCount(); ++r)
                if (!g->cells(0, r).trimmed().isEmpty())
                    rows << anchor_e2e_grid_row(r).join(QStringLiteral(" | "));
            fastseiten->AnkerClick(nullptr);
            rows << fastseiten->LB_anker->items().list();
            return rows;
        };
        const auto empty_construction = [] {
            ohne()->Close();
            DataModule1->ADOConnection_BE->Execute("delete from ohne");
            ohne()->Open();
        };
        // A run that stops at a check: the rail alone stands on nothing.
        holders();
        empty_construction();
        anchor_e2e_add("NC", "41/41/2,5 D", 0,
                       {{"XL1", 0.6}, {"W10", 10.4095}, {"W11", 42.6788}, {"W12", 5.7305}, {"W01", 0}});
        anchor_e2e_add("KF", {}, 300, {{"Kraft1", 10.0}, {"Richtung", 0}});
        host_->answerMessage(IDOK);
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        QCOMPARE(anchors_shown(), QStringList());
        // "Neu".
        empty_construction();
        holders();
        ZelPlan->new_construction();
        QCOMPARE(anchors_shown(), QStringList());
        host_->clear();
    }

    // The same holders turned (load direction "across"): both anchors sit
    // side by side on the plate's middle line, so the moment acts on the
    // pair over three quarters of half the plate, T = Q / (0.75 A/2); the
    // row shows the pair's tension and shear. The rail (82 mm high) lifts
    // the anchors' y by half its height. The holder at the end of the rail
    // carries the same as the one at its start.
    void turned_wall_holders()
    {
        const double G = 5.7305, L = 600, F = 4.0;
        anchor_e2e_add("NC", "41/41/2,5 D", 0,
                       {{"XL1", L / 1000}, {"XL2", 82}, {"W10", 10.4095}, {"W11", 42.6788}, {"W12", G}, {"W01", 0}});
        TADOQuery* q = DataModule1->ADOQuery_SK_WBD;
        q->Open();
        QVERIFY(q->Locate("WBD", "WBD 41/41"));
        Datenmodul_WBD->NQVLage->setTag(0);
        Datenmodul_WBD->NQVLageClick(nullptr);   // "across"
        QCOMPARE(Datenmodul_WBD->NQVLage->tag(), 1);
        for (int tag : {-1, 1}) {
            Datenmodul_WBD->Lage->setTag(tag);
            Datenmodul_WBD->LageClick(nullptr);
            Datenmodul_WBD->BitBtn1Click(nullptr);
        }
        Datenmodul_WBD->NQVLage->setTag(0);
        anchor_e2e_add("KF", {}, L / 2, {{"Kraft1", F}, {"Richtung", 0}});
        // The editor shows the construction before the user recalculates:
        // its painting leaves the rail's height for the anchor positions.
        Graph01->PaintBox1Paint(nullptr);
        ZelPlan->SpeedButton28Click(nullptr);
        const QString dump = anchor_e2e_dump();

        const double A = 81, k = 40, c = 82;
        const double q_rail = G * kAnchorE2eKgToKn / 1000;
        const double P = F / 2 + q_rail * L / 2;
        // The moment at the plate: P k plus the rail's moment over the
        // support (its 40 mm stub hangs over: hogging, counted positive).
        const double Q = P * k + q_rail * k * k / 2;
        const double T = Q / (0.75 * A / 2), V = P / 2;
        const double R = std::sqrt(T * T / 4 + V * V);

        TStringGrid* g = Duebel->StringGrid1;
        QVERIFY2(g->rowCount() == 5, qPrintable(dump));
        for (int r : {2, 3}) {
            const QStringList row = anchor_e2e_grid_row(r);
            QCOMPARE(row[0], QStringLiteral("WBD 41/41"));
            QCOMPARE(row[1], r == 2 ? QStringLiteral("0") : QStringLiteral("600"));
            QCOMPARE(row[2], QString::number(2000 + int(c) / 2));
            QCOMPARE(row[3], QStringLiteral("rechts/links"));
            QCOMPARE(row[4], QStringLiteral("2 Anker"));
            anchor_e2e_expect(row[5], T, "tension of the pair");
            anchor_e2e_expect(row[6], 2 * V, "shear of the pair");
            anchor_e2e_expect(row[7], R, "resultant per anchor");
        }
    }

    // A support element hung from the ceiling, the element itself the
    // member: a vertical load pulls its anchor, a horizontal load at the
    // lower end bends it. The anchor takes the whole weight as tension plus
    // the moment at the ceiling over the element's lever of 46 mm, and the
    // horizontal load as shear.
    void ceiling_support_element_data()
    {
        QTest::addColumn<double>("vertical");
        QTest::addColumn<double>("horizontal");
        QTest::newRow("tension only") << 3.0 << 0.0;
        QTest::newRow("tension and moment") << 2.0 << 0.4;
    }
    void ceiling_support_element()
    {
        QFETCH(double, vertical);
        QFETCH(double, horizontal);
        const double ceiling = 3000, length = 500;
        pontix_test::append_kind_row(ohne(), pontix_test::kind_ceiling, ceiling);
        Statik1->konstruk->setCaption("1");
        TADOQuery* q = DataModule1->ADOQuery_SK_SMD;
        q->Open();
        QVERIFY(q->Locate("SMD", "SMD M12"));
        Datenmodul_SMD->Lage->setTag(-1);
        Datenmodul_SMD->LageClick(nullptr);
        QCOMPARE(Datenmodul_SMD->Lage->tag(), 0);   // fixed to the ceiling
        Datenmodul_SMD->Edit1->setText("1000");
        Datenmodul_SMD->Edit2->setText(QString::number(ceiling - length));
        Datenmodul_SMD->Edit8->setText(QString::number(length));
        Datenmodul_SMD->BitBtn1Click(nullptr);
        // Both loads at the lower end of the element.
        anchor_e2e_add("KF", {}, 1000, {{"Kraft1", vertical}, {"Richtung", 0}, {"Y", ceiling - length}});
        if (horizontal > 0)
            anchor_e2e_add("KF", {}, 1000, {{"Kraft1", horizontal}, {"Richtung", 2}, {"Y", ceiling - length}});
        ZelPlan->SpeedButton28Click(nullptr);
        const QString dump = anchor_e2e_dump();

        // The element's own weight: its threaded rod GW M12 (0.715 kg/m)
        // over the length, plus 0.025 kN for the element's head.
        const double own = 0.715 * kAnchorE2eKgToKn * length / 1000 + 0.025;
        const double Me = horizontal * length;               // kN*mm at the ceiling
        const double T = vertical + own + Me / 46;
        const double V = horizontal;
        const double R = T > 0 ? std::sqrt(T * T + V * V) : T;

        TStringGrid* g = Duebel->StringGrid1;
        QVERIFY2(g->rowCount() == 4, qPrintable(dump));
        const QStringList row = anchor_e2e_grid_row(2);
        QCOMPARE(row[0], QStringLiteral("SMD M12"));
        QCOMPARE(row[3], QStringLiteral("oben"));
        QCOMPARE(row[4], QStringLiteral("1 Anker"));
        anchor_e2e_expect(row[5], T, "tension");
        anchor_e2e_expect(row[6], V, "shear");
        anchor_e2e_expect(row[7], R, "resultant");
        pontix_test::save_screenshot(Duebel, "anchors_e2e_ceiling_element");
    }

    // A rail of 300 mm on the two support points of one large angle bracket
    // (the one with the 300 mm arm) at the left wall, one point load on it.
    // The bracket's plate takes the support forces at the bracket's fixed
    // levers 40 and 250 mm; its two anchors lie 160 mm apart below the
    // fixing point, the shear is shared by both.
    void angle_bracket_with_a_point_load()
    {
        const double G = 5.7305, L = 300, F = 3.0, xF = 200;
        anchor_e2e_add("NC", "41/41/2,5 D", 0,
                       {{"XL1", L / 1000}, {"W10", 10.4095}, {"W11", 42.6788}, {"W12", G}, {"W01", 0}});
        left_wall_at_0();
        TADOQuery* q = DataModule1->ADOQuery_SK_WK;
        q->Open();
        QVERIFY(q->Locate("WK", "WK 300/200"));
        Datenmodul_WK->Lage->setTag(-1);
        Datenmodul_WK->LageClick(nullptr);
        Datenmodul_WK->Edit1->setText("0");
        Datenmodul_WK->Edit2->setText("2000");
        Datenmodul_WK->BitBtn1Click(nullptr);
        QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages()[0].text));
        anchor_e2e_add("KF", {}, xF, {{"Kraft1", F}, {"Richtung", 0}});
        // Where the placement put the bracket's two support points.
        double a = 0, b = 0, X = 0, Y = 0;
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
            if (ohne()->FieldByName("LK").AsString() == QLatin1String("WK")) {
                a = ohne()->FieldByName("XL1").AsFloat();
                b = ohne()->FieldByName("XL2").AsFloat();
                X = ohne()->FieldByName("X1").AsFloat();
                Y = ohne()->FieldByName("Y1").AsFloat();
            }
        QCOMPARE(X, 0.0);
        QVERIFY(a > 0 && b > a && b <= L);
        ZelPlan->SpeedButton28Click(nullptr);
        const QString dump = anchor_e2e_dump();

        // The rail as a beam on the two support points, its own weight
        // acting at its middle.
        const double W = G * kAnchorE2eKgToKn * L / 1000;
        const double Fb = (F * (xF - a) + W * (L / 2 - a)) / (b - a);
        const double Fa = F + W - Fb;
        // Size constants of the bracket with the 300 mm arm: levers 40 and
        // 250 mm, anchors 40 and 200 mm below the fixing point.
        const double M = Fa * 40 + Fb * 250;
        const double N = M / 160, V = (Fa + Fb) / 2;
        const double R = std::sqrt(N * N + V * V);

        TStringGrid* g = Duebel->StringGrid1;
        QVERIFY2(g->rowCount() == 5, qPrintable(dump));
        const QStringList upper = anchor_e2e_grid_row(2), lower = anchor_e2e_grid_row(3);
        QCOMPARE(upper.mid(0, 5), QStringList({"WK 300/200", "0", QString::number(int(Y - 40)), "", "1 Anker"}));
        QCOMPARE(lower.mid(1, 4), QStringList({"0", QString::number(int(Y - 200)), "", "1 Anker"}));
        anchor_e2e_expect(upper[5], N, "tension of the upper anchor");
        anchor_e2e_expect(upper[6], V, "shear");
        anchor_e2e_expect(upper[7], R, "resultant of the upper anchor");
        anchor_e2e_expect(lower[5], -N, "tension of the lower anchor");
        anchor_e2e_expect(lower[6], V, "shear");
        anchor_e2e_expect(lower[7], V, "resultant of the lower anchor");
        // The bearing-reaction grid: both support forces, the plate moment
        // (kN*m) on the bracket's first row.
        TStringGrid* k = KBelastungen->StringGrid1;
        anchor_e2e_expect(k->cells(4, 2), Fa, "first support force");
        anchor_e2e_expect(k->cells(4, 3), Fb, "second support force");
        anchor_e2e_expect(k->cells(5, 2), M / 1000, "plate moment");
        pontix_test::save_screenshot(Duebel, "anchors_e2e_angle_bracket");
    }

    // The same bracket without a rail: its arm is the member, from 40 mm
    // before the first support point to 260 mm after it, its fixed weight
    // 3.4 * 9.81 / 1000 kN spread over it. The two support forces go to the
    // plate over the levers 40 and 240 mm, the anchors 160 mm apart.
    void standalone_angle_bracket()
    {
        const double F = 2.5, xF = 200;
        left_wall_at_0();
        TADOQuery* q = DataModule1->ADOQuery_SK_WK;
        q->Open();
        QVERIFY(q->Locate("WK", "WK 300/200"));
        Datenmodul_WK->Lage->setTag(-1);
        Datenmodul_WK->LageClick(nullptr);
        Datenmodul_WK->Edit1->setText("0");
        Datenmodul_WK->Edit2->setText("2000");
        Datenmodul_WK->BitBtn1Click(nullptr);
        anchor_e2e_add("KF", {}, xF, {{"Kraft1", F}, {"Richtung", 0}});
        // The arm's first support point where the placement put it; the
        // bracket standing alone takes its second 200 mm further out.
        double a = 0, Y = 0;
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
            if (ohne()->FieldByName("LK").AsString() == QLatin1String("WK")) {
                a = ohne()->FieldByName("XL1").AsFloat();
                Y = ohne()->FieldByName("Y1").AsFloat();
            }
        const double b = a + 200;
        ZelPlan->SpeedButton28Click(nullptr);
        const QString dump = anchor_e2e_dump();
        QVERIFY2(host_->messages().empty(), qPrintable(dump));

        // The beam: 40 mm before the first support point to the 300 mm
        // arm's end (the bracket stands at 0).
        const double start = a - 40, end = 300;
        const double W = 3.4 * 9.81 / 1000;                   // kN over the arm
        const double Fb = (F * (xF - a) + W * ((start + end) / 2 - a)) / (b - a);
        const double Fa = F + W - Fb;
        const double M = Fa * 40 + Fb * 240;
        const double N = M / 160, V = (Fa + Fb) / 2;
        const double R = std::sqrt(N * N + V * V);

        TStringGrid* g = Duebel->StringGrid1;
        QVERIFY2(g->rowCount() == 5, qPrintable(dump));
        const QStringList upper = anchor_e2e_grid_row(2), lower = anchor_e2e_grid_row(3);
        QCOMPARE(upper.mid(0, 5), QStringList({"WK 300/200", "0", QString::number(int(Y - 40)), "", "1 Anker"}));
        QCOMPARE(lower.mid(1, 4), QStringList({"0", QString::number(int(Y - 200)), "", "1 Anker"}));
        anchor_e2e_expect(upper[5], N, "tension of the upper anchor");
        anchor_e2e_expect(upper[6], V, "shear");
        anchor_e2e_expect(upper[7], R, "resultant of the upper anchor");
        anchor_e2e_expect(lower[5], -N, "tension of the lower anchor");
        anchor_e2e_expect(lower[7], V, "resultant of the lower anchor");
        TStringGrid* k = KBelastungen->StringGrid1;
        anchor_e2e_expect(k->cells(4, 2), Fa, "first support force");
        anchor_e2e_expect(k->cells(4, 3), Fb, "second support force");
        anchor_e2e_expect(k->cells(5, 3), M / 1000, "plate moment");
    }

    // A cantilever bracket at the left wall is the member itself: a point
    // load near its tip and its own weight bend it, the moment at the wall
    // is carried by the back plate's two anchor rows B apart (N = M / B),
    // the support force shared as shear by both rows.
    void cantilever_bracket_with_a_tip_load()
    {
        const double F = 1.2, xF = 400;
        TADOQuery* q = DataModule1->ADOQuery_SK_AK;
        q->Close();
        q->setSQL("select * from AK08_10 ORDER BY \"Index\"");
        q->Open();
        QVERIFY(q->Locate("Akonsole", "AK 41-450"));
        Datenmodul_AK->Lage->setTag(-1);
        Datenmodul_AK->LageClick(nullptr);
        Datenmodul_AK->Edit1->setText("0");
        Datenmodul_AK->setTag(-1);
        Datenmodul_AK->BitBtn1Click(nullptr);
        QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages()[0].text));
        anchor_e2e_add("KF", {}, xF, {{"Kraft1", F}, {"Richtung", 0}});
        ZelPlan->SpeedButton28Click(nullptr);
        const QString dump = anchor_e2e_dump();

        // AK 41-450 in the bracket catalogue: 450 mm long, 41 mm high,
        // 1.84 kg, back plate A 141 mm with its anchor rows B 81 mm apart.
        const double L = 450, G = 1.84 * kAnchorE2eKgToKn, A = 141, B = 81;
        const int c = 41;   // the member's height: the rows sit about its axis
        const double M = F * xF + G * L / 2;        // kN*mm at the wall
        const double P = F + G;
        const double N = M / B, V = P / 2;
        const double R = std::sqrt(N * N + V * V);

        TStringGrid* g = Duebel->StringGrid1;
        QVERIFY2(g->rowCount() == 5, qPrintable(dump));
        const QStringList upper = anchor_e2e_grid_row(2), lower = anchor_e2e_grid_row(3);
        QCOMPARE(upper[0], QStringLiteral("AK 41-450"));
        QCOMPARE(upper[4], QStringLiteral("1 Anker"));
        QCOMPARE(lower[4], QStringLiteral("1 Anker"));
        // The rows B apart about the bracket's axis.
        QCOMPARE(upper[2], QString::number(c / 2 + int(2000 + B / 2)));
        QCOMPARE(lower[2], QString::number(c / 2 + int(2000 - B / 2)));
        QVERIFY(A > B);
        anchor_e2e_expect(upper[5], N, "tension of the upper row");
        anchor_e2e_expect(upper[6], V, "shear");
        anchor_e2e_expect(upper[7], R, "resultant of the upper row");
        anchor_e2e_expect(lower[5], -N, "tension of the lower row");
        anchor_e2e_expect(lower[6], V, "shear");
        anchor_e2e_expect(lower[7], V, "resultant of the lower row");
        anchor_e2e_expect(KBelastungen->StringGrid1->cells(4, 2), P, "support force");
        anchor_e2e_expect(KBelastungen->StringGrid1->cells(5, 2), -M / 1000, "fixing moment");
        pontix_test::save_screenshot(Duebel, "anchors_e2e_cantilever");
    }

    /// The catalogue gave a cantilever bracket the capacities of its rail
    /// (AK 41-450: Mn 0,582 kNm), while the component list checks it against
    /// its type's limit (90 kN*mm) and names the catalogue's Mn beside the
    /// verdict. Every bracket of the current and the archived table carries
    /// the limits of its type, and a load past the moment limit reads that
    /// limit in the list.
    void catalogue_cantilevers_carry_the_limits_checked()
    {
        struct Limits {
            double Mn;   // kNm
            double Fn;   // kN, 0: no force limit, the catalogue's own value stands
            const char* shown;
        };
        // By the first eight characters of the designation.
        const std::map<QString, Limits> limits = {
            {"AK 41-30", {0.126, 6, "0,13 kNm"}}, {"AK 41-45", {0.09, 0, "0,09 kNm"}},
            {"AK 41-60", {0.09, 0, "0,09 kNm"}},  {"AK 41-75", {0.3, 10, "0,30 kNm"}},
            {"AK 41-90", {0.5, 12, "0,50 kNm"}},  {"AK 41-10", {0.592, 12, "0,59 kNm"}},
            {"AK 41-25", {0.126, 6, "0,13 kNm"}}};
        int seen = 0;
        for (const char* table : {"AK08_10", "AK07_10"}) {
            TADOQuery q(DataModule1->ADOConnection_SK);
            q.setSQL(QStringLiteral("select * from %1 ORDER BY rowid").arg(QLatin1String(table)));
            q.Open();
            QVERIFY2(!q.IsEmpty(), table);
            for (q.First(); !q.Eof(); q.Next()) {
                const QString bracket = q.FieldByName("Akonsole").AsString();
                const double Mn = q.FieldByName("Mn").AsFloat(), Fn = q.FieldByName("Fn").AsFloat();
                const QString where = QStringLiteral("%1 %2: Mn %3, Fn %4").arg(QLatin1String(table), bracket).arg(Mn).arg(Fn);
                const auto it = limits.find(bracket.left(8));
                QVERIFY2(it != limits.end(), qPrintable(where + " belongs to no checked type"));
                QVERIFY2(Mn == it->second.Mn, qPrintable(where));
                QVERIFY2(it->second.Fn == 0 || Fn == it->second.Fn, qPrintable(where));
                QVERIFY2(Fn > 0, qPrintable(where));

                // Four times the moment limit at 100 mm on the arm.
                AnchorRunInput in;
                in.kind = 2;
                ComponentElement b;
                b.LK = "AK";
                b.Bauteil = bracket;
                b.X1 = 800;
                b.Y1 = 1400;
                ComponentElement load;
                load.LK = "KF";
                load.Text02 = bracket;
                load.W15 = 9999;
                load.W18 = 1400;
                load.W20 = -1000;
                load.W17 = 100;
                load.W19 = 40 * it->second.Mn;
                in.elements = {b, load};
                in.catalogue.capacities[bracket] = {Mn, Fn};
                const AnchorRunResult r = run_anchor_calculation(in);
                QCOMPARE(r.componentLines.value(0).section(';', 3, 4),
                         "Mn = " + FormatFloat("0.00 kNm", 4 * it->second.Mn) + " > " + it->second.shown + ";überlastet");
                ++seen;
            }
        }
        QVERIFY(seen >= 2);
    }

private:
    // The left wall the angle bracket is held at: its row, and the editor's
    // reading of it.
    void left_wall_at_0()
    {
        pontix_test::append_kind_row(ohne(), pontix_test::kind_left_wall);
        datenformular->CheckBox2->setChecked(true);
        datenformular->Edit1->setText("0");
    }

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

PONTIX_TEST_MAIN(TestAnchorsEndToEnd)
#include "tst_anchors_endtoend.moc"
