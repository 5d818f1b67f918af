// The anchor calculation stage on the working database and the anchor
// overview window: what the run writes back, what the grid shows, the
// component load list, and the frame wall-plate case.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "AnchorCalc.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Duebelu.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "StaticsAccess.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QTemporaryDir>

namespace {
// X1 and X are filled separately because they may differ: the holder test passes X1 40 with X 0,
// and the grid then shows X.
AbschnRow section(const QString& lk, const QString& bauteil, double x1, double X3, double X, double Y, double richtung = 0)
{
    AbschnRow r;
    r.LK = lk;
    r.Bauteil = bauteil;
    r.X1 = x1;
    r.X3 = X3;
    r.X = X;
    r.Y = Y;
    r.Richtung = richtung;
    return r;
}

// Reads the first eight columns as stored, in one list so that a row compares in one go.
// displayed_cell() can give another text for the same cell.
QStringList grid_row(int r)
{
    QStringList out;
    for (int c = 0; c < 8; ++c)
        out << Duebel->StringGrid1->cells(c, r);
    return out;
}

// Walks the open query from its first record to the end and puts it back on the first. Numbers
// come as text with the decimal comma set in init(), hence expectations such as "0,125".
QStringList abschn_column(const QString& field)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    QStringList out;
    for (q->First(); !q->Eof(); q->Next())
        out << q->FieldByName(field).AsString();
    q->First();
    return out;
}

// Replaces the whole line list, so a test sees no points left by an earlier run.
void set_moment_line(const std::vector<std::pair<double, double>>& points)
{
    speicher->ListB_XYV->items().Clear();
    for (const QString& l : moment_line_from_points(points))
        speicher->ListB_XYV->items().Add(l);
}

// Adds one element to the table that init() empties. The returned value is not needed by the tests
// here.
qint64 add(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields)
{
    return pontix_test::append_element(DataModule1->ADOQuery_BE_ohne, lk, bauteil, x, fields);
}
}   // namespace

