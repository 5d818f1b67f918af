// Nothing a step leaves behind changes the next report: for every report
// kind, the report made after any other step (another kind's report, a
// sample of each family, File > New) equals the same report made first in
// a fresh program. Each report kind is a test function of its own, run by
// CTest in a process of its own: its first row makes the fresh report, the
// others make a step and then the report again. A report made in the
// customer edition (a customer-edition file opened before it, and a
// fixed-point module does not switch the edition) carries that edition's
// logo and product name, so it is held to the same report made fresh in
// that edition. The reports are compared where the user reads them: the text of every page (dates and folders
// masked) and every page as a picture, within a few pixels; a differing
// page leaves a diff picture with its pixels in red.
#include "testmain.h"
#include "construction_rows.h"
#include "report_constructions.h"
#include "print_system.h"
#include "program_windows.h"
#include "report_pages.h"
#include "report_pictures.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ChangeMark.h"
#include "DF_RL_RSchelleu.h"
#include "Dialogs.h"
#include "F_punkte.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "FrameMemberCheck.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Processes.h"
#include "Pu_de_stu.h"
#include "Pu_tx_de_fbu.h"
#include "ReportVariables.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Vorauswahlu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "projektstatik.h"

#include <QRegularExpression>
#include <QUrl>

#include <map>
#include <tuple>

using pontix_test::ohne;

namespace {

// The report kinds, each made as a user makes it.
enum class Kind {
    Rail,            // sample KH01, a rail between walls
    WallCantilever,  // sample KH03, a bracket on the wall
    CeilingRail,     // the customer edition's sample 09, a rail hung from the ceiling
    FireCase,        // sample KF21
    Portal,          // a standing portal with one level
    PipeClamp,       // a pipe clamp from the pre-selection
    LBend,           // samples FP31 to FP34
    UBend,
    Axial,
    Trestle,
    PartsList,       // the portal's parts list
};

const std::pair<Kind, const char*> kReports[] = {
    {Kind::Rail, "rail"},           {Kind::WallCantilever, "wall cantilever"},
    {Kind::CeilingRail, "ceiling rail"}, {Kind::FireCase, "fire case"},
    {Kind::Portal, "portal"},       {Kind::PipeClamp, "pipe clamp"},
    {Kind::LBend, "L-bend"},        {Kind::UBend, "U-bend"},
    {Kind::Axial, "axial compensator"}, {Kind::Trestle, "trestle"},
    {Kind::PartsList, "parts list"},
};

QString report_name(Kind r)
{
    for (const auto& [kind, name] : kReports)
        if (kind == r)
            return QLatin1String(name);
    return {};
}

// The steps taken before the report. A step is another report, a sample
// of a family, or File > New.
enum class StepKind { Fresh, OtherReport, Sample, CustomerSample, New };

struct Step {
    StepKind kind = StepKind::Fresh;
    Kind report = Kind::Rail;  // OtherReport
    int sample = 0;                // Sample: the sample's number on the samples page
};

// Answers every question of the program as a user who wants the report and
// nothing else: "no" to saving first, "weiter" in the print dialog, the
// given file in a file dialog, and the parts-list window's "Vorschau Druck".
class UserHost : public DialogHost {
public:
    UserHost() { set_dialog_host(this); }
    ~UserHost() override { set_dialog_host(nullptr); }

    QString pdf;           // where a PDF is saved
    QString construction;  // where a construction is saved, without its extension
    QString open;          // the construction file to open
    bool yes = false;      // "yes" to questions: the statics reports save the construction first
    int country = 0;       // the print dialog's country: 0 German, 1 English
    QStringList said;      // every message, "caption: text"

