// The calculation form's rail steps and the ceiling chain as the beam
// analysis and the recalculation click them: what stands in its lists and
// grids, in the bearing-reaction grid and in the anchor overview.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "ComCtrls.h"
#include "PaintControls.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Duebelu.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "speicher.h"

#include <QTemporaryDir>

namespace {

using pontix_test::ohne;

void form_row(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {})
{
    pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

// A rail of `length` m, 2.0 kg/m, Iy 7.1 cm^4, Wy 3.3 cm^3.
void ceiling_rail(double length, double iy = 7.1)
{
    form_row("NC7", "41/41/2,5", 0,
             {{"XL1", length}, {"Y", 300.0}, {"XL2", 41.0}, {"W10", 3.3}, {"W11", iy}, {"W12", 2.0}, {"W21", 210000}});
}

void ceiling_anchor(double x)
{
    form_row("BA", "Anker M10", x, {{"Y", 300.0}});
}

QStringList lines_of(TListBox* l)
{
    return l->items().list();
}

}

class TestCeilingForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(1);
        ZelPlan->BS_OF->setTag(0);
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
        Statik1->konstruk->setCaption("1");
        Statik1->Memo1->lines().Clear();
        Statik1->Image_brand->setVisible(false);
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->feuer->setTag(0);
        konstruktionsauswahl->SP_DE_AN->setDown(false);
        matrix4C->DE_AN_Pontix->setDown(true);
    }
    void cleanup()
    {
        matrix4C->DE_AN_Pontix->setDown(false);
        host_.reset();
    }

    // Anchors at 500 and 2000 on a 2.5 m rail of 2.0 kg/m, through the
    // recalculation.
    void chainThroughTheRecalculation()
    {
        ceiling_rail(2.5);
        ceiling_anchor(500);
        ceiling_anchor(2000);
        ZelPlan->SpeedButton28Click(nullptr);
        QCOMPARE(int(host_->messages().size()), 0);
        Tberechnung_DE* f = berechnung_DE;
        QCOMPARE(lines_of(f->LB_MS), QStringList{"000000;000300;002500;000041;41/41/2,5;2,00;"});
        QCOMPARE(lines_of(f->LB_Anker), (QStringList{"000500;000300;Anker M10;", "002000;000300;Anker M10;"}));
        QCOMPARE(f->Edit1->text(), QStringLiteral("210000,00"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("0,01962"));
        QCOMPARE(f->Edit3->text(), QStringLiteral("7,100"));
        QCOMPARE(speicher->WY->text(), QStringLiteral("3,300"));

        TStringGrid* g = f->StringGrid1;
        QCOMPARE(g->colCount(), 10);
        QCOMPARE(g->rowCount(), 6);
        QStringList row0, row1;
        for (int c = 1; c < 10; ++c) {
            row0 << g->cells(c, 0);
            row1 << g->cells(c, 1);
        }
        QCOMPARE(row0, (QStringList{"L", "5(L)", "R", "L", "1(L)", "R", "L", "6(L)", "R"}));
        QCOMPARE(row1, (QStringList{"0", "500", "500", "500", "1500", "2000", "2000", "500", "2500"}));
        QCOMPARE(g->cells(0, 0), QStringLiteral("x0=000000"));
        QCOMPARE(g->cells(0, 1), QStringLiteral("41/41/2,5"));
        QCOMPARE(g->cells(3, 2), QStringLiteral("9,81000000"));
        QCOMPARE(g->cells(3, 3), QStringLiteral("-2452,50000000"));
        QCOMPARE(g->cells(4, 2), QStringLiteral("14,71500000"));
        QCOMPARE(g->cells(6, 2), QStringLiteral("14,71500000"));
        QCOMPARE(g->cells(4, 3), QStringLiteral("3678,75000000"));
        QCOMPARE(g->cells(6, 3), QStringLiteral("-3678,75000000"));
        QCOMPARE(g->cells(7, 2), QStringLiteral("9,81000000"));
        QCOMPARE(g->cells(7, 3), QStringLiteral("2452,50000000"));
        QCOMPARE(g->cells(7, 5), QStringLiteral("0,00000000"));
        QCOMPARE(g->cells(4, 4), QStringLiteral("2452,5"));    // balanced from the overhangs
        QCOMPARE(g->cells(6, 4), QStringLiteral("-2452,5"));
        QCOMPARE(f->Panel17->caption(), FloatToStr(210000.0 * 7.1 * 10000));

        const QStringList xyz = lines_of(f->LB_XYZ);
        QCOMPARE(xyz.size(), 2499);
        QCOMPARE(xyz.first().left(10), QStringLiteral("0000000,0;"));
        QCOMPARE(extract_field(xyz.first(), 3), QStringLiteral("3,300"));
        const QString mid = xyz[1249];
        QCOMPARE(extract_field(mid, 0), QStringLiteral("0001250,0"));
        QCOMPARE(extract_field(mid, 1), extract_field(mid, 2));
        QCOMPARE(mid.count(u';'), 6);   // seven fields, the last without ";"
        QVERIFY(mid.endsWith(QStringLiteral(";750")));
        // The deflection of the continuous rail: 5qL^4/384EI - ML^2/8EI in
        // the middle, the overhang tips rising (closed form -0.0205609 mm).
        QCOMPARE(extract_field(mid, 1), QStringLiteral("0,040479"));
        QCOMPARE(extract_field(xyz.first(), 1), QStringLiteral("-0,020561"));
        QCOMPARE(extract_field(xyz.last(), 1), QStringLiteral("-0,020561"));
        f->darstellung->Click();   // the deflection band's extremes as the results page shows them
        QCOMPARE(Statik1->maxD->caption(), QStringLiteral("0,05"));
        QCOMPARE(Statik1->minD->caption(), QStringLiteral("-0,02"));
        QCOMPARE(lines_of(f->LB_KOP).size(), 2503);

        QCOMPARE(f->StringGrid3->cells(4, 2), QStringLiteral("24,525"));
        QCOMPARE(f->StringGrid3->cells(7, 2), QStringLiteral("24,525"));
        QCOMPARE(f->StringGrid3->cells(0, 2), QStringLiteral("Kräfte N"));

        TStringGrid* b = KBelastungen->StringGrid1;
        TStringGrid* d = Duebel->StringGrid1;
        QCOMPARE(b->rowCount(), 4);
        QCOMPARE(d->rowCount(), 4);
        QCOMPARE(b->Rows(2).mid(0, 10),
                 (QStringList{"Anker", "500", "300", "", "0,025", "", "", "", "", "0,000"}));
        QCOMPARE(d->Rows(3).mid(0, 8), (QStringList{"Anker", "2000", "300", "", "Anker", "0,025", "0,000", "0,025"}));
    }

    // Ducts and pipes carry their descriptions for the report.
    void loadDescriptions()
    {
        ceiling_rail(2.5);
        ceiling_anchor(500);
        ceiling_anchor(2000);
        form_row("LKA", "", 1000, {{"Y1", 250.0}, {"XL1", 400.0}, {"XL2", 300.0}, {"W03", 0.8}, {"W04", 50.0}, {"W01", 20.0},
                                   {"W08", 1500.0}, {"Kurzzeichen", "K1"}});
        form_row("RR", "DN 50", 1500, {{"Y1", 250.0}, {"Kraft1", 0.2}, {"W10", 1.0}, {"W04", 2100.0}, {"W08", 1.0},
                                       {"W03", 1.0}, {"W13", 100.0}});
        berechnung_DE->berechnung_DE_AN_a->Click();
        const QStringList v = lines_of(berechnung_DE->LB_Bel_V);
        QCOMPARE(v.size(), 2);
        QCOMPARE(v[0], QStringLiteral("001000;000250;294,300;") + lookup_text(163, 10) + QStringLiteral(" K1 KSW = 1,50 m ;y;-;"
                                                                                                        "BxHxS=400x300x0,8  ")
                           + lookup_text(126, 10) + QStringLiteral("=50 ") + lookup_text(191, 10)
                           + QStringLiteral(" / Ay=0/ Tx=100;"));
        QVERIFY(v[1].startsWith(QStringLiteral("001500;000250;200,0000;") + lookup_text(214, 10) + QStringLiteral(" DN 50 ")));
        QCOMPARE(lines_of(berechnung_DE->LB_Bel).size(), 3);
    }

    // The profile-holder case labels the rows and adds the holder's limits.
    void profileHolders_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("across");
        QTest::newRow("80") << "80" << "13,60" << "6,20";
        QTest::newRow("100") << "100" << "12,30" << "6,20";
        QTest::newRow("other") << "41" << "" << "";
    }
    void profileHolders()
    {
        QFETCH(QString, size);
        QFETCH(QString, allowed);
        QFETCH(QString, across);
        ceiling_rail(2.0);
        ceiling_anchor(300);
        ceiling_anchor(1700);
        konstruktionsauswahl->SP_DE_AN->setDown(true);
        Statik1->SpeedButton48->setEnabled(true);
        DBTeile->Panel2->setCaption(size);
        ZelPlan->SpeedButton28Click(nullptr);
        TStringGrid* b = KBelastungen->StringGrid1;
        QCOMPARE(b->cells(0, 2), QStringLiteral("Trägerprofilhalter"));
        QCOMPARE(Duebel->StringGrid1->cells(0, 3), QStringLiteral("Trägerprofilhalter"));
        QCOMPARE(Duebel->StringGrid1->cells(4, 3), QStringLiteral("Anker"));
        QCOMPARE(b->cells(3, 2), allowed);
        QCOMPARE(b->cells(8, 3), across);
    }

    // A force placed 1 m past the end of the rail (or left there when the
    // rail was shortened) is carried by no anchor: the anchors carried the
    // construction without it and nothing said so.
    void loadPastTheRailEndIsNamed()
    {
        ceiling_rail(2.1);
        ceiling_anchor(100);
        ceiling_anchor(2000);
        form_row("KF", "Kraft", 700, {{"X1", 700.0}, {"Y", 259.0}, {"Y1", 259.0}, {"Kraft1", 1.5}});
        form_row("KF", "Kraft", 2100, {{"X1", 2100.0}, {"Y", 259.0}, {"Y1", 259.0}, {"Kraft1", 0.2}});
        form_row("KF", "Kraft", 3100, {{"X1", 3100.0}, {"Y", 259.0}, {"Y1", 259.0}, {"Kraft1", 0.4}});
        ZelPlan->SpeedButton28Click(nullptr);
        QCOMPARE(int(host_->messages().size()), 0);
        QCOMPARE(Statik1->Memo1->lines().list(), QStringList{"x = 3100 mm, y = 259 mm: Kraft wirkt auf kein Bauteil"});
        QCOMPARE(Graph01->StatusBar1->Panels(2)->text(), QStringLiteral("Warnungen oder Fehler sind vorhanden."));
        // What the anchors carry: the two forces on the rail and its weight.
        double carried = 0;
        for (int r = 2; r < KBelastungen->StringGrid1->rowCount(); ++r)
            carried += StrToFloat(KBelastungen->StringGrid1->cells(4, r));
        QVERIFY2(std::abs(carried - (1.5 + 0.2 + 2.0 * 9.81 * 2.1 / 1000)) < 0.002, qPrintable(QString::number(carried)));

        // Moved onto the rail, it is carried and nothing is named.
        ohne()->Last();
        ohne()->Edit();
        ohne()->FieldByName("X").setAsFloat(1500);
        ohne()->FieldByName("X1").setAsFloat(1500);
        ohne()->Post();
        ZelPlan->SpeedButton28Click(nullptr);
        QCOMPARE(Statik1->Memo1->lines().Count(), 0);
    }

    // An overstressed rail is warned at every calculation: the flag that
    // gives the warning once per run stayed set from the first run, so
    // after "Ergebnisse + AUTO" emptied the warnings the next run gave
    // none and the proof of the overstressed rail went through.
    void overstressWarnedAtEveryRun()
    {
        Statik1->Panel11->setCaption(QStringLiteral("158,2"));
        ceiling_rail(2.5);
        ceiling_anchor(500);
        ceiling_anchor(2000);
        form_row("KF", "Kraft", 1250, {{"X1", 1250.0}, {"Y", 259.0}, {"Y1", 259.0}, {"Kraft1", 5.0}});
        const QString warning = QStringLiteral("Konstruktion überschreitet den zulässigen Wert von 158,2 N/mm^2!");
        for (int run = 1; run <= 2; ++run) {
            // "Ergebnisse + AUTO": the warnings go, the run gives them anew.
            Statik1->Memo1->Clear();
            ZelPlan->SpeedButton28Click(nullptr);
            berechnung_DE->darstellung->Click();
            QVERIFY2(StrToFloat(Statik1->maxBS->caption()) > 158.2, qPrintable(Statik1->maxBS->caption()));
            QVERIFY2(Statik1->Memo1->lines().IndexOf(warning) >= 0,
                     qPrintable(QStringLiteral("run %1: %2").arg(run).arg(Statik1->Memo1->lines().list().join(" | "))));
        }
    }

    // Faults that used to end in a division error or in an earlier run's
    // cells: each stops the chain with a message and leaves no results.
    void faultsStopTheChain_data()
    {
        QTest::addColumn<double>("length");   // m
        QTest::addColumn<double>("iy");
        QTest::addColumn<QList<double>>("anchors");
        QTest::addColumn<QString>("message");
        QTest::newRow("E * Iy = 0") << 2.5 << 0.0 << QList<double>{500, 1500} << "E * Iy = 0";
        QTest::newRow("two anchors at one place") << 2.5 << 7.1 << QList<double>{500, 1200, 1200, 1800}
                                                  << "Anker: x = 1200 mm (2x)";
        // A rail of no length is refused for its length, not for the
        // anchors' distance from its ends.
        QTest::newRow("rail of length 0") << 0.0 << 7.1 << QList<double>{500, 1500}
                                          << "Länge der Montageschiene oder Profil: der Wert 0 liegt außerhalb von 1 bis 99.999 mm";
        QTest::newRow("rail of length -3000") << -3.0 << 7.1 << QList<double>{500, 1500}
                                              << "Länge der Montageschiene oder Profil: der Wert -3.000 liegt außerhalb von 1 bis 99.999 mm";
        // Refused before the chain: the results of the run before go too.
        QTest::newRow("one anchor") << 2.5 << 7.1 << QList<double>{500} << "Mindestanzahl der Anker = 2";
    }
    void faultsStopTheChain()
    {
        QFETCH(double, length);
        QFETCH(double, iy);
        QFETCH(QList<double>, anchors);
        QFETCH(QString, message);
        // A good run first, so that there are results to lose.
        ceiling_rail(2.5);
        ceiling_anchor(500);
        ceiling_anchor(2000);
        ZelPlan->SpeedButton28Click(nullptr);
        QVERIFY(berechnung_DE->LB_XYZ->items().Count() > 0);

        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        ceiling_rail(length, iy);
        for (double x : anchors)
            ceiling_anchor(x);
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        QCOMPARE(int(host_->messages().size()), 1);
        QCOMPARE(host_->messages()[0].text, message);
        QCOMPARE(host_->messages()[0].caption, lookup_text(354, 0));
        QCOMPARE(berechnung_DE->LB_XYZ->items().Count(), 0);
        QCOMPARE(KBelastungen->StringGrid1->rowCount(), 2);
        // The overview holds no anchor, as after File > New.
        for (int r = 2; r < Duebel->StringGrid1->rowCount(); ++r)
            QVERIFY2(Duebel->StringGrid1->cells(0, r).isEmpty(), qPrintable(Duebel->StringGrid1->cells(0, r)));
        // A refusal: automatic recalculation off, no figure on the results
        // page and nothing rated (the diagram of nothing read "50,00" and
        // ">>" and warned of the deflection).
        QVERIFY(!ZelPlan->SpeedButton28->down());
        for (TPanel* p : {Statik1->maxBS, Statik1->minM, Statik1->maxM, Statik1->minD, Statik1->maxD, Statik1->Panel16nn})
            QVERIFY2(p->caption().isEmpty(), qPrintable(p->objectName() + QStringLiteral(" reads ") + p->caption()));
        QVERIFY(Graph01->PaintBox4->isHidden());
        QCOMPARE(Statik1->Memo1->lines().Count(), 0);
    }

    // Clicked on its own, the load step checks the anchors' clearance from
    // the rail ends itself and leaves an empty grid behind.
    void clearanceClearsTheGrid()
    {
        ceiling_rail(2.5);
        ceiling_anchor(500);
        ceiling_anchor(2000);
        berechnung_DE->berechnung_DE_AN_a->Click();
        QCOMPARE(berechnung_DE->StringGrid1->cells(4, 1), QStringLiteral("500"));
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        ceiling_rail(2.5);
        ceiling_anchor(44);
        ceiling_anchor(2000);
        for (TButton* b : {berechnung_DE->berechnung_DE_AN_a, berechnung_DE->biegung_a, berechnung_DE->mom_korr,
                           berechnung_DE->kraft_anker})
            b->Click();
        QCOMPARE(int(host_->messages().size()), 1);
        QCOMPARE(host_->messages()[0].text, lookup_text(1015, 0) + QStringLiteral(" = 45 mm"));
        for (int c = 0; c < berechnung_DE->StringGrid1->colCount(); ++c)
            for (int r = 0; r < berechnung_DE->StringGrid1->rowCount(); ++r)
                QVERIFY(berechnung_DE->StringGrid1->cells(c, r).isEmpty());
        QCOMPARE(berechnung_DE->LB_XYZ->items().Count(), 0);
        QCOMPARE(Duebel->StringGrid1->rowCount(), 2);
    }

    // The rail step of the beam analysis.
    void railStep()
    {
        form_row("NC7", "R1", 1500, {{"XL1", 1.5}, {"Y1", 120.0}, {"XL2", 41.0}, {"W11", 7.1}, {"W10", 3.3}, {"W12", 2.5}});
        form_row("SOT", "S1", 0, {{"XL1", 1500.0}, {"W11", 9.0}, {"W10", 4.0}, {"W12", 3.0}, {"W21", 200000}});
        berechnung_DE->LB_Anker->items().Add("stale");
        Statik1->maxD->setCaption("9");
        berechnung_DE->Berechnung_Pontix->Click();
        QCOMPARE(lines_of(berechnung_DE->LB_MS),
                 (QStringList{"000000;000000;001500;000000;S1;3,0000;", "001500;000120;001500;000041;R1;2,5000;"}));
        QCOMPARE(berechnung_DE->LB_Anker->items().Count(), 0);
        QCOMPARE(Statik1->maxD->caption(), QStringLiteral("0,00"));
        // The later row sets the edits.
        QCOMPARE(berechnung_DE->Edit1->text(), QStringLiteral("200000,00"));
        QCOMPARE(berechnung_DE->Edit3->text(), QStringLiteral("9,000"));
        QCOMPARE(speicher->IY->text(), QStringLiteral("9,000"));
        QCOMPARE(berechnung_DE->Edit2->text(), QStringLiteral("0,029"));
        QCOMPARE(berechnung_DE->StringGrid1->rowCount(), 7);
        // A rail without a modulus gets 210000; a pipe run keeps its 0.
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        form_row("NC7", "R1", 0, {{"XL1", 1.0}});
        berechnung_DE->Berechnung_Pontix->Click();
        QCOMPARE(berechnung_DE->Edit1->text(), QStringLiteral("210000,00"));
        form_row("RLT", "P", 0, {{"W11", 2.0}});
        berechnung_DE->Berechnung_Pontix->Click();
        QCOMPARE(berechnung_DE->Edit1->text(), QStringLiteral("0,00"));
    }

    // The moment distribution as the beam analysis leaves its grid: spans of
    // 1000 and 1500 mm between two overhangs.
    void distributionWorksheet()
    {
        Tberechnung_DE* f = berechnung_DE;
        TStringGrid* g1 = f->StringGrid1;
        g1->setColCount(13);
        g1->setRowCount(5);
        const QStringList codes{"5(L)", "2(L)", "3(L)", "6(L)"};
        const int xs[][2] = {{0, 500}, {500, 1500}, {1500, 3000}, {3000, 3500}};
        for (int k = 0; k < 4; ++k) {
            const int c = 3 * k + 1;
            g1->setCells(c, 0, "L");
            g1->setCells(c + 1, 0, codes[k]);
            g1->setCells(c + 2, 0, "R");
            g1->setCells(c, 1, QString::number(xs[k][0]));
            g1->setCells(c + 1, 1, QString::number(xs[k][1] - xs[k][0]));
            g1->setCells(c + 2, 1, QString::number(xs[k][1]));
            g1->setCells(c, 3, "1000,0000000");
            g1->setCells(c + 2, 3, "-1000,0000000");
        }
        f->Edit3->setText("7,100");
        f->StringGrid2->setCells(4, 95, "own");
        f->momentenvergleich_Pontix->Click();
        // The rail's end supports beyond the overhangs carry a known moment,
        // so both spans distribute as members with a pinned far end (0.75 of
        // their stiffness): 0.75/1000 against 0.75/1500.
        QCOMPARE(f->StringGrid2->cells(6, 5), QStringLiteral("0,60000000"));
        QCOMPARE(f->StringGrid2->cells(7, 5), QStringLiteral("0,40000000"));
        QCOMPARE(f->StringGrid2->cells(4, 95), QStringLiteral("own"));
        QVERIFY(!f->StringGrid2->cells(6, 90).isEmpty());
        QCOMPARE(f->StringGrid3->cells(0, 4), QStringLiteral("Kräfte Lager"));
        QCOMPARE(f->StringGrid3->colCount(), 13);
        QCOMPARE(int(host_->messages().size()), 0);
        // A span of length 0 is told and leaves no balanced moments.
        g1->setCells(5, 1, "0");
        f->momentenvergleich_Pontix->Click();
        QCOMPARE(int(host_->messages().size()), 1);
        QVERIFY(f->StringGrid2->cells(6, 90).isEmpty());
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

PONTIX_TEST_MAIN(TestCeilingForm)
#include "tst_ceiling_form.moc"
