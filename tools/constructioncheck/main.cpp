// Opens saved constructions (.stk, .st2) as the planning program does,
// calculates each as "Ergebnisse + AUTO" does and prints, as one JSON
// object keyed by the file names given, what the user then reads:
//
//   constructioncheck [--install FOLDER] FILE...
//
// The installation folder (databases, texts) defaults to the build's
// Pontix folder beside the tools folder; its databases are copied, never
// written. Each file is opened by a fresh run of the program's windows,
// offscreen. Exit 0 when every file was opened and calculated, 1 when one
// was refused (its "refused" says why), 2 on wrong use.
#include "ConstructionCheck.h"
#include "LanguageRegistry.h"
#include "OffscreenSession.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>

#include <cstdio>

namespace {

void print(const QJsonObject& o)
{
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Indented).constData(), stdout);
    std::fflush(stdout);
}

int usage()
{
    std::fprintf(stderr, "usage: constructioncheck [--install FOLDER] FILE...\n");
    return 2;
}

// One file in this process: {"<file>": {...}}; 1 when refused.
int check_one(const QString& install, const QString& file)
{
    tool_session::OffscreenSession session(install);
    if (!session.ok())
        return 2;
    // The windows in the interface language, as the start-up leaves them.
    apply_language();
    const construction_check::Outcome r = construction_check::check_file(file);
    QJsonObject all;
    all.insert(file, r.json);
    print(all);
    return r.refused() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    tool_session::prepare_offscreen();
    QApplication app(argc, argv);
    use_c_numeric_locale();
    QStringList args = app.arguments().mid(1);
    QString install = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Pontix"));
    if (args.size() >= 2 && args.front() == QLatin1String("--install")) {
        install = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty() || args.front().startsWith(QLatin1String("--")))
        return usage();
    install = QDir(install).absolutePath();
    if (!QFileInfo::exists(QDir(install).filePath(QStringLiteral("DBPontix_3/pontix_BE.db")))) {
        std::fprintf(stderr, "constructioncheck: no installation in %s (--install FOLDER)\n", qPrintable(install));
        return 2;
    }
    if (args.size() == 1)
        return check_one(install, args.front());

    // Each file by a program of its own, started fresh as a user starts it:
    // nothing one construction left in the windows reaches the next.
    QJsonObject all;
    int worst = 0;
    for (const QString& file : args) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        one.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--install"), install, file});
        // Each step of the check has a deadline of its own, a minute at most;
        // a check that outlives them all hangs.
        const bool ended = one.waitForFinished(300000);
        if (!ended) {
            one.kill();
            one.waitForFinished();
        }
        const QJsonObject got = QJsonDocument::fromJson(one.readAllStandardOutput()).object();
        const int code = one.exitStatus() == QProcess::NormalExit ? one.exitCode() : 3;
        if (got.contains(file)) {
            all.insert(file, got.value(file));
        } else {
            QJsonObject failed;
            failed.insert("refused", ended ? QStringLiteral("the check of this file ended without a result (exit %1)").arg(code)
                                           : QStringLiteral("the check of this file did not end within 300 s"));
            all.insert(file, failed);
        }
        worst = std::max(worst, got.contains(file) ? code : 3);
    }
    print(all);
    return worst == 0 ? 0 : worst == 1 ? 1 : 3;
}
