#pragma once
// Small file helpers the tests share.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace test_files {
// The file's bytes; empty when it cannot be read.
inline QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs one of the checking tools (build/tools/<tool>) on the JSON cases,
// written into folder, and returns the JSON it prints.
inline QJsonObject run_case_tool(const char* tool, const QString& folder, const QByteArray& json,
                                 int* exitCode = nullptr, QByteArray* errText = nullptr)
{
    const QString file = QDir(folder).filePath(QStringLiteral("cases.json"));
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(json);
    f.close();
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/") + QLatin1String(tool), {file});
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    if (errText)
        *errText = p.readAllStandardError();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
}
