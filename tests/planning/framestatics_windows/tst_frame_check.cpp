// The frame member check on the results of the frame branch: the frame
// page's panels, the connector grid the anchor overview reads, the factors
// of the level pictures, the warnings, and the lines on the editor canvas.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "FrameChecks.h"
#include "FrameMemberCheck.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QTemporaryDir>

using pontix_test::ohne;

namespace {

void check_member_row(const char* lk, double x, double y, double xl1, double wy)
{
    pontix_test::append_element(ohne(), QLatin1String(lk), QStringLiteral("TP T 100"), x,
                                {{"Y", y}, {"Y1", y}, {"XL1", xl1}, {"W01", 100}, {"W10", wy}, {"W11", 212.634},
                                 {"W12", 10.7513}, {"W21", 210000}, {"W13", 500}, {"W14", 1000}, {"W15", 1500},
                                 {"Richtung", "1"}});
}

// A hung 100-series portal, span 1000 mm, one level, 3 kN at mid-span.
void check_portal(double levelWy = 42.5267, double kN = 3.0)
{
    pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_ceiling, 5000);
    check_member_row("TP_V1", 500, 5000, 1800, 42.5267);
    check_member_row("TP_V2", 1500, 5000, 1800, 42.5267);
    check_member_row("TP_E1", 500, 3500, 1000, levelWy);
    pontix_test::append_element(ohne(), QStringLiteral("KF"), QStringLiteral("Kraft"), 1000,
                                {{"Y", 3500}, {"Kraft1", kN}});
    Tberechnung_DE* f = berechnung_DE;
    f->berechnung_Trastel->Click();
    f->mom_vergleich_Trastel->Click();
    f->biegung_Trastel->Click();
}

void check_all()
{
    for (const char* key : {"TP_V1", "TP_V2", "TP_E1"})
        check_frame_member(QLatin1String(key), 300, 100, 50, key[3] == 'E' ? 1000 : 1800);
}

}  // namespace

class TestFrameCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->Timer2->setTag(1);  // the program has started: the editor paints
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
        PU_TX_DE_FB->Edit5->setText("1000");
        PU_TX_DE_FB->Edit_EB1->setText("1500");
        PU_TX_DE_FB->RadioGroup4->setItemIndex(0);
        Statik1->RadioGroup6->setItemIndex(1);
        Statik1->Panel300->setCaption(QStringLiteral(" TP T 100"));
        Statik1->Panel171->setColor(clLime);
        Statik1->Memo1->lines().Clear();
        speicher_Trastel->EditDEFB->setText("DE");
        part_context().set_draw_target(dtEditor);
    }

    void posts_and_connections()
    {
        check_portal();
        check_all();
        QCOMPARE(Statik1->Panel208->caption(), QStringLiteral("322,7"));
        TStringGrid* g = berechnung_DE->StringGrid4;
        QCOMPARE(g->rowCount(), 14);
        QCOMPARE(g->cells(0, 4), QStringLiteral("WBD_Summe_A1"));
        QCOMPARE(g->cells(0, 9), QStringLiteral("STA_E1_M"));
        // The normal force at plate A1: own weight of the post and the level-1 end force.
        const double NA = 1800 * 14.514 * 9.81 / 1000 + StrToFloat(berechnung_DE->StringGrid3->cells(4, 2));
        QCOMPARE(berechnung_DE->Edit17->text(), QStringLiteral("14,514"));
        QCOMPARE(g->cells(2, 2), FormatFloat(QStringLiteral("0.0"), NA));
        QCOMPARE(g->cells(1, 1), QStringLiteral("10800,0"));
        QVERIFY(!g->cells(2, 6).isEmpty());
        QVERIFY(Statik1->Panel286->caption().endsWith(QLatin1Char('%')));
        QCOMPARE(Statik1->Panel286->color(), clLime);
        // The largest deflection of post 1, from its list.
        double wmax = 0;
        for (int i = 0; i < berechnung_DE->LB_V1->items().Count(); ++i)
            wmax = std::max(wmax, std::abs(StrToFloat(extract_field(berechnung_DE->LB_V1->items()[i], 1))));
        QCOMPARE(Statik1->Panel203->caption(), FormatFloat(QStringLiteral("0.00"), wmax));
        // Level 1 of the 100 series, EB1 1500, span 1000: 3.2 / 1.2.
        QCOMPARE(StrToFloat(berechnung_DE->faktorE1->text()), 3.2 / 1.2);
        QCOMPARE(berechnung_DE->korrekturE1->text(), QStringLiteral("1"));
        QCOMPARE(Statik1->Panel262->caption(), QStringLiteral("< L/200"));
        QCOMPARE(Statik1->Panel171->color(), clLime);
        QCOMPARE(Statik1->Memo1->text(), QString());
    }

    // An end connector at level 1: nothing of an earlier run stays in the
    // grid the anchor overview reads.
    void unchecked_connector_clears_the_grid()
    {
        check_portal();
        check_all();
        QVERIFY(!berechnung_DE->StringGrid4->cells(2, 2).isEmpty());
        // A second connector of the series (the form lists the plain one first).
        if (PU_TX_DE_FB->RadioGroup4->items().Count() < 2)
            PU_TX_DE_FB->RadioGroup4->items().Add(QStringLiteral("STA T 80-E"));
        PU_TX_DE_FB->RadioGroup4->setItemIndex(1);
        check_all();
        QCOMPARE(berechnung_DE->StringGrid4->cells(2, 2), QString());
        QCOMPARE(berechnung_DE->StringGrid4->cells(2, 6), QString());
        QCOMPARE(Statik1->Panel286->caption(), framestatics::not_checked_text());
        QCOMPARE(Statik1->Panel305->caption(), framestatics::not_checked_text());
        QVERIFY(Statik1->Memo1->text().contains(framestatics::not_checked_text()));
    }

    void level_breach_is_red_and_warned()
    {
        check_portal(0.5, 10);
        check_all();
        QCOMPARE(Statik1->Panel301a->color(), clRed);
        QCOMPARE(Statik1->Panel171->color(), clRed);
        QVERIFY(Statik1->Memo1->text().contains(QStringLiteral("1 Trastel TP T")));
    }

    void short_lists_are_skipped()
    {
        check_portal();
        berechnung_DE->LB_V1->items().Clear();
        for (int i = 0; i < 5; ++i)
            berechnung_DE->LB_V1->items().Add(QStringLiteral("0000000,0;1,0;1;1,0;0;"));
        Statik1->Panel203->setCaption(QStringLiteral("unchanged"));
        check_frame_member(QStringLiteral("TP_V1"), 300, 100, 50, 1800);
        QCOMPARE(Statik1->Panel203->caption(), QStringLiteral("unchanged"));
    }

    // The editor paints the portal and checks its members while automatic
    // recalculation is on; with the lines released they appear beside them.
    void editor_paints_the_checked_portal()
    {
        check_portal();
        ZelPlan->SpeedButton28->setDown(true);
        Statik1->Panel258->setCaption(QStringLiteral("1"));
        Statik1->Panel203->setCaption(QStringLiteral("-"));
        Graph01->PaintBox1Paint(nullptr);
        QVERIFY(Statik1->Panel203->caption() != QLatin1String("-"));
        // The first paint set the drawing factors for the next one.
        QVERIFY(StrToFloat(Statik1->findChild<TEdit*>("Edit21")->text()) <= 10);
        Graph01->PaintBox1Paint(nullptr);
        pontix_test::save_screenshot(Graph01, QStringLiteral("frame_check_editor"));
        ZelPlan->SpeedButton28->setDown(false);
        Statik1->Panel258->setCaption(QStringLiteral("0"));
    }

private:
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestFrameCheck)
#include "tst_frame_check.moc"
