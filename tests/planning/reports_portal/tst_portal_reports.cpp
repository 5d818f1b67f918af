// The frame-portal reports end to end: a calculated portal of one and of
// three levels as PDF files, the parts-list window and its report, the
// refusals, the utilisation view, the pipe-clamp report and the two
// information documents. Pages are counted with pdfinfo, read with
// pdftotext and rendered with pdftoppm.
#include "testmain.h"
#include "print_system.h"
#include "program_windows.h"
#include "construction_rows.h"
#include "report_constructions.h"
#include "report_pages.h"
#include "report_pictures.h"

#include "ADODB.h"
#include "Auslastung_trastelu.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DialogHost.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "Druckop.h"
#include "Folders.h"
#include "FrameMemberCheck.h"
#include "Grids.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Processes.h"
#include "Pu_de_stu.h"
#include "PortalReportPlan.h"
#include "Pu_tx_de_fbu.h"
#include "Report.h"
#include "ReportVariableNames.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "projektstatik.h"

#include <QProcess>
#include <QScopeGuard>
#include <QUrl>

using pontix_test::ohne;

namespace {

// A portal hung from a ceiling at y 5000: posts 1800 mm, span 1000 mm,
// levels at 1500, 1000 and 500 mm below the ceiling, calculated. Standing,
// the same portal stands on the floor at y 0 with its levels as high above it.
void reports_portal(int levels, bool standing = false)
{
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    const double base = standing ? 0 : 5000;
    const auto level = [&](double below) { return standing ? below : base - below; };
    pontix_test::append_kind_row(ohne(), standing ? pontix_test::kind_portal_floor : pontix_test::kind_portal_ceiling,
                                 base);
    pontix_test::portal_member("TP_V1", 500, base, 1800);
    pontix_test::portal_member("TP_V2", 1500, base, 1800);
    pontix_test::portal_member("TP_E1", 500, level(1500), 1000);
    if (levels >= 2)
        pontix_test::portal_member("TP_E2", 500, level(1000), 1000);
    if (levels >= 3)
        pontix_test::portal_member("TP_E3", 500, level(500), 1000);
    pontix_test::append_element(ohne(), QStringLiteral("KF"), QStringLiteral("Kraft"), 1000,
                                {{"Y", level(1500)}, {"Kraft1", 1.0}, {"Text01", "F1"}});
    pontix_test::append_element(ohne(), QStringLiteral("QK"), QStringLiteral("Streckenlast"), 600,
                                {{"Y1", level(1500)}, {"Kraft1", 0.5}, {"XL1", 300}, {"Kraft3", 1}, {"Text01", "q1"}, {"Richtung", "0"}});
    ZelPlan->Timer2->setTag(1);
    // Calculated with automatic recalculation on, as a user leaves it: the
    // report takes the results as the portal's own.
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    // The member checks the workbench's result page runs after a recalculation.
    for (const char* key : {"TP_V1", "TP_V2", "TP_E1", "TP_E2", "TP_E3"})
        if (levels >= 2 || QByteArray(key) != "TP_E2")
            if (levels >= 3 || QByteArray(key) != "TP_E3")
                check_frame_member(QLatin1String(key), 300, 100, 50, 1000);
    Statik1->Memo1->lines().Clear();
}

// Stands in for the report variables where the fixture is no construction
// of the report's kind (the pipe clamp): the pictures by their files, row
// variables as name#row, others by name.
QVariant reports_stand_in(const QString& name)
{
    if (!is_report_variable(name))
        return {};
    const std::pair<const char*, const char*> pictures[] = {
        {"bildpuDE", "vorschpuDE.bmp"},     {"bildpuDE_E1", "vorschpuE1.bmp"}, {"bildpuDE_E2", "vorschpuE2.bmp"},
        {"bildpuDE_E3", "vorschpuE3.bmp"},  {"bildpuDE_V1", "vorschpuV1.bmp"}, {"bildpuDE_V2", "vorschpuV2.bmp"},
        {"bild01", "vorschbm03.bmp"},       {"bild_Logo", ""}};
    for (const auto& [variable, file] : pictures)
        if (name.compare(QLatin1String(variable), Qt::CaseInsensitive) == 0)
            return *file ? QDir(user_data_folder()).filePath(QLatin1String(file)) : QString();
    const std::pair<const char*, const char*> rows[] = {
        {"PU_PL_", "frxUser_PU02"}, {"PU_SL_Bez01", "frxUser_PUSL"}, {"PU_SL_x", "frxUser_PUSL"},
        {"PU_SL_Last", "frxUser_PUSL"}, {"PU_SL_GLast", "frxUser_PUSL"}, {"PU_SL_EG", "frxUser_PUSL"},
        {"PU_Anzahl", "frxUser_ST"}, {"PU_menge_B", "frxUser_BE"}, {"PU_menge", "frxUser_ST"},
        {"PU_AN_B", "frxUser_BE"}, {"PU_AN", "frxUser_ST"}, {"PU_position", "frxUser_BE"},
        {"PU_einheit_B", "frxUser_BE"}, {"PU_bezeichnung_B", "frxUser_BE"}, {"PU_einheit", "frxUser_ST"},
        {"PU_bezeichnung", "frxUser_ST"}, {"PL_", "UserPage2_1"}, {"LaBe_", "UserPage2_3"}};
    for (const auto& [prefix, set] : rows)
        if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            const UserDataSet* d = DataModule1->frxReport1->findDataSet(QLatin1String(set));
            return name + QLatin1Char('#') + QString::number(d ? d->RecNo() : -1);
        }
    return name;
}

