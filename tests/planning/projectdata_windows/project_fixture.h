#pragma once
// The program as the window tests of the project data need it: all forms,
// the text store, copies of the built databases, and a program folder and
// per-user data folder of their own in a temporary folder.
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "StdCtrls.h"
#include "Werbungu.h"
#include "PaintControls.h"
#include "Zelpl01.h"
#include "datenmodul1.h"
#include "screenshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace project_fixture {

// Program folder of the run (with Data and Individuelle Daten).
inline QString program(const QTemporaryDir& dir)
{
    return dir.filePath("prog");
}

// Per-user data folder (XDG_DATA_HOME points into the temporary folder).
inline QString user_data(const QTemporaryDir& dir)
{
    return dir.filePath("xdg/Qxr_Pontix_DATA_E");
}

inline void set_up(const QTemporaryDir& dir)
{
    qputenv("XDG_DATA_HOME", dir.filePath("xdg").toUtf8());
    load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
    create_all_forms();
    install_language_sources();
    const QString db = pontix_test::install_dir();
    QDir(dir.path()).mkpath("prog/Data");
    QDir(dir.path()).mkpath("prog/Individuelle Daten");
    QDir(dir.path()).mkpath("prog/DBPontix_3");
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = db + "/" + f;
        QVERIFY2(QFile::copy(from, dir.filePath(QFileInfo(from).fileName())), qPrintable(from));
    }
    QVERIFY(QFile::copy(db + "/DBPontix_3/pontix_PRO.db", program(dir) + "/DBPontix_3/pontix_PRO.db"));
    DataModule1->setConnectionStrings(dir.path());
    WERBUNG->Edit1->setText(program(dir));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
}

}
