#include "testmain.h"
#include "report_state.h"

#include "ExtCtrls.h"
#include "ReportRun.h"
#include "ReportVariableNames.h"
#include "Statik01.h"
#include "TextLookup.h"
#include "projektLBogen1.h"
#include "projektstatik.h"

#include <QTemporaryDir>

using report_test::set_module;
using report_test::value;

class TestProviderChain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void coordinates_in_any_case_answer_in_the_interface_language();
    void names_outside_the_chain_stay_unknown_data();
    void names_outside_the_chain_stay_unknown();
    void every_chain_name_answers_a_text();
    void first_families_have_a_branch_for_each_of_their_names();
    void construction_kind_that_is_no_integer_fails_every_name();
    void run_context_chooses_the_module();

private:
    QTemporaryDir dir_;
};

void TestProviderChain::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

void TestProviderChain::init()
{
    report_test::reset_report_state();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
}

void TestProviderChain::coordinates_in_any_case_answer_in_the_interface_language()
{
    // German interface, English print country: the later of the two chain
    // entries answers, in the interface language.
    Drucken->Land1->setTag(1);
    QVERIFY(lookup_text(145, 0) != lookup_text(145, 10));
    for (const char* name : {"Koordinaten", "koordinaten", "KOORDINATEN", "kOORDINATEn"})
        QCOMPARE(value(name), lookup_text(145, 0));
}

void TestProviderChain::names_outside_the_chain_stay_unknown_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown") << "gibtesnicht";
    QTest::newRow("inner blank") << "PL Bez";
    QTest::newRow("underscore missing") << "PLBez";
    QTest::newRow("underscore added") << "PL_Bez_";
    QTest::newRow("leading blank") << " statik";
    QTest::newRow("trailing blank") << "statik ";
    QTest::newRow("long s folds onto s") << QString::fromUtf8("\u017Ftatik");
    QTest::newRow("Kelvin sign folds onto k") << QString::fromUtf8("\u212AN");
    QTest::newRow("empty") << "";
}

void TestProviderChain::names_outside_the_chain_stay_unknown()
{
    QFETCH(QString, name);
    QVERIFY(!report_variable(name).isValid());
    // The name table the template checks use agrees.
    QVERIFY(!is_report_variable(name));
}

void TestProviderChain::every_chain_name_answers_a_text()
{
    // Titles and units of the first families, whatever the other windows hold.
    for (const char* name : {"mm", "MM", "Mm", "statik", "STATIK", "PL_bez", "systemdaten"}) {
        const QVariant v = report_variable(QLatin1String(name));
        QVERIFY2(v.isValid(), name);
        QCOMPARE(v.metaType(), QMetaType::fromType<QString>());
    }
    QCOMPARE(value("MM"), QStringLiteral("[mm]"));
}

void TestProviderChain::first_families_have_a_branch_for_each_of_their_names()
{
    // Title block, system data and statics rows: the chain's first 107 names,
    // each with a branch under its exact spelling (a misspelt branch would
    // never run and its name would print empty).
    ReportBranchTable t;
    add_title_block_branches(t);
    add_system_data_branches(t);
    add_statics_row_branches(t);
    const std::vector<QString>& chain = report_variable_chain();
    QCOMPARE(chain.at(106), QStringLiteral("LaBe_M"));
    for (size_t i = 0; i < 107; ++i)
        QVERIFY2(t.branch(chain[i]), qPrintable(chain[i]));
    QVERIFY(t.blocks_after(QStringLiteral("ms")));
}

void TestProviderChain::construction_kind_that_is_no_integer_fails_every_name()
{
    for (const char* caption : {"x", "1,5", ""}) {
        Statik1->konstruk->setCaption(QLatin1String(caption));
        for (const char* name : {"mm", "statik", "PL_Bez", "streckgrenze", "fuss"})
            QVERIFY_THROWS_EXCEPTION(EConvertError, report_variable(QLatin1String(name)));
    }
    Statik1->konstruk->setCaption(QStringLiteral("2"));
    QCOMPARE(value("mm"), QStringLiteral("[mm]"));
}

void TestProviderChain::run_context_chooses_the_module()
{
    // An L-bend report left its flag; a statics run still prints statics.
    projektstatik->Edit1a->setText(QStringLiteral("Statik"));
    projektLBogen1->Edit1a->setText(QStringLiteral("Bogen"));
    ZelPlan->Vorschauneu2->setTag(1);
    QCOMPARE(value("projektangabe"), QStringLiteral("Bogen"));
    {
        ReportRunScope run(ReportRun{1, false, 0});
        QCOMPARE(value("projektangabe"), QStringLiteral("Statik"));
        QCOMPARE(value("statik"), QStringLiteral("Statik + Festigkeitsnachweis"));
    }
    // Without a run and with no module flag the project lines stay empty.
    set_module(0);
    QCOMPARE(value("projektangabe"), QString());
    projektstatik->Edit1a->setText(QString());
    projektLBogen1->Edit1a->setText(QString());
}

PONTIX_TEST_MAIN(TestProviderChain)
#include "tst_provider_chain.moc"
