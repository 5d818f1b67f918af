#include "testmain.h"
#include "report_state.h"

#include "Brandu.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Fastseitenu.h"
#include "Report.h"
#include "ReportRun.h"
#include "ReportVariableNames.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zfl01.h"
#include "matrix4Cu.h"
#include "projektstatik.h"
#include "speicher.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using report_test::set_record;

class TestStaticsTemplate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void statics_report_knows_the_title_system_data_and_row_names();

private:
    QTemporaryDir dir_;
};

void TestStaticsTemplate::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

namespace {

// A name as a typo would bend it: letter case, blanks and underscores aside.
QString statics_template_key(QString name)
{
    return name.toLower().remove(QLatin1Char('_')).remove(QLatin1Char(' '));
}

template <typename List>
void statics_template_fill(List* list, const char* dataSet, const QStringList& lines)
{
    list->Clear();
    for (const QString& l : lines)
        report_test::rows(list).Add(l);
    set_record(dataSet, 0, int(lines.size()));
}

}  // namespace

void TestStaticsTemplate::statics_report_knows_the_title_system_data_and_row_names()
{
    const QString file = QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data/pontix_mf.xml"));
    QVERIFY2(QFile::exists(file), qPrintable(file));

    // The statics module's state after a calculation of a wall bracket.
    report_test::reset_report_state();
    report_test::set_module(1);
    ReportRunScope run(ReportRun{1, false, 0});
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    matrix4C->DE_AN_Pontix->setDown(false);
    brand->setTag(0);
    brand->Panel5->setCaption(QStringLiteral("2500"));
    brand->Panel10->setCaption(QStringLiteral("210000"));
    speicher->GK->setText(QStringLiteral("0,025"));
    speicher->WY->setText(QStringLiteral("1,32"));
    speicher->IY->setText(QStringLiteral("3,07"));
    ZelPlan->ax1->setCaption(QStringLiteral("0"));
    ZelPlan->ax2->setCaption(QStringLiteral("1000"));
    ZelPlan->Panel20->setCaption(QStringLiteral("235"));
    Graph01->Panel15->setCaption(QStringLiteral("Profil 41/41/2,5"));
    projektstatik->Edit1->setText(QStringLiteral("4711"));
    projektstatik->Edit1a->setText(QStringLiteral("Klinikum Nord"));
    statics_template_fill(fastseiten->LB_PL, "UserPage2_1",
                          {"Rohr DN 50;250;0;y;1,20;-;;", ";;;;;;;;;;"});
    statics_template_fill(fastseiten->LB_SL, "UserPage2_2", {"Trasse;0;1.000;0,50;0,50;x;", ";;;;;;;;;;", ";;;;;;;;;;"});
    statics_template_fill(fastseiten->LB_LaBe, "UserPage2_3",
                          {"Lager 1;0;0;0,00;0,00;1,20;0,00;", ";;;;;;;;;;", ";;;;;;;;;;"});
    statics_template_fill(fastseiten->LB_FW, "UserPage2_4", {"keine Fehler"});
    projektstatik->Memo5->setText(QStringLiteral("Anmerkung"));
    set_record("UserPage2_5", 0, 1);
    for (const char* s : {"UserPage4_1", "UserPage4_2", "UserPage4_3", "UserPage4_4"})
        set_record(s, 0, 0);

    Report& report = *DataModule1->frxReport1;
    report.setVariableProvider(&report_variable);
    QVERIFY2(report.LoadFromFile(file), qPrintable(report.lastError()));
    QVERIFY2(report.PrepareReport(), qPrintable(report.lastError()));

    // The names of the title block, system data and statics rows: the first
    // 107 of the chain, ending with the bearing table's last heading.
    const std::vector<QString>& chain = report_variable_chain();
    QCOMPARE(chain.at(106), QStringLiteral("LaBe_M"));
    QSet<QString> ours;
    for (size_t i = 0; i < 107; ++i)
        ours.insert(statics_template_key(chain[i]));

    static const QRegularExpression unknown(QStringLiteral("Unbekannte Variable \"(.*)\""));
    for (const QString& warning : report.warnings()) {
        const QRegularExpressionMatch m = unknown.match(warning);
        if (!m.hasMatch())
            continue;
        QVERIFY2(!ours.contains(statics_template_key(m.captured(1))), qPrintable(warning));
        qWarning("%s", qPrintable(warning));
    }
    QVERIFY(report.preparedPageCount() > 0);
}

PONTIX_TEST_MAIN(TestStaticsTemplate)
#include "tst_statics_template.moc"
