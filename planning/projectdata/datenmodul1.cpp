#include "datenmodul1.h"

#include "ADODB.h"
#include "DBCtrls.h"
#include "Dialogs.h"
#include "ElementUndo.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "Report.h"
#include "Buttons.h"
#include "Zelpl01.h"
#include "datenmodul2.h"

#include <QDir>

FormRef<TDataModule1> DataModule1;

struct TDataModule1::Parts {
    // Connections first: they outlive the queries that use them.
    TADOConnection be, kr, sk, pro, sm;
    std::vector<std::unique_ptr<TADOQuery>> queries;
    std::vector<std::unique_ptr<TDataSource>> sources;
    Report report;
};

namespace {

struct QueryDef {
    TADOQuery* TDataModule1::*query;
    TDataSource* TDataModule1::*source;
    TADOConnection* TDataModule1::*connection;
    const char* statement;
};

// Every query with its connection and its statement as created.
const QueryDef query_defs[] = {
    {&TDataModule1::ADOQuery_BE_ohne, &TDataModule1::ADODataSource_BE_ohne, &TDataModule1::ADOConnection_BE,
     "select * from ohne ORDER BY X, Y, X1, Y1, Bauteil"},
    {&TDataModule1::ADOQuery_BE_ohne1, &TDataModule1::ADODataSource_BE_ohne1, &TDataModule1::ADOConnection_BE,
     "select * from ohne1"},
    {&TDataModule1::ADOQuery_BE_ABSCHN, &TDataModule1::ADODataSource_BE_ABSCHN, &TDataModule1::ADOConnection_BE,
     "select * from abschn"},
    {&TDataModule1::ADOQuery_BE_KRAFT, &TDataModule1::ADODataSource_BE_KRAFT, &TDataModule1::ADOConnection_BE,
     "select * from kraft"},
    {&TDataModule1::ADOQuery_BE_QK, &TDataModule1::ADODataSource_BE_QK, &TDataModule1::ADOConnection_KR,
     "select * from QK ORDER BY X1, Querkraft, BE, Richtung"},
    {&TDataModule1::ADOQuery_BE_TROP, &TDataModule1::ADODataSource_BE_TROP, &TDataModule1::ADOConnection_BE,
     "select * from einstellung"},
    {&TDataModule1::ADOQuery_BE_AD, &TDataModule1::ADODataSource_BE_AD, &TDataModule1::ADOConnection_PRO,
     "select * from adress"},
    {&TDataModule1::ADOQuery_SK_NC, &TDataModule1::ADODataSource_SK_NC, &TDataModule1::ADOConnection_SK,
     "select * from NC_10 where Archiv = '0'"},
    {&TDataModule1::ADOQuery_SK_I1025, &TDataModule1::ADODataSource_SK_I1025, &TDataModule1::ADOConnection_SK,
     "select * from I10252"},
    {&TDataModule1::ADOQuery_SK_Rohr, &TDataModule1::ADODataSource_SK_Rohr, &TDataModule1::ADOConnection_SK,
     "select * from R031_10"},
    {&TDataModule1::ADOQuery_SK_ST, &TDataModule1::ADODataSource_SK_ST, &TDataModule1::ADOConnection_SK,
     "select * from ST05_10"},
    {&TDataModule1::ADOQuery_SK_AK, &TDataModule1::ADODataSource_SK_AK, &TDataModule1::ADOConnection_SK,
     "select * from AK08_10"},
    {&TDataModule1::ADOQuery_SK_WK, &TDataModule1::ADODataSource_SK_WK, &TDataModule1::ADOConnection_SK,
     "select * from WK03_10"},
    {&TDataModule1::ADOQuery_SK_SK, &TDataModule1::ADODataSource_SK_SK, &TDataModule1::ADOConnection_SK,
     "select * from SK03_10"},
    {&TDataModule1::ADOQuery_SK_SMD, &TDataModule1::ADODataSource_SK_SMD, &TDataModule1::ADOConnection_SK,
     "select * from SMD03_10"},
    {&TDataModule1::ADOQuery_SK_WBD, &TDataModule1::ADODataSource_SK_WBD, &TDataModule1::ADOConnection_SK,
     "select * from WBD05_20"},
    {&TDataModule1::ADOQuery_SK_GW, &TDataModule1::ADODataSource_SK_GW, &TDataModule1::ADOConnection_SK,
     "select * from GW05_10"},
    {&TDataModule1::ADOQuery_SK_SU, &TDataModule1::ADODataSource_SK_SU, &TDataModule1::ADOConnection_SK,
     "select * from SU05_10 where Auswahl='UG'"},
    {&TDataModule1::ADOQuery_SK_MS03, &TDataModule1::ADODataSource_SK_MS03, &TDataModule1::ADOConnection_SK,
     "select * from NC03_10"},
    {&TDataModule1::ADOQuery_SK_MS05, &TDataModule1::ADODataSource_SK_MS05, &TDataModule1::ADOConnection_SK,
     "select * from NC05_10"},
    {&TDataModule1::ADOQuery_SK_FDS, &TDataModule1::ADODataSource_SK_FDS, &TDataModule1::ADOConnection_SK,
     "select * from NC_10"},
    {&TDataModule1::ADOQuery_SK_DM, &TDataModule1::ADODataSource_SK_DM, &TDataModule1::ADOConnection_SK,
     "select * from AK03_10"},
    {&TDataModule1::ADOQuery_SK_TS, &TDataModule1::ADODataSource_SK_TS, &TDataModule1::ADOConnection_SK,
     "select * from TRAGER_10"},
    {&TDataModule1::ADOQuery_SM, &TDataModule1::ADODataSource_SM, &TDataModule1::ADOConnection_SM, ""},
    {&TDataModule1::ADOQuery_TPT, &TDataModule1::ADODataSource_TPT, &TDataModule1::ADOConnection_SM, ""},
};

const char* const user_data_sets[] = {
    "UserPage2_1", "UserPage2_2", "UserPage2_3", "UserPage2_4", "UserPage2_5", "UserPage3_1",
    "UserPage4_1", "UserPage4_2", "UserPage4_3", "UserPage4_4", "UserPage4_5", "UserPage4_6",
    "UserPage4_7", "UserPage4_8", "UserPage4_9", "UserPage5_0", "frxUser_PU01", "frxUser_PU02",
    "frxUser_PU03", "frxUser_PUSL", "frxUser_ST", "frxUser_BE", "frxUser_PUTrastel",
    "frxUser_PUTrastel_anker"};

TOpenDialog* open_dialog(QObject* owner, const char* filter, const char* title)
{
    auto* d = new TOpenDialog(owner);
    d->Filter = QString::fromUtf8(filter);
    d->Title = QString::fromUtf8(title);
    return d;
}

TSaveDialog* save_dialog(QObject* owner, const char* ext, const char* filter, const char* title)
{
    auto* d = new TSaveDialog(owner);
    d->DefaultExt = QString::fromUtf8(ext);
    d->Filter = QString::fromUtf8(filter);
    d->Title = QString::fromUtf8(title);
    d->Options = ofOverwritePrompt | ofHideReadOnly | ofNoReadOnlyReturn | ofEnableSizing;
    return d;
}

}

