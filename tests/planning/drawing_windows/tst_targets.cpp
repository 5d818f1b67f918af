// The drawing routines in the running program: draw targets, the mark of
// the element list, the windows' values and the picture stores.
#include "testmain.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DatenWD.h"
#include "ElementPaletteUpdate.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "Grids.h"
#include "Image_BT.h"
#include "PaintControls.h"
#include "PartTargets.h"
#include "Pu_imageu.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "Statik01.h"
#include "Stwrohru.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "SysUtils.h"
#include "Teile.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenmodul1.h"
#include "screenshot.h"
#include "speicher.h"
#include "speicher_Traeger.h"
#include "speicher_paint01.h"
#include "speicher_paint04.h"

#include <QTemporaryDir>

namespace {

// Both overloads hand out the canvas's own image and not a copy. Tests can therefore compare
// pointers to learn which device is selected, whatever is painted on it.
QImage* image_of(TPaintBox* box) { return box->Canvas()->image(); }
QImage* image_of(TImage* image) { return image->Canvas()->image(); }

// Geometry and text of a recording, without the colours that differ by target.
QStringList geometry(const std::vector<CanvasOp>& ops)
{
    // Each operation becomes one string, name(arguments)text, so two recordings compare as lists
    // and a mismatch shows the first differing step. An operation with arguments 3 and 4 and the
    // text A1 ends in "(3,4)A1". Brush colours are left out because the draw target changes them.
    QStringList out;
    for (const CanvasOp& op : ops) {
        QStringList args;
        for (int a : op.args)
            args << QString::number(a);
        out << op.name + "(" + args.join(",") + ")" + op.text;
    }
    return out;
}

int drawn_pixels(const QImage& image)
{
    // The top left pixel serves as the background, so the count is the number of pixels that
    // differ from it. A picture of one colour gives 0, whatever that colour is, and so does a null
    // image, because the loops never run.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != image.pixel(0, 0);
    return n;
}

}  // namespace

// Runs the drawing routines against the program's real, global windows. A test sets captions,
// tags, grid cells and rows of the table ohne, then lets select(), read_part_env() or a draw call
// pick those values up, and looks at the shared canvas of part_context(). As this state outlives a
// test, init() puts the common part back, and tests that touch other controls restore several of
// them themselves.
class TestTargets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void devices_by_draw_target_data();
    void devices_by_draw_target();
    void building_body_dialog_overrides_the_target();
    void hover_picture_only_while_the_flag_is_0();
    void editor_and_report_picture_get_the_same_drawing();
    void marked_row_of_the_element_list();
    void values_come_from_the_windows();
    void construction_kind_that_is_no_integer();
    void frame_beam_pair_restores_the_draw_target();
    void cantilever_arm_from_the_catalogue();
    void pipe_highlight_from_the_span_list();
    void element_palette_on_the_workbench();
    void store_pictures_data();
    void store_pictures();
    void component_pictures_data();
    void component_pictures();
    void empty_tool_glyph();
    void store_screenshots();

private:
    void add_row(const QString& lk, double x, double y, double xl1, const QString& bauteil);
    void paint_construction();
    // Holds the database copies and is removed together with the test object, which is after
    // cleanupTestCase() has destroyed the forms.
    QTemporaryDir dir_;
};

void TestTargets::initTestCase()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    create_all_forms();
    ZelPlan->Timer2->setEnabled(false);  // these tests do not run the program's start-up
    const QString db = pontix_test::install_dir();
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = db + "/" + f;
        // The tests delete and append rows, so they work on copies and leave the installed
        // databases as they are. Only the file name is kept, which puts the files from both source
        // folders side by side in one directory.
        QVERIFY2(QFile::copy(from, dir_.filePath(QFileInfo(from).fileName())), qPrintable(from));
    }
    DataModule1->setConnectionStrings(dir_.path());
    Graph01->setBounds(0, 0, 900, 600);
    // The construction-kind buttons size the drawing area; these tests need a tall one.
    Graph01->Panel4a->setHeight(500);
    Graph01->Show();
    // Showing the window only queues events. They have to be processed before the paint box can be
    // expected to have its image, which the next line checks.
    QCoreApplication::processEvents();
    QVERIFY(!image_of(Graph01->PaintBox1)->isNull());
}

