/*
 * Drives the editor canvas through its mouse handlers and checks what a click leaves behind,
 * either rows in the element table "ohne" or positions in a placement form. A test builds a
 * construction with set_up(), puts a mode number into PaintBox1's tag, and presses at a pixel. A
 * modal dialog opened by that press is filled and answered by the lambda given to the
 * ScriptedDialogHost, and rows_of() then turns the resulting rows into strings to compare. The
 * forms, the table and the number format are global and outlive the single case, so init() puts
 * them back to a known state before every data row.
 */
#include "testmain.h"
#include "construction_rows.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DatenFDG.h"
#include "DatenSO.h"
#include "DatenWD.h"
#include "Dialogs.h"
#include "Eing_01.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kurzzeichen.h"
#include "Momentu1.h"
#include "Ms_tr_251.h"
#include "Ms_tr_26.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "UserBeamList.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "profilhalteru.h"

#include <QTemporaryDir>

// The rows the editor canvas appends to the element table by itself, field
// by field, and the positions it hands to the placement forms: what the
// statics later compute with.
class TestClickRows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once, but init() and cleanup() around
    // every data row. A slot ending in _data supplies the rows for the slot of the same name
    // without that ending, so the two must be renamed together.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fixed_clamping_data();
    void fixed_clamping();
    void special_beam_data();
    void special_beam();
    void special_beam_refused_beside_a_member();
    void special_beam_cancelled();
    void special_beam_with_bad_section_values_data();
    void special_beam_with_bad_section_values();
    void steel_profile_data();
    void steel_profile();
    void steel_profile_refused_or_cancelled_data();
    void steel_profile_refused_or_cancelled();
    void moment_and_force_data();
    void moment_and_force();
    void eccentric_force_with_a_decimal_point();
    void cancelled_moment_or_force_data();
    void cancelled_moment_or_force();
    void building_body_positions_data();
    void building_body_positions();
    void point_load_positions_data();
    void point_load_positions();
    void anchor_and_holder_positions_data();
    void anchor_and_holder_positions();
    void free_support_positions_data();
    void free_support_positions();

private:
    // One query serves the helpers, the checks and the program itself. Appending or walking it
    // moves its cursor, so no test should count on the current record staying put.
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    void building_row(const QString& bauteil, double x, double level);
    void set_up(const QString& building);
    void append(const QString& lk, double x, double y);
    // Turns a position in millimetres into the canvas pixel at the scale init() sets: 1500 mm
    // gives 750 + 20 = 770, 1230 mm gives 615 + 20 = 635. Fractions of a pixel are cut off.
    int pixel_of_mm(double mm) const { return int(mm * 50 / 100) + 20; }
    void click(int X, int Y);
    // Every row of the given kind as "field=value" for the named fields.
    QStringList rows_of(const QString& lk, const QStringList& fields);
    // Holds the program's working files for the run. The directory is deleted with the test
    // object, thus after cleanupTestCase() has destroyed the forms.
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

namespace {
// The order of the names is the order in the compared strings. Adding or moving a field here means
// changing every expected row that is built on the list.
const QStringList kClampFields = {"Text01", "Bauteil", "X", "Y", "X1", "Y1", "Richtung"};
const QStringList kBeamFields = {"Kurzzeichen", "Text01", "Bauteil", "X", "Y", "X1", "Y1", "Richtung",
                                 "XL1", "XL2", "W10", "W11", "W12", "W13", "W14", "W01"};
const QStringList kProfileFields = {"Kurzzeichen", "Text01", "Bauteil", "X", "Y", "X1", "Y1", "Richtung",
                                    "XL1", "XL2", "XL3", "W10", "W11", "W12", "W20", "W08", "W15", "W22"};
// LK comes first here because the load tests join the MO and MOK rows into one list, where the
// kind must still be visible.
const QStringList kLoadFields = {"LK", "Kurzzeichen", "Bauteil", "Text01", "X", "Y", "X1", "Y1",
                                 "Richtung", "Kraft1", "XL1", "Kraft2"};
}  // namespace

// Starts the windows once for all cases. Graph01 gets a fixed size and is shown, since the tests
// work with pixel positions on its paint box.
void TestClickRows::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestClickRows::cleanupTestCase()
{
    destroy_all_forms();
}

// Resets every global setting that a case changes or depends on. A test that alters a further form
// field or option should have it reset here, because a failing check leaves the test at once and
// skips any restoring at its end.
void TestClickRows::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    // The typed values and the expected strings use the German format, such as "12,5". This also
    // undoes the decimal point set by eccentric_force_with_a_decimal_point().
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    ZelPlan->feuer->setTag(0);
    // The query is closed before the rows are deleted behind its back and opened again afterwards,
    // so that it starts from the empty table rather than from records it had already fetched.
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    // This is the Y1=2000 of the wall cases and the member line of the free support cases.
    // Changing it shifts the expected heights there.
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    Statik1->konstruk->setCaption("0");
    Statik1->CheckBox1->setChecked(false);  // keep the scale the pixels are computed with
    // Belongs to the factor 50 in pixel_of_mm(); change both or the clicks land at other
    // millimetres.
    Statik1->Edit1->setText("50");
    Statik1->Panel6->setTag(0);
    // A tag of -1 means that no mode is active. The tests set their mode number just before the
    // click, and most of them check that the tag is -1 again afterwards.
    Graph01->PaintBox1->setTag(-1);
    Graph01->PaintBox3->setTag(0);
    Graph01->ScrollBar2->setPosition(0);
    Einstellungen->CheckBox3->setChecked(false);
    Einstellungen->CheckBox4->setChecked(false);
    konstruktionsauswahl->SP_UP_FB->setDown(false);
    konstruktionsauswahl->SP_UP_DE->setDown(false);
    Kurzzeichen->setTag(0);
}

