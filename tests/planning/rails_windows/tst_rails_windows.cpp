/*
 * Drives the planning program's dialogs for rails, wall holders, ceiling suspensions, supports and
 * beams through their own event handlers, then checks the rows that arrive in the table behind
 * ohne(). The forms and the data module are started once and shared by the tests, so init()
 * empties the table and resets the shared fields before each one. A typical test activates a form,
 * fills its edits, calls the button's handler and then uses seek() to put the cursor on the
 * written row, whose fields it reads. A ScriptedDialogHost gathers the messages raised on the way,
 * so a test can demand a certain text or none. Screen colours, pictures and recorded drawing calls
 * are checked as well for the rail catalogue.
 */
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "DE_gew_msu.h"
#include "typed_text.h"
#include "DF_Zelmor_Traegeru.h"
#include "DatenFDG.h"
#include "DatenNCu.h"
#include "DatenSO.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kurzzeichen.h"
#include "PaintControls.h"
#include "RailCatalogue.h"
#include "RailsData.h"
#include "TextLookup.h"
#include "UserBeamList.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "WallHolders.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "screenshot.h"
#include "speicher_Traeger.h"
#include "Canvas.h"
#include "Folders.h"

#include <QTableView>
#include <QTemporaryDir>

// Qt Test calls the private slots itself, in the order they are declared. A slot whose name ends
// in _data supplies the rows for the test of the same name, and init() runs again before every
// such row, so rows do not see each other's table contents.
class TestRailsWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void rail_of_each_filter_group_data();
    void rail_of_each_filter_group();
    void rail_catalogue_grid_painting();
    void rail_pictures_are_shipped_and_shown();
    void second_member_is_refused();
    void new_rail_takes_the_level_without_a_message();
    void upright_rail_keeps_the_level_data();
    void upright_rail_keeps_the_level();
    void length_gate_refusal_says_why();
    void rail_change_rewrites_the_wall_holders();
    void rail_change_without_marked_rail_keeps_the_holders();
    void ceiling_suspension_writes_its_group();
    void ceiling_suspension_refuses_bad_input();
    void ceiling_suspension_dimensions_as_typed_data();
    void ceiling_suspension_dimensions_as_typed();
    void ceiling_suspension_failed_write_changes_nothing();
    void user_defined_support_is_written();
    void user_defined_support_bad_number_leaves_no_row();
    void special_beam_from_the_list();
    void special_beam_list_empty_or_cancelled();
    void firm_beam_new_and_change();

private:
    // Hands out the shared query itself, not a copy: a cursor move in a helper is visible to the
    // test that called it. It dereferences DataModule1, so it may be used only while the data
    // module exists.
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    int rows(const QString& lk);
    bool seek(const QString& lk);
    void append(const QString& lk, const QString& bauteil = QString());
    // init() blanks this panel, so an empty string at the end of a test means the action reported
    // no change, while a completed placing leaves "Verändert".
    QString status() { return Graph01->StatusBar1->Panels(0)->text(); }
    // As a member the folder outlives cleanupTestCase(), so it is removed with its contents only
    // after the forms have been destroyed.
    QTemporaryDir dir_;
};

void TestRailsWindows::initTestCase()
{
    // Working copies of the rail pictures go to a per-user folder: keep it here.
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    // Comes after the environment variable, so that whatever the start looks up already sees the
    // temporary folder. If this check fails, Qt Test skips the tests, which could not run without
    // the forms.
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    // mkpath creates "prog" as well as the folder inside it; WERBUNG->Edit1 is then pointed at
    // that same "prog".
    QDir(dir_.path()).mkpath("prog/Individuelle Daten");
    WERBUNG->Edit1->setText(dir_.filePath("prog"));
    ZelPlan->Timer2->setTag(1);
}

void TestRailsWindows::cleanupTestCase()
{
    // Done here rather than left to program exit, while the application object and the temporary
    // folder are still there.
    destroy_all_forms();
}

void TestRailsWindows::init()
{
    // Number texts in the tests rely on these two: "2000,5" has a decimal part and "1.800" is
    // eighteen hundred, whatever the locale of the machine.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);
    // What the workbench shows once it runs: the editor's painting reads them.
    Statik1->Panel12->setCaption("200");
    Statik1->Panel15->setCaption("80");
    // The rows are deleted through the connection, behind the query's back. Closing it first and
    // opening it afterwards makes it read the empty table instead of keeping the rows of the
    // previous test.
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    // upright_rail_keeps_the_level() leaves "1" or "2" here and does not put it back, so the reset
    // has to happen before the next test.
    Statik1->konstruk->setCaption("0");
    ZelPlan->feuer->setTag(0);
    ZelPlan->SB_4S->setDown(true);
    // The common starting level. firm_beam_new_and_change() types no height of its own and still
    // expects Y1 to be 2000.
    datenformular->lage0->setText("2000");
    datenformular->Edit2->setText("0");
    datenformular->Edit3->setText("0");
    Graph01->StatusBar1->Panels(0)->setText("");
    // Column 0 takes the star that marks an element. A star left by
    // rail_change_rewrites_the_wall_holders() would make the following test, which needs no rail
    // to be marked, meaningless. Row 0 is left alone.
    for (int r = 1; r < DBTeile->StringGrid1->rowCount(); ++r)
        DBTeile->StringGrid1->setCells(0, r, "");
}

// Counts by walking the whole query, which leaves the cursor at the end. A test that wants to read
// fields afterwards has to call seek() first.
int TestRailsWindows::rows(const QString& lk)
{
    int n = 0;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        n += ohne().FieldByName("LK").AsString() == lk;
    return n;
}

// Stops on the first row of that kind and leaves the cursor there, so the FieldByName() calls
// after a successful seek() read that row. With several rows of one kind, such as the two rods,
// only the first is reached. On false the cursor has run past the last row.
bool TestRailsWindows::seek(const QString& lk)
{
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("LK").AsString() == lk)
            return true;
    return false;
}

