#include "datenmodul2.h"

#include "ADODB.h"
#include "DBCtrls.h"

FormRef<TDataModule2> DataModule2;

struct TDataModule2::Parts {
    TADOConnection zei;
    TADOQuery zeiQuery{&zei}, zeiAl{&zei}, zeiFps{&zei}, zeiAbmind{&zei};
    TDataSource sources[3];
};

TDataModule2::TDataModule2() : parts_(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("DataModule2"));
    setCaption(QStringLiteral("DataModule2"));
    setClientWidth(300);
    setClientHeight(200);

    ADOConnection_ZEI = &parts_->zei;
    ADOQuery_ZEI = &parts_->zeiQuery;
    ADOQuery_ZEI_AL = &parts_->zeiAl;
    ADOQuery_ZEI_FPS = &parts_->zeiFps;
    ADOQuery_ZEI_FPS->setSQL(QStringLiteral("select * from FPS_10"));
    ADOQuery_ZEI_ABMIND = &parts_->zeiAbmind;
    ADOQuery_ZEI_ABMIND->setSQL(QStringLiteral("SELECT * from abmindfaktor"));
    ADODataSource_ZEI = &parts_->sources[0];
    ADODataSource_ZEI_AL = &parts_->sources[1];
    ADODataSource_ZEI_FPS = &parts_->sources[2];
    ADODataSource_ZEI->setDataSet(ADOQuery_ZEI);
    ADODataSource_ZEI_AL->setDataSet(ADOQuery_ZEI_AL);
    ADODataSource_ZEI_FPS->setDataSet(ADOQuery_ZEI_FPS);
}

TDataModule2::~TDataModule2()
{
    // Queries close before their connection goes.
    ADODataSource_ZEI->setDataSet(nullptr);
    ADODataSource_ZEI_AL->setDataSet(nullptr);
    ADODataSource_ZEI_FPS->setDataSet(nullptr);
}
