#include <QFontMetrics>
#include "testmain.h"
#include "construction_rows.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "DatenmodulR.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Image_BT.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PipePlacement.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "konstruktionsauswahlu.h"

#include "Folders.h"
#include "Forms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

int ppl_row_of(const QString& D, const QString& s)
{
    TStringGrid* g = DatenmodulR->StringGrid1;
    for (int r = 4; r < g->rowCount(); ++r)
        if (g->cells(3, r) == D && g->cells(4, r) == s)
            return r;
    return -1;
}

}  // namespace

// Pipes placed through the canvas and through "Ändern": the pipe row of the
// element table, column by column.
class TestPipePlacementWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(1);
        Graph01->resize(1300, 700);
        Graph01->Show();
    }
    void cleanupTestCase() { destroy_all_forms(); }
    void init()
    {
        host_ = std::make_unique<ScriptedDialogHost>();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->feuer->setTag(0);
        ZelPlan->SpeedButton28->setDown(false);
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        datenformular->lage0->setText("2000");
        datenformular->lagex0->setText("0");
        Statik1->konstruk->setCaption("0");
        Statik1->CheckBox1->setChecked(false);
        Statik1->Edit1->setText("50");
        Einstellungen->CheckBox4->setChecked(false);
        Einstellungen->CheckBox5->setChecked(false);
        Einstellungen->CheckBox7->setChecked(true);
        konstruktionsauswahl->SP_UP_FB->setDown(false);
        konstruktionsauswahl->SP_UP_DE->setDown(false);
    }
    void cleanup()
    {
        QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
        host_.reset();
        if (DatenmodulR->isVisible())
            DatenmodulR->Close();
        Graph01->PaintBox1->setTag(-1);
    }

    void canvas_click_writes_one_pipe_row()
    {
        wall_with_rail();
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        pontix_test::save_screenshot(DatenmodulR, QStringLiteral("pipe_form"));
        click_mm(1500);
        const QStringList rows = pipe_rows();
        QCOMPARE(rows.size(), 1);
        PipeCheck expected;
        expected.x = "1500";
        QCOMPARE(rows[0], expected.row());
        QVERIFY(DatenmodulR->Edit9->text().isEmpty());
        QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), lookup_text(347));
    }

    /// A row chosen and taken over before the form's tick: the pipe was
    /// written with the sizes and the load of the row chosen before.
    void taken_over_at_once_has_the_row_chosen()
    {
        wall_with_rail();
        choose_pipe(QStringLiteral("26,9"), QStringLiteral("2,30"));
        set_span(1000);
        const int bigger = ppl_row_of(QStringLiteral("60,3"), QStringLiteral("2,90"));
        QVERIFY(bigger >= 4);
        DatenmodulR->StringGrid1->setRow(bigger);
        QVERIFY(DatenmodulR->Timer1->enabled());
        DatenmodulR->Edit1->setText("1500");
        DatenmodulR->Button1Click(DatenmodulR);
        const QStringList rows = pipe_rows();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].contains(" XL1=60,3 XL2=2,9 W04=1000 "), qPrintable(rows[0]));
    }

    void duplicate_asks_and_no_places_nothing()
    {
        wall_with_rail();
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        click_mm(1500);
        host_->answerMessage(IDNO);
        click_mm(1500);
        QCOMPARE(pipe_rows().size(), 1);
        QCOMPARE(host_->messages().back().text, lookup_text(376));
        host_->answerMessage(IDYES);
        click_mm(1500);
        QCOMPARE(pipe_rows().size(), 2);
    }

    void refusals()
    {
        wall_with_rail();
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        // A refused pipe leaves the construction unmarked.
        Graph01->StatusBar1->Panels(0)->setText(QString());
        // Beyond the rail: the field and where the rail ends named.
        click_mm(3500);
        QCOMPARE(host_->messages().back().text,
                 QStringLiteral("Koordinate x = 3500 mm liegt hinter dem Ende von 41/41/2,5 bei x = 3000 mm; "
                                "dort trägt kein Bauteil die Last."));
        QVERIFY(pipe_rows().isEmpty());
        QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
        // A span of 99 mm.
        DatenmodulR->Edit3->setText("99");
        DatenmodulR->Timer1Timer(DatenmodulR);
        DatenmodulR->Button1Click(DatenmodulR);
        QCOMPARE(host_->messages().back().text, lookup_text(377));
        QCOMPARE(host_->messages().back().caption, lookup_text(378));
        QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
        // More digits than a number holds: the live figures say nothing,
        // the pipe is refused naming the field, the span typed last comes back.
        const size_t said = host_->messages().size();
        DatenmodulR->Edit3->setText("99999999999");
        DatenmodulR->Timer1Timer(DatenmodulR);
        QCOMPARE(host_->messages().size(), said);
        DatenmodulR->Button1Click(DatenmodulR);
        QCOMPARE(host_->messages().size(), said + 1);
        QVERIFY2(host_->messages().back().text.startsWith(DatenmodulR->Label2->caption().trimmed()),
                 qPrintable(host_->messages().back().text));
        QCOMPARE(DatenmodulR->Edit3->text(), QStringLiteral("99"));
        QVERIFY(pipe_rows().isEmpty());
        // A load above the beam's 30 kN: asked, No places nothing.
        DatenmodulR->Edit3->setText("1000");
        pontix_test::append_element(ohne(), "1025", "IPE 100", 0, {});
        DatenmodulR->Timer1Timer(DatenmodulR);
        DatenmodulR->Panel9->setTag(30001);
        host_->answerMessage(IDNO);
        DatenmodulR->Edit1->setText("700");
        DatenmodulR->Button1Click(DatenmodulR);
        QVERIFY(host_->messages().back().text.startsWith(lookup_text(993)));
        QVERIFY(pipe_rows().isEmpty());
        // Exactly at the limit asks nothing.
        DatenmodulR->Panel9->setTag(30000);
        const size_t asked = host_->messages().size();
        DatenmodulR->Button1Click(DatenmodulR);
        QCOMPARE(host_->messages().size(), asked);
        QCOMPARE(pipe_rows().size(), 1);
    }

    /// With a decimal point the default safety factor is still a number;
    /// a value the table refuses ends the apply with no row left behind.
    void defaults_apply_in_either_separator_and_a_refused_value_writes_nothing()
    {
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().ThousandSeparator = QLatin1Char(',');
        wall_with_rail();
        choose_pipe(QStringLiteral("60.3"), QStringLiteral("2.90"));
        DatenmodulR->Edit1->setText("1500");
        DatenmodulR->Button1Click(DatenmodulR);
        QStringList rows = pipe_rows();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].contains(" W05=1 "), qPrintable(rows[0]));

        const QString distance = DatenmodulR->ComboBox3->text();
        DatenmodulR->ComboBox3->setText("abc");
        DatenmodulR->Edit1->setText("700");
        bool refused = false;
        try {
            DatenmodulR->Button1Click(DatenmodulR);
        } catch (const std::exception&) {
            refused = true;
        }
        DatenmodulR->ComboBox3->setText(distance);
        QVERIFY(refused);
        QCOMPARE(ohne()->State(), dsBrowse);
        ohne()->Close();
        ohne()->Open();
        QCOMPARE(pipe_rows(), rows);
    }

    void change_rewrites_the_marked_pipe_by_its_id()
    {
        wall_with_rail();
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        click_mm(500);
        click_mm(1500);
        QCOMPARE(pipe_rows().size(), 2);
        // Mark the pipe at 1500 in the element list.
        DBTeile->FormActivate(DBTeile);
        TStringGrid* list = DBTeile->StringGrid1;
        int marked = -1;
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cells(12, r).toInt() == id_of_pipe_at(1500))
                marked = r;
        QVERIFY(marked > 0);
        list->setCells(0, marked, QStringLiteral("*"));
        DatenmodulR->Button1->setVisible(false);
        DatenmodulR->Button2->setVisible(true);
        DatenmodulR->Edit1->setText("1500");
        DatenmodulR->Edit3->setText("2000");
        DatenmodulR->Timer1Timer(DatenmodulR);
        DatenmodulR->Button2Click(DatenmodulR);
        const QStringList rows = pipe_rows();
        QCOMPARE(rows.size(), 2);
        PipeCheck at500;
        at500.x = "500";
        PipeCheck changed;
        changed.x = "1500";
        changed.span = "2000";
        QVERIFY2(rows.contains(at500.row()), qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains(changed.row(2000)), qPrintable(rows.join('\n')));
        QCOMPARE(DatenmodulR->Button2->tag(), 0);
        DatenmodulR->Button2->setVisible(false);
        DatenmodulR->Button1->setVisible(true);
    }

    void portal_pipe_is_stored_500_left()
    {
        pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_ceiling, 3000);
        Graph01->PaintBox1->Repaint();
        konstruktionsauswahl->SP_UP_DE->setDown(true);
        Statik1->konstruk->setCaption("0");
        datenformular->Edit3->setText("3000");
        PU_TX_DE_FB->Edit5->setText("1000");
        PU_TX_DE_FB->Edit_EB1->setText("500");
        berechnung_DE->TR_E1->setText("100");
        berechnung_DE->EditE1->setTag(1);
        berechnung_DE->EditE2->setTag(0);
        berechnung_DE->EditE3->setTag(0);
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        DatenmodulR->Edit1->setText("1500");
        DatenmodulR->Edit6->setText("2400");
        DatenmodulR->Button1Click(DatenmodulR);
        ohne()->First();
        bool found = false;
        for (; !ohne()->Eof(); ohne()->Next())
            if (ohne()->FieldByName("LK").AsString() == "RR") {
                QCOMPARE(ohne()->FieldByName("X1").AsFloat(), 1000.0);
                QCOMPARE(ohne()->FieldByName("X").AsFloat(), 1000.0);
                QCOMPARE(ohne()->FieldByName("Kraft3").AsFloat(), 1.0);
                QCOMPARE(ohne()->FieldByName("ZN").AsString(), QStringLiteral("01"));
                found = true;
            }
        QVERIFY(found);
        // Outside every level band: refused, the pipe is said to act on no beam.
        DatenmodulR->Edit6->setText("2200");
        DatenmodulR->Button1Click(DatenmodulR);
        QCOMPARE(host_->messages().back().text,
                 QStringLiteral("Rohrleitung ohne Wirkung auf das Trägerprofil (im Bereich von 100 mm setzen)"));
        // Right of the portal's post V2 (the portal stands from x 1 000 to
        // 2 000): the field and the level's end named, nothing placed.
        pontix_test::append_element(ohne(), QStringLiteral("TP_E1"), QStringLiteral("TP T 80"), 500);
        const int rows = ohne()->RecordCount();
        DatenmodulR->Edit1->setText("2300");
        DatenmodulR->Edit6->setText("2400");
        DatenmodulR->Button1Click(DatenmodulR);
        QCOMPARE(host_->messages().back().text,
                 QStringLiteral("Koordinate x = 2300 mm liegt hinter dem Ende von TP T 80 bei x = 2000 mm; "
                                "dort trägt kein Bauteil die Last."));
        QCOMPARE(ohne()->RecordCount(), rows);
        QCOMPARE(DatenmodulR->Edit1->text(), QStringLiteral("2300"));
        konstruktionsauswahl->SP_UP_DE->setDown(false);
    }

    /// In Italian the designation's label lost its "D" at the field
    /// before it: in every language the label's word stands whole between
    /// the shift field and the designation's field.
    void designation_label_whole_in_every_language_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Italian") << 3;
        QTest::newRow("Russian") << 4;
        QTest::newRow("French") << 6;
        QTest::newRow("Spanish") << 9;
    }
    void designation_label_whole_in_every_language()
    {
        QFETCH(int, language);
        ZelPlan->BS_OF->setTag(language);
        wall_with_rail();
        Statik1->Rohre_RClick(Statik1);
        QVERIFY(DatenmodulR->isVisible());
        TPanel* label = DatenmodulR->Panel18;
        QCOMPARE(label->caption().trimmed(), lookup_text(43).trimmed());
        // The word's ink and a pixel each side from the bevel-less panel.
        const int word = QFontMetrics(label->font()).horizontalAdvance(label->caption().trimmed());
        QVERIFY2(word + 4 <= label->width(), qPrintable(QStringLiteral("%1 px of word in %2 px").arg(word).arg(label->width())));
        QVERIFY(label->x() >= DatenmodulR->Edit6->x() + DatenmodulR->Edit6->width());
        QVERIFY(label->x() + label->width() <= DatenmodulR->Edit9->x());
        QVERIFY(DatenmodulR->Edit9->width() >= 40);
        QCOMPARE(DatenmodulR->Edit9->x() + DatenmodulR->Edit9->width(), 346);
    }

    void form_shows_series_and_load()
    {
        wall_with_rail();
        QCOMPARE(DatenmodulR->ComboBox1->items().Count(), 15);
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        QCOMPARE(DatenmodulR->Panel8->caption(), QStringLiteral("St"));
        QCOMPARE(DatenmodulR->Edit2->text(), QStringLiteral("60,3"));
        QVERIFY(DatenmodulR->Panel9->caption().startsWith(lookup_text(35)));
        // The span check disables the placement for a far too long span.
        DatenmodulR->Edit3->setText("60000");
        DatenmodulR->Timer1Timer(DatenmodulR);
        DatenmodulR->Edit3Change(DatenmodulR);
        QVERIFY(!DatenmodulR->Button1->enabled());
        DatenmodulR->Edit3->setText("1000");
        DatenmodulR->Timer1Timer(DatenmodulR);
        DatenmodulR->Edit3Change(DatenmodulR);
        QVERIFY(DatenmodulR->Button1->enabled());
        // Orientation on a wall construction alternates 0, 1, 0.
        DatenmodulR->Lage->setTag(0);
        DatenmodulR->LageClick(DatenmodulR);
        QCOMPARE(DatenmodulR->Lage->tag(), 1);
        DatenmodulR->LageClick(DatenmodulR);
        QCOMPARE(DatenmodulR->Lage->tag(), 0);
        // Insulated, with its preview.
        DatenmodulR->SpeedButton2Click(DatenmodulR);
        DatenmodulR->Timer1Timer(DatenmodulR);
        QCOMPARE(DatenmodulR->Edit_si->text(), QStringLiteral("60,3"));
        DatenmodulR->PaintBox1->Repaint();
        pontix_test::save_screenshot(DatenmodulR, QStringLiteral("pipe_form_insulated"));
        ZelPlan->Panel22->setCaption("0");
        Graph01->PaintBox1->setTag(1200);
        DatenmodulR->Panel6Click(DatenmodulR);
        QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("1"));
        QCOMPARE(Image_BT->width(), int(std::trunc((2 * 60.3 + 60.3) * 0.5)));
        pontix_test::save_screenshot(Image_BT->Image1, QStringLiteral("pipe_hover"));
        DatenmodulR->SpeedButton2Click(DatenmodulR);
    }

    // Hung from the ceiling at 3000, vertical member at x 1000: a click
    // right of the member at 2050 finds the angle bracket at 2000 pointing
    // that way; the row takes the bracket's data, the sort value counts down
    // from the ceiling.
    void canvas_click_on_a_ceiling_construction()
    {
        vertical_construction(1);
        pontix_test::append_element(ohne(), "WK", "WK 200/200", 1000, {{"Y", 2000}, {"Richtung", 2}});
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        DatenmodulR->Lage->setTag(0);
        // Left of the member the bracket points away: refused, nothing written.
        click_at(500, 2050);
        QCOMPARE(host_->messages().back().text, lookup_text(353));
        QVERIFY(pipe_rows().isEmpty());
        click_at(1500, 2050);
        QCOMPARE(pipe_rows().size(), 1);
        const QString G = FloatToStr(placed_weight());
        QCOMPARE(carrier_columns(), QStringList({"X1=1500", "X=1000", "Y=2000", "Y1=2000", "Richtung=0",
                                                 "Text02=WK 200/200", "W15=200", "W16=2", "W17=500", "W18=2000",
                                                 "W19=" + G, "W20=2000", "W21=500", "W24=2000", "Kraft1=" + G,
                                                 "ZN=", "XYPos=1;0;0;"}));
        // Orientation 2 needs no carrier: the pipe keeps its own height and
        // the carrier columns stay empty.
        DatenmodulR->Lage->setTag(2);
        click_at(1500, 2500);
        QCOMPARE(pipe_rows().size(), 2);
        QVERIFY2(carrier_columns(2500).join(' ').startsWith("X1=1500 X=500 Y=2500 Y1=2500 Richtung=2 Text02= W15= "
                                                            "W16= W17= W18= W19= W20= W21= W24=2500"),
                 qPrintable(carrier_columns(2500).join(' ')));
        QVERIFY(carrier_columns(2500).contains("XYPos=0;0;0;"));
    }

    // Standing on the floor: a cantilever bracket at 800 pointing right
    // carries a pipe clicked right of the member; the pipe sits on its
    // attachment height (45), the sort value is the bracket's height.
    void canvas_click_on_a_floor_construction()
    {
        vertical_construction(2);
        pontix_test::append_element(ohne(), "AK", "AK 300", 1000, {{"Y", 800}, {"Richtung", 0}, {"XL2", 45}});
        choose_pipe(QStringLiteral("60,3"), QStringLiteral("2,90"));
        DatenmodulR->Lage->setTag(0);
        click_at(1400, 880);
        QCOMPARE(pipe_rows().size(), 1);
        const QString G = FloatToStr(placed_weight());
        QCOMPARE(carrier_columns(), QStringList({"X1=1400", "X=800", "Y=800", "Y1=845", "Richtung=0",
                                                 "Text02=AK 300", "W15=9999", "W16=0", "W17=400", "W18=800",
                                                 "W19=" + G, "W20=822,5", "W21=400", "W24=800", "Kraft1=" + G,
                                                 "ZN=", "XYPos=1;0;0;"}));
        // Too far from the bracket's height (101 mm): refused.
        click_at(1400, 901);
        QCOMPARE(host_->messages().back().text, lookup_text(353));
        QCOMPARE(pipe_rows().size(), 1);
    }

    // A fire traverse of 1 m on two angle brackets, 120 minutes: the
    // 26.9 x 2.3 pipe cannot bridge 2.5 m between its supports (its own
    // deflection limits it to about 2.32 m). The click is refused and says
    // so; at 2 m the same pipe is placed.
    void small_pipe_on_a_fire_traverse_is_placed_or_told()
    {
        ZelPlan->feuer->setTag(1);
        pontix_test::append_kind_row(ohne(), pontix_test::kind_two_walls);
        pontix_test::append_element(ohne(), "WD", "Wand rechts", 1000, {{"Y", 0}, {"Y1", 0}});
        pontix_test::append_element(ohne(), "WK", "WK 300/200", 0, {{"Y", 2000}, {"Y1", 2000}, {"Richtung", 0}});
        pontix_test::append_element(ohne(), "WK", "WK 300/200", 1000, {{"Y", 2000}, {"Y1", 2000}, {"Richtung", 1}});
        pontix_test::append_element(ohne(), "NC7", "41/41/2,5", 0, {{"Y", 2000}, {"Y1", 2000}, {"XL1", 1}, {"XL2", 41}});
        Graph01->PaintBox1->Repaint();
        DBTeile->MS_Lang->setCaption("1000");
        choose_pipe(QStringLiteral("26,9"), QStringLiteral("2,30"));
        set_span(2500);
        QCOMPARE(DatenmodulR->Panel13->color(), clRed);
        pontix_test::save_screenshot(DatenmodulR, QStringLiteral("pipe_form_span_too_large"));
        click_mm(500);
        QVERIFY(pipe_rows().isEmpty());
        QCOMPARE(host_->messages().size(), size_t(1));
        QCOMPARE(host_->messages().back().text, lookup_text(890));
        QCOMPARE(host_->messages().back().caption, lookup_text(378));
        // The form stays up for a shorter span.
        QVERIFY(DatenmodulR->isVisible());
        set_span(2000);
        click_mm(500);
        QCOMPARE(host_->messages().size(), size_t(1));
        const QStringList rows = pipe_rows();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].contains("X1=500 X=500 Y=0 Y1=2000 ") && rows[0].contains(" XL1=26,9 XL2=2,3 W04=2000 "),
                 qPrintable(rows[0]));
    }

    // Every size of the default steel series clicked once onto a simple
    // traverse with supports 2.5 m apart (and the smallest two around
    // their limits): each writes its pipe row with the list's values or is
    // refused with the span message; none is dropped without a word.
    // Expected outcomes from the allowed span of each size, computed by
    // hand from the catalogue's Ix and Wx (deflection span/1000, 40 N/mm2):
    // 21.3 x 2 1.99 m, 26.9 x 2.3 2.32 m, 33.7 x 2.6 2.68 m, larger ones more.
    void every_list_size_is_placed_or_told_data()
    {
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("placed");
        const struct {
            const char* D;
            const char* s;
            int span;
            bool placed;
        } sizes[] = {{"21,3", "2,00", 2500, false}, {"26,9", "2,30", 2500, false}, {"33,7", "2,60", 2500, true},
                     {"42,4", "2,60", 2500, true},  {"48,3", "2,60", 2500, true},  {"60,3", "2,90", 2500, true},
                     {"76,1", "2,90", 2500, true},  {"88,9", "3,20", 2500, true},  {"114,3", "3,60", 2500, true},
                     {"139,7", "4,00", 2500, true}, {"168,3", "4,50", 2500, true}, {"219,1", "6,30", 2500, true},
                     {"273,0", "6,30", 2500, true}, {"323,9", "7,10", 2500, true}, {"21,3", "2,00", 2000, false},
                     {"21,3", "2,00", 1900, true},  {"26,9", "2,30", 2000, true},  {"33,7", "2,60", 2800, false}};
        for (const auto& z : sizes)
            QTest::newRow(qPrintable(QStringLiteral("%1 x %2 at %3").arg(z.D, z.s).arg(z.span)))
                << QString::fromLatin1(z.D) << QString::fromLatin1(z.s) << z.span << z.placed;
    }
    void every_list_size_is_placed_or_told()
    {
        QFETCH(QString, D);
        QFETCH(QString, s);
        QFETCH(int, span);
        QFETCH(bool, placed);
        wall_with_rail();
        choose_pipe(D, s);
        const QString designation = DatenmodulR->StringGrid1->cells(1, DatenmodulR->StringGrid1->row());
        set_span(span);
        click_mm(1500);
        int written = 0;
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
            if (ohne()->FieldByName("LK").AsString() != "RR")
                continue;
            ++written;
            const double d = parse_number(D), t = parse_number(s);
            QCOMPARE(ohne()->FieldByName("XL1").AsFloat(), d);
            QCOMPARE(ohne()->FieldByName("XL2").AsFloat(), t);
            QCOMPARE(ohne()->FieldByName("Bauteil").AsString(), designation);
            QCOMPARE(ohne()->FieldByName("W04").AsFloat(), double(span));
            QCOMPARE(ohne()->FieldByName("X1").AsFloat(), 1500.0);
            // Steel 7.85 filled with water, pi taken as 3.14.
            const double di = d - 2 * t;
            const double G = (di * di + (d * d - di * di) * 7.85) * 3.14 / 4 * span / 1e6 * 9.81 / 1000;
            QVERIFY2(std::abs(ohne()->FieldByName("Kraft1").AsFloat() - G) < 1e-9 * G,
                     qPrintable(ohne()->FieldByName("Kraft1").AsString()));
        }
        if (placed) {
            QCOMPARE(written, 1);
            QStringList said;
            for (const auto& m : host_->messages())
                said << m.text;
            QVERIFY2(said.isEmpty(), qPrintable(said.join(" | ")));
        } else {
            QCOMPARE(written, 0);
            QCOMPARE(host_->messages().size(), size_t(1));
            QCOMPARE(host_->messages().back().text, lookup_text(890));
            QCOMPARE(host_->messages().back().caption, lookup_text(378));
        }
    }

    // A screen scaled to 125 per cent (120 pixels per inch) shrinks the font
    // and enlarges the form; every other scale keeps the normal layout.
    void screen_scale_sets_font_and_size_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("edit2Left");
        QTest::addColumn<int>("edit5Top");
        const int left = DatenmodulR->Edit2->left();
        const int top = DatenmodulR->Edit5->top();
        // Client heights: the buttons at the foot stand above the status line.
        QTest::newRow("100 %") << 96 << 8 << 656 << 408 << left << top;
        QTest::newRow("125 %") << 120 << 7 << 760 << 464 << 125 << 230;
        QTest::newRow("150 %") << 144 << 8 << 656 << 408 << left << top;
    }
    void screen_scale_sets_font_and_size()
    {
        QFETCH(int, ppi);
        QFETCH(int, size);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, edit2Left);
        QFETCH(int, edit5Top);
        TDatenmodulR* f = DatenmodulR;
        const int keptPpi = Screen->pixelsPerInch();
        const int keptLeft = f->Edit2->left();
        const int keptTop = f->Edit5->top();
        Screen->setPixelsPerInch(ppi);
        f->FormActivate(f);
        if (ppi == 120) {
            f->Show();
            pontix_test::save_screenshot(f, QStringLiteral("pipe_form_125"));
        }
        Screen->setPixelsPerInch(keptPpi);
        QCOMPARE(f->Font().size(), size);
        for (TControl* c : std::initializer_list<TControl*>{f->ComboBox1, f->ComboBox2, f->ComboBox3, f->ComboBox4,
                                                            f->ComboBox5, f->ComboBox6, f->StringGrid1})
            QCOMPARE(c->Font().size(), size);
        QCOMPARE(f->width(), width);
        QCOMPARE(f->height(), height);
        QCOMPARE(f->Edit2->left(), edit2Left);
        QCOMPARE(f->Edit5->top(), edit5Top);
        f->Edit2->setLeft(keptLeft);
        f->Edit5->setTop(keptTop);
        f->FormActivate(f);
    }

    void user_pipe_list_fixture()
    {
        // Written by the older catalogue program: no byte-order mark, its code page.
        const QString folder = user_data_folder() + QStringLiteral("/Individuelle Daten");
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/roodb\u02dc.rdba"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1;48,30;2,60;Rohr Gr\xfc\xdf" "e;12,50;5,20;3,20;4,80;DIN X;;;;;\r\n"
                "1;54,00;2,00;Kupfer 54;10,00;4,00;2,90;4,90;EN 1057;2;;;;\r\n"
                "1;60,30;2,90;Falsch;23,50;7,80;4,10;6,40;DIN Y;x;;;;\r\n");
        f.close();
        wall_with_rail();
        Statik1->Rohre_RClick(Statik1);
        DatenmodulR->ComboBox1->setItemIndex(14);
        DatenmodulR->ComboBox1Change(DatenmodulR);
        QCOMPARE(DatenmodulR->StringGrid1->rowCount(), 7);
        QCOMPARE(DatenmodulR->StringGrid1->cells(1, 4), QStringLiteral("Rohr Gr\u00fc\u00dfe"));
        QCOMPARE(DatenmodulR->ComboBox2->itemIndex(), -1);
        for (const auto& [row, material] : {std::pair{5, "Cu"}, {6, "St"}, {4, "St"}}) {
            DatenmodulR->StringGrid1->setRow(row);
            QCOMPARE(DatenmodulR->ComboBox2->text(), QLatin1String(material));
        }
        DatenmodulR->StringGrid1->setRow(5);
        DatenmodulR->Timer1Timer(DatenmodulR);
        DatenmodulR->Edit6->setText("2000");
        DatenmodulR->Edit1->setText("900");
        DatenmodulR->Button1Click(DatenmodulR);
        ohne()->First();
        for (; !ohne()->Eof(); ohne()->Next())
            if (ohne()->FieldByName("LK").AsString() == "RR") {
                QCOMPARE(ohne()->FieldByName("W12").AsFloat(), 14.0);
                QCOMPARE(ohne()->FieldByName("W11").AsFloat(), 3.0);
                QCOMPARE(ohne()->FieldByName("W10").AsFloat(), 4.0);
                QCOMPARE(ohne()->FieldByName("Bauteil").AsString(), QStringLiteral("Kupfer 54"));
            }
        QFile::remove(f.fileName());
    }