TDataModule1::TDataModule1() : parts_(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("DataModule1"));
    setCaption(QStringLiteral("DataModule1"));
    setClientWidth(300);
    setClientHeight(200);

    ADOConnection_BE = &parts_->be;
    ADOConnection_KR = &parts_->kr;
    ADOConnection_SK = &parts_->sk;
    ADOConnection_PRO = &parts_->pro;
    ADOConnection_SM = &parts_->sm;

    for (const QueryDef& def : query_defs) {
        auto query = std::make_unique<TADOQuery>(this->*def.connection);
        query->setSQL(QString::fromUtf8(def.statement));
        auto source = std::make_unique<TDataSource>();
        source->setDataSet(query.get());
        this->*def.query = query.get();
        this->*def.source = source.get();
        parts_->queries.push_back(std::move(query));
        parts_->sources.push_back(std::move(source));
    }
    ADOQuery_BE_ohne->BeforeDelete = [this](TDataSet* d) { ADOQuery_BE_ohneBeforeDelete(d); };

    frxReport1 = &parts_->report;
    for (const char* name : user_data_sets)
        userDataSet(QString::fromUtf8(name));
    userDataSet(QStringLiteral("UserPage5_0")).setRangeEndCount(1);
    userDataSet(QStringLiteral("frxUser_PUTrastel")).setRangeEndCount(4);
    userDataSet(QStringLiteral("frxUser_PUTrastel_anker")).setRangeEndCount(2);

    OpenDialog1 = open_dialog(this, "L-Bogen (*.fpl)|*.fpl", "L Bogen öffnen");
    SaveDialog1 = save_dialog(this, "fpl", "L-Bogen (*.fpl)|*.fpl|Alle Dateien (*.*)|*.*", "Festpunkte speichern unter");
    OpenDialog3 = open_dialog(this, "U-Bogen (*.fpu)|*.fpu", "U-Bogen öffnen");
    SaveDialog2 = save_dialog(this, "fpu", "U-Bogen (*.fpu)|*.fpu|Alle Dateien (*.*)|*.*", "Festpunkte speichern unter");
    OpenDialog2 = open_dialog(this, "Axial-Kompensator (*.fpa)|*.fpa", "Festpunkt Axialkompensator öffnen");
    SaveDialog3 = save_dialog(this, "fpa", "Axial-Kompensator (*.fpa)|*.fpa|Alle Dateien (*.*)|*.*",
                              "Festpunkt Axial-Kompensator speichern");
    OpenDialog4 = open_dialog(this, "Bockkonstruktion (*.fpb)|*.fpb", "Festpunkt Bockkonstruktion öffnen");
    SaveDialog4 = save_dialog(this, "fpb", "Bockkonstruktion (*.fpb)|*.fpb", "Festpunkt Bockkonstruktion speichern");
}

