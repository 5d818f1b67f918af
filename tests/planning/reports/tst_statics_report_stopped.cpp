// The statics report after a calculation that stopped at one of its checks.
// A construction is calculated, then changed so that its calculation stops
// before the last stage: the result windows then still hold the figures of
// the earlier construction, and the report must not print them as the
// results of the construction as it stands.
#include "testmain.h"
#include "print_system.h"

#include "statics_report_fixture.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Fastseitenu.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Menus.h"
#include "Processes.h"
#include "Report.h"
#include "ReportVariables.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "program_windows.h"
#include "progress.h"
#include "projektstatik.h"

#include <QProcess>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// Deletes the rows of `ohne` that `drop` picks, changes those that `change`
// is given.
void stopped_edit_rows(const std::function<bool(TADOQuery*)>& drop, const std::function<void(TADOQuery*)>& change)
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->First();
    while (!ohne->Eof()) {
        if (drop && drop(ohne)) {
            ohne->Delete();
            continue;
        }
        if (change) {
            ohne->Edit();
            change(ohne);
            ohne->Post();
        }
        ohne->Next();
    }
}

bool stopped_is_bearing(TADOQuery* q)
{
    const QString lk = q->FieldByName("LK").AsString();
    return lk == QLatin1String("LL") || lk == QLatin1String("FL");
}

// The bearing rows of the fixing-load list as the last report built them:
// the reactions of the calculation it printed.
QStringList stopped_fixing_lines()
{
    QStringList lines;
    for (const QString& l : fastseiten->LB_BeBe->items().list())
        if (l.contains(QLatin1Char(';')) && !l.startsWith(QStringLiteral(";;;;;")))
            lines << l;
    return lines;
}

}  // namespace

class TestStaticsReportStopped : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stopped_calculation_prints_no_earlier_figure_data();
    void stopped_calculation_prints_no_earlier_figure();
    void warned_calculation_is_still_printed();

private:
    void calculate_wall_construction();
    QString print_report(const QString& name);
    QString write_pdf(const QString& name);
    void confirm_print_dialog();

    QTemporaryDir dir_;
    pontix_test::PrintSystem print_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestStaticsReportStopped::initTestCase()
{
    // A printer of the test's own: the print commands show their dialog
    // only where the system has one.
    if (const QString why = pontix_test::PrintSystem::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY2(print_.start_with_pdf_printer(QStringLiteral("Pontix_PDF")), qPrintable(print_.error()));
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->BS_OF->setTag(0);  // German
    ZelPlan->Timer2->setTag(1);
    QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("Daten.alt"))));
    set_url_opener([](const QUrl&) { return true; });
    pontix_test::ohne()->Open();
    install_report_variable_provider();
}

void TestStaticsReportStopped::cleanupTestCase()
{
    set_url_opener(nullptr);
    destroy_all_forms();
}

void TestStaticsReportStopped::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    druckoption->CheckBoxBerechnen->setChecked(false);
    ZelPlan->TB_Fehler->setDown(true);
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->SpeedButton58->setDown(true);
    konstruktionsauswahl->SP_LRW->setDown(true);
    ZelPlan->feuer->setTag(0);
    ZelPlan->feuer1->setTag(0);
    progress->setTag(0);
}

void TestStaticsReportStopped::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->SB_4S->setDown(true);
}

// The wall construction of the report tests, saved under a name and
// calculated with automatic recalculation on.
void TestStaticsReportStopped::calculate_wall_construction()
{
    pontix_test::ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    pontix_test::ohne()->Open();
    Statik1->konstruk->setCaption("0");
    Statik1->Memo1->lines().Clear();
    statics_report_fixture::build_wall_construction(8);
    projektstatik->Panel1->setCaption(dir_.filePath(QStringLiteral("Daten.alt/Wand.stk")));
    Graph01->Panel34->setCaption(QStringLiteral("Projekt Wand.stk"));
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
}

void TestStaticsReportStopped::confirm_print_dialog()
{
    host_->onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDrucken*>(w);
        if (!d)
            return 0;
        d->setTag(1);
        (d->Button1->visible() ? d->Button1 : d->Button4)->Click();
        return 1;
    });
}

