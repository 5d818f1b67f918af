#pragma once
// Shared by the report tests: templates written into a temporary folder,
// the texts of prepared pages, and the poppler tools that read PDF files.
#include "PreparedReport.h"
#include "Report.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace report_test {

// A template file with one element per page; body is the content of <report>.
inline QString write_template(const QTemporaryDir& dir, const QString& name, const QString& body)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>\n");
    f.write(body.toUtf8());
    f.write("\n</report>\n");
    return path;
}

// Texts of the prepared page, in order.
inline QStringList texts(const Report& r, int page)
{
    const report::PreparedReport* p = r.preparedReport();
    if (!p || page < 0 || page >= int(p->pages.size()))
        return {};
    return report::page_texts(p->pages[size_t(page)]);
}

inline QStringList all_texts(const Report& r)
{
    QStringList all;
    for (int i = 0; i < r.preparedPageCount(); ++i)
        all << texts(r, i);
    return all;
}

// Output of a poppler tool; fails the test when it does not run.
inline QString run_tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << program << "failed:" << p.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdf_text(const QString& pdf)
{
    return run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// "Title", "Pages" ... as pdfinfo prints them.
inline QString pdf_info(const QString& pdf, const QString& key)
{
    const QString out = run_tool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

}  // namespace report_test