// Fails the case if the program opened a dialog or message the test had not provided for. A
// failing QVERIFY2 returns at once, and the next init() then replaces the host that was left.
void TestClickRows::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    Graph01->PaintBox1->setTag(-1);
}

// Adds a building part as a row of kind WD. The level goes into W04 while Y stays 0: the ceiling
// is written with x 0 and level 2500, a wall with its x and level 0.
void TestClickRows::building_row(const QString& bauteil, double x, double level)
{
    pontix_test::append_element(ohne(), "WD", bauteil, x, {{"Y", 0}, {"W04", level}});
}

// The building a case starts from, as the painting finds it:
// "walls" a left wall at 200 mm and a right wall at 3200 mm; "left" only
// the left wall; "right" only the right wall; "ceiling" a construction
// hung from a ceiling at 2500 mm with its member at x 500; "floor" one
// standing on the floor with its member at x 600; "member" a ceiling at
// 2500 mm and a rail 41 mm high. Several may be joined
// with "+"; the painting then fills the environment form from these rows.
void TestClickRows::set_up(const QString& building)
{
    // The parts are looked up by name, so their order in the string does not matter. The rows are
    // appended in the fixed order of the code below, and an unknown name adds nothing.
    const QStringList parts = building.split('+', Qt::SkipEmptyParts);
    if (parts.contains("walls") || parts.contains("left"))
        building_row("Wand links", 200, 0);
    if (parts.contains("walls") || parts.contains("right"))
        building_row("Wand rechts", 3200, 0);
    if (parts.contains("ceiling"))
        pontix_test::append_kind_row(ohne(), pontix_test::kind_ceiling, 2500, 500);
    if (parts.contains("floor"))
        pontix_test::append_kind_row(ohne(), pontix_test::kind_floor, 0, 600);
    // A rail is entered together with the ceiling, because the holder position is computed from
    // both.
    if (parts.contains("member")) {
        building_row("Decke", 0, 2500);
        ohne()->Append();
        ohne()->FieldByName("LK").setAsString("MS");
        ohne()->FieldByName("Bauteil").setAsString("41/41/2,5");
        ohne()->FieldByName("X").setAsFloat(0);
        ohne()->FieldByName("X1").setAsFloat(0);
        ohne()->FieldByName("Y").setAsFloat(160);
        ohne()->FieldByName("XL1").setAsFloat(3);
        // The member height behind the expected positions: 2000 + 41 = 2041 for anchors and the
        // free support, 2500 - 41 = 2459 for holders.
        ohne()->FieldByName("XL2").setAsFloat(41);
        ohne()->Post();
    }
    // Repaint() paints before it returns, so the environment form is filled from the new rows by
    // the time the test clicks. Rows appended after set_up() have not been through this painting.
    Graph01->PaintBox1->Repaint();
    // Written after the painting, so that the wall cases start from 2000 whatever the painting put
    // there.
    if (parts.contains("walls") || parts.contains("left") || parts.contains("right"))
        datenformular->lage0->setText("2000");
}

// Puts a bare row in the way of a later placement. The kind also serves as Bauteil, X1 repeats X,
// and Y1 and the section values stay unset, so such a row is good for occupying a position but not
// as a complete element.
void TestClickRows::append(const QString& lk, double x, double y)
{
    ohne()->Append();
    ohne()->FieldByName("LK").setAsString(lk);
    ohne()->FieldByName("Bauteil").setAsString(lk);
    ohne()->FieldByName("X").setAsFloat(x);
    ohne()->FieldByName("X1").setAsFloat(x);
    ohne()->FieldByName("Y").setAsFloat(y);
    ohne()->Post();
}

// Calls the handlers directly, without going through the event queue. The move has to come first:
// it writes the read-outs Edit1 and Edit7, from which the press takes its position. Tests that
// want read-outs of their own call PaintBox1MouseDown alone.
void TestClickRows::click(int X, int Y)
{
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, TShiftState(), X, Y);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, X, Y);
}

// Walks the whole query in its current sort order and leaves it at the end. An unset field appears
// as "W08=" with nothing after it, which differs from a written zero, "W08=0". Numbers come out
// with the decimal separator in force at the time of the call.
QStringList TestClickRows::rows_of(const QString& lk, const QStringList& fields)
{
    QStringList rows;
    TADOQuery* q = ohne();
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FieldByName("LK").AsString() != lk)
            continue;
        QStringList parts;
        for (const QString& f : fields)
            parts << f + '=' + q->FieldByName(f).AsString();
        rows << parts.join(' ');
    }
    return rows;
}

// ------------------------------------------------------------ fixed clamping