// Puts an element into the table without going through a form, with only its kind and designation
// set. Post() is what stores it; before that the query is still in its insert state.
void TestRailsWindows::append(const QString& lk, const QString& bauteil)
{
    ohne().Append();
    ohne().FieldByName("LK").setAsString(lk);
    ohne().FieldByName("Bauteil").setAsString(bauteil);
    ohne().Post();
}

// An empty family stands for the button that shows a mixture: there the test only demands that no
// "NCP" rail is among them. A material of -1 leaves W01 unchecked, since the mixture has no single
// value for it.
void TestRailsWindows::rail_of_each_filter_group_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("material");
    QTest::newRow("ALU") << "SpeedButton6" << "NCA" << 3;
    QTest::newRow("strip") << "SpeedButton2" << "NCS" << 0;
    QTest::newRow("finish") << "SpeedButton3" << "NCT" << 1;
    QTest::newRow("V4A") << "SpeedButton4" << "NCE" << 2;
    QTest::newRow("all") << "SpeedButton5" << "" << -1;
    QTest::newRow("extra") << "SpeedButton7" << "NCP" << 0;
}

// Filters the catalogue with one button, checks each rail left in it, then places one of them and
// compares the written row with the catalogue record it came from.
void TestRailsWindows::rail_of_each_filter_group()
{
    QFETCH(QString, button);
    QFETCH(QString, family);
    QFETCH(int, material);
    ScriptedDialogHost host;
    auto* f = Datenmodul_NC.get();
    // The form is shared and rail_change_rewrites_the_wall_holders() works with tag 1, so the
    // value is set here rather than assumed.
    f->setTag(0);
    f->SpeedButton5->setTag(0);
    f->FormActivate(nullptr);
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    QCOMPARE(q->RecordCount(), 59);   // every current rail but the extra ones
    f->findChild<TSpeedButton*>(button)->Click();
    // Without this an empty result would pass, because the loop below would then check nothing.
    QVERIFY(q->RecordCount() > 0);
    for (q->First(); !q->Eof(); q->Next()) {
        QCOMPARE(q->FieldByName("Archiv").AsString(), QStringLiteral("0"));
        if (!family.isEmpty())
            QCOMPARE(q->FieldByName("Auswahl").AsString(), family);
        else
            QVERIFY(q->FieldByName("Auswahl").AsString() != QLatin1String("NCP"));
    }
    // Takes the second rail where there is one, so that a placing which used the first record
    // regardless of the choice would be noticed. A filter that leaves a single rail falls back to
    // record 1.
    q->setRecNo(2 <= q->RecordCount() ? 2 : 1);
    // Read before the placing, so the expected values belong to the rail chosen here even if the
    // handler moves the catalogue's cursor.
    const RailCatalogueRow rail = rail_of_current(q);
    if (family.isEmpty()) {
        pontix_test::save_screenshot(f, "rail_catalogue");
        QCOMPARE(f->Label5->caption(), rail_yield(rail.fy).label);
    }
    // The orientation click starts from the same tag for every data row, so its outcome does not
    // hang on what the previous row left. The result expected below is Richtung 0.
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    f->Edit1->setText("0");
    f->Edit2a->setText("2000");
    f->Edit6->setText("2500");
    f->Edit3T->setText("MS A");
    f->BitBtn1Click(nullptr);
    QVERIFY(host.messages().empty());
    QVERIFY(seek("NC7"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), rail.designation);
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Montageschiene"));
    QCOMPARE(ohne().FieldByName("Text01").AsString(), QStringLiteral("MS A"));
    // QCOMPARE allows doubles a tiny relative difference, but against 0.0 that shrinks to nothing,
    // so X1 has to be exactly zero.
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 0.0);
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 0);
    // The length is typed in millimetres and stored in metres: 2500 becomes 2.5. W19 further down
    // is the weight of the whole piece, 2.5 times the catalogue's G.
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 2.5);
    QCOMPARE(ohne().FieldByName("XL2").AsFloat(), rail.H);
    QCOMPARE(ohne().FieldByName("W10").AsFloat(), rail.Wy);
    QCOMPARE(ohne().FieldByName("W11").AsFloat(), rail.Iy);
    QCOMPARE(ohne().FieldByName("W12").AsFloat(), rail.G);
    QCOMPARE(ohne().FieldByName("W19").AsFloat(), 2.5 * rail.G);
    QCOMPARE(ohne().FieldByName("W21").AsFloat(), rail.EM);
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), rail.Fmax);
    // Only the first three characters of the yield strength are kept, which also drops the star
    // that cold-worked rails carry at the end of the text. ZelPlan->Edit1 has to show the same
    // shortened text.
    QCOMPARE(ohne().FieldByName("W02").AsString(), rail.fy.left(3));
    QCOMPARE(ohne().FieldByName("W27").AsString(), rail.articleNo);
    if (material >= 0)
        QCOMPARE(ohne().FieldByName("W01").AsInteger(), material);
    QCOMPARE(ZelPlan->Edit1->text(), rail.fy.left(3));
    QCOMPARE(status(), QStringLiteral("Verändert"));
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// The catalogue grid paints the cold-worked stock length on sky blue without
// its star, the finish translated and right-aligned on the window colour,
// and a 2-pixel black line under the rows that close a group.
void TestRailsWindows::rail_catalogue_grid_painting()
{
    auto* f = Datenmodul_NC.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    // The shipped catalogue marks cold working on the yield strength only;
    // mark the stock lengths too, as the grid expects them.
    DataModule1->ADOConnection_SK->Execute("update NC_21 set L = L || '*' where Fy like '%*'");
    // A failing QCOMPARE returns from the test at once, so the cleanup sits in a destructor. It
    // puts the language back, removes the added stars, which is exact because the shipped lengths
    // have none, and closes the query so that no record with a star stays loaded.
    struct Restore {
        int language = ZelPlan->ComboBox2x->tag();
        ~Restore()
        {
            ZelPlan->ComboBox2x->setTag(language);
            DataModule1->ADOConnection_SK->Execute("update NC_21 set L = replace(L, '*', '')");
            DataModule1->ADOQuery_SK_NC->Close();
        }
    } restore;
    f->setTag(0);
    f->SpeedButton5->setTag(0);
    f->FormActivate(nullptr);
    // The view has to be shown before cell rectangles and pixels mean anything; the layout and the
    // scrolling to the current record depend on it.
    f->show();
    q->setRecNo(19);   // ID 23, cold-worked: the grid scrolls it into view
    TDBGrid* grid = f->DBGrid1;
    QTableView* view = grid->table_view();
    // Cell rectangles are relative to the viewport, while the image is taken of the whole grid
    // with its header. This shift carries one into the other; pixel positions then match as long
    // as one widget pixel is one image pixel.
    const QPoint offset = view->viewport()->mapTo(grid, QPoint(0, 0));
    // These are positions in the query, used with value_at(). They are not the grid columns:
    // cell() below is called with 0, 1 and 2 for the columns as displayed.
    const int idField = q->FieldByName("ID").Index();
    const int lField = q->FieldByName("L").Index();
    const int finishField = q->FieldByName("Oberfl").Index();
    auto cell = [&](int row, int col) { return view->visualRect(view->model()->index(row, col)).translated(offset); };

    // Both languages are needed because "V4A" is replaced by text 270 under 20 but stays "V4A"
    // under 10.
    for (int language : {20, 10}) {
        ZelPlan->ComboBox2x->setTag(language);
        TCanvas* cv = grid->Canvas();
        // Clearing first and stopping right after the grab confines the recording to one painting.
        // grab() renders the grid before it returns, so no event loop has to run in between.
        cv->clearRecording();
        cv->startRecording();
        const QImage shot = grid->grab().toImage();
        cv->stopRecording();
        // Collects each text drawn in this pass. The later contains() checks therefore prove that
        // a text was painted somewhere in the grid, while the colours are checked cell by cell.
        QStringList texts;
        for (const CanvasOp& op : cv->recording())
            if (op.name == QLatin1String("TextOut"))
                texts << op.text;

        // Count how often the two special cases really came up, so that a grid scrolled to plain
        // rows cannot pass without testing them.
        int coldSeen = 0, separatorsSeen = 0;
        for (int row = 0; row < q->RecordCount(); ++row) {
            // Rows outside the viewport or cut off by its edge have no dependable pixels in the
            // image and are skipped.
            const QRect lengthCell = cell(row, 2);
            if (!QRect(offset, view->viewport()->size()).contains(lengthCell))
                continue;
            const QString length = q->value_at(row, lField).toString();
            // Records count from 1 and model rows from 0, so record 19 is row 18. The current row
            // may have its own colour and is exempt from the white check, but a cold-worked length
            // has to be sky blue even there.
            const bool current = row == q->RecNo() - 1;
            // One pixel inside the left edge at half height, chosen to hit the cell's background.
            const QColor atLength = shot.pixelColor(lengthCell.left() + 1, lengthCell.center().y());
            if (length.endsWith('*')) {
                ++coldSeen;
                QCOMPARE(atLength, to_qcolor(clSkyBlue));
                // The star is data, not display: a stored "6000*" would have to be drawn as
                // "6000".
                QVERIFY(texts.contains(length.chopped(1)));
            } else if (!current) {
                QCOMPARE(atLength, QColor(Qt::white));
            }
            // The finish column is painted on the window colour, also in the current row.
            const QRect finishCell = cell(row, 1);
            QCOMPARE(shot.pixelColor(finishCell.left() + 1, finishCell.center().y()), QColor(Qt::white));
            const int id = int(q->value_at(row, idField).toDouble());
            // bottom() is the last pixel row still inside the cell, which is where a closing line
            // runs. Comparing with rail_group_separator() tests both directions: a line where one
            // belongs and none anywhere else.
            const QRect first = cell(row, 0);
            const bool line = shot.pixelColor(first.center().x(), first.bottom()) == QColor(Qt::black);
            QCOMPARE(line, rail_group_separator(RailFilter::All, id));
            separatorsSeen += line;
            const QString finish = q->value_at(row, finishField).toString();
            if (finish == QLatin1String("bandverzinkt"))
                QVERIFY(texts.contains(text_of(24)));
            if (finish == QLatin1String("V4A"))
                QVERIFY(texts.contains(language == 20 ? text_of(270) : QStringLiteral("V4A")));
        }
        QVERIFY(coldSeen > 0);
        QVERIFY(separatorsSeen > 0);
    }
    QCOMPARE(q->RecNo(), 19);   // painting leaves the chosen rail alone
    pontix_test::save_screenshot(f, "rail_catalogue_grid");
    f->Close();
}