void TestTargets::cleanupTestCase()
{
    destroy_all_forms();
}

// Qt Test calls this before every test function and, for data-driven ones, before every data row.
// A test can therefore rely on an empty table ohne, the editor as draw target, no marked element,
// construction kind 0 and print factor 3.
void TestTargets::init()
{
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    // The delete went through the connection and not through this query, so the query is closed
    // and opened again to drop the rows it had already read.
    DataModule1->ADOQuery_BE_ohne->Close();
    DataModule1->ADOQuery_BE_ohne->Open();
    DBTeile->setTag(dtEditor);
    // Column 0 holds the marks of the element list. A star left by an earlier test would turn the
    // first drawn element yellow.
    for (int r = 0; r < DBTeile->StringGrid1->rowCount(); ++r)
        DBTeile->StringGrid1->setCells(0, r, QString());
    Datenmodul_Wand->setTag(0);
    Statik1->konstruk->setCaption("0");
    ZelPlan->Edit3->setText("3");
    ZelPlan->Panel22->setCaption("0");
    // The canvas is shared by all tests, so recording is switched off and emptied here. A test
    // that needs the operations starts its own recording.
    part_context().canvas.stopRecording();
    part_context().canvas.clearRecording();
}

void TestTargets::add_row(const QString& lk, double x, double y, double xl1, const QString& bauteil)
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // The values go into a new record that reaches the table with Post(). The field names must
    // match columns of ohne.
    ohne->Append();
    ohne->FieldByName("LK").setAsString(lk);
    ohne->FieldByName("X").setAsFloat(x);
    ohne->FieldByName("Y").setAsFloat(y);
    ohne->FieldByName("XL1").setAsFloat(xl1);
    ohne->FieldByName("Bauteil").setAsString(bauteil);
    ohne->Post();
}

// A small painting loop over ohne: a rail with a floating bearing and a force.
void TestTargets::paint_construction()
{
    PartContext& pc = part_context();
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    const double s = 50;
    for (ohne->First(); !ohne->Eof(); ohne->Next()) {
        const QString lk = ohne->FieldByName("LK").AsString();
        // Converts millimetres to pixels at s per cent, with the origin at pixel (20, 400) and y
        // pointing up. The force at X 750, Y 200 lands at 20 + 375 = 395 and 400 - 100 = 300. Rows
        // with an LK other than the three below are passed over.
        const int x = trunc_px(20 + ohne->FieldByName("X").AsFloat() * s / 100);
        const int y = trunc_px(400 - ohne->FieldByName("Y").AsFloat() * s / 100);
        if (lk == "MS")
            draw_mounting_rail(pc, ohne->FieldByName("Bauteil").AsString(), x, y, s, 41,
                               ohne->FieldByName("XL1").AsFloat());
        else if (lk == "LL")
            draw_floating_bearing(pc, x, y, s, 0, "A");
        else if (lk == "KF")
            draw_force_arrow(pc, x, y, 1.5, 0, "1,5 kN", "F1", 0, 0, 0);
    }
}

void TestTargets::devices_by_draw_target_data()
{
    QTest::addColumn<int>("target");
    // The column stores a function instead of the pointer, so the image is looked up when the test
    // compares it, after select() has run, and not while the table is being built.
    QTest::addColumn<std::function<QImage*()>>("device");
    QTest::newRow("editor") << int(dtEditor) << std::function<QImage*()>([] { return image_of(Graph01->PaintBox1); });
    QTest::newRow("report") << int(dtReport) << std::function<QImage*()>([] { return image_of(zwspeicher->Image1); });
    QTest::newRow("preview") << int(dtPreview) << std::function<QImage*()>([] { return image_of(Graph01->PaintBox3); });
    QTest::newRow("portal form") << int(dtPortalForm)
                                 << std::function<QImage*()>([] { return image_of(PU_TX_DE_FB->PaintBox1); });
    QTest::newRow("frame report") << int(dtFrameReport)
                                  << std::function<QImage*()>([] { return image_of(zwspeicher->Image1); });
    // Targets 5 to 7 are given as plain numbers and lead to the three images of PU_Image in order.
    QTest::newRow("diagram 5") << 5 << std::function<QImage*()>([] { return image_of(PU_Image->Image1); });
    QTest::newRow("diagram 6") << 6 << std::function<QImage*()>([] { return image_of(PU_Image->Image2); });
    QTest::newRow("diagram 7") << 7 << std::function<QImage*()>([] { return image_of(PU_Image->Image3); });
    QTest::newRow("hover") << int(dtHover) << std::function<QImage*()>([] { return image_of(Image_BT->Image1); });
}

