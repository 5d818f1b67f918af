// The report pictures of a frame portal drawn from the frame branch's
// results: the post and level diagrams, and the utilisation view with its
// printout.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Auslastung_trastelu.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FrameMemberCheck.h"
#include "FramePictures.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "Pu_imageu.h"
#include "Speicher_trastelu.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Menus.h"
#include "Zelpl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QDir>
#include <QTemporaryDir>

using pontix_test::ohne;

namespace {

// Appends one row for a portal member. All members get the same W values, so they differ only in
// key, position and XL1. Y and Y1 take the same value.
void pictures_member(const char* lk, double x, double y, double xl1)
{
    pontix_test::append_element(ohne(), QLatin1String(lk), QStringLiteral("TP T 100"), x,
                                {{"Y", y}, {"Y1", y}, {"XL1", xl1}, {"W01", 100}, {"W10", 42.5267}, {"W11", 212.634},
                                 {"W12", 10.7513}, {"W21", 210000}, {"W13", 500}, {"W14", 1000}, {"W15", 1500}});
}

// Expects the table to be open and empty, because it only appends rows: a second call without
// clearing would add the portal twice. After it returns, the lists and grids of the calculation
// form hold the results that the drawing tests read.
void pictures_portal()
{
    pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_ceiling, 5000);
    pictures_member("TP_V1", 500, 5000, 1800);
    pictures_member("TP_V2", 1500, 5000, 1800);
    pictures_member("TP_E1", 500, 3500, 1000);
    // The force sits at x 1000, the middle of a level running from 500 to 1500, on the level's own
    // Y of 3500. Kraft1 1.0 becomes 1350 N as a design value (1.0 kN times 1.35), and the pictures
    // divide the factor out again.
    pontix_test::append_element(ohne(), QStringLiteral("KF"), QStringLiteral("Kraft"), 1000,
                                {{"Y", 3500}, {"Kraft1", 1.0}, {"Text01", "F1"}});
    // Starts at 600 and is 300 mm long. The pictures show it as 0.5 times 0.3 m, that is "q*b =
    // 0,15 kN".
    pontix_test::append_element(ohne(), QStringLiteral("QK"), QStringLiteral("Streckenlast"), 600,
                                {{"Y1", 3500}, {"Kraft1", 0.5}, {"XL1", 300}, {"Kraft3", 1}, {"Text01", "q1"}, {"Richtung", "0"}});
    Tberechnung_DE* f = berechnung_DE;
    // The order matters: the moment comparison and the bending lines build on the calculation's
    // lists, and the member check below reads the bending lines. The rows must be in the table
    // before the first click.
    f->berechnung_Trastel->Click();
    f->mom_vergleich_Trastel->Click();
    f->biegung_Trastel->Click();
    for (const char* key : {"TP_V1", "TP_V2", "TP_E1"})
        check_frame_member(QLatin1String(key), 300, 100, 50, 1000);
}

// Gives the image a new white bitmap of exactly w by h pixels and the control the same size. The
// tests ask for the canvas only after this call, since the picture's content is replaced here.
void pictures_clear(TImage* image, int w, int h)
{
    TBitmap bmp;
    bmp.SetSize(w, h);
    bmp.Canvas()->Brush().setColor(clWhite);
    bmp.Canvas()->FillRect(TRect(0, 0, w, h));
    image->Picture()->Assign(&bmp);
    image->setBounds(0, 0, w, h);
}

// Writes a PNG only when PONTIX_SCREENSHOTS names a directory. Without it nothing is saved and the
// tests' checks are unaffected.
void pictures_save(TImage* image, const QString& name)
{
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (!dir.isEmpty())
        image->Picture()->Bitmap()->SaveToFile(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Returns the recorded TextOut calls whose whole text equals the given one, in drawing order, so
// "1500" does not match a longer label that contains it. The tests use the size of the result to
// show that a label was drawn exactly once or not at all, and args[0] and args[1] as its position
// in pixels.
std::vector<CanvasOp> pictures_texts(TCanvas* c, const QString& text)
{
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c->recording())
        if (op.name == QLatin1String("TextOut") && op.text == text)
            out.push_back(op);
    return out;
}

}  // namespace