void TestClickRows::fixed_clamping_data()
{
    // The side goes into R1's tag before the click: 0 left wall, 1 right wall, 10 ceiling, 11
    // floor. The same number is expected back in Richtung.
    QTest::addColumn<QString>("building");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("existing");  // "LK@x@y" of a row already there
    QTest::addColumn<QString>("row");       // the row written, or empty
    QTest::addColumn<QString>("message");   // "text|caption", or empty

    const QString head = "Text01=Feste Einspannung Bauteil=Einspannung ";
    // The left wall's row keeps the wall's x for ordering but sits at 0.
    QTest::newRow("left wall") << "walls" << 0 << "" << head + "X=200 Y=160 X1=0 Y1=2000 Richtung=0" << "";
    QTest::newRow("right wall") << "walls" << 1 << "" << head + "X=3200 Y=160 X1=3200 Y1=2000 Richtung=1" << "";
    QTest::newRow("ceiling") << "ceiling" << 10 << "" << head + "X=500 Y=2500 X1=500 Y1=2500 Richtung=10" << "";
    QTest::newRow("floor") << "floor" << 11 << "" << head + "X=600 Y=0 X1=600 Y1=0 Richtung=11" << "";

    const QString taken = "Einspannung auf Koordinate bereits vorhanden|Aktion abgebrochen";
    // The blocking row is compared by the wall's X and Y, 200 and 160, and not by the drawing
    // position X1=0 at which the left clamping is shown.
    QTest::newRow("left wall, cantilever bracket there") << "walls" << 0 << "AK@200@160" << "" << taken;
    QTest::newRow("left wall, frame plate there") << "walls" << 0 << "TXWBD@200@160" << "" << taken;
    QTest::newRow("right wall, clamped already") << "walls" << 1 << "FF@3200@160" << "" << taken;
    // On a ceiling or floor the occupied place is the one the new row would get, here X 500 and Y
    // 2500 from the construction in set_up().
    QTest::newRow("ceiling, clamped already") << "ceiling" << 10 << "FF@500@2500" << "" << taken;
    QTest::newRow("floor, clamped already") << "floor" << 11 << "FF@600@0" << "" << taken;
    // A bracket elsewhere on the wall side does not block the clamping.
    QTest::newRow("left wall, bracket at another x") << "walls" << 0 << "AK@1200@160"
                                                    << head + "X=200 Y=160 X1=0 Y1=2000 Richtung=0" << "";

    QTest::newRow("no left wall") << "right" << 0 << "" << "" << "Keine linke Wand vorhanden|Information";
    QTest::newRow("no right wall: silent") << "left" << 1 << "" << "" << "";
    QTest::newRow("no ceiling") << "walls" << 10 << "" << "" << "Decke nicht vorhanden|Information";
    QTest::newRow("no floor") << "walls" << 11 << "" << "" << "Fußboden nicht vorhanden|Information";
    QTest::newRow("unknown side: silent") << "walls" << 5 << "" << "" << "";
}

// Places a clamping in mode 250 and checks the row, the message and the end of the mode together.
// A case with an empty row text expects the FF rows to be unchanged, and one with an empty message
// text expects silence.
void TestClickRows::fixed_clamping()
{
    QFETCH(QString, building);
    QFETCH(int, side);
    QFETCH(QString, existing);
    QFETCH(QString, row);
    QFETCH(QString, message);
    set_up(building);
    // Added after the repaint in set_up(), so the click has to find this row in the table.
    if (!existing.isEmpty()) {
        const QStringList e = existing.split('@');
        append(e[0], e[1].toDouble(), e[2].toDouble());
    }
    // Taken before the click because some refused cases already contain an FF row; for them the
    // right result is the same list, not an empty one.
    const QStringList before = rows_of("FF", kClampFields);
    Graph01->R1->setTag(side);
    Graph01->PaintBox1->setTag(250);
    // The pointer stands at 1500 mm, which appears in no expected row: the clamping takes its
    // place from the wall or the construction, not from the pointer.
    click(pixel_of_mm(1500), 100);

    const QStringList after = rows_of("FF", kClampFields);
    if (row.isEmpty()) {
        QCOMPARE(after, before);
    } else {
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0], row);
    }
    if (message.isEmpty()) {
        QVERIFY(host_->messages().empty());
    } else {
        QCOMPARE(int(host_->messages().size()), 1);
        QCOMPARE(host_->messages()[0].text + '|' + host_->messages()[0].caption, message);
    }
    // The mode ends and the sort order holds after a refusal as well as after a placement.
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

// ------------------------------------------------------------ special beam

void TestClickRows::special_beam_data()
{
    // The proposed length is the clear span between the walls, 3200 - 200 = 3000. Y1 comes from
    // lage0 for wall kinds and from the construction's own level otherwise.
    QTest::addColumn<QString>("building");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("proposed");  // length cell offered, mm
    QTest::addColumn<QString>("place");     // X1 and Y1 written
    QTest::addColumn<QString>("yield");     // W01

    QTest::newRow("wall kind, aluminium") << "walls" << "ALU" << "3000" << "X1=0 Y1=2000" << "80";
    QTest::newRow("wall kind, S235JR") << "walls" << "S235JR" << "3000" << "X1=0 Y1=2000" << "235";
    QTest::newRow("wall kind, S355MC") << "walls" << "S355MC" << "3000" << "X1=0 Y1=2000" << "355";
    QTest::newRow("wall kind, stainless") << "walls" << "V4A" << "3000" << "X1=0 Y1=2000" << "240";
    // A material outside the four leaves the yield strength empty.
    QTest::newRow("unknown material") << "walls" << "S275" << "3000" << "X1=0 Y1=2000" << "";
    // No wall span: 1000 mm is offered.
    QTest::newRow("ceiling kind") << "ceiling" << "ALU" << "1000" << "X1=500 Y1=2500" << "80";
    QTest::newRow("floor kind") << "floor" << "ALU" << "1000" << "X1=600 Y1=0" << "80";
}