void TestTargets::devices_by_draw_target()
{
    QFETCH(int, target);
    QFETCH(std::function<QImage*()>, device);
    DBTeile->setTag(target);
    // select() reads the target from the tag of DBTeile, points the shared canvas at that device
    // and refreshes env, so both results can be checked after one call.
    part_context().select(psNormal);
    QVERIFY(part_context().canvas.image() == device());
    QCOMPARE(part_context().env.draw_target, target);
}

void TestTargets::building_body_dialog_overrides_the_target()
{
    // With this tag at 1 the three targets below end on the dialog's paint box with a blue pen,
    // although the tag of DBTeile differs each time. init() sets it back to 0 for the next test.
    Datenmodul_Wand->setTag(1);
    for (int target : {int(dtEditor), int(dtReport), int(dtPreview)}) {
        DBTeile->setTag(target);
        part_context().select(psNormal);
        QVERIFY(part_context().canvas.image() == image_of(Datenmodul_Wand->PaintBox1));
        QCOMPARE(part_context().canvas.Pen().color(), clBlue);
    }
}

void TestTargets::hover_picture_only_while_the_flag_is_0()
{
    // A stale picture from the last hover is cleared before the new one.
    TCanvas* hover = Image_BT->Image1->Canvas();
    // Plants the stale picture: a red square over pixels 0 to 4, which contains the pixel (1, 1)
    // tested below. The bearing is drawn at (40, 40), away from that corner.
    hover->Brush().setColor(clRed);
    hover->FillRect(Rect(0, 0, 5, 5));
    DBTeile->setTag(dtHover);
    draw_floating_bearing(part_context(), 40, 40, 50, 0, QString());
    QVERIFY(part_context().canvas.image() == image_of(Image_BT->Image1));
    QVERIFY(Image_BT->Image1->Canvas()->Pixels(1, 1) != clRed);

    ZelPlan->Panel22->setCaption("1");
    draw_floating_bearing(part_context(), 40, 40, 50, 0, QString());
    // The tag still says hover here. Only the caption of Panel22 has changed, and that sends the
    // drawing to the editor.
    QVERIFY(part_context().canvas.image() == image_of(Graph01->PaintBox1));
}

void TestTargets::editor_and_report_picture_get_the_same_drawing()
{
    add_row("MS", 0, 200, 1.5, "41/41/2,0");
    add_row("LL", 200, 200, 0, QString());
    add_row("KF", 750, 200, 0, QString());
    // The print factor enlarges the report but not the editor, whose factor stays 1. With the 3
    // set by init() the coordinates of the two recordings could not agree.
    ZelPlan->Edit3->setText("1");  // report picture at the editor's size
    TCanvas& c = part_context().canvas;

    Graph01->PaintBox1->Canvas()->Brush().setColor(clWhite);
    // A plain white ground makes the later pixel count cover this drawing alone and not what an
    // earlier test left on the canvas.
    Graph01->PaintBox1->Canvas()->FillRect(Rect(0, 0, 900, 600));
    c.startRecording();
    paint_construction();
    const QStringList editor = geometry(c.recording());
    const int editor_pixels = drawn_pixels(*image_of(Graph01->PaintBox1));

    DBTeile->setTag(dtReport);
    // Starting again must discard the earlier operations, since the comparison below expects the
    // report's list alone.
    c.startRecording();
    paint_construction();
    DBTeile->setTag(dtEditor);
    const QStringList report = geometry(c.recording());

    // Two empty lists would also be equal, so a minimum number of operations is asked for before
    // the comparison.
    QVERIFY2(editor.size() >= 8, qPrintable(editor.join("\n")));
    QCOMPARE(report, editor);
    QVERIFY(editor_pixels > 100);
    QVERIFY(drawn_pixels(*image_of(zwspeicher->Image1)) > 100);
    // Bodies are grey on the editor and white on the report picture.
    bool grey = false, white = false;
    // The recording still holds the report pass, because changing the tag back does not touch it.
    // The editor pass is recorded anew afterwards to look for the grey bodies.
    for (const CanvasOp& op : c.recording())
        white = white || (op.name == "Polygon" && op.brushColor == clWhite);
    c.startRecording();
    paint_construction();
    for (const CanvasOp& op : c.recording())
        grey = grey || (op.name == "Polygon" && op.brushColor == clPartGrey);
    QVERIFY(white);
    QVERIFY(grey);
}

