#pragma once
// The program's windows as the print dialog and the print options need
// them: the text store, every form, copies of the built databases, and a
// program folder and per-user data folder of their own.
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "datenmodul1.h"
#include "program_windows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace print_fixture {

inline QString program(const QTemporaryDir& dir)
{
    return dir.filePath("prog");
}

inline QString user_data(const QTemporaryDir& dir)
{
    return dir.filePath("xdg/Qxr_Pontix_DATA_E");
}

inline void set_up(const QTemporaryDir& dir)
{
    qputenv("XDG_DATA_HOME", dir.filePath("xdg").toUtf8());
    QDir(dir.path()).mkpath("prog/Data");
    QDir(dir.path()).mkpath("db");
    QVERIFY(pontix_test::start_program_windows(dir.filePath("db")));
    WERBUNG->Edit1->setText(program(dir));
    ZelPlan->BS_OF->setTag(0);
}

}
