#include "OffscreenSession.h"

#include "ADODB.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "Forms.h"
#include "FoundationRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace tool_session {
namespace {

// The offscreen platform warns about every raised window; nothing else is dropped.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

bool copy_databases(const QString& install, const QString& folder)
{
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = QDir(install).filePath(QLatin1String(f));
        if (!QFile::copy(from, QDir(folder).filePath(QFileInfo(from).fileName()))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(from));
            return false;
        }
    }
    return true;
}

QTemporaryDir& runtime_folder()
{
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

void prepare_offscreen()
{
    qInstallMessageHandler(quiet_offscreen);
    QTemporaryDir& runtime = runtime_folder();
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

OffscreenSession::OffscreenSession(const QString& install)
{
    // Per-user files of the program (recent list, usage) go to the scratch folder.
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(v, work_.filePath(QLatin1String(v)).toLocal8Bit());
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    load_program_text_store(QDir(install).filePath(QStringLiteral("Data/texts")));
    create_all_forms();
    install_language_sources();
    if (!copy_databases(install, work_.path()))
        return;
    DataModule1->setConnectionStrings(work_.path());
    QDir(work_.path()).mkpath(QStringLiteral("prog/Data"));
    QDir(work_.path()).mkpath(QStringLiteral("prog/Individuelle Daten"));
    WERBUNG->Edit1->setText(work_.filePath(QStringLiteral("prog")));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);   // German texts
    Graph01->resize(1100, 650);
    Graph01->Show();
    DataModule1->ADOQuery_BE_ohne->Open();
    // The session stands in for the program's start, whose timers would
    // otherwise tick into what the tool does a second or five later, the
    // later the busier the machine (the first new construction emptied a
    // construction just opened; the settings read and the language applied
    // then turned the texts English). Their work is done here, now: the
    // databases are open, the tool applies the language itself, and the
    // first new construction is made at once.
    ZelPlan->Timer2->setEnabled(false);
    WERBUNG->Timer5->setEnabled(false);
    WERBUNG->Timer3->fire();
    // A tool never writes the construction it works on: no autosave.
    WERBUNG->Timer4->setEnabled(false);
    ok_ = true;
}

OffscreenSession::~OffscreenSession()
{
    destroy_all_forms();
}

}  // namespace tool_session