QString reports_run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int reports_pdf_pages(const QString& pdf)
{
    const QString info = reports_run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QString reports_pdf_text(const QString& pdf)
{
    return reports_run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Share of dark pixels in a rectangle given in mm of an A4 page.
double reports_ink(const QImage& page, double x, double y, double w, double h)
{
    const double px = page.width() / 210.0;
    int dark = 0, all = 0;
    for (int j = int(y * px); j < int((y + h) * px) && j < page.height(); ++j)
        for (int i = int(x * px); i < int((x + w) * px) && i < page.width(); ++i) {
            ++all;
            if (qGray(page.pixel(i, j)) < 200)
                ++dark;
        }
    return all ? double(dark) / all : 0;
}

// Renders every page (into PONTIX_SCREENSHOTS when set) and returns them.
std::vector<QImage> reports_render(const QString& pdf, const QString& name, const QString& scratch)
{
    QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (dir.isEmpty())
        dir = scratch;
    const QString prefix = QDir(dir).filePath(name);
    reports_run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf, prefix});
    std::vector<QImage> pages;
    QStringList files = QDir(dir).entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        pages.push_back(QImage(QDir(dir).filePath(f)));
    return pages;
}

// Share of the cross-sections along a member's axis, from (x0, y0) to
// (x1, y1) in pixels of the picture, that carry ink within `half` pixels
// of the axis: a drawn profile fills nearly all, a member left out only
// where a dimension or load line crosses its place.
double reports_member_inked(const QImage& picture, int x0, int y0, int x1, int y1, int half)
{
    const bool across = y0 == y1;  // a level: cross-sections are columns
    const int from = across ? std::min(x0, x1) : std::min(y0, y1);
    const int to = across ? std::max(x0, x1) : std::max(y0, y1);
    const int margin = (to - from) / 10;
    int inked = 0, all = 0;
    for (int t = from + margin; t <= to - margin; t += 2) {
        ++all;
        for (int d = -half; d <= half; ++d) {
            const int x = across ? t : x0 + d, y = across ? y0 + d : t;
            if (picture.valid(x, y) && qGray(picture.pixel(x, y)) < 128) {
                ++inked;
                break;
            }
        }
    }
    return all ? double(inked) / all : 0;
}

// Where the overview picture of the report must show the posts and the
// levels: empty when each member is drawn along its axis.
QStringList reports_missing_members(const QImage& picture, int levels, bool standing)
{
    const int span = 1000, H = 1800, XL = 500, XR = XL + span;
    const int EB[3] = {1500, 1000, 500};
    const double c = portal_overview_scale(span, H);
    const int f = 3;  // the print factor of the fixture
    const double Y0 = 700.0 * f;
    const int half = int(30 * c);
    QStringList missing;
    // Posts: 100 mm wide beside the span, hung from the ceiling at row
    // 100 c or standing on the floor at row Y0.
    const int postTop = standing ? int(Y0 - H * c) : int(100 * c), postBottom = standing ? int(Y0) : int((100 + H) * c);
    const int postAxis[2] = {int(XL * c - 50 * c), int(XR * c + 50 * c)};
    for (int i = 0; i < 2; ++i) {
        const double share = reports_member_inked(picture, postAxis[i], postTop, postAxis[i], postBottom, half);
        if (share < 0.9)
            missing << QStringLiteral("post %1 (%2 of its length drawn)").arg(i + 1).arg(share, 0, 'f', 2);
    }
    for (int n = 0; n < levels; ++n) {
        const int row = standing ? int(Y0 - (EB[n] - 50) * c) : int((EB[n] + 150) * c);
        const double share = reports_member_inked(picture, int(XL * c), row, int(XR * c), row, half);
        if (share < 0.9)
            missing << QStringLiteral("level %1 (%2 of its length drawn)").arg(n + 1).arg(share, 0, 'f', 2);
    }
    return missing;
}

int reports_go_on(QWidget*)
{
    Drucken->Button4Click(nullptr);
    return mrOk;
}

int reports_cancel(QWidget*)
{
    Drucken->Button3Click(nullptr);
    return mrCancel;
}

}  // namespace