// The portal is built once in initTestCase and shared by the tests; there is no reset before each
// one. A test that adds list entries, sets a tag or replaces the rows therefore has to put the old
// state back, or the label counts of later tests change.
class TestFramePictures : public QObject {
    Q_OBJECT
private slots:
    // The windows must be started first, because everything below works on the global forms.
    // pictures_portal comes last, when the table is empty and the form values are in place.
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->BS_OF->setTag(0);
        // The expected labels are written with a decimal comma, such as "1,00 kN", and the list
        // entries added by the tests use it as well.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        // The rows are deleted through the connection and not through the dataset, so the dataset
        // is closed first and reopened to start out empty.
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        // The ceiling height matches the kind row in pictures_portal. Level 1 hangs 1500 mm below
        // it, which gives the Y of 3500 used for TP_E1 and its loads.
        datenformular->Edit3->setText("5000");
        datenformular->lage0->setText("5000");
        konstruktionsauswahl->SP_UP_DE->setDown(true);
        PU_TX_DE_FB->Edit4->setText("1800");
        PU_TX_DE_FB->Edit5->setText("1000");
        // A one-level portal as the design pre-selection leaves the form:
        // levels 2 and 3 keep their proposed heights, far from level 1.
        PU_TX_DE_FB->Edit_EB1->setText("1500");
        PU_TX_DE_FB->Edit_EB2->setText("1000");
        PU_TX_DE_FB->Edit_EB3->setText("500");
        PU_TX_DE_FB->RadioGroup4->setItemIndex(0);
        Statik1->RadioGroup6->setItemIndex(1);
        Statik1->Panel300->setCaption(QStringLiteral(" TP T 100"));
        Statik1->Panel302->setCaption(QStringLiteral(" STA T 100"));
        ZelPlan->Edit3->setText("3");
        pictures_portal();
    }
    // The drawing tests change the shared draw target and leave it changed, so it is set back to
    // the editor here, before the forms are destroyed.
    void cleanupTestCase()
    {
        part_context().set_draw_target(dtEditor);
        destroy_all_forms();
    }

    // The post picture: unscaled values, the full scale 100 mm from the axis.
    void post_diagram()
    {
        // The height decides the scale: 2000 / 1200 is 1.667, 2400 / (1800 + 500) is 1.0435, and
        // the smaller one is used. The std::max keeps posts shorter than 1800 mm at this same
        // scale.
        const int w = 3, H = 1800;
        const double s = std::min(2000.0 / 1200, 2400.0 / (std::max(H, 1800) + 500));
        pictures_clear(PU_Image->Image2, 750 * w, 780 * w);
        part_context().set_draw_target(dtFrameDiagram2);
        TCanvas* c = PU_Image->Image2->Canvas();
        // Old entries are dropped before recording starts, so the counts below cover this one
        // drawing.
        c->clearRecording();
        c->startRecording();
        // The two -1 values stand in the places of the heights of levels 2 and 3, which this
        // portal does not have.
        draw_post_v1_diagram_pu(500, H, 1500, -1, -1, QStringLiteral("TP T 100"), QString(), QString(),
                                QStringLiteral("TP T 100"), s);
        c->stopRecording();
        const std::vector<CanvasOp> unit = pictures_texts(c, QStringLiteral("d [mm]"));
        QCOMPARE(int(unit.size()), 1);
        // The unit belongs 650 mm beside the post's x of 500 and 120 mm below its end, plus 30
        // pixels that are not scaled. With s = 1.0435 the row is 1920 * s + 30 = 2033 after
        // truncation.
        QCOMPARE(unit[0].args[0], int((500 + 650) * s));
        QCOMPARE(unit[0].args[1], int((H + 120) * s + 30));
        QCOMPARE(int(pictures_texts(c, QStringLiteral("Mb [Nm]")).size()), 1);
        // Ticks at 500, 1000 and 1500 mm of an 1800 mm post.
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1500")).size()), 1);
        // The next 500 mm step would be 2000, past the end of the 1800 mm post, so it must have no
        // tick.
        QCOMPARE(int(pictures_texts(c, QStringLiteral("2000")).size()), 0);
        pictures_save(PU_Image->Image2, QStringLiteral("frame_post_v1"));
    }

    void level_diagram()
    {
        const int w = 3;
        // For a span of 1000 mm this is 1980 / 1650 = 1.2, with 1980 being the image width of 660
        // * 3. The limit of 2.25 would only take over for spans below 230 mm.
        const double s = std::min(1980.0 / (1000 + 650), 2.25);
        pictures_clear(PU_Image->Image1, 660 * w, 2250);
        part_context().set_draw_target(dtFrameDiagram1);
        TCanvas* c = PU_Image->Image1->Canvas();
        c->clearRecording();
        c->startRecording();
        // The level is drawn from 350 to 1350, so it keeps the 1000 mm length of TP_E1. The 1
        // before the scale is the number of the level to draw.
        draw_level_diagrams_pu(350, 1350, QStringLiteral("TP T 100"), QStringLiteral("TP T 100"),
                               QStringLiteral("TP T 100"), QStringLiteral("STA T 100"), QStringLiteral("STA T 100"), 1, s);
        c->stopRecording();
        // 1350 N design load, factor 1.35: "1,00 kN".
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1,00 kN")).size()), 1);
        // The text shows the load without the factor 1.35: 0.5 times 0.3 m is 0.15 kN.
        QCOMPARE(int(pictures_texts(c, QStringLiteral("q*b = 0,15 kN")).size()), 1);
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1,0 m")).size()), 1);
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1450")).size()), 1);
        pictures_save(PU_Image->Image1, QStringLiteral("frame_level_e1"));
    }

    // Checks the print rectangle by calculation alone, then the activated view, a cancelled
    // printout and finally a screenshot of the form.
    void utilisation_view()
    {
        // The printout stands 25 mm from the left, 169 mm wide, on every printer.
        for (double dpi : {300.0, 600.0, 1200.0}) {
            // Pixels per millimetre, 11.81 at 300 dpi. One pixel is then 0.085 mm, so the
            // tolerance of 0.2 mm leaves room for rounding at both edges even at the coarsest
            // resolution.
            const double ppmm = dpi / 25.4;
            const TRect r = utilisation_print_rect(ppmm, ppmm);
            QVERIFY(std::abs(r.Left / ppmm - 25) < 0.2);
            QVERIFY(std::abs((r.Right - r.Left) / ppmm - 169) < 0.2);
            QVERIFY(std::abs((r.Bottom - r.Top) / ppmm - 200) < 0.2);
        }
        pictures_clear(auslastung_trastel->Image1, 660, 780);
        TCanvas* c = auslastung_trastel->Image1->Canvas();
        c->Brush().setColor(clYellow);
        c->FillRect(TRect(100, 100, 560, 200));
        auslastung_trastel->FormActivate(nullptr);
        // Compared with the looked-up text and not with a literal, so the check does not depend on
        // the wording.
        QCOMPARE(auslastung_trastel->Panel6->caption(), lookup_text(1013, 0));
        // The view keeps the 660 to 780 ratio and derives the width from the height. The
        // multiplication comes first, as 660 / 780 alone would be 0 in integers; a height of 500
        // gives 330000 / 780 = 423.
        QCOMPARE(auslastung_trastel->Image1->width(), auslastung_trastel->Image1->height() * 660 / 780);
        ScriptedDialogHost host;
        set_dialog_host(&host);
        // The answer has to be set before the click that opens the printer dialog. Cancelling must
        // end the printout quietly, without any message.
        host.answerPrinterCancel();
        auslastung_trastel->Button2Click(nullptr);
        QVERIFY(host.messages().empty());
        set_dialog_host(nullptr);
        auslastung_trastel->Show();
        pontix_test::save_screenshot(auslastung_trastel, QStringLiteral("frame_utilisation_view"));
        auslastung_trastel->Hide();
    }

    // Span 1000 mm: metre-scale ticks at X 0, 500, 1000, 1500 labelled 0.5 to
    // 2.0, the unit at X 1900; one level: only its height is dimensioned.
    void sketch_dimensions()
    {
        const int w = 3, span = 1000, H = 1800;
        // The height decides again: 1800 / 2000 is 0.9, 2000 / 2300 is 0.869565, and the smaller
        // one is the scale.
        const double c = std::min(1800.0 / (span + 1000), 2000.0 / (H + 500));
        pictures_clear(zwspeicher->Image1, 660 * w, 780 * w);
        part_context().set_draw_target(dtFrameReport);
        // The panel's colour is silver for the hatch and black again for the dimensions. The hatch
        // is drawn before recording starts, so it adds nothing to the counts below.
        PU_TX_DE_FB->Panel13->setColor(clSilver);
        draw_ceiling_hatch(c);
        PU_TX_DE_FB->Panel13->setColor(clBlack);
        TCanvas* cv = zwspeicher->Image1->Canvas();
        cv->clearRecording();
        cv->startRecording();
        draw_frame_dimensions_pu(500, 500 + span, H, 1500, -1, -1, QStringLiteral("1000"), c);
        cv->stopRecording();
        const char* labels[4] = {"0,5", "1,0", "1,5", "2,0"};
        for (int i = 0; i < 4; ++i) {
            const std::vector<CanvasOp> t = pictures_texts(cv, QLatin1String(labels[i]));
            QCOMPARE(int(t.size()), 1);
            // The positions are truncated, not rounded: the four labels stand at 0, 434, 869 and
            // 1304 pixels.
            QCOMPARE(t[0].args[0], int(500 * i * c));
        }
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("2,5")).size()), 0);
        const std::vector<CanvasOp> unit = pictures_texts(cv, QStringLiteral("x [m]"));
        QCOMPARE(int(unit.size()), 1);
        QCOMPARE(unit[0].args[0], int(1900 * c));
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1500")).size()), 1);
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1800")).size()), 1);
        // The unused level 2 still has 1000 in its edit field. If its height were dimensioned by
        // mistake, this text would appear twice.
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1000")).size()), 1);  // the span only
        pictures_save(zwspeicher->Image1, QStringLiteral("frame_sketch_dimensions"));
    }

    // The portal with its loads: -2000 N design value, factor 1.35, points up
    // and shows 1.48 kN below the load point; the utilisation report shows
    // the arrows without texts.
    void portal_sketch()
    {
        const int w = 3, span = 1000, H = 1800;
        const double c = std::min(1800.0 / (span + 1000), 2000.0 / (H + 500));
        TListBox* loads = berechnung_DE->LB_Bel_V;
        // The list already holds the calculated loads. Its length is noted so that only the entry
        // added here is removed at the end.
        const int kept = loads->items().Count();
        // The design value of -2000 N divided by 1.35 is -1481 N, shown without its sign as "1,48
        // kN"; the direction of the arrow carries the sign.
        loads->items().Add(QStringLiteral("000300;003500;-2000,0000;Kraft;y;-;F2;1,35;"));
        pictures_clear(zwspeicher->Image1, 660 * w, 780 * w);
        part_context().set_draw_target(dtFrameReport);
        TCanvas* cv = zwspeicher->Image1->Canvas();
        cv->clearRecording();
        cv->startRecording();
        draw_portal_pu(500, 500 + span, H, 1500, QStringLiteral("TP T 100"), -1, QString(), -1, QString(),
                       QStringLiteral("TP T 100"), QStringLiteral("TP T 100"), QStringLiteral("STA T 100"),
                       QStringLiteral("STA T 100"), c);
        cv->stopRecording();
        const std::vector<CanvasOp> up = pictures_texts(cv, QStringLiteral("1,48 kN"));
        QCOMPARE(int(up.size()), 1);
        // Depth of the load point below the ceiling, 1500 mm. Rows count downwards, so a text
        // below the point has the larger row: it must lie beyond (1500 + 100) * 0.869565, that is
        // 1391.
        const int L = 5000 - 3500;
        QVERIFY(up[0].args[1] > int((L + 100) * c));
        // The loads calculated from the portal's own rows must still be there, once each, beside
        // the added one.
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1,00 kN")).size()), 1);
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("q*b = 0,15 kN")).size()), 1);
        // Hatch and dimensions only complete the saved picture. Recording has stopped, so they do
        // not enter any count.
        PU_TX_DE_FB->Panel13->setColor(clSilver);
        draw_ceiling_hatch(c);
        PU_TX_DE_FB->Panel13->setColor(clBlack);
        draw_frame_dimensions_pu(500, 500 + span, H, 1500, -1, -1, QStringLiteral("1000"), c);
        pictures_save(zwspeicher->Image1, QStringLiteral("frame_portal_sketch"));
        // The utilisation report: no texts.
        ZelPlan->Ausl_Trastel->setTag(1);
        cv->clearRecording();
        cv->startRecording();
        draw_portal_pu(500, 500 + span, H, 1500, QStringLiteral("TP T 100"), -1, QString(), -1, QString(),
                       QStringLiteral("TP T 100"), QStringLiteral("TP T 100"), QStringLiteral("STA T 100"),
                       QStringLiteral("STA T 100"), c / 3);
        cv->stopRecording();
        // Must go back to 0, or the later sketches would be drawn without texts too.
        ZelPlan->Ausl_Trastel->setTag(0);
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1,48 kN")).size()), 0);
        while (loads->items().Count() > kept)
            loads->items().Delete(loads->items().Count() - 1);
    }

    // Pipes of the standing portal: the load and label read upward from the
    // top of the centre cross of a pipe on its clamp and end at the bottom of
    // the cross of a hanging one, in columns of the unrounded pipe position;
    // positions 2 and 3 are drawn without texts, as is every pipe of the
    // utilisation report. Span 1000, post 1800: c = 0.869565, floor row 2100.
    void floor_portal_pipes()
    {
        const int w = 3, span = 1000, H = 1800;
        const double c = std::min(1800.0 / (span + 1000), 2000.0 / (H + 500));
        TListBox* loads = berechnung_DE->LB_Bel_V;
        // Both load lists are extended below, each with its own noted length, so that the
        // calculated entries survive the clean-up.
        const int kept = loads->items().Count();
        // x; y; design; kind; position; -; label; factor; D; t; -; insulation; medium; clamp; insulated; -; -; load kN
        loads->items().Add(QStringLiteral("000500;001500;0;RR;0;-;R1;1,35;88,9;3,2;-;30;0;120;1;-;-;0,85;"));
        loads->items().Add(QStringLiteral("000700;001200;0;RR;1;-;R2;1,35;60,3;2,9;-;0;1;100;0;-;-;0,42;"));
        loads->items().Add(QStringLiteral("000200;001200;0;RR;2;-;R3;1,35;42,4;2,6;-;0;2;100;0;-;-;0,17;"));
        loads->items().Add(QStringLiteral("000300;000600;0;RR;3;-;R4;1,35;42,4;2,6;-;20;0;80;1;-;-;0,21;"));
        // A point force and a line load beside them, as heights above the floor.
        loads->items().Add(QStringLiteral("000800;001000;2700,0000;Kraft;y;-;F3;1,35;"));
        TListBox* lines = berechnung_DE->LB_SL_VE;
        const int keptLines = lines->items().Count();
        // 1080 N divided by 1.35 is 800 N, shown as "q*b = 0,80 kN". The value is the load of the
        // whole length, so the 500 mm do not enter the figure.
        lines->items().Add(QStringLiteral("000200;000300;1080,0000;Streckenlast;0;-;q3;1,35;500;"));
        pictures_clear(zwspeicher->Image1, 660 * w, 780 * w);
        part_context().set_draw_target(dtFrameReport);
        TCanvas* cv = zwspeicher->Image1->Canvas();
        // Records one drawing of the standing portal. The recording is cleared first, so the
        // counts after the second call concern that drawing alone.
        auto draw = [&](double scale) {
            cv->clearRecording();
            cv->startRecording();
            draw_portal_pufb(500, 500 + span, H, 1500, QStringLiteral("TP T 100"), -1, QString(), -1, QString(),
                             QStringLiteral("TP T 100"), QStringLiteral("TP T 100"), QStringLiteral("STA T 100"),
                             QStringLiteral("STA T 100"), scale);
            cv->stopRecording();
        };
        draw(c);
        // The label column sits a text height (in mm at the sketch scale)
        // left of the pipe axis, measured in the labels' own font.
        cv->Font().setName(QStringLiteral("Arial"));
        // The same font as the labels is needed here, as the expected columns depend on its text
        // height. The orientation is in tenths of a degree: 900 is text reading upwards. It is set
        // back to 0 after measuring.
        cv->Font().setHeight(-14 * w);
        cv->Font().setOrientation(900);
        const int th1 = cv->TextHeight(QStringLiteral("R1")), th2 = cv->TextHeight(QStringLiteral("R2"));
        const int tw2 = cv->TextWidth(QStringLiteral("0,42 kN"));
        cv->Font().setOrientation(0);
        // With a measured size of 0 the label column would fall onto the pipe axis and the
        // comparison would prove nothing.
        QVERIFY(th1 > 0 && tw2 > 0);
        // One label with the column and row, in pixels, where its TextOut must start.
        struct Expected {
            const char* text;
            int column, row;
        };
        // Columns count the load's x from the post at 500: R1 is (500 + 500) * c = 869, F3 is (800
        // + 500) * c = 1130. Rows go up from the floor row 2100: F3 is 2100 - 1000 * c - 105 =
        // 1125, the line load 2100 - 300 * c - 100 * c = 1752. An upward text starts at its lower
        // end, so one that must end at 1173 starts its own width further down.
        const Expected expected[] = {
            {"0,85 kN", 869, 621},  // on its clamp: from the top of the cross upward
            {"R1", int(std::trunc(1000 * c - th1 * c)), 621},
            {"0,42 kN", 1043, 1173 + tw2},  // hanging: ends at the bottom of the cross
            {"R2", int(std::trunc(1200 * c - th2 * c)), 1173 + tw2},
            {"2,00 kN", 1130, 1125},       // 105 px above the load point at 1000 mm
            {"q*b = 0,80 kN", 608, 1752},  // 100 mm above the load line at 300 mm
        };
        for (const Expected& e : expected) {
            // Exactly one match is required, so a label drawn twice fails just like a missing one.
            // Only the line load's text, the one starting with q, is level; the others read
            // upwards.
            const std::vector<CanvasOp> t = pictures_texts(cv, QLatin1String(e.text));
            QVERIFY2(t.size() == 1, e.text);
            QCOMPARE(t[0].args[0], e.column);
            QCOMPARE(t[0].args[1], e.row);
            QCOMPARE(t[0].fontOrientation, e.text[0] == 'q' ? 0 : 900);
        }
        for (const char* silent : {"R3", "0,17 kN", "R4", "0,21 kN"})
            QVERIFY2(pictures_texts(cv, QLatin1String(silent)).empty(), silent);
        int figures = 0;
        // Each pipe shows up in the recording as one ellipse filled black, which allows counting
        // the pipes whose texts are left out.
        for (const CanvasOp& op : cv->recording())
            if (op.name == QLatin1String("Ellipse") && op.brushColor == clBlack)
                ++figures;
        QCOMPARE(figures, 4);  // every pipe is drawn, texts or not
        PU_TX_DE_FB->Panel13->setColor(clSilver);
        draw_floor_hatch(c);
        PU_TX_DE_FB->Panel13->setColor(clBlack);
        draw_frame_dimensions_pufb(500, 500 + span, H, 1500, -1, -1, QStringLiteral("1000"), c);
        pictures_save(zwspeicher->Image1, QStringLiteral("frame_portal_sketch_floor"));
        // The same loads drawn as for the utilisation report, at a third of the scale. The tag is
        // reset straight after drawing.
        ZelPlan->Ausl_Trastel->setTag(1);
        draw(c / 3);
        ZelPlan->Ausl_Trastel->setTag(0);
        for (const char* silent : {"R1", "0,85 kN", "R2", "0,42 kN"})
            QVERIFY2(pictures_texts(cv, QLatin1String(silent)).empty(), silent);
        while (loads->items().Count() > kept)
            loads->items().Delete(loads->items().Count() - 1);
        while (lines->items().Count() > keptLines)
            lines->items().Delete(lines->items().Count() - 1);
    }

    // Compares pointers, so the function must return the very image object of the form and not one
    // that merely looks the same.
    void profile_picture_choice()
    {
        Tspeicher_Trastel* st = speicher_Trastel;
        struct Case {
            const char* article;
            int k, t;
            TImage* expected;
        };
        // For 810002 both k and t change the picture, while for 810001 t makes no difference.
        // nullptr is expected for an unknown article and also for a known one in a combination
        // without a picture, as with 810003.
        const Case cases[] = {{"810002", 0, 0, st->IM_3080h}, {"810002", 0, 1, st->IM_8030h},
                              {"810002", 1, 0, st->IM_8030v}, {"810001", 0, 0, st->IM_80h},
                              {"810001", 0, 1, st->IM_80h},   {"810004", 2, 0, st->IM_160100v},
                              {"810003", 2, 1, nullptr},      {"999999", 0, 0, nullptr}};
        for (const Case& c : cases)
            QCOMPARE(frame_profile_picture(QLatin1String(c.article), c.k, c.t), c.expected);
    }

    // Two hung levels 1500 and 1250 mm below the ceiling (TP T 100, depth
    // 100: axes at 1550 and 1300 mm). A force and a distributed load
    // 1440 mm below the ceiling lie 110 mm from level 1's axis and 140 mm
    // from level 2's: they belong to level 1 alone, although the old bands
    // of both levels (level height - 100 to + depth + 100) reach them and
    // the distributed load was recorded on level 2. Each level's picture
    // draws exactly the loads the calculation put on it.
    void loads_drawn_on_their_calculated_level()
    {
        // This test needs a portal with two levels, so the shared rows are removed first and built
        // anew at the end.
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        // Like pictures_member, but with W14 at 1250 to match the height of level 2 used here.
        auto member = [](const char* lk, double x, double y, double xl1) {
            pontix_test::append_element(ohne(), QLatin1String(lk), QStringLiteral("TP T 100"), x,
                                        {{"Y", y}, {"Y1", y}, {"XL1", xl1}, {"W01", 100}, {"W10", 42.5267},
                                         {"W11", 212.634}, {"W12", 10.7513}, {"W21", 210000}, {"W13", 500},
                                         {"W14", 1250}, {"W15", 1500}});
        };
        pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_ceiling, 5000);
        member("TP_V1", 500, 5000, 1800);
        member("TP_V2", 1500, 5000, 1800);
        member("TP_E1", 500, 3500, 1000);
        member("TP_E2", 500, 3750, 1000);
        // Gives 3560, which is 60 mm above the Y of TP_E1 and 190 mm below that of TP_E2.
        const double y = 5000 - 1440;
        pontix_test::append_element(ohne(), QStringLiteral("KF"), QStringLiteral("Kraft"), 1000,
                                    {{"Y", y}, {"Kraft1", 1.0}, {"Text01", "F1"}});
        // Kraft3 is 2 here and 1 in pictures_portal. The load must still be drawn on level 1,
        // where the calculation puts it.
        pontix_test::append_element(ohne(), QStringLiteral("QK"), QStringLiteral("Streckenlast"), 600,
                                    {{"Y1", y}, {"Kraft1", 0.5}, {"XL1", 300}, {"Kraft3", 2}, {"Text01", "q1"},
                                     {"Richtung", "0"}});
        // Set before the calculation runs, in agreement with TP_E2 at 5000 - 1250 = 3750.
        PU_TX_DE_FB->Edit_EB2->setText("1250");
        Tberechnung_DE* f = berechnung_DE;
        f->berechnung_Trastel->Click();
        f->mom_vergleich_Trastel->Click();
        f->biegung_Trastel->Click();
        // Two entries for each level. Four of them show that both levels were calculated, so the
        // empty picture expected for level 2 cannot come from a missing level.
        QCOMPARE(f->LB_Anker->items().Count(), 4);

        const int w = 3;
        const double s = std::min(1980.0 / (1000 + 650), 2.25);
        part_context().set_draw_target(dtFrameDiagram1);
        struct Case {
            int level;
            int forces, distributed;
        };
        // Level 1 must show both loads once, level 2 neither. Both use the same image, which is
        // why it is cleared and recorded afresh in each round.
        for (const Case& k : {Case{1, 1, 1}, Case{2, 0, 0}}) {
            pictures_clear(PU_Image->Image1, 660 * w, 2250);
            TCanvas* c = PU_Image->Image1->Canvas();
            c->clearRecording();
            c->startRecording();
            draw_level_diagrams_pu(350, 1350, QStringLiteral("TP T 100"), QStringLiteral("TP T 100"),
                                   QStringLiteral("TP T 100"), QStringLiteral("STA T 100"),
                                   QStringLiteral("STA T 100"), k.level, s);
            c->stopRecording();
            QCOMPARE(int(pictures_texts(c, QStringLiteral("1,00 kN")).size()), k.forces);
            QCOMPARE(int(pictures_texts(c, QStringLiteral("q*b = 0,15 kN")).size()), k.distributed);
            pictures_save(PU_Image->Image1, QStringLiteral("frame_level_e%1_near_levels").arg(k.level));
        }

        // The one-level portal of the other cases again.
        ohne()->Close();
        // Restores what the other tests rely on: an empty table, the old height of level 2 and
        // then the one-level portal, whose calculation fills the lists again.
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        PU_TX_DE_FB->Edit_EB2->setText("1000");
        pictures_portal();
    }

private:
    // Directory the program windows are started with. QTemporaryDir deletes it when the test
    // object is destroyed, which is after cleanupTestCase has closed the forms.
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestFramePictures)
#include "tst_frame_pictures.moc"