void TestTargets::marked_row_of_the_element_list()
{
    add_row("LL", 0, 2000, 0, QString());
    add_row("LL", 400, 2000, 0, QString());
    DataModule1->ADOQuery_BE_ohne->setRecNo(2);
    QVERIFY(!is_element_marked());
    // The record number equals the grid row, both counted so that the first element is 1. The star
    // in row 2 therefore marks record 2 and leaves record 1 unmarked.
    DBTeile->StringGrid1->setCells(0, 2, "*");
    QVERIFY(is_element_marked());
    DataModule1->ADOQuery_BE_ohne->setRecNo(1);
    QVERIFY(!is_element_marked());
    // Returns to the marked record, since the drawing below takes its highlight from the current
    // one.
    DataModule1->ADOQuery_BE_ohne->setRecNo(2);

    TCanvas& c = part_context().canvas;
    c.startRecording();
    draw_floating_bearing(part_context(), 40, 40, 50, 0, QString());
    // The first recorded operation must already carry the highlight, so the mark has to be applied
    // before any drawing is done.
    QCOMPARE(c.recording().front().brushColor, clYellow);

    // The preview's own fill comes after the mark.
    DBTeile->setTag(dtPreview);
    c.startRecording();
    draw_floating_bearing(part_context(), 40, 40, 50, 0, QString());
    QCOMPARE(c.recording().front().brushColor, clTeal);

    // An empty table tests grid row 1.
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    DataModule1->ADOQuery_BE_ohne->Close();
    DataModule1->ADOQuery_BE_ohne->Open();
    // Row 2 still has its star from above, so false here shows that the empty table does not look
    // at the row used before.
    QVERIFY(!is_element_marked());
    DBTeile->StringGrid1->setCells(0, 1, "*");
    QVERIFY(is_element_marked());
}

void TestTargets::values_come_from_the_windows()
{
    // The new row is the only one in the table and thus the current record, from which
    // element_kind and element_xl1 are read below.
    add_row("WK", 0, 2000, 120, QString());
    Statik1->konstruk->setCaption("2");
    Statik1->CheckBox2->setChecked(false);
    Statik1->CheckBox11->setChecked(true);
    Statik1->ComboBox8->setItemIndex(4);
    Statik1->Edit1->setText("75");
    ZelPlan->Edit3->setText("4");
    ZelPlan->Panel19->setCaption("1200;3;FDS;");
    DBTeile->Panel2->setCaption("41");
    PU_TX_DE_FB->Panel13->setColor(clSilver);
    DBTeile->setTag(dtReport);
    PartEnv env;
    read_part_env(env);
    QCOMPARE(env.draw_target, int(dtReport));
    // pf() follows the draw target: for the report it is the 4 typed into Edit3, while for the
    // editor it is 1 further down, although Edit3 has not changed.
    QCOMPARE(env.pf(), 4);
    QCOMPARE(env.construction_kind, 2);
    QVERIFY(!env.general_labels);
    QCOMPARE(env.t_profile_right, 300);
    QCOMPARE(env.t_profile_left, 0);
    QCOMPARE(env.typed_scale, 75.0);
    QCOMPARE(env.failing_support, QString("1200;3;FDS;"));
    QCOMPARE(env.member_height, 41.0);
    QCOMPARE(env.frame_pen_color, clSilver);
    QCOMPARE(env.element_kind, QString("WK"));
    QCOMPARE(env.element_xl1, 120.0);
    DBTeile->setTag(dtEditor);
    read_part_env(env);
    QCOMPARE(env.pf(), 1);

    // init() does not reset these controls, so they are put back here for the tests that follow.
    Statik1->CheckBox2->setChecked(true);
    Statik1->CheckBox11->setChecked(false);
    Statik1->Edit1->setText("100");
    PU_TX_DE_FB->Panel13->setColor(clBlack);
}

