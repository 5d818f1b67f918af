#pragma once
// What every written report must hold, read back from the PDF with the
// poppler tools: no variable left unanswered or placeholder text, every
// "Blatt n / m" true for its page, the cover's page count and date.
#include "ReportVariableNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace report_pages {

inline QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfText {
    QStringList pages;   // text of each page, laid out
    QString all() const { return pages.join(QLatin1Char('\f')); }
    int count() const { return int(pages.size()); }
};

inline PdfText read(const QString& pdf)
{
    PdfText t;
    const QString text = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    t.pages = text.split(QLatin1Char('\f'));
    if (!t.pages.isEmpty() && t.pages.last().trimmed().isEmpty())
        t.pages.removeLast();
    return t;
}

// One number of the page text after its label ("fy,max = 33 N/mm^2" gives
// "33"), or nothing.
inline QString value_after(const QString& text, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s*=?\\s*(-?[0-9.]*[0-9](,[0-9]+)?)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Everything a reader would refuse to sign, one fault a line; empty when
// the report is sound. date: the date the cover must print beside "Datum".
inline QStringList faults(const PdfText& t, const QString& date)
{
    QStringList out;
    const int n = t.count();
    if (n == 0)
        return {QStringLiteral("no pages")};
    static const QRegularExpression placeholder(QStringLiteral("\\b(Memo_\\w*|Memo\\d+|Edit\\d+|Label\\d+|Panel\\d+)\\b"));
    static const QRegularExpression bracketed(QStringLiteral("\\[[?]?(\\w+)\\]"));
    static const QRegularExpression sheet(QStringLiteral("Blatt\\s+(\\d+)\\s*/\\s*(\\d+)"));
    static const QRegularExpression cover(QStringLiteral("umfasst(\\s+(\\d+))?\\s*(Blatt)?"));
    for (int i = 0; i < n; ++i) {
        const QString& page = t.pages[i];
        const QString where = QStringLiteral("page %1: ").arg(i + 1);
        for (auto it = placeholder.globalMatch(page); it.hasNext();)
            out << where + QStringLiteral("placeholder ") + it.next().captured(1);
        for (auto it = bracketed.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1);
            // The units answer with their own name in brackets.
            const bool unit = name == QLatin1String("mm") || name == QLatin1String("kN") || name == QLatin1String("kNm");
            if (m.captured(0).startsWith(QLatin1String("[?")) || (!unit && is_report_variable(name)))
                out << where + QStringLiteral("unanswered ") + m.captured(0);
        }
        for (auto it = sheet.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).toInt() != i + 1 || m.captured(2).toInt() != n)
                out << where + QStringLiteral("says ") + m.captured(0) + QStringLiteral(" of %1 pages").arg(n);
        }
        for (auto it = cover.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(2).toInt() != n || m.captured(3).isEmpty())
                out << where + QStringLiteral("cover says \"") + m.captured(0).simplified()
                           + QStringLiteral("\" of %1 pages").arg(n);
        }
    }
    if (t.pages[0].contains(QStringLiteral("Datum")) && !t.pages[0].contains(date))
        out << QStringLiteral("page 1: no date beside \"Datum\"");
    return out;
}

// Numbers standing alone with one or two decimals ("13,18", "1.0"), read
// with either separator: empty when the report writes all of them with
// `decimal`, else the first few written with the other one. Parts of
// designations, dates and versions ("41/41/2,5", "5.5.8") are not numbers
// of the report's own.
inline QStringList other_separator(const PdfText& t, QChar decimal)
{
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w./,:-])-?\\d+([.,])\\d{1,2}(?![\\w./,:-]|\\d)"));
    QStringList out;
    for (int i = 0; i < t.count() && out.size() < 5; ++i)
        for (auto it = number.globalMatch(t.pages[i]); it.hasNext() && out.size() < 5;) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) != QString(decimal))
                out << QStringLiteral("page %1: %2").arg(i + 1).arg(m.captured(0));
        }
    return out;
}

// Lines that end in a label's colon or equals sign with nothing after it:
// a value the report should have printed there.
inline QStringList empty_values(const PdfText& t)
{
    static const QRegularExpression bare(QStringLiteral("^.*\\S\\s*(=|:)\\s*$"),
                                         QRegularExpression::MultilineOption);
    QStringList out;
    for (int i = 0; i < t.count(); ++i)
        for (auto it = bare.globalMatch(t.pages[i]); it.hasNext();)
            out << QStringLiteral("page %1: \"%2\"").arg(i + 1).arg(it.next().captured(0).simplified());
    return out;
}

// Page `page` (from 1) as a PNG in PONTIX_SCREENSHOTS (or beside the PDF);
// with the cover, the whole PDF is kept there too, under the cover's name.
inline void keep_png(const QString& pdf, int page, const QString& name)
{
    QString folder = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QFileInfo(pdf).absolutePath();
    QDir().mkpath(folder);
    if (page == 1 && !qEnvironmentVariableIsEmpty("PONTIX_SCREENSHOTS")) {
        const QString kept = QDir(folder).filePath(name + QStringLiteral(".pdf"));
        QFile::remove(kept);
        QFile::copy(pdf, kept);
    }
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), QStringLiteral("-singlefile"), pdf,
                                      QDir(folder).filePath(name)});
}

}  // namespace report_pages