private:
    struct PipeCheck {
        const char* x = "1500";
        const char* span = "1000";
        // The row as pipe_rows() prints it, for the 60.3 × 2.9 steel pipe
        // with water, not insulated, distance 150, orientation 0.
        QString row(double L = 1000) const
        {
            pipes::PipeLoadInput in;
            in.D = 60.3, in.s = 2.9, in.L = L;
            in.thicknessEntry = 100;
            const double G = pipes::pipe_row_weight(in).G;
            return QStringList{"LK=RR", "Kurzzeichen=Rohr", "X1=" + QString::fromLatin1(x),
                               "X=" + QString::fromLatin1(x), "Y=0", "Y1=2000", "Richtung=0", "XL1=60,3",
                               "XL2=2,9", "W04=" + QString::fromLatin1(span), "W05=1", "W12=1", "W10=1",
                               "W02=7,85", "W08=1", "W01=0", "W03=0", "W07=150", "W06=0", "W13=100", "W14=2",
                               "W26=2", "W27=60,3", "W28=0", "Kraft1=" + FloatToStr(G), "ZN=01", "XYPos=1;0;0;"}
                .join(' ');
        }
    };

    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }

    void wall_with_rail()
    {
        pontix_test::append_kind_row(ohne(), pontix_test::kind_two_walls);
        pontix_test::append_element(ohne(), "MS", "41/41/2,5", 0, {{"Y", 2000}, {"XL1", 3}, {"XL2", 41}});
        Graph01->PaintBox1->Repaint();
        DBTeile->MS_Lang->setCaption("3000");
        datenformular->lage0->setText("2000");
    }

    void choose_pipe(const QString& D, const QString& s)
    {
        Statik1->Rohre_RClick(Statik1);
        QCOMPARE(Graph01->PaintBox1->tag(), 1200);
        const int row = ppl_row_of(D, s);
        QVERIFY(row >= 4);
        DatenmodulR->StringGrid1->setRow(row);
        DatenmodulR->Edit6->setText("2000");
        DatenmodulR->Timer1Timer(DatenmodulR);
    }

    // The support span as the user types it; the span check follows.
    void set_span(int mm)
    {
        DatenmodulR->Edit3->setText(QString::number(mm));
        DatenmodulR->Timer1Timer(DatenmodulR);
        DatenmodulR->Edit3Change(DatenmodulR);
    }

    // A construction with a vertical member at x 1000: hung from a ceiling
    // at 3000 (kind 1) or standing on the floor (kind 2).
    void vertical_construction(int kind)
    {
        pontix_test::append_kind_row(ohne(), kind == 1 ? pontix_test::kind_ceiling : pontix_test::kind_floor,
                                     kind == 1 ? 3000 : 0, 1000);
        pontix_test::append_element(ohne(), "MS", "41/41/2,5", 1000, {{"Y", kind == 1 ? 3000 : 0}, {"XL1", 3}, {"XL2", 41}});
        Statik1->konstruk->setCaption(QString::number(kind));
        ZelPlan->Montageschiene->setCaption("41/41/2,5");
        datenformular->Edit3->setText("3000");
        datenformular->lagex0->setText("1000");
        Graph01->PaintBox1->Repaint();
    }

    // A click on the canvas at x with the preview's height y.
    void click_at(double x, double y)
    {
        const int X = int(x * 50 / 100) + 20;
        Graph01->PaintBox1MouseMove(Graph01->PaintBox1, TShiftState(), X, 300);
        Graph01->Edit1->setText(FormatFloat("0.0", x / 1000));
        DatenmodulR->Edit6->setText(QString::number(y));
        Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, X, 300);
    }

    // The weight per span of the 60.3 x 2.9 water-filled steel pipe.
    double placed_weight() const
    {
        pipes::PipeLoadInput in;
        in.D = 60.3, in.s = 2.9, in.L = 1000;
        in.thicknessEntry = 100;
        return pipes::pipe_row_weight(in).G;
    }

    // The position and carrier columns of the pipe row at Y (the first
    // pipe row when Y is 0).
    QStringList carrier_columns(double y = 0)
    {
        const QStringList fields = {"X1",  "X",   "Y",   "Y1",  "Richtung", "Text02", "W15",    "W16", "W17",
                                    "W18", "W19", "W20", "W21", "W24",      "Kraft1", "ZN",     "XYPos"};
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
            if (ohne()->FieldByName("LK").AsString() != "RR" || (y != 0 && ohne()->FieldByName("Y").AsFloat() != y))
                continue;
            QStringList r;
            for (const QString& f : fields)
                r << f + "=" + ohne()->FieldByName(f).AsString();
            return r;
        }
        return {};
    }

    // A click on the canvas at x mm; the pipe lands at the canvas read-out.
    void click_mm(double mm)
    {
        const int X = int(mm * 50 / 100) + 20;
        Graph01->PaintBox1MouseMove(Graph01->PaintBox1, TShiftState(), X, 300);
        Graph01->Edit1->setText(FormatFloat("0.0", mm / 1000));
        DatenmodulR->Edit6->setText("2000");
        Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, X, 300);
    }

    int id_of_pipe_at(double x)
    {
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
            if (ohne()->FieldByName("LK").AsString() == "RR" && ohne()->FieldByName("X").AsFloat() == x)
                return ohne()->FieldByName("ID").AsInteger();
        return 0;
    }

    QStringList pipe_rows()
    {
        const QStringList fields = {"LK",  "Kurzzeichen", "X1",  "X",   "Y",   "Y1",  "Richtung", "XL1", "XL2",
                                    "W04", "W05",         "W12", "W10", "W02", "W08", "W01",      "W03", "W07",
                                    "W06", "W13",         "W14", "W26", "W27", "W28", "Kraft1",   "ZN",  "XYPos"};
        QStringList rows;
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
            if (ohne()->FieldByName("LK").AsString() != "RR")
                continue;
            QStringList r;
            for (const QString& f : fields)
                r << f + "=" + ohne()->FieldByName(f).AsString();
            rows << r.join(' ');
        }
        return rows;
    }

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

PONTIX_TEST_MAIN(TestPipePlacementWindows)
#include "tst_pipe_placement.moc"