void TestTargets::construction_kind_that_is_no_integer()
{
    Statik1->konstruk->setCaption("x");
    // select() reads the windows' values first, so a caption that is no number surfaces as an
    // exception from there. init() writes "0" again before the next test.
    QVERIFY_THROWS_EXCEPTION(EConvertError, part_context().select(psNormal));
}

void TestTargets::frame_beam_pair_restores_the_draw_target()
{
    // Context and tag are made to disagree on purpose: the canvas stays on the editor while the
    // tag already says report.
    part_context().select(psNormal);  // the context last saw the editor
    DBTeile->setTag(dtReport);
    TCanvas& c = part_context().canvas;
    c.startRecording();
    draw_frame_beam_angle_pair(part_context(), part_keys::connector_a_80, 100, 300, 200, 50);
    QVERIFY(!c.recording().empty());
    // The pair must draw on the canvas selected before and leave the tag at report. Only the next
    // select() follows the tag and moves the canvas to the report image.
    QVERIFY(c.image() == image_of(Graph01->PaintBox1));
    QCOMPARE(DBTeile->tag(), int(dtReport));
    part_context().select(psNormal);
    QVERIFY(c.image() == image_of(zwspeicher->Image1));
}

void TestTargets::cantilever_arm_from_the_catalogue()
{
    QCOMPARE(catalogue_cantilever_arm_height("AK 41-300", 8), 41.0);
    QCOMPARE(catalogue_cantilever_arm_height("AK 41-300", 7), 41.0);
    // A name that is not in the catalogue gives -1 instead of an exception, so callers have to
    // test for it before using the height.
    QCOMPARE(catalogue_cantilever_arm_height("no such bracket", 8), -1.0);
    QVERIFY(part_context().env.cantilever_arm_height);
}

void TestTargets::pipe_highlight_from_the_span_list()
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Append();
    ohne->FieldByName("LK").setAsString("RR");
    // The stored 1500.4 has to match the whole number "1500" in the list, and the number 114.3 the
    // text "114,3", which depends on the decimal comma set in initTestCase().
    ohne->FieldByName("X1").setAsFloat(1500.4);
    ohne->FieldByName("Y1").setAsFloat(2400);
    ohne->FieldByName("Kurzzeichen").setAsString("R1");
    ohne->FieldByName("XL1").setAsFloat(114.3);
    ohne->FieldByName("W01").setAsString("0");
    ohne->Post();
    TStringGrid* g = STWRohre->StringGrid1;
    const QStringList span{"*", "1500", "R1", "114,3", "", "", "", "", "0", "2400"};
    for (int c = 0; c < span.size(); ++c)
        g->setCells(c, 1, span[c]);
    PartEnv env;
    read_part_env(env);
    QVERIFY(env.pipe_span_highlighted);
    // Only the star goes. The other nine cells still match the pipe, so the flag must drop because
    // of the mark alone.
    g->setCells(0, 1, QString());
    read_part_env(env);
    QVERIFY(!env.pipe_span_highlighted);
}