// Every rail of the catalogue has a picture: a shipped bitmap under its key
// or one of the hidden holder. Showing a rail copies its picture once into
// the per-user folder and loads the copy; the copy is reused afterwards.
void TestRailsWindows::rail_pictures_are_shipped_and_shown()
{
    const QString shipped = QDir(pontix_test::install_dir()).filePath("Data");
    // A query of its own on the same connection, so that neither the filter nor the cursor of the
    // form's catalogue query is disturbed. "distinct" visits a designation once even if several
    // records share it.
    TADOQuery all(DataModule1->ADOConnection_SK);
    all.SQL.Add("select distinct Montageschiene from NC_21");
    all.Open();
    // Guards the loop: a nearly empty catalogue would otherwise pass with hardly any picture
    // checked.
    QVERIFY(all.RecordCount() > 30);
    for (all.First(); !all.Eof(); all.Next()) {
        const QString d = all.FieldByName("Montageschiene").AsString();
        const RailPicture pic = rail_picture(d);
        QVERIFY2(pic.known, qPrintable(d));
        // A built-in picture has no file to load, so it is enough that the holder has an image of
        // the given name.
        if (pic.builtIn) {
            QVERIFY2(speicher_Traeger->findChild<TImage*>(pic.holderImage), qPrintable(d));
            continue;
        }
        // Created anew for each rail, so a size left over from the previous picture cannot satisfy
        // the checks.
        TPicture file;
        file.LoadFromFile(QDir(shipped).filePath(pic.key + ".qxr"));
        QCOMPARE(file.width(), 350);
        QCOMPARE(file.height(), 350);
    }

    auto* f = Datenmodul_NC.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    const QString folder = user_data_folder();
    // mkpath also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(folder));
    const QString copy = QDir(folder).filePath("41-4125.bmp");
    // Any earlier copy has to go, or the exists() check below would not prove that showing the
    // rail created it. A missing file does no harm here.
    QFile::remove(copy);
    // Holds the install folder for this test only and is emptied again at the end.
    ZelPlan->Edit2->setText(pontix_test::install_dir());
    f->setTag(0);
    f->SpeedButton5->setTag(0);
    f->FormActivate(nullptr);
    f->show();
    // Moving the cursor is all that happens here; no handler is called by hand, so the copy and
    // the picture must follow from the change of record.
    QVERIFY(q->Locate("Montageschiene", "41/41/2,5"));
    QVERIFY(QFile::exists(copy));
    QCOMPARE(f->Image1->Picture()->width(), 350);
    pontix_test::save_screenshot(f, "rail_catalogue_picture");

    // A built-in picture comes from the holder.
    QVERIFY(q->Locate("Montageschiene", "41/62/3,0"));
    QCOMPARE(f->Image1->Picture()->width(), speicher_Traeger->IM_41_6230->Picture()->width());

    // Second visit: the existing working copy is used as it is.
    TBitmap mark;
    // The 12 pixel picture is a marker: had the program copied the shipped file again, the width
    // would be 350 instead. The cursor stood on another rail in between, so going back is a real
    // change of record.
    mark.SetSize(12, 12);
    mark.SaveToFile(copy);
    QVERIFY(q->Locate("Montageschiene", "41/41/2,5"));
    QCOMPARE(f->Image1->Picture()->width(), 12);
    f->Close();
    ZelPlan->Edit2->setText(QString());
    q->Close();
}

