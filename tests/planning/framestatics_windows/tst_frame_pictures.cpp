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

void pictures_member(const char* lk, double x, double y, double xl1)
{
    pontix_test::append_element(ohne(), QLatin1String(lk), QStringLiteral("TP T 100"), x,
                                {{"Y", y}, {"Y1", y}, {"XL1", xl1}, {"W01", 100}, {"W10", 42.5267}, {"W11", 212.634},
                                 {"W12", 10.7513}, {"W21", 210000}, {"W13", 500}, {"W14", 1000}, {"W15", 1500}});
}

void pictures_portal()
{
    pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_ceiling, 5000);
    pictures_member("TP_V1", 500, 5000, 1800);
    pictures_member("TP_V2", 1500, 5000, 1800);
    pictures_member("TP_E1", 500, 3500, 1000);
    pontix_test::append_element(ohne(), QStringLiteral("KF"), QStringLiteral("Kraft"), 1000,
                                {{"Y", 3500}, {"Kraft1", 1.0}, {"Text01", "F1"}});
    pontix_test::append_element(ohne(), QStringLiteral("QK"), QStringLiteral("Streckenlast"), 600,
                                {{"Y1", 3500}, {"Kraft1", 0.5}, {"XL1", 300}, {"Kraft3", 1}, {"Text01", "q1"}, {"Richtung", "0"}});
    Tberechnung_DE* f = berechnung_DE;
    f->berechnung_Trastel->Click();
    f->mom_vergleich_Trastel->Click();
    f->biegung_Trastel->Click();
    for (const char* key : {"TP_V1", "TP_V2", "TP_E1"})
        check_frame_member(QLatin1String(key), 300, 100, 50, 1000);
}

void pictures_clear(TImage* image, int w, int h)
{
    TBitmap bmp;
    bmp.SetSize(w, h);
    bmp.Canvas()->Brush().setColor(clWhite);
    bmp.Canvas()->FillRect(TRect(0, 0, w, h));
    image->Picture()->Assign(&bmp);
    image->setBounds(0, 0, w, h);
}

void pictures_save(TImage* image, const QString& name)
{
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (!dir.isEmpty())
        image->Picture()->Bitmap()->SaveToFile(QDir(dir).filePath(name + QStringLiteral(".png")));
}

std::vector<CanvasOp> pictures_texts(TCanvas* c, const QString& text)
{
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c->recording())
        if (op.name == QLatin1String("TextOut") && op.text == text)
            out.push_back(op);
    return out;
}

}  // namespace

class TestFramePictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->BS_OF->setTag(0);
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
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
    void cleanupTestCase()
    {
        part_context().set_draw_target(dtEditor);
        destroy_all_forms();
    }

    // The post picture: unscaled values, the full scale 100 mm from the axis.
    void post_diagram()
    {
        const int w = 3, H = 1800;
        const double s = std::min(2000.0 / 1200, 2400.0 / (std::max(H, 1800) + 500));
        pictures_clear(PU_Image->Image2, 750 * w, 780 * w);
        part_context().set_draw_target(dtFrameDiagram2);
        TCanvas* c = PU_Image->Image2->Canvas();
        c->clearRecording();
        c->startRecording();
        draw_post_v1_diagram_pu(500, H, 1500, -1, -1, QStringLiteral("TP T 100"), QString(), QString(),
                                QStringLiteral("TP T 100"), s);
        c->stopRecording();
        const std::vector<CanvasOp> unit = pictures_texts(c, QStringLiteral("d [mm]"));
        QCOMPARE(int(unit.size()), 1);
        QCOMPARE(unit[0].args[0], int((500 + 650) * s));
        QCOMPARE(unit[0].args[1], int((H + 120) * s + 30));
        QCOMPARE(int(pictures_texts(c, QStringLiteral("Mb [Nm]")).size()), 1);
        // Ticks at 500, 1000 and 1500 mm of an 1800 mm post.
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1500")).size()), 1);
        QCOMPARE(int(pictures_texts(c, QStringLiteral("2000")).size()), 0);
        pictures_save(PU_Image->Image2, QStringLiteral("frame_post_v1"));
    }

    void level_diagram()
    {
        const int w = 3;
        const double s = std::min(1980.0 / (1000 + 650), 2.25);
        pictures_clear(PU_Image->Image1, 660 * w, 2250);
        part_context().set_draw_target(dtFrameDiagram1);
        TCanvas* c = PU_Image->Image1->Canvas();
        c->clearRecording();
        c->startRecording();
        draw_level_diagrams_pu(350, 1350, QStringLiteral("TP T 100"), QStringLiteral("TP T 100"),
                               QStringLiteral("TP T 100"), QStringLiteral("STA T 100"), QStringLiteral("STA T 100"), 1, s);
        c->stopRecording();
        // 1350 N design load, factor 1.35: "1,00 kN".
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1,00 kN")).size()), 1);
        QCOMPARE(int(pictures_texts(c, QStringLiteral("q*b = 0,15 kN")).size()), 1);
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1,0 m")).size()), 1);
        QCOMPARE(int(pictures_texts(c, QStringLiteral("1450")).size()), 1);
        pictures_save(PU_Image->Image1, QStringLiteral("frame_level_e1"));
    }

    void utilisation_view()
    {
        // The printout stands 25 mm from the left, 169 mm wide, on every printer.
        for (double dpi : {300.0, 600.0, 1200.0}) {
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
        QCOMPARE(auslastung_trastel->Panel6->caption(), lookup_text(1013, 0));
        QCOMPARE(auslastung_trastel->Image1->width(), auslastung_trastel->Image1->height() * 660 / 780);
        ScriptedDialogHost host;
        set_dialog_host(&host);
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
        const double c = std::min(1800.0 / (span + 1000), 2000.0 / (H + 500));
        pictures_clear(zwspeicher->Image1, 660 * w, 780 * w);
        part_context().set_draw_target(dtFrameReport);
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
            QCOMPARE(t[0].args[0], int(500 * i * c));
        }
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("2,5")).size()), 0);
        const std::vector<CanvasOp> unit = pictures_texts(cv, QStringLiteral("x [m]"));
        QCOMPARE(int(unit.size()), 1);
        QCOMPARE(unit[0].args[0], int(1900 * c));
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1500")).size()), 1);
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1800")).size()), 1);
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
        const int kept = loads->items().Count();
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
        const int L = 5000 - 3500;
        QVERIFY(up[0].args[1] > int((L + 100) * c));
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1,00 kN")).size()), 1);
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("q*b = 0,15 kN")).size()), 1);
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
        ZelPlan->Ausl_Trastel->setTag(0);
        QCOMPARE(int(pictures_texts(cv, QStringLiteral("1,48 kN")).size()), 0);
        while (loads->items().Count() > kept)
            loads->items().Delete(loads->items().Count() - 1);
    }

    void profile_picture_choice()
    {
        Tspeicher_Trastel* st = speicher_Trastel;
        struct Case {
            const char* article;
            int k, t;
            TImage* expected;
        };
        const Case cases[] = {{"810002", 0, 0, st->IM_3080h}, {"810002", 0, 1, st->IM_8030h},
                              {"810002", 1, 0, st->IM_8030v}, {"810001", 0, 0, st->IM_80h},
                              {"810001", 0, 1, st->IM_80h},   {"810004", 2, 0, st->IM_160100v},
                              {"810003", 2, 1, nullptr},      {"999999", 0, 0, nullptr}};
        for (const Case& c : cases)
            QCOMPARE(frame_profile_picture(QLatin1String(c.article), c.k, c.t), c.expected);
    }

private:
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestFramePictures)
#include "tst_frame_pictures.moc"