    int messageBox(const QString& text, const QString& caption, int flags) override
    {
        said << caption + QStringLiteral(": ") + text;
        const int buttons = flags & 0xF;
        if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL)
            return yes ? IDYES : IDNO;
        return IDOK;
    }
    int showModal(QWidget* window) override
    {
        if (auto* d = dynamic_cast<TDrucken*>(window)) {
            d->Land1->setTag(country);
            (d->Button1->visible() ? d->Button1 : d->Button4)->Click();
            return mrOk;
        }
        if (window == PU_DE_ST) {
            ZelPlan->SpeichernalsPDFneu1->setTag(1);
            PU_DE_ST->SpeedButton1Click(nullptr);
            ZelPlan->SpeichernalsPDFneu1->setTag(0);
            return mrOk;
        }
        said << QStringLiteral("unexpected window ") + window->objectName();
        return mrCancel;
    }
    bool fileDialog(FileDialogRequest& request) override
    {
        if (request.kind == FileDialogRequest::Save) {
            const bool isPdf = request.filter.contains(QStringLiteral("pdf"), Qt::CaseInsensitive)
                               || request.defaultExt.contains(QStringLiteral("pdf"), Qt::CaseInsensitive);
            QString ext = QFileInfo(request.fileName).suffix();
            if (ext.isEmpty())
                ext = request.defaultExt.isEmpty() ? QStringLiteral("st2") : request.defaultExt;
            request.fileName = isPdf ? pdf : construction + QLatin1Char('.') + ext;
        } else {
            request.fileName = open;
        }
        request.fileNames = {request.fileName};
        return !request.fileName.isEmpty();
    }
    bool printerDialog(PrintChoice&) override { return false; }
};

void after_empty_construction()
{
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
}

// A portal standing on the floor: posts 1800 mm, span 1000 mm, one level
// 1500 mm above the floor with a force of 1 kN and a distributed load,
// calculated, as the portal window leaves its fields.
void after_standing_portal()
{
    after_empty_construction();
    konstruktionsauswahl->SP_UP_FB->setDown(true);
    pontix_test::portal_report_fields();
    pontix_test::append_kind_row(ohne(), pontix_test::kind_portal_floor, 0);
    pontix_test::portal_member("TP_V1", 500, 0, 1800);
    pontix_test::portal_member("TP_V2", 1500, 0, 1800);
    pontix_test::portal_member("TP_E1", 500, 1500, 1000);
    pontix_test::append_element(ohne(), QStringLiteral("KF"), QStringLiteral("Kraft"), 1000,
                                {{"Y", 1500}, {"Kraft1", 1.0}, {"Text01", "F1"}});
    pontix_test::append_element(ohne(), QStringLiteral("QK"), QStringLiteral("Streckenlast"), 600,
                                {{"Y1", 1500}, {"Kraft1", 0.5}, {"XL1", 300}, {"Kraft3", 1}, {"Text01", "q1"}, {"Richtung", "0"}});
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    ZelPlan->SpeedButton28->setDown(false);
    for (const char* key : {"TP_V1", "TP_V2", "TP_E1"})
        check_frame_member(QLatin1String(key), 300, 100, 50, 1000);
}

// A pipe clamp from the pre-selection, calculated.
void after_pipe_clamp()
{
    pontix_test::pipe_clamp_from_preselection(QStringLiteral("0,00"), QStringLiteral("0,00"));
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
}

// Calculates the construction on screen, as "Ergebnisse + AUTO" does.
void after_calculate()
{
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
}

TMenuItem* after_menu_item(TMainMenu* menu, const char* name)
{
    return menu->findChild<TMenuItem*>(QLatin1String(name));
}

// The page text with what changes between runs masked: the date and the
// folders of the run.
QString after_masked(QString text, const QStringList& folders)
{
    for (const QString& f : folders)
        if (!f.isEmpty())
            text.replace(f, QStringLiteral("<folder>"));
    static const QRegularExpression date(
        QStringLiteral("\\b(\\d{1,2}\\.\\d{1,2}\\.\\d{4}|\\d{4}-\\d{2}-\\d{2}|\\d{1,2}/\\d{1,2}/\\d{4})\\b"));
    return text.replace(date, QStringLiteral("<date>"));
}

// The first line where two texts part, for the message.
QString after_first_difference(const QString& a, const QString& b)
{
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1:\n  fresh: \"%2\"\n  after: \"%3\"")
                .arg(i + 1)
                .arg(la.value(i).simplified(), lb.value(i).simplified());
    return {};
}

}  // namespace