// The first rail is put straight into the table, then the form is asked for another. It has to
// refuse with one message, keep the single row and leave the status panel blank.
void TestRailsWindows::second_member_is_refused()
{
    append("NC7", "41/41/2,0");
    ScriptedDialogHost host;
    Datenmodul_NC->SpeedButton5->setTag(0);
    Datenmodul_NC->FormActivate(nullptr);
    Datenmodul_NC->BitBtn1Click(nullptr);
    // QCOMPARE wants both sides to be of the same type, hence the cast of the unsigned size.
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Montageschiene auf Koordinate bereits vorhanden"));
    QCOMPARE(host.messages()[0].caption, QStringLiteral("Aktion abgebrochen"));
    QCOMPARE(rows("NC7"), 1);
    QCOMPARE(status(), QString());
}

/// Every rail placed between walls said "Level 0 mm: not possible / Floor +
/// 50 mm" and was placed all the same: the form's y still read the "0" it
/// starts with, since the floating preview that fills it had not run.
void TestRailsWindows::new_rail_takes_the_level_without_a_message()
{
    // Types a stale 0 into the form's y while the level field says 2000, and expects the level to
    // win in the row as well as in the form.
    ScriptedDialogHost host;
    auto* f = Datenmodul_NC.get();
    f->setTag(0);
    f->SpeedButton5->setTag(0);
    f->FormActivate(nullptr);
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    f->Edit2a->setText("0");
    f->Edit6->setText("3000");
    Statik1->Edit3->setText("2000");
    f->BitBtn1Click(nullptr);
    // The description may be evaluated even when the check passes, so messages()[0] is guarded
    // against an empty list. The same pattern returns in later tests.
    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages()[0].text));
    QVERIFY(seek("NC7"));
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("W24").AsFloat(), 2000.0);
    QCOMPARE(f->Edit2a->text(), QStringLiteral("2000"));
    QCOMPARE(Statik1->Edit3->text(), QStringLiteral("2000"));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));

    // A level really below the floor is still refused with the message, and
    // the rail stays where it is.
    Statik1->Edit3->setText("20");
    // 20 mm lies under the 50 mm that have to remain above the floor. The refused level is
    // replaced in the edit by the old one, 2000, and the placed rail keeps its Y1.
    Statik1->SpeedButton23Click(Statik1);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, lookup_text(680) + QStringLiteral(" 20 mm: ") + lookup_text(409) + QStringLiteral("\n")
                                          + lookup_text(103) + QStringLiteral(" + 50 mm"));
    QVERIFY(seek("NC7"));
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
    QCOMPARE(Statik1->Edit3->text(), QStringLiteral("2000"));
}

void TestRailsWindows::upright_rail_keeps_the_level_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("y");
    // Hung from the ceiling at 2500 mm the rail's y is the ceiling's, which
    // lies above every level a horizontal member may take.
    QTest::newRow("hung from the ceiling") << "1" << 2500.0;
    // Standing on the floor its y is 0, below every level.
    QTest::newRow("standing on the floor") << "2" << 0.0;
}

