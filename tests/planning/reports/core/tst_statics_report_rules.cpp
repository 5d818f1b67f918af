#include "testmain.h"

#include "StaticsReportRules.h"

namespace {

// The pages a selection prints when every page of the template is shown
// unless the selection says otherwise, as a compact text ("0 1 3 ...").
QString rules_printed(const StaticsPageSelection& s)
{
    QStringList pages;
    for (int p = 0; p < kStaticsReportPages; ++p)
        if (s.visible[p].value_or(true))
            pages << QString::number(p);
    return pages.join(QLatin1Char(' '));
}

}  // namespace

class TestStaticsReportRules : public QObject {
    Q_OBJECT
private slots:
    void page_selection_data();
    void page_selection();
    void pages_left_to_the_template();
    void fire_counts_data();
    void fire_counts();
    void pdf_names_data();
    void pdf_names();
    void refusal_cause_data();
    void refusal_cause();
};

void TestStaticsReportRules::page_selection_data()
{
    QTest::addColumn<bool>("fire");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("errorDisplay");
    QTest::addColumn<bool>("buckling");
    QTest::addColumn<double>("stress");
    QTest::addColumn<double>("u");
    QTest::addColumn<bool>("fireFlag");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<bool>("flagAfter");
    // Guide chapters 0 and 10 are ticked in every case; only the fire case shows them.
    QTest::newRow("plain") << false << 0 << true << false << 100.0 << 0.0 << false << false << false
                           << "0 1 3 4 5 6 7 12" << false;
    QTest::newRow("customer edition, picture") << false << 0 << true << false << 100.0 << 0.0 << false << true << true
                                               << "0 2 3 4 5 6 7 11 12" << false;
    QTest::newRow("three warnings, errors shown") << false << 3 << true << false << 100.0 << 0.0 << false << false
                                                  << false << "0 1 6 7 8 9 10 12" << false;
    QTest::newRow("three warnings, errors not shown") << false << 3 << false << false << 100.0 << 0.0 << false
                                                      << false << false << "0 1 3 4 5 6 7 12" << false;
    QTest::newRow("two warnings are no error state") << false << 2 << true << false << 100.0 << 0.0 << false << false
                                                     << false << "0 1 3 4 5 6 7 12" << false;
    QTest::newRow("buckling") << false << 0 << false << true << 100.0 << 0.0 << false << false << false
                              << "0 1 6 7 8 9 10 12" << false;
    QTest::newRow("fire holds") << true << 0 << true << false << 100.0 << 0.8 << false << false << false
                                << "0 1 3 4 5 6 7 12 13 23" << false;
    QTest::newRow("fire exceeded") << true << 0 << true << false << 100.0 << 1.2 << false << false << false
                                   << "0 1 6 7 8 9 10 12 13 23" << false;
    QTest::newRow("fire, three warnings, errors not shown")
        << true << 3 << false << false << 100.0 << 0.8 << false << false << false << "0 1 6 7 8 9 10 12 13 23" << true;
    QTest::newRow("fire error flag set, customer edition")
        << true << 0 << true << false << 100.0 << 0.8 << true << true << false << "0 6 7 8 9 10 12 13 23" << true;
    // Stress above the allowed value with an error state: the error pages win.
    QTest::newRow("fire, error state, stress exceeded")
        << true << 3 << true << false << 300.0 << 0.8 << false << false << false << "0 1 6 7 8 9 10 12" << false;
    QTest::newRow("fire, error state, stress holds")
        << true << 3 << true << false << 100.0 << 0.8 << false << false << false << "0 1 6 7 8 9 10 12 13 23" << true;
}

void TestStaticsReportRules::page_selection()
{
    QFETCH(bool, fire);
    QFETCH(int, warnings);
    QFETCH(bool, errorDisplay);
    QFETCH(bool, buckling);
    QFETCH(double, stress);
    QFETCH(double, u);
    QFETCH(bool, fireFlag);
    QFETCH(bool, customer);
    QFETCH(bool, picture);
    QFETCH(QString, pages);
    QFETCH(bool, flagAfter);
    StaticsPageInput in;
    in.fireCase = fire;
    in.warningLines = warnings;
    in.errorDisplay = errorDisplay;
    in.bucklingFlag = buckling;
    in.maxBendingStress = stress;
    in.allowedStress = 235;
    in.fireUtilisation = u;
    in.fireErrorFlag = fireFlag;
    in.customerEdition = customer;
    in.projectPicture = picture;
    in.guideChapters[0] = true;
    in.guideChapters[10] = true;
    const StaticsPageSelection s = statics_page_selection(in);
    QCOMPARE(rules_printed(s), pages);
    QCOMPARE(s.fireErrorFlag, flagAfter);
}

void TestStaticsReportRules::pages_left_to_the_template()
{
    // The error state does not touch pages 8 to 10; pages 0, 6, 7 and 12 are never touched.
    StaticsPageInput in;
    in.warningLines = 5;
    StaticsPageSelection s = statics_page_selection(in);
    for (int p : {0, 6, 7, 8, 9, 10, 12})
        QVERIFY2(!s.visible[p].has_value(), qPrintable(QString::number(p)));
    // The edition variant in use is left to the template, the other one is left out.
    QVERIFY(!s.visible[1].has_value());
    QCOMPARE(s.visible[2], std::optional<bool>(false));
}