class TestPortalReports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A printer of the test's own: the print commands show their dialog
        // only where the system has one.
        if (const QString why = pontix_test::PrintSystem::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY2(print_.start_with_pdf_printer(QStringLiteral("Pontix_PDF")), qPrintable(print_.error()));
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->BS_OF->setTag(0);
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        konstruktionsauswahl->SP_UP_DE->setDown(true);
        pontix_test::portal_report_fields();
        ZelPlan->Edit3->setText("3");
        Graph01->Panel34->setCaption(QStringLiteral("Portal"));
        projektstatik->Panel1->setCaption(QDir(dir_.path()).filePath(QStringLiteral("Bau.alt.stk")));
        install_report_variable_provider();
        set_url_opener([this](const QUrl& url) {
            opened_ << url.toLocalFile();
            return true;
        });
    }
    void cleanupTestCase()
    {
        set_url_opener({});
        destroy_all_forms();
    }
    void init()
    {
        ZelPlan->SpeichernalsPDFneu1->setTag(0);
        ZelPlan->Druckenneu1->setTag(0);
        ZelPlan->TB_Fehler->setDown(true);
        Statik1->Memo1->lines().Clear();
        konstruktionsauswahl->SP_UP_DE->setDown(true);
        PU_DE_ST->setTag(0);
        install_report_variable_provider();
        // The fixture is calculated already; warnings set by a test stay.
        druckoption->CheckBoxBerechnen->setChecked(false);
        opened_.clear();
    }

    // One level as PDF: seven pages (cover, construction, self-weight,
    // connections, posts, level 1, parts lists), one level picture.
    void one_level_pdf()
    {
        reports_portal(1);
        QCOMPARE(berechnung_DE->LB_Anker->items().Count(), 2);
        const QString folder = user_data_folder();
        QDir().mkpath(folder);
        // A level picture of an earlier, larger portal must not survive.
        QFile stale(QDir(folder).filePath(QStringLiteral("vorschpuE2.bmp")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        ZelPlan->Vorschauneu2->setTag(1);
        const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("portal1.pdf"));
        ZelPlan->SpeichernalsPDFneu1->setTag(1);
        ScriptedDialogHost host;
        host.onShowModal(reports_go_on);
        host.answerFile(pdf);
        ZelPlan->VorschauPU1Click(nullptr);
        QVERIFY2(host.messages().empty(), host.messages().empty() ? "" : qPrintable(host.messages()[0].text));
        QVERIFY(host.allAnswersUsed());
        // The proposal keeps the folder and the file's dots in the folder name.
        QCOMPARE(host.fileRequests()[0].fileName, QDir(dir_.path()).filePath(QStringLiteral("Bau_alt_stk.pdf")));
        QCOMPARE(DataModule1->frxReport1->pdfExport().title, QStringLiteral("Bau.alt.stk.pdf"));
        QCOMPARE(opened_, QStringList{pdf});
        // The portal report is the statics module's report.
        QCOMPARE(ZelPlan->Vorschauneu1->tag(), 1);
        QCOMPARE(ZelPlan->Vorschauneu2->tag(), 0);
        for (const char* f : {"vorschpuDE.bmp", "vorschpuE1.bmp", "vorschpuV1.bmp", "vorschpuV2.bmp"})
            QVERIFY2(QFile::exists(QDir(folder).filePath(QLatin1String(f))), f);
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("vorschpuE2.bmp"))));
        QCOMPARE(DataModule1->userDataSet(QStringLiteral("frxUser_ST")).RecordCount(), 2);
        QCOMPARE(DataModule1->userDataSet(QStringLiteral("frxUser_BE")).RecordCount(), 4);

        QCOMPARE(reports_pdf_pages(pdf), 7);
        const QString text = reports_pdf_text(pdf);
        // The worked example of the parts list: 4.53 m of the 100 series,
        // 66.6 kg, 24 screws.
        for (const char* s : {"Blatt 7 / 7", "Äußere Einwirkungen als Punktlasten", "1780", "970", "4,53",
                              "66,6 kg Gewicht aus Profil und Verbindungselementen", "Erforderlich 24 Stück",
                              "Stückliste für Bestellung", "Ebene E1 = "})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        QVERIFY(!text.contains(QStringLiteral("Ebene 2 - ")));
        const std::vector<QImage> pages = reports_render(pdf, QStringLiteral("portal_one_level"), dir_.path());
        QCOMPARE(int(pages.size()), 7);
        for (const QImage& p : pages)
            QVERIFY(reports_ink(p, 0, 0, 210, 297) > 0.002);
        // The construction picture on the cover and on page 2, the post
        // pictures on page 5, the level diagram on page 6.
        QVERIFY(reports_ink(pages[0], 45, 132, 120, 110) > 0.01);
        QVERIFY(reports_ink(pages[1], 35, 38, 140, 134) > 0.01);
        QVERIFY(reports_ink(pages[4], 45, 42, 120, 98) > 0.005);
        QVERIFY(reports_ink(pages[5], 15, 48, 180, 200) > 0.005);
    }

    // The preview prepares without an unknown name or a failing variable.
    void real_provider_preview()
    {
        reports_portal(1);
        install_report_variable_provider();
        ScriptedDialogHost host;
        int pages = -1;
        QStringList warnings;
        host.onShowModal(reports_go_on);
        host.onShowModal([&](QWidget*) {
            pages = DataModule1->frxReport1->preparedPageCount();
            warnings = DataModule1->frxReport1->warnings();
            return mrOk;
        });
        // "Vor dem Drucken berechnen" recalculates first.
        druckoption->CheckBoxBerechnen->setChecked(true);
        ZelPlan->VorschauPU1Click(nullptr);
        const bool recalculationOn = ZelPlan->SpeedButton28->down();
        ZelPlan->SpeedButton28->setDown(false);
        QVERIFY(recalculationOn);
        QVERIFY2(host.messages().empty(), host.messages().empty() ? "" : qPrintable(host.messages()[0].text));
        QVERIFY2(pages == 7, qPrintable(Statik1->Memo1->text()));
        for (const QString& w : warnings)
            QVERIFY2(!w.contains(QStringLiteral("Unbekannte Variable")), qPrintable(w));
    }

    // Three levels: nine pages, three level pictures, four saw rows.
    void three_levels_pdf()
    {
        reports_portal(3);
        QCOMPARE(berechnung_DE->LB_Anker->items().Count(), 6);
        const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("portal3.pdf"));
        ZelPlan->SpeichernalsPDFneu1->setTag(1);
        ScriptedDialogHost host;
        host.onShowModal(reports_go_on);
        host.answerFile(pdf);
        ZelPlan->VorschauPU1Click(nullptr);
        QVERIFY(host.messages().empty());
        for (const char* f : {"vorschpuE1.bmp", "vorschpuE2.bmp", "vorschpuE3.bmp"})
            QVERIFY2(QFile::exists(QDir(user_data_folder()).filePath(QLatin1String(f))), f);
        QCOMPARE(reports_pdf_pages(pdf), 9);
        const QString text = reports_pdf_text(pdf);
        for (const char* s : {"Blatt 9 / 9", "6,47", "98,2 kg", "Erforderlich 56 Stück", "Ebene 3 - "})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        // Each level's sheet carries its own caption and its own sheet
        // number, and no other level's.
        const report_pages::PdfText sheets = report_pages::read(pdf);
        for (int level = 1; level <= 3; ++level) {
            const QString& sheet = sheets.pages[size_t(4 + level)];
            for (int other = 1; other <= 3; ++other)
                QVERIFY2(sheet.contains(QStringLiteral("Ebene %1 - ").arg(other)) == (other == level),
                         qPrintable(sheet));
            QVERIFY2(sheet.contains(QStringLiteral("Blatt %1 / 9").arg(5 + level)), qPrintable(sheet));
        }
        const std::vector<QImage> pages = reports_render(pdf, QStringLiteral("portal_three_levels"), dir_.path());
        QCOMPARE(int(pages.size()), 9);
        for (int level = 0; level < 3; ++level)
            QVERIFY2(reports_ink(pages[size_t(5 + level)], 15, 48, 180, 200) > 0.005, qPrintable(QString::number(level)));
    }

    // The parts-list window: grids, footnote, weight; its "Vorschau Druck"
    // produces the cover, the construction and the parts lists only.
    void parts_list_window_and_report()
    {
        reports_portal(3);
        const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("parts.pdf"));
        ScriptedDialogHost host;
        host.onShowModal([this, pdf, &host](QWidget*) {
            TPU_DE_ST* w = PU_DE_ST;
            pontix_test::save_screenshot(w, QStringLiteral("portal_parts_list"));
            [&] {
                QCOMPARE(w->StringGrid2->cells(0, 1), QStringLiteral("2"));
                QCOMPARE(w->StringGrid2->cells(2, 1), QStringLiteral("1780"));
                QCOMPARE(w->StringGrid2->cells(0, 2), QStringLiteral("3"));
                QCOMPARE(w->StringGrid1->cells(2, 1), QStringLiteral("6,47"));
                QVERIFY(!w->StringGrid1->cells(1, 1).isEmpty());
                QCOMPARE(w->StringGrid1->cells(1, 1), w->StringGrid2->cells(1, 1));
                QCOMPARE(w->StringGrid1->cells(2, 3), QStringLiteral("6"));
                QVERIFY(w->StatusBar1->simpleText().contains(QStringLiteral(" 56 ")));
                QVERIFY(w->Panel6->caption().startsWith(QStringLiteral("98,2 kg ")));
            }();
            ZelPlan->SpeichernalsPDFneu1->setTag(1);
            host.onShowModal(reports_go_on);
            host.answerFile(pdf);
            w->SpeedButton1Click(nullptr);
            return mrOk;
        });
        ZelPlan->SpeedButton62Click(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(PU_DE_ST->tag(), 0);
        QCOMPARE(DataModule1->userDataSet(QStringLiteral("frxUser_PU01")).RecordCount(), 0);
        QCOMPARE(reports_pdf_pages(pdf), 3);
        const QString text = reports_pdf_text(pdf);
        QVERIFY(text.contains(QStringLiteral("Gewindeformschraube")));
        QVERIFY(text.contains(QStringLiteral("98,2 kg")));
        QVERIFY(!text.contains(QStringLiteral("Durchbiegung mit Momentenverlauf")));
        const std::vector<QImage> pages = reports_render(pdf, QStringLiteral("portal_parts_list"), dir_.path());
        QCOMPARE(int(pages.size()), 3);
        QVERIFY(reports_ink(pages[1], 35, 38, 140, 134) > 0.01);
    }

    // Parts list of a portal that was not calculated: no saw quantities,
    // whatever an earlier list held.
    void parts_list_empties_old_cells()
    {
        PU_DE_ST->StringGrid2->setCells(0, 1, QStringLiteral("99"));
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        ScriptedDialogHost host;
        host.onShowModal([](QWidget*) { return mrOk; });
        ZelPlan->SpeedButton62Click(nullptr);
        QCOMPARE(PU_DE_ST->StringGrid2->cells(0, 1), QString());
        QCOMPARE(PU_DE_ST->StringGrid1->cells(2, 1), QStringLiteral("0,00"));
        QCOMPARE(PU_DE_ST->StringGrid1->cells(2, 3), QStringLiteral("2"));
    }

    // Warnings shown: the preview has no quick export and holds the cover
    // and pages 11 to 16; the PDF is refused.
    void limits_exceeded()
    {
        reports_portal(1);
        Statik1->Memo1->lines().Add(QStringLiteral("Profil überlastet"));
        ScriptedDialogHost host;
        int pages = -1, buttons = -1;
        bool exported = false;
        // The pages the preview shows, as they would print.
        const QString shown = QDir(dir_.path()).filePath(QStringLiteral("limits_preview.pdf"));
        host.onShowModal(reports_go_on);
        host.onShowModal([&](QWidget* w) {
            pages = DataModule1->frxReport1->preparedPageCount();
            buttons = DataModule1->frxReport1->previewOptions().buttons;
            pontix_test::save_screenshot(w, QStringLiteral("portal_preview_limits"));
            exported = DataModule1->frxReport1->ExportPdf(shown);
            return mrOk;
        });
        ZelPlan->VorschauPU1Click(nullptr);
        QCOMPARE(pages, 7);
        QCOMPARE(buttons & PreviewOptions::Export, 0);
        QVERIFY(buttons & PreviewOptions::Print);
        QVERIFY(exported);
        // Printed from the preview it cannot pass for a proof that holds:
        // the cover says the limits are exceeded, and the next page lists
        // the warnings.
        const report_pages::PdfText text = report_pages::read(shown);
        QCOMPARE(text.count(), 7);
        QVERIFY2(text.pages[0].contains(QStringLiteral("Achtung! Grenzwerte überschritten")), qPrintable(text.pages[0]));
        QVERIFY2(text.pages[1].contains(QStringLiteral("Profil überlastet")), qPrintable(text.pages[1]));
        report_pages::keep_png(shown, 1, QStringLiteral("report_portal_limits_cover"));

        ZelPlan->SpeichernalsPDFneu1->setTag(1);
        host.clear();
        host.onShowModal(reports_go_on);
        ZelPlan->VorschauPU1Click(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
        // Refused before the print dialog, naming the warning that stops it.
        QCOMPARE(host.messages()[0].text, QStringLiteral("Grenzwerte überschritten - PDF-Erzeugung nicht möglich\n"
                                                         "Profil überlastet \n\t -PDF-Erzeugung abgebrochen-"));
        QVERIFY(host.fileRequests().empty());
        // With the error display off the limits do not stop the PDF.
        ZelPlan->TB_Fehler->setDown(false);
        host.clear();
        host.onShowModal(reports_go_on);
        host.answerFileCancel();
        ZelPlan->VorschauPU1Click(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(int(host.fileRequests().size()), 1);
    }

    // Refusals: "Abbruch", no construction file, a missing template, a
    // portal that was not calculated.
    void refusals()
    {
        reports_portal(1);
        ZelPlan->SpeichernalsPDFneu1->setTag(1);
        ScriptedDialogHost host;
        host.onShowModal(reports_cancel);
        ZelPlan->VorschauPU1Click(nullptr);
        QVERIFY(host.messages().empty());
        QVERIFY(host.fileRequests().empty());

        // Not saved, and the save question answered No.
        const QString path = projektstatik->Panel1->caption();
        projektstatik->Panel1->setCaption(QString());
        host.clear();
        host.onShowModal(reports_go_on);
        host.answerMessage(IDNO);
        ZelPlan->VorschauPU1Click(nullptr);
        QCOMPARE(int(host.messages().size()), 2);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Wollen Sie die Konstruktion speichern?"));
        // The PDF's refusal speaks of the PDF.
        QCOMPARE(host.messages()[1].text,
                 QStringLiteral("Vor dem Speichern als PDF bitte speichern! \n\t -PDF-Erzeugung abgebrochen-"));
        QVERIFY(host.fileRequests().empty());
        projektstatik->Panel1->setCaption(path);

        // The program folder without the template.
        WERBUNG->Edit1->setText(dir_.path());
        host.clear();
        host.onShowModal(reports_go_on);
        ZelPlan->VorschauPUFBClick(nullptr);
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        QCOMPARE(int(host.messages().size()), 1);
        QVERIFY(host.messages()[0].text.contains(QStringLiteral("pontix_puFB.xml")));
        QVERIFY(host.fileRequests().empty());
        WERBUNG->Edit1->setText(dir_.path());
        host.clear();
        ZelPlan->SpeedButton56Click(nullptr);
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        QCOMPARE(int(host.messages().size()), 1);
        QVERIFY(host.messages()[0].text.contains(QStringLiteral("pontix_IF_RE.xml")));
        QVERIFY(host.allAnswersUsed());

        // Not calculated: no saw or order rows of an earlier report.
        berechnung_DE->LB_Anker->items().Clear();
        DataModule1->userDataSet(QStringLiteral("frxUser_ST")).setRangeEndCount(4);
        const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("uncalculated.pdf"));
        host.clear();
        host.onShowModal(reports_go_on);
        host.answerFile(pdf);
        ZelPlan->VorschauPU1Click(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(DataModule1->userDataSet(QStringLiteral("frxUser_ST")).RecordCount(), 0);
        QCOMPARE(DataModule1->userDataSet(QStringLiteral("frxUser_BE")).RecordCount(), 0);
        QVERIFY(!QFile::exists(QDir(user_data_folder()).filePath(QStringLiteral("vorschpuE1.bmp"))));
        QVERIFY(!reports_pdf_text(pdf).contains(QStringLiteral("Stückliste für Sägelängen")));
    }

    void pages_complete_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("standing");
        QTest::addColumn<bool>("partsList");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("printCountry");
        QTest::newRow("hung, one level") << 1 << false << false << false << 7 << 0;
        QTest::newRow("hung, three levels") << 3 << false << false << false << 9 << 0;
        QTest::newRow("standing, two levels") << 2 << true << false << false << 8 << 0;
        QTest::newRow("customer edition") << 1 << false << false << true << 7 << 0;
        QTest::newRow("parts-list mode") << 3 << false << true << false << 3 << 0;
        QTest::newRow("English print") << 1 << false << false << false << 7 << 1;
        QTest::newRow("English print, standing") << 2 << true << false << false << 8 << 1;
        QTest::newRow("Polish print") << 1 << false << false << false << 7 << 8;
        QTest::newRow("English parts list") << 3 << false << true << false << 3 << 1;
    }

    /// Every page of the portal reports complete: nothing unanswered, the
    /// sheet numbers and the cover's count true, the cover's date.
    void pages_complete()
    {
        QFETCH(int, levels);
        QFETCH(bool, standing);
        QFETCH(bool, partsList);
        QFETCH(bool, customer);
        QFETCH(int, pageCount);
        QFETCH(int, printCountry);
        reports_portal(levels, standing);
        Drucken->Land1->setTag(printCountry);
        (customer ? ZelPlan->SB_4C : ZelPlan->SB_4S)->setDown(true);
        konstruktionsauswahl->SP_UP_DE->setDown(!standing);
        konstruktionsauswahl->SP_UP_FB->setDown(standing);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                                 .remove(QLatin1Char(','));
        const QString pdf = QDir(dir_.path()).filePath(name + QStringLiteral(".pdf"));
        ScriptedDialogHost host;
        if (partsList) {
            host.onShowModal([pdf, &host, printCountry](QWidget*) {
                ZelPlan->SpeichernalsPDFneu1->setTag(1);
                host.onShowModal([printCountry](QWidget* w) {
                    Drucken->Land1->setTag(printCountry);
                    return reports_go_on(w);
                });
                host.answerFile(pdf);
                PU_DE_ST->SpeedButton1Click(nullptr);
                return mrOk;
            });
            ZelPlan->SpeedButton62Click(nullptr);
        } else {
            ZelPlan->SpeichernalsPDFneu1->setTag(1);
            // The print country as the dialog's flag chooses it.
            host.onShowModal([printCountry](QWidget* w) {
                Drucken->Land1->setTag(printCountry);
                return reports_go_on(w);
            });
            host.answerFile(pdf);
            ZelPlan->SpeichernalsPDFneu1Click(nullptr);
        }
        ZelPlan->SpeichernalsPDFneu1->setTag(0);
        konstruktionsauswahl->SP_UP_FB->setDown(false);
        ZelPlan->SB_4S->setDown(true);
        Drucken->Land1->setTag(0);
        QVERIFY2(host.messages().empty(), host.messages().empty() ? "" : qPrintable(host.messages()[0].text));
        const report_pages::PdfText text = report_pages::read(pdf);
        QCOMPARE(text.count(), pageCount);
        if (printCountry == 1 && !partsList) {
            // One wording of the sheet numbers, and the anchor table's
            // headings whole on their own lines above the rule.
            QVERIFY2(text.pages[1].contains(QStringLiteral("Sheet 2 / %1").arg(pageCount)), qPrintable(text.pages[1]));
            QVERIFY(!text.all().contains(QStringLiteral("sheets 2")));
            // The sections and the per-support table in the report's words.
            QVERIFY2(text.pages[3].contains(QRegularExpression(QStringLiteral("Section 1\\s+Section 2"))), qPrintable(text.pages[3]));
            QVERIFY(!text.all().contains(QStringLiteral("Abschnitt")));
            QVERIFY(!text.all().contains(QStringLiteral("Support Number")));
            QVERIFY2(text.all().contains(QStringLiteral("Parts list of cut lengths"))
                         && text.all().contains(QStringLiteral("Parts list for ordering")),
                     qPrintable(text.pages.last()));
            QVERIFY(!text.all().contains(QStringLiteral("Stückliste")));
            report_pages::keep_png(pdf, 4, QStringLiteral("report_portal_") + name + QStringLiteral("_anchors"));
        }
        // The column heads and the dead-weight headings are the report's
        // own words: German in a German print, none of them in another
        // language (the elements' own names aside).
        const QStringList ownGerman = {QStringLiteral("Bezeichnung"), QStringLiteral("Bauteil"),
                                       QStringLiteral("q in kN/m"), QStringLiteral("Eigengewicht als Punktlast"),
                                       QStringLiteral("Eigengewicht als Streckenlast"), QStringLiteral("Stückliste für"),
                                       QStringLiteral("Abschnitt")};
        for (const QString& word : ownGerman) {
            if (printCountry == 0 && !partsList && word != QLatin1String("Abschnitt"))
                QVERIFY2(text.all().contains(word), qPrintable(word));
            if (printCountry != 0)
                QVERIFY2(!text.all().contains(word), qPrintable(word + QStringLiteral(" in ") + text.all()));
        }
        if (printCountry != 0 && partsList) {
            QVERIFY2(text.all().contains(QStringLiteral("Parts list of cut lengths"))
                         && text.all().contains(QStringLiteral("Parts list for ordering")),
                     qPrintable(text.all()));
        }
        if (printCountry != 0 && !partsList) {
            Drucken->Land1->setTag(printCountry);
            QStringList heads;
            for (int n = 1285; n <= 1289; ++n)
                heads << lookup_text(n, 10);
            Drucken->Land1->setTag(0);
            for (const QString& head : heads)
                QVERIFY2(text.all().contains(head), qPrintable(head + QStringLiteral(" not in ") + text.all()));
            // The point load's head whole on its line, its unit beside it.
            Drucken->Land1->setTag(printCountry);
            const QString pointLoad = lookup_text(1025, 10) + QStringLiteral(" [kN]");
            Drucken->Land1->setTag(0);
            QVERIFY2(text.pages[1].contains(pointLoad), qPrintable(pointLoad + QStringLiteral(" not in ") + text.pages[1]));
            report_pages::keep_png(pdf, 3, QStringLiteral("report_portal_") + name + QStringLiteral("_dead_weight"));
        }
        const QStringList faults = report_pages::faults(text, ZelPlan->Panel3->caption())
                                   + report_pages::other_separator(text, QLatin1Char(','))
                                   + report_pages::empty_values(text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // A portal within its limits has no alarm on its cover.
        QVERIFY(!text.pages[0].contains(lookup_text(923, 10)));
        // The customer's cover carries the customer's block, without a date.
        QVERIFY(customer || text.pages[0].contains(ZelPlan->Panel3->caption()));
        report_pages::keep_png(pdf, 1, QStringLiteral("report_portal_") + name + QStringLiteral("_cover"));
        // The construction picture shows every post and level the editor shows.
        const QImage overview(QDir(user_data_folder()).filePath(QStringLiteral("vorschpuDE.bmp")));
        const QStringList missing = reports_missing_members(overview, levels, standing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        // The picture pages as a person checked them: the construction, and
        // the posts and the levels with their diagrams.
        const int picturePages = partsList ? 1 : 2 + levels;
        for (int i = 0; i < picturePages; ++i) {
            const int page = partsList ? 2 : i == 0 ? 2 : 4 + i;
            // The page names the construction's file, in this run's folder.
            const QString differs = report_pictures::compare(pdf, page, QStringLiteral("portal_%1_page%2").arg(name).arg(page),
                                                             2, 12, {projektstatik->Panel1->caption(), pdf});
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        }
        if (partsList)
            return;
        report_pages::keep_png(pdf, 2, QStringLiteral("report_portal_") + name + QStringLiteral("_drawing"));
    }

    // The floor variant prints its own template with the same pages.
    void floor_variant_preview()
    {
        reports_portal(1);
        konstruktionsauswahl->SP_UP_DE->setDown(false);
        konstruktionsauswahl->SP_UP_FB->setDown(true);
        ScriptedDialogHost host;
        int pages = -1;
        host.onShowModal(reports_go_on);
        host.onShowModal([&](QWidget* w) {
            pages = DataModule1->frxReport1->preparedPageCount();
            pontix_test::save_screenshot(w, QStringLiteral("portal_preview_floor"));
            return mrOk;
        });
        ZelPlan->VorschauPUFBClick(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(pages, 7);
        QVERIFY(DataModule1->frxReport1->fileName().endsWith(QStringLiteral("pontix_puFB.xml")));
        QVERIFY(DataModule1->frxReport1->previewOptions().zoomToPageWidth);
        konstruktionsauswahl->SP_UP_FB->setDown(false);
    }

    // The utilisation picture: colours from the rounded value, the print
    // factor the user's again afterwards.
    void utilisation_view()
    {
        reports_portal(1);
        // Without automatic recalculation the view comes without the short
        // print dialog.
        ZelPlan->SpeedButton28->setDown(false);
        const std::pair<const char*, const char*> values[] = {
            {"Panel290", " 80,0 %"}, {"Panel295", " 80,3 %"}, {"Panel301a", "100,2 %"}, {"Panel286", "100 %"},
            {"Panel298", "12 %"},    {"Panel305", "50 %"},    {"Panel309", "95 %"}};
        for (const auto& [panel, text] : values)
            Statik1->findChild<TPanel*>(QLatin1String(panel))->setCaption(QLatin1String(text));
        ZelPlan->Edit3->setText("2");
        ScriptedDialogHost host;
        QImage shown;
        host.onShowModal([&](QWidget*) {
            shown = auslastung_trastel->Image1->Picture()->Bitmap()->toImage();
            pontix_test::save_screenshot(auslastung_trastel, QStringLiteral("portal_utilisation_view"));
            return mrOk;
        });
        ZelPlan->Ausl_TrastelClick(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(ZelPlan->Edit3->text(), QStringLiteral("2"));
        QCOMPARE(ZelPlan->Ausl_Trastel->tag(), 0);
        QCOMPARE(shown.size(), QSize(660, 780));
        QCOMPARE(QColor(shown.pixel(600, 700)), QColor(Qt::white));
        QVERIFY(QFile::exists(QDir(user_data_folder()).filePath(QStringLiteral("vorschpuDE_01.bmp"))));
        // Bars: post V1 lime (80), post V2 yellow (80.3), level 1 red (100.2).
        const double s = std::min(1800.0 / 2000, 2000.0 / 2300) / 3;
        const int C = int(std::lround(500 * s)), G = int(std::lround(1000 * s + C));
        const int yMid = int(std::lround(100 * s + 900 * s));
        QCOMPARE(QColor(shown.pixel(int(C - 65 * s), yMid - 20)), QColor(Qt::green));
        QCOMPARE(QColor(shown.pixel(int(G + 65 * s), yMid - 20)), QColor(Qt::yellow));
        const int yLevel = int(std::lround(1650 * s));
        QCOMPARE(QColor(shown.pixel(C + 35, yLevel - 4)), QColor(Qt::red));
        ZelPlan->Edit3->setText("3");
    }

    // With automatic recalculation on the short print dialog comes first;
    // "Abbruch" shows no view and leaves the print factor alone.
    void utilisation_view_cancelled()
    {
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->Edit3->setText("3");
        ScriptedDialogHost host;
        int height = 0;
        host.onShowModal([&height](QWidget* w) {
            height = Drucken->height();
            return reports_cancel(w);
        });
        ZelPlan->Ausl_TrastelClick(nullptr);
        ZelPlan->SpeedButton28->setDown(false);
        QCOMPARE(height, 100);
        QCOMPARE(Drucken->height(), 271);
        QVERIFY(host.allAnswersUsed());
        QVERIFY(host.messages().empty());
        QCOMPARE(ZelPlan->Edit3->text(), QStringLiteral("3"));
        QCOMPARE(ZelPlan->Ausl_Trastel->tag(), 0);
    }

    // The pipe-clamp report: four pages with the clamp's drawing; the PDF beyond
    // the limits only in the fire case; copies 0 print nothing.
    void pipe_clamp_report()
    {
        reports_portal(1);
        konstruktionsauswahl->SP_UP_DE->setDown(false);
        konstruktionsauswahl->SP_RS_DE->setDown(true);
        // The portal drawn as a clamp construction: the variables of a real
        // clamp would read fields this fixture does not fill.
        DataModule1->frxReport1->setVariableProvider(reports_stand_in);
        const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("clamp.pdf"));
        ZelPlan->SpeichernalsPDFneu1->setTag(1);
        // First with the error display off.
        ZelPlan->TB_Fehler->setDown(false);
        ScriptedDialogHost host;
        host.onShowModal(reports_go_on);
        host.answerFile(pdf);
        ZelPlan->Vorschau_RSClick(nullptr);
        QVERIFY2(host.messages().empty(), host.messages().empty() ? "" : qPrintable(host.messages()[0].text));
        QVERIFY(QFile::exists(QDir(user_data_folder()).filePath(QStringLiteral("vorschbm03.bmp"))));
        QCOMPARE(DataModule1->userDataSet(QStringLiteral("UserPage4_5")).RecordCount(), 1);
        QCOMPARE(reports_pdf_pages(pdf), 4);
        const QString text = reports_pdf_text(pdf);
        // The clamp has no member: none of the rail's figures is asked for.
        for (const char* railOnly : {"streckgrenze", "zulbiegespannung", "emodul", "konstruktion_mit_momentenverlauf",
                                     "biedurch_max", "biedurch_min"})
            QVERIFY2(!text.contains(QLatin1String(railOnly)), railOnly);
        QVERIFY(text.contains(QStringLiteral("pfad_text")));
        const std::vector<QImage> pages = reports_render(pdf, QStringLiteral("pipe_clamp"), dir_.path());
        QCOMPARE(int(pages.size()), 4);
        QVERIFY(reports_ink(pages[2], 25, 34, 160, 189) > 0.005);

        // A warning standing when the print dialog is answered, after the
        // report has calculated the clamp.
        const auto warned = [](QWidget* w) {
            Statik1->Memo1->lines().Add(QStringLiteral("Profil überlastet"));
            return reports_go_on(w);
        };
        ZelPlan->TB_Fehler->setDown(true);
        host.clear();
        host.onShowModal(warned);
        ZelPlan->Vorschau_RSClick(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
        // Refused after the print dialog, since the warning came only then:
        // all the same naming it.
        QCOMPARE(host.messages()[0].text, QStringLiteral("Grenzwerte überschritten - PDF-Erzeugung nicht möglich\n"
                                                         "Profil überlastet \n\t -PDF-Erzeugung abgebrochen-"));
        ZelPlan->feuer->setTag(1);
        host.clear();
        host.onShowModal(warned);
        host.answerFileCancel();
        ZelPlan->Vorschau_RSClick(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(int(host.fileRequests().size()), 1);
        ZelPlan->feuer->setTag(0);

        // Copies 0 in print mode: nothing at all, not even the second save.
        ZelPlan->Panelvorschau->setTag(0);
        ZelPlan->SpeichernalsPDFneu1->setTag(0);
        ZelPlan->Druckenneu1->setTag(1);
        host.clear();
        host.onShowModal([](QWidget* w) {
            Drucken->Edit1->setText("0");
            return reports_go_on(w);
        });
        ZelPlan->Vorschau_RSClick(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(ZelPlan->Panelvorschau->tag(), 0);
        konstruktionsauswahl->SP_RS_DE->setDown(false);
    }

    // The information documents: read only, in the interface language, as
    // PDF for the checks.
    void information_reports_data()
    {
        QTest::addColumn<int>("ui");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("shown");
        // The German documents read as they always did.
        QTest::newRow("German") << 0 << QStringLiteral("de")
                                << QStringList{"Rohrschellen-Empfehlung", "Brandschutz - Information"}
                                << QStringList{"1. Schellentyp nach Medium und Temperatur",
                                               "Lange Abhängungen sind gegen Ausknicken zu prüfen, wenn Druckkräfte "
                                               "auftreten (Festpunkte, Längenänderung).",
                                               "5. Montage", "2. Zugbelastete Gewindestangen",
                                               "Diese Information ersetzt weder die geltenden Bauvorschriften noch "
                                               "die Zulassungen der verwendeten Produkte."};
        QTest::newRow("English") << 1 << QStringLiteral("en")
                                 << QStringList{"Pipe clamp recommendation", "Fire protection - information"}
                                 << QStringList{"1. Clamp type by medium and temperature", "2. Fixing distances",
                                                "2. Threaded rods under tension", "4. Penetrations"};
        QTest::newRow("Polish") << 2 << QStringLiteral("pl")
                                << QStringList{"Zalecenie obejm rurowych", "Ochrona przeciwpożarowa - informacja"}
                                << QStringList{"1. Typ obejmy według medium i temperatury", "5. Montaż",
                                               "3. Szyny montażowe i trawersy"};
        QTest::newRow("French") << 6 << QStringLiteral("fr")
                                << QStringList{"Recommandation de colliers", "Protection incendie - information"}
                                << QStringList{"4. Points fixes et points glissants", "5. Remarque"};
    }
    void information_reports()
    {
        QFETCH(int, ui);
        QFETCH(QString, tag);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, shown);
        ZelPlan->BS_OF->setTag(ui);
        const auto restore = qScopeGuard([] { ZelPlan->BS_OF->setTag(0); });
        // The text as read, one blank for any run of white space, and a
        // word broken at its hyphen joined again.
        const auto flat = [](QString text) {
            text = text.simplified();
            text.replace(QStringLiteral("- "), QStringLiteral("-"));
            return text;
        };
        // German words of the documents that no other language uses.
        const QStringList german = {"Empfehlung", "Brandschutz", "Rohrschelle", "Befestigung", "Abhängung",
                                    "Festpunkt",  "Einlage",     "Hinweis",     "Brandfall",   "Durchführungen"};
        const std::pair<void (TZelPlan::*)(TObject*), const char*> buttons[] = {
            {&TZelPlan::SpeedButton56Click, "pipe_clamps"}, {&TZelPlan::SpeedButton57Click, "fire_protection"}};
        int index = 0;
        QString both;
        for (const auto& [click, document] : buttons) {
            const QString name = QStringLiteral("information_%1_%2").arg(QLatin1String(document), tag);
            // Kept beside the pictures when they are kept, for a reader.
            const QString kept = qEnvironmentVariable("PONTIX_SCREENSHOTS");
            const QString pdf = QDir(kept.isEmpty() ? dir_.path() : kept).filePath(name + QStringLiteral(".pdf"));
            ScriptedDialogHost host;
            int shownButtons = -1;
            bool exported = false;
            QString caption;
            host.onShowModal([&](QWidget* w) {
                caption = w->windowTitle();
                shownButtons = DataModule1->frxReport1->previewOptions().buttons;
                pontix_test::save_screenshot(w, name);
                exported = DataModule1->frxReport1->ExportPdf(pdf);
                return mrOk;
            });
            (ZelPlan->*click)(nullptr);
            QVERIFY(host.messages().empty());
            QVERIFY(exported);
            QCOMPARE(shownButtons, 0);
            // Captioned with the document, not with the report written before.
            QVERIFY2(!caption.contains(QStringLiteral(".stk")) && !caption.contains(QStringLiteral(".pdf")),
                     qPrintable(caption));
            QCOMPARE(reports_pdf_pages(pdf), 1);
            const QString text = flat(reports_pdf_text(pdf));
            QVERIFY2(text.contains(flat(titles[index])), qPrintable(text));
            both += text;
            const QStringList faults = report_pages::faults(report_pages::read(pdf), ZelPlan->Panel3->caption());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            // Every paragraph stands whole on the page, however long it
            // runs in this language: its band grows with it.
            const std::vector<QImage> pages = reports_render(pdf, name, dir_.path());
            QCOMPARE(int(pages.size()), 1);
            QVERIFY(reports_ink(pages[0], 15, 10, 180, 100) > 0.005);
            ++index;
        }
        // Each title, heading and paragraph whole, in the language shown.
        std::vector<int> rows = {1001};
        for (int n = 1380; n <= 1399; ++n)
            rows.push_back(n);
        for (int n = 1451; n <= 1455; ++n)
            rows.push_back(n);
        for (int n : rows)
            QVERIFY2(both.contains(flat(lookup_text(n))), qPrintable(QStringLiteral("%1: %2").arg(n).arg(lookup_text(n))));
        for (const QString& expected : shown)
            QVERIFY2(both.contains(flat(expected)), qPrintable(expected + QStringLiteral("\nnot in\n") + both));
        if (ui != 0)
            for (const QString& word : german)
                QVERIFY2(!both.contains(word, Qt::CaseInsensitive), qPrintable(word + QStringLiteral(" in\n") + both));
    }

private:
    QTemporaryDir dir_;
    pontix_test::PrintSystem print_;
    QStringList opened_;
};

PONTIX_TEST_MAIN(TestPortalReports)
#include "tst_portal_reports.moc"