/// A rail hung from the ceiling said "Ebene 2500 mm: nicht möglich / Decke
/// 2500 - 50 mm = 2450 mm" and was placed all the same: its y, the ceiling's,
/// was taken for a new member level. An upright rail places without a
/// message, at its own y, and leaves the level and the other elements where
/// they are.
void TestRailsWindows::upright_rail_keeps_the_level()
{
    QFETCH(QString, kind);
    QFETCH(double, y);
    // The kind alone decides the expected y: "1" leads to 2500, the ceiling height set next, and
    // "2" to 0, although the form's y is typed as 0 both times.
    Statik1->konstruk->setCaption(kind);
    datenformular->Edit3->setText("2500");
    Statik1->Edit3->setText("2000");
    // A bystander at 1500. If the rail's y were taken for a new level, the elements would be moved
    // along with it, and this row would no longer read 1500.
    ohne().Append();
    ohne().FieldByName("LK").setAsString("KF");
    ohne().FieldByName("Y1").setAsFloat(1500);
    ohne().Post();
    ScriptedDialogHost host;
    auto* f = Datenmodul_NC.get();
    f->setTag(0);
    f->SpeedButton5->setTag(0);
    f->FormActivate(nullptr);
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    f->Edit1->setText("1000");
    f->Edit2a->setText("0");
    f->Edit6->setText("1200");
    f->BitBtn1Click(nullptr);
    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages()[0].text));
    QVERIFY(seek("NC7"));
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), y);
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 1000.0);
    QVERIFY(seek("KF"));
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 1500.0);
    QCOMPARE(Statik1->Edit3->text(), QStringLiteral("2000"));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
    // The form keeps its y; the next rail across the room starts at the level.
    f->Edit2a->setText(datenformular->lage0->text());
    f->Close();
}

// Tests the limit from both sides of the form: the timer has to lock the panel and show the
// reason, and the button's handler, called directly past the locked panel, has to refuse with the
// same text.
void TestRailsWindows::length_gate_refusal_says_why()
{
    ScriptedDialogHost host;
    // With this button down the limit is 6000, so 6001 is the smallest whole length that is
    // refused.
    ZelPlan->SB_4C->setDown(true);
    Datenmodul_NC->FormActivate(nullptr);
    Datenmodul_NC->Edit6->setText("6001");
    // Runs the timer's check at once instead of waiting for its interval.
    Datenmodul_NC->Timer1->fire();
    QVERIFY(!Datenmodul_NC->Panel3->isEnabled());
    QCOMPARE(Datenmodul_NC->StatusBar1->Panels(3)->text(), QStringLiteral("Achtung! L max. = 6000"));
    Datenmodul_NC->BitBtn1Click(nullptr);
    // Put back before the checks, because a failing one would leave the test here. The length and
    // the panel are restored at the end, since init() does not touch the catalogue form.
    ZelPlan->SB_4S->setDown(true);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Achtung! L max. = 6000"));
    QCOMPARE(rows("NC7"), 0);
    QCOMPARE(status(), QString());
    Datenmodul_NC->Edit6->setText("6000");
    Datenmodul_NC->Panel3->setEnabled(true);
}

// Changes a marked rail to another profile and expects the wall holder's row to be recalculated
// for it, without a second rail row appearing.
void TestRailsWindows::rail_change_rewrites_the_wall_holders()
{
    ScriptedDialogHost host;
    append("NC7", "41/21/2,0");
    // The holder starts with a designation no rail would give it, so a row that was not rewritten
    // is recognised at once. X 100 and Richtung 1 feed the two results checked at the end: 100 -
    // 25 = 75 and 100 - 61 = 39.
    ohne().Append();
    ohne().FieldByName("LK").setAsString(rail_holder_kind);
    ohne().FieldByName("Bauteil").setAsString("alt");
    ohne().FieldByName("X").setAsFloat(100);
    ohne().FieldByName("Richtung").setAsFloat(1);
    ohne().FieldByName("W07").setAsFloat(0);
    ohne().Post();
    // Sorting changes the record numbers, and the star is set by record number, so the order has
    // to be fixed before the form is activated and before the rail is looked for.
    ohne().setSort("X1, Y1, Bauteil, Richtung");
    DBTeile->FormActivate(nullptr);
    int railRow = 0;
    // Grid row r belongs to record r, both counted from 1, because row 0 of the grid is not an
    // element. After the sort the rail may be either of the two.
    for (int r = 1; r <= ohne().RecordCount(); ++r) {
        ohne().setRecNo(r);
        if (ohne().FieldByName("LK").AsString() == "NC7")
            railRow = r;
    }
    DBTeile->StringGrid1->setCells(0, railRow, "*");
    Datenmodul_NC->setTag(1);
    Datenmodul_NC->SpeedButton5->setDown(true);
    Datenmodul_NC->SpeedButton5Click(nullptr);
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    // Matching the family along with the designation makes sure the "NCS" rail is taken, should
    // the same designation be listed in another family too.
    QVERIFY(q->Locate("Montageschiene;Auswahl", QVariantList{"41/41/2,5", "NCS"}));
    Datenmodul_NC->Edit6->setText("3000");
    Datenmodul_NC->BitBtn2Click(nullptr);
    // Reset before the first check that could leave the test, so the tag for changing does not
    // stay on the shared form.
    Datenmodul_NC->setTag(0);
    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages()[0].text));
    QCOMPARE(rows("NC7"), 1);
    QVERIFY(seek("NC7"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("41/41/2,5"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 3.0);
    QVERIFY(seek(rail_holder_kind));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("WBD 41/41"));
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 6.0);
    QCOMPARE(ohne().FieldByName("W02").AsFloat(), 81.0);
    QCOMPARE(ohne().FieldByName("W13").AsFloat(), 61.0);
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 100 - 25.0);   // Richtung 1 in a wall construction
    QCOMPARE(ohne().FieldByName("XL2").AsFloat(), 100 - 61.0);
    QCOMPARE(status(), QStringLiteral("Verändert"));
}

// Counterpart of the previous test: init() has cleared the stars and none is set, so the same
// button has to leave the holder's "alt" untouched.
void TestRailsWindows::rail_change_without_marked_rail_keeps_the_holders()
{
    append(rail_holder_kind, "alt");
    DBTeile->FormActivate(nullptr);
    Datenmodul_NC->SpeedButton5Click(nullptr);
    Datenmodul_NC->BitBtn2Click(nullptr);
    QVERIFY(seek(rail_holder_kind));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("alt"));
}

