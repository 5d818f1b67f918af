// The statics report of a construction whose result windows no calculation
// of it has written: entered after start-up, opened from a file, or changed
// after its calculation with automatic recalculation off. The report
// calculates it first; a fire case whose calculation stops before the
// fire-case check is refused instead of printing the fire-case window's
// figures as its proof.
#include "testmain.h"
#include "ChangeMark.h"
#include "print_system.h"

#include "statics_report_fixture.h"

#include "ADODB.h"
#include "Brandu.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "NumberRoutines.h"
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
#include "screenshot.h"
#include "speicher.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace {

// What the fire-case window shows before any calculation, and the sentence
// that closes a fire-case proof.
const char* const uncalc_start_figures[] = {"406,56", "0,039", "0,044"};
const char* const uncalc_proof_sentence = "regelkonform";

}  // namespace

class TestStaticsReportUncalculated : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void entered_construction_is_calculated_first_data();
    void entered_construction_is_calculated_first();
    void opened_fire_case_is_calculated_first();
    void fire_case_changed_after_its_calculation();
    void calculated_unchanged_construction_is_not_recalculated();
    void fire_case_that_cannot_be_calculated_is_refused();

private:
    void enter_wall_construction();
    void open_fire_sample();
    void confirm_print_dialog();
    QString print_report(const QString& name);
    QString write_pdf(const QString& name);

    QTemporaryDir dir_;
    pontix_test::PrintSystem print_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestStaticsReportUncalculated::initTestCase()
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

void TestStaticsReportUncalculated::cleanupTestCase()
{
    set_url_opener(nullptr);
    destroy_all_forms();
}

void TestStaticsReportUncalculated::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    druckoption->CheckBoxBerechnen->setChecked(false);
    ZelPlan->TB_Fehler->setDown(true);
    ZelPlan->SB_4S->setDown(true);
    konstruktionsauswahl->SP_LRW->setDown(true);
    // As after start-up, "Neu" or opening a file: nothing calculated.
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->feuer->setTag(0);
    ZelPlan->feuer1->setTag(0);
    progress->setTag(0);
}

void TestStaticsReportUncalculated::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->feuer->setTag(0);
}

// A construction entered row by row, never calculated, saved under a name.
void TestStaticsReportUncalculated::enter_wall_construction()
{
    pontix_test::ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    pontix_test::ohne()->Open();
    Statik1->konstruk->setCaption("0");
    Statik1->Memo1->lines().Clear();
    statics_report_fixture::build_wall_construction(8);
    projektstatik->Panel1->setCaption(dir_.filePath(QStringLiteral("Daten.alt/Neu.stk")));
    Graph01->Panel34->setCaption(QStringLiteral("Projekt Neu.stk"));
    change_mark::construction_started();   // as saved
}

