// The frame branch of the calculation form: the steps pressed in the
// recalculation's order turn the portal's element rows into the lists and
// grids the checks and pictures read, with the numbers of the core.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "CategoryPanels.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "FrameLists.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "PaintControls.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QTemporaryDir>

using pontix_test::ohne;

namespace {

void branch_member(const char* lk, double x, double y, double xl1, double iy)
{
    pontix_test::append_element(ohne(), QLatin1String(lk), QStringLiteral("TP T 100"), x,
                                {{"Y", y}, {"Y1", y}, {"XL1", xl1}, {"W01", 100}, {"W10", 20}, {"W11", iy},
                                 {"W12", 10}, {"W21", 210000}, {"W13", 500}, {"W14", 1000}, {"W15", 1500}});
}

// A portal hung from a ceiling at y 5000: posts 1800 mm, span 1000 mm,
// levels at 1500 and (two levels) 1000 mm, 1000 N at mid-span of level 1.
void branch_portal_rows(int levels)
{
    pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_ceiling, 5000);
    branch_member("TP_V1", 500, 5000, 1800, 100);
    branch_member("TP_V2", 1500, 5000, 1800, 100);
    branch_member("TP_E1", 500, 3500, 1000, 100);
    if (levels >= 2)
        branch_member("TP_E2", 500, 4000, 1000, 100);
    if (levels >= 3)
        branch_member("TP_E3", 500, 4500, 1000, 100);
    pontix_test::append_element(ohne(), QStringLiteral("KF"), QStringLiteral("Kraft"), 1000,
                                {{"Y", 3500}, {"Kraft1", 1.0 / 1.35}});
}

void branch_run_steps()
{
    Tberechnung_DE* f = berechnung_DE;
    f->StringGrid2->setRowCount(160);
    f->berechnung_Trastel->Click();
    const int n = f->LB_Anker->items().Count();
    if (n == 4) {
        f->StringGrid1->setCells(3, 3, FormatFloat("0.00000000", StrToFloat(f->Edit_ME2L->text())));
        f->StringGrid1->setCells(12, 3, FormatFloat("0.00000000", StrToFloat(f->Edit_ME2R->text())));
    }
    f->mom_vergleich_Trastel->Click();
    f->biegung_Trastel->Click();
    if (n == 4)
        f->Button9->Click();
}

}  // namespace