// The windows are started once and shared by all tests through global pointers. A test therefore
// starts from what init() resets plus what it sets itself, and puts back any switch that init()
// leaves alone.
class TestAnchorOverview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(1);
        ZelPlan->BS_OF->setTag(0);  // German texts
    }
    void cleanupTestCase() { destroy_all_forms(); }

    // Qt Test calls this before each test and each data row. The query is closed while the rows
    // are deleted through the connection and opened again afterwards, so it does not go on showing
    // deleted rows. A fresh dialog host also starts with an empty message list, which the refusal
    // test relies on when it counts one message.
    void init()
    {
        host_ = std::make_unique<ScriptedDialogHost>();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        DataModule1->ADOQuery_BE_ohne->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        DataModule1->ADOQuery_BE_ohne->Open();
        Statik1->konstruk->setCaption("0");
        Statik1->Memo1->lines().Clear();
        Graph01->Edit2->setText("0");
        Graph01->Steuerung2->setTag(0);
        DBTeile->Panel2->setCaption("0");
        // Pressed at the start so that the tests expecting it released can tell that the run did
        // it.
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->feuer->setTag(0);
        speicher->ListB_XYV->items().Clear();
        speicher->Memo_AKWK->Clear();
        for (TCheckBox* b : {Statik1->CheckBox10, Statik1->CheckBox11, Statik1->CheckBox12, Statik1->CheckBox13})
            b->setChecked(false);
    }

    // One bracket gives two anchor rows. They follow the two title rows and are closed by a row of
    // blanks, hence a row count of 5.
    void wall_construction()
    {
        const QString wk = AnchorDesignations::standard().angleBrackets[0];
        AbschnRow bracket = section("WK", wk, 500, 2, 500, 2000);
        bracket.C3 = 1;
        AbschnRow wall = section("W", "W", 3000, 0, 3000, 2000);
        wall.Fx = 1.5;
        write_calculation_tables({bracket, wall}, {}, {});
        Graph01->Edit2->setText("0,5");
        set_moment_line({{0, 0}, {500, 0}, {3000, 0}});
        ZelPlan->D_BerechnungClick(nullptr);

        QCOMPARE(Graph01->Edit3->text(), QStringLiteral("2"));
        TStringGrid* g = Duebel->StringGrid1;
        QCOMPARE(g->rowCount(), 5);
        // Fh 2 raises both tensions by 1 (arm towards rising x).
        QCOMPARE(grid_row(2), QStringList({wk, "500", "1975", "", "1 Anker", "3,50", "1,50", "3,81"}));
        // A negative tension does not enter the resultant. Row 2 has sqrt(3,50² + 1,50²) = 3,81,
        // while this row keeps just its shear of 1,50.
        QCOMPARE(grid_row(3), QStringList({" ", "500", "1925", "", "1 Anker", "-1,50", "1,50", "1,50"}));
        QCOMPARE(grid_row(4), QStringList({" ", " ", " ", " ", " ", " ", " ", " "}));
        QCOMPARE(abschn_column("MO1").first(), QStringLiteral("0,125"));
        QVERIFY(!Duebel->Memo1->visible());
        QVERIFY(speicher->Memo_AKWK->lines().list().isEmpty());

        pontix_test::save_screenshot(Duebel, "anchor_overview_wall");
    }

    // The two holders mirror each other: X1 lies 40 after X 0 in the first and 40 before X 2000 in
    // the second. The 80 in the tension matches the force 2 times this arm of 40.
    void holder_from_catalogue_with_bound_designation()
    {
        AbschnRow holder = section("WBD", "WBD 27/15", 40, 2, 0, 2000, 0);
        holder.Lage = "0";
        // Set into a quoted SQL literal, this text would end the literal early and its OR would
        // match every catalogue row. The message expected at the end comes only if the whole text
        // is compared as one designation.
        AbschnRow injected = section("WBD", "WBD 27/15' OR '1'='1", 1960, 2, 2000, 2000, 1);
        write_calculation_tables({holder, injected}, {}, {});
        set_moment_line({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {2000, 0}});
        ZelPlan->D_BerechnungClick(nullptr);

        // A 55, B 76 from the catalogue: N = 80 / 76.
        QCOMPARE(grid_row(2), QStringList({"WBD 27/15", "0", "2038", "", "1 Anker", "1,05", "1,00", "1,45"}));
        QCOMPARE(grid_row(3).mid(5), QStringList({"-1,05", "1,00", "1,00"}));
        // The same five rows as for a single bracket: the designation that was not found brings no
        // anchor pair.
        QCOMPARE(Duebel->StringGrid1->rowCount(), 5);
        // X1 went in as 40 and 1960. After the run it equals X, so the arm is gone from the table
        // and MO1 is 0.
        QCOMPARE(abschn_column("X1"), QStringList({"0", "2000"}));
        QCOMPARE(abschn_column("MO1"), QStringList({"0", "0"}));
        // The clamped length of the moment line is rewritten.
        QVERIFY(speicher->ListB_XYV->items()[0].endsWith(";-80,0000;"));
        // The designation with a quote is looked up as it stands: not found.
        QVERIFY(Statik1->Memo1->lines().list().contains("WBD 27/15' OR '1'='1: Bauteil nicht vorhanden (Katalog)"));
    }

    // With the caption "1" the bracket and its load come from the element table, and the section
    // table holds just one empty wall row. The overload has to show everywhere at once: in the
    // component list, in the messages, by the page turned to and by the released button.
    void ceiling_construction_component_list()
    {
        const QString wk = AnchorDesignations::standard().angleBrackets[0];
        Statik1->konstruk->setCaption("1");
        write_calculation_tables({section("W", "W", 0, 0, 0, 0)}, {}, {});
        add("WK", wk, 500, {{"X1", 500}, {"Y1", 2000}, {"W15", 100}, {"W16", 0}, {"W17", 0}, {"W19", 1}});
        add("KF", "F", 520, {{"Y1", 2000}, {"W15", 100}, {"W16", 0}, {"W17", 101}, {"W19", 1}, {"Text02", wk}});
        ZelPlan->D_BerechnungClick(nullptr);

        QCOMPARE(speicher->Memo_AKWK->lines().list(), QStringList({wk + ";x = 500;y = 2000;Fy <= 2,00 kN;überlastet;;;;"}));
        // The mark "1)" refers to the notes in Memo1, which is why the memo is visible here but
        // hidden in the wall case. The last column holds a blank instead of a resultant.
        QCOMPARE(grid_row(2), QStringList({wk, "500", "2000", "1)", "", "2,02", "1,01", " "}));
        QVERIFY(Duebel->Memo1->visible());
        QVERIFY(Statik1->Memo1->lines().list().contains(wk + " überlastet"));
        QCOMPARE(Statik1->PageControl1->activePageIndex(), 8);
        QVERIFY(!ZelPlan->SpeedButton28->down());
    }

    // Two brackets share X 0 and Y 2000 and differ in X1. The run stops with one message, releases
    // both buttons and leaves the grid at three rows, without anchors.
    void doubled_standalone_bracket_is_refused()
    {
        const QString wk = AnchorDesignations::standard().angleBrackets[4];
        AbschnRow a = section("WK", wk, 40, 1, 0, 2000);
        a.D = 1;
        write_calculation_tables({a, section("WK", wk, 240, 2, 0, 2000)}, {}, {});
        Graph01->Steuerung2->setTag(100);
        ZelPlan->SpeedButton25->setDown(true);
        ZelPlan->D_BerechnungClick(nullptr);
        QCOMPARE(int(host_->messages().size()), 1);
        QCOMPARE(host_->messages()[0].text, QStringLiteral("Doppelte WK ohne Montageschienen werden nicht berechnet."));
        QCOMPARE(host_->messages()[0].caption, QStringLiteral("Hinweis"));
        QVERIFY(!ZelPlan->SpeedButton28->down());
        QVERIFY(!ZelPlan->SpeedButton25->down());
        QCOMPARE(Duebel->StringGrid1->rowCount(), 3);
        // The moment is written back although the anchors are refused. The value matches (1 * 40 +
        // 2 * 240) / 1000 = 0,52.
        QCOMPARE(abschn_column("MO1").last(), QStringLiteral("0,52"));
    }

    void overview_window_draws_titles_and_halves_for_profile_holders()
    {
        Statik1->CheckBox12->setChecked(true);
        // Called directly, so titles and notes are checked before the window is shown.
        Duebel->FormActivate(nullptr);
        QCOMPARE(Duebel->caption(), QStringLiteral("Übersicht Ankerauswahl"));
        QCOMPARE(Duebel->Panel1->caption(), QStringLiteral("Ankerberechnungen und Vorschläge"));
        QCOMPARE(Duebel->Memo1->lines().list(),
                 QStringList({"1) Schraubendimensionierung beachten", "2) Montageset Zeveravizar E2 max. 5 kN/Pratze"}));

        TStringGrid* g = Duebel->StringGrid1;
        g->setRowCount(3);
        g->setCells(7, 2, "4,000");
        QCOMPARE(Duebel->displayed_cell(7, 2), QStringLiteral("4,000"));
        konstruktionsauswahl->SP_DE_AN->setDown(true);
        Statik1->SpeedButton48->setEnabled(true);
        // The stored text is still the 4,000 set above; the halving happens when the cell is
        // displayed.
        QCOMPARE(Duebel->displayed_cell(7, 2), QStringLiteral("2,000"));
        // init() does not reset this switch, so it is released here for the tests that follow.
        konstruktionsauswahl->SP_DE_AN->setDown(false);

        // Header widths never fall below their minimums; 8 and 9 stay hidden.
        Duebel->Show();
        g->Repaint();
        // grab() renders the window at once, so the widths below are read after a finished paint
        // and do not depend on the event loop.
        Duebel->grab();
        QVERIFY(g->colWidths(0) >= 104);
        QVERIFY(g->colWidths(1) >= 64);
        QVERIFY(g->colWidths(7) >= 94);
        QCOMPARE(g->colWidths(8), -1);
        QCOMPARE(g->colWidths(9), -1);
        Duebel->Hide();
    }

    // The plates and anchor positions of the portal's series, as the
    // portal report has them: the holder 40 mm (80 series) or 50 mm (100
    // series) outside the post axis at x = 1000, its two anchor pairs 67 mm
    // either side of it.
    void frame_portal_wall_plates_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QStringList>("x");
        // The left holder stands at 1000 - 40 = 960, giving 960 - 67 = 893 and 960 + 67 = 1027.
        // The right post is 1500 further on, so its holder stands at 2500 + 40 = 2540 and gives
        // 2473 and 2607.
        QTest::newRow("80 series") << "WBD T 80" << "WBD T 80-120" << QStringList{"893", "1027", "2473", "2607"};
        QTest::newRow("100 series") << "WBD T 100" << "WBD T 100-120" << QStringList{"883", "1017", "2483", "2617"};
    }
    void frame_portal_wall_plates()
    {
        QFETCH(QString, holder);
        QFETCH(QString, plate);
        QFETCH(QStringList, x);
        // The caption starts with a blank, yet the plate name expected in the grid has none.
        Statik1->Panel285->setCaption(QLatin1Char(' ') + holder);
        konstruktionsauswahl->SP_UP_FB->setDown(true);
        datenformular->Edit3->setText("3000");
        PU_TX_DE_FB->Edit5->setText("1500");
        TStringGrid* g4 = berechnung_DE->StringGrid4;
        // The index is the grid row; entry 0 is unused and row 4 stays empty. Left plate: 8000 / 4
        // = 2 kN per anchor and 13400 / 134 / 2 = 50 kN from the moment give 52 and -48. Right
        // plate: 4000 / 4 = 1 and 26800 / 134 / 2 = 100 give -99 and 101.
        const char* values[8] = {"", "13400,0", "8000,0", "4000,0", "", "26800,0", "4000,0", "8000,0"};
        for (int r = 1; r < 8; ++r)
            g4->setCells(2, r, QLatin1String(values[r]));
        bool shown = false;
        // Stands in for the user, since a modal window would otherwise wait for input. It captures
        // the local flag by reference, so it may run only while this function is active.
        host_->onShowModal([&](QWidget*) {
            shown = true;
            pontix_test::save_screenshot(Duebel, "anchor_overview_frame_portal");
            return int(mrOk);
        });
        ZelPlan->SpeedButton31Click(nullptr);
        QVERIFY(shown);
        QCOMPARE(Duebel->StringGrid1->rowCount(), 6);
        QCOMPARE(grid_row(2).mid(0, 3), QStringList({plate, x[0], "3000"}));
        QCOMPARE(grid_row(2).mid(4), QStringList({"2 Anker", "52,00", "1,00", "52,01"}));
        QCOMPARE(grid_row(3).mid(1, 2), QStringList({x[1], "3000"}));
        QCOMPARE(grid_row(3)[5], QStringLiteral("-48,00"));
        QCOMPARE(grid_row(4).mid(0, 2), QStringList({plate, x[2]}));
        QCOMPARE(grid_row(4)[5], QStringLiteral("-99,00"));
        QCOMPARE(grid_row(5).mid(1, 1), QStringList({x[3]}));
        QCOMPARE(grid_row(5)[5], QStringLiteral("101,00"));

        // Without a frame result the grid stays as it is and the window opens.
        g4->setCells(2, 2, "");
        // A marker in the tension column: a refill would overwrite it.
        Duebel->StringGrid1->setCells(5, 2, "x");
        host_->onShowModal([](QWidget*) { return int(mrOk); });
        ZelPlan->SpeedButton31Click(nullptr);
        QCOMPARE(Duebel->StringGrid1->cells(5, 2), QStringLiteral("x"));
        konstruktionsauswahl->SP_UP_FB->setDown(false);
    }

private:
    // Lives as long as the test object, so the directory still exists when cleanupTestCase()
    // destroys the forms.
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

PONTIX_TEST_MAIN(TestAnchorOverview)
#include "tst_anchor_overview.moc"
