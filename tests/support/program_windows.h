#pragma once
// The planning program's windows as a window test needs them: the text
// store, every form, the language sources, and the data modules on copies
// of the built databases in a folder of the test's own. Only tests that
// link planning_windows include this.
#include "FormCreation.h"
#include "Forms.h"
#include "FoundationRoutines.h"
#include "datenmodul1.h"
#include "screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace pontix_test {

// Copies the four built databases into `folder`; false (with a test
// failure) when one is missing.
inline bool copy_built_databases(const QString& folder)
{
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db",
                          "DBLumdo_3/pontix_SK1.db", "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = QDir(install_dir()).filePath(QLatin1String(f));
        const QString to = QDir(folder).filePath(QFileInfo(from).fileName());
        if (!QFile::copy(from, to)) {
            QTest::qFail(qPrintable(QStringLiteral("cannot copy ") + from), __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

// Every window is made at once unless `making` asks for the program's own
// way: the windows its start needs now, every other one when first used (a
// test of what a window does before the user ever opened it).
inline bool start_program_windows(const QString& databaseFolder, FormMaking making = FormMaking::all_at_start)
{
    load_program_text_store(QDir(install_dir()).filePath(QStringLiteral("Data/texts")));
    create_all_forms(making);
    install_language_sources();
    if (!copy_built_databases(databaseFolder))
        return false;
    DataModule1->setConnectionStrings(databaseFolder);
    return true;
}

// The program's form with this object name, or null.
inline QWidget* form_named(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name && dynamic_cast<TForm*>(w))
            return w;
    return nullptr;
}

// The construction's element table.
inline TADOQuery* ohne()
{
    return DataModule1->ADOQuery_BE_ohne;
}

}