class TestReportAfterAnything : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    pontix_test::PrintSystem print_;
    // The report of the fresh start in each edition, kept beside the others:
    // by kind, language and edition (true: the customer edition).
    std::map<std::tuple<Kind, int, bool>, QString> fresh_;
    int country_ = 0;                // the reports' language, as the print dialog's country

    QString folder() const
    {
        const QString shots = qEnvironmentVariable("PONTIX_SCREENSHOTS");
        return shots.isEmpty() ? dir_.path() : shots + QStringLiteral("/report_after");
    }

    // Makes the report of kind r as a user does; returns the PDF, or an
    // empty text with the reason in `why`.
    QString make(Kind r, const QString& name, QString& why)
    {
        QDir().mkpath(folder());
        const QString pdf = QDir(folder()).filePath(name + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        UserHost host;
        host.pdf = pdf;
        host.country = country_;
        // One name for every construction saved: the footer names it.
        host.construction = dir_.filePath(QStringLiteral("Bau"));
        switch (r) {
        case Kind::Rail:
        case Kind::WallCantilever:
        case Kind::FireCase:
            // The customer edition's sample buttons open its own samples:
            // the user chooses the standard edition for these.
            if (ZelPlan->SB_4C->down())
                choose_edition(ZelPlan->SB_4S);
            ZelPlan->open_sample(r == Kind::Rail ? 1 : r == Kind::WallCantilever ? 3 : 21);
            after_calculate();
            host.yes = true;
            ZelPlan->SpeichernalsPDFneu1->Click();
            break;
        case Kind::CeilingRail:
            host.open = QDir(pontix_test::install_dir()).filePath(QStringLiteral("Samples/G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"));
            ZelPlan->ffnen2Click(nullptr);
            after_calculate();
            host.yes = true;
            ZelPlan->SpeichernalsPDFneu1->Click();
            break;
        case Kind::Portal:
        case Kind::PartsList:
            ZelPlan->Neu2->Click();
            after_standing_portal();
            host.yes = true;
            if (r == Kind::Portal)
                ZelPlan->SpeichernalsPDFneu1->Click();
            else
                ZelPlan->SpeedButton62Click(nullptr);
            break;
        case Kind::PipeClamp:
            ZelPlan->Neu2->Click();
            after_pipe_clamp();
            host.yes = true;
            ZelPlan->SpeichernalsPDFneu1->Click();
            break;
        case Kind::LBend:
            ZelPlan->SpeedButton47->Click();
            after_menu_item(ZelPlan->LBogenMenu, "SpeichernalsPDFneu2")->Click();
            break;
        case Kind::UBend:
            ZelPlan->SpeedButton48->Click();
            after_menu_item(ZelPlan->UBogenMenu, "SpeichernalsPDFneu3")->Click();
            break;
        case Kind::Axial:
            ZelPlan->SpeedButton49->Click();
            after_menu_item(ZelPlan->AxialMenu, "SpeichernalsPDFneu4")->Click();
            break;
        case Kind::Trestle:
            ZelPlan->SpeedButton50->Click();
            // The window's timer puts up its report items once the trestle has no fault.
            Festp_01->Timer2->fire();
            after_menu_item(ZelPlan->FestpMenu, "SpeichernalsPDFneu5")->Click();
            break;
        }
        if (QFileInfo(pdf).size() > 0)
            return pdf;
        why = QStringLiteral("no PDF of the %1 report was written; the program said: %2")
                  .arg(report_name(r), host.said.join(QStringLiteral("; ")));
        return {};
    }

    // Presses an edition button on the edition page, as the user does.
    static void choose_edition(TSpeedButton* edition)
    {
        edition->setDown(true);
        edition->Click();
    }

    // Takes a step before the report.
    void take(const Step& s, const QString& name, QString& why)
    {
        UserHost host;
        switch (s.kind) {
        case StepKind::Fresh:
            return;
        case StepKind::OtherReport:
            make(s.report, name + QStringLiteral("-step"), why);
            return;  // a step's report that was not written leaves `why`
        case StepKind::Sample:
            ZelPlan->open_sample(s.sample);
            after_calculate();
            return;
        case StepKind::CustomerSample:
            host.open = QDir(pontix_test::install_dir()).filePath(QStringLiteral("Samples/G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"));
            ZelPlan->ffnen2Click(nullptr);
            after_calculate();
            return;
        case StepKind::New:
            ZelPlan->Neu2->Click();
            return;
        }
    }

    // Empty when the two reports read and look the same, else what differs.
    QString differences(const QString& fresh, const QString& after, const QString& name)
    {
        const QStringList folders{dir_.path(), pontix_test::install_dir(), folder()};
        const report_pages::PdfText a = report_pages::read(fresh), b = report_pages::read(after);
        if (a.count() != b.count())
            return QStringLiteral("%1 pages after the step, %2 in the fresh report").arg(b.count()).arg(a.count());
        for (int i = 0; i < a.count(); ++i) {
            const QString ta = after_masked(a.pages[i], folders), tb = after_masked(b.pages[i], folders);
            if (ta != tb)
                return QStringLiteral("page %1 reads differently, %2").arg(i + 1).arg(after_first_difference(ta, tb));
        }
        for (int i = 1; i <= a.count(); ++i) {
            const QString base = name + QStringLiteral("-p%1").arg(i);
            const QImage pa = report_pictures::render(fresh, i, base + QStringLiteral("-fresh"));
            const QImage pb = report_pictures::render(after, i, base + QStringLiteral("-after"));
            if (pa.isNull() || pa.size() != pb.size())
                return QStringLiteral("page %1 was not rendered alike").arg(i);
            QImage marks(pa.size(), QImage::Format_RGB32);
            for (int y = 0; y < pa.height(); ++y)
                for (int x = 0; x < pa.width(); ++x) {
                    const int g = 255 - (255 - qGray(pa.pixel(x, y))) / 4;
                    marks.setPixel(x, y, qRgb(g, g, g));
                }
            const int missing = report_pictures::unmatched(pa, pb, 2, &marks, 0, pa.height());
            const int extra = report_pictures::unmatched(pb, pa, 2, &marks, 0, pa.height());
            if (missing + extra > 12) {
                const QString diff = QDir(folder()).filePath(base + QStringLiteral("-diff.png"));
                marks.save(diff);
                return QStringLiteral("page %1 looks different: %2 dark pixels of the fresh page missing, %3 new (see %4)")
                    .arg(i).arg(missing).arg(extra).arg(diff);
            }
            QFile::remove(QDir(folder()).filePath(base + QStringLiteral("-fresh.png")));
            QFile::remove(QDir(folder()).filePath(base + QStringLiteral("-after.png")));
        }
        return {};
    }

    // The rows of one report kind: the fresh start first, then every step.
    void steps_data(Kind self)
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("sample");
        QTest::newRow("fresh start") << int(StepKind::Fresh) << 0 << 0;
        // The customer edition's steps come last: until a step brings the
        // standard edition back, what they change stays for every later row.
        for (const auto& [other, name] : kReports)
            if (other != self && other != Kind::CeilingRail)
                QTest::newRow(qPrintable(QStringLiteral("after the %1 report").arg(QLatin1String(name))))
                    << int(StepKind::OtherReport) << int(other) << 0;
        for (const auto& [sample, name] : {std::pair{1, "KH01"}, std::pair{12, "KV12"}, std::pair{21, "KF21"}})
            QTest::newRow(qPrintable(QStringLiteral("after sample %1").arg(QLatin1String(name))))
                << int(StepKind::Sample) << 0 << sample;
        QTest::newRow("after File > New") << int(StepKind::New) << 0 << 0;
        if (self != Kind::CeilingRail)
            QTest::newRow("after the ceiling rail report") << int(StepKind::OtherReport) << int(Kind::CeilingRail) << 0;
        QTest::newRow("after the customer-edition sample 09") << int(StepKind::CustomerSample) << 0 << 0;
    }

    void steps(Kind self, int country = 0)
    {
        country_ = country;
        QFETCH(int, kind);
        QFETCH(int, report);
        QFETCH(int, sample);
        const QString name = report_name(self).replace(QLatin1Char(' '), QLatin1Char('_'))
                             + (country == 1 ? QStringLiteral("-en") : QString());
        QString why;
        if (StepKind(kind) == StepKind::Fresh) {
            const QString pdf = make(self, name + QStringLiteral("-fresh"), why);
            QVERIFY2(!pdf.isEmpty(), qPrintable(why));
            fresh_[{self, country, ZelPlan->SB_4C->down()}] = pdf;
            // The same report made right after choosing the customer edition;
            // a report that opens a standard file is in the standard edition
            // again and has its reference already.
            {
                UserHost host;
                choose_edition(ZelPlan->SB_4C);
            }
            const QString customer = make(self, name + QStringLiteral("-fresh-customer"), why);
            QVERIFY2(!customer.isEmpty(), qPrintable(why));
            fresh_.try_emplace({self, country, ZelPlan->SB_4C->down()}, customer);
            UserHost host;
            choose_edition(ZelPlan->SB_4S);
            return;
        }
        if (!fresh_.count({self, country, false}))
            QSKIP("the fresh report was not made");
        take(Step{StepKind(kind), Kind(report), sample}, name, why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        const QString pdf = make(self, name + QLatin1Char('-') + tag, why);
        QVERIFY2(!pdf.isEmpty(), qPrintable(why));
        const auto fresh = fresh_.find({self, country, ZelPlan->SB_4C->down()});
        QVERIFY2(fresh != fresh_.end(), "the report was made in the customer edition, which no fresh report was");
        const QString differs = differences(fresh->second, pdf, name + QLatin1Char('-') + tag);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

private slots:
    void initTestCase()
    {
        // The modules' print commands show their dialog only where the
        // system has a printer: one of the test's own.
        if (const QString why = pontix_test::PrintSystem::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY2(print_.start_with_pdf_printer(QStringLiteral("Pontix_PDF")), qPrintable(print_.error()));
        qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->Timer2->setTag(1);
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->Edit3->setText("3");
        ohne()->Open();
        ZelPlan->resize(1280, 900);
        ZelPlan->Show();
        Graph01->resize(1100, 650);
        Graph01->Show();
        install_report_variable_provider();
        set_url_opener([](const QUrl&) { return true; });
    }
    void cleanupTestCase()
    {
        set_url_opener(nullptr);
        destroy_all_forms();
    }

    void rail_data() { steps_data(Kind::Rail); }
    void rail() { steps(Kind::Rail); }
    void wall_cantilever_data() { steps_data(Kind::WallCantilever); }
    void wall_cantilever() { steps(Kind::WallCantilever); }
    void ceiling_rail_data() { steps_data(Kind::CeilingRail); }
    void ceiling_rail() { steps(Kind::CeilingRail); }
    void fire_case_data() { steps_data(Kind::FireCase); }
    void fire_case() { steps(Kind::FireCase); }
    void portal_data() { steps_data(Kind::Portal); }
    void portal() { steps(Kind::Portal); }
    void pipe_clamp_data() { steps_data(Kind::PipeClamp); }
    void pipe_clamp() { steps(Kind::PipeClamp); }
    void l_bend_data() { steps_data(Kind::LBend); }
    void l_bend() { steps(Kind::LBend); }
    void u_bend_data() { steps_data(Kind::UBend); }
    void u_bend() { steps(Kind::UBend); }
    void axial_data() { steps_data(Kind::Axial); }
    void axial() { steps(Kind::Axial); }
    void trestle_data() { steps_data(Kind::Trestle); }
    void trestle() { steps(Kind::Trestle); }
    void parts_list_data() { steps_data(Kind::PartsList); }
    void parts_list() { steps(Kind::PartsList); }
    // The same in English, the report language of the print dialog's country.
    void rail_english_data() { steps_data(Kind::Rail); }
    void rail_english() { steps(Kind::Rail, 1); }
    void wall_cantilever_english_data() { steps_data(Kind::WallCantilever); }
    void wall_cantilever_english() { steps(Kind::WallCantilever, 1); }
    void ceiling_rail_english_data() { steps_data(Kind::CeilingRail); }
    void ceiling_rail_english() { steps(Kind::CeilingRail, 1); }
    void fire_case_english_data() { steps_data(Kind::FireCase); }
    void fire_case_english() { steps(Kind::FireCase, 1); }
    void portal_english_data() { steps_data(Kind::Portal); }
    void portal_english() { steps(Kind::Portal, 1); }
    void pipe_clamp_english_data() { steps_data(Kind::PipeClamp); }
    void pipe_clamp_english() { steps(Kind::PipeClamp, 1); }
    void l_bend_english_data() { steps_data(Kind::LBend); }
    void l_bend_english() { steps(Kind::LBend, 1); }
    void u_bend_english_data() { steps_data(Kind::UBend); }
    void u_bend_english() { steps(Kind::UBend, 1); }
    void axial_english_data() { steps_data(Kind::Axial); }
    void axial_english() { steps(Kind::Axial, 1); }
    void trestle_english_data() { steps_data(Kind::Trestle); }
    void trestle_english() { steps(Kind::Trestle, 1); }
    void parts_list_english_data() { steps_data(Kind::PartsList); }
    void parts_list_english() { steps(Kind::PartsList, 1); }
};

PONTIX_TEST_MAIN(TestReportAfterAnything)
#include "tst_report_after_anything.moc"
