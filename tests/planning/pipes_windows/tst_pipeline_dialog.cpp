/*
 * Drives the pipe selection dialogs by calling their click, change and activation handlers
 * directly, then compares grid cells, captions, tags and column widths with fixed values. The test
 * functions share global forms created once at the start, so a selection made in one test is still
 * there in the next. Before each test only the decimal separator and the language tag are reset,
 * so a test that changes anything else puts it back or leaves it for the next one to cope with.
 * The helpers at the top find a pipe by its size texts, replay a grid's painting to find cut
 * texts, and look for numbers in the wrong notation.
 */
#include "testmain.h"
#include "program_windows.h"

#include "Axialu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_RSchelleu.h"
#include "DF_RL_UBogenu.h"
#include "DatenmodulR.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Grids.h"
#include "L_bogen.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Zelpl01.h"
#include "screenshot.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// Compares the cell texts exactly, so D and s must be written in the notation the grid was filled
// with, such as "60,3" and "2,90". The search skips the head in row 0 and returns the first match,
// or -1 when there is none.
int pld_row_of(TDF_RL_LBogen* d, const QString& D, const QString& s)
{
    for (int r = 1; r < d->StringGrid1->rowCount(); ++r)
        if (d->StringGrid1->cells(4, r) == D && d->StringGrid1->cells(5, r) == s)
            return r;
    return -1;
}

// The texts the grid draws that do not stand whole in their cell, page by
// page through all its rows: each text belongs to the cell its start
// point lies in, and must end before that cell's right edge.
QStringList pld_cut_texts(TStringGrid* g)
{
    TCanvas* cv = g->Canvas();
    // Paging scrolls the grid, so the caller's top row is kept here and set again at the end.
    const int top = g->topRow();
    QStringList cut;
    int drawn = 0;
    // With one fixed row and 12 visible rows the pages start at rows 1, 13 and 25. The minimum
    // step of 1 keeps the loop from standing still when no row counts as visible.
    for (int first = g->fixedRows(); first < g->rowCount(); first += std::max(1, g->visibleRowCount())) {
        g->setTopRow(first);
        cv->clearRecording();
        cv->startRecording();
        g->Repaint();
        cv->stopRecording();
        // TextWidth measures with the font now set on the canvas, which after painting need not be
        // the grid's own.
        cv->Font().Assign(g->Font());
        for (const CanvasOp& op : cv->recording()) {
            int x = 0, y = 0;
            // TextOut carries its start point in the first two arguments, TextRect only after the
            // four of its rectangle.
            if (op.name == QLatin1String("TextOut"))
                x = op.args[0], y = op.args[1];
            else if (op.name == QLatin1String("TextRect"))
                x = op.args[4], y = op.args[5];
            else
                continue;
            // Empty texts do not count as drawn either, so a grid that paints nothing but these is
            // reported below.
            if (op.text.isEmpty())
                continue;
            ++drawn;
            int col = -1, row = -1;
            g->MouseToCell(x, y, col, row);
            const TRect cell = g->CellRect(col, row);
            const int end = x + cv->TextWidth(op.text);
            // A text starting at 102 and 40 wide ends at 142 and is reported in a cell from 100 to
            // 140; ending exactly at 140 is accepted. Heads are painted with each page, so a cut
            // head can be listed several times.
            if (col < 0 || x < cell.Left || end > cell.Right)
                cut << QStringLiteral("\"%1\" from %2 to %3 in cell (%4, %5) from %6 to %7")
                           .arg(op.text).arg(x).arg(end).arg(col).arg(row).arg(cell.Left).arg(cell.Right);
        }
    }
    g->setTopRow(top);
    if (drawn == 0)
        cut << QStringLiteral("the grid drew no text");
    return cut;
}

// Texts that hold a number written with the other decimal separator than
// the one in use.
QStringList pld_other_separator(const QStringList& texts)
{
    const QChar other = FormatSettings().DecimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QStringList wrong;
    // The separator counts only between two digits: with the comma in use "13.18 kg/m" is
    // reported, while the point in "approx. 13" is not. The bounds keep both neighbours inside the
    // text, so texts under three characters pass. A text with two such places is listed twice.
    for (const QString& t : texts)
        for (int i = 1; i + 1 < t.size(); ++i)
            if (t[i] == other && t[i - 1].isDigit() && t[i + 1].isDigit())
                wrong << t;
    return wrong;
}

}  // namespace

class TestPipelineDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(pontix_test::start_program_windows(dir_.path())); }
    void cleanupTestCase() { destroy_all_forms(); }
    // Qt Test also runs this before each data row. It sets the tag only; the handler that applies
    // a language is called by the test that needs it.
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
        // Stops here when the pipe is not in the table, before -1 could be set as the grid row.
        QVERIFY(row > 0);
        d->StringGrid1->setRow(row);
        // The button toggles the insulation and keeps its state in the tag, so it is clicked only
        // if insulation is on. The first weight is then that of the bare pipe.
        if (d->SpeedButton2->tag() == 1)
            d->SpeedButton2Click(d);
        // The figure covers wall and filling: at a density of 7.85 the steel of 60,3 x 2,90 weighs
        // about 4.1 kg/m, and a medium of density 1,0 in the 54.5 mm bore about 2.33 kg/m.
        QCOMPARE(d->Panel9->caption(), QStringLiteral("6,43 kg/m"));
        QCOMPARE(d->Edit2->text(), QStringLiteral("60,3"));
        QCOMPARE(d->Edit5->text(), QStringLiteral("2,90"));
        QCOMPARE(LBogen->E_Medium->text(), d->Edit41->text());
        d->SpeedButton2Click(d);   // insulated: rubber foam, 100 % EnEV, steel sheet
        // The test does not choose these three entries itself, so the expected indices hold only
        // while nothing before it has selected others.
        QCOMPARE(d->ComboBox4->itemIndex(), 2);
        QCOMPARE(d->ComboBox5->itemIndex(), 0);
        QCOMPARE(d->ComboBox2->itemIndex(), 2);
        QCOMPARE(d->Panel10->caption(), QStringLiteral("60,3"));
        QCOMPARE(d->Panel9->caption(), QStringLiteral("13,18 kg/m"));
        // The dialog has not been shown here, so isVisible would be false; isVisibleTo asks
        // whether the box would appear along with it.
        QVERIFY(d->GroupBox1->isVisibleTo(d));
        pontix_test::save_screenshot(d, QStringLiteral("pipeline_dialog"));
    }

    void medium_cycles_and_thickness_list()
    {
        TDF_RL_LBogen* d = DF_RL_LBogen;
        // The cycle has three states: 1,0 locked, then 0,0, then a free entry. The test must start
        // at tag 0, and its three clicks lead back there for the tests that follow.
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
        // The typed 0,85 is dropped when the cycle returns to its first state.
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
        // The handler refuses a character by clearing the key it gets by reference, so no comma
        // can be typed into the millimetre entry.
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
        // Taken after the accepted choice, as the state the cancelled call has to bring back.
        const int series = d->ComboBox1->itemIndex();
        const int row = d->StringGrid1->row();
        // Another series and pipe, then the window button.
        host.onShowModal([&](QWidget*) {
            d->ComboBox1->setItemIndex(2);
            d->ComboBox1Change(d);
            d->StringGrid1->setRow(1);
            // The medium is changed too, so that cancelling has to undo more than the grid
            // selection.
            d->SpeedButton1Click(d);
            return int(mrCancel);
        });
        LBogen->Button1Click(LBogen);
        QCOMPARE(LBogen->Edit2->text(), QStringLiteral("60,3"));
        QCOMPARE(LBogen->Edit1->text(), QStringLiteral("2,90"));
        QCOMPARE(d->ComboBox1->itemIndex(), series);
        QCOMPARE(d->StringGrid1->row(), row);
        // Index and row could be right over the wrong table; the cell text shows that the rows of
        // the first series are loaded again.
        QCOMPARE(d->StringGrid1->cells(4, row), QStringLiteral("60,3"));
        QCOMPARE(d->SpeedButton1->tag(), 0);
        QVERIFY(host.unexpected().isEmpty());
    }

    void members_load_their_own_tables()
    {
        // value() gives an empty string for an index past the end, so a list that is too short
        // fails the comparison instead of stopping the program.
        QCOMPARE(DF_RL_LBogen->series_tables().value(11), QStringLiteral("R047_10"));
        QCOMPARE(DF_RL_LBogen->wall_density(11), 7.85);
        QCOMPARE(DF_RL_LBogen->wall_density(4), 8.96);
        QCOMPARE(DF_RL_Axial->series_tables().value(4), QStringLiteral("R046_10"));
        // The same index 4 means 8.96 in the L-bend dialog and 7.858 here, so an index is valid
        // only within its own dialog.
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

    void size_grids_show_whole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QChar>("separator");
        // The interface languages, the decimal separator of their locale.
        const char* codes[] = {"DE", "GB", "PL", "IT", "RU", "CZ", "FR", "LV", "HU", "SP", "SK", "SI"};
        // The row number is also the language number, so the order of the codes matters and the
        // count must match the array. Only row 1, GB, uses the point.
        for (int n = 0; n < 12; ++n)
            QTest::newRow(codes[n]) << n << QString::fromLatin1(codes[n]) << QChar(n == 1 ? '.' : ',');
    }

    /// In English the head "Wall thickness" ran into the "DIN" column and the
    /// values were cut ("2,0|2448"): the columns were widened while the grid
    /// painted, the columns right of them moved only at the next paint.
    /// Every pipe dialog with a size grid, opened as its module opens it,
    /// shows each head and each size whole, in the locale's notation.
    void size_grids_show_whole()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QChar, separator);
        ScriptedDialogHost host;
        FormatSettings().DecimalSeparator = separator;
        ZelPlan->BS_OF->setTag(language);
        // Called after the tag is set, so that the handler works with the new language.
        ZelPlan->ComboBox2xClick(nullptr);
        const auto activate = [](TForm* f) {
            f->Show();
            if (f->OnActivate)
                f->OnActivate(f);
        };
        struct Dialog {
            const char* name;
            TForm* module;   // the window that opens it, activated first
            TForm* dialog;
            TStringGrid* grid;
            // A function rather than a list, because the texts must be read after the dialog has
            // been activated in the current language.
            std::function<QStringList()> numbers;   // what it shows as numbers
        };
        const auto family = [](TDF_RL_LBogen* d) {
            // The pointer is captured by value because the returned function outlives this call.
            // mid(1) leaves out the head of each size column.
            return [d] {
                QStringList shown = d->StringGrid1->Cols(4).mid(1) + d->StringGrid1->Cols(5).mid(1);
                return shown << d->Edit2->text() << d->Edit5->text() << d->Edit41->text() << d->Panel9->caption()
                             << d->Panel10->caption();
            };
        };
        TDatenmodulR* placement = DatenmodulR;
        const Dialog dialogs[] = {
            {"L-bend", LBogen, DF_RL_LBogen, DF_RL_LBogen->StringGrid1, family(DF_RL_LBogen)},
            {"U-bend", UBogen, DF_RL_UBogen, DF_RL_UBogen->StringGrid1, family(DF_RL_UBogen)},
            {"axial", Axial, DF_RL_Axial, DF_RL_Axial->StringGrid1, family(DF_RL_Axial)},
            {"trestle", Festp_01, DF_RL_FPunkt, DF_RL_FPunkt->StringGrid1, family(DF_RL_FPunkt)},
            {"clamp", nullptr, DF_RL_RSchelle, DF_RL_RSchelle->StringGrid1, family(DF_RL_RSchelle)},
            {"placement", nullptr, placement, placement->StringGrid1, [placement] {
                 // The first four rows of both columns are left out of the number check.
                 return placement->StringGrid1->Cols(3).mid(4) + placement->StringGrid1->Cols(4).mid(4);
             }},
        };
        // Faults are collected instead of checked at once, so one run reports on all the dialogs
        // and still reaches the resetting at the end.
        QStringList faults;
        for (const Dialog& d : dialogs) {
            if (d.module)
                activate(d.module);
            // The test of the tables leaves this box on its empty second item.
            if (d.dialog == DF_RL_RSchelle)
                DF_RL_RSchelle->ComboBox1->setItemIndex(0);   // its one series
            if (d.dialog == placement) {
                placement->ComboBox1->setItemIndex(0);
                placement->ComboBox1Change(placement);
            }
            activate(d.dialog);
            // As the user first sees it, before the check pages through it.
            pontix_test::save_screenshot(d.dialog, QStringLiteral("pipe_grid_%1_%2").arg(code, QLatin1String(d.name)));
            // The German layout stays as designed: a size column as wide as
            // its head needs, at least 64 pixels, the standard's 99.
            if (language == 0 && d.dialog != placement) {
                d.grid->Canvas()->Font().Assign(d.grid->Font());
                // A head 50 pixels wide gives max(60, 50) + 4 = 64, one of 80 pixels gives 84.
                // Entry 0 is a filler so that the array can be indexed by column.
                const int designed[] = {0, std::max(60, d.grid->Canvas()->TextWidth(QStringLiteral("Durchmesser"))) + 4,
                                        std::max(60, d.grid->Canvas()->TextWidth(QStringLiteral("Wanddicke"))) + 4, 99};
                for (int col = 1; col <= 3; ++col)
                    if (d.grid->colWidths(col) != designed[col])
                        faults << QStringLiteral("%1: column %2 is %3 wide, not %4")
                                      .arg(QLatin1String(d.name)).arg(col).arg(d.grid->colWidths(col)).arg(designed[col]);
            }
            for (const QString& c : pld_cut_texts(d.grid))
                faults << QLatin1String(d.name) + QStringLiteral(": ") + c;
            const QStringList numbers = d.numbers();
            // Without this check a dialog showing no decimal numbers at all would pass the search
            // for the wrong separator below.
            if (!numbers.join(QString()).contains(separator))
                faults << QStringLiteral("%1 shows no \"%2\": %3").arg(QLatin1String(d.name), separator, numbers.join(QLatin1Char(' ')));
            for (const QString& n : pld_other_separator(numbers))
                faults << QStringLiteral("%1 shows \"%2\"").arg(QLatin1String(d.name), n);
            d.dialog->Hide();
            if (d.module)
                d.module->Hide();
        }
        // Reset before the final check, because QVERIFY2 leaves the function when it fails.
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->ComboBox2xClick(nullptr);
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    // The directory is removed with the test object, hence after cleanupTestCase has destroyed the
    // forms.
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestPipelineDialog)
#include "tst_pipeline_dialog.moc"