void TestStaticsReportRules::fire_counts_data()
{
    QTest::addColumn<bool>("fire");
    QTest::addColumn<double>("u");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("warningLines");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("holds");
    QTest::addColumn<int>("exceeded");
    // The report's warnings list has 7 lines in every case.
    QTest::newRow("no fire") << false << 0.0 << false << 3 << 7 << 0 << 0;
    QTest::newRow("holds, quiet") << true << 0.8 << false << 0 << 0 << 1 << 0;
    // A warning (the stress above the allowed one) is printed under the
    // fire case's heading line, with every other one.
    QTest::newRow("holds at 1, stress exceeded") << true << 1.0 << false << 2 << 7 << 1 << 0;
    QTest::newRow("holds, three warnings") << true << 0.8 << false << 3 << 7 << 1 << 0;
    QTest::newRow("exceeded") << true << 1.01 << false << 0 << 7 << 0 << 1;
    QTest::newRow("exceeded, stress exceeded") << true << 1.61 << false << 2 << 7 << 0 << 1;
    QTest::newRow("holds, error flag") << true << 0.8 << true << 0 << 7 << 1 << 0;
}

void TestStaticsReportRules::fire_counts()
{
    QFETCH(bool, fire);
    QFETCH(double, u);
    QFETCH(bool, flag);
    QFETCH(int, warningLines);
    QFETCH(int, warnings);
    QFETCH(int, holds);
    QFETCH(int, exceeded);
    const StaticsFireCounts c = statics_fire_counts(fire, u, flag, 7, warningLines);
    QCOMPARE(c.warnings, warnings);
    QCOMPARE(c.holds, holds);
    QCOMPARE(c.exceeded, exceeded);
}

void TestStaticsReportRules::pdf_names_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("dotted folder") << "Daten.alt/Bau.stk" << "Bau.stk.pdf" << "Daten.alt/Bau_stk.pdf";
    QTest::newRow("windows path") << "C:\\Daten.alt\\Halle.stk" << "Halle.stk.pdf" << "C:\\Daten.alt\\Halle_stk.pdf";
    QTest::newRow("blank in the name") << "/home/u/Projekte/Halle 3.stk" << "Halle 3.stk.pdf"
                                       << "/home/u/Projekte/Halle 3_stk.pdf";
    QTest::newRow("deep folders") << "/a/b/c/d/e/f/g/h/i/j/k/l/m/Bau.v2.stk" << "Bau.v2.stk.pdf"
                                  << "/a/b/c/d/e/f/g/h/i/j/k/l/m/Bau_v2_stk.pdf";
    QTest::newRow("bare name") << "Bau.stk" << "Bau.stk.pdf" << "Bau_stk.pdf";
}

void TestStaticsReportRules::pdf_names()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, proposal);
    QCOMPARE(statics_pdf_title(file), title);
    QCOMPARE(statics_pdf_proposal(file), proposal);
}

// The warnings of refused and warned runs as the workbench writes them;
// the heading of the refusal names the graver cause.
void TestStaticsReportRules::refusal_cause_data()
{
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<bool>("runRefused");
    QTest::addColumn<int>("cause");
    const QString unstable = QStringLiteral("Konstruktion überprüfen -> nicht stabil!");
    const QString noPost = QStringLiteral("Dem Portal fehlt ein Pfosten oder der Riegel der Ebene 1.");
    const QString offMember = QStringLiteral("x = 2500 mm, y = 0 mm: Kraft wirkt auf kein Bauteil");
    const QString partly = QStringLiteral("x = 900 mm, y = 0 mm: Streckenlast wirkt nur zum Teil auf das Bauteil");
    const QString overloaded = QStringLiteral("WK 100/100 (x = 0 mm, y = 0 mm): Anker");
    QTest::newRow("stopped without a word") << QStringList() << true << int(RefusalCause::Stopped);
    QTest::newRow("blank warnings of a run that went through") << QStringList() << false << int(RefusalCause::Limits);
    QTest::newRow("overloaded component") << QStringList{overloaded} << true << int(RefusalCause::Limits);
    QTest::newRow("unstable column")
        << QStringList{unstable, QStringLiteral("Es fehlt ein Lager oder eine Befestigung.")} << true
        << int(RefusalCause::Unstable);
    QTest::newRow("portal without a post") << QStringList{unstable, noPost} << true << int(RefusalCause::MissingMember);
    QTest::newRow("loads on no member alone") << QStringList{offMember, partly} << false
                                              << int(RefusalCause::LoadOnNoMember);
    QTest::newRow("load on no member and a limit") << QStringList{offMember, overloaded} << false
                                                   << int(RefusalCause::Limits);
    QTest::newRow("unstable before a limit") << QStringList{overloaded, unstable} << true << int(RefusalCause::Unstable);
}

void TestStaticsReportRules::refusal_cause()
{
    QFETCH(QStringList, reasons);
    QFETCH(bool, runRefused);
    QFETCH(int, cause);
    RefusalMarks marks;
    marks.unstable = QStringLiteral("Konstruktion überprüfen -> nicht stabil");
    marks.missingMember = {QStringLiteral("Dem Portal fehlt ein Pfosten oder der Riegel der Ebene 1.")};
    marks.loadOffMemberEnds = {QStringLiteral("wirkt auf kein Bauteil"), QStringLiteral("wirkt nur zum Teil auf das Bauteil")};
    QCOMPARE(int(report_refusal_cause(reasons, marks, runRefused)), cause);
}

PONTIX_TEST_MAIN(TestStaticsReportRules)
#include "tst_statics_report_rules.moc"