class TestFrameBranch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
    }
    void cleanupTestCase() { destroy_all_forms(); }
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        datenformular->Edit3->setText("5000");
        konstruktionsauswahl->SP_UP_FB->setDown(false);
        konstruktionsauswahl->SP_UP_DE->setDown(true);
        PU_TX_DE_FB->Edit4->setText("1800");
        PU_TX_DE_FB->Edit_EB1->setText("1500");
        Statik1->Memo1->lines().Clear();
    }

    void one_level_lists_and_grids()
    {
        branch_portal_rows(1);
        branch_run_steps();
        Tberechnung_DE* f = berechnung_DE;
        QCOMPARE(f->LB_MS->items().Count(), 3);
        QCOMPARE(f->LB_Anker->items().Count(), 2);
        QCOMPARE(f->LB_Bel->items().Count(), 1);
        QCOMPARE(extract_field(f->LB_Bel->items()[0], 2), QStringLiteral("1000,0000"));
        QCOMPARE(f->Edit19->text(), QStringLiteral("13,500"));
        QCOMPARE(f->EditE1->text(), QStringLiteral("1500"));
        TStringGrid* g1 = f->StringGrid1;
        QCOMPARE(g1->colCount(), 10);
        const char* row1[9] = {"0", "1550", "1550", "1550", "1000", "2550", "2550", "1550", "4100"};
        for (int c = 1; c <= 9; ++c)
            QCOMPARE(g1->cells(c, 1), QLatin1String(row1[c - 1]));
        QCOMPARE(g1->cells(5, 0), QStringLiteral("1(L)"));
        QCOMPARE(g1->cells(0, 0), QStringLiteral("x0=000500"));
        // The core's numbers, through the grids and lists.
        framestatics::FramePortal p;
        p.levels = 1;
        p.post1 = p.post2 = {100, 20, 0};
        p.level[0] = {true, 1500, 100, {100, 20, 13.5}};
        p.L1 = 1000;
        p.S1 = p.S2 = 1500;
        p.post_height = 1800;
        p.EB1 = 1500;
        p.loads = {{500, 3500, 1000}};
        const framestatics::FrameResults r = framestatics::run_frame_statics(p);
        QCOMPARE(StrToFloat(f->StringGrid3->cells(4, 4)), r.balanced[1].M_start);
        QCOMPARE(f->StringGrid3->cells(0, 4), QStringLiteral("Momente neu"));
        QCOMPARE(f->LB_E1->items().Count(), 1000);
        QCOMPARE(f->LB_E1->items()[499], framestatics::bending_line_text(r.bending.E1[499], QStringLiteral("20,000")));
        // Each post from its fixing to the joint, both ends, then the joint
        // line and the free end's; post V2's lines as the statics give them,
        // at the joint its own line before the joint line.
        QCOMPARE(f->LB_V1->items().Count(), 1553);
        QCOMPARE(f->LB_V2->items().Count(), 1553);
        for (int i = 0; i < 1553; ++i) {
            QCOMPARE(f->LB_V1->items()[i], framestatics::bending_line_text(r.bending.V1[static_cast<size_t>(i)], QStringLiteral("20,000")));
            QCOMPARE(f->LB_V2->items()[i], framestatics::bending_line_text(r.bending.V2[static_cast<size_t>(i)], QStringLiteral("20,000")));
        }
        QCOMPARE(extract_field(f->LB_V2->items()[0], 0), QStringLiteral("0000000,0"));
        QCOMPARE(extract_field(f->LB_V2->items()[1550], 0), QStringLiteral("0001550,0"));
        QVERIFY(extract_field(f->LB_V2->items()[1550], 3) != QStringLiteral("0,000000"));
        QCOMPARE(extract_field(f->LB_V2->items()[1551], 3), QStringLiteral("0,000000"));
        QVERIFY(!f->StringGrid3->cells(3, 6).isEmpty());
    }

    void two_levels_write_the_level_lines()
    {
        branch_portal_rows(2);
        branch_run_steps();
        Tberechnung_DE* f = berechnung_DE;
        QCOMPARE(f->LB_Anker->items().Count(), 4);
        QCOMPARE(f->StringGrid1->colCount(), 16);
        QVERIFY(StrToFloat(f->Edit_KE2L->text()) > 0);
        QCOMPARE(f->LB_E2->items().Count(), 1000);
        QCOMPARE(f->LB_E3->items().Count(), 0);
    }

    // The recalculation's frame branch presses the steps in order.
    void recalculation_runs_the_frame_branch()
    {
        branch_portal_rows(2);
        ZelPlan->Timer2->setTag(1);
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        ZelPlan->SpeedButton28->setDown(false);
        Tberechnung_DE* f = berechnung_DE;
        QCOMPARE(f->LB_Anker->items().Count(), 4);
        QCOMPARE(f->LB_E1->items().Count(), 1000);
        QCOMPARE(f->LB_E2->items().Count(), 1000);
        // The level-2 fixed-end moments (its own weight, 13.5 kg/m over
        // 1000 mm: W L / 12) entered the unrolled frame at their joints; the
        // level's edits then hold its end moments in the swaying frame.
        QCOMPARE(f->StringGrid1->cells(3, 3), QStringLiteral("11036,25000000"));
        QCOMPARE(f->StringGrid1->cells(12, 3), QStringLiteral("-11036,25000000"));
        QVERIFY(f->Edit_ME2L->text() != f->StringGrid1->cells(3, 3));
    }

    // The results page follows the number of levels: the sections of
    // levels 2 and 3, their connection rows and the height of the
    // connections.
    void results_page_by_levels_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("height");
        QTest::newRow("one level") << 1 << 180;
        QTest::newRow("two levels") << 2 << 255;
        QTest::newRow("three levels") << 3 << 330;
    }
    void results_page_by_levels()
    {
        QFETCH(int, levels);
        QFETCH(int, height);
        branch_portal_rows(levels);
        ZelPlan->Timer2->setTag(1);
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        ZelPlan->SpeedButton28->setDown(false);
        QCOMPARE(berechnung_DE->LB_Anker->items().Count(), 2 * levels);
        auto* e2 = Statik1->findChild<TCategoryPanel*>(QStringLiteral("CategoryPanel24"));
        auto* e3 = Statik1->findChild<TCategoryPanel*>(QStringLiteral("CategoryPanel25"));
        auto* joints = Statik1->findChild<TCategoryPanel*>(QStringLiteral("CategoryPanel29"));
        QVERIFY(e2 && e3 && joints);
        QCOMPARE(e2->isEnabled(), levels >= 2);
        QCOMPARE(e3->isEnabled(), levels >= 3);
        if (levels < 2)
            QVERIFY(e2->collapsed());
        if (levels < 3)
            QVERIFY(e3->collapsed());
        for (const char* row : {"Panel408", "Panel403", "Panel397", "Panel392"}) {
            auto* p = Statik1->findChild<TPanel*>(QLatin1String(row));
            QVERIFY2(p, row);
            const bool level3 = row == QLatin1String("Panel397") || row == QLatin1String("Panel392");
            QCOMPARE(p->isVisibleTo(p->parentWidget()), level3 ? levels >= 3 : levels >= 2);
        }
        QCOMPARE(joints->expandedHeight(), height);
    }

    // A level without section values gives a warning and no bending line.
    void zero_section_warns()
    {
        pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_ceiling, 5000);
        branch_member("TP_V1", 500, 5000, 1800, 100);
        branch_member("TP_V2", 1500, 5000, 1800, 100);
        branch_member("TP_E1", 500, 3500, 1000, 0);
        ZelPlan->BS_OF->setTag(1);   // the warning in the language in use
        branch_run_steps();
        ZelPlan->BS_OF->setTag(-1);
        QCOMPARE(berechnung_DE->LB_E1->items().Count(), 0);
        QVERIFY2(Statik1->Memo1->text().contains(QStringLiteral("Frame member E1: E or Iy = 0")),
                 qPrintable(Statik1->Memo1->text()));
    }

private:
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestFrameBranch)
#include "tst_frame_branch.moc"