// The fire sample "MS mit verteilten Lasten" (60 minutes), opened as a file
// of the user's: the opening leaves automatic recalculation off.
void TestStaticsReportUncalculated::open_fire_sample()
{
    const QString file = dir_.filePath(QStringLiteral("Daten.alt/Brand.st2"));
    QFile::remove(file);
    QVERIFY(QFile::copy(QDir(pontix_test::source_dir())
                            .filePath(QStringLiteral("data/install/Samples/KF_22_F60_MS_mit_verteilten_Lasten.st2")),
                        file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    Graph01->OpenDialog1->FileName = file;
    ZelPlan->SpeedButton14->setTag(0);
    change_mark::construction_started();   // what stood before was saved
    ZelPlan->SpeedButton14Click(nullptr);
    QVERIFY2(host_->messages().empty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    QCOMPARE(projektstatik->Panel1->caption(), file);
    QCOMPARE(ZelPlan->feuer->tag(), 1);
    QVERIFY(!ZelPlan->SpeedButton28->down());
}

void TestStaticsReportUncalculated::confirm_print_dialog()
{
    statics_report_fixture::confirm_print_dialog(*host_);
}

// The printout, written to a file; its text, or nothing when none was made.
QString TestStaticsReportUncalculated::print_report(const QString& name)
{
    const QString printed = dir_.filePath(name + QStringLiteral(".pdf"));
    QFile::remove(printed);
    confirm_print_dialog();
    DataModule1->frxReport1->printOptions().outputFileName = printed;
    ZelPlan->Druckenneu1Click(nullptr);
    DataModule1->frxReport1->printOptions().outputFileName.clear();
    return QFileInfo::exists(printed) ? statics_report_fixture::pdf_text(printed) : QString();
}

QString TestStaticsReportUncalculated::write_pdf(const QString& name)
{
    const QString pdf = dir_.filePath(name + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    confirm_print_dialog();
    host_->answerFile(pdf);
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    return QFileInfo::exists(pdf) ? statics_report_fixture::pdf_text(pdf) : QString();
}

void TestStaticsReportUncalculated::entered_construction_is_calculated_first_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("printout") << false;
    QTest::newRow("PDF") << true;
}

// Before, the report printed the windows' start values and, from the
// diagram of no deflection line, a deflection warning that refused the PDF.
void TestStaticsReportUncalculated::entered_construction_is_calculated_first()
{
    QFETCH(bool, pdf);
    enter_wall_construction();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString text = pdf ? write_pdf(QStringLiteral("entered_") + tag) : print_report(QStringLiteral("entered_") + tag);
    QVERIFY2(host_->messages().empty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    QVERIFY2(!text.isEmpty(), "no report was made");
    QVERIFY(ZelPlan->SpeedButton28->down());  // calculated, and it stays on as with the print option
    QVERIFY2(Statik1->Memo1->text().trimmed().isEmpty(), qPrintable(Statik1->Memo1->text()));
    // The modulus comes from the calculation.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("E-Modul = [0-9][0-9.,]* kN/mm\\^2"))), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Loslager A")));
}

void TestStaticsReportUncalculated::opened_fire_case_is_calculated_first()
{
    open_fire_sample();
    if (QTest::currentTestFailed())
        return;
    const QString text = write_pdf(QStringLiteral("fire_opened"));
    QVERIFY2(host_->messages().empty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    QVERIFY2(!text.isEmpty(), "no report was made");
    for (const char* figure : uncalc_start_figures)
        QVERIFY2(!text.contains(QLatin1String(figure)), figure);
    QCOMPARE(ZelPlan->feuer1->tag(), 1);  // the fire-case check has run
    // The fire-case block shows what the check wrote: 60 minutes, the
    // reduction factors and the utilisation, which holds; the closing
    // sentence of the proof stands on these figures.
    const double utilisation = StrToFloat(brand->Panel19->caption());
    QVERIFY2(utilisation > 0 && utilisation < 100, qPrintable(brand->Panel19->caption()));
    QVERIFY2(text.contains(QStringLiteral("= ") + brand->Panel19->caption() + QStringLiteral(" %")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("= 60 min")));
    QVERIFY(text.contains(QStringLiteral("= ") + FormatFloat(QStringLiteral("0.000"), parse_number(brand->Panel9->caption()))));
    QVERIFY(text.contains(QLatin1String(uncalc_proof_sentence)));
}

// Calculated, then with automatic recalculation switched off a load is
// doubled: the report calculates the construction as it now stands.
void TestStaticsReportUncalculated::fire_case_changed_after_its_calculation()
{
    open_fire_sample();
    if (QTest::currentTestFailed())
        return;
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    QVERIFY2(host_->messages().empty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    const QString before = brand->Panel19->caption();

    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->SpeedButton28Click(nullptr);
    TADOQuery* ohne = pontix_test::ohne();
    bool changed = false;
    for (ohne->First(); !ohne->Eof() && !changed; ohne->Next())
        if (ohne->FieldByName("LK").AsString() == QLatin1String("QK")) {
            ohne->Edit();
            ohne->FieldByName("Kraft1").setAsFloat(ohne->FieldByName("Kraft1").AsFloat() * 2);
            ohne->Post();
            changed = true;
        }
    QVERIFY(changed);
    // The fire-case window still holds the figures of the lighter load.
    QCOMPARE(brand->Panel19->caption(), before);

    // The heavier load is a change: the printout asks first, and prints without saving.
    host_->answerMessage(IDNO);
    const QString text = print_report(QStringLiteral("fire_changed"));
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(host_->messages().front().text, lookup_text(1471));
    QVERIFY2(!text.isEmpty(), "no report was made");
    const QString after = brand->Panel19->caption();
    QVERIFY2(StrToFloat(after) > StrToFloat(before), qPrintable(before + QStringLiteral(" -> ") + after));
    QVERIFY2(text.contains(QStringLiteral("= ") + after + QStringLiteral(" %")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("= ") + before + QStringLiteral(" %")));
}

// With automatic recalculation on and nothing changed, the report takes
// the windows as they are: no run clears the component-load lines.
void TestStaticsReportUncalculated::calculated_unchanged_construction_is_not_recalculated()
{
    open_fire_sample();
    if (QTest::currentTestFailed())
        return;
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    QVERIFY2(host_->messages().empty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    const QString first = print_report(QStringLiteral("fire_calculated_1"));
    QVERIFY(!first.isEmpty());
    speicher->Memo_AKWK->lines().Add(QStringLiteral("nicht neu berechnet"));
    const QString second = print_report(QStringLiteral("fire_calculated_2"));
    QVERIFY2(host_->messages().empty(), qPrintable(statics_report_fixture::messages_said(*host_)));
    QVERIFY(speicher->Memo_AKWK->text().contains(QStringLiteral("nicht neu berechnet")));
    QCOMPARE(second, first);

    // The print option still calculates every time.
    druckoption->CheckBoxBerechnen->setChecked(true);
    const QString third = print_report(QStringLiteral("fire_calculated_3"));
    QVERIFY(!speicher->Memo_AKWK->text().contains(QStringLiteral("nicht neu berechnet")));
    QCOMPARE(third, first);
}

// The entered construction in the fire case: the catalogue holds no
// fire-case section values for its member, so the calculation stops at the
// fire-case check. The report says that the calculation stopped and makes
// nothing.
void TestStaticsReportUncalculated::fire_case_that_cannot_be_calculated_is_refused()
{
    enter_wall_construction();
    ZelPlan->feuer->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    Statik1->RG_brand->setEnabled(true);
    const QString text = print_report(QStringLiteral("fire_refused"));
    Statik1->Image_brand->setVisible(false);
    QVERIFY(text.isEmpty());
    QVERIFY(!host_->messages().empty());
    // The calculation's own message first, then the refusal.
    QVERIFY2(host_->messages().front().text.startsWith(lookup_text(461, 0) + QStringLiteral(": 40/45/3,00")),
             qPrintable(statics_report_fixture::messages_said(*host_)));
    QCOMPARE(host_->messages().back().text, QStringLiteral("Berechnung abgebrochen \n\t -Druck wird abgebrochen-"));
    QCOMPARE(host_->messages().back().caption, lookup_text(8));
    QCOMPARE(ZelPlan->feuer1->tag(), 0);
    QCOMPARE(ZelPlan->Druckenneu1->tag(), 0);
}

PONTIX_TEST_MAIN(TestStaticsReportUncalculated)
#include "tst_statics_report_uncalculated.moc"