// The printout, written to a file; its text, or nothing when none was made.
QString TestStaticsReportStopped::print_report(const QString& name)
{
    const QString printed = dir_.filePath(name + QStringLiteral(".pdf"));
    QFile::remove(printed);
    confirm_print_dialog();
    DataModule1->frxReport1->printOptions().outputFileName = printed;
    ZelPlan->Druckenneu1Click(nullptr);
    DataModule1->frxReport1->printOptions().outputFileName.clear();
    return QFileInfo::exists(printed) ? statics_report_fixture::pdf_text(printed) : QString();
}

QString TestStaticsReportStopped::write_pdf(const QString& name)
{
    const QString pdf = dir_.filePath(name + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    confirm_print_dialog();
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    return QFileInfo::exists(pdf) ? statics_report_fixture::pdf_text(pdf) : QString();
}

void TestStaticsReportStopped::stopped_calculation_prints_no_earlier_figure_data()
{
    using Edit = std::function<void()>;
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("answer");  // to the calculation's question, 0 without one
    // The refusal's first line, naming the cause, for a printout and a PDF.
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("pdfHead");
    const QString unstable = QStringLiteral("Konstruktion nicht stabil");
    const QString unstablePdf = QStringLiteral("Konstruktion nicht stabil - PDF-Erzeugung nicht möglich");
    const QString limits = QStringLiteral("Grenzwerte überschritten");
    const QString limitsPdf = QStringLiteral("Grenzwerte überschritten - PDF-Erzeugung nicht möglich");

    QTest::newRow("no bearing: not stable") << Edit([] { stopped_edit_rows(stopped_is_bearing, {}); }) << 0
                                            << unstable << unstablePdf;
    QTest::newRow("one bearing") << Edit([] {
        stopped_edit_rows([](TADOQuery* q) { return q->FieldByName("LK").AsString() == QLatin1String("LL"); }, {});
    }) << 0 << QStringLiteral("Last ohne tragendes Bauteil")
       << QStringLiteral("Last ohne tragendes Bauteil - PDF-Erzeugung nicht möglich");
    QTest::newRow("member without section values") << Edit([] {
        stopped_edit_rows({}, [](TADOQuery* q) {
            if (q->FieldByName("LK").AsString() == QLatin1String("MS"))
                q->FieldByName("Bauteil").setAsString(QStringLiteral("99/99/9,99"));
        });
    }) << 0 << limits << limitsPdf;
    const Edit overload = [] {
        stopped_edit_rows({}, [](TADOQuery* q) {
            if (q->FieldByName("LK").AsString() == QLatin1String("KF"))
                q->FieldByName("Kraft1").setAsFloat(q->FieldByName("Kraft1").AsFloat() * 400);
        });
    };
    QTest::newRow("bearing force above the limit, not taken") << overload << int(IDNO) << limits << limitsPdf;
    QTest::newRow("bearing force above the limit of the customer edition") << Edit([overload] {
        ZelPlan->SB_4C->setDown(true);
        overload();
    }) << 0 << limits << limitsPdf;
}

void TestStaticsReportStopped::stopped_calculation_prints_no_earlier_figure()
{
    QFETCH(std::function<void()>, edit);
    QFETCH(int, answer);
    QFETCH(QString, head);
    QFETCH(QString, pdfHead);
    calculate_wall_construction();
    QVERIFY2(host_->messages().empty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    QVERIFY(ZelPlan->SpeedButton28->down());
    const QString good = print_report(QStringLiteral("calculated"));
    QVERIFY2(!good.isEmpty(), "no report of the calculated construction");
    // The bearing reactions of the calculated construction are printed.
    const QStringList earlier = stopped_fixing_lines();
    QCOMPARE(earlier.size(), 3);
    for (const QString& line : earlier)
        QVERIFY2(good.contains(line.section(QLatin1Char(';'), 4, 4)), qPrintable(line));
    host_->clear();

    // Changed while automatic recalculation is on: the change recalculates,
    // and that calculation stops at its check.
    edit();
    if (answer)
        host_->answerMessage(answer);
    ZelPlan->SpeedButton28Click(nullptr);
    QVERIFY2(!host_->messages().empty(), "the calculation did not stop");
    QVERIFY(!ZelPlan->SpeedButton28->down());
    const ScriptedDialogHost::Message stop = host_->messages().front();

    // Printout and PDF: the report calculates first, its calculation stops
    // at the same check, and the report is refused instead of printing the
    // figures the windows still hold.
    for (const bool pdf : {false, true}) {
        host_->clear();
        if (answer)
            host_->answerMessage(answer);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
            + (pdf ? QStringLiteral("_pdf") : QStringLiteral("_print"));
        const QString text = pdf ? write_pdf(name) : print_report(name);
        const QString said = statics_report_fixture::messages_said(*host_);
        QVERIFY2(text.isEmpty(), qPrintable(text));
        QVERIFY2(host_->messages().size() >= 2, qPrintable(said));
        QCOMPARE(host_->messages().front().text, stop.text);
        // The refusal says why the calculation just run stopped: the
        // warnings it left, or, without one, that it stopped (its own
        // message said at what); never that a calculation is needed.
        QStringList warnings;
        for (const QString& line : Statik1->Memo1->lines().list())
            if (!line.trimmed().isEmpty())
                warnings << line.trimmed();
        // Its first line names the cause; a PDF's refusal ends in words for
        // a PDF, not for a printout.
        const QString cancelled = pdf ? QStringLiteral(" \n\t -PDF-Erzeugung abgebrochen-")
                                      : QStringLiteral(" \n\t -Druck wird abgebrochen-");
        const QString refusal = warnings.isEmpty()
            ? QStringLiteral("Berechnung abgebrochen") + cancelled
            : (pdf ? pdfHead : head) + QLatin1Char('\n') + warnings.join(QLatin1Char('\n')) + cancelled;
        QCOMPARE(host_->messages().back().text, refusal);
        QCOMPARE(host_->messages().back().caption, lookup_text(8));
        QVERIFY(host_->fileRequests().empty());
        QVERIFY(!ZelPlan->statics_stages_complete());
        QCOMPARE(ZelPlan->Druckenneu1->tag(), 0);
        QCOMPARE(ZelPlan->SpeichernalsPDFneu1->tag(), 0);
    }
}

// A rail on two threaded rods, lifted so that the rods are pushed beyond
// their buckling force: the buckling check switches automatic
// recalculation off but lets the bearing reactions be calculated. The
// results belong to this construction: the printout is made, with the
// warnings, and the fixing loads are those of the rods.
void TestStaticsReportStopped::warned_calculation_is_still_printed()
{
    calculate_wall_construction();
    QVERIFY(ZelPlan->SpeedButton28->down());
    const QString good = print_report(QStringLiteral("before_rods"));
    QVERIFY(!good.isEmpty());
    const QStringList earlier = stopped_fixing_lines();
    host_->clear();

    pontix_test::ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    pontix_test::ohne()->Open();
    using statics_report_fixture::append_row;
    append_row("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 2.0}});
    append_row("GW", QStringLiteral("GW M10"), 0, {{"Richtung", 0}, {"XL1", 1500}, {"W05", 2}, {"Text01", "A"}});
    append_row("GW", QStringLiteral("GW M10"), 2000, {{"Richtung", 0}, {"XL1", 1500}, {"W05", 2}, {"Text01", "B"}});
    append_row("KF", QString(), 700, {{"Kraft1", -2.0}, {"Richtung", 0}});
    ZelPlan->SpeedButton28Click(nullptr);
    QVERIFY(!ZelPlan->SpeedButton28->down());
    const QString warning = QString::fromUtf8("Knickkraft ist größer als Fk zul! Konstruktion überprüfen");
    QVERIFY2(Statik1->Memo1->text().contains(warning), qPrintable(Statik1->Memo1->text()));

    const QString text = print_report(QStringLiteral("rods_pushed"));
    QVERIFY2(!text.isEmpty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    QVERIFY(ZelPlan->statics_stages_complete());
    QVERIFY2(text.contains(warning), qPrintable(text));
    const QStringList now = stopped_fixing_lines();
    QCOMPARE(now.size(), 2);
    for (const QString& line : now) {
        QVERIFY2(!earlier.contains(line), qPrintable(line));
        QVERIFY2(text.contains(line.section(QLatin1Char(';'), 4, 4)), qPrintable(line));
    }
    for (const QString& line : earlier)
        QVERIFY2(!text.contains(line.section(QLatin1Char(';'), 0, 0)), qPrintable(line));
}

PONTIX_TEST_MAIN(TestStaticsReportStopped)
#include "tst_statics_report_stopped.moc"