// One click writes four rows that belong together: the ceiling (WD), two threaded rods (GW) and
// the rail (NC7). Each is checked against the typed dimensions and the catalogue records that the
// activation selected.
void TestRailsWindows::ceiling_suspension_writes_its_group()
{
    auto* f = DE_gew_ms.get();
    f->FormActivate(nullptr);
    QCOMPARE(DataModule1->ADOQuery_SK_GW->RecNo(), 2);
    // Read before the click so that the expected designation, height and weight are those of the
    // preselected rail.
    const RailCatalogueRow rail = rail_of_current(DataModule1->ADOQuery_SK_NC);
    const QString rod = DataModule1->ADOQuery_SK_GW->FieldByName("Gewindestab").AsString();
    QCOMPARE(f->Memo1->lines()[0], QStringLiteral("Gewindestab max. L = 3000"));
    f->Edit1->setText("2500");
    f->Edit3->setText("2000");
    f->Edit2->setText("1000");
    f->Button1Click(nullptr);
    QCOMPARE(ohne().RecordCount(), 4);
    QVERIFY(seek("WD"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("Decke"));
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2500.0);
    QCOMPARE(ohne().FieldByName("W04").AsFloat(), 2500.0);
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("WaD"));
    QCOMPARE(rows("GW"), 2);
    QList<double> xs;
    for (ohne().First(); !ohne().Eof(); ohne().Next()) {
        if (ohne().FieldByName("LK").AsString() != "GW")
            continue;
        xs << ohne().FieldByName("X1").AsFloat();
        QCOMPARE(ohne().FieldByName("Bauteil").AsString(), rod);
        // The rod fills the gap between the ceiling and the rail's top, with the profile height
        // cut to whole millimetres. A rail 41.3 high would give 2500 - 2000 - 41 = 459.
        QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 2500 - 2000 - std::trunc(rail.H));
        QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
        QCOMPARE(ohne().FieldByName("Y").AsFloat(), 160.0);
    }
    // The order of the two rod rows is not part of the requirement, so the positions are sorted
    // first. On a 1000 mm rail the rods sit 50 mm from either end, at 50 and 950.
    std::sort(xs.begin(), xs.end());
    QCOMPARE(xs, (QList<double>{50, 950}));
    QVERIFY(seek("NC7"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), rail.designation);
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 1.0);
    // The rail is 1000 mm long, stored as 1.0 m, so its total weight equals the weight per metre.
    QCOMPARE(ohne().FieldByName("W19").AsFloat(), rail.G);
    QCOMPARE(ohne().FieldByName("W21").AsFloat(), 210000.0);
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 2000.0);
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
}

void TestRailsWindows::ceiling_suspension_refuses_bad_input()
{
    ScriptedDialogHost host;
    auto* f = DE_gew_ms.get();
    f->FormActivate(nullptr);
    QCOMPARE(ohne().RecordCount(), 0);
    const int H = int(DataModule1->ADOQuery_SK_NC->FieldByName("H").AsFloat());
    // With the rail at 2000 this ceiling height leaves a rod of only 4 mm, whatever the height of
    // the selected profile. The second case has sound heights but a rail of 6001.
    const QString tooShortRod = QString::number(2000 + H + 4);
    // Dimensions the suspension cannot take are marked red, without a word.
    for (const auto& [hc, hr, L] : {std::tuple<QString, QString, QString>{tooShortRod, "2000", "1000"},
                                     std::tuple<QString, QString, QString>{"2500", "2000", "6001"}}) {
        f->Edit1->setText(hc);
        f->Edit3->setText(hr);
        f->Edit2->setText(L);
        f->Button1Click(nullptr);
        QCOMPARE(ohne().RecordCount(), 0);   // never a ceiling without its rods or rail
        QVERIFY(!f->Button1->isEnabled());
        f->Edit4Exit(nullptr);
    }
    QVERIFY(host.messages().empty());
    // An emptied height is refused with the shared message.
    for (TEdit* e : {f->Edit1, f->Edit3}) {
        // Each turn starts with no messages and with all three fields valid, so the one message
        // counted below can come only from the field emptied in this turn.
        host.clear();
        f->Edit1->setText("2500");
        f->Edit3->setText("2000");
        f->Edit2->setText("1000");
        e->setText("");
        f->Button1Click(nullptr);
        QCOMPARE(ohne().RecordCount(), 0);
        QCOMPARE(int(host.messages().size()), 1);
        // section() with -1 returns what follows the last ". ", so only the closing sentence of
        // text 1581 has to appear in the message. From "A. B" it would take "B".
        QVERIFY2(host.messages().back().text.contains(lookup_text(1581).section(QStringLiteral(". "), -1)),
                 qPrintable(host.messages().back().text));
    }
}

// The three dimensions are taken as typed, in whole millimetres: decimals
// are rounded and shown and the rows follow them (the digits-only fields
// once joined a rail height of "2000,5" into 20005); a text that is no
// number is refused naming it, its previous value back, nothing written.
void TestRailsWindows::ceiling_suspension_dimensions_as_typed_data()
{
    QTest::addColumn<QString>("typed");   // into the rail height
    QTest::addColumn<QString>("shown");   // "" refused
    // A half is rounded upwards: 2000,5 becomes 2001, not the nearest even number.
    QTest::newRow("decimal comma") << "2000,5" << "2001";
    QTest::newRow("rounded down") << "1999,4" << "1999";
    // The point is the thousands separator set in init(), so this is 1800 and not 1.8 rounded to
    // 2.
    QTest::newRow("thousands") << "1.800" << "1800";
    QTest::newRow("two commas") << "1,2,3" << "";
    QTest::newRow("letter") << "12a" << "";
    QTest::newRow("outside the drawing") << "99999999999" << "";
}

