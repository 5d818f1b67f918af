#include "testmain.h"
#include "program_windows.h"

#include "Buttons.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_RSchelleu.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Grids.h"
#include "L_bogen.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"

#include <QTemporaryDir>

namespace {

int pld_row_of(TDF_RL_LBogen* d, const QString& D, const QString& s)
{
    for (int r = 1; r < d->StringGrid1->rowCount(); ++r)
        if (d->StringGrid1->cells(4, r) == D && d->StringGrid1->cells(5, r) == s)
            return r;
    return -1;
}

}  // namespace

class TestPipelineDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(pontix_test::start_program_windows(dir_.path())); }
    void cleanupTestCase() { destroy_all_forms(); }
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        ZelPlan->BS_OF->setTag(0);
    }

    void weight_of_the_worked_pipe()
    {
        TDF_RL_LBogen* d = DF_RL_LBogen;
        d->ComboBox1->setItemIndex(0);   // R032_10, steel
        d->ComboBox1Change(d);
        QCOMPARE(d->StringGrid1->cells(0, 0), QString());
        const int row = pld_row_of(d, QStringLiteral("60,3"), QStringLiteral("2,90"));
        QVERIFY(row > 0);
        d->StringGrid1->setRow(row);
        if (d->SpeedButton2->tag() == 1)
            d->SpeedButton2Click(d);
        QCOMPARE(d->Panel9->caption(), QStringLiteral("6,43 kg/m"));
        QCOMPARE(d->Edit2->text(), QStringLiteral("60,3"));
        QCOMPARE(d->Edit5->text(), QStringLiteral("2,90"));
        QCOMPARE(LBogen->E_Medium->text(), d->Edit41->text());
        d->SpeedButton2Click(d);   // insulated: rubber foam, 100 % EnEV, steel sheet
        QCOMPARE(d->ComboBox4->itemIndex(), 2);
        QCOMPARE(d->ComboBox5->itemIndex(), 0);
        QCOMPARE(d->ComboBox2->itemIndex(), 2);
        QCOMPARE(d->Panel10->caption(), QStringLiteral("60,3"));
        QCOMPARE(d->Panel9->caption(), QStringLiteral("13,18 kg/m"));
        QVERIFY(d->GroupBox1->isVisibleTo(d));
        pontix_test::save_screenshot(d, QStringLiteral("pipeline_dialog"));
    }

    void medium_cycles_and_thickness_list()
    {
        TDF_RL_LBogen* d = DF_RL_LBogen;
        QCOMPARE(d->SpeedButton1->tag(), 0);
        d->SpeedButton1Click(d);
        QCOMPARE(d->SpeedButton1->tag(), 1);
        QCOMPARE(d->Edit41->text(), QStringLiteral("0,0"));
        QCOMPARE(d->SpeedButton1->caption(), lookup_text(106));
        d->SpeedButton1Click(d);
        QVERIFY(d->Edit41->isEnabled());
        d->Edit41->setText(QStringLiteral("0,85"));
        d->SpeedButton1Click(d);
        QCOMPARE(d->SpeedButton1->tag(), 0);
        QCOMPARE(d->Edit41->text(), QStringLiteral("1,0"));
        QVERIFY(!d->Edit41->isEnabled());
        // Millimetres: a free entry, the percent position kept in the Tag.
        d->RadioGroup1->setItemIndex(1);
        QCOMPARE(d->ComboBox2->text(), QStringLiteral("10"));
        QCOMPARE(d->ComboBox2->tag(), 2);
        d->FormActivate(d);
        QCOMPARE(d->ComboBox2->text(), QStringLiteral("30"));
        QChar key(QLatin1Char(','));
        d->ComboBox2KeyPress(d, key);
        QVERIFY(key.isNull());
        d->RadioGroup1->setItemIndex(0);
    }

    void window_button_takes_nothing_over()
    {
        ScriptedDialogHost host;
        TDF_RL_LBogen* d = DF_RL_LBogen;
        // Choose a pipe with "Übernehmen".
        host.onShowModal([&](QWidget*) {
            d->ComboBox1->setItemIndex(0);
            d->ComboBox1Change(d);
            d->StringGrid1->setRow(pld_row_of(d, QStringLiteral("60,3"), QStringLiteral("2,90")));
            return int(mrOk);
        });
        LBogen->Button1Click(LBogen);
        QCOMPARE(LBogen->Edit2->text(), QStringLiteral("60,3"));
        const int series = d->ComboBox1->itemIndex();
        const int row = d->StringGrid1->row();
        // Another series and pipe, then the window button.
        host.onShowModal([&](QWidget*) {
            d->ComboBox1->setItemIndex(2);
            d->ComboBox1Change(d);
            d->StringGrid1->setRow(1);
            d->SpeedButton1Click(d);
            return int(mrCancel);
        });
        LBogen->Button1Click(LBogen);
        QCOMPARE(LBogen->Edit2->text(), QStringLiteral("60,3"));
        QCOMPARE(LBogen->Edit1->text(), QStringLiteral("2,90"));
        QCOMPARE(d->ComboBox1->itemIndex(), series);
        QCOMPARE(d->StringGrid1->row(), row);
        QCOMPARE(d->StringGrid1->cells(4, row), QStringLiteral("60,3"));
        QCOMPARE(d->SpeedButton1->tag(), 0);
        QVERIFY(host.unexpected().isEmpty());
    }

    void members_load_their_own_tables()
    {
        QCOMPARE(DF_RL_LBogen->series_tables().value(11), QStringLiteral("R047_10"));
        QCOMPARE(DF_RL_LBogen->wall_density(11), 7.85);
        QCOMPARE(DF_RL_LBogen->wall_density(4), 8.96);
        QCOMPARE(DF_RL_Axial->series_tables().value(4), QStringLiteral("R046_10"));
        QCOMPARE(DF_RL_Axial->wall_density(4), 7.858);
        QCOMPARE(DF_RL_FPunkt->series_tables(), (QStringList{"R032_10", "R033_10", "R031_10", "R047_10"}));
        QCOMPARE(DF_RL_RSchelle->ComboBox1->items().Count(), 2);
        // The pipe clamp reloads its series at every activation and keeps the row.
        DF_RL_RSchelle->FormActivate(DF_RL_RSchelle);
        QVERIFY(DF_RL_RSchelle->StringGrid1->rowCount() > 5);
        DF_RL_RSchelle->StringGrid1->setRow(3);
        DF_RL_RSchelle->FormActivate(DF_RL_RSchelle);
        QCOMPARE(DF_RL_RSchelle->StringGrid1->row(), 3);
        // The empty second item has no table: the rows stay.
        DF_RL_RSchelle->ComboBox1->setItemIndex(1);
        DF_RL_RSchelle->ComboBox1Change(DF_RL_RSchelle);
        QVERIFY(DF_RL_RSchelle->StringGrid1->rowCount() > 5);
    }

private:
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestPipelineDialog)
#include "tst_pipeline_dialog.moc"
