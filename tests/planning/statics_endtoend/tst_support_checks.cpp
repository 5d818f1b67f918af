// Supports as a whole recalculation sees them: a support element carries
// the loads of its own construction in the buckling check, whatever an
// earlier run left behind; a holder turned against the construction is
// refused by name instead of becoming a support at x = 0.
#include "testmain.h"
#include "EndToEndStatics.h"

#include "Knicku.h"
#include "TextLookup.h"

#include <QTemporaryDir>

using namespace statics_e2e;

class TestSupportChecks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(1);
        ZelPlan->BS_OF->setTag(0);
        Graph01->resize(1300, 700);
    }
    void cleanupTestCase() { destroy_all_forms(); }
    void init()
    {
        host_ = std::make_unique<ScriptedDialogHost>();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    void cleanup() { host_.reset(); }

    // SMD M12, 400 mm long (0.89 kg/m), 2.0 or 5.0 kN along it and 0.4 kN
    // across, calculated three times after another construction left Fh at
    // "7". Hanging from the ceiling it is pulled by the load and its weight
    // (0.89 * 9.81e-6 * 400 + 0.025 = 0.0285 kN, the weight sum shows
    // -2,028); standing on the floor it is pressed by 5.028 kN, above
    // Fk zul = 9.8596 * 2100 * 0.073 * 1000 / (2.5 * 400^2) = 3.7787 kN.
    void sameForceEveryRun_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("kindRow");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("axial");
        QTest::newRow("ceiling, pulled") << 1 << int(pontix_test::kind_ceiling) << 3000.0 << 2.0 << -2.028;
        QTest::newRow("floor, pressed beyond Fk zul") << 2 << int(pontix_test::kind_floor) << 0.0 << 5.0 << 5.028;
    }
    void sameForceEveryRun()
    {
        QFETCH(int, kind);
        QFETCH(int, kindRow);
        QFETCH(double, level);
        QFETCH(double, load);
        QFETCH(double, axial);
        start_wall_construction(2000);
        Statik1->konstruk->setCaption(QString::number(kind));
        pontix_test::append_kind_row(pontix_test::ohne(), kindRow, level);
        const double towards = kind == 1 ? -1 : 1;   // from the fixing along the element
        add_element("SMD", "SMD M12", 0,
                    {{"XL1", 400.0}, {"W01", 0.12}, {"W02", 0.073}, {"W03", 0.89}, {"Y", level}, {"Y1", level},
                     {"Richtung", 0}});
        add_element("KF", {}, 0,
                    {{"Kraft1", load}, {"Richtung", 0}, {"Y", level + towards * 300}, {"Y1", level + towards * 300}});
        add_element("KF", {}, 0,
                    {{"Kraft1", 0.4}, {"Richtung", 2}, {"Y", level + towards * 200}, {"Y1", level + towards * 200}});
        Graph01->Edit3->setText(QStringLiteral("7"));
        const double FkZul = 9.8596 * 2100 * 0.073 * 1000 / (2.5 * 400 * 400);
        const QString buckling = lookup_text(465, 0);
        for (int run = 1; run <= 3; ++run) {
            datenformular->Fehler03->setTag(0);
            Statik1->Memo1->lines().Clear();
            recalculate_and_show();
            TADOQuery* a = DataModule1->ADOQuery_BE_ABSCHN;
            QVERIFY(a->Locate(QStringLiteral("LK"), QStringLiteral("SMD")));
            E2E_FIGURE("Fk vorh", a->FieldByName(QStringLiteral("Fkvorh")).AsFloat(), axial, 0, 1e-9);
            E2E_FIGURE("Fk zul", a->FieldByName(QStringLiteral("Fkzul")).AsFloat(), FkZul, 1e-6, 0);
            // The buckling list shows it: pulled, or the pressing force.
            TStringGrid* list = knick->StringGrid1;
            int at = -1;
            for (int row = 1; row < list->rowCount(); ++row)
                if (list->cells(0, row).startsWith(QStringLiteral("SMD M12")))
                    at = row;
            QVERIFY(at > 0);
            QCOMPARE(list->cells(4, at), axial > 0 ? FormatFloat(QStringLiteral("0.00"), axial) : lookup_text(303, 0));
            QCOMPARE(list->cells(5, at), FormatFloat(QStringLiteral("0.00"), FkZul));
            const bool warned = Statik1->Memo1->text().contains(buckling);
            QVERIFY2(warned == (axial > FkZul), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(Statik1->Memo1->text())));
        }
    }

    // A rail between a floating bearing at 100 and a fixed one at 2000, with
    // a rail holder turned downwards at 1000 on the wall.
    void misorientedHolderIsRefused()
    {
        start_wall_construction(2000);
        add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 2.0}});
        add_element("LL", {}, 100, {{"Text01", "A"}});
        add_element("FL", {}, 2000, {{"Text01", "B"}});
        add_element("WBD", QStringLiteral("WBD 41"), 1000, {{"Text01", "H1"}, {"Richtung", 2}, {"Kraft1", 2.0}});
        add_element("KF", {}, 500, {{"Kraft1", 1.0}, {"Richtung", 0}});
        recalculate_and_show();
        QCOMPARE(host_->messages().size(), std::size_t(1));
        QCOMPARE(host_->messages()[0].text, lookup_text(1340, 0) + QStringLiteral(": WBD 41 H1"));
        QCOMPARE(host_->messages()[0].caption, lookup_text(141, 0));
        QVERIFY(!ZelPlan->SpeedButton28->down());
        QStringList supports;
        TADOQuery* a = DataModule1->ADOQuery_BE_ABSCHN;
        for (a->First(); !a->Eof(); a->Next())
            supports << a->FieldByName(QStringLiteral("LK")).AsString() + QLatin1Char('@')
                    + a->FieldByName(QStringLiteral("X1")).AsString();
        QCOMPARE(supports, (QStringList{"LL@100", "FL@2000"}));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

PONTIX_TEST_MAIN(TestSupportChecks)
#include "tst_support_checks.moc"