void TestRailsWindows::ceiling_suspension_dimensions_as_typed()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ScriptedDialogHost host;
    auto* f = DE_gew_ms.get();
    // Filled before the activation, so that 2000 is the accepted value the form has to return to
    // when it refuses the typed one.
    f->Edit1->setText("2500");
    f->Edit2->setText("1000");
    f->Edit3->setText("2000");
    f->FormActivate(nullptr);
    const int H = int(DataModule1->ADOQuery_SK_NC->FieldByName("H").AsFloat());
    pontix_test::type_over(f->Edit3, typed);
    f->Button1->Click();
    // A refusal has to name the text as it was typed, bring back 2000 and write none of the four
    // rows.
    if (shown.isEmpty()) {
        QCOMPARE(int(host.messages().size()), 1);
        QVERIFY2(host.messages().back().text.contains(typed), qPrintable(host.messages().back().text));
        QCOMPARE(f->Edit3->text(), QStringLiteral("2000"));
        QCOMPARE(ohne().RecordCount(), 0);
        return;
    }
    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages().back().text));
    QCOMPARE(f->Edit3->text(), shown);
    const double hr = shown.toDouble();
    QVERIFY(seek("NC7"));
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), hr);
    QVERIFY(seek("GW"));
    // The rod has to follow the rounded height, not the typed one: "2000,5" gives 2500 - 2001 - H.
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 2500 - hr - H);
}

// A write that fails halfway (here the rail row, the last of the four)
// leaves no row behind and the element line where it was.
void TestRailsWindows::ceiling_suspension_failed_write_changes_nothing()
{
    auto* f = DE_gew_ms.get();
    f->FormActivate(nullptr);
    QCOMPARE(ohne().RecordCount(), 0);
    TEdit* level = Statik1->Edit3;
    // Set apart from the 2000 typed into the form, so that a level moved before the rows are
    // safely written would show up.
    level->setText("1500");
    datenformular->lage0->setText("1500");
    TADOConnection* db = DataModule1->ADOConnection_BE;
    // The trigger lets the first three inserts through and refuses the rail. ABORT undoes only the
    // statement that failed, so the rows before it disappear only if the writing itself is rolled
    // back as a whole. Being TEMP, the trigger belongs to the connection and is not stored in the
    // database file.
    db->Execute("CREATE TEMP TRIGGER refuse_rail BEFORE INSERT ON ohne WHEN NEW.LK = 'NC7' "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    f->Edit1->setText("2500");
    f->Edit3->setText("2000");
    f->Edit2->setText("1000");
    bool failed = false;
    try {
        f->Button1Click(nullptr);
    } catch (const std::exception&) {
        failed = true;
    }
    // Dropped before any check can leave the test, because later tests write rails over the same
    // connection.
    db->Execute("DROP TRIGGER refuse_rail");
    QVERIFY(failed);
    QCOMPARE(ohne().RecordCount(), 0);
    QCOMPARE(level->text(), QStringLiteral("1500"));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("1500"));
    // The same input writes once the database takes it.
    f->Button1Click(nullptr);
    // The form still holds its input after the failure, so a second click without retyping has to
    // write all four rows and only now move the level.
    QCOMPARE(ohne().RecordCount(), 4);
    QCOMPARE(level->text(), QStringLiteral("2000"));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
}

// Places a freely defined support and checks that each typed value reaches its own field: Edit2
// goes to X1, Edit7 to Y1, Edit5 to W02 and Edit1 to W03.
void TestRailsWindows::user_defined_support_is_written()
{
    auto* f = Datenmodul_FDG.get();
    datenformular->CheckBox2->setChecked(true);
    DBTeile->Panel2->setCaption("0");
    f->FormActivate(nullptr);
    QVERIFY(f->SpeedButton12->down());
    f->Edit3->setText("0");
    f->Edit7->setText("2000");
    f->Edit2->setText("1000");
    f->Edit5->setText("3000");
    QCOMPARE(f->Edit1->text(), QStringLiteral("45"));
    // Writing the 45 again must not recalculate Edit5: the 3000 typed there has to survive.
    f->Edit1->setText("45");
    QCOMPARE(f->Edit5->text(), QStringLiteral("3000"));
    f->Edit6->setText("FDS 1");
    f->Button4->setTag(0);
    f->Button4Click(nullptr);
    QVERIFY(seek("FDS"));
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Frei def. Stütze"));
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 1000.0);
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("W02").AsFloat(), 3000.0);
    QCOMPARE(ohne().FieldByName("W03").AsFloat(), 45.0);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 2);
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 2.0);
    QVERIFY(ohne().FieldByName("Bauteil").AsString().startsWith("FDS 41/"));
    QVERIFY(ohne().FieldByName("Bauteil").AsString().endsWith(" V V"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), f->Edit4->text().toDouble());
    f->PaintBox1->Repaint();
    pontix_test::save_screenshot(f, "user_defined_support");
    datenformular->CheckBox2->setChecked(false);
}

void TestRailsWindows::user_defined_support_bad_number_leaves_no_row()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_FDG.get();
    // The sketch follows the x while it is typed: more digits than a number
    // holds say nothing there (the raw conversion message came up on the
    // keystroke).
    const QString x = f->Edit2->text();
    f->Edit2->setText("99999999999");
    QVERIFY(host.messages().empty());
    // The valid x is put back so that Edit4 holds the only bad number when the button is clicked.
    f->Edit2->setText(x);
    f->Edit4->setText("14x0");
    bool raised = false;
    try {
        f->Button4Click(nullptr);
    } catch (const EConvertError&) {
        raised = true;
    }
    QVERIFY(raised);
    // Besides the missing row, the query must not be stuck in an unfinished insert, which the next
    // cursor move or Post() could otherwise store.
    QCOMPARE(ohne().State(), dsBrowse);
    QCOMPARE(rows("FDS"), 0);
    QVERIFY(host.unexpected().isEmpty());
}