void TestTargets::element_palette_on_the_workbench()
{
    update_element_palette(0);
    QVERIFY(Statik1->SpeedButton52->enabled());
    QVERIFY(Statik1->SpeedButton22->enabled());
    QVERIFY(!Statik1->SpeedButton1->enabled());
    QVERIFY(!Statik1->Belastung_q->enabled());
    QVERIFY(Statik1->SpeedButton49->visible());
    QCOMPARE(Statik1->SpeedButton1->glyph().size(), QSize(25, 25));
    // Kept by value, so it still holds the glyph for construction kind 0 when the palette has been
    // updated for kind 2 and the two are compared.
    const QImage below = Statik1->SpeedButton1->glyph();

    Statik1->konstruk->setCaption("2");
    update_element_palette(0);
    QVERIFY(Statik1->SpeedButton53->enabled());
    QVERIFY(Statik1->Rohre_R->enabled());
    QVERIFY(!Statik1->SpeedButton5->enabled());
    QVERIFY(!Statik1->SpeedButton25->enabled());
    QVERIFY(!Statik1->SpeedButton49->visible());
    QVERIFY(Statik1->SpeedButton1->glyph() != below);

    // Fire case: the universal joint follows FWD_UG alone.
    ZelPlan->FWD_UG->setDown(true);
    // Both calls pass 6 and differ only in the state of FWD_UG, so the change of SpeedButton56 can
    // come from nothing else.
    update_element_palette(6);
    QVERIFY(Statik1->SpeedButton56->enabled());
    ZelPlan->FWD_UG->setDown(false);
    update_element_palette(6);
    QVERIFY(!Statik1->SpeedButton56->enabled());

    // The fixed ends greyed by the fire case say why; out of it, their
    // hints are their names again.
    const QString cause = QLatin1Char('\n') + lookup_text(1012);
    for (TSpeedButton* b : {Statik1->SpeedButton6, Statik1->SpeedButton8, Statik1->SpeedButton53, Statik1->SpeedButton54}) {
        QVERIFY(!b->enabled());
        // The expected hint is the trimmed caption, a line break and the looked-up text. Later the
        // hint must equal the caption alone, so the cause has to be replaced and not appended
        // again.
        QCOMPARE(b->hint(), b->caption().trimmed() + cause);
    }
    // Leaving the fire case takes a palette update as well. Setting the caption alone is not
    // enough, since the hints are rewritten by the call that follows.
    Statik1->konstruk->setCaption("0");
    update_element_palette(1);
    QVERIFY(Statik1->SpeedButton6->enabled());
    for (TSpeedButton* b : {Statik1->SpeedButton6, Statik1->SpeedButton8, Statik1->SpeedButton53, Statik1->SpeedButton54})
        QCOMPARE(b->hint(), b->caption().trimmed());
}

void TestTargets::store_pictures_data()
{
    // The table stores pointers to images on the store forms, so those forms must exist when it is
    // built. initTestCase() has created them by then.
    QTest::addColumn<TImage*>("image");
    QTest::addColumn<QSize>("size");
    QTest::newRow("tab 0") << speicher->ImageTab0 << QSize(40, 15);
    QTest::newRow("fire tab") << speicher->ImageTabFeuer << QSize(40, 15);
    QTest::newRow("edition tab") << speicher->Imagezelmor << QSize(40, 15);
    QTest::newRow("buckling") << speicher->ImageKnick << QSize(16, 16);
    QTest::newRow("anchor") << speicher->ImageAnker << QSize(16, 16);
    QTest::newRow("flag DE") << speicher->Imagebslf_DE << QSize(44, 19);
    QTest::newRow("flag PL") << speicher->Imagebslf_PL << QSize(44, 19);
    QTest::newRow("logo") << speicher->S4 << QSize(48, 48);
    QTest::newRow("force down") << speicher->ImageKRU << QSize(25, 25);
    QTest::newRow("force up") << speicher->ImageKRO << QSize(25, 25);
    QTest::newRow("force from left") << speicher->ImageKRvL << QSize(25, 25);
    QTest::newRow("force from right") << speicher->ImageKRvR << QSize(25, 25);
    QTest::newRow("beam") << speicher_Traeger->IM_Zelmorh << QSize(122, 78);
    QTest::newRow("rail") << speicher_Traeger->IM_41_6230D << QSize(140, 140);
    QTest::newRow("frame post") << speicher_Trastel->IM_100v << QSize(96, 96);
    QTest::newRow("rail bracket") << speicher->Image31 << QSize(15, 15);
    QTest::newRow("beam horizontal") << speicher->ImageTh << QSize(25, 25);
}

void TestTargets::store_pictures()
{
    QFETCH(TImage*, image);
    QFETCH(QSize, size);
    QCOMPARE(QSize(image->Picture()->width(), image->Picture()->height()), size);
    // The size alone would also fit a blank picture, so some pixels must differ from the corner.
    QVERIFY(drawn_pixels(image->Picture()->Graphic()->toImage()) > 10);
}

