#pragma once
// One run of tools/constructioncheck on one construction file, on the built
// installation: its exit code, the JSON object of the file and what it
// wrote to standard error; and a construction file with records taken out
// or fields changed, as the user leaves it after deleting or moving them.
#include "screenshot.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <set>
#include <tuple>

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

// The lines of a construction file and its element records (52 lines
// each, after the three counted note blocks from line 28 on).
struct ConstructionLines {
    QList<QByteArray> lines;
    int firstRecord = 0;
    int records = 0;
};

inline ConstructionLines read_construction(const QString& path)
{
    ConstructionLines c;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return c;
    c.lines = in.readAll().split('\n');
    int i = 27;
    for (int block = 0; block < 3; ++block)
        i += 1 + c.lines.value(i).trimmed().toInt();
    c.firstRecord = i;
    while (i + 52 <= c.lines.size() && !c.lines[i].startsWith("STWA")) {
        ++c.records;
        i += 52;
    }
    return c;
}

// `source` with the records `removed` taken out and the fields `set`
// (record, field, text) changed, and the kind tag `tag` when given, saved
// in `dir` as `name`; empty when it could not be written.
inline QString changed_fixture(const QTemporaryDir& dir, const QString& source, const QString& name,
                               const std::set<int>& removed, const QList<std::tuple<int, int, QByteArray>>& set = {},
                               const QByteArray& tag = {})
{
    ConstructionLines c = read_construction(source);
    if (c.records == 0)
        return {};
    for (const auto& [record, field, text] : set)
        c.lines[c.firstRecord + 52 * record + field] = text + '\r';
    if (!tag.isEmpty())
        c.lines[0].replace(3, 4, tag);   // after the byte-order mark
    QList<QByteArray> out = c.lines.mid(0, c.firstRecord);
    for (int r = 0; r < c.records; ++r)
        if (!removed.count(r))
            out += c.lines.mid(c.firstRecord + 52 * r, 52);
    out += c.lines.mid(c.firstRecord + 52 * c.records);
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(out.join('\n'));
    return file.fileName();
}