TDataModule1::~TDataModule1()
{
    for (auto& q : parts_->queries)
        q->Close();
}

UserDataSet& TDataModule1::userDataSet(const QString& name)
{
    return frxReport1->dataSet(name);
}

void TDataModule1::setConnectionStrings(const QString& dataFolder)
{
    const QDir dir(dataFolder);
    const auto source = [&](const char* file) {
        // The path is quoted: a folder name may hold ";" and "=".
        return TADOConnection::connection_string_for(dir.filePath(QString::fromUtf8(file)));
    };
    for (auto& q : parts_->queries)
        q->Close();
    ADOConnection_BE->setConnectionString(source("pontix_BE.db"));
    ADOConnection_KR->setConnectionString(source("pontix_BE.db"));
    ADOConnection_SK->setConnectionString(source("pontix_SK1.db"));
    ADOConnection_PRO->setConnectionString(source("pontix_PRO.db"));
    ADOConnection_SM->setConnectionString(source("pontix_SM1.db"));
    ADOConnection_BE->Open();
    ADOConnection_SK->Open();
    ADOConnection_PRO->Open();
    if (DataModule2) {
        DataModule2->ADOConnection_ZEI->setConnectionString(source("pontix_SK1.db"));
        DataModule2->ADOConnection_ZEI->Open();
    }
}

void TDataModule1::ADOQuery_BE_ohneBeforeDelete(TDataSet*)
{
    // Before the start-up has set up the databases there is nothing to keep.
    if (!ZelPlan || ZelPlan->Timer2->tag() < 1)
        return;
    ZelPlan->N5->setEnabled(true);
    ZelPlan->SpeedButton13->setEnabled(true);
    element_undo::copy_current(*ADOQuery_BE_ohne, *ADOQuery_BE_ohne1);
    undoJournal.note_deletion(*ADOQuery_BE_ohne);
}