void TestRailsWindows::special_beam_from_the_list()
{
    const QString list = Datenmodul_So->list_path();
    // QFile::copy does not overwrite and would return false if a list from an earlier run were
    // still there.
    QFile::remove(list);
    QVERIFY(QFile::copy(pontix_test::source_dir() + "/tests/planning/rails_windows/" + special_beam_file, list));
    ScriptedDialogHost host;
    Kurzzeichen->setTag(1);
    // The click on the drawing fills the length as the span between the walls.
    Datenmodul_So->StringGrid1->setCells(1, 2, QStringLiteral("3000"));
    // Stands in for the user while the dialog is modal: the function does the clicks and its
    // return value serves as the result of ShowModal(). It has to be set before ShowModal() is
    // called.
    host.onShowModal([](QWidget*) {
        Datenmodul_So->FormActivate(nullptr);
        Datenmodul_So->StringGrid2->setRow(2);
        Datenmodul_So->BitBtn1Click(nullptr);
        return int(mrOk);
    });
    Datenmodul_So->ShowModal();
    QCOMPARE(Kurzzeichen->tag(), 1);
    QCOMPARE(Datenmodul_So->taken_length(), 3000.0);
    // A header and two beams. Row 1 is checked as displayed, while the chosen beam is row 2, so
    // the written row must differ from these texts: 70000 in W14 instead of 210000.
    QCOMPARE(Datenmodul_So->StringGrid2->rowCount(), 3);
    QCOMPARE(Datenmodul_So->StringGrid2->cells(1, 1), QStringLiteral("HEA 100 S"));
    QCOMPARE(Datenmodul_So->StringGrid2->cells(2, 1), QStringLiteral("S235JR"));
    QCOMPARE(Datenmodul_So->StringGrid2->cells(3, 1), QStringLiteral("16,70"));
    QCOMPARE(Datenmodul_So->StringGrid2->cells(9, 1), QStringLiteral("210000"));
    const auto beam = Datenmodul_So->chosen_beam();
    QVERIFY(beam.has_value());
    const SpecialBeamPlacement at{3000, 0, "2000", "0", "0", text_of(235)};
    // The dialog only chooses the beam; the row is built and posted here from the choice and a
    // placement. XL1 stays in millimetres, 3000, unlike the rails, which store metres.
    post_row(&ohne(), special_beam_row(*beam, at, 1));
    QVERIFY(seek("SOT"));
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("U 80 Sonder"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("Sonderträger"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 3000.0);
    QCOMPARE(ohne().FieldByName("W10").AsFloat(), 26.5);
    QCOMPARE(ohne().FieldByName("W11").AsFloat(), 106.0);
    QCOMPARE(ohne().FieldByName("W12").AsFloat(), 8.64);
    QCOMPARE(ohne().FieldByName("W14").AsFloat(), 70000.0);
    QCOMPARE(ohne().FieldByName("W01").AsFloat(), 80.0);
}

void TestRailsWindows::special_beam_list_empty_or_cancelled()
{
    const QString list = Datenmodul_So->list_path();
    // Saving an empty list leaves a file that exists but holds no beam, which is a different case
    // from having no file at all.
    TStringList empty;
    empty.SaveToFile(list);
    ScriptedDialogHost host;
    Kurzzeichen->setTag(1);
    host.onShowModal([](QWidget*) {
        Datenmodul_So->FormActivate(nullptr);
        Datenmodul_So->BitBtn1Click(nullptr);   // refused: nothing to place
        // The refusal above returns no beam and the dialog is then cancelled, which changes
        // Kurzzeichen's tag from 1 to 5; after a successful choice it stays 1. The single message
        // counted below shows that cancelling adds none.
        Datenmodul_So->BitBtn2Click(nullptr);
        return int(mrCancel);
    });
    Datenmodul_So->ShowModal();
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Sonderträger nicht vorhanden"));
    QVERIFY(!Datenmodul_So->chosen_beam().has_value());
    QCOMPARE(Kurzzeichen->tag(), 5);
}

// Follows one beam through its life: placed with the length the form proposes, refused a second
// time, then changed in place.
void TestRailsWindows::firm_beam_new_and_change()
{
    ScriptedDialogHost host;
    auto* f = DF_Zelmor_Traeger.get();
    datenformular->Edit1->setText("0");
    datenformular->Edit2->setText("3000");
    f->Panel1->setTag(-1);
    f->FormActivate(nullptr);
    QCOMPARE(f->Edit2->text(), QStringLiteral("3000"));
    f->StringGrid1->setRow(3);   // second catalogue profile
    f->LageClick(nullptr);       // vertical
    f->Edit_x->setText("200");
    f->BitBtn1Click(nullptr);
    QVERIFY(seek("STF"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("STF 120"));
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Träger"));
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 1);
    // The proposed 3000 mm are stored as 3.0 m, while XL2 keeps the profile height in millimetres.
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 3.0);
    QCOMPARE(ohne().FieldByName("XL2").AsFloat(), 120.0);
    QCOMPARE(ohne().FieldByName("W10").AsFloat(), 22.3617);
    QCOMPARE(ohne().FieldByName("W11").AsFloat(), 67.085);
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 200.0);
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("W08").AsFloat(), 1.0);

    // A second beam is refused; changing the one there is not.
    f->FormActivate(nullptr);
    f->BitBtn1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(rows("STF"), 1);
    QVERIFY(seek("STF"));
    // The change is addressed by record number, so the cursor has to be on the beam, which the
    // seek() just before ensures; rows() had left it at the end. prepare_change() comes before
    // FormActivate(), which then has to show the handed-over length, orientation and profile.
    f->prepare_change(ohne().RecNo(), "STF 120", "2400", 1);
    f->FormActivate(nullptr);
    QCOMPARE(f->Edit2->text(), QStringLiteral("2400"));
    QCOMPARE(f->Lage->tag(), 1);
    QCOMPARE(f->StringGrid1->cells(2, f->StringGrid1->row()), QStringLiteral("STF 120"));
    f->BitBtn1Click(nullptr);
    // Still one row: the change rewrites the beam and is not caught by the refusal of a second
    // one. The new length 2400 is stored as 2.4.
    QCOMPARE(rows("STF"), 1);
    QVERIFY(seek("STF"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("STF 120"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 2.4);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 1);
}

// Supplies main() for this test class. The class is declared in a .cpp file, so the code moc
// generates for Q_OBJECT has to be included below it, where the full declaration is known.
PONTIX_TEST_MAIN(TestRailsWindows)
#include "tst_rails_windows.moc"
