#pragma once
// One run of tools/constructioncheck on one construction file, on the built
// installation: its exit code, the JSON object of the file and what it
// wrote to standard error.
#include "screenshot.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

struct ConstructionCheckRun {
    int exit = -1;
    QJsonObject out;   // the object of the one file
    QString err;
};

inline ConstructionCheckRun run_construction_check(const QString& file)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/constructioncheck"),
            {QStringLiteral("--install"), pontix_test::install_dir(), file});
    ConstructionCheckRun r;
    // The tool waits for each step itself, a minute at most.
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("the tool did not end within 600 s");
        return r;
    }
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(file).toObject();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