// Follows a beam from the list into its SOT row: the dialog's offer is recorded, the length
// overwritten with 2400, a line chosen and the OK button clicked.
void TestClickRows::special_beam()
{
    QFETCH(QString, building);
    QFETCH(QString, material);
    QFETCH(QString, proposed);
    QFETCH(QString, place);
    QFETCH(QString, yield);
    set_up(building);
    // Read before the click, so that the height offered in the dialog is compared with the value
    // the click started from.
    const QString lage0 = datenformular->lage0->text();
    QStringList offered;
    // Runs inside click(), while the modal dialog is up, so the locals it captures by reference
    // are still alive. It stores what it sees for checking afterwards: a failing QCOMPARE returns
    // without a value, which does not fit a lambda returning int.
    host_->onShowModal([&](QWidget*) {
        TDatenmodul_So* d = Datenmodul_So;
        offered << d->StringGrid1->cells(1, 0) << d->StringGrid1->cells(1, 1) << d->StringGrid1->cells(1, 2);
        d->StringGrid1->setCells(1, 2, "2400");
        TStringGrid* g = d->StringGrid2;
        g->setRowCount(3);
        // The first line is a decoy. If the program read the first beam instead of the chosen one,
        // the row would show 9 in every section value.
        const QStringList other = {"", "SB other", "S235JR", "9", "9", "9", "9", "", "", "9"};
        // The columns land in the row in a different order: G 12,5 in W12, Wy 41,2 in W10, Wply
        // 48,9 in W13, Iy 210,7 in W11 and E 70000 in W14. The values all differ, so that a swap
        // of two columns shows up.
        const QStringList beam = {"", "SB 60", material, "12,5", "41,2", "48,9", "210,7", "", "", "70000"};
        for (int c = 1; c < 10; ++c) {
            g->setCells(c, 1, other[c]);
            g->setCells(c, 2, beam[c]);
        }
        g->setRow(2);
        // The button's own handler has to run as well as the modal result being returned; the
        // lambda stands for both halves of a user's click on OK.
        d->BitBtn1->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(520);
    click(pixel_of_mm(1500), 100);

    QCOMPARE(offered, (QStringList{"0", lage0, proposed}));
    const QStringList rows = rows_of("SOT", kBeamFields);
    QCOMPARE(rows.size(), 1);
    // The special beam keeps its length in millimetres.
    QCOMPARE(rows[0], "Kurzzeichen=SB 60 Text01=SB 60 Bauteil=Sonderträger X=0 Y=160 " + place +
                          " Richtung=0 XL1=2400 XL2=50 W10=41,2 W11=210,7 W12=12,5 W13=48,9 W14=70000 W01=" +
                          yield);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

// The rail is put at X 0 and Y 160, exactly where the beam of special_beam() is written. The
// dialog is still answered with OK, so it is the placing that is refused and not the choice.
void TestClickRows::special_beam_refused_beside_a_member()
{
    set_up("walls");
    append("MS", 0, 160);
    host_->onShowModal([&](QWidget*) {
        TStringGrid* g = Datenmodul_So->StringGrid2;
        g->setRowCount(2);
        const QStringList beam = {"", "SB 60", "ALU", "12,5", "41,2", "48,9", "210,7", "", "", "70000"};
        for (int c = 1; c < 10; ++c)
            g->setCells(c, 1, beam[c]);
        g->setRow(1);
        Datenmodul_So->BitBtn1->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(520);
    click(pixel_of_mm(1500), 100);
    QVERIFY(rows_of("SOT", {"X"}).isEmpty());
    QCOMPARE(int(host_->messages().size()), 1);
    QCOMPARE(host_->messages()[0].text, QStringLiteral("Montageschiene auf Koordinate bereits vorhanden"));
    QCOMPARE(host_->messages()[0].caption, QStringLiteral("Aktion abgebrochen"));
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// The statics divide by the section values: a beam of the list whose
// values are not above zero is not placed, and the message names its line,
// the value and, for a number, that number as the desktop writes it.
void TestClickRows::special_beam_with_bad_section_values_data()
{
    // The column is that of the beam grid: 3 G, 4 Wy, 5 Wply, 6 Iy, 9 E. A value that reads as a
    // number is quoted with two decimals and the unit, so "-70000" becomes "-70000,00"; other text
    // is quoted as it stands.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("Wy zero") << 4 << "0,00" << "Wy = 0,00 cm^3: Der Wert muss gr\u00F6\u00DFer als 0 sein";
    // As the older catalogue program wrote a Wpl,y of 0 on any desktop.
    QTest::newRow("Wply zero, written with a point") << 5 << "0.00" << "Wply = 0,00 cm^3: Der Wert muss gr\u00F6\u00DFer als 0 sein";
    QTest::newRow("E negative") << 9 << "-70000" << "E = -70000,00 N/mm^2: Der Wert muss gr\u00F6\u00DFer als 0 sein";
    // 1e-400 lies below the smallest double, about 4.9e-324, and cannot be told from zero once
    // converted. The message therefore has to show the text rather than a number.
    QTest::newRow("G below the smallest number") << 3 << "1e-400" << "G = \u201E1e-400\u201C";
    // Just over ten million digits and a final x, so the cell is not a number. The message may
    // quote only the first 80 characters, followed by three dots.
    const QString huge(10 * 1024 * 1024, QLatin1Char('4'));
    QTest::newRow("10 MB text") << 6 << QString(huge + QLatin1Char('x')) << "Iy = \u201E" + huge.left(80) + "...\u201C";
}

void TestClickRows::special_beam_with_bad_section_values()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    set_up("walls");
    host_->onShowModal([&](QWidget*) {
        TStringGrid* g = Datenmodul_So->StringGrid2;
        g->setRowCount(4);
        QStringList beam = {"", "SB 60", "ALU", "12,5", "41,2", "48,9", "210,7", "", "", "70000"};
        // All three lines start out good and only the third is spoiled, so "Zeile 3" in the
        // message can come only from the line that was chosen.
        for (int r = 1; r < 4; ++r)
            for (int c = 1; c < 10; ++c)
                g->setCells(c, r, beam[c]);
        g->setCells(column, 3, value);
        g->setRow(3);
        Datenmodul_So->BitBtn1->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(520);
    click(pixel_of_mm(1500), 100);
    QVERIFY(rows_of("SOT", {"X"}).isEmpty());
    QCOMPARE(int(host_->messages().size()), 1);
    const QString text = host_->messages()[0].text;
    // Failure output is cut to 300 characters, so that a message carrying the whole 10 MB cell
    // does not flood the log.
    QVERIFY2(text.startsWith(QStringLiteral("Sonderträger:\r\n") + special_beam_file + QStringLiteral(", Zeile 3: ")),
             qPrintable(text.left(300)));
    QVERIFY2(text.contains(quoted), qPrintable(text.left(300)));
    // Guards the length of the whole message: contains() alone would also accept the full cell
    // text somewhere else in it.
    QVERIFY(text.size() < 250);
    QCOMPARE(host_->messages()[0].caption, QStringLiteral("Aktion abgebrochen"));
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// "Abbruch" in the beam list places nothing, even with a beam chosen.
void TestClickRows::special_beam_cancelled()
{
    set_up("walls");
    host_->onShowModal([&](QWidget*) {
        TStringGrid* g = Datenmodul_So->StringGrid2;
        g->setRowCount(2);
        const QStringList beam = {"", "SB 60", "ALU", "12,5", "41,2", "48,9", "210,7", "", "", "70000"};
        for (int c = 1; c < 10; ++c)
            g->setCells(c, 1, beam[c]);
        g->setRow(1);
        // The cancel button is clicked and mrCancel returned, as a user would cause both. The
        // absence of a message separates this from a refused beam.
        Datenmodul_So->BitBtn2->Click();
        return int(mrCancel);
    });
    Graph01->PaintBox1->setTag(520);
    click(pixel_of_mm(1500), 100);
    QVERIFY(rows_of("SOT", {"X"}).isEmpty());
    QVERIFY(host_->messages().empty());
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// ------------------------------------------------------------ steel profiles

void TestClickRows::steel_profile_data()
{
    // The profile is its name in the catalogue query, "turned" the orientation asked of the
    // dialog, and "fire" the tag given to ZelPlan->feuer.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("building");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QString>("row");

    // Catalogue: I 200 H 200 B 90 G 26,219 Iy 2140 Wy 214 Iz 117 Wz 26.
    QTest::newRow("531 upright, wall kind")
        << 531 << "walls" << "I 200" << false << false
        << "Kurzzeichen=Profil DIN 1025 -1 Text01= Bauteil=I 200 X=400 Y=160 X1=400 Y1=2000 Richtung=0 "
           "XL1=2,4 XL2=200 XL3=90 W10=214 W11=2140 W12=26,219 W20=0 W08= W15= W22=0";
    // Turning swaps the axis values: W10 goes from Wy 214 to Wz 26 and W11 from Iy 2140 to Iz 117.
    // XL2 and XL3 keep height 200 and width 90, and the fire case shows as W22=1.
    QTest::newRow("531 turned, fire case")
        << 531 << "walls" << "I 200" << true << true
        << "Kurzzeichen=Profil DIN 1025 -1 Text01= Bauteil=I 200 X=400 Y=160 X1=400 Y1=2000 Richtung=1 "
           "XL1=2,4 XL2=200 XL3=90 W10=26 W11=117 W12=26,219 W20=0 W08= W15= W22=1";
    // X stays the 400 typed in the dialog, while X1 and Y1 take the construction's 500 and 2500.
    // On walls X1 follows X.
    QTest::newRow("532 on a ceiling")
        << 532 << "ceiling" << "IPB 100" << false << false
        << "Kurzzeichen=Profil DIN 1025 -2 Text01= Bauteil=IPB 100 X=400 Y=160 X1=500 Y1=2500 Richtung=0 "
           "XL1=2,4 XL2=100 XL3=100 W10=89,8965 W11=449,483 W12=20,4383 W20=1 W08= W15= W22=0";
    QTest::newRow("529 on the floor")
        << 529 << "floor" << "IPBI 100" << false << false
        << "Kurzzeichen=Profil DIN 1025 -3 Text01= Bauteil=IPBI 100 X=400 Y=160 X1=600 Y1=0 Richtung=0 "
           "XL1=2,4 XL2=96 XL3=100 W10=72,7422 W11=349,163 W12=16,6703 W20=4 W08=0 W15= W22=0";
    QTest::newRow("533 keeps the catalogue index")
        << 533 << "walls" << "IPE 200" << false << false
        << "Kurzzeichen=Profil DIN 1025 -5 Text01= Bauteil=IPE 200 X=400 Y=160 X1=400 Y1=2000 Richtung=0 "
           "XL1=2,4 XL2=200 XL3=100 W10=194,311 W11=1943,11 W12=22,36 W20=2 W08= W15=7 W22=0";
    // The U profile: its own dialog gives length, x and orientation.
    QTest::newRow("534 channel, turned")
        << 534 << "walls" << "U 100" << true << false
        << "Kurzzeichen=U Profil DIN 1026 Text01= Bauteil=U 100 X=400 Y=160 X1=400 Y1=2000 Richtung=1 "
           "XL1=2,4 XL2=100 XL3=50 W10=8,49 W11=29,3 W12=10,5975 W20=3 W08= W15= W22=0";
}

// Runs one placement per profile mode and checks which dialog came up, the length offered, the row
// written and that the catalogue query is closed again.
void TestClickRows::steel_profile()
{
    QFETCH(int, mode);
    QFETCH(QString, building);
    QFETCH(QString, profile);
    QFETCH(bool, turned);
    QFETCH(bool, fire);
    QFETCH(QString, row);
    set_up(building);
    ZelPlan->feuer->setTag(fire ? 1 : 0);
    // Mode 534 has a dialog object of its own but of the same class, so the lambda can treat both
    // alike. Which one was really shown is checked by pointer after the click.
    Ttraeger10251* expected = mode == 534 ? traeger1026 : traeger10251;
    QString lengthOffered;
    QWidget* shown = nullptr;
    bool found = false;
    host_->onShowModal([&](QWidget* w) {
        shown = w;
        auto* d = static_cast<Ttraeger10251*>(w);
        lengthOffered = d->Edit1->text();
        // Moves the catalogue query to the wanted record, as choosing a line in the dialog would.
        // The result is kept in a variable and checked later, since a missing name would leave
        // some other profile current.
        found = DataModule1->ADOQuery_SK_I1025->Locate("Profil", profile);
        // Each click on Lage flips the orientation, so it is clicked only when the tag differs
        // from the one wanted.
        if (d->Lage->tag() != (turned ? 1 : 0))
            d->Lage->Click();
        // Typed in millimetres but stored in metres: 2400 becomes XL1=2,4. The special beam's XL1
        // stays 2400.
        d->Edit1->setText("2400");
        d->Edit2->setText("400");
        d->BitBtn2->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(mode);
    click(pixel_of_mm(1500), 100);
    // Put back ahead of the checks, because a failing check leaves the function immediately.
    ZelPlan->feuer->setTag(0);

    QVERIFY(found);
    QCOMPARE(shown, static_cast<QWidget*>(expected));
    QCOMPARE(lengthOffered, building == "walls" ? QStringLiteral("3000") : QStringLiteral("1000"));
    const QStringList rows = rows_of("1025", kProfileFields);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0], row);
    QVERIFY(!DataModule1->ADOQuery_SK_I1025->Active());
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // The dialog lives on between cases. Setting the tag to 1 first makes the click flip it to 0
    // whichever way the case left it.
    expected->Lage->setTag(1);
    expected->Lage->Click();  // back to upright for the next case
}

void TestClickRows::steel_profile_refused_or_cancelled_data()
{
    // Rail, steel profile and special beam all block a further profile, with the same message text
    // for each kind. The cancelled case has no such row and expects no message.
    QTest::addColumn<QString>("member");  // kind of a row already there
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("message");
    QTest::newRow("a rail exists") << "MS" << true << true;
    QTest::newRow("a profile exists") << "1025" << true << true;
    QTest::newRow("a special beam exists") << "SOT" << true << true;
    QTest::newRow("cancelled") << "" << false << false;
}

void TestClickRows::steel_profile_refused_or_cancelled()
{
    QFETCH(QString, member);
    QFETCH(bool, ok);
    QFETCH(bool, message);
    set_up("walls");
    if (!member.isEmpty())
        append(member, 0, 160);
    // Counts rows of all kinds, so a refused click may not leave anything behind under another
    // kind either.
    const int before = ohne()->RecordCount();
    host_->onShowModal([&](QWidget*) {
        (ok ? traeger10251->BitBtn2 : traeger10251->BitBtn1)->Click();
        return ok ? int(mrOk) : int(mrCancel);
    });
    Graph01->PaintBox1->setTag(531);
    click(pixel_of_mm(1500), 100);
    QCOMPARE(ohne()->RecordCount(), before);
    QCOMPARE(int(host_->messages().size()), message ? 1 : 0);
    if (message)
        QCOMPARE(host_->messages()[0].text, QStringLiteral("Montageschiene auf Koordinate bereits vorhanden"));
    // Refused or cancelled, the mode ends.
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// ------------------------------------------------------------ moments and forces

void TestClickRows::moment_and_force_data()
{
    // P, e and M are the texts typed into the moment dialog; for mode 1501 only P is used. M is
    // stored a thousandfold in Kraft1, so 5 becomes 5000, while P goes to Kraft2 as typed.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("e");
    QTest::addColumn<QString>("M");
    QTest::addColumn<QStringList>("rows");

    // The click at 1230 mm offers 1200 mm, the ruler's 100 mm.
    const QString at = "X=1200 Y=160 X1=1200 Y1=2000 ";
    QTest::newRow("pure moment, M 5 kNm")
        << 1500 << 0 << "" << "" << "5"
        << QStringList{"LK=MO Kurzzeichen=Moment Bauteil=Moment Text01=M1 " + at +
                       "Richtung=0 Kraft1=5000 XL1= Kraft2="};
    // A typed 0 for force and arm counts the same as leaving both empty: one MO row, with XL1 and
    // Kraft2 unset. The negative moment keeps its sign in Kraft1 and also sets Richtung to 1.
    QTest::newRow("pure moment, negative")
        << 1500 << 0 << "0" << "0" << "-3"
        << QStringList{"LK=MO Kurzzeichen=Moment Bauteil=Moment Text01=M1 " + at +
                       "Richtung=1 Kraft1=-3000 XL1= Kraft2="};
    // The numbers belong together: 2,5 with an arm of 400 mm gives 2,5 x 0,4 = 1, stored as
    // Kraft1=1000. Force and arm together make it an MOK row instead of an MO row.
    QTest::newRow("eccentric force P 2,5 a 400")
        << 1500 << 0 << "2,5" << "400" << "1"
        << QStringList{"LK=MOK Kurzzeichen=Moment Bauteil=Moment Text01=M1 " + at +
                       "Richtung=0 Kraft1=1000 XL1=400 Kraft2=2,5"};
    // The sign of the force, not of the moment, turns the row.
    QTest::newRow("eccentric force, pulling back")
        << 1500 << 0 << "-2,5" << "400" << "-1"
        << QStringList{"LK=MOK Kurzzeichen=Moment Bauteil=Moment Text01=M1 " + at +
                       "Richtung=1 Kraft1=-1000 XL1=400 Kraft2=-2,5"};
    // A force without arm or moment: a horizontal force at the moment
    // dialog's own position and designation.
    QTest::newRow("force only, from the moment dialog")
        << 1500 << 0 << "3" << "0" << "0"
        << QStringList{"LK=MOK Kurzzeichen=Kraft Bauteil=Kraft Text01=M1 " + at + "Richtung=0 Kraft1=0 XL1=0 Kraft2=3"};
    // A moment with a force but no arm (the dialog's typing never gives
    // it): the moment is written once, not again in an eccentric-force row.
    QTest::newRow("moment and force without arm")
        << 1500 << 0 << "2" << "0" << "5"
        << QStringList{"LK=MO Kurzzeichen=Moment Bauteil=Moment Text01=M1 " + at +
                       "Richtung=0 Kraft1=5000 XL1= Kraft2="};
    QTest::newRow("nothing typed") << 1500 << 0 << "" << "" << "" << QStringList{};
    // Written with the same kind, MOK, as an eccentric force, but with moment and arm 0 and
    // "Kraft" as its designation. The sign stays in Kraft2 and also turns the row.
    QTest::newRow("horizontal force Fx -2")
        << 1501 << 0 << "-2" << "" << ""
        << QStringList{"LK=MOK Kurzzeichen=Kraft Bauteil=Kraft Text01=F1 " + at + "Richtung=1 Kraft1=0 XL1=0 Kraft2=-2"};
    QTest::newRow("horizontal force 0") << 1501 << 0 << "0" << "" << "" << QStringList{};
    // Outside the wall kinds the row has no drawing position.
    QTest::newRow("moment on a ceiling")
        << 1500 << 1 << "" << "" << "5"
        << QStringList{"LK=MO Kurzzeichen=Moment Bauteil=Moment Text01=M1 X=1200 Y=160 X1= Y1= "
                       "Richtung=0 Kraft1=5000 XL1= Kraft2="};
}

// Types the values into the dialog belonging to the mode and compares all load rows at once.
void TestClickRows::moment_and_force()
{
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(QString, P);
    QFETCH(QString, e);
    QFETCH(QString, M);
    QFETCH(QStringList, rows);
    set_up(kind == 0 ? "walls" : "ceiling");
    QString xOffered;
    host_->onShowModal([&](QWidget*) {
        // Mode 1500 opens the moment dialog and 1501 the force dialog. They hold the offered x in
        // different fields, and the designations M1 and F1 show which of them the row came from.
        if (mode == 1500) {
            xOffered = moment->Edit4->text();
            moment->Edit1->setText(P);
            moment->Edit2->setText(e);
            moment->Edit3->setText(M);
            moment->Edit5->setText("M1");
            moment->OK->Click();
        } else {
            xOffered = Eingabe01->Edit1->text();
            Eingabe01->Edit_Kraft->setText(P);
            Eingabe01->Edit3->setText("F1");
            Eingabe01->BitBtn1->Click();
        }
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(mode);
    click(pixel_of_mm(1230), 100);
    QCOMPARE(xOffered, QStringLiteral("1200"));
    // MO rows are listed before MOK rows whatever their order in the table. Comparing both kinds
    // together also catches a second row of the other kind, which a single query by kind would
    // miss.
    QCOMPARE(rows_of("MO", kLoadFields) + rows_of("MOK", kLoadFields), rows);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

// The same eccentric force under a locale that writes a decimal point.
void TestClickRows::eccentric_force_with_a_decimal_point()
{
    // Set before set_up(), so that painting, dialog and table all work with the point. The next
    // init() brings the comma back.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    set_up("walls");
    host_->onShowModal([&](QWidget*) {
        moment->Edit1->setText("2.5");
        moment->Edit2->setText("400");
        moment->Edit3->setText("1");
        moment->Edit5->setText("M1");
        moment->OK->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(1500);
    click(pixel_of_mm(1230), 100);
    QCOMPARE(rows_of("MOK", kLoadFields),
             QStringList{"LK=MOK Kurzzeichen=Moment Bauteil=Moment Text01=M1 X=1200 Y=160 X1=1200 Y1=2000 "
                         "Richtung=0 Kraft1=1000 XL1=400 Kraft2=2.5"});
}

void TestClickRows::cancelled_moment_or_force_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("moment") << 1500;
    QTest::newRow("horizontal force") << 1501;
}

// Closing the dialog without taking the values over writes nothing, even
// with values typed; the label dialog's flag from an earlier OK does not
// count.
void TestClickRows::cancelled_moment_or_force()
{
    QFETCH(int, mode);
    set_up("walls");
    Kurzzeichen->setTag(0);
    host_->onShowModal([&](QWidget*) {
        moment->Edit3->setText("5");
        Eingabe01->Edit_Kraft->setText("2");
        return int(mrCancel);
    });
    Graph01->PaintBox1->setTag(mode);
    click(pixel_of_mm(1230), 100);
    QVERIFY(rows_of("MO", {"X"}).isEmpty());
    QVERIFY(rows_of("MOK", {"X"}).isEmpty());
    QCOMPARE(Kurzzeichen->tag(), 5);
}

// ------------------------------------------------------------ positions handed on

// x and y of the read-outs go to the building-body form in millimetres.
void TestClickRows::building_body_positions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");  // "read-out": the y read-out times 1000
    // The left wall goes to x 0 although the pointer stands at 1500 mm.
    QTest::newRow("left wall at 0") << 50 << "0" << "0";
    QTest::newRow("right wall at the pointer") << 51 << "1500" << "0";
    QTest::newRow("concrete beam at the pointer") << 56 << "1500" << "read-out";
}

// Does not use click(), because the y read-out has to be picked up between the move and the press.
void TestClickRows::building_body_positions()
{
    QFETCH(int, mode);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Datenmodul_Wand->Edit2->setText("0");
    Graph01->PaintBox1->setTag(mode);
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, TShiftState(), pixel_of_mm(1500), 300);
    // The read-out is in metres and the form in millimetres. The expected y is formed from the
    // text on display, so it carries the same rounding as the value the press reads.
    const QString readout = FloatToStr(parse_number(Graph01->Edit7->text()) * 1000);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, pixel_of_mm(1500), 300);
    QCOMPARE(Datenmodul_Wand->Edit1->text(), x);
    QCOMPARE(Datenmodul_Wand->Edit2->text(), y == "read-out" ? readout : y);
    // With a read-out of 0 the concrete beam case could not be told from the "0" preset in Edit2,
    // and would pass without y having been handed on.
    QVERIFY(readout != "0");
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// The point load takes x always, y unless the pointer already feeds the
// dialog (coordinate option) on a wall construction.
void TestClickRows::point_load_positions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("yFromClick");
    QTest::newRow("wall kind, option off") << 0 << false << true;
    QTest::newRow("wall kind, option on") << 0 << true << false;
    QTest::newRow("ceiling kind, option on") << 1 << true << true;
}

// Sets the construction kind directly through the caption instead of building rows, and types the
// read-outs itself: 1,50 m and 2,30 m are expected as 1500 and 2300.
void TestClickRows::point_load_positions()
{
    QFETCH(int, kind);
    QFETCH(bool, option);
    QFETCH(bool, yFromClick);
    Statik1->konstruk->setCaption(QString::number(kind));
    Einstellungen->CheckBox4->setChecked(option);
    // A marker that no read-out produces. If 777 is still there after the click, y was left alone.
    DF_Kraft->Edit_y->setText("777");
    DF_Kraft->Edit5->setText("");  // no force typed: the dialog places nothing
    // Provides OK answers in advance for messages that may come up, so that they are not counted
    // as unexpected in cleanup().
    for (int i = 0; i < 4; ++i)
        host_->answerMessage(IDOK);
    Graph01->PaintBox1->setTag(1000);
    // No pointer movement: the click takes the read-outs as they stand.
    Graph01->Edit1->setText("1,50");
    Graph01->Edit7->setText("2,30");
    // The pixel 0, 0 plays no part, since the position comes from the read-outs.
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, 0, 0);
    QCOMPARE(DF_Kraft->Edit_x->text(), QStringLiteral("1500"));
    QCOMPARE(DF_Kraft->Edit_y->text(), yFromClick ? QStringLiteral("2300") : QStringLiteral("777"));
    DF_Kraft->Hide();
    Einstellungen->CheckBox4->setChecked(false);
}

// Anchors sit on top of the member, profile holders under the ceiling:
// both heights in whole millimetres from the member height.
void TestClickRows::anchor_and_holder_positions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("y");
    QTest::newRow("anchor: lage0 + member") << 210 << "2041";
    QTest::newRow("holder: ceiling - member") << 211 << "2459";
}

// The press comes without a move, so the 1,30 typed into the read-out stands and is expected as
// 1300. The y does not depend on the pointer at all, but on the rows made by set_up().
void TestClickRows::anchor_and_holder_positions()
{
    QFETCH(int, mode);
    QFETCH(QString, y);
    set_up("walls+member");
    bolzenanker->CheckBox1->setChecked(false);
    profilhalter->CheckBox1->setChecked(false);
    for (int i = 0; i < 4; ++i)
        host_->answerMessage(IDOK);
    Graph01->Edit1->setText("1,30");
    Graph01->PaintBox1->setTag(mode);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, 0, 0);
    // Each mode fills a form of its own; picking the fields here lets both share the same checks.
    TEdit* ex = mode == 210 ? bolzenanker->Edit_x : profilhalter->Edit_x;
    TEdit* ey = mode == 210 ? bolzenanker->Edit_y : profilhalter->Edit_y;
    QCOMPARE(ex->text(), QStringLiteral("1300"));
    QCOMPARE(ey->text(), y);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// The free support: the rail joint takes the pointer's x; above the member
// line it moves to the member's top. (The building joint's height is
// worked over by the form itself.)
void TestClickRows::free_support_positions_data()
{
    // The member line lies at 2000 mm and the rail is 41 mm high. A read-out of 2,40 lies above
    // the line and gives 2041, 1,60 gives 2000, and exactly 2,00 still counts as not above.
    QTest::addColumn<QString>("readoutY");
    QTest::addColumn<QString>("railY");
    QTest::newRow("pointer above the member") << "2,40" << "2041";
    QTest::newRow("pointer below the member") << "1,60" << "2000";
    QTest::newRow("pointer on the member line") << "2,00" << "2000";
}

// Sets both read-outs by hand and presses without a move, so the height relative to the member
// line is exact and free of pixel rounding.
void TestClickRows::free_support_positions()
{
    QFETCH(QString, readoutY);
    QFETCH(QString, railY);
    set_up("walls+member");
    Graph01->Edit1->setText("1,30");
    Graph01->Edit7->setText(readoutY);
    Graph01->PaintBox1->setTag(1600);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, 0, 0);
    QCOMPARE(Datenmodul_FDG->Edit3->text(), QStringLiteral("0"));
    QCOMPARE(Datenmodul_FDG->Edit2->text(), QStringLiteral("1300"));
    QCOMPARE(Datenmodul_FDG->Edit7->text(), railY);
    QCOMPARE(Datenmodul_FDG->caption(), QStringLiteral("Auswahl Frei def. Stütze"));
    // Unlike the other placements checked here, the mode is still active after the click while the
    // form is open. cleanup() sets the tag back to -1.
    QCOMPARE(Graph01->PaintBox1->tag(), 1600);
    Datenmodul_FDG->Close();
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that include its meta-object code would be missing.
PONTIX_TEST_MAIN(TestClickRows)
#include "tst_click_rows.moc"
