#include "testmain.h"

#include "ADODB.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "Menus.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "UserDataSet.h"
#include "Zelpl01.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "screenshot.h"

#include <QDir>
#include <QTemporaryDir>

class TestDataModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void queries_as_created_data();
    void queries_as_created();
    void lazy_connections();
    void no_undo_copy_before_start_up();
    void deletions_fill_the_undo_table_in_order();

private:
    void append_element(const QString& lk, double x, const QString& bauteil);
    QTemporaryDir dir_;
};

void TestDataModule::initTestCase()
{
    create_all_forms();
    const QString db = pontix_test::install_dir();
    // A data folder whose name holds ";" and "=" (legal on Linux) opens, and
    // its databases are written: the name is no part of the connection's keys.
    const QString data = dir_.filePath(QStringLiteral("x;Mode=Read"));
    QVERIFY(QDir().mkpath(data));
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = db + "/" + f;
        QVERIFY2(QFile::copy(from, QDir(data).filePath(QFileInfo(from).fileName())), qPrintable(from));
    }
    DataModule1->setConnectionStrings(data);
    QCOMPARE(DataModule1->ADOConnection_BE->DatabaseFile(), QDir(data).filePath(QStringLiteral("pontix_BE.db")));
    QVERIFY(!DataModule1->ADOConnection_BE->ReadOnly());
}

void TestDataModule::cleanupTestCase()
{
    destroy_all_forms();
}

void TestDataModule::init()
{
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    DataModule1->ADOConnection_BE->Execute("delete from ohne1");
    DataModule1->ADOQuery_BE_ohne1->Close();
    ohne->Close();
    ohne->Open();
    ZelPlan->Timer2->setTag(1);
    ZelPlan->N5->setEnabled(false);
    ZelPlan->SpeedButton13->setEnabled(false);
}

void TestDataModule::append_element(const QString& lk, double x, const QString& bauteil)
{
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Append();
    ohne->FieldByName("LK").setAsString(lk);
    ohne->FieldByName("X").setAsFloat(x);
    ohne->FieldByName("Y").setAsFloat(7);
    ohne->FieldByName("X1").setAsFloat(x + 0.25);
    ohne->FieldByName("Bauteil").setAsString(bauteil);
    ohne->FieldByName("W35").setAsFloat(1.0 / 3.0);
    ohne->FieldByName("XYPos").setAsString("1;2;");
    ohne->Post();
}

void TestDataModule::queries_as_created_data()
{
    QTest::addColumn<TADOQuery*>("query");
    QTest::addColumn<QString>("statement");
    auto* d = DataModule1.get();
    QTest::newRow("ohne") << d->ADOQuery_BE_ohne << "select * from ohne ORDER BY X, Y, X1, Y1, Bauteil";
    QTest::newRow("QK") << d->ADOQuery_BE_QK << "select * from QK ORDER BY X1, Querkraft, BE, Richtung";
    QTest::newRow("project book") << d->ADOQuery_BE_AD << "select * from adress";
    QTest::newRow("rails") << d->ADOQuery_SK_NC << "select * from NC_10 where Archiv = '0'";
    QTest::newRow("joints") << d->ADOQuery_SK_SU << "select * from SU05_10 where Auswahl='UG'";
    QTest::newRow("frame parts") << d->ADOQuery_SM << "";
    QTest::newRow("fixed points") << DataModule2->ADOQuery_ZEI_FPS << "select * from FPS_10";
}

void TestDataModule::queries_as_created()
{
    QFETCH(TADOQuery*, query);
    QFETCH(QString, statement);
    QCOMPARE(query->SQLText().trimmed(), statement);
    if (!statement.isEmpty()) {
        query->Open();   // every statement runs on the shipped databases
        QVERIFY(query->Active());
        query->Close();
    }
}

void TestDataModule::lazy_connections()
{
    QVERIFY(DataModule1->ADOConnection_BE->Connected());
    QVERIFY(DataModule1->ADOConnection_SK->Connected());
    QVERIFY(DataModule1->ADOConnection_PRO->Connected());
    QVERIFY(DataModule2->ADOConnection_ZEI->Connected());
    QVERIFY(!DataModule1->ADOConnection_SM->Connected());
    DataModule1->ADOQuery_TPT->setSQL("select * from trastel_TPTXX");
    DataModule1->ADOQuery_TPT->Open();
    QVERIFY(DataModule1->ADOConnection_SM->Connected());
    QCOMPARE(DataModule1->userDataSet("UserPage5_0").RangeEndCount(), 1);
    QCOMPARE(DataModule1->userDataSet("frxUser_PUTrastel").RangeEndCount(), 4);
    QCOMPARE(DataModule1->SaveDialog3->DefaultExt, QStringLiteral("fpa"));
}

void TestDataModule::no_undo_copy_before_start_up()
{
    ZelPlan->Timer2->setTag(0);
    append_element("WD", 10, "Wand links");
    DataModule1->ADOQuery_BE_ohne->First();
    DataModule1->ADOQuery_BE_ohne->Delete();
    QVERIFY(DataModule1->ADOQuery_BE_ohne->IsEmpty());
    auto* ohne1 = DataModule1->ADOQuery_BE_ohne1;
    ohne1->Open();
    QCOMPARE(ohne1->RecordCount(), 0);
    QVERIFY(!ZelPlan->N5->enabled());
    QVERIFY(!ZelPlan->SpeedButton13->isEnabledTo(ZelPlan->SpeedButton13->parentWidget()));
}

void TestDataModule::deletions_fill_the_undo_table_in_order()
{
    append_element("KF", 100, "Kraft");
    append_element("WK", 200, "WK 200/200");
    append_element("AK", 300, "AK 41-300");
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    for (const char* lk : {"WK", "KF", "AK"}) {
        QVERIFY(ohne->Locate("LK", lk));
        ohne->Delete();
    }
    QVERIFY(ohne->IsEmpty());
    QVERIFY(ZelPlan->N5->enabled());
    QVERIFY(ZelPlan->SpeedButton13->isEnabledTo(ZelPlan->SpeedButton13->parentWidget()));
    auto* ohne1 = DataModule1->ADOQuery_BE_ohne1;
    ohne1->Close();
    ohne1->Open();
    QCOMPARE(ohne1->RecordCount(), 3);
    const QStringList order{"WK", "KF", "AK"};
    ohne1->First();
    for (int i = 0; i < 3; ++i, ohne1->Next()) {
        QCOMPARE(ohne1->FieldByName("LE").AsString(), QStringLiteral("L"));
        QCOMPARE(ohne1->FieldByName("LK").AsString(), order[i]);
        QCOMPARE(ohne1->FieldByName("Y").AsFloat(), 7.0);
        QCOMPARE(ohne1->FieldByName("X1").AsFloat(), ohne1->FieldByName("X").AsFloat() + 0.25);
        QCOMPARE(ohne1->FieldByName("W35").AsFloat(), 1.0 / 3.0);
        QCOMPARE(ohne1->FieldByName("XYPos").AsString(), QStringLiteral("1;2;"));
        QVERIFY(ohne1->FieldByName("W01").IsNull());
    }
}

PONTIX_TEST_MAIN(TestDataModule)
#include "tst_datamodule.moc"