// Every orientation of a family shows its own sketch, at the design size,
// drawn rather than the neutral frame of a picture without a drawing.
void TestTargets::component_pictures_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QSize>("size");
    const QSize glyph(25, 25);
    QTest::newRow("angle bracket") << QStringList{"Image21", "Image22", "Image23", "Image24", "Image25", "Image26"}
                                   << glyph;
    QTest::newRow("rail") << QStringList{"Image31", "Image32", "Image33", "Image34"} << QSize(15, 15);
    QTest::newRow("support bracket") << QStringList{"ImageSTKU00", "ImageSTKU01", "ImageSTKU02", "ImageSTKU03",
                                                    "ImageSTKU10", "ImageSTKU11", "ImageSTKU12", "ImageSTKU13"}
                                     << glyph;
    QTest::newRow("support element") << QStringList{"ImageSMD1", "ImageSMD3", "ImageSMD4"} << glyph;
    QTest::newRow("threaded rod") << QStringList{"ImageGW1", "ImageGW2"} << glyph;
    QTest::newRow("frame cantilever") << QStringList{"ImageWBD1", "ImageWBD2", "ImageWBD3", "ImageWBD4"} << glyph;
    QTest::newRow("frame profile") << QStringList{"ImageTPT01", "ImageTPT02", "ImageTPT03"} << glyph;
    QTest::newRow("pipe") << QStringList{"ImageRR1", "ImageRR2", "ImageRR3", "ImageRR4", "ImageRR5", "ImageRR6",
                                         "ImageRR11", "ImageRR21", "ImageRR31", "ImageRR41"}
                          << glyph;
    QTest::newRow("beam") << QStringList{"ImageTh", "ImageTv"} << glyph;
    QTest::newRow("tool buttons") << QStringList{"ImageRohr", "ImageRaute", "ST_Liste", "ImageRS"} << QSize(16, 16);
    QTest::newRow("pipe clamp") << QStringList{"ImageS2"} << QSize(40, 40);
    QTest::newRow("pre-selection") << QStringList{"Image01", "Image02", "Image01C", "Image02C", "Image_W_DE"}
                                   << QSize(80, 50);
}

void TestTargets::component_pictures()
{
    QFETCH(QStringList, names);
    QFETCH(QSize, size);
    std::vector<QImage> seen;
    for (const QString& name : names) {
        // Pictures are found by object name, so a renamed or missing one fails with its name in
        // the message instead of breaking the build.
        auto* image = speicher->findChild<TImage*>(name);
        QVERIFY2(image, qPrintable(name));
        // The size is checked twice, for the control here and for the picture it holds below,
        // because either could be wrong by itself.
        QCOMPARE(QSize(image->width(), image->height()), size);
        const QImage picture = image->Picture()->Graphic()->toImage();
        QCOMPARE(picture.size(), size);
        // An unknown name yields the neutral frame at the requested size. Equality with it would
        // mean that no sketch exists under this name.
        QVERIFY2(picture != store_picture(QStringLiteral("no such picture"), size.width(), size.height()),
                 qPrintable(name));
        // More than a tenth of the area must differ from the corner. For 25 x 25 the limit is 625
        // / 10 = 62 in whole numbers, so 63 pixels are the least that pass.
        QVERIFY2(drawn_pixels(picture) > size.width() * size.height() / 10, qPrintable(name));
        // Each picture is compared with those before it, which covers every pair of the family
        // once. The list is local, so pictures of different data rows may be alike.
        for (const QImage& other : seen)
            QVERIFY2(picture != other, qPrintable(name + " repeats another orientation"));
        seen.push_back(picture);
    }
}

// "ohne": the glyph of a tool button that offers nothing is blank.
void TestTargets::empty_tool_glyph()
{
    const QImage picture = speicher->Imageohne->Picture()->Graphic()->toImage();
    QCOMPARE(picture.size(), QSize(16, 16));
    // Zero means that every pixel equals the corner pixel. The test does not fix which colour that
    // is.
    QCOMPARE(drawn_pixels(picture), 0);
}

void TestTargets::store_screenshots()
{
    // The element type is spelled out so that the pointers convert to TForm* and fit into one
    // list.
    for (TForm* form : std::initializer_list<TForm*>{speicher, speicher_Traeger, speicher_Trastel}) {
        form->Show();
        // The form must have handled its show and paint events before the picture is taken. It is
        // hidden again afterwards, so only one store is open at a time in this loop.
        QCoreApplication::processEvents();
        pontix_test::save_screenshot(form, form->objectName());
        form->Hide();
    }
}

PONTIX_TEST_MAIN(TestTargets)
#include "tst_targets.moc"
